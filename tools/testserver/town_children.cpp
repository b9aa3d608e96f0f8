// The town's children: a boy beside the man at the well's east side and a
// girl with the flower girl (message 191, sub-code 82), and the returning
// player's own son (sub-code 68), who follows him.
#include <string>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "sampledata/child_route_writer.h"
#include "testserver/population.h"
#include "world/man/children.h"

namespace testserver {

namespace {

constexpr uint8_t kChildListSub = 82;
constexpr uint8_t kOwnChildSub = 68;
constexpr uint8_t kKidListSub = 101;
constexpr uint8_t kKidOnCityWalk = 5;

std::string ChildU16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

std::string ChildShort(const std::string& text, size_t capacity) {
  std::string s = text.substr(0, capacity);
  std::string out(1, static_cast<char>(s.size()));
  out += s;
  out.resize(capacity + 1, '\0');
  return out;
}

// One 39-byte entry of the child list.
std::string ChildEntry(const TownChild& c) {
  std::string r = PackInt32(c.ParentId + kChildIdBase);
  r += std::string(1, static_cast<char>(c.Look)) + std::string(1, static_cast<char>(c.Face));
  r += ChildU16(0) + ChildU16(0) + ChildU16(0);
  r += ChildShort(plat::Utf8ToGbk(c.Name), 16);
  r += std::string(1, '\0');  // with the parent
  r += ChildU16(0) + std::string(1, '\0');
  r += ChildU16(c.Point.X) + ChildU16(c.Point.Y) + ChildU16(0);
  return r;
}

}  // namespace

const std::vector<TownChild>& TownChildren() {
  static const std::vector<TownChild> kids = {
      {30008, "郑小虎", 1, 4, {940, 500}},
      {kTownMercenaryMan, "王小花", 128, 0x80 | 2, {870, 600}},
  };
  return kids;
}

std::string TownChildListBody() {
  std::string body(1, static_cast<char>(kChildListSub));
  body += ChildU16(static_cast<uint16_t>(TownChildren().size()));
  for (const TownChild& c : TownChildren()) body += ChildEntry(c);
  return body;
}

std::string TownOwnChildBody(int32_t ownRoleId) {
  std::string r(kOwnChildRecordSize, '\0');
  auto put = [&r](size_t at, const std::string& bytes) { r.replace(at, bytes.size(), bytes); };
  put(11, PackInt32(ownRoleId + kChildIdBase));
  put(15, PackInt32(ownRoleId));
  put(23, PackInt32(ownRoleId));
  r[28] = static_cast<char>(kTownOwnChildLook);
  r[29] = 3;
  put(38, ChildU16(kTownOwnChildPoint.X) + ChildU16(kTownOwnChildPoint.Y) + ChildU16(kTownMap));
  put(44, ChildShort(plat::Utf8ToGbk(kTownOwnChildName), 16));
  // One sabre in his items.
  put(144, ChildU16(kTownOwnChildItem) + ChildU16(0) + std::string(1, '\0'));
  return std::string(1, static_cast<char>(kOwnChildSub)) + r;
}

std::string TownKidListBody() {
  std::string body(1, static_cast<char>(kKidListSub));
  body += ChildU16(1);
  body += PackInt32(kTownKidParent + kChildIdBase);
  body += std::string(1, static_cast<char>(kTownKidLook)) + std::string(1, '\0');
  body += ChildU16(0) + ChildU16(0) + ChildU16(0);
  body += ChildShort(plat::Utf8ToGbk(kTownKidName), 16);
  body += std::string(1, static_cast<char>(kKidOnCityWalk));
  body += ChildU16(sampledata::kTownKidRoute);
  body += std::string(1, '\0');  // just set off
  body += ChildU16(0);
  return body;
}

}  // namespace testserver
