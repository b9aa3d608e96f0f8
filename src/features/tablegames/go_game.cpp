#include "features/tablegames/go_game.h"

#include <cstdio>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"

using namespace tablegames;

namespace {
// The builders of the Go requests: pass 0x51, state 0x52, rematch 0x53.
constexpr uint8_t kKindResign = 1, kKindDraw = 2, kKindInterrupt = 3, kKindTimeOver = 4;
}  // namespace

TB_GoGame::TB_GoGame() : TBoardGame("BWBG1", "chess3", "chess2") {
  FGameByte = kGo;
  FRunning = true;
  const bool s = IsSimplifiedChinese(false);
  TB_SGameBtn* resign = AddButton(s ? "chess3s" : "chess3", 705, 147);
  TB_SGameBtn* draw = AddButton(s ? "chess2s" : "chess2", 705, 195);
  TB_SGameBtn* pass = AddButton(s ? "BWHands" : "BWHand", 705, 243);
  TB_SGameBtn* stop = AddButton(s ? "BWStops" : "BWStop", 705, 291);
  resign->OnClick = [this](int32_t, int32_t) {
    if (!FRunning) return;
    FSeat[0].State = FSeat[1].State = 0;
    Ask(Gbk("确定要认输？"), TSGameMsgButtons::OkCancel, 1);
  };
  draw->OnClick = [this](int32_t, int32_t) {
    if (!FRunning) return;
    if (FDraws >= 3) return Ask(Gbk("求和的次数已超过三次，无法再使用"), TSGameMsgButtons::None, 0);
    FSeat[0].State = FSeat[1].State = 0;
    Ask(Gbk("确定要求和？"), TSGameMsgButtons::OkCancel, 2);
  };
  pass->OnClick = [this](int32_t, int32_t) {
    if (!FRunning || !FSeat[static_cast<size_t>(FOwnSeat)].ClockRuns) return;
    FSeat[0].State = FSeat[1].State = 0;
    Ask(Gbk("确定要放弃这一手？"), TSGameMsgButtons::OkCancel, 3);
  };
  stop->OnClick = [this](int32_t, int32_t) {
    if (!FRunning) return;
    if (FInterrupts >= 3)
      return Ask(Gbk("中断的次数已超过三次，无法再使用"), TSGameMsgButtons::None, 0);
    FSeat[0].State = FSeat[1].State = 0;
    Ask(Gbk("确定要中止？"), TSGameMsgButtons::OkCancel, 4);
  };
  FLabel.SetBounds(458, 450, 60, 16);
  FSeats.Place(362);
  for (auto& col : FVisible) col.fill(true);
  Ask(Gbk("胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180"), TSGameMsgButtons::OkOnly, 0);
}

std::string TB_GoGame::ClockText(uint32_t ms) const {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%u:%02u", ms / 60000, ms % 60000 / 1000);
  return buf;
}

void TB_GoGame::GiveTurn(int seat) {
  FLabel.SetShown(seat == FOwnSeat);
  for (int i = 0; i < 2; ++i) {
    FSeat[static_cast<size_t>(i)].ClockRuns = i == seat;
    if (i == seat) FSeat[static_cast<size_t>(i)].Reference = qel_NowTime;
  }
}

void TB_GoGame::NewGame(TNetMsgReader& body) {
  if (body.Remaining() < 9) return;
  const uint8_t black = body.ReadByte();
  const int32_t coin1 = body.ReadInt32(), coin2 = body.ReadInt32();
  if (coin2 < 0) return;
  FRunning = true;
  FLabel.SetShown(false);
  FLastMove->Visible = false;
  FDraws = FInterrupts = 0;
  FKo = false;
  FOwnSeat = FindOwnSeat();
  const uint32_t full = (qel_SceneCtrl ? qel_SceneCtrl->FTableTime : 0) * 60000u;
  for (TSeat& s : FSeat) s = TSeat{25, full, false, qel_NowTime, 0, 0};
  const int blackSeat = black == 2 ? 1 : 0;
  FOwnColour = FOwnSeat == blackSeat ? 1 : 2;
  for (auto& col : FStone) col.fill(0);
  FSeats.Panel[0].Name = Gbk("我方");
  FSeats.Panel[1].Name = Gbk("对方");
  FSeats.SetCoins(coin1, coin2, FOwnSeat);
  FSeats.SetUpSeats();
  GiveTurn(blackSeat);
}

void TB_GoGame::RunClocks() {
  if (!FRunning) return;
  for (int i = 0; i < 2; ++i) {
    TSeat& s = FSeat[static_cast<size_t>(i)];
    if (!s.ClockRuns || s.Reference > qel_NowTime) continue;
    const uint32_t elapsed = qel_NowTime - s.Reference;
    s.Reference = qel_NowTime;
    if (s.Remaining < elapsed) {
      s.Remaining = 0;
      if (i == FOwnSeat) {
        s.State = 6;
        FSeat[static_cast<size_t>(1 - i)].State = 0;
        if (qel_MsgSender) qel_MsgSender->SendGoRequest82(Table(), SeatByte(), kKindTimeOver, 0);
        FRunning = false;
        s.ClockRuns = false;
        return;
      }
    } else {
      s.Remaining -= elapsed;
    }
  }
}

void TB_GoGame::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  int px = 0, py = 0;
  if (!FreePointPressed(button, x, y, FSeat[static_cast<size_t>(FOwnSeat)].ClockRuns, px, py)) return;
  uint8_t& stone = FStone[static_cast<size_t>(px)][static_cast<size_t>(py)];
  if (FKo && px == FKoX && py == FKoY) {
    PostNotice(Gbk("此点为打劫点，下一手才能下"));
    return;
  }
  stone = FOwnColour;
  if (qel_MsgSender)
    qel_MsgSender->SendGoMove(Table(), SeatByte(), FOwnColour, static_cast<uint8_t>(px),
                              static_cast<uint8_t>(py));
  FKo = false;
  FSeat[static_cast<size_t>(FOwnSeat)].ClockRuns = false;
  FLabel.SetShown(false);
}

void TB_GoGame::ApplyMove(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  const uint8_t seat = body.ReadByte(), colour = body.ReadByte(), x = body.ReadByte(),
                y = body.ReadByte();
  const uint16_t used = body.ReadWord();
  if (seat < 1 || seat > 2 || x > 18 || y > 18) return;
  const int mover = seat - 1;
  FKo = false;
  PlaceLastMove(x, y);
  FStone[x][y] = colour;
  TSeat& s = FSeat[static_cast<size_t>(mover)];
  s.MovesLeft = s.MovesLeft <= 1 ? 25 : s.MovesLeft - 1;
  GiveTurn(1 - mover);
  const uint32_t full = (qel_SceneCtrl ? qel_SceneCtrl->FTableTime : 0) * 60000u;
  const uint32_t usedMs = used * 1000u;
  s.Remaining = usedMs >= full ? 0 : full - usedMs;
}

void TB_GoGame::RemoveStones(TNetMsgReader& body) {
  while (body.Remaining() >= 2) {
    const uint8_t x = body.ReadByte(), y = body.ReadByte();
    if (x > 18 || y > 18) break;
    uint8_t& stone = FStone[x][y];
    if (stone == FOwnColour)
      ++FSeat[static_cast<size_t>(1 - FOwnSeat)].Captures;
    else
      ++FSeat[static_cast<size_t>(FOwnSeat)].Captures;
    stone = 0;
  }
}

void TB_GoGame::ApplyPass(TNetMsgReader& body) {
  if (body.Remaining() < 1) return;
  const uint8_t seat = body.ReadByte();
  FKo = false;
  if (seat - 1 != FOwnSeat) Ask(Gbk("对方放弃这一手"), TSGameMsgButtons::OkOnly, 0);
  // A seat that is neither player leaves the turn with nobody: both clocks
  // stop until the next move or new game says whose turn it is.
  GiveTurn(seat >= 1 && seat <= 2 ? 2 - seat : -1);
}

void TB_GoGame::ApplyState(TNetMsgReader& body) {
  if (body.Remaining() < 2) return;
  const uint8_t seat = body.ReadByte(), kind = body.ReadByte();
  const uint8_t answer = body.Remaining() > 0 ? body.ReadByte() : 0;
  if (seat < 1 || seat > 2) return;
  const int s = seat - 1;
  TSeat& own = FSeat[static_cast<size_t>(FOwnSeat)];
  const auto question = [&](uint8_t ownState, const char* text, int32_t tag) {
    if (s == FOwnSeat) return;
    if (own.State == ownState) {
      if (answer == 1) FRunning = false;
      if (answer == 2) Ask(Gbk("对方不答应，游戏继续。"), TSGameMsgButtons::OkOnly, 0);
      return;
    }
    FSeat[0].State = FSeat[1].State = 0;
    FSeat[static_cast<size_t>(s)].State = kind == kKindDraw ? 2 : 4;
    Ask(Gbk(text), TSGameMsgButtons::OkCancel, tag);
  };
  switch (kind) {
    case 1:
      FSeat[static_cast<size_t>(s)].State = 1;
      FRunning = false;
      return;
    case 2:
      return question(2, "要求和局...，同意吗？", 12);
    case 3:
      return question(4, "对方要求中止，同意吗？", 14);
    case 4:
    case 7:
      FSeat[0].State = FSeat[1].State = 0;
      FSeat[static_cast<size_t>(s)].State = kind == 4 ? 6 : 7;
      FRunning = false;
      return;
    case 5:
      LeaveAndEnd();
      return;
    case 6:
      FRunning = false;
      Ask(Gbk("对方已离开此局"), TSGameMsgButtons::OkOnly, 6);
      SendLeaveTable();
      return;
    default:
      return;
  }
}

void TB_GoGame::ShowResult() {
  FRunning = false;
  const auto ownText = [](uint8_t st) -> const char* {
    switch (st) {
      case 1: return "你输了！是否再玩一局？";
      case 2: return "对方愿意和局 是否愿意继续下一局";
      case 4: return "对方答应中止。是否再玩一局？";
      case 6: return "时间到！你输了！是否再玩一局？";
      case 7: return "你的子已到181颗，你赢了！是否再玩一局？";
      default: return nullptr;
    }
  };
  const auto otherText = [](uint8_t st) -> const char* {
    switch (st) {
      case 1: return "对方认输了 是否愿意继续下一局";
      case 2:
      case 4: return "是否再玩一局？";
      case 6: return "对方时间到！你赢了！是否再玩一局？";
      case 7: return "对方的子已到181颗，你输了！是否再玩一局？";
      default: return nullptr;
    }
  };
  const char* text = ownText(FSeat[static_cast<size_t>(FOwnSeat)].State);
  if (const char* t = otherText(FSeat[static_cast<size_t>(1 - FOwnSeat)].State)) text = t;
  if (text) Ask(Gbk(text), TSGameMsgButtons::OkCancel, 5);
}

void TB_GoGame::SetKoPoint(TNetMsgReader& body) {
  if (body.Remaining() < 2) return;
  const uint8_t x = body.ReadByte(), y = body.ReadByte();
  if (x > 18 || y > 18) return;
  FKo = true;
  FKoX = x;
  FKoY = y;
}

void TB_GoGame::Answered(uint8_t ok, int32_t tag) {
  TSeat& own = FSeat[static_cast<size_t>(FOwnSeat)];
  const uint8_t table = Table(), seat = SeatByte();
  switch (tag) {
    case 5:
      if (!ok) {
        if (qel_MsgSender) qel_MsgSender->SendGoRequest83(table, 2);
        LeaveAndEnd();
        return;
      }
      if (qel_MsgSender) qel_MsgSender->SendGoRequest83(table, 1);
      own.State = 5;
      FRunning = false;
      return;
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
      if (!ok) return;
      own.State = static_cast<uint8_t>(tag);
      if (tag == 1) {
        FRunning = false;
        if (qel_MsgSender) qel_MsgSender->SendGoRequest82(table, seat, kKindResign, 0);
      } else if (tag == 2) {
        ++FDraws;
        if (qel_MsgSender) qel_MsgSender->SendGoRequest82(table, seat, kKindDraw, 0);
      } else if (tag == 3) {
        FKo = false;
        if (qel_MsgSender) qel_MsgSender->SendGoRequest81(table, seat);
        FLabel.SetShown(false);
      } else if (tag == 4) {
        ++FInterrupts;
        if (qel_MsgSender) qel_MsgSender->SendGoRequest82(table, seat, kKindInterrupt, 0);
      } else {
        LeaveAndEnd();
      }
      return;
    case 12:
    case 14:
      if (qel_MsgSender)
        qel_MsgSender->SendGoRequest82(table, seat, tag == 12 ? kKindDraw : kKindInterrupt,
                                       ok ? 1 : 2);
      if (ok) Ask(Gbk("是否再玩一局？"), TSGameMsgButtons::OkCancel, 5);
      return;
    default:
      return;
  }
}

void TB_GoGame::Draw() {
  RunClocks();
  DrawBoard();
  const auto& seats = qel_SceneCtrl ? qel_SceneCtrl->FTableSeats : std::vector<int32_t>{};
  (void)seats;
  for (int i = 0; i < 2; ++i) {
    const bool own = i == FOwnSeat;
    const TSeat& s = FSeat[static_cast<size_t>(i)];
    DrawText(i == 0 ? 712 : 713, own ? 403 : 43, Gbk("目前积分"));
    DrawText(705, own ? 345 : 125, std::to_string(s.MovesLeft) + Gbk("手"), 36);
    DrawText(742, own ? 345 : 125, ClockText(s.Remaining), 50);
    DrawText(712, own ? 457 : 109, Gbk("食子:") + std::to_string(s.Captures));
  }
  DrawWidgets();
}
