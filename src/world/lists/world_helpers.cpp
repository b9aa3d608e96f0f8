#include "world/lists/world_helpers.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/world_services.h"

bool IsItemKind42(uint8_t kind) {
  return kind == 42;
}

bool IsForbiddenNameChar(int type, uint8_t first, uint8_t second) {
  if (type == 1) return first == 0 || first == 0x20;
  if (type != 2) return false;
  static const uint16_t kPairs[] = {
      0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8,
      0xA1C9, 0xA1DF, 0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE,
      0xA3F8, 0xC6BF, 0xC6D9, 0xC73E, 0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF,
      0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3, 0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9,
      0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC, 0xFCDE, 0xFCF8,
      0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};
  const uint16_t pair = static_cast<uint16_t>(first << 8 | second);
  return std::find(std::begin(kPairs), std::end(kPairs), pair) != std::end(kPairs);
}

namespace {
int Sign(double v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
}  // namespace

int DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double t = 0.41421;
  const double X = static_cast<double>(x1) - x2;
  const double Y = static_cast<double>(y2) - y1;
  const int s1 = Sign(t * X - Y), s2 = Sign(X - t * Y), s3 = Sign(X + t * Y), s4 = Sign(t * X + Y);
  int r = 0;
  if (s4 >= 0 && s3 < 0) r = 1;
  if (s1 <= 0 && s4 < 0) r = 2;
  if (s2 <= 0 && s1 > 0) r = 3;
  if (s3 <= 0 && s2 > 0) r = 4;
  if (s4 <= 0 && s3 > 0) r = 5;
  if (s1 >= 0 && s4 > 0) r = 6;
  if (s2 >= 0 && s1 < 0) r = 7;
  return (r + 4) % 8;
}

int32_t CityNumberOfMap(int32_t m) {
  const int32_t h = m / 100;
  if (h == 13 || h == 28 || h == 33 || h == 81 || h == 107) return h;
  if (m % 1000 == 0) return m / 1000;
  if (m == 9852) return 98;
  if (m == 9804) return 7;
  return -1;
}

int32_t CurrentCityNumber() {
  return CityNumberOfMap(qel_SceneService ? qel_SceneService->CurrentMap() : 0);
}

TChatLinkResult ResolveChatItemLinks(const std::string& text, const TChatLinkRules& rules) {
  TChatLinkResult out;
  const std::string open = plat::Utf8ToGbk("【"), close = plat::Utf8ToGbk("】");
  size_t raw = 0;
  // Copies raw bytes [raw, end) as they stand.
  auto copyTo = [&](size_t end) {
    for (; raw < end; ++raw) {
      out.RawOffset.push_back(raw);
      out.Text.push_back(text[raw]);
    }
  };
  while (true) {
    const size_t at = text.find('\0', raw);
    if (at == std::string::npos || text.size() < at + 6) break;
    TItemLinkBytes link{};
    for (size_t i = 0; i < link.size(); ++i) link[i] = static_cast<uint8_t>(text[at + 1 + i]);
    const bool passes = !rules.Passes || rules.Passes(link);
    if (passes && out.Links.size() >= rules.MaxLinks) {
      if (rules.RefuseOverMax) {
        out.Refused = true;
        return out;
      }
      break;
    }
    uint16_t index = 0;
    const ItemRecord& r = GetItemRecord(lebytes::U16(link.data(), 0), index);
    if (passes && rules.StopAtEmptyName && r.Name.Text().empty()) break;
    copyTo(at);
    if (passes) {
      TChatItemLink l;
      l.Text = open + r.Name.Text() + close;
      l.Bytes = link;
      l.Pos = out.Text.size();
      l.RawPos = at;
      out.Text += l.Text;
      out.RawOffset.insert(out.RawOffset.end(), l.Text.size(), at);
      out.Links.push_back(std::move(l));
    }
    raw = at + 6;
  }
  copyTo(text.size());
  out.RawOffset.push_back(text.size());
  return out;
}

std::string ExpandChatItemLinks(const std::string& text, LinkScope scope) {
  TChatLinkRules rules;
  if (scope == LinkScope::OnlyAttached)
    rules.Passes = [](const TItemLinkBytes& link) {
      return qel_NoticeLogService &&
             qel_NoticeLogService->IsAttachedItemLink(std::string(1, '\0') +
                                                      std::string(link.begin(), link.end()));
    };
  return ResolveChatItemLinks(text, rules).Text;
}
