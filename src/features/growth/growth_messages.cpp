// The server's answers while the player grows his character: the energy
// maxima (99), the study reply (104), inner force (111), the drill's
// progress (112) and the healing art's result (143). Every body is read
// whole before anything is stored, so a short body changes nothing.
#include "features/growth/growth_messages.h"

#include "features/growth/growth_widgets.h"

#include <string>

#include "features/growth/drill_wugon.h"
#include "features/growth/kf_manager.h"
#include "features/growth/study_wugon.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

constexpr int kStudyCursorSlot = 15;
constexpr int kDrillCursorSlot = 45;
constexpr const char* kDrillCursor = "cursor\\cur36_02.ani";
constexpr const char* kReadingCursor = "cursor\\cur29_02.ani";
constexpr const char* kForceCursor = "cursor\\cur33_02.ani";
constexpr uint16_t kPairTrainingArt = 2501;

// The animated cursor of an activity, its map-action mode on, and the
// scene's action start stamped.
void GrowthActivityCursor(int slot, const char* file) {
  if (qel_Cursor) qel_Cursor->UseCursorFile(2, slot, file);
}

void StampSceneAction() {
  if (!qel_SceneCtrl) return;
  qel_SceneCtrl->FActionStart = qel_NowTime;
  qel_SceneCtrl->FActionRunning = true;
}

void SetStudySubject(Tqel_Role& r, uint16_t id, uint16_t level, int32_t proficiency) {
  SkillRecord& s = r.FSpecialSkills[static_cast<size_t>(id - 8001)];
  s.Level = level;
  s.Exp = proficiency;
}

}  // namespace

std::string StudyReplyText(uint16_t id, uint16_t level, int32_t proficiency, uint16_t points,
                           uint16_t jing) {
  return std::to_string(id) + "@" + std::to_string(level) + "@" + std::to_string(proficiency) +
         "@" + std::to_string(points) + "@" + std::to_string(jing) + "@";
}

void HandleEnergyMaxima(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t jingMax = body.ReadWord();
  const int32_t qiMax = body.ReadInt32();
  const uint16_t shenMax = body.ReadWord();
  const uint8_t recommend = body.ReadByte();
  if (!qel_Role1) return;
  qel_Role1->FJingMax = jingMax;
  qel_Role1->FQiMax = qiMax;
  qel_Role1->FShenMax = shenMax;
  qel_Role1->FRecommendDone = recommend;
}

void HandleStudyReply(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t id = body.ReadWord();
  const uint16_t level = body.ReadWord();
  const int32_t proficiency = body.ReadInt32();
  const uint16_t points = body.ReadWord();
  const uint16_t jing = body.ReadWord();
  if (Morv_StudyWugon1) {
    Morv_StudyWugon1->ApplyStudyReply(StudyReplyText(id, level, proficiency, points, jing));
    return;
  }
  if (!qel_Role1) return;
  qel_Role1->ApplyStudyResult(id, level, proficiency, points, jing, false);
  GrowthActivityCursor(kStudyCursorSlot, id == 1007 ? kDrillCursor : kReadingCursor);
}

void HandleInnerForce(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t qi = body.ReadInt32();
  const int32_t force = body.ReadInt32();
  const int32_t forceMax = body.ReadInt32();
  const bool counter = body.Remaining() >= 2;
  const int16_t counter4 = counter ? body.ReadInt16() : int16_t{0};
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  r.FQi = qi;
  r.FInnerPower = force;
  r.FInnerPowerMax = forceMax;
  if (counter) r.FStatus[4] = counter4;
  TellPlayer(GrowthGbk("内力:") + std::to_string(force));
  GrowthActivityCursor(kStudyCursorSlot, kForceCursor);
}

void HandleDrillResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t points = body.ReadWord();
  const uint16_t jing = body.ReadWord();
  const uint16_t art = body.ReadWord();
  const uint16_t level = body.ReadWord();
  const int32_t proficiency = body.ReadInt32();
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  r.FLearnPoints = points;
  r.FJing = jing;
  TMorv_DrillWugon* window = Morv_DrillWugon1;
  if (window) {
    window->UpdateRow(art, level, proficiency);
    if (r.IsJingLow(jing) && r.FAutoMode == 1) r.AutoUseJingItems();
  }
  if (art >= 8001 && art <= 8015) {
    SetStudySubject(r, art, level, proficiency);
  } else {
    for (KongfuSlot& k : r.FKongfu)
      if (k.KongfuId == art) {
        k.Level = level;
        k.Proficiency = proficiency;
        break;
      }
  }
  if (art == kPairTrainingArt) {
    TellPlayer(GrowthGbk("修练玉女心经等级：") + std::to_string(level) + GrowthGbk("，熟练度：") +
        std::to_string(proficiency));
    // Each result keeps the joint training's cursor action going; it ends
    // 8 s after the last one.
    StampSceneAction();
    return;
  }
  if (!window) return;
  if (!window->FPaused && (!qel_Cursor || qel_Cursor->DisplayMode != 1)) {
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kDrillCursorSlot, kDrillCursor);
      qel_Cursor->SetKind(kDrillCursorSlot);
      qel_Cursor->SetActionMode(true);
    }
  }
  StampSceneAction();
}

void HandleHealingResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t jing = body.ReadWord();
  const int32_t qi = body.ReadInt32();
  const uint16_t shen = body.ReadWord();
  const int32_t force = body.ReadInt32();
  const int32_t proficiency = body.ReadInt32();
  const uint16_t level = body.ReadWord();
  if (!qel_Role1) return;
  Tqel_Role& r = *qel_Role1;
  r.FInnerPower = force;
  if (jing != r.FJing) TellPlayer(GrowthGbk("施展结果  精回复到") + std::to_string(jing));
  if (qi != r.FQi) TellPlayer(GrowthGbk("施展结果  气回复到") + std::to_string(qi));
  if (shen != r.FShen) TellPlayer(GrowthGbk("施展结果  神回复到") + std::to_string(shen));
  r.FJing = jing;
  r.FQi = qi;
  r.FShen = shen;
  const uint16_t inner = r.FEquippedKongfu[5];
  if (inner == 0) return;
  for (KongfuSlot& k : r.FKongfu) {
    if (k.KongfuId != inner) continue;
    k.Proficiency = proficiency;
    k.Level = level;
    TellPlayer(KFManager().GetSkillName(inner) + GrowthGbk("等级") + std::to_string(level) + GrowthGbk("熟练度") +
        std::to_string(proficiency));
    return;
  }
}

void RegisterGrowthMessages(TClientRegistry& registry) {
  registry.AddRoute(99, &HandleEnergyMaxima, "HandleEnergyMaxima");
  registry.AddRoute(104, &HandleStudyReply, "HandleStudyReply");
  registry.AddRoute(111, &HandleInnerForce, "HandleInnerForce");
  registry.AddRoute(112, &HandleDrillResult, "HandleDrillResult");
  registry.AddRoute(143, &HandleHealingResult, "HandleHealingResult");
}
