#include "testserver/event_wars.h"

#include <bit>
#include <iterator>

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

namespace {

constexpr uint8_t kWcgSeats = 16;

std::string WcgShort(const std::string& text, size_t n) {
  std::string f(1, static_cast<char>(text.size()));
  f += text;
  f.resize(n + 1, '\0');
  return f;
}

struct TWcgListed {
  int32_t Id;
  const char* Server;
  const char* Name;
  uint8_t Players, Capacity;
};
constexpr TWcgListed kWcgDemoGame{kWcgGameId, "east(1)", "dragon", 2, kWcgSeats};
constexpr TWcgListed kWcgHallGames[] = {{kWcgGameId + 1, "west(2)", "tiger", 1, 8},
                                        {kWcgGameId + 2, "south(3)", "phoenix", 3, kWcgSeats}};

// A game of the lobby list: id, server, name, player count and maximum.
std::string WcgListEntry(const TWcgListed& g) {
  std::string e;
  SectWarI32(e, g.Id);
  e += WcgShort(g.Server, 15) + WcgShort(g.Name, 16);
  e.push_back(static_cast<char>(g.Players));
  e.push_back(static_cast<char>(g.Capacity));
  return e;
}

const TWcgListed& WcgListedGame(int32_t id) {
  for (const TWcgListed& g : kWcgHallGames)
    if (g.Id == id) return g;
  return kWcgDemoGame;
}

// The game's 153-byte record with its creator in slot 1 and the player in
// slot 2.
std::string WcgRecord(int32_t own, const TWcgState& state) {
  const TWcgListed& game = WcgListedGame(state.GameId);
  std::string r;
  r.push_back(0);
  r.push_back(0);  // a large map, the usual status
  SectWarI32(r, game.Id);
  r += WcgShort(game.Server, 15) + WcgShort(game.Name, 16);
  r.push_back(2);
  r.push_back(static_cast<char>(game.Capacity));
  for (uint8_t s = 1; s <= kWcgSeats; ++s) {
    SectWarI32(r, s == 1 ? game.Id : s == 2 ? own : 0);
    r.push_back(static_cast<char>(s == 1 ? 1 : s == 2 ? state.OwnCamp : 0));
    r.push_back(static_cast<char>(s == 1 ? 1 : s == 2 ? state.Confirmed : 0));
    r.push_back(0);
  }
  return r;
}

}  // namespace

bool IsWcgRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kSectWarRequest) return false;
  const auto sub = static_cast<uint8_t>(body[1]);
  return sub == 0x21 || sub == 0x22 || sub == 0x23 || sub == 0x27 || sub == 0x2B || sub == 0x2C ||
         sub == 0x2D;
}

TWarMessages WcgAnswer(const std::string& body, int32_t ownRoleId, TWcgState& state) {
  TWarMessages out;
  if (!IsWcgRequest(body)) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  if (sub == 0x21) {
    // A listed game takes the player into its slot 2; any other id the
    // demo's own game.
    state = TWcgState{};
    if (body.size() >= 6) {
      int32_t id = 0;
      for (int i = 0; i < 4; ++i) id |= static_cast<int32_t>(static_cast<uint8_t>(body[2 + i])) << (8 * i);
      state.GameId = WcgListedGame(id).Id;
    }
    out.emplace_back(kSectWarActivity, SectWarSub(47) + WcgRecord(ownRoleId, state));
  } else if (sub == 0x27) {
    std::string s = SectWarSub(54);
    SectWarI32(s, ownRoleId);
    s.push_back(1);
    s += body.substr(2, 16);
    out.emplace_back(kSectWarActivity, s);
  } else if (sub == 0x2B) {
    // The ranking board: the sample fighter and the player.
    std::string s = SectWarSub(59);
    SectWarU16(s, 2);
    int32_t place = 1;
    for (int32_t id : {kWcgGameId, ownRoleId}) {
      SectWarI32(s, id);
      SectWarU16(s, 0);
      s += WcgShort("east(1)", 15);
      SectWarI32(s, place);
      s += WcgShort(id == ownRoleId ? "you" : "fighter", 16);
      SectWarI32(s, 30 / place);
      SectWarI32(s, place);
      s += std::string(8, '\0');
      ++place;
    }
    out.emplace_back(kSectWarActivity, s);
  } else if (sub == 0x23 && body.size() >= 4) {
    state.OwnCamp = static_cast<uint8_t>(body[2]) == 1 ? 1 : 2;
    std::string s = SectWarSub(50);
    SectWarI32(s, ownRoleId);
    s.push_back(body[3]);
    s.push_back(static_cast<char>(state.OwnCamp));
    out.emplace_back(kSectWarActivity, s);
  } else if ((sub == 0x2C || sub == 0x2D) && body.size() >= 3) {
    state.Confirmed = sub == 0x2C ? 1 : 0;
    std::string s = SectWarSub(sub == 0x2C ? 60 : 61);
    SectWarI32(s, ownRoleId);
    s.push_back(body[2]);
    out.emplace_back(kSectWarActivity, s);
  } else if (sub == 0x22 && body.size() >= 3) {
    std::string s = SectWarSub(49);
    SectWarI32(s, ownRoleId);
    s.push_back(body[2]);
    out.emplace_back(kSectWarActivity, s);
    state = TWcgState{};
  }
  return out;
}

TWarMessages EventWarCueMessages(TEventWarCue cue, int32_t ownRoleId, TSectWarState& war,
                                 TWcgState& wcg) {
  TWarMessages out;
  switch (cue) {
    case TEventWarCue::Herald:
      if (war.Money == 0) {
        war.Money = kWarMoneyGrant;
        out.emplace_back(kSectWarActivity, SectWarMoney(war.Money));
      }
      break;
    case TEventWarCue::WcgGame: {
      wcg = TWcgState{};
      std::string list = SectWarSub(57);
      SectWarU16(list, 1);
      list += WcgListEntry(kWcgDemoGame);
      out.emplace_back(kSectWarActivity, list);
      out.emplace_back(kSectWarActivity, SectWarSub(47) + WcgRecord(ownRoleId, wcg));
      break;
    }
    case TEventWarCue::TournamentPop: {
      // The next match on 2026-12-20 at 20:00.
      const double when = 46376.0 + 20.0 / 24.0;
      std::string s = SectWarSub(86);
      s.push_back(1);
      const auto bits = std::bit_cast<uint64_t>(when);
      for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
      s += "dragon";
      out.emplace_back(kSectWarActivity, s);
      break;
    }
    case TEventWarCue::JobReward: {
      std::string items;
      for (uint16_t code : {uint16_t{28055}, uint16_t{28056}}) {
        SectWarU16(items, code);
        SectWarU16(items, 0);
        items.push_back(0);
      }
      out.emplace_back(75, items);
      std::string reward;
      SectWarI32(reward, 100000);
      SectWarI32(reward, 1200);
      SectWarI32(reward, 300);
      out.emplace_back(72, reward);
      break;
    }
    case TEventWarCue::TaskChapter:
      out.emplace_back(169, std::string{46, static_cast<char>(kTaskChapterStage),
                                        static_cast<char>(kTaskChapterEvent)});
      break;
    case TEventWarCue::WcgHall:
    case TEventWarCue::WcgHallLeave:
      break;
  }
  return out;
}

TWarMessages WcgHallLobbyMessages() {
  std::string list = SectWarSub(57);
  SectWarU16(list, static_cast<uint16_t>(std::size(kWcgHallGames)));
  for (const TWcgListed& g : kWcgHallGames) list += WcgListEntry(g);
  return {{kSectWarActivity, list}};
}

bool TEventWarShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TEventWarCue> options[] = {
      {"--war-herald-on-shot", TEventWarCue::Herald},
      {"--wcg-game-on-shot", TEventWarCue::WcgGame},
      {"--tournament-pop-on-shot", TEventWarCue::TournamentPop},
      {"--job-reward-on-shot", TEventWarCue::JobReward},
      {"--task-chapter-on-shot", TEventWarCue::TaskChapter},
      {"--wcg-hall-on-shot", TEventWarCue::WcgHall},
      {"--wcg-hall-leave-on-shot", TEventWarCue::WcgHallLeave}};
  return ParseFrom(options, option, value);
}

const char* TEventWarShotCues::Usage() {
  return "  --war-herald-on-shot FILE  once FILE exists the role is put before the war herald\n"
         "                         (with war money the first time); may be given more than once\n"
         "  --wcg-game-on-shot FILE  once FILE exists a cross-server game is listed and the role\n"
         "                         placed in it\n"
         "  --tournament-pop-on-shot FILE  once FILE exists the next tournament match pops up\n"
         "  --job-reward-on-shot FILE  once FILE exists a job's reward and handed items arrive\n"
         "  --task-chapter-on-shot FILE  once FILE exists an event chapter opens whose end\n"
         "                         asks whether to go on with the task\n"
         "  --wcg-hall-on-shot FILE  once FILE exists the server switches the link (50/67) and\n"
         "                         the re-login enters the cross-server hall (map 15044)\n"
         "  --wcg-hall-leave-on-shot FILE  once FILE exists the switch is over (50/69) and the\n"
         "                         role goes back to the town's entry\n";
}

}  // namespace testserver
