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
#include "windows/dialogs/zuvy_air_light_list.h"
#include "world/lists/sect_org_lists.h"

Tzuvy_TextInputForm* qel_ZuvyTextInputForm = nullptr;
std::function<std::vector<TFriendPick>()> qel_FriendPickSource;

namespace {

constexpr uint16_t kNamePromptColour = 0x0841;
constexpr uint16_t kNameTextColour = 0xFFE0;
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
  FEditor->OnEnter = [this](uint16_t, TShiftState) { EnterPressed(); };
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

void Tzuvy_TextInputForm::Ask(const std::string& prompt, int kind, TNameAnswer answer) {
  ResetList();
  FPickedName.clear();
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

void Tzuvy_TextInputForm::ResetList() {
  FListOpen = false;
  if (!FList) return;
  FList->FChosen = 0;
  FList->FFirst = 0;
  FList->SyncThumb();
}

void Tzuvy_TextInputForm::ToggleList() {
  const bool wasOpen = FListOpen;
  FListOpen = !FListOpen;
  if (wasOpen) return HideList();
  if (!FList) {
    FList = new Tzuvy_AirLightList("add007");
    FList->FOnPick = [this](int32_t item) { NamePicked(item); };
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FList);
  }
  FList->Left = Left + 200;
  FList->Top = Top - 100;
  FList->FPageSize = kListPageSize;
  if (FKind == kOrgKind) {
    FillOrgNames();
    FList->FTwoColumns = false;
  } else {
    FillFriendNames();
    FList->FTwoColumns = true;
  }
  FList->Open(kNamePickKind);
}

void Tzuvy_TextInputForm::FillFriendNames() {
  if (!FList) return;
  FList->FItems.clear();
  FList->FSecond.clear();
  const std::vector<TFriendPick> names =
      FUseCallerNames ? FCallerNames
                      : qel_FriendPickSource ? qel_FriendPickSource() : std::vector<TFriendPick>();
  for (const auto& [name, mark] : names) {
    FList->FItems.push_back(name);
    FList->FSecond.push_back(mark);
  }
}

void Tzuvy_TextInputForm::FillOrgNames() {
  if (!FList) return;
  FList->FItems.clear();
  FList->FSecond.clear();
  for (const auto& [name, mark] : FUseCallerNames ? FCallerNames : OrgNamePicks()) {
    FList->FItems.push_back(name);
    FList->FSecond.push_back(mark);
  }
}

void Tzuvy_TextInputForm::SetListNames(std::vector<TFriendPick> names) {
  FCallerNames = std::move(names);
  FUseCallerNames = true;
}

void Tzuvy_TextInputForm::NamePicked(int32_t item) {
  if (!FList || item < 0 || item >= static_cast<int32_t>(FList->FItems.size())) return;
  const std::string& name = FList->FItems[static_cast<size_t>(item)];
  // The list holds the names as the server and the friend file keep them;
  // the simplified edition shows its own script in the editor and passes
  // the name on as the list holds it.
  if (IsSimplifiedChinese(false)) {
    FEditor->SetText(Big5ToGB(name));
    FPickedName = name;
  } else {
    FEditor->SetText(name);
    FPickedName.clear();
  }
  FListOpen = false;
  FList->Close();
}

void Tzuvy_TextInputForm::HideList() {
  if (FList) FList->Close();
}

void Tzuvy_TextInputForm::EnterPressed() {
  // The same press as a click: the button runs OK and hides the dialog.
  FOkButton->MouseDown({}, FOkButton->Left, FOkButton->Top);
}

void Tzuvy_TextInputForm::OkClick() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  FListOpen = false;
  std::string text;
  if (!IsSimplifiedChinese(false))
    text = FEditor->Text;
  else if (!FPickedName.empty())
    text = FPickedName;
  else
    text = GBToBig5(FEditor->Text, true);
  FPickedName.clear();
  // One answer a question; the answer may ask again.
  TNameAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (answer) answer(true, text);
  HideList();
}

void Tzuvy_TextInputForm::CancelClick() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  FListOpen = false;
  FPickedName.clear();
  TNameAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (answer) answer(false, std::string());
  HideList();
}

void Tzuvy_TextInputForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  NameDialogText(Left + FPromptX, Top + 24, kNamePromptColour, 160, FPrompt);
}

void Tzuvy_TextInputForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
