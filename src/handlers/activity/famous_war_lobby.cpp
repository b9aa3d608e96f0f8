#include "handlers/activity/famous_war_lobby.h"

#include <string>

#include "app/stage_ctrl.h"
#include "features/events/famous_war_forms.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "handlers/activity/activity_records.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/shortcut_page_rules.h"

namespace {

constexpr uint8_t kWarActivityCode = 50;

enum : uint8_t {
  kSubMatchList = 31,
  kSubMatchOpened = 32,
  kSubMayJoin = 33,
  kSubJoined = 34,
  kSubLeft = 35,
  kSubField = 36,
  kSubClosed = 37,
  kSubWarSpoils = 39,
  kSubLeftFight = 40,
  kSubTooFew = 41,
  kSubRefused = 46,
};

constexpr size_t kWarNameBytes = 30;
// The name of a player whose man is in view, else empty.
std::string WarNameInView(int32_t id) {
  if (!qel_Mans) return {};
  const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
  if (!man) return {};
  std::string name = man->GetName();
  if (name.size() > kWarNameBytes) name.resize(kWarNameBytes);
  return name;
}

// The first free slot of a camp takes the player (with his name when he is
// in view); nil when the camp is full.
FamousCampSlot* JoinCamp(TFamousWar& war, uint8_t camp, int32_t id) {
  for (FamousCampSlot& slot : war.FCamps[camp - 1u]) {
    if (slot.PlayerId != 0) continue;
    slot.PlayerId = id;
    const std::string name = WarNameInView(id);
    if (!name.empty()) slot.Name = name;
    return &slot;
  }
  return nullptr;
}

// The war window opens on a match and its countdown; it draws what the
// stage keeps and plays the opener's part when the opener is the own role.
void OpenWarWindow(Tqel_StageCtrl& stage, TFamousWar& war, TNetMsgReader& body) {
  const uint8_t match = body.ReadByte();
  const uint16_t countdown = body.ReadWord();
  war = TFamousWar{};
  war.Shown = 1;
  war.FMatch = match;
  war.FBattlefield = 1;
  war.FCountdown = countdown;
  war.FLastTick = qel_NowTime;
  if (dosk_FamousFight1) return;
  dosk_FamousFight1 = new Tdosk_FamousFight(&war, stage.FOwnRoleId);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_FamousFight1);
  dosk_FamousFight1->ShowModal();
}

// Only the first list is taken while its window stays open.
void WarMatchList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (dosk_SelFamousFight_Num1) return;
  dosk_SelFamousFight_Num1 = new Tdosk_SelFamousFight_Num();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_SelFamousFight_Num1);
  dosk_SelFamousFight_Num1->LoadMatches(body);
}

// Also the shortcut pages' clearing of the city rules: the own match's
// opening clears them.
void MatchOpened(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  TFamousWar& war = stage.FActivity.War;
  if (result == 1) {
    if (war.Shown) return;
    TellPlayerUtf8("名门之战成功开启");
    OpenWarWindow(stage, war, body);
    war.FOpenerId = stage.FOwnRoleId;
    ClearShortcutPageItems();
    return;
  }
  if (result == 2) TellPlayerUtf8("名门之战场次已满");
  if (result == 3) TellPlayerUtf8("不合法");
}

void WarMayJoin(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  TFamousWar& war = stage.FActivity.War;
  if (war.Shown) return;
  TellPlayerUtf8("请选择欲加入的阵营");
  OpenWarWindow(stage, war, body);
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 5);
    const uint8_t* b = lebytes::Bytes(record);
    const uint8_t camp = lebytes::U8(b, 4);
    // The server's camp byte is not trusted: a member of no camp 1..3 is
    // passed over, and the list goes on.
    if (camp < 1 || camp > 3) continue;
    JoinCamp(war, camp, lebytes::I32(b, 0));
  }
}

// Also the shortcut pages' clearing of the city rules: the own character's
// joining clears them.
void Joined(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  TFamousWar& war = stage.FActivity.War;
  if (!war.Shown) return;
  if (result == 2) return TellPlayerUtf8("此阵营人数已满");
  if (result == 3) return TellPlayerUtf8("此场次已开战");
  if (result != 1) return;
  const int32_t id = body.ReadInt32();
  const uint8_t camp = body.ReadByte();
  if (camp < 1 || camp > 3) return;
  if (const FamousCampSlot* slot = JoinCamp(war, camp, id))
    TellPlayer(slot->Name + plat::Utf8ToGbk("已加入"));
  if (id == stage.FOwnRoleId) {
    war.Joined = 1;
    war.JoinButtonsHidden = 1;
    if (dosk_FamousFight1) dosk_FamousFight1->HideJoinControls(camp);
    ClearShortcutPageItems();
  }
}

void WarPlayerLeft(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  TFamousWar& war = stage.FActivity.War;
  if (!war.Shown || id == 0) return;
  for (auto& camp : war.FCamps)
    for (FamousCampSlot& slot : camp) {
      if (slot.PlayerId != id) continue;
      TellPlayer(slot.Name + plat::Utf8ToGbk("已离开"));
      slot = FamousCampSlot{};
    }
}

void WarField(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t map = body.ReadWord();
  TFamousWar& war = stage.FActivity.War;
  if (!war.Shown) return;
  if (map == 1750) {
    TellPlayerUtf8("开启人将战场变更为三叉林");
    war.FBattlefield = 1;
  } else if (map == 1751) {
    TellPlayerUtf8("开启人将战场变更为冰 原");
    war.FBattlefield = 2;
  }
}

// The window's closing answers for this client: the opener withdraws the
// match (49/27 with byte 1), a member leaves it (49/25).
void WarClosed(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  TellPlayerUtf8("场次关闭");
  if (dosk_FamousFight1) dosk_FamousFight1->CloseWindow();
  stage.FActivity.War = TFamousWar{};
}

void WarSpoils(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t value = body.ReadWord();
  if (qel_Role1) qel_Role1->FWarMoney = value;
}

void WarLeftFight(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string name = WarNameInView(body.ReadInt32());
  if (!name.empty()) TellPlayer(name + plat::Utf8ToGbk("离开战斗"));
}

void WarTooFew(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TellPlayerUtf8("人数不足，或不合理");
}

void WarRefused(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t why = body.ReadByte();
  if (why == 1) TellPlayerUtf8("此战役上限人数已满");
  if (why == 2) TellPlayerUtf8("此场次已开战");
}

}  // namespace

void RegisterFamousWarLobby(TClientRegistry& registry) {
  // While the war window is open the command panel takes no command.
  CommandWindows().FamousWarOpen = [] { return dosk_FamousFight1 != nullptr; };
  registry.AddSubRoute(kWarActivityCode, kSubMatchList, &WarMatchList, "WarMatchList");
  registry.AddSubRoute(kWarActivityCode, kSubMayJoin, &WarMayJoin, "WarMayJoin");
  registry.AddSubRoute(kWarActivityCode, kSubLeft, &WarPlayerLeft, "WarPlayerLeft");
  registry.AddSubRoute(kWarActivityCode, kSubField, &WarField, "WarField");
  registry.AddSubRoute(kWarActivityCode, kSubClosed, &WarClosed, "WarClosed");
  registry.AddSubRoute(kWarActivityCode, kSubWarSpoils, &WarSpoils, "WarSpoils");
  registry.AddSubRoute(kWarActivityCode, kSubLeftFight, &WarLeftFight, "WarLeftFight");
  registry.AddSubRoute(kWarActivityCode, kSubTooFew, &WarTooFew, "WarTooFew");
  registry.AddSubRoute(kWarActivityCode, kSubRefused, &WarRefused, "WarRefused");
}

void HandleWarMatchOpened(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  MatchOpened(stage, code, body);
}
void HandleWarJoined(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  Joined(stage, code, body);
}
