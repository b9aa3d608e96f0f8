#pragma once
// The ground of an element scene: one large JPEG picture from the ground
// archives, kept compressed and decoded in 64 x 64 tiles as the camera
// reaches them. The tiles live in a cache grid that follows the camera, so a
// camera step decodes only the tiles that come into view; every frame the
// cached tiles are copied into qel_FrameBuffer at the camera's offset.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/lazy_tables.h"
#include "graphics/ground/qel_cache_array.h"

class Tqel_MrgFile;
class Tqel_PlainPic;
class TIJL_JpgToBmp;

constexpr int32_t kGroundTileSize = 64;
constexpr int32_t kGroundGridCols = 16;
constexpr int32_t kGroundGridRows = 11;
// The cells Draw visits: columns 1..14 and rows 1..10.
constexpr int32_t kGroundDrawCols = 14;
constexpr int32_t kGroundDrawRows = 10;
constexpr int32_t kGroundArchiveCount = 14;

class TGroundHandle {
 public:
  TGroundHandle();  // Create
  ~TGroundHandle();
  TGroundHandle(const TGroundHandle&) = delete;
  TGroundHandle& operator=(const TGroundHandle&) = delete;

  // Loads the named ground from the highest-numbered ground archive that
  // holds it; a name no archive holds changes nothing.
  void LoadTile(const std::string& name);
  // Draws the ground for that camera position into qel_FrameBuffer.
  void Draw(int32_t cameraX, int32_t cameraY);
  // Decodes the tiles Draw would show at that camera position, drawing
  // nothing: a scene entry readies its first view in its own frame, so the
  // first frame drawn in the scene does not decode the whole view.
  void Prepare(int32_t cameraX, int32_t cameraY);
  void SetView(int32_t x, int32_t y);
  void SetMapSize(int32_t width, int32_t height);

  int32_t LastOriginCol = 0, LastOriginRow = 0;
  int32_t OriginCol = 0, OriginRow = 0;
  int32_t CameraX = 0, CameraY = 0;
  int32_t DrawCols = 0, DrawRows = 0;
  int32_t VisCols = 0, VisRows = 0;
  int32_t TilesW = 0, TilesH = 0;

  // How much decoding the frames have cost: tiles rebuilt and rectangles
  // decoded since creation.
  int64_t FDecodedTiles = 0;
  int64_t FDecodes = 0;

 private:
  struct TileRect {
    int32_t i0, j0, i1, j1;  // cells i0..i1-1, j0..j1-1
  };
  bool Loadable(int32_t column, int32_t row) const;
  // Decodes the tiles of the cells in rect with one decoder call and marks
  // them loaded.
  void DecodeCells(const TileRect& rect);
  void LoadPendingCells();

  std::unique_ptr<Tqel_PlainPic[]> TilePics;
  Tqel_CacheArray Grid;
  std::array<std::unique_ptr<Tqel_MrgFile>, kGroundArchiveCount> Archives;
  std::unique_ptr<TIJL_JpgToBmp> Decoder;
  // A grey picture's decoded rows, room for every visited cell at once; made
  // at the first such decode (colour pictures decode into the tiles).
  std::unique_ptr<uint8_t[], FreeDeleter> WorkBuffer;
};
