#pragma once
// Small world maps for the drawer's tests: entries laid out field by field
// as the file format gives them, archives in a temporary data folder, flat or
// graded textures and sheets whose pixels tell where they came from.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "platform/le_bytes.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/world_map/pelk_draw.h"
#include "tests/support/temp_dir.h"

namespace worldmaptest {

// An unpacked map entry: W, H, the two scroll bytes, 5 W H cell bytes
// (x-major), four layers of (count, records), 8 reserved bytes, the
// 347281-byte walk bitmap.
struct RawMap {
  uint16_t w = 2, h = 3;
  uint8_t stepX = 128, stepY = 128;
  std::string cells;
  std::vector<std::array<int32_t, 3>> layers[4];
  std::string walk = std::string(347281, '\0');

  RawMap() : cells(5 * 2 * 3, '\0') {}
  RawMap(uint16_t width, uint16_t height) : w(width), h(height), cells(5u * width * height, '\0') {}
  char* Cell(int x, int y) { return &cells[5 * (static_cast<size_t>(x) * h + y)]; }
  void Fill(uint8_t kind) {
    for (size_t i = 0; i < cells.size(); i += 5) cells[i] = static_cast<char>(kind);
  }
  std::string Bytes() const {
    std::string out;
    lebytes::PutU16(out, w);
    lebytes::PutU16(out, h);
    out.push_back(static_cast<char>(stepX));
    out.push_back(static_cast<char>(stepY));
    out += cells;
    for (const auto& layer : layers) {
      lebytes::PutI32(out, static_cast<int32_t>(layer.size()));
      for (const auto& r : layer)
        for (int32_t v : r) lebytes::PutI32(out, v);
    }
    out.append(8, '\0');
    out += walk;
    return out;
  }
  std::string Packed() const { return sampledata::LzssEncode(Bytes()); }
};

inline std::string SolidJpeg(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb(480 * 384 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
  }
  return sampledata::EncodeJpeg(480, 384, rgb);
}

// A palette picture whose 48-pixel blocks each have a colour of their own
// (repeating only after 250 blocks), so a drawn pixel names its block.
inline uint16_t BlockColour(int32_t x, int32_t y, int32_t width) {
  const int32_t block = (x / 48 + (width / 48) * (y / 48)) % 250;
  return static_cast<uint16_t>(0x0841 + block * 131);
}
inline std::string BlockSheet(int32_t width, int32_t height) {
  std::vector<uint16_t> palette(1, 0);
  for (int32_t i = 0; i < 250; ++i) palette.push_back(static_cast<uint16_t>(0x0841 + i * 131));
  std::vector<uint8_t> idx(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      idx[static_cast<size_t>(y) * width + x] =
          static_cast<uint8_t>(1 + (x / 48 + (width / 48) * (y / 48)) % 250);
  return sampledata::Mem8bitEntryBytes(width, height, 0, 0, palette,
                                       sampledata::PackIndexRows(idx, width, height));
}

// A palette picture from RGB565 pixels of at most 255 colours (0 stays the
// transparent 0).
inline std::string PalettePicture(int32_t width, int32_t height,
                                  const std::vector<uint16_t>& pixels) {
  std::vector<uint16_t> palette(1, 0);
  std::vector<uint8_t> idx(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == 0) continue;
    size_t k = 1;
    while (k < palette.size() && palette[k] != pixels[i]) ++k;
    if (k == palette.size()) palette.push_back(pixels[i]);
    idx[i] = static_cast<uint8_t>(k);
  }
  return sampledata::Mem8bitEntryBytes(width, height, 0, 0, palette,
                                       sampledata::PackIndexRows(idx, width, height));
}

class WorldMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    std::filesystem::create_directories(dir_ / "pic");
    std::filesystem::create_directories(dir_ / "dat");
  }
  void TearDown() override { qel_SharePath = saved_; }

  void WriteArchive(const std::string& path, std::vector<sampledata::MrgEntryData> entries) {
    sampledata::WriteMrg(dir_.str() + path, std::move(entries));
  }
  void WriteMaps(std::vector<sampledata::MrgEntryData> entries) {
    WriteArchive("pic/MapMrg5.mrg", std::move(entries));
  }
  void WriteWater(const std::string& archive, std::vector<sampledata::MrgEntryData> entries) {
    WriteArchive("dat/" + archive, std::move(entries));
  }

  testsupport::TempDir dir_;
  std::string saved_;
};

}  // namespace worldmaptest
