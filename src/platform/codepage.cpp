#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/codepage_script_map.h"

namespace plat {

namespace {

// Opening a converter costs far more than a short conversion, and the script
// mapping converts one character at a time: converters are kept per thread
// and reset before each use.
iconv_t OpenConverter(const char* from, const char* to) {
  struct Cached {
    std::string from, to;
    iconv_t cd;
  };
  struct Cache {
    std::vector<Cached> entries;
    ~Cache() {
      for (Cached& c : entries) ::iconv_close(c.cd);
    }
  };
  thread_local Cache cache;
  for (Cached& c : cache.entries)
    if (c.from == from && c.to == to) {
      ::iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
      return c.cd;
    }
  iconv_t cd = ::iconv_open(to, from);
  if (cd != reinterpret_cast<iconv_t>(-1)) cache.entries.push_back({from, to, cd});
  return cd;
}

// Runs iconv over the input; a sequence that cannot be converted is replaced
// by the replacement text and skipped by skipBytes bytes.
std::string RunIconv(const std::string& text, const char* from, const char* to,
                     const std::string& replacement, size_t skipBytes) {
  iconv_t cd = OpenConverter(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  out.reserve(text.size() * 2 + 8);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buf[1024];
  while (inLeft > 0) {
    char* o = buf;
    size_t oLeft = sizeof buf;
    size_t r = ::iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buf, static_cast<size_t>(o - buf));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An invalid, incomplete or unmappable sequence: replace it and go on.
      out += replacement;
      const size_t skip = std::min(skipBytes, inLeft);
      in += skip;
      inLeft -= skip;
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  char* o = buf;
  size_t oLeft = sizeof buf;
  ::iconv(cd, nullptr, nullptr, &o, &oLeft);
  out.append(buf, static_cast<size_t>(o - buf));
  return out;
}

const char* IconvName(int codePage) {
  // CP950 knows the ETEN additions of Big5 that the fonts carry (0xF9D6..).
  return codePage == kCodePageBig5 ? "CP950" : "CP936";
}

const ScriptPair* FindPair(const ScriptPair* pairs, size_t count, uint16_t cp) {
  const ScriptPair* end = pairs + count;
  const ScriptPair* it =
      std::lower_bound(pairs, end, cp, [](const ScriptPair& p, uint16_t v) { return p.from < v; });
  return it != end && it->from == cp ? it : nullptr;
}

}  // namespace

std::string ConvertEncoding(const std::string& text, const char* from, const char* to) {
  // The windows convert their UTF-8 captions to GBK every time they paint:
  // short texts of that one direction are kept with their conversion. A
  // longer text (a letter, a page of rules) is converted each time; past
  // the count, the kept ones are dropped and the memo starts again, so that
  // texts from outside cannot grow it.
  constexpr size_t kKeptBytesMax = 256;
  constexpr size_t kKeptMax = 4096;
  if (text.size() > kKeptBytesMax || std::strcmp(from, "UTF-8") != 0 || std::strcmp(to, "GBK") != 0)
    return RunIconv(text, from, to, "?", 1);
  thread_local std::unordered_map<std::string, std::string> kept;
  if (const auto it = kept.find(text); it != kept.end()) return it->second;
  if (kept.size() >= kKeptMax) kept.clear();
  return kept.emplace(text, RunIconv(text, from, to, "?", 1)).first->second;
}

std::u16string MultiByteToWideChar(int codePage, const std::string& text) {
  const std::string bytes =
      RunIconv(text, IconvName(codePage), "UTF-16LE", std::string("?\0", 2), 1);
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                   (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
  return out;
}

std::string WideCharToMultiByte(int codePage, const std::u16string& text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return RunIconv(bytes, "UTF-16LE", IconvName(codePage), "?", 2);
}

std::string LCMapStringA(uint32_t locale, uint32_t flags, const std::string& gbText) {
  const ScriptPair* pairs = nullptr;
  size_t count = 0;
  if (locale == kLocaleChinesePRC && flags == LCMAP_SIMPLIFIED_CHINESE) {
    pairs = kTraditionalToSimplified;
    count = kTraditionalToSimplifiedCount;
  } else if (locale == kLocaleChinesePRC && flags == LCMAP_TRADITIONAL_CHINESE) {
    pairs = kSimplifiedToTraditional;
    count = kSimplifiedToTraditionalCount;
  } else {
    return gbText;
  }
  // Character by character, so that bytes GBK cannot read stay as they were.
  std::string out;
  out.reserve(gbText.size());
  size_t i = 0;
  while (i < gbText.size()) {
    const uint8_t lead = static_cast<uint8_t>(gbText[i]);
    if (lead < 0x81 || lead == 0xFF || i + 1 >= gbText.size()) {
      out.push_back(gbText[i++]);
      continue;
    }
    const std::string ch = gbText.substr(i, 2);
    const std::u16string wide = MultiByteToWideChar(kCodePageGBK, ch);
    const ScriptPair* p = wide.size() == 1 ? FindPair(pairs, count, wide[0]) : nullptr;
    std::string mapped = p ? WideCharToMultiByte(kCodePageGBK, std::u16string(1, p->to)) : ch;
    if (mapped.size() != 2) mapped = ch;  // no GBK code for the other form
    out += mapped;
    i += 2;
  }
  return out;
}

uint32_t LocaleIdFromName(const std::string& name) {
  struct Known {
    const char* prefix;
    uint32_t lcid;
  };
  static const Known kKnown[] = {
      {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004},
      {"zh_MO", 0x1404}, {"en_US", 0x0409}, {"en_GB", 0x0809}, {"ja_JP", 0x0411},
      {"ko_KR", 0x0412}, {"de_DE", 0x0407}, {"fr_FR", 0x040C}, {"en", 0x0409},
  };
  for (const Known& k : kKnown)
    if (name.rfind(k.prefix, 0) == 0) return k.lcid;
  return 0;
}

uint32_t SystemLocaleId() {
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return LocaleIdFromName(v);
  }
  return 0;
}

}  // namespace plat
