#include "handlers/stage/scene_ready.h"

#include "app/stage_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "world/lists/group_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "features/crafting/recipe_table.h"
#include "world/crafting_service.h"
#include "features/growth/high_level_skill.h"
#include "platform/codepage.h"
#include "windows/command/command_panel.h"
#include "windows/chat/note_form.h"

namespace {
// Motion state 3: a team member stands where the client put him.
constexpr uint8_t kMotionFollowerPlaced = 3;
// The encounter meter after a scene change: below the map's encounter
// mark (800) in mode 0, empty in mode 1.
constexpr float kEncounterMeterCap = 750.0f;
// The system cursors the resumed activities arm.
constexpr int kWorkCursor = 22;
constexpr int kPracticeCursor = 88;
constexpr int kStoveCursor = 89;
constexpr uint8_t kRoleWorking = 2;
constexpr uint32_t kBookBoyPrice = 1000;
constexpr int32_t kFirstPracticeBook = 63182;
constexpr int32_t kLastPracticeBook = 63511;

bool IsPracticeBook(int32_t n) {
  return n >= kFirstPracticeBook && n <= kLastPracticeBook;
}

// The work tools of kind 4 that have a cursor of their own.
bool HasOwnToolCursor(uint16_t item) {
  return item == 45002 || item == 45405 || item == 45425;
}

void SelectCursorFile(int slot, const char* file) {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(slot, file);
  qel_Cursor->SetKind(slot);
}

// The work cursor armed as it was saved: the cursor's target, byte and
// mode back, the role working, the scene's work started now.
void ArmSavedWorkCursor(const TResumeActivity& r, const char* file) {
  SelectCursorFile(kWorkCursor, file);
  if (qel_Cursor) {
    qel_Cursor->WorkKind = static_cast<uint8_t>(r.CursorTarget);
    qel_Cursor->WorkItem = r.CursorByte;
    qel_Cursor->WorkState = static_cast<uint8_t>(r.WorkMode);
  }
  qel_Role1->FActivityState = kRoleWorking;
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FActionRunning = true;
    qel_SceneCtrl->FActionStart = qel_NowTime;
  }
  if (qel_Cursor) {
    qel_Cursor->WorkState = 1;
    qel_Cursor->StartWork(1);
  }
}

void ResumeToolWork(Tqel_StageCtrl& stage, const TResumeActivity& r) {
  stage.RestoreWorkFields();
  qel_Role1->FActivityState = kRoleWorking;
  const char* file = r.Kind == 2                    ? "cursor\\cur08_03.ani"
                     : r.Kind == 3                  ? "cursor\\cur01_03.ani"
                     : HasOwnToolCursor(r.WorkItem) ? "cursor\\cur14_02.ani"
                                                    : "cursor\\cur43_01.ani";
  if (r.Kind == 4 && r.ToolFlag != 0) return;
  if (r.WorkMode != 0) {
    ArmSavedWorkCursor(r, file);
    return;
  }
  // The map's work spots show the tool at work again.
  if (r.Kind == 2 && qel_PelkWork) qel_PelkWork->SetToolShown(true);
  qel_Role1->ReequipAutoTool(2);
  SelectCursorFile(kWorkCursor, file);
}

void ResumeKind5(Tqel_StageCtrl& stage, const TResumeActivity& r) {
  stage.RestoreWorkFields();
  if (r.WorkMode != 0) {
    ArmSavedWorkCursor(r, "cursor\\cur12_02.ani");
    return;
  }
  qel_Role1->FActivityState = kRoleWorking;
  qel_Role1->ReequipAutoTool(1);
  SelectCursorFile(kWorkCursor, "cursor\\cur12_02.ani");
}

void HireBookBoyAgain(const TResumeActivity& r) {
  if (!(r.Flags & kResumeBookBoyHired)) return;
  if (qel_Role1->FMoney >= kBookBoyPrice) {
    if (qel_MsgSender) qel_MsgSender->SendBookBoyRequest(1);
    qel_Role1->FBookBoyHired = 1;
  } else {
    TellPlayerUtf8("金钱不足 无法雇用书僮");
  }
}

// The record number of the item's compose recipe, 0 when it has none.
uint16_t ComposeRecipeIndexOf(int32_t item) {
  if (item < 0 || item > 0xFFFF) return 0;
  return SharedRecipeTable()->RecordOf(static_cast<uint16_t>(item));
}

void ResumeStove(const TResumeActivity& r) {
  if ((r.Flags & kResumeServantHired) && qel_MsgSender) qel_MsgSender->SendHireServant();
  if (qel_HighLevelSkill) {
    qel_HighLevelSkill->FStoveRunning = r.WorkMode;
    qel_HighLevelSkill->FStoveRecipe = r.Value;
  }
  // The furnace shows again on the saved product.
  if (qel_CraftingService) qel_CraftingService->ResumeFurnace(r.Value);
  // The server knows the stove's recipe by its record; an item without one
  // starts nothing.
  if (const uint16_t recipe = ComposeRecipeIndexOf(r.Value); recipe != 0 && qel_MsgSender)
    qel_MsgSender->SendAlchemyStart(recipe);
  SelectCursorFile(kStoveCursor, "cursor\\Cur64_02.ani");
  if (qel_Cursor) qel_Cursor->SetActionMode(true);
}

// Answers whether the flag steps still run.
bool ResumePractice(const TResumeActivity& r) {
  qel_Role1->FActivityState = kRoleWorking;
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (skill) {
    skill->FWorkStart = qel_NowTime;
    if (r.Value >= 0 && r.Value <= 255) {
      skill->FPracticeSkill = static_cast<uint8_t>(r.Value);
      skill->FPracticeBook = 0;
    } else if (IsPracticeBook(r.Value)) {
      skill->FPracticeBook = static_cast<uint16_t>(r.Value);
    }
    skill->FPracticeOption = static_cast<uint8_t>(r.WorkMode & 0xFF);
    skill->FWorkByte = r.CursorByte;
  }
  SelectCursorFile(kPracticeCursor, "cursor\\Cur29_02.ani");
  if (qel_Cursor) qel_Cursor->SetActionMode(true);
  const uint16_t book = skill ? skill->FPracticeBook : 0;
  if (IsPracticeBook(book)) {
    if (qel_MsgSender) {
      const char bytes[2] = {static_cast<char>(book & 0xFF), static_cast<char>(book >> 8)};
      qel_MsgSender->SendCode158Sub89(std::string(bytes, 2));
    }
    HireBookBoyAgain(r);
    return false;
  }
  if (qel_MsgSender && skill)
    qel_MsgSender->SendSkillPractice(skill->FPracticeSkill, skill->FPracticeOption);
  HireBookBoyAgain(r);
  return true;
}

// Porter, then owl messenger.
void ResumeFlagSteps(const TResumeActivity& r) {
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  for (const auto& [bit, mode] :
       {std::pair<uint8_t, uint8_t>{kResumePorterMode1, 1}, {kResumePorterMode2, 2}}) {
    if (!(r.Flags & bit)) continue;
    if (skill) {
      skill->FPorterMode = mode;
      for (size_t i = 0; i < r.Porter.size(); ++i)
        if (r.Porter[i].Item != 0)
          skill->FPorterTable[i] = {r.Porter[i].Item, r.Porter[i].Value, r.Porter[i].Byte};
      skill->FPorterStart = qel_NowTime;
    }
    if (qel_MsgSender) qel_MsgSender->SendPorterQuery();
  }
  if ((r.Flags & kResumeOwlOut) && r.OwlByte != 0 && r.OwlByte != 4) {
    if (skill) skill->FOwlState = r.OwlByte;
    if (qel_MsgSender) qel_MsgSender->SendOwlMessenger(r.OwlByte);
    TellPlayerUtf8("枭出去罗");
  }
}

// What the player was doing goes on after the scene change. The drill
// (kind 1) waits for the self-created arts list instead.
void ResumeActivityAfterChange(Tqel_StageCtrl& stage) {
  const TResumeActivity& r = stage.ResumeActivity;
  if (r.Kind == kResumeNothing || !qel_Role1) return;
  stage.RestoreShortcuts();
  bool flagSteps = true;
  switch (r.Kind) {
    case 2:
    case 3:
    case 4:
      ResumeToolWork(stage, r);
      break;
    case 5:
      ResumeKind5(stage, r);
      break;
    case kResumeAdvancedWork:
      qel_Role1->FActivityState = kRoleWorking;
      if (qel_HighLevelSkill) {
        qel_HighLevelSkill->FWorkStart = qel_NowTime;
        qel_HighLevelSkill->FWorkByte = r.CursorByte;
      }
      CommandPanel().WorkItem = r.WorkItem;
      HireBookBoyAgain(r);
      break;
    case kResumeAlchemyStove:
      ResumeStove(r);
      break;
    case kResumePractice:
      flagSteps = ResumePractice(r);
      break;
    default:
      break;
  }
  if (flagSteps) ResumeFlagSteps(r);
}

// The own role after the change: the hover byte cleared, the encounter
// meter set by its mode, the new map's restrictions.
void SettleRoleOnNewMap() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  role.FSceneReadyByte = 0;
  // No message of the protocol sets the encounter mode or the hover byte;
  // both keep the role's start value (0), so the meter is capped.
  if (role.FEncounterMode == 0 && role.FWalkedDistance > kEncounterMeterCap)
    role.FWalkedDistance = kEncounterMeterCap;
  else if (role.FEncounterMode == 1)
    role.FWalkedDistance = 0;
  role.CheckSectEquipment();
}
}  // namespace

void HandleSceneReady(Tqel_StageCtrl& stage, int, TNetMsgReader&) {
  // After a server switch the new connection has entered its scene: a later
  // loss of it ends the game instead of switching again, and the player's
  // input is taken again.
  if (qel_Commute && qel_Commute->FUseReconnectSocket) {
    qel_Commute->FReconnectArmed = true;
    stage.FInputLock = false;
  }
  // The rest runs once a scene change: a second message, or the scene
  // tick's fallback after this one, finds the wait over.
  if (!qel_SceneCtrl || !qel_SceneCtrl->FWaitSceneReady) return;
  qel_SceneCtrl->FWaitSceneReady = false;
  if (qel_Cursor && qel_Cursor->Kind == kSceneWaitCursor) qel_Cursor->SetKind(0);
  if (qel_MsgSender) qel_MsgSender->SendBusyState(1);
  if (stage.FTeamRebuildPending) {
    if (qel_Groups) qel_Groups->RebuildFromParties();
    stage.FTeamRebuildPending = false;
  }
  SettleRoleOnNewMap();
  if (qel_MsgSender) {
    qel_MsgSender->ResetLastTarget();
    qel_MsgSender->SendCode114();
  }
  // A team member tells the server where he stands on the new map.
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && own->FGroup && !own->FIsLeader && qel_MsgSender) {
    qel_MsgSender->SendMotionState(kMotionFollowerPlaced);
    stage.SendStandPosition(own->GetX(), own->GetY(), own->FDir);
  }
  ResumeActivityAfterChange(stage);
}
