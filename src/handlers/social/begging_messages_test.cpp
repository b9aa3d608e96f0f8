// Begging and alms (178), the good-mentor vote (145) and the three name
// lists (115, 121, 144), from bodies laid out by hand as the server sends
// them, through the stage's dispatcher.
#include "handlers/social/begging_messages.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_fireworks.h"
#include "world/map_view/text_fireworks.h"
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

TEST_F(BeggingMessages, FireworksReachTheMapViewAndTheTextSlotsThroughTheStage) {
  ASSERT_NE(qel_MapCtrl, nullptr);
  ASSERT_NE(qel_SceneCtrl, nullptr);
  Tqel_MapCtrl& map = *qel_MapCtrl;
  // Each message first clears the style; 4 starts a barrage from its
  // first step, 5 with the body's style, 6 with a random one of 1..3.
  map.FFireworkStyle = 2;
  Dispatch(177, Bytes().u8(4).s);
  EXPECT_TRUE(map.FFireworksOn);
  EXPECT_EQ(map.FBarrageStep, 0);
  EXPECT_EQ(map.FFireworkStyle, 0);
  Dispatch(177, Bytes().u8(5).u32(10).u32(20).u8(1).u8(3).s);
  EXPECT_EQ(map.FFireworkStyle, 3);
  Dispatch(177, Bytes().u8(6).s);
  EXPECT_GE(map.FFireworkStyle, 1);
  EXPECT_LE(map.FFireworkStyle, 3);
  // 1: a single show of the body's kind at the point less the view origin.
  Dispatch(177, Bytes().u8(1).u32(map.FViewX + 300).u32(map.FViewY + 200).u8(4).u8(2).s);
  EXPECT_EQ(map.FBarrageStep, 1000);
  EXPECT_EQ(map.FFireworkStyle, 0);
  int kind4 = 0;
  for (const FireworkShow& show : map.FShows) kind4 += show.Kind == 4;
  EXPECT_EQ(kind4, 1);

  // 3: over the own character; 2 at the body's point. Ten slots at most:
  // with all of them taken neither changes anything.
  FreeTextFireworks();
  Dispatch(177, Bytes().u8(3).raw(std::string(40, 'a')).s);
  ASSERT_NE(TextFireworkSlots.Show[0], nullptr);
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 40);
  EXPECT_EQ(TextFireworkSlots.Running, 1);
  for (int i = 1; i < 10; ++i) Dispatch(177, Bytes().u8(2).u32(500).u32(400).u8(3).u8(0).raw("AB").s);
  EXPECT_EQ(TextFireworkSlots.TextLength[9], 2);
  Dispatch(177, Bytes().u8(3).raw("full").s);
  Dispatch(177, Bytes().u8(2).u32(500).u32(400).u8(3).u8(0).raw("ABC").s);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(TextFireworkSlots.TextLength[i], 2) << i;
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 40);
  FreeTextFireworks();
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
