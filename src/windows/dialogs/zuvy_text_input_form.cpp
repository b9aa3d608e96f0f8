#include "windows/dialogs/zuvy_text_input_form.h"

#include <algorithm>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "world/lists/sect_org_lists.h"

Tzuvy_TextInputForm* qel_ZuvyTextInputForm = nullptr;
std::function<std::vector<TFriendPick>()> qel_FriendPickSource;

namespace {

constexpr uint16_t kNamePromptColour = 0x0841;
constexpr uint16_t kNameTextColour = 0xFFE0;
constexpr uint16_t kNameMarkColour = 0x07E0;
constexpr int32_t kNameDialogBytes = 16;
constexpr int32_t kNamePromptChars = 20;

void NameDialogText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, 18, text, *qel_BackSurface, true);
}

Tqel_Button* NameDialogButton(Tqel_Button* b, const char* picture, int32_t x, int32_t y, int32_t w,
                              int32_t h, TNotifyEvent press) {
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

// Every listed organisation's name, in slot order.
std::vector<TFriendPick> OrgNamePicks() {
  std::vector<TFriendPick> out;
  if (!qel_Orgs) return out;
  for (int i = 0; i < Tqel_OrgManager::kMaxOrgs; ++i)
    if (const Tqel_Organization* org = qel_Orgs->GetOrg(i)) out.emplace_back(org->FName.Text(), std::string());
  return out;
}

}  // namespace

// ------------------------------------------------------------- pick list

Tzuvy_NamePickList::Tzuvy_NamePickList(Tzuvy_TextInputForm* owner) : FOwner(owner) {
  SetBounds(0, 0, 200, kPageRows * kRowHeight + 40);
  Picture = UiPicIndex("add007");
  FUpButton =
      NameDialogButton(new Tqel_Button(this), "lvr008", 182, 6, 12, 12, [this] { PageUp(); });
  FDownButton = NameDialogButton(new Tqel_Button(this), "lvr009", 182, Height - 22, 12, 12,
                                 [this] { PageDown(); });
  SetEnabled(true);
  SetVisible(false);
}

void Tzuvy_NamePickList::PageUp() {
  FTop = std::max(0, FTop - kPageRows);
}

void Tzuvy_NamePickList::PageDown() {
  if (FTop + kPageRows < static_cast<int32_t>(FNames.size())) FTop += kPageRows;
}

void Tzuvy_NamePickList::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const int32_t end = std::min<int32_t>(FTop + kPageRows, static_cast<int32_t>(FNames.size()));
  for (int32_t i = FTop; i < end; ++i) {
    const int32_t y = Top + 10 + kRowHeight * (i - FTop);
    const TFriendPick& p = FNames[static_cast<size_t>(i)];
    NameDialogText(Left + 10, y, kNameTextColour, 130, p.first);
    NameDialogText(Left + 140, y, kNameMarkColour, 60, p.second);
  }
}

void Tzuvy_NamePickList::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tzuvy_NamePickList::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x < Left + 10 || x >= Left + 180 || y < Top + 10) return;
  const int32_t row = (y - Top - 10) / kRowHeight;
  const int32_t at = FTop + row;
  if (!FOwner || row >= kPageRows || at >= static_cast<int32_t>(FNames.size())) return;
  FOwner->PickName(FNames[static_cast<size_t>(at)].first);
}

// ------------------------------------------------------------- dialog

Tzuvy_TextInputForm::Tzuvy_TextInputForm() {
  SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add001");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(12, 107, 140, 32);
  FEditor->Picture = UiPicIndex("yes003");
  FEditor->CaretPic = UiPicIndex("crt007");
  FEditor->SetFontColor(kNameTextColour);
  FEditor->SetMaxLength(kNameDialogBytes);
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  FListButton =
      NameDialogButton(new Tqel_Button(this), "lvr006", 161, 114, 16, 20, [this] { ToggleList(); });
  FOkButton = static_cast<Tqel_ModalButton*>(NameDialogButton(
      new Tqel_ModalButton(this), "yes001", 30, 149, 48, 20, [this] { OkClick(); }));
  FCancelButton = static_cast<Tqel_ModalButton*>(NameDialogButton(
      new Tqel_ModalButton(this), "yes002", 112, 149, 48, 20, [this] { CancelClick(); }));
  SetEnabled(true);
  SetVisible(false);
}

// A global never outlives its window.
Tzuvy_TextInputForm::~Tzuvy_TextInputForm() {
  if (qel_ZuvyTextInputForm == this) qel_ZuvyTextInputForm = nullptr;
  FreeWindowNow(FList);
}

void Tzuvy_TextInputForm::AskName(const std::string& prompt, int kind, TNameAnswer answer) {
  FListOpen = false;
  FPickedName.clear();
  if (FList) {
    FList->FTop = 0;
    FList->SetVisible(false);
  }
  FKind = kind;
  FUseCallerNames = false;
  FCallerNames.clear();
  FPrompt = prompt;
  const auto n = static_cast<int32_t>(std::min<size_t>(prompt.size(), 1000));
  FPromptX = n < kNamePromptChars ? 18 + 4 * (kNamePromptChars - n) : 18;
  FEditor->SetAlignment(0);
  FEditor->SetNumericOnly(0);
  FEditor->Clear();
  FEditor->SetLeft(kind == kPlainKind ? 20 : 12);
  FListButton->SetVisible(kind != kPlainKind);
  FOkButton->Pressed = 0;
  FCancelButton->Pressed = 0;
  FAnswer = std::move(answer);
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tzuvy_TextInputForm::ToggleList() {
  // A press beside the open list closes it as the pop-up it is, so it is
  // open only while shown.
  FListOpen = !(FListOpen && FList && FList->Visible);
  if (!FListOpen) return HideList();
  if (!FList) {
    FList = new Tzuvy_NamePickList(this);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FList);
  }
  if (FUseCallerNames)
    FList->FNames = FCallerNames;
  else if (FKind == kOrgKind)
    FList->FNames = OrgNamePicks();
  else
    FList->FNames = qel_FriendPickSource ? qel_FriendPickSource() : std::vector<TFriendPick>();
  FList->FTop = 0;
  FList->Left = Left + 200;
  FList->Top = std::max(0, Top - 100);
  // As the window manager's pop-up it takes presses while the dialog is
  // modal (a plain window beside a modal one gets none).
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(FList);
}

void Tzuvy_TextInputForm::SetListNames(std::vector<TFriendPick> names) {
  FCallerNames = std::move(names);
  FUseCallerNames = true;
}

void Tzuvy_TextInputForm::PickName(const std::string& name) {
  FEditor->SetText(name);
  if (IsSimplifiedChinese(false)) FPickedName = name;
  FListOpen = false;
  HideList();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
}

void Tzuvy_TextInputForm::HideList() {
  if (!FList || !qel_MenuHandler) return;
  if (qel_MenuHandler->Popup == FList) qel_MenuHandler->Popup = nullptr;
  qel_MenuHandler->QueueHide(FList);
}

void Tzuvy_TextInputForm::OkClick() {
  Finish(true);
}

void Tzuvy_TextInputForm::CancelClick() {
  Finish(false);
}

void Tzuvy_TextInputForm::Finish(bool ok) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  HideList();
  FListOpen = false;
  // One answer a question; the answer may ask again.
  TNameAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  // The simplified-script edition passes a picked name as the list holds
  // it and converts a typed one to the traditional script.
  std::string text;
  if (ok) {
    if (!IsSimplifiedChinese(false))
      text = FEditor->Text;
    else if (!FPickedName.empty())
      text = FPickedName;
    else
      text = GBToBig5(FEditor->Text, true);
  }
  FPickedName.clear();
  if (answer) answer(ok, text);
}

void Tzuvy_TextInputForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  NameDialogText(Left + FPromptX, Top + 24, kNamePromptColour, 160, FPrompt);
}

void Tzuvy_TextInputForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
