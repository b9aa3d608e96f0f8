#pragma once
// The sea's fixed camera: the ground plane turned 60 degrees about the x
// axis. World points are ground-plane points whose y is twice the screen y;
// the screen point is the first two components of the matrix applied to the
// world point. The men's leaps and the pair flight use the same transform.
#include <cstdint>
#include <string>

#include "world/path/ground_view.h"

// result = M . source, M = [[1, 0, 0], [0, 0.5, 0.866], [0, -0.866, 0.5]]
// (0.866 as the single-precision value nearest to it).
TGroundVec WorldToView(const TGroundVec& source);
// The inverse on the ground plane: only x and y of the source are read,
// z of the result is 0; gives (x, 2y, 0).
TGroundVec ViewToWorld(const TGroundVec& source);

// The transform as the world's movers ask for it.
TGroundView& SeaGroundView();

// --- Shared rules of the sea maps.

// The sea maps are 12800 x 9600 pixels; rectangles round a point are kept
// inside 0..12750 x 0..9550.
constexpr int32_t kSeaMapWidth = 12800;
constexpr int32_t kSeaMapHeight = 9600;
constexpr int32_t kSeaRectRight = 12750;
constexpr int32_t kSeaRectBottom = 9550;

struct TSeaRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
};

// (x - dx, y - dy, x + dx, y + dy), the left and top not below 0 and an
// edge that would reach the map's width or height pulled in to 12750/9550.
TSeaRect ClampedSeaRect(int32_t x, int32_t y, int32_t dx, int32_t dy);

// Direction from the first point to the second: 0 up, 1 up-left, 2 left,
// 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right; the same point 4.
uint8_t GetDir8(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Compass bearing in whole degrees, clockwise from screen-up, from (x0, y0)
// to (x1, y1), looked up in the tangent table by the facing d (normally
// GetDir8 of the same points). Boats, NPC boats and the shot managers share
// it.
uint16_t GetHeadingTo(uint8_t d, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The tangent table entry t[i] (100 tan i degrees; t[75] is 372), i 1..90.
uint16_t SeaTangent(int i);
// One of twelve 30-degree sectors of that heading (0 round 0 degrees).
uint8_t GetSector(uint8_t d, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// The safe rectangle of a sea map (no guns fire there); false on a map
// without one.
bool SeaSafeRect(uint16_t map, TSeaRect& rect);
bool IsInSeaSafeArea(uint16_t map, int32_t x, int32_t y);
// Name of a sea map (GBK): "第三海域" for 9803, the two harbours by name,
// empty for maps outside 9801..9830.
std::string GetSeaAreaName(uint16_t map);
// Position 1..10 of a numeral text (GBK) "一".."十", 0 when it is none.
int IndexOfNumeral(const std::string& text);
