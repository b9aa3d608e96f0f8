#include "graphics/ground/ground_handle.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "foundation/files/program_logs.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"

namespace {

constexpr int32_t kTileBytesPerRow = kGroundTileSize * 3;

std::string ArchiveName(int32_t number) {
  return number == 1 ? "Pic\\SceneBG.mrg" : "Pic\\SceneBG" + std::to_string(number) + ".mrg";
}

}  // namespace

TGroundHandle::TGroundHandle()
    : TilePics(std::make_unique<Tqel_PlainPic[]>(kGroundGridCols * kGroundGridRows)),
      Decoder(std::make_unique<TIJL_JpgToBmp>()) {
  Grid.SetSize(kGroundGridCols, kGroundGridRows);
  for (int32_t i = 0; i < kGroundGridCols; ++i)
    for (int32_t j = 0; j < kGroundGridRows; ++j) {
      // A tile gets its pixels when it is first decoded: the decode writes
      // every one of them, and the grid's far cells may never be used.
      Grid.SetCell(i, j, &TilePics[static_cast<size_t>(i) * kGroundGridRows + j]);
    }
  Grid.Reset(0, 0);
  for (int32_t n = 1; n <= kGroundArchiveCount; ++n) {
    try {
      Archives[static_cast<size_t>(n - 1)] = std::make_unique<Tqel_MrgFile>(ArchiveName(n));
    } catch (const std::exception& e) {
      // A damaged archive costs the grounds it holds, not the scene.
      WriteErrorLogLine(Tqel_MrgFile::DiskPathOf(ArchiveName(n)) + ": " + e.what());
    }
  }
}

TGroundHandle::~TGroundHandle() = default;

void TGroundHandle::LoadTile(const std::string& name) {
  for (int32_t n = kGroundArchiveCount; n >= 1; --n) {
    Tqel_MrgFile* archive = Archives[static_cast<size_t>(n - 1)].get();
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    try {
      Decoder->LoadFromMrg(index, *archive);
    } catch (const std::exception& e) {
      // An entry the archive cannot deliver counts as an unreadable picture:
      // the new ground shows black rather than the old one under its name.
      WriteErrorLogLine("ground " + name + ": " + e.what());
      Decoder->LoadFromBytes(std::string());
    }
    SetMapSize(Decoder->FWidth, Decoder->FHeight);
    return;
  }
}

void TGroundHandle::SetMapSize(int32_t width, int32_t height) {
  const auto tiles = [](int32_t pixels) {
    return pixels / kGroundTileSize + (pixels % kGroundTileSize != 0 ? 1 : 0);
  };
  TilesW = tiles(width);
  TilesH = tiles(height);
  VisCols = std::min(TilesW, kGroundDrawCols);
  VisRows = std::min(TilesH, kGroundDrawRows);
  DrawCols = kGroundDrawCols;
  DrawRows = kGroundDrawRows;
  for (int32_t i = 0; i < kGroundGridCols; ++i)
    for (int32_t j = 0; j < kGroundGridRows; ++j) Grid.SetLoaded(i, j, 0);
}

void TGroundHandle::SetView(int32_t x, int32_t y) {
  CameraX = x;
  CameraY = y;
  OriginCol = x / kGroundTileSize;
  OriginRow = y / kGroundTileSize;
  if (OriginCol != LastOriginCol || OriginRow != LastOriginRow) {
    Grid.Scroll(OriginCol, OriginRow);
    LastOriginCol = OriginCol;
    LastOriginRow = OriginRow;
  }
}

bool TGroundHandle::Loadable(int32_t column, int32_t row) const {
  return column >= 0 && column <= std::max(9, TilesW - 1) && row >= 0 &&
         row <= std::max(9, TilesH - 1);
}

void TGroundHandle::DecodeCells(const TileRect& r) {
  const int32_t cols = r.i1 - r.i0, rows = r.j1 - r.j0;
  // Loadable tiles lie within the picture's few hundred tiles, so these
  // products stay far from overflowing.
  const int32_t left = (OriginCol + r.i0 - 1) * kGroundTileSize;
  const int32_t top = (OriginRow + r.j0 - 1) * kGroundTileSize;
  const auto tile = [&](int32_t i, int32_t j) {
    auto* pic = static_cast<Tqel_PlainPic*>(Grid.GetCell(i, j).Obj);
    if (!pic->FAllocated) pic->SetSize(kGroundTileSize, kGroundTileSize);
    return pic;
  };
  const auto blackTiles = [&] {
    for (int32_t i = r.i0; i < r.i1; ++i)
      for (int32_t j = r.j0; j < r.j1; ++j)
        std::memset(tile(i, j)->FPixels, 0, sizeof(uint16_t) * kGroundTileSize * kGroundTileSize);
  };
  const TRect area{left, top, left + cols * kGroundTileSize, top + rows * kGroundTileSize};
  if (Decoder->FReady && Decoder->FChannels == 3) {
    // Colour rows go straight into the tiles, with no picture of the whole
    // rectangle between: the view's first decode touches only the tiles.
    TRect clip;
    if (!plat::IntersectRect(clip, area, TRect{0, 0, Decoder->FWidth, Decoder->FHeight}) ||
        clip != area)
      blackTiles();  // where the picture does not reach, the tiles show black
    Decoder->DecodeRectRows(area, [&](int32_t y, int32_t x, const uint8_t* bgr, int32_t count) {
      const int32_t row = y - top;
      const int32_t j = r.j0 + row / kGroundTileSize, line = row % kGroundTileSize;
      for (int32_t c = x - left, end = c + count; c < end;) {
        const int32_t i = r.i0 + c / kGroundTileSize, at = c % kGroundTileSize;
        const int32_t n = std::min(kGroundTileSize - at, end - c);
        uint16_t* out = tile(i, j)->FPixels + static_cast<size_t>(line) * kGroundTileSize + at;
        for (int32_t k = 0; k < n; ++k, bgr += 3)
          out[k] =
              static_cast<uint16_t>((bgr[0] >> 3) | ((bgr[1] >> 2) << 5) | ((bgr[2] >> 3) << 11));
        c += n;
      }
    });
    // A decode that failed on the way shows black tiles rather than part of
    // a picture.
    if (!Decoder->FReady) blackTiles();
  } else {
    // A grey picture's bytes go through the rectangle's buffer as they
    // always have.
    const size_t stride = static_cast<size_t>(cols) * kTileBytesPerRow;
    const size_t bytes = stride * rows * kGroundTileSize;
    if (!WorkBuffer)
      WorkBuffer = ZeroedBlock<uint8_t>(static_cast<size_t>(kGroundDrawCols) * kGroundDrawRows *
                                        kGroundTileSize * kTileBytesPerRow);
    if (Decoder->FReady) Decoder->DecodeRect(WorkBuffer.get(), area);
    // An entry that is no readable JPEG, or a decode that failed on the
    // way, shows black tiles rather than what the buffer held before.
    if (!Decoder->FReady) std::memset(WorkBuffer.get(), 0, bytes);
    for (int32_t i = r.i0; i < r.i1; ++i)
      for (int32_t j = r.j0; j < r.j1; ++j)
        tile(i, j)->LoadFromBGR24(WorkBuffer.get() +
                                      static_cast<size_t>(j - r.j0) * kGroundTileSize * stride +
                                      static_cast<size_t>(i - r.i0) * kTileBytesPerRow,
                                  stride);
  }
  for (int32_t i = r.i0; i < r.i1; ++i)
    for (int32_t j = r.j0; j < r.j1; ++j) Grid.SetLoaded(i, j, 1);
  FDecodedTiles += int64_t{cols} * rows;
  ++FDecodes;
}

void TGroundHandle::LoadPendingCells() {
  // Every decode reads the compressed picture from its top, so the cells to
  // load go to the decoder in as few rectangles as possible: one for a
  // column, a row or the whole view, a column and a row for a diagonal step.
  bool pending[kGroundDrawCols + 1][kGroundDrawRows + 1] = {};
  TileRect box{kGroundDrawCols + 1, kGroundDrawRows + 1, 0, 0};
  int32_t count = 0;
  for (int32_t i = 1; i <= DrawCols; ++i)
    for (int32_t j = 1; j <= DrawRows; ++j) {
      if (Grid.GetCell(i, j).Loaded || !Loadable(OriginCol + i - 1, OriginRow + j - 1)) continue;
      pending[i][j] = true;
      ++count;
      box = TileRect{std::min(box.i0, i), std::min(box.j0, j), std::max(box.i1, i + 1),
                     std::max(box.j1, j + 1)};
    }
  if (count == 0) return;
  if (count == (box.i1 - box.i0) * (box.j1 - box.j0)) {
    DecodeCells(box);
    return;
  }
  // Whole columns of the box first, each run of them as one rectangle.
  for (int32_t i = box.i0; i < box.i1;) {
    const auto full = [&](int32_t c) {
      for (int32_t j = box.j0; j < box.j1; ++j)
        if (!pending[c][j]) return false;
      return true;
    };
    if (!full(i)) {
      ++i;
      continue;
    }
    int32_t end = i + 1;
    while (end < box.i1 && full(end)) ++end;
    DecodeCells(TileRect{i, box.j0, end, box.j1});
    for (int32_t c = i; c < end; ++c)
      for (int32_t j = box.j0; j < box.j1; ++j) pending[c][j] = false;
    i = end;
  }
  // The rest as runs along each row, joined with equal runs of the rows
  // below.
  std::vector<TileRect> open;
  for (int32_t j = box.j0; j < box.j1; ++j)
    for (int32_t i = box.i0; i < box.i1;) {
      if (!pending[i][j]) {
        ++i;
        continue;
      }
      int32_t end = i + 1;
      while (end < box.i1 && pending[end][j]) ++end;
      auto joined = std::find_if(open.begin(), open.end(), [&](const TileRect& t) {
        return t.i0 == i && t.i1 == end && t.j1 == j;
      });
      if (joined != open.end())
        joined->j1 = j + 1;
      else
        open.push_back(TileRect{i, j, end, j + 1});
      i = end;
    }
  for (const TileRect& t : open) DecodeCells(t);
}

void TGroundHandle::Prepare(int32_t cameraX, int32_t cameraY) {
  SetView(cameraX, cameraY);
  if (DrawCols == 0 || DrawRows == 0) return;
  LoadPendingCells();
}

void TGroundHandle::Draw(int32_t cameraX, int32_t cameraY) {
  Prepare(cameraX, cameraY);
  if (DrawCols == 0 || DrawRows == 0) return;
  for (int32_t i = 1; i <= DrawCols; ++i)
    for (int32_t j = 1; j <= DrawRows; ++j) {
      const CacheCell cell = Grid.GetCell(i, j);
      if (!cell.Loaded) continue;
      const int64_t x = int64_t{OriginCol + i - 1} * kGroundTileSize - cameraX;
      const int64_t y = int64_t{OriginRow + j - 1} * kGroundTileSize - cameraY;
      if (x <= -kGroundTileSize || x >= kFrameWidth || y <= -kGroundTileSize || y >= kFrameHeight)
        continue;
      qel_FrameBuffer.Draw(static_cast<int32_t>(x), static_cast<int32_t>(y),
                           *static_cast<Tqel_PlainPic*>(cell.Obj), Keying::Off);
    }
}
