// Drawing cached UI pictures: the budget policies, clipping, stretching, the
// RGB555 copies, memory targets, the cursor icon and the guide pages.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/ui_pic_test_support.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

using plat::TRect;
using sampledata::SolidPicture;
using uipictest::Archives;
using uipictest::Numbered;

namespace {

enum class Path { Copy, OwnSurface };

void UsePath(Tqel_CachePicDB& db, Path path) {
  db.FLockCopy = path == Path::Copy;
  db.FSurfaceBudget = path == Path::Copy ? 0 : 100000000;
}

// A small display surface filled with a marker colour.
struct Screen {
  plat::Surface s{16, 8};
  Screen() { s.Fill(0x5555); }
  uint16_t At(int x, int y) const { return s.PixelAt(x, y); }
};

class RgbMode {
 public:
  explicit RgbMode(bool rgb555) : saved_(qel_Rgb555) { qel_Rgb555 = rgb555; }
  ~RgbMode() { qel_Rgb555 = saved_; }

 private:
  bool saved_;
};

TEST(UiPicDraw, CopyPolicyKeepsTheFirstSurfacesAndCopiesTheRest) {
  Archives a(400000);
  a.Write("pic/menu.mrg", {SolidPicture("p1", 300, 300, 1), SolidPicture("p2", 300, 300, 2),
                           SolidPicture("p3", 300, 300, 3)});
  auto db = a.Open();
  db->FSurfaceBudget = 430080;
  db->FLockCopy = true;
  plat::Surface back(800, 600);
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; i < 3; ++i)
      db->DrawPic(db->IndexOfPic("p" + std::to_string(i + 1)), back, 250 * i, 0, PicKeying::Opaque);
    db->AgeUseCounts();
    EXPECT_TRUE(db->FSlots[0].Surface);
    EXPECT_TRUE(db->FSlots[1].Surface);
    EXPECT_FALSE(db->FSlots[2].Surface);
    EXPECT_EQ(db->FSurfaceBytes, 360000);
  }
  EXPECT_EQ(back.PixelAt(10, 10), 1);
  EXPECT_EQ(back.PixelAt(260, 10), 2);
  EXPECT_EQ(back.PixelAt(510, 299), 3);
  EXPECT_EQ(back.PixelAt(510, 300), 0);
}

TEST(UiPicDraw, ReleasePolicyFreesIdleSurfacesAndMakesTheNewOneAnyway) {
  Archives a;
  a.Write("pic/menu.mrg", {SolidPicture("a", 10, 10, 1), SolidPicture("b", 10, 10, 2),
                           SolidPicture("c", 10, 10, 3)});
  auto db = a.Open();
  db->FSurfaceBudget = 300;
  db->FLockCopy = false;
  Screen screen;
  db->DrawPic(0, screen.s, 0, 0, PicKeying::Opaque);
  db->DrawPic(1, screen.s, 0, 0, PicKeying::Opaque);  // a is busy: both kept, over budget
  EXPECT_TRUE(db->FSlots[0].Surface);
  EXPECT_TRUE(db->FSlots[1].Surface);
  EXPECT_EQ(db->FSurfaceBytes, 400);
  db->AgeUseCounts();
  db->AgeUseCounts();  // both idle (use 0)
  db->DrawPic(2, screen.s, 0, 0, PicKeying::Opaque);
  EXPECT_FALSE(db->FSlots[0].Surface);
  EXPECT_FALSE(db->FSlots[1].Surface);
  EXPECT_TRUE(db->FSlots[2].Surface);
  EXPECT_EQ(db->FSurfaceBytes, 200);
  EXPECT_EQ(screen.At(0, 0), 3);
}

TEST(UiPicDraw, CompactionReleasesTheSurfacesOfDroppedPictures) {
  Archives a(150);
  a.Write("pic/menu.mrg", {SolidPicture("a", 10, 10, 1), SolidPicture("b", 10, 10, 2)});
  auto db = a.Open();
  UsePath(*db, Path::OwnSurface);
  Screen screen;
  db->DrawPic(0, screen.s, 0, 0, PicKeying::Opaque);
  EXPECT_EQ(db->FSurfaceBytes, 200);
  for (int i = 0; i < 3; ++i) db->AgeUseCounts();
  db->DrawPic(1, screen.s, 0, 0, PicKeying::Opaque);
  EXPECT_EQ(db->FLoadedCount, 1);
  EXPECT_EQ(db->FSurfaceBytes, 200);  // a's surface went with it, b's came
  EXPECT_EQ(screen.At(0, 0), 2);
}

// Each case runs on the processor copy and on the picture's own surface; the
// two must put the same pixels on the screen.
TEST(UiPicDraw, ClippingAndKeyingOnBothPaths) {
  sampledata::UiPicture pic = Numbered("p", 6, 4);
  pic.pixels[0] = 0;  // (0, 0) transparent
  const struct {
    const char* what;
    int32_t x, y;
    bool rect;
    TRect src;
    PicKeying keying;
    int sx, sy;         // a screen point to check
    uint16_t expected;  // what it shows
  } cases[] = {
      {"whole", 2, 1, false, {}, PicKeying::Opaque, 3, 2, 1 + 1 + 100},
      {"left of the screen", -10 + 6, 0, false, {}, PicKeying::Opaque, 0, 0, 1 + 4},
      {"x = -10 shows nothing of 6 columns", -10, 0, false, {}, PicKeying::Opaque, 0, 0, 0x5555},
      {"key 0 skipped", 0, 0, false, {}, PicKeying::Transparent, 0, 0, 0x5555},
      {"key 0 drawn when opaque", 0, 0, false, {}, PicKeying::Opaque, 0, 0, 0},
      {"bottom right edge", 12, 6, false, {}, PicKeying::Opaque, 15, 7, 1 + 3 + 100},
      {"rect", 0, 0, true, {2, 1, 4, 3}, PicKeying::Opaque, 1, 1, 1 + 3 + 200},
      {"rect right of it untouched", 0, 0, true, {2, 1, 4, 3}, PicKeying::Opaque, 2, 0, 0x5555},
      {"rect past the picture", 0, 0, true, {4, 2, 20, 20}, PicKeying::Opaque, 1, 1, 1 + 5 + 300},
      {"nothing past the picture", 0, 0, true, {4, 2, 20, 20}, PicKeying::Opaque, 2, 0, 0x5555},
      {"rect from above the picture", 0, 0, true, {-2, -1, 3, 3}, PicKeying::Opaque, 2, 1, 0},
      {"rect from above, inner pixel",
       0,
       0,
       true,
       {-2, -1, 3, 3},
       PicKeying::Opaque,
       3,
       2,
       1 + 1 + 100},
      {"rect from above, outside", 0, 0, true, {-2, -1, 3, 3}, PicKeying::Opaque, 0, 0, 0x5555},
  };
  for (const auto& c : cases)
    for (Path path : {Path::Copy, Path::OwnSurface}) {
      SCOPED_TRACE(std::string(c.what) + (path == Path::Copy ? " (copy)" : " (surface)"));
      Archives a;
      a.Write("pic/menu.mrg", {pic});
      auto db = a.Open();
      UsePath(*db, path);
      Screen screen;
      if (c.rect)
        db->DrawPicRect(0, screen.s, c.x, c.y, c.src, c.keying);
      else
        db->DrawPic(0, screen.s, c.x, c.y, c.keying);
      EXPECT_EQ(screen.At(c.sx, c.sy), c.expected);
      EXPECT_EQ(db->FSlots[0].Use, 2);  // counted even when nothing shows
      EXPECT_EQ(static_cast<bool>(db->FSlots[0].Surface), path == Path::OwnSurface);
    }
}

TEST(UiPicDraw, NumbersOutsideTheRangeDrawAndCountNothing) {
  Archives a;
  a.Write("pic/menu.mrg", {SolidPicture("a", 2, 2, 1)});
  auto db = a.Open();
  Screen screen;
  for (int32_t pic : {-1, 1, 1000}) {
    db->DrawPic(pic, screen.s, 0, 0, PicKeying::Opaque);
    db->DrawPicRect(pic, screen.s, 0, 0, TRect{0, 0, 2, 2}, PicKeying::Opaque);
    db->StretchPic(pic, screen.s, TRect{0, 0, 4, 4}, TRect{0, 0, 2, 2}, PicKeying::Opaque);
  }
  EXPECT_EQ(screen.At(0, 0), 0x5555);
  EXPECT_EQ(db->FLoadedCount, 0);
}

TEST(UiPicDraw, StretchIsNearestNeighbourByTruncation) {
  sampledata::UiPicture pic = Numbered("p", 10, 2);
  for (Path path : {Path::Copy, Path::OwnSurface}) {
    SCOPED_TRACE(path == Path::Copy ? "copy" : "surface");
    Archives a;
    a.Write("pic/menu.mrg", {pic});
    auto db = a.Open();
    UsePath(*db, path);
    plat::Surface wide(24, 4), narrow(8, 4);
    wide.Fill(0x5555);
    narrow.Fill(0x5555);
    db->StretchPic(0, wide, TRect{0, 0, 20, 2}, TRect{0, 0, 10, 2}, PicKeying::Opaque);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(wide.PixelAt(i, 0), 1 + i / 2) << i;
    EXPECT_EQ(wide.PixelAt(20, 0), 0x5555);
    db->StretchPic(0, narrow, TRect{0, 0, 5, 1}, TRect{0, 0, 10, 2}, PicKeying::Opaque);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(narrow.PixelAt(i, 0), 1 + 2 * i) << i;
    EXPECT_EQ(narrow.PixelAt(5, 0), 0x5555);
    // Partly off the screen and partly off the picture: only what lies on both.
    narrow.Fill(0x5555);
    db->StretchPic(0, narrow, TRect{-4, 2, 12, 6}, TRect{5, 0, 13, 2}, PicKeying::Opaque);
    EXPECT_EQ(narrow.PixelAt(0, 2), 1 + 7);   // i = 4: column 4 / 2 + 5
    EXPECT_EQ(narrow.PixelAt(5, 3), 1 + 9);   // i = 9: column 9
    EXPECT_EQ(narrow.PixelAt(6, 3), 0x5555);  // i = 10: column 10 lies outside
    EXPECT_EQ(narrow.PixelAt(0, 1), 0x5555);
  }
}

TEST(UiPicDraw, Rgb555DisplaysGetConvertedPixels) {
  sampledata::UiPicture pic{"p", 3, 1, {0x07E0, 0xFFFF, 0}};
  for (Path path : {Path::Copy, Path::OwnSurface})
    for (PicKeying keying : {PicKeying::Opaque, PicKeying::Transparent}) {
      SCOPED_TRACE(path == Path::Copy ? "copy" : "surface");
      RgbMode mode(true);
      Archives a;
      a.Write("pic/menu.mrg", {pic});
      auto db = a.Open();
      UsePath(*db, path);
      Screen screen;
      db->DrawPic(0, screen.s, 0, 0, keying);
      EXPECT_EQ(screen.At(0, 0), 0x03E0);
      EXPECT_EQ(screen.At(1, 0), 0x7FFF);
      EXPECT_EQ(screen.At(2, 0), keying == PicKeying::Transparent ? 0x5555 : 0);
      db->StretchPic(0, screen.s, TRect{0, 2, 6, 3}, TRect{0, 0, 3, 1}, keying);
      EXPECT_EQ(screen.At(1, 2), 0x03E0);
      EXPECT_EQ(screen.At(3, 2), 0x7FFF);
      // Memory pictures stay RGB565.
      Tqel_PlainPic memory(4, 1);
      db->DrawToPic(0, memory, 1, 0, keying);
      EXPECT_EQ(memory.Pixel(1, 0), 0x07E0);
      EXPECT_EQ(memory.Pixel(2, 0), 0xFFFF);
    }
}

TEST(UiPicDraw, MemoryPicturesAndTheCursorIcon) {
  Archives a;
  a.Write("pic/menu.mrg", {Numbered("p", 40, 40)});
  auto db = a.Open();
  db->FSurfaceBudget = 100000;
  Tqel_PlainPic memory(8, 8);
  db->DrawRectToPic(0, memory, -1, 2, TRect{1, 1, 5, 5}, PicKeying::Opaque);
  EXPECT_EQ(memory.Pixel(0, 2), 1 + 2 + 100);
  EXPECT_EQ(memory.Pixel(2, 5), 1 + 4 + 400);
  EXPECT_EQ(memory.Pixel(3, 2), 0);
  db->DrawToPic(0, memory, 4, 4, PicKeying::Opaque);
  EXPECT_EQ(memory.Pixel(7, 7), 1 + 3 + 300);
  EXPECT_EQ(db->FSurfaceBytes, 0);  // no surface for memory targets
  EXPECT_EQ(db->FSlots[0].Use, 3);

  plat::Surface icon(72, 36);
  icon.Fill(0x5555);
  qel_CursorIcon = &icon;
  db->DrawPicToCursor(0);
  qel_CursorIcon = nullptr;
  EXPECT_EQ(icon.PixelAt(35, 35), 1 + 35 + 3500);
  EXPECT_EQ(icon.PixelAt(36, 0), 0x5555);
  db->DrawPicToCursor(0);  // no icon surface: nothing happens
}

TEST(UiPicDraw, GuidePages) {
  Archives a;
  a.Write("pic/menu.mrg", {SolidPicture("a", 10, 10, 1)});
  std::vector<uint8_t> red(800 * 600 * 3, 0), blue(800 * 600 * 3, 0);
  for (size_t i = 0; i < red.size(); i += 3) {
    red[i] = 255;
    blue[i + 2] = 255;
  }
  a.WriteRaw("pic/newinfo.mrg", {{"g1", sampledata::EncodeJpeg(800, 600, red)},
                                 {"g2", sampledata::EncodeJpeg(800, 600, blue)}});
  // Outside a "share" folder the second archive lies beside the resources.
  a.WriteRaw("newinfo2.mrg", {{"g3", sampledata::EncodeJpeg(800, 600, blue)}});
  auto db = a.Open();
  EXPECT_EQ(db->IndexOfGuidePic("g2"), 1);
  EXPECT_EQ(db->IndexOfGuidePic("G3"), 2);
  EXPECT_EQ(db->IndexOfGuidePic("none"), -1);

  db->FSurfaceBudget = 5242880;
  plat::Surface back(800, 600);
  db->DrawGuidePic(0, back);
  EXPECT_GT(back.PixelAt(400, 300) >> 11, 28);  // red
  EXPECT_EQ(db->FSurfaceBytes, kGuideSurfaceBytes);
  EXPECT_EQ(db->FGuideUse, 2);
  db->DrawGuidePic(0, back);  // same page: counted, not decoded again
  EXPECT_EQ(db->FGuideUse, 3);
  db->DrawGuidePic(2, back);
  EXPECT_EQ(db->FGuideIndex, 2);
  EXPECT_GT(back.PixelAt(10, 10) & 31, 28);  // blue
  EXPECT_EQ(db->FSurfaceBytes, kGuideSurfaceBytes);
  db->DrawGuidePic(3, back);  // beyond both archives
  db->DrawGuidePic(-1, back);
  EXPECT_EQ(db->FGuideIndex, 2);
  for (int i = 0; i < 2; ++i) db->AgeUseCounts();
  EXPECT_TRUE(db->FGuideSurface);
  db->AgeUseCounts();
  EXPECT_FALSE(db->FGuideSurface);
  EXPECT_EQ(db->FSurfaceBytes, 0);

  // The copy policy copies into the target and makes no surface.
  db->FLockCopy = true;
  back.Fill(0);
  db->DrawGuidePic(1, back);
  EXPECT_FALSE(db->FGuideSurface);
  EXPECT_GT(back.PixelAt(799, 599) & 31, 28);
  // A smaller target gets the part that fits.
  plat::Surface small(20, 10);
  db->DrawGuidePic(0, small);
  EXPECT_GT(small.PixelAt(19, 9) >> 11, 28);
}

TEST(UiPicDraw, GridOfDemoPicturesAsBmp) {
  Archives a(4000000);
  sampledata::WriteUiPictures(a.dir().str());
  auto db = a.Open();
  db->FSurfaceBudget = 5242880;
  plat::Surface back(800, 600);
  back.Fill(0x2104);
  int32_t x = 8, y = 8, rowHeight = 0;
  int drawn = 0;
  for (const sampledata::UiPicture& p : sampledata::DemoMenuPictures()) {
    const int32_t pic = db->IndexOfPic(p.name);
    ASSERT_GE(pic, 0) << p.name;
    if (x + p.width > 792) {
      x = 8;
      y += rowHeight + 8;
      rowHeight = 0;
    }
    db->DrawPic(pic, back, x, y, PicKeying::Transparent);
    EXPECT_EQ(db->IsOpaqueAt(pic, p.width / 2, 0), p.pixels[p.width / 2] != 0) << p.name;
    x += p.width + 8;
    rowHeight = std::max(rowHeight, p.height);
    ++drawn;
  }
  EXPECT_GT(drawn, 30);
  const int32_t kcom = db->IndexOfPic("kcom001");
  db->DrawPic(kcom, back, 700, 540, PicKeying::Transparent);
  EXPECT_NE(back.PixelAt(716, 556), 0x2104);

  const plat::SurfaceLock lock = back.Lock();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(lock.Bits, 800, 600, 16, lock.Pitch,
                                                      SDL_PIXELFORMAT_RGB565);
  ASSERT_NE(s, nullptr);
  const std::string path = (std::filesystem::current_path() / "ui_pictures.bmp").string();
  EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
  back.Unlock();
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  EXPECT_EQ(loaded->w, 800);
  EXPECT_EQ(loaded->h, 600);
  SDL_FreeSurface(loaded);
}

}  // namespace
