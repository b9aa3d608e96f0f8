#include "testserver/mahjong_table.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace testserver {

namespace {

constexpr uint8_t kMahjongMessage = 184;
constexpr uint8_t kMahjongKind = 3;
constexpr uint8_t kPlayerSeat = 2;
constexpr uint8_t kDealerSeat = 1;
// The wall's last tiles are never drawn: what is left before them is the
// count the turn messages tell (70 after a deal).
constexpr size_t kDeadWall = 21;

bool IsFlower(uint8_t t) {
  return t >= 41 && t <= 49;
}

std::string U32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string Bytes(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

size_t Count(const std::vector<uint8_t>& tiles, uint8_t t) {
  return static_cast<size_t>(std::count(tiles.begin(), tiles.end(), t));
}

// Takes n copies of t out of the tiles; false (and nothing taken) when
// fewer are there.
bool Take(std::vector<uint8_t>& tiles, uint8_t t, size_t n = 1) {
  if (Count(tiles, t) < n) return false;
  for (size_t i = 0; i < n; ++i) tiles.erase(std::find(tiles.begin(), tiles.end(), t));
  return true;
}

void Add(std::vector<uint8_t>& tiles, uint8_t t) {
  tiles.insert(std::upper_bound(tiles.begin(), tiles.end(), t), t);
}

// Sets and a pair from sorted tiles: the lowest tile opens a pung or a
// run, or, with the pair still to find, a pair.
bool Split(std::vector<uint8_t> tiles, bool pairLeft) {
  if (tiles.empty()) return !pairLeft;
  const uint8_t low = tiles.front();
  if (Count(tiles, low) >= 3) {
    std::vector<uint8_t> rest = tiles;
    Take(rest, low, 3);
    if (Split(rest, pairLeft)) return true;
  }
  if (low < 30 && low % 10 <= 7 && Count(tiles, low + 1) && Count(tiles, low + 2)) {
    std::vector<uint8_t> rest = tiles;
    Take(rest, low);
    Take(rest, low + 1);
    Take(rest, low + 2);
    if (Split(rest, pairLeft)) return true;
  }
  if (pairLeft && Count(tiles, low) >= 2) {
    std::vector<uint8_t> rest = tiles;
    Take(rest, low, 2);
    return Split(rest, false);
  }
  return false;
}

class TTable {
 public:
  TTable(TMahjongGame& g, int32_t dealer) : g_(g), dealer_(dealer) {}
  TMahjongMessages Out;

  TMahjongSeat& Seat(uint8_t s) { return g_.Seats[static_cast<size_t>(s - 1)]; }
  static uint8_t Next(uint8_t s) { return static_cast<uint8_t>(s % 4 + 1); }
  uint8_t TilesLeft() const {
    return static_cast<uint8_t>(
        g_.Wall.size() > kDeadWall ? std::min<size_t>(g_.Wall.size() - kDeadWall, 255) : 0);
  }
  void Send(const std::string& body) { Out.emplace_back(kMahjongMessage, body); }

  uint8_t FromBack() {
    const uint8_t t = g_.Wall.back();
    g_.Wall.pop_back();
    return t;
  }

  // A server seat's flowers are shown and replaced until it holds none.
  void ReplaceFlowers(uint8_t s) {
    TMahjongSeat& seat = Seat(s);
    for (;;) {
      const auto f = std::find_if(seat.Hand.begin(), seat.Hand.end(), IsFlower);
      if (f == seat.Hand.end() || g_.Wall.empty()) return;
      const uint8_t flower = *f;
      seat.Hand.erase(f);
      seat.Flowers.push_back(flower);
      const uint8_t in = FromBack();
      Add(seat.Hand, in);
      Send(Bytes({53, s, 1, in, flower}));
    }
  }

  // The fans a server seat counts: the dealer, a self-drawn win, each
  // flower and a concealed hand, one tai each.
  std::vector<uint8_t> SeatFans(uint8_t s, bool selfDrawn) {
    TMahjongSeat& seat = Seat(s);
    std::vector<uint8_t> fans;
    if (s == kDealerSeat) fans.push_back(0);
    if (selfDrawn) fans.push_back(1);
    for (size_t i = 0; i < seat.Flowers.size(); ++i) fans.push_back(3);
    if (seat.Pungs.empty() && seat.Kongs.empty()) fans.push_back(38);
    return fans;
  }

  // The result: the winner's fans and tai, every hand shown, then the
  // scores: the discarder pays for a win on his tile, everyone for a
  // self-drawn one.
  void Result(uint8_t winner, uint8_t tai, const std::vector<uint8_t>& fans, uint8_t payer) {
    std::string r = Bytes({54, winner, tai, static_cast<uint8_t>(fans.size())});
    r.append(fans.begin(), fans.end());
    for (uint8_t s = 1; s <= 4; ++s) {
      const TMahjongSeat& seat = Seat(s);
      std::vector<uint8_t> sets = seat.Pungs;
      sets.insert(sets.end(), seat.Kongs.begin(), seat.Kongs.end());
      r += static_cast<char>(sets.size());
      r.append(sets.begin(), sets.end());
      // Claimed runs are shown with the hand.
      std::vector<uint8_t> hand = seat.Hand;
      hand.erase(std::remove_if(hand.begin(), hand.end(), IsFlower), hand.end());
      hand.insert(hand.end(), seat.Runs.begin(), seat.Runs.end());
      std::sort(hand.begin(), hand.end());
      r += static_cast<char>(hand.size());
      r.append(hand.begin(), hand.end());
    }
    Send(r);
    std::string scores(1, static_cast<char>(64));
    for (uint8_t s = 1; s <= 4; ++s) {
      int change = 0;
      if (s == winner)
        change = 300 * tai;
      else if (payer == 0)
        change = -100 * tai;
      else if (s == payer)
        change = -300 * tai;
      Seat(s).Score += change;
      scores += U32(60000 + change);
    }
    Send(scores);
    g_.Over = true;
    g_.Discarder = 0;
  }

  void DrawnGame() {
    Send(Bytes({54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::string scores(1, static_cast<char>(64));
    for (int s = 0; s < 4; ++s) scores += U32(60000);
    Send(scores);
    g_.Over = true;
    g_.Discarder = 0;
  }

  // A server seat discards by the rule and the player answers it.
  void SeatDiscards(uint8_t s) {
    TMahjongSeat& seat = Seat(s);
    const uint8_t t = MahjongDiscardChoice(seat.Hand);
    Take(seat.Hand, t);
    Send(Bytes({59, 1, s, t}));
    g_.Discarder = s;
    g_.Discard = t;
  }

  // After a draw or a kong's replacement: the win, a kong, or the discard.
  void SeatActs(uint8_t s) {
    TMahjongSeat& seat = Seat(s);
    for (;;) {
      ReplaceFlowers(s);
      if (MahjongHandComplete(seat.Hand)) {
        const std::vector<uint8_t> fans = SeatFans(s, true);
        return Result(s, static_cast<uint8_t>(fans.size()), fans, 0);
      }
      if (g_.Wall.size() <= kDeadWall) break;
      const auto pung = std::find_if(seat.Pungs.begin(), seat.Pungs.end(),
                                     [&](uint8_t t) { return Count(seat.Hand, t) > 0; });
      if (pung != seat.Pungs.end()) {
        const uint8_t t = *pung;
        seat.Pungs.erase(pung);
        seat.Kongs.push_back(t);
        Take(seat.Hand, t);
        const uint8_t in = FromBack();
        Add(seat.Hand, in);
        Send(Bytes({63, s, t, in}));
        continue;
      }
      const auto four = std::find_if(seat.Hand.begin(), seat.Hand.end(), [&](uint8_t t) {
        return !IsFlower(t) && Count(seat.Hand, t) == 4;
      });
      if (four != seat.Hand.end()) {
        const uint8_t t = *four;
        Take(seat.Hand, t, 4);
        seat.Kongs.push_back(t);
        const uint8_t in = FromBack();
        Add(seat.Hand, in);
        Send(Bytes({56, 1, s, t, in}));
        continue;
      }
      break;
    }
    SeatDiscards(s);
  }

  // The turn of seat s: a server seat draws and plays; the player draws
  // and the server waits for his move.
  void Turn(uint8_t s) {
    if (g_.Wall.size() <= kDeadWall) return DrawnGame();
    g_.Turn = s;
    g_.Discarder = 0;
    const uint8_t t = g_.Wall.front();
    g_.Wall.erase(g_.Wall.begin());
    Send(Bytes({61, s, TilesLeft()}));
    Send(Bytes({58, 1, s, t}));
    Add(Seat(s).Hand, t);
    if (s == kPlayerSeat) {
      g_.PlayerDrew = true;
      return;
    }
    SeatActs(s);
  }

  // A discard of seat `from` the player did not take: the other server
  // seats, in turn order, win on it or claim it; else the next seat plays.
  void OthersOnDiscard(uint8_t from, uint8_t tile) {
    for (uint8_t s = Next(from); s != from; s = Next(s)) {
      if (s == kPlayerSeat) continue;
      std::vector<uint8_t> with = Seat(s).Hand;
      Add(with, tile);
      const std::vector<uint8_t> fans = SeatFans(s, false);
      if (!fans.empty() && MahjongHandComplete(with)) {
        Seat(s).Hand = with;
        return Result(s, static_cast<uint8_t>(fans.size()), fans, from);
      }
    }
    for (uint8_t s = Next(from); s != from; s = Next(s)) {
      if (s == kPlayerSeat) continue;
      TMahjongSeat& seat = Seat(s);
      const size_t held = Count(seat.Hand, tile);
      if (held >= 3 && g_.Wall.size() > kDeadWall) {
        Take(seat.Hand, tile, 3);
        seat.Kongs.push_back(tile);
        const uint8_t in = FromBack();
        Add(seat.Hand, in);
        Send(Bytes({55, 1, s, tile, in}));
        Send(Bytes({61, s, TilesLeft()}));
        g_.Turn = s;
        return SeatActs(s);
      }
      if (held >= 2) {
        Take(seat.Hand, tile, 2);
        seat.Pungs.push_back(tile);
        Send(Bytes({57, 1, s, tile}));
        Send(Bytes({61, s, TilesLeft()}));
        g_.Turn = s;
        return SeatDiscards(s);
      }
    }
    Turn(Next(from));
  }

  // The player's claim of the waiting discard takes the turn to him.
  void PlayerClaimed() {
    g_.Discarder = 0;
    g_.Turn = kPlayerSeat;
    g_.PlayerDrew = false;
    Send(Bytes({61, kPlayerSeat, TilesLeft()}));
  }

  // The player's win: his hand (with the waiting discard) complete, or
  // eight flowers; his own count of the fans and tai, one more for each
  // flower.
  void PlayerWins(const std::string& body) {
    TMahjongSeat& me = Seat(kPlayerSeat);
    std::vector<uint8_t> tiles = me.Hand;
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), IsFlower), tiles.end());
    const bool onDiscard = g_.Discarder != 0;
    if (onDiscard)
      Add(tiles, g_.Discard);
    else if (g_.Turn != kPlayerSeat)
      return;
    // Eight flowers win whatever the tiles.
    if (me.Flowers.size() < 8 && !MahjongHandComplete(tiles)) return;
    const auto byte = [&](size_t i) -> uint8_t {
      return i < body.size() ? static_cast<uint8_t>(body[i]) : 0;
    };
    uint8_t tai = byte(4);
    size_t at = 6 + byte(5);
    at += 1 + byte(at);
    std::vector<uint8_t> fans;
    for (; at < body.size(); ++at) fans.push_back(byte(at));
    for (size_t i = 0; i < me.Flowers.size(); ++i) {
      fans.push_back(3);
      ++tai;
    }
    me.Hand = tiles;
    Result(kPlayerSeat, tai, fans, onDiscard ? g_.Discarder : 0);
  }

  // A new hand: the four hands dealt from the wall (the dealer's fourteen),
  // the deal sent, the server seats' flowers replaced; the dealer discards
  // once the player's flowers are replaced.
  void Deal(const std::array<std::vector<uint8_t>, 4>& hands) {
    std::string deal = Bytes({52}) + U32(dealer_) + Bytes({1}) + U32(0);
    for (uint8_t s = 1; s <= 4; ++s) {
      const int score = Seat(s).Score;
      Seat(s) = TMahjongSeat{};
      Seat(s).Score = score;
      Seat(s).Hand = hands[static_cast<size_t>(s - 1)];
      std::sort(Seat(s).Hand.begin(), Seat(s).Hand.end());
      deal += U32(60000 + Seat(s).Score);
    }
    for (uint8_t t : hands[kPlayerSeat - 1]) deal += static_cast<char>(t);
    Send(deal);
    g_.Over = false;
    g_.Turn = kDealerSeat;
    g_.Discarder = 0;
    g_.PlayerDrew = false;
    for (uint8_t s = 1; s <= 4; ++s)
      if (s != kPlayerSeat) ReplaceFlowers(s);
    g_.DealerWaits =
        std::any_of(hands[kPlayerSeat - 1].begin(), hands[kPlayerSeat - 1].end(), IsFlower);
    if (!g_.DealerWaits) DealerOpens();
  }

  void DealerOpens() {
    g_.DealerWaits = false;
    Send(Bytes({61, kDealerSeat, TilesLeft()}));
    SeatActs(kDealerSeat);
  }

 private:
  TMahjongGame& g_;
  int32_t dealer_;
};

std::vector<uint8_t> AllTiles() {
  std::vector<uint8_t> tiles;
  for (uint8_t t = 1; t <= 37; ++t)
    if (t % 10 != 0)
      for (int k = 0; k < 4; ++k) tiles.push_back(t);
  for (uint8_t f = 41; f <= 48; ++f) tiles.push_back(f);
  return tiles;
}

// The tiles left over, in an order of their own for each hand.
void Shuffle(std::vector<uint8_t>& tiles, uint32_t seed) {
  uint32_t x = seed * 2654435761u + 12345u;
  for (size_t i = tiles.size(); i > 1; --i) {
    x = x * 1103515245u + 12345u;
    std::swap(tiles[i - 1], tiles[(x >> 8) % i]);
  }
}

// The first hand: the player (seat 2) waits on two pairs with a flower to
// replace; the dealer's lone west wind is the first discard, and every
// seat's draw of the first round is a lone honour it throws away (seat 3's
// a flower first), until the player draws the 23 his runs want.
constexpr uint8_t kFirstHands[4][14] = {
    {31, 1, 2, 4, 5, 7, 8, 14, 15, 17, 18, 24, 25, 27},
    {1, 2, 3, 11, 12, 13, 21, 22, 31, 31, 35, 35, 41, 0},
    {3, 4, 6, 7, 12, 13, 16, 17, 22, 23, 26, 27, 29, 0},
    {5, 6, 8, 9, 14, 15, 18, 19, 24, 25, 27, 28, 29, 0},
};
constexpr uint8_t kFirstDraws[] = {42, 33, 34, 23};
// Taken from the wall's end: the player's flower's replacement, then seat
// 3's.
constexpr uint8_t kFirstReplacements[] = {9, 32};

void NewHand(TTable& t, TMahjongGame& g) {
  std::array<std::vector<uint8_t>, 4> hands;
  std::vector<uint8_t> rest = AllTiles();
  if (g.Hands == 0) {
    for (size_t s = 0; s < 4; ++s)
      for (uint8_t tile : kFirstHands[s])
        if (tile != 0) hands[s].push_back(tile);
    std::vector<uint8_t> front(std::begin(kFirstDraws), std::end(kFirstDraws));
    for (const auto& h : hands)
      for (uint8_t tile : h) Take(rest, tile);
    for (uint8_t tile : front) Take(rest, tile);
    for (uint8_t tile : kFirstReplacements) Take(rest, tile);
    Shuffle(rest, 1);
    g.Wall = front;
    g.Wall.insert(g.Wall.end(), rest.begin(), rest.end());
    for (size_t i = std::size(kFirstReplacements); i > 0; --i)
      g.Wall.push_back(kFirstReplacements[i - 1]);
  } else {
    Shuffle(rest, static_cast<uint32_t>(g.Hands + 1));
    for (size_t s = 0; s < 4; ++s) {
      const size_t n = s + 1 == kDealerSeat ? 14 : 13;
      hands[s].assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
      rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
    }
    g.Wall = rest;
  }
  ++g.Hands;
  t.Deal(hands);
}

}  // namespace

bool MahjongHandComplete(std::vector<uint8_t> tiles) {
  std::sort(tiles.begin(), tiles.end());
  if (tiles.size() % 3 != 2) return false;
  if (tiles.size() == 14) {
    bool pairs = true;
    for (size_t i = 0; i < 14; i += 2) pairs = pairs && tiles[i] == tiles[i + 1];
    if (pairs) return true;
    // The thirteen orphans, one of them twice.
    static constexpr uint8_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
    std::vector<uint8_t> rest = tiles;
    bool orphans = true;
    for (uint8_t t : kOrphans) orphans = orphans && Take(rest, t);
    if (orphans && rest.size() == 1 &&
        std::count(std::begin(kOrphans), std::end(kOrphans), rest[0]))
      return true;
  }
  return Split(tiles, true);
}

uint8_t MahjongDiscardChoice(const std::vector<uint8_t>& hand) {
  // A tile's use: three for each copy beside it, two for each tile of its
  // suit one rank away, one for each two ranks away; the least useful
  // goes, the highest code of equals (honours first).
  uint8_t best = 0;
  int bestUse = 1 << 30;
  for (uint8_t t : hand) {
    if (IsFlower(t)) continue;
    int use = 3 * static_cast<int>(Count(hand, t) - 1);
    if (t < 30)
      for (uint8_t u : hand) {
        if (u / 10 != t / 10 || u >= 30) continue;
        const int d = std::abs(static_cast<int>(u) - static_cast<int>(t));
        use += d == 1 ? 2 : d == 2 ? 1 : 0;
      }
    if (use < bestUse || (use == bestUse && t > best)) {
      best = t;
      bestUse = use;
    }
  }
  return best;
}

std::vector<uint8_t> MahjongDealTiles() {
  std::vector<uint8_t> tiles;
  for (uint8_t t : kFirstHands[kPlayerSeat - 1])
    if (t != 0) tiles.push_back(t);
  return tiles;
}

bool IsMahjongRequest(const std::string& body) {
  if (body.size() < 4 || static_cast<uint8_t>(body[0]) != 152 || static_cast<uint8_t>(body[2]) != kMahjongKind)
    return false;
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  return sub >= 41 && sub <= 53 && sub != 42 && sub != 48;
}

TMahjongMessages MahjongTableStart(uint8_t table, int32_t own, int32_t dealer, TMahjongGame& g) {
  (void)own;
  g = TMahjongGame{};
  g.Table = table;
  TTable t(g, dealer);
  t.Send(Bytes({51, 3, 4, 5}));
  NewHand(t, g);
  return t.Out;
}

TMahjongMessages MahjongTableAnswer(const std::string& body, int32_t dealer, TMahjongGame& g) {
  TTable t(g, dealer);
  const auto byte = [&](size_t i) -> uint8_t { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  TMahjongSeat& me = t.Seat(kPlayerSeat);
  const uint8_t sub = byte(1);
  if (sub == 51) {
    if (byte(5) == 1 && g.Over) {
      NewHand(t, g);
    } else if (byte(5) == 2 || byte(5) == 3) {
      g.Over = true;
      t.Send(Bytes({62, 2}));
    }
    return t.Out;
  }
  if (g.Over) return t.Out;
  const bool answering = g.Discarder != 0;
  const bool ownTurn = !answering && g.Turn == kPlayerSeat;
  switch (sub) {
    case 43: {
      // The flowers he holds are shown and replaced in one message.
      std::string tiles, flowers;
      for (size_t i = 5; i < body.size(); ++i) {
        const uint8_t f = byte(i);
        if (!IsFlower(f) || !Take(me.Hand, f) || g.Wall.empty()) continue;
        me.Flowers.push_back(f);
        const uint8_t in = t.FromBack();
        Add(me.Hand, in);
        tiles += static_cast<char>(in);
        flowers += static_cast<char>(f);
      }
      if (!flowers.empty())
        t.Send(Bytes({53, kPlayerSeat, static_cast<uint8_t>(flowers.size())}) + tiles + flowers);
      if (g.DealerWaits && std::none_of(me.Hand.begin(), me.Hand.end(), IsFlower)) t.DealerOpens();
      return t.Out;
    }
    case 52:
      if (answering) t.OthersOnDiscard(g.Discarder, g.Discard);
      return t.Out;
    case 47:
      if (answering && byte(4) == g.Discard && Take(me.Hand, g.Discard, 2)) {
        me.Pungs.push_back(g.Discard);
        t.Send(Bytes({57, 1, kPlayerSeat, g.Discard}));
        t.PlayerClaimed();
      }
      return t.Out;
    case 45:
      if (answering && byte(4) == g.Discard && g.Wall.size() > kDeadWall &&
          Take(me.Hand, g.Discard, 3)) {
        me.Kongs.push_back(g.Discard);
        const uint8_t in = t.FromBack();
        Add(me.Hand, in);
        t.Send(Bytes({55, 1, kPlayerSeat, g.Discard, in}));
        t.PlayerClaimed();
      }
      return t.Out;
    case 50: {
      // A run with the discard of the seat before his, from two of his
      // tiles of the same suit.
      const uint8_t d = byte(4), a = byte(5), b = byte(6);
      std::vector<uint8_t> run = {d, a, b};
      std::sort(run.begin(), run.end());
      const bool isRun =
          run[0] < 30 && run[1] == run[0] + 1 && run[2] == run[0] + 2 && run[0] / 10 == run[2] / 10;
      if (!answering || g.Discarder != kDealerSeat || d != g.Discard || !isRun) return t.Out;
      std::vector<uint8_t> hand = me.Hand;
      if (!Take(hand, a) || !Take(hand, b)) return t.Out;
      me.Hand = hand;
      me.Runs.insert(me.Runs.end(), run.begin(), run.end());
      t.Send(Bytes({60, 1, kPlayerSeat, d, a, b}));
      t.PlayerClaimed();
      return t.Out;
    }
    case 44:
      t.PlayerWins(body);
      return t.Out;
    case 49: {
      const uint8_t tile = byte(4);
      if (!ownTurn || IsFlower(tile) || !Take(me.Hand, tile)) return t.Out;
      t.Send(Bytes({59, 1, kPlayerSeat, tile}));
      t.OthersOnDiscard(kPlayerSeat, tile);
      return t.Out;
    }
    case 46: {
      const uint8_t tile = byte(4);
      if (!ownTurn || g.Wall.size() <= kDeadWall || !Take(me.Hand, tile, 4)) return t.Out;
      me.Kongs.push_back(tile);
      const uint8_t in = t.FromBack();
      Add(me.Hand, in);
      t.Send(Bytes({56, 1, kPlayerSeat, tile, in}));
      return t.Out;
    }
    case 53: {
      const uint8_t tile = byte(5);
      const auto pung = std::find(me.Pungs.begin(), me.Pungs.end(), tile);
      if (!ownTurn || pung == me.Pungs.end() || g.Wall.size() <= kDeadWall || !Take(me.Hand, tile))
        return t.Out;
      me.Pungs.erase(pung);
      me.Kongs.push_back(tile);
      const uint8_t in = t.FromBack();
      Add(me.Hand, in);
      t.Send(Bytes({63, kPlayerSeat, tile, in}));
      return t.Out;
    }
    default:
      return t.Out;
  }
}

}  // namespace testserver
