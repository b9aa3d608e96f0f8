#pragma once
// The tile cache behind every scrolling map view: a fixed grid of cells that
// follows an origin. Each cell holds a picture object that the grid's user
// owns and a flag telling whether that picture already shows the cell's
// tile. A scroll by whole tiles permutes the cells, so every tile that stays
// in view keeps its picture and only the cells coming into view are marked
// for rebuilding; nothing is allocated or freed while the view moves.
#include <cstdint>
#include <memory>
#include <type_traits>

// The base of cell objects that the Pics operations reset: which of the
// object's three frames it shows and which frames are built for its tile.
class Tqel_CahPic {
 public:
  virtual ~Tqel_CahPic() = default;

  int32_t FrameIndex = 0;
  uint8_t FrameBuilt[3] = {};

  void SetBuiltFlags(uint8_t value) { FrameBuilt[0] = FrameBuilt[1] = FrameBuilt[2] = value; }
};

struct CacheCell {
  uint8_t Loaded = 0;   // 1 when Obj shows the cell's current tile
  void* Obj = nullptr;  // not owned
};

class Tqel_CacheArray {
 public:
  Tqel_CacheArray() = default;
  Tqel_CacheArray(const Tqel_CacheArray&) = delete;
  Tqel_CacheArray& operator=(const Tqel_CacheArray&) = delete;

  int32_t OriginA = 0, OriginB = 0;
  int32_t CountA = 0, CountB = 0;

  // Raises "invalid row, col" when a or b is under 3; otherwise a x b empty
  // cells, not loaded.
  void SetSize(int32_t a, int32_t b);

  // Index checks raise "invalid index" and change nothing. Objects derived
  // from Tqel_CahPic are stored as that base, so that the Pics operations
  // can reach them.
  template <typename T>
  void SetCell(int32_t a, int32_t b, T* obj) {
    if constexpr (std::is_base_of_v<Tqel_CahPic, T>)
      StoreCell(a, b, static_cast<Tqel_CahPic*>(obj));
    else
      StoreCell(a, b, static_cast<void*>(obj));
  }
  void SetLoaded(int32_t a, int32_t b, uint8_t value);
  CacheCell GetCell(int32_t a, int32_t b) const;

  // New origin, every cell to be rebuilt; the objects stay in their cells.
  void Reset(int32_t newA, int32_t newB);
  // As Reset, and every cell object (a Tqel_CahPic) back to frame 0 unbuilt.
  void ResetPics(int32_t newA, int32_t newB);
  // Moves the origin keeping the cached tiles; the entering cells are
  // marked not loaded.
  void Scroll(int32_t newA, int32_t newB);
  // As Scroll; the objects of the entering cells are also reset as in
  // ResetPics.
  void ScrollPics(int32_t newA, int32_t newB);
  // Exchanges two whole cells (flag and object).
  void SwapCells(int32_t a1, int32_t b1, int32_t a2, int32_t b2);

 private:
  enum class PicReset { No, Yes };
  void StoreCell(int32_t a, int32_t b, void* obj);
  void CheckIndex(int32_t a, int32_t b) const;
  CacheCell& At(int32_t a, int32_t b) { return cells_[static_cast<size_t>(a) * CountB + b]; }
  void ResetCell(CacheCell& cell, PicReset pics);
  void DoReset(int32_t newA, int32_t newB, PicReset pics);
  void DoScroll(int32_t newA, int32_t newB, PicReset pics);

  std::unique_ptr<CacheCell[]> cells_;
};
