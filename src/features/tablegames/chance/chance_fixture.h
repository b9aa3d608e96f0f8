#pragma once
// The game stage with the inventory and the games of chance as the program
// builds them: their messages dispatched, their windows painted frame by
// frame on a stepped clock, and the player's clicks at screen points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/tablegames/chance/box_picture.h"
#include "features/tablegames/chance/coupon_machine.h"
#include "features/tablegames/chance/online_wheel.h"
#include "features/tablegames/chance/prize_groups.h"
#include "features/tablegames/chance/ring_slot_machine.h"
#include "features/tablegames/chance/treasure_wheel.h"
#include "features/tablegames/happy_poke.h"
#include "features/events/ok_cancel_form.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "scene/effects/effect_host.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"

namespace chance_test {

using testsupport::Bytes;

class ChanceFixture : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->FRoleId = 20001;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  void TearDown() override {
    for (Tqel_GrBasic* w :
         {static_cast<Tqel_GrBasic*>(qel_DoskLaba), static_cast<Tqel_GrBasic*>(qel_DoskLabaSelect2),
          static_cast<Tqel_GrBasic*>(qel_HappyPoke), static_cast<Tqel_GrBasic*>(qel_OnlineLaba),
          static_cast<Tqel_GrBasic*>(qel_MIPTLaba), static_cast<Tqel_GrBasic*>(qel_KeyKing),
          static_cast<Tqel_GrBasic*>(qel_DoskShowBmp), static_cast<Tqel_GrBasic*>(qel_MorvLaba)}) {
      if (!w) continue;
      FreeWindowNow(w);
    }
    qel_BoxRanking = {};
    ItemUseFixture::TearDown();
  }
  // The item used from the first cell of bag 3 with the other items carried.
  void UseWith(uint16_t code, std::initializer_list<std::pair<uint16_t, int>> others = {}) {
    qel_Role1->ClearInventory();
    Give(code);
    for (const auto& [other, n] : others) Give(other, 0, 100, 0, n);
    ShowTab(3);
    TakeNotices();
    Cell(0).RightMouseDown(0, 0, 0);
  }
  void Activity(uint8_t sub, const std::string& body = std::string()) {
    Dispatch(50, std::string(1, static_cast<char>(sub)) + body);
  }
  // Frames of 20 ms for `ms` milliseconds, each painting the windows.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) Frame();
  }
  void Frame() {
    qel_NowTime += 20;
    qel_MenuHandler->PaintAll();
  }
  static std::string Req(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
  }
  static std::string Prize(uint8_t kind, uint16_t item, uint8_t count) {
    return Bytes().u8(kind).u16(item).u8(count).s;
  }
};

}  // namespace chance_test
