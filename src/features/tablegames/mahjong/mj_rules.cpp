#include "features/tablegames/mahjong/mj_rules.h"

#include <algorithm>

namespace mahjong {

namespace {

struct TFan {
  const char* Label;
  uint8_t Value;
};
constexpr TFan kFans[39] = {
    {"庄  家    1台", 1}, {"自  摸    1台", 1}, {"风  牌    1台", 1}, {"花  牌    1台", 1},
    {"三元牌    1台", 1}, {"海底捞月  1台", 1}, {"杠上开花  1台", 1}, {"断么九    1台", 1},
    {"一杯口    1台", 1}, {"三色同顺  1台", 1}, {"平  胡    2台", 2}, {"一条龙    2台", 2},
    {"三暗刻    2台", 2}, {"七对子    2台", 2}, {"混全带么  2台", 2}, {"双杯口    2台", 2},
    {"全求      2台", 2}, {"三色同刻  2台", 2}, {"碰碰胡    4台", 4}, {"小三元    4台", 4},
    {"混一色    4台", 4}, {"纯全带么  4台", 4}, {"混老头    8台", 8}, {"清一色    8台", 8},
    {"大三元   13台", 13}, {"小四喜   13台", 13}, {"大花胡   13台", 13}, {"四暗刻   13台", 13},
    {"字一色   13台", 13}, {"国士无双 13台", 13}, {"绿一色   13台", 13}, {"九莲宝灯 13台", 13},
    {"清老头   13台", 13}, {"大车轮   13台", 13}, {"地  胡   13台", 13}, {"天  胡   13台", 13},
    {"大四喜   13台", 13}, {"流  局       ", 0},  {"门  清    1台", 1}};

constexpr uint8_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
constexpr uint8_t kNineGates[13] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};

bool IsTriplet(uint8_t kind) { return kind == 2 || kind == 4 || kind == 5; }
bool IsTerminal(uint8_t t) {
  return t == 1 || t == 9 || t == 11 || t == 19 || t == 21 || t == 29;
}
bool IsEdgeChow(uint8_t t) {
  return t == 1 || t == 7 || t == 11 || t == 17 || t == 21 || t == 27;
}

// A few tiles on the stack.
struct TFewTiles {
  std::array<uint8_t, 24> t{};
  size_t n = 0;
  size_t size() const { return n; }
  uint8_t operator[](size_t i) const { return t[i]; }
  uint8_t front() const { return t[0]; }
  uint8_t back() const { return t[n - 1]; }
  uint8_t* begin() { return t.data(); }
  uint8_t* end() { return t.data() + n; }
  const uint8_t* begin() const { return t.data(); }
  const uint8_t* end() const { return t.data() + n; }
  void push_back(uint8_t v) {
    if (n < t.size()) t[n++] = v;
  }
};

// Insertion sort: a hand is a handful of tiles.
void SortFew(uint8_t* t, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    const uint8_t v = t[i];
    size_t j = i;
    for (; j > 0 && t[j - 1] > v; --j) t[j] = t[j - 1];
    t[j] = v;
  }
}

template <class T>
bool SevenPairs(const T& t) {
  if (t.size() != 14) return false;
  for (size_t i = 0; i < 14; i += 2)
    if (t[i] != t[i + 1]) return false;
  return true;
}

// Entries 1..12 against a 13-entry pattern: each the pattern's entry at
// its index or, once, the one before it (the extra tile), after which each
// must be the one before its index.
template <class T>
bool MatchesPattern(const T& t, const uint8_t (&pattern)[13]) {
  bool extra = false;
  for (size_t i = 1; i <= 12; ++i) {
    if (!extra && t[i] == pattern[i]) continue;
    if (t[i] != pattern[i - 1]) return false;
    extra = true;
  }
  return true;
}

// Three sets of the kind test at rising indexes (the first up to 2, the
// second up to 3, the third up to 4) whose tiles are t, t + 10, t + 20.
template <class Pred>
bool InSuitOrder(const TMjSets& s, Pred kindOk) {
  for (int i = 0; i <= 2; ++i) {
    if (!kindOk(s[i].Kind) || s[i].Tile >= 10) continue;
    for (int j = i + 1; j <= 3; ++j) {
      if (!kindOk(s[j].Kind) || s[j].Tile != s[i].Tile + 10) continue;
      for (int k = j + 1; k <= 4; ++k)
        if (kindOk(s[k].Kind) && s[k].Tile == s[i].Tile + 20) return true;
    }
  }
  return false;
}

void Add(int& total, TTiles& fans, uint8_t code) {
  fans.push_back(code);
  total += kFans[code].Value;
}

// The split works on small arrays on the stack: a hand never has more than
// 14 concealed tiles here.
bool SplitTiles(const uint8_t* t, int n, int index, TMjSets& sets);

// The tiles without the entries a, b and c.
int Without(const uint8_t* t, int n, int a, int b, int c, uint8_t* rest) {
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (i != a && i != b && i != c) rest[k++] = t[i];
  return k;
}

bool TryPung(const uint8_t* t, int n, int index, TMjSets& sets) {
  if (n < 3 || t[0] != t[1] || t[1] != t[2]) return false;
  uint8_t rest[14];
  if (!SplitTiles(rest, Without(t, n, 0, 1, 2, rest), index + 1, sets)) return false;
  sets[static_cast<size_t>(index)] = {2, t[0]};
  return true;
}

bool TryChow(const uint8_t* t, int n, int index, TMjSets& sets) {
  const uint8_t low = t[0];
  if (low >= 30) return false;
  int i = 1;
  for (; i < n && t[i] != low + 1; ++i)
    if (t[i] > low + 1) return false;
  if (i >= n) return false;
  int j = i + 1;
  for (; j < n && t[j] != low + 2; ++j)
    if (t[j] > low + 2) return false;
  if (j >= n) return false;
  uint8_t rest[14];
  if (!SplitTiles(rest, Without(t, n, 0, i, j, rest), index + 1, sets)) return false;
  sets[static_cast<size_t>(index)] = {3, low};
  return true;
}

bool SplitTiles(const uint8_t* t, int n, int index, TMjSets& sets) {
  if (n == 0) return true;
  if (index < 0 || index >= 7) return false;
  if (n == 2) {
    if (t[0] != t[1]) return false;
    sets[static_cast<size_t>(index)] = {1, t[0]};
    return true;
  }
  if (n > 14 || n % 3 == 1) return false;
  if (TryPung(t, n, index, sets) || TryChow(t, n, index, sets)) return true;
  if (n % 3 == 0 || t[0] != t[1]) return false;
  if (!SplitTiles(t + 2, n - 2, index + 1, sets)) return false;
  sets[static_cast<size_t>(index)] = {1, t[0]};
  return true;
}

}  // namespace

bool IsTileCode(uint8_t t) {
  return (t >= 1 && t <= 37 && t % 10 != 0) || IsFlower(t);
}

const char* FanLabel(uint8_t code) {
  return code < 39 ? kFans[code].Label : nullptr;
}

uint8_t FanValue(uint8_t code) {
  return code < 39 ? kFans[code].Value : 0;
}

bool SplitHand(const TTiles& t, int index, TMjSets& sets) {
  if (t.size() > 14) return false;
  return SplitTiles(t.data(), static_cast<int>(t.size()), index, sets);
}

namespace {
bool CountFanOf(const uint8_t* tiles, int n, uint8_t flags, const TMelds& melds, int& total, TTiles& fans);
}  // namespace

bool CountFan(const TTiles& tiles, uint8_t flags, const TMelds& melds, int& total, TTiles& fans) {
  if (tiles.size() > 14) return false;
  return CountFanOf(tiles.data(), static_cast<int>(tiles.size()), flags, melds, total, fans);
}

namespace {
bool CountFanOf(const uint8_t* tiles, int n, uint8_t flags, const TMelds& melds, int& total, TTiles& fans) {
  if (n > 14 || n < 0) return false;
  const int m = std::min((14 - n) / 3, 8);
  TMjSets sets{};
  for (int i = 0; i < m; ++i)
    sets[static_cast<size_t>(i)] = {melds.Kind[static_cast<size_t>(i)], melds.Tile[static_cast<size_t>(i)]};
  TFewTiles sorted;
  std::copy_n(tiles, n, sorted.begin());
  sorted.n = static_cast<size_t>(n);
  SortFew(sorted.begin(), sorted.size());
  const bool split = SplitTiles(sorted.begin(), n, m, sets);
  if (split) {
    int concealed = 0;
    for (int i = 0; i < 8; ++i) {
      const uint8_t k = sets[static_cast<size_t>(i)].Kind;
      if ((k == 2 && i >= m) || k == 5) ++concealed;
    }
    if (concealed == 4) Add(total, fans, 27);
    if (concealed == 3) Add(total, fans, 12);
  }
  TFewTiles full = sorted;
  for (int i = 0; i < m; ++i) {
    const uint8_t k = melds.Kind[static_cast<size_t>(i)], t = melds.Tile[static_cast<size_t>(i)];
    for (uint8_t d = 0; d < 3; ++d) full.push_back(k == 3 ? static_cast<uint8_t>(t + d) : t);
  }
  if (m > 0) SortFew(full.begin(), full.size());
  if (flags & 1) Add(total, fans, 0);
  if (flags & 2) Add(total, fans, 1);

  if (!split) {
    if (n == 14 && sorted.front() >= 22 && sorted.back() <= 28 && SevenPairs(sorted)) {
      Add(total, fans, 33);
      return true;
    }
    if (SevenPairs(sorted)) {
      Add(total, fans, 13);
      return true;
    }
    if (n == 14 && sorted.front() == 1 && sorted.back() == 37 && MatchesPattern(sorted, kOrphans)) {
      Add(total, fans, 29);
      return true;
    }
    return false;
  }

  uint8_t pair = 0;
  int dragons = 0, winds = 0, honours = 0, chows = 0, triplets = 0;
  std::array<int, 4> groups{};
  for (int i = 0; i < 5; ++i) {
    const TMjSet& s = sets[static_cast<size_t>(i)];
    if (s.Kind == 1 && pair == 0) pair = s.Tile;
    if (IsTriplet(s.Kind) && s.Tile >= 35 && s.Tile <= 37) ++dragons;
    if (IsTriplet(s.Kind) && s.Tile >= 31 && s.Tile <= 34) ++winds;
    if (s.Tile >= 31) ++honours;
    if (s.Kind == 3) ++chows;
    if (IsTriplet(s.Kind)) ++triplets;
    ++groups[static_cast<size_t>(s.Tile >= 31 ? 3 : s.Tile / 10)];
  }
  const bool pairDragon = pair >= 35 && pair <= 37, pairWind = pair >= 31 && pair <= 34;
  // Dragons.
  if (dragons == 3)
    Add(total, fans, 24);
  else if (pairDragon && dragons == 2)
    Add(total, fans, 19);
  else if (dragons > 0)
    for (int i = 0; i < dragons; ++i) Add(total, fans, 4);
  // All simples and terminals in every set.
  bool simples = true, terminals = true;
  for (int i = 0; i < 5; ++i) {
    const TMjSet& s = sets[static_cast<size_t>(i)];
    if (s.Kind == 3) {
      simples = simples && !IsEdgeChow(s.Tile);
      terminals = terminals && IsEdgeChow(s.Tile);
    } else {
      simples = simples && !IsTerminal(s.Tile);
      terminals = terminals && (IsTerminal(s.Tile) || s.Tile >= 31);
    }
    simples = simples && !(s.Tile >= 31 && s.Tile <= 39);
  }
  if (simples) Add(total, fans, 7);
  if (chows >= 3 && InSuitOrder(sets, [](uint8_t k) { return k == 3; })) Add(total, fans, 9);
  if (triplets >= 3 && InSuitOrder(sets, [](uint8_t k) { return IsTriplet(k); })) Add(total, fans, 17);
  if (terminals) {
    if (honours == 0 && chows == 0)
      Add(total, fans, 32);
    else if (chows == 0)
      Add(total, fans, 22);
    else if (honours > 0)
      Add(total, fans, 14);
    else
      Add(total, fans, 21);
  }
  // One suit, with or without the honours.
  const int suit = std::max({groups[0], groups[1], groups[2]});
  if (groups[3] == 5)
    Add(total, fans, 28);
  else if (suit == 5)
    Add(total, fans, 23);
  else if (suit + groups[3] == 5)
    Add(total, fans, 20);
  // 12, 13, 14, 16, 18, 22, 23, 24, 26, 28 and 36 as bits.
  constexpr uint64_t kGreen = (1ull << 12) | (1ull << 13) | (1ull << 14) | (1ull << 16) | (1ull << 18) |
                              (1ull << 22) | (1ull << 23) | (1ull << 24) | (1ull << 26) | (1ull << 28) |
                              (1ull << 36);
  if (std::all_of(full.begin(), full.end(), [&](uint8_t t) { return t < 64 && ((kGreen >> t) & 1); }))
    Add(total, fans, 30);
  if (winds == 4)
    Add(total, fans, 36);
  else if (pairWind && winds == 3)
    Add(total, fans, 25);
  const bool nineGates =
      full.size() == 14 && full.front() == 1 && full.back() == 9 && MatchesPattern(full, kNineGates);
  if (nineGates) {
    Add(total, fans, 31);
  } else if (chows >= 3) {
    // The chows' lowest tiles as bits: a suit's 1, 4 and 7 make the straight.
    uint32_t chowTiles = 0;
    for (int i = 0; i < 5; ++i) {
      const TMjSet& s = sets[static_cast<size_t>(i)];
      if (s.Kind == 3 && s.Tile < 32) chowTiles |= 1u << s.Tile;
    }
    constexpr uint32_t kStraight = (1u << 1) | (1u << 4) | (1u << 7);
    for (int base : {0, 10, 20})
      if (((chowTiles >> base) & kStraight) == kStraight) Add(total, fans, 11);
  }
  if (n == 14 && SevenPairs(full)) Add(total, fans, 13);
  int twins = 0;
  for (int i = 0; i <= 3 && chows >= 2; ++i) {
    const TMjSet& s = sets[static_cast<size_t>(i)];
    if (s.Kind != 3) continue;
    const TMjSet& next = sets[static_cast<size_t>(i + 1)];
    if (next.Kind == 3 && next.Tile == s.Tile) {
      ++twins;
      i += 1;
    } else if (i <= 2 && next.Kind == 2 && sets[static_cast<size_t>(i + 2)].Kind == 3 &&
               sets[static_cast<size_t>(i + 2)].Tile == s.Tile) {
      ++twins;
      i += 2;
    }
  }
  if (twins >= 2)
    Add(total, fans, 15);
  else if (twins == 1)
    Add(total, fans, 8);
  if (chows == 0 && n < 14) Add(total, fans, 18);
  if (chows == 4 && n == 14) Add(total, fans, 10);
  return true;
}
}  // namespace

bool IsChowPair(uint8_t e, uint8_t f, uint8_t d) {
  return (f == d + 1 && e == d + 2) || (d == e + 1 && e == f + 1) || (e == d + 1 && f == d + 2) ||
         (d == f + 1 && f == e + 1) || (d == e + 1 && f == d + 1) || (d == f + 1 && e == d + 1);
}

// --- the hand state

uint8_t TMjHandState::NewestDiscard() const {
  for (size_t i = FDiscards.size(); i-- > 0;)
    if (FDiscards[i].Filled) return FDiscards[i].Code();
  return 0;
}

int TMjHandState::FilledDiscards() const {
  return static_cast<int>(std::count_if(FDiscards.begin(), FDiscards.end(),
                                        [](const TDiscardRecord& r) { return r.Filled; }));
}

int TMjHandState::TilesInPlay() const {
  int n = 0;
  for (uint8_t t : FExposed[1])
    if (t < 40 || t > 50) ++n;
  return n + 3 * static_cast<int>(FConcealedKongs[1].size()) + static_cast<int>(FHand[1].size());
}

void TMjHandState::ClearButtons() {
  FEnabled = {};
  FPressed = {};
  FAddKongReady = false;
}

void TMjHandState::ClearClaimButtons() {
  for (size_t i : {2, 3, 4, 5, 8}) FEnabled[i] = FPressed[i] = 0;
  FAddKongReady = false;
}

int TMjHandState::TestWin() {
  FFanList.clear();
  const TTiles& hand = FHand[1];
  if (hand.size() > 14) return 0;
  TFewTiles tiles;
  for (uint8_t t : hand) tiles.push_back(t);
  if (FDrawnTile != 0)
    tiles.push_back(FDrawnTile);
  else if (FWinOnDiscard)
    tiles.push_back(FDiscardTile);
  const int inPlay = static_cast<int>(hand.size()) + 3 * FMelds.Count;
  const uint8_t dealer = FDealerSeat == FMySeat ? 1 : 0;
  uint8_t flags = 0;
  if (FWinOnDiscard) {
    if (inPlay + 1 != 14) return 0;
    flags = dealer;
  } else {
    if (inPlay != (FDrawnTile != 0 ? 13 : 14)) return 0;
    flags = static_cast<uint8_t>(dealer + 2);
  }
  int total = 0;
  const auto flowers = std::count_if(FExposed[1].begin(), FExposed[1].end(), IsFlower);
  if (flowers == 8) {
    Add(total, FFanList, 26);
  } else if (hand.size() == 1 && FConcealedKongs[1].empty()) {
    if (!((FDrawnTile != 0 && hand[0] == FDrawnTile) || hand[0] == FLastDiscard)) return 0;
    Add(total, FFanList, 16);
  } else if (!CountFanOf(tiles.begin(), static_cast<int>(tiles.size()), flags, FMelds, total, FFanList)) {
    FFanList.clear();
    return 0;
  }
  if (std::all_of(FExposed[1].begin(), FExposed[1].end(), IsFlower)) Add(total, FFanList, 38);
  if (FDrawCount == 0 && OwnTurn()) {
    const int filled = FilledDiscards();
    if (filled == 0)
      Add(total, FFanList, 35);
    else if (FPungCount == 0 && filled < 8)
      Add(total, FFanList, 34);
  }
  const uint8_t wind = static_cast<uint8_t>(30 + FRoundWind);
  if (std::find(FExposed[1].begin(), FExposed[1].end(), wind) != FExposed[1].end() && wind <= 34)
    Add(total, FFanList, 2);
  for (size_t i = 0; i + 2 < hand.size(); ++i)
    if (hand[i] == wind && hand[i + 1] == wind && hand[i + 2] == wind) {
      Add(total, FFanList, 2);
      break;
    }
  if (total <= 0) return -1;
  FFanTotal = total;
  FEnabled[1] = 1;
  FWinArmed = true;
  return 1;
}

void TMjHandState::TestClaims(int event) {
  FAddKongReady = false;
  FLastDiscard = NewestDiscard();
  for (size_t i : {1, 2, 3, 4, 8}) FEnabled[i] = FPressed[i] = 0;
  // The concealed kong's flag is set below; the others' flags too.
  const TTiles& hand = FHand[1];
  const uint8_t L = FLastDiscard;
  const int inPlay = TilesInPlay();
  for (size_t i = 0; i + 1 < hand.size(); ++i) {
    const uint8_t a = hand[i], b = hand[i + 1];
    if (event == 2 && OwnTurn() && inPlay <= 13 && a < 30 &&
        ((a == L + 1 && b == a + 1) || (L == a + 1 && b == L + 1) || (L == a + 2 && L == b + 1)))
      FEnabled[4] = 1;
    if (event == 2 && a == L && b == L && L != FOwnDiscard) FEnabled[3] = 1;
  }
  for (size_t i = 0; i + 2 < hand.size(); ++i) {
    const bool three = hand[i] == hand[i + 1] && hand[i + 1] == hand[i + 2];
    if (!three) continue;
    if (event == 2 && L != 0 && hand[i] == L) FEnabled[8] = 1;
    if (event != 2 && FDrawnTile != 0 && hand[i] == FDrawnTile) FEnabled[2] = 1;
    if (i + 3 < hand.size() && hand[i + 3] == hand[i]) FEnabled[2] = 1;
  }
  const TTiles& shown = FExposed[1];
  if (event == 3 && shown.size() > 2 && OwnTurn())
    for (size_t i = 0; i + 2 < shown.size(); ++i) {
      const uint8_t t = shown[i];
      if (shown[i + 1] != t || shown[i + 2] != t) continue;
      if (std::find(hand.begin(), hand.end(), t) != hand.end() || t == FDrawnTile) {
        FEnabled[8] = 1;
        FAddKongReady = true;
        FAddKongTile = t;
        break;
      }
    }
  if (FLastDiscarder == 1)
    for (size_t i : {1, 2, 3, 4, 8}) FEnabled[i] = 0;
}

std::vector<std::pair<int, int>> TMjHandState::FindKongRuns() const {
  std::vector<std::pair<int, int>> runs;
  const TTiles& h = FHand[1];
  const int n = static_cast<int>(h.size());
  const auto at = [&](int i) { return h[static_cast<size_t>(i)]; };
  for (int i = 0; i < n && runs.size() < 4; ++i) {
    if (i + 3 < n && at(i) == at(i + 1) && at(i) == at(i + 2) && at(i) == at(i + 3)) {
      runs.emplace_back(i, i + 3);
      i += 3;
      continue;
    }
    if (FDrawnTile != 0 && i + 2 < n && at(i) == FDrawnTile && at(i + 1) == FDrawnTile &&
        at(i + 2) == FDrawnTile) {
      runs.emplace_back(i, i + 2);
      i += 2;
    }
  }
  return runs;
}

}  // namespace mahjong
