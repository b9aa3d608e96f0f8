#include "battle/battle_hq_view.h"

#include <algorithm>

#include "battle/zarn_fight.h"
#include "features/housing/pelk_kdraw.h"
#include "graphics/pictures/qel_graph.h"

namespace {

// The tint of the building the mouse is on: brightened red, as the
// editor shows a chosen object.
constexpr int kHoveredTintColumn = 1;

// A zone object's health bar: one pixel a gauge point, three rows high.
constexpr int32_t kBarRows = 3;
constexpr uint16_t kBarFilled = 0xF800;  // red
constexpr uint16_t kBarEmpty = 0x2104;   // near black

void BarRow(Tqel_PlainPic& t, int32_t x0, int32_t x1, int32_t y, uint16_t colour) {
  if (y < 0 || y >= t.FHeight) return;
  x0 = std::max<int32_t>(x0, 0);
  x1 = std::min<int32_t>(x1, t.FWidth - 1);
  uint16_t* row = t.FPixels + static_cast<size_t>(y) * static_cast<size_t>(t.FWidth);
  for (int32_t x = x0; x <= x1; ++x) row[x] = colour;
}

}  // namespace

bool BattleHQView(const TZarn_Fight& f, int32_t& viewX, int32_t& viewY) {
  const TPelk_KDraw* d = qel_KDraw;
  if (!d || !d->HasMap() || !f.IsZoneBattle()) return false;
  // A battle cell's centre lies at (W/2 - 48 + 48 (minor - major) + view x,
  // -H/2 + 16 + 16 (major + minor) + view y) on the field of W x H; the
  // drawer puts cell (x, y) at (FW/2 - 48 + 48 (y - x) - vx, 16 (x + y) + 16
  // - FH/2 - vy). Equal for every cell with:
  viewX = d->FW / 2 - f.FFieldWidth / 2 - f.FViewX;
  viewY = f.FFieldHeight / 2 - d->FH / 2 - f.FViewY;
  return true;
}

void DrawBattleHQTraps(const TZarn_Fight& f) {
  int32_t vx = 0, vy = 0;
  if (!BattleHQView(f, vx, vy)) return;
  TPelk_KDraw& d = *qel_KDraw;
  for (int i = 0; i < d.ListCount(2); ++i) d.DrawTrapCell(vx, vy, 0, 0, i);
}

void CollectBattleHQObjects(const TZarn_Fight& f, std::vector<TBattleHQCell>& out) {
  int32_t vx = 0, vy = 0;
  if (!BattleHQView(f, vx, vy)) return;
  const TPelk_KDraw& d = *qel_KDraw;
  for (int i = 0; i < d.ListCount(1); ++i) {
    const TDrawCell& c = d.ListCell(1, i);
    int32_t mx = 0, my = 0;
    d.CellToMap(c.X, c.Y, mx, my);
    const int32_t sx = mx - vx, sy = my - vy;
    // Tall pictures reach far above their cell; the drawer clips the rest.
    if (sx < -400 || sx > 1200 || sy < -600 || sy > 1200) continue;
    out.push_back(TBattleHQCell{i, c.SortY - vy});
  }
}

void DrawBattleHQObject(const TZarn_Fight& f, int index) {
  int32_t vx = 0, vy = 0;
  if (!BattleHQView(f, vx, vy)) return;
  TPelk_KDraw& d = *qel_KDraw;
  if (index < 0 || index >= d.ListCount(1)) return;
  const int owner = d.ListCell(1, index).Owner;
  int column = 0;
  if (f.Area(f.FHoverMajor, f.FHoverMinor).InArea) {
    f.ZoneObjectsAt(f.FHoverMajor, f.FHoverMinor);
    if (std::find(d.FResults.begin(), d.FResults.end(), owner) != d.FResults.end())
      column = kHoveredTintColumn;
  }
  d.DrawObjectCell(vx, vy, 0, column, index);
}

void DrawZoneObjectBars(const TZarn_Fight& f, Tqel_PlainPic& target) {
  if (!f.IsZoneBattle()) return;
  const int count = std::clamp(f.FZoneObjectCount, 0, kZoneObjectMax);
  for (int i = 0; i < count; ++i) {
    const ZoneObject& o = f.FZoneObjects[static_cast<size_t>(i)];
    if (!o.HoverFlag || o.AnchorMajor > kBattleCellMax || o.AnchorMinor > kBattleCellMax) continue;
    const BattleCell& c = f.Cell(o.AnchorMajor, o.AnchorMinor);
    // The cell's centre, raised by the object's height.
    const int32_t left = c.ScreenX + 48 - kZoneGaugeFull / 2;
    const int32_t top = c.ScreenY + 16 - 16 * int32_t{o.Height};
    const int32_t filled = std::clamp(o.Gauge, 0, kZoneGaugeFull);
    for (int32_t dy = 0; dy < kBarRows; ++dy) {
      BarRow(target, left, left + filled - 1, top + dy, kBarFilled);
      BarRow(target, left + filled, left + kZoneGaugeFull - 1, top + dy, kBarEmpty);
    }
  }
}
