// The cross-server lobby: the list of open games with join, create and
// close, scrolled by its arrows or its thumb.
#include <algorithm>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/events/wcg_forms.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/control_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint8_t kLobbyRequest = 0x31, kLobbyJoin = 0x21, kLobbyCreate = 0x27;
constexpr size_t kLobbyIdAt = 2, kLobbyServerAt = 6, kLobbyGameAt = 22, kLobbyPlayersAt = 39,
                 kLobbyMaxAt = 40;
constexpr size_t kLobbyServerChars = 15, kLobbyGameChars = 16, kLobbyServerCut = 9;
constexpr int32_t kLobbyRowX = 45, kLobbyRowRight = 450, kLobbyRowTop = 80, kLobbyRowStep = 21,
                  kLobbyRowHeight = 16;

std::string LobbyGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void LobbyText(int32_t x, int32_t y, uint8_t style, int32_t text, int32_t back,
               const std::string& s, bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, style, text, back, 8 * static_cast<int32_t>(s.size()) + 16, 16, s,
                        *qel_BackSurface, transparent);
}

// The length-prefixed field of a record, its length clamped to the field.
std::string LobbyField(const std::string& rec, size_t at, size_t chars) {
  if (rec.size() < at + 1 + chars) return {};
  return rec.substr(at + 1, std::min<size_t>(static_cast<uint8_t>(rec[at]), chars));
}

// At most limit bytes, never half a double-byte character.
std::string LobbyCut(const std::string& s, size_t limit) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t step = static_cast<uint8_t>(s[i]) >= 0x81 ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return s.substr(0, i);
}

// The server's short name: up to its first "(", else its first nine bytes.
std::string LobbyServerShort(const std::string& server) {
  const size_t paren = server.find('(');
  return paren != std::string::npos ? server.substr(0, paren) : LobbyCut(server, kLobbyServerCut);
}

Tqel_Button* LobbyButton(Tqel_Form* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                         const std::string& pic, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

std::string RightAlignedAt(int32_t end, const std::string& s, int32_t& x) {
  x = end - 8 * static_cast<int32_t>(s.size());
  return s;
}

}  // namespace

// The children are placed from the window's corner: the lobby draws no
// frame of its own.
TDosk_WCGForm::TDosk_WCGForm() {
  SetBounds(280, 40, 500, 450);
  UseFrameSet2();
  Picture = UiPicIndex("cser_1");
  FHeadPic = UiPicIndex("cser_3");
  const bool simplified = IsSimplifiedChinese(false);
  FJoinButton = LobbyButton(this, 38, 390, 95, 32, simplified ? "cser_15" : "cser_9",
                            [this] { JoinClick(); });
  FCreateButton = LobbyButton(this, 202, 390, 95, 32, simplified ? "cser_16" : "cser_10",
                              [this] { CreateClick(); });
  FCloseButton = LobbyButton(this, 365, 390, 95, 32, simplified ? "cser_17" : "cser_11",
                             [this] { CloseWindow(); });
  FUpButton = LobbyButton(this, 455, 32, 12, 12, "scr007", [this] { ScrollUp(); });
  FDownButton = LobbyButton(this, 455, 370, 12, 12, "scr008", [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(453, kThumbTop, 15, 27);
  FThumb->Picture = UiPicIndex("cser_2");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbBottom);
  FThumb->OnMove = [this] { ThumbDragged(); };
  FThumb->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

TDosk_WCGForm::~TDosk_WCGForm() {
  if (qel_WCGForm == this) qel_WCGForm = nullptr;
}

void TDosk_WCGForm::Open() {
  Refresh();
  SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TDosk_WCGForm::Refresh() {
  FPlayerNames.clear();
  FServerNames.clear();
  FGameNames.clear();
  FGameIds.clear();
  FPlayerCounts.clear();
  FMaxCounts.clear();
  if (qel_StageCtrl) {
    const auto& tables = qel_StageCtrl->FActivity.CrossServer.Tables;
    for (size_t n = 1; n < tables.size(); ++n) {
      const std::string& rec = tables[n];
      if (rec.size() < TCrossServerTables::kTableBytes) continue;
      const int32_t id = lebytes::I32(lebytes::Bytes(rec), kLobbyIdAt);
      if (id == 0) continue;
      const std::string server = LobbyField(rec, kLobbyServerAt, kLobbyServerChars);
      const Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(id)) : nullptr;
      FPlayerNames.push_back(man ? man->GetName() : server);
      FServerNames.push_back(LobbyServerShort(server));
      FGameNames.push_back(LobbyField(rec, kLobbyGameAt, kLobbyGameChars));
      FGameIds.push_back(id);
      FPlayerCounts.push_back(static_cast<uint8_t>(rec[kLobbyPlayersAt]));
      FMaxCounts.push_back(static_cast<uint8_t>(rec[kLobbyMaxAt]));
    }
  }
  FRowCount = static_cast<int>(FGameIds.size());
  // A list that shrank below the scrolled place starts from its top again.
  if (FFirstRow > std::max(0, FRowCount - kRowsShown))
    FFirstRow = std::max(0, FRowCount - kRowsShown);
  FVisibleRows = FRowCount < FFirstRow + kRowsShown ? FRowCount - FFirstRow : kRowsShown;
  if (FSelected >= FRowCount) FSelected = -1;
  PlaceThumb();
}

void TDosk_WCGForm::CloseWindow() {
  if (qel_WCGForm == this) qel_WCGForm = nullptr;
  // A pick or carry begun over the lobby ends with it.
  if (qel_Cursor) qel_Cursor->Reset();
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TDosk_WCGForm::PlaceThumb() {
  const int32_t top = FRowCount > kRowsShown ? kThumbTop + (kThumbBottom - kThumbTop) * FFirstRow /
                                                               (FRowCount - kRowsShown)
                                             : kThumbTop;
  FThumb->SetBounds(FThumb->Left, top, FThumb->Width, FThumb->Height);
}

void TDosk_WCGForm::ThumbDragged() {
  if (FRowCount <= kRowsShown) return;
  FFirstRow = (FThumb->Top - kThumbTop) * (FRowCount - kRowsShown) / (kThumbBottom - kThumbTop);
  FVisibleRows = kRowsShown;
}

void TDosk_WCGForm::ScrollUp() {
  if (FFirstRow > 0) --FFirstRow;
  PlaceThumb();
}

void TDosk_WCGForm::ScrollDown() {
  if (FFirstRow < FRowCount - kRowsShown) ++FFirstRow;
  PlaceThumb();
}

int TDosk_WCGForm::RowAt(int32_t x, int32_t y) const {
  for (int i = 0; i < FVisibleRows; ++i) {
    const int32_t top = Top + kLobbyRowTop + kLobbyRowStep * i;
    if (x >= Left + kLobbyRowX && x < Left + kLobbyRowRight && y >= top &&
        y < top + kLobbyRowHeight)
      return i;
  }
  return -1;
}

void TDosk_WCGForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelected = -1;
  if (const int row = RowAt(x, y); row >= 0) FSelected = FFirstRow + row;
}

void TDosk_WCGForm::JoinClick() {
  if (FRowCount == 0) return TellPlayer(LobbyGbk("请创立新游戏..."));
  if (FSelected < 0 || FSelected >= FRowCount) return TellPlayer(LobbyGbk("请选择欲加入的战役"));
  const auto game = static_cast<size_t>(FSelected);
  // Only a count above the maximum is refused here; a game that is just
  // full is left to the server to judge.
  if (FPlayerCounts[game] > FMaxCounts[game]) return TellPlayer(LobbyGbk("此战役上限人数已满"));
  FSelected = -1;
  std::string request{static_cast<char>(kLobbyRequest), static_cast<char>(kLobbyJoin)};
  lebytes::PutI32(request, FGameIds[game]);
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(request);
}

void TDosk_WCGForm::CreateClick() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(LobbyGbk("请输入游戏名称"), [](bool ok, const std::string& typed) {
    if (!ok || !qel_WCGForm) return;
    const std::string name = Tqel_ControlForm::FilterChatText(typed, UpperCaseLetters(typed));
    if (name.empty() || name.size() > kLobbyGameChars) return;
    qel_WCGForm->AskGameName(name);
  });
}

void TDosk_WCGForm::AskGameName(const std::string& name) {
  if (!qel_OKCancelForm) return;
  SetVisible(false);
  qel_OKCancelForm->AskWithText(
      name, LobbyGbk("确定将游戏名称设定为: 「") + name + LobbyGbk("」？"),
      [](bool ok, const std::string& tag) {
        if (qel_WCGForm) {
          qel_WCGForm->SetVisible(true);
          qel_WCGForm->FSelected = -1;
        }
        if (!ok || tag.empty() || !qel_MsgSender) return;
        qel_MsgSender->SendPrebuilt(
            std::string{static_cast<char>(kLobbyRequest), static_cast<char>(kLobbyCreate)} + tag);
      });
}

void TDosk_WCGForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FHeadPic, Left + 24, Top + 40, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 150, Top + 15, 0, 2047, 0, 300, 20,
                               LobbyGbk("跨伺服器对战选单"), *qel_BackSurface, true);
}

void TDosk_WCGForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  constexpr uint8_t kOutlined = 1;
  if (FRowCount == 0) {
    LobbyText(Left + 180, Top + 130, kOutlined, 63519, 0, LobbyGbk("请创立新游戏..."));
  } else {
    LobbyText(Left + 45, Top + 55, kOutlined, 65028, 0, LobbyGbk("伺服器"));
    LobbyText(Left + 135, Top + 55, kOutlined, 65028, 0, LobbyGbk("玩家名称"));
    LobbyText(Left + 280, Top + 55, kOutlined, 65028, 0, LobbyGbk("游戏名称"));
    LobbyText(Left + 405, Top + 55, kOutlined, 65028, 0, LobbyGbk("人数"));
  }
  const int32_t k = IsSimplifiedChinese(false) ? 10 : 0;
  const int hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int i = 0; i < FVisibleRows; ++i) {
    const int g = FFirstRow + i;
    if (g < 0 || g >= FRowCount) break;
    const auto n = static_cast<size_t>(g);
    int32_t text = 0xFFFF, back = 0;
    if (i == hovered) {
      text = 0xFFE0;
      back = 0xF800;
    } else if (g == FSelected) {
      text = 0xFFE0;
    }
    const bool clear = back == 0;
    const int32_t y = Top + kLobbyRowTop + kLobbyRowStep * i;
    LobbyText(Left + 45 - k, y, 0, text, back, FServerNames[n], clear);
    LobbyText(Left + 115 + k, y, 0, text, back, FPlayerNames[n], clear);
    LobbyText(Left + 260, y, 0, text, back, FGameNames[n], clear);
    int32_t x = 0;
    const std::string count = RightAlignedAt(Left + 420, std::to_string(FPlayerCounts[n]), x);
    LobbyText(x, y, 0, text, back, count, clear);
    LobbyText(Left + 420, y, 0, text, back, "/", clear);
    const std::string most = RightAlignedAt(Left + 445, std::to_string(FMaxCounts[n]), x);
    LobbyText(x, y, 0, text, back, most, clear);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
