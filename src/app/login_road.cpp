// The stage controller's side of connecting, logging in, losing the link and
// ending the game.
#include <string>

#include "foundation/files/program_logs.h"
#include "app/login_forms.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "app/qel_game.h"
#include "app/real_name_form.h"
#include "app/table_game_services.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "net/link_services.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

// More send or receive errors than this end the game.
constexpr int32_t kSocketErrorLimit = 50;
enum : int32_t {
  kSocketErrorSend = 1,
  kSocketErrorReceive = 2,
  kSocketErrorConnect = 3,
  kSocketErrorDisconnect = 4
};

// The options store's automatic reconnection ("自动连线", byte 85). Byte 80
// is the battle-gate switch and has nothing to do with reconnecting.
bool AutoReloginOn() {
  return qel_GameSet && qel_GameSet->Option(85) != 0;
}

void Overwrite(std::string& text, const char* filler) {
  for (char& c : text) c = '\0';
  text = filler;
}

bool ReconnectTokenHeld() {
  const int32_t token = LinkServices().ReconnectToken ? LinkServices().ReconnectToken() : 0;
  return token != 0 && token != wire::kNoReconnectToken;
}

}  // namespace

void Tqel_StageCtrl::ConnectServer(const std::string& account, const std::string& password) {
  FCommute->Connect(FServerAddress, static_cast<uint16_t>(FServerPort));
  FAccount = account;
  FPassword = password;
  FCommute->SetOnConnect([this] { OnConnected(); });
  FCommute->SetOnDisconnect([this] { OnDisconnected(); });
  FCommute->SetOnError([this](int& code, TSocketErrorKind kind) {
    // The socket's event numbering: 0 general, 1 send, 2 receive, 3 connect.
    int32_t number = 0;
    if (kind == TSocketErrorKind::Send) number = kSocketErrorSend;
    if (kind == TSocketErrorKind::Receive) number = kSocketErrorReceive;
    if (kind == TSocketErrorKind::Connect) number = kSocketErrorConnect;
    int32_t c = code;
    OnSocketError(c, number);
    code = c;
  });
  FLoginWait = true;
  FConnectStart = qel_NowTime;
}

void Tqel_StageCtrl::SendLoginAgain(const std::string& account, const std::string& password) {
  FAccount = account;
  FPassword = password;
  if (qel_MsgSender) qel_MsgSender->SendLogin(FAccount, FPassword);
  FLoginWait = true;
  FConnectStart = qel_NowTime;
}

void Tqel_StageCtrl::OnConnected() {
  FCommute->FNormalQueue.clear();
  FCommute->FPriorityQueue.clear();
  FLoginWait = false;
  FCommute->FConnected = true;
  if (qel_MsgSender) qel_MsgSender->SendLogin(FAccount, FPassword);
  // The launcher's copy is not needed once the request is built; the stage's
  // own copy stays until the login reply tells whether a password change
  // (which sends it again) follows.
  ScrubLaunchPassword();
}

bool Tqel_StageCtrl::TryRelogin() {
  if (!AutoReloginOn() || FRelogin || !SaveResumeActivity()) return false;
  FRelogin = true;
  QuitGame();
  return true;
}

void Tqel_StageCtrl::EndWithMessage(const std::string& text) {
  SharedMessageForm().ShowTextThen(text, [this] { QuitGame(); });
}

void Tqel_StageCtrl::EndLostLink(const std::string& text) {
  FLinkLost = true;
  EndWithMessage(text);
}

void Tqel_StageCtrl::OnDisconnected() {
  if (ReconnectTokenHeld() && !FCommute->FReconnectArmed) {
    // The frame loop performs the server switch on its next frame.
    FCommute->FReconnectRequested = true;
    return;
  }
  if (!FDisconnectExpected) {
    CloseHappyPokeBoard();
    const std::string broken = "server connected broken. type: 12";
    if (FLogout) {
      EndWithMessage(broken);
    } else {
      // The activity check runs whenever the option is on, before the
      // re-login flag is looked at.
      const bool activity = AutoReloginOn() && SaveResumeActivity();
      if (AutoReloginOn() && activity && !FRelogin) {
        FRelogin = true;
        FLinkLost = true;
        QuitGame();
      } else {
        EndLostLink(broken);
      }
    }
  } else if (FStage != kStageGame) {
    if (!TryRelogin()) EndWithMessage(plat::Utf8ToGbk("网路传输中断，游戏即将结束"));
  }
  FCommute->FConnected = false;
}

void Tqel_StageCtrl::OnSocketError(int32_t& errorCode, int32_t errorKind) {
  errorCode = 0;
  if (errorKind == kSocketErrorSend || errorKind == kSocketErrorReceive) ++FSocketErrors;
  // A re-login ends the run as much as the message does: it too is a
  // failure of the link.
  if (FSocketErrors > kSocketErrorLimit) {
    FLinkLost = true;
    if (!TryRelogin()) EndLostLink(plat::Utf8ToGbk("网路传输错误，游戏即将结束"));
  } else if (errorKind == kSocketErrorDisconnect) {
    FLinkLost = true;
    if (!TryRelogin()) EndLostLink(plat::Utf8ToGbk("网路传输中断，游戏即将结束"));
  } else if (errorKind == kSocketErrorConnect && FStage == kStageLogin && FLoginWait) {
    // A server that cannot be reached (a wrong address or port, a server
    // that is down) would otherwise leave the player looking at the waiting
    // cursor until the login timeout closes the program without a word. He
    // is told at once and stays on the login form; his next OK opens the
    // connection again.
    FLoginWait = false;
    if (qel_Cursor) qel_Cursor->SetKind(0);
    SharedMessageForm().ShowTextThen(plat::Utf8ToGbk("连接不到服务器"), [this] {
      if (FLoginForm) FLoginForm->ConnectAgain();
    });
  }
}

void Tqel_StageCtrl::QuitGame() {
  if (FCommute->FConnected) FCommute->Disconnect();
  // Nothing in the protocol or the forms writes a saved account of its own:
  // the login kept for the automatic re-login is the one the special
  // settings remember. The activity is recorded again so that what is kept
  // is the state at the close.
  const bool keep =
      FRelogin && AutoReloginOn() && !FRememberedLogin.empty() && SaveResumeActivity();
  const bool destroying = MainWindowDestroying && MainWindowDestroying();
  if (!(keep && !FAltF4 && !destroying)) {
    WipeText(FRememberedLogin);
    WipeText(FSavedPassword);
    ScrubCredentials();
  }
  if (OnCloseMainWindow) OnCloseMainWindow();
}

void Tqel_StageCtrl::ExitGame() {
  ScrubCredentials();
  if (FCommute->FConnected) FCommute->Disconnect();
  if (OnCloseMainWindow) OnCloseMainWindow();
}

void Tqel_StageCtrl::ScrubCredentials() {
  Overwrite(FPassword, "ldqaltypdb");
  Overwrite(FNewPassword, "nsvglzzhoz");
  Overwrite(FAccount, "gziyijrohi");
}

void Tqel_StageCtrl::ForgetPasswords() {
  WipeText(FPassword);
  WipeText(FNewPassword);
  WipeText(FNewSecondPassword);
}

void Tqel_StageCtrl::BuildLoginForms() {
  FreeLoginForms();
  FLoginForm = new Tqel_LoginForm();
  FDarkCodeForm = new Tqel_DarkCodeForm();
  FLoginForm->SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(FDarkCodeForm);
    qel_MenuHandler->AddWindow(FLoginForm);
    qel_MenuHandler->SetFocus(FLoginForm->FAccountEditor);
  }
}

void Tqel_StageCtrl::FreeLoginForms() {
  for (Tqel_Form* form :
       {static_cast<Tqel_Form*>(FLoginForm), static_cast<Tqel_Form*>(FDarkCodeForm)}) {
    if (!form) continue;
    FreeWindowNow(form);
  }
  FLoginForm = nullptr;
  FDarkCodeForm = nullptr;
  // The real-name form belongs to the login stage as well.
  FreeRealNameForm();
}
