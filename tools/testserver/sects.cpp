#include "testserver/sects.h"

#include <algorithm>

#include "features/social/sect/sect_feature_form.h"
#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

// A short string of max bytes after its length byte.
std::string SectField(const std::string& text, size_t max) {
  const size_t n = std::min(text.size(), max);
  std::string f(1, static_cast<char>(n));
  f += text.substr(0, n);
  f.resize(max + 1, '\0');
  return f;
}

std::string SectU16(uint16_t v) {
  return PackInt16(static_cast<int16_t>(v));
}

std::string SectGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The sect's members besides the founder: formal ones and a probationer.
constexpr struct {
  const char* Name;
  const char* Title;
  uint8_t Formal;
} kMembers[] = {{"赵大", "大弟子", 1}, {"钱二", "二弟子", 1}, {"孙三", "三弟子", 1}, {"李四", "新人", 0}};

std::string Body(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

std::string StatusBody(const SectState& s) {
  std::string b = PackInt32(0) + SectField(SectGbk("掌门"), 16) + SectField(SectGbk("掌门"), 16);
  b += std::string(2, '\0') + SectField(s.Name, 8);
  b += PackInt32(880000) + PackInt32(12000) + PackInt32(3600 * 24 * 40) + PackInt32(3600 * 24 * 12);
  b += SectU16(static_cast<uint16_t>(std::size(kMembers) + 1));
  b += static_cast<char>(s.Points);
  b += static_cast<char>(3);
  b += PackInt32(7);
  for (int16_t v : s.Features) b += SectU16(static_cast<uint16_t>(v));
  b += std::string(1, '\0') + SectU16(0) + SectU16(0) + SectU16(0) + SectU16(0) + SectU16(0);
  for (size_t i = 0; i < 8; ++i) b += SectField(s.Holders[i] != 0 ? SectGbk(kMembers[i % 3].Name) : "", 16);
  b += SectU16(static_cast<uint16_t>(std::size(kMembers)));
  for (const auto& m : kMembers)
    b += SectField(SectGbk(m.Name), 16) + SectField(SectGbk(m.Title), 8) + static_cast<char>(m.Formal);
  return Body(7, b);
}

std::string RulesBody(const SectState& s) {
  std::string b;
  for (const std::string& r : s.Rules) b += SectField(r, 100);
  for (const std::string& p : s.Punishments) b += p.empty() ? std::string(11, '\0') : p.substr(0, 11);
  return Body(6, b);
}

std::string NotesBody(const SectState& s) {
  std::string b;
  for (const std::string& n : s.Notes) b += SectField(n, 116);
  return Body(27, b);
}

std::string FeaturesBody(const SectState& s) {
  std::string b(1, static_cast<char>(s.Points));
  for (int16_t v : s.Features) b += SectU16(static_cast<uint16_t>(v));
  return Body(20, b);
}

// Number, length, text entries of a change list, each cut to the field.
template <size_t N>
void ApplyTexts(const std::string& list, std::array<std::string, N>& texts, size_t max) {
  for (size_t at = 0; at + 2 <= list.size();) {
    const size_t n = static_cast<uint8_t>(list[at]);
    const size_t len = static_cast<uint8_t>(list[at + 1]);
    at += 2;
    if (at + len > list.size()) return;
    if (n >= 1 && n <= N) texts[n - 1] = list.substr(at, std::min(len, max));
    at += len;
  }
}

}  // namespace

std::string SectFoundingVotesBody() {
  return Body(39, SectU16(12));
}

bool IsSectRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != 161) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case 1: case 2: case 3: case 4: case 7: case 8: case 9: case 20: case 22: case 24: case 25: case 31:
      return true;
    default:
      return false;
  }
}

std::vector<std::pair<uint8_t, std::string>> SectAnswer(const std::string& body, int32_t ownId,
                                                        SectState& s) {
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  if (sub == 31) return {{191, SectFoundingVotesBody()}};
  if (sub == 1) {
    if (s.Founded || rest.empty()) return {};
    s.Founded = true;
    s.Leader = ownId;
    s.Name = rest.substr(0, 8);
    s.Features = FeaturePresetTable[kPlayerSectKind - 1];
    s.Rules[0] = SectGbk("尊师重道，不得欺凌同门");
    s.Notes[0] = SectGbk("开派大典      ") + "  " + SectGbk("本门今日开山立派");
    return {{191, Body(1, PackInt32(ownId) + SectU16(kPlayerSectId) + static_cast<char>(kPlayerSectKind) + s.Name)}};
  }
  if (!s.Founded) return {};
  const bool leader = ownId == s.Leader;
  switch (sub) {
    case 9:
      return {{191, StatusBody(s)}};
    case 8:
      return {{191, RulesBody(s)}};
    case 22:
      return {{191, FeaturesBody(s)}};
    case 24:
      return {{191, NotesBody(s)}};
    default:
      break;
  }
  // The rest are the leader's changes.
  if (!leader) {
    ++s.Refused;
    return {};
  }
  if (sub == 2) ApplyTexts(rest, s.Rules, 100);
  if (sub == 25) ApplyTexts(rest, s.Notes, 116);
  if (sub == 3)
    for (size_t at = 0; at + 12 <= rest.size(); at += 12) {
      const uint8_t n = static_cast<uint8_t>(rest[at]);
      if (n >= 1 && n <= 5) s.Punishments[n - 1] = rest.substr(at + 1, 11);
    }
  if (sub == 4 && !rest.empty() && rest[0] >= 1 && rest[0] <= 5) s.Punishments[static_cast<size_t>(rest[0] - 1)].clear();
  if (sub == 7)
    for (size_t i = 0; i < 8 && 4 * i + 4 <= rest.size(); ++i)
      s.Holders[i] = static_cast<int32_t>(static_cast<uint8_t>(rest[4 * i]) | static_cast<uint8_t>(rest[4 * i + 1]) << 8 |
                                          static_cast<uint8_t>(rest[4 * i + 2]) << 16 |
                                          static_cast<uint32_t>(static_cast<uint8_t>(rest[4 * i + 3])) << 24);
  if (sub == 20 && rest.size() >= 21) {
    s.Points = static_cast<uint8_t>(rest[0]);
    for (size_t i = 0; i < 10; ++i)
      s.Features[i] = static_cast<int16_t>(static_cast<uint8_t>(rest[1 + 2 * i]) | static_cast<uint8_t>(rest[2 + 2 * i]) << 8);
    return {{191, Body(18, std::string(1, '\x01'))}};
  }
  return {};
}

}  // namespace testserver
