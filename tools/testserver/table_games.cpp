#include "testserver/table_games.h"

namespace testserver {

namespace {

constexpr uint8_t kTableMessage = 184;

std::string TableU32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string TableSub(uint8_t sub, const std::string& rest) {
  return std::string(1, static_cast<char>(sub)) + rest;
}

uint8_t TableSeatCount(uint8_t kind) {
  return kind == 1 || kind == 2 || kind == 4 ? 2 : 4;
}

void SeedTables(TTableGames& s) {
  if (s.Seeded) return;
  s.Seeded = true;
  for (uint8_t kind : {1, 4, 2, 5, 6, 3}) {
    TServerTable t;
    t.Status = 2;
    t.Time = kind == 1 ? 5 : kind == 2 ? 10 : 20;
    t.Stake = 100;
    t.Message = "\xC0\xB4\xCF\xC2\xC6\xE5";  // "come and play" in GBK
    t.Seats[0] = kTableOpponent;
    if (kind >= 5 || kind == 3) {
      // The four-seat tables wait with two townsmen beside the opponent.
      t.Stake = kind == 3 ? 0 : 1;
      t.Seats[2] = kTableThird;
      t.Seats[3] = kTableFourth;
    }
    s.Tables[{kind, kWaitingTable}] = t;
  }
}

std::string TableEntry(uint8_t kind, uint8_t table, const TServerTable& t) {
  std::string e{static_cast<char>(table), static_cast<char>(t.Status), static_cast<char>(t.Time)};
  if (kind == 1 || kind == 2 || kind == 4)
    e += static_cast<char>(t.Coin) + TableU32(t.Stake);
  else if (kind == 5 || kind == 6)
    e += std::string{static_cast<char>(t.Coin), static_cast<char>(t.Stake < 1 || t.Stake > 4 ? 1 : t.Stake)};
  e += static_cast<char>(t.Message.size());
  e += t.Message;
  for (uint8_t i = 0; i < TableSeatCount(kind); ++i) e += TableU32(t.Seats[i]);
  return e;
}

// The next free point of the opponent's row, far from the player's and
// with a gap between his stones, so that he never makes five.
std::pair<uint8_t, uint8_t> TableOpponentPoint(TTableGames& s) {
  for (uint8_t y = 16; y > 0; y = static_cast<uint8_t>(y - 2))
    for (uint8_t x = 0; x < 19; x = static_cast<uint8_t>(x + 2))
      if (s.Board[x][y] == 0) return {x, y};
  return {0, 0};
}

}  // namespace

bool IsTableGameRequest(const std::string& body) {
  if (IsMahjongRequest(body)) return true;
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != 152) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case 22: case 24: case 25: case 26: case 27: case 28: case 80: case 81: case 82: case 83:
    case 110: case 111: case 112: case 113: case 182: case 188: case 190: case 193:
    case 183: case 184: case 185: case 186: case 187: case 189: case 191: case 192:
    case 60: case 61: case 62: case 63: case 65: case 66:
      return true;
    default:
      return false;
  }
}

std::string TableListBody(const TTableGames& state, uint8_t kind, uint8_t page) {
  std::string body = TableSub(32, "");
  for (const auto& [key, t] : state.Tables) {
    if (key.first != kind || t.Status == 0) continue;
    if (key.second < (page - 1) * 8 + 1 || key.second > page * 8) continue;
    body += TableEntry(kind, key.second, t);
  }
  return body;
}

TTableMessages TableGameAnswer(const std::string& body, int32_t own, TTableGames& s) {
  SeedTables(s);
  TTableMessages out;
  const auto byte = [&](size_t i) { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  const uint8_t sub = byte(1);
  const auto send = [&](uint8_t code, const std::string& b) { out.emplace_back(code, b); };
  if (IsMahjongRequest(body)) return MahjongTableAnswer(body, kTableOpponent, s.Mahjong);
  if (IsHobbRequest(s.Hobb, sub) && !(sub == 190 && byte(3) == 3))
    return HobbTableAnswer(body, own, kTableOpponent, s.Hobb);
  switch (sub) {
    case 22: {
      const uint8_t kind = byte(2), page = byte(3);
      if (page == 0) return out;
      send(kTableMessage, TableListBody(s, kind, page));
      return out;
    }
    case 193:
      s.LastCoin = byte(4);
      s.LastStake = static_cast<int32_t>(byte(5) | byte(6) << 8 | byte(7) << 16 | byte(8) << 24);
      return out;
    case 25: {
      const uint8_t kind = byte(2), table = byte(3);
      if (body.size() < 11) return out;
      TServerTable t;
      t.Status = body.compare(4, 6, "      ") == 0 ? 2 : 3;
      t.Time = byte(10);
      t.Coin = s.LastCoin == 0 ? 1 : s.LastCoin;
      t.Stake = s.LastStake;
      t.Message = body.substr(11, 100);
      t.Seats[0] = own;
      s.Tables[{kind, table}] = t;
      std::string opened = TableSub(35, std::string{1, static_cast<char>(kind)});
      opened += TableEntry(kind, table, t).substr(0, 3 + (kind == 3 ? 0 : kind >= 5 ? 2 : 5) + 1 + t.Message.size());
      opened += TableU32(own);
      send(kTableMessage, opened);
      // The opponent sits down at once.
      s.Tables[{kind, table}].Seats[1] = kTableOpponent;
      send(kTableMessage, TableSub(37, std::string{static_cast<char>(kind), static_cast<char>(table)} + TableU32(kTableOpponent)));
      return out;
    }
    case 26: {
      const uint8_t kind = byte(2), table = byte(3);
      auto it = s.Tables.find({kind, table});
      if (it == s.Tables.end() || it->second.Status == 0 || it->second.Seats[1] != 0) {
        send(kTableMessage, TableSub(36, std::string(1, 0)));
        return out;
      }
      it->second.Seats[1] = own;
      send(kTableMessage, TableSub(36, std::string(1, 2)));
      send(kTableMessage, TableSub(37, std::string{static_cast<char>(kind), static_cast<char>(table)} + TableU32(own)));
      // The owner waiting there starts at once.
      send(kTableMessage, TableSub(39, std::string{static_cast<char>(kind), static_cast<char>(table)}));
      s.GameKind = kind;
      s.GameTable = table;
      s.OwnMoves = 0;
      for (auto& col : s.Board)
        for (auto& p : col) p = 0;
      s.Hobb = THobbScript{};
      if (kind == 5 || kind == 6) {
        for (auto& m : HobbTableStart(kind, table, own, kTableOpponent, s.Hobb)) out.push_back(m);
        return out;
      }
      if (kind == 3) {
        for (auto& m : MahjongTableStart(table, own, kTableOpponent, s.Mahjong)) out.push_back(m);
        return out;
      }
      if (kind == 2) {
        s.ChessReply = 0;
        s.ChessUsed[0] = s.ChessUsed[1] = 0;
        send(kTableMessage, TableSub(76, TableU32(own) + TableU32(5000) + TableU32(3000)));
        return out;
      }
      send(kTableMessage, TableSub(kind == 1 ? 100 : 110, std::string(1, 1) + TableU32(5000) + TableU32(3000)));
      if (kind == 4 || kind == 1) {
        // The owner (seat 1, black) opens.
        s.Board[9][9] = 1;
        send(kTableMessage, TableSub(kind == 1 ? 101 : 111, std::string{1, 1, 9, 9, 0, 0}));
      }
      return out;
    }
    case 27: {
      const uint8_t kind = byte(2), table = byte(3);
      send(kTableMessage, TableSub(39, std::string{static_cast<char>(kind), static_cast<char>(table)}));
      s.GameKind = kind;
      s.GameTable = table;
      s.OwnMoves = 0;
      for (auto& col : s.Board)
        for (auto& p : col) p = 0;
      send(kTableMessage, TableSub(kind == 1 ? 100 : 110, std::string(1, 1) + TableU32(3000) + TableU32(5000)));
      return out;
    }
    case 24:
    case 28: {
      const uint8_t kind = byte(2), table = byte(3);
      if (sub == 28) {
        s.Tables.erase({kind, table});
        send(kTableMessage, TableSub(40, std::string{static_cast<char>(kind), static_cast<char>(table)}));
      } else {
        send(kTableMessage, TableSub(38, std::string{static_cast<char>(kind), static_cast<char>(table)} + TableU32(own)));
      }
      return out;
    }
    case 80:
    case 110: {
      // A move: the echo, then the opponent's answer.
      const uint8_t seat = byte(3), colour = byte(4), x = byte(5), y = byte(6);
      if (x > 18 || y > 18) return out;
      const bool go = sub == 80;
      s.Board[x][y] = colour;
      ++s.OwnMoves;
      send(kTableMessage, TableSub(go ? 101 : 111, std::string{static_cast<char>(seat), static_cast<char>(colour),
                                                          static_cast<char>(x), static_cast<char>(y), 3, 0}));
      if (go && s.OwnMoves >= 3) {
        send(kTableMessage, TableSub(104, std::string{static_cast<char>(3 - seat), 1, 0}));
        send(kTableMessage, TableSub(105, ""));
        return out;
      }
      const auto [ox, oy] = TableOpponentPoint(s);
      s.Board[ox][oy] = static_cast<uint8_t>(3 - colour);
      send(kTableMessage, TableSub(go ? 101 : 111, std::string{static_cast<char>(3 - seat), static_cast<char>(3 - colour),
                                                          static_cast<char>(ox), static_cast<char>(oy), 2, 0}));
      return out;
    }
    case 60: {
      // The player's move: the clocks, the opponent's reply, the clocks.
      static constexpr uint8_t kReplies[][3] = {
          {26, 20, 23}, {30, 32, 33}, {24, 2, 21}, {25, 8, 27}, {22, 1, 10}, {22, 10, 1}};
      ++s.OwnMoves;
      s.ChessUsed[0] = static_cast<uint16_t>(s.ChessUsed[0] + 7);
      const auto clocks = [&] {
        send(kTableMessage, TableSub(75, std::string{static_cast<char>(s.ChessUsed[0] & 0xFF), static_cast<char>(s.ChessUsed[0] >> 8),
                                                 static_cast<char>(s.OwnMoves), static_cast<char>(s.ChessUsed[1] & 0xFF),
                                                 static_cast<char>(s.ChessUsed[1] >> 8), static_cast<char>(s.ChessReply)}));
      };
      clocks();
      const auto& r = kReplies[s.ChessReply < 4 ? s.ChessReply : 4 + s.ChessReply % 2];
      ++s.ChessReply;
      s.ChessUsed[1] = static_cast<uint16_t>(s.ChessUsed[1] + 3);
      send(kTableMessage, TableSub(70, std::string{static_cast<char>(r[0]), static_cast<char>(r[1]), static_cast<char>(r[2]), 0}));
      clocks();
      if (s.ChessReply == 2) send(kTableMessage, TableSub(78, ""));
      return out;
    }
    case 61:
      send(kTableMessage, TableSub(73, std::string(1, 2)));
      return out;
    case 63:
      send(kTableMessage, TableSub(74, TableU32(own) + std::string(1, static_cast<char>(byte(3) == 2 ? 4 : 3))));
      send(kTableMessage, TableSub(77, ""));
      return out;
    case 65:
      if (byte(3) == 1) {
        s.ChessReply = 0;
        s.OwnMoves = 0;
        s.ChessUsed[0] = s.ChessUsed[1] = 0;
        send(kTableMessage, TableSub(76, TableU32(own) + TableU32(5000) + TableU32(3000)));
      } else {
        send(kTableMessage, TableSub(74, TableU32(own) + std::string(1, 2)));
      }
      return out;
    case 113:
      // The player's five: he wins.
      send(kTableMessage, TableSub(112, std::string(1, static_cast<char>(byte(3)))));
      return out;
    default:
      return out;
  }
}

}  // namespace testserver
