#include "features/tablegames/boardgames/chinese_chess.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"

using namespace tablegames;

namespace {

constexpr const char* kArchive = "pic\\MorvGame4.mrg";
constexpr uint32_t kBlinkMs = 500;
constexpr uint32_t kRefusalShownMs = 5000;
constexpr uint32_t kLeaveAfterMs = 5000;
constexpr TRect4 kYes{480, 300, 48, 20}, kNo{563, 300, 48, 20};

// The result banners: kind - 1 for the local player, kind + 3 for the
// opponent.
constexpr const char* kBanner[8] = {
    "你不合法移动将被认定输了这盘棋",   "你不愿意继续 即将离开游戏",
    "你已认输 被认定输了这盘棋",        "你时间到未完成出手数 被认定输了这盘棋",
    "对方不合法移动将被认定输了这盘棋", "对方不愿意继续 即将离开游戏",
    "对方已认输 这盘棋你赢了喔!",       "对方时间到未完成出手数 这盘棋你赢了喔!"};
constexpr const char* kDrawAnswerText[3] = {"", "对方愿意和局 是否愿意继续下一局", "对方拒绝和局"};

void DrawPart(const Tqel_Mem8bit* pic, int32_t x, int32_t y, int32_t l, int32_t t, int32_t r,
              int32_t b) {
  if (!pic || pic->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *pic, plat::Rect(l, t, r, b), Keying::On);
}

void DrawWhole(const Tqel_Mem8bit* pic, int32_t x, int32_t y) {
  if (pic) DrawPart(pic, x, y, 0, 0, pic->FWidth, pic->FHeight);
}

std::string MinutesSeconds(uint32_t leftMs) {
  const uint32_t s = leftMs / 1000;
  return std::to_string(s / 60) + Gbk("分") + std::to_string(s % 60) + Gbk("秒");
}

int32_t OwnId() {
  return OwnRoleId();
}

// The first two seats of the table: the first and the second mover's.
std::pair<int32_t, int32_t> FirstTwoSeats() {
  const std::vector<int32_t> none;
  const std::vector<int32_t>& seats = qel_SceneCtrl ? qel_SceneCtrl->FTableSeats : none;
  return {seats.size() > 0 ? seats[0] : 0, seats.size() > 1 ? seats[1] : 0};
}

}  // namespace

Tquov_ChessMan::Tquov_ChessMan() : FBox(std::make_unique<TB_SGameMsgForm>()) {
  qel_SGameMsgForm = FBox.get();
  const auto [seat1, seat2] = FirstTwoSeats();
  FFirstSeat = FMyTurn = seat1 == OwnId() && seat1 != 0;
  FOwnName = PlayerName(FFirstSeat ? seat1 : seat2);
  FOppName = PlayerName(FFirstSeat ? seat2 : seat1);
  FTableNo = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
  FTableTime = qel_SceneCtrl ? qel_SceneCtrl->FTableTime : 0;
  FOwnClockMark = FOppClockMark = qel_NowTime;
  PlacePieces();

  FDrawButton.Rect = {702, 186, 86, 48};
  FResignButton.Rect = {702, 250, 86, 48};
  if (auto archive = OpenArchiveIfPresent(kArchive)) {
    const bool simplified = IsSimplifiedChinese(false);
    FBoardPic = LoadPalettePicture(*archive, "ChessBg");
    FMark = LoadPalettePicture(*archive, "chess015");
    if (simplified) FScriptLabel = LoadPalettePicture(*archive, "chess1");
    FDrawButton.Picture = LoadPalettePicture(*archive, simplified ? "chess2s" : "chess2");
    FResignButton.Picture = LoadPalettePicture(*archive, simplified ? "chess3s" : "chess3");
    for (int n = 1; n <= 14; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "chess%.3d", n);
      FPiecePics[static_cast<size_t>(n)] = LoadPalettePicture(*archive, name);
    }
  }
  FDialogPic = UiPicIndex("add004");
  FYesPic = UiPicIndex("yes001");
  FNoPic = UiPicIndex("yes002");
}

Tquov_ChessMan::~Tquov_ChessMan() {
  if (qel_SGameMsgForm == FBox.get()) qel_SGameMsgForm = nullptr;
}

void Tquov_ChessMan::LeaveTable() {
  SendLeaveTable();
  // The scene frees the game once its own call returns.
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

void Tquov_ChessMan::SetUpSeats() {
  FSeats.SetUpSeats();
  FSeats.Panel[0].Name = FOwnName;
  FSeats.Panel[1].Name = FOppName;
  FSeats.Panel[0].Coins = std::to_string(FOwnBalance);
  FSeats.Panel[1].Coins = std::to_string(FOppBalance);
  FSeats.Panel[0].NameRect = {707, 362, 80, 16};
  FSeats.Panel[0].CoinRect = {709, 361, 75, 20};
  FSeats.Panel[0].PortraitRect = {716, 389, 65, 64};
  FSeats.Panel[1].NameRect = {707, 23, 80, 16};
  FSeats.Panel[1].CoinRect = {709, 29, 75, 20};
  FSeats.Panel[1].PortraitRect = {716, 49, 65, 64};
  for (TSeatPanel& p : FSeats.Panel) p.OverPortrait = p.OverCoins = false;
}

void Tquov_ChessMan::NewGame(int32_t firstMoverId, int32_t seat1Balance, int32_t seat2Balance) {
  const int32_t own = OwnId();
  FFirstSeat = FMyTurn = firstMoverId == own;
  const auto [seat1, seat2] = FirstTwoSeats();
  const bool ownSeat1 = seat1 == own;
  FOwnBalance = ownSeat1 ? seat1Balance : seat2Balance;
  FOppBalance = ownSeat1 ? seat2Balance : seat1Balance;
  FOwnClockMark = FOppClockMark = qel_NowTime;
  FTimeUp = false;
  FOwnMoves = FOppMoves = 0;
  FCaptured = 0;
  FGameOver = FDrawOffered = FAskContinue = FCheck = FLost = false;
  FResultBanner = {};
  FDrawAnswer = {};
  FLastOppPiece = 1;
  const int32_t other = seat1 != firstMoverId ? seat1 : seat2;
  (FFirstSeat ? FOwnName : FOppName) = PlayerName(firstMoverId);
  (FFirstSeat ? FOppName : FOwnName) = PlayerName(other);
  FSelected = 0;
  PlacePieces();
  SetUpSeats();
}

void Tquov_ChessMan::OpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured) {
  if (piece < 1 || piece > 32 || from < 1 || from > 90 || to < 1 || to > 90) return;
  // A piece already taken is off the board: a move of it names no piece.
  if (FPieces[piece].Captured) return;
  if (!FFirstSeat) {
    from = MirrorPoint(from);
    to = MirrorPoint(to);
  }
  FPieces[FLastOppPiece].Marked = 0;
  ApplyOpponentMove(piece, from, to, captured <= 32 ? captured : 0);
  FPieces[piece].Marked = 1;
  FLastOppPiece = piece;
  FMyTurn = true;
}

void Tquov_ChessMan::Result(int32_t player, uint8_t kind) {
  FResultPlayer = player;
  FResultKind = kind;
  FGameOver = true;
  FGameOverTime = qel_NowTime;
  FResultBanner = {};
  FDrawAnswer[1] = false;
  if (kind >= 1 && kind <= 4)
    FResultBanner[static_cast<size_t>(player == OwnId() ? kind - 1 : kind + 3)] = true;
  if (kind == 2) FAskContinue = false;
}

void Tquov_ChessMan::ClockSync(uint16_t firstUsed, uint8_t firstMoves, uint16_t secondUsed,
                               uint8_t secondMoves) {
  const uint32_t firstMark = qel_NowTime - firstUsed * 1000u;
  const uint32_t secondMark = qel_NowTime - secondUsed * 1000u;
  FOwnClockMark = FFirstSeat ? firstMark : secondMark;
  FOppClockMark = FFirstSeat ? secondMark : firstMark;
  FOwnMoves = FFirstSeat ? firstMoves : secondMoves;
  FOppMoves = FFirstSeat ? secondMoves : firstMoves;
  const uint16_t ownUsed = FFirstSeat ? firstUsed : secondUsed;
  const uint16_t oppUsed = FFirstSeat ? secondUsed : firstUsed;
  FFrozenClock = FrozenClockText((FMyTurn ? oppUsed : ownUsed) * 1000u);
}

void Tquov_ChessMan::DrawAnswer(uint8_t answer) {
  if (answer == 1 || answer == 2) FDrawAnswer[answer] = true;
  FDrawAnswerTime = qel_NowTime;
}

void Tquov_ChessMan::HandleEndMessage(int32_t player, uint8_t reason) {
  std::string name = player == OwnId() ? FOwnName : FOppName;
  if (name.empty()) name = PlayerName(player);
  if (reason == 1) name += Gbk("筹码不足，无法进行游戏...");
  if (reason == 2) name += Gbk("离开游戏");
  PostNotice(name);
  LeaveTable();
}

// --- clocks

std::string Tquov_ChessMan::RunningClockText(uint32_t mark, bool own) {
  const uint32_t elapsed = qel_NowTime - mark;
  const uint32_t budget = FTableTime * 60000u;
  if (elapsed > budget) {
    if (own && !FTimeUp) {
      FTimeUp = true;
      SendTimeOut();
      FMyTurn = false;
    }
    return MinutesSeconds(0);
  }
  return MinutesSeconds(budget - elapsed);
}

std::string Tquov_ChessMan::FrozenClockText(uint32_t usedMs) const {
  const uint32_t budget = FTableTime * 60000u;
  return MinutesSeconds(usedMs > budget ? 0 : budget - usedMs);
}

void Tquov_ChessMan::SendTimeOut() {
  if (FDrawOffered || FAskContinue || !qel_MsgSender) return;
  qel_MsgSender->SendCode152Sub63(FTableNo, 2);
}

// --- input

void Tquov_ChessMan::MouseDown(int, uint16_t, int32_t x, int32_t y) {
  FMouseX = x;
  FMouseY = y;
  if (qel_MenuHandler) {
    Tqel_HoverTarget* hovered = qel_MenuHandler->Hovered;
    if (hovered && (hovered == &FBox->OkButton || hovered == &FBox->CancelButton)) {
      static_cast<TB_SGameBtn*>(hovered)->Press(x, y);
      return;
    }
    if (hovered && hovered == FBox.get()) {
      FBox->PressAnywhere();
      return;
    }
  }
  FSelected = 0;
  if (FDrawOffered || FAskContinue) {
    const bool yes = kYes.Holds(x, y), no = kNo.Holds(x, y);
    if (!yes && !no) return;
    if (FDrawOffered) {
      FDrawOffered = false;
      if (qel_MsgSender) qel_MsgSender->SendCode152Sub62(FTableNo, yes ? 1 : 2);
      return;
    }
    FAskContinue = false;
    if (qel_MsgSender) qel_MsgSender->SendCode152Sub65(FTableNo, yes ? 1 : 2);
    if (no && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindGame) LeaveTable();
    return;
  }
  if (FGameOver) return;
  if (FResignButton.Rect.Holds(x, y)) {
    FResignButton.Pressed = true;
    if (qel_MsgSender) qel_MsgSender->SendCode152Sub63(FTableNo, 1);
    return;
  }
  if (FDrawButton.Rect.Holds(x, y)) {
    FDrawButton.Pressed = true;
    if (qel_MsgSender) qel_MsgSender->SendCode152Sub61(FTableNo);
    return;
  }
  if (!FMyTurn) return;
  for (uint8_t n = 1; n <= 32; ++n) FPieces[n].Dragging = FPieces[n].Marked = 0;
  for (uint8_t n = 32; n >= 1; --n) {
    const TChessPiece& p = FPieces[n];
    if (!p.Captured && IsOwnPiece(n) && p.Rect.Holds(x, y)) {
      FSelected = n;
      FPieces[n].Dragging = FPieces[n].Marked = 1;
      return;
    }
  }
}

void Tquov_ChessMan::MouseMove(uint16_t, int32_t x, int32_t y) {
  FMouseX = x;
  FMouseY = y;
  FDrawButton.Hovered = FDrawButton.Rect.Holds(x, y);
  FResignButton.Hovered = FResignButton.Rect.Holds(x, y);
  FSeats.UpdateHover(x, y);
}

void Tquov_ChessMan::SendPoints(uint8_t piece, uint8_t from, uint8_t to) {
  if (qel_MsgSender)
    qel_MsgSender->SendCode152Sub60(FTableNo, piece, Wire(from), Wire(to), FCaptured);
}

void Tquov_ChessMan::MouseUp(int, uint16_t, int32_t x, int32_t y) {
  for (TButton* b : {&FDrawButton, &FResignButton}) b->Pressed = b->Hovered = false;
  if (FSelected < 1 || FSelected > 32) return;
  TChessPiece& sel = FPieces[FSelected];
  if (sel.Dragging) {
    uint8_t target = 0;
    for (uint8_t p = 1; p <= 90 && target == 0; ++p)
      if (FPoints[p].Hit.Holds(x, y)) target = p;
    const uint8_t from = sel.Point;
    if (target != 0 && TryMove(FSelected, target)) {
      SendPoints(FSelected, from, target);
      FCaptured = 0;
      FMyTurn = false;
      FCheck = false;
    }
  }
  FPieces[FSelected].Dragging = 0;
  FPieces[FSelected].Marked = 1;
  // The scan follows every drop, a refused one too: the board may already
  // hold a check that the opponent's last move left open.
  const TChessCheck check = CheckScan();
  if (check.Piece != 0 && qel_MsgSender)
    qel_MsgSender->SendCode152Sub66(FTableNo, check.Piece, Wire(check.Point), Wire(check.Target));
}

// --- drawing

void Tquov_ChessMan::DrawText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour,
                              bool large, bool outlined, int32_t wrap) {
  if (!qel_Chinese) return;
  const uint8_t style = outlined ? 1 : 0;
  if (large)
    qel_Chinese->DrawLargeTextToPic(x, y, style, colour, 0, wrap, 30, gbk, qel_FrameBuffer, true);
  else
    qel_Chinese->DrawTextToPic(x, y, style, colour, 0, wrap, 30, gbk, qel_FrameBuffer, true);
}

void Tquov_ChessMan::DrawButton(const TButton& b) {
  const Tqel_Mem8bit* pic = b.Picture.get();
  if (b.Pressed)
    DrawPart(pic, b.Rect.Left, b.Rect.Top, 173, 0, 258, 48);
  else if (b.Hovered)
    DrawPart(pic, b.Rect.Left, b.Rect.Top, 0, 0, 86, 48);
  else
    DrawPart(pic, b.Rect.Left, b.Rect.Top, 87, 0, 172, 48);
}

void Tquov_ChessMan::DrawPanels() {
  for (const TSeatPanel& p : FSeats.Panel) {
    DrawWhole(FSeats.StatusFrame.get(), p.NameRect.Left, p.NameRect.Top);
    DrawWhole(p.Portrait.get(), p.PortraitRect.Left, p.PortraitRect.Top);
  }
  const std::string ownClock = FMyTurn ? RunningClockText(FOwnClockMark, true) : FFrozenClock;
  const std::string oppClock = FMyTurn ? FFrozenClock : RunningClockText(FOppClockMark, false);
  const struct {
    int32_t y;
    uint8_t moves;
    const std::string& clock;
  } rows[2] = {{302, FOwnMoves, ownClock}, {128, FOppMoves, oppClock}};
  for (const auto& r : rows) {
    DrawText(702, r.y, Gbk("第") + std::to_string(r.moves) + Gbk("手"), 0xFFFF, false, true);
    DrawText(702, r.y + 17, Gbk("剩余时间"), 0xFFFF, false, true);
    DrawText(702, r.y + 34, r.clock, 0xFFFF, false, true);
  }
}

void Tquov_ChessMan::DrawPieces() {
  const auto pictureOf = [&](uint8_t n) {
    const int kind = static_cast<int>(ChessKindOf(n)) + 1;
    return FPiecePics[static_cast<size_t>(n <= 16 ? kind : kind + 7)].get();
  };
  for (uint8_t n = 1; n <= 32; ++n) {
    const TChessPiece& p = FPieces[n];
    if (p.Captured || p.Dragging) continue;
    DrawWhole(pictureOf(n), p.X, p.Y);
    if (p.Marked) DrawWhole(FMark.get(), p.X - 2, p.Y - 4);
  }
  if (FSelected < 1 || FSelected > 32) return;
  const TChessPiece& s = FPieces[FSelected];
  if (s.Dragging) {
    DrawWhole(pictureOf(FSelected), FMouseX - 22, FMouseY - 24);
    DrawWhole(FMark.get(), FMouseX - 24, FMouseY - 28);
  } else if (s.Marked && !s.Captured) {
    DrawWhole(FMark.get(), s.X - 2, s.Y - 4);
  }
}

void Tquov_ChessMan::DrawDialog() {
  if (!FDrawOffered && !FAskContinue) return;
  if (qel_CachePicDB) {
    if (FDialogPic >= 0)
      qel_CachePicDB->DrawToPic(FDialogPic, qel_FrameBuffer, 450, 200, PicKeying::Transparent);
    if (FYesPic >= 0)
      qel_CachePicDB->DrawRectToPic(FYesPic, qel_FrameBuffer, 480, 300, plat::Rect(0, 0, 48, 20),
                                    PicKeying::Transparent);
    if (FNoPic >= 0)
      qel_CachePicDB->DrawRectToPic(FNoPic, qel_FrameBuffer, 563, 300, plat::Rect(0, 0, 48, 20),
                                    PicKeying::Transparent);
  }
  if (FDrawOffered) {
    DrawText(467, 230, FOppName, 0x0841, false, false);
    DrawText(467, 260, Gbk("要求和局..."), 0x0540, true, true);
  } else {
    DrawText(467, 245, Gbk("是否愿意继续下一盘"), 0x0841, false, false);
  }
}

void Tquov_ChessMan::DrawBanners() {
  const auto centred = [&](const std::string& gbk) {
    DrawText(482 - static_cast<int32_t>(gbk.size()) * 13 / 2, 56, gbk, 0x07FF, true, true, 480);
  };
  if (FLost) DrawText(313, 56, Gbk("这盘棋你输了喔! 下一盘加油"), 0x07FF, true, true, 480);
  for (size_t i = 0; i < FResultBanner.size(); ++i)
    if (FResultBanner[i]) {
      centred(Gbk(kBanner[i]));
      break;
    }
  for (size_t i = 1; i <= 2; ++i)
    if (FDrawAnswer[i]) {
      centred(Gbk(kDrawAnswerText[i]));
      break;
    }
  if (qel_NowTime - FDrawAnswerTime > kRefusalShownMs) FDrawAnswer[2] = false;
}

void Tquov_ChessMan::Draw() {
  DrawWhole(FBoardPic.get(), 260, 0);
  DrawPanels();
  if (FMyTurn) {
    if (!FBlinkRunning) {
      FBlinkRunning = true;
      FBlinkMark = qel_NowTime;
    }
    if (qel_NowTime - FBlinkMark >= kBlinkMs) {
      FBlinkMark = qel_NowTime;
    } else {
      DrawText(719, 235, Gbk("该你啦"), 0x07FF, false, true, 296);
      if (FCheck) DrawText(kChessCheckX, kChessCheckY, Gbk("将军"), 0x07E0, false, true, 296);
    }
  }
  DrawWhole(FScriptLabel.get(), 292, 220);
  DrawButton(FDrawButton);
  DrawButton(FResignButton);
  DrawPieces();
  DrawDialog();
  DrawBanners();
  if (qel_MenuHandler) {
    FBox->PaintAndHitTest(*qel_MenuHandler);
    FSeats.DrawHints(qel_MenuHandler->LastMoveTick);
  }
  // Last: the scene frees the game once this call returns.
  if (FGameOver && FResultKind == 2 && qel_NowTime - FGameOverTime > kLeaveAfterMs) LeaveTable();
}
