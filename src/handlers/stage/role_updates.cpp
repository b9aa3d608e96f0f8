// The server's updates of the own role and of the men in view: values by
// attribute code, status counters and equipped arts, skill fields, items
// given, equipment wear, a martial-art slot switch, leaving a sect, a map
// event's server check, a man's work state and his state bytes.
#include "handlers/stage/role_updates.h"

#include <string>

#include "app/stage_ctrl.h"
#include "features/growth/high_level_skill.h"
#include "foundation/util/qel_util.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "handlers/stage/porter_supply.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kMasterWarningItem = 58119;
constexpr uint16_t kSectTokenItem = 58137;
constexpr int32_t kSectTokensTaken = 4;
constexpr int32_t kPorterFoodIntoShortcuts = 400;
constexpr uint8_t kPorterFoodRequest = 4;
constexpr size_t kSlotCount = 15;

// The 5-byte value of the update lists: a flag byte (not 0: unsigned) and a
// 32-bit number.
int64_t ReadUpdateValue40(TNetMsgReader& body) {
  return UnpackFlagged32(body.ReadBytes(5));
}

void TellBattleOfRoleChange() {
  if (qel_BattleRoleService) qel_BattleRoleService->MarkRoleValuesChanged();
}

Tqel_Man* UpdatedMan(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

void RebuildMartialArtLists() {
  if (qel_ArtWindowService) qel_ArtWindowService->RebuildLists();
}

void HandleMessage123(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const uint8_t code = body.ReadByte();
    const int64_t value = ReadUpdateValue40(body);
    if (qel_Role1) qel_Role1->SetAttribute(code, value);
  }
}

void HandleMessage114(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const uint8_t code = body.ReadByte();
    const uint8_t index = body.ReadByte();
    const int64_t value = ReadUpdateValue40(body);
    if (qel_Role1) qel_Role1->SetStatusOrKongfuKind(code, index, value);
    TellBattleOfRoleChange();
  }
}

void HandleMessage118(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const uint8_t group = body.ReadByte();
    const uint8_t index = body.ReadByte();
    const uint8_t subField = body.ReadByte();
    const int64_t value = ReadUpdateValue40(body);
    if (qel_Role1) qel_Role1->SetSkillField(group, index, value, subField);
  }
}

void HandleMessage119(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const uint8_t count = body.ReadByte();
    for (int k = 0; k < count && qel_Role1; ++k) qel_Role1->AddItem(code, value, grade, 0);
    if (code == kMasterWarningItem) TellPlayerUtf8("你的师父寄警告函给你  ");
  }
}

void HandleMessage147(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t oldGrade = body.ReadByte();
  const uint8_t newGrade = body.ReadByte();
  if (qel_Role1) qel_Role1->ApplyEquipmentWear(code, value, oldGrade, newGrade);
}

void HandleMessage110(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t slot = body.ReadByte();
  const uint16_t art = body.ReadWord();
  if (slot >= kSlotCount) throw ERangeError();
  if (!qel_Role1) return;
  uint16_t& equipped = qel_Role1->FEquippedKongfu[slot];
  if (equipped == art) TellPlayerUtf8("武功切换失败, 请稍候再试");
  equipped = art;
  RebuildMartialArtLists();
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle())
    qel_BattleRoleService->UpdateCommandTable();
}

void ClearOwnSectMarker() {
  // No message sets the own-sect marker (the sect messages write probation,
  // founding and a third flag, not it); leaving the sect clears it all the same.
  if (qel_Factions) qel_Factions->FOwnSectMarker = 0;
}

void ClearSectMembership() {
  if (qel_Mans && qel_Mans->MyRole)
    if (Tqel_Player* own = qel_Mans->MyRole->Player()) {
      own->FFactionId = 0;
      own->SetFactionName(std::string());
    }
  qel_Role1->FSectSkillLevel = 0;
  qel_Role1->FSectSkillExp = 0;
  qel_Role1->FSectDate = 0;
  ClearOwnSectMarker();
}

void HandleMessage124(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (!qel_Role1) return;
  switch (result) {
    case 1:
      qel_Role1->RemoveItemCount(kSectTokenItem, 0, kSectTokensTaken);
      TellPlayerUtf8("你已经脱离门派");
      stage.RemoveSectItemSet();
      qel_Role1->ScaleSkills(1, 2);
      RebuildMartialArtLists();
      ClearSectMembership();
      break;
    case 2:
      TellPlayerUtf8("无法背叛门派");
      break;
    case 3:
      qel_Role1->ScaleSkills(4, 5);
      RebuildMartialArtLists();
      ClearOwnSectMarker();
      break;
    case 4:
      qel_Role1->ScaleSkills(1, 2);
      RebuildMartialArtLists();
      ClearOwnSectMarker();
      stage.RemoveSectItemSet();
      TellPlayerUtf8("你已经脱离门派");
      break;
    case 5:
      qel_Role1->RemoveItemCount(kSectTokenItem, 0, kSectTokensTaken);
      TellPlayerUtf8("你已经脱离门派");
      stage.RemoveSectItemSet();
      ClearSectMembership();
      break;
    default:
      break;
  }
}

void HandleMessage129(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t answer = body.ReadByte();
  if (!qel_SceneCtrl) return;
  if (answer == 1) qel_SceneCtrl->AnswerEventWait(true);
  if (answer == 2 || answer == 3) qel_SceneCtrl->AnswerEventWait(false);
}

void HandleMessage130(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t state = body.ReadByte();
  const uint8_t second = body.ReadByte();
  Tqel_Man* man = UpdatedMan(id);
  if (!man) return;
  const uint8_t old = man->FWorkState;
  man->FWorkState = state;
  man->FWorkState2 = second;
  if (!man->IsOwnMan || !qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (state >= 3 && state <= 6 && qel_Cursor && qel_Cursor->WorkState == 1)
    qel_Cursor->WorkState = 2;
  if (state == 0) {
    if (role.FWorkMode == 0) {
      if (qel_Cursor && qel_Cursor->WorkState == 2) qel_Cursor->StartWork(1);
    } else if (old != 6 && !role.ReequipAutoTool(2)) {
      role.CheckAutoWork(false);
      if (qel_Cursor) qel_Cursor->SetKind(0);
      if (qel_PelkWork) qel_PelkWork->SetToolShown(false);
      role.FAutoMode = 0;
    }
  }
  AskPorterForMore(stage, state, TPorterAsk::Both);
}

void HandleMessage167(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t which = body.ReadByte();
  const uint8_t value = body.ReadByte();
  Tqel_Man* man = UpdatedMan(id);
  if (!man) return;
  if (which == 1) man->FStateByte1 = value;
  if (which == 2) man->FStateByte2 = value;
}

}  // namespace

void AskPorterForMore(Tqel_StageCtrl& stage, uint8_t workState, TPorterAsk what) {
  if (workState < 3 || workState > 5 || !qel_Role1 || !qel_HighLevelSkill ||
      qel_HighLevelSkill->FPorterMode == 0)
    return;
  Tqel_Role& role = *qel_Role1;
  const auto wanted = [what](TPorterAsk part) {
    return (static_cast<uint8_t>(what) & static_cast<uint8_t>(part)) != 0;
  };
  if (wanted(TPorterAsk::Food) && role.CountShortcutHeld(kPorterFood) == 0) {
    if (role.TestItemCount(kPorterFood, 0, 2))
      stage.PutItemIntoShortcuts(kPorterFood, kPorterFoodIntoShortcuts);
    else if (qel_MsgSender)
      qel_MsgSender->SendCode158Sub39(kPorterFoodRequest);
  }
  if (!wanted(TPorterAsk::Tools)) return;
  static constexpr struct {
    uint8_t state;
    uint16_t item;
    uint8_t request;
  } kTools[] = {{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}};
  for (const auto& t : kTools)
    if (t.state == workState && role.TestItemCount(t.item, 1, 2) && qel_MsgSender)
      qel_MsgSender->SendCode158Sub39(t.request);
}

void RegisterRoleUpdates(TClientRegistry& registry) {
  registry.AddRoute(110, &HandleMessage110, "HandleMessage110");
  registry.AddRoute(114, &HandleMessage114, "HandleMessage114");
  registry.AddRoute(118, &HandleMessage118, "HandleMessage118");
  registry.AddRoute(119, &HandleMessage119, "HandleMessage119");
  registry.AddRoute(123, &HandleMessage123, "HandleMessage123");
  registry.AddRoute(124, &HandleMessage124, "HandleMessage124");
  registry.AddRoute(129, &HandleMessage129, "HandleMessage129");
  registry.AddRoute(130, &HandleMessage130, "HandleMessage130");
  registry.AddRoute(147, &HandleMessage147, "HandleMessage147");
  registry.AddRoute(167, &HandleMessage167, "HandleMessage167");
}
