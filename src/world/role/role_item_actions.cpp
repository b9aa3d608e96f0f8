// The two item actions that go straight from the own role to the server:
// using a bag entry and dropping it on the ground. The entry is marked while
// the request is out; the server's answer (messages 11 and 13) removes it or
// releases the mark.
#include <algorithm>

#include "foundation/tables/item_table.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "world/ground/ground_items.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

uint32_t PlatformRoleRandom(uint32_t n) {
  return wire::Random(n);
}

constexpr uint16_t kWaistPouch = 40943;
constexpr int kComaCounter = 9;

}  // namespace

uint32_t (*qel_RoleRandom)(uint32_t n) = &PlatformRoleRandom;

bool RejectActivatedItem(uint16_t code, uint16_t value, uint8_t grade) {
  static constexpr uint16_t kGradeWordItems[] = {11178, 12179, 13103, 14093, 15117,
                                                 18118, 23053, 24045, 24086};
  int32_t useValue = -1;
  for (uint16_t c : kGradeWordItems)
    if (c == code) useValue = (value & 3) * 256 + grade;
  if (code == 26098 || code == 26099) useValue = value;
  // 1000 marks an item not yet activated.
  if (useValue < 0 || useValue == 1000) return false;
  PostNoticeUtf8("该物品已启用，无法执行此动作");
  return true;
}

void Tqel_Role::UseBagItem(int type, int index, uint32_t target) {
  if (FStatus[kComaCounter] > 30) {
    PostNoticeUtf8("昏迷中......");
    return;
  }
  enum class Mark { None, Or17, All };
  int bag = 0;
  Mark mark = Mark::None;
  switch (type) {
    case 1:
      bag = 1, mark = Mark::Or17;
      break;
    case 3:
    case 7:
      bag = 3;
      break;
    case 4:
      bag = 4, mark = Mark::Or17;
      break;
    case 5:
      bag = 1, mark = Mark::All;
      break;
    case 8:
      bag = 4, mark = Mark::All;
      break;
    default:
      return;
  }
  if (index < 0 || index >= FBagLength[bag]) return;
  BagEntry& e = Bag(bag)[index];
  if (mark == Mark::Or17) e.State |= kStateUsePending;
  if (mark == Mark::All) e.State = 255;
  if (qel_MsgSender)
    qel_MsgSender->SendUseItem(e.ItemCode, e.Value, e.Grade, 1, type == 7 ? target : 0);
}

void Tqel_Role::DropBagItem(int bag, int index) {
  if (qel_StageValueService && qel_StageValueService->DropLocked()) return;
  if (qel_StageValueService && qel_StageValueService->InMatch()) {
    PostNoticeUtf8("比赛中无法丢弃物品");
    return;
  }
  if (bag < 1 || bag > 4 || index < 0 || index >= FBagLength[bag]) return;
  BagEntry& e = Bag(bag)[index];
  if (e.ItemCode == 0) return;
  const uint8_t state = EntryState(e);
  if (state != kStateIdle && state != kStateToolArmed) return;
  if (bag == 3 && e.ItemCode == kWaistPouch) {
    if (IsWaistPouchUsed()) {
      PostNoticeUtf8("请先卸下霹雳腰包上的东西");
      return;
    }
    if (qel_ItemWindowService) qel_ItemWindowService->UsePouchlessLayout();
  }
  uint16_t at = 0;
  const uint8_t dropClass = GetItemRecord(e.ItemCode, at).DropClass;
  if (dropClass == 4 || dropClass == 5 || dropClass == 8 || dropClass == 9 || dropClass == 12) {
    PostNoticeUtf8("此物品无法丢弃");
    return;
  }
  if (RejectActivatedItem(e.ItemCode, e.Value, e.Grade)) return;
  e.State = kStateDropPending;
  int16_t x = 0, y = 0;
  GetRandomSpotNearMan(x, y);
  const uint16_t gx = static_cast<uint16_t>(x), gy = static_cast<uint16_t>(y);
  if (qel_GdItemManager)
    qel_GdItemManager->AddOwnedGroundItem(e.ItemCode, static_cast<int16_t>(e.Value), gx, gy,
                                          e.Grade, -1, 0);
  if (qel_MsgSender) qel_MsgSender->SendDropItem(e.ItemCode, e.Value, e.Grade, gx, gy);
}

bool Tqel_Role::IsWaistPouchUsed() const {
  for (const WaistPouchSlot& s : FWaistPouch)
    if (s.ItemCode != 0) return true;
  return false;
}

void Tqel_Role::GetRandomSpotNearMan(int16_t& x, int16_t& y) const {
  x = 0;
  y = 0;
  if (!qel_Mans || !qel_Mans->MyRole) return;
  const Tqel_Man& own = *qel_Mans->MyRole;
  // random(20) - 10 gives -10..+9; a spot left of or above the map's edge
  // is moved onto it, since the ground has no negative places.
  const int32_t dx = static_cast<int32_t>(qel_RoleRandom(20)) - 10;
  const int32_t dy = static_cast<int32_t>(qel_RoleRandom(20)) - 10;
  x = static_cast<int16_t>(std::clamp<int32_t>(own.FX + dx, 0, 32767));
  y = static_cast<int16_t>(std::clamp<int32_t>(own.FY + dy, 0, 32767));
}
