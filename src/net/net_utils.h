#pragma once
// The server link's utility module: the two stopwatches, the text helpers of
// the request builders and start-up (field splitting, digit tests, the login
// account normaliser, duration texts), the program's version text and the
// locale switch for texts handed to the operating system.
#include <cstdint>
#include <string>

#include "foundation/text/locale_text.h"

// A stopwatch on the monotonic millisecond clock. Start arms an interval
// once; IsTimeUp ends it, so that the next Start begins a new one.
class TlornTime {
 public:
  TlornTime();
  uint32_t Elapsed() const;
  void Start();
  bool IsTimeUp(uint32_t n);

 private:
  uint32_t FZero;
  uint32_t FMark = 0;
  bool FArmed = true;
};

// A 64-bit stopwatch on the local wall clock that does not re-arm: the
// interval runs from the last Start until the next. Its mark is 0 until the
// first Start, so IsTimeUp is true at once for any interval.
class TlornTime_New {
 public:
  void Reset() { FMark64 = 0; }
  void Start();
  int64_t Elapsed() const;
  bool IsTimeUp(uint32_t n) const;

 private:
  int64_t FMark64 = 0;
};

// The local wall-clock time in ms since 30 December 1899 (dates only).
int64_t LocalTimeMs64();
int64_t ElapsedSinceMs64(int64_t mark);

int32_t StrToIntOrZero(const std::string& text);
std::string StripSpacesLower(const std::string& text);
bool IsAllDigits(const std::string& text);
void GetDelimitedField(const std::string& text, int n, char delimiter, std::string& field);
void FormatAccountNumber(const std::string& prefix, int64_t number, int digits, std::string& text);
void NormalizeAccount(const std::string& account, const std::string& prefix, std::string& text);
void FormatDurationMs(int64_t ms, bool withMilliseconds, std::string& text);
void FormatDurationShortMs(int64_t ms, bool withMilliseconds, std::string& text);

// The program's version text (compiled in as QEL_VERSION_TEXT); the file
// name is kept for the callers' sake.
void GetFileVersionText(const std::string& fileName, std::string& text);

std::string DateTimeToGBStr(int64_t localTimeMs64);

inline bool HasAllBits(uint32_t value, uint32_t mask) {
  return (value & mask) == mask;
}
inline bool HasAllBits(uint16_t value, uint16_t mask) {
  return (value & mask) == mask;
}
inline bool HasAllBits(uint8_t value, uint8_t mask) {
  return (value & mask) == mask;
}
