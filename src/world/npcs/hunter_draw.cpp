// A monster on the map: its figure, its labels and the stars over a
// stunned one.
#include <array>
#include <cmath>
#include <vector>

#include "foundation/tables/common_data.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "world/npcs/hunters.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kHunterWhite = 0xFFFF, kHunterYellow = 0xFFE0, kHunterCyan = 0x07FF;
constexpr uint16_t kHunterGreen = 0x07E0;
constexpr uint16_t kStarYellow = 0xFFE0, kStarCore = 0xFFFF, kStarKey = 0;
constexpr int32_t kStunFrameW = 80, kStunFrameH = 60, kStunFrames = 6;

uint8_t HunterDrawKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

void HunterText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 15, text, *qel_BackSurface, true);
}

// The stun picture: six 80 x 60 frames side by side, three stars circling
// over the head a sixth of a turn further in each. The picture is made once
// here; colour 0 is its transparent key.
const std::vector<uint16_t>& StunPicture() {
  static const std::vector<uint16_t> pixels = [] {
    std::vector<uint16_t> p(static_cast<size_t>(kStunFrameW * kStunFrames * kStunFrameH), kStarKey);
    for (int f = 0; f < kStunFrames; ++f)
      for (int s = 0; s < 3; ++s) {
        const double a = (f / double(kStunFrames) + s / 3.0) * 6.2831853;
        const int cx = f * kStunFrameW + 40 + static_cast<int>(std::lround(28 * std::cos(a)));
        const int cy = 30 + static_cast<int>(std::lround(12 * std::sin(a)));
        for (int dy = -6; dy <= 6; ++dy)
          for (int dx = -6; dx <= 6; ++dx) {
            // A four-pointed star: the two arms and a round core.
            const bool arm = (std::abs(dx) <= 1 && std::abs(dy) <= 6) ||
                             (std::abs(dy) <= 1 && std::abs(dx) <= 6);
            const bool core = dx * dx + dy * dy <= 5;
            if (!arm && !core) continue;
            p[static_cast<size_t>((cy + dy) * kStunFrameW * kStunFrames + cx + dx)] =
                core ? kStarCore : kStarYellow;
          }
      }
    return p;
  }();
  return pixels;
}

// Draws frame f of the stun picture stretched into the screen rectangle
// (x0, y0)..(x1, y1) of the frame buffer, skipping the key colour.
void DrawStunFrame(int32_t f, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  Tqel_PlainPic& target = qel_FrameBuffer;
  if (!target.FPixels || x1 <= x0 || y1 <= y0) return;
  const std::vector<uint16_t>& pic = StunPicture();
  const int32_t w = x1 - x0, h = y1 - y0;
  for (int32_t y = std::max(y0, 0); y < std::min(y1, target.FHeight); ++y) {
    const int32_t sy = (y - y0) * kStunFrameH / h;
    for (int32_t x = std::max(x0, 0); x < std::min(x1, target.FWidth); ++x) {
      const int32_t sx = f * kStunFrameW + (x - x0) * kStunFrameW / w;
      const uint16_t c = pic[static_cast<size_t>(sy * kStunFrameW * kStunFrames + sx)];
      if (c != kStarKey) target.FPixels[static_cast<size_t>(y) * target.FWidth + x] = c;
    }
  }
}

}  // namespace

void Tqel_Hunter::Draw(int32_t viewX, int32_t viewY) {
  if (!FVisible || FState == kHunterGone || !qel_MainRole || !qel_FrameBuffer.FPixels) return;
  const int32_t action = FState == kHunterWandering || FState == kHunterChasing ? 1 : 2;
  const int32_t x = FX - viewX, y = FY - viewY;
  switch (HunterDrawKind()) {
    case 0:
      if (FCode == 50012)
        qel_MainRole->DrawNpc(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, 0, 0, 1,
                              1, 0, 0);
      else
        qel_MainRole->DrawNpcSmall(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, 0, 0,
                                   1, 1, 0, 0);
      break;
    case 1:
    {
      const bool eventFigure = qel_ControlBarState && qel_ControlBarState->InEventScene() &&
                               !IsEventSceneOwnCode(FCode);
      qel_MainRole->DrawNpc(x, y, this, eventFigure ? FSprite2 : FSprite, action, FDir, FFrame,
                            qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
    }
      break;
    default:
      break;
  }
}

void Tqel_Hunter::DrawLabels(int32_t viewX, int32_t viewY) {
  if (FCode == 50012) return;
  const int32_t x = FX - viewX - 40, y = FY - viewY - 100;
  if (FSect >= 10 && FSect <= 37) HunterText(x, y, kHunterGreen, GetSectName(FSect));
  const uint16_t colour = FGoodEvil > 350    ? kHunterWhite
                          : FGoodEvil < -350 ? kHunterCyan
                                             : kHunterYellow;
  HunterText(x, y + 18, colour, FName);
}

void Tqel_Hunter::DrawStun(int32_t viewX, int32_t viewY) {
  if (FState != kHunterStunned) return;
  if (qel_NowTime - FStunTime >= 240) {
    FStunTime = qel_NowTime;
    FStunFrame = FStunFrame >= kStunFrames - 1 ? 0 : FStunFrame + 1;
  }
  const int32_t x = FX - viewX, y = FY - viewY;
  switch (HunterDrawKind()) {
    case 0:
      DrawStunFrame(FStunFrame, x - 16, y - 120, x + 24, y - 90);
      break;
    case 1:
      DrawStunFrame(FStunFrame, x - 24, y - 150, x + 36, y - 105);
      break;
    default:
      break;
  }
}
