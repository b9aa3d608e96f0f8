// The games of chance's messages in any order and form, through the stage's
// dispatcher: message 50's ring machine, poke board and wheel sub-codes,
// 169/184 and 169/151 kind 58, 189/62 and 72, 190/16, with frames passing
// now and then. A bad body ends its own handling with the client's range
// error; the lit cells, targets and counts stay on their rings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "features/tablegames/chance/coupon_machine.h"
#include "features/tablegames/chance/online_wheel.h"
#include "features/tablegames/chance/ring_slot_machine.h"
#include "features/tablegames/chance/treasure_wheel.h"
#include "features/tablegames/happy_poke.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

struct TChanceRoute {
  uint8_t Code, Sub;
};
constexpr TChanceRoute kChanceRoutes[] = {{50, 96},   {50, 97},  {50, 98},  {50, 99},  {50, 101},
                                          {50, 102},  {50, 103}, {50, 104}, {50, 112}, {50, 113},
                                          {50, 115},  {50, 116}, {50, 119}, {50, 120}, {169, 184},
                                          {169, 151}, {189, 62}, {189, 72}, {190, 16}};
constexpr size_t kChanceRouteCount = sizeof(kChanceRoutes) / sizeof(kChanceRoutes[0]);

void CheckChanceWindows() {
  if (qel_DoskLaba) {
    const TDosk_Laba& m = *qel_DoskLaba;
    if (m.FSpin.FPos < 1 || m.FSpin.FPos > 22 || m.FSpin.FTarget > 22 || m.FState > 3) std::abort();
  }
  if (qel_OnlineLaba && (qel_OnlineLaba->FSpin.FPos < 1 || qel_OnlineLaba->FSpin.FTarget > 22))
    std::abort();
  if (qel_MIPTLaba && (qel_MIPTLaba->FSpin.FPos < 1 || qel_MIPTLaba->FSpin.FTarget > 18))
    std::abort();
  for (const BoxRankEntry& e : qel_BoxRanking)
    if (e.Player.size() > 16 || e.Server.size() > 12) std::abort();
  if (qel_MorvLaba)
    for (const auto& r : qel_MorvLaba->FReels)
      if (r.FReelIndex > 8) std::abort();
}

void FreeChanceWindows() {
  for (Tqel_GrBasic* w :
       {static_cast<Tqel_GrBasic*>(qel_DoskLaba), static_cast<Tqel_GrBasic*>(qel_HappyPoke),
        static_cast<Tqel_GrBasic*>(qel_OnlineLaba), static_cast<Tqel_GrBasic*>(qel_MIPTLaba),
        static_cast<Tqel_GrBasic*>(qel_KeyKing), static_cast<Tqel_GrBasic*>(qel_MorvLaba)}) {
    if (!w) continue;
    if (qel_MenuHandler) {
      qel_MenuHandler->SetModal(false, w);
      qel_MenuHandler->RemoveWindow(w);
    }
    delete w;
  }
  qel_BoxRanking = {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_chance_games_fuzz");
  // Input: repeated (selector, length, body bytes), the last body cut
  // short by the end of the input; the selector past the routes lets a
  // few seconds of frames pass.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % (kChanceRouteCount + 1);
    const size_t len = data[i + 1] % 128;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kChanceRouteCount) {
      for (int f = 0; f < 200 && qel_MenuHandler; ++f) {
        qel_NowTime += 20;
        qel_MenuHandler->PaintAll();
      }
    } else {
      const TChanceRoute r = kChanceRoutes[selector];
      try {
        stage.DispatchMessage(r.Code, std::string(1, static_cast<char>(r.Sub)) + bytes);
      } catch (const EQelError&) {
      }
    }
    CheckChanceWindows();
  }
  FreeChanceWindows();
  return 0;
}
