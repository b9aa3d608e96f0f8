#include "features/tablegames/board_game.h"

#include <algorithm>
#include <cstdio>

#include "features/tablegames/table_common.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "world/role/role.h"

using namespace tablegames;

namespace {
constexpr const char* kKitArchive = "pic\\HobbGame.mrg";
constexpr const char* kBoardArchive = "pic\\MorvGame4.mrg";
constexpr uint32_t kHintRestMs = 400;
constexpr uint16_t kHintInk = 0x0841, kHintBox = 0xFFE0;

void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t c) {
  Tqel_PlainPic& fb = qel_FrameBuffer;
  for (int32_t j = std::max(0, y); j < std::min(fb.FHeight, y + h); ++j)
    for (int32_t i = std::max(0, x); i < std::min(fb.FWidth, x + w); ++i)
      fb.FPixels[static_cast<size_t>(j) * static_cast<size_t>(fb.FWidth) + static_cast<size_t>(i)] = c;
}

void DrawWhole(const Tqel_Mem8bit* pic, int32_t x, int32_t y) {
  if (!pic || pic->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *pic, plat::Rect(0, 0, pic->FWidth, pic->FHeight),
                 Keying::On);
}
}  // namespace

std::string PortraitEntry(uint8_t face) {
  char buf[16] = {};
  if (face >= 1 && face <= 4)
    std::snprintf(buf, sizeof buf, "man%.2d", face);
  else if (face >= 11 && face <= 14)
    std::snprintf(buf, sizeof buf, "bman%.2d", face - 10);
  else if (face >= 128 && face <= 132)
    std::snprintf(buf, sizeof buf, "woman%.2d", face - 127);
  else if (face >= 138 && face <= 142)
    std::snprintf(buf, sizeof buf, "bwoman%.2d", face - 137);
  return buf;
}

std::unique_ptr<Tqel_Mem8bit> PortraitPicture(uint8_t face) {
  const std::string entry = PortraitEntry(face);
  if (entry.empty()) return nullptr;
  return LoadPalettePicture(kKitArchive, entry);
}

int32_t HintLeft(int32_t left, int32_t w) {
  return left + w > 800 ? 800 - w : left;
}

void DrawHintBox(const TRect4& r, const std::string& text) {
  const int32_t w = 8 * static_cast<int32_t>(text.size()) + 4;
  const int32_t x = HintLeft(r.Left, w) + 2, y = r.Top + 2;
  FillRect(x, y, w, 19, kHintBox);
  if (qel_Chinese)
    qel_Chinese->DrawTextToPic(x + 2, y + 2, 0, kHintInk, kHintBox, w, 19, text, qel_FrameBuffer,
                               true);
}

// --- seats

void TBoardSeats::SetUpSeats() {
  StatusFrame = LoadPalettePicture(kKitArchive, "F_status");
  const int32_t own = OwnRoleId();
  if (qel_Role1) Panel[0].Name = qel_Role1->GetName();
  Panel[0].Portrait = PlayerKnown(own) ? PortraitPicture(PlayerFace(own)) : nullptr;
  if (!qel_SceneCtrl) return;
  for (int32_t id : qel_SceneCtrl->FTableSeats) {
    if (id == own || id == 0) continue;
    if (!PlayerKnown(id)) break;
    Panel[1].Name = PlayerName(id);
    Panel[1].Portrait = PortraitPicture(PlayerFace(id));
    break;
  }
}

void TBoardSeats::SetCoins(int32_t seat1, int32_t seat2, int ownSeat) {
  Panel[0].Coins = std::to_string(ownSeat == 0 ? seat1 : seat2);
  Panel[1].Coins = std::to_string(ownSeat == 0 ? seat2 : seat1);
}

void TBoardSeats::Place(int32_t ownNameTop) {
  Panel[0].NameRect = {709, ownNameTop, 80, 16};
  Panel[0].CoinRect = {711, ownNameTop - 1, 75, 20};
  Panel[0].PortraitRect = {718, ownNameTop + 27, 65, 64};
  Panel[1].NameRect = {709, 11, 80, 16};
  Panel[1].CoinRect = {711, 17, 75, 20};
  Panel[1].PortraitRect = {718, 37, 65, 64};
}

void TBoardSeats::Draw() {
  for (TSeatPanel& p : Panel) {
    DrawWhole(StatusFrame.get(), p.NameRect.Left, p.NameRect.Top);
    DrawWhole(p.Portrait.get(), p.PortraitRect.Left, p.PortraitRect.Top);
    if (!qel_Chinese) continue;
    qel_Chinese->DrawTextToPic(p.NameRect.Left + 2, p.NameRect.Top + 2, 1, 0xFFFF, 0, 90, 16,
                               p.Name, qel_FrameBuffer, true);
    qel_Chinese->DrawTextToPic(p.CoinRect.Left, p.CoinRect.Top + 24, 1, 0xFFFF, 0, 90, 16, p.Coins,
                               qel_FrameBuffer, true);
  }
}

void TBoardSeats::DrawNameHint(int index) {
  DrawHintBox(Panel[static_cast<size_t>(index)].PortraitRect, Panel[static_cast<size_t>(index)].Name);
}

void TBoardSeats::DrawBalanceHint(int index) {
  const uint8_t coin = qel_SceneCtrl ? qel_SceneCtrl->FTableCoin : 1;
  const TSeatPanel& p = Panel[static_cast<size_t>(index)];
  DrawHintBox(p.CoinRect, CoinName(coin) + ":" + p.Coins);
}

void TBoardSeats::DrawHints(uint32_t lastMove) {
  if (qel_NowTime < lastMove || qel_NowTime - lastMove <= kHintRestMs) return;
  for (int i = 0; i < 2; ++i) {
    if (Panel[static_cast<size_t>(i)].OverPortrait) DrawNameHint(i);
    if (Panel[static_cast<size_t>(i)].OverCoins) DrawBalanceHint(i);
  }
}

void TBoardSeats::UpdateHover(int32_t mx, int32_t my) {
  for (TSeatPanel& p : Panel) {
    p.OverPortrait = p.PortraitRect.Holds(mx, my);
    p.OverCoins = p.CoinRect.Holds(mx, my);
  }
}

// --- the board game

TBoardGame::TBoardGame(const char* boardPicture, const char* resign, const char* draw)
    : FBox(std::make_unique<TB_SGameMsgForm>()) {
  qel_SGameMsgForm = FBox.get();
  FArchive = OpenArchiveIfPresent(kBoardArchive);
  if (FArchive) {
    FBoard = LoadPalettePicture(*FArchive, boardPicture);
    FSelect = LoadPalettePicture(*FArchive, "BWSel");
    FChess = LoadPalettePicture(*FArchive, "BWChess");
  }
  FLastMove = std::make_unique<TB_SGameImage>(FArchive.get(), "BWSel");
  FLastMove->SetBounds(0, 0, 24, 24);
  FLastMove->Visible = false;
  FLabel.Text = Gbk("该你啦");
  FLabel.FontColor = 0x07FF;
  FLabel.SetBlinking(true);
  FLabel.SetShown(false);
  const bool simplified = IsSimplifiedChinese(false);
  (void)simplified;
  (void)resign;
  (void)draw;
}

TBoardGame::~TBoardGame() {
  if (qel_SGameMsgForm == FBox.get()) qel_SGameMsgForm = nullptr;
}

uint8_t TBoardGame::Table() const {
  return qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
}

int TBoardGame::FindOwnSeat() const {
  if (!qel_SceneCtrl) return 0;
  const auto& seats = qel_SceneCtrl->FTableSeats;
  for (size_t i = 0; i < seats.size() && i < 2; ++i)
    if (seats[i] == OwnRoleId()) return static_cast<int>(i);
  return 1;
}

bool TBoardGame::PointAt(int32_t mx, int32_t my, int& x, int& y) {
  for (int j = 0; j < kSize; ++j)
    for (int i = 0; i < kSize; ++i)
      if (PointRect(i, j).Holds(mx, my)) {
        x = i;
        y = j;
        return true;
      }
  return false;
}

TB_SGameBtn* TBoardGame::AddButton(const char* picture, int32_t x, int32_t y) {
  auto b = std::make_unique<TB_SGameBtn>(FArchive.get(), picture);
  b->SetBounds(x, y, 86, 48);
  b->Mode = TSGameBtnMode::Toggle;
  FButtons.push_back(std::move(b));
  return FButtons.back().get();
}

void TBoardGame::Ask(const std::string& gbk, TSGameMsgButtons buttons, int32_t tag) {
  FBox->Show(gbk, buttons, tag, [this](uint8_t ok, int32_t t) { Answered(ok, t); });
}

void TBoardGame::LeaveAndEnd() {
  SendLeaveTable();
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

bool TBoardGame::PressWidgets(int32_t x, int32_t y) {
  if (!qel_MenuHandler) return false;
  Tqel_HoverTarget* hovered = qel_MenuHandler->Hovered;
  if (!hovered) return false;
  for (auto& b : FButtons)
    if (hovered == b.get()) {
      b->Press(x, y);
      return true;
    }
  if (hovered == &FBox->OkButton || hovered == &FBox->CancelButton) {
    static_cast<TB_SGameBtn*>(hovered)->Press(x, y);
    return true;
  }
  if (hovered == FBox.get()) {
    FBox->PressAnywhere();
    return true;
  }
  return false;
}

bool TBoardGame::FreePointPressed(int button, int32_t x, int32_t y, bool ownTurn, int& px,
                                  int& py) {
  if (button != 0 || PressWidgets(x, y)) return false;
  if (!ownTurn || FBox->Visible || !FRunning || !qel_MenuHandler) return false;
  if (!PointAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY, px, py)) return false;
  return FStone[static_cast<size_t>(px)][static_cast<size_t>(py)] == 0;
}

void TBoardGame::PlaceLastMove(int x, int y) {
  const TRect4 r = PointRect(x, y);
  FLastMove->SetBounds(r.Left + r.Width / 2 - 12, r.Top + r.Height / 2 - 12, 24, 24);
  FLastMove->Visible = true;
}

void TBoardGame::DrawText(int32_t x, int32_t y, const std::string& gbk, int32_t w) {
  if (qel_Chinese)
    qel_Chinese->DrawTextToPic(x, y, 1, 0xFFFF, 0, w, 16, gbk, qel_FrameBuffer, true);
}

void TBoardGame::DrawBoard() {
  if (FBoard && FBoard->FWidth > 0)
    DrawSourceRect(qel_FrameBuffer, 263, 0, *FBoard, plat::Rect(0, 0, 537, 487), Keying::On);
  if (FChess && FChess->FWidth > 0) {
    const int32_t sw = FChess->FWidth / 2, sh = FChess->FHeight;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const uint8_t c = FStone[static_cast<size_t>(x)][static_cast<size_t>(y)];
        if (c == 0 || !FVisible[static_cast<size_t>(x)][static_cast<size_t>(y)]) continue;
        const TRect4 r = PointRect(x, y);
        // Half a stone left of the centre: the picture holds both stones.
        const int32_t px = (2 * r.Left + r.Width) / 2 - (FChess->FWidth + 2) / 4;
        const int32_t py = (2 * r.Top + r.Height) / 2 - (sh + 1) / 2;
        DrawSourceRect(qel_FrameBuffer, px, py, *FChess,
                       plat::Rect(c == 1 ? 0 : sw, 0, c == 1 ? sw : 2 * sw, sh), Keying::On);
      }
  }
  int hx = 0, hy = 0;
  if (qel_MenuHandler && FSelect && FSelect->FWidth > 0 &&
      PointAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY, hx, hy)) {
    const TRect4 r = PointRect(hx, hy);
    DrawWhole(FSelect.get(), r.Left + r.Width / 2 - FSelect->FWidth / 2,
              r.Top + r.Height / 2 - FSelect->FHeight / 2);
  }
  FLastMove->Draw();
  FLabel.Draw();
}

void TBoardGame::DrawWidgets() {
  FSeats.Draw();
  if (qel_MenuHandler) FSeats.DrawHints(qel_MenuHandler->LastMoveTick);
  for (auto& b : FButtons)
    if (qel_MenuHandler)
      b->PaintAndHitTest(*qel_MenuHandler);
    else
      b->Draw();
  if (qel_MenuHandler) {
    FBox->PaintAndHitTest(*qel_MenuHandler);
    FSeats.UpdateHover(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  }
}

void TBoardGame::HandleEndMessage(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t reason = body.ReadByte();
  std::string name = id == OwnRoleId() ? FSeats.Panel[0].Name : FSeats.Panel[1].Name;
  if (name.empty()) name = PlayerName(id);
  if (reason == 1) name += Gbk("筹码不足，无法进行游戏...");
  if (reason == 2) name += Gbk("离开游戏");
  PostNotice(name);
  LeaveAndEnd();
}
