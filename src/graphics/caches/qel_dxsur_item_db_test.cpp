#include "graphics/caches/qel_dxsur_item_db.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/item_pic_slots.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_blit.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::MrgEntryData;

// Item c has picture number c and map picture "gd" + c, except where the
// table below says otherwise.
ItemPictureNames TestNames(uint16_t code) {
  if (code == 777) return ItemPictureNames{123, ""};
  if (code == 778) return ItemPictureNames{65535, ""};
  return ItemPictureNames{code, "gd" + std::to_string(code)};
}

// The colour of the icon of picture n, never 0.
uint16_t IconColour(int n) {
  return static_cast<uint16_t>(0x0841 * (n % 29 + 1) + n);
}

// A 36 x 36 picture of one colour with its top-left pixel transparent.
std::string Square(uint16_t colour, int32_t size = 36) {
  std::vector<uint16_t> px(static_cast<size_t>(size) * size, colour);
  px[0] = 0;
  return sampledata::PlainPicEntryBytes(size, size, px);
}

std::string Name(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n);
  return text;
}

std::string FlatJpeg(int r, int g, int b) {
  std::vector<uint8_t> rgb(120 * 120 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = static_cast<uint8_t>(r);
    rgb[i + 1] = static_cast<uint8_t>(g);
    rgb[i + 2] = static_cast<uint8_t>(b);
  }
  return sampledata::EncodeJpeg(120, 120, rgb);
}

// Map pictures: "gd1" opaque in its left half, "gd2" in its right half,
// "gd3" with pixel (x, y) = 1 + y x 64 + x.
std::string HalfPicture(bool left) {
  std::vector<uint16_t> px(36 * 36, 0);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x)
      if ((x < 18) == left) px[static_cast<size_t>(y) * 36 + x] = 0xF800;
  return sampledata::PlainPicEntryBytes(36, 36, px);
}

class ItemPicDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPath_ = qel_SharePath;
    savedIcons_ = qel_ItemIconSlots;
    savedMaps_ = qel_ItemMapSlots;
    savedCursor_ = qel_CursorIcon;
    qel_SharePath = dir_.str();
    std::vector<MrgEntryData> items, add, add3;
    for (int n = 1; n <= 150; ++n)
      if (n != 123) items.push_back({Name("bm", n), Square(IconColour(n))});
    items.push_back({Name("bm", 123), Square(0x1234)});
    items.push_back({Name("bm", 65535), Square(0x4321)});
    items.push_back({Name("bm", 200), Square(0x7777, 40)});             // not 36 x 36
    items.push_back({Name("bm", 201), Square(0x7777).substr(0, 100)});  // cut short
    items.push_back({Name("jg", 1), FlatJpeg(250, 0, 0)});
    items.push_back({Name("jg", 2), FlatJpeg(0, 0, 250)});
    items.push_back({Name("jg", 3), "no picture"});
    items.push_back({"gd1", HalfPicture(true)});
    items.push_back({"gd2", HalfPicture(false)});
    std::vector<uint16_t> numbered(36 * 36);
    for (int i = 0; i < 36 * 36; ++i)
      numbered[static_cast<size_t>(i)] = static_cast<uint16_t>(1 + i / 36 * 64 + i % 36);
    items.push_back({"gd3", sampledata::PlainPicEntryBytes(36, 36, numbered)});
    for (int n = 10; n < 60; ++n) items.push_back({"gd" + std::to_string(n), HalfPicture(true)});
    add.push_back({Name("bm", 5), Square(0x00AA)});
    add3.push_back({Name("bm", 5), Square(0x00BB)});
    std::filesystem::create_directories(dir_.path() / "pic");
    sampledata::WriteMrg(dir_ / "pic/items.mrg", items);
    sampledata::WriteMrg(dir_ / "pic/add.mrg", add);
    sampledata::WriteMrg(dir_ / "pic/add3.mrg", add3);
    qel_CursorIcon = &cursorIcon_;
    cursorIcon_.SetColorKey(0);
    ClearFrame();
  }
  void TearDown() override {
    qel_SharePath = savedPath_;
    qel_ItemIconSlots = savedIcons_;
    qel_ItemMapSlots = savedMaps_;
    qel_CursorIcon = savedCursor_;
    qel_Rgb555 = false;
  }
  std::unique_ptr<Tqel_DXSurItemDB> Make(bool atlas, int32_t icons = 100, int32_t maps = 40) {
    qel_ItemIconSlots = icons;
    qel_ItemMapSlots = maps;
    auto db = std::make_unique<Tqel_DXSurItemDB>(atlas, TestNames);
    db->OpenArchives(qel_SharePath + "pic\\items.mrg");
    return db;
  }
  static void ClearFrame() {
    for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) qel_FrameBuffer.FPixels[i] = 0x5555;
  }

  testsupport::TempDir dir_;
  std::string savedPath_;
  int32_t savedIcons_ = 0, savedMaps_ = 0;
  plat::Surface* savedCursor_ = nullptr;
  plat::Surface cursorIcon_{72, 36};
  plat::Surface screen_{200, 150};
};

TEST_F(ItemPicDBTest, IconRingFillsInOrderWrapsAndServesCachedIconsWithoutReading) {
  for (bool atlas : {false, true}) {
    auto db = Make(atlas);
    for (uint16_t code = 1; code <= 100; ++code) db->DrawItemIcon(screen_, 10, 10, code, true);
    EXPECT_EQ(db->FIconCursor, 99);
    for (int s = 0; s < 100; ++s) ASSERT_EQ(db->FIcons[s].Code, s + 1);
    db->DrawItemIcon(screen_, 10, 10, 101, true);
    EXPECT_EQ(db->FIcons[0].Code, 101);
    EXPECT_EQ(screen_.PixelAt(20, 20), IconColour(101));
    db->DrawItemIcon(screen_, 10, 10, 102, true);
    EXPECT_EQ(db->FIcons[1].Code, 102);
    // A cached icon reads no archive and keeps its slot.
    const int64_t reads = db->FEntryReads;
    db->DrawItemIcon(screen_, 50, 50, 50, true);
    EXPECT_EQ(db->FEntryReads, reads);
    EXPECT_EQ(db->FIcons[49].Code, 50);
    EXPECT_EQ(screen_.PixelAt(60, 60), IconColour(50));
    // Item code 0, an empty place drawn every frame: nothing drawn, no slot.
    screen_.Fill(0x2222);
    for (int i = 0; i < 5; ++i) db->DrawItemIcon(screen_, 10, 10, 0, true);
    EXPECT_EQ(db->FIconCursor, 1);
    EXPECT_EQ(db->FIcons[2].Code, 3);
    EXPECT_EQ(db->FEntryReads, reads);
    EXPECT_EQ(screen_.PixelAt(20, 20), 0x2222);
  }
}

TEST_F(ItemPicDBTest, IconNamesArchiveOrderAndMissingPictures) {
  struct Case {
    uint16_t code;
    uint16_t colour;  // at (5, 5) of the icon; 0x2222 = nothing drawn
    const char* what;
  };
  const Case cases[] = {
      {5, 0x00BB, "add3 over add and the item archive"},
      {777, 0x1234, "picture 123 is bm00123"},
      {778, 0x4321, "picture 65535 is bm65535"},
      {200, 0x2222, "a 40 x 40 icon counts as missing"},
      {201, 0x2222, "a cut entry counts as missing"},
      {999, 0x2222, "no archive holds bm00999"},
  };
  // With one slot every item takes the slot of the one before: a missing
  // picture must not show the previous item's.
  auto db = Make(false, 1, 1);
  for (const Case& c : cases) {
    db->DrawItemIcon(screen_, 0, 0, 3, true);
    screen_.Fill(0x2222);
    db->DrawItemIcon(screen_, 0, 0, c.code, true);
    EXPECT_EQ(db->FIcons[0].Code, c.code) << c.what;
    EXPECT_EQ(screen_.PixelAt(5, 5), c.colour) << c.what;
  }
  int32_t archive = 0;
  EXPECT_EQ(db->FindEntry(Name("bm", 5), archive) >= 0, true);
  EXPECT_EQ(archive, 3);
  EXPECT_EQ(db->FindEntry(Name("bm", 6), archive) >= 0, true);
  EXPECT_EQ(archive, 0);
  EXPECT_EQ(db->FindEntry("nothing", archive), -1);
}

TEST_F(ItemPicDBTest, KeyingAtlasAndCursorIcon) {
  // Pixel (0, 0) of every icon is the key colour.
  for (bool atlas : {false, true}) {
    auto db = Make(atlas);
    screen_.Fill(0x2222);
    db->DrawItemIcon(screen_, 10, 10, 7, false);
    // Only the atlas copies opaque when asked; memory copies always key.
    EXPECT_EQ(screen_.PixelAt(10, 10), atlas ? 0 : 0x2222) << atlas;
    EXPECT_EQ(screen_.PixelAt(11, 10), IconColour(7));
    // Partly off the surface: clipped, nothing wraps around.
    db->DrawItemIcon(screen_, -30, 140, 8, true);
    EXPECT_EQ(screen_.PixelAt(5, 149), IconColour(8));
    EXPECT_EQ(screen_.PixelAt(6, 149), 0x2222);
    db->DrawItemIcon(screen_, INT32_MIN, INT32_MAX, 8, true);

    // The travelling icon: copied whole (key pixels too) to the cursor
    // picture, then drawn keyed at the window point.
    cursorIcon_.Fill(0x3333);
    db->SetCursorIcon(9);
    EXPECT_EQ(cursorIcon_.PixelAt(0, 0), 0);
    EXPECT_EQ(cursorIcon_.PixelAt(35, 35), IconColour(9));
    EXPECT_EQ(cursorIcon_.PixelAt(36, 0), 0x3333);
    screen_.Fill(0x2222);
    db->DrawCursorIcon(screen_, 100, 50);
    EXPECT_EQ(screen_.PixelAt(100, 50), 0x2222);
    EXPECT_EQ(screen_.PixelAt(101, 50), IconColour(9));
    EXPECT_EQ(screen_.PixelAt(135, 85), IconColour(9));
    EXPECT_EQ(screen_.PixelAt(136, 85), 0x2222);
    // Carrying item 0 shows no icon.
    db->SetCursorIcon(0);
    EXPECT_EQ(cursorIcon_.PixelAt(20, 20), 0);
  }
  // An RGB555 display gets converted pixels.
  qel_Rgb555 = true;
  auto db = Make(true);
  db->DrawItemIcon(screen_, 10, 10, 7, true);
  EXPECT_EQ(screen_.PixelAt(11, 10), Rgb565To555(IconColour(7)));
}

TEST_F(ItemPicDBTest, MapPicturesSmallCopiesHitTestsAndShadows) {
  auto db = Make(false);
  // The 27 x 27 copy keeps three rows and columns of every four.
  db->DrawSmallMapItem(0, 0, 100, 100, 3);
  const ItemMapSlot& numbered = db->FMapPics[0];
  std::vector<int> rows;
  for (int r = 0; r < 27; ++r) {
    const uint16_t p = numbered.Small.Pixel(0, r);
    rows.push_back((p - 1) / 64);
    for (int c = 0; c < 27; ++c)
      ASSERT_EQ(numbered.Small.Pixel(c, r), 1 + (r + r / 3) * 64 + (c + c / 3));
  }
  EXPECT_EQ(rows, (std::vector<int>{0,  1,  2,  4,  5,  6,  8,  9,  10, 12, 13, 14, 16, 17,
                                    18, 20, 21, 22, 24, 25, 26, 28, 29, 30, 32, 33, 34}));
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 + 26, 100 + 26), 1 + 34 * 64 + 34);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 + 27, 100), 0x5555);

  // "gd1" is opaque on its left half: the result says whether the mouse
  // misses the item.
  struct Hit {
    int32_t mx, my;
    bool misses;
  };
  for (const Hit& h : {Hit{210, 210, false}, Hit{230, 210, true}, Hit{200, 200, false},
                       Hit{199, 210, true}, Hit{210, 236, true}}) {
    ClearFrame();
    EXPECT_EQ(db->DrawMapItem(h.mx, h.my, 200, 200, 1), h.misses) << h.mx << "," << h.my;
    EXPECT_EQ(qel_FrameBuffer.Pixel(205, 205), 0xF800);
    EXPECT_EQ(qel_FrameBuffer.Pixel(225, 205), 0x5555);
  }
  EXPECT_TRUE(db->DrawMapItem(210, 210, 200, 200, 0));     // item 0: nothing there
  EXPECT_TRUE(db->DrawMapItem(210, 210, 200, 200, 5000));  // no map picture "gd5000"
  ClearFrame();
  db->DrawMapItemCentred(300, 300, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(282, 282), 0xF800);
  EXPECT_EQ(qel_FrameBuffer.Pixel(281, 282), 0x5555);

  // Shadows: none for an item never drawn; a checker of the picture; after
  // the slot is reused, the new item's shape.
  ClearFrame();
  db->DrawMapItemShadow(0, 0, 2, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(0, 0), 0x5555);
  db->DrawMapItemShadow(0, 0, 1, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(0, 0), 0x0841);
  EXPECT_EQ(qel_FrameBuffer.Pixel(1, 0), 0x5555);
  EXPECT_EQ(qel_FrameBuffer.Pixel(20, 0), 0x5555);
  db->DrawMapItemShadow(100, 0, 1, 2);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100, 0), 0x0841);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 + 26, 0), 0x5555);
  // One map slot: item 2 takes the slot whose shadow item 1 made.
  auto one = Make(false, 100, 1);
  one->DrawMapItem(0, 0, 500, 500, 1);
  one->DrawMapItemShadow(0, 0, 1, 1);
  one->DrawMapItem(0, 0, 500, 500, 2);
  ClearFrame();
  one->DrawMapItemShadow(0, 0, 2, 1);
  EXPECT_EQ(qel_FrameBuffer.Pixel(0, 0), 0x5555);   // left half: transparent in "gd2"
  EXPECT_EQ(qel_FrameBuffer.Pixel(20, 0), 0x0841);  // right half
}

TEST_F(ItemPicDBTest, BigPictureDecodesOncePerItemAndNeverShowsAnotherItems) {
  auto db = Make(true);
  const auto red = [](uint16_t p) { return (p >> 11) > 26 && ((p >> 5) & 63) < 6 && (p & 31) < 4; };
  const auto blue = [](uint16_t p) {
    return (p >> 11) < 4 && ((p >> 5) & 63) < 6 && (p & 31) > 26;
  };
  db->DrawItemPicture(screen_, 10, 10, 1);
  db->DrawItemPicture(screen_, 60, 20, 1);
  EXPECT_EQ(db->FPictureDecodes, 1);
  EXPECT_TRUE(red(screen_.PixelAt(10, 10)));
  EXPECT_TRUE(red(screen_.PixelAt(179, 139)));
  db->DrawItemPicture(screen_, 10, 10, 2);
  EXPECT_TRUE(blue(screen_.PixelAt(70, 70)));
  // No picture, or one the decoder cannot read: blank, not the blue one.
  for (uint16_t code : {uint16_t{4}, uint16_t{3}}) {
    db->DrawItemPicture(screen_, 10, 10, 2);
    db->DrawItemPicture(screen_, 10, 10, code);
    EXPECT_EQ(screen_.PixelAt(70, 70), 0) << code;
  }
  // Into a caller's picture, without touching the cache.
  const int64_t decodes = db->FPictureDecodes;
  Tqel_PlainPic target(120, 120);
  db->LoadItemPicture(2, target);
  EXPECT_TRUE(blue(target.Pixel(60, 60)));
  db->LoadItemPicture(4, target);
  EXPECT_TRUE(blue(target.Pixel(60, 60)));  // no picture: left as it was
  EXPECT_EQ(db->FPictureCode, 3);
  EXPECT_EQ(db->FPictureDecodes, decodes + 1);
  // A part of it, keyed, clipped to the target.
  target.FPixels[0] = 0;
  screen_.Fill(0x2222);
  db->DrawPlainPicRect(screen_, 190, 140, target, TRect{0, 0, 20, 20});
  EXPECT_EQ(screen_.PixelAt(190, 140), 0x2222);
  EXPECT_TRUE(blue(screen_.PixelAt(199, 149)));
  EXPECT_EQ(screen_.PixelAt(189, 149), 0x2222);
}

TEST(ItemPicDBCreation, SizesByVideoMemoryClass) {
  const std::string saved = qel_SharePath;
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "pic");
  qel_SharePath = dir.str();
  struct Case {
    int32_t videoClass, icons, maps;
    bool atlas;
  };
  for (const Case& c : {Case{0, 100, 40, false}, Case{1, 100, 40, true}, Case{2, 200, 80, true}}) {
    CreateItemPicDB(c.videoClass, TestNames);
    ASSERT_NE(qel_ItemPicDB, nullptr);
    EXPECT_EQ(qel_ItemPicDB->FIconSlotCount, c.icons);
    EXPECT_EQ(qel_ItemPicDB->FMapSlotCount, c.maps);
    EXPECT_EQ(qel_ItemPicDB->FAtlasOn, c.atlas);
  }
  FreeItemPicDB();
  EXPECT_EQ(qel_ItemPicDB, nullptr);
  qel_SharePath = saved;
}

// A damaged item archive costs its pictures only; the log names it as it
// lies on disk.
TEST(ItemPicDBCreation, ADamagedArchiveIsNamedByItsPathOnDisk) {
  const std::string saved = qel_SharePath;
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "pic");
  qel_SharePath = dir.str();
  // 1000 entries announced in a file of 8 bytes.
  std::ofstream(dir.path() / "pic" / "add3.mrg", std::ios::binary)
      << std::string("\xE8\x03\0\0\0\0\0\0", 8);
  testing::internal::CaptureStderr();
  CreateItemPicDB(0, TestNames);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(dir.str() + "pic/add3.mrg: Stream read error"), std::string::npos) << log;
  EXPECT_EQ(log.find('\\'), std::string::npos) << log;
  ASSERT_NE(qel_ItemPicDB, nullptr);
  FreeItemPicDB();
  qel_SharePath = saved;
}

}  // namespace
