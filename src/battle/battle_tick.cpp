// The battle tick: once per frame the rule steps in a fixed order, the
// animation counters of the units, the story battles' speech script, the
// re-placement of the units after a display restore, and the end of the own
// unit's command with the memory that repeats it.
#include <algorithm>

#include "app/shell/game_set.h"
#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/qel_menu_handler.h"
#include "scene/events/pelk_event_class.h"
#include "windows/hud/control_form.h"

namespace {

constexpr uint8_t kDisplaySteps = 30;
constexpr uint8_t kFloatSteps = 36;
constexpr int kSpeechEntries = 65;

// A step counter that runs while nonzero and stops at its limit; true when
// it just stopped.
bool Count(uint8_t& step, uint8_t limit) {
  if (step == 0) return false;
  ++step;
  if (step < limit) return false;
  step = 0;
  return true;
}

template <size_t N>
void Clear(ShortString<N>& s) {
  s.Assign(std::string());
}

}  // namespace

int32_t FloatBounce(int32_t y, int c) {
  if (c >= 1 && c <= 12) return y - (13 - c) / 3;
  if (c >= 13 && c <= 22) return y + c / 7;
  if (c >= 23 && c <= 30) return y - (31 - c) / 3;
  if (c >= 31 && c <= 35) return y + 1;
  return y;
}

uint8_t TZarn_Fight::Tick() {
  if (FTickSuspended) return FTickSuspended;
  if (FTimers[5].ElapsedMs() > 40 || FStartPhase <= 2) {
    Step();
    FillGauges();
    FTimers[5].Advance();
    if (!Zarn().FCore.Done) MarkNearCore();
  }
  PlayActions(false);
  SendHeldOrder();
  RunSpeechScript();
  ScrollView();
  RefreshUnitPositions();
  return 0;
}

void TZarn_Fight::Step() {
  if (FMergeFirst) MergeUnitLists();
  AdvanceUnitCounters();
  UpdateOwnUnit();
  UpdateSide2Units();
  if (FSide1Moved || FSide2Moved) RemarkCommandArea();
  TowerTick();
  CheckExitEffect();
  if (FFormationShown && (FSide1Moved || FTableChanged)) RefreshFormationMarks();
  if (FUnitDied || FSide1Moved || FSide2Moved) UpdateRangeFlags();
  if (FCheckOutcome || FOutcomeForced || (FResultCode != 0 && FTimers[3].ElapsedMs() > 15000))
    EvaluateOutcome();
  MergeUnitLists();
  FMergeFirst = FUnitDied = FCheckOutcome = FTableChanged = FSide1Moved = FSide2Moved = 0;
}

namespace {

// The display counters of one unit, one step.
void StepDamageTrail(Human& u) {
  if (u.DamageStep == 0) return;
  for (int k = 29; k >= 0; --k) u.DamageTrail[k + 1] = u.DamageTrail[k];
  u.DamageTrail[0] = u.Dead ? 0 : u.LastDamage;
  u.LastDamage = 0;
  if (Count(u.DamageStep, kDisplaySteps)) u.HitPose = 0;
}

void StepOverlayFrame(Human& u) {
  if (u.OverlayKind > 0 && u.OverlayLeft > 0) {
    // This counter also starts from 0.
    if (++u.OverlayFrame >= kDisplaySteps) {
      u.OverlayFrame = 0;
      u.OverlayValue = 0;
    }
  }
  if (Count(u.FlashFrame, kDisplaySteps)) u.FlashValue = 0;
}

void StepAuraFrame(Human& u) {
  Count(u.EffectFrame4, kDisplaySteps);
  if (u.AuraFrame != 0 && u.AuraKind != 6 && ++u.AuraFrame >= kDisplaySteps) u.AuraFrame = 0;
}

void StepArtName(Human& u) {
  if (Count(u.ArtNameStep, kDisplaySteps)) Clear(u.ArtName);
}

void StepFloatText1(Human& u) {
  if (u.FloatText1Step == 0) return;
  u.FloatText1Y = FloatBounce(u.FloatText1Y, u.FloatText1Step);
  if (Count(u.FloatText1Step, kFloatSteps)) Clear(u.FloatText1);
}

void StepFloatTexts(Human& u) {
  if (u.FloatText2Step != 0) {
    u.FloatText2Y = FloatBounce(u.FloatText2Y, u.FloatText2Step);
    if (Count(u.FloatText2Step, kFloatSteps)) Clear(u.FloatText2);
  }
  if (u.FloatText3Step != 0) {
    u.FloatText3Y = FloatBounce(u.FloatText3Y, u.FloatText3Step);
    if (Count(u.FloatText3Step, kFloatSteps)) Clear(u.FloatText3);
  }
  if (Count(u.FloatText4Step, kFloatSteps)) Clear(u.FloatText4);
  if (u.FloatText5Step != 0) {
    u.FloatText5Y = FloatBounce(u.FloatText5Y, u.FloatText5Step);
    if (Count(u.FloatText5Step, kFloatSteps)) Clear(u.FloatText5);
  }
}

}  // namespace

// Walks the active units of side table 1, and of table 2 too when asked.
template <class UnitStep>
void TZarn_Fight::ForActiveUnits(bool side2, UnitStep step) {
  for (int i = 0; i < FSide1Count && i < kBattleUnitSlots; ++i)
    if (FSide1Units[i].Active) step(FSide1Units[i]);
  if (!side2) return;
  for (int i = 0; i < FSide2Count && i < kBattleUnitSlots; ++i)
    if (FSide2Units[i].Active) step(FSide2Units[i]);
}

void TZarn_Fight::AdvanceDamageTrails() {
  ForActiveUnits(true, StepDamageTrail);
}

void TZarn_Fight::AdvanceEffectFrame1() {
  ForActiveUnits(false, [](Human& u) { Count(u.EffectFrame1, kDisplaySteps); });
}

void TZarn_Fight::AdvanceEffectFrame2() {
  ForActiveUnits(false, [](Human& u) { Count(u.EffectFrame2, kDisplaySteps); });
}

void TZarn_Fight::AdvanceEffectFrame3() {
  ForActiveUnits(false, [](Human& u) { Count(u.EffectFrame3, kDisplaySteps); });
}

void TZarn_Fight::AdvanceOverlayFrames() {
  ForActiveUnits(false, StepOverlayFrame);
}

void TZarn_Fight::AdvanceAuraFrames() {
  ForActiveUnits(false, StepAuraFrame);
}

void TZarn_Fight::AdvanceArtNames() {
  ForActiveUnits(true, StepArtName);
}

void TZarn_Fight::AdvanceFloatText1() {
  ForActiveUnits(true, StepFloatText1);
}

void TZarn_Fight::AdvanceFloatTexts() {
  ForActiveUnits(false, StepFloatTexts);
}

void TZarn_Fight::AdvanceUnitCounters() {
  AdvanceDamageTrails();
  AdvanceEffectFrame1();
  AdvanceEffectFrame2();
  AdvanceEffectFrame3();
  AdvanceOverlayFrames();
  AdvanceAuraFrames();
  AdvanceArtNames();
  AdvanceFloatText1();
  AdvanceFloatTexts();
}

void TZarn_Fight::RefreshUnitPositions() {
  // Phases 1 and 2 wait a tick each; the positions are recomputed from the
  // tick that reaches 3 up to phase 6, four ticks in all.
  if (FRepositionPhase == 1 || FRepositionPhase == 2) ++FRepositionPhase;
  if (FRepositionPhase <= 2) return;
  for (int table = 1; table <= 2; ++table) {
    Human* units = table == 1 ? FSide1Units : FSide2Units;
    const int used = table == 1 ? FSide1Count : FSide2Count;
    for (int i = 0; i < used; ++i) {
      Human& u = units[i];
      if (!u.Active) continue;
      u.PixelX = u.DrawX = u.StandX = FigureX(u.CellMajor, u.CellMinor);
      u.PixelY = u.DrawY = u.StandY = FigureY(u.CellMajor, u.CellMinor);
    }
  }
  MergeUnitLists();
  FRepositionPhase = FRepositionPhase >= 6 ? 0 : static_cast<uint8_t>(FRepositionPhase + 1);
}

void TZarn_Fight::RunSpeechScript() {
  if (!(FBattleType == 3 || FBattleType == 6 || FBattleType == 9 || FBattleType == 18 ||
        FBattleType == 32))
    return;
  uint8_t& running = Zarn().FScriptRunning;
  if (FJoinMode == 6) {
    running = 0;
    return;
  }
  FSpeechStep = static_cast<uint8_t>((FTimers[4].FCounter + FSpeechBase) % 256);
  if (FSpeechDuration == 0) FSpeechDuration = 2000;
  if (FTimers[4].ElapsedMs() <= static_cast<uint32_t>(FSpeechDuration) && FSpeechStep != 0) return;
  // A step past the script's 65 entries ends it, like an entry without a
  // speaker.
  const uint16_t speaker = FSpeechStep < kSpeechEntries ? FSpeech[FSpeechStep].SpeakerID : 0;
  if (FSpeechStep < 63 && speaker != 0) {
    // The control bar steps aside while the story is told.
    if (!running && qel_MenuHandler && qel_ControlForm) qel_MenuHandler->QueueHide(qel_ControlForm);
    running = 1;
    FSpeechIndex = FSpeechStep;
    const std::string text = Pelk_Event ? Pelk_Event->GetText(FSpeech[FSpeechStep].TextID) : "";
    FSpeechDuration = 38 * static_cast<int32_t>(text.size()) + 800;
    for (int i = 0; i < FUnitCount && i < kBattleMergedSlots; ++i) {
      const Human& u = FAllUnits[i];
      if (u.Active && (u.ID == speaker || speaker == 65535)) {
        CenterCamera(u.PixelX, u.PixelY);
        break;
      }
    }
    FTimers[4].Advance();
  } else if (speaker == 0 && running) {
    CenterCamera(FSide1Units[0].PixelX, FSide1Units[0].PixelY);
    if (qel_MenuHandler && qel_ControlForm) qel_MenuHandler->QueueShow(qel_ControlForm);
    running = 0;
  }
}

void TZarn_Fight::EndCommand(bool finished) {
  Human& own = FSide1Units[0];
  const uint16_t w = own.Weapon;
  if (own.ID == battlerole::RoleId() && w >= 14901 && w <= 14911 && own.ID < 100000000 &&
      own.ReloadPeriod && own.ReloadPeriod->FRunning && FActiveCommand == 3)
    return;
  if (finished) {
    const int K = FActiveCommand;
    const bool repeatable =
        (K >= 1 && K <= 6) || (K >= 17 && K <= 20) || (K >= 22 && K <= 25) || K == 27;
    if (qel_GameSet && qel_GameSet->Option(74) != 0 && repeatable) {
      TableStructure& cur = FCurrentCommand;
      cur.LastLevel = cur.MenuLevel;
      cur.LastKind = static_cast<uint8_t>(K);
      cur.LastChoice = cur.Chosen[std::min<int>(cur.MenuLevel, kCommandMenuLevels - 1)];
      if (!cur.RepeatHeld) cur.RepeatPending = 1;
    }
    own.Gauge = 0;
    FLastActionTime = static_cast<int32_t>(FTimers[1].ElapsedMs());
  }
  FActiveCommand = 0;
}

void TZarn_Fight::CancelRepeat() {
  if (!FRepeatOn) return;
  FRepeatOn = 0;
  FRepeatArmed = 0;
  PostNoticeUtf8("取消连续动作");
}
