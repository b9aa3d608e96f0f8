#include "foundation/util/calendar_directions.h"

#include <limits>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

constexpr uint32_t kGameTicksPerDoubleHour = 8, kGameTicksPerDay = 96, kGameTicksPerMonth = 2880,
                   kGameTicksPerYear = 34560, kGameYears = 256;
// tan 22.5 degrees, to the five places the sector borders were drawn with.
constexpr double kSectorTan = 0.41421;
constexpr int32_t kLineSideValue = 30000;

int32_t LineSideSign(double v) {
  return v > 0 ? kLineSideValue : (v < 0 ? -kLineSideValue : 0);
}

int32_t DirectionDifference(int32_t a, int32_t b) {
  const int64_t d = static_cast<int64_t>(a) - b;
  if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
    throw ERangeError("Range check error");
  return static_cast<int32_t>(d);
}

}  // namespace

std::string FormatGameDate(uint32_t ticks) {
  static const char* const kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                            "午", "未", "申", "酉", "戌", "亥"};
  // The calendar counts its years in a byte: past 256 years a time has no
  // date, as in the month-and-day texts (FormatGameDatePart).
  if (ticks / kGameTicksPerYear >= kGameYears) throw ERangeError();
  const std::string text = "苍澜" + std::to_string(ticks / kGameTicksPerYear + 1) + "年" +
                           std::to_string(ticks % kGameTicksPerYear / kGameTicksPerMonth + 1) + "月" +
                           std::to_string(ticks % kGameTicksPerMonth / kGameTicksPerDay + 1) + "日" +
                           kBranches[ticks % kGameTicksPerDay / kGameTicksPerDoubleHour] + "时" +
                           std::to_string(ticks % kGameTicksPerDoubleHour) + "刻";
  return plat::Utf8ToGbk(text);
}

int32_t TestLineSide1(int64_t dx, int64_t dy) {
  return LineSideSign(kSectorTan * static_cast<double>(dx) - static_cast<double>(dy));
}
int32_t TestLineSide2(int64_t dx, int64_t dy) {
  return LineSideSign(static_cast<double>(dx) - kSectorTan * static_cast<double>(dy));
}
int32_t TestLineSide3(int64_t dx, int64_t dy) {
  return LineSideSign(static_cast<double>(dx) + kSectorTan * static_cast<double>(dy));
}
int32_t TestLineSide4(int64_t dx, int64_t dy) {
  return LineSideSign(kSectorTan * static_cast<double>(dx) + static_cast<double>(dy));
}

int32_t GetDirectionSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t dx = DirectionDifference(x1, x2);
  const int32_t dy = DirectionDifference(y2, y1);  // positive: point 1 above
  const int32_t a = TestLineSide1(dx, dy), b = TestLineSide2(dx, dy), c = TestLineSide3(dx, dy),
                d = TestLineSide4(dx, dy);
  // On a border line more than one test holds: the last one wins.
  int32_t sector = 0;
  if (c >= 0 && b < 0) sector = 0;
  if (d >= 0 && c < 0) sector = 1;
  if (a <= 0 && d < 0) sector = 2;
  if (b <= 0 && a > 0) sector = 3;
  if (c <= 0 && b > 0) sector = 4;
  if (d <= 0 && c > 0) sector = 5;
  if (a >= 0 && d > 0) sector = 6;
  if (b >= 0 && a < 0) sector = 7;
  return sector;
}

int32_t GetFacingDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return (GetDirectionSector(x1, y1, x2, y2) + 4) % 8;
}

bool IsGiftBag3Kind(uint8_t kind) {
  return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39);
}

bool IsGiftBag4Kind(uint8_t kind) {
  return kind == 34;
}
