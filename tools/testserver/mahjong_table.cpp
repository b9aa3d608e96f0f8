#include "testserver/mahjong_table.h"

namespace testserver {

namespace {

constexpr uint8_t kMahjongMessage = 184;
constexpr uint8_t kMahjongKind = 3;
constexpr uint8_t kMahjongOwnSeat = 2;
constexpr uint8_t kFlowerInDeal = 41, kFlowerReplacement = 35;

std::string MjU32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string MjBytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// One turn of another seat: the turn, his draw (the tile stays his) and
// his discard.
void OtherTurn(TMahjongMessages& out, TMahjongScript& s, uint8_t seat, uint8_t drawn, uint8_t discard) {
  out.emplace_back(kMahjongMessage, MjBytes({61, seat, static_cast<uint8_t>(--s.TilesLeft)}));
  out.emplace_back(kMahjongMessage, MjBytes({58, 1, seat, drawn}));
  out.emplace_back(kMahjongMessage, MjBytes({59, 1, seat, discard}));
}

void OwnDraw(TMahjongMessages& out, TMahjongScript& s, uint8_t tile) {
  out.emplace_back(kMahjongMessage, MjBytes({61, kMahjongOwnSeat, static_cast<uint8_t>(--s.TilesLeft)}));
  out.emplace_back(kMahjongMessage, MjBytes({58, 1, kMahjongOwnSeat, tile}));
}

}  // namespace

std::vector<uint8_t> MahjongDealTiles() {
  return {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 31, 31, kFlowerInDeal};
}

bool IsMahjongRequest(const std::string& body) {
  if (body.size() < 4 || static_cast<uint8_t>(body[0]) != 152 || static_cast<uint8_t>(body[2]) != kMahjongKind)
    return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub >= 41 && sub <= 53 && sub != 42 && sub != 48;
}

TMahjongMessages MahjongTableStart(uint8_t table, int32_t own, int32_t dealer, TMahjongScript& s) {
  (void)own;
  s = TMahjongScript{};
  s.Table = table;
  s.TilesLeft = 70;
  TMahjongMessages out;
  out.emplace_back(kMahjongMessage, MjBytes({51, 3, 4, 5}));
  // The dealer, the east round, a value the client keeps to itself, the
  // four scores (each with 60000 added), then the player's tiles.
  std::string deal = MjBytes({52}) + MjU32(dealer) + MjBytes({1}) + MjU32(0);
  for (int seat = 0; seat < 4; ++seat) deal += MjU32(60000);
  for (uint8_t t : MahjongDealTiles()) deal += static_cast<char>(t);
  out.emplace_back(kMahjongMessage, deal);
  // The dealer opens with a 7, which the player cannot claim.
  out.emplace_back(kMahjongMessage, MjBytes({61, 1, static_cast<uint8_t>(s.TilesLeft)}));
  out.emplace_back(kMahjongMessage, MjBytes({59, 1, 1, 7}));
  return out;
}

TMahjongMessages MahjongTableAnswer(const std::string& body, int32_t dealer, TMahjongScript& s) {
  TMahjongMessages out;
  const auto byte = [&](size_t i) -> uint8_t { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  switch (byte(1)) {
    case 43:
      // Each flower is shown and replaced; the deal's flower by the 35 the
      // hand waits for, any other by a 9.
      for (size_t i = 5; i < body.size(); ++i) {
        const uint8_t flower = byte(i);
        const uint8_t in = flower == kFlowerInDeal ? kFlowerReplacement : 9;
        out.emplace_back(kMahjongMessage, MjBytes({53, byte(4), 1, in, flower}));
      }
      return out;
    case 52:
      // Each pass moves the hand on to the next seat's discard, until the
      // player's winning draw.
      switch (++s.Passes) {
        case 1: OwnDraw(out, s, 9); break;
        case 2: OtherTurn(out, s, 4, 8, 8); break;
        case 3:
          // Seat 3 pungs the 8, adds the fourth to it and discards.
          out.emplace_back(kMahjongMessage, MjBytes({57, 1, 3, 8}));
          out.emplace_back(kMahjongMessage, MjBytes({61, 3, static_cast<uint8_t>(s.TilesLeft)}));
          out.emplace_back(kMahjongMessage, MjBytes({63, 3, 8, 16}));
          out.emplace_back(kMahjongMessage, MjBytes({59, 1, 3, 33}));
          break;
        case 4: OtherTurn(out, s, 4, 2, 2); break;
        case 5: OtherTurn(out, s, 1, 6, 6); break;
        case 6: OwnDraw(out, s, kFlowerReplacement); break;
        default: break;
      }
      return out;
    case 49:
      // The player's discard, then seat 3's turn.
      out.emplace_back(kMahjongMessage, MjBytes({59, 1, kMahjongOwnSeat, byte(4)}));
      OtherTurn(out, s, 3, 14, 14);
      return out;
    case 44: {
      // The win: the tai and fan codes the player counted, his tiles
      // revealed and the others' hands hidden; then the hand's scores.
      const uint8_t tai = byte(4), n = byte(5);
      std::string hand;
      for (size_t i = 0; i < n && 6 + i < body.size(); ++i) hand += body[6 + i];
      size_t at = 6 + n;
      const uint8_t kongs = byte(at);
      at += 1 + kongs;
      const std::string fans = at < body.size() ? body.substr(at) : std::string();
      std::string result = MjBytes({54, kMahjongOwnSeat, tai, static_cast<uint8_t>(fans.size())}) + fans;
      for (uint8_t seat = 1; seat <= 4; ++seat) {
        result += static_cast<char>(0);
        if (seat == kMahjongOwnSeat) result += static_cast<char>(hand.size()) + hand;
        else result += static_cast<char>(0);
      }
      out.emplace_back(kMahjongMessage, result);
      std::string scores(1, static_cast<char>(64));
      for (uint8_t seat = 1; seat <= 4; ++seat)
        scores += MjU32(60000 + (seat == kMahjongOwnSeat ? 3 * 100 * tai : -100 * tai));
      out.emplace_back(kMahjongMessage, scores);
      return out;
    }
    case 51:
      if (byte(5) == 1) {
        // Another hand: dealt at once, without dice.
        const uint8_t table = s.Table;
        for (auto& m : MahjongTableStart(table, 0, dealer, s))
          if (static_cast<uint8_t>(m.second[0]) != 51) out.push_back(m);
      } else {
        out.emplace_back(kMahjongMessage, MjBytes({62, 2}));
      }
      return out;
    default:
      // Claims the script does not expect find no answer.
      return out;
  }
}

}  // namespace testserver
