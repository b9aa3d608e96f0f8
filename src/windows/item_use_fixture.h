#pragma once
// The game stage with the inventory, for the tests of item use from a bag
// cell and from a shortcut slot: the request codes sent, and a table of
// gate cases (a setting, an item, the notices and requests expected) run
// on a role set back to a plain state before each case.
#include <functional>
#include <string>
#include <vector>

#include "scene/scene_ctrl.h"
#include "windows/item_form_fixture.h"
#include "windows/item_use.h"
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
