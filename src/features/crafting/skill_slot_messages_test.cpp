#include "features/crafting/skill_slot_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/crafting/crafting_fixture.h"
#include "features/growth/high_level_skill.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/errors.h"
#include "sampledata/recipe_writer.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"

namespace {

using testsupport::Bytes;

struct Slot {
  uint8_t grade, skill;
  uint16_t level;
  int32_t exp;
};

// The message names a slot skill first, then grade.
std::string SlotBytes(const Slot& s) {
  return Bytes().u8(s.skill).u8(s.grade).u16(s.level).u32(static_cast<uint32_t>(s.exp)).s;
}

class SkillSlotMessages : public CraftingFixture {
 protected:
  void SetUp() override {
    CraftingFixture::SetUp();
    ASSERT_NE(qel_HighLevelSkill, nullptr);
    qel_Role1->FAdvancedSkills.fill(AdvancedSkillEntry{});
  }
  void Slots(const std::vector<Slot>& slots) {
    std::string body = Bytes().u8(4).s;
    for (const Slot& s : slots) body += SlotBytes(s);
    Dispatch(189, body);
  }
  std::vector<std::pair<int, int>> Pairs() const {
    std::vector<std::pair<int, int>> out;
    for (const AdvancedSkillEntry& r : qel_Role1->FAdvancedSkills)
      if (r.Skill != 0) out.emplace_back(r.Group, r.Skill);
    return out;
  }
};

// The slots come in record order from the first; slots past the records
// keep theirs, a 17th record is not kept and a record cut short changes
// nothing of its slot.
TEST_F(SkillSlotMessages, TheSlotsAreFilledInRecordOrder) {
  Slots({{1, 6, 35, 1200}, {2, 1, 10, 5}, {3, 9, 99, 70000}});
  const AdvancedSkillEntry& mining = qel_Role1->FAdvancedSkills[0];
  EXPECT_EQ(mining.Group, 1);
  EXPECT_EQ(mining.Skill, 6);
  EXPECT_EQ(mining.Level, 35);
  EXPECT_EQ(mining.Value, 1200);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[2].Value, 70000);
  // What the work windows ask of the slots.
  EXPECT_EQ(qel_HighLevelSkill->EntryOf(9, 3), 3);
  EXPECT_EQ(qel_Role1->IndexOfAdvancedSkill(2, 1), 1);

  Slots({{3, 3, 1, 1}});
  EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{3, 3}, {2, 1}, {3, 9}}));

  std::vector<Slot> seventeen;
  for (uint8_t k = 1; k <= 17; ++k) seventeen.push_back({1, k, k, k});
  Slots(seventeen);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[15].Skill, 16);
  EXPECT_EQ(qel_HighLevelSkill->EntryOf(17, 1), 0);

  const std::string cut = Bytes().u8(4).s + SlotBytes({2, 2, 50, 9}) + SlotBytes({2, 5, 7, 7}).substr(0, 5);
  EXPECT_THROW(Dispatch(189, cut), ERangeError);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[0].Skill, 2);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Skill, 2) << "the whole second slot stays";
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Level, 2);
}

// The bodies as the message lays them out, byte by byte: a slot record is
// skill, grade, level (u16), experience (i32); the removal and the
// practice progress name skill and grade in the same order.
TEST_F(SkillSlotMessages, TheMessagesNameTheSkillBeforeTheGrade) {
  const std::string slots("\x04"
                          "\x09\x01\x0B\x00\x50\x00\x00\x00"
                          "\x07\x02\x23\x00\x10\x27\x00\x00",
                          17);
  Dispatch(189, slots);
  const AdvancedSkillEntry& farming = qel_Role1->FAdvancedSkills[0];
  EXPECT_EQ(farming.Skill, 9);
  EXPECT_EQ(farming.Group, 1);
  EXPECT_EQ(farming.Level, 11);
  EXPECT_EQ(farming.Value, 80);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Skill, 7);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Group, 2);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Level, 35);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Value, 10000);
  // Practice progress of smithing (7), moon (2): level 36, experience 300,
  // jing 90.
  Dispatch(189, std::string("\x08\x07\x02\x24\x2C\x01\x00\x00\x5A\x00", 10));
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Level, 36);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Value, 300);
  EXPECT_EQ(qel_Role1->FJing, 90);
  // Farming (9), sun (1) removed.
  Dispatch(189, std::string("\x07\x09\x01", 3));
  EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{2, 7}}));
}

// A removed slot goes and the others close up behind it.
TEST_F(SkillSlotMessages, ARemovedSlotClosesUp) {
  Slots({{1, 6, 35, 1}, {2, 1, 10, 2}, {3, 9, 99, 3}});
  // Skill 1 (felling), grade 2.
  Dispatch(189, Bytes().u8(7).u8(1).u8(2).s);
  EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{1, 6}, {3, 9}}));
  EXPECT_EQ(TakeNotices(), G1("删除成功"));
  Dispatch(189, Bytes().u8(7).u8(1).u8(2).s);
  EXPECT_EQ(Pairs().size(), 2u);
  EXPECT_TRUE(TakeNotices().empty());
}

// The practice's progress raises its slot and sets the jing; below 40 the
// practice stops.
TEST_F(SkillSlotMessages, PracticeProgressStopsWhenTheJingRunsLow) {
  struct Case {
    uint16_t jing;
    bool goesOn;
  } cases[] = {{40, true}, {39, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jing);
    Slots({{1, 6, 35, 1200}, {2, 6, 11, 5}});
    qel_HighLevelSkill->FPracticeTime = 123;
    qel_Cursor->Kind = 0;
    Dispatch(189, Bytes().u8(8).u8(6).u8(2).u8(12).u32(140).u16(c.jing).s);
    EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Level, 12);
    EXPECT_EQ(qel_Role1->FAdvancedSkills[1].Value, 140);
    EXPECT_EQ(qel_Role1->FAdvancedSkills[0].Level, 35);
    EXPECT_EQ(qel_Role1->FJing, c.jing);
    EXPECT_EQ(qel_HighLevelSkill->FPracticeTime != 0, c.goesOn);
    EXPECT_EQ(TakeNotices(), c.goesOn ? std::vector<std::string>{} : G1("精不足 无法修炼"));
  }
  qel_Cursor->Kind = 88;
  Dispatch(189, Bytes().u8(8).u8(6).u8(2).u8(13).u32(150).u16(80).s);
  EXPECT_EQ(TakeNotices(), G1("进阶技能 修练中..."));
  qel_Cursor->Kind = 0;
}

// The restore: the item chosen in the restore list leaves the bag, the
// materials come in, whatever the result.
TEST_F(SkillSlotMessages, TheRestoredItemGivesWayToItsMaterials) {
  constexpr uint16_t kBlade = 11501, kIron = 44101, kCoal = 44102, kHammer = 45227;
  Recipes({{1, sampledata::MakeRecipe(kBlade, 1, {{kIron, 2}}, 210007, 5)}});
  Item(kBlade, 0, "刀");
  Item(kIron);
  Item(kCoal);
  Give(kBlade);
  Slots({{1, 7, 20, 0}});
  for (uint8_t result : {1, 2}) {
    SCOPED_TRACE(int(result));
    qel_HighLevelSkill->OpenRestoreList(kHammer, 0, 100);
    TMorv_Form& list = *qel_MorvForm;
    ASSERT_FALSE(list.FLines.empty());
    // The restore list's title is in the normal font, lower than the
    // prospect list's.
    EXPECT_FALSE(list.FLargeTitle);
    EXPECT_EQ(list.FTitleColor, 2113);
    EXPECT_EQ(list.FTitleY, 42);
    EXPECT_EQ(list.FLineColor, 31);
    list.MouseDown(0, list.Left + list.FLineX[0] + 2, list.Top + list.FTextTop + 2);
    ASSERT_FALSE(Sent().empty()) << "the restore is asked";
    Dispatch(189, Bytes().u8(10).u8(result).u16(kIron).u16(0).u8(100).u16(kCoal).u16(3).u8(90).s);
    EXPECT_EQ(qel_Role1->CountItemEntries(kBlade), 0);
    EXPECT_EQ(qel_Role1->CountItemEntries(kIron), 1);
    EXPECT_EQ(qel_Role1->CountItemEntries(kCoal), 1);
    EXPECT_EQ(TakeNotices(), G1(result == 1 ? "还原成功" : "还原失败"));
    qel_Role1->ClearInventory();
    Give(kBlade);
  }
}

}  // namespace
