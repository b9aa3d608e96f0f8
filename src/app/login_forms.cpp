#include "app/login_forms.h"

#include "app/login_file.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr uint16_t kEditorTextColour = 0xFFE0;
constexpr int32_t kEditorMaxBytes = 10;
constexpr uint8_t kEditorFontType = 2;
// An error picture of the second-password form shows this long.
constexpr uint32_t kErrorShowMs = 2000;

int32_t Pic(const std::string& name) {
  return LoginRoadPic(name);
}

void Focus(Tqel_GrBasic* control) {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(control);
}

template <typename E>
E* MakeEditor(Tqel_GrBasic* parent, int32_t left, int32_t top, int32_t width) {
  E* e = new E(parent);
  e->SetBounds(left, top, width, 26);
  e->SetMaxLength(kEditorMaxBytes);
  e->SetFontType(kEditorFontType);
  e->CaretPic = Pic("crt007");
  e->SetFontColor(kEditorTextColour);
  e->SetBackColor(0);
  e->SetVisible(true);
  return e;
}

template <typename B>
B* MakeButton(Tqel_GrBasic* parent, int32_t left, int32_t top, const char* picture) {
  return AddPictureButton<B>(parent, left, top, 48, 20, Pic(picture));
}

}  // namespace

int32_t LoginRoadPic(const std::string& name) {
  if (!qel_CachePicDB) return -1;
  if (!IsSimplifiedChinese(false)) return qel_CachePicDB->IndexOfPic(name);
  return qel_CachePicDB->IndexOfPic(name == "dpsscope" ? std::string("dpsscops") : name + "s");
}

void WipeText(std::string& text) {
  for (char& c : text) c = '\0';
  text.clear();
}

std::string UpperGbk(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 0x80) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 32);
    }
  }
  return out;
}

// ------------------------------------------------------------- Tqel_LoginForm

Tqel_LoginForm::Tqel_LoginForm() {
  SetBounds(105, 170, 591, 284);
  Picture = Pic("log010");
  FAccountEditor = MakeEditor<Tqel_Editor>(this, 274, 92, 130);
  FPasswordEditor = MakeEditor<Tqel_PasswdEditor>(this, 274, 152, 130);
  FOkButton = MakeButton<Tqel_Button>(this, 159, 215, "log011");
  FCancelButton = MakeButton<Tqel_Button>(this, 285, 215, "log012");
  FCloseButton = MakeButton<Tqel_DoCloseButton>(this, 409, 215, "log013");
  FOkButton->OnPress = [this] { LoginClick(); };
  FCancelButton->OnPress = [this] { CancelClick(); };
  FCloseButton->OnPress = [this] { CloseClick(); };
  FAccountEditor->OnEnter = [this](uint16_t, TShiftState) { Focus(FPasswordEditor); };
  FAccountEditor->OnTab = FAccountEditor->OnEnter;
  FPasswordEditor->OnEnter = [this](uint16_t, TShiftState) { LoginClick(); };
  FPasswordEditor->OnTab = [this](uint16_t, TShiftState) { Focus(FAccountEditor); };
  SetAccount(std::string());
  THobb_ForTeststr::UseLoginFile(1);
  FAccountEditor->SetText(qel_Account);
  FPasswordEditor->SetText(qel_Password);
}

Tqel_LoginForm::~Tqel_LoginForm() {
  if (FPasswordEditor) FPasswordEditor->Clear();
}

void Tqel_LoginForm::LoginClick() {
  if (FBusy) return;
  FBusy = 1;
  std::string account = UpperGbk(FAccountEditor->Text);
  std::string password = UpperGbk(FPasswordEditor->Text);
  const char* refusal = nullptr;
  if (account.empty())
    refusal = "账号未填写";
  else if (account.size() < 4)
    refusal = "账号或密码太简单,请重新输入";
  else if (password.empty())
    refusal = "密码未填写";
  else if (password.size() < 5)
    refusal = "账号或密码太简单,请重新输入";
  if (refusal) {
    WipeText(password);
    SharedMessageForm().ShowTextThen(plat::Utf8ToGbk(refusal), [this] { Retry(); });
    return;
  }
  ++FAttempts;
  // The waiting cursor until the server answers.
  if (qel_Cursor) qel_Cursor->SetKind(11);
  if (qel_StageCtrl) {
    if (FAttempts == 1) {
      qel_StageCtrl->FServerAddress = qel_ServerAddress;
      qel_StageCtrl->FServerPort = qel_ServerPort;
      qel_StageCtrl->ConnectServer(account, password);
    } else {
      qel_StageCtrl->SendLoginAgain(account, password);
    }
    qel_StageCtrl->FSavedServerAddress = qel_ServerAddress.substr(0, 15);
  }
  WipeText(password);
  THobb_ForTeststr::UseLoginFile(2);
}

void Tqel_LoginForm::CancelClick() {
  if (FLastLoginError == 2) FAccountEditor->SetText(qel_Account);
  FPasswordEditor->Clear();
  Focus(FAccountEditor);
}

void Tqel_LoginForm::Retry() {
  CancelClick();
  FBusy = 0;
}

void Tqel_LoginForm::ConnectAgain() {
  FAttempts = 0;
  Retry();
}

void Tqel_LoginForm::CloseClick() {
  if (qel_Commute) qel_Commute->Disconnect();
  if (qel_StageCtrl) qel_StageCtrl->ExitGame();
}

void Tqel_LoginForm::SetCredentials(const std::string& account, const std::string& password) {
  FAccountEditor->SetText(account);
  FPasswordEditor->SetText(password);
}

void Tqel_LoginForm::SetAccount(const std::string& text) {
  FAccountEditor->SetText(text);
}

void Tqel_LoginForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_LoginForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ---------------------------------------------------------- Tqel_DarkCodeForm

Tqel_DarkCodeForm::Tqel_DarkCodeForm() {
  SetBounds(100, 5, 591, 588);
  Picture = Pic("xchgps");
  for (int i = 0; i < 4; ++i)
    FEditors[i] = MakeEditor<Tqel_PasswdEditor>(this, 260, 95 + 60 * i, 146);
  FOkButton = MakeButton<Tqel_Button>(this, 482, 507, "log011");
  FOkButton->OnPress = [this] { OkClick(); };
  for (int i = 0; i < 3; ++i) {
    Tqel_GrBasic* next = FEditors[i + 1];
    FEditors[i]->OnEnter = [next](uint16_t, TShiftState) { Focus(next); };
    FEditors[i]->OnTab = FEditors[i]->OnEnter;
  }
  FEditors[3]->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  FEditors[3]->OnTab = [this](uint16_t, TShiftState) { Focus(FEditors[0]); };
}

Tqel_DarkCodeForm::~Tqel_DarkCodeForm() {
  for (Tqel_PasswdEditor* e : FEditors)
    if (e) e->Clear();
}

bool Tqel_DarkCodeForm::CheckNoBlanks(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80)
      ++i;
    else if (c < 0x21)
      return false;
  }
  return true;
}

void Tqel_DarkCodeForm::OkClick() {
  if (FSent) return;
  std::array<std::string, 4> t;
  for (int i = 0; i < 4; ++i) t[i] = UpperGbk(FEditors[i]->Text);
  const char* error = nullptr;
  auto fits = [](const std::string& s) {
    return s.size() >= 6 && s.size() <= 10 && CheckNoBlanks(s);
  };
  if (t[0] != t[1])
    error = "pserr";
  else if (t[2] != t[3])
    error = "dpserr";
  else if (!fits(t[0]))
    error = "psscope";
  else if (!fits(t[2]))
    error = "dpsscope";
  if (error) {
    FErrorPicture = Pic(error);
    FErrorShown = 1;
    FErrorTime = qel_NowTime;
  } else {
    FSent = 1;
    if (qel_StageCtrl) {
      qel_StageCtrl->SetNewPassword(t[0]);
      qel_StageCtrl->SetNewSecondPassword(t[2]);
    }
    if (qel_MsgSender) qel_MsgSender->SendCode88(t[0], t[2]);
  }
  for (std::string& s : t) WipeText(s);
}

void Tqel_DarkCodeForm::Paint() {
  if (FErrorShown && qel_NowTime - FErrorTime > kErrorShowMs) FErrorShown = 0;
  if (FErrorShown) {
    DrawUiPic(FErrorPicture, Left + (Width - 400) / 2, Top + (Height - 110) / 2, true);
    return;
  }
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_DarkCodeForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FErrorShown) return;
  if (UiPicOpaqueAt(Picture, handler.MouseX - Left, handler.MouseY - Top)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}
