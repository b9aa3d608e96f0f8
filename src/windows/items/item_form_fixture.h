#pragma once
// The game stage with the inventory as the program builds it, and a few
// item records of the tests' own: items go into the own role's bags
// through the role's own AddItem, and the records are taken out again
// afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/test_items.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "world/role/role.h"

class ItemFormFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_ItemForm1, nullptr);
    ASSERT_NE(qel_Role1, nullptr);
    qel_NowTime += 10000;
    Sent();
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  ItemRecord& Item(uint16_t code, uint8_t kind, uint8_t wornSlot = 0, const char* name = "item") {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.WornSlot = wornSlot;
    r.StandardGrade = 100;
    r.Name.Assign(plat::Utf8ToGbk(name));
    // Name look-ups search up to the count: the test's records count too.
    qel_ItemCount = qel_ItemCodeIndex[code];
    return r;
  }
  // Adds n entries of an item (its record made first when missing).
  void Give(uint16_t code, uint16_t value = 0, uint8_t grade = 100, uint8_t state = 0, int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(qel_Role1->AddItem(code, value, grade, state));
  }
  Tqel_ItemForm& Form() { return *qel_ItemForm1; }
  Tqel_ItemImage& Cell(int k) { return *Form().FCells[static_cast<size_t>(k)]; }
  void ShowTab(int tab) {
    Form().ClickTag = tab;
    Form().TabClicked();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  testsupport::TestItems items_;
};
