#include "foundation/system/windows_sys_version.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
  uint32_t major, minor;
  uint8_t productType;
  uint16_t suite;
  uint16_t arch;
  int32_t serverR2;
  uint8_t code;
};

TEST(WindowsSysVersion, ClassifiesEveryRowAndItsEdges) {
  const VersionCase cases[] = {
      {4, 0, 1, 0, 0, 0, 1},
      {4, 1, 1, 0, 0, 0, 2},
      {4, 9, 1, 0, 0, 0, 3},
      {4, 2, 1, 0, 0, 0, 0},
      {5, 0, 1, 0, 0, 0, 4},
      {5, 0, 3, 0, 0, 0, 5},
      {5, 1, 3, 0, 0, 0, 6},
      // An x64 workstation of 5.2 is 7 whatever the suite and SM_SERVERR2 say.
      {5, 2, 1, 0x8000, 9, 1, 7},
      {5, 2, 1, 0, 9, 0, 7},
      // Suite mask exactly 0x8000 wins over SM_SERVERR2; other bits with it do not.
      {5, 2, 3, 0x8000, 0, 1, 9},
      {5, 2, 1, 0x8000, 0, 0, 9},
      {5, 2, 3, 0x8010, 0, 1, 10},
      {5, 2, 3, 0x8010, 0, 0, 8},
      {5, 2, 3, 0, 9, 0, 8},
      {6, 0, 1, 0, 0, 0, 11},
      {6, 0, 2, 0, 0, 0, 12},
      {6, 1, 1, 0, 0, 0, 14},
      {6, 1, 3, 0, 0, 0, 13},
      {6, 2, 1, 0, 0, 0, 15},
      {6, 2, 3, 0, 0, 0, 16},
      {6, 3, 1, 0, 0, 0, 17},
      {6, 3, 3, 0, 0, 0, 0},
      {6, 4, 1, 0, 0, 0, 0},
      {10, 0, 1, 0, 9, 0, 0},
      {3, 51, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TOsVersionInfoEx info;
    info.dwOSVersionInfoSize = kOsVersionInfoExSize;
    info.dwMajorVersion = c.major;
    info.dwMinorVersion = c.minor;
    info.wProductType = c.productType;
    info.wSuiteMask = c.suite;
    EXPECT_EQ(ClassifyWindowsVersion(info, c.arch, c.serverR2), c.code)
        << c.major << "." << c.minor << " type " << int(c.productType) << " suite " << c.suite;
  }
}

TEST(WindowsSysVersion, TheQueryFailsOnThisPlatformSoTheCodeIsZero) {
  TOsVersionInfoEx info;
  info.dwMajorVersion = 6;
  EXPECT_FALSE(GetOsVersionInfo(info));
  EXPECT_EQ(info.dwOSVersionInfoSize, 0u);
  EXPECT_EQ(info.dwMajorVersion, 0u);  // cleared first
  EXPECT_EQ(GetWindowsVersionCode(), 0);
}

}  // namespace
