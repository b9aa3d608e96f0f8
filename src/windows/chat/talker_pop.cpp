#include "windows/chat/talker_pop.h"

#include <algorithm>
#include <memory>

#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/stage_form_life.h"

Tqel_TalkerPop* qel_TalkerPop = nullptr;
Tqel_SelectTalkerForm* qel_SelectTalkerForm = nullptr;
std::function<bool(const std::string&)> qel_TalkerNameTaker;

namespace {

constexpr uint16_t kTalkerInk = 0x0841;
constexpr uint16_t kTalkerHoverText = 0x07E0, kTalkerHoverBack = 0xF800;
constexpr int32_t kTalkerRowPitch = 18;
constexpr size_t kShortNameBytes = 12;

std::unique_ptr<Tqel_TalkerPop>& StageTalkerPop() {
  static std::unique_ptr<Tqel_TalkerPop> pop;
  return pop;
}

std::unique_ptr<Tqel_SelectTalkerForm>& StageSelectTalkerForm() {
  static std::unique_ptr<Tqel_SelectTalkerForm> form;
  return form;
}

}  // namespace

// ------------------------------------------------------------ the pop-up

Tqel_TalkerPop::Tqel_TalkerPop() {
  SetBounds(341, 222, 106, 200);
  Picture = UiPicIndex("ivt006");
}

void Tqel_TalkerPop::AddTalker(int32_t id, const std::string& name) {
  for (int32_t i = 0; i < FTalkerCount; ++i)
    if (FTalkerIds[static_cast<size_t>(i)] == id) return;
  if (FTalkerCount == kMaxTalkers) {
    std::move(FTalkerNames.begin() + 1, FTalkerNames.end(), FTalkerNames.begin());
    std::move(FTalkerIds.begin() + 1, FTalkerIds.end(), FTalkerIds.begin());
    --FTalkerCount;
  }
  FTalkerNames[static_cast<size_t>(FTalkerCount)] = name;
  FTalkerIds[static_cast<size_t>(FTalkerCount)] = id;
  ++FTalkerCount;
}

int32_t Tqel_TalkerPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FTalkerCount; ++i) {
    const int32_t top = Top + 12 + kTalkerRowPitch * i;
    if (x >= Left + 8 && x < Left + 96 && y >= top && y < top + 16) return i;
  }
  return -1;
}

std::string Tqel_TalkerPop::ShortName(const std::string& name) {
  // At most 11 bytes, never half a character.
  return CutGbk(name, kShortNameBytes - 1);
}

void Tqel_TalkerPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0 || !qel_SelectTalkerForm) return;
  Tqel_Editor& editor = *qel_SelectTalkerForm->FEditor;
  editor.Clear();
  editor.SetText(FTalkerNames[static_cast<size_t>(row)]);
}

void Tqel_TalkerPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  if (qel_Chinese && qel_BackSurface)
    for (int32_t i = 0; i < FTalkerCount; ++i) {
      const bool hot = i == hovered;
      qel_Chinese->DrawText(Left + 8, Top + 12 + kTalkerRowPitch * i, 0,
                            hot ? kTalkerHoverText : kTalkerInk, hot ? kTalkerHoverBack : 0, 200,
                            15, ShortName(FTalkerNames[static_cast<size_t>(i)]), *qel_BackSurface,
                            !hot);
    }
  HitTestSelf(handler);
}

// ------------------------------------------------------------ the dialog

Tqel_SelectTalkerForm::Tqel_SelectTalkerForm() {
  SetBounds(300, 150, 205, 142);
  Picture = UiPicIndex("ivt002");
  const bool simplified = IsSimplifiedChinese(false);
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(43, 50, 100, 20);
  FEditor->SetMaxLength(kMaxNameBytes);
  FEditor->Enabled = true;
  FEditor->OnEnter = [this](uint16_t, TShiftState) { EnterPressed(); };
  FOkButton = new Tqel_ModalButton(this);
  FOkButton->SetBounds(46, 93, 48, 20);
  FOkButton->Picture = UiPicIndex(simplified ? "ivt003s" : "ivt003");
  FOkButton->OnPress = [this] { ConfirmClick(); };
  FCancelButton = new Tqel_ModalButton(this);
  FCancelButton->SetBounds(115, 93, 48, 20);
  FCancelButton->Picture = UiPicIndex(simplified ? "ivt004s" : "ivt004");
  FListButton = new Tqel_Button(this);
  FListButton->SetBounds(148, 50, 17, 20);
  FListButton->Picture = UiPicIndex("ivt005");
  FListButton->OnPress = [this] { ListButtonClick(); };
}

void Tqel_SelectTalkerForm::ResetInput() {
  FEditor->Clear();
  if (qel_MenuHandler)
    qel_MenuHandler->SetFocus(FEditor);
  else
    SetVisible(true);
}

void Tqel_SelectTalkerForm::ConfirmClick() {
  const std::string name = FEditor->Text;
  // The ship-stock window, then a shown sailing panel (the sea installs
  // the taker).
  if (qel_TalkerNameTaker && qel_TalkerNameTaker(name)) return;
  const bool barShown = qel_ControlForm && qel_ControlForm->Visible;
  if (!barShown && qel_TalkNameTaker && qel_TalkNameTaker(name)) return;
  if (barShown) qel_ControlForm->SetWhisperTargetByName(true, name);
}

void Tqel_SelectTalkerForm::EnterPressed() {
  const int32_t x = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  const int32_t y = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  FOkButton->MouseDown(0, x, y);
}

void Tqel_SelectTalkerForm::ListButtonClick() {
  ShowPopupAt(qel_TalkerPop, 0, 0);
}

void Tqel_SelectTalkerForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 40, Top + 24, 0, kTalkerInk, 0, 200, 18,
                          plat::Utf8ToGbk("请输入传音对象"), *qel_BackSurface, true);
}

void Tqel_SelectTalkerForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (UiPicOpaqueAt(Picture, handler.MouseX - Left, handler.MouseY - Top)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------ stage life

void BuildTalkerWindows() {
  BuildStageForm(StageSelectTalkerForm(), qel_SelectTalkerForm);
  BuildStageForm(StageTalkerPop(), qel_TalkerPop);
}

void FreeTalkerWindows() {
  FreeStageForm(StageTalkerPop(), qel_TalkerPop);
  FreeStageForm(StageSelectTalkerForm(), qel_SelectTalkerForm);
}
