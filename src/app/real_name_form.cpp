#include "app/real_name_form.h"

#include <string>

#include "app/login_forms.h"
#include "app/stage_ctrl.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/id_number.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"

Tqel_MonthCardForm3* qel_MonthCardForm3 = nullptr;

namespace {

constexpr uint16_t kEditorTextColour = 0xFFE0;
constexpr uint16_t kLabelColour = 0x0841;
constexpr int32_t kEditorMaxBytes = 18;
constexpr uint8_t kEditorFontType = 0;
// Shorter names are refused before anything is checked or sent.
constexpr size_t kMinNameBytes = 4;
constexpr size_t kIdNumberBytes = 18;
// The registration travels as a login request of its own kind.
constexpr uint8_t kLoginRequest = 1;
constexpr uint8_t kLoginKindRegistration = 1;
// The background picture is drawn a second time, in part, at this screen x:
// the panel is wider than the window's own bounds.
constexpr int32_t kStripScreenX = 480;
constexpr int32_t kStripFirstColumn = 180;
constexpr int32_t kStripColumns = 80;
constexpr int32_t kStripRows = 240;

const std::string& Gbk(const char* utf8, std::string& slot) {
  if (slot.empty()) slot = plat::Utf8ToGbk(utf8);
  return slot;
}

const std::string& RefusalText() {
  static std::string s;
  return Gbk(kRealNameRefusal, s);
}

const std::string& MinorText() {
  static std::string s;
  return Gbk(kMinorRefusal, s);
}

int32_t Pic(const std::string& name) {
  return LoginRoadPic(name);
}

template <typename E>
E* MakeEditor(Tqel_GrBasic* parent, int32_t top) {
  E* e = new E(parent);
  e->SetBounds(28, top, 152, 32);
  e->Picture = Pic("cwugon26");
  e->CaretPic = Pic("crt007");
  e->SetMaxLength(kEditorMaxBytes);
  e->SetFontType(kEditorFontType);
  e->SetFontColor(kEditorTextColour);
  e->SetBackColor(0);
  e->SetVisible(true);
  return e;
}

template <typename B>
B* MakeButton(Tqel_GrBasic* parent, int32_t left, const char* picture) {
  return AddPictureButton<B>(parent, left, 186, 48, 20, Pic(picture));
}

void Focus(Tqel_GrBasic* control) {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(control);
}

// The refusal messages reach the form through the global, so a close that
// comes after the form has gone does nothing.
void ResetLiveForm() {
  if (qel_MonthCardForm3) qel_MonthCardForm3->Reset();
}

}  // namespace

Tqel_MonthCardForm3::Tqel_MonthCardForm3() {
  SetBounds(242, 188, 254, 240);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = Pic("add002");
  FNameEditor = MakeEditor<Tqel_Editor>(this, 80);
  FIdEditor = MakeEditor<Tqel_PasswdEditor>(this, 134);
  FOkButton = MakeButton<Tqel_ModalButton>(this, 148, "m9_002");
  FCancelButton = MakeButton<Tqel_Button>(this, 35, "m9_001");
  FOkButton->OnPress = [this] { Submit(); };
  FCancelButton->OnPress = [this] { Reset(); };
  FNameEditor->OnEnter = [this](uint16_t, TShiftState) { Focus(FIdEditor); };
  FNameEditor->OnTab = FNameEditor->OnEnter;
  FIdEditor->OnTab = [this](uint16_t, TShiftState) { Focus(FNameEditor); };
}

Tqel_MonthCardForm3::~Tqel_MonthCardForm3() {
  ClearEditors();
  if (qel_MonthCardForm3 == this) qel_MonthCardForm3 = nullptr;
}

void Tqel_MonthCardForm3::ClearEditors() {
  if (FNameEditor) FNameEditor->Clear();
  if (FIdEditor) FIdEditor->Clear();
}

void Tqel_MonthCardForm3::Reset() {
  ClearEditors();
  if (!qel_MenuHandler) {
    SetVisible(true);
    return;
  }
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetFocus(FNameEditor);
  qel_MenuHandler->SetModal(true, this);
}

void Tqel_MonthCardForm3::Submit() {
  std::string name = UpperGbk(FNameEditor->Text);
  std::string number = UpperGbk(FIdEditor->Text);
  const uint8_t verdict = (name.size() < kMinNameBytes || number.size() != kIdNumberBytes)
                              ? static_cast<uint8_t>(kIdBadLength)
                              : CheckIdNumber(number);
  if (verdict == kIdAccepted) {
    std::string sentName = StripSpacesLower(name);
    std::string sentNumber = StripSpacesLower(number);
    TNetCommon_Write w;
    w.WriteByte(kLoginRequest);
    w.WriteByte(kLoginKindRegistration);
    w.WriteString(sentName);
    w.WriteString(sentNumber);
    if (qel_Commute) qel_Commute->Send(w.Data());
    // Zeros written over the writer's own buffer (a cleared string keeps its
    // storage) before it is let go.
    const size_t sent = w.Data().size();
    w.Clear();
    w.WriteRaw(std::string(sent, '\0'));
    w.Clear();
    WipeText(sentName);
    WipeText(sentNumber);
  } else if (verdict == kIdMinor) {
    SharedMessageForm().ShowTextThen(MinorText(), [] {
      if (qel_StageCtrl) qel_StageCtrl->QuitGame();
    });
  } else {
    SharedMessageForm().ShowTextThen(RefusalText(), ResetLiveForm);
  }
  WipeText(name);
  WipeText(number);
  ClearEditors();
}

void Tqel_MonthCardForm3::Close() {
  ClearEditors();
  if (!qel_MenuHandler) {
    SetVisible(false);
    return;
  }
  // Another window may have taken the modal role meanwhile; that one keeps it.
  if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
  qel_MenuHandler->SetWindowVisible(this, false);
}

void Tqel_MonthCardForm3::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(Picture, kStripScreenX, Top,
                plat::Rect(kStripFirstColumn, 0, kStripFirstColumn + kStripColumns, kStripRows),
                true);
  if (!qel_Chinese || !qel_BackSurface) return;
  static std::string title, prompt, nameLabel, numberLabel;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 20, Top + 18, 0, kLabelColour, 0, 280, 18,
                             Gbk("网络游戏防沉迷登记系统", title), s, true);
  qel_Chinese->DrawText(Left + 60, Top + 46, 0, kLabelColour, 0, 180, 18,
                        Gbk("请认真填写以下资料", prompt), s, true);
  qel_Chinese->DrawText(Left + 14, Top + 70, 0, kLabelColour, 0, 192, 18,
                        Gbk("真实姓名:", nameLabel), s, true);
  qel_Chinese->DrawText(Left + 14, Top + 124, 0, kLabelColour, 0, 192, 18,
                        Gbk("身份证号:", numberLabel), s, true);
}

void Tqel_MonthCardForm3::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- the one form

void OpenRealNameForm() {
  if (!qel_MonthCardForm3) {
    qel_MonthCardForm3 = new Tqel_MonthCardForm3();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MonthCardForm3);
  }
  qel_MonthCardForm3->Reset();
}

void CloseAndForgetRealNameForm() {
  Tqel_MonthCardForm3* form = qel_MonthCardForm3;
  if (!form) return;
  qel_MonthCardForm3 = nullptr;
  form->Close();
  // The form may be in the middle of the frame's input or paint.
  DropWindow(form, TCloseModal::IfHeld, TUnmanaged::Free);
}

void FreeRealNameForm() {
  Tqel_MonthCardForm3* form = qel_MonthCardForm3;
  if (!form) return;
  qel_MonthCardForm3 = nullptr;
  FreeWindowNow(form);
}

// ------------------------------------------------ the stage controller's side

void Tqel_StageCtrl::ShowRealNameForm() {
  OpenRealNameForm();
}

void Tqel_StageCtrl::ResetRealNameForm() {
  ResetLiveForm();
}

void Tqel_StageCtrl::CloseRealNameForm() {
  CloseAndForgetRealNameForm();
}
