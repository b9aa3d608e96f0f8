#include "net/net_utils.h"

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5_convert.h"
#include "foundation/util/civil_date.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/codepage.h"

#ifndef QEL_VERSION_TEXT
#define QEL_VERSION_TEXT ""
#endif

TlornTime::TlornTime() : FZero(plat::TickMs()) {}

uint32_t TlornTime::Elapsed() const {
  return plat::TickMs() - FZero;
}

void TlornTime::Start() {
  if (!FArmed) return;
  FMark = Elapsed();
  FArmed = false;
}

bool TlornTime::IsTimeUp(uint32_t n) {
  if (Elapsed() - FMark < n) return false;
  FArmed = true;
  return true;
}

// The mark is local wall-clock time: a clock set back makes Elapsed
// negative, and IsTimeUp then waits until the clock passes the mark again.
void TlornTime_New::Start() {
  FMark64 = LocalTimeMs64();
}
int64_t TlornTime_New::Elapsed() const {
  return LocalTimeMs64() - FMark64;
}
bool TlornTime_New::IsTimeUp(uint32_t n) const {
  const int64_t e = Elapsed();
  return e >= 0 && e >= static_cast<int64_t>(n);
}

int64_t LocalTimeMs64() {
  const plat::LocalTimeRec t = plat::LocalTime();
  return DaysSince1899(t.year, t.month, t.day) * 86400000 +
         (int64_t{t.hour} * 3600 + t.minute * 60 + t.second) * 1000 + t.millisecond;
}

int64_t ElapsedSinceMs64(int64_t mark) {
  return LocalTimeMs64() - mark;
}

int32_t StrToIntOrZero(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  if (i >= text.size()) return 0;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return 0;
  }
  if (neg) v = -v;
  if (v > 2147483647LL) return 0;
  return static_cast<int32_t>(v);
}

std::string StripSpacesLower(const std::string& text) {
  std::string r;
  r.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A double-byte character is copied whole: its second byte may look like
    // a letter or a space.
    if (static_cast<uint8_t>(c) >= 0x80) {
      r += c;
      if (i + 1 < text.size()) r += text[++i];
      continue;
    }
    if (c == ' ') continue;
    r += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return r;
}

bool IsAllDigits(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<uint8_t>(text[b]) <= 0x20) ++b;
  while (e > b && static_cast<uint8_t>(text[e - 1]) <= 0x20) --e;
  for (size_t i = b; i < e; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

void GetDelimitedField(const std::string& text, int n, char delimiter, std::string& field) {
  field.clear();
  if (text.empty() || n < 1) return;
  int index = 1;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(delimiter, start);
    if (index == n) {
      field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      return;
    }
    if (end == std::string::npos) return;
    start = end + 1;
    ++index;
  }
}

void FormatAccountNumber(const std::string& prefix, int64_t number, int digits, std::string& text) {
  if (digits < 5 || digits > 10) digits = 8;
  int64_t limit = 1;
  for (int i = 0; i < digits + 1; ++i) limit *= 10;
  if (number >= limit) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", digits, static_cast<long long>(number));
  text = prefix + buf;
}

void NormalizeAccount(const std::string& account, const std::string& prefix, std::string& text) {
  text = account;
  if (IsAllDigits(account)) {
    FormatAccountNumber(prefix, StrToIntOrZero(account), 8, text);
    return;
  }
  const std::string s = StripSpacesLower(account);
  if (s.size() >= 10) return;
  size_t d = 0;
  while (d < s.size() && !(s[d] >= '0' && s[d] <= '9')) ++d;
  const std::string lead = s.substr(0, d), rest = s.substr(d);
  if (rest.empty()) return;
  for (char c : rest)
    if (c < '0' || c > '9') return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08d", StrToIntOrZero(rest));
  text = lead + buf;
}

namespace {
const std::string& Unit(int i) {
  static const std::string units[] = {plat::Utf8ToGbk("天"), plat::Utf8ToGbk("时"),
                                      plat::Utf8ToGbk("分"), plat::Utf8ToGbk("秒"),
                                      plat::Utf8ToGbk("毫秒")};
  return units[i];
}
void Append(std::string& text, int64_t v, int unit) {
  text += std::to_string(v);
  text += Unit(unit);
}
}  // namespace

void FormatDurationMs(int64_t ms, bool withMilliseconds, std::string& text) {
  const int64_t s = ms / 1000;
  text.clear();
  if (s / 86400 >= 1) Append(text, s / 86400, 0);
  if ((s % 86400) / 3600 >= 1) Append(text, (s % 86400) / 3600, 1);
  if ((s % 3600) / 60 >= 1) Append(text, (s % 3600) / 60, 2);
  if (s % 60 >= 1) Append(text, s % 60, 3);
  if (withMilliseconds && ms - s * 1000 >= 1) Append(text, ms - s * 1000, 4);
}

void FormatDurationShortMs(int64_t ms, bool withMilliseconds, std::string& text) {
  const int64_t s = ms / 1000;
  const int64_t days = s / 86400, hours = (s % 86400) / 3600;
  text.clear();
  if (days >= 1) Append(text, days, 0);
  if (hours >= 1) Append(text, hours, 1);
  if (days != 0 || hours != 0) return;
  if ((s % 3600) / 60 >= 1) Append(text, (s % 3600) / 60, 2);
  if (s % 60 >= 1) Append(text, s % 60, 3);
  if (withMilliseconds && ms - s * 1000 >= 1) Append(text, ms - s * 1000, 4);
}

void GetFileVersionText(const std::string& /*fileName*/, std::string& text) {
  text = QEL_VERSION_TEXT;
}

std::string DateTimeToGBStr(int64_t localTimeMs64) {
  const TCivilDate date = CivilDateOfDay(localTimeMs64 / 86400000);
  const int64_t msOfDay = localTimeMs64 % 86400000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                static_cast<long long>(date.Year), static_cast<long long>(date.Month),
                static_cast<long long>(date.Day),
                static_cast<long long>(msOfDay / 3600000),
                static_cast<long long>(msOfDay / 60000 % 60),
                static_cast<long long>(msOfDay / 1000 % 60));
  return buf;
}
