#include "graphics/pictures/qel_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/pictures/hover_state.h"
#include "platform/errors.h"
#include "sampledata/picture_writers.h"

namespace {

// A picture whose pixel (x, y) is 1000 + 100 y + x (never 0).
void Numbered(Tqel_PlainPic& pic, int w, int h) {
  pic.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.FPixels[y * w + x] = static_cast<uint16_t>(1000 + 100 * y + x);
}

void Fill(Tqel_PlainPic& pic, int w, int h, uint16_t v) {
  pic.SetSize(w, h);
  std::fill(pic.FPixels, pic.FPixels + w * h, v);
}

TEST(PlainPic, DrawClipsToTheTarget) {
  Tqel_PlainPic frame(800, 600), src;
  Numbered(src, 20, 20);
  std::fill(frame.FPixels, frame.FPixels + 800 * 600, 0);
  frame.Draw(-10, -10, src, Keying::Off);
  EXPECT_EQ(frame.Pixel(0, 0), src.Pixel(10, 10));
  EXPECT_EQ(frame.Pixel(9, 9), src.Pixel(19, 19));
  EXPECT_EQ(frame.Pixel(10, 0), 0);
  EXPECT_EQ(frame.Pixel(0, 10), 0);

  frame.Draw(795, 0, src, Keying::Off);
  EXPECT_EQ(frame.Pixel(795, 0), src.Pixel(0, 0));
  EXPECT_EQ(frame.Pixel(799, 19), src.Pixel(4, 19));
  EXPECT_EQ(frame.Pixel(795, 20), 0);

  EXPECT_NO_THROW(frame.Draw(900, 0, src, Keying::Off));
  EXPECT_NO_THROW(frame.Draw(0, -20, src, Keying::Off));
}

TEST(PlainPic, DrawRectPlacesTheRectCorner) {
  Tqel_PlainPic dst, src;
  Fill(dst, 6, 6, 0);
  Numbered(src, 8, 8);
  dst.DrawRect(-1, 4, src, TRect{2, 3, 5, 7}, Keying::Off);
  // The rect's left column is cut off; its top two rows land at y 4 and 5.
  EXPECT_EQ(dst.Pixel(0, 4), src.Pixel(3, 3));
  EXPECT_EQ(dst.Pixel(1, 5), src.Pixel(4, 4));
  EXPECT_EQ(dst.Pixel(2, 4), 0);
}

TEST(PlainPic, DrawWithoutPixelsRaises) {
  Tqel_PlainPic empty, src;
  Fill(src, 2, 2, 1);
  try {
    empty.Draw(0, 0, src, Keying::Off);
    FAIL();
  } catch (const EQelError& e) {
    EXPECT_STREQ(e.what(), "memory not load");
  }
  EXPECT_THROW(empty.DrawAlpha(0, 0, src, 1, Keying::On), EQelError);
  EXPECT_THROW(empty.DrawChecker(0, 0, src), EQelError);
}

TEST(PlainPic, KeyingRules) {
  Tqel_PlainPic dst, src;
  src.SetSize(3, 1);
  src.FPixels[0] = 0;
  src.FPixels[1] = 0x001F;
  src.FPixels[2] = 0x1234;
  src.SetKeyColor(0x001F);

  // Keyed without FTransparent copies every pixel, key colour included.
  Fill(dst, 3, 1, 7);
  dst.Draw(0, 0, src, Keying::On);
  EXPECT_EQ(std::vector<uint16_t>(dst.FPixels, dst.FPixels + 3),
            (std::vector<uint16_t>{0, 0x1F, 0x1234}));

  src.SetTransparent(true);
  Fill(dst, 3, 1, 7);
  dst.Draw(0, 0, src, Keying::On);
  EXPECT_EQ(std::vector<uint16_t>(dst.FPixels, dst.FPixels + 3),
            (std::vector<uint16_t>{0, 7, 0x1234}));
  src.SetTransparent(false);

  // The blends skip black even with keying off.
  Fill(dst, 3, 1, 7);
  dst.DrawAlpha(0, 0, src, 256, Keying::Off);
  EXPECT_EQ(dst.Pixel(0, 0), 7);
  EXPECT_EQ(dst.Pixel(1, 0), 0x1F);

  // Brightening always skips the source's key colour.
  Fill(dst, 3, 1, 7);
  dst.DrawBrightened(0, 0, src, 0);
  EXPECT_EQ(dst.Pixel(1, 0), 7);
  EXPECT_EQ(dst.Pixel(0, 0), 0);

  // The checkerboard ignores the source's key and treats 0 as transparent.
  Tqel_PlainPic wide;
  wide.SetSize(2, 2);
  wide.FPixels[0] = 0x001F;
  wide.FPixels[1] = 0x001F;
  wide.FPixels[2] = 0;
  wide.FPixels[3] = 0;
  wide.SetKeyColor(0x001F);
  wide.SetTransparent(true);
  Fill(dst, 2, 2, 7);
  dst.DrawChecker(0, 0, wide);
  EXPECT_EQ(std::vector<uint16_t>(dst.FPixels, dst.FPixels + 4),
            (std::vector<uint16_t>{0x1F, 7, 7, 7}));
}

TEST(PlainPic, CheckerFollowsTargetCoordinates) {
  Tqel_PlainPic dst, src;
  Fill(src, 2, 2, 5);
  Fill(dst, 4, 4, 0);
  dst.DrawChecker(1, 0, src);  // drawn where x + y is even in the target
  EXPECT_EQ(dst.Pixel(1, 0), 0);
  EXPECT_EQ(dst.Pixel(2, 0), 5);
  EXPECT_EQ(dst.Pixel(1, 1), 5);
  EXPECT_EQ(dst.Pixel(2, 1), 0);
}

TEST(PlainPic, HitTests) {
  Tqel_PlainPic dst, src;
  Fill(dst, 10, 10, 0);
  src.SetSize(4, 1);
  src.FPixels[0] = 0;
  src.FPixels[1] = 3;
  src.FPixels[2] = 3;
  src.FPixels[3] = 3;
  src.SetTransparent(true);
  int owner = 0, later = 0;

  qel_HoverState.FHoveredControl = nullptr;
  dst.DrawAndHitTest(&owner, 2, 2, 2, 2, src, Keying::On);  // over a key pixel
  EXPECT_EQ(qel_HoverState.FHoveredControl, nullptr);
  dst.DrawAndHitTest(&owner, 3, 2, 2, 2, src, Keying::On);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  // A later draw over the same point that is not hit keeps the owner.
  dst.DrawAndHitTest(&later, 3, 2, 3, 5, src, Keying::On);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  // Unkeyed: any point of the drawn part hits, key pixels too.
  dst.DrawAndHitTest(&later, 2, 2, 2, 2, src, Keying::Off);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &later);

  // A frame of a strip: the neighbouring frame was not drawn and is not hit.
  qel_HoverState.FHoveredControl = nullptr;
  dst.DrawRectAndHitTest(&owner, 4, 0, 2, 0, src, TRect{1, 0, 3, 1}, Keying::On);
  EXPECT_EQ(qel_HoverState.FHoveredControl, nullptr);
  dst.DrawRectAndHitTest(&owner, 3, 0, 2, 0, src, TRect{1, 0, 3, 1}, Keying::On);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);

  qel_HoverState.FHoveredControl = nullptr;
  dst.DrawCheckerAndHitTest(&owner, 0, 0, 0, 0, src);  // (0, 0): even sum
  EXPECT_EQ(qel_HoverState.FHoveredControl, nullptr);
  dst.DrawCheckerAndHitTest(&owner, 1, 0, 0, 0, src);
  EXPECT_EQ(qel_HoverState.FHoveredControl, &owner);
  qel_HoverState.FHoveredControl = nullptr;
}

TEST(MemSur, KeyColorTests) {
  Tqel_PlainPic pic;
  Fill(pic, 2, 2, 9);
  EXPECT_TRUE(pic.IsKeyColorAt(-1, 0, 9));
  EXPECT_TRUE(pic.IsKeyColorAt(2, 0, 1));
  EXPECT_TRUE(pic.IsKeyColorAt(1, 1, 9));
  EXPECT_FALSE(pic.IsKeyColorAt(1, 1, 0));
  EXPECT_TRUE(pic.IsKeyColorAtChecker(0, 0, 0));
  EXPECT_FALSE(pic.IsKeyColorAtChecker(1, 0, 0));
}

TEST(PlainPic, MakeCheckerShadow) {
  Tqel_PlainPic src, dst, small;
  Fill(src, 2, 2, 0x1234);
  Fill(dst, 2, 2, 7);
  EXPECT_TRUE(qel_FrameBuffer.MakeCheckerShadow(src, dst));
  EXPECT_EQ(std::vector<uint16_t>(dst.FPixels, dst.FPixels + 4),
            (std::vector<uint16_t>{0x0841, 0, 0, 0x0841}));
  src.FPixels[0] = 0;  // the key colour
  qel_FrameBuffer.MakeCheckerShadow(src, dst);
  EXPECT_EQ(dst.Pixel(0, 0), 0);
  Fill(small, 1, 1, 7);
  EXPECT_FALSE(qel_FrameBuffer.MakeCheckerShadow(src, small));
  EXPECT_EQ(small.Pixel(0, 0), 7);
}

TEST(PlainPic, LoadsPlainEntries) {
  Tqel_PlainPic pic;
  TMemoryEntrySource first(sampledata::PlainPicEntryBytes(2, 2, {1, 2, 3, 4}));
  pic.LoadFromEntry(first);
  ASSERT_EQ(pic.FWidth, 2);
  EXPECT_EQ(pic.Pixel(1, 1), 4);
  uint16_t* buffer = pic.FPixels;
  TMemoryEntrySource same(sampledata::PlainPicEntryBytes(2, 2, {5, 6, 7, 8}));
  pic.LoadFromEntry(same);
  EXPECT_EQ(pic.FPixels, buffer);  // the buffer is kept
  EXPECT_EQ(pic.Pixel(0, 0), 5);
  // The byte figures: width and height little-endian, then the pixels.
  EXPECT_EQ(sampledata::PlainPicEntryBytes(1, 1, {0xF800}),
            std::string("\x01\0\0\0\x01\0\0\0\x00\xF8", 10));
}

TEST(PlainPic, RefusesBadEntries) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string huge = sampledata::PlainPicEntryBytes(2, 2, {1, 2, 3, 4});
  huge[0] = huge[1] = huge[2] = '\x7F';  // width near 2^31
  std::string negative = huge;
  negative[3] = '\xFF';
  std::string shortPixels = sampledata::PlainPicEntryBytes(3, 3, std::vector<uint16_t>(9, 1));
  shortPixels.resize(shortPixels.size() - 1);
  const Case cases[] = {{"huge", huge},
                        {"negative", negative},
                        {"short", shortPixels},
                        {"header cut", std::string("\x02\0\0", 3)}};
  for (const Case& c : cases) {
    Tqel_PlainPic pic;
    Fill(pic, 1, 1, 9);
    TMemoryEntrySource entry(c.bytes);
    EXPECT_THROW(pic.LoadFromEntry(entry), EReadError) << c.name;
  }
}

// ---- Palette pictures -----------------------------------------------------

std::vector<uint16_t> Pixels(const Tqel_MemSur& pic) {
  return std::vector<uint16_t>(pic.FPixels, pic.FPixels + pic.FWidth * pic.FHeight);
}

void LoadPalette(Tqel_Mem8bit& pic, int w, int h, const std::vector<uint16_t>& palette,
                 const std::string& packed) {
  TMemoryEntrySource entry(sampledata::Mem8bitEntryBytes(w, h, w, h, palette, packed));
  pic.LoadFromEntry(entry);
}

TEST(Mem8bit, UnpacksRows) {
  const std::vector<uint16_t> pal = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
  struct Case {
    const char* name;
    int w, h;
    std::string packed;
    std::vector<uint16_t> expected;
  };
  const Case cases[] = {
      {"raw row", 3, 1, std::string("\0\x01\x02\x03", 4), {101, 102, 103}},
      {"one run", 5, 1, std::string("\x05\x05", 2), {105, 105, 105, 105, 105}},
      {"run then raw", 5, 1, std::string("\x02\x01\0\x07\x08\x09", 6), {101, 101, 107, 108, 109}},
      {"two rows", 2, 2, std::string("\x02\x03\x01\x04\x01\x05", 6), {103, 103, 104, 105}},
      // A run past its row's end spills into the next row.
      {"spill", 2, 2, std::string("\x03\x01\x02\x02", 4), {101, 101, 101, 102}},
      // Data that ends early leaves the rest at index 0.
      {"early end", 3, 1, std::string("\x01\x09", 2), {109, 100, 100}},
      // A run past the last row stops at W x H.
      {"overrun", 2, 1, std::string("\xFF\x02", 2), {102, 102}},
  };
  for (const Case& c : cases) {
    Tqel_Mem8bit pic;
    LoadPalette(pic, c.w, c.h, pal, c.packed);
    EXPECT_EQ(Pixels(pic), c.expected) << c.name;
  }
}

TEST(Mem8bit, PaletteBounds) {
  // P = 4: two colours; index 1 takes the second, indices past it give 0.
  Tqel_Mem8bit pic;
  LoadPalette(pic, 3, 1, {0x1111, 0x2222}, std::string("\0\x01\x00\x05", 4));
  EXPECT_EQ(Pixels(pic), (std::vector<uint16_t>{0x2222, 0x1111, 0}));
}

TEST(Mem8bit, LoadTwiceKeepsOnlyTheSecond) {
  Tqel_Mem8bit pic;
  TMemoryEntrySource a(sampledata::Mem8bitEntryBytes(
      4, 2, 2, 2, {1, 2}, sampledata::PackIndexRows({0, 0, 1, 1, 1, 1, 0, 0}, 4, 2)));
  pic.LoadFromEntry(a);
  EXPECT_EQ(pic.FFrameWidth, 2);
  TMemoryEntrySource b(
      sampledata::Mem8bitEntryBytes(1, 3, 1, 1, {9}, std::string("\x01\0\x01\0\x01\0", 6)));
  pic.LoadFromEntry(b);
  EXPECT_EQ(pic.FWidth, 1);
  EXPECT_EQ(pic.FHeight, 3);
  EXPECT_EQ(pic.FPitch, 2);
  EXPECT_EQ(pic.FFrameWidth, 1);
  EXPECT_EQ(Pixels(pic), (std::vector<uint16_t>{9, 9, 9}));
}

TEST(Mem8bit, EntryBytes) {
  // Header fields, palette size in bytes, then the packed size and bytes.
  const std::string bytes =
      sampledata::Mem8bitEntryBytes(2, 1, 2, 1, {0xABCD}, std::string("\x02\0", 2));
  EXPECT_EQ(bytes,
            std::string(
                "\x02\0\0\0\x01\0\0\0\x02\0\0\0\x01\0\0\0\x02\0\0\0\xCD\xAB\x02\0\0\0\x02\0", 28));
}

TEST(Mem8bit, RefusesMalformedEntriesAndEndsEmpty) {
  auto entry = [](int w, int h, int p, int q, std::string tail) {
    std::string out;
    for (int v : {w, h, w, h, p}) out += std::string(reinterpret_cast<const char*>(&v), 4);
    out += std::string(static_cast<size_t>(std::max(p, 0)) > 600 ? 0 : std::max(p, 0), '\x01');
    out += std::string(reinterpret_cast<const char*>(&q), 4);
    return out + tail;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"palette too large", entry(1, 1, 514, 2, "\x01\0")},
      {"negative palette", entry(1, 1, -2, 2, "\x01\0")},
      {"negative size", entry(-1, 1, 2, 2, "\x01\0")},
      {"packed size past entry", entry(1, 1, 2, 100, "\x01\0")},
      {"too many pixels for the data", entry(4000, 4000, 2, 2, "\xFF\0")},
      {"truncated header", std::string("\x01\0\0\0", 4)},
  };
  for (const Case& c : cases) {
    Tqel_Mem8bit pic;
    LoadPalette(pic, 1, 1, {5}, std::string("\x01\0", 2));
    ASSERT_EQ(pic.FWidth, 1);
    TMemoryEntrySource e(c.bytes);
    EXPECT_THROW(pic.LoadFromEntry(e), EQelError) << c.name;
    EXPECT_EQ(pic.FPixels, nullptr) << c.name;
    EXPECT_EQ(pic.FWidth, 0) << c.name;
  }
}

}  // namespace
