#include "features/minigames/event_game_start.h"

#include <array>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"

namespace {
constexpr uint8_t kEventGameFamily = 169, kEventGameSub = 180;
constexpr int32_t kFirstEventGame = 61, kEventGames = 4;
}  // namespace

void HandleEventGameStart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // Read whole first: a short body raises and changes nothing.
  std::array<uint16_t, 3> values{};
  for (uint16_t& v : values) v = body.ReadWord();
  if (qel_ControlForm) qel_ControlForm->FEventScores = values;
  if (qel_SceneCtrl)
    qel_SceneCtrl->StartMiniGame(kFirstEventGame + (values[1] + values[2]) % kEventGames);
}

void RegisterEventGameStart(TClientRegistry& registry) {
  registry.AddSubRoute(kEventGameFamily, kEventGameSub, kEventGameSub, &HandleEventGameStart,
                       "HandleEventGameStart");
}
