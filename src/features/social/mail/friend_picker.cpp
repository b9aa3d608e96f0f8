#include "features/social/mail/friend_picker.h"

#include <algorithm>
#include <utility>

#include "app/shell/game_set.h"
#include "features/social/mail/mail_edit_form.h"
#include "features/social/mail/mail_forms.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"

Tquov_FriListForm* Pelk_FriList = nullptr;
Tquov_MailListForm* Pelk_SavedMailList = nullptr;
std::vector<uint8_t> Pelk_FriendMarks;
std::string Pelk_SavedTitle;
std::string Pelk_SavedBody;

namespace {

constexpr uint16_t kHeading = 0x07FF;

void PickText(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t width = 224,
          bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, 0, width, 24, text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, 0, width, 20, text, *qel_BackSurface, true);
}

bool InRow(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

Tqel_Button* PickButton(Tqel_GrBasic* parent, const char* pic, int32_t x, int32_t y, int32_t size,
                        TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, size, size);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

}  // namespace

// ------------------------------------------------------------- frame

TMailPickForm::TMailPickForm(int32_t upTop, int32_t thumbTop, int32_t thumbLow,
                             int32_t thumbHigh) {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  Picture = UiPicIndex("add010");
  FTrack = UiPicIndex("scr004");
  FCloseButton = PickButton(this, "cls002", 223, 5, 16, [this] { CloseWindow(); });
  FUpButton = PickButton(this, "scr007", 230, upTop, 12, [this] { ScrollUp(); });
  FDownButton = PickButton(this, "scr008", 230, Height - 32, 12, [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(231, thumbTop, 10, 10);
  FThumb->Direction = 1;
  FThumb->SetMinPos(thumbLow);
  FThumb->SetMaxPos(thumbHigh);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  FThumb->SetEnabled(true);
  FThumb->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

void TMailPickForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TMailPickForm::ScrollUp() {
  if (FTopRow <= 0) return;
  --FTopRow;
  SyncThumb();
}

void TMailPickForm::ScrollDown() {
  if (FTopRow >= RowCount() - kShownRows) return;
  ++FTopRow;
  SyncThumb();
}

void TMailPickForm::ThumbMoved() {
  if (RowCount() <= kShownRows) return;
  FTopRow = KitTopForThumb(FThumb->Top, FThumb->MinPos, FThumb->MaxPos, RowCount(), kShownRows);
}

void TMailPickForm::SyncThumb() {
  FThumb->Top = KitThumbForTop(FTopRow, FThumb->MinPos, FThumb->MaxPos, RowCount(), kShownRows);
}

void TMailPickForm::EndModal() {
  DropWindow(this, TCloseModal::Always);
}

// ------------------------------------------------------------- friends

Tquov_FriListForm::Tquov_FriListForm() : TMailPickForm(60, 78, 78, 350 - 50) {
  Pelk_FriendMarks.clear();
}

Tquov_FriListForm::~Tquov_FriListForm() {
  if (Pelk_FriList == this) Pelk_FriList = nullptr;
}

void Tquov_FriListForm::FillFriends() {
  FNames.clear();
  FOnline.clear();
  const std::string online = plat::Utf8ToGbk("上线中");
  if (qel_GameSet) {
    for (const std::string& name : qel_GameSet->FFriendNames) {
      FNames.push_back(name);
      const bool on = qel_Players && qel_Players->IndexOfPlayerName(name) >= 0;
      FOnline.push_back(on ? online : std::string());
    }
  }
  Pelk_FriendMarks.assign(FNames.size(), 0);
  FTopRow = 0;
  FLastClicked = -1;
  FShownRows = std::min<int32_t>(RowCount(), kShownRows);
  SyncThumb();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

std::string Tquov_FriListForm::RemoveRecipient(const std::string& list, const std::string& name) {
  if (list.empty() || name.empty()) return list;
  const size_t at = list.find(name);
  if (at == std::string::npos) return list;
  std::string out = list;
  out.erase(at, std::min(name.size() + 1, out.size() - at));
  return out;
}

void Tquov_FriListForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t r = 0; r < FShownRows; ++r) {
    const int32_t top = Top + 80 + 21 * r;
    if (!InRow(x, y, Left + 10, top, Left + 224, top + 16)) continue;
    const int32_t i = FTopRow + r;
    if (i < 0 || i >= RowCount() || static_cast<size_t>(i) >= Pelk_FriendMarks.size()) return;
    const auto at = static_cast<size_t>(i);
    FLastClicked = i;
    Pelk_FriendMarks[at] ^= 1;
    if (Pelk_FriendMarks[at] == 1)
      Pelk_MailRecipients += FNames[at] + ",";
    else
      Pelk_MailRecipients = RemoveRecipient(Pelk_MailRecipients, FNames[at]);
    if (FComposer) FComposer->FRecipient->SetText(Pelk_MailRecipients);
    return;
  }
}

void Tquov_FriListForm::CloseWindow() {
  FNames.clear();
  FOnline.clear();
  if (FComposer && FComposer->FRecipient->Text.empty()) FComposer->FRecipient->Editable = true;
  FComposer = nullptr;
  if (Pelk_FriList == this) Pelk_FriList = nullptr;
  EndModal();
}

void Tquov_FriListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FTrack, Left + 239, Top + 85, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(FTrack, Left + 239, Top + 125, plat::Rect(0, 100, 10, 297), true);
  PickText(Left + 76, Top + 15, kHeading, plat::Utf8ToGbk("线上好友"), 200, true);
  PickText(Left + 64, Top + 50, kMailYellow, plat::Utf8ToGbk("姓名"));
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t r = 0; r < FShownRows; ++r) {
    const int32_t i = FTopRow + r;
    if (i >= RowCount()) break;
    const auto at = static_cast<size_t>(i);
    const int32_t top = Top + 80 + 21 * r;
    const bool hovered = i != FLastClicked && InRow(mx, my, Left + 10, top, Left + 224, top + 16);
    const bool chosen = at < Pelk_FriendMarks.size() && Pelk_FriendMarks[at] != 0;
    const uint16_t colour = hovered || chosen ? kMailYellow : kMailWhite;
    PickText(Left + 18, top, colour, FNames[at], 128);
    PickText(Left + 150, top, colour, FOnline[at], 72);
  }
}

// ------------------------------------------------------------- saved letters

Tquov_MailListForm::Tquov_MailListForm() : TMailPickForm(32, 35, 45, 306) {
  Pelk_FriendMarks.clear();
}

Tquov_MailListForm::~Tquov_MailListForm() {
  if (Pelk_SavedMailList == this) Pelk_SavedMailList = nullptr;
}

int32_t Tquov_MailListForm::RowCount() const {
  return FComposer ? static_cast<int32_t>(FComposer->FSaved.size()) : 0;
}

void Tquov_MailListForm::OpenFor(TPelk_EditMailForm& composer) {
  FComposer = &composer;
  FTopRow = 0;
  SyncThumb();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_MailListForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!FComposer) return;
  const auto& saved = FComposer->FSaved;
  // The rows are walked from the top one, eleven at most; each walked copy
  // becomes the last examined one, up to the row that holds the point.
  for (int32_t r = 0; r < kPressRows; ++r) {
    const int32_t i = FTopRow + r;
    if (i >= RowCount()) return;
    const TMailCopy& copy = saved[static_cast<size_t>(i)];
    Pelk_SavedTitle = copy.Subject;
    Pelk_SavedBody = copy.Body;
    const int32_t top = Top + 70 + 20 * r;
    const auto right = static_cast<int32_t>(10 * copy.Subject.size());
    if (!InRow(x, y, Left + 10, top, Left + right, top + 18)) continue;
    if (FComposer->FSavedOpen == 1) FComposer->FMemo->SetText(Pelk_SavedBody);
    return;
  }
}

void Tquov_MailListForm::CloseWindow() {
  if (FComposer) FComposer->FSavedOpen = 0;
  FComposer = nullptr;
  if (Pelk_SavedMailList == this) Pelk_SavedMailList = nullptr;
  EndModal();
}

void Tquov_MailListForm::Paint() {
  if (!FComposer || FComposer->FSavedOpen == 0) return;
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FTrack, Left + 239, Top + 43, true);
  PickText(Left + 76, Top + 15, kHeading, plat::Utf8ToGbk("存档信件"), 200, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t r = 0; r < kShownRows; ++r) {
    const int32_t i = FTopRow + r;
    if (i >= RowCount()) break;
    const std::string& subject = FComposer->FSaved[static_cast<size_t>(i)].Subject;
    const int32_t top = Top + 70 + 20 * r;
    const auto right = static_cast<int32_t>(10 * subject.size());
    const bool hovered = InRow(mx, my, Left + 10, top, Left + right, top + 18);
    PickText(Left + 10, top, hovered ? kMailYellow : kMailWhite, subject, 230);
  }
}

// ------------------------------------------------------------- owners

void OpenFriendPickerFor(TPelk_EditMailForm& composer) {
  if (Pelk_FriList) Pelk_FriList->CloseWindow();
  Pelk_FriList = new Tquov_FriListForm();
  Pelk_FriList->FComposer = &composer;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Pelk_FriList);
  Pelk_FriList->FillFriends();
}

void OpenSavedLettersFor(TPelk_EditMailForm& composer) {
  if (!Pelk_SavedMailList) {
    Pelk_SavedMailList = new Tquov_MailListForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Pelk_SavedMailList);
  }
  Pelk_SavedMailList->OpenFor(composer);
}

void CloseMailHelpersOf(TPelk_EditMailForm* composer) {
  if (Pelk_FriList && Pelk_FriList->FComposer == composer) Pelk_FriList->CloseWindow();
  if (Pelk_SavedMailList && Pelk_SavedMailList->FComposer == composer)
    Pelk_SavedMailList->CloseWindow();
}

void DetachMailHelpersOf(TPelk_EditMailForm* composer) {
  if (Pelk_FriList && Pelk_FriList->FComposer == composer) Pelk_FriList->FComposer = nullptr;
  if (Pelk_SavedMailList && Pelk_SavedMailList->FComposer == composer)
    Pelk_SavedMailList->FComposer = nullptr;
}

void FreeMailHelpers() {
  FreeMailWindowNow(std::exchange(Pelk_FriList, nullptr));
  FreeMailWindowNow(std::exchange(Pelk_SavedMailList, nullptr));
}
