#include "graphics/archive/jpeg_entry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/msgbox.h"
#include "sampledata/picture_writers.h"

namespace {

std::string Gradient(int w, int h) {
  return sampledata::EncodeJpeg(w, h, sampledata::GradientRgb(w, h));
}

using sampledata::WithoutQuantTables;

TEST(JpegEntry, DecodesAWholePictureAsBgr) {
  TIJL_JpgToBmp jpg;
  TMemoryEntrySource entry(Gradient(120, 120));
  jpg.LoadFromEntry(entry);
  ASSERT_TRUE(jpg.FReady);
  EXPECT_EQ(jpg.FWidth, 120);
  EXPECT_EQ(jpg.FHeight, 120);
  EXPECT_EQ(jpg.FChannels, 3);
  std::vector<uint8_t> buffer(43200 + 16, 0xAB);
  jpg.DecodeRect(buffer.data(), TRect{0, 0, 120, 120});
  for (size_t i = 43200; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xAB);
  // Blue, green, red of the gradient, within JPEG's loss.
  const std::vector<uint8_t> rgb = sampledata::GradientRgb(120, 120);
  long error = 0;
  for (size_t p = 0; p < 120 * 120; ++p)
    for (int c = 0; c < 3; ++c) error += std::abs(buffer[3 * p + c] - rgb[3 * p + 2 - c]);
  EXPECT_LT(error / (120.0 * 120 * 3), 4.0);

  // The picture as RGB565 through LoadFromBGR24 and straight from the decoder.
  Tqel_PlainPic a, b;
  a.SetSize(120, 120);
  a.LoadFromBGR24(buffer.data());
  jpg.DecodeRectToPic(b, TRect{0, 0, 120, 120});
  for (int i = 0; i < 120 * 120; ++i) ASSERT_EQ(a.FPixels[i], b.FPixels[i]) << i;
}

TEST(JpegEntry, RectanglesArePartsOfTheSamePicture) {
  TIJL_JpgToBmp jpg;
  jpg.LoadFromBytes(Gradient(128, 96));
  ASSERT_TRUE(jpg.FReady);
  std::vector<uint8_t> whole(128 * 96 * 3);
  jpg.DecodeRect(whole.data(), TRect{0, 0, 128, 96});
  for (const TRect& r : {TRect{64, 32, 128, 96}, TRect{0, 64, 64, 96}, TRect{40, 8, 60, 30}}) {
    std::vector<uint8_t> part(static_cast<size_t>(r.Width()) * r.Height() * 3 + 4, 0xCD);
    jpg.DecodeRect(part.data(), r);
    const size_t stride = (r.Width() * 3 + 3) & ~3;
    int worst = 0;
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width() * 3; ++x)
        worst = std::max(
            worst, std::abs(part[y * stride + x] - whole[((r.Top + y) * 128 + r.Left) * 3 + x]));
    EXPECT_LE(worst, 2) << r.Left << "," << r.Top;
  }
}

TEST(JpegEntry, RectanglePastTheEdgeIsClipped) {
  TIJL_JpgToBmp jpg;
  jpg.LoadFromBytes(Gradient(100, 70));
  ASSERT_TRUE(jpg.FReady);
  // A 64x64 tile at (64, 64): 36x6 pixels lie inside the picture.
  std::vector<uint8_t> tile(64 * 64 * 3 + 8, 0xEE);
  jpg.DecodeRect(tile.data(), TRect{64, 64, 128, 128});
  EXPECT_NE(tile[0] + tile[1] + tile[2], 0);
  EXPECT_EQ(tile[36 * 3], 0);          // right of the picture
  EXPECT_EQ(tile[6 * 64 * 3 + 1], 0);  // below it
  for (size_t i = 64 * 64 * 3; i < tile.size(); ++i) ASSERT_EQ(tile[i], 0xEE);
  // Wholly outside: cleared, no error.
  jpg.DecodeRect(tile.data(), TRect{200, 0, 264, 64});
  EXPECT_EQ(tile[0], 0);
  EXPECT_TRUE(jpg.FReady);
}

TEST(JpegEntry, RefusalsLeaveTheDecoderNotReady) {
  TIJL_JpgToBmp jpg;
  std::vector<uint8_t> buffer(64, 0x5A);
  jpg.DecodeRect(buffer.data(), TRect{0, 0, 4, 4});  // before any load: nothing
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0x5A));

  jpg.LoadFromBytes(sampledata::EncodeCmykJpeg(16, 16));
  EXPECT_FALSE(jpg.FReady);
  jpg.LoadFromBytes("not a jpeg");
  EXPECT_FALSE(jpg.FReady);
  jpg.LoadFromBytes("");
  EXPECT_FALSE(jpg.FReady);
  jpg.DecodeRect(buffer.data(), TRect{0, 0, 4, 4});
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0x5A));

  // A picture helper on a decoder that is not ready clears, never shows stale pixels.
  Tqel_PlainPic pic;
  pic.SetSize(4, 4);
  std::fill(pic.FPixels, pic.FPixels + 16, 0x1234);
  jpg.DecodeRectToPic(pic, TRect{0, 0, 4, 4});
  EXPECT_EQ(pic.Pixel(3, 3), 0);
}

// Every decode path tells the player once, with the decoder's text and the
// code in parentheses, and unloads the picture: the next decode is silent.
TEST(JpegEntry, FailedDecodeShowsTheErrorTextOnceAndUnloads) {
  std::vector<std::string> boxes;
  plat::SetMessageBoxLogger([&](const std::string& text) { boxes.push_back(text); });
  const std::string broken = WithoutQuantTables(Gradient(32, 32));
  std::vector<uint8_t> buffer(32 * 32 * 3);
  std::vector<uint16_t> rows(32 * 32);
  Tqel_PlainPic pic;
  const std::vector<std::function<void(TIJL_JpgToBmp&)>> decodes = {
      [&](TIJL_JpgToBmp& j) { j.DecodeRect(buffer.data(), TRect{0, 0, 32, 32}); },
      [&](TIJL_JpgToBmp& j) { j.DecodeRectToPic(pic, TRect{0, 0, 32, 32}); },
      [&](TIJL_JpgToBmp& j) { j.DecodeWholeTo565(rows.data(), 64); }};
  for (size_t k = 0; k < decodes.size(); ++k) {
    SCOPED_TRACE(k);
    boxes.clear();
    TIJL_JpgToBmp jpg;
    jpg.LoadFromBytes(broken);
    ASSERT_TRUE(jpg.FReady);
    decodes[k](jpg);
    EXPECT_FALSE(jpg.FReady);
    decodes[k](jpg);
    ASSERT_EQ(boxes.size(), 1u);
    // Under the program's caption, the library's own text (not the
    // fallback) and then "(code)".
    std::smatch m;
    ASSERT_TRUE(std::regex_match(boxes[0], m, std::regex(R"(Vestrand: ((.+)\(([0-9]+)\)))")))
        << boxes[0];
    EXPECT_EQ(m[1].str(), TIJL_JpgToBmp::ErrorText(std::stoi(m[3].str())));
    EXPECT_EQ(m[2].str().find("Unknown JPEG error"), std::string::npos) << boxes[0];
  }
  plat::SetMessageBoxLogger({});
}

TEST(JpegEntry, WholePictureIntoRowsOfAPitchIsThePicturesPixels) {
  TIJL_JpgToBmp jpg;
  jpg.LoadFromBytes(Gradient(50, 30));
  ASSERT_TRUE(jpg.FReady);
  Tqel_PlainPic pic;
  jpg.DecodeRectToPic(pic, TRect{0, 0, 50, 30});
  // Rows 128 bytes apart (a surface's pitch): the fill between stays.
  std::vector<uint16_t> rows(64 * 30, 0x7777);
  ASSERT_TRUE(jpg.DecodeWholeTo565(rows.data(), 128));
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 50; ++x) ASSERT_EQ(rows[y * 64 + x], pic.Pixel(x, y)) << x << "," << y;
    for (int x = 50; x < 64; ++x) ASSERT_EQ(rows[y * 64 + x], 0x7777);
  }
  EXPECT_FALSE(jpg.DecodeWholeTo565(rows.data(), 98)) << "a pitch shorter than a row";

  jpg.LoadFromBytes(WithoutQuantTables(Gradient(32, 32)));
  ASSERT_TRUE(jpg.FReady);
  EXPECT_FALSE(jpg.DecodeWholeTo565(rows.data(), 128));
  EXPECT_FALSE(jpg.FReady);
  EXPECT_FALSE(jpg.DecodeWholeTo565(rows.data(), 128)) << "not ready: nothing";
}

TEST(JpegEntry, ErrorTextEndsWithTheCode) {
  const std::string text = TIJL_JpgToBmp::ErrorText(52);
  EXPECT_GT(text.size(), 4u);
  EXPECT_EQ(text.substr(text.size() - 4), "(52)");
  EXPECT_EQ(TIJL_JpgToBmp::ErrorText(-5), "Unknown JPEG error(-5)");
}

}  // namespace
