#pragma once
// The geography of the world map window: which page shows the map the
// player stands on, where a position on a large ground map falls on the
// world map, at which fixed point every other map is shown, and the screen
// points of the three markers (own position, party members, person found).
//
// World-map points are pixels of the world map picture, with their origin
// at the top left corner of the centre page ("Map031"); a page's view
// offset (h, c) turns them into screen points: (x - h, y - c).
#include <cstdint>
#include <optional>

// A world-map or screen point.
struct TMapPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TMapPoint&) const = default;
};

// Where the tables put a map: nowhere, at a point, or out of sight (the
// find-person services keep some positions secret).
enum class TPlaceKind : uint8_t { None, Point, Hidden };
struct TPlace {
  TPlaceKind Kind = TPlaceKind::None;
  TMapPoint Point;
  bool operator==(const TPlace&) const = default;
};

// The screen point of a hidden place: far outside the window.
constexpr TMapPoint kHiddenScreenPoint{-2000, -2000};

// Ground maps lie on the world in blocks of 12816 x 9600 ground pixels;
// every map that is not a ground map has origin (0, 0).
TMapPoint GroundOrigin(uint16_t map);
// The world-map point of a pixel position on a map, minus 6 so that the
// 12-pixel marker is centred on it. The scale 0.0313 is applied in extended
// precision and cut toward zero: sums of exactly +-30000 or +-60000 ground
// pixels land one below the decimal product (938, not 939).
TMapPoint GroundPoint(uint16_t map, int32_t x, int32_t y);

// The fixed place of a map for the own marker, for a party member and for
// a person found. The party and found tables are the own table with a few
// maps changed.
TPlace OwnPlaceOf(uint16_t map);
TPlace PartyPlaceOf(uint16_t map);
TPlace FoundPlaceOf(uint16_t map);

// The page (column, row) for the own map in a scene kind. Maps that are not
// listed leave both unchanged; some lines set the column only.
void ChoosePageFor(uint8_t sceneKind, uint16_t map, int32_t& col, int32_t& row);
// The view offset (h, c) of a page.
TMapPoint PageViewOffset(int32_t col, int32_t row);

// A few maps of the element scenes stand at points of their own, already
// as screen points for the view offset (h, c): true with the point, else
// false and (0, 0).
bool GetSpecialMapPoint(uint16_t map, int32_t h, int32_t c, TMapPoint& point);

// Screen points of the three markers for the view offset (h, c); none when
// the map has no place. Scene kind 2 (a battle) never gets here.
std::optional<TMapPoint> OwnMarkerScreenPoint(uint8_t sceneKind, uint16_t map, int32_t x,
                                              int32_t y, int32_t h, int32_t c);
std::optional<TMapPoint> PartyMarkerScreenPoint(uint16_t map, int32_t x, int32_t y, int32_t h,
                                                int32_t c);
// Where the found marker's 12 x 12 frame is drawn (its offset of (5, 5)
// included).
std::optional<TMapPoint> FoundMarkerScreenPoint(uint16_t map, int32_t x, int32_t y, int32_t h,
                                                int32_t c);
