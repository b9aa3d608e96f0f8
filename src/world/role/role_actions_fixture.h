#pragma once
// Test fixture of the own role's item actions: the ground world (own man,
// role, link, notices, ground items, stage values) plus the options store
// with its 50 saved shortcut pages, a stepped random source and an
// inventory window stand-in.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/game_set.h"
#include "world/ground/ground_fixture.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"

namespace roleactions {

// The inventory window's answers: the selected item and the layout change.
class FakeItemWindow : public TItemWindowService {
 public:
  void UsePouchlessLayout() override { ++PouchlessLayouts; }
  bool SelectedItem(uint16_t& code, uint16_t& value, uint8_t& grade) const override {
    if (SelCode == 0) return false;
    code = SelCode;
    value = SelValue;
    grade = SelGrade;
    return true;
  }
  int PouchlessLayouts = 0;
  uint16_t SelCode = 0, SelValue = 0;
  uint8_t SelGrade = 0;
};

// The random source hands out these numbers in turn (each below n).
inline uint32_t gFixedRandom[2] = {0, 0};
inline int gFixedRandomNext = 0;
inline uint32_t FixedRoleRandom(uint32_t n) {
  const uint32_t v = gFixedRandom[gFixedRandomNext++ % 2];
  return v < n ? v : n - 1;
}

class RoleActionWorld : public groundfixture::GroundWorld {
 protected:
  void SetUp() override {
    GroundWorld::SetUp();
    savedRandom = qel_RoleRandom;
    qel_RoleRandom = &FixedRoleRandom;
    gFixedRandomNext = 0;
    set.FShortcutPage = 1;
  }
  void TearDown() override {
    qel_RoleRandom = savedRandom;
    GroundWorld::TearDown();
  }
  // Saved page p (1..50).
  ShortcutSlot* Page(int p) { return set.FSavedShortcuts[p - 1]; }
  // Adds an entry to the item's bag; its index there.
  int Add(uint16_t code, uint16_t value = 1, uint8_t grade = 1, uint8_t state = 0) {
    const int bag = Tqel_Role::BagOfItem(code);
    role.AddItem(code, value, grade, state);
    for (int i = role.FBagLength[bag] - 1; i >= 0; --i)
      if (role.Bag(bag)[i].ItemCode == code && role.Bag(bag)[i].Value == value &&
          role.Bag(bag)[i].Grade == grade)
        return i;
    return -1;
  }

  Tqel_GameSet set;
  FakeItemWindow window;
  ServiceSlot<TItemWindowService> windowSlot{qel_ItemWindowService, &window};

 private:
  uint32_t (*savedRandom)(uint32_t) = nullptr;
};

}  // namespace roleactions
