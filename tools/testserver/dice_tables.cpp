#include "testserver/dice_tables.h"

#include <bit>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kDiceRequest = 125, kBetRequest = 126, kTeamRequest = 135;
constexpr uint8_t kOpenTable = 154, kRoll = 155, kTeamTable = 171;
constexpr uint8_t kTicketBought = 164, kDraw = 165, kNews = 166, kRaceFamily = 172;
constexpr uint16_t kTicketCode = 40322;
// The attribute message and its money attribute.
constexpr uint8_t kPurseMessage = 123;

void EnsurePurse(const SampleRole& role, TShopState& purse) {
  if (purse.HasRole) return;
  purse.HasRole = true;
  purse.Money = role.Attributes.Money;
  purse.Carried = role.Items;
}

std::string TeamBody(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

std::string TeamBody(uint8_t sub, int32_t value) {
  std::string b = TeamBody(sub);
  lebytes::PutU32(b, static_cast<uint32_t>(value));
  return b;
}

std::string ThrowBody(int32_t id, uint8_t d1, uint8_t d2) {
  std::string b = TeamBody(3, id);
  b.push_back(static_cast<char>(d1));
  b.push_back(static_cast<char>(d2));
  return b;
}

void PutDouble(std::string& b, double v) {
  const auto bits = std::bit_cast<uint64_t>(v);
  lebytes::PutU32(b, static_cast<uint32_t>(bits));
  lebytes::PutU32(b, static_cast<uint32_t>(bits >> 32));
}

// A turn's bets: cell byte and 16-bit amount each; false on a bad cell, a
// cut-short pair or bets beyond the purse.
bool SettleBets(const std::string& body, uint32_t& money, int round, uint8_t (&dice)[3]) {
  DiceOfRound(round, dice);
  int64_t staked = 0, paid = 0;
  if ((body.size() - 1) % 3 != 0 || body.size() < 4) return false;
  for (size_t at = 1; at + 3 <= body.size(); at += 3) {
    const auto cell = static_cast<uint8_t>(body[at]);
    const uint16_t amount = lebytes::U16(reinterpret_cast<const uint8_t*>(body.data()), at + 1);
    if (cell >= sampledata::DiceCellRules().size() || amount == 0) return false;
    staked += amount;
    if (sampledata::DiceCellWins(cell, dice[0], dice[1], dice[2]))
      paid += static_cast<int64_t>(amount) * (sampledata::DiceCellRules()[cell].odds + 1);
  }
  if (staked > money) return false;
  money = static_cast<uint32_t>(money - staked + paid);
  return true;
}

// The purse filled to kDicePurse and told to the client (its money
// attribute).
TDiceMessages PurseMessages(TShopState& purse) {
  purse.Money = kDicePurse;
  std::string b("\x3c\x01", 2);
  lebytes::PutU32(b, purse.Money);
  return {{kPurseMessage, b}};
}

}  // namespace

void DiceOfRound(int round, uint8_t (&dice)[3]) {
  // Small, big, then a small again: the demo's first turn lands on small.
  static const uint8_t kRounds[3][3] = {{1, 2, 4}, {5, 6, 4}, {2, 2, 3}};
  const auto& r = kRounds[static_cast<size_t>(round % 3)];
  dice[0] = r[0];
  dice[1] = r[1];
  dice[2] = r[2];
}

bool IsDiceTableRequest(const std::string& body) {
  if (body.empty()) return false;
  const auto code = static_cast<uint8_t>(body[0]);
  return code == kDiceRequest || code == kBetRequest || code == kTeamRequest;
}

TDiceMessages DiceTableAnswer(const std::string& body, int32_t ownRoleId, const SampleRole& role,
                              TShopState& purse, TDiceTableState& state) {
  TDiceMessages out;
  EnsurePurse(role, purse);
  const auto code = static_cast<uint8_t>(body[0]);
  const int sub = body.size() >= 2 ? static_cast<uint8_t>(body[1]) : -1;
  const auto value = [&]() -> int32_t {
    return body.size() >= 6 ? lebytes::I32(reinterpret_cast<const uint8_t*>(body.data()), 2) : 0;
  };
  if (code == kDiceRequest) {
    if (sub == 1) out.emplace_back(kOpenTable, TeamBody(1));
    if (sub == 2) {
      state.Team = true;
      out.emplace_back(kOpenTable, TeamBody(3));
    }
    if (sub == 0) state.Team = false;
    return out;
  }
  if (code == kBetRequest) {
    uint8_t dice[3];
    uint32_t money = purse.Money;
    if (!SettleBets(body, money, state.Round, dice)) return out;
    ++state.Round;
    purse.Money = money;
    std::string b;
    for (uint8_t d : dice) b.push_back(static_cast<char>(d));
    lebytes::PutU32(b, money);
    out.emplace_back(kRoll, b);
    return out;
  }
  // The party's table.
  switch (sub) {
    case 1:
      if (value() <= 0 || static_cast<uint32_t>(value()) > purse.Money) return out;
      state.Stake = value();
      out.emplace_back(kTeamTable, TeamBody(4, state.Stake));
      out.emplace_back(kTeamTable, TeamBody(1, kDiceTeammate));
      break;
    case 5:
      // The teammate has confirmed: the stake stays.
      {
        std::string b("\x0a\x00", 2);
        lebytes::PutU32(b, static_cast<uint32_t>(state.Stake));
        out.emplace_back(kTeamTable, b);
        break;
      }
    case 2:
      out.emplace_back(kTeamTable, TeamBody(1, ownRoleId));
      out.emplace_back(kTeamTable, TeamBody(6));
      break;
    case 3: {
      // The own throw of 5 and 6 beats the teammate's 2 and 3.
      out.emplace_back(kTeamTable, ThrowBody(ownRoleId, 5, 6));
      out.emplace_back(kTeamTable, TeamBody(8));
      out.emplace_back(kTeamTable, ThrowBody(kDiceTeammate, 2, 3));
      purse.Money += static_cast<uint32_t>(state.Stake);
      out.emplace_back(kTeamTable, TeamBody(5, static_cast<int32_t>(purse.Money)));
      out.emplace_back(kTeamTable, TeamBody(9));
      break;
    }
    default:
      break;
  }
  return out;
}

TDiceMessages SharkRaceStartMessages(int32_t ownRoleId) {
  TDiceMessages out;
  std::string start("\x1c\x01\x02\x03", 4);
  const int32_t ids[3] = {ownRoleId, kRaceEntrants[0], kRaceEntrants[1]};
  const double speeds[3] = {42, 40, 45};
  for (int i = 0; i < 3; ++i) {
    start.push_back(static_cast<char>(i));
    lebytes::PutU32(start, static_cast<uint32_t>(ids[i]));
    start.push_back(static_cast<char>(i + 2));
    PutDouble(start, speeds[i]);
  }
  out.emplace_back(kRaceFamily, start);
  std::string standings(1, '\x20');
  const uint16_t distances[3] = {300, 250, 380};
  for (int i = 0; i < 3; ++i) {
    lebytes::PutU32(standings, static_cast<uint32_t>(ids[i]));
    PutDouble(standings, speeds[i]);
    standings.push_back(1);
    lebytes::PutU16(standings, distances[i]);
  }
  out.emplace_back(kRaceFamily, standings);
  return out;
}

TDiceMessages DiceCueMessages(TDiceCue cue, int32_t ownRoleId, const SampleRole& role,
                              TShopState& purse, TDiceTableState& state) {
  EnsurePurse(role, purse);
  TDiceMessages out;
  switch (cue) {
    case TDiceCue::DiceTable:
      out = PurseMessages(purse);
      break;
    case TDiceCue::PartyTown:
      // The purse as for the table against the house, so that the leader's
      // table counts from the money the client shows; the scene change and
      // the town's men come from the server itself.
      out = PurseMessages(purse);
      break;
    case TDiceCue::TeamTable:
      // The leader opens the table and sets the stake for the player.
      state.Team = true;
      state.Stake = 200;
      out.emplace_back(kOpenTable, TeamBody(3));
      out.emplace_back(kTeamTable, TeamBody(4, state.Stake));
      break;
    case TDiceCue::WordFlower: {
      if (purse.Money >= kWordFlowerPrice) purse.Money -= kWordFlowerPrice;
      std::string b;
      lebytes::PutU16(b, kTicketCode);
      lebytes::PutU16(b, 8);
      b.push_back(1);
      lebytes::PutU32(b, purse.Money);
      lebytes::PutU32(b, 8);
      out.emplace_back(kTicketBought, b);
      out.emplace_back(kNews, plat::Utf8ToGbk("本期字花开出：龙"));
      break;
    }
    case TDiceCue::WordFlowerDraw: {
      purse.Money += kWordFlowerPrize;
      std::string b;
      lebytes::PutU32(b, purse.Money);
      out.emplace_back(kDraw, b);
      break;
    }
    case TDiceCue::SharkRace:
      out = SharkRaceStartMessages(ownRoleId);
      break;
    case TDiceCue::SharkRaceEnd: {
      std::string result(1, '\x21');
      const int32_t order[3] = {ownRoleId, kRaceEntrants[1], kRaceEntrants[0]};
      for (int i = 0; i < 3; ++i) {
        lebytes::PutU32(result, static_cast<uint32_t>(order[i]));
        lebytes::PutU16(result, static_cast<uint16_t>(i == 0 ? 4 : 1));
        lebytes::PutU16(result, static_cast<uint16_t>(i));
      }
      out.emplace_back(kRaceFamily, result);
      break;
    }
  }
  return out;
}

bool TDiceShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TDiceCue> kOptions[] = {
      {"--dice-table-on-shot", TDiceCue::DiceTable},
      {"--team-dice-on-shot", TDiceCue::TeamTable},
      {"--party-dice-on-shot", TDiceCue::PartyTown},
      {"--word-flower-on-shot", TDiceCue::WordFlower},
      {"--word-flower-draw-on-shot", TDiceCue::WordFlowerDraw},
      {"--shark-race-on-shot", TDiceCue::SharkRace},
      {"--shark-race-end-on-shot", TDiceCue::SharkRaceEnd}};
  return ParseFrom(kOptions, option, value);
}

const char* TDiceShotCues::Usage() {
  return "  --dice-table-on-shot FILE  the player stands at the town's dice table once FILE "
         "exists\n"
         "  --team-dice-on-shot FILE  the party's dice table opens with a stake once FILE exists\n"
         "  --party-dice-on-shot FILE  the player leads his town team at the town's entry once FILE "
         "exists\n"
         "  --word-flower-on-shot FILE  a word-flower ticket and the draw's news once FILE exists\n"
         "  --word-flower-draw-on-shot FILE  the word-flower draw once FILE exists\n"
         "  --shark-race-on-shot FILE  a shark race of three starts once FILE exists\n"
         "  --shark-race-end-on-shot FILE  the shark race's result once FILE exists\n";
}

void TestServer::SendDiceCue(TDiceCue cue) {
  Connection& c = Cur();
  const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, body] : DiceCueMessages(cue, own, MakeSampleRole(own), c.Shop, c.Dice))
    SendToClient(code, body);
  if (cue == TDiceCue::DiceTable) {
    using D = sampledata::SampleTownDiceSpot;
    SendSceneChange(kTownMap, D::kX + 20, D::kY + 20, 4);
  }
  if (cue == TDiceCue::PartyTown) {
    // The scene change clears the client's men and teams: the town's men
    // come again, and with them the own role's team under his lead, whose
    // members walk with him from now on.
    Team = true;
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
    SendPopulation(own, kTownEntry);
  }
  DicePurse = c.Shop.Money;
}

}  // namespace testserver
