// What the server says over the men (2, 48, 97, 4, 19, 11, 135, 23, 24, 126,
// 134, 181, 118, the disguises of 184, the lists of 47 and the own enter
// block) in any order and form, with the
// clock stepped and the men's figures, labels, bubbles and marks drawn now
// and then: a bad body may only end its step with the client's range error,
// and no drawing reads or writes outside its pictures.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

// Shows every option the labels read.
struct AllOptionsOn : TMapViewOptions {
  uint8_t OptionByte(int) const override { return 1; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_man_shows_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  AllOptionsOn options;
  TMapViewOptions* savedOptions = qel_MapViewOptions;
  qel_MapViewOptions = &options;
  plat::Surface back(800, 600);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  const uint32_t savedNow = qel_NowTime;
  static constexpr int kCodes[] = {2,  48,  97,  4,   19,  11,  135, 23,
                                   24, 126, 134, 181, 118, 184, 47};
  constexpr size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the codes: the own block, a
  // clock step of the body's first byte in 100 ms, a drawn frame.
  size_t i = 0;
  while (i + 2 <= size) {
    const size_t selector = data[i] % (kCodeCount + 3);
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      if (selector < kCodeCount) {
        stage.DispatchMessage(kCodes[selector], body);
      } else if (selector == kCodeCount) {
        mans->MyRole->ApplyEnterMessage(body);
      } else if (selector == kCodeCount + 1) {
        qel_NowTime += 100u * (body.empty() ? 1u : static_cast<uint8_t>(body[0]));
      } else {
        view->CenterViewOn(mans->MyRole->GetX(), mans->MyRole->GetY());
        view->DrawWorld();
        view->DrawOverlays();
        view->DrawFightMarks();
      }
    } catch (const EQelError&) {
    }
  }
  qel_NowTime = savedNow;
  qel_BackSurface = savedBack;
  qel_MapViewOptions = savedOptions;
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
