#include "features/tablegames/gobang.h"

#include <algorithm>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"

using namespace tablegames;

namespace {
constexpr uint8_t kSubState = 111, kSubRematch = 112;
constexpr int32_t kResultDelayMs = 3000;
constexpr uint32_t kBlinkCentis = 500;
constexpr int32_t kStep[4][2] = {{0, 1}, {-1, 1}, {1, 0}, {1, 1}};
}  // namespace

TGobangLine FindFive(const std::array<std::array<uint8_t, 19>, 19>& stones, uint8_t c, int x,
                     int y) {
  TGobangLine out;
  for (int d = 0; d < 4; ++d) {
    const int dx = kStep[d][0], dy = kStep[d][1];
    for (int s = 0; s <= 4; ++s) {
      bool all = true;
      for (int k = 0; k < 5 && all; ++k) {
        const int j = s + k;
        const int px = x + dx * (j - 4), py = y + dy * (j - 4);
        all = px >= 0 && py >= 0 && px < 19 && py < 19 &&
              stones[static_cast<size_t>(px)][static_cast<size_t>(py)] == c;
      }
      if (!all) continue;
      out.Direction = d;
      for (int k = 0; k < 5; ++k)
        out.Points[static_cast<size_t>(k)] = {x + dx * (s + k - 4), y + dy * (s + k - 4)};
      return out;
    }
  }
  return out;
}

TB_GoBang::TB_GoBang() : TBoardGame("BWBG2", "chess3", "chess2") {
  FGameByte = kGobang;
  const bool simplified = IsSimplifiedChinese(false);
  FResign = AddButton(simplified ? "chess3s" : "chess3", 705, 186);
  FDraw = AddButton(simplified ? "chess2s" : "chess2", 705, 250);
  FResign->OnClick = [this](int32_t, int32_t) {
    if (!FRunning) return;
    FState = {};
    Ask(Gbk("确定要认输？"), TSGameMsgButtons::OkCancel, 1);
  };
  FDraw->OnClick = [this](int32_t, int32_t) {
    if (!FRunning) return;
    if (FDraws >= 3) {
      Ask(Gbk("求和的次数已超过三次，无法再使用"), TSGameMsgButtons::None, 0);
      return;
    }
    FState = {};
    Ask(Gbk("确定要求和？"), TSGameMsgButtons::OkCancel, 2);
  };
  FLabel.SetBounds(719, 235, 60, 16);
  FSeats.Place(382);
  for (int i = 0; i < 2; ++i) {
    FTimer[static_cast<size_t>(i)].Tag = i;
    FTimer[static_cast<size_t>(i)].OnExpire = [this](int32_t seat) {
      if (seat == FOwnSeat) OwnTimeUp();
    };
  }
}

uint32_t TB_GoBang::FullCentis() const {
  return (qel_SceneCtrl ? qel_SceneCtrl->FTableTime : 0) * 100u;
}

void TB_GoBang::GiveTurn(int seat) {
  FLabel.SetShown(seat == FOwnSeat);
  for (int i = 0; i < 2; ++i) {
    FTimer[static_cast<size_t>(i)].SetDuration(FullCentis());
    FTimer[static_cast<size_t>(i)].SetRunning(i == seat);
  }
}

void TB_GoBang::Stop() {
  FRunning = false;
  FLabel.SetShown(false);
  for (TB_Timer& t : FTimer) t.SetRunning(false);
}

void TB_GoBang::NewGame(TNetMsgReader& body) {
  if (body.Remaining() < 9) return;
  const uint8_t black = body.ReadByte();
  const int32_t coin1 = body.ReadInt32(), coin2 = body.ReadInt32();
  if (coin2 < 0) return;
  FRunning = true;
  FResultDue = false;
  FDraws = 0;
  FOwnSeat = FindOwnSeat();
  FMoves = {};
  FState = {};
  FBlinks.clear();
  FLabel.SetShown(false);
  FLastMove->Visible = false;
  for (auto& col : FStone) col.fill(0);
  for (auto& col : FVisible) col.fill(true);
  const int blackSeat = black == 2 ? 1 : 0;
  FOwnColour = FOwnSeat == blackSeat ? 1 : 2;
  FSeats.SetCoins(coin1, coin2, FOwnSeat);
  FSeats.SetUpSeats();
  GiveTurn(blackSeat);
}

void TB_GoBang::StartBlink(const TGobangLine& line) {
  for (const auto& p : line.Points) {
    const bool has = std::any_of(FBlinks.begin(), FBlinks.end(),
                                 [&](const auto& b) { return b->X == p[0] && b->Y == p[1]; });
    if (has) continue;
    auto b = std::make_unique<TBlink>();
    b->X = p[0];
    b->Y = p[1];
    b->Timer.Tag = p[0] * 100 + p[1];
    b->Timer.SetDuration(kBlinkCentis);
    b->Timer.SetRunning(true);
    FBlinks.push_back(std::move(b));
  }
}

void TB_GoBang::AdvanceBlinks() {
  for (auto it = FBlinks.begin(); it != FBlinks.end();) {
    TBlink& b = **it;
    const uint32_t before = b.Timer.Remaining;
    b.Timer.Tick();
    const bool done = b.Timer.Remaining > before || b.Timer.Remaining == 0;
    bool& visible = FVisible[static_cast<size_t>(b.X)][static_cast<size_t>(b.Y)];
    if (done) {
      visible = true;
      it = FBlinks.erase(it);
      continue;
    }
    visible = b.Timer.Remaining % 100 >= 50;
    ++it;
  }
}

void TB_GoBang::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  int px = 0, py = 0;
  if (!FreePointPressed(button, x, y, FTimer[static_cast<size_t>(FOwnSeat)].Running, px, py)) return;
  uint8_t& stone = FStone[static_cast<size_t>(px)][static_cast<size_t>(py)];
  stone = FOwnColour;
  FTimer[static_cast<size_t>(FOwnSeat)].SetRunning(false);
  FLabel.SetShown(false);
  ++FMoves[static_cast<size_t>(FOwnSeat)];
  const auto px8 = static_cast<uint8_t>(px), py8 = static_cast<uint8_t>(py);
  if (qel_MsgSender) qel_MsgSender->SendGobangMove(Table(), SeatByte(), FOwnColour, px8, py8);
  const TGobangLine line = FindFive(FStone, FOwnColour, px, py);
  if (line.Direction >= 0) {
    StartBlink(line);
    if (qel_MsgSender)
      qel_MsgSender->SendGobangRequest113(Table(), SeatByte(), FOwnColour, px8, py8,
                                          static_cast<uint8_t>(line.Direction));
    return;
  }
  GiveTurn(1 - FOwnSeat);
}

void TB_GoBang::ApplyMove(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  const uint8_t seat = body.ReadByte(), colour = body.ReadByte(), x = body.ReadByte(),
                y = body.ReadByte();
  const uint16_t used = body.ReadWord();
  if (seat < 1 || seat > 2 || x > 18 || y > 18) return;
  const int mover = seat - 1;
  uint8_t& stone = FStone[x][y];
  if (stone == 0) {
    PlaceLastMove(x, y);
    stone = colour;
    ++FMoves[static_cast<size_t>(mover)];
    GiveTurn(1 - mover);
    const TGobangLine line = FindFive(FStone, colour, x, y);
    if (line.Direction >= 0) {
      StartBlink(line);
      Stop();
    }
  }
  const uint32_t full = FullCentis(), usedCentis = used * 100u;
  FTimer[static_cast<size_t>(mover)].SetRemaining(usedCentis >= full ? 0 : full - usedCentis);
}

void TB_GoBang::DeclareWinner(TNetMsgReader& body) {
  if (body.Remaining() < 1) return;
  const uint8_t seat = body.ReadByte();
  if (seat < 1 || seat > 2) return;
  Stop();
  FState = {};
  FResultDue = true;
  FResultStart = qel_NowTime;
  FWinner = seat - 1;
}

void TB_GoBang::ApplyState(TNetMsgReader& body) {
  if (body.Remaining() < 2) return;
  const uint8_t seat = body.ReadByte(), kind = body.ReadByte();
  if (seat < 1 || seat > 2) return;
  if (kind >= 1 && kind <= 4 && body.Remaining() < 1) return;
  const uint8_t answer = kind == 5 ? 0 : body.ReadByte();
  const int s = seat - 1;
  auto& st = FState[static_cast<size_t>(s)];
  switch (kind) {
    case 1:
      st = 1;
      Stop();
      return;
    case 2:
      if (s == FOwnSeat) return;
      if (FState[static_cast<size_t>(FOwnSeat)] == 2) {
        if (answer == 1) Stop();
        if (answer == 2) Ask(Gbk("对方不答应，游戏继续。"), TSGameMsgButtons::OkOnly, 0);
        return;
      }
      FState = {};
      st = 2;
      Ask(Gbk("要求和局...，同意吗？"), TSGameMsgButtons::OkCancel, 12);
      return;
    case 3:
      FState = {};
      FState[static_cast<size_t>(s)] = 4;
      Stop();
      return;
    case 4:
      LeaveAndEnd();
      return;
    case 5:
      Stop();
      Ask(Gbk("对方已离开此局"), TSGameMsgButtons::OkOnly, 4);
      return;
    default:
      return;
  }
}

void TB_GoBang::ShowResult() {
  Stop();
  static constexpr const char* kOwn[5] = {nullptr, "你输了！是否再玩一局？",
                                          "对方愿意和局 是否愿意继续下一局", nullptr,
                                          "时间到！你输了！是否再玩一局？"};
  static constexpr const char* kOther[5] = {nullptr, "对方认输了 是否愿意继续下一局",
                                            "是否再玩一局？", nullptr,
                                            "对方时间到！你赢了！是否再玩一局？"};
  const uint8_t own = FState[static_cast<size_t>(FOwnSeat)];
  const uint8_t other = FState[static_cast<size_t>(1 - FOwnSeat)];
  const char* text = nullptr;
  if (own < 5 && kOwn[own]) text = kOwn[own];
  if (other < 5 && kOther[other]) text = kOther[other];
  if (text) Ask(Gbk(text), TSGameMsgButtons::OkCancel, 3);
}

void TB_GoBang::OwnTimeUp() {
  if (qel_MsgSender) qel_MsgSender->SendGobangRequest111(Table(), SeatByte());
  Ask(Gbk("时间到！是否再玩一局？"), TSGameMsgButtons::OkCancel, 3);
  FTimer[static_cast<size_t>(FOwnSeat)].SetRunning(false);
  Stop();
}

void TB_GoBang::Answered(uint8_t ok, int32_t tag) {
  const auto state = [&](uint8_t kind, uint8_t answer) {
    SendTable(kSubState, std::string{char(Table()), char(SeatByte()), char(kind), char(answer)});
  };
  switch (tag) {
    case 3:
      if (!ok) {
        SendTable(kSubRematch, std::string{char(Table()), char(2)});
        LeaveAndEnd();
        return;
      }
      SendTable(kSubRematch, std::string{char(Table()), char(1)});
      FState[static_cast<size_t>(FOwnSeat)] = 3;
      Stop();
      return;
    case 1:
      if (!ok) return;
      FState[static_cast<size_t>(FOwnSeat)] = 1;
      Stop();
      state(1, 0);
      return;
    case 2:
      if (!ok) return;
      FState[static_cast<size_t>(FOwnSeat)] = 2;
      ++FDraws;
      state(2, 0);
      return;
    case 4:
      if (ok) LeaveAndEnd();
      return;
    case 12:
      state(2, ok ? 1 : 2);
      return;
    default:
      return;
  }
}

void TB_GoBang::Draw() {
  for (TB_Timer& t : FTimer) t.Tick();
  AdvanceBlinks();
  if (FResultDue && qel_NowTime - FResultStart > static_cast<uint32_t>(kResultDelayMs)) {
    FResultDue = false;
    Ask(Gbk(FWinner == FOwnSeat ? "你赢了！是否再玩一局？" : "你输了！是否再玩一局？"),
        TSGameMsgButtons::OkCancel, 3);
  }
  DrawBoard();
  for (int i = 0; i < 2; ++i) {
    const bool own = i == FOwnSeat;
    const int32_t y0 = own ? 325 : 125, y1 = own ? 345 : 145;
    DrawText(712, own ? 403 : 43, Gbk("目前积分"));
    DrawText(712, y0, Gbk("第") + std::to_string(FMoves[static_cast<size_t>(i)]) + Gbk("手"));
    DrawText(712, y1, Gbk("剩余") + std::to_string(FTimer[static_cast<size_t>(i)].Remaining / 100) + Gbk("秒"));
  }
  DrawWidgets();
}
