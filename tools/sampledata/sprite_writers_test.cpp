// The sprite writers checked against the entry and palette record layouts.
#include "sampledata/sprite_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "graphics/archive/lzss.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/sprite_entry.h"
#include "graphics/sprites/sprite_names.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}
uint16_t U16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) |
                               (static_cast<uint8_t>(s[at + 1]) << 8));
}

TEST(SpriteWriters, EntryLayout) {
  sampledata::SpritePalette pal{};
  pal[1] = 0xF800;
  pal[255] = 0x07E0;
  std::vector<sampledata::SpriteFrameSpec> frames(8);
  for (int j = 0; j < 8; ++j) {
    frames[j].OffsetX = static_cast<int16_t>(-10 - j);
    frames[j].OffsetY = -90;
    frames[j].Width = static_cast<uint16_t>(4 + j);
    frames[j].Height = 3;
    frames[j].Pixels.assign(static_cast<size_t>((4 + j) * 3), static_cast<char>(j));
  }
  const std::string e = sampledata::EncodeSpriteCpEntry(pal, frames);
  EXPECT_EQ(U32(e, 0), 8u);
  EXPECT_EQ(U16(e, 4 + 2), 0xF800);
  EXPECT_EQ(U16(e, 4 + 510), 0x07E0);
  // Records at 516 + 12j: OffsetX, OffsetY, Width, Height, DataEnd.
  int32_t previous = 0;
  const size_t packed = 516 + 12 * 8;
  for (int j = 0; j < 8; ++j) {
    const size_t r = 516 + 12 * j;
    EXPECT_EQ(static_cast<int16_t>(U16(e, r)), -10 - j);
    EXPECT_EQ(static_cast<int16_t>(U16(e, r + 2)), -90);
    EXPECT_EQ(U16(e, r + 4), 4 + j);
    EXPECT_EQ(U16(e, r + 6), 3);
    const int32_t end = static_cast<int32_t>(U32(e, r + 8));
    ASSERT_GT(end, previous);
    // Each frame's bytes are a bare LZSS stream of its pixels.
    std::string out(64, '\0');
    const int32_t n =
        LzssDecode(end - previous, reinterpret_cast<const uint8_t*>(e.data()) + packed + previous,
                   reinterpret_cast<uint8_t*>(out.data()), 64);
    EXPECT_EQ(out.substr(0, static_cast<size_t>(n)), frames[j].Pixels);
    previous = end;
  }
  EXPECT_EQ(e.size(), packed + static_cast<size_t>(previous));
}

TEST(SpriteWriters, PartPaletteRecordLayout) {
  std::array<sampledata::SpritePalette, 6> p{};
  p[0][0] = 0x1234;
  p[5][255] = 0xABCD;
  const std::string r = sampledata::EncodePartPaletteRecord("M1MA01", p);
  ASSERT_EQ(r.size(), 3079u);
  EXPECT_EQ(r[0], 6);
  EXPECT_EQ(r.substr(1, 6), "M1MA01");
  EXPECT_EQ(U16(r, 7), 0x1234);
  EXPECT_EQ(U16(r, 7 + 512 * 5 + 510), 0xABCD);
  EXPECT_EQ(sampledata::EncodePartPaletteRecord("G1", p)[0], 2);
}

// Where a frame's drawing lies against the figure's feet: its lowest drawn
// row and the columns of the shirt (body index 4), from the anchor.
struct Placement {
  int lowestRow = -1000, shirtLeft = 1000, shirtRight = -1000;
};
Placement PlacementOf(const SpriteDirectionData& data, int k) {
  const SpriteFrameRecord& f = data.Frames[k];
  const uint8_t* px = data.Pixels.get() + data.FrameOffsets[k];
  Placement p;
  for (int y = 0; y < f.Height; ++y)
    for (int x = 0; x < f.Width; ++x) {
      const uint8_t i = px[y * f.Width + x];
      if (i != 0) p.lowestRow = std::max(p.lowestRow, f.OffsetY + y);
      if (i == 4) {
        p.shirtLeft = std::min(p.shirtLeft, f.OffsetX + x);
        p.shirtRight = std::max(p.shirtRight, f.OffsetX + x);
      }
    }
  return p;
}

// The role creation preview plays actions 2 and 3 up to frame 11 and the
// poses 4..6 up to frame 14, and a standing man cycles through 8 frames,
// on every figure the form offers (1..8 without
// 5, 128..134 without 131): read back through the
// composer's own reader, their bodies, shadows and looks hold those frames
// in every direction, and each body frame stands on the feet of the
// standing figure (the poses are cut and mirrored, which must not move it).
TEST(SpriteWriters, DemoFiguresHoldEveryFrameThePreviewPlays) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
  {
    constexpr int kFrames[7] = {0, 8, 12, 12, 15, 15, 15};
    std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> table{};
    for (int32_t figure : {1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134}) {
      const FigureArchiveSlot where = FigureArchiveOf(figure);
      Tqel_MrgFile archive(where.gender == FigureGender::Male ? kBoyArchiveNames[where.index]
                                                              : kGirlArchiveNames[where.index]);
      Placement standing[8];
      for (int32_t action = 1; action <= 6; ++action) {
        const std::string names[4] = {
            BodyEntryName(figure, action, 0), BodyEntryName(figure, action, 1),
            PartEntryName(figure, "MA01", action), PartEntryName(figure, "WA01", action)};
        for (const std::string& name : names) {
          const int32_t index = archive.IndexOf(name);
          ASSERT_GE(index, 0) << name;
          for (int32_t d = 0; d < 8; ++d) {
            SpriteDirectionData data;
            ASSERT_TRUE(
                ReadSpriteDirection(archive, index, d, kMaxPlayerFramesPerDirection, table, data))
                << name << " direction " << d;
            ASSERT_EQ(data.FrameCount, kFrames[action]) << name;
            if (name != names[0]) continue;
            for (int k = 0; k < data.FrameCount; ++k) {
              const Placement p = PlacementOf(data, k);
              if (action == 1 && k == 0) standing[d] = p;
              EXPECT_EQ(p.lowestRow, standing[d].lowestRow) << name << " " << d << "/" << k;
              EXPECT_EQ(p.shirtLeft, standing[d].shirtLeft) << name << " " << d << "/" << k;
              EXPECT_EQ(p.shirtRight, standing[d].shirtRight) << name << " " << d << "/" << k;
            }
          }
        }
      }
    }
  }
  qel_SharePath = saved;
}

// The sample figures drawn through the composer's draws on a small frame
// of plain ground, as the map, the battle view and the windows call them,
// with their shadows; what is drawn of the figure (neither the ground nor
// the dark of a shadow, an outline or an eye) is measured.
class SampleFigureDraws : public testing::Test {
 protected:
  static constexpr int kW = 200, kH = 200, kX = 100, kY = 120;
  static constexpr uint16_t kGround = 0x4A69;
  struct Drawn {
    int top = kH, bottom = -1, rows = 0;
    double middle = 0;
  };

  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir_.path());
    role_ = std::make_unique<Tmainrole>();
    role_->SetBudgetsForMemoryClass(0);
  }
  void TearDown() override {
    role_.reset();
    qel_SharePath = saved_;
  }

  // Clears the frame, lets draw paint it, and measures the figure.
  template <typename Draw>
  Drawn Measure(Draw draw) {
    std::fill_n(picture_.FPixels, kW * kH, kGround);
    draw(*role_, picture_);
    const auto figure = [](uint16_t c) {
      return c != kGround && ((c >> 11) > 5 || ((c >> 5) & 63) > 10 || (c & 31) > 5);
    };
    Drawn d;
    long sum = 0, n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (figure(picture_.FPixels[y * kW + x])) {
          d.top = std::min(d.top, y);
          d.bottom = std::max(d.bottom, y);
          sum += y;
          ++n;
        }
    d.rows = n > 0 ? d.bottom - d.top + 1 : 0;
    d.middle = n > 0 ? double(sum) / double(n) : 0;
    return d;
  }

 private:
  testsupport::TempDir dir_;
  std::string saved_;
  std::unique_ptr<Tmainrole> role_;
  Tqel_PlainPic picture_{kW, kH};
};

// The sample beasts (the wolf 10100 and the boar 10598) through the
// creature draws: at three quarters (the map) their feet stand on the point
// given, and at full size (the battle view gives its cell's centre) the body
// lies over the cell's 96 x 32 diamond and the feet on its lower half, so
// that a click on the drawn body picks the cell the beast holds.
TEST_F(SampleFigureDraws, TheBeastsStandOnThePointTheCreatureDrawsAreGiven) {
  for (int32_t sprite : {10100, 10598})
    for (int32_t action : {1, 2})
      for (int32_t direction : {2, 4, 6}) {
        SCOPED_TRACE(testing::Message()
                     << sprite << " action " << action << " direction " << direction);
        const Drawn small = Measure([&](Tmainrole& m, Tqel_PlainPic& p) {
          m.DrawNpcSmall(kX, kY, nullptr, sprite, action, direction, 0, p, 0, 0, 1, 1, 0, 0);
        });
        ASSERT_GT(small.rows, 20);
        EXPECT_NEAR(small.bottom, kY, 3) << "the feet on the map point";
        const Drawn full = Measure([&](Tmainrole& m, Tqel_PlainPic& p) {
          m.DrawNpc(kX, kY, nullptr, sprite, action, direction, 0, p, 0, 0, 1, 1, 0, 0);
        });
        ASSERT_GT(full.rows, 30);
        EXPECT_GT(full.bottom, kY) << "the feet below the cell's centre";
        EXPECT_LE(full.bottom, kY + 16) << "and on the cell";
        EXPECT_LT(std::abs(full.middle - kY), 16) << "the body over the cell";
      }
}

// The sample men (figures without a lift of their own) through the player
// figure draws, which take the point they are given for the man's feet: his
// body, clothes and shoes end on that point at three quarters (the map) and
// at full size (the battle view gives its cell's centre, the windows the
// spot they show him on), for the map's walk, standing and one-shot
// pictures, the battle's picture 2 and the windows' stance. In a battle his
// legs thus lie over the upper half of the cell he holds, where a click
// picks that cell.
TEST_F(SampleFigureDraws, TheMenStandOnThePointThePlayerFigureDrawsAreGiven) {
  for (int32_t figure : {1, 2, 128, 131})
    for (int32_t action : {1, 2, 3, 4, 7})
      for (int32_t direction : {2, 4, 6}) {
        SCOPED_TRACE(testing::Message()
                     << "figure " << figure << " action " << action << " direction " << direction);
        const auto draw = [&](bool full) {
          return Measure([&](Tmainrole& m, Tqel_PlainPic& p) {
            std::array<uint16_t, 3> parts{0, 0, 0};
            if (full)
              m.DrawRole(kX, kY, nullptr, figure, action, direction, 0, parts, p, 0, 0, 1, 1, 0, 0,
                         0);
            else
              m.DrawRoleSmall(kX, kY, nullptr, figure, action, direction, 0, parts, p, 0, 0, 1, 1,
                              0, 0, 0);
          });
        };
        const Drawn small = draw(false);
        ASSERT_GT(small.rows, 40);
        EXPECT_NEAR(small.bottom, kY, 2) << "the feet on the map point";
        const Drawn full = draw(true);
        ASSERT_GT(full.rows, 60);
        EXPECT_NEAR(full.bottom, kY, 2) << "the feet on the cell's centre";
        EXPECT_LT(full.top, kY - 60) << "the body up over the cells behind";
      }
}

}  // namespace
