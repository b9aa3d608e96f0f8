// The list dialog filled from message 191's lists through the program's
// dispatcher, and the local menus of kind 255: their lines in fixed
// columns, the per-line tables their handlers read back, the handlers
// wired, and bodies that end inside a record.
#include "windows/lists/message_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

std::string ListGbk(const char* utf8) {
  return listchoice::Gbk(utf8);
}

// A name of 16: its length byte and 16 bytes.
std::string Name16(const std::string& name) {
  std::string field(1, static_cast<char>(name.size()));
  field += name;
  field.resize(17, '\0');
  return field;
}

class MessageLists : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    List().CloseForm();
    ChoiceListsFixture::TearDown();
  }
  void Send191(uint8_t sub, const std::string& rest) {
    Dispatch(191, std::string(1, static_cast<char>(sub)) + rest);
  }
  void Answer(bool ok) {
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
};

TEST_F(MessageLists, ThePardonListKeepsTheIdsAndAsksBeforeItPardons) {
  Send191(24, Bytes()
                  .u16(2)
                  .u32(0x01020304).raw(Name16("Amy")).u8(1).u8(15)
                  .u32(0x0A0B0C0D).raw(Name16("Bob")).u8(9).u8(200)
                  .s);
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, ListGbk("请选择要特赦的人"));
  EXPECT_EQ(f.FPicName, "sghost01");
  EXPECT_FALSE(f.FCloseOnClick);
  ASSERT_EQ(f.FLines.size(), 2u);
  // Name in 20, the punishment in 20, the minutes in 4, "分"; a punishment
  // without a text of its own leaves its column blank.
  const std::string jail = ListGbk("關監獄");
  EXPECT_EQ(f.FLines[0], "Amy" + std::string(17, ' ') + jail + std::string(20 - jail.size(), ' ') +
                             "15  " + ListGbk("分"));
  EXPECT_EQ(f.FLines[1], "Bob" + std::string(17, ' ') + std::string(20, ' ') + "200 " + ListGbk("分"));
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{0x01020304, 0x0A0B0C0D}));

  f.OnLineClick(2);
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 0F 0D 0C 0B 0A"});
  EXPECT_EQ(f.FLines.size(), 1u);
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{0x01020304});
}

TEST_F(MessageLists, TheBlacklistPutsTheVotesInBytes41To46AndVotesOnce) {
  Send191(43, Bytes()
                  .u16(9).u16(0)
                  .u32(0x0201).raw(Name16("Bob")).u8(3).u16(5).u8(1)
                  .u32(0x0302).raw(Name16("Cid")).u8(12).u16(0).u8(0)
                  .s);
  TMorv_Form& f = List();
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[0], "Bob" + std::string(17 + 7, ' ') + "3" + std::string(12, ' ') +
                             "     5/9");
  EXPECT_EQ(f.FLines[0].substr(40, 6), "     5");
  EXPECT_EQ(f.FLineData, (std::vector<std::string>{"1", "0"}));
  f.FClickedLine = 1;
  f.OnLineClick(1);
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 23 01 02 00 00"});
  EXPECT_EQ(f.FLines[0].substr(40, 6), "     6");
  qel_OKCancelForm->FPrompt.Text.clear();
  f.OnLineClick(1);  // voted already: refused without a question
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ListGbk("此人已投过或无权投票")});
}

TEST_F(MessageLists, ThePunishmentListNamesTheFlagsAndItsOkClosesThenSends) {
  Send191(49, Bytes()
                  .u16(2)
                  .u32(0).raw(Name16("Amy")).u8(0x05)
                  .u32(0).raw(Name16("Bob")).u8(0)
                  .s);
  TMorv_Form& f = List();
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[0], "Amy" + std::string(15, ' ') + ListGbk("PK 值,不准吃荤"));
  EXPECT_EQ(f.FLines[1], "Bob" + std::string(15, ' '));
  // Unlike the pardon list and the blacklist, a click on a line closes it.
  EXPECT_TRUE(f.FCloseOnClick);
  EXPECT_FALSE(f.FCloseButton->Visible);
  ASSERT_TRUE(f.FOKButton->Visible);
  EXPECT_EQ(f.FOKButton->Left, 170);
  EXPECT_EQ(f.FCancelButton->Left, 290);
  f.FOKButton->OnPress();
  EXPECT_FALSE(f.FShown);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 05"});
}

TEST_F(MessageLists, TheSectStoreListsEachRecordOnceInOrderAndOnlyLeadersTakeFromIt) {
  Item(1234, "Sword");
  Item(300, "Herb");
  const std::string body = Bytes()
                               .u16(4)
                               .u16(1234).u16(5).u8(3).u16(4)
                               .u16(300).u16(0).u8(0).u16(1)
                               .u16(1234).u16(5).u8(3).u16(4)
                               .u16(1234).u16(5).u8(1).u16(2)
                               .s;
  Send191(17, body);
  TMorv_Form& f = List();
  ASSERT_EQ(f.FLines.size(), 3u);
  EXPECT_EQ(f.FLines[0], "Herb" + std::string(16, ' ') + "X 1");
  EXPECT_EQ(f.FLineData, (std::vector<std::string>{"300@0@0", "1234@5@1", "1234@5@3"}));
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{1, 2, 4}));
  EXPECT_FALSE(f.OnLineClick) << "a plain member only looks";
  EXPECT_TRUE(f.OnLineHover);

  // The own man leads his own sect 120: left and right clicks take.
  Tqel_Man& own = *qel_Mans->MyRole;
  own.BindPlayer(kOwnId);
  own.Player()->FFactionId = 120;
  qel_Factions->SetFaction(kOwnId, 120, "sect");
  f.CloseForm();
  Send191(17, body);
  ASSERT_TRUE(f.OnLineClick);
  ASSERT_TRUE(f.OnLineRightClick);
  f.OnLineClick(3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 12 D2 04 05 00 03 01 00"});
}

TEST_F(MessageLists, BodiesEndingInsideARecordAreRangeErrors) {
  const struct {
    uint8_t sub;
    std::string rest;
  } cases[] = {
      {24, Bytes().u16(1).u32(1).raw(Name16("Amy")).u8(1).s},  // no minutes byte
      {43, Bytes().u16(9).u8(0).s},                            // the unused word cut
      {49, Bytes().u16(1).u32(0).raw("\x03" "Amy").s},         // the name cut
      {17, Bytes().u16(0).s},                                  // nothing after the count
      {63, Bytes().i64(0).s},                                  // one date of two
      {8, Bytes().u16(1).raw(Name16("Amy")).s},                // no title
  };
  for (const auto& c : cases) {
    EXPECT_THROW(Send191(c.sub, c.rest), ERangeError) << int{c.sub};
    List().CloseForm();
  }
}

TEST_F(MessageLists, SectPersonnelNumbersTheOnlineMembersAndMarksTrainees) {
  AddPlayer(0x55, "Bob");
  Send191(8, Bytes()
                 .u16(2)
                 .raw(Name16("Amy")).raw(std::string(1, '\x02') + "ab" + std::string(6, '\0')).u8(1)
                 .raw(Name16("Bob")).raw(std::string(9, '\0')).u8(0)
                 .s);
  TMorv_Form& f = List();
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[0], "Amy" + std::string(15, ' ') + "ab");
  EXPECT_EQ(f.FLines[1], "Bob" + std::string(15, ' ') + ListGbk("(※)"));
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{2}) << "only Bob is online";
  EXPECT_TRUE(f.OnLineHover);
  // "姓名", ten blanks, "位阶封号": the title column starts over its values.
  EXPECT_EQ(f.FHeader1, ListGbk("姓名") + std::string(10, ' ') + ListGbk("位阶封号"));
  EXPECT_EQ(f.FHeader1.size(), 22u);
}

TEST_F(MessageLists, PregnancyDatesAndTheGuardianChoice) {
  // 39512.588298611 is 2008/3/5 , 14:07:09.
  const double start = 39512.0 + (14 * 3600 + 7 * 60 + 9) / 86400.0;
  Send191(63, Bytes()
                  .i64(std::bit_cast<uint64_t>(start))
                  .i64(std::bit_cast<uint64_t>(39786.5))
                  .s);
  TMorv_Form& f = List();
  EXPECT_EQ(f.FLines, (std::vector<std::string>{ListGbk("怀孕开始的时间_"), "2008/3/5 , 14:07:09", "",
                                                ListGbk("预产期_"), "2008/12/4 , 12:00:00"}));
  EXPECT_FALSE(f.FHighlight);
  f.CloseForm();
  Send191(64, {});
  EXPECT_EQ(f.FTitle, ListGbk("设定监护人"));
  EXPECT_FALSE(f.FCloseButton->Visible);
  f.OnLineClick(3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 04 03"});
}

TEST_F(MessageLists, LocalMenusWireTheirHandlers) {
  // The hundred-patch bag and the midwife's nursery: plain menus whose
  // lines send at once.
  FillChoiceListByMessage(255, 121, {});
  TMorv_Form& f = List();
  EXPECT_EQ(f.FTitle, ListGbk("百纳袋"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{ListGbk("1.存放物品"), ListGbk("2.取出物品")}));
  f.OnLineClick(2);
  EXPECT_EQ(f.FContext, 2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 AF"});
  f.CloseForm();
  FillChoiceListByMessage(255, 116, {});
  EXPECT_EQ(f.FTitle, ListGbk("育婴中心"));
  f.OnLineClick(1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 06"});
  f.CloseForm();
  FillChoiceListByMessage(255, 99, {});  // not a menu
  EXPECT_FALSE(f.FShown);
}

// The sect item menu offers a plain member a look and the leader a
// withdrawal; either second line asks the server for the stock.
TEST_F(MessageLists, TheSectItemMenuNamesItsSecondLineByTheOwnRank) {
  TMorv_Form& f = List();
  FillChoiceListByMessage(255, 106, {});
  EXPECT_EQ(f.FTitle, ListGbk("门派物品"));
  EXPECT_EQ(f.FTitleColor, 0x0841);
  EXPECT_TRUE(f.FLargeTitle);
  EXPECT_EQ(f.FLines, (std::vector<std::string>{ListGbk("1.存入门派物品"), ListGbk("2.查看门派物品")}));
  f.CloseForm();

  Tqel_Man& own = *qel_Mans->MyRole;
  own.BindPlayer(kOwnId);
  own.Player()->FFactionId = 120;
  qel_Factions->SetFaction(kOwnId, 120, "sect");
  FillChoiceListByMessage(255, 106, {});
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[1], ListGbk("2.提领门派物品"));
  auto chosen = f.OnLineClick;
  f.CloseForm();
  chosen(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 13"});
}

TEST_F(MessageLists, TheTakeBackListSplitsItsTextAtTheSeparators) {
  FillChoiceListByMessage(255, 117, "@#@1@#@12@#@ab@#@0@#@300@#@Tom");
  TMorv_Form& f = List();
  EXPECT_EQ(f.FLines, (std::vector<std::string>{"ab", "Tom"}));
  EXPECT_EQ(f.FLineData, (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{12, 300}));
  f.OnLineClick(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 07 2C 01"});
  f.CloseForm();
  FillChoiceListByMessage(255, 117, "@#@1@#@7");  // the name runs out
  EXPECT_EQ(f.FLines, std::vector<std::string>{""});
}

TEST_F(MessageLists, TheReconnectWarningsOkClosesIt) {
  FillChoiceListByMessage(255, 108, {});
  TMorv_Form& f = List();
  EXPECT_EQ(f.FLines.size(), 7u);
  ASSERT_TRUE(f.FOKButton->Visible);
  EXPECT_EQ(f.FOKButton->Left, 120);
  f.FOKButton->OnPress();
  EXPECT_FALSE(f.FShown);
}

}  // namespace
