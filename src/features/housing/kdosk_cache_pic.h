#pragma once
// The home furniture pictures: loaded on demand from "pic\HomeObj.mrg" into
// a ring of 50 slots, and drawn at a floor cell with the furniture's look:
// animation, anchoring, per-picture corrections, the red preview of a piece
// that cannot be placed, the hover that makes placed pieces clickable and
// the see-through drawing of pieces standing in front of the own man.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class Tqel_MrgFile;
class Tqel_Mem8bit;
class TDOSK_KDraw;

inline constexpr int kHomePictureSlots = 50;

class TKDOSK_CachePic {
 public:
  explicit TKDOSK_CachePic(TDOSK_KDraw& draw);
  ~TKDOSK_CachePic();
  TKDOSK_CachePic(const TKDOSK_CachePic&) = delete;
  TKDOSK_CachePic& operator=(const TKDOSK_CachePic&) = delete;

  // "t" and the number, at least five digits.
  static std::string PictureName(uint16_t picture);
  // The slot holding the picture, loaded first when none does. A picture
  // the archive lacks gets a slot without pixels: it draws nothing.
  Tqel_Mem8bit& GetSlot(uint16_t picture);
  // The width the picture has in its slot, kept once it was loaded: a
  // floor's rebuild places more pictures than the ring holds, and would
  // otherwise load each of them again for its width alone.
  int32_t Width(uint16_t picture);
  // Draws one picture of a piece at cell (x, y); the marker index when it
  // was drawn see-through, else -1.
  int DrawPiecePicture(int32_t viewX, int32_t viewY, int marker, int tintA, int tintB,
                       uint16_t picture, int list, int x, int y);
  // The position correction of a picture number.
  static void Correction(uint16_t picture, int32_t& dx, int32_t& dy);
  // The mark picture of the editing view ("Mark12").
  const Tqel_Mem8bit* Mark() const { return FMark.get(); }

  int FLastMarker = -1;
  bool FSeeThrough = false;

 private:
  TDOSK_KDraw& FDraw;
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::array<std::unique_ptr<Tqel_Mem8bit>, kHomePictureSlots> FSlots;
  std::array<uint16_t, kHomePictureSlots> FHeld{};
  std::unordered_map<uint16_t, int32_t> FWidths;
  int FNext = 0;
  std::unique_ptr<Tqel_Mem8bit> FMark;
};
