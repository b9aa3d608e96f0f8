// The attribute pills (message 176): the server opens the re-allocation
// window in one of its kinds with the current values and closes it with
// the result; and the combination partners (message 179): invitations,
// answers and the partners' cooperation values.
#include "features/growth/growth_messages.h"

#include <array>
#include <string>

#include "app/shell/game_set.h"
#include "features/growth/transmigration.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr int kPartnerInviteOption = 70;

void CloseRebirthWindow() {
  if (LornTransmigration1) LornTransmigration1->CloseForm();
}

// The window of an opening sub-code: an open one is closed first, so that
// the global always names the one modal window.
void OpenRebirthWindow(uint8_t kind, TNetMsgReader& body) {
  CloseRebirthWindow();
  // Without the window manager (outside the game) nothing could show it.
  if (!qel_MenuHandler) return;
  auto* w = new TLornTransmigration();
  LornTransmigration1 = w;
  qel_MenuHandler->AddWindow(w);
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
  if (body.Remaining() < TLornTransmigration::kAttributes) return;
  std::array<uint8_t, TLornTransmigration::kAttributes> values{};
  for (uint8_t& v : values) v = body.ReadByte();
  w->Start(values, kind);
}

// The notice of result 1 of the count-limited pills' result sub-codes.
const char* FirstResultNotice(uint8_t sub) {
  switch (sub) {
    case 6:
      return "吃红蛋的数量太多";
    case 8:
      return "一生最多吃10颗";
    case 10:
    case 12:
    case 14:
    case 18:
    case 20:
      return "使用超过次数";
    default:
      return nullptr;
  }
}

std::string NameInView(int32_t id) {
  if (!qel_Mans) return {};
  const int i = qel_Mans->IndexOfMan(id);
  const Tqel_Man* man = i >= 0 ? qel_Mans->GetMan(i) : nullptr;
  return man ? man->GetName() : std::string();
}

int32_t& PendingPartnerInviter() {
  static int32_t inviter = 0;
  return inviter;
}

}  // namespace

void HandleAttributePill(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (const uint8_t kind = TransmigrationKindOfSub(sub)) return OpenRebirthWindow(kind, body);
  if (sub == 0 || sub > 25) return;
  const uint8_t result = body.ReadByte();
  if (sub == 2 || sub == 3) {
    if (result == 1) TellPlayerUtf8(sub == 2 ? "您已经使用过脱胎换骨丹" : "您已经使用过易筋洗髓丹");
    if (result == 2) TellPlayerUtf8("您所设定的属性值不符合规定");
    if (result == 3) TellPlayerUtf8("设定属性成功");
    // Other results leave the window open.
    if (result >= 1 && result <= 3) CloseRebirthWindow();
    return;
  }
  if (sub == 25) {
    static const char* const kNotices[] = {"已使用过完美属性丹", "已拥有基本武功，无法使用此物品",
                                           "初始属性错误，不能使用",
                                           "已佩戴用于属性的装备，无法使用此物品"};
    if (result >= 1 && result <= 4) TellPlayerUtf8(kNotices[result - 1]);
    CloseRebirthWindow();
    return;
  }
  if (sub % 2 != 0) return;
  if (result == 1) {
    if (const char* text = FirstResultNotice(sub)) TellPlayerUtf8(text);
  } else if (result == 2) {
    TellPlayerUtf8("您所设定的属性值不符合规定");
  } else if (result == 3) {
    TellPlayerUtf8("设定属性成功");
  }
  CloseRebirthWindow();
}

void OnPartnerInviteAnswer(bool yes) {
  if (qel_MsgSender) qel_MsgSender->SendCode144Sub2(static_cast<uint32_t>(PendingPartnerInviter()), yes ? 1 : 2);
}

void HandlePartner(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const auto gbk = [](const char* utf8) { return plat::Utf8ToGbk(utf8); };
  switch (sub) {
    case 1: {
      const int32_t inviter = body.ReadInt32();
      if (!qel_GameSet || qel_GameSet->FOptions[kPartnerInviteOption] == 0 || !qel_OKCancelForm) return;
      PendingPartnerInviter() = inviter;
      qel_OKCancelForm->Ask(0, NameInView(inviter) + gbk("想要邀你成为合体对象"),
                            [](bool ok, int32_t) { OnPartnerInviteAnswer(ok); });
      return;
    }
    case 2:
      return TellPlayer(NameInView(body.ReadInt32()) + gbk("对你使用感情培养指令"));
    case 3:
      return TellPlayer(NameInView(body.ReadInt32()) + gbk("与你取消合体关系"));
    case 4:
      return TellPlayer(gbk("使用感情培养指令成功"));
    case 5:
      return TellPlayer(gbk("合体对象不在线上"));
    case 6:
      return TellPlayer(gbk("配合度不足"));
    case 7:
      return TellPlayer(gbk("您没有合体对象"));
    case 8:
      return TellPlayer(NameInView(body.ReadInt32()) + gbk("已有其他合体对象"));
    case 9: {
      const int32_t id = body.ReadInt32();
      if (qel_Role1) qel_Role1->FPartner1Id = id;
      return TellPlayer(NameInView(id) + gbk("与您成为合体对象"));
    }
    case 10:
      return TellPlayer(gbk("指定") + NameInView(body.ReadInt32()) + gbk("成为合体对象失败"));
    case 11: {
      const int32_t id = body.ReadInt32();
      // A negative id is no partner: nothing is stored.
      if (id < 0 || !qel_Role1) return;
      qel_Role1->FPartner1Id = id;
      if (body.Remaining() < 2) return;
      const uint8_t cooperation = body.ReadByte();
      const uint8_t tacit = body.ReadByte();
      TellPlayer(gbk("目前的配合度:") + std::to_string(cooperation) + " " + gbk("目前默契值:") +
                 std::to_string(tacit));
      qel_Role1->FPartner1Affinity = cooperation;
      qel_Role1->FPartner2Affinity = tacit;
      return;
    }
    case 12: {
      const uint8_t cooperation = body.ReadByte();
      TellPlayer(gbk("目前的配合度:") + std::to_string(cooperation));
      if (qel_Role1) qel_Role1->FPartner1Affinity = cooperation;
      return;
    }
    default:
      return;
  }
}

void RegisterAttributeMessages(TClientRegistry& registry) {
  registry.AddRoute(176, &HandleAttributePill, "HandleAttributePill");
  registry.AddRoute(179, &HandlePartner, "HandlePartner");
}
