#pragma once
// The client-side check of an 18-character resident identity number before
// the real-name registration is sent: layout, birth date, the GB 11643 check
// character (ISO 7064 MOD 11-2) and an age of at least 18 on today's local
// date.
#include <cstdint>
#include <string>

// Result codes of CheckIdNumber.
enum : uint8_t {
  kIdAccepted = 0,
  kIdBadLength = 1,
  kIdBadCentury = 2,
  kIdBadMonth = 3,
  kIdBadDayOf31 = 4,
  kIdBadDayOf30 = 5,
  kIdBadFebruaryDay = 6,
  kIdBadCheckChar = 7,
  kIdMinor = 8,
};

// The expected check character ('0'..'9' or 'X') of the first 17
// characters; '\0' when there are fewer than 17 or one of them is not a
// decimal digit, so that it matches no check character.
char IdCheckChar(const std::string& number);

// 0 accepted, 1..7 malformed, 8 the holder is not yet 18 (see the codes
// above). A character other than a decimal digit among the first 17 answers
// kIdBadCheckChar right after the length check: no check character can be
// computed for such a number.
uint8_t CheckIdNumber(const std::string& number);
