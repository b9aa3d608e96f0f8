// Message 189 sub-codes 4, 7, 8 and 10. On the wire a slot is named skill
// first, then grade: the 8-byte record is skill byte, grade byte, level
// (u16), experience (i32), and the removal and the practice progress name
// their slot by the same two bytes in the same order. (The role keeps its
// slots grade first; only the message order differs.)
#include "features/crafting/skill_slot_messages.h"

#include <string>

#include "features/growth/high_level_skill.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

// Sub-code 4: the slots from the first, in record order; slots past the
// records keep what they held, and a 17th record ends the message.
void FillSlots(TNetMsgReader& body) {
  if (!qel_Role1) return;
  auto& slots = qel_Role1->FAdvancedSkills;
  size_t k = 0;
  while (!body.AtEnd()) {
    AdvancedSkillEntry r;
    r.Skill = body.ReadByte();
    r.Group = body.ReadByte();
    r.Level = body.ReadWord();
    r.Value = body.ReadInt32();
    if (k >= slots.size()) break;
    slots[k++] = r;
  }
}

// Sub-code 8: practice progress; the jing it leaves decides whether the
// practice goes on.
void PracticeProgress(TNetMsgReader& body) {
  const uint8_t skill = body.ReadByte();
  const uint8_t grade = body.ReadByte();
  const uint8_t level = body.ReadByte();
  const int32_t exp = body.ReadInt32();
  const uint16_t jing = body.ReadWord();
  if (!qel_Role1) return;
  for (AdvancedSkillEntry& r : qel_Role1->FAdvancedSkills)
    if (r.Skill != 0 && r.Group == grade && r.Skill == skill) {
      r.Level = level;
      r.Value = exp;
      break;
    }
  qel_Role1->SetAttribute(22, jing);
  if (qel_Role1->FJing < 40) {
    if (qel_HighLevelSkill) qel_HighLevelSkill->FPracticeTime = 0;
    TellPlayerUtf8("精不足 无法修炼");
  }
  if (qel_Cursor && qel_Cursor->Kind != 0) TellPlayerUtf8("进阶技能 修练中...");
}

// Sub-code 10: the restore's result. Either way the item chosen in the
// restore list leaves the bags (an idle entry first, else one waiting on
// the request) and the materials the server lists come in.
void RestoreResult(TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  TellPlayerUtf8(result == 1 ? "还原成功" : "还原失败");
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (qel_Role1 && skill && skill->FRestoreChoice + size_t{1} < skill->FRestoreList.size()) {
    const Tquov_HighLevelSkill::RestoreEntry& e = skill->FRestoreList[skill->FRestoreChoice];
    const auto code = static_cast<uint16_t>(e.Code);
    if (code != 0 && !qel_Role1->RemoveItem(code, e.Value, e.Condition, 0))
      qel_Role1->RemoveItem(code, e.Value, e.Condition, 20);
  }
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
  }
}

void HandleSkillSlotMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 4:
      FillSlots(body);
      break;
    case 7: {
      const uint8_t skill = body.ReadByte();
      const uint8_t grade = body.ReadByte();
      if (qel_Role1) qel_Role1->DeleteAdvancedSkill(grade, skill);
      break;
    }
    case 8:
      PracticeProgress(body);
      break;
    case 10:
      RestoreResult(body);
      break;
    default:
      break;
  }
  body.ReadRest();
}

}  // namespace

void RegisterSkillSlotMessages(TClientRegistry& registry) {
  registry.AddSubRoute(189, 4, 4, &HandleSkillSlotMessage, "HandleSkillSlotMessage");
  registry.AddSubRoute(189, 7, 8, &HandleSkillSlotMessage, "HandleSkillSlotMessage");
  registry.AddSubRoute(189, 10, 10, &HandleSkillSlotMessage, "HandleSkillSlotMessage");
}
