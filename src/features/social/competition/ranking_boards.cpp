#include "features/social/competition/ranking_boards.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"

TMorv_billboard* Morv_billboard1 = nullptr;
TMorv_TenBoard* Morv_TenBoard1 = nullptr;

namespace {

constexpr uint8_t kTenBoardCode = 57;
// The sects' boards follow the twenty fame and skill boards and carry the
// spaced sect names.
const TextTable& BoardSectNames = SectNamesSpaced;
constexpr const char* kNoSectBoard = "无 门 派";
constexpr const char* kBrainBoard = "十大金头脑";
constexpr const char* kOfficialBoard = "十大名官";
constexpr uint8_t kFirstSectBoard = 21, kNoSectBoardNo = 37, kBrainBoardNo = 39,
                  kOfficialBoardNo = 40;
// The queries of the two boards the fame menu adds after its eight.
constexpr uint8_t kBrainQuery = 40, kOfficialQuery = 41;
constexpr uint8_t kFirstSectQuery = 23;

constexpr uint16_t kMenuTitle = 0xFFE0, kMenuEntry = 0x07FF, kMenuHot = 0xFFE0,
                   kMenuHotBack = 0xF800, kBoardWhite = 0xFFFF;
constexpr int32_t kEntryCellWidth = 9, kEntryHeight = 16, kColumnWidth = 130;
constexpr int32_t kFirstEntryY = 55, kEntryPitch = 22, kEntryWrap = 128;

std::string BoardGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void BoardText(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
               const std::string& text, bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, back, wrap, 24, text, *qel_BackSurface, back == 0);
  else
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 20, text, *qel_BackSurface, back == 0);
}

Tqel_Button* BoardCloseButton(Tqel_GrBasic* parent, int32_t x, int32_t y, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, 16, 16);
  b->Picture = UiPicIndex("cls002");
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

}  // namespace

// ------------------------------------------------------------- the tables

std::vector<TBillboardEntry> BillboardEntries(uint8_t kind) {
  std::vector<TBillboardEntry> out;
  const auto add = [&](const std::string& name, int32_t query) {
    out.push_back({name, static_cast<uint8_t>(query)});
  };
  switch (kind) {
    case 1:
      // Board 8 (the experience board) answers query 10: no entry asks 9.
      for (int c = 0; c < 8; ++c) add(TopTenBoardNames.At(c + 1), c < 7 ? c + 2 : 10);
      add(BoardGbk(kBrainBoard), kBrainQuery);
      add(BoardGbk(kOfficialBoard), kOfficialQuery);
      break;
    case 2:
      for (int c = 0; c < 11; ++c) add(TopTenBoardNames.At(c + 10), c + 12);
      break;
    case 3:
      for (int c = 0; c < 16; ++c) add(BoardSectNames.At(c + 1), c + kFirstSectQuery);
      add(BoardGbk(kNoSectBoard), 16 + kFirstSectQuery);
      break;
    default:
      break;
  }
  return out;
}

std::string TenBoardTitle(uint8_t board) {
  if (board >= 1 && board <= 20) return TopTenBoardNames.At(board);
  if (board >= kFirstSectBoard && board < kFirstSectBoard + 16)
    return BoardSectNames.At(board - kFirstSectBoard + 1);
  if (board == kNoSectBoardNo) return BoardGbk(kNoSectBoard);
  if (board == kBrainBoardNo) return BoardGbk(kBrainBoard);
  if (board == kOfficialBoardNo) return BoardGbk(kOfficialBoard);
  return {};
}

// ------------------------------------------------------------- the menu

TMorv_billboard::TMorv_billboard() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add010");
  FCloseButton = BoardCloseButton(this, 223, 5, [this] { Close(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_billboard::~TMorv_billboard() {
  if (Morv_billboard1 == this) Morv_billboard1 = nullptr;
}

void TMorv_billboard::OpenKind(uint8_t kind) {
  FKind = kind;
  FEntries = BillboardEntries(kind);
  FShown = std::min<int32_t>(static_cast<int32_t>(FEntries.size()), kMaxShown);
  FHovered = -1;
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_billboard::Close() {
  if (Morv_billboard1 == this) Morv_billboard1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

plat::TRect TMorv_billboard::EntryRect(int32_t i) const {
  const int32_t column = i / kRowsPerColumn, row = i % kRowsPerColumn;
  const auto width =
      kEntryCellWidth * static_cast<int32_t>(FEntries[static_cast<size_t>(i)].Name.size());
  const int32_t x = ((2 * column + 1) * kColumnWidth - width) / 2;
  const int32_t y = kFirstEntryY + kEntryPitch * row;
  return plat::Rect(x, y, x + width, y + kEntryHeight);
}

int32_t TMorv_billboard::EntryAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FShown; ++i)
    if (EntryRect(i).Contains(x - Left, y - Top)) return i;
  return -1;
}

void TMorv_billboard::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const std::string title = BoardGbk(FKind == 1   ? "观看十大金榜"
                                     : FKind == 2 ? "观看十大技能"
                                     : FKind == 3 ? "各大门派十大高手"
                                                  : "");
  if (FKind == 3)
    BoardText(Left + 32, Top + 15, kMenuTitle, 0, 224, title, true);
  else
    BoardText(Left + 48, Top + 15, kMenuTitle, 0, 160, title, true);
}

void TMorv_billboard::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FHovered = EntryAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < FShown; ++i) {
    const plat::TRect r = EntryRect(i);
    const bool hot = i == FHovered;
    BoardText(Left + r.Left, Top + r.Top, hot ? kMenuHot : kMenuEntry, hot ? kMenuHotBack : 0,
              kEntryWrap, FEntries[static_cast<size_t>(i)].Name);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_billboard::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t c = EntryAt(x, y);
  if (c < 0) return;
  const uint8_t query = FEntries[static_cast<size_t>(c)].Query;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  if (qel_MsgSender) qel_MsgSender->SendBillboardQuery(query);
  Close();
}

// ------------------------------------------------------------- the board

TMorv_TenBoard::TMorv_TenBoard(uint8_t board) : FBoard(board), FTitle(TenBoardTitle(board)) {
  SetBounds(220, 85, 735, 407);
  Picture = UiPicIndex("ten001");
  for (size_t i = 0; i < kEntries; ++i) {
    auto* l = new TMorv_Label(this);
    const auto k = static_cast<int32_t>(i % 5);
    l->SetBounds(i < 5 ? 77 : 297, 132 + 28 * k, 144, 20);
    l->SetFontType(0);
    l->SetFontColor(kBoardWhite);
    l->SetBackColor(0);
    l->SetShowHint(true);
    l->SetVisible(true);
    FLabels[i] = l;
  }
  FCloseButton = BoardCloseButton(this, 446, 29, [this] { Close(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_TenBoard::~TMorv_TenBoard() {
  if (Morv_TenBoard1 == this) Morv_TenBoard1 = nullptr;
}

void TMorv_TenBoard::ReadEntries(TNetMsgReader& body) {
  // The server may send fewer than ten: what the body lacks stays empty,
  // a name longer than the body is cut to it, and a value without its
  // eight bytes stays 0.
  for (size_t i = 0; i < kEntries && !body.AtEnd(); ++i) {
    // The length byte is read before what remains is measured: as two
    // arguments of one call the compiler may evaluate them in either order.
    const size_t length = body.ReadByte();
    const size_t n = std::min(length, body.Remaining());
    FNames[i] = body.ReadBytes(n);
    if (body.Remaining() < 8) break;
    FValues[i] = body.ReadInt64();
  }
}

void TMorv_TenBoard::ShowModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_TenBoard::Close() {
  if (Morv_TenBoard1 == this) Morv_TenBoard1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

int32_t TMorv_TenBoard::TitleX() const {
  return 170 + (167 - 8 * static_cast<int32_t>(FTitle.size())) / 2;
}

void TMorv_TenBoard::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  BoardText(Left + TitleX(), Top + 90, kBoardWhite, 0, 145, FTitle);
}

void TMorv_TenBoard::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (size_t i = 0; i < kEntries; ++i) {
    FLabels[i]->SetCaption(FNames[i]);
    FLabels[i]->SetHint(FValues[i] != 0 ? std::to_string(FValues[i]) : std::string());
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- the messages

bool RankingsOpen() {
  return Morv_billboard1 != nullptr || Morv_TenBoard1 != nullptr;
}

void OpenBillboard(uint8_t kind) {
  if (RankingsOpen()) return;
  Morv_billboard1 = new TMorv_billboard();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_billboard1);
  Morv_billboard1->OpenKind(kind);
}

void HandleTenBoard(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (Morv_TenBoard1) return;
  const uint8_t board = body.ReadByte();
  auto* w = new TMorv_TenBoard(board);
  Morv_TenBoard1 = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->ReadEntries(body);
  w->ShowModal();
}

void RegisterRankingBoards(TClientRegistry& registry) {
  registry.AddRoute(kTenBoardCode, &HandleTenBoard, "HandleTenBoard");
  registry.AddWindowClass("TMorv_billboard", [] { return new TMorv_billboard(); });
  registry.AddWindowClass("TMorv_TenBoard", [] { return new TMorv_TenBoard(); });
}

void FreeRankingBoards() {
  FreeMailWindowNow(std::exchange(Morv_billboard1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_TenBoard1, nullptr));
}
