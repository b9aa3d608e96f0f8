#include "foundation/util/id_number.h"

#include "platform/clock.h"

namespace {

constexpr size_t kIdLength = 18;
constexpr size_t kCoveredDigits = 17;
// Weight of position i (from 1) is 2^(18-i) mod 11.
constexpr int kWeights[kCoveredDigits] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr char kCheckChars[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
// The holder must have passed this birthday.
constexpr int kAdultAge = 18;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool FirstDigitsOnly(const std::string& number) {
  if (number.size() < kCoveredDigits) return false;
  for (size_t i = 0; i < kCoveredDigits; ++i)
    if (!IsDigit(number[i])) return false;
  return true;
}

// Positions count from 1, as the number's layout is described.
int Field(const std::string& number, size_t position, size_t length) {
  int v = 0;
  for (size_t i = position - 1; i < position - 1 + length; ++i) v = v * 10 + (number[i] - '0');
  return v;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

char IdCheckChar(const std::string& number) {
  if (!FirstDigitsOnly(number)) return '\0';
  int sum = 0;
  for (size_t i = 0; i < kCoveredDigits; ++i) sum += kWeights[i] * (number[i] - '0');
  return kCheckChars[sum % 11];
}

uint8_t CheckIdNumber(const std::string& number) {
  if (number.size() != kIdLength) return kIdBadLength;
  if (!FirstDigitsOnly(number)) return kIdBadCheckChar;
  const int century = Field(number, 7, 2);
  if (century < 18 || century > 20) return kIdBadCentury;
  const int year = Field(number, 7, 4);
  const int month = Field(number, 11, 2);
  const int day = Field(number, 13, 2);
  const char check = number[17] == 'x' ? 'X' : number[17];

  if (month < 1 || month > 12) return kIdBadMonth;
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      if (day < 1 || day > 30) return kIdBadDayOf30;
      break;
    case 2:
      if (day < 1 || day > (IsLeapYear(year) ? 29 : 28)) return kIdBadFebruaryDay;
      break;
    default:
      if (day < 1 || day > 31) return kIdBadDayOf31;
      break;
  }
  if (check != IdCheckChar(number)) return kIdBadCheckChar;

  // Of age only from the day after the 18th birthday.
  const plat::LocalTimeRec today = plat::LocalTime();
  const int adultYear = year + kAdultAge;
  const bool ofAge = adultYear < today.year ||
                     (adultYear == today.year &&
                      (month < today.month || (month == today.month && day < today.day)));
  return ofAge ? kIdAccepted : kIdMinor;
}
