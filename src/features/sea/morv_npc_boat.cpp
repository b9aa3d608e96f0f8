#include "features/sea/morv_npc_boat.h"

#include "features/sea/morv_boat.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"

TMorv_NpcBoat* TMorv_NpcBoat::Create(int kind) {
  if (kind < 1 || kind > 6) return nullptr;
  auto* b = new TMorv_NpcBoat();
  b->FKind = static_cast<uint8_t>(kind);
  b->FPicture = BoatKindInfo(kind)->Picture;
  return b;
}

void TMorv_NpcBoat::Tick() {
  if (FMotion == 3) return;
  const uint32_t now = qel_NowTime;
  const TBoatKindInfo* info = BoatKindInfo(FKind);
  if (info && now - FLastFrameTime > info->FrameInterval) {
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
    FLastFrameTime = now;
  }
}

void TMorv_NpcBoat::Draw(int32_t viewX, int32_t viewY) {
  const int32_t action = FMotion == 1 ? 1 : 2;
  if (qel_MainRole)
    qel_MainRole->DrawNpc(FX - viewX, FY - viewY, this, FPicture, action, FFacing, FFrame,
                          qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
}

void TMorv_NpcBoat::DrawName(int32_t viewX, int32_t viewY) {
  if (!qel_Chinese || !qel_BackSurface || FName.empty()) return;
  const int32_t w = 8 * static_cast<int32_t>(FName.size());
  qel_Chinese->DrawText(FX - viewX - 64 + (128 - w) / 2, FY - viewY - 20, 0, 0xFFFF, 0, 200, 15,
                        FName, *qel_BackSurface, true);
}
