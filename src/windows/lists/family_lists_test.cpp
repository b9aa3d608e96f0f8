// The list dialog filled from the server's lists of names (bounties, GMs
// online, novice mentors), a ship's equipment (message 186), the sect's
// members and trainees, and the local friends and harbour menus: lines in
// fixed columns, the per-line tables, the handlers, and the bodies that
// end inside a record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/message_lists.h"
#include "windows/hud/small_buttons.h"

namespace {

using testsupport::Bytes;

std::string FamG(const char* utf8) {
  return listchoice::Gbk(utf8);
}

std::string FamSpaces(size_t n) {
  return std::string(n, ' ');
}

class FamilyLists : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    List().CloseForm();
    ChoiceListsFixture::TearDown();
  }
  // A short name: its length byte and the bytes.
  static std::string Short(const std::string& name) {
    return std::string(1, static_cast<char>(name.size())) + name;
  }
};

TEST_F(FamilyLists, BountiesShowNameAndAmountInTheirColumns) {
  // The record 02 41 42 39 30 00 00: name AB, amount 12345.
  FillChoiceListByMessage(115, 0, Bytes().u8(2).raw("AB").u32(12345).str8("Zed").u32(7).s);
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, FamG("悬赏名单"));
  EXPECT_EQ(f.FPicName, "add010");
  EXPECT_EQ(f.FHeader2, FamG("累积悬赏金额"));
  EXPECT_EQ(f.FHeader2X, 128);
  EXPECT_EQ(f.FMode, 2);
  EXPECT_FALSE(f.FHighlight);
  EXPECT_EQ(f.FLines, (std::vector<std::string>{"AB" + FamSpaces(14) + FamSpaces(2) + FamSpaces(4) + "12345",
                                                 "Zed" + FamSpaces(13) + FamSpaces(2) + FamSpaces(8) + "7"}));
  EXPECT_FALSE(f.OnLineClick);
}

TEST_F(FamilyLists, EmptyNameListsShowTheirTitleAndShortRecordsLeaveTheDialogUnshown) {
  for (uint8_t kind : {115, 121, 144}) {
    FillChoiceListByMessage(kind, 0, {});
    EXPECT_TRUE(List().FShown) << int(kind);
    EXPECT_TRUE(List().FLines.empty());
    EXPECT_FALSE(List().FTitle.empty());
    List().CloseForm();
  }
  // A bounty without its four amount bytes ends the fill there.
  EXPECT_THROW(FillChoiceListByMessage(115, 0, Bytes().str8("AB").u16(1).s), ERangeError);
  EXPECT_FALSE(List().FShown);
  // A name whose length runs past the data takes what is left.
  FillChoiceListByMessage(144, 0, Bytes().u8(9).raw("Tom").s);
  EXPECT_EQ(List().FLines, std::vector<std::string>{"Tom"});
}

TEST_F(FamilyLists, TheGmListNamesOnlyOnlinePlayersInTheGmRange) {
  AddPlayer(5, "Gm5");
  AddPlayer(5000, "Far");
  FillChoiceListByMessage(121, 0, Bytes().str8("Gm5").str8("Far").str8("Gone").s);
  EXPECT_EQ(List().FTitle, FamG("GM上线人员"));
  EXPECT_EQ(List().FLines, std::vector<std::string>{"Gm5"});
  List().CloseForm();
  // The range is a setting.
  ASSERT_TRUE(plat::WriteWholeFile(qel_VevivPath + "GameSetting.ini",
                                   "[GM]\r\nFirstRoleId=4000\r\nLastRoleId=6000\r\n"));
  FillChoiceListByMessage(121, 0, Bytes().str8("Gm5").str8("Far").s);
  EXPECT_EQ(List().FLines, std::vector<std::string>{"Far"});
}

TEST_F(FamilyLists, AChosenMentorBecomesTheWhisperPartner) {
  AddPlayer(0x44, "Mia");
  FillChoiceListByMessage(144, 0, Bytes().str8("Ann").str8("Mia").s);
  EXPECT_EQ(List().FTitle, FamG("观看新手导师名单"));
  ASSERT_TRUE(List().OnLineClick);
  List().OnLineClick(2);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0x44);
}

TEST_F(FamilyLists, AShipsEquipmentArrivesByMessage186) {
  const std::string name = FamG("青龙");
  Dispatch(186, Bytes().u8(107).u8(3).u8(static_cast<uint32_t>(name.size())).raw(name)
                    .u8(0).u8(12).u8(90).u8(0).u8(40).u8(5).s);
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  const std::string kind = FamG("虎级战船");
  EXPECT_EQ(f.FTitle, kind + FamSpaces(14 - kind.size()) + name);
  EXPECT_EQ(f.FPicName, "seaf06");
  EXPECT_FALSE(f.FLargeTitle);
  EXPECT_EQ(f.FTitleY, 46);
  EXPECT_EQ(f.FHeader1, FamG("船上装备"));
  EXPECT_EQ(f.FHeader2, FamG("耐久度"));
  EXPECT_EQ(f.FHeader2X, 232);
  // No part table yet: the name column stays blank, the durability in 4.
  EXPECT_EQ(f.FLines, (std::vector<std::string>{FamSpaces(25) + "  90", FamSpaces(25) + "   5"}));
  EXPECT_EQ(f.FScrollBar->Left, 297);
  EXPECT_EQ(f.FScrollBar->Top, 140);
  EXPECT_EQ(f.FScrollBar->Height, 309);
  EXPECT_FALSE(f.FCloseButton->Visible);
  EXPECT_TRUE(f.FOKButton->Visible);
  EXPECT_EQ(f.FOKButton->Left, 80);
  EXPECT_EQ(f.FOKButton->Top, 385);
  EXPECT_TRUE(f.FCancelButton->Visible);
  EXPECT_EQ(f.FCancelButton->Left, 200);
  ASSERT_TRUE(f.FCancelButton->OnPress);
  f.FCancelButton->OnPress();
  EXPECT_FALSE(f.FShown);
}

TEST_F(FamilyLists, TheShipEquipmentTitleNamesEachOfTheEightShipKinds) {
  const char* const kKinds[8] = {"小艇", "快艇", "虎级战船", "龙级战船",
                                 "樓船", "铁甲大战船", "幽灵快艇", "爆炸船"};
  for (uint8_t kind = 1; kind <= 8; ++kind) {
    Dispatch(186, Bytes().u8(107).u8(kind).u8(1).raw("x").s);
    const std::string name = FamG(kKinds[kind - 1]);
    EXPECT_EQ(List().FTitle, name + FamSpaces(14 - name.size()) + "x") << int(kind);
    List().CloseForm();
  }
}

TEST_F(FamilyLists, BrokenShipListsEndTheFillUnshown) {
  struct Case {
    const char* what;
    std::string rest;
  };
  for (const Case& c : {Case{"kind 0", Bytes().u8(0).u8(0).s}, Case{"kind 9", Bytes().u8(9).u8(0).s},
                        Case{"no name length", Bytes().u8(1).s},
                        Case{"an entry of two bytes", Bytes().u8(1).u8(0).u8(0).u8(3).s}}) {
    EXPECT_THROW(Dispatch(186, Bytes().u8(107).raw(c.rest).s), ERangeError) << c.what;
    EXPECT_FALSE(List().FShown) << c.what;
  }
  // A name length past the data takes what is left.
  Dispatch(186, Bytes().u8(107).u8(1).u8(30).raw("ab").s);
  EXPECT_EQ(List().FTitle, FamG("小艇") + FamSpaces(10) + "ab");
}

TEST_F(FamilyLists, SectMembersAndTraineesListOnlineRecordsOnly) {
  AddPlayer(0x10, "Amy")->SetFactionTitle(FamG("长老"));
  AddPlayer(0x20, "Bob");
  qel_CommandForm->FPendingSectCommand = 111;
  const std::string body = Bytes()
                               .u32(0x10).str8("Old").u8(1)
                               .u32(0x20).str8("Amy").u8(0)
                               .u32(0x30).str8("Nobody").u8(0)
                               .s;
  FillChoiceListByMessage(185, 46, body);
  TMorv_Form& f = List();
  EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 0);
  EXPECT_EQ(f.FTitle, FamG("门派成员名单"));
  EXPECT_EQ(f.FPicName, "lote06");
  EXPECT_EQ(f.FHeader1, FamG("姓名            师承师父            位阶封号"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{"Amy" + FamSpaces(17) + "Old" + FamSpaces(17) + FamG("长老"),
                                                 "Bob" + FamSpaces(17) + "Amy" + FamSpaces(17) +
                                                     FamG("(见习生)")}));
  EXPECT_TRUE(f.FCloseOnClick);
  f.OnLineClick(2);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0x20);
  List().CloseForm();

  FillChoiceListByMessage(185, 47, body);
  EXPECT_EQ(f.FTitle, FamG("门派见习生名单"));
  EXPECT_EQ(f.FLines, std::vector<std::string>{"Bob" + FamSpaces(17) + "Amy" + FamSpaces(17)});
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{0x20});
  EXPECT_FALSE(f.FCloseOnClick);
  // Choosing a trainee asks first; yes sends request 153 byte 42 and the id.
  f.FClickedLine = 1;  // what the click on the first line records
  f.OnLineClick(1);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"99 2A 20 00 00 00"});
  EXPECT_TRUE(f.FLines.empty());
  // A record cut short ends the fill.
  List().CloseForm();
  EXPECT_THROW(FillChoiceListByMessage(185, 46, Bytes().u32(0x10).str8("Old").s), ERangeError);
  EXPECT_FALSE(List().FShown);
}

TEST_F(FamilyLists, FriendsAreMarkedWhenOnlineAndTheHarbourMenuAsksTheShipyard) {
  qel_GameSet->FFriendNames = {"Amy", "Bob"};
  AddPlayer(0x31, "Bob");
  // The command panel's "查看线上好友" opens it with the game set's friends.
  ASSERT_TRUE(CommandWindows().FillChoiceListByMessage);
  CommandWindows().FillChoiceListByMessage(255, 101);
  TMorv_Form& f = List();
  EXPECT_EQ(f.FTitle, FamG("线上好友"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{"Amy" + FamSpaces(13),
                                                 "Bob" + FamSpaces(13) + " " + FamG("上线中")}));
  f.OnLineClick(2);
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 0x31);
  List().CloseForm();

  FillChoiceListByMessage(255, 105, {});
  EXPECT_EQ(f.FLines, (std::vector<std::string>{FamG("賣    船"), FamG("买    船")}));
  EXPECT_EQ(f.FPicName, "cwugon1");
  EXPECT_TRUE(f.FTitle.empty());
  EXPECT_EQ(f.FMode, 1);
  EXPECT_EQ(f.FTextTop, 67);
  f.OnLineClick(1);
  f.OnLineClick(2);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9C 1B", "9C 42"}));
}

TEST_F(FamilyLists, AFillWhileShownReplacesTheLinesAndTheHandlers) {
  AddPlayer(0x44, "Mia");
  FillChoiceListByMessage(144, 0, Bytes().str8("Mia").str8("Ann").s);
  ASSERT_TRUE(List().FShown);
  FillChoiceListByMessage(115, 0, Bytes().str8("AB").u32(1).s);
  TMorv_Form& f = List();
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, FamG("悬赏名单"));
  EXPECT_EQ(f.FLines.size(), 1u) << "the mentors' lines are gone";
  EXPECT_FALSE(f.OnLineClick) << "the mentors' whisper handler is gone";
}

}  // namespace
