// The elemental totals of the own role: worn items' attribute pairs, socket
// gems in both modes, suits, carried charms, timers and bonus levels, the
// recount when the server confirms a worn slot, and the lines the equipment
// window draws.
#include <gtest/gtest.h>

#include <array>

#include "features/growth/high_level_skill.h"
#include "gui/qel_back_surface.h"
#include "tests/support/bytes.h"
#include "windows/items/item_form_fixture.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

enum : size_t { kSunA, kSunD, kMoonA, kMoonD, kStarA, kStarD };

class ElementalTotals : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    ASSERT_NE(qel_HighLevelSkill, nullptr);
    savedWorn_ = qel_Role1->FWorn;
    for (WornEntry& w : qel_Role1->FWorn) w = WornEntry{};
    Skill().FTimers = {};
    Skill().FBonusLevels = {};
  }
  void TearDown() override {
    qel_Role1->FWorn = savedWorn_;
    Skill().FTimers = {};
    Skill().FBonusLevels = {};
    ItemFormFixture::TearDown();
  }
  Tquov_HighLevelSkill& Skill() { return *qel_HighLevelSkill; }
  // A worn item with up to three attribute pairs.
  ItemRecord& Wear(uint8_t slot, uint16_t code, uint8_t kind, std::array<int32_t, 6> pairs = {},
                   uint16_t gemWord = 0) {
    ItemRecord& r = Item(code, kind, slot);
    r.EffectCode1 = pairs[0], r.EffectValue1 = pairs[1];
    r.EffectCode2 = pairs[2], r.EffectValue2 = pairs[3];
    r.EffectCode3 = pairs[4], r.EffectValue3 = pairs[5];
    qel_Role1->FWorn[slot] = WornEntry{code, gemWord, 100, 0};
    return r;
  }
  void Recount(bool gemMode = false) {
    Skill().RecalcEquipBonuses(gemMode);
    Skill().RecalcRateBonuses(gemMode);
  }
  // The gem word: the count in bits 2..3, the gems in bits 12..15, 8..11, 4..7.
  static uint16_t Gems(int n, int g1, int g2 = 0, int g3 = 0) {
    return static_cast<uint16_t>(n << 2 | g1 << 12 | g2 << 8 | g3 << 4);
  }
  std::array<WornEntry, 10> savedWorn_{};
};

TEST_F(ElementalTotals, PairsAddByCodeAndASpecialClassItemOnlyByItsIce) {
  Wear(6, 12500, 1, {2101, 30, 2402, 10, 2501, 7});
  // 11178 is of special class 1: its sun defence is skipped, its ice counts.
  Wear(1, 11178, 1, {2102, 50, 2502, 4, 47, 9});
  Wear(3, 20500, 12, {2601, 3, 2302, 6, 9999, 80});
  Recount();
  const auto& b = Skill().FBonus;
  EXPECT_EQ(b[kSunA], 33);
  EXPECT_EQ(b[kMoonA], 3);
  EXPECT_EQ(b[kStarA], 3);
  EXPECT_EQ(b[kSunD], 10);
  EXPECT_EQ(b[kMoonD], 10);
  EXPECT_EQ(b[kStarD], 16);
  EXPECT_EQ(b[6], 0) << "the special-class item's code 47 is skipped with it";
  EXPECT_EQ(Skill().FIce[0], 7 + 3);
  EXPECT_EQ(Skill().FIce[1], 4);
}

TEST_F(ElementalTotals, SocketGemsCountByTheirNumberAndSideAndMode1NeverGoesBelowZero) {
  struct Row {
    uint8_t kind;
    uint16_t gems;
    bool mode1;
    int32_t pairSunA;
    std::array<int32_t, 6> expected;  // sunA, sunD, moonA, moonD, starA, starD
  } rows[] = {
      {0, Gems(2, 4, 2), false, 0, {15, 0, 5, 0, 0, 0}},
      {0, Gems(1, 4, 2), false, 0, {15, 0, 0, 0, 0, 0}},
      {12, Gems(3, 1, 2, 3), false, 0, {0, 5, 0, 5, 0, 5}},
      {0, Gems(3, 6, 0, 7), false, 0, {0, 0, 20, 100, 15, 0}},
      {12, Gems(3, 0, 0, 7), false, 0, {0, 0, 0, 0, 0, 0}},
      {0, Gems(1, 4), true, 10, {0, 0, 0, 0, 0, 0}},
      {0, Gems(1, 1), true, 10, {5, 0, 0, 0, 0, 0}},
      {30, Gems(3, 1, 1, 1), false, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    ItemRecord& item = Wear(6, 12600, r.kind, {2101, r.pairSunA, 0, 0, 0, 0}, r.gems);
    item.ItemClass = 11;
    Recount(r.mode1);
    for (size_t i = 0; i < 6; ++i)
      EXPECT_EQ(Skill().FBonus[i], r.expected[i]) << "kind " << int(r.kind) << " gems " << r.gems
                                                  << " total " << i;
    items_.Clear();
  }
}

TEST_F(ElementalTotals, ASuitCountsFromItsSeventhPieceAndCarriedCharmsAddTheirDefence) {
  const uint16_t suit[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  for (uint8_t k = 0; k < 6; ++k) Wear(static_cast<uint8_t>(k + 1), suit[k], 12);
  Recount();
  EXPECT_EQ(Skill().FBonus[kSunD], 0) << "six pieces";
  Wear(7, suit[6], 12);
  Recount();
  EXPECT_EQ(Skill().FBonus[kSunD], 400);
  EXPECT_EQ(Skill().FBonus[kStarD], 400);

  for (WornEntry& w : qel_Role1->FWorn) w = WornEntry{};
  Item(58397, 34);
  Item(58405, 34);
  Item(37147, 34);
  Give(58397);
  Give(58405);
  Give(37147);
  Recount();
  EXPECT_EQ(Skill().FBonus[kSunD], 250);
  EXPECT_EQ(Skill().FBonus[kMoonD], 350);
  EXPECT_EQ(Skill().FBonus[kStarD], 250);
  EXPECT_EQ(Skill().FIce[1], 100);
  EXPECT_EQ(Skill().FBonus[kSunA], 0);
}

TEST_F(ElementalTotals, TimersAndTheServersBonusLevelsRaiseTheDefences) {
  Skill().FTimers[1] = 1234;
  Skill().FTimers[3] = 1234;
  Skill().SetBonusLevels(Bytes().u8(1).u8(2).u8(4).u8(3).s);
  Recount();
  EXPECT_EQ(Skill().FBonus[kSunD], 200);
  EXPECT_EQ(Skill().FBonus[kMoonD], 200);
  EXPECT_EQ(Skill().FBonus[kStarD], 0);
  EXPECT_EQ(Skill().FIce[1], 200 + 150);
}

TEST_F(ElementalTotals, TheServersConfirmedWornSlotCountsTheTotalsAgain) {
  ItemRecord& r = Item(12700, 1, 6);
  r.EffectCode1 = 2201, r.EffectValue1 = 42;
  qel_Role1->FWorn[6] = WornEntry{12700, 5, 90, 1};  // put on, waiting for the server
  ASSERT_EQ(Skill().FBonus[kMoonA], 0);
  // Message 23: the own man's id, then slot, item, value, grade.
  Dispatch(23, Bytes().u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u8(6).u16(12700).u16(5).u8(90).s);
  EXPECT_EQ(Skill().FBonus[kMoonA], 42);
}

}  // namespace
