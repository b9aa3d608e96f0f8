#include "app/resume_activity.h"

#include <algorithm>

#include "app/stage_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "windows/command/command_panel.h"
#include "world/growth_service.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"
#include "world/role/shortcut_pages.h"

namespace {

// The record's kind for the work kind of the own man at a work spot (3..6),
// nothing for any other kind.
uint8_t ResumeKindOfWork(uint8_t workKind) {
  switch (workKind) {
    case 3:
      return 3;
    case 4:
      return 4;
    case 5:
      return 2;
    case 6:
      return 5;
    default:
      return kResumeNothing;
  }
}

void AddFlag(TResumeActivity& r, uint8_t bit) {
  r.Flags = static_cast<uint8_t>(r.Flags | bit);
}

}  // namespace

bool Tqel_StageCtrl::SaveResumeActivity() {
  if (!qel_Role1) return false;
  Tqel_Role& role = *qel_Role1;
  TResumeActivity& r = ResumeActivity;
  // A record left from an earlier save must not outlive the activity it
  // described: start from nothing, keeping the role's own work fields.
  r.Kind = kResumeNothing;
  r.Flags = 0;
  r.ToolFlag = 0;
  const TRoleSkillService* skill = qel_RoleSkillService;
  const Tqel_Man* own = OwnMan();
  const uint8_t workKind = own ? own->FWorkState : 0;
  bool recorded = false;
  if (qel_GrowthService && qel_GrowthService->TrainingToResume()) {
    r.Kind = kResumeDrill;
    recorded = true;
  } else if (role.FWorkState == kWorkStateWorking) {
    r.Kind = ResumeKindOfWork(workKind);
    recorded = r.Kind != kResumeNothing;
    if (r.Kind == 4) r.ToolFlag = role.FBoatId == role.FRoleId ? 1 : 0;
    r.WorkMode = 0;
  } else if (qel_Cursor && qel_Cursor->WorkState != 0) {
    r.Kind = ResumeKindOfWork(workKind);
    recorded = r.Kind != kResumeNothing;
    if (recorded) {
      if (r.Kind == 4) r.ToolFlag = role.FBoatId == role.FRoleId ? 1 : 0;
      r.WorkMode = qel_Cursor->WorkState;
      r.CursorTarget = qel_Cursor->WorkKind;
      r.CursorByte = qel_Cursor->WorkItem;
    }
  } else if (skill && skill->AutoWorkOn()) {
    if (skill->AutoWorkKind() == 2) {
      r.Kind = kResumePractice;
      // A practice book when one is in use, else the practised skill.
      r.Value = skill->PracticeTarget();
      r.WorkMode = skill->PracticeOption();
    } else {
      r.Kind = kResumeAdvancedWork;
      r.WorkItem = CommandPanel().WorkItem;
    }
    r.CursorByte = skill->WorkByte();
    if (role.FBookBoyHired) AddFlag(r, kResumeBookBoyHired);
    recorded = true;
  } else if (skill && skill->StoveBusy()) {
    r.Kind = kResumeAlchemyStove;
    r.WorkMode = skill->StoveRunning();
    r.Value = skill->StoveRecipe();
    recorded = true;
  }
  // The book boy keeps an open training going whatever else was found.
  if (role.FBookBoyHired && qel_GrowthService && qel_GrowthService->KeepTrainingForBookBoy()) {
    r.Kind = kResumeDrill;
    AddFlag(r, kResumeBookBoyHired);
    recorded = true;
  }
  if (recorded && skill && skill->PorterMode() != 0) {
    AddFlag(r, skill->PorterMode() == 1 ? kResumePorterMode1 : kResumePorterMode2);
    for (int i = 0; i < 3; ++i) {
      const TRoleSkillService::TPorterItem item = skill->PorterItem(i);
      r.Porter[static_cast<size_t>(i)] =
          item.Item != 0 ? TResumePorterEntry{item.Item, item.Value, item.Byte}
                         : TResumePorterEntry{};
    }
  }
  if (skill && skill->ServantHired()) AddFlag(r, kResumeServantHired);
  const uint8_t owl = skill ? skill->OwlTrip() : 0;
  if (owl >= 1 && owl <= 3) {
    AddFlag(r, kResumeOwlOut);
    r.OwlByte = owl;
    recorded = true;
  }
  // The item shortcuts go with the record, to be bound again after the
  // re-login: the live page first, so that it is current in the copy.
  if (recorded) {
    shortcutpages::Save();
    for (int page = 1; page <= kShortcutPageCount; ++page) {
      const ShortcutSlot* slots = shortcutpages::Slots(page);
      for (size_t i = 0; i < 8; ++i)
        r.SavedShortcuts[static_cast<size_t>(page - 1)][i] =
            slots ? slots[i] : ShortcutSlot{};
    }
  }
  return recorded;
}

void Tqel_StageCtrl::RestoreShortcuts() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  for (const auto& page : ResumeActivity.SavedShortcuts) {
    for (const ShortcutSlot& saved : page) {
      if (saved.ItemCode == 0) continue;
      const int bag = Tqel_Role::BagOfItem(saved.ItemCode);
      if (bag < 1 || bag > 4) continue;
      const int length = std::clamp(role.FBagLength[bag], 0, static_cast<int>(kBagSize));
      const BagEntry* entries = role.Bag(bag);
      for (int i = 0; i < length; ++i) {
        const BagEntry& e = entries[i];
        if (e.ItemCode != saved.ItemCode || e.Value != saved.Value || e.Grade != saved.Grade ||
            e.State != kStateIdle)
          continue;
        // No free slot on any page: the rest cannot be bound either.
        if (role.PutIntoShortcut(bag, i) < 0) return;
        break;
      }
    }
  }
}

void Tqel_StageCtrl::PutItemIntoShortcuts(uint16_t item, int32_t maxCount) {
  if (maxCount < 1 || !qel_Role1 || item == 0) return;
  Tqel_Role& role = *qel_Role1;
  // Filling the slots may turn the control bar to later pages; the player
  // is given back the page he was on.
  const int remembered = shortcutpages::Current();
  const int bag = Tqel_Role::BagOfItem(item);
  if (bag < 1 || bag > 4) return;
  const int length = std::clamp(role.FBagLength[bag], 0, static_cast<int>(kBagSize));
  for (int i = 0; i < length && maxCount > 0; ++i) {
    const BagEntry& e = role.Bag(bag)[i];
    // Bit 7 of the state is no state; a tool armed in bag 3 goes as well.
    const bool idle = (e.State & 0x7F) == kStateIdle ||
                      (bag == 3 && e.State == static_cast<uint8_t>(BagEntryState::ToolArmed));
    if (e.ItemCode != item || !idle) continue;
    // No free slot on any page: the rest stays in the bag.
    if (role.PutIntoShortcut(bag, i) < 0) break;
    --maxCount;
  }
  shortcutpages::Save();
  shortcutpages::SetCurrent(remembered);
  shortcutpages::Load();
}

void Tqel_StageCtrl::RestoreWorkFields() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const TResumeRoleWork& w = ResumeActivity.RoleWork;
  role.FWorkMode = w.WorkMode;
  role.FWorkSpotX = w.WorkSpotX;
  role.FWorkSpotY = w.WorkSpotY;
  role.FWorkToolA = w.WorkToolA;
  role.FWorkToolB = w.WorkToolB;
  role.FWorkValue = w.WorkValue;
  role.FAutoMode = w.AutoMode;
  role.FToolKind = w.ToolKind;
  role.FWorkSpotKind = w.WorkSpotKind;
  if (ResumeActivity.WorkItem != 0) role.FToolCode = ResumeActivity.WorkItem;
}

void Tqel_StageCtrl::KeepRoleWork(uint8_t mode, uint16_t x, uint16_t y, uint8_t spotKind,
                                  uint32_t value, uint8_t autoMode, uint16_t tool) {
  TResumeRoleWork& w = ResumeActivity.RoleWork;
  w.WorkMode = mode;
  w.WorkSpotX = x;
  w.WorkSpotY = y;
  w.WorkSpotKind = spotKind;
  w.WorkValue = value;
  w.AutoMode = autoMode;
  ResumeActivity.WorkItem = tool;
}

void Tqel_StageCtrl::KeepResumeTool(uint16_t tool) {
  ResumeActivity.RoleWork.WorkToolA = static_cast<int16_t>(tool);
}

void Tqel_StageCtrl::ClearResumeActivity() {
  // The porter's entries and the saved shortcut pages stay: they do not
  // belong to the activity.
  TResumeActivity& r = ResumeActivity;
  r.Kind = kResumeNothing;
  r.Flags = 0;
  r.WorkMode = 0;
  r.CursorTarget = 0;
  r.OwlByte = 0;
  r.CursorByte = 0;
  r.WorkItem = 0;
  r.Value = 0;
  r.RoleWork = TResumeRoleWork{};
}
