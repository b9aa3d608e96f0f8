#include "testserver/sect_lists.h"

#include <bit>

#include "net/net_common.h"
#include "platform/codepage.h"

namespace testserver {

namespace {

std::string Name16(const char* utf8) {
  std::string name = plat::Utf8ToGbk(utf8).substr(0, 16);
  std::string field(1, static_cast<char>(name.size()));
  field += name;
  field.resize(17, '\0');
  return field;
}

std::string Word(uint16_t v) {
  return PackInt16(static_cast<int16_t>(v));
}

std::string Double(double v) {
  std::string out;
  const auto bits = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

const std::vector<PardonEntry>& SamplePardons() {
  static const std::vector<PardonEntry> pardons = {
      {30011, "赵大", 1, 45},
      {30012, "钱二", 2, 120},
  };
  return pardons;
}

std::string PardonListBody() {
  std::string body(1, static_cast<char>(24));
  body += Word(static_cast<uint16_t>(SamplePardons().size()));
  for (const PardonEntry& p : SamplePardons()) {
    body += PackInt32(p.RoleId) + Name16(p.Name);
    body += static_cast<char>(p.Punishment);
    body += static_cast<char>(p.MinutesLeft);
  }
  return body;
}

std::string SectStockBody() {
  // Two of the sample restoratives and a blade, unsorted.
  struct Stock {
    uint16_t Item, Value;
    uint8_t Grade;
    uint16_t Count;
  };
  static constexpr Stock kStock[] = {{32003, 0, 0, 4}, {32001, 0, 0, 12}, {16001, 0, 1, 2}};
  std::string body(1, static_cast<char>(17));
  body += Word(static_cast<uint16_t>(std::size(kStock)));
  for (const Stock& s : kStock) {
    body += Word(s.Item) + Word(s.Value);
    body += static_cast<char>(s.Grade);
    body += Word(s.Count);
  }
  return body;
}

std::string PregnancyDatesBody() {
  // 2026/9/1 , 08:30:00 and 2027/5/28 , 08:30:00.
  return std::string(1, static_cast<char>(63)) + Double(46266.0 + 8.5 / 24) +
         Double(46535.0 + 8.5 / 24);
}

}  // namespace testserver
