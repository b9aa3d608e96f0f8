// Message 184's table-game sub-codes in any order and form, through the
// stage's dispatcher, with the hall open and a Go or a gobang table running
// and drawn now and then: a bad body ends its own handling or its step with
// the client's range error; the hall's page and tables stay in range and a
// game slot holds at most the one game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/tablegames/casino.h"
#include "features/tablegames/casino_menu.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kSubCodes[] = {32,  33,  35,  36,  37,  38,  39,  40,  41,  42,  100, 101, 102,
                                 103, 104, 105, 106, 110, 111, 112, 113, 114, 198};
constexpr size_t kSubCount = sizeof(kSubCodes);

void CheckHall() {
  if (!qel_Casino) return;
  const TMorv_Casino& h = *qel_Casino;
  if (h.FPage < 1 || h.FPage > h.FTableCount / 8) std::abort();
  if (h.FMyTable < 0 || h.FMyTable > 96 || h.FJoinTable < 0 || h.FJoinTable > 96) std::abort();
  for (const TCasinoTable& t : h.FTables)
    if (t.Description.size() > 100 || t.Seats > 4) std::abort();
  if (h.FNames.size() != h.FNameTables.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_table_games_fuzz");
  stage.FOwnRoleId = 7;
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  for (int32_t id : {7, 8, 9}) players->GetPlayer(players->AddPlayer(id))->SetName("p");
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  qel_SceneCtrl = scene.get();
  scene->FTableNo = 3;
  scene->FTableSeats = {7, 8};
  scene->FTableTime = 5;
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the sub-codes start Go or
  // gobang, or let a second of frames pass.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % (kSubCount + 3);
    const size_t len = data[i + 1] % 64;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kSubCount) {
      scene->StartMiniGame(36);
    } else if (selector == kSubCount + 1) {
      scene->StartMiniGame(39);
    } else if (selector == kSubCount + 2) {
      for (int f = 0; f < 50; ++f) {
        qel_NowTime += 20;
        if (scene->FSceneKind == kSceneKindGame) scene->DrawGameMode();
      }
    } else {
      try {
        stage.DispatchMessage(184, std::string(1, static_cast<char>(kSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
    }
    CheckHall();
  }
  FreeHallWindows();
  scene.reset();
  qel_SceneCtrl = nullptr;
  qel_Players = nullptr;
  return 0;
}
