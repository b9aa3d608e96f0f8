// The keyed draws of the UI picture cache copy from the pictures' runs; they
// must show exactly what the plain keyed blit of the pool's pixels shows, for
// every placement and part, on both budget policies and into memory pictures.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/ui_pic_test_support.h"
#include "graphics/pictures/qel_graph.h"

using plat::TRect;

namespace {

constexpr int32_t kRunsScreenW = 40, kRunsScreenH = 30;

sampledata::UiPicture RunsTestPicture(const std::string& name, int32_t w, int32_t h, int kind,
                                      std::mt19937& rng) {
  sampledata::UiPicture p{name, w, h, {}};
  for (int32_t i = 0; i < w * h; ++i) {
    uint16_t v = static_cast<uint16_t>(rng() | 1);
    if (kind == 1) v = 0;                    // all transparent
    if (kind == 2 && rng() % 3 == 0) v = 0;  // mixed
    p.pixels.push_back(v);
  }
  return p;
}

// The screen as the plain keyed blit leaves it.
std::vector<uint16_t> RunsPlainKeyed(const plat::Surface& before, const sampledata::UiPicture& p,
                                 int32_t x, int32_t y, const TRect& src) {
  plat::Surface s(before.Width(), before.Height());
  s.Draw(0, 0, before, plat::KeyUse::Ignore);
  {
    LockedSurface lock(s);
    CopyPart(p.pixels.data(), p.width * 2, p.width, p.height, lock.Bits(), lock.Pitch(), s.Width(),
             s.Height(), x, y, src, PicKeying::Transparent, PixelFormat::Rgb565);
  }
  std::vector<uint16_t> out;
  for (int32_t j = 0; j < s.Height(); ++j)
    for (int32_t i = 0; i < s.Width(); ++i) out.push_back(s.PixelAt(i, j));
  return out;
}

std::vector<uint16_t> RunsScreenPixels(const plat::Surface& s) {
  std::vector<uint16_t> out;
  for (int32_t j = 0; j < s.Height(); ++j)
    for (int32_t i = 0; i < s.Width(); ++i) out.push_back(s.PixelAt(i, j));
  return out;
}

TEST(UiPicRuns, KeyedDrawsMatchThePlainKeyedBlitForEveryPlacement) {
  std::mt19937 rng(3);
  const struct {
    const char* what;
    int32_t w, h, kind;  // kind 0 opaque, 1 transparent, 2 mixed
  } pictures[] = {{"mixed 13x9", 13, 9, 2},           {"one pixel", 1, 1, 0},
                  {"one transparent pixel", 1, 1, 1}, {"all transparent", 20, 6, 1},
                  {"all opaque", 21, 7, 0},           {"mixed wide", 45, 5, 2}};
  // x and y relative to the picture's size: fully outside each side, partly
  // outside each edge, inside, and over the whole screen; "flush" places
  // count from where the picture ends exactly on the right and bottom edges.
  const struct {
    const char* what;
    int32_t x, y;
    bool flush = false;
  } places[] = {{"flush with the right and bottom edges", 0, 0, true},
                {"one pixel over the right edge", 1, 0, true},
                {"one pixel over the bottom edge", 0, 1, true},
                {"inside", 5, 4},
                {"left, outside", -60, 4},
                {"right, outside", 40, 4},
                {"above, outside", 5, -40},
                {"below, outside", 5, 30},
                {"over the left edge", -6, 4},
                {"over the right edge", 35, 4},
                {"over the top edge", 5, -4},
                {"over the bottom edge", 5, 27},
                {"over a corner", -3, -2}};
  const TRect parts[] = {{0, 0, 1000, 1000}, {1, 1, 5, 4}, {-3, -2, 4, 3}, {3, 0, 60, 2}};
  for (const auto& pic : pictures) {
    const sampledata::UiPicture p = RunsTestPicture("p", pic.w, pic.h, pic.kind, rng);
    uipictest::Archives a;
    a.Write("pic/menu.mrg", {p});
    for (int policy = 0; policy < 2; ++policy) {
      auto db = a.Open();
      db->FLockCopy = policy == 0;
      db->FSurfaceBudget = policy == 0 ? 0 : 100000000;
      for (const auto& place : places)
        for (int partIndex = -1; partIndex < 4; ++partIndex) {
          const int32_t x = place.x + (place.flush ? kRunsScreenW - p.width : 0);
          const int32_t y = place.y + (place.flush ? kRunsScreenH - p.height : 0);
          SCOPED_TRACE(std::string(pic.what) + ", " + place.what + ", policy " +
                       std::to_string(policy) + ", part " + std::to_string(partIndex));
          plat::Surface screen(kRunsScreenW, kRunsScreenH);
          {
            LockedSurface lock(screen);
            for (int32_t j = 0; j < kRunsScreenH; ++j)
              for (int32_t i = 0; i < kRunsScreenW; ++i)
                lock.Bits()[j * (lock.Pitch() / 2) + i] = static_cast<uint16_t>(rng());
          }
          const TRect src = partIndex < 0 ? TRect{0, 0, p.width, p.height} : parts[partIndex];
          const std::vector<uint16_t> want = RunsPlainKeyed(screen, p, x, y, src);
          // The same draw into a memory picture of the screen's pixels.
          Tqel_PlainPic memory(kRunsScreenW, kRunsScreenH);
          for (int32_t j = 0; j < kRunsScreenH; ++j)
            for (int32_t i = 0; i < kRunsScreenW; ++i)
              memory.FPixels[j * (memory.FPitch / 2) + i] = screen.PixelAt(i, j);
          if (partIndex < 0) {
            db->DrawPic(0, screen, x, y, PicKeying::Transparent);
            db->DrawToPic(0, memory, x, y, PicKeying::Transparent);
          } else {
            db->DrawPicRect(0, screen, x, y, src, PicKeying::Transparent);
            db->DrawRectToPic(0, memory, x, y, src, PicKeying::Transparent);
          }
          ASSERT_EQ(RunsScreenPixels(screen), want);
          for (int32_t j = 0; j < kRunsScreenH; ++j)
            for (int32_t i = 0; i < kRunsScreenW; ++i)
              ASSERT_EQ(memory.FPixels[j * (memory.FPitch / 2) + i],
                        want[static_cast<size_t>(j * kRunsScreenW + i)]);
        }
    }
  }
}

// A compaction moves pictures down the pool; their runs go with them.
TEST(UiPicRuns, RunsFollowTheirPictureThroughACompaction) {
  std::mt19937 rng(9);
  const sampledata::UiPicture first = RunsTestPicture("a", 10, 10, 2, rng);
  const sampledata::UiPicture second = RunsTestPicture("b", 10, 10, 2, rng);
  uipictest::Archives a(250);  // room for two of the three pictures
  a.Write("pic/menu.mrg", {first, second, RunsTestPicture("c", 10, 10, 0, rng)});
  auto db = a.Open();
  plat::Surface screen(kRunsScreenW, kRunsScreenH);
  db->DrawPic(0, screen, 0, 0, PicKeying::Transparent);
  db->DrawPic(1, screen, 0, 0, PicKeying::Transparent);
  for (int i = 0; i < 3; ++i) db->AgeUseCounts();
  db->DrawPic(1, screen, 0, 0, PicKeying::Transparent);  // keeps b alive
  db->DrawPic(2, screen, 0, 0, PicKeying::Transparent);  // compacts a away
  ASSERT_EQ(db->FSlots[0].Pic, 1);
  screen.Fill(0x1234);
  const std::vector<uint16_t> want = RunsPlainKeyed(screen, second, 7, 3, TRect{0, 0, 10, 10});
  db->DrawPic(1, screen, 7, 3, PicKeying::Transparent);
  EXPECT_EQ(RunsScreenPixels(screen), want);
}

}  // namespace
