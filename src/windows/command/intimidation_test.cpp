// Message 127, the intimidation's result, through the stage's dispatcher:
// the loot of a success, and the fight a failure starts against the NPC
// the command panel's pick remembered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string IntimidationGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class IntimidationResult : public ItemFormFixture {
 protected:
  void TearDown() override {
    qel_MenuHandler->Hovered = nullptr;
    ItemFormFixture::TearDown();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  // The panel's pick on an NPC under the mouse, as command 2013 arms it.
  void PickNpc(uint16_t code, int16_t npcNo) {
    npc_.FCode = code;
    npc_.FNpcNo = npcNo;
    qel_MenuHandler->Hovered = &npc_;
    qel_CommandForm->PickIntimidateTarget();
    Sent();
  }
  Tqel_NPC npc_;
};

TEST_F(IntimidationResult, ASuccessStoresJingAndShenAndTakesTheLoot) {
  qel_Role1->ClearInventory();
  Item(31001, 18, 0, "馒头");
  TakeNotices();
  // Jing and shen alone: stored, nothing told.
  Dispatch(127, Bytes().u8(1).u16(120).u16(80).s);
  EXPECT_EQ(qel_Role1->FJing, 120);
  EXPECT_EQ(qel_Role1->FShen, 80);
  EXPECT_TRUE(TakeNotices().empty());
  // With two records: the known item is named, the unknown one only taken;
  // a short tail is no record.
  Dispatch(
      127,
      Bytes().u8(1).u16(100).u16(70).u16(31001).u16(0).u8(100).u16(39999).u16(0).u8(100).u8(7).s);
  EXPECT_EQ(qel_Role1->FJing, 100);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{IntimidationGbk("威吓成功"), IntimidationGbk("已获得馒头")}));
  EXPECT_EQ(qel_Role1->CountItemEntries(31001), 1);
}

TEST_F(IntimidationResult, AFailureFightsTheRememberedNpcAboveNineThousandNineHundredNinetyNine) {
  PlayAnOrdinaryRole();
  PickNpc(20001, 7);
  qel_Cursor->SetKind(6);
  Dispatch(127, Bytes().u8(2).s);
  EXPECT_EQ(TakeNotices().back(), IntimidationGbk("威吓失败"));
  EXPECT_EQ(qel_Cursor->Kind, 0) << "the cursor is reset";
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  const std::string& b = sent.back();
  ASSERT_EQ(b.size(), 28u);
  EXPECT_EQ(b[0], 48);
  EXPECT_EQ(b.substr(1, 4), Bytes().u32(100020001).s) << "the NPC as the target";
  EXPECT_EQ(b.substr(5, 3), Bytes().u8(1).u8(1).u8(0).s) << "setting bytes 1..3";
  EXPECT_EQ(b[10], 1) << "battle kind 1";
  EXPECT_EQ(b.substr(19, 4), Bytes().u16(0).u16(7).s) << "the NPC's place in the list";

  // A remembered NPC of 9999 or below: told, no fight.
  PickNpc(9999, 3);
  Dispatch(127, Bytes().u8(0).s);
  EXPECT_EQ(TakeNotices().back(), IntimidationGbk("威吓失败"));
  for (const std::string& body : Sent()) EXPECT_NE(body[0], 48);
}

}  // namespace
