#include "features/tablegames/happy_poke.h"

#include <string>

#include "app/table_game_services.h"
#include "features/tablegames/chance/chance_common.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"

using namespace chance;

TDosk_HappyPoke* qel_HappyPoke = nullptr;

namespace {

constexpr uint8_t kSubPoke = 0x46, kSubLeave = 0x47;
constexpr uint8_t kNoPoints = 5;
constexpr size_t kBoardCells = 100;
constexpr const char* kPokeResults[3] = {"铭谢惠顾..", "安慰奖..", "头奖.."};

// The clicked area of a cell (screen).
void CellArea(int col, int row, int32_t& l, int32_t& t) {
  l = 65 * col + 75;
  t = 40 * row + 56;
}

}  // namespace

TDosk_HappyPoke::TDosk_HappyPoke() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  const bool simplified = IsSimplifiedChinese(false);
  FPicBack = UiPicIndex("HaPoke1");
  FPicStrip = UiPicIndex(simplified ? "HaPoke2s" : "HaPoke2");
  FPicMark = UiPicIndex(simplified ? "HaPoke6s" : "HaPoke6");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(640 - BorderWidth, 12 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { CloseWindow(); };
  SetEnabled(true);
  SetVisible(true);
  qel_HappyPoke = this;
}

TDosk_HappyPoke::~TDosk_HappyPoke() {
  if (qel_HappyPoke == this) qel_HappyPoke = nullptr;
}

void TDosk_HappyPoke::Show() {
  ShowModal(this);
}

void TDosk_HappyPoke::CloseWindow() {
  SendChance(kSubLeave);
  if (qel_HappyPoke == this) qel_HappyPoke = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TDosk_HappyPoke::MarkOpened(uint8_t col, uint8_t row) {
  // Cells outside the board are not ours to mark.
  if (col < 1 || col > kSide || row < 1 || row > kSide) return;
  FCells[col - 1][row - 1] = 1;
}

void TDosk_HappyPoke::SetBoard(TNetMsgReader& body) {
  FBoardKind = body.ReadWord();
  FBoardId = body.ReadUInt32();
  for (int col = 0; col < kSide; ++col)
    for (int row = 0; row < kSide; ++row) FCells[col][row] = body.ReadByte();
}

void TDosk_HappyPoke::BoardChanged(TNetMsgReader& body) {
  body.ReadWord();
  if (body.ReadUInt32() != FBoardId) return;
  const uint8_t col = body.ReadByte(), row = body.ReadByte();
  body.ReadByte();  // a further count the board does not show
  const uint8_t first = body.ReadByte(), second = body.ReadByte();
  if (col != 0) MarkOpened(col, row);
  FShownCounts = {first, second};
}

void TDosk_HappyPoke::PokeAnswered(TNetMsgReader& body) {
  body.ReadWord();
  if (body.ReadUInt32() != FBoardId) {
    CloseWindow();
    return;
  }
  const uint8_t col = body.ReadByte(), row = body.ReadByte(), result = body.ReadByte();
  const uint16_t item = body.ReadWord();
  const uint8_t count = body.ReadByte();
  if (result >= 2 && result <= 4) {
    MarkOpened(col, row);
    PostNotice(ChanceText(kPokeResults[result - 2]));
  } else if (result == kNoPoints) {
    PostNotice(ChanceText("点数不足"));
  }
  FCanPoke = true;
  if (item >= 1) PostNotice(ChanceText("获得 ") + ItemNameOf(item) + "*" + std::to_string(count));
}

void TDosk_HappyPoke::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int col = 1; col <= kSide; ++col) {
    for (int row = 1; row <= kSide; ++row) {
      int32_t l = 0, t = 0;
      CellArea(col, row, l, t);
      if (!ChanceInside(x, y, l, t, l + 54, t + 38)) continue;
      if (Opened(col, row) || !FCanPoke) return;
      FPokeCol = static_cast<uint8_t>(col);
      FPokeRow = static_cast<uint8_t>(row);
      SetVisible(false);
      if (!qel_OKCancelForm) {
        PokeConfirmed(false);
        return;
      }
      qel_OKCancelForm->AskWithText(std::string(),
                                    ChanceText("「戳戳乐」确定使用,游戏点数消费这一格？"),
                                    [](bool ok, const std::string&) {
                                      if (qel_HappyPoke) qel_HappyPoke->PokeConfirmed(ok);
                                    });
      return;
    }
  }
}

void TDosk_HappyPoke::PokeConfirmed(bool ok) {
  Show();
  if (!ok) return;
  std::string bytes;
  bytes += static_cast<char>(FBoardKind & 0xFF);
  bytes += static_cast<char>(FBoardKind >> 8);
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((FBoardId >> (8 * i)) & 0xFF);
  bytes += static_cast<char>(FPokeCol);
  bytes += static_cast<char>(FPokeRow);
  SendChance(kSubPoke, bytes);
  FCanPoke = false;
}

void TDosk_HappyPoke::Paint() {
  DrawUiPic(FPicBack, Left, Top, true);
  DrawUiPicRect(FPicStrip, Left + 14, Top + 24, plat::TRect{200, 0, 400, 50}, true);
  DrawUiPicRect(FPicStrip, Left + 344, Top + 24, plat::TRect{400, 0, 560, 50}, true);
  DrawLarge(Left + 200, Top + 39, 0xFFFF, std::to_string(FShownCounts[0]), 100, 12);
  DrawLarge(Left + 510, Top + 39, 0xF800, std::to_string(FShownCounts[1]), 100, 12);
  for (int col = 1; col <= kSide; ++col)
    for (int row = 1; row <= kSide; ++row)
      if (Opened(col, row)) DrawUiPic(FPicMark, 140 + 65 * (col - 1), 96 + 40 * (row - 1), true);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
}

void TDosk_HappyPoke::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void HappyPokeBoard(TNetMsgReader& body) {
  // A short body raises before a board is made or changed.
  if (body.Remaining() < 6 + kBoardCells) body.ReadBytes(6 + kBoardCells);
  if (!qel_HappyPoke) {
    auto* board = new TDosk_HappyPoke();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(board);
  }
  qel_HappyPoke->SetBoard(body);
  qel_HappyPoke->Show();
}

void CloseHappyPokeBoard() {
  if (qel_HappyPoke) qel_HappyPoke->CloseWindow();
}
