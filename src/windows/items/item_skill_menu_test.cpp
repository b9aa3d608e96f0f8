// The prospecting tools' resource list in the game stage: a tool used from
// its cell opens the list of the resources its advanced skill reaches, and
// the click asks for the chosen resource by the tool's own numbering.
#include <string>
#include <vector>

#include "windows/dialogs/morv_form.h"
#include "windows/items/item_use_fixture.h"

namespace {

class SkillBookMenuTest : public ItemUseFixture {};

TEST_F(SkillBookMenuTest, TheResourceChosenIsNumberedFromTheToolsBase) {
  constexpr uint16_t kTool = 45202;  // mining, second grade: base 59033
  Item(kTool, 30);
  qel_Role1->ClearInventory();
  Give(kTool, 9, 3);
  // Level 10 of the advanced skill reaches three resources.
  AdvancedSkillEntry& skill = qel_Role1->FAdvancedSkills[0];
  const AdvancedSkillEntry saved = skill;
  skill = AdvancedSkillEntry{2, 6, 10, 0};
  TakeNotices();
  UseFromCell(kTool);
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FLines.size(), 3u);
  ASSERT_TRUE(f.OnLineClick);
  f.OnLineClick(3);
  // 160, 1, the tool 0xB092, its value 9, its grade 3, 59033 + 3.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA0\x01\x92\xB0\x09\x00\x03\x9C\xE6", 9)});
  f.CloseForm();
  skill = saved;
}

}  // namespace
