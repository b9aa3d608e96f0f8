#pragma once
// Test fixture of the figure draws: a small data folder whose sprite entries
// have tiny frames in colours that say which entry, direction and frame they
// come from, so that a test can find on the pixels of a small frame picture
// what was drawn where.
//
// A frame's palette index is 1 + direction * 20 + frame and the entry's
// palette maps index i to (tag << 8) | i; a part's colours come from its part
// palette record, whose variant v maps i to ((tag + v) << 8) | i.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/item_looks_fixture.h"
#include "graphics/sprites/sprite_names.h"
#include "platform/fs.h"
#include "sampledata/item_files.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/temp_dir.h"
#include "foundation/tables/item_table.h"

namespace figuretest {

struct EntryShape {
  int perDirection = 8;
  int width = 4;
  int height = 4;
  int offsetX = 0;
  int offsetY = 0;
};

inline std::string TaggedEntry(uint16_t tag, const EntryShape& shape) {
  sampledata::SpritePalette pal{};
  for (int i = 1; i < 256; ++i) pal[i] = static_cast<uint16_t>((tag << 8) | i);
  std::vector<sampledata::SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < shape.perDirection; ++k) {
      sampledata::SpriteFrameSpec f;
      f.OffsetX = static_cast<int16_t>(shape.offsetX);
      f.OffsetY = static_cast<int16_t>(shape.offsetY);
      f.Width = static_cast<uint16_t>(shape.width);
      f.Height = static_cast<uint16_t>(shape.height);
      f.Pixels.assign(static_cast<size_t>(shape.width * shape.height),
                      static_cast<char>(1 + d * 20 + k));
      frames.push_back(f);
    }
  return sampledata::EncodeSpriteCpEntry(pal, frames);
}

inline std::string TaggedPaletteRecord(const std::string& name, uint16_t tag) {
  std::array<sampledata::SpritePalette, 6> p{};
  for (int v = 0; v < 6; ++v)
    for (int i = 0; i < 256; ++i) p[v][i] = static_cast<uint16_t>(((tag + v) << 8) | i);
  return sampledata::EncodePartPaletteRecord(name, p);
}

// Where the pixels of one tag lie and what the first of them says.
struct Found {
  int count = 0;
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive box
  int direction = -1, frame = -1;
};

inline Found FindTag(const uint16_t* pixels, int width, int height, int pitchPixels, uint16_t tag) {
  Found f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint16_t c = pixels[static_cast<size_t>(y) * pitchPixels + x];
      if (c == 0 || (c >> 8) != tag) continue;
      if (f.count == 0) {
        f.left = f.right = x;
        f.top = f.bottom = y;
        const int index = (c & 0xFF) - 1;
        f.direction = index / 20;
        f.frame = index % 20;
      }
      ++f.count;
      f.left = std::min(f.left, x);
      f.right = std::max(f.right, x);
      f.top = std::min(f.top, y);
      f.bottom = std::max(f.bottom, y);
    }
  return f;
}

inline Found FindTag(const Tqel_PlainPic& pic, uint16_t tag) {
  return FindTag(pic.FPixels, pic.FWidth, pic.FHeight, pic.FWidth, tag);
}

class FigureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    for (const char* sub : {"role", "pic", "dat"}) std::filesystem::create_directories(dir_ / sub);
    Write("role/girl.pal", TaggedPaletteRecord("G1MA01", 0x60));
    Write("role/boy02.pal", "");
    Items({});
  }
  void TearDown() override {
    role_.reset();
    qel_SharePath = saved_;
  }

  void Write(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_ / rel, bytes));
  }
  // Creature entry: sprite, action (1..6), tag.
  void Creature(int32_t sprite, int32_t action, uint16_t tag, const EntryShape& shape = {}) {
    archives_["role/NPC.mrg"].push_back(
        {CreatureEntryName(sprite, action), TaggedEntry(tag, shape)});
  }
  // Body (shadow 0) or shadow (shadow 1) entry of a figure for an action.
  void Body(int32_t figure, int32_t action, int32_t shadow, uint16_t tag,
            const EntryShape& shape = {}) {
    archives_[ArchiveOf(figure)].push_back(
        {BodyEntryName(figure, action, shadow), TaggedEntry(tag, shape)});
  }
  // Equipment part entry (4-character part code) of a figure for an action.
  void Part(int32_t figure, const std::string& code, int32_t action, const EntryShape& shape = {}) {
    archives_[ArchiveOf(figure)].push_back(
        {PartEntryName(figure, code, action), TaggedEntry(0x7F, shape)});
  }
  // Item3.dat with (code, female look, male look) records.
  void Items(const std::vector<std::tuple<uint16_t, std::string, std::string>>& items) {
    const std::string file = testsupport::ItemFileWithLooks(items);
    Write("dat/item3.dat", file);
    LoadItemTableFromData(&file, nullptr, nullptr);
    BuildItemCodeIndex();
  }

  // Writes the archives collected so far and builds the composer.
  Tmainrole& Role(const std::string& boy01Palettes = "") {
    Write("role/boy01.pal", boy01Palettes);
    for (auto& [path, entries] : archives_) sampledata::WriteMrg(dir_ / path, entries);
    role_ = std::make_unique<Tmainrole>();
    role_->SetBudgetsForMemoryClass(3);
    return *role_;
  }

  static std::string ArchiveOf(int32_t figure) {
    std::string name = FigureArchiveOf(figure).gender == FigureGender::Female
                           ? kGirlArchiveNames[FigureArchiveOf(figure).index]
                           : kBoyArchiveNames[FigureArchiveOf(figure).index];
    for (char& c : name)
      if (c == '\\') c = '/';
    return name;
  }

  testsupport::TempDir dir_;
  std::string saved_;
  std::map<std::string, std::vector<sampledata::MrgEntryData>> archives_;
  std::unique_ptr<Tmainrole> role_;
};

}  // namespace figuretest
