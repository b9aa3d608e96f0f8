#include "gui/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/resource_paths.h"
#include "gui/gui_test_fakes.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "platform/fs.h"

namespace {

uint32_t U32(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 |
         static_cast<uint8_t>(s[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

struct ScreenshotTest : ::testing::Test {
  texttest::FixtureFonts fonts;  // also the data folder
  plat::Surface frame{800, 600};
  Tqel_MenuHandler h;
  guitest::FakeHost host;
  std::string oldVeviv = qel_VevivPath;
  // The stamp writer the program installed, back after each test.
  TScreenshotStampWriter oldStamp = ScreenshotStampWriter();
  void SetUp() override {
    host.Bind(h);
    frame.Fill(0x07E0);  // green
    qel_BackSurface = &frame;
    qel_VevivPath = qel_SharePath;
  }
  void TearDown() override {
    qel_BackSurface = nullptr;
    ScreenshotStampWriter() = oldStamp;
    qel_VevivPath = oldVeviv;
  }
  bool Exists(const std::string& name) { return plat::FileExists(qel_SharePath + name); }
};

TEST_F(ScreenshotTest, TenShotsAreNumberedAndAFreedNumberIsReused) {
  for (int i = 0; i < 10; ++i) h.Screenshot();
  for (int n = 10001; n <= 10010; ++n) EXPECT_TRUE(Exists("bmp" + std::to_string(n) + ".bmp")) << n;
  EXPECT_FALSE(Exists("bmp10011.bmp"));
  std::filesystem::remove(qel_SharePath + "bmp10004.bmp");
  h.Screenshot();
  EXPECT_TRUE(Exists("bmp10004.bmp"));
  EXPECT_FALSE(Exists("bmp10011.bmp"));
}

// The file: a 54-byte header, 24-bit rows from the bottom of the screen up,
// and each colour byte's lowest bit set to the pixel's column parity.
TEST(MarkedBitmapTest, HeaderRowsAndMark) {
  plat::Surface s(4, 2);
  // Top row red, bottom row white with one blue pixel.
  s.FillRect({0, 0, 4, 1}, 0xF800);
  s.FillRect({0, 1, 4, 2}, 0xFFFF);
  s.FillRect({2, 1, 3, 2}, 0x001F);
  const std::string b = MarkedBitmapBytes(s);
  ASSERT_EQ(b.size(), 54u + 2 * 12u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(U32(b, 2), 54u + 24u);  // file size
  EXPECT_EQ(U32(b, 10), 54u);       // pixel offset
  EXPECT_EQ(U32(b, 14), 40u);       // header size
  EXPECT_EQ(U32(b, 18), 4u);
  EXPECT_EQ(U32(b, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(static_cast<uint8_t>(b[26]) | static_cast<uint8_t>(b[27]) << 8, 1);
  EXPECT_EQ(static_cast<uint8_t>(b[28]) | static_cast<uint8_t>(b[29]) << 8, 24);
  EXPECT_EQ(U32(b, 30), 0u);
  EXPECT_EQ(U32(b, 34), 24u);
  // First stored row is the bottom one: white (marked), blue at x 2.
  const std::string bottom = b.substr(54, 12), top = b.substr(66, 12);
  EXPECT_EQ(bottom, std::string("\xFE\xFE\xFE\xFF\xFF\xFF\xFE\x00\x00\xFF\xFF\xFF", 12));
  EXPECT_EQ(top, std::string("\x00\x00\xFE\x01\x01\xFF\x00\x00\xFE\x01\x01\xFF", 12));
}

TEST_F(ScreenshotTest, TheTwoBlueLinesAndTheStamp) {
  int stampKind = 0;
  int64_t stampTime = 0;
  std::string stampPath;
  ScreenshotStampWriter() = [&](const std::string& path, int kind, int64_t time) {
    stampPath = path;
    stampKind = kind;
    stampTime = time;
  };
  h.Screenshot();
  EXPECT_EQ(stampPath, qel_SharePath + "bmp10001.psf");
  EXPECT_EQ(stampKind, 1);
  EXPECT_GT(stampTime, int64_t{45000} * 86400000);  // a date after 2023
  host.inBattle = true;
  h.Screenshot();
  EXPECT_EQ(stampKind, 2);

  std::string file;
  ASSERT_TRUE(plat::ReadWholeFile(qel_SharePath + "bmp10001.bmp", file));
  // Count blue text pixels in the first line's band and in the second's;
  // green is left everywhere else.
  auto pixel = [&](int x, int y) {
    const size_t at = 54 + static_cast<size_t>(599 - y) * 2400 + static_cast<size_t>(x) * 3;
    return std::array<uint8_t, 3>{static_cast<uint8_t>(file[at] & 0xFE),
                                  static_cast<uint8_t>(file[at + 1] & 0xFE),
                                  static_cast<uint8_t>(file[at + 2] & 0xFE)};
  };
  auto blueIn = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 200; ++x) n += pixel(x, y) == std::array<uint8_t, 3>{0xFE, 0, 0};
    return n;
  };
  EXPECT_GT(blueIn(0, 16), 20) << "the capture time";
  EXPECT_EQ(blueIn(40, 600), 0);
  EXPECT_EQ(pixel(700, 300), (std::array<uint8_t, 3>{0, 0xFE, 0}));
}

TEST_F(ScreenshotTest, AFailedSaveLeavesNoFileAndLogsOneLine) {
  std::filesystem::create_directory(qel_SharePath + "bmp10001.bmp");  // in the way
  testing::internal::CaptureStderr();
  h.Screenshot();
  const std::string err = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = err.find("screenshot not saved"); at != std::string::npos;
       at = err.find("screenshot not saved", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u);
  for (const auto& e : std::filesystem::directory_iterator(qel_SharePath))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(ScreenshotTest, ServerNamesFromTheServerList) {
  ASSERT_TRUE(plat::WriteWholeFile(qel_VevivPath + "server.ini",
                                   "East*10.0.0.1*7000\r\nWest*127.0.0.1\r\nbroken line\n"));
  std::string name = "kept";
  h.ServerNameByAddress("127.0.0.1", name);
  EXPECT_EQ(name, "West");
  h.ServerNameByAddress("10.0.0.1", name);
  EXPECT_EQ(name, "East");
  h.ServerNameByAddress("10.0.0.9", name);
  EXPECT_EQ(name, "East");  // no line: left as it was
}

TEST(SafeFolderPartTest, DropsSeparatorsDotsAndControlBytes) {
  EXPECT_EQ(SafeFolderPart("East"), "East");
  EXPECT_EQ(SafeFolderPart("../../etc"), ".etc");
  EXPECT_EQ(SafeFolderPart("a\\b/c:d"), "abcd");
  EXPECT_EQ(SafeFolderPart(std::string("x\x01\ny\x7F", 5)), "xy");
  EXPECT_EQ(SafeFolderPart("...."), ".");
}

}  // namespace
