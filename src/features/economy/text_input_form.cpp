#include "features/economy/text_input_form.h"

#include <algorithm>
#include <utility>

#include "app/shell/game_set.h"
#include "features/economy/services/service_kiosks.h"
#include "features/economy/services/service_messages.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/command/command_targets.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"

TMorv_TextInputForm* qel_MorvTextInputForm = nullptr;

namespace {

constexpr int32_t kDialogLeft = 300, kDialogTop = 170, kDialogWidth = 254, kDialogHeight = 240;
constexpr int32_t kPopLeft = 90, kPopTop = 50, kPopWidth = 140, kPopHeight = 199;
constexpr int32_t kPopOffsetX = 51, kPopOffsetY = 153;
constexpr int32_t kRowLeft = 5, kRowTop = 22, kRowPitch = 20, kRowWrap = 128;
constexpr int32_t kRowAreaLeft = 4, kRowAreaRight = 132, kRowAreaHeight = 16;
constexpr int32_t kLookUpBytes = 30, kNameBytes = 16;
constexpr uint16_t kAnswerColour = 0xFFE0;

Tqel_ModalButton* DialogButton(Tqel_Form* parent, const char* picture, int32_t x,
                               TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 180, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

void DrawLine(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
              int32_t lineHeight, const std::string& text) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, lineHeight, text, *qel_BackSurface, true);
}

std::vector<std::string> FriendNames() {
  return qel_GameSet ? qel_GameSet->FFriendNames : std::vector<std::string>();
}

std::vector<std::string> OrganisationNames() {
  std::vector<std::string> out;
  if (!qel_Orgs) return out;
  for (const auto& org : qel_Orgs->FOrgs)
    if (org) out.push_back(org->FName.Text());
  return out;
}

// The players around the own character that the online list knows.
std::vector<std::string> NamesAround() {
  std::vector<std::string> out;
  if (!qel_Mans || !qel_Players) return out;
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  qel_Mans->CollectMenAround(count, ids);
  for (uint8_t i = 0; i < count; ++i) {
    const int index = qel_Players->IndexOfPlayer(ids[i]);
    if (index < 0) continue;
    if (const Tqel_Player* p = qel_Players->GetPlayer(index)) out.push_back(p->GetName());
  }
  return out;
}

// The authorisation's names: while a grant is being asked, the friends to
// choose from; otherwise (a withdrawal) the names the server's listing
// authorised, empty ones left out.
std::vector<std::string> AuthorisedNames() {
  if (qel_ExpressViewMode == 1) return FriendNames();
  std::vector<std::string> out;
  for (const std::string& name : ExpressAuthorised())
    if (!name.empty()) out.push_back(name);
  return out;
}

}  // namespace

// ------------------------------------------------------------ the drop-down

TMorv_TextInputPop::TMorv_TextInputPop() {
  SetBounds(kPopLeft, kPopTop, kPopWidth, kPopHeight);
  Picture = UiPicIndex("quov001");
  FTrackPic = UiPicIndex("ash011");
  FScrollUp = new Tqel_Button(this);
  FScrollUp->SetBounds(122, 4, 15, 15);
  FScrollUp->Picture = UiPicIndex("npg001");
  FScrollUp->SetVisible(true);
  FScrollUp->OnPress = [this] { ScrollUp(); };
  FScrollDown = new Tqel_Button(this);
  FScrollDown->SetBounds(122, 180, 15, 15);
  FScrollDown->Picture = UiPicIndex("npg002");
  FScrollDown->SetVisible(true);
  FScrollDown->OnPress = [this] { ScrollDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(125, kThumbTop, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbBottom);
  FThumb->SetVisible(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  Enabled = true;
  SetVisible(false);
}

void TMorv_TextInputPop::SetCount(int32_t n) {
  FCount = std::max(n, 0);
  FVisibleRows = std::min(FCount, kRows);
  FScrollOffset = 0;
  SyncThumb();
}

void TMorv_TextInputPop::ScrollUp() {
  if (FScrollOffset > 0) --FScrollOffset;
  SyncThumb();
}

void TMorv_TextInputPop::ScrollDown() {
  if (FScrollOffset < FCount - kRows) ++FScrollOffset;
  SyncThumb();
}

void TMorv_TextInputPop::ThumbMoved() {
  if (FCount <= kRows) return;
  FScrollOffset = (FCount - kRows) * (FThumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TMorv_TextInputPop::SyncThumb() {
  FThumb->Top = FCount <= kRows
                    ? kThumbTop
                    : kThumbTop + (kThumbBottom - kThumbTop) * FScrollOffset / (FCount - kRows);
}

int32_t TMorv_TextInputPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowAreaLeft || x >= Left + kRowAreaRight) return -1;
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t top = Top + kRowTop + kRowPitch * i;
    if (y >= top && y < top + kRowAreaHeight) return i;
  }
  return -1;
}

void TMorv_TextInputPop::Paint() {
  DrawUiPicRect(Picture, Left, Top, TRect{0, 0, kPopWidth, kPopHeight}, false);
  DrawUiPicRect(FTrackPic, Left + 125, Top + 20, TRect{0, 0, 10, 150}, true);
  DrawUiPicRect(FTrackPic, Left + 125, Top + 170, TRect{0, 286, 10, 296}, true);
  const TMorv_TextInputForm* dialog = qel_MorvTextInputForm;
  if (!dialog || !qel_MenuHandler) return;
  const int32_t hot = RowAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const size_t entry = static_cast<size_t>(FScrollOffset + i);
    if (entry >= dialog->FEntries.size()) break;
    const bool lit = i == hot;
    DrawLine(Left + kRowLeft, Top + kRowTop + kRowPitch * i, lit ? 0x07E0 : 0x001F,
             lit ? 0xF800 : 0, kRowWrap, 15, dialog->FEntries[entry]);
  }
}

void TMorv_TextInputPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TMorv_TextInputPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && qel_MorvTextInputForm) qel_MorvTextInputForm->PickEntry(FScrollOffset + row);
}

// --------------------------------------------------------------- the dialog

TMorv_TextInputForm::TMorv_TextInputForm(TDropDownKind kind) : FKind(kind) {
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, kDialogHeight);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("ash002");
  FFramePic = UiPicIndex("yes003");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(43, 120, 150, 32);
  FEditor->CaretPic = UiPicIndex("crt007");
  FEditor->SetFontColor(kAnswerColour);
  FEditor->SetMaxLength(kind == TDropDownKind::LookUp ? kLookUpBytes : kNameBytes);
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  FDropButton = new Tqel_Button(this);
  FDropButton->SetBounds(182, 126, 17, 20);
  FDropButton->Picture = UiPicIndex("ivt005");
  FDropButton->SetVisible(true);
  FDropButton->OnPress = [this] { DropDownClick(); };
  FOkButton = DialogButton(this, "yes001", 55, [this] { OkClick(); });
  FCancelButton = DialogButton(this, "yes002", 137, [this] { CancelClick(); });
  Enabled = true;
  SetVisible(true);
  FDropDown = new TMorv_TextInputPop();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FDropDown);
  FillEntries();
  FDropDown->SetCount(static_cast<int32_t>(FEntries.size()));
}

TMorv_TextInputForm::~TMorv_TextInputForm() {
  if (qel_MorvTextInputForm == this) qel_MorvTextInputForm = nullptr;
  // A dialog freed without being closed takes its drop-down along.
  if (!FClosed && FDropDown) {
    FreeWindowNow(FDropDown);
  }
}

void TMorv_TextInputForm::FillEntries() {
  switch (FKind) {
    case TDropDownKind::Free:
      FEntries.clear();
      break;
    case TDropDownKind::Organisations:
      FEntries = OrganisationNames();
      break;
    case TDropDownKind::Friends:
      FEntries = FriendNames();
      break;
    case TDropDownKind::MenAround:
      FEntries = NamesAround();
      break;
    case TDropDownKind::LookUp:
      FEntries = ReadLookUpNames();
      break;
    case TDropDownKind::Places:
      FEntries = PlaceNames(FPlaceCategory);
      break;
    case TDropDownKind::Authorised:
      FEntries = AuthorisedNames();
      break;
  }
}

void TMorv_TextInputForm::Ask(const std::string& prompt, TDropDownAnswer answer) {
  FEditor->SetAlignment(0);
  FEditor->SetNumericOnly(0);
  FEditor->Clear();
  FAnswer = std::move(answer);
  FPrompt = prompt;
  const auto length = static_cast<int32_t>(prompt.size());
  FPromptX = length < kPromptWidth ? 18 + 4 * (kPromptWidth - length) : 18;
  FPromptY = 24;
  FOkButton->Pressed = 0;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_TextInputForm::OkClick() {
  if (FClosed || !FAnswer) return;
  const std::string text = FEditor->Text;
  TDropDownAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  CloseDialog();
  answer(true, text);
}

void TMorv_TextInputForm::CancelClick() {
  if (FClosed) return;
  TDropDownAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (answer) answer(false, std::string());
  CloseDialog();
}

void TMorv_TextInputForm::CloseDialog() {
  if (FClosed) return;
  FClosed = true;
  FEntries.clear();
  FAnswer = nullptr;
  if (qel_MorvTextInputForm == this) qel_MorvTextInputForm = nullptr;
  DropWindow(std::exchange(FDropDown, nullptr), TCloseModal::IfHeld, TUnmanaged::Free);
  DropWindow(this);
}

void TMorv_TextInputForm::DropDownClick() {
  if (FClosed || !FDropDown) return;
  FDropDown->SetVisible(true);
  ShowPopupAt(FDropDown, Left + kPopOffsetX, Top + kPopOffsetY);
  if (FKind != TDropDownKind::Places) return;
  FEntries = PlaceNames(FPlaceCategory);
  if (!FEntries.empty()) FEditor->SetText(FEntries.front());
  FDropDown->SetCount(static_cast<int32_t>(FEntries.size()));
}

void TMorv_TextInputForm::PickEntry(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= FEntries.size()) return;
  FEditor->SetText(FEntries[static_cast<size_t>(index)]);
}

int32_t TMorv_TextInputForm::CategoryAt(int32_t x, int32_t y) const {
  if (FKind != TDropDownKind::Places) return -1;
  for (int32_t c = 0; c < kPlaceCategories; ++c) {
    const TPlaceLabel& l = kPlaceLabels[static_cast<size_t>(c)];
    const auto width = static_cast<int32_t>(8 * plat::Utf8ToGbk(l.Utf8).size());
    if (x >= l.X && x < l.X + width && y >= l.Y && y < l.Y + 14) return c;
  }
  return -1;
}

void TMorv_TextInputForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t c = CategoryAt(x, y);
  if (c < 0) return;
  FPlaceCategory = static_cast<uint8_t>(c);
  DropDownClick();
}

void TMorv_TextInputForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FFramePic, Left + 43, Top + 128, TRect{0, 0, 130, 32}, true);
  DrawUiPicRect(FFramePic, Left + 173, Top + 128, TRect{118, 0, 158, 32}, true);
  DrawLine(Left + FPromptX, Top + FPromptY, FPromptColour, FPromptBack, 208, 18, FPrompt);
  if (FKind != TDropDownKind::Places || !qel_MenuHandler) return;
  const int32_t hot = CategoryAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  for (int32_t c = 0; c < kPlaceCategories; ++c) {
    const TPlaceLabel& l = kPlaceLabels[static_cast<size_t>(c)];
    uint16_t colour = 0x0841, back = 0;
    if (c == FPlaceCategory) {
      colour = 0x001F, back = 0x07E0;
    } else if (c == hot) {
      colour = 0x001F, back = 0xFFE0;
    }
    DrawLine(l.X, l.Y, colour, back, 200, 14, plat::Utf8ToGbk(l.Utf8));
  }
}

void TMorv_TextInputForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// -------------------------------------------------------------- the service

TTextInputDialogs::TTextInputDialogs() {
  if (!qel_DropDownTextInput) qel_DropDownTextInput = this;
}

TTextInputDialogs::~TTextInputDialogs() {
  Close();
  if (qel_DropDownTextInput == this) qel_DropDownTextInput = nullptr;
}

bool TTextInputDialogs::Ask(TDropDownKind kind, const std::string& prompt, TDropDownAnswer answer) {
  // One dialog at a time: a second asker is refused rather than handed the
  // first one's answer.
  if (qel_MorvTextInputForm || !qel_MenuHandler) return false;
  auto* dialog = new TMorv_TextInputForm(kind);
  qel_MorvTextInputForm = dialog;
  qel_MenuHandler->AddWindow(dialog);
  dialog->Ask(prompt, std::move(answer));
  return true;
}

void TTextInputDialogs::SetEntries(const std::vector<std::string>& entries) {
  TMorv_TextInputForm* dialog = qel_MorvTextInputForm;
  if (!dialog || dialog->FKind != TDropDownKind::Free) return;
  dialog->FEntries = entries;
  dialog->FDropDown->SetCount(static_cast<int32_t>(entries.size()));
}

void TTextInputDialogs::LockEditor() {
  if (qel_MorvTextInputForm && qel_MorvTextInputForm->FEditor)
    qel_MorvTextInputForm->FEditor->Editable = false;
}

void TTextInputDialogs::Prefill(const std::string& text) {
  if (qel_MorvTextInputForm && qel_MorvTextInputForm->FEditor) qel_MorvTextInputForm->FEditor->SetText(text);
}

Tqel_GrBasic* TTextInputDialogs::Dialog() const {
  return qel_MorvTextInputForm;
}

Tqel_GrBasic* TTextInputDialogs::DropDown() const {
  return qel_MorvTextInputForm ? qel_MorvTextInputForm->FDropDown : nullptr;
}

const Tqel_GrBasic* TTextInputDialogs::DropDownThumb() const {
  const Tqel_GrBasic* drop = DropDown();
  return drop ? static_cast<const TMorv_TextInputPop*>(drop)->FThumb : nullptr;
}

void TTextInputDialogs::Close() {
  if (TMorv_TextInputForm* dialog = qel_MorvTextInputForm) dialog->CancelClick();
}
