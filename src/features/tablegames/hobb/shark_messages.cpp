#include "features/tablegames/hobb/shark_messages.h"

#include <memory>
#include <utility>

#include "features/economy/mall/shark_race.h"
#include "features/tablegames/hobb/shark_games.h"
#include "features/tablegames/hobb/shark_race_game.h"
#include "features/tablegames/table_common.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr uint8_t kRaceFamily = 172;
constexpr uint8_t kRaceStart = 28;
constexpr int32_t kRaceGame = 59;

// The lobby goes without its leave request: the race took its players.
void CloseLobbyForRace(THobb_SharkRace& race) {
  THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
  if (!lobby) return;
  if (THobb_SmallMenu* table = lobby->FTableWindow) {
    race.SetStake(table->FTable.Currency, table->FTable.Stake);
    table->FClosedByServer = true;
    if (table->Visible) table->Close();
    table->FClosedByServer = false;
  }
  lobby->FLeftByServer = true;
  lobby->Leave();
  lobby->FLeftByServer = false;
}

}  // namespace

// ------------------------------------------------------------------ the race

void HandleSharkRace(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kRaceStart && !RunningSharkRace() && qel_SceneCtrl) {
    qel_SceneCtrl->StartMiniGame(kRaceGame);
    if (THobb_SharkRace* race = RunningSharkRace()) CloseLobbyForRace(*race);
  }
  tablegames::CallGame<THobb_SharkRace>(
      [&](THobb_SharkRace& race) { race.HandleMessage(sub, body); });
}

void RegisterSharkGames(TClientRegistry& registry) {
  SetMiniGameMaker("THobb_TrainShark",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_TrainShark>(); });
  SetMiniGameMaker("THobb_SharkGame",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_SharkGame>(); });
  SetMiniGameMaker("THobb_SharkRace",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_SharkRace>(); });
  for (const auto& [first, last] : {std::pair<uint8_t, uint8_t>{28, 28}, {31, 33}, {36, 37}})
    registry.AddSubRoute(kRaceFamily, first, last, &HandleSharkRace, "HandleSharkRace");
}
