// The own child's work at a work spot of the map: the tool or seed it
// carries for the chosen skill, how far it reaches, the click that sends
// it to work, and the growing stages its spot shows while a child works.
// In battle it also hands resources to its parent.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/man/children.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

namespace {

constexpr uint32_t kWorkStageMs = 3200;
constexpr uint8_t kLastWorkStage = 6;
constexpr uint8_t kWorkRequestSub = 16;
constexpr uint8_t kHandOverSub = 27;
constexpr uint8_t kPlantingKind = 4;
constexpr uint16_t kPlantingTool = 45014;
constexpr uint16_t kSecondPlantingTool = 45026;
constexpr int kResourceList = 3;

struct CodeRange {
  uint16_t First, Last;
};

constexpr CodeRange kSeeds[] = {{44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
                                {44231, 44231}, {55001, 55003}, {55028, 55048}};

bool IsSeed(int32_t code) {
  for (const CodeRange& r : kSeeds)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}

bool IsOneOf(int32_t code, std::initializer_list<int32_t> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The largest squared distance at which a tool or seed works; 0: never.
int32_t WorkRangeSquared(int32_t code) {
  if (IsSeed(code) || IsOneOf(code, {45014, 45026, 45036, 45040, 45214})) return 12100;
  if (IsOneOf(code, {45007, 45010, 45021, 45023, 45034, 45035, 45038, 45039})) return 16900;
  if (IsOneOf(code, {45001, 45018, 45033, 45037})) return 40000;
  if (code == 45002) return 52900;
  return -1;
}

TWorkSpotService& Spots() {
  static TWorkSpotService neutral;
  return qel_WorkSpotService ? *qel_WorkSpotService : neutral;
}

}  // namespace

int32_t TMorv_ChildManager::FindToolForSkill() const {
  auto held = [this](uint16_t code) { return CountOwnChildItems(1, code, 0, 0) > 0; };
  auto firstHeld = [&](std::initializer_list<uint16_t> codes) -> int32_t {
    for (uint16_t c : codes)
      if (held(c)) return c;
    return -1;
  };
  switch (FSkillKind) {
    case 1:
      return firstHeld({45010, 45023});
    case 2:
      return firstHeld({45001, 45002, 45018});
    case 3:
      return firstHeld({45007, 45021});
    case kPlantingKind: {
      int32_t seed = -1;
      for (const CodeRange& r : kSeeds)
        for (int32_t c = r.First; c <= r.Last && seed < 0; ++c)
          if (held(static_cast<uint16_t>(c))) seed = c;
      if (!held(kPlantingTool) && !held(kSecondPlantingTool)) return -2;
      return seed;
    }
    default:
      return -1;
  }
}

bool TMorv_ChildManager::IsWithinWorkRange(int32_t screenX, int32_t screenY, int32_t code) const {
  if (!FOwnChild) return false;
  const int32_t viewX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t viewY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int64_t dx = FOwnChild->FX - viewX - screenX, dy = FOwnChild->FY - viewY - screenY;
  return dx * dx + dy * dy <= WorkRangeSquared(code);
}

void TMorv_ChildManager::StartOwnChildWork() {
  TWorkSpotService& spots = Spots();
  if (!spots.WorkClickArmed()) return;
  if (qel_Cursor) qel_Cursor->Reset();
  spots.ClearWorkClick();
  const int32_t code = FindToolForSkill();
  if (code == -1 && FSkillKind == kPlantingKind) {
    PostNoticeUtf8("没有种子");
    FSkillKind = 0;
    return;
  }
  if (code < 0) {
    PostNoticeUtf8("小孩身上没有此技能的工具");
    FSkillKind = 0;
    return;
  }
  const int32_t mouseX = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  const int32_t mouseY = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  if (!IsWithinWorkRange(mouseX, mouseY, code)) {
    PostNoticeUtf8("距离太远，无法工作");
    FSkillKind = 0;
    return;
  }
  const int32_t viewX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t viewY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int32_t spot = spots.FindSpotAt(viewX + mouseX, viewY + mouseY, FSkillKind);
  // A click on no spot sends nothing and keeps the skill.
  if (spot < 0) return;
  std::string payload;
  lebytes::PutU8(payload, FSkillKind);
  lebytes::PutU8(payload, static_cast<uint8_t>(spot));
  if (FSkillKind == kPlantingKind) lebytes::PutU16(payload, kPlantingTool);
  lebytes::PutU16(payload, static_cast<uint16_t>(code));
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(kWorkRequestSub, payload);
  if (FOwnChild) {
    FOwnChild->FWorkSlot = static_cast<uint8_t>(spot);
    FOwnChild->FWorkTool = static_cast<int16_t>(code);
  }
}

void TMorv_ChildMan::StartWork() {
  FWorking = 1;
  FWorkTime = qel_NowTime;
  FWorkStage = 0;
  Spots().OccupySlot(FChildId, FWorkSlot, FWorkTool);
  Spots().SetSlotStage(FWorkSlot, 1);
}

void TMorv_ChildMan::TickWork() {
  if (!FWorking || qel_NowTime - FWorkTime <= kWorkStageMs) return;
  TWorkSpotService& spots = Spots();
  if (++FWorkStage > kLastWorkStage) {
    FWorkStage = 0;
    spots.OccupySlot(FChildId, FWorkSlot, FWorkTool);
    spots.SetSlotStage(FWorkSlot, 1);
  }
  if (FWorkStage == 1) spots.StartSlotTimer(FChildId, FWorkSlot);
  const bool own = FOwner && FOwner->IsOwnChild(*this);
  if (FWorkStage == kLastWorkStage)
    spots.SetSlotStage(FWorkSlot, 0);
  else if (!own && FWorkStage >= 2)
    spots.SetSlotStage(FWorkSlot, FWorkStage);
  FWorkTime = qel_NowTime;
}

void TMorv_ChildMan::StopWork() {
  FWorking = 0;
  Spots().SetSlotStage(FWorkSlot, 0);
}

bool TMorv_ChildManager::ReturnOwnChildResources(uint16_t attribute, int32_t current,
                                                 int32_t need) {
  struct Group {
    uint16_t Code, Value;
    uint8_t Grade;
    int Count;
  };
  std::vector<Group> groups;
  auto collect = [&groups](const TChildItemEntry& e) {
    for (Group& g : groups)
      if (g.Code == e.Code && g.Grade == e.Grade) {
        ++g.Count;
        return;
      }
    groups.push_back({e.Code, e.Value, e.Grade, 1});
  };
  int64_t sum = 0;
  for (TChildItemEntry& e : FItemLists[kResourceList - 1]) {
    if (e.Code == 0) continue;
    const uint16_t index = GetItemIndex(e.Code);
    if (index == 0) continue;
    const ItemRecord& r = qel_ItemTable[index];
    int32_t amount = 0;
    if (attribute == static_cast<uint16_t>(r.EffectCode1))
      amount = r.EffectValue1;
    else if (attribute == static_cast<uint16_t>(r.EffectCode2))
      amount = r.EffectValue2;
    else
      continue;
    sum += amount;
    if (current + sum <= need) {
      collect(e);
      e = TChildItemEntry{};
      continue;
    }
    // This one lifts the power past the need: it is handed over only when
    // nothing else was; otherwise it stays with the child (it is not sent).
    if (groups.empty()) {
      collect(e);
      e = TChildItemEntry{};
    }
    break;
  }
  for (const Group& g : groups)
    for (int n = 0; n < g.Count; ++n) {
      std::string payload;
      lebytes::PutU16(payload, g.Code);
      lebytes::PutU16(payload, g.Value);
      lebytes::PutU8(payload, g.Grade);
      if (qel_MsgSender) qel_MsgSender->SendChildRequest(kHandOverSub, payload);
    }
  return !groups.empty();
}
