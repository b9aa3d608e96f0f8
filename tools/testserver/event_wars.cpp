#include "testserver/event_wars.h"

namespace testserver {

namespace {

constexpr uint8_t kSectWarRequest = 0x31, kSectWarActivity = 50;
constexpr uint8_t kSectWarOpen = 0x16, kSectWarJoin = 0x17, kSectWarJoinCamp = 0x18,
                  kSectWarLeave = 0x19, kSectWarField = 0x1A, kSectWarEnd = 0x1B,
                  kSectWarNpc = 0x1C;
constexpr uint16_t kSectWarCountdown = 180;

void SectWarU16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
void SectWarI32(std::string& s, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
std::string SectWarSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

// The prices the war NPC asks: fighters 1..20 (as items 58000..58019) and
// the shop's eight goods.
constexpr uint8_t kSectWarRoleCosts[20] = {200, 200, 200, 200, 200, 150, 150, 200, 200, 120,
                                           120, 120, 200, 200, 200, 150, 200, 200, 250, 150};
constexpr std::pair<uint16_t, int32_t> kSectWarGoods[8] = {{28055, 50},  {28056, 50},  {28168, 150},
                                                           {28173, 150}, {28170, 200}, {28202, 300},
                                                           {28171, 150}, {28172, 100}};

std::string SectWarMoney(int32_t money) {
  std::string s = SectWarSub(39);
  SectWarU16(s, static_cast<uint16_t>(money < 0 ? 0 : money > 0xFFFF ? 0xFFFF : money));
  return s;
}

// The NPC's hire (2) and purchase (3): the price taken when it is covered.
void SectWarNpcAnswer(const std::string& body, TSectWarState& state, TWarMessages& out) {
  if (body.size() < 5) return;
  const auto action = static_cast<uint8_t>(body[2]);
  const auto value =
      static_cast<uint16_t>(static_cast<uint8_t>(body[3]) | static_cast<uint8_t>(body[4]) << 8);
  int32_t price = -1;
  if (action == 2 && value >= 58000 && value < 58020) price = kSectWarRoleCosts[value - 58000];
  if (action == 3)
    for (const auto& [item, cost] : kSectWarGoods)
      if (item == value) price = cost;
  if (price < 0 || state.Money < price) return;
  state.Money -= price;
  out.emplace_back(kSectWarActivity, SectWarMoney(state.Money));
  if (action != 3) return;
  std::string item;
  SectWarU16(item, value);
  SectWarU16(item, 0);
  item += std::string{0, 1};  // grade, count
  out.emplace_back(119, item);
}

std::string SectWarJoined(int32_t id, uint8_t camp) {
  std::string s = SectWarSub(34);
  s.push_back(1);
  SectWarI32(s, id);
  s.push_back(static_cast<char>(camp));
  return s;
}

}  // namespace

bool IsSectWarRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kSectWarRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub >= kSectWarOpen && sub <= kSectWarNpc;
}

TWarMessages SectWarListMessages() {
  std::string s = SectWarSub(31);
  s.push_back(1);
  SectWarI32(s, kWarFighterId);
  s += std::string{1, 0, 0, 0};
  return {{kSectWarActivity, s}};
}

TWarMessages SectWarAnswer(const std::string& body, int32_t ownRoleId, TSectWarState& state) {
  TWarMessages out;
  if (!IsSectWarRequest(body)) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  const auto byte = [&body](size_t i) {
    return i < body.size() ? static_cast<uint8_t>(body[i]) : 0;
  };
  switch (sub) {
    case kSectWarOpen: {
      state.Match = 1;
      std::string s = SectWarSub(32);
      s.push_back(1);
      s.push_back(1);
      SectWarU16(s, kSectWarCountdown);
      out.emplace_back(kSectWarActivity, s);
      out.emplace_back(kSectWarActivity, SectWarJoined(ownRoleId, 1));
      out.emplace_back(kSectWarActivity, SectWarJoined(kWarFighterId, 2));
      break;
    }
    case kSectWarJoin: {
      state.Match = byte(2) == 0 ? 1 : byte(2);
      std::string s = SectWarSub(33);
      s.push_back(static_cast<char>(state.Match));
      SectWarU16(s, kSectWarCountdown);
      SectWarI32(s, kWarFighterId);
      s.push_back(1);
      out.emplace_back(kSectWarActivity, s);
      break;
    }
    case kSectWarJoinCamp: {
      const uint8_t camp = byte(3);
      if (state.Match == 0 || byte(2) != state.Match) {
        out.emplace_back(kSectWarActivity, SectWarSub(34) + std::string(1, 3));
      } else if (camp < 1 || camp > 3) {
        out.emplace_back(kSectWarActivity, SectWarSub(34) + std::string(1, 2));
      } else {
        out.emplace_back(kSectWarActivity, SectWarJoined(ownRoleId, camp));
        state.Money = kWarMoneyGrant;
        out.emplace_back(kSectWarActivity, SectWarMoney(state.Money));
      }
      break;
    }
    case kSectWarLeave: {
      std::string s = SectWarSub(35);
      SectWarI32(s, ownRoleId);
      out.emplace_back(kSectWarActivity, s);
      state.Match = 0;
      break;
    }
    case kSectWarField: {
      if (body.size() < 5) break;
      out.emplace_back(kSectWarActivity, SectWarSub(36) + body.substr(3, 2));
      break;
    }
    case kSectWarEnd:
      state.Match = 0;
      if (byte(3) == 1) out.emplace_back(kSectWarActivity, SectWarSub(37));
      break;
    case kSectWarNpc:
      SectWarNpcAnswer(body, state, out);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace testserver
