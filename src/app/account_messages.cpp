// The account messages of the login road: login reply, password results,
// role name check, role deletion, forced end and the referrer question, and
// the requests of the road that the stage controller sends.
#include <cctype>
#include <charconv>
#include <string>

#include "foundation/files/program_logs.h"
#include "app/account_messages.h"
#include "app/login_forms.h"
#include "app/real_name_form.h"
#include "app/role_form.h"
#include "app/stage_ctrl.h"
#include "app/table_game_services.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/wire_constants.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

namespace {

const std::string kMarkerFirstLogin = "%&wen!elor*#";
const std::string kMarkerNoRole = "%&wen!elor*2";
const std::string kMarkerSetPasswords = "%&wen!elor*3";

// Account prefixes a referrer id may be typed with.
constexpr const char* kAccountPrefixes[] = {"QL", "QE", "TW", "HK", "SG", "MY", "CN"};

enum class TAfterRefusal { Retry, Quit, QuitNow, RealNameReset, RealNameCreate, RealNameClose };

struct TLoginRefusal {
  uint8_t code;
  const char* text;  // UTF-8; null when no message is shown
  TAfterRefusal after;
};

constexpr TLoginRefusal kRefusals[] = {
    {1, "账号登录错误", TAfterRefusal::Retry},
    {2, "用户名不存在", TAfterRefusal::Retry},
    {3, "账号或密码太简单,请重新输入", TAfterRefusal::Retry},
    {7, nullptr, TAfterRefusal::RealNameCreate},
    {8, "密码错误", TAfterRefusal::Retry},
    {11, "帐号密码错误", TAfterRefusal::Quit},
    {15, "帐号已有人使用", TAfterRefusal::Retry},
    {16, "账号封停,不能登录", TAfterRefusal::Retry},
    {17, "同一ip登陆帐号数超过阀值", TAfterRefusal::Retry},
    {20, "客户端版本与服务器版本不匹配！", TAfterRefusal::Quit},
    {25, "连接不到服务器", TAfterRefusal::Quit},
    {30, "连接不到服务器", TAfterRefusal::Retry},
    {50, nullptr, TAfterRefusal::RealNameClose},
    {51, kRealNameRefusal, TAfterRefusal::RealNameReset},
    {52, kMinorRefusal, TAfterRefusal::QuitNow},
    {53, "账号信息错误", TAfterRefusal::QuitNow},
    {54, "您已有身份证信息", TAfterRefusal::QuitNow},
    {55, kRealNameRefusal, TAfterRefusal::RealNameReset},
    {56, "身份证信息已被注册", TAfterRefusal::RealNameReset},
};

bool ParseDecimal(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void Tqel_StageCtrl::SetServerKind(uint8_t kind) {
  FServerKind[(kind >= 2 && kind <= 4) ? kind - 1 : 0] = true;
}

void Tqel_StageCtrl::ReadNewRoleRest(TNetMsgReader& r) {
  r.Skip(r.ReadByte());
  const std::string base = r.ReadBytes(7);
  for (size_t i = 0; i < 7; ++i) FNewRoleBase[i] = static_cast<uint8_t>(base[i]);
  FOwnRoleId = r.ReadInt32();
  if (r.Remaining() >= 2) {
    r.Skip(1);
    SetServerKind(r.ReadByte());
  }
}

void Tqel_StageCtrl::ReadRoleRest(TNetMsgReader& r) {
  FSecondAccount = r.ReadString8();
  const std::string data = r.ReadBytes(7);
  for (size_t i = 0; i < 7; ++i) FRoleDataBytes[i] = static_cast<uint8_t>(data[i]);
  FOwnRoleId = r.ReadInt32();
  // The kind byte counts only when something follows it.
  if (r.Remaining() > 1) SetServerKind(r.ReadByte());
}

namespace {

// Reads what ReadNewRoleRest and ReadRoleRest take, changing nothing.
void SkipNewRoleRest(TNetMsgReader& r) {
  r.Skip(r.ReadByte());
  r.Skip(7);
  r.ReadInt32();
}
void SkipRoleRest(TNetMsgReader& r) {
  r.ReadString8();
  r.Skip(7);
  r.ReadInt32();
}

}  // namespace

void HandleLoginReply(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  // Only the login road (and the login again after a server switch) waits
  // for this reply. Anywhere else (the game, the role creation) it would re-key a working link, which the server could
  // no longer read, and choose the role again: it changes nothing there.
  // After a server switch the game stage logs in again on the reconnect
  // socket, and this reply carries on that road.
  if (stage.Stage() != kStageLogin && !stage.FCommute->FUseReconnectSocket) return;
  // The server has answered: the waiting cursor goes.
  if (qel_Cursor) qel_Cursor->SetKind(0);
  const size_t size = r.Remaining();
  const uint8_t ok = r.ReadByte();
  if (ok == 0) {
    const uint8_t code = r.ReadByte();
    stage.FLoginWait = false;
    if (stage.FLoginForm) stage.FLoginForm->FLastLoginError = code;
    for (const TLoginRefusal& refusal : kRefusals) {
      if (refusal.code != code) continue;
      const std::string text = refusal.text ? plat::Utf8ToGbk(refusal.text) : std::string();
      switch (refusal.after) {
        case TAfterRefusal::Retry:
          SharedMessageForm().ShowTextThen(text, [&stage] {
            if (stage.FLoginForm) stage.FLoginForm->Retry();
          });
          break;
        case TAfterRefusal::Quit:
          stage.EndWithMessage(text);
          stage.FDisconnectExpected = true;
          break;
        case TAfterRefusal::QuitNow:
          stage.EndWithMessage(text);
          stage.FCommute->Disconnect();
          stage.FDisconnectExpected = true;
          break;
        case TAfterRefusal::RealNameCreate:
          stage.ShowRealNameForm();
          break;
        case TAfterRefusal::RealNameClose:
          stage.FLoginWait = true;
          stage.CloseRealNameForm();
          break;
        case TAfterRefusal::RealNameReset:
          SharedMessageForm().ShowTextThen(text, [&stage] { stage.ResetRealNameForm(); });
          break;
      }
      return;
    }
    return;
  }
  if (size == 3) return;
  // The whole reply is read before anything changes: a short one raises
  // here and leaves the link's key and the login as they were.
  {
    TNetMsgReader whole = r;
    whole.Skip(4);
    const std::string marker = whole.ReadString8();
    if (marker == kMarkerFirstLogin || marker == kMarkerNoRole)
      SkipNewRoleRest(whole);
    else
      SkipRoleRest(whole);
  }

  stage.CloseRealNameForm();
  stage.FRoleNames = {};
  stage.FRoleCount = 0;
  stage.FCommute->Rekey(r.ReadBytes(4));
  stage.FLoginWait = false;
  if (stage.OnLoginAccepted) stage.OnLoginAccepted();
  // Each login reply says afresh whether this is a first login.
  stage.FFirstLoginA = false;
  stage.FFirstLoginB = false;
  const std::string text = r.ReadString8();
  if (text == kMarkerFirstLogin) {
    stage.ReadNewRoleRest(r);
    stage.FFirstLoginA = true;
    stage.ShowDarkCodeForm();
  } else if (text == kMarkerNoRole) {
    stage.ReadNewRoleRest(r);
    stage.ForgetPasswords();
    stage.LeaveStage();
  } else if (text == kMarkerSetPasswords) {
    stage.ReadRoleRest(r);
    stage.FFirstLoginB = true;
    stage.ShowDarkCodeForm();
  } else {
    stage.ForgetPasswords();
    stage.SelectRole(1, std::string());
    stage.FNextStage = kStageGame;
    stage.FRoleChosen = true;
    stage.FRoleNames[0] = text;
    stage.FRoleCount = 1;
    stage.ReadRoleRest(r);
  }
}

void Tqel_StageCtrl::ShowDarkCodeForm() {
  if (FLoginForm) FLoginForm->SetVisible(false);
  if (FDarkCodeForm && qel_MenuHandler) qel_MenuHandler->SetFocus(FDarkCodeForm->FEditors[0]);
}

void HandleMessage22(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  const uint8_t code = r.ReadByte();
  switch (code) {
    case 0:
      stage.ForgetPasswords();
      if (stage.FFirstLoginA || stage.FFirstLoginB)
        stage.EndWithMessage(plat::Utf8ToGbk("第一次设定密码失败，游戏即将结束"));
      else TellPlayerUtf8("更改密码失败");
      break;
    case 1: {
      stage.ForgetPasswords();
      // The first-login passwords are set now: a later change, in the game,
      // is an ordinary one and must not leave the stage again.
      const bool firstA = stage.FFirstLoginA, firstB = stage.FFirstLoginB;
      stage.FFirstLoginA = false;
      stage.FFirstLoginB = false;
      if (firstA) {
        stage.LeaveStage();
      } else if (firstB) {
        stage.SelectRole(1, std::string());
        stage.FNextStage = kStageGame;
        stage.FRoleChosen = true;
      } else {
        TellPlayerUtf8("更改密码成功");
      }
      break;
    }
    case 2:
      if (qel_MsgSender)
        qel_MsgSender->SendChangePassword(stage.FPassword, stage.FNewPassword,
                                          stage.FNewSecondPassword);
      // The request holds them now.
      stage.ForgetPasswords();
      break;
    case 3:
      stage.ForgetPasswords();
      stage.EndWithMessage(plat::Utf8ToGbk("设定暗码失败，游戏即将结束"));
      break;
    case 4:
      stage.ForgetPasswords();
      stage.EndWithMessage(plat::Utf8ToGbk("设定暗密码与原先暗密码相同,请重新设定"));
      break;
    case 5:
      stage.ForgetPasswords();
      stage.EndWithMessage(plat::Utf8ToGbk("设定密码与原先密码相同,请重新设定"));
      break;
    default:
      break;
  }
}

void HandleMessage37(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  const uint8_t taken = r.ReadByte();
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
  if (taken != 0) {
    SharedMessageForm().ShowTextThen(plat::Utf8ToGbk("此名字已有人使用"), nullptr);
    // The player may edit the name and submit again.
    if (stage.FRoleForm) stage.FRoleForm->FCreating = 0;
    return;
  }
  // Only the creation form holds what the new role is made of; an answer
  // without it has nothing to create.
  if (!stage.FRoleForm) return;
  stage.SelectRole(stage.FRoleSlot, stage.FRoleForm->BuildCreateBody());
}

void HandleMessage54(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  const uint8_t result = r.ReadByte();
  if (result == 1) {
    SharedMessageForm().ShowTextThen(plat::Utf8ToGbk("删除角色成功，游戏即将结束"), [&stage] {
      stage.FCommute->Disconnect();
      stage.QuitGame();
    });
  } else if (result == 2) {
    TellPlayerUtf8("删除角色失败");
  }
}

void HandleMessage5(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  const int32_t id = r.ReadInt32();
  const uint8_t reason = r.ReadByte();
  if (id != 0 && id != stage.FOwnRoleId) {
    // Another player left: his man and his online record go.
    if (qel_Mans) qel_Mans->RemoveMan(id);
    if (qel_Players) qel_Players->RemovePlayer(id);
    return;
  }
  if (id == 0 && stage.FOwnRoleId != 0) return;
  // Read before anything changes, so a short body ends the handler cleanly.
  const uint16_t minutes = reason == 5 ? r.ReadWord() : 0;
  stage.FCommute->Disconnect();
  stage.FDisconnectExpected = true;
  CloseHappyPokeBoard();
  const char* text = nullptr;
  switch (reason) {
    case 2:
      text = "游戏版本不对，请更新最新游戏";
      break;
    case 4:
      text = "密码错误，游戏即将结束";
      break;
    case 10:
      text = "帐号已有人使用，游戏即将结束";
      break;
    case 214:
      text = "在安全区停留过久,请重新进入";
      break;
    case 215:
      text = "离开竞技场";
      break;
    default:
      break;
  }
  if (reason == 5) {
    stage.EndWithMessage(plat::Utf8ToGbk("帐号被锁，请等待约") + std::to_string(minutes) +
                         plat::Utf8ToGbk("分钟再执行游戏"));
  } else if (text) {
    stage.EndWithMessage(plat::Utf8ToGbk(text));
  } else if (!stage.TryRelogin()) {
    stage.EndWithMessage("server connected broken. type: " + std::to_string(reason));
  }
}

void HandleMessage148(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  stage.FReferrerValue = r.ReadInt32();
  const uint8_t ask = r.ReadByte();
  if (ask != 0) stage.AskReferrer();
}

void Tqel_StageCtrl::AskReferrer() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入给你正式版游戏光碟的玩家ID"),
                             [this](bool ok, const std::string& text) { SendReferrer(ok, text); });
}

void Tqel_StageCtrl::SendReferrer(bool ok, const std::string& text) {
  const uint32_t answer = static_cast<uint32_t>(FReferrerValue) + wire::kReferrerAddend;
  int64_t number = 0;
  if (!ok) {
    if (ParseDecimal(FAccount, number) && qel_MsgSender)
      qel_MsgSender->SendCode121(static_cast<uint32_t>(number), answer);
    return;
  }
  std::string rest = text;
  if (rest.size() >= 2) {
    const std::string head{static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0]))),
                           static_cast<char>(std::toupper(static_cast<unsigned char>(rest[1])))};
    for (const char* prefix : kAccountPrefixes)
      if (head == prefix) {
        rest.erase(0, 2);
        break;
      }
  }
  if (!ParseDecimal(rest, number) || number <= 0 || number > UINT32_MAX) {
    AskReferrer();
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode121(static_cast<uint32_t>(number), answer);
}

void Tqel_StageCtrl::SendRoleName(const std::string& name) {
  const uint8_t slot = FRoleCount == 0 ? 1 : 2;
  FRoleNames[slot - 1] = name;
  FRoleSlot = static_cast<uint8_t>(FRoleCount + 1);
  if (qel_MsgSender) qel_MsgSender->SendCode32(slot, name);
}

void Tqel_StageCtrl::SelectRole(uint8_t slot, const std::string& creationBody) {
  FRoleSlot = slot;
  if (!qel_MsgSender) return;
  qel_MsgSender->SendCode24();
  qel_MsgSender->SendCode25(slot, creationBody);
}
