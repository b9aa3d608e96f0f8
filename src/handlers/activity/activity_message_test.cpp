#include "handlers/activity/activity_message.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "app/message_dispatcher.h"
#include "handlers/stage/scene_ready.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/scrambled_text_writer.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"
#include "windows/dialogs/shared_dialogs.h"
#include "tests/support/data_folder.h"

namespace {

class ActivityMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_MenuHandler = &menu_;
    SharedMessageForm().Clear();
    ResetLinkServices();
    LinkServices().SetReconnectToken = [this](int32_t t) { token_ = t; };
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->FServerAddress = "10.0.0.1";
    stage_->FServerPort = 4000;
  }
  void TearDown() override {
    stage_.reset();
    qel_MenuHandler = nullptr;
    ResetLinkServices();
  }
  static std::string Switch(int32_t token, const std::string& address, size_t pad) {
    std::string b(1, char(67));
    for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<uint32_t>(token) >> (8 * i)));
    b += static_cast<char>(address.size());
    return b + address + std::string(pad, '\0');
  }
  void ExpectUnchanged() {
    EXPECT_EQ(token_, 0);
    EXPECT_EQ(stage_->FServerAddress, "10.0.0.1");
    EXPECT_FALSE(stage_->FInputLock);
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  int32_t token_ = 0;
};

TEST_F(ActivityMessageTest, ServerSwitchStoresTokenAndAddressLocksInputAndClosesTheSocket) {
  // With the address field padded to 15 characters, and without padding.
  for (size_t pad : {size_t{6}, size_t{0}}) {
    token_ = 0;
    stage_->FInputLock = false;
    qel_Commute->FReconnectRequested = true;
    stage_->Dispatcher().Dispatch(*stage_, 50, Switch(0x01020304, "127.0.0.1", pad));
    EXPECT_EQ(token_, 0x01020304);
    EXPECT_EQ(stage_->FServerAddress, "127.0.0.1");
    EXPECT_EQ(stage_->FServerPort, 4000);  // the port stays
    EXPECT_TRUE(stage_->FInputLock);
    EXPECT_FALSE(qel_Commute->FReconnectRequested);
    EXPECT_FALSE(qel_Commute->FMainSocket.IsOpen());
  }
  // Sub-code 69 ends the lock; 71 sets and clears the drop lock.
  stage_->DispatchMessage(50, std::string(1, char(69)));
  EXPECT_FALSE(stage_->FInputLock);
  const struct {
    int value;
    bool before, after;
  } drops[] = {{1, false, true}, {3, true, true}, {2, true, false}, {0, false, false}};
  for (const auto& d : drops) {
    stage_->FDropLock = d.before;
    stage_->DispatchMessage(50, std::string{char(71), static_cast<char>(d.value)});
    EXPECT_EQ(stage_->FDropLock, d.after) << d.value;
  }
  stage_->DispatchMessage(50, std::string(1, char(66)));
  EXPECT_TRUE(qel_Commute->FUseReconnectSocket);
}

// The switch names the new server by number: on servers of groups 3 and 4
// (201..400) no word is forbidden, elsewhere the word list applies.
TEST_F(ActivityMessageTest, TheServerASwitchNamesDecidesWhetherWordsAreForbidden) {
  sampledata::WriteDirtyWordFile(dir_.str() + "words.dat", {plat::Utf8ToGbk("坏蛋")});
  DGL_DirtyWord words;
  ASSERT_TRUE(words.LoadFromFile(dir_.str() + "words.dat"));
  qel_DirtyWord = &words;
  const std::string bad = plat::Utf8ToGbk("坏蛋");
  EXPECT_TRUE(stage_->HasForbiddenWord(bad)) << "before any switch";
  for (const auto& [server, forbidden] : {std::pair<int32_t, bool>{250, false}, {100, true},
                                          {301, false}, {400, false}, {401, true}, {201, false},
                                          {200, true}}) {
    stage_->Dispatcher().Dispatch(*stage_, 50, Switch(server, "127.0.0.1", 0));
    EXPECT_EQ(stage_->HasForbiddenWord(bad), forbidden) << server;
    EXPECT_FALSE(stage_->HasForbiddenWord("abc")) << server;
  }
  qel_DirtyWord = nullptr;
}

TEST_F(ActivityMessageTest, MalformedSwitchMessagesChangeNothing) {
  const struct {
    const char* what;
    std::string body;
    bool raises;
  } cases[] = {
      {"empty body", std::string(), true},
      {"token cut short", std::string("\x43\x01\x02", 3), true},
      {"no length byte", Switch(7, "", 0).substr(0, 5), true},
      {"address longer than 15", Switch(7, "127.000.000.0001", 0), true},
      {"address cut short", Switch(7, "127.0.0.1", 0).substr(0, 10), true},
      {"a host name", Switch(7, "evil.example", 0), false},
      {"five parts", Switch(7, "1.2.3.4.5", 0), false},
      {"part above 255", Switch(7, "1.2.3.256", 0), false},
      {"empty part", Switch(7, "1..3.4", 0), false},
      {"empty address", Switch(7, "", 15), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.raises)
      EXPECT_THROW(stage_->DispatchMessage(50, k.body), ERangeError);
    else
      stage_->DispatchMessage(50, k.body);
    ExpectUnchanged();
  }
  // Sub-codes below 12 are the stage's own and are not read here.
  stage_->DispatchMessage(50, std::string{char(11), char(67)});
  ExpectUnchanged();
}

TEST_F(ActivityMessageTest, SceneReadyArmsOnlyAReconnectedLink) {
  stage_->FInputLock = true;
  stage_->Dispatcher().Dispatch(*stage_, 49, std::string());
  EXPECT_FALSE(qel_Commute->FReconnectArmed);
  EXPECT_TRUE(stage_->FInputLock);
  qel_Commute->FUseReconnectSocket = true;
  stage_->Dispatcher().Dispatch(*stage_, 49, std::string());
  EXPECT_TRUE(qel_Commute->FReconnectArmed);
  EXPECT_FALSE(stage_->FInputLock);
}

TEST_F(ActivityMessageTest, InputLockMakesTheWindowManagerIgnoreKeysAndButtons) {
  // In the news stage any key or press leaves it: a visible effect to test.
  ASSERT_EQ(stage_->FStage, kStageNews);
  stage_->FInputLock = true;
  uint16_t key = 32;
  menu_.KeyDown(key, 0);
  menu_.MouseDown(0, 0, 10, 10);
  EXPECT_EQ(stage_->FStage, kStageNews);
  stage_->FInputLock = false;
  menu_.KeyDown(key, 0);
  EXPECT_EQ(stage_->FStage, kStageLogin);
}

}  // namespace
