// The movement messages (6 steps, 7 place, 28 follow point, 46 team
// invitation) in any order and form through the stage's dispatcher, with
// frames of the men's tick in between and the own man now in a team, now
// not: a bad body may only end its step with the client's range error, and
// the own man's walk target always fits a walk request.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/path/find_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_walk_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  view->SetMapSize(3000, 2000);
  CreatePathFinders();
  for (int32_t id = 1001; id <= 1004; ++id) mans->AddMan(id);
  alignas(8) static char teamStandIn[64];
  static constexpr int kCodes[] = {6, 7, 28, 46};
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 6;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == 4) {
      for (size_t f = 0; f < 1 + n % 50; ++f) {
        qel_NowTime += 20;
        mans->Tick();
      }
    } else if (selector == 5) {
      Tqel_Man& own = *mans->MyRole;
      own.FGroup = own.FGroup ? nullptr : reinterpret_cast<Tqel_Group*>(teamStandIn);
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], body);
      } catch (const EQelError&) {
      }
    }
    const Tqel_Man& own = *mans->MyRole;
    if (own.FTargetX < 0 || own.FTargetX > 0xFFFF || own.FTargetY < 0 || own.FTargetY > 0xFFFF)
      std::abort();
    if (mans->FPathStep < -1) std::abort();
  }
  FreePathFinders();
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
