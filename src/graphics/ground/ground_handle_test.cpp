#include "graphics/ground/ground_handle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/archive/jpeg_entry.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/msgbox.h"
#include "platform/surface.h"
#include "sampledata/ground_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "tests/support/frame_shot.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::GroundSeason;

constexpr uint16_t kUntouched = 0xF81F;  // what the frame held before the ground

// Whether two pixels differ by no more than what decoding a rectangle rather
// than the whole picture may change.
bool Near(uint16_t a, uint16_t b) {
  return std::abs((a >> 11) - (b >> 11)) <= 1 && std::abs(((a >> 5) & 63) - ((b >> 5) & 63)) <= 2 &&
         std::abs((a & 31) - (b & 31)) <= 1;
}

class GroundHandleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    std::filesystem::create_directories(dir_.path() / "pic");
    std::vector<std::vector<sampledata::MrgEntryData>> archives(15);
    big_ = sampledata::GroundJpeg(2048, 1536, GroundSeason::Summer);
    archives[1].push_back({"big", big_});
    archives[1].push_back({"junk", "this is no picture"});
    archives[1].push_back(
        {"damaged", sampledata::WithoutQuantTables(sampledata::GroundJpeg(320, 192, GroundSeason::Summer))});
    archives[2].push_back({"meadow", sampledata::GroundJpeg(700, 500, GroundSeason::Summer)});
    yard_ = sampledata::GroundJpeg(320, 192, GroundSeason::Summer);
    archives[2].push_back({"yard", yard_});
    archives[3].push_back({"shared", sampledata::GroundJpeg(320, 192, GroundSeason::Autumn)});
    archives[12].push_back({"shared", yard_});
    for (int n = 1; n <= 14; ++n)
      sampledata::WriteMrg(sampledata::GroundArchivePath(dir_.str(), n), archives[n]);
    handle_ = std::make_unique<TGroundHandle>();
    ClearFrame();
  }
  void TearDown() override {
    handle_.reset();
    qel_SharePath = saved_;
  }
  static void ClearFrame() {
    for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i)
      qel_FrameBuffer.FPixels[i] = kUntouched;
  }
  static std::unique_ptr<Tqel_PlainPic> Whole(const std::string& jpeg) {
    TIJL_JpgToBmp d;
    d.LoadFromBytes(jpeg);
    auto pic = std::make_unique<Tqel_PlainPic>();
    d.DecodeRectToPic(*pic, TRect{0, 0, d.FWidth, d.FHeight});
    return pic;
  }
  // Pixels of the frame that do not show the picture at the camera offset,
  // over the frame part (left, top, right, bottom).
  static int Mismatches(const std::unique_ptr<Tqel_PlainPic>& pic, int32_t camX, int32_t camY,
                        const TRect& part) {
    const Tqel_PlainPic& ref = *pic;
    int bad = 0;
    for (int32_t y = part.Top; y < part.Bottom; ++y)
      for (int32_t x = part.Left; x < part.Right; ++x)
        if (!Near(qel_FrameBuffer.Pixel(x, y), ref.Pixel(x + camX, y + camY))) ++bad;
    return bad;
  }
  static int CountNot(uint16_t value, const TRect& part) {
    int n = 0;
    for (int32_t y = part.Top; y < part.Bottom; ++y)
      for (int32_t x = part.Left; x < part.Right; ++x) n += qel_FrameBuffer.Pixel(x, y) != value;
    return n;
  }
  // Tiles and decoder calls of one Draw.
  std::pair<int64_t, int64_t> DrawCounting(int32_t x, int32_t y) {
    const int64_t tiles = handle_->FDecodedTiles, decodes = handle_->FDecodes;
    handle_->Draw(x, y);
    return {handle_->FDecodedTiles - tiles, handle_->FDecodes - decodes};
  }

  testsupport::TempDir dir_;
  std::string saved_, big_, yard_;
  std::unique_ptr<TGroundHandle> handle_;
};

TEST_F(GroundHandleTest, CameraMovesDecodeOnlyTheTilesComingIntoView) {
  // Before a ground is loaded a draw only moves the view.
  handle_->Draw(100, 100);
  EXPECT_EQ(CountNot(kUntouched, TRect{0, 0, 800, 600}), 0);
  EXPECT_EQ(handle_->FDecodes, 0);

  handle_->LoadTile("big");
  ASSERT_EQ(handle_->TilesW, 32);
  const auto ref = Whole(big_);
  struct Step {
    int32_t x, y;
    int64_t tiles, decodes;
    const char* what;
  };
  const Step steps[] = {
      {100, 100, 140, 1, "the first view, one decode"},
      {127, 120, 0, 0, "inside the same tile"},
      {164, 100, 10, 1, "one tile right: the new column"},
      {100, 100, 0, 0, "back: the column kept its tiles"},
      {100 + 64 * 16, 100, 140, 1, "a jump of 16 columns"},
      {100 + 64 * 17, 164, 23, 2, "a diagonal step: a column and a row"},
      {100 + 64 * 17, 228, 14, 1, "one row down"},
      {100 + 64 * 17, 228 + 64 * 5, 70, 1, "five rows at once"},
  };
  for (const Step& s : steps) {
    ClearFrame();
    const auto [tiles, decodes] = DrawCounting(s.x, s.y);
    EXPECT_EQ(tiles, s.tiles) << s.what;
    EXPECT_EQ(decodes, s.decodes) << s.what;
    // Ten rows of tiles reach 640 - (y mod 64) pixels down; below that the
    // frame keeps what it had.
    const int32_t bottom = std::min(600, 640 - s.y % 64);
    EXPECT_EQ(Mismatches(ref, s.x, s.y, TRect{0, 0, 800, bottom}), 0) << s.what;
    EXPECT_EQ(CountNot(kUntouched, TRect{0, bottom, 800, 600}), 0) << s.what;
  }
}

TEST_F(GroundHandleTest, SizesInTiles) {
  handle_->LoadTile("meadow");
  EXPECT_EQ(handle_->TilesW, 11);
  EXPECT_EQ(handle_->TilesH, 8);
  EXPECT_EQ(handle_->VisCols, 11);
  EXPECT_EQ(handle_->VisRows, 8);
  EXPECT_EQ(handle_->DrawCols, 14);
  EXPECT_EQ(handle_->DrawRows, 10);
  handle_->LoadTile("big");
  EXPECT_EQ(handle_->VisCols, 14);
  EXPECT_EQ(handle_->VisRows, 10);
  handle_->SetMapSize(64, 65);
  EXPECT_EQ(handle_->TilesW, 1);
  EXPECT_EQ(handle_->TilesH, 2);
}

TEST_F(GroundHandleTest, SmallGroundShowsBlackUpToTenTilesAndNothingBeyond) {
  handle_->LoadTile("yard");
  handle_->Draw(0, 0);
  const auto ref = Whole(yard_);
  EXPECT_EQ(Mismatches(ref, 0, 0, TRect{0, 0, 320, 192}), 0);
  EXPECT_EQ(CountNot(0, TRect{320, 0, 640, 600}), 0) << "columns 5..9 black";
  EXPECT_EQ(CountNot(0, TRect{0, 192, 320, 600}), 0) << "rows 3..9 black";
  EXPECT_EQ(CountNot(kUntouched, TRect{640, 0, 800, 600}), 0) << "columns 10..13 not drawn";

  // A camera left of the ground: column 0 ten pixels in, nothing left of it.
  ClearFrame();
  handle_->Draw(-10, 0);
  EXPECT_EQ(handle_->OriginCol, 0);
  EXPECT_EQ(CountNot(kUntouched, TRect{0, 0, 10, 600}), 0);
  EXPECT_EQ(Mismatches(ref, -10, 0, TRect{10, 0, 330, 192}), 0);
  EXPECT_EQ(CountNot(0, TRect{330, 0, 650, 600}), 0);

  // The picture with its edge tiles, scrolled, for a person to look at.
  ClearFrame();
  handle_->LoadTile("meadow");
  handle_->Draw(230, 150);
  EXPECT_TRUE(testsupport::WriteFrameBufferBmp("ground_tiles.bmp", kFrameWidth, kFrameHeight));
  EXPECT_EQ(Mismatches(Whole(sampledata::GroundJpeg(700, 500, GroundSeason::Summer)), 230, 150,
                       TRect{0, 0, 700 - 230, 500 - 150}),
            0);
  EXPECT_EQ(CountNot(0, TRect{700 - 230, 0, 704 - 230, 500 - 150}), 0) << "past the right edge";
}

TEST_F(GroundHandleTest, ArchiveOrderUnknownNamesAndUnreadableEntries) {
  // The name in SceneBG3 and SceneBG12: the summer picture of SceneBG12.
  handle_->LoadTile("shared");
  handle_->Draw(0, 0);
  EXPECT_EQ(Mismatches(Whole(yard_), 0, 0, TRect{0, 0, 320, 192}), 0);

  // A name no archive holds keeps the ground drawn, without new decodes.
  handle_->LoadTile("nowhere");
  ClearFrame();
  EXPECT_EQ(DrawCounting(0, 0).first, 0);
  EXPECT_EQ(Mismatches(Whole(yard_), 0, 0, TRect{0, 0, 320, 192}), 0);

  // An entry that is no JPEG gives black tiles over the loadable area.
  handle_->LoadTile("junk");
  ClearFrame();
  handle_->Draw(0, 0);
  EXPECT_EQ(CountNot(0, TRect{0, 0, 640, 600}), 0);
  EXPECT_EQ(CountNot(kUntouched, TRect{640, 0, 800, 600}), 0);

  // An entry whose header reads but whose decode fails: the player is told
  // once, with the decoder's text and code, and the tiles come out black,
  // then and after a camera move.
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& text) { boxes.push_back(text); });
  handle_->LoadTile("damaged");
  ClearFrame();
  handle_->Draw(0, 0);
  handle_->Draw(64, 0);
  plat::SetMessageBoxLogger({});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].back(), ')') << boxes[0];
  EXPECT_EQ(CountNot(0, TRect{0, 0, 576, 600}), 0);
}

}  // namespace
