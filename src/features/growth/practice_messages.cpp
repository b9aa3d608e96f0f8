// Message 181's rest and practice sub-codes: the couple's dual practice
// starts (2), a partner refuses it (3), the practice window closes (4),
// resting and overnight rest with their outcomes (5..8), and the name
// change that went through (28).
#include "features/growth/growth_messages.h"

#include <string>

#include "app/stage_ctrl.h"
#include "features/growth/drill_wugon.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kPracticeFamily = 181;
constexpr int kPoisonCounter = 5, kComaCounter = 9;
constexpr uint16_t kNoPoison = 20000;

void PracticeSay(const std::string& gbk) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(gbk, 0);
}

std::string PracticeGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The rest cursor of an activity, and the rest's start and flag.
void RestCursor(Tqel_StageCtrl& stage, int slot, const char* file) {
  if (qel_Cursor) {
    qel_Cursor->LoadSlot(slot, file);
    qel_Cursor->SetKind(slot);
    qel_Cursor->SetActionMode(true);
  }
  if (qel_SceneCtrl) qel_SceneCtrl->FRestStart = qel_NowTime;
  stage.FResting = 1;
}

void RestEnded(TNetMsgReader& body) {
  const uint16_t jing = body.ReadWord();
  const int32_t qi = body.ReadInt32();
  const uint16_t shen = body.ReadWord();
  const uint16_t poison = body.ReadWord();
  const uint16_t coma = body.ReadWord();
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  r.FJing = jing;
  r.FQi = qi;
  r.FShen = shen;
  const bool poisoned = poison != kNoPoison;
  const bool comatose = coma != 0;
  // A counter beyond its 16-bit range ends the handling, as a broken value.
  if (poisoned && poison > 52767) return;
  if (poisoned) r.FStatus[kPoisonCounter] = static_cast<int16_t>(poison - kNoPoison);
  if (comatose && coma >= 32768) return;
  if (comatose) r.FStatus[kComaCounter] = static_cast<int16_t>(coma);
  r.UpdateStatusLook();
  PracticeSay(PracticeGbk("休息结束，目前的精：") + std::to_string(jing) + PracticeGbk("  气：") +
              std::to_string(qi) + PracticeGbk("  神：") + std::to_string(shen));
  if (comatose && !poisoned) PracticeSay(PracticeGbk("刚刚睡觉时受到风寒现在昏迷中"));
  if (poisoned && !comatose) PracticeSay(PracticeGbk("因为被小毒虫咬到以致中毒"));
}

}  // namespace

void HandlePracticeMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 2:
      return RestCursor(stage, 78, "cursor\\cur31_02.ani");
    case 3: {
      const Tqel_Player* p = OnlinePlayerOf(body.ReadInt32());
      if (p) PracticeSay(p->GetName() + PracticeGbk("拒绝与你修练玉女心经"));
      return;
    }
    case 4:
      if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
      return;
    case 5: {
      const uint8_t result = body.ReadByte();
      if (result == 1) {
        RestCursor(stage, 66, "cursor\\cur40_02.ani");
        PracticeSay(PracticeGbk("休息中..."));
      } else if (result == 2) {
        PracticeSay(PracticeGbk("要隔30分钟"));
      }
      return;
    }
    case 6:
      return RestEnded(body);
    case 7: {
      const uint8_t result = body.ReadByte();
      if (result == 1) {
        RestCursor(stage, 60, "cursor\\cur40_02.ani");
        PracticeSay(PracticeGbk("过夜休息..."));
      } else if (result == 2) {
        PracticeSay(PracticeGbk("休息失败"));
      }
      return;
    }
    case 8: {
      const uint8_t result = body.ReadByte();
      if (result == 2) return PracticeSay(PracticeGbk("休息失败"));
      if (result != 1 || !qel_Role1) return;
      Tqel_Role& r = *qel_Role1;
      r.FJing = r.FJingMax;
      r.FQi = r.FQiMax;
      r.FShen = r.FShenMax;
      r.FInnerPower = r.FInnerPowerMax;
      r.FSatiety = 100;
      r.FWater = 100;
      PracticeSay(PracticeGbk("结束休息,你感到精神饱满."));
      return;
    }
    case 28:
      return PracticeSay(PracticeGbk("更名成功"));
    default:
      return;
  }
}

void RegisterPracticeMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kPracticeFamily, 2, 8, &HandlePracticeMessage, "HandlePracticeMessage");
  registry.AddSubRoute(kPracticeFamily, 28, 28, &HandlePracticeMessage, "HandlePracticeMessage");
}
