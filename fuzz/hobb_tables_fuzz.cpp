// Message 184's tile-game and card-game sub-codes in any order and form,
// through the stage's dispatcher, with either table running, clicked and
// drawn now and then: a bad body changes nothing out of range; pieces stay
// 0..14, discards 16 at most, the wall 32 at most, cards 0..52 and the
// last plays 5 cards at most.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/tablegames/hobb/chess_mj.h"
#include "features/tablegames/hobb/poker.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kHobbSubCodes[] = {186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196,
                                     197, 198, 199, 200, 201, 202, 203, 204, 205, 206};
constexpr size_t kHobbSubCount = sizeof(kHobbSubCodes);

void CheckTables(Tqel_SceneCtrl& scene) {
  if (auto* t = dynamic_cast<THobb_ChessMJ*>(scene.FGame.get())) {
    for (const auto& seat : t->FSeats)
      for (uint8_t v : seat.Pieces)
        if (v > 14) std::abort();
    if (t->FDiscardCount > 16 || t->FWallCount > 32 || t->FState > 5 || t->FLastDiscard > 14)
      std::abort();
  }
  if (auto* p = dynamic_cast<THobb_Poker*>(scene.FGame.get())) {
    for (const auto& seat : p->FSeats) {
      for (uint8_t c : seat.Cards)
        if (c > 52) std::abort();
      if (seat.LastCount > 5 || seat.CardsLeft > 13) std::abort();
    }
    if (p->FState > 5 || p->FDealLeft < 0 || p->FDealLeft > 52 || p->FDealSeat < 1 ||
        p->FDealSeat > 4)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_hobb_tables_fuzz");
  stage.FOwnRoleId = 7;
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  for (int32_t id : {7, 8, 9, 10}) players->GetPlayer(players->AddPlayer(id))->SetName("p");
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  qel_SceneCtrl = scene.get();
  scene->FTableNo = 3;
  scene->FTableSeats = {8, 7, 9, 10};
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the sub-codes start the tile or
  // the card game, let a second of frames pass, or move and press the mouse
  // at the body's first two bytes (times 4).
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % (kHobbSubCount + 4);
    const size_t len = data[i + 1] % 64;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    const int32_t x = n > 0 ? static_cast<uint8_t>(bytes[0]) * 4 : 0;
    const int32_t y = n > 1 ? static_cast<uint8_t>(bytes[1]) * 4 : 0;
    if (selector == kHobbSubCount) {
      scene->StartMiniGame(55);
    } else if (selector == kHobbSubCount + 1) {
      scene->StartMiniGame(56);
    } else if (selector == kHobbSubCount + 2) {
      for (int f = 0; f < 50; ++f) {
        qel_NowTime += 20;
        if (scene->FSceneKind == kSceneKindGame) {
          scene->TickGameMode();
          scene->DrawGameMode();
        }
      }
    } else if (selector == kHobbSubCount + 3) {
      if (scene->FSceneKind == kSceneKindGame) {
        scene->GameMouseMove(0, x, y);
        scene->GameMouseDown(0, 0, x, y);
      }
    } else {
      try {
        stage.DispatchMessage(184,
                              std::string(1, static_cast<char>(kHobbSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
    }
    CheckTables(*scene);
  }
  scene.reset();
  qel_SceneCtrl = nullptr;
  qel_Players = nullptr;
  return 0;
}
