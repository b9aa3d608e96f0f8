// Message 184's Chinese chess and mahjong sub-codes in any order and form,
// through the stage's dispatcher, with a chess or a mahjong table running,
// clicked, dragged and drawn now and then: a bad body changes nothing; the
// board keeps every piece on a point or taken, and the mahjong hands,
// lists and fan sheet stay in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/tablegames/boardgames/chinese_chess.h"
#include "features/tablegames/mahjong/mj_table.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kSubCodes[] = {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65,
                                 70, 71, 72, 73, 74, 75, 76, 77, 78, 198};
constexpr size_t kSubCount = sizeof(kSubCodes);

void Check(Tqel_SceneCtrl& scene) {
  if (auto* c = dynamic_cast<Tquov_ChessMan*>(scene.FGame.get())) {
    for (uint8_t n = 1; n <= 32; ++n) {
      const TChessPiece& p = c->FPieces[n];
      if (p.Point > 90 || (p.Captured && p.Point != 0)) std::abort();
    }
    for (const TChessPoint& p : c->FPoints)
      if (p.Side > 2) std::abort();
    if (c->FSelected > 32) std::abort();
  }
  if (auto* m = dynamic_cast<TDOSK_Mj*>(scene.FGame.get())) {
    for (int p = 1; p <= 4; ++p)
      if (m->FHand[static_cast<size_t>(p)].size() > 30 || m->FExposed[static_cast<size_t>(p)].size() > 60)
        std::abort();
    if (m->FFanPage < 0 || m->FFanPage > 2 || m->FMelds.Count > 8 || m->FMySeat < 1 || m->FMySeat > 4)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_chess_mahjong_fuzz");
  stage.FOwnRoleId = 7;
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  for (int32_t id : {7, 8, 9, 10}) players->GetPlayer(players->AddPlayer(id))->SetName("p");
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  qel_SceneCtrl = scene.get();
  scene->FTableNo = 3;
  scene->FTableSeats = {8, 7, 9, 10};
  scene->FTableTime = 1;
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the sub-codes start chess or
  // mahjong, let a second of frames pass, or press, drag and release the
  // mouse at the body's first two bytes (times 4).
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % (kSubCount + 4);
    const size_t len = data[i + 1] % 64;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    const int32_t x = n > 0 ? static_cast<uint8_t>(bytes[0]) * 4 : 0;
    const int32_t y = n > 1 ? static_cast<uint8_t>(bytes[1]) * 4 : 0;
    if (selector == kSubCount) {
      scene->StartMiniGame(37);
    } else if (selector == kSubCount + 1) {
      scene->StartMiniGame(38);
    } else if (selector == kSubCount + 2) {
      for (int f = 0; f < 50; ++f) {
        qel_NowTime += 20;
        if (scene->FSceneKind == kSceneKindGame) scene->DrawGameMode();
      }
    } else if (selector == kSubCount + 3) {
      if (scene->FSceneKind == kSceneKindGame) {
        scene->GameMouseMove(0, x, y);
        scene->GameMouseDown(n > 2 ? bytes[2] & 1 : 0, 0, x, y);
        scene->GameMouseMove(0, x + 47, y - 45);
        scene->GameMouseUp(0, 0, x + 47, y - 45);
      }
    } else {
      try {
        stage.DispatchMessage(184, std::string(1, static_cast<char>(kSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
    }
    Check(*scene);
  }
  scene.reset();
  qel_SceneCtrl = nullptr;
  qel_Players = nullptr;
  return 0;
}
