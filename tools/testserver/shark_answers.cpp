#include "testserver/shark_answers.h"

#include <algorithm>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "testserver/dice_tables.h"

namespace testserver {

namespace {

constexpr uint8_t kSharkRequest = 159, kSharkFamily = 172;
enum : uint8_t {
  kFeed = 0x0C,
  kFeedingGame = 0x0D,
  kFeedingCatch = 0x0E,
  kFeedingResult = 0x0F,
  kRename = 0x10,
  kAbandon = 0x11,
  kSpendPoints = 0x12,
  kEnterLobby = 0x13,
  kOpenRace = 0x15,
  kReady = 0x17,
  kJoin = 0x19,
  kUseItem = 0x1C,
};
// A seat of the table window's message (172/29): role id, the shark's
// name (length, 16 bytes), wins, losses, three bytes unused, ready.
constexpr size_t kSeatBytes = 26, kSeatCount = 5;
// Record offsets.
constexpr size_t kNameMax = 16, kId = 17, kValues = 21, kSatiety = 25, kKind = 26, kTraining = 27,
                 kPoints = 29, kGamesToday = 33;
constexpr uint8_t kFullSatiety = 100, kFeedSatiety = 20;
// The window's own limits, which the server holds too: a hungry shark
// (satiety 9 or less) plays no game, nor one that played ten today.
constexpr uint8_t kHungryAtMost = 9, kGamesADay = 10;
// The feeding game's points by the caught kind (1 leg, 2 fish, 3 meat);
// a bomb (4) costs ten, never below nothing; 30 win.
constexpr int32_t kCatchPoints[] = {1, 3, 5};
constexpr int32_t kBombCost = 10, kWinningScore = 30;

void PutLe(uint8_t* at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string Sub(uint8_t sub, const std::string& rest = {}) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

std::array<uint8_t, 14> Table(uint16_t number, int32_t owner, uint8_t players, uint8_t seats,
                              uint8_t currency, int32_t stake) {
  std::array<uint8_t, 14> t{};
  PutLe(t.data(), number, 2);
  PutLe(t.data() + 3, static_cast<uint32_t>(owner), 4);
  t[7] = players;
  t[8] = seats;
  t[9] = currency;
  PutLe(t.data() + 10, static_cast<uint32_t>(stake), 4);
  return t;
}

std::string TableBytes(const std::array<uint8_t, 14>& t) {
  return std::string(t.begin(), t.end());
}

std::string SeatBytes(int32_t player, const char* sharkUtf8, uint16_t wins, uint16_t losses,
                      bool ready) {
  std::string seat(kSeatBytes, '\0');
  PutLe(reinterpret_cast<uint8_t*>(seat.data()), static_cast<uint32_t>(player), 4);
  const std::string name = plat::Utf8ToGbk(sharkUtf8).substr(0, kNameMax);
  seat[4] = static_cast<char>(name.size());
  std::copy(name.begin(), name.end(), seat.begin() + 5);
  PutLe(reinterpret_cast<uint8_t*>(seat.data()) + 21, wins, 2);
  PutLe(reinterpret_cast<uint8_t*>(seat.data()) + 23, losses, 2);
  seat[25] = ready ? 1 : 0;
  return seat;
}

// The table window of the town's race table once the player sits at it:
// its owner and the other entrant ready, the player as told.
std::string JoinedTableBody(const std::array<uint8_t, 14>& table, int32_t ownRoleId,
                            const std::string& ownShark, bool ownReady) {
  std::string b = Sub(29, TableBytes(table));
  b += SeatBytes(kRaceEntrants[0], "大青", 3, 2, true);
  b += SeatBytes(kRaceEntrants[1], "飞鳍", 1, 4, true);
  std::string own = SeatBytes(ownRoleId, "", 0, 0, ownReady);
  own.replace(4, 1 + kNameMax, ownShark);
  b += own;
  b.append((kSeatCount - 3) * kSeatBytes, '\0');
  return b;
}

// The own shark's name as a seat carries it: length, then 16 bytes.
std::string OwnSharkName(const TSharkState& s) {
  std::string name(1 + kNameMax, '\0');
  std::copy_n(s.Record.begin(), 1 + kNameMax, name.begin());
  return name;
}

}  // namespace

std::string GiveSampleShark(TSharkState& s) {
  s.Record = {};
  const std::string name = plat::Utf8ToGbk("小白");
  s.Record[0] = static_cast<uint8_t>(std::min(name.size(), kNameMax));
  std::copy_n(name.begin(), s.Record[0], s.Record.begin() + 1);
  PutLe(s.Record.data() + kId, static_cast<uint32_t>(kSampleSharkId), 4);
  std::copy(std::begin(kSampleSharkValues), std::end(kSampleSharkValues),
            s.Record.begin() + kValues);
  s.Record[kSatiety] = kSampleSharkSatiety;
  s.Record[kKind] = kSampleSharkKind;
  PutLe(s.Record.data() + kTraining, kSampleSharkTraining, 2);
  s.Record[kPoints] = kSampleSharkPoints;
  s.Tables = {
      Table(1, kSampleRaceOwner, kSampleRacePlayers, kSampleRaceSeats, 1, kSampleRaceStake)};
  return Sub(14, std::string(s.Record.begin(), s.Record.end()));
}

bool IsSharkRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kSharkRequest) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case kFeed:
    case kFeedingGame:
    case kFeedingCatch:
    case kFeedingResult:
    case kRename:
    case kAbandon:
    case kSpendPoints:
    case kEnterLobby:
    case kOpenRace:
    case kReady:
    case kJoin:
    case kUseItem:
      return true;
    default:
      return false;
  }
}

TSharkMessages SharkAnswer(const std::string& body, int32_t ownRoleId, TSharkState& s) {
  TSharkMessages out;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string rest = body.substr(2);
  const bool hasShark = s.Record[kId] != 0 || s.Record[kId + 1] != 0 || s.Record[kId + 2] != 0 ||
                        s.Record[kId + 3] != 0;
  if (!hasShark && sub != kEnterLobby) return out;
  switch (sub) {
    case kFeed:
      s.Record[kSatiety] =
          static_cast<uint8_t>(std::min<int>(kFullSatiety, s.Record[kSatiety] + kFeedSatiety));
      out.emplace_back(kSharkFamily,
                       Sub(16, std::string(1, static_cast<char>(s.Record[kSatiety]))));
      break;
    case kFeedingGame:
      s.FeedingGame = s.Record[kSatiety] > kHungryAtMost && s.Record[kGamesToday] < kGamesADay;
      s.FeedingScore = 0;
      break;
    case kFeedingCatch: {
      if (!s.FeedingGame || rest.empty()) break;
      const uint8_t kind = static_cast<uint8_t>(rest[0]);
      if (kind >= 1 && kind <= 3)
        s.FeedingScore += kCatchPoints[kind - 1];
      else if (kind == 4)
        s.FeedingScore = std::max(0, s.FeedingScore - kBombCost);
      break;
    }
    case kFeedingResult: {
      if (!s.FeedingGame || rest.empty()) break;
      s.FeedingGame = false;
      ++s.Record[kGamesToday];
      // A claimed score the catches do not add up to raises nothing.
      uint16_t training = static_cast<uint16_t>(s.Record[kTraining] | s.Record[kTraining + 1] << 8);
      if (static_cast<uint8_t>(rest[0]) == static_cast<uint8_t>(s.FeedingScore))
        training = static_cast<uint16_t>(
            training + (s.FeedingScore >= kWinningScore ? kFeedingWinTraining : kFeedingLossTraining));
      PutLe(s.Record.data() + kTraining, training, 2);
      std::string values;
      values.push_back(static_cast<char>(training & 0xFF));
      values.push_back(static_cast<char>(training >> 8));
      values.push_back(static_cast<char>(s.Record[kGamesToday]));
      values.push_back(static_cast<char>(s.Record[kPoints]));
      out.emplace_back(kSharkFamily, Sub(19, values));
      break;
    }
    case kRename: {
      const std::string name = rest.substr(0, kNameMax);
      if (name.empty()) break;
      s.Record[0] = static_cast<uint8_t>(name.size());
      std::fill_n(s.Record.begin() + 1, kNameMax, uint8_t{0});
      std::copy(name.begin(), name.end(), s.Record.begin() + 1);
      out.emplace_back(kSharkFamily, Sub(20, name));
      break;
    }
    case kAbandon:
      s.Record = {};
      out.emplace_back(kSharkFamily, Sub(17));
      break;
    case kSpendPoints: {
      // Four values and the points left; the total may not grow.
      if (rest.size() < 5) break;
      int before = s.Record[kPoints], after = static_cast<uint8_t>(rest[4]);
      for (size_t i = 0; i < 4; ++i) {
        before += s.Record[kValues + i];
        after += static_cast<uint8_t>(rest[i]);
      }
      if (after > before) break;
      for (size_t i = 0; i < 4; ++i) s.Record[kValues + i] = static_cast<uint8_t>(rest[i]);
      s.Record[kPoints] = static_cast<uint8_t>(rest[4]);
      out.emplace_back(kSharkFamily, Sub(22, rest.substr(0, 5)));
      break;
    }
    case kUseItem:
      if (rest.size() >= 5) out.emplace_back(kSharkFamily, Sub(38, std::string(1, '\0')));
      break;
    case kEnterLobby: {
      TNetCommon_Write w;
      w.WriteByte(23);
      w.WriteWord(static_cast<uint16_t>(s.Tables.size()));
      for (const auto& t : s.Tables) w.WriteRaw(TableBytes(t));
      out.emplace_back(kSharkFamily, w.Data());
      break;
    }
    case kOpenRace: {
      // Row (u16), seats, currency, stake (u32): a free row opens.
      if (rest.size() < 8) break;
      const uint16_t row =
          static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
      const bool taken = std::any_of(s.Tables.begin(), s.Tables.end(),
                                     [row](const auto& t) { return (t[0] | t[1] << 8) == row; });
      if (row < 1 || row > 5 || taken) break;
      int32_t stake = 0;
      for (int i = 0; i < 4; ++i) stake |= static_cast<uint8_t>(rest[4 + i]) << (8 * i);
      s.Tables.push_back(Table(row, ownRoleId, 1, static_cast<uint8_t>(rest[2]),
                               static_cast<uint8_t>(rest[3]), stake));
      out.emplace_back(kSharkFamily, Sub(34, rest.substr(0, 2)));
      out.emplace_back(kSharkFamily, Sub(25, TableBytes(s.Tables.back())));
      break;
    }
    case kJoin: {
      // The town's table (a man of the town's, not yet full): the other
      // entrant sits down with the player, which fills it.
      if (rest.size() < 2) break;
      const uint16_t number =
          static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
      auto t = std::find_if(s.Tables.begin(), s.Tables.end(),
                            [number](const auto& t) { return (t[0] | t[1] << 8) == number; });
      if (t == s.Tables.end() || (*t)[2] == 1 || (*t)[7] >= (*t)[8]) break;
      int32_t owner = 0;
      for (int i = 0; i < 4; ++i) owner |= static_cast<int32_t>((*t)[3 + i]) << (8 * i);
      if (owner != kRaceEntrants[0]) break;
      (*t)[7] = 3;
      (*t)[8] = std::max<uint8_t>((*t)[8], 3);
      s.JoinedTable = number;
      out.emplace_back(kSharkFamily, JoinedTableBody(*t, ownRoleId, OwnSharkName(s), false));
      break;
    }
    case kReady: {
      // Table, then 1 ready or 2 not ready. Once the player is ready every
      // seat is, and the owner starts the race of the three.
      if (rest.size() < 3 || s.JoinedTable == 0) break;
      const uint16_t number =
          static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
      auto t = std::find_if(s.Tables.begin(), s.Tables.end(),
                            [number](const auto& t) { return (t[0] | t[1] << 8) == number; });
      if (number != s.JoinedTable || t == s.Tables.end()) break;
      const bool ready = rest[2] == 1;
      out.emplace_back(kSharkFamily, JoinedTableBody(*t, ownRoleId, OwnSharkName(s), ready));
      if (!ready) break;
      (*t)[2] = 1;
      s.JoinedTable = 0;
      for (auto& message : SharkRaceStartMessages(ownRoleId)) out.push_back(std::move(message));
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace testserver
