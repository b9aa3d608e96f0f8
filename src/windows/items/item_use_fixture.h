#pragma once
// The game stage with the inventory, for the tests of item use from a bag
// cell and from a shortcut slot: the request codes sent, and a table of
// gate cases (a setting, an item, the notices and requests expected) run
// on a role set back to a plain state before each case.
#include <functional>
#include <string>
#include <vector>

#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_use.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/shortcut_image.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

class ItemUseFixture : public ItemFormFixture {
 protected:
  struct TGateCase {
    const char* what;
    std::function<void()> set;
    uint16_t item;
    std::vector<const char*> notices;
    std::vector<int> requests;
  };

  void SetUp() override {
    ItemFormFixture::SetUp();
    ItemUseState() = TItemUseState{};
  }
  void TearDown() override {
    ItemUseState() = TItemUseState{};
    ItemFormFixture::TearDown();
  }
  Tqel_ShortCutImage& Slot(int n) {
    return *static_cast<Tqel_ShortCutImage*>(
        qel_ControlForm->FShortcutSlots[static_cast<size_t>(n)]);
  }
  // One item in an empty role, bound to slot n.
  void Bind(uint16_t code, int n = 0, uint16_t value = 0, uint8_t grade = 100) {
    qel_Role1->ClearInventory();
    for (auto& s : qel_Role1->FShortcuts) s = ShortcutSlot{};
    Give(code, value, grade);
    const int bag = Tqel_Role::BagOfItem(code);
    qel_Role1->SetShortcutSlot(n, bag, 0);
    ASSERT_EQ(qel_Role1->FShortcuts[static_cast<size_t>(n)].ItemCode, code);
    ASSERT_EQ(EntryState(qel_Role1->Bag(bag)[0]), kStateInShortcut);
  }
  // The right click on the first cell of the item's bag that holds it.
  void UseFromCell(uint16_t code) {
    ShowTab(Tqel_Role::BagOfItem(code));
    for (size_t k = 0; k < Form().FCells.size(); ++k) {
      Tqel_ItemImage& cell = Cell(static_cast<int>(k));
      if (GetItemSlotEntry(cell).ItemCode == code) return cell.RightMouseDown(0, 0, 0);
    }
    FAIL() << "no cell holds " << code;
  }
  // The yes/no question waiting for its answer, empty when none.
  std::string Question() const {
    return qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text : std::string();
  }
  void Yes() { qel_OKCancelForm->OkClick(); }
  uint16_t SlotCode(int n = 0) { return qel_Role1->FShortcuts[static_cast<size_t>(n)].ItemCode; }
  // The first byte of every body sent since the last call.
  std::vector<int> Codes() {
    std::vector<int> out;
    for (const std::string& b : Sent()) out.push_back(static_cast<uint8_t>(b[0]));
    return out;
  }
  // Runs each case: the plain state, its setting, `use` of its item, then
  // the notices and requests it gave.
  void RunGateCases(const std::vector<TGateCase>& cases, const std::function<void(uint16_t)>& use) {
    Tqel_Man& own = *OwnMan();
    for (const TGateCase& c : cases) {
      qel_SceneCtrl->FSceneKind = kSceneKindWorld;
      qel_SceneCtrl->FMapNo = 100;
      qel_Role1->FQuizActive = 0;
      qel_Role1->FSatiety = 50;
      qel_Role1->FStatus[9] = 0;
      own.NowMap = 100;
      if (own.Player()) own.Player()->FFigureKind = 0;
      qel_NowTime += 6000;
      c.set();
      TakeNotices();
      use(c.item);
      std::vector<std::string> expected;
      for (const char* n : c.notices) expected.push_back(G(n));
      EXPECT_EQ(TakeNotices(), expected) << c.what;
      EXPECT_EQ(Codes(), c.requests) << c.what;
    }
  }
};
