#include "features/tablegames/mahjong/mj_table.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "features/tablegames/table_common.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "scene/games/scene_game_host.h"
#include "world/lists/player_list.h"
#include "world/world_services.h"

using namespace tablegames;
using namespace mahjong;

namespace {

constexpr const char* kArchive = "pic\\MorvGame4.mrg";
constexpr uint16_t kYellow = 0xFFE0, kRed = 0xF800, kWhite = 0xFFFF;
// A hand never holds more than the work array of 30 tiles.
constexpr size_t kMaxHand = 30;
constexpr int32_t kSeconds = 1000;

std::minstd_rand& Dice() {
  static std::minstd_rand rng(38);
  return rng;
}

std::string TwoDigits(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%.2d", std::clamp(v, 0, 99));
  return b;
}

// Reads n tile codes, keeping the valid ones; false when the body is short.
bool ReadTiles(TNetMsgReader& body, size_t n, TTiles& out) {
  if (body.Remaining() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t t = body.ReadByte();
    if (IsTileCode(t)) out.push_back(t);
  }
  return true;
}

bool Holds(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

TDOSK_Mj::TDOSK_Mj() {
  static const char* const kNames[] = {
      "mjtable", "2mj", "3mj", "4mj", "7mj", "8mj", "9mj", "hu", "gang", "gangBG", "pen", "eat",
      "mjleave", "mjleaveBG", "mjkuang", "eat2", "pen2", "gang2", "gang2BG", "mjstart", "mjstartBG",
      "mjdice", "mjdiceGB", "kuangdice", "dice", "mjform2", "QKOarr", "QKBarr", "LiPai01", "LiPai02"};
  if (auto archive = OpenArchiveIfPresent(kArchive)) {
    const auto load = [&](const std::string& name) { FPics[name] = LoadPalettePicture(*archive, name); };
    for (const char* n : kNames) load(n);
    for (int p = 1; p <= 4; ++p)
      for (const char* suit : {"won", "sol", "ton", "zei", "wha"}) load(std::to_string(p) + suit);
    for (int i = 1; i <= 4; ++i) load("male" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) load("female" + std::to_string(i));
  }
  FArrow = LoadPalettePicture("FightPic\\FightPic.mrg", "arrow1");
  FInfoBox = UiPicIndex("add012");
  FScrollBar = UiPicIndex("cwugon21");
  FUpArrow = UiPicIndex("cwugon22");
  FDownArrow = UiPicIndex("cwugon23");
  FThumb = UiPicIndex("cwugon24");
  if (qel_SceneCtrl) qel_SceneCtrl->GameHost().QueueHudWindows(false);
  ResetTable();
}

TDOSK_Mj::~TDOSK_Mj() = default;

// --- seats and resets

uint8_t TDOSK_Mj::SeatToPosition(uint8_t seat) const {
  return static_cast<uint8_t>((seat - FMySeat + 4) % 4 + 1);
}

uint8_t TDOSK_Mj::PortraitOf(uint8_t figure) {
  switch (figure) {
    case 2: case 3: case 12: return 3;
    case 4: return 4;
    case 128: case 138: return 5;
    case 129: case 139: return 6;
    case 130: return 7;
    case 131: return 8;
    case 132: return 9;
    default: return 1;
  }
}

void TDOSK_Mj::LoadSeats() {
  FOwnId = OwnRoleId();
  FSeatIds = {};
  FMySeat = 0;
  if (qel_SceneCtrl) {
    const auto& seats = qel_SceneCtrl->FTableSeats;
    for (size_t i = 0; i < seats.size() && i < 4; ++i) {
      FSeatIds[i + 1] = seats[i];
      if (seats[i] == FOwnId && FMySeat == 0) FMySeat = static_cast<uint8_t>(i + 1);
    }
  }
  if (FMySeat == 0) FMySeat = 1;
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    const int32_t id = FSeatIds[seat];
    if (!qel_Players || id == 0) continue;
    const int i = qel_Players->IndexOfPlayer(id);
    const Tqel_Player* player = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
    if (!player) continue;
    TSeat& s = FSeats[SeatToPosition(seat)];
    s.RoleId = id;
    s.Name = player->GetName();
    s.Total = FScores[seat];
    s.HandScore = FHandScores[seat];
    s.Portrait = PortraitOf(player->FBodyFigure);
  }
}

void TDOSK_Mj::ResetHand() {
  static_cast<TMjHandState&>(*this) = TMjHandState{};
  FChowPicks.clear();
  FPickMarks = {};
  FKongOnDiscard = false;
  FFanPage = 0;
  FAnnounce = 255;
  LoadSeats();
  FTableNo = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
  FMoveSeconds = qel_SceneCtrl ? qel_SceneCtrl->FTableTime : 0;
  FSecondsLeft = FMoveSeconds;
  FTilesLeft = 70;
}

void TDOSK_Mj::ResetTable() {
  ResetHand();
  FPhase = 1;
  FWaitTimer = std::make_unique<DOSKTime>();
  FDealerId = 0;
  FRoundWind = 1;
  FRestartAsked = false;
  FDiceRolling = true;
  FCountdown = 0;
  FStartClicked = false;
}

void TDOSK_Mj::RequestNextGame() {
  FRestartAsked = true;
  Send(51, OwnSeatByte() + std::string(1, char(1)));
}

// --- helpers

void TDOSK_Mj::Send(uint8_t sub, const std::string& data) {
  if (qel_MsgSender) qel_MsgSender->SendMahjongMove(sub, FTableNo, data);
}

void TDOSK_Mj::Notice2(const std::string& gbk) {
  PostNotice(gbk, 2);
}

void TDOSK_Mj::RunWinTest() {
  if (TestWin() < 0) Notice2(Gbk("无台数"));
}

void TDOSK_Mj::SetAnnounce(uint8_t kind, uint8_t position) {
  static constexpr int32_t kAt[5][2] = {{0, 0}, {567, 295}, {620, 130}, {466, 105}, {410, 96}};
  FAnnounce = kind;
  FAnnounceX = kAt[position][0];
  FAnnounceY = kAt[position][1];
}

void TDOSK_Mj::JoinHand(const TTiles& tiles) {
  TTiles& hand = FHand[1];
  for (uint8_t t : tiles)
    if (hand.size() < kMaxHand) hand.push_back(t);
  std::sort(hand.begin(), hand.end());
}

bool TDOSK_Mj::TakeFromHand(uint8_t tile) {
  TTiles& hand = FHand[1];
  const auto it = std::find(hand.begin(), hand.end(), tile);
  if (it == hand.end()) return false;
  hand.erase(it);
  return true;
}

void TDOSK_Mj::RemoveClaimedDiscard(uint8_t tile) {
  for (size_t i = FDiscards.size(); i-- > 0;) {
    TDiscardRecord& r = FDiscards[i];
    if (!r.Filled || r.Code() != tile) continue;
    r = {};
    FLastDiscard = i > 0 && FDiscards[i - 1].Filled ? FDiscards[i - 1].Code() : 0;
    return;
  }
}

void TDOSK_Mj::AppendDiscard(uint8_t tile) {
  for (TDiscardRecord& r : FDiscards) {
    if (r.Filled) continue;
    r.Filled = true;
    r.Suit = tile < 11 ? 0 : static_cast<uint8_t>(tile / 10);
    r.Rank = tile < 11 ? tile : static_cast<uint8_t>(tile % 10);
    return;
  }
  // A server that discards more than the table holds: the tile is not shown.
  WriteRepeatedLogLine("mahjong discard dropped", "mahjong: discard " + std::to_string(tile) +
                                                      " dropped, all 70 records used");
}

void TDOSK_Mj::ClearPicks() {
  FChowPicks.clear();
  FPickMarks = {};
}

void TDOSK_Mj::ScanFlowers() {
  TTiles flowers;
  TTiles& hand = FHand[1];
  for (auto it = hand.begin(); it != hand.end();)
    if (IsFlower(*it)) {
      flowers.push_back(*it);
      it = hand.erase(it);
    } else {
      ++it;
    }
  if (flowers.empty()) return;
  Send(43, OwnSeatByte() + std::string(flowers.begin(), flowers.end()));
  ClearButtons();
}

void TDOSK_Mj::SendWin() {
  std::string d;
  d += static_cast<char>(std::clamp(FFanTotal, 0, 255));
  const TTiles& hand = FHand[1];
  d += static_cast<char>(hand.size() + (FDrawnTile != 0 ? 1 : 0));
  d.append(hand.begin(), hand.end());
  if (FDrawnTile != 0) d += static_cast<char>(FDrawnTile);
  const TTiles& kongs = FConcealedKongs[1];
  d += static_cast<char>(kongs.size());
  d.append(kongs.begin(), kongs.end());
  d.append(FFanList.begin(), FFanList.end());
  Send(44, d);
}

// --- the messages

bool IsMahjongSubCode(uint8_t sub) {
  return sub >= 51 && sub <= 65;
}

void HandleMahjongMessage(uint8_t sub, TNetMsgReader& body) {
  if (!IsMahjongSubCode(sub)) return;
  CallGame<TDOSK_Mj>([&](TDOSK_Mj& g) { g.HandleMessage(sub, body); });
}

namespace {
// The scores travel 60000 above their value; taken off in 32 unsigned bits,
// so a server's score near the bottom of the range wraps instead of
// overflowing (found by fuzzing).
int32_t Unbiased(int32_t wire) {
  return static_cast<int32_t>(static_cast<uint32_t>(wire) - 60000u);
}
}  // namespace

void TDOSK_Mj::HandleMessage(uint8_t sub, TNetMsgReader& body) {
  if (FPhase == 2 && (sub == 58 || sub == 59 || sub == 63 || sub == 65)) return;
  switch (sub) {
    case 51:
      if (body.Remaining() < 3) return;
      for (uint8_t& d : FDice) d = body.ReadByte();
      FDiceRolling = false;
      FWaitTimer = std::make_unique<DOSKTime>();
      return;
    case 52: return Deal(body);
    case 53: return Flowers(body);
    case 54: return Result(body);
    case 55: case 56: case 57: case 58: case 59: case 60: return Claimed(sub, body);
    case 61: {
      if (body.Remaining() < 2) return;
      const uint8_t seat = body.ReadByte(), left = body.ReadByte();
      if (seat < 1 || seat > 4) return;
      FTurnSeat = seat;
      ClearClaimButtons();
      FTilesLeft = left;
      return;
    }
    case 62: {
      if (body.Remaining() < 1) return;
      const uint8_t command = body.ReadByte();
      if (command == 1) {
        RequestNextGame();
      } else if ((command == 2 || command == 3) && qel_SceneCtrl &&
                 qel_SceneCtrl->FSceneKind == kSceneKindGame) {
        qel_GameResult = 0;
        qel_SceneCtrl->EndMiniGame();
      }
      return;
    }
    case 63: return AddedKong(body);
    case 64:
      if (body.Remaining() < 16) return;
      for (uint8_t seat = 1; seat <= 4; ++seat) FHandScores[seat] = Unbiased(body.ReadInt32());
      LoadSeats();
      return;
    case 65:
      Send(52, OwnSeatByte());
      return;
    default:
      return;
  }
}

void TDOSK_Mj::Deal(TNetMsgReader& body) {
  if (body.Remaining() < 25) return;
  // The dealer and the value after the wind are never negative: a deal
  // that says so is dropped whole.
  TNetMsgReader head = body;
  const int32_t dealer = head.ReadInt32();
  head.ReadByte();
  if (dealer < 0 || head.ReadInt32() < 0) return;
  if (FRestartAsked) {
    FRestartAsked = false;
    ResetHand();
    FPhase = 0;
    FMoveTimer = std::make_unique<DOSKTime>();
  }
  FDealerId = body.ReadInt32();
  const uint8_t wind = body.ReadByte();
  body.ReadInt32();
  std::array<int32_t, 5> scores{};
  for (uint8_t seat = 1; seat <= 4; ++seat) scores[seat] = Unbiased(body.ReadInt32());
  // The hand's work array holds 30 tiles: bytes past them are read and
  // dropped.
  TTiles tiles;
  ReadTiles(body, std::min(body.Remaining(), kMaxHand), tiles);
  body.ReadRest();
  FScores = scores;
  LoadSeats();
  if (wind >= 1 && wind <= 4) FRoundWind = wind;
  FDealerSeat = 0;
  for (uint8_t seat = 1; seat <= 4; ++seat)
    if (FSeatIds[seat] == FDealerId && FDealerId != 0) FDealerSeat = seat;
  FTurnSeat = FDealerSeat;
  FHand[1].clear();
  JoinHand(tiles);
  FWinOnDiscard = false;
  FDiscardTile = 0;
  FDrawCount = FPungCount = 0;
  if (FDealerId == FOwnId) TestClaims(1);
  RunWinTest();
}

void TDOSK_Mj::Flowers(TNetMsgReader& body) {
  if (body.Remaining() < 2) return;
  const uint8_t seat = body.ReadByte(), n = body.ReadByte();
  if (seat < 1 || seat > 4 || n > kMaxHand || body.Remaining() < 2u * n) return;
  TTiles tiles, flowers;
  ReadTiles(body, n, tiles);
  ReadTiles(body, n, flowers);
  const uint8_t p = SeatToPosition(seat);
  if (seat == FMySeat) JoinHand(tiles);
  for (uint8_t f : flowers)
    if (IsFlower(f) && FExposed[p].size() < kMaxHand) FExposed[p].push_back(f);
  FWinOnDiscard = false;
  FDiscardTile = 0;
  TestClaims(3);
  RunWinTest();
}

void TDOSK_Mj::Result(TNetMsgReader& body) {
  if (body.Remaining() < 1) return;
  const uint8_t winner = body.ReadByte();
  if (winner > 4) return;
  TTiles fans;
  std::array<TTiles, 5> hands;
  uint8_t tai = 0;
  if (winner != 0) {
    if (body.Remaining() < 2) return;
    tai = body.ReadByte();
    const uint8_t n = body.ReadByte();
    if (body.Remaining() < n) return;
    for (uint8_t i = 0; i < n; ++i) {
      const uint8_t code = body.ReadByte();
      if (FanLabel(code)) fans.push_back(code);
    }
    for (uint8_t seat = 1; seat <= 4; ++seat) {
      if (body.Remaining() < 1) return;
      const uint8_t k = body.ReadByte();
      if (3u * k > kMaxHand) return;
      TTiles pungs;
      if (!ReadTiles(body, k, pungs) || body.Remaining() < 1) return;
      const uint8_t m = body.ReadByte();
      if (3u * k + m > kMaxHand) return;
      TTiles& hand = hands[seat];
      for (uint8_t t : pungs) hand.insert(hand.end(), {t, t, t});
      if (!ReadTiles(body, m, hand)) return;
      std::sort(hand.begin(), hand.end());
    }
  }
  FFanList.clear();
  ClearClaimButtons();
  FAnnounce = 255;
  FFanPage = 0;
  FPhase = 2;
  if (winner == 0) {
    FFanList = {37};
    Notice2(Gbk("流  局"));
    return;
  }
  FFanList = fans;
  for (uint8_t seat = 1; seat <= 4; ++seat) FHand[SeatToPosition(seat)] = hands[seat];
  FDrawnTile = 0;
  const std::string& name = FSeats[SeatToPosition(winner)].Name;
  Notice2(name + Gbk("胡牌,合计台数") + std::to_string(tai) + Gbk("台"));
}

void TDOSK_Mj::Claimed(uint8_t sub, TNetMsgReader& body) {
  const size_t need = sub == 60 ? 5 : sub == 55 || sub == 56 ? 4 : 3;
  if (body.Remaining() < need || body.ReadByte() != 1) return;
  const uint8_t seat = body.ReadByte();
  const uint8_t tile = body.ReadByte();
  const uint8_t second = need >= 4 ? body.ReadByte() : 0;
  const uint8_t third = need == 5 ? body.ReadByte() : 0;
  if (seat < 1 || seat > 4 || !IsTileCode(tile)) return;
  if ((sub == 60 && (!IsTileCode(second) || !IsTileCode(third))) ||
      ((sub == 55 || sub == 56) && !IsTileCode(second)))
    return;
  const uint8_t p = SeatToPosition(seat);
  const bool own = seat == FMySeat;
  const uint8_t marker = static_cast<uint8_t>(50 + p);
  TTiles& shown = FExposed[p];
  const auto meld = [&](uint8_t kind, uint8_t t) {
    if (FMelds.Count >= 8) return;
    FMelds.Kind[static_cast<size_t>(FMelds.Count)] = kind;
    FMelds.Tile[static_cast<size_t>(FMelds.Count)] = t;
    ++FMelds.Count;
  };
  switch (sub) {
    case 55:
      SetAnnounce(2, p);
      if (own) {
        ClearClaimButtons();
        meld(4, tile);
        for (int i = 0; i < 3; ++i) TakeFromHand(tile);
        JoinHand({second});
      }
      shown.insert(shown.end(), {tile, marker, tile});
      RemoveClaimedDiscard(tile);
      ClearPicks();
      return;
    case 56:
      SetAnnounce(2, p);
      FConcealedKongs[p].push_back(tile);
      if (own) {
        ClearClaimButtons();
        meld(5, tile);
        for (int i = 0; i < 4; ++i)
          if (!TakeFromHand(tile) && FDrawnTile == tile) FDrawnTile = 0;
        JoinHand({second});
      }
      ClearPicks();
      ClearClaimButtons();
      return;
    case 57:
      ++FPungCount;
      SetAnnounce(1, p);
      shown.insert(shown.end(), {tile, tile, tile});
      if (own) {
        TakeFromHand(tile);
        TakeFromHand(tile);
        meld(2, tile);
        ClearClaimButtons();
      }
      RemoveClaimedDiscard(tile);
      ClearPicks();
      return;
    case 58:
      ++FDrawCount;
      ClearClaimButtons();
      ClearPicks();
      if (!own) {
        FDrawnTile = 0;
        FWinArmed = false;
        return;
      }
      if (IsFlower(tile)) {
        Send(43, OwnSeatByte() + std::string(1, static_cast<char>(tile)));
        return;
      }
      FDrawnTile = tile;
      FWinOnDiscard = false;
      FDiscardTile = 0;
      TestClaims(3);
      RunWinTest();
      Notice2(Gbk("已摸牌"));
      return;
    case 59:
      FSecondsLeft = FMoveSeconds;
      FAnnounce = 255;
      FLastDiscarder = p;
      if (own) {
        FOwnDiscard = tile;
        if (tile == FDrawnTile) {
          FDrawnTile = 0;
        } else {
          if (FDrawnTile != 0) JoinHand({FDrawnTile});
          FDrawnTile = 0;
          TakeFromHand(tile);
        }
      }
      AppendDiscard(tile);
      ClearPicks();
      if (own) ClearClaimButtons();
      FDiscardTile = tile;
      if (own) return;
      FOwnDiscard = 0;
      FWinOnDiscard = true;
      TestClaims(2);
      RunWinTest();
      if (!FEnabled[1] && !FEnabled[2] && !FEnabled[3] && !FEnabled[4] && !FEnabled[8])
        Send(52, OwnSeatByte());
      return;
    case 60: {
      SetAnnounce(0, p);
      if (own) {
        meld(3, std::min({tile, second, third}));
        TakeFromHand(second);
        TakeFromHand(third);
      }
      shown.insert(shown.end(), {second, tile, third});
      RemoveClaimedDiscard(tile);
      ClearPicks();
      ClearClaimButtons();
      return;
    }
    default:
      return;
  }
}

void TDOSK_Mj::AddedKong(TNetMsgReader& body) {
  if (body.Remaining() < 3) return;
  const uint8_t seat = body.ReadByte(), tile = body.ReadByte(), replacement = body.ReadByte();
  if (seat < 1 || seat > 4 || !IsTileCode(tile)) return;
  const uint8_t p = SeatToPosition(seat);
  const bool own = seat == FMySeat;
  if (own) {
    if (!TakeFromHand(tile) && FDrawnTile == tile) FDrawnTile = 0;
    // The replacement joins the hand whatever it is; a flower is asked for
    // here and, standing in the hand, once more by the frame's flower scan.
    if (IsTileCode(replacement)) JoinHand({replacement});
    if (IsFlower(replacement))
      Send(43, OwnSeatByte() + std::string(1, static_cast<char>(replacement)));
  }
  TTiles& shown = FExposed[p];
  for (size_t i = 0; i + 1 < shown.size(); ++i)
    if (shown[i] == tile && shown[i + 1] == tile) {
      shown[i + 1] = static_cast<uint8_t>(50 + p);
      break;
    }
  ClearClaimButtons();
  if (own) TestClaims(3);
  RunWinTest();
}

// --- the frame

void TDOSK_Mj::TickWaiting() {
  FEnabled = {};
  if (!FWaitTimer) return;
  if (FDiceRolling) {
    FWaitTimer->Start();
    if (FWaitTimer->IsTimeUp(kSeconds) && FCountdown < 5) ++FCountdown;
    if (FCountdown >= 5 && !FStartClicked && FMySeat == 1) {
      FStartClicked = true;
      Send(41);
    }
    return;
  }
  FWaitTimer->Start();
  if (!FWaitTimer->IsTimeUp(600)) return;
  FDice = {};
  FPhase = 0;
  FWaitTimer.reset();
  FMoveTimer = std::make_unique<DOSKTime>();
}

void TDOSK_Mj::TickMove() {
  if (!FMoveTimer) return;
  FMoveTimer->Start();
  if (FMoveTimer->IsTimeUp(kSeconds) && FSecondsLeft > 0) --FSecondsLeft;
}

void TDOSK_Mj::DrawPic(const std::string& name, int32_t x, int32_t y) {
  const auto it = FPics.find(name);
  if (it == FPics.end() || !it->second || it->second->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *it->second,
                 plat::Rect(0, 0, it->second->FWidth, it->second->FHeight), Keying::On);
}

void TDOSK_Mj::DrawPart(const std::string& name, int32_t x, int32_t y, int32_t l, int32_t t,
                        int32_t r, int32_t b) {
  const auto it = FPics.find(name);
  if (it == FPics.end() || !it->second || it->second->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *it->second, plat::Rect(l, t, r, b), Keying::On);
}

void TDOSK_Mj::Text(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, bool large) {
  if (!qel_Chinese) return;
  if (large)
    qel_Chinese->DrawLargeTextToPic(x, y, 0, colour, 0, 300, 20, gbk, qel_FrameBuffer, true);
  else
    qel_Chinese->DrawTextToPic(x, y, 0, colour, 0, 300, 16, gbk, qel_FrameBuffer, true);
}

void TDOSK_Mj::DrawTile(uint8_t position, uint8_t code, int32_t x, int32_t y) {
  const bool upright = position == 1 || position == 3;
  if (code >= 51 && code <= 54) {
    DrawPic(upright ? "3mj" : "7mj", x, y);
    return;
  }
  static constexpr const char* kSuit[5] = {"won", "sol", "ton", "zei", "wha"};
  const int suit = code / 10, rank = code % 10;
  if (suit > 4 || rank < 1) return;
  const int32_t w = upright ? 21 : 28, h = upright ? 32 : 24;
  DrawPart(std::to_string(position) + kSuit[suit], x, y, (rank - 1) * w, 0, rank * w, h);
}

int TDOSK_Mj::HandOffset() const {
  const int n = static_cast<int>(FConcealedKongs[1].size());
  return n == 0 ? 0 : 63 * n + 10;
}

int TDOSK_Mj::HandTileAt(int32_t x, int32_t y) const {
  const int k = HandOffset();
  for (int i = 0; i < static_cast<int>(FHand[1].size()); ++i)
    if (Holds(x, y, 384 + k + 21 * i, 407, 384 + k + 21 * i + 21, 439)) return i;
  return -1;
}

void TDOSK_Mj::DrawCountdown() {
  DrawPic("kuangdice", 431, 125);
  static constexpr int32_t kDiceAt[3][2] = {{517, 170}, {485, 218}, {550, 218}};
  for (size_t i = 0; i < 3; ++i) {
    const int face = FDiceRolling ? static_cast<int>(Dice()() % 5) + 1 : FDice[i];
    if (face >= 1 && face <= 6)
      DrawPart("dice", kDiceAt[i][0], kDiceAt[i][1], (face - 1) * 27, 0, face * 27, 29);
  }
  DrawPart("mjdice", 502, 260, 0, 0, 58, 28);
  if (FDiceRolling)
    Text(490, 300, Gbk("倒数: ") + std::to_string(5 - FCountdown) + Gbk(" 秒"), kYellow);
  else
    Text(480, 300, Gbk("游戏即将开始!"), kRed);
  for (int i = 0; i < 18; ++i) {
    DrawPic("3mj", 342 + 21 * i, 12);
    DrawPic("3mj", 342 + 21 * i, 407);
    DrawPic("7mj", 276, 10 + 24 * i);
    DrawPic("7mj", 760, 10 + 24 * i);
  }
}

void TDOSK_Mj::DrawTable() {
  for (uint8_t p = 1; p <= 4; ++p) {
    const TTiles& shown = FExposed[p];
    for (size_t j = 0; j < shown.size(); ++j) {
      const int32_t i = static_cast<int32_t>(j);
      static constexpr int32_t kX[5] = {0, 384, 728, 656, 308}, kY[5] = {0, 371, 364, 48, 48};
      const int32_t x = p == 1 ? kX[1] + 21 * i : p == 3 ? kX[3] - 21 * i : kX[p];
      const int32_t y = p == 2 ? kY[2] - 24 * i : p == 4 ? kY[4] + 24 * i : kY[p];
      DrawTile(p, shown[j], x, y);
    }
    const int kongs = static_cast<int>(FConcealedKongs[p].size());
    for (int k = 0; k < kongs; ++k)
      for (int i = 0; i < 3; ++i) {
        if (p == 1) DrawPic("3mj", 384 + 63 * k + 21 * i, 407);
        if (p == 2) DrawPic("7mj", 760, 364 - 72 * k - 24 * i);
        if (p == 3) DrawPic("3mj", 656 - 63 * k - 21 * i, 12);
        if (p == 4) DrawPic("7mj", 276, 48 + 72 * k + 24 * i);
      }
    if (p == 1) continue;
    const int shownTiles = static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                                          [](uint8_t t) { return !IsFlower(t); }));
    const int hidden = std::max(0, 13 - 3 * kongs - shownTiles);
    for (int i = 0; i < hidden; ++i) {
      if (p == 2) DrawPic("2mj", 774, 354 - 72 * kongs - 24 * i);
      if (p == 3) DrawPic("3mj", 646 - 63 * kongs - 21 * i, 12);
      if (p == 4) DrawPic("4mj", 276, 58 + 72 * kongs + 24 * i);
    }
  }
  // The own concealed kongs show their tile over the middle back.
  static constexpr int kSlots[5] = {1, 4, 7, 10, 13};
  for (size_t k = 0; k < FConcealedKongs[1].size() && k < 5; ++k)
    DrawTile(1, FConcealedKongs[1][k], 384 + 21 * kSlots[k], 407);
  const int offset = HandOffset();
  const int hovered = HandTileAt(FMouseX, FMouseY);
  const TTiles& hand = FHand[1];
  for (size_t j = 0; j < hand.size(); ++j) {
    const int32_t x = 384 + offset + 21 * static_cast<int32_t>(j);
    const int32_t y = j < FPickMarks.size() && FPickMarks[j] ? 402 : 407;
    DrawTile(1, hand[j], x, y);
    if (static_cast<int>(j) == hovered) DrawPic("9mj", x, y);
  }
  if (FDrawnTile != 0) {
    const int32_t x = 384 + offset + 21 * static_cast<int32_t>(hand.size()) + 10;
    DrawTile(1, FDrawnTile, x, 407);
    if (FArrow && FArrow->FWidth > 0)
      DrawSourceRect(qel_FrameBuffer, x - 4, 386, *FArrow,
                     plat::Rect(28 * FArrowFrame, 0, 28 * FArrowFrame + 28, 27), Keying::On);
    FArrowFrame = (FArrowFrame + 1) % 6;
  }
}

void TDOSK_Mj::DrawDiscards() {
  int t = 0;
  for (const TDiscardRecord& r : FDiscards) {
    if (!r.Filled) continue;
    DrawTile(1, r.Code(), 384 + 21 * (t % 14), 137 + 36 * (t / 14));
    ++t;
  }
  static constexpr const char* kAnnounce[3] = {"eat2", "pen2", "gang2"};
  if (FAnnounce < 3 && qel_NowTime % 120 < 60) {
    const bool simplified = IsSimplifiedChinese(false);
    DrawPic(FAnnounce == 2 && simplified ? "gang2BG" : kAnnounce[FAnnounce], FAnnounceX, FAnnounceY);
  }
  static constexpr const char* kWind[5] = {"", "东风 ", "南风 ", "西风 ", "北风 "};
  Text(710, 410, Gbk(kWind[FRoundWind <= 4 ? FRoundWind : 0]) + std::to_string(FDealerSeat), kYellow, true);
}

void TDOSK_Mj::DrawSeats(bool result) {
  static constexpr int32_t kDealer[5][2] = {{0, 0}, {320, 420}, {770, 380}, {680, 20}, {290, 10}};
  static constexpr int32_t kFace[5][2] = {{0, 0}, {520, 332}, {698, 215}, {520, 91}, {340, 215}};
  static constexpr int32_t kBox[5][2] = {{0, 0}, {546, 288}, {496, 168}, {546, 106}, {366, 168}};
  static constexpr uint32_t kBlinkSpread[5] = {1, 3000, 2500, 2000, 1500};
  if (FDealerSeat >= 1 && FDealerSeat <= 4) {
    const uint8_t p = SeatToPosition(FDealerSeat);
    DrawPic(p == 1 || p == 3 ? "LiPai01" : "LiPai02", kDealer[p][0], kDealer[p][1]);
  }
  for (uint8_t p = 1; p <= 4; ++p) {
    TSeat& s = FSeats[p];
    if (s.RoleId == 0) continue;
    if (qel_NowTime - s.BlinkTime > 3000 + Dice()() % kBlinkSpread[p]) {
      s.BlinkTime = qel_NowTime;
      s.BlinkFrame ^= 1;
    }
    const std::string face = s.Portrait <= 4 ? "male" + std::to_string(s.Portrait)
                                             : "female" + std::to_string(s.Portrait - 4);
    DrawPart(face, kFace[p][0], kFace[p][1], 26 * s.BlinkFrame, 0, 26 * s.BlinkFrame + 26, 26);
    if (!Holds(FMouseX, FMouseY, kFace[p][0], kFace[p][1], kFace[p][0] + 26, kFace[p][1] + 26)) continue;
    DrawPic("8mj", kFace[p][0], kFace[p][1]);
    const int32_t bx = kBox[p][0], by = kBox[p][1];
    if (qel_CachePicDB && FInfoBox >= 0) {
      qel_CachePicDB->DrawRectToPic(FInfoBox, qel_FrameBuffer, bx, by, plat::Rect(0, 0, 200, 50),
                                    PicKeying::Transparent);
      const int32_t from = result ? 130 : 170;
      qel_CachePicDB->DrawRectToPic(FInfoBox, qel_FrameBuffer, bx, by + 50, plat::Rect(0, from, 200, 180),
                                    PicKeying::Transparent);
    }
    const bool dealer = FDealerSeat >= 1 && SeatToPosition(FDealerSeat) == p;
    std::vector<std::string> lines = {Gbk("玩家: ") + s.Name + (dealer ? Gbk("(庄家)") : "")};
    if (result) {
      lines.push_back(Gbk("原积分: ") + std::to_string(s.Total));
      lines.push_back(Gbk("本局积分: ") + std::to_string(s.HandScore));
      lines.push_back(Gbk("总积分: ") + std::to_string(s.Total + s.HandScore));
    } else {
      lines.push_back(Gbk("目前积分: ") + std::to_string(s.Total));
    }
    for (size_t i = 0; i < lines.size(); ++i)
      Text(bx + 12, by + 12 + 20 * static_cast<int32_t>(i), lines[i], kYellow);
  }
}

void TDOSK_Mj::DrawStatus() {
  static constexpr const char* kButtons[5] = {"", "hu", "gang", "pen", "eat"};
  const bool simplified = IsSimplifiedChinese(false);
  for (int j = 1; j <= 4; ++j) {
    const bool offered = FEnabled[static_cast<size_t>(j)] == 1 || (j == 2 && FEnabled[8]);
    const std::string name = j == 2 && simplified ? "gangBG" : kButtons[j];
    const int32_t x = 400 + 50 * j;
    DrawPart(name, x, 450, offered ? 0 : 50, 0, offered ? 50 : 100, 30);
    if (offered && Holds(FMouseX, FMouseY, x, 450, x + 50, 480)) DrawPic("mjkuang", x, 450);
  }
  DrawPart(simplified ? "mjleaveBG" : "mjleave", 720, 450, 0, 0, 50, 30);
  if (Holds(FMouseX, FMouseY, 720, 450, 770, 480)) DrawPic("mjkuang", 720, 450);
  Text(270, 450, Gbk("剩余牌数 ") + TwoDigits(FTilesLeft) + Gbk("张"), kRed);
  if (FSecondsLeft > 3) {
    Text(270, 466, Gbk("剩余时间 ") + TwoDigits(FSecondsLeft) + Gbk("秒"), kYellow);
  } else {
    Text(270, 466, Gbk("剩余时间   秒"), kYellow);
    Text(270, 466, "         " + TwoDigits(FSecondsLeft) + "  ", kRed);
  }
}

void TDOSK_Mj::DrawFanSheet() {
  DrawPart("mjform2", 383, 132, 0, 12, 130, 199);
  DrawPart("mjform2", 543, 132, 0, 12, 138, 199);
  DrawPart("mjform2", 497, 120, 34, 0, 114, 199);
  const bool simplified = IsSimplifiedChinese(false);
  DrawPart(simplified ? "mjleaveBG" : "mjleave", 580, 330, 0, 0, 50, 30);
  DrawPic(simplified ? "mjstartBG" : "mjstart", 645, 330);
  if (Holds(FMouseX, FMouseY, 580, 332, 630, 362)) DrawPic("mjkuang", 580, 330);
  if (Holds(FMouseX, FMouseY, 645, 332, 695, 362)) DrawPic("mjkuang", 645, 330);
  Text(502, 140, Gbk("台数计算"), kWhite);
  Text(406, 152, "-------------------------------", kWhite);
  if (qel_CachePicDB) {
    const auto part = [&](int32_t pic, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
      if (pic >= 0)
        qel_CachePicDB->DrawRectToPic(pic, qel_FrameBuffer, 655, y, plat::Rect(l, t, r, b),
                                      PicKeying::Transparent);
    };
    part(FUpArrow, 172, FUpPressed ? 15 : 0, 0, FUpPressed ? 30 : 15, 15);
    part(FScrollBar, 184, 0, 0, 15, 80);
    part(FScrollBar, 264, 0, 170, 15, 200);
    part(FDownArrow, 292, FDownPressed ? 15 : 0, 0, FDownPressed ? 30 : 15, 15);
    // The thumb's three places on the bar, one a page.
    if (FThumb >= 0)
      qel_CachePicDB->DrawToPic(FThumb, qel_FrameBuffer, 655, 187 + 46 * FFanPage,
                                PicKeying::Transparent);
  }
  for (size_t e = 14 * static_cast<size_t>(FFanPage); e < FFanList.size() && e < 14u * (FFanPage + 1); ++e) {
    const char* label = FanLabel(FFanList[e]);
    if (!label) continue;
    const int32_t x = e % 14 < 7 ? 406 : 540;
    Text(x, 170 + 20 * static_cast<int32_t>(e % 7), Gbk(label), kWhite);
  }
}

void TDOSK_Mj::DrawRevealedHands() {
  for (uint8_t p = 1; p <= 4; ++p) {
    const TTiles& shown = FExposed[p];
    for (size_t j = 0; j < shown.size(); ++j) {
      const int32_t i = static_cast<int32_t>(j);
      if (p == 1) DrawTile(p, shown[j], 384 + 21 * i, 371);
      if (p == 2) DrawTile(p, shown[j], 728, 364 - 24 * i);
      if (p == 3) DrawTile(p, shown[j], 656 - 21 * i, 48);
      if (p == 4) DrawTile(p, shown[j], 308, 48 + 24 * i);
    }
    const TTiles& hand = FHand[p];
    for (size_t j = 0; j < hand.size(); ++j) {
      const int32_t i = static_cast<int32_t>(j);
      if (p == 1) DrawTile(p, hand[j], 384 + 21 * i, 407);
      if (p == 2) DrawTile(p, hand[j], 760, 364 - 24 * i);
      if (p == 3) DrawTile(p, hand[j], 656 - 21 * i, 12);
      if (p == 4) DrawTile(p, hand[j], 276, 48 + 24 * i);
    }
  }
}

void TDOSK_Mj::Draw() {
  DrawPic("mjtable", 262, 0);
  if (FTurnSeat >= 1 && FTurnSeat <= 4) {
    static constexpr int32_t kArrow[5][3] = {{0, 0, 0}, {150, 470, 324}, {0, 685, 242}, {100, 547, 77}, {50, 331, 165}};
    const uint8_t p = SeatToPosition(FTurnSeat);
    DrawPart(qel_NowTime % 120 > 60 ? "QKBarr" : "QKOarr", kArrow[p][1], kArrow[p][2], kArrow[p][0], 0,
             kArrow[p][0] + 50, 50);
  }
  if (FPhase == 1) {
    TickWaiting();
    DrawCountdown();
    DrawSeats(false);
  } else if (FPhase == 0) {
    TickMove();
    ScanFlowers();
    DrawTable();
    DrawDiscards();
    DrawSeats(false);
  } else {
    DrawFanSheet();
    DrawRevealedHands();
    DrawSeats(true);
  }
  DrawStatus();
}

// --- input

void TDOSK_Mj::MouseMove(uint16_t, int32_t x, int32_t y) {
  FMouseX = x;
  FMouseY = y;
}

void TDOSK_Mj::MouseUp(int, uint16_t, int32_t, int32_t) {
  FUpPressed = FDownPressed = false;
}

void TDOSK_Mj::MouseDown(int, uint16_t, int32_t, int32_t) {
  if (FPhase == 1) {
    if (FMySeat == 1 && Holds(FMouseX, FMouseY, 502, 260, 560, 288) && !FStartClicked) {
      Send(41);
      FCountdown = 5;
      FStartClicked = true;
    }
    return;
  }
  if (FPhase == 2) return ResultClick();
  PlayClick();
}

namespace {
constexpr int kLastFanPage = 2;
}  // namespace

void TDOSK_Mj::ResultClick() {
  const int32_t x = FMouseX, y = FMouseY;
  if (Holds(x, y, 655, 172, 670, 187)) {
    FUpPressed = true;
    FFanPage = std::max(0, FFanPage - 1);
  }
  if (Holds(x, y, 655, 292, 670, 307)) {
    // Three pages of fourteen lines: lines after the 42nd are not shown.
    FDownPressed = true;
    FFanPage = std::min(kLastFanPage, FFanPage + 1);
  }
  if (Holds(x, y, 645, 332, 695, 362)) {
    RequestNextGame();
    ClearButtons();
  } else if (Holds(x, y, 580, 332, 630, 362)) {
    Send(51, OwnSeatByte() + std::string(1, char(2)));
    ClearButtons();
  } else if (Holds(x, y, 720, 451, 770, 481)) {
    Send(51, OwnSeatByte() + std::string(1, char(3)));
    ClearButtons();
  }
}

void TDOSK_Mj::PlayClick() {
  const int32_t x = FMouseX, y = FMouseY;
  for (size_t i : {0, 1, 3, 5, 6}) FPressed[i] = 0;
  FLastDiscard = NewestDiscard();
  const uint8_t L = FLastDiscard;
  const TTiles& hand = FHand[1];
  for (int j = 0; j <= 6; ++j) {
    const size_t sj = static_cast<size_t>(j);
    const bool offered = FEnabled[sj] == 1 || (j == 2 && FEnabled[8]);
    if (!offered || !Holds(x, y, 400 + 50 * j, 450, 450 + 50 * j, 480)) continue;
    if (j == 2 && FEnabled[8]) {
      FEnabled[8] = 0;
      FKongOnDiscard = true;
    } else {
      FPressed[sj] = 1;
      if (j != 4) FEnabled[sj] = 0;
    }
  }
  if (FPressed[1] && FWinArmed) {
    FWinArmed = false;
    SendWin();
    FEnabled[1] = 0;
    return;
  }
  if (FPressed[4]) {
    std::vector<std::pair<uint8_t, uint8_t>> ways;
    std::vector<size_t> at;
    for (size_t i = 0; i + 1 < hand.size(); ++i) {
      const uint8_t a = hand[i], b = hand[i + 1];
      if ((a == L + 1 && b == a + 1) || (L == a + 1 && b == L + 1) || (L == a + 2 && L == b + 1)) {
        ways.emplace_back(a, b);
        at.push_back(i);
      }
    }
    if (ways.size() == 1) {
      FPickMarks[at[0]] = FPickMarks[at[0] + 1] = true;
      Send(50, std::string{static_cast<char>(L), static_cast<char>(ways[0].first),
                           static_cast<char>(ways[0].second)});
      ClearButtons();
      return;
    }
    if (FChowPicks.size() != 2) Notice2(Gbk("请先按\"吃牌钮\" ,再选出2张牌"));
    const int i = HandTileAt(x, y);
    if (i >= 0) {
      const uint8_t t = hand[static_cast<size_t>(i)];
      if (!FChowPicks.empty() && FChowPicks[0] == t) {
        FChowPicks.erase(FChowPicks.begin());
        FPickMarks[static_cast<size_t>(i)] = false;
      } else {
        FChowPicks.push_back(t);
        FPickMarks[static_cast<size_t>(i)] = true;
      }
      if (FChowPicks.size() >= 3) ClearPicks();
    }
    if (FChowPicks.size() == 2) {
      if (IsChowPair(FChowPicks[0], FChowPicks[1], NewestDiscard())) {
        Send(50, std::string{static_cast<char>(L), static_cast<char>(FChowPicks[0]),
                             static_cast<char>(FChowPicks[1])});
        ClearButtons();
        return;
      }
      Notice2(Gbk("吃牌方式不合理"));
      ClearPicks();
    }
    return;
  }
  if (FPressed[3]) {
    for (size_t i = 0; i + 1 < hand.size(); ++i)
      if (hand[i] == L && hand[i + 1] == L) {
        Send(47, std::string(1, static_cast<char>(L)));
        ClearButtons();
        return;
      }
  }
  if (FDealerSeat != FMySeat && FDrawCount == 0) {
    FPressed[2] = 0;
    FKongOnDiscard = false;
  }
  if (FKongOnDiscard) {
    FKongOnDiscard = false;
    if (FAddKongReady) {
      Send(53, OwnSeatByte() + std::string(1, static_cast<char>(FAddKongTile)));
      ClearButtons();
      return;
    }
    Send(45, std::string(1, static_cast<char>(L)));
    ClearButtons();
    return;
  }
  if (FPressed[2] && OwnTurn()) {
    const auto runs = FindKongRuns();
    const int i = HandTileAt(x, y);
    uint8_t tile = 0;
    if (runs.size() == 1) {
      tile = hand[static_cast<size_t>(runs[0].first)];
    } else if (i >= 0) {
      for (const auto& [first, last] : runs)
        if (i >= first && i <= last) tile = hand[static_cast<size_t>(i)];
    }
    if (tile != 0) {
      Send(46, std::string(1, static_cast<char>(tile)));
      ClearButtons();
    }
    return;
  }
  if (OwnTurn()) {
    const int32_t k = HandOffset();
    const int32_t drawnX = 384 + k + 21 * static_cast<int32_t>(hand.size());
    if (FDrawnTile != 0 && Holds(x, y, drawnX, 407, drawnX + 31, 439)) {
      Send(49, std::string(1, static_cast<char>(FDrawnTile)));
      ClearClaimButtons();
      return;
    }
    const int inPlay = TilesInPlay();
    const int i = HandTileAt(x, y);
    if (i >= 0 && (inPlay == 14 || (inPlay == 13 && FDrawnTile != 0))) {
      Send(49, std::string(1, static_cast<char>(hand[static_cast<size_t>(i)])));
      ClearClaimButtons();
      return;
    }
  }
  if (Holds(x, y, 720, 451, 770, 481)) Send(51, OwnSeatByte() + std::string(1, char(3)));
}
