// Message 183's mercenary answers through the stage's dispatcher: a hire
// takes the first free place, a dismissal moves the records down with the
// active number, the active one's values reach the player record, and the
// mercenaries that follow the men in view.
#include "handlers/families/mercenary_family.h"

#include <gtest/gtest.h>

#include <string>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string MercText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class MercenaryFamily : public GameStageFixture {
 protected:
  // Four hired mercenaries named A..D, levels 1..4.
  void HireFour() {
    for (int k = 1; k <= 4; ++k) {
      MercenaryRecord& r = qel_Role1->FMercenaries[static_cast<size_t>(k)];
      r.Occupied = 1;
      r.Name.Assign(std::string(1, static_cast<char>('A' + k - 1)));
      r.Level = static_cast<uint16_t>(k);
    }
  }
  std::string NameAt(int k) const {
    return qel_Role1->FMercenaries[static_cast<size_t>(k)].Name.Text();
  }
};

TEST_F(MercenaryFamily, AHireTakesTheFirstFreePlaceAndSetsTheMoney) {
  qel_Role1->FMercenaries[1].Occupied = 1;
  Dispatch(183, Bytes().u8(1).u8(0).u8(1).u32(4321).raw("Tiger").s);
  EXPECT_EQ(qel_Role1->FMoney, 4321u);
  EXPECT_EQ(qel_Role1->FMercenaries[2].Occupied, 1);
  EXPECT_EQ(qel_Role1->FMercenaries[3].Occupied, 0);
  EXPECT_EQ(SharedMessageForm().Caption,
            MercText("雇用佣兵") + "Tiger" + MercText("成功") + "," + MercText("欲使用佣兵请至佣兵商人处领取"));

  SharedMessageForm().Clear();
  Dispatch(183, Bytes().u8(1).u8(0).u8(2).u32(99).raw("Wolf").s);
  EXPECT_EQ(qel_Role1->FMoney, 99u);
  EXPECT_EQ(qel_Role1->FMercenaries[3].Occupied, 0) << "a refused hire takes no place";
  EXPECT_EQ(SharedMessageForm().Caption, MercText("雇用佣兵") + "Wolf" + MercText("失败") + "!");
}

TEST_F(MercenaryFamily, DismissingMovesTheRecordsDownAndTheActiveNumberFollows) {
  struct Case {
    uint8_t active, dismissed, activeAfter;
    const char* namesAfter;
  };
  const Case cases[] = {
      {3, 2, 2, "ACD"},  // below the active one: it moves down with its record
      {2, 2, 0, "ACD"},  // the active one itself: none is active
      {1, 3, 1, "ABD"},  // above the active one: nothing moves for it
      {2, 4, 2, "ABC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << int(c.active) << " dismissed " << int(c.dismissed));
    HireFour();
    qel_Role1->FMercenaryIndex = c.active;
    Dispatch(183, Bytes().u8(5).u8(c.dismissed).u8(1).s);
    EXPECT_EQ(qel_Role1->FMercenaryIndex, c.activeAfter);
    EXPECT_EQ(NameAt(1) + NameAt(2) + NameAt(3), c.namesAfter);
    EXPECT_EQ(qel_Role1->FMercenaries[4].Occupied, 0);
    EXPECT_EQ(SharedMessageForm().Caption, MercText("解雇佣兵成功"));
    SharedMessageForm().Clear();
  }
}

TEST_F(MercenaryFamily, ARefusedOrOutOfRangeDismissalKeepsTheRecords) {
  HireFour();
  qel_Role1->FMercenaryIndex = 2;
  Dispatch(183, Bytes().u8(5).u8(1).u8(2).s);
  EXPECT_EQ(SharedMessageForm().Caption, MercText("解雇佣兵失败"));
  for (uint8_t number : {0, 5, 200}) {
    Dispatch(183, Bytes().u8(5).u8(number).u8(1).s);
    EXPECT_EQ(NameAt(1) + NameAt(2) + NameAt(3) + NameAt(4), "ABCD") << int(number);
    EXPECT_EQ(qel_Role1->FMercenaryIndex, 2);
  }
  // The active number is held to the four places as well.
  Dispatch(183, Bytes().u8(4).u8(3).s);
  EXPECT_EQ(qel_Role1->FMercenaryIndex, 3);
  Dispatch(183, Bytes().u8(4).u8(9).s);
  EXPECT_EQ(qel_Role1->FMercenaryIndex, 3);
}

TEST_F(MercenaryFamily, StoringClearsTheActiveOneAndTheValuesReachThePlayerRecord) {
  HireFour();
  qel_Role1->FMercenaryIndex = 2;
  Dispatch(183, Bytes().u8(8).u8(31).u32(5000).u32(70).u32(90).s);
  EXPECT_EQ(qel_Role1->FMercenaries[2].Level, 31);
  EXPECT_EQ(qel_Role1->FMercenaries[1].Level, 1);
  EXPECT_EQ(qel_Role1->GetMercenaryExp(), 5000);
  EXPECT_EQ(qel_Role1->GetMercenaryQiMax(), 90);
  if (qel_Players->IndexOfPlayer(kOwnId) < 0) AddPlayer(kOwnId, "me");
  Dispatch(183, Bytes().u8(8).u8(32).u32(5000).u32(70).u32(90).s);
  ASSERT_NE(OwnMan()->Player(), nullptr);
  EXPECT_EQ(OwnMan()->Player()->FMercenary.Level, 32) << "the public record's copy";
  Dispatch(183, Bytes().u8(8).s);  // an empty rest does nothing
  EXPECT_EQ(qel_Role1->GetMercenaryQi(), 70);
  EXPECT_THROW(Dispatch(183, Bytes().u8(8).u8(1).u32(2).s), ERangeError);

  Dispatch(183, Bytes().u8(2).u8(2).s);
  EXPECT_EQ(SharedMessageForm().Caption, MercText("存放佣兵失败"));
  EXPECT_EQ(qel_Role1->FMercenaryIndex, 2);
  Dispatch(183, Bytes().u8(2).u8(1).s);
  EXPECT_EQ(qel_Role1->FMercenaryIndex, 0);
}

TEST_F(MercenaryFamily, MercenariesFollowTheMenInViewOnly) {
  Tqel_Man* a = AddMan(501, "a");
  Tqel_Man* b = AddMan(502, "b");
  b->AttachNamedCar(3, "old");
  std::string name(10, '\0');
  name.replace(0, 4, "Lion");
  Dispatch(183, Bytes()
                    .u8(9)
                    .u32(501).u16(4).raw(name)
                    .u32(777).u16(5).raw(name)  // not in view: skipped
                    .u32(502).u16(0).raw(name)
                    .s);
  ASSERT_NE(a->FMercenary, nullptr);
  EXPECT_EQ(a->FMercenary->GetCaption(), "Lion");
  EXPECT_EQ(b->FMercenary, nullptr);
  // A record cut short ends the message; the records before it stay.
  EXPECT_THROW(Dispatch(183, Bytes().u8(9).u32(502).u16(4).raw(name).u32(501).u16(0).s), ERangeError);
  EXPECT_NE(b->FMercenary, nullptr);
  EXPECT_NE(a->FMercenary, nullptr);
}

}  // namespace
