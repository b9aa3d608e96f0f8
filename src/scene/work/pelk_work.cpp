#include "scene/work/pelk_work.h"

#include <string>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "scene/world_map/pelk_draw.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/role/role_work_tools.h"
#include "world/sea_service.h"

TPelk_Work* qel_PelkWork = nullptr;

namespace {

// The chop spot that needs a master woodcutter and the mining spot that
// needs a master miner (advanced skills 1 and 6 at level 100).
constexpr int32_t kMasterChopSpot = 56;
constexpr int32_t kMasterMineSpot = 59;
constexpr uint16_t kMasterLevel = 100;

// Workers above this id are children, whose own work keeps their plot.
constexpr uint32_t kChildWorkerIds = 30000000;

// The life skills' attribute codes: level 190 + 2 x kind, experience one on.
constexpr uint16_t kLifeSkillAttribute = 190;

bool HasMasterSkill(const Tqel_Role& role, uint8_t kind) {
  for (const AdvancedSkillEntry& r : role.FAdvancedSkills)
    if (r.Skill == kind && r.Level >= kMasterLevel) return true;
  return false;
}

uint16_t CurrentMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

void ResetCursor() {
  if (qel_Cursor) qel_Cursor->Reset();
}

// The role's and the map drawer's work flags.
void ClearWorkFlags() {
  if (qel_Role1) qel_Role1->FWorkState = 0;
  if (qel_PelkDraw) qel_PelkDraw->FToolAim = false;
}

uint32_t Elapsed(uint32_t since, uint32_t carry) {
  return qel_NowTime - since + carry;
}

}  // namespace

int32_t SpotRectIndex(int32_t kind, int32_t spot) {
  switch (kind) {
    case kWorkChop:
      return spot >= 1 && spot <= kLastChopSpot ? spot - 1 : -1;
    case kWorkFish:
      return spot >= 0 && spot <= kLastFishSpot ? kLastChopSpot - 1 + spot : -1;
    case kWorkMine:
      return spot >= 0 && spot <= kLastMineSpot ? kLastChopSpot + kLastFishSpot - 1 + spot : -1;
    default:
      return -1;
  }
}

TPelk_Work::TPelk_Work() = default;

int32_t TPelk_Work::ToolWorkKind(int32_t code) {
  // The tools' automatic-work modes name the same four tool families, and
  // the items the work marks busy are the seeds.
  switch (AutoWorkModeOfTool(code)) {
    case 4:
      return kWorkChop;
    case 2:
      return kWorkFish;
    case 3:
      return kWorkMine;
    case 1:
      return kWorkPlough;
    default:
      return IsBusyWorkItem(code) ? kWorkFarm : 0;
  }
}

int32_t TPelk_Work::FindSpot(int32_t x, int32_t y, int32_t kind) const {
  if (kind == kWorkFarm) {
    if (WorksOwnField()) return FOwnSlot;
    return qel_PelkDraw ? qel_PelkDraw->FLastHitPos : -1;
  }
  if (kind < kWorkChop || kind > kWorkMine) return -1;
  const int32_t m = CurrentMap();
  int32_t f = m / 1000 * 5 - 4;
  int32_t n = 5;
  if (m == 9122 || m == 9123) {
    f = 41;
  } else if (m == 9151 || m == 9851 || m == 9852) {
    f = 43;
    n = 8;
  } else if (m == 9141) {
    f = 58;
  } else if (m == 9140) {
    f = 51;
  } else if (m == 9000) {
    f = 42;
  }
  if (m >= 9350 && m <= 9352) {
    f = 50;
    n = 10;
  }
  if (m == 9122 && kind == kWorkChop) f = 57;
  if (m == 9123 && kind == kWorkMine) f = 60;
  const std::span<const plat::TRect> spots = kind == kWorkChop ? FSpotsChop
                                             : kind == kWorkFish ? FSpotsFish
                                                                 : FSpotsMine;
  const int32_t first = kind == kWorkChop ? 1 : 0;
  for (int32_t spot = f; spot < f + n; ++spot) {
    const int32_t i = spot - first;
    if (i >= 0 && i < static_cast<int32_t>(spots.size()) && spots[static_cast<size_t>(i)].Contains(x, y))
      return spot;
  }
  return -1;
}

bool TPelk_Work::HasStamina() const {
  if (!qel_Role1) return false;
  const Tqel_Role& r = *qel_Role1;
  const int32_t need = kWorkStaminaBase - (int32_t{r.FArmStrength} + r.FConstitution) / 8;
  return int32_t{r.FJing} >= need;
}

bool TPelk_Work::StartWork(int32_t x, int32_t y, uint8_t a, uint16_t b, int32_t tool) {
  FWorkKind = qel_PelkDraw ? qel_PelkDraw->FPickedSpot : kWorkNone;
  if (FWorkKind < 0) {
    FWorkKind = kWorkNone;
    return false;
  }
  const int32_t k = ToolWorkKind(tool);
  if (k == 0 || !qel_Role1) return false;
  Tqel_Role& role = *qel_Role1;
  const auto tired = [&] {
    role.CheckAutoWork(false);
    PostNoticeUtf8("(精力不足)好..累..喔....");
    return false;
  };
  const uint16_t toolCode = static_cast<uint16_t>(tool);
  if (k <= kWorkMine) {
    if (k != FWorkKind) return false;
    if (!HasStamina()) return tired();
    int32_t spot = FindSpot(x, y, k);
    if (k == kWorkChop) {
      if (spot == kMasterChopSpot && !HasMasterSkill(role, 1)) {
        PostNoticeUtf8("等级不足 无法在此工作区工作");
        return false;
      }
      PostNoticeUtf8("砍树...");
    } else if (k == kWorkFish) {
      if (OwnRoleAtSea()) spot = 0;
      PostNoticeUtf8("钓鱼...");
    } else {
      if (spot == kMasterMineSpot && !FNoMineCheck && !HasMasterSkill(role, 6)) {
        PostNoticeUtf8("等级不足 无法在此工作区工作");
        return false;
      }
      PostNoticeUtf8("挖矿...");
    }
    // A point outside every spot of the map has no spot to send.
    if (spot < 0 || spot > 255) return false;
    FOwnSlot = spot;
    if (qel_MsgSender)
      qel_MsgSender->SendCode90(1, static_cast<uint8_t>(k), a, b, toolCode,
                                static_cast<uint8_t>(spot));
    return true;
  }
  if (FWorkKind != kWorkFarm) return false;
  if (k == kWorkFarm) {
    if (!HasStamina()) return tired();
    const int32_t plot = FindSpot(x, y, kWorkFarm);
    if (plot < 1 || plot > kWorkSlotCount) return false;
    PostNoticeUtf8("播种...");
    if (qel_MsgSender) qel_MsgSender->SendCode91(static_cast<uint8_t>(plot), toolCode);
    return true;
  }
  const int32_t slot = FindSpot(x, y, kWorkFarm);
  const WorkSlot* s = Slot(slot);
  if (!s || s->Tool == 0) return false;
  PostNoticeUtf8("耕种...");
  if (qel_MsgSender) qel_MsgSender->SendCode92(static_cast<uint8_t>(slot), 1, toolCode, b, a);
  return true;
}

void TPelk_Work::TickWork(int32_t tool, uint16_t b, uint8_t a) {
  if (!qel_Cursor || (qel_Cursor->Kind != cursor_kind::kToolWorking)) {
    ClearWorkFlags();
    StopWork();
    if (qel_Role1) qel_Role1->CheckAutoWork(true);
    return;
  }
  if (FWorkKind == kWorkFarm) {
    FWorkState = kWorkFarm;
    TickOwnSlot(tool, b, a);
    return;
  }
  if (!HasStamina()) {
    PostNoticeUtf8("(精力不足)好..累..喔....");
    if (qel_Role1 && qel_Cursor->ItemSlot >= 0)
      qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(qel_Cursor->ItemSlot));
    StopWork();
    if (qel_Role1) qel_Role1->CheckAutoWork(false);
    return;
  }
  if (FStepStart == 0) FStepStart = qel_NowTime;
  const uint32_t elapsed = Elapsed(FStepStart, FStepCarry);
  FWorkState = static_cast<uint8_t>(FWorkKind < 0 ? 0 : FWorkKind);
  if (elapsed <= kWorkStepMs) return;
  FStepCarry = elapsed - kWorkStepMs;
  if (FStepCarry > kWorkStepCarryMs) FStepCarry = kWorkStepCarryMs;
  FStepStart = qel_NowTime;
  const int32_t k = ToolWorkKind(tool);
  if (k >= kWorkChop && k <= kWorkMine && k == FWorkKind && qel_MsgSender && FOwnSlot >= 0 &&
      FOwnSlot <= 255)
    qel_MsgSender->SendCode90(2, static_cast<uint8_t>(k), a, b, static_cast<uint16_t>(tool),
                              static_cast<uint8_t>(FOwnSlot));
}

bool TPelk_Work::OwnRoleAtSea() const {
  return qel_SeaService && qel_SeaService->SeaMode();
}

void TPelk_Work::StopWork() {
  ResetCursor();
  ClearWorkFlags();
  if (qel_MsgSender) qel_MsgSender->SendCode90(3, 0, 0, 0, 0, 0);
  FStepStart = 0;
  FStepCarry = 0;
  FWorkState = 0;
}

void TPelk_Work::ResetWorkTimer() {
  FWorkKind = kWorkNone;
  FStepStart = 0;
  FStepCarry = 0;
}

void TPelk_Work::ClearWorkTarget() {
  FWorkKind = kWorkNone;
  FOwnSlot = 0;
}

WorkSlot* TPelk_Work::SlotRef(int32_t slot) {
  if (slot < 1 || slot > kWorkSlotCount) return nullptr;
  return &FSlots[static_cast<size_t>(slot)];
}

const WorkSlot* TPelk_Work::Slot(int32_t slot) const {
  if (slot < 1 || slot > kWorkSlotCount) return nullptr;
  return &FSlots[static_cast<size_t>(slot)];
}

bool TPelk_Work::WorksOwnField() const {
  const WorkSlot* s = Slot(FOwnSlot);
  return s && s->Tool != 0 && qel_Role1 && s->Worker == static_cast<uint32_t>(qel_Role1->FRoleId);
}

bool TPelk_Work::SlotOccupied(int32_t slot) const {
  const WorkSlot* s = Slot(slot);
  return s && s->Tool != 0;
}

void TPelk_Work::OccupySlotOf(uint32_t worker, int32_t slot, uint16_t tool) {
  WorkSlot* s = SlotRef(slot);
  if (!s) return;
  s->Tool = tool;
  s->Stage = 1;
  s->Worker = worker;
  if (!qel_Role1 || worker != static_cast<uint32_t>(qel_Role1->FRoleId)) return;
  FOwnSlot = slot;
  if (qel_PelkDraw) qel_PelkDraw->FToolAim = false;
  // The seed leaves the bags: its first entry is marked in use and taken.
  Tqel_Role& role = *qel_Role1;
  const int bag = Tqel_Role::BagOfItem(tool);
  if (bag < 1 || bag > 5) return;
  BagEntry* entries = role.Bag(bag);
  for (int i = 0; i < role.FBagLength[bag]; ++i) {
    BagEntry& e = entries[i];
    if (e.ItemCode != tool) continue;
    e.State = static_cast<uint8_t>((e.State & kBagEntryPriced) | kStateUsePending);
    role.RemoveItem(tool, e.Value, e.Grade, kStateUsePending);
    return;
  }
}

void TPelk_Work::StartSlotTimerOf(int32_t slot) {
  if (WorkSlot* s = SlotRef(slot)) s->Timer = 1;
}

void TPelk_Work::SetSlotStageOf(int32_t slot, uint8_t stage) {
  WorkSlot* s = SlotRef(slot);
  if (!s) return;
  s->Stage = stage;
  s->Timer = 0;
  if (stage == 0) s->Tool = 0;
}

void TPelk_Work::SetSlot(int32_t slot, uint8_t stage, uint16_t tool, uint32_t seconds) {
  WorkSlot* s = SlotRef(slot);
  if (!s) return;
  if (s->Worker > kChildWorkerIds && s->Tool != 0) return;
  s->Stage = stage;
  s->Tool = tool;
  s->Timer = seconds * 1000u;
}

void TPelk_Work::AdvanceSlotTimers() {
  if (FSlotClock == 0) {
    FSlotClock = qel_NowTime;
    FSlotCarry = 0;
  }
  for (int32_t i = 1; i <= kWorkSlotCount; ++i) {
    WorkSlot& s = FSlots[static_cast<size_t>(i)];
    if (i == FOwnSlot || s.Tool == 0 || s.Stage == 0 || (s.Stage == 1 && s.Timer == 0)) continue;
    const uint32_t t = Elapsed(FSlotClock, FSlotCarry);
    s.Timer = t;
    uint32_t gained = t / kSlotStageMs;
    if (gained > 200) gained = 200;
    FSlotCarry = t % kSlotStageMs;
    const uint32_t stage = s.Stage + gained;
    if (gained != 0) s.Timer = t % kSlotStageMs;
    s.Stage = static_cast<uint8_t>(stage > 5 || (stage == 5 && s.Timer > 1000) ? 0 : stage);
  }
  FSlotClock = qel_NowTime;
}

void TPelk_Work::TickOwnSlot(int32_t tool, uint16_t b, uint8_t a) {
  WorkSlot* s = SlotRef(FOwnSlot);
  if (!s || s->Tool == 0) return;
  // Only a plough tends the plot during farm work.
  if (ToolWorkKind(tool) != FWorkKind + 1) return;
  if (FStepStart == 0) FStepStart = qel_NowTime;
  const uint32_t t = Elapsed(FStepStart, FStepCarry);
  FStepCarry = t % kSlotStageMs;
  const uint32_t gained = t / kSlotStageMs;
  const uint32_t stage = s->Stage + gained;
  if (stage > 255) return;
  s->Stage = static_cast<uint8_t>(stage);
  s->Timer = gained != 0 ? t % kSlotStageMs : t;
  if (s->Stage > 5 || (s->Stage == 5 && s->Timer > 1000)) {
    s->Stage = 0;
    FinishOwnSlot(tool, b, a);
    return;
  }
  FStepStart = qel_NowTime;
}

void TPelk_Work::FinishOwnSlot(int32_t tool, uint16_t b, uint8_t a) {
  WorkSlot* s = SlotRef(FOwnSlot);
  if (qel_MsgSender && s)
    qel_MsgSender->SendCode92(static_cast<uint8_t>(FOwnSlot), 2, static_cast<uint16_t>(tool), b, a);
  if (s) {
    s->Stage = 0;
    s->Tool = 0;
    s->Timer = 0;
  }
  FOwnSlot = 0;
  ResetCursor();
  ClearWorkFlags();
  FStepStart = 0;
  FStepCarry = 0;
}

void TPelk_Work::SetSpotStock(int32_t kind, int32_t spot, int64_t value) {
  const int32_t i = SpotRectIndex(kind, spot);
  if (i < 0) return;
  FStock[static_cast<size_t>(i)] = value != 0 ? 1 : 0;
  if (value == 0) {
    ResetCursor();
    ClearWorkFlags();
  }
}

bool TPelk_Work::SpotStocked(int32_t kind, int32_t spot) const {
  const int32_t i = SpotRectIndex(kind, spot);
  return i >= 0 && FStock[static_cast<size_t>(i)] != 0;
}

void TPelk_Work::ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                                 uint8_t skill) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (count != 0) {
    // The role's own field, or the cursor's repeated work.
    const bool working = WorksOwnField() || (qel_Cursor && qel_Cursor->WorkState == 2);
    if (working && AutoSells && AutoSells(item) && qel_MsgSender) {
      uint16_t index = 0;
      const uint8_t grade = GetItemRecord(item, index).StandardGrade;
      std::string payload(1, '#');
      lebytes::PutU16(payload, item);
      lebytes::PutU16(payload, 0);
      lebytes::PutU8(payload, grade);
      lebytes::PutU16(payload, count);
      qel_MsgSender->SendCode153(payload);
    } else {
      role.ChangeItemCount(item, count, 0);
    }
  }
  role.SetAttributeByCode(static_cast<uint16_t>(kLifeSkillAttribute + 2 * skill), level);
  role.SetAttributeByCode(static_cast<uint16_t>(kLifeSkillAttribute + 1 + 2 * skill), experience);
}

bool TPelk_Work::WorkClickArmed() const {
  return qel_PelkDraw && (qel_PelkDraw->FChildAim || qel_PelkDraw->FChildAimHit);
}

void TPelk_Work::ClearWorkClick() {
  if (!qel_PelkDraw) return;
  qel_PelkDraw->FChildAim = false;
  qel_PelkDraw->FChildAimHit = false;
}

int8_t TPelk_Work::CursorSpotKind() const {
  if (!qel_PelkDraw) return -1;
  const int32_t k = qel_PelkDraw->FPickedSpot;
  return static_cast<int8_t>(k < -1 || k > 4 ? -1 : k);
}

uint32_t TPelk_Work::CursorSpotValue() const {
  return qel_PelkDraw ? static_cast<uint32_t>(qel_PelkDraw->FLastHitPos) : 0;
}

void TPelk_Work::SetCursorSpotKind(int8_t kind) {
  if (qel_PelkDraw) qel_PelkDraw->FPickedSpot = kind;
}

void TPelk_Work::SetToolShown(bool shown) {
  if (qel_PelkDraw) qel_PelkDraw->FToolAim = shown;
}
