// The number space, loading, use counts, pool and lookups of the UI cache.
#include "graphics/caches/qel_cache_pic_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "graphics/caches/ui_pic_test_support.h"
#include "sampledata/picture_writers.h"

using sampledata::SolidPicture;
using sampledata::UiPicEntryBytes;
using uipictest::Archives;
using uipictest::Numbered;

namespace {

TEST(UiPicCache, EntryBytesMatchTheLayout) {
  const std::string b = UiPicEntryBytes(2, 1, {0x1234, 0xABCD});
  EXPECT_EQ(b, std::string("\x02\x00\x00\x00\x01\x00\x00\x00\x04\x00\x00\x00\x34\x12\xCD\xAB", 16));
}

TEST(UiPicCache, NumbersFollowTheArchivesAndLookupsTheirSearchOrder) {
  Archives a;
  a.Write("pic/menu.mrg",
          {SolidPicture("a", 1, 1, 1), SolidPicture("b", 1, 1, 2), SolidPicture("c", 1, 1, 3)});
  // menu2 .. menu5 missing: empty ranges.
  a.Write("pic/menu6.mrg", {SolidPicture("both", 1, 1, 6), SolidPicture("only6", 1, 1, 6)});
  a.Write("pic/menu7.mrg", {SolidPicture("both", 1, 1, 7)});
  a.WriteRaw("pic/KComMrg.mrg",
             {{"pal", sampledata::Mem8bitEntryBytes(2, 1, 2, 1, {0, 0xF800},
                                                    std::string("\x01\x00\x01\x01", 4))}});
  a.Write("pic/smap.mrg", {SolidPicture("map", 1, 1, 9)});
  auto db = a.Open();

  const int menu6 = 5, menu7 = 6, kcom = 12, smap = 14;
  EXPECT_EQ(db->Base(1), 3);
  EXPECT_EQ(db->Base(menu6), 3);
  EXPECT_EQ(db->Base(menu7), 5);
  EXPECT_EQ(db->Base(kcom), 6);
  EXPECT_EQ(db->Base(smap), 7);
  EXPECT_EQ(db->End(), 8);
  EXPECT_EQ(db->IndexOfPic("B"), 1);
  EXPECT_EQ(db->IndexOfPic("both"), 5);  // menu7 is searched before menu6
  EXPECT_EQ(db->IndexOfPic("only6"), 4);
  EXPECT_EQ(db->IndexOfPic("pal"), 6);
  EXPECT_EQ(db->IndexOfPic("map"), 7);
  EXPECT_EQ(db->IndexOfPic(""), -1);
  EXPECT_EQ(db->IndexOfPic("nothing"), -1);

  // The palette picture is expanded on load like any other.
  EXPECT_GE(db->Touch(6), 0);
  EXPECT_EQ(db->PixelAt(6, 0, 0), 0);
  EXPECT_EQ(db->PixelAt(6, 1, 0), 0xF800);
  EXPECT_EQ(db->FPics[6].ByteSize, 4);
}

TEST(UiPicCache, NumberSpaceGrowsWithTheArchives) {
  Archives a(1000);
  std::vector<sampledata::UiPicture> many;
  for (int i = 0; i < 4700; ++i) many.push_back(SolidPicture("p" + std::to_string(i), 1, 1, 7));
  a.Write("pic/menu.mrg", many);
  a.Write("pic/smap.mrg", {SolidPicture("last", 2, 2, 5)});
  auto db = a.Open();
  EXPECT_EQ(db->End(), 4701);
  const int32_t last = db->IndexOfPic("last");
  EXPECT_EQ(last, 4700);
  EXPECT_GE(db->Touch(last), 0);
  EXPECT_EQ(db->PixelAt(last, 1, 1), 5);
  EXPECT_EQ(db->Touch(4701), -1);
  EXPECT_EQ(db->Touch(-1), -1);
}

TEST(UiPicCache, UseCountLifeCycleWithRevival) {
  Archives a;
  a.Write("pic/menu.mrg", {Numbered("p", 4, 3), Numbered("q", 2, 2)});
  auto db = a.Open();
  const int32_t p = db->IndexOfPic("p");
  EXPECT_FALSE(db->IsOpaqueAt(p, 0, 0));  // not loaded yet
  const int32_t slot = db->Touch(p);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(db->FSlots[0].Use, 2);
  const int expected[] = {1, 0, -1, -1};
  for (int e : expected) {
    db->AgeUseCounts();
    EXPECT_EQ(db->FSlots[0].Use, e);
  }
  // Expired but kept until a compaction: still drawable and hit-testable.
  EXPECT_EQ(db->PixelAt(p, 3, 2), 1 + 3 + 200);
  const int64_t used = db->FPoolUsed;
  EXPECT_EQ(db->Touch(p), 0);
  EXPECT_EQ(db->FSlots[0].Use, 2);
  EXPECT_EQ(db->FPoolUsed, used);  // revived, not read again
  EXPECT_EQ(db->FLoadedCount, 1);

  // Drawn three times a frame, it gains two per frame.
  for (int frame = 0; frame < 3; ++frame) {
    for (int i = 0; i < 3; ++i) db->Touch(p);
    db->AgeUseCounts();
  }
  EXPECT_EQ(db->FSlots[0].Use, 2 + 3 * 2);
}

TEST(UiPicCache, CompactionDropsExpiredPicturesAndKeepsTheOrder) {
  // Room for three 10x10 pictures (200 bytes each).
  Archives a(300);
  a.Write("pic/menu.mrg", {Numbered("a", 10, 10), Numbered("b", 10, 10), Numbered("c", 10, 10),
                           Numbered("d", 10, 10)});
  auto db = a.Open();
  const int32_t pa = db->IndexOfPic("a"), pb = db->IndexOfPic("b"), pc = db->IndexOfPic("c"),
                pd = db->IndexOfPic("d");
  for (int32_t p : {pa, pb, pc}) ASSERT_GE(db->Touch(p), 0);
  EXPECT_EQ(db->FPoolUsed, 600);
  // b expires; a and c are drawn every frame.
  for (int frame = 0; frame < 3; ++frame) {
    db->Touch(pa);
    db->Touch(pc);
    db->AgeUseCounts();
  }
  ASSERT_EQ(db->FSlots[1].Use, -1);
  const int64_t aAt = db->FPics[pa].PixelData;

  ASSERT_EQ(db->Touch(pd), 2);
  EXPECT_EQ(db->FLoadedCount, 3);
  EXPECT_EQ(db->FSlots[0].Pic, pa);
  EXPECT_EQ(db->FSlots[1].Pic, pc);
  EXPECT_EQ(db->FSlots[2].Pic, pd);
  EXPECT_EQ(db->FPics[pa].PixelData, aAt);
  EXPECT_EQ(db->FPics[pc].PixelData, 200);
  EXPECT_EQ(db->FPics[pc].Slot, 1);
  EXPECT_EQ(db->FPics[pd].PixelData, 400);
  EXPECT_EQ(db->FPics[pb].PixelData, kUiPicNotLoaded);
  EXPECT_EQ(db->FPoolUsed, 600);
  // The moved pixels are intact.
  EXPECT_EQ(db->PixelAt(pc, 9, 9), 1 + 9 + 900);
  EXPECT_EQ(db->PixelAt(pd, 5, 0), 6);
  EXPECT_FALSE(db->IsOpaqueAt(pb, 0, 0));

  // b comes back into a new slot at the end, once something has expired.
  for (int frame = 0; frame < 3; ++frame) {
    db->Touch(pc);
    db->Touch(pd);
    db->AgeUseCounts();
  }
  EXPECT_EQ(db->Touch(pb), 2);
  EXPECT_EQ(db->FSlots[0].Pic, pc);
  EXPECT_EQ(db->PixelAt(pb, 1, 1), 1 + 1 + 100);
}

TEST(UiPicCache, FullPoolLeavesThePictureUndrawn) {
  Archives a(250);  // 500 bytes: two 10x10 pictures, not three
  a.Write("pic/menu.mrg", {Numbered("a", 10, 10), Numbered("b", 10, 10), Numbered("c", 10, 10),
                           Numbered("huge", 20, 20)});
  auto db = a.Open();
  const int32_t pa = db->IndexOfPic("a"), pb = db->IndexOfPic("b"), pc = db->IndexOfPic("c");
  db->Touch(pa);
  db->Touch(pb);
  // Nothing has expired: the compaction frees nothing and c is not loaded.
  EXPECT_EQ(db->Touch(pc), -1);
  EXPECT_EQ(db->FLoadedCount, 2);
  EXPECT_EQ(db->FPoolUsed, 400);
  EXPECT_FALSE(db->IsOpaqueAt(pc, 0, 0));
  // A picture larger than the whole pool never loads.
  EXPECT_EQ(db->Touch(db->IndexOfPic("huge")), -1);
  // Once a has expired, c takes its room.
  for (int i = 0; i < 3; ++i) {
    db->Touch(pb);
    db->AgeUseCounts();
  }
  EXPECT_EQ(db->Touch(pc), 1);
  EXPECT_EQ(db->FSlots[0].Pic, pb);
}

// With more pictures on screen than the pool holds, a picture that found no
// room is drawn as nothing for the rest of the frame without reading its
// archive again at each draw; after the frame's ageing it is tried anew.
TEST(UiPicCache, APictureWithNoRoomIsNotReadAgainUntilTheAgeing) {
  Archives a(250);
  a.Write("pic/menu.mrg", {Numbered("a", 10, 10), Numbered("b", 10, 10), Numbered("c", 9, 10)});
  auto db = a.Open();
  const int32_t pa = db->IndexOfPic("a"), pb = db->IndexOfPic("b"), pc = db->IndexOfPic("c");
  db->Touch(pa);
  db->Touch(pb);
  EXPECT_EQ(db->Touch(pc), -1);
  // c's header (9, 10, 180) is now damaged on disk: a read would refuse it.
  const std::filesystem::path file = a.dir().path() / "pic" / "menu.mrg";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string header("\x09\0\0\0\x0A\0\0\0\xB4\0\0\0", 12);
  const size_t at = bytes.find(header);
  ASSERT_NE(at, std::string::npos);
  {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.write("\xFE\xFF\xFF\xFF", 4);
  }
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(db->Touch(pc), -1);
  EXPECT_EQ(db->FPics[pc].PixelData, kUiPicNotLoaded);
  // After the frame's ageing it is read again, and now found damaged.
  db->AgeUseCounts();
  EXPECT_EQ(db->Touch(pc), -1);
  EXPECT_EQ(db->FPics[pc].PixelData, kUiPicRefused);
}

TEST(UiPicCache, DamagedEntriesAreRefused) {
  Archives a;
  const std::vector<uint16_t> four(4, 0x1111);
  a.WriteRaw("pic/menu.mrg",
             {{"short", UiPicEntryBytes(2, 2, 6, four)},            // ByteSize below 2 x 2 x 2
              {"cut", UiPicEntryBytes(2, 2, 8, {0x1111, 0x2222})},  // pixels missing
              {"neg", UiPicEntryBytes(-2, 2, 8, four)},
              {"tiny", std::string("\x01\x00", 2)},
              {"good", UiPicEntryBytes(2, 2, 8, four)},
              {"zero", UiPicEntryBytes(0, 0, 0, {})}});
  auto db = a.Open();
  for (const char* name : {"short", "cut", "neg", "tiny"}) {
    SCOPED_TRACE(name);
    const int32_t p = db->IndexOfPic(name);
    EXPECT_EQ(db->Touch(p), -1);
    EXPECT_EQ(db->FPics[p].PixelData, kUiPicRefused);
    EXPECT_EQ(db->Touch(p), -1);
  }
  EXPECT_EQ(db->FPoolUsed, 0);
  EXPECT_GE(db->Touch(db->IndexOfPic("good")), 0);
  EXPECT_GE(db->Touch(db->IndexOfPic("zero")), 0);
  EXPECT_EQ(db->FPoolUsed, 8);
}

TEST(UiPicCache, DamagedArchiveOwnsAnEmptyRange) {
  Archives a;
  a.Write("pic/menu.mrg", {SolidPicture("a", 1, 1, 1)});
  {
    std::string junk = "\xFF\xFF\xFF\x7F\x00\x00\x00\x00";
    std::FILE* f = std::fopen((a.dir() / "pic/menu2.mrg").c_str(), "wb");
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);
  }
  a.Write("pic/menu3.mrg", {SolidPicture("c", 1, 1, 3)});
  auto db = a.Open();
  EXPECT_EQ(db->End(), 2);
  EXPECT_EQ(db->IndexOfPic("c"), 1);
}

TEST(UiPicCache, ACutArchiveIsNamedInTheErrorLogOnce) {
  Archives a;
  const std::vector<uint16_t> pixels(64 * 64, 0x1234);
  a.WriteRaw("pic/menu.mrg", {{"first", UiPicEntryBytes(64, 64, 64 * 64 * 2, pixels)},
                              {"second", UiPicEntryBytes(64, 64, 64 * 64 * 2, pixels)},
                              {"third", UiPicEntryBytes(64, 64, 64 * 64 * 2, pixels)}});
  // The file ends inside the second picture's pixels, as an interrupted copy
  // leaves it.
  const std::filesystem::path file = a.dir() / "pic/menu.mrg";
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 64 * 64 * 3);
  auto db = a.Open();
  testing::internal::CaptureStderr();
  EXPECT_GE(db->Touch(db->IndexOfPic("first")), 0);
  EXPECT_EQ(db->Touch(db->IndexOfPic("second")), -1);
  EXPECT_EQ(db->Touch(db->IndexOfPic("third")), -1);
  EXPECT_EQ(db->Touch(db->IndexOfPic("third")), -1);
  const std::string log = testing::internal::GetCapturedStderr();
  // One line, and it says which archive and which entry.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("menu.mrg, entry 1"), std::string::npos) << log;
}

TEST(UiPicCache, HitTestAndPixelAtTheEdges) {
  Archives a;
  sampledata::UiPicture p = Numbered("p", 3, 2);
  p.pixels[1] = 0;  // (1, 0) is transparent
  a.Write("pic/menu.mrg", {p});
  auto db = a.Open();
  const int32_t n = db->IndexOfPic("p");
  db->Touch(n);
  const struct {
    int32_t pic, x, y;
    bool opaque;
    uint16_t pixel;
  } cases[] = {
      {n, 0, 0, true, 1},   {n, 2, 1, true, 103}, {n, 1, 0, false, 0},
      {n, 3, 0, false, 0},  {n, 0, 2, false, 0},  {n, -1, 0, false, 0},
      {n, 0, -1, false, 0}, {-1, 0, 0, false, 0}, {db->End(), 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db->IsOpaqueAt(c.pic, c.x, c.y), c.opaque) << c.pic << " " << c.x << "," << c.y;
    EXPECT_EQ(db->PixelAt(c.pic, c.x, c.y), c.pixel) << c.pic << " " << c.x << "," << c.y;
  }
  // Hit tests neither load nor count.
  EXPECT_EQ(db->FSlots[0].Use, 2);
}

TEST(UiPicCache, PortraitTable) {
  Archives a;
  a.Write("pic/menu.mrg", {SolidPicture("hbd001", 1, 1, 1), SolidPicture("hbd00", 1, 1, 1),
                           SolidPicture("hbd305", 1, 1, 1)});
  a.Write("pic/menu2.mrg", {SolidPicture("hgd305", 1, 1, 1)});
  // Sets 0 to 3 look only in menu and menu2.
  a.Write("pic/menu3.mrg", {SolidPicture("hgd00", 1, 1, 1)});
  a.Write("pic/menu5.mrg", {SolidPicture("hgd4001", 1, 1, 1), SolidPicture("Nhb05", 1, 1, 1),
                            SolidPicture("Nhg016", 1, 1, 1), SolidPicture("hgd6", 1, 1, 1)});
  auto db = a.Open();
  EXPECT_EQ(db->PortraitPic(0, 0, 1), db->IndexOfPic("hbd001"));
  EXPECT_EQ(db->PortraitPic(0, 0, 9), db->IndexOfPic("hbd00"));
  EXPECT_EQ(db->PortraitPic(0, 0, 16), db->IndexOfPic("hbd00"));
  EXPECT_EQ(db->PortraitPic(0, 0, 2), -1);
  EXPECT_EQ(db->PortraitPic(0, 3, 5), db->IndexOfPic("hbd305"));
  EXPECT_EQ(db->PortraitPic(1, 3, 5), db->IndexOfPic("hgd305"));
  EXPECT_EQ(db->PortraitPic(1, 0, 9), -1);
  EXPECT_EQ(db->PortraitPic(0, 4, 2), db->IndexOfPic("hgd4001"));
  EXPECT_EQ(db->PortraitPic(0, 4, 5), db->IndexOfPic("Nhb05"));
  EXPECT_EQ(db->PortraitPic(1, 4, 16), db->IndexOfPic("Nhg016"));
  EXPECT_EQ(db->PortraitPic(1, 4, 1), db->IndexOfPic("hgd6"));
  EXPECT_EQ(db->PortraitPic(0, 4, 1), -1);
  for (auto [s, p, f] : {std::tuple{2, 0, 1}, {-1, 0, 1}, {0, 5, 1}, {0, 0, 0}, {0, 0, 17}})
    EXPECT_EQ(db->PortraitPic(s, p, f), -1);
}

}  // namespace
