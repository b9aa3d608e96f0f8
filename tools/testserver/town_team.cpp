// The own role's team in the sample town: two standing men join him, and
// his follow points (request 46) walk them.
#include <string>
#include <utility>
#include <vector>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "testserver/population.h"

namespace testserver {

namespace {

constexpr uint8_t kTeamJoinSub = 1;
constexpr size_t kFollowPointBytes = 8;

std::string TeamU16(uint16_t v) {
  std::string out;
  lebytes::PutU16(out, v);
  return out;
}

}  // namespace

std::vector<std::pair<uint8_t, std::string>> TownTeamMessages(int32_t ownRoleId) {
  std::vector<std::pair<uint8_t, std::string>> out;
  out.emplace_back(42, PackInt32(ownRoleId) + TeamU16(static_cast<uint16_t>(kTownTeamParty)) +
                           plat::Utf8ToGbk(kTownTeamName));
  for (int32_t member : kTownTeamMembers)
    out.emplace_back(47, std::string(1, static_cast<char>(kTeamJoinSub)) + PackInt32(member) +
                             PackInt32(ownRoleId));
  return out;
}

std::vector<std::pair<int32_t, TownPoint>> TownTeamStart() {
  std::vector<std::pair<int32_t, TownPoint>> at;
  for (int32_t member : kTownTeamMembers)
    for (const TownMan& m : TownPopulation())
      if (m.RoleId == member) at.emplace_back(member, m.Point);
  return at;
}

std::string TownTeamWalkBody(const std::string& request46,
                             std::vector<std::pair<int32_t, TownPoint>>& at) {
  const auto* p = lebytes::Bytes(request46);
  std::string body;
  for (size_t i = 1; i + kFollowPointBytes <= request46.size(); i += kFollowPointBytes) {
    const int32_t id = lebytes::I32(p, i);
    const TownPoint to{lebytes::U16(p, i + 4), lebytes::U16(p, i + 6)};
    for (auto& [member, point] : at)
      if (member == id) {
        body += PackInt32(id) + TeamU16(point.X) + TeamU16(point.Y) + TeamU16(to.X) + TeamU16(to.Y);
        point = to;
      }
  }
  return body;
}

}  // namespace testserver
