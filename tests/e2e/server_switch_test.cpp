// The server switch end to end, in-process: the stage controller logs in
// to the test server with a role and enters the game; the server sends the
// switch message pointing back to itself; the client closes its connection,
// the disconnect asks for the reconnect, the frame loop's step connects the
// second socket and logs in with the role id and the reconnect password,
// the entry request carries the token, and the scene-ready message arms the
// link and releases the input lock. Frames are stepped, never slept.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "tests/e2e/server_test_world.h"
#include "tests/support/temp_dir.h"
#include "windows/dialogs/shared_dialogs.h"
#include "tests/support/data_folder.h"
#include "testserver/event_wars.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "sampledata/town_npcs_writer.h"

namespace {

using servertest::Bytes;
using servertest::LastRequest;

constexpr int32_t kVeteranRoleId = 10003;

class ServerSwitchE2E : public ::testing::Test {
 protected:
  explicit ServerSwitchE2E(testserver::Scenario scenario = testserver::Scenario::ServerSwitch)
      : server_(scenario) {}
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    qel_NowTime = 500000;
    qel_MenuHandler = &menu_;
    SharedMessageForm().Clear();
    ResetLinkServices();
    // What the main window installs: its token, read and written.
    LinkServices().NowTime = [] { return qel_NowTime; };
    LinkServices().ReconnectToken = [this] { return token_; };
    LinkServices().SetReconnectToken = [this](int32_t t) { token_ = t; };
    ASSERT_TRUE(server_.Start(0));
    // What the program's start-up loads; the game stage makes its own world.
    testsupport::LoadSampleItemKinds();
    stage_ = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage_.get();
    stage_->OnCloseMainWindow = [this] { ++closes_; };
    stage_->LeaveNewsStage();
  }
  void TearDown() override {
    stage_.reset();
    qel_MenuHandler = nullptr;
    SharedMessageForm().Clear();
    ResetLinkServices();
  }
  // One frame of the main window's loop as far as the link goes, then the
  // server's turn.
  void Frame() {
    qel_NowTime += 20;
    server_.Poll(0);
    RunReconnectStep(qel_Commute, reconnectTried_);
    if (qel_Commute) qel_Commute->PollSockets();
    stage_->Tick();
    server_.Poll(0);
  }
  template <typename Pred>
  bool RunUntil(Pred done, int rounds = 3000) {
    for (int i = 0; i < rounds; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  int Count(int code) const {
    int n = 0;
    for (const auto& r : server_.Requests()) n += r.code == code;
    return n;
  }

  testsupport::TempDir dir_;
  Tqel_MenuHandler menu_;
  testserver::TestServer server_;
  std::unique_ptr<Tqel_StageCtrl> stage_;
  int32_t token_ = wire::kNoReconnectToken;
  bool reconnectTried_ = false;
  int closes_ = 0;
};

TEST_F(ServerSwitchE2E, SwitchReconnectsWithTheRoleIdAndTokenAndTheSceneReadyArmsTheLink) {
  stage_->FServerAddress = "127.0.0.1";
  stage_->FServerPort = server_.Port();
  stage_->ConnectServer("veteran", "secret2");

  // The first entry: login, entry, enter-world; then the switch arrives.
  ASSERT_TRUE(RunUntil([&] { return server_.SwitchToken() != 0; }));
  ASSERT_TRUE(RunUntil([&] { return stage_->FInputLock; }));
  EXPECT_EQ(stage_->FStage, kStageGame);
  EXPECT_EQ(token_, server_.SwitchToken());
  EXPECT_EQ(stage_->FServerAddress, "127.0.0.1");
  ASSERT_NE(qel_MenuHandler->Host, nullptr);
  EXPECT_TRUE(qel_MenuHandler->Host->InputLocked());
  EXPECT_FALSE(qel_Commute->FReconnectArmed);

  // The reconnect runs on the second socket and ends with the scene ready.
  ASSERT_TRUE(RunUntil([&] { return qel_Commute->FReconnectArmed; }));
  EXPECT_TRUE(qel_Commute->FUseReconnectSocket);
  EXPECT_FALSE(stage_->FInputLock);
  EXPECT_EQ(stage_->FStage, kStageGame);
  EXPECT_EQ(closes_, 0);
  EXPECT_EQ(Count(1), 2);
  EXPECT_EQ(Count(25), 2);

  // The re-login: the role id in decimal (zero-padded by the login request)
  // and the reconnect password setting.
  const testserver::LoggedRequest* login = LastRequest(server_, 1);
  ASSERT_NE(login, nullptr);
  const std::string head = Bytes().u8(1).u8(0).str16("00010003").str16("470958").s;
  EXPECT_EQ(login->body.substr(0, head.size()), head);
  EXPECT_EQ(login->fields.find("470958"), std::string::npos);
  // The entry request of the new connection carries the token.
  const testserver::LoggedRequest* entry = LastRequest(server_, 24);
  ASSERT_NE(entry, nullptr);
  TNetMsgReader r(entry->body, 10);
  EXPECT_EQ(r.ReadInt32(), server_.SwitchToken());
  // The game stage built again has its request builder.
  EXPECT_NE(qel_MsgSender, nullptr);
  ASSERT_NE(qel_Mans, nullptr);
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  EXPECT_EQ(qel_Mans->MyRole->FRoleID, kVeteranRoleId);
  EXPECT_EQ(qel_Mans->MyRole->GetName(), plat::Utf8ToGbk("云中客"));

  // Once armed, a lost connection ends the game instead of switching again.
  server_.DisconnectClient();
  ASSERT_TRUE(RunUntil([&] { return !qel_Commute->FConnected; }));
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(qel_Commute->FReconnectRequested);
  EXPECT_EQ(Count(1), 2);
}

// The battle server's hall: the switch comes from the hall's cue instead of
// the first entry, and its re-login enters map 15044 (this data folder has
// no maps: the hall is entered empty).
class WcgHallSwitchE2E : public ServerSwitchE2E {
 protected:
  WcgHallSwitchE2E() : ServerSwitchE2E(testserver::Scenario::Accounts) {}
};

TEST_F(WcgHallSwitchE2E, TheHallsReLoginGivesTheRoleAsItsFirstEntryDid) {
  using Hall = sampledata::SampleWcgHall;
  // An option of the server's that every entry adds to the stored role:
  // the little ghost's item in the bag.
  constexpr uint16_t kGhostItem = 45030;
  server_.GhostItems = true;
  stage_->FServerAddress = "127.0.0.1";
  stage_->FServerPort = server_.Port();
  stage_->ConnectServer("veteran", "secret2");
  ASSERT_TRUE(
      RunUntil([&] { return qel_Role1 && qel_Mans && qel_Mans->MyRole && Count(114) >= 1; }));
  EXPECT_EQ(qel_Role1->CountItemEntries(kGhostItem), 1);
  EXPECT_NE(qel_Mans->MyRole->NowMap, Hall::kMap);

  server_.SendEventWarCue(testserver::TEventWarCue::WcgHall);
  ASSERT_TRUE(RunUntil([&] { return qel_Commute->FReconnectArmed; }));
  EXPECT_EQ(Count(1), 2);
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(own.NowMap, Hall::kMap);
  EXPECT_EQ(own.FRoleID, kVeteranRoleId);
  EXPECT_EQ(own.GetName(), plat::Utf8ToGbk("云中客"));
  ASSERT_NE(qel_Role1, nullptr);
  EXPECT_EQ(qel_Role1->CountItemEntries(kGhostItem), 1)
      << "the re-login's role lost what the first entry had";
}

}  // namespace
