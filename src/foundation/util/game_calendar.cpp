#include "foundation/util/game_calendar.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

constexpr uint32_t kUnitsPerDay = 96, kUnitsPerMonth = 2880, kUnitsPerYear = 34560;
constexpr uint32_t kUnitsPerDoubleHour = 8;

std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

}  // namespace

TGameDate DecodeGameDate(uint32_t count) {
  if (count > kLastGameDateCount) throw ERangeError();
  TGameDate d;
  d.Year = static_cast<uint8_t>(count / kUnitsPerYear);
  d.Month = static_cast<uint8_t>(count % kUnitsPerYear / kUnitsPerMonth + 1);
  d.Day = static_cast<uint8_t>(count % kUnitsPerMonth / kUnitsPerDay + 1);
  return d;
}

std::string PadDayNumber(uint8_t n) {
  return (n <= 9 ? " " : "") + std::to_string(n);
}

const std::array<std::string, 12>& DoubleHourNames() {
  static const std::array<std::string, 12> names = {
      Gbk("子"), Gbk("丑"), Gbk("寅"), Gbk("卯"), Gbk("辰"), Gbk("巳"),
      Gbk("午"), Gbk("未"), Gbk("申"), Gbk("酉"), Gbk("戌"), Gbk("亥")};
  return names;
}

std::string FormatGameDatePart(uint32_t count, int mode) {
  const TGameDate d = DecodeGameDate(count);
  const uint32_t inDay = count % kUnitsPerDay;
  const auto hour = static_cast<uint8_t>(inDay / kUnitsPerDoubleHour);
  const auto quarter = static_cast<uint8_t>(inDay % kUnitsPerDoubleHour);
  const std::string monthDay =
      PadDayNumber(d.Month) + Gbk("月") + PadDayNumber(d.Day) + Gbk("日");
  switch (mode) {
    case 1:
      return monthDay;
    case 2:
      return std::to_string(d.Year);
    case 3:
      return PadDayNumber(d.Month);
    case 4:
      return PadDayNumber(d.Day);
    case 5:
      return PadDayNumber(hour);
    case 6:
      return PadDayNumber(quarter);
    default:
      return monthDay + DoubleHourNames()[hour] + Gbk("时") + std::to_string(quarter) + Gbk("刻");
  }
}

std::string CutGbkPrefix(const std::string& text, int64_t n) {
  if (n <= 0) return {};
  if (static_cast<uint64_t>(n) >= text.size()) return text;
  size_t end = 0;
  while (end < text.size()) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 0x80 ? 2 : 1;
    if (end + step > static_cast<uint64_t>(n)) break;
    end += step;
  }
  return text.substr(0, end);
}

std::string PadTextLeft(const std::string& text, size_t n) {
  return text.size() >= n ? text : std::string(n - text.size(), ' ') + text;
}

std::string PadTextRight(const std::string& text, size_t n) {
  return text.size() >= n ? text : text + std::string(n - text.size(), ' ');
}

std::string PackShortString(const std::string& text, size_t n) {
  const std::string cut = CutGbkPrefix(text, static_cast<int64_t>(std::min<size_t>(n, 255)));
  std::string out(1 + n, '\0');
  out[0] = static_cast<char>(cut.size());
  std::copy(cut.begin(), cut.end(), out.begin() + 1);
  return out;
}

std::string ReadShortString(const std::string& block, size_t at, size_t n) {
  if (at >= block.size()) return {};
  const size_t len = std::min<size_t>(static_cast<uint8_t>(block[at]), n);
  const size_t avail = block.size() - at - 1;
  return block.substr(at + 1, std::min(len, avail));
}
