#include "platform/memory_status.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryStatus, ReadsMemTotal) {
  EXPECT_EQ(plat::ParseMemTotalKB("MemFree:  100 kB\nMemTotal:       16318292 kB\n"), 16318292);
  EXPECT_EQ(plat::ParseMemTotalKB("MemFree: 5 kB\n"), 0);
  EXPECT_EQ(plat::ParseMemTotalKB("MemTotal: x kB\n"), 0);
  EXPECT_EQ(plat::ParseMemTotalKB("MemTotal: 99999999999999999999999 kB\n"), 0);
  EXPECT_GT(plat::InstalledMemoryKB(), 0);
}

TEST(MemoryStatus, ClassesAtTheirBounds) {
  const struct {
    int64_t kb;
    int32_t memory, video;
  } cases[] = {{0, 0, 0},     {2400, 0, 0},   {2401, 0, 1},  {6300, 0, 1},
               {6301, 0, 2},  {50000, 0, 2},  {50001, 1, 2}, {80000, 1, 2},
               {80001, 2, 2}, {150000, 2, 2}, {150001, 3, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::MemoryClassFromKB(c.kb), c.memory) << c.kb;
    EXPECT_EQ(plat::VideoMemoryClassFromKB(c.kb), c.video) << c.kb;
  }
}

TEST(MemoryStatus, VideoMemoryFigureCanBeChanged) {
  EXPECT_EQ(plat::FreeVideoMemoryKB(), plat::kDefaultFreeVideoMemoryKB);
  plat::SetFreeVideoMemoryKB(2000);
  EXPECT_EQ(plat::VideoMemoryClassFromKB(plat::FreeVideoMemoryKB()), 0);
  plat::SetFreeVideoMemoryKB(plat::kDefaultFreeVideoMemoryKB);
}

}  // namespace
