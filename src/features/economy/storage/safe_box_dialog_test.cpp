// The safe box's code dialog as the server and the logistics list open it:
// the money test of the application, each mode's request against its byte
// figure, the code typed masked and gone from the editor and every log
// once sent, and the list's return after a one-piece withdrawal.
#include "features/economy/storage/safe_box_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/lists/logistics_lists.h"

namespace {

using testsupport::Bytes;

class SafeBoxTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    LogisticsState() = {};
    LogisticsState().Records = {{32001, 7, 2, 5, "Ginseng"}, {16001, 0, 1, 300, "Dart"}};
  }
  void TearDown() override {
    LogisticsState() = {};
    ChoiceListsFixture::TearDown();
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  Tquov_ApplyStrongBox& Dialog() { return *qel_ApplyStrongBox; }
  void Type(const std::string& code) {
    for (char c : code) Dialog().FCode->KeyPress(static_cast<uint8_t>(c));
  }
  // The request bytes before the link's serial and check byte.
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& s : Sent()) out.push_back(s.substr(0, n));
    return out;
  }
  // Every file the data folder holds, logs included, as one text.
  std::string AllFiles() {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path())) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      all += ss.str();
    }
    return all;
  }
};

TEST_F(SafeBoxTest, TheApplicationNeedsThreeMillionAndSendsTheCodeOnceWithoutLoggingIt) {
  qel_Role1->FMoney = 2999999;
  Dispatch(185, Bytes().u8(34).s);
  EXPECT_EQ(qel_ApplyStrongBox, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你的金钱不足 申请保险箱需要300万")});

  qel_Role1->FMoney = 3000000;
  Dispatch(185, Bytes().u8(34).s);
  ASSERT_NE(qel_ApplyStrongBox, nullptr);
  EXPECT_EQ(Dialog().FMode, Tquov_ApplyStrongBox::kApply);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &Dialog());
  EXPECT_EQ(Dialog().ScreenRect(), (TRect{300, 200, 538, 350}));
  Type("Zq7Secret8X");  // one past the ten the editor takes
  EXPECT_EQ(Dialog().FCode->Text, "Zq7Secret8");
  uint16_t enter = 13;  // Enter
  Dialog().FCode->KeyDown(enter, 0);
  EXPECT_EQ(Heads(13), std::vector<std::string>{Bytes().u8(153).u8(36).u8(10).raw("Zq7Secret8").s});
  EXPECT_EQ(qel_ApplyStrongBox, nullptr);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(AllFiles().find("Zq7Secret8"), std::string::npos);
}

TEST_F(SafeBoxTest, WithdrawAndStopRentingSendTheEntryAndTheCountTheListHandedOn) {
  TMorv_Form& list = List();
  list.AddLine("a");
  list.AddLine("b");
  // One piece of the first entry: the notice names it.
  OpenStrongBox(list, 1);
  ASSERT_NE(qel_ApplyStrongBox, nullptr);
  EXPECT_EQ(Dialog().FMode, Tquov_ApplyStrongBox::kWithdrawOne);
  Type("abc");
  Dialog().FOk->OnPress();
  EXPECT_EQ(Heads(12),
            std::vector<std::string>{
                Bytes().u8(153).u8(38).u8(3).raw("abc").u16(32001).u16(7).u8(2).u8(1).s});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已成功提领出:") + "Ginseng"});

  // A quantity: more than a byte holds is refused at the prompt.
  AskWithdrawCount(list, 2);
  WithdrawCountEntered(list, true, 256);
  EXPECT_EQ(qel_ApplyStrongBox, nullptr);
  EXPECT_EQ(TakeNotices().size(), 1u);
  WithdrawCountEntered(list, true, 255);
  ASSERT_NE(qel_ApplyStrongBox, nullptr);
  EXPECT_EQ(Dialog().FMode, Tquov_ApplyStrongBox::kWithdrawCount);
  // An empty code goes as a zero length and no code bytes.
  Dialog().FOk->OnPress();
  EXPECT_EQ(Heads(9), std::vector<std::string>{
                          Bytes().u8(153).u8(38).u8(0).u16(16001).u16(0).u8(1).u8(255).s});
  EXPECT_TRUE(TakeNotices().empty()) << "the quantity's result is the server's to tell";

  // Stop renting, as the NPC's service asks it.
  OpenSafeBoxCode(Tquov_ApplyStrongBox::kStopRenting);
  Type("k9");
  Dialog().FOk->OnPress();
  EXPECT_EQ(Heads(5), std::vector<std::string>{Bytes().u8(153).u8(44).u8(2).raw("k9").s});
}

TEST_F(SafeBoxTest, CancellingAOnePieceWithdrawalBringsTheListBackModal) {
  TMorv_Form& list = List();
  list.AddLine("a");
  list.ShowForm(0);
  OpenStrongBox(list, 1);
  EXPECT_FALSE(list.FHighlight);
  Type("abc");
  Dialog().FCancel->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_ApplyStrongBox, nullptr);
  EXPECT_TRUE(list.FHighlight);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &list);

  // A quantity withdrawal cancelled leaves the list as it is.
  LogisticsState().CountEntered = 3;
  OpenSafeBoxCode(Tquov_ApplyStrongBox::kWithdrawCount);
  list.FHighlight = false;
  Dialog().FCancel->OnPress();
  EXPECT_FALSE(list.FHighlight);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &list);
}

TEST_F(SafeBoxTest, TheCodeIsPaintedMasked) {
  OpenSafeBoxCode(Tquov_ApplyStrongBox::kApply);
  Type("abc");
  Dialog().FCode->Paint();
  EXPECT_EQ(Dialog().FCode->Mask, "***");
}

}  // namespace
