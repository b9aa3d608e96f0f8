#include "testserver/table_pairs.h"

#include <algorithm>

namespace testserver {

namespace {

constexpr uint8_t kPairTableMessage = 184;

std::string PairU32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

uint8_t PairSeatCount(uint8_t kind) {
  return kind == 1 || kind == 2 || kind == 4 ? 2 : 4;
}

std::string PairBytes(std::initializer_list<uint8_t> bytes) {
  std::string s;
  for (uint8_t b : bytes) s += static_cast<char>(b);
  return s;
}

// Coins each seat brings to a new game (with the wire's 60000 added).
constexpr int32_t kPairCoins = 65000;

}  // namespace

bool TTablePairs::IsRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != 152) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case 22: case 24: case 25: case 26: case 27: case 28: case 193: case 190:
    case 80: case 81: case 82: case 83: case 110: case 111: case 112: case 113:
    case 60: case 61: case 62: case 63: case 65: case 66:
      return true;
    default:
      return false;
  }
}

std::string TTablePairs::EntryFields(uint8_t kind, uint8_t table, const Table& t) const {
  std::string e = PairBytes({table, t.Status, t.Time});
  if (kind == 1 || kind == 2 || kind == 4) e += static_cast<char>(t.Coin) + PairU32(t.Stake);
  if (kind == 5 || kind == 6) e += PairBytes({t.Coin, static_cast<uint8_t>(std::clamp(t.Stake, 1, 4))});
  e += static_cast<char>(t.Message.size());
  return e + t.Message;
}

std::string TTablePairs::ListBody(uint8_t kind, uint8_t page) const {
  std::string body(1, static_cast<char>(32));
  for (const auto& [key, t] : FTables) {
    if (key.first != kind || key.second < (page - 1) * 8 + 1 || key.second > page * 8) continue;
    body += EntryFields(kind, key.second, t);
    for (uint8_t i = 0; i < PairSeatCount(kind); ++i) body += PairU32(t.Seats[i]);
  }
  return body;
}

void TTablePairs::ToTable(TTradeMessages& out, const Key& key, const std::string& body) const {
  const auto it = FTables.find(key);
  if (it == FTables.end()) return;
  for (int32_t seat : it->second.Seats)
    if (seat != 0) out.push_back({seat, kPairTableMessage, body});
}

void TTablePairs::ToHallAndTable(TTradeMessages& out, const Key& key, const std::string& body) const {
  std::set<int32_t> to;
  if (const auto hall = FHalls.find(key.first); hall != FHalls.end()) to = hall->second;
  if (const auto it = FTables.find(key); it != FTables.end())
    for (int32_t seat : it->second.Seats)
      if (seat != 0) to.insert(seat);
  for (int32_t role : to) out.push_back({role, kPairTableMessage, body});
}

void TTablePairs::StandUp(TTradeMessages& out, int32_t role) {
  const auto at = FSeatOf.find(role);
  if (at == FSeatOf.end()) return;
  const Key key = at->second;
  FSeatOf.erase(at);
  const auto it = FTables.find(key);
  if (it == FTables.end()) return;
  Table& t = it->second;
  // Everyone there hears of it before the seat empties, the leaver too.
  ToHallAndTable(out, key, PairBytes({38, key.first, key.second}) + PairU32(role));
  for (int32_t& seat : t.Seats)
    if (seat == role) seat = 0;
  const bool empty = std::all_of(std::begin(t.Seats), std::end(t.Seats), [](int32_t s) { return s == 0; });
  if (t.Seats[0] == 0 || empty) {
    // Without its owner the table closes; whoever still sits there stands up.
    for (int32_t seat : t.Seats)
      if (seat != 0) FSeatOf.erase(seat);
    ToHallAndTable(out, key, PairBytes({40, key.first, key.second}));
    FTables.erase(it);
  }
}

void TTablePairs::ToOthers(TTradeMessages& out, const Key& key, int32_t own, const std::string& body) const {
  const auto it = FTables.find(key);
  if (it == FTables.end()) return;
  for (int32_t seat : it->second.Seats)
    if (seat != 0 && seat != own) out.push_back({seat, kPairTableMessage, body});
}

void TTablePairs::NewChessGame(TTradeMessages& out, const Key& key) {
  // The owner moves first; both clocks start afresh.
  FChessClocks[key] = TChessClock{};
  ToTable(out, key, PairBytes({76}) + PairU32(FTables[key].Seats[0]) + PairU32(5000) + PairU32(5000));
}

TTradeMessages TTablePairs::Leave(int32_t role) {
  TTradeMessages out;
  StandUp(out, role);
  for (auto& [kind, roles] : FHalls) roles.erase(role);
  FNextStake.erase(role);
  return out;
}

TTradeMessages TTablePairs::Answer(int32_t own, const std::string& body) {
  TTradeMessages out;
  const auto byte = [&](size_t i) -> uint8_t { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  const auto to = [&](int32_t role, const std::string& b) { out.push_back({role, kPairTableMessage, b}); };
  const uint8_t sub = byte(1);
  // The game requests name the table only: the kind is the one the role
  // sits at.
  const auto seated = [&]() -> const Key* {
    const auto at = FSeatOf.find(own);
    return at == FSeatOf.end() ? nullptr : &at->second;
  };
  switch (sub) {
    case 22: {
      const uint8_t kind = byte(2), page = byte(3);
      if (page == 0) {
        for (auto& [k, roles] : FHalls) roles.erase(own);
        return out;
      }
      FHalls[kind].insert(own);
      to(own, ListBody(kind, page));
      return out;
    }
    case 193:
      if (body.size() >= 9)
        FNextStake[own] = {byte(4), static_cast<int32_t>(byte(5) | byte(6) << 8 | byte(7) << 16 |
                                                         static_cast<uint32_t>(byte(8)) << 24)};
      return out;
    case 25: {
      const Key key{byte(2), byte(3)};
      if (body.size() < 11 || key.second < 1 || key.second > 96 || FTables.count(key) ||
          FSeatOf.count(own)) {
        to(own, PairBytes({35, 0}));
        return out;
      }
      Table t;
      t.Pass = body.substr(4, 6);
      t.Status = t.Pass == "      " ? 2 : 3;
      t.Time = byte(10);
      if (const auto stake = FNextStake.find(own); stake != FNextStake.end()) {
        t.Coin = stake->second.first == 0 ? 1 : stake->second.first;
        t.Stake = stake->second.second;
      }
      t.Message = body.substr(11, 100);
      t.Seats[0] = own;
      FTables[key] = t;
      FSeatOf[own] = key;
      ToHallAndTable(out, key, PairBytes({35, 1, key.first}) + EntryFields(key.first, key.second, t) + PairU32(own));
      return out;
    }
    case 26: {
      const Key key{byte(2), byte(3)};
      const auto it = FTables.find(key);
      int free = -1;
      if (it != FTables.end() && !FSeatOf.count(own))
        for (int i = 1; i < PairSeatCount(key.first) && free < 0; ++i)
          if (it->second.Seats[i] == 0) free = i;
      const bool passOk = it != FTables.end() && (it->second.Status != 3 || body.substr(4, 6) == it->second.Pass);
      if (free < 0 || !passOk) {
        to(own, PairBytes({36, 0}));
        return out;
      }
      it->second.Seats[free] = own;
      FSeatOf[own] = key;
      to(own, PairBytes({36, static_cast<uint8_t>(free + 1)}));
      ToHallAndTable(out, key, PairBytes({37, key.first, key.second}) + PairU32(own));
      return out;
    }
    case 27: {
      const Key key{byte(2), byte(3)};
      const auto it = FTables.find(key);
      if (it == FTables.end() || it->second.Seats[0] != own) return out;
      for (uint8_t i = 0; i < PairSeatCount(key.first); ++i)
        if (it->second.Seats[i] == 0) return out;
      ToTable(out, key, PairBytes({39, key.first, key.second}));
      // Both leave the hall for the game.
      for (int32_t seat : it->second.Seats) FHalls[key.first].erase(seat);
      if (key.first == 1 || key.first == 4)
        ToTable(out, key, PairBytes({static_cast<uint8_t>(key.first == 1 ? 100 : 110), 1}) +
                              PairU32(kPairCoins) + PairU32(kPairCoins));
      if (key.first == 2) NewChessGame(out, key);
      return out;
    }
    case 24:
    case 28:
      StandUp(out, own);
      return out;
    case 190:
      if (byte(3) == 3) StandUp(out, own);
      return out;
    case 80:
    case 110: {
      // A stone: both seats see it placed, with two seconds used.
      const Key* key = seated();
      if (!key || byte(5) > 18 || byte(6) > 18) return out;
      ToTable(out, *key, PairBytes({static_cast<uint8_t>(sub == 80 ? 101 : 111), byte(3), byte(4), byte(5), byte(6), 2, 0}));
      return out;
    }
    case 81: {
      const Key* key = seated();
      if (key) ToTable(out, *key, PairBytes({103, byte(3)}));
      return out;
    }
    case 82:
    case 111: {
      // A resignation, draw or time-out: both seats hear it; giving up and
      // running out of time end the game with the result.
      const Key* key = seated();
      if (!key) return out;
      const bool go = sub == 82;
      const uint8_t kind = byte(4);
      ToTable(out, *key, PairBytes({static_cast<uint8_t>(go ? 104 : 113), byte(3), kind, byte(5)}));
      if (kind == 1 || kind == (go ? 4 : 3))
        ToTable(out, *key, PairBytes({static_cast<uint8_t>(go ? 105 : 114)}));
      return out;
    }
    case 113: {
      // The mover's five: he is the winner.
      const Key* key = seated();
      if (key) ToTable(out, *key, PairBytes({112, byte(3)}));
      return out;
    }
    case 60: {
      // A chess move goes to the other seat as it came (the second mover's
      // client mirrors its points itself); both clocks follow, two
      // seconds a move.
      const Key* key = seated();
      if (!key) return out;
      TChessClock& c = FChessClocks[*key];
      const int mover = FTables[*key].Seats[0] == own ? 0 : 1;
      c.Used[mover] = static_cast<uint16_t>(c.Used[mover] + 2);
      ++c.Moves[mover];
      ToOthers(out, *key, own, PairBytes({70, byte(3), byte(4), byte(5), byte(6)}));
      ToTable(out, *key, PairBytes({75, static_cast<uint8_t>(c.Used[0] & 0xFF), static_cast<uint8_t>(c.Used[0] >> 8), c.Moves[0],
                                    static_cast<uint8_t>(c.Used[1] & 0xFF), static_cast<uint8_t>(c.Used[1] >> 8), c.Moves[1]}));
      return out;
    }
    case 61:
    case 62:
    case 66: {
      // A draw offer, its answer and a check reach the other seat.
      const Key* key = seated();
      if (!key) return out;
      if (sub == 61) ToOthers(out, *key, own, PairBytes({72}));
      if (sub == 62) ToOthers(out, *key, own, PairBytes({73, byte(3)}));
      if (sub == 66) ToOthers(out, *key, own, PairBytes({78}));
      return out;
    }
    case 63: {
      // Resigned (1) or out of time (2): the result names the loser, and
      // both are asked whether to play on.
      const Key* key = seated();
      if (!key) return out;
      ToTable(out, *key, PairBytes({74}) + PairU32(own) + PairBytes({static_cast<uint8_t>(byte(3) == 2 ? 4 : 3)}));
      ToTable(out, *key, PairBytes({77}));
      FChessAgain[*key].clear();
      return out;
    }
    case 65: {
      // Both want another game: it starts. A "no" waits for the leave that
      // follows it.
      const Key* key = seated();
      if (!key || byte(3) != 1) return out;
      auto& again = FChessAgain[*key];
      again.insert(own);
      if (again.size() == 2) {
        again.clear();
        NewChessGame(out, *key);
      }
      return out;
    }
    default:
      // The answers to another game (83, 112) wait for the leave that
      // follows a "no".
      return out;
  }
}

}  // namespace testserver
