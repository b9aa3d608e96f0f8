// The skill mini-games: each class of the scene's game table that this area
// builds gets its maker, so that a start of its number makes the real game
// instead of the stand-in.
#include <utility>

#include "features/minigames/big_eagle.h"
#include "features/minigames/bird_catch.h"
#include "features/minigames/dosk_want_cake.h"
#include "features/minigames/event_game_start.h"
#include "features/minigames/ekto_flap_fly.h"
#include "features/minigames/fly_stone.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/lorn_catch_man.h"
#include "features/minigames/lorn_fire_toad.h"
#include "features/minigames/lorn_catch_fish.h"
#include "features/minigames/lottery_form.h"
#include "features/minigames/morv_dodge.h"
#include "features/minigames/morv_jigsaw.h"
#include "features/minigames/morv_paper.h"
#include "features/minigames/palvo_find_error.h"
#include "features/minigames/pelk_drink_wine.h"
#include "features/minigames/pelk_hos.h"
#include "features/minigames/poison_pot.h"
#include "features/minigames/quov_inter_force.h"
#include "features/minigames/quov_find_dirt_doll.h"
#include "features/minigames/quov_kill_assassin.h"
#include "features/minigames/quov_pass_river.h"
#include "features/minigames/roqa_bee.h"
#include "features/minigames/roqa_fruit.h"
#include "features/minigames/quov_odd_even_game.h"
#include "features/minigames/vosk_fast_blade.h"
#include "features/minigames/zuvy_carve_bee.h"
#include "features/minigames/zuvy_magic_ball.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "scene/games/scene_game.h"

void RegisterMiniGames(TClientRegistry& registry) {
  registry.AddWindowClass("TLorn_LotteryHandle", [] { return new TLorn_LotteryHandle(); });
  // The ticket is made on first use and goes with the game stage.
  registry.AddGameStageEnd(
      [] { FreeWindowNow(std::exchange(Lorn_LotteryHandle1, nullptr)); });
  SetMiniGameMaker("TDOSK_WantCake",
                   [](const TMiniGameArgs&) { return std::make_unique<TDOSK_WantCake>(); });
  SetMiniGameMaker("Tquov_OddEvenGame",
                   [](const TMiniGameArgs&) { return std::make_unique<Tquov_OddEvenGame>(); });
  SetMiniGameMaker("TPlayer+TEnemyFight",
                   [](const TMiniGameArgs&) { return std::make_unique<TDodgeGame>(); });
  // Made with the side the keyboard steers; the start switches the
  // computer on for the other.
  SetMiniGameMaker("Tzuvy_MagicBall", [](const TMiniGameArgs& a) {
    return std::make_unique<Tzuvy_MagicBall>(static_cast<uint8_t>(a.A));
  });
  // The jigsaw's variant comes from its row; the item game 50 uses its
  // item at a win.
  SetMiniGameMaker("TMorv_Jigsaw", [](const TMiniGameArgs& a) {
    return std::make_unique<TMorv_Jigsaw>(static_cast<uint8_t>(a.A), a.Number);
  });
  // The start chose the variant by the bird count.
  SetMiniGameMaker("TBird",
                   [](const TMiniGameArgs& a) { return std::make_unique<TBird>(a.A, a.Number); });
  // The start chose game 6's level by the art; the item game 51 reports
  // itself.
  SetMiniGameMaker("TMorv_Paper", [](const TMiniGameArgs& a) {
    return std::make_unique<TMorv_Paper>(a.A, a.Number);
  });
  SetMiniGameMaker("TPelk_Hos", [](const TMiniGameArgs&) { return std::make_unique<TPelk_Hos>(); });
  SetMiniGameMaker("TPoison", [](const TMiniGameArgs&) { return std::make_unique<TPoison>(); });
  SetMiniGameMaker("TBigEagle", [](const TMiniGameArgs&) { return std::make_unique<TBigEagle>(); });
  SetMiniGameMaker("Tquov_PassRiver",
                   [](const TMiniGameArgs&) { return std::make_unique<Tquov_PassRiver>(); });
  SetMiniGameMaker("TLorn_CatchFishHandle",
                   [](const TMiniGameArgs&) { return std::make_unique<TLorn_CatchFishHandle>(); });
  SetMiniGameMaker("CFruit", [](const TMiniGameArgs&) { return std::make_unique<CFruit>(); });
  SetMiniGameMaker("CBee", [](const TMiniGameArgs&) { return std::make_unique<CBee>(); });
  SetMiniGameMaker("Tquov_InterForce",
                   [](const TMiniGameArgs&) { return std::make_unique<Tquov_InterForce>(); });
  SetMiniGameMaker("Tquov_FindDirtDollGame",
                   [](const TMiniGameArgs&) { return std::make_unique<Tquov_FindDirtDollGame>(); });
  // Game 61 is the event game that reports itself.
  SetMiniGameMaker("Tquov_KillAssassin", [](const TMiniGameArgs& a) {
    return std::make_unique<Tquov_KillAssassin>(a.Number);
  });
  RegisterEventGameStart(registry);
  SetMiniGameMaker("TFlyStone+TPlayerJump",
                   [](const TMiniGameArgs&) { return std::make_unique<TFlyStoneGame>(); });
  // Game 19 sets its variant on the game it makes or keeps.
  SetMiniGameMaker("Tzuvy_CarveBee",
                   [](const TMiniGameArgs&) { return std::make_unique<Tzuvy_CarveBee>(); });
  SetMiniGameMaker("TVosk_FastBlade",
                   [](const TMiniGameArgs&) { return std::make_unique<TVosk_FastBlade>(); });
  SetMiniGameMaker("TPalvo_FindError",
                   [](const TMiniGameArgs&) { return std::make_unique<TPalvo_FindError>(); });
  SetMiniGameMaker("Tekto_FlapFly",
                   [](const TMiniGameArgs&) { return std::make_unique<Tekto_FlapFly>(); });
  // Games 2 and 46 come with their row's values; game 18's start chose the
  // light count by the tokens carried.
  SetMiniGameMaker("THitLight", [](const TMiniGameArgs& a) {
    return std::make_unique<THitLight>(a.A, a.B);
  });
  // The catching games' variant comes from their row (14, 47, 48, 52, 60).
  SetMiniGameMaker("TLorn_CatchManHandle", [](const TMiniGameArgs& a) {
    return std::make_unique<TLorn_CatchManHandle>(static_cast<uint8_t>(a.A));
  });
  SetMiniGameMaker("TLorn_FireToadHandle",
                   [](const TMiniGameArgs&) { return std::make_unique<TLorn_FireToadHandle>(); });
  // The drinking duel; game 62 is its event variant, which reports itself.
  SetMiniGameMaker("TPelk_DrinkWine", [](const TMiniGameArgs& a) {
    return std::make_unique<TPelk_DrinkWine>(a.Number);
  });
}
