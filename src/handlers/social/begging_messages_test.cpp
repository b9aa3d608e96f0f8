// Begging and alms (178), the good-mentor vote (145) and the three name
// lists (115, 121, 144), from bodies laid out by hand as the server sends
// them, through the stage's dispatcher.
#include "handlers/social/begging_messages.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class BeggingMessages : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(30001, "Rice");
    Item(30002, "Bun");
    qel_Role1->ClearInventory();
    qel_Role1->FJing = 11;
    qel_Role1->FShen = 22;
    qel_Role1->FMoney = 100;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  int Held(uint16_t code) { return qel_Role1->CountIdleItems(code); }
};

TEST_F(BeggingMessages, ResultsSetJingAndShenAndReportInTheirWords) {
  struct TCase {
    std::string body;
    uint16_t jing, shen;
    uint32_t money;
    std::vector<std::string> notices;
  } cases[] = {
      {Bytes().u8(2).u16(5).u16(6).s, 5, 6, 100, {G("乞讨失败")}},
      {Bytes().u8(3).u16(7).u16(8).u16(30).u32(130).s, 7, 8, 130, {G("化缘成功，获得银两：30")}},
      {Bytes().u8(4).u16(1).u16(2).s, 1, 2, 100, {G("化缘失败")}},
      // Result 5 carries no jing and shen: both stay.
      {Bytes().u8(5).s, 11, 22, 100, {G("刚刚才化缘过")}},
      // An unknown result changes nothing.
      {Bytes().u8(9).s, 11, 22, 100, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testsupport::Hex(c.body));
    qel_Role1->FJing = 11;
    qel_Role1->FShen = 22;
    qel_Role1->FMoney = 100;
    Dispatch(178, c.body);
    EXPECT_EQ(qel_Role1->FJing, c.jing);
    EXPECT_EQ(qel_Role1->FShen, c.shen);
    EXPECT_EQ(qel_Role1->FMoney, c.money);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(BeggingMessages, BeggedItemsAreAddedAndNamedInOneNotice) {
  Dispatch(178, Bytes().u8(1).u16(3).u16(4).u16(30001).u16(0).u8(0).u16(30002).u16(0).u8(0)
                    .u16(30001).u16(0).u8(0).u16(30002).s);  // a last record cut short
  EXPECT_EQ(qel_Role1->FJing, 3);
  EXPECT_EQ(Held(30001), 2);
  EXPECT_EQ(Held(30002), 1) << "the cut record adds nothing";
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("乞讨成功，共获得：") + "Rice_Bun_Rice"});

  // An item the table does not know still counts as the first: the next
  // name is joined after it.
  Dispatch(178, Bytes().u8(1).u16(3).u16(4).u16(30999).u16(0).u8(0).u16(30002).u16(0).u8(0).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("乞讨成功，共获得：") + "_Bun"});

  // Success without an item record: nothing added, no name shown.
  Dispatch(178, Bytes().u8(1).u16(3).u16(4).s);
  EXPECT_EQ(Held(30001), 2);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BeggingMessages, ABodyCutBeforeItsFieldsChangesNothingAndTheNextMessageIsHandled) {
  EXPECT_THROW(Dispatch(178, Bytes().u8(3).u16(7).s), ERangeError);
  EXPECT_EQ(qel_Role1->FJing, 11);
  EXPECT_EQ(qel_Role1->FMoney, 100u);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(178, Bytes().u8(4).u16(1).u16(2).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("化缘失败")});
}

TEST_F(BeggingMessages, TheGoodMentorVoteCountsForTheOwnCharacterAndNamesBoth) {
  if (qel_Players->IndexOfPlayer(kOwnId) < 0) AddPlayer(kOwnId, "Me");
  qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId))->SetName("Me");
  AddPlayer(501, "Wu");
  qel_Role1->FMentorVotes = 5;
  Dispatch(145, Bytes().u32(501).u32(kOwnId).s);
  EXPECT_EQ(qel_Role1->FMentorVotes, 6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Wu" + G("推荐") + "Me" + G("为优良导师")});
  Dispatch(145, Bytes().u32(kOwnId).u32(501).s);
  EXPECT_EQ(qel_Role1->FMentorVotes, 5);
  TakeNotices();
  // Naming oneself on both sides leaves the count.
  Dispatch(145, Bytes().u32(kOwnId).u32(kOwnId).s);
  EXPECT_EQ(qel_Role1->FMentorVotes, 5);
  TakeNotices();
  // A player not online: the count moves, no notice.
  Dispatch(145, Bytes().u32(999).u32(kOwnId).s);
  EXPECT_EQ(qel_Role1->FMentorVotes, 6);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BeggingMessages, TheNameListsFillTheListDialogAndACutListIsNotShown) {
  Dispatch(144, Bytes().str8("Ann").str8("Bo").s);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("观看新手导师名单"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Ann", "Bo"}));
  List().CloseForm();

  Dispatch(115, Bytes().str8("Ann").u32(500).s);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("悬赏名单"));
  EXPECT_EQ(List().FLines.size(), 1u);
  List().CloseForm();

  // The bounty amount cut short: the list stays unshown.
  EXPECT_THROW(Dispatch(115, Bytes().str8("Ann").u16(500).s), ERangeError);
  EXPECT_FALSE(List().FShown);
  Dispatch(121, Bytes().str8("Ann").s);
  EXPECT_TRUE(List().FShown) << "the next list comes through";
}

}  // namespace
