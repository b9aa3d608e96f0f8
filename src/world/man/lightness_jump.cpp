// The lightness jump on the world map: the reach of the own role's lightness
// art, the tinted cells within it round the own man, and the leap request
// for a click on a free cell in reach. The flight itself comes back from the
// server.
#include <cmath>
#include <cstdlib>

#include "graphics/pictures/qel_graph.h"
#include "net/qel_msg_sender.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_drawer.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/rules/item_code_rules.h"

namespace {

constexpr int32_t kCell = 16;
// The equipped-art slot of the lightness art.
constexpr int kLightnessSlot = 7;
// Worn items that give a fixed reach: the leap item of slot 3 (its radius
// rule answers 6) and the one of slot 9.
constexpr int32_t kLeapItemRadius = 6;
constexpr uint16_t kSlot9LeapItem = 26099;
constexpr uint8_t kLeapItemReach = 12, kSlot9Reach = 10;

struct LevelSpan {
  uint16_t Top;  // the span's highest level
  uint8_t Range;
};
// By class 0..5: the class's first level, then spans each up to its top;
// a top of 0 ends the list.
struct ClassSpans {
  uint16_t First;
  LevelSpan Spans[10];
};
constexpr ClassSpans kLightnessSpans[6] = {
    {31, {{60, 2}, {90, 4}, {120, 6}, {150, 7}, {180, 8}, {600, 9}}},
    {26, {{50, 2}, {75, 4}, {100, 6}, {130, 7}, {160, 8}, {190, 9}, {600, 10}}},
    {1, {{30, 2}, {60, 4}, {90, 6}, {120, 8}, {150, 10}, {180, 12}, {600, 13}}},
    {1, {{25, 2}, {50, 4}, {75, 6}, {100, 8}, {125, 10}, {150, 12}, {175, 14}, {600, 16}}},
    {1,
     {{20, 2},
      {40, 4},
      {60, 6},
      {80, 8},
      {100, 10},
      {120, 12},
      {140, 14},
      {160, 16},
      {180, 18},
      {600, 20}}},
    {1, {{20, 3}, {40, 6}, {60, 9}, {80, 11}, {99, 13}, {600, 15}}},
};

bool Blocked(int32_t col, int32_t row) {
  return qel_MapDrawer && qel_MapDrawer->IsBlockedCell(col, row);
}

}  // namespace

uint8_t LightnessReach(int classValue, int32_t level) {
  if (classValue < 0 || classValue > 5) return 0;
  const ClassSpans& spans = kLightnessSpans[classValue];
  if (level < spans.First) return 0;
  for (const LevelSpan& s : spans.Spans)
    if (s.Top != 0 && level <= s.Top) return s.Range;
  return 0;
}

uint8_t Tqel_ManManager::GetLightnessRange() {
  uint8_t range = 0;
  if (qel_Role1) {
    const uint16_t art = qel_Role1->FEquippedKongfu[kLightnessSlot];
    double cls = 1.0;
    if (art <= 9998) cls = qel_ArtTableService ? qel_ArtTableService->ArtClassValue(art) : 1.0;
    // The class is the table's value to the nearest whole number.
    const int classValue = static_cast<int>(std::nearbyint(cls));
    range = LightnessReach(classValue, qel_Role1->GetKongfuLevel(art));
  }
  if (range == 0) PostNoticeUtf8("轻功等级不足");
  return range;
}

void Tqel_ManManager::DrawJumpRange(int32_t viewX, int32_t viewY) {
  if (!MyRole) return;
  if (FJumpRange == 0) {
    if (GetWornItemRadius() == kLeapItemRadius)
      FJumpRange = kLeapItemReach;
    else if (qel_Role1 && qel_Role1->FWorn[9].ItemCode == kSlot9LeapItem)
      FJumpRange = kSlot9Reach;
    else
      FJumpRange = static_cast<uint8_t>(2 * GetLightnessRange());
    if (FJumpRange == 0) {
      FJumpMode = false;
      return;
    }
  }
  if (!FPictures || !qel_FrameBuffer.FPixels) return;
  const int32_t r = FJumpRange;
  const int32_t oc = MyRole->FX / kCell, orow = MyRole->FY / kCell;
  for (int32_t i = 0; i <= 2 * r; ++i)
    for (int32_t j = 0; j <= 2 * r; ++j) {
      const int32_t d = std::abs(i - r) + std::abs(j - r);
      if (d < 1 || d > r) continue;
      const int32_t col = oc - r + i, row = orow - r + j;
      if (Blocked(col, row)) continue;
      qel_FrameBuffer.DrawAdditive(col * kCell - viewX, row * kCell - viewY, FPictures->FHighlight,
                                   Keying::Off);
    }
}

void Tqel_ManManager::TryJump(int32_t x, int32_t y) {
  FJumpMode = false;
  if (FJumpRange == 0 || !MyRole) return;
  // Division towards zero, as the cells of the click are counted.
  const int32_t col = x / kCell, row = y / kCell;
  if (Blocked(col, row)) return;
  const int32_t oc = MyRole->FX / kCell, orow = MyRole->FY / kCell;
  if (col == oc && row == orow) return;
  if (std::abs(col - oc) + std::abs(row - orow) <= FJumpRange && qel_MsgSender)
    qel_MsgSender->SendCode159Sub7(static_cast<uint16_t>(MyRole->FX),
                                   static_cast<uint16_t>(MyRole->FY), static_cast<uint16_t>(x),
                                   static_cast<uint16_t>(y));
  FJumpRange = 0;
}
