#include "features/social/wedding/wedding_invitations.h"

#include <algorithm>
#include <utility>

#include "app/shell/game_set.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/wedding/wedding_forms.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_SendInvitation* Morv_SendInvitation1 = nullptr;
TMorv_RcvInvit* Morv_RcvInvit1 = nullptr;

namespace {

constexpr size_t kInvitNameBytes = 16;

void InvitText(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
               const std::string& text, int32_t line = 20) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, wrap, line, text, *qel_BackSurface,
                        back < 0);
}

const std::vector<std::string>& InvitFriends() {
  static const std::vector<std::string> none;
  return qel_GameSet ? qel_GameSet->FFriendNames : none;
}

bool InvitInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

std::string PackInvitationNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) {
    const std::string cut = n.substr(0, std::min<size_t>(n.size(), 255));
    out.push_back(static_cast<char>(cut.size()));
    out += cut;
  }
  return out;
}

std::vector<std::string> ReadInvitationNames(const std::string& body, size_t most) {
  std::vector<std::string> names;
  for (size_t at = 0; at < body.size() && names.size() < most;) {
    const size_t n = static_cast<uint8_t>(body[at]);
    // A length past the body's end is not a name: the list ends there.
    if (at + 1 + n > body.size()) break;
    names.push_back(body.substr(at + 1, n));
    at += 1 + n;
  }
  return names;
}

// ------------------------------------------------------------- drop-down

TMorv_InvitPop::TMorv_InvitPop(TMorv_SendInvitation* owner) : FOwner(owner) {
  SetBounds(90, 50, 140, 199);
  Picture = UiPicIndex("quov001");
  BuildScrollControls();
  ClickTag = -1;
  SetEnabled(true);
  SetVisible(false);
}

void TMorv_InvitPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, 140, 199), true);
  DrawUiPicRect(BackgroundPic, Left + Width - 15, Top + 20, plat::Rect(0, 0, 10, Height - 49),
                true);
  DrawUiPicRect(BackgroundPic, Left + Width - 15, Top + Height - 29, plat::Rect(0, 286, 10, 296),
                true);
  const std::vector<std::string>& friends = InvitFriends();
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int64_t n = static_cast<int64_t>(r) + TopIndex;
    if (n < 0 || n >= static_cast<int64_t>(friends.size())) break;
    const int32_t y = Top + 22 + 20 * r;
    const bool over = InvitInside(handler.MouseX, handler.MouseY, Left + 5, y, Left + 132, y + 16);
    InvitText(Left + 5, y, over ? 0x07E0 : 0x001F, over ? 0xF800 : -1, 128,
              friends[static_cast<size_t>(n)], 15);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_InvitPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x < Left + 4 || x >= Left + 132) return;
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int32_t top = Top + 22 + 20 * r;
    if (y < top || y >= top + 16) continue;
    if (FOwner) FOwner->ChooseFriend(r + TopIndex);
    return;
  }
}

// ------------------------------------------------------------- send window

TMorv_SendInvitation::TMorv_SendInvitation() {
  SetBounds(300, 170, 254, 240);
  Picture = UiPicIndex("ash002");
  FFramePic = UiPicIndex("yes003");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(48, 114, 136, 20);
  FEditor->CaretPic = UiPicIndex("crt007");
  FEditor->SetMaxLength(static_cast<int32_t>(kInvitNameBytes));
  FEditor->SetFontColor(0xFFE0);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { SendToName(); };
  FEditor->SetEnabled(true);
  FEditor->SetVisible(true);
  FDropButton = KitButton(new Tqel_Button(this), UiPicIndex("ivt005"), 189, 114, 17, 20,
                          [this] { ShowFriends(); });
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 58, 172, 48, 20,
                        [this] { SendToName(); });
  FCancelButton = KitButton(new Tqel_Button(this), UiPicIndex("yes002"), 145, 172, 48, 20,
                            [this] { CloseWindow(); });
  FPop = new TMorv_InvitPop(this);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  FPop->SetItemCount(static_cast<int32_t>(InvitFriends().size()));
  SetEnabled(true);
  SetVisible(true);
}

TMorv_SendInvitation::~TMorv_SendInvitation() {
  if (Morv_SendInvitation1 == this) Morv_SendInvitation1 = nullptr;
  if (FPop) {
    FreeWindowNow(FPop);
  }
}

void TMorv_SendInvitation::FocusName() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(FEditor);
  qel_MenuHandler->SetModal(true, this);
}

int32_t TMorv_SendInvitation::CountInvitationCards() {
  if (!qel_Role1) return 0;
  int32_t n = 0;
  const int32_t len = std::clamp(qel_Role1->FBagLength[3], 0, kBagSize);
  for (int32_t i = 0; i < len; ++i)
    if (qel_Role1->Bag(3)[i].ItemCode == kWeddingInvitationItem) ++n;
  return n;
}

void TMorv_SendInvitation::SendToName() {
  const std::string text = FEditor->Text;
  if (TrimText(text).empty()) {
    TellPlayerUtf8("姓名不能空白");
    return;
  }
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && text == own->GetName()) return;
  if (qel_MsgSender) qel_MsgSender->SendCode138(4, PackInvitationNames({text}));
  CloseWindow();
}

void TMorv_SendInvitation::SendToFriends() {
  const int32_t cards = CountInvitationCards();
  std::vector<std::string> names;
  for (const std::string& name : InvitFriends()) {
    if (static_cast<int32_t>(names.size()) >= std::min(cards, kMaxInvitationNames)) break;
    if (TrimText(name).empty() || name.size() > kInvitNameBytes) continue;
    names.push_back(name);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode138(4, PackInvitationNames(names));
  CloseWindow();
}

void TMorv_SendInvitation::ShowFriends() {
  FPop->SetItemCount(static_cast<int32_t>(InvitFriends().size()));
  FPop->ShowAt(Left + 50, Top + 134);
}

void TMorv_SendInvitation::ChooseFriend(int32_t index) {
  const std::vector<std::string>& friends = InvitFriends();
  if (index < 0 || index >= static_cast<int32_t>(friends.size())) return;
  // The friend file keeps its names in the traditional script; the typed
  // name and the picked one go on the wire alike.
  const std::string& name = friends[static_cast<size_t>(index)];
  FEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGB(name) : name);
  if (qel_MenuHandler && qel_MenuHandler->ScrollPopup == FPop)
    qel_MenuHandler->SetScrollPopup(nullptr);
}

void TMorv_SendInvitation::CloseWindow() {
  if (FPop && qel_MenuHandler) {
    if (qel_MenuHandler->ScrollPopup == FPop) qel_MenuHandler->SetScrollPopup(nullptr);
    if (qel_MenuHandler->IsRegistered(FPop)) qel_MenuHandler->RemoveWindow(FPop);
  }
  if (FPop) FPop->SetVisible(false);
  if (Morv_SendInvitation1 == this) Morv_SendInvitation1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_SendInvitation::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FFramePic, Left + 43, Top + 108, plat::Rect(0, 0, 130, 32), true);
  DrawUiPicRect(FFramePic, Left + 173, Top + 108, plat::Rect(118, 0, 158, 32), true);
  InvitText(Left + 46, Top + 25, 0x0841, -1, 180, plat::Utf8ToGbk("请输入收喜帖人的名字"));
}

void TMorv_SendInvitation::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const bool over =
      InvitInside(handler.MouseX, handler.MouseY, Left + 43, Top + 70, Left + 158, Top + 86);
  InvitText(Left + 43, Top + 70, over ? 0xFFFF : 0x0015, over ? 0x0015 : -1, 128,
            plat::Utf8ToGbk("(从好友名单寄出)"));
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_SendInvitation::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (InvitInside(x, y, Left + 43, Top + 70, Left + 158, Top + 86)) SendToFriends();
}

void OpenSendInvitation() {
  if (Morv_SendInvitation1) return Morv_SendInvitation1->FocusName();
  Morv_SendInvitation1 = new TMorv_SendInvitation();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_SendInvitation1);
  Morv_SendInvitation1->FocusName();
}

// ------------------------------------------------------------- result list

TMorv_RcvInvit::TMorv_RcvInvit() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add010");
  FCloseButton = new Tqel_CloseButton(this);
  KitButton(FCloseButton, UiPicIndex("cls002"), 223, 5, 16, 16, [this] { CloseWindow(); });
  FCloseButton->FLeavesWindowOpen = true;
  FUpButton = KitButton(new Tqel_Button(this), UiPicIndex("scr007"), 230, 60, 12, 12,
                        [this] { ScrollUp(); });
  FDownButton = KitButton(new Tqel_Button(this), UiPicIndex("scr008"), 230, Height - 32, 12, 12,
                          [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(231, ThumbLow(), 10, 10);
  FThumb->Direction = 1;
  FThumb->SetMinPos(ThumbLow());
  FThumb->SetMaxPos(ThumbHigh());
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  FThumb->SetEnabled(true);
  FThumb->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_RcvInvit::~TMorv_RcvInvit() {
  if (Morv_RcvInvit1 == this) Morv_RcvInvit1 = nullptr;
}

void TMorv_RcvInvit::Recount() {
  FCount = static_cast<int32_t>(FNames.size());
  FShown = std::min(FCount, kShownMax);
  FPosition = std::clamp(FPosition, 0, std::max(0, FCount - kShownMax));
  PlaceThumb();
}

void TMorv_RcvInvit::ShowSent(const std::string& body) {
  FNames.clear();
  FStatus.clear();
  FPosition = 0;
  FSelected = -1;
  const std::string ok = plat::Utf8ToGbk("成功");
  for (std::string& n : ReadInvitationNames(body)) {
    FNames.push_back(std::move(n));
    FStatus.push_back(ok);
  }
  Recount();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_RcvInvit::AddFailed(const std::string& body) {
  const std::string failed = plat::Utf8ToGbk("失败");
  for (std::string& n : ReadInvitationNames(body)) {
    FNames.push_back(std::move(n));
    FStatus.push_back(failed);
  }
  Recount();
}

void TMorv_RcvInvit::ScrollUp() {
  if (FPosition > 0) --FPosition;
  PlaceThumb();
}

void TMorv_RcvInvit::ScrollDown() {
  if (FPosition < FCount - kShownMax) ++FPosition;
  PlaceThumb();
}

void TMorv_RcvInvit::ThumbMoved() {
  if (FCount <= kShownMax) return;
  const int64_t span = ThumbHigh() - ThumbLow();
  if (span <= 0) return;
  FPosition = static_cast<int32_t>(static_cast<int64_t>(FCount - kShownMax) *
                                   (FThumb->Top - ThumbLow()) / span);
}

void TMorv_RcvInvit::PlaceThumb() {
  if (FCount <= kShownMax) {
    FThumb->Top = ThumbLow();
    return;
  }
  FThumb->Top = ThumbLow() + static_cast<int32_t>(static_cast<int64_t>(ThumbHigh() - ThumbLow()) *
                                                  FPosition / (FCount - kShownMax));
}

void TMorv_RcvInvit::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t r = 0; r < FShown; ++r) {
    const int32_t top = Top + 80 + 21 * r;
    if (InvitInside(x, y, Left + 10, top, Left + 224, top + 16)) {
      FSelected = r + FPosition;
      return;
    }
  }
}

void TMorv_RcvInvit::CloseWindow() {
  FNames.clear();
  FStatus.clear();
  if (Morv_RcvInvit1 == this) Morv_RcvInvit1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_RcvInvit::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const int32_t track = UiPicIndex("scr004");
  DrawUiPicRect(track, Left + 239, Top + 85, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(track, Left + 239, Top + 125, plat::Rect(0, 100, 10, 296), true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 22, Top + 15, 0, 0x07FF, 0, 224, 24,
                               plat::Utf8ToGbk("成功收到喜帖名单"), *qel_BackSurface, true);
  InvitText(Left + 64, Top + 50, 0xFFE0, -1, 64, plat::Utf8ToGbk("姓名"));
}

void TMorv_RcvInvit::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t r = 0; r < FShown; ++r) {
    const int32_t i = r + FPosition;
    if (i < 0 || i >= FCount) break;
    const int32_t y = Top + 80 + 21 * r;
    const bool over = InvitInside(handler.MouseX, handler.MouseY, Left + 10, y, Left + 224, y + 16);
    const uint16_t colour = over ? 0xFFE0 : 0xFFFF;
    const int32_t back = over ? 0xF800 : -1;
    InvitText(Left + 18, y, colour, back, 128, FNames[static_cast<size_t>(i)]);
    InvitText(Left + 170, y, colour, back, 48, FStatus[static_cast<size_t>(i)]);
    if (i == FSelected) {
      InvitText(Left + 18, y, 0xFFE0, -1, 128, FNames[static_cast<size_t>(i)]);
      InvitText(Left + 170, y, 0xFFE0, -1, 48, FStatus[static_cast<size_t>(i)]);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void FreeWeddingInvitations() {
  FreeMailWindowNow(std::exchange(Morv_SendInvitation1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_RcvInvit1, nullptr));
}
