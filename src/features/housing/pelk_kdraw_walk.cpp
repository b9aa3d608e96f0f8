// The headquarters walk bitmap: rebuilt from the layout shown or from the
// edit layout, with the built-in floors, blocked places and entrance paths
// of the grounds 9606..9613, and the walk tests and cell conversions the
// walkers and the path finder use.
#include <cmath>
#include <cstdlib>

#include "features/housing/pelk_kdraw.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"

namespace {

// Cells x0..x1 of row y freed.
struct HQFloorRow {
  uint8_t x0, x1, y;
};
constexpr HQFloorRow kFloor9606[] = {
    {74, 148, 87}, {74, 149, 88}, {74, 150, 89}, {74, 151, 90}, {74, 152, 91}, {74, 153, 92},
    {74, 154, 93}, {74, 155, 94}, {74, 156, 95}, {74, 157, 96}, {74, 158, 97}, {74, 159, 98},
    {74, 160, 99}, {74, 161, 100}, {74, 162, 101}, {74, 163, 102}, {74, 164, 103}, {74, 165, 104},
    {74, 166, 105}, {74, 166, 106}, {74, 165, 107}, {74, 164, 108}, {74, 163, 109},
    {74, 162, 110}, {74, 161, 111}, {74, 160, 112}, {74, 159, 113}, {74, 158, 114},
    {74, 157, 115}, {74, 156, 116}, {74, 155, 117}, {74, 154, 118}, {105, 153, 119},
    {107, 152, 120}, {109, 151, 121}, {110, 150, 122},};
constexpr HQFloorRow kFloor9607[] = {
    {75, 85, 89}, {75, 112, 90}, {75, 124, 91}, {75, 124, 92}, {75, 140, 93}, {75, 141, 94},
    {75, 142, 95}, {75, 157, 96}, {75, 158, 97}, {75, 159, 98}, {75, 160, 99}, {75, 161, 100},
    {75, 162, 101}, {75, 163, 102}, {75, 164, 103}, {75, 165, 104}, {75, 166, 105},
    {75, 166, 106}, {75, 165, 107}, {75, 164, 108}, {75, 163, 109}, {75, 162, 110},
    {75, 161, 111}, {75, 160, 112}, {75, 159, 113}, {75, 158, 114}, {75, 157, 115},
    {75, 156, 116}, {75, 155, 117}, {75, 154, 118}, {75, 153, 119}, {75, 152, 120},};
constexpr HQFloorRow kFloor9608[] = {
    {77, 153, 92}, {77, 154, 93}, {77, 155, 94}, {77, 156, 95}, {77, 157, 96}, {77, 158, 97},
    {77, 159, 98}, {77, 160, 99}, {77, 161, 100}, {77, 162, 101}, {77, 163, 102}, {77, 164, 103},
    {77, 165, 104}, {77, 166, 105}, {77, 166, 106}, {77, 165, 107}, {77, 164, 108},
    {77, 163, 109}, {77, 162, 110}, {77, 161, 111}, {77, 160, 112}, {77, 159, 113},
    {77, 158, 114}, {77, 157, 115}, {77, 156, 116}, {77, 155, 117}, {77, 154, 118},
    {77, 153, 119}, {77, 152, 120}, {77, 151, 121}, {77, 150, 122}, {86, 94, 88}, {85, 95, 89},
    {85, 96, 90}, {85, 97, 91}, {89, 111, 123}, {91, 110, 124}, {96, 109, 125},};
constexpr HQFloorRow kFloor9609[] = {
    {77, 84, 89}, {77, 94, 90}, {77, 98, 91}, {77, 100, 92}, {77, 151, 93}, {77, 153, 94},
    {77, 156, 95}, {77, 157, 96}, {77, 158, 97}, {77, 159, 98}, {77, 160, 99}, {77, 161, 100},
    {77, 162, 101}, {77, 163, 102}, {77, 164, 103}, {77, 165, 104}, {77, 166, 105},
    {77, 166, 106}, {77, 165, 107}, {77, 164, 108}, {77, 163, 109}, {77, 162, 110},
    {77, 161, 111}, {77, 160, 112}, {77, 159, 113}, {77, 158, 114}, {77, 157, 115},
    {77, 156, 116},};
constexpr HQFloorRow kFloor9610[] = {
    {74, 83, 89}, {74, 86, 90}, {74, 95, 91}, {74, 128, 92}, {74, 129, 93}, {74, 133, 94},
    {74, 141, 95}, {74, 157, 96}, {74, 158, 97}, {74, 158, 98}, {74, 160, 99}, {74, 161, 100},
    {74, 162, 101}, {74, 163, 102}, {74, 164, 103}, {74, 165, 104}, {74, 166, 105},
    {74, 166, 106}, {74, 165, 107}, {74, 164, 108}, {74, 163, 109}, {74, 162, 110},
    {74, 161, 111}, {74, 160, 112}, {74, 159, 113}, {74, 158, 114}, {74, 157, 115},
    {74, 156, 116},};

// Inclusive cell rectangles, x by y.
struct HQRect {
  int x0, x1, y0, y1;
};

struct HQFloorTable {
  const HQFloorRow* rows;
  size_t n;
};

// Maps 9611, 9612 and 9613 take the floors of 9610, 9608 and 9609.
int FloorMapOf(int32_t m) {
  if (m == 9611) return 9610;
  if (m == 9612) return 9608;
  if (m == 9613) return 9609;
  return m;
}

HQFloorTable FloorOf(int32_t m) {
  switch (FloorMapOf(m)) {
    case 9606:
      return {kFloor9606, std::size(kFloor9606)};
    case 9607:
      return {kFloor9607, std::size(kFloor9607)};
    case 9608:
      return {kFloor9608, std::size(kFloor9608)};
    case 9609:
      return {kFloor9609, std::size(kFloor9609)};
    case 9610:
      return {kFloor9610, std::size(kFloor9610)};
    default:
      return {nullptr, 0};
  }
}

// The places of the map's built-in buildings.
std::vector<HQRect> BlockedOf(int32_t m) {
  switch (FloorMapOf(m)) {
    case 9606:
      return {{81, 88, 100, 106}, {77, 78, 98, 99}, {77, 78, 106, 107},
              {92, 92, 92, 92},   {94, 94, 92, 92}, {96, 96, 92, 92}};
    case 9607:
      return {{75, 108, 119, 119}, {75, 132, 120, 120}, {82, 88, 99, 107}};
    case 9608:
      return {{86, 94, 104, 113}, {88, 88, 93, 93}, {119, 119, 93, 93}};
    case 9609:
      return {{81, 88, 99, 106},   {85, 88, 97, 98},    {86, 88, 107, 109},
              {86, 87, 110, 111},  {105, 109, 115, 115}, {105, 110, 116, 116}};
    case 9610:
      return {{82, 88, 100, 108}};
    default:
      return {};
  }
}

// The entrance paths: freed, then the listed cells blocked again.
void EntrancesOf(int32_t m, std::vector<HQRect>& freed, std::vector<HQRect>& blocked) {
  switch (FloorMapOf(m)) {
    case 9606:
      freed = {{68, 73, 99, 101}, {71, 73, 102, 102}};
      blocked = {{68, 69, 101, 101}};
      break;
    case 9607:
      freed = {{68, 74, 100, 103}, {71, 74, 104, 104}};
      blocked = {{68, 70, 103, 103}};
      break;
    case 9608:
      freed = {{75, 76, 99, 102}, {73, 74, 99, 101}, {71, 72, 98, 100}, {69, 70, 97, 99},
               {68, 68, 97, 98},  {66, 67, 96, 97},  {65, 65, 95, 97},  {64, 64, 94, 96}};
      break;
    case 9609:
      freed = {{67, 76, 101, 106}};
      break;
    case 9610:
      freed = {{70, 73, 101, 104}, {69, 69, 100, 103}};
      break;
    default:
      break;
  }
}

bool IsGroundWithFloor(int32_t m) {
  return m >= 9606 && m <= 9613;
}

}  // namespace

void TPelk_KDraw::SetAllWalk(bool blocked) {
  FWalk.fill(blocked ? 0xFF : 0x00);
}

bool TPelk_KDraw::IsCellBlocked(int x, int y) const {
  if (x < 0 || x >= kHQGrid || y < 0 || y >= kHQGrid) return true;
  return (FWalk[static_cast<size_t>((x / 8) * kWalkRows + y)] & (0x80 >> (x % 8))) != 0;
}

void TPelk_KDraw::SetWalkCell(int x, int y, bool blocked) {
  // Cells off the grid are skipped: they count as blocked whatever is set.
  if (x < 0 || x >= kHQGrid || y < 0 || y >= kHQGrid) return;
  uint8_t& b = FWalk[static_cast<size_t>((x / 8) * kWalkRows + y)];
  const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

void TPelk_KDraw::ApplyHQFloor() {
  const int32_t m = OwnMapNumber();
  if (!IsGroundWithFloor(m)) return;
  const HQFloorTable t = FloorOf(m);
  for (size_t i = 0; i < t.n; ++i)
    for (int x = t.rows[i].x0; x <= t.rows[i].x1; ++x) SetWalkCell(x, t.rows[i].y, false);
  for (const HQRect& r : BlockedOf(m))
    for (int x = r.x0; x <= r.x1; ++x)
      for (int y = r.y0; y <= r.y1; ++y) SetWalkCell(x, y, true);
}

void TPelk_KDraw::OpenHQEntrances() {
  const int32_t m = OwnMapNumber();
  if (!IsGroundWithFloor(m)) return;
  std::vector<HQRect> freed, blocked;
  EntrancesOf(m, freed, blocked);
  for (const HQRect& r : freed)
    for (int x = r.x0; x <= r.x1; ++x)
      for (int y = r.y0; y <= r.y1; ++y) SetWalkCell(x, y, false);
  for (const HQRect& r : blocked)
    for (int x = r.x0; x <= r.x1; ++x)
      for (int y = r.y0; y <= r.y1; ++y) SetWalkCell(x, y, true);
}

void TPelk_KDraw::BlockLayout(const THQLayout& layout) {
  for (const FurnitureEntry& e : layout) {
    if (e.Kind == 0 || e.Blocks != 1) continue;
    // Footprints are walked in 64-bit steps and held to the grid, so a huge
    // width costs no more than the grid.
    const int64_t x0 = std::max<int64_t>(int64_t{e.X} - e.XExtent + 1, 0);
    const int64_t y0 = std::max<int64_t>(int64_t{e.Y} - e.YExtent + 1, 0);
    for (int64_t x = x0; x <= e.X && x < kHQGrid; ++x)
      for (int64_t y = y0; y <= e.Y && y < kHQGrid; ++y)
        SetWalkCell(static_cast<int>(x), static_cast<int>(y), true);
    // The gates open the cells their doors stand on.
    if (e.Kind == 76) SetWalkCell(e.X, e.Y - 2, false);
    if (e.Kind == 78)
      for (int d = 0; d <= 3; ++d) SetWalkCell(e.X - d, e.Y - 2, false);
  }
}

void TPelk_KDraw::RebuildWalkMap() {
  SetAllWalk(true);
  const int32_t m = OwnMapNumber();
  if (!IsGroundWithFloor(m))
    for (int x = FFloorRect.Left; x <= FFloorRect.Right; ++x)
      for (int y = FFloorRect.Top; y <= FFloorRect.Bottom; ++y) SetWalkCell(x, y, false);
  ApplyHQFloor();
  if (!qel_BattleStateService) OpenHQEntrances();
  const int s = HQCurrentSlot();
  if (s >= 0) BlockLayout(FStore->Slot(s));
}

void TPelk_KDraw::RebuildEditWalkMap() {
  SetAllWalk(true);
  const int32_t m = OwnMapNumber();
  if (!IsGroundWithFloor(m)) {
    for (int x = FFloorRect.Left; x <= FFloorRect.Right; ++x)
      for (int y = FFloorRect.Top; y <= FFloorRect.Bottom; ++y) {
        // The altar's place on these two grounds stays blocked for the
        // editor.
        const bool altar = (m == 9603 || m == 9604) && x >= 30 && x <= 33 && y >= 62 && y <= 65;
        if (!altar) SetWalkCell(x, y, false);
      }
  }
  ApplyHQFloor();
  BlockLayout(FStore->Edit());
}

// ------------------------------------------------------------------ grid

void TPelk_KDraw::CellToMap(int x, int y, int32_t& mx, int32_t& my) const {
  mx = FW / 2 + 48 * (y - x) - 48;
  my = 16 * (x + y) + 16 - FH / 2;
}

void TPelk_KDraw::MapToCell(int32_t mx, int32_t my, int& x, int& y) const {
  const int ey = static_cast<int>(std::lround(mx / 96.0 + my / 32.0 - FW / 192.0 + FH / 64.0));
  const int ex = static_cast<int>(std::lround(my / 16.0 + FH / 32.0 - ey - 1));
  x = ex;
  y = ey;
  // The estimate or one of its neighbours holds the point; on a diamond's
  // edge the first one tested wins.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int32_t cx = 0, cy = 0;
      CellToMap(ex + dx, ey + dy, cx, cy);
      if (std::abs(mx - cx) * 16 + std::abs(my - cy) * 48 <= 768) {
        x = ex + dx;
        y = ey + dy;
        return;
      }
    }
}

bool TPelk_KDraw::IsBlocked(int32_t mx, int32_t my) const {
  int x = 0, y = 0;
  MapToCell(mx, my, x, y);
  return IsCellBlocked(x, y);
}

void TPelk_KDraw::SnapToCell(int32_t& mx, int32_t& my) const {
  int x = 0, y = 0;
  MapToCell(mx, my, x, y);
  CellToMap(x, y, mx, my);
}

void TPelk_KDraw::MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const {
  int cx = 0, cy = 0;
  MapToCell(x, y, cx, cy);
  u = cx;
  v = cy;
}

void TPelk_KDraw::FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const {
  CellToMap(u, v, x, y);
}

bool TPelk_KDraw::IsFloorCellBlocked(int32_t u, int32_t v) const {
  return IsCellBlocked(u, v);
}
