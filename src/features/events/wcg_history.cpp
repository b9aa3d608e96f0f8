// The cross-server win statistics: the ranking board, the personal search
// by name and server, and one server's list. The server sends the data;
// the window only shows and searches it.
#include <algorithm>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/events/wcg_forms.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/game_tables.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/server_name.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"

namespace {

constexpr size_t kHistIdAt = 0, kHistServerAt = 6, kHistPlacingAt = 22, kHistNameAt = 26,
                 kHistWinsAt = 43, kHistLossesAt = 47;
constexpr size_t kHistServerChars = 15, kHistNameChars = 16, kHistChoiceBytes = 5;
constexpr int32_t kHistRowTop = 80, kHistRowStep = 21;

std::string HistGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The losses label was written in traditional script and is kept as the
// Big5 bytes it was stored in.
std::string HistBig5(const char* utf8) {
  return plat::ConvertEncoding(utf8, "UTF-8", "BIG5");
}

void HistText(int32_t x, int32_t y, uint8_t style, int32_t text, int32_t back, const std::string& s,
              bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, style, text, back, 8 * static_cast<int32_t>(s.size()) + 16, 16, s,
                        *qel_BackSurface, transparent);
}

void HistLargeText(int32_t x, int32_t y, int32_t text, const std::string& s) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, text, 0, 12 * static_cast<int32_t>(s.size()) + 24, 20, s,
                             *qel_BackSurface, true);
}

std::string HistField(const std::string& rec, size_t at, size_t chars) {
  return rec.substr(at + 1, std::min<size_t>(static_cast<uint8_t>(rec[at]), chars));
}

int32_t HistI32(const std::string& rec, size_t at) {
  return lebytes::I32(lebytes::Bytes(rec), at);
}

Tqel_Button* HistButton(Tqel_Form* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        const std::string& pic, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

void HideHist(Tqel_GrBasic* c) {
  c->SetVisible(false);
  c->SetBounds(0, 0, 0, 0);
}

}  // namespace

// The children are placed from the window's corner: the window draws no
// frame of its own.
TDosk_WCGHistoryForm::TDosk_WCGHistoryForm() {
  SetBounds(280, 80, 300, 400);
  UseFrameSet2();
  Picture = UiPicIndex("ash004");
  FCloseButton = HistButton(this, 300, 6, 16, 16, "cls002", [this] { CloseWindow(); });
  FUpButton = HistButton(this, 300, 72, 12, 12, "scr007", [this] { ScrollUp(); });
  FDownButton = HistButton(this, 300, 350, 12, 12, "scr008", [this] { ScrollDown(); });
  FSearchButton =
      HistButton(this, 120, 160, 70, 30, IsSimplifiedChinese(false) ? "clrball7" : "clrball6",
                 [this] { Search(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(298, kThumbTop, 15, 27);
  FThumb->Picture = UiPicIndex("cser_2");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbBottom);
  FThumb->OnMove = [this] { ThumbDragged(); };
  FThumb->SetVisible(true);
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(40, 116, 150, 32);
  FEditor->SetMaxLength(static_cast<int32_t>(kHistNameChars));
  FEditor->SetFontColor(0xFFE0);
  FEditor->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

TDosk_WCGHistoryForm::~TDosk_WCGHistoryForm() {
  if (qel_WCGHistoryForm == this) qel_WCGHistoryForm = nullptr;
}

void TDosk_WCGHistoryForm::ClearLists() {
  FPlayerNames.clear();
  FServerNames.clear();
  FPlacings.clear();
  FWins.clear();
  FLosses.clear();
  FServerChoices.clear();
  FFirstRow = 0;
  FSelected = -1;
  FFound = -2;
}

void TDosk_WCGHistoryForm::AddRecord(const std::string& rec, bool rowText, int32_t placing) {
  // Cut as the server choices are, so that a search can match them.
  const std::string server =
      ShortenServerName(HistField(rec, kHistServerAt, kHistServerChars), kEditionServerNameBytes);
  const std::string name = HistField(rec, kHistNameAt, kHistNameChars);
  FPlayerNames.push_back(rowText ? server + "  " + name : name);
  FServerNames.push_back(server);
  FPlacings.push_back(placing);
  FWins.push_back(HistI32(rec, kHistWinsAt));
  FLosses.push_back(HistI32(rec, kHistLossesAt));
}

void TDosk_WCGHistoryForm::Settle() {
  FVisibleRows = FRowCount < FFirstRow + FPageRows ? FRowCount - FFirstRow : FPageRows;
  FThumb->SetMaxPos(ThumbBottom());
  PlaceThumb();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TDosk_WCGHistoryForm::ShowTable(uint8_t view, int32_t limit) {
  ClearLists();
  FView = view == 1 ? 1 : 0;
  const std::vector<std::string> none;
  const auto& history = qel_StageCtrl ? qel_StageCtrl->FActivity.CrossServer.History : none;
  if (FView == 0) {
    FPageRows = 14;
    for (const std::string& rec : history) {
      if (static_cast<int32_t>(FPlayerNames.size()) >= limit) break;
      if (rec.size() < TCrossServerTables::kHistoryBytes || HistI32(rec, kHistIdAt) == 0) continue;
      AddRecord(rec, true, static_cast<int32_t>(FPlayerNames.size()) + 1);
    }
    HideHist(FSearchButton);
    HideHist(FEditor);
    FRowCount = static_cast<int>(FPlayerNames.size());
  } else {
    FPageRows = 8;
    FDownButton->SetBounds(300, 230, 12, 12);
    for (const std::string& rec : history) {
      if (rec.size() < TCrossServerTables::kHistoryBytes || HistI32(rec, kHistIdAt) == 0) continue;
      AddRecord(rec, false, HistI32(rec, kHistPlacingAt));
    }
    LoadServerChoices();
    FRowCount = static_cast<int>(FServerChoices.size());
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
  }
  Settle();
}

void TDosk_WCGHistoryForm::ShowServerList(uint16_t count, const std::string& records) {
  ClearLists();
  FView = 2;
  FPageRows = 14;
  const size_t whole = std::min<size_t>(count, records.size() / TCrossServerTables::kHistoryBytes);
  for (size_t i = 0; i < whole; ++i) {
    const std::string rec =
        records.substr(i * TCrossServerTables::kHistoryBytes, TCrossServerTables::kHistoryBytes);
    AddRecord(rec, true, HistI32(rec, kHistPlacingAt));
  }
  HideHist(FSearchButton);
  HideHist(FEditor);
  FRowCount = static_cast<int>(FPlayerNames.size());
  Settle();
}

void TDosk_WCGHistoryForm::LoadServerChoices() {
  std::string text;
  if (!plat::ReadWholeFile(qel_VevivPath + "server.ini", text)) return;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t star = line.find('*');
    const std::string name = star == std::string::npos ? line : line.substr(0, star);
    if (name.empty()) continue;
    FServerChoices.push_back(ShortenServerName(name, kHistChoiceBytes));
  }
}

void TDosk_WCGHistoryForm::Search() {
  FFound = -2;
  const auto notice = [](const char* utf8) {
    TellPlayer(HistGbk(utf8));
  };
  if (FSelected < 0 || FSelected >= static_cast<int>(FServerChoices.size()))
    return notice("请选择伺服器");
  if (FEditor->Text.empty()) return notice("请输入正确名称");
  FFound = -1;
  const std::string& server = FServerChoices[static_cast<size_t>(FSelected)];
  for (size_t i = 0; i < FPlayerNames.size(); ++i) {
    if (FPlayerNames[i] != FEditor->Text || FServerNames[i] != server) continue;
    FSelected = -1;
    FEditor->SetText("");
    FFound = static_cast<int>(i);
    return;
  }
}

void TDosk_WCGHistoryForm::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  ClearLists();
  if (qel_WCGHistoryForm == this) qel_WCGHistoryForm = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TDosk_WCGHistoryForm::PlaceThumb() {
  const int32_t range = ThumbBottom() - kThumbTop;
  const int32_t top =
      FRowCount > FPageRows ? kThumbTop + range * FFirstRow / (FRowCount - FPageRows) : kThumbTop;
  FThumb->SetBounds(FThumb->Left, top, FThumb->Width, FThumb->Height);
}

void TDosk_WCGHistoryForm::ThumbDragged() {
  if (FRowCount <= FPageRows) return;
  FFirstRow = (FThumb->Top - kThumbTop) * (FRowCount - FPageRows) / (ThumbBottom() - kThumbTop);
  FVisibleRows = FPageRows;
}

void TDosk_WCGHistoryForm::ScrollUp() {
  if (FFirstRow > 0) --FFirstRow;
  PlaceThumb();
}

void TDosk_WCGHistoryForm::ScrollDown() {
  if (FFirstRow < FRowCount - FPageRows) ++FFirstRow;
  PlaceThumb();
}

int TDosk_WCGHistoryForm::ChoiceAt(int32_t x, int32_t y) const {
  if (FView != 1) return -1;
  for (int i = 0; i < FVisibleRows; ++i) {
    const int32_t top = Top + kHistRowTop + kHistRowStep * i;
    if (x >= Left + 240 && x < Left + 300 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void TDosk_WCGHistoryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelected = -1;
  if (const int i = ChoiceAt(x, y); i >= 0) FSelected = FFirstRow + i;
}

void TDosk_WCGHistoryForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(Picture, Left + 240, Top, plat::TRect{200, 0, 300, 400}, true);
  HistLargeText(Left + 82 + 10 * FView, Top + 20, 0xF800, RankingTitles.At((FView % 3) + 1));
}

void TDosk_WCGHistoryForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Paint();
  constexpr uint8_t kOutlined = 1;
  if (FView != 1) {
    HistText(Left + 16, Top + 56, kOutlined, 1344, 0, HistGbk("名次"));
    HistText(Left + 60, Top + 56, kOutlined, 1344, 0, HistGbk("伺服器"));
    HistText(Left + 140, Top + 56, kOutlined, 1344, 0, HistGbk("玩家名称"));
    HistText(Left + 254, Top + 56, kOutlined, 1344, 0, HistGbk("胜利场数"));
    for (int i = 0; i < FVisibleRows; ++i) {
      const int r = FFirstRow + i;
      if (r < 0 || r >= static_cast<int>(FPlayerNames.size())) break;
      const auto n = static_cast<size_t>(r);
      const int32_t y = Top + kHistRowTop + kHistRowStep * i;
      const std::string placing = std::to_string(FPlacings[n]), wins = std::to_string(FWins[n]);
      HistText(Left + 40 - 8 * static_cast<int32_t>(placing.size()), y, 0, 31, 0, placing);
      HistText(Left + 60, y, 0, 31, 0, FPlayerNames[n]);
      HistText(Left + 290 - 8 * static_cast<int32_t>(wins.size()), y, 0, 31, 0, wins);
    }
  } else {
    DrawUiPicRect(UiPicIndex("sghost03"), Left + 35, Top + 120, plat::TRect{0, 0, 175, 34}, true);
    HistText(Left + 36, Top + 100, 0, 2113, 0, HistGbk("请输入欲查询的玩家名称"));
    HistText(Left + 220, Top + 56, 0, 2113, 0, HistGbk("请选择伺服器"));
    const int hovered = ChoiceAt(handler.MouseX, handler.MouseY);
    for (int i = 0; i < FVisibleRows; ++i) {
      const int r = FFirstRow + i;
      if (r < 0 || r >= static_cast<int>(FServerChoices.size())) break;
      const int32_t y = Top + kHistRowTop + kHistRowStep * i;
      const std::string& choice = FServerChoices[static_cast<size_t>(r)];
      if (r == FSelected)
        HistText(Left + 240, y, kOutlined, 0xFFE0, 0, choice);
      else if (i == hovered)
        HistText(Left + 240, y, 0, 0xFFE0, 0xF800, choice, false);
      else
        HistText(Left + 240, y, 0, 31, 0, choice);
    }
    if (FFound == -1) {
      HistLargeText(Left + 70, Top + 220, 31, HistGbk("查无此玩家"));
    } else if (FFound >= 0 && FFound < static_cast<int>(FPlayerNames.size())) {
      const auto f = static_cast<size_t>(FFound);
      HistLargeText(Left + 30, Top + 255, 31, FPlayerNames[f]);
      HistLargeText(Left + 30, Top + 285, 31, HistGbk("胜利场数：") + std::to_string(FWins[f]));
      HistLargeText(Left + 30, Top + 315, 31, HistBig5("敗戰場數") + HistGbk("：") + std::to_string(FLosses[f]));
      if (FPlacings[f] < 1)
        HistLargeText(Left + 30, Top + 345, 0xF800, HistGbk("并未排上名次"));
      else
        HistLargeText(Left + 30, Top + 345, 31, HistGbk("名次：") + std::to_string(FPlacings[f]));
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
