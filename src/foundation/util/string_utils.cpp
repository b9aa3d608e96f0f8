#include "foundation/util/string_utils.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platform/codepage.h"
#include "platform/errors.h"

std::string GetLocalIPAddress() {
  char host[64] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return std::string();
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host, nullptr, &hints, &list) != 0 || !list) return std::string();
  std::string result;
  int read = 0;
  for (addrinfo* a = list; a && read < 11; a = a->ai_next, ++read) {
    char buf[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (::inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf)) result = buf;
  }
  ::freeaddrinfo(list);
  return result;
}

std::string ReverseBytes(const std::string& text) {
  return std::string(text.rbegin(), text.rend());
}

std::string TrimText(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<uint8_t>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<uint8_t>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

std::string ReplaceGbkChar(const std::string& text, const std::string& from,
                           const std::string& to) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    const size_t n = (b >= 0x81 && b <= 0xFE && i + 1 < text.size()) ? 2 : 1;
    if (n == 2 && text.compare(i, 2, from) == 0)
      out += to;
    else
      out.append(text, i, n);
    i += n;
  }
  return out;
}

std::string UpperCaseLetters(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t b = static_cast<uint8_t>(out[i]);
    if (b >= 0x81 && b <= 0xFE && i + 1 < out.size()) {
      ++i;  // a GBK character: its trail byte is no letter
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 32);
    }
  }
  return out;
}

std::string FormatDurationSec(int32_t seconds) {
  static const std::string kDay = plat::Utf8ToGbk("天");
  static const std::string kHour = plat::Utf8ToGbk("小时");
  static const std::string kMinute = plat::Utf8ToGbk("分");
  if (seconds <= 0) return std::string();
  const int32_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60;
  std::string out;
  if (d > 0) out += std::to_string(d) + kDay;
  if (h > 0) out += std::to_string(h) + kHour;
  if (m > 0) out += std::to_string(m) + kMinute;
  return out;
}

void WrapText(std::string& text, uint8_t width) {
  if (text.size() > 65535) throw ERangeError();
  size_t p = 0;  // 0-based position of the byte at 1-based p + 1
  unsigned c = 1;
  while (p + 1 < text.size()) {
    if (text[p] == '\r') c = 1;
    if (c >= width) {
      if (text.size() >= 65535) throw ERangeError();
      text.insert(p, 1, '\r');
      ++p;
      c = 1;
    }
    if (static_cast<uint8_t>(text[p]) > 0x7E) {
      p += 2;
      c += 2;
    } else {
      ++p;
      ++c;
    }
  }
}

bool IsDigitString(const std::string& text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

void SortBytes(std::span<uint8_t> a, int32_t highest) {
  if (highest < 1) return;
  if (static_cast<size_t>(highest) >= a.size()) throw ERangeError();
  for (int32_t i = 1; i <= highest; ++i)
    for (int32_t j = i; j > 0 && a[j] < a[j - 1]; --j) std::swap(a[j], a[j - 1]);
}

int QuadrantOf(int32_t ox, int32_t oy, int32_t px, int32_t py) {
  if (px == ox && py == oy) return 0;
  if (px >= ox && py <= oy) return 1;
  if (px >= ox && py >= oy) return 2;
  if (px <= ox && py >= oy) return 3;
  return 4;
}
