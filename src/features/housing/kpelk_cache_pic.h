#pragma once
// The headquarters pictures: loaded on demand from the four headquarters
// archives into a ring of 50 slots, and drawn at a grid cell with the
// object's look: animation, anchoring, per-picture nudges, the tints of the
// editor and the battle, the see-through drawing of an object standing in
// front of the own man, the hover that makes beds, cabinets and altars
// clickable, and the holy-beast figures.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqel_MrgFile;
class Tqel_Mem8bit;
class TPelk_KDraw;
struct TPictureRecord;

inline constexpr int kHQPictureSlots = 50;

class TKPelk_CachePic {
 public:
  explicit TKPelk_CachePic(TPelk_KDraw& draw);
  ~TKPelk_CachePic();
  TKPelk_CachePic(const TKPelk_CachePic&) = delete;
  TKPelk_CachePic& operator=(const TKPelk_CachePic&) = delete;

  // "t" and the number in five digits.
  static std::string PictureName(uint16_t picture);
  // The slot holding the picture, loaded first when none does; a picture
  // no archive holds gets a slot without pixels, which draws nothing.
  Tqel_Mem8bit& GetSlot(uint16_t picture);
  // Draws one picture of an object at cell (x, y): the entry index when it
  // was drawn see-through or as a figure, else -1.
  int DrawPicture(int32_t viewX, int32_t viewY, int state, int entry, int tintRow, int tintCol,
                  uint16_t picture, int layer, int x, int y);
  // Tall pictures the own man is seen through; walls and fixed buildings
  // stay opaque.
  static bool IsSeeThrough(uint16_t picture);
  static void Nudge(uint16_t picture, int32_t& dx, int32_t& dy);
  // The RGB565 colour added by a tint code (0 for none); see-through for
  // codes 10..19; false for codes that draw nothing (20 and above).
  static bool TintOf(int code, uint16_t& colour, bool& seeThrough);
  // Whether a cell lies within 0..5 cells right and below the last figure.
  bool NearFigure(int x, int y) const;
  const Tqel_Mem8bit* Mark() const { return FMark.get(); }

  int32_t FLastHovered = -1;
  uint8_t FHovered = 0;
  int FFigureX = 0, FFigureY = 0;

 private:
  int DrawFigure(int32_t viewX, int32_t viewY, int entry, uint16_t picture, int x, int y);
  // The picture placed at (sx, sy) in the scene kind's way: as DrawPicture
  // answers, or kNotDrawn when its tint draws nothing.
  static constexpr int kNotDrawn = -2;
  int DrawPlaced(int32_t viewX, int32_t viewY, const Tqel_Mem8bit& pic, uint16_t p,
                 const TPictureRecord& r, uint8_t kind, int entry, int tintRow, int tintCol,
                 int layer, int x, int y, int32_t sx, int32_t sy);
  TPelk_KDraw& FDraw;
  std::array<std::unique_ptr<Tqel_MrgFile>, 4> FArchives;  // in look-up order
  std::array<std::unique_ptr<Tqel_Mem8bit>, kHQPictureSlots> FSlots;
  std::array<uint16_t, kHQPictureSlots> FHeld{};
  int FNext = 0;
  std::unique_ptr<Tqel_Mem8bit> FMark;
};
