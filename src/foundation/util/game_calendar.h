#pragma once
// The game calendar in the short forms the windows show (month and day,
// the double hour and its quarter), and the small text helpers the feature
// windows share: cutting a GBK text without splitting a double-byte
// character, padding to a fixed width, and the records' short strings.
//
// A game clock count is an unsigned count of game-time units: 8 a double
// hour, 96 a day, 2880 a month of 30 days, 34560 a year of 12 months.
#include <array>
#include <cstdint>
#include <string>

struct TGameDate {
  uint8_t Year = 0;   // count div 34560, not shifted: count 0 is year 0
  uint8_t Month = 0;  // 1..12
  uint8_t Day = 0;    // 1..30
};

// The last count whose year still fits a byte (year 255, 12-30, 亥 7).
constexpr uint32_t kLastGameDateCount = 256u * 34560u - 1u;

// Raises ERangeError for a count past kLastGameDateCount.
TGameDate DecodeGameDate(uint32_t count);
// The decimal number, with one space in front for 0..9.
std::string PadDayNumber(uint8_t n);
// Mode 1 "M月D日"; 2 the year; 3 the month; 4 the day; 5 the double hour
// number; 6 the quarter; any other "M月D日" + branch + "时" + quarter + "刻"
// (GBK). Raises ERangeError like DecodeGameDate.
std::string FormatGameDatePart(uint32_t count, int mode);
// The twelve earthly branches of the double hours 0..11 (GBK).
const std::array<std::string, 12>& DoubleHourNames();

// The longest prefix of at most n bytes that does not end inside a
// double-byte character (a byte of 0x80 or more starts one); the whole text
// when n reaches its length, nothing when n is 0 or less.
std::string CutGbkPrefix(const std::string& text, int64_t n);
// printf's "%Ns" and "%-Ns": the text right- or left-aligned in n columns
// with spaces; a longer text is kept whole.
std::string PadTextLeft(const std::string& text, size_t n);
std::string PadTextRight(const std::string& text, size_t n);
// A short string[N] as records and messages carry it: a length byte and N
// bytes, the text cut to N bytes without splitting a character and the
// rest zero.
std::string PackShortString(const std::string& text, size_t n);
// The text of a short string[N] at `at` of a byte block: the length byte
// is bounded by N and by the block's end.
std::string ReadShortString(const std::string& block, size_t at, size_t n);
