#include "features/tablegames/hobb/chess_mj.h"

#include <algorithm>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"

using namespace tablegames;

namespace {

// Sub-codes of the requests.
constexpr uint8_t kTileReadySub = 183, kTileMoveSub = 184, kTileDiscardSub = 185,
                  kTileAfterSub = 186, kTileEmoteSub = 187, kTileListSub = 22;
constexpr uint8_t kTileEat = 1, kTileGet = 2, kTileLeaveHand = 3, kTileWinOnDiscard = 4,
                  kTileWinOnDraw = 5, kTilePass = 6;
constexpr uint32_t kTileDealStepMs = 150, kTileBigDiscardMs = 1000, kTileHintRestMs = 400;
constexpr int32_t kTileSeatPos[5][2] = {{0, 0}, {83, 383}, {453, 320}, {381, 11}, {9, 39}};
constexpr int32_t kTileBigDiscardPos[5][2] = {
    {0, 0}, {224, 284}, {366, 196}, {224, 108}, {82, 196}};
constexpr int32_t kTileArrowOffset[5][2] = {{0, 0}, {15, -40}, {-40, 40}, {15, 90}, {71, 40}};
constexpr int32_t kTileMarkOffset[5][2] = {{0, 0}, {155, -10}, {-10, -155}, {-155, 10}, {10, 155}};

bool ReadTilePiece(TNetMsgReader& body, uint8_t& v) {
  v = body.ReadByte();
  return v <= 14;
}

std::string TileSimplified(const std::string& name) {
  return IsSimplifiedChinese(false) ? name + "s" : name;
}

}  // namespace

THobb_ChessMJ* RunningChessMJ() {
  return RunningGame<THobb_ChessMJ>();
}

THobb_ChessMJ::THobb_ChessMJ() : FArchive(OpenArchiveIfPresent(hobb::kHobbArchive)) {
  Tqel_MrgFile* a = FArchive.get();
  FBack = hobb::HobbPicture(a, "F_back");
  FBack2 = hobb::HobbPicture(a, "F_back2");
  FMaster = hobb::HobbPicture(a, TileSimplified("F_master"));
  FChess = hobb::HobbPicture(a, "F_Chess");
  FChessB = hobb::HobbPicture(a, "F_ChessB");
  FChessC = hobb::HobbPicture(a, "F_ChessC");
  FHead = hobb::HobbPicture(a, "F_Head");
  FBacks[0] = hobb::HobbPicture(a, "F_ChessR");
  FBacks[1] = hobb::HobbPicture(a, "F_ChessU");
  FBacks[2] = hobb::HobbPicture(a, "F_ChessL");
  for (int32_t p = 1; p <= 18; ++p)
    FPortraits[static_cast<size_t>(p)] = hobb::HobbPicture(a, hobb::PortraitName(p));

  const auto button = [&](std::unique_ptr<TB_SGameBtn>& b, const char* name, int32_t x,
                          void (THobb_ChessMJ::*click)()) {
    b = std::make_unique<TB_SGameBtn>(a, TileSimplified(name));
    b->SetBounds(FX + x, FY + 438, 70, 34);
    b->Mode = TSGameBtnMode::Toggle;
    b->OnClick = [this, click](int32_t, int32_t) { (this->*click)(); };
  };
  button(FEatBtn, "Btn_Eat", 162, &THobb_ChessMJ::EatClicked);
  button(FGetBtn, "Btn_Get", 247, &THobb_ChessMJ::GetClicked);
  button(FLeaveBtn, "Btn_Leave", 332, &THobb_ChessMJ::LeaveClicked);

  FWash = hobb::HobbAnimation(a, "A_wash", 6, THobbAniMode::Once);
  FWash->OnEnd = [this] { WashDone(); };
  for (int s = 1; s <= 4; ++s)
    FArrows[static_cast<size_t>(s)] =
        hobb::HobbAnimation(a, "A_Arr" + std::to_string(s), 8, THobbAniMode::Loop);
  FWinMark = hobb::HobbAnimation(a, "A_fu", 4, THobbAniMode::Loop);
  FGunMark = hobb::HobbAnimation(a, "A_Gun", 4, THobbAniMode::Loop);

  FCountdown = std::make_unique<THobb_Num>(a, 0);
  FCountdown->SetBounds(FX + 267, FY + 243, 55, 55);
  FCountdown->OnExpire = [this] { TurnExpired(); };

  FConfirm = std::make_unique<THobb_MsgForm>();
  FConfirm->SetBounds(FX + 174, FY + 198, 186, 90);
  FConfirm->FBack = hobb::HobbPicture(a, "F_Confirm");
  FConfirm->MakeButton(FConfirm->FButton1, a, "Btn_LYes", FX + 189, FY + 230, 70, 34,
                       TSGameBtnMode::Toggle, [this] { ConfirmLeave(); });
  FConfirm->MakeButton(FConfirm->FButton2, a, "Btn_LNO", FX + 275, FY + 230, 70, 34,
                       TSGameBtnMode::Toggle, [this] { HideConfirm(); });

  FScore = std::make_unique<THobb_ScoreForm>(a);
  FScore->SetBounds(FX + 82, FY + 108, 370, 270);
  FScore->CreateButtons(
      a, [this] { PlayAgain(); }, [this] { ScoreLeave(); });

  FFeeling = std::make_unique<THobb_Feeling>(a, 1);
  FFeeling->CreateButtons(a, FX + 416, FY + 419);
  FFeeling->OnEmote = [this](int32_t e) { SendEmote(e); };

  FDealerSeat = 0;
  FArrowSeat = 0;
  if (qel_SceneCtrl) FTableNo = qel_SceneCtrl->FTableNo;
  Reset();
}

THobb_ChessMJ::~THobb_ChessMJ() = default;

// --- state

void THobb_ChessMJ::Send(uint8_t sub, uint8_t value) {
  SendTable(sub, std::string{static_cast<char>(FTableNo), static_cast<char>(value)});
}

hobb::TTileHand THobb_ChessMJ::OwnHand() const {
  const auto& p = FSeats[1].Pieces;
  return {p[0], p[1], p[2], p[3]};
}

void THobb_ChessMJ::SetOwnHand(const hobb::TTileHand& h) {
  std::copy(h.begin(), h.end(), FSeats[1].Pieces.begin());
}

bool THobb_ChessMJ::IsWinningHand(uint8_t piece) const {
  return hobb::IsWinningHand(OwnHand(), piece);
}

void THobb_ChessMJ::SortHand() {
  hobb::TTileHand h = OwnHand();
  hobb::SortTileHand(h);
  SetOwnHand(h);
}

int32_t THobb_ChessMJ::SeatOfPlayer(int32_t id) const {
  for (int s = 1; s <= 4; ++s)
    if (FSeats[static_cast<size_t>(s)].Id == id) return s;
  return -1;
}

THobb_ChessMJ::TXY THobb_ChessMJ::SeatPoint(int seat) const {
  return {FX + kTileSeatPos[seat][0], FY + kTileSeatPos[seat][1]};
}

void THobb_ChessMJ::LayoutHands() {
  for (int s = 1; s <= 4; ++s) {
    TSeat& seat = FSeats[static_cast<size_t>(s)];
    const TXY p = SeatPoint(s);
    seat.PortraitRect = plat::Rect(p.X + 5, p.Y + 26, p.X + 65, p.Y + 86);
    seat.InfoRect = plat::Rect(p.X, p.Y, p.X + 40, p.Y + 25);
    seat.Pieces = {};
    for (int k = 0; k < 5; ++k) {
      int32_t x = p.X, y = p.Y;
      const int32_t gap = k == 4 ? 18 : 0;
      switch (s) {
        case 1:
          x = p.X + 80 + 45 * k + gap, y = p.Y + 3;
          break;
        case 2:
          x = p.X, y = p.Y - 56 - 47 * k - gap;
          break;
        case 3:
          x = p.X - 71 - 45 * k - gap, y = p.Y + 27;
          break;
        default:
          x = p.X + 28, y = p.Y + 108 + 47 * k + gap;
          break;
      }
      seat.Slots[static_cast<size_t>(k)] = plat::Rect(x, y, x + 45, y + 47);
    }
  }
}

void THobb_ChessMJ::Reset() {
  FLifted = false;
  FLiftedSlot = 0;
  FChosenSlot = 0;
  FMyTurn = false;
  FDiscardShown = false;
  FState = 0;
  FClaimSent = false;
  FWinMark->Running = false;
  FGunMark->Running = false;
  FDiscards = {};
  FDiscardCount = 0;
  FWallCount = 16;
  if (FArrowSeat >= 1 && FArrowSeat <= 4) FArrows[FArrowSeat]->Running = false;
  FArrowSeat = 0;
  FLastDiscard = 0;
  LayoutHands();
  for (TSeat& s : FSeats) s.PortraitHover = s.InfoHover = false;
  FConfirm->FVisible = false;
}

void THobb_ChessMJ::WashDone() {
  FState = 2;
  FWallCount = 32;
  FStepTick = qel_NowTime;
}

void THobb_ChessMJ::Tick() {
  switch (FState) {
    case 2:
      if (qel_NowTime - FStepTick > kTileDealStepMs) {
        FStepTick = qel_NowTime;
        if (FWallCount <= 16) {
          SendTable(kTileReadySub, std::string(1, static_cast<char>(FTableNo)));
          FState = 3;
        } else {
          --FWallCount;
        }
      }
      break;
    case 3:
      FCountdown->Tick();
      break;
    case 4:
      FScore->Tick();
      break;
    default:
      break;
  }
}

// --- messages

void THobb_ChessMJ::HandleSeats(TNetMsgReader& body) {
  const int32_t own = OwnRoleId();
  bool seated = false;
  while (body.Remaining() >= 30) {
    std::array<int32_t, 4> ids{};
    for (int32_t& id : ids) id = body.ReadInt32();
    const auto at = std::find(ids.begin(), ids.end(), own);
    if (own == 0 || at == ids.end()) return;
    const size_t k = static_cast<size_t>(at - ids.begin());
    for (size_t s = 1; s <= 4; ++s) FSeats[s].Id = ids[(k + s - 1) % 4];
    FTurnTime = body.ReadInt32();
    FStakeCoin = body.ReadByte();
    FBaseStake = body.ReadInt32();
    FPerTai = body.ReadInt32();
    FTableNo = body.ReadByte();
    seated = true;
  }
  if (!seated) return;
  for (size_t s = 1; s <= 4; ++s) {
    TSeat& seat = FSeats[s];
    if (!PlayerKnown(seat.Id)) break;
    seat.Portrait = hobb::PortraitOfFigure(PlayerFace(seat.Id));
    seat.Name = PlayerName(seat.Id);
  }
}

void THobb_ChessMJ::HandleStart() {
  Reset();
  FState = 1;
  if (!FWash->Running) FWash->Start(FX + 82, FY + 108, 150, 900);
}

void THobb_ChessMJ::HandleDealer(TNetMsgReader& body) {
  while (body.Remaining() >= 4) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    FDealerSeat = seat < 0 ? 0 : seat;
  }
}

void THobb_ChessMJ::HandleChips(TNetMsgReader& body) {
  while (body.Remaining() >= 8) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    const int32_t chips = body.ReadInt32();
    if (seat < 0) return;
    FSeats[static_cast<size_t>(seat)].Chips = std::to_string(chips);
  }
}

void THobb_ChessMJ::HandleDeal(TNetMsgReader& body) {
  FState = 3;
  FWash->Running = false;
  FWallCount = 16;
  for (size_t k = 0; k < 4 && !body.AtEnd(); ++k) {
    uint8_t v = 0;
    // A value that names no piece cell is left out.
    if (ReadTilePiece(body, v)) FSeats[1].Pieces[k] = v;
  }
  SortHand();
}

void THobb_ChessMJ::HandleTurn(TNetMsgReader& body) {
  while (body.Remaining() >= 4) {
    const int32_t id = body.ReadInt32();
    if (FArrowSeat >= 1 && FArrowSeat <= 4) FArrows[FArrowSeat]->Running = false;
    const int32_t seat = SeatOfPlayer(id);
    if (seat < 0) return;
    FArrowSeat = static_cast<uint8_t>(seat);
    const TXY p = SeatPoint(seat);
    FArrows[static_cast<size_t>(seat)]->Start(p.X + kTileArrowOffset[seat][0],
                                              p.Y + kTileArrowOffset[seat][1], 100, 0);
    FMyTurn = seat == 1;
    if (FMyTurn && !FCountdown->FRunning) FCountdown->Start(FTurnTime);
  }
}

void THobb_ChessMJ::StartMark(THobb_Ani& mark, int seat) {
  const TXY p = SeatPoint(seat);
  mark.Start(p.X + kTileMarkOffset[seat][0], p.Y + kTileMarkOffset[seat][1], 200, 2000);
}

void THobb_ChessMJ::HandleWin(TNetMsgReader& body) {
  bool any = false;
  int32_t winner = 0, loser = 0;
  uint8_t patterns = 0, tai = 0;
  while (body.Remaining() >= 10) {
    winner = body.ReadInt32();
    loser = body.ReadInt32();
    patterns = body.ReadByte();
    tai = body.ReadByte();
    any = true;
    const int32_t ws = SeatOfPlayer(winner), ls = SeatOfPlayer(loser);
    if (ws > 0) StartMark(*FWinMark, ws);
    if (ls > 0) StartMark(*FGunMark, ls);
  }
  if (!any) return;
  const auto nameOf = [&](int32_t id) {
    const int32_t s = SeatOfPlayer(id);
    return s > 0 ? FSeats[static_cast<size_t>(s)].Name : PlayerName(id);
  };
  FScore->ClearLines();
  FScore->AddLine(nameOf(winner), "", 1);
  const bool onDiscard = SeatOfPlayer(loser) > 0;
  if (onDiscard) FScore->AddLine(nameOf(loser), "", 1);
  FScore->ShowResult(onDiscard ? 2 : 1, tai, patterns, FBaseStake, FPerTai);
  FMyTurn = false;
  FCountdown->FRunning = false;
}

void THobb_ChessMJ::HandleTaken(TNetMsgReader& body) {
  FDrawnFromWall = false;
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    const uint8_t kind = body.ReadByte();
    switch (kind) {
      case 1: {
        FLastDiscard = 0;
        if (FDiscardCount > 0) --FDiscardCount;
        const int32_t seat = SeatOfPlayer(id);
        if (seat < 0) return;
        if (seat >= 2) FSeats[static_cast<size_t>(seat)].Pieces[4] = 1;
        break;
      }
      case 2: {
        if (FWallCount > 0) --FWallCount;
        const int32_t seat = SeatOfPlayer(id);
        if (seat < 0) return;
        if (seat == 1)
          FDrawnFromWall = true;
        else
          FSeats[static_cast<size_t>(seat)].Pieces[4] = 1;
        break;
      }
      case 3:
        FScore->ClearLines();
        FScore->ShowResult(3, 0, 0, FBaseStake, FPerTai);
        return;
      case 4: {
        if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
        SendTable(kTileListSub, std::string{5, 0});
        return;
      }
      default:
        break;
    }
  }
}

void THobb_ChessMJ::HandleOwnPiece(TNetMsgReader& body) {
  if (body.AtEnd()) return;
  uint8_t v = 0;
  if (!ReadTilePiece(body, v)) return;
  FSeats[1].Pieces[4] = v;
  if (FClaimSent) return;
  if (IsWinningHand(v)) {
    Send(kTileMoveSub, FDrawnFromWall ? kTileWinOnDraw : kTileWinOnDiscard);
    FClaimSent = true;
  } else if (!FCountdown->FRunning) {
    FCountdown->Start(FTurnTime);
  }
}

void THobb_ChessMJ::HandleDiscard(TNetMsgReader& body) {
  FDrawnFromWall = false;
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    uint8_t piece = 0;
    if (!ReadTilePiece(body, piece)) continue;
    FLastDiscard = piece;
    const int32_t seat = SeatOfPlayer(id);
    if (seat < 0) return;
    FLastDiscarder = static_cast<uint8_t>(seat);
    TSeat& own = FSeats[1];
    if (seat == 1) {
      if (FChosenSlot >= 1 && FChosenSlot <= 4) own.Pieces[FChosenSlot - 1] = own.Pieces[4];
      own.Pieces[4] = 0;
      SortHand();
      FCountdown->FRunning = false;
    }
    FChosenSlot = 0;
    FDiscardShown = true;
    // Sixteen places: a seventeenth discard is shown big but not kept.
    if (FDiscardCount < FDiscards.size()) FDiscards[FDiscardCount++] = piece;
    FStepTick = qel_NowTime;
    if (seat >= 2) {
      FSeats[static_cast<size_t>(seat)].Pieces[4] = 0;
      if (IsWinningHand(piece)) {
        Send(kTileMoveSub, kTileWinOnDiscard);
        FClaimSent = true;
        return;
      }
    }
    Send(kTileMoveSub, kTilePass);
  }
}

void THobb_ChessMJ::HandleReveal(TNetMsgReader& body) {
  while (body.Remaining() >= 9) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    std::array<uint8_t, 5> pieces{};
    std::array<bool, 5> valid{};
    for (size_t k = 0; k < 5; ++k) valid[k] = ReadTilePiece(body, pieces[k]);
    if (seat < 0) return;
    for (size_t k = 0; k < 5; ++k)
      if (valid[k]) FSeats[static_cast<size_t>(seat)].Pieces[k] = pieces[k];
  }
  FState = 4;
}

void THobb_ChessMJ::HandleEmote(TNetMsgReader& body) {
  while (body.Remaining() >= 5) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    const uint8_t emote = body.ReadByte();
    if (seat < 2) return;
    FFeeling->ShowEmote(seat, emote);
  }
}

void THobb_ChessMJ::HandleEndMessage(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t reason = body.ReadByte();
  const int32_t seat = SeatOfPlayer(id);
  std::string text = seat > 0 ? FSeats[static_cast<size_t>(seat)].Name : PlayerName(id);
  if (reason == 1) text += Gbk("筹码不足，无法进行游戏...");
  if (reason == 2) text += Gbk("离开游戏");
  PostNotice(text);
}

// --- the player's actions

void THobb_ChessMJ::EatClicked() {
  if (!FMyTurn || FSeats[1].Pieces[4] != 0) return;
  FCountdown->FRunning = false;
  Send(kTileMoveSub, kTileEat);
}

void THobb_ChessMJ::GetClicked() {
  if (!FMyTurn || FSeats[1].Pieces[4] != 0) return;
  FCountdown->FRunning = false;
  Send(kTileMoveSub, kTileGet);
}

void THobb_ChessMJ::Discard(uint8_t slot) {
  if (!FMyTurn || slot < 1 || slot > 5) return;
  FChosenSlot = slot;
  const auto& p = FSeats[1].Pieces;
  if (p[4] == 0) return;
  SendTable(kTileDiscardSub,
            std::string{static_cast<char>(FTableNo), static_cast<char>(p[slot - 1])});
  FMyTurn = false;
  FCountdown->FRunning = false;
}

void THobb_ChessMJ::TurnExpired() {
  if (!FMyTurn) return;
  if (FSeats[1].Pieces[4] == 0)
    GetClicked();
  else
    Discard(5);
}

void THobb_ChessMJ::LeaveClicked() {
  FConfirm->Show();
  PostNotice(Gbk("现在离开会损失一底筹码，选择离开则扣除一底筹码"));
}

void THobb_ChessMJ::ConfirmLeave() {
  Send(kTileMoveSub, kTileLeaveHand);
  SendTable(kTileListSub, std::string{5, 0});
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

void THobb_ChessMJ::HideConfirm() {
  FConfirm->FVisible = false;
}

void THobb_ChessMJ::SendEmote(int32_t emote) {
  Send(kTileEmoteSub, static_cast<uint8_t>(emote));
  FFeeling->ShowEmote(1, emote);
}

void THobb_ChessMJ::PlayAgain() {
  Send(kTileAfterSub, 2);
  FScore->FVisible = false;
  FState = 5;
}

void THobb_ChessMJ::ScoreLeave() {
  Send(kTileAfterSub, 1);
  SendTable(kTileListSub, std::string{5, 0});
  FScore->FVisible = false;
  // The game and this box are freed once the running call returns.
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

// --- the frame

void THobb_ChessMJ::DrawPiece(uint8_t v, int32_t x, int32_t y, bool big) {
  if (!hobb::IsTilePiece(v)) return;
  const int32_t col = (v - 1) % 7, row = (v - 1) / 7;
  if (big)
    hobb::DrawHobbPart(FChessB.get(), x, y,
                       plat::Rect(86 * col, 94 * row, 86 * (col + 1), row ? 187 : 94));
  else
    hobb::DrawHobbPart(FChess.get(), x, y,
                       plat::Rect(43 * col, 47 * row, 43 * (col + 1), row ? 93 : 47));
}

void THobb_ChessMJ::DrawWall(int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t c = i <= 16 ? (i - 1) / 2 : (i - 17) / 2;
    const int32_t y = (i % 2 ? 162 : 152) + (i > 16 ? 111 : 0);
    hobb::DrawHobbPicture(FChessC.get(), FX + 94 + 43 * c, FY + y);
  }
}

void THobb_ChessMJ::DrawDiscards() {
  const int32_t n = FDiscardShown && FDiscardCount > 0 ? FDiscardCount - 1 : FDiscardCount;
  for (int32_t i = 1; i <= n; ++i)
    DrawPiece(static_cast<uint8_t>(FDiscards[static_cast<size_t>(i - 1)]),
              FX + 94 + 43 * ((i - 1) % 8), FY + (i <= 8 ? 220 : 286), false);
}

void THobb_ChessMJ::DrawLastDiscard() {
  if (FDiscardCount > 16) return;
  if (FLastDiscard != 0 && FLastDiscarder >= 1 && FLastDiscarder <= 4)
    DrawPiece(static_cast<uint8_t>(FLastDiscard), FX + kTileBigDiscardPos[FLastDiscarder][0],
              FY + kTileBigDiscardPos[FLastDiscarder][1], true);
  if (qel_NowTime - FStepTick > kTileBigDiscardMs) FDiscardShown = false;
}

void THobb_ChessMJ::DrawHands() {
  const TSeat& own = FSeats[1];
  for (size_t k = 0; k < 4; ++k) {
    const plat::TRect& r = own.Slots[k];
    if (own.Pieces[k] != 0)
      DrawPiece(own.Pieces[k], r.Left, r.Top, false);
    else
      hobb::DrawHobbPicture(FChessC.get(), r.Left, r.Top);
  }
  if (own.Pieces[4] != 0) DrawPiece(own.Pieces[4], own.Slots[4].Left, own.Slots[4].Top, false);
  for (size_t s = 2; s <= 4; ++s) {
    const TSeat& seat = FSeats[s];
    const Tqel_Mem8bit* back = FBacks[s - 2].get();
    for (size_t k = 0; k < 5; ++k) {
      const plat::TRect& r = seat.Slots[k];
      if (FState == 4)
        DrawPiece(seat.Pieces[k], r.Left, r.Top, false);
      else if (k < 4 || seat.Pieces[4] != 0)
        hobb::DrawHobbPicture(back, r.Left, r.Top);
    }
  }
}

void THobb_ChessMJ::DrawDealing() {
  DrawWall(FWallCount);
  const int32_t n = 32 - FWallCount;
  for (int s = 1; s <= 4; ++s) {
    const int32_t shown = std::min(std::max(n - 4 * (s - 1), 0), 4);
    const Tqel_Mem8bit* back = s == 1 ? FChessC.get() : FBacks[static_cast<size_t>(s - 2)].get();
    for (int32_t k = 0; k < shown; ++k) {
      const plat::TRect& r = FSeats[static_cast<size_t>(s)].Slots[static_cast<size_t>(k)];
      hobb::DrawHobbPicture(back, r.Left, r.Top);
    }
  }
}

void THobb_ChessMJ::DrawBoard(Tqel_MenuHandler& handler) {
  hobb::DrawHobbPicture(FBack.get(), FX, FY);
  hobb::DrawHobbPicture(FBack2.get(), FX + 82, FY + 108);
  for (int s = 1; s <= 4; ++s) {
    const TSeat& seat = FSeats[static_cast<size_t>(s)];
    const TXY p = SeatPoint(s);
    hobb::DrawHobbPicture(FHead.get(), p.X, p.Y);
    if (seat.Portrait >= 1 && seat.Portrait <= 18)
      hobb::DrawHobbPicture(FPortraits[static_cast<size_t>(seat.Portrait)].get(),
                            seat.PortraitRect.Left, seat.PortraitRect.Top);
  }
  if (FDealerSeat >= 1 && FDealerSeat <= 4) {
    const TXY p = SeatPoint(FDealerSeat);
    hobb::DrawHobbPicture(FMaster.get(), p.X + 42, p.Y - 2);
  }
  switch (FState) {
    case 2:
      DrawDealing();
      break;
    case 3:
      DrawHands();
      DrawWall(FWallCount);
      DrawDiscards();
      if (FDiscardShown) DrawLastDiscard();
      break;
    case 4:
    case 5:
      DrawHands();
      DrawWall(FWallCount);
      DrawDiscards();
      break;
    default:
      break;
  }
  if (qel_NowTime - handler.LastMoveTick > kTileHintRestMs)
    for (int s = 1; s <= 4; ++s) {
      const TSeat& seat = FSeats[static_cast<size_t>(s)];
      if (seat.PortraitHover)
        hobb::DrawHobbHint(seat.PortraitRect.Left, seat.PortraitRect.Top, seat.Name);
      if (seat.InfoHover && (FStakeCoin == 1 || FStakeCoin == 2))
        hobb::DrawHobbHint(seat.InfoRect.Left, seat.InfoRect.Top,
                           seat.Chips + ":" + CoinName(FStakeCoin));
    }
}

void THobb_ChessMJ::Draw() {
  Tick();
  if (!qel_MenuHandler) return;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  DrawBoard(h);
  FWash->Animate();
  FEatBtn->PaintAndHitTest(h);
  FGetBtn->PaintAndHitTest(h);
  FLeaveBtn->PaintAndHitTest(h);
  for (int s = 1; s <= 4; ++s) FArrows[static_cast<size_t>(s)]->Animate();
  FCountdown->PaintAndHitTest(h);
  FScore->PaintAndHitTest(h);
  FWinMark->Animate();
  FGunMark->Animate();
  FFeeling->Draw(h);
  FConfirm->PaintAndHitTest(h);
  for (TSeat& s : FSeats) {
    s.PortraitHover = s.PortraitRect.Contains(h.MouseX, h.MouseY);
    s.InfoHover = s.InfoRect.Contains(h.MouseX, h.MouseY);
  }
}

void THobb_ChessMJ::MouseMove(uint16_t, int32_t x, int32_t y) {
  TSeat& own = FSeats[1];
  if (FLifted) {
    plat::TRect& r = own.Slots[static_cast<size_t>(FLiftedSlot - 1)];
    if (!r.Contains(x, y)) {
      r.Top += 10;
      r.Bottom += 10;
      FLifted = false;
      FLiftedSlot = 0;
    }
    return;
  }
  const auto lift = [&](size_t k) {
    plat::TRect& r = own.Slots[k];
    r.Top -= 10;
    r.Bottom -= 10;
    FLifted = true;
    FLiftedSlot = static_cast<uint8_t>(k + 1);
  };
  for (size_t k = 0; k < 4; ++k)
    if (own.Slots[k].Contains(x, y)) {
      lift(k);
      break;
    }
  if (!FLifted && own.Slots[4].Contains(x, y)) lift(4);
}

void THobb_ChessMJ::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0 || !qel_MenuHandler) return;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  Tqel_HoverTarget* hovered = h.Hovered;
  if (auto* b = dynamic_cast<TB_SGameBtn*>(hovered))
    b->Press(x, y);
  else if (auto* g = dynamic_cast<THobb_GameBtn*>(hovered))
    g->MouseDown(button, x, y);
  else if (auto* m = dynamic_cast<TB_SGameMsgForm*>(hovered))
    m->PressAnywhere();
  if (!FMyTurn) return;
  const TSeat& own = FSeats[1];
  for (uint8_t k = 0; k < 4; ++k)
    if (own.Slots[k].Contains(x, y)) {
      Discard(static_cast<uint8_t>(k + 1));
      return;
    }
  if (own.Slots[4].Contains(x, y)) Discard(5);
}
