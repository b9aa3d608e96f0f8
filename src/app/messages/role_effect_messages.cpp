// Role effects that begin and end (153), status flags and headquarters
// owners (157), the overnight rest (95) and the removal of martial arts and
// life skills (122).
#include <cstdint>
#include <string>

#include "app/messages/game_messages.h"
#include "app/stage_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/option_forms.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSpeedLevelNormal = 20;
constexpr uint8_t kRestBegins = 1;
constexpr uint8_t kRestEnds = 2;
constexpr uint8_t kRestFailed = 2;
constexpr uint8_t kRemoveKongfu = 2;
constexpr uint8_t kRemoveLifeSkills = 3;
constexpr int kLastLifeSkill = 10;

void DropSceneEffect() {
  if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
}

void SetCursorActionMode(bool on) {
  if (qel_Cursor) qel_Cursor->SetActionMode(on);
}

void ChangeSpeed(int32_t roleId, uint8_t level) {
  if (!qel_Mans) return;
  if (Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId))) {
    man->UpdateWalkClock();
    man->SetMoveSpeed(level);
  }
}

}  // namespace

void HandleRoleEffect(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tqel_Role* role = qel_Role1;
  switch (sub) {
    case 1:
    case 2:
      if (role) role->FGuardianSmoke = sub == 1 ? 1 : 0;
      TellPlayerUtf8(sub == 1 ? "使用守护者之烟" : "守护者之烟失效了");
      break;
    case 3:
      stage.FInMatch = 1;
      break;
    case 4:
      // The link's re-key takes this sub-code before it is dispatched.
      return;
    case 5:
    case 6: {
      const int32_t roleId = body.ReadInt32();
      const uint8_t level = body.ReadByte();
      if (sub == 5 && role && roleId == role->FRoleId) {
        if (level > kSpeedLevelNormal) TellPlayerUtf8("你感到身轻如燕...", 1);
        if (level == kSpeedLevelNormal) TellPlayerUtf8("轻功效果已结束", 1);
      }
      ChangeSpeed(roleId, level);
      return;
    }
    default:
      break;
  }
  if (role && qel_Mans) role->UpdateStatusLook();
}

void HandleStatusFlags(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 3:
    case 4:
      if (qel_Role1) qel_Role1->FNoThirst = sub == 3 ? 1 : 0;
      break;
    case 5:
      TellPlayerUtf8("你已服用过千年灵蛇胆");
      break;
    case 6:
      if (qel_Orgs) qel_Orgs->ReadHqOwners(body);
      break;
    default:
      break;
  }
}

void HandleRest(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t phase = body.ReadByte();
  const uint8_t result = body.ReadByte();
  Tqel_Role* role = qel_Role1;
  if (phase == kRestBegins) {
    if (result == kRestFailed) {
      TellPlayerUtf8("休息失败");
      DropSceneEffect();
      return;
    }
    TellPlayerUtf8("过夜休息...");
    if (qel_SceneCtrl) qel_SceneCtrl->FRestStart = qel_NowTime;
    stage.FResting = 1;
    stage.FRestProgress = 1;
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kRestCursorSlot, kRestCursorFile);
      qel_Cursor->SetKind(kRestCursorSlot);
      qel_Cursor->SetActionMode(true);
    }
    if (qel_ControlForm && qel_ControlForm->Visible && qel_ControlForm->FChatEditor &&
        qel_MenuHandler)
      qel_MenuHandler->SetFocus(qel_ControlForm->FChatEditor);
    return;
  }
  if (phase != kRestEnds) return;
  // A body without the money field leaves 0, as the server's own client did.
  const uint32_t money = body.Remaining() >= 4 ? body.ReadUInt32() : 0;
  if (role) role->FMoney = money;
  SetCursorActionMode(false);
  if (result == kRestFailed) {
    TellPlayerUtf8("休息失败");
  } else {
    if (role) {
      role->FSatiety = 100;
      role->FWater = 100;
      role->FJing = role->FJingMax;
      role->FQi = role->FQiMax;
      role->FShen = role->FShenMax;
      role->FInnerPower = role->FInnerPowerMax;
    }
    TellPlayerUtf8("结束休息,你感到精神饱满.");
    // The rest is over: not resting, whatever the flag held before.
    stage.FResting = 0;
  }
  DropSceneEffect();
}

void HandleSkillsRemoved(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t kind = body.ReadByte();
  Tqel_Role* role = qel_Role1;
  if (kind == kRemoveLifeSkills) {
    while (body.Remaining() >= 3) {
      const uint16_t index = body.ReadWord();
      const uint8_t level = body.ReadByte();
      if (index > kLastLifeSkill) return;  // the list ends here, unreported
      if (role) role->FLifeSkills[index] = LifeSkillRecord{level, 0};
    }
  } else if (kind == kRemoveKongfu) {
    while (body.Remaining() >= 2) {
      const uint16_t id = body.ReadWord();
      if (!role) continue;
      for (KongfuSlot& slot : role->FKongfu) {
        if (slot.KongfuId != id) continue;
        slot = KongfuSlot{};
        // Only a slot that held the art lowers the count.
        if (role->FKongfuCount > 0) --role->FKongfuCount;
        break;
      }
      role->CompactKongfuSlots();
      for (uint16_t& equipped : role->FEquippedKongfu)
        if (equipped == id) equipped = 0;
    }
  } else {
    body.ReadRest();
  }
  if (SkillRemovalAnswered) SkillRemovalAnswered();
  TellPlayerUtf8("删除成功");
}
