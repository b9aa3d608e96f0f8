#include "world/ground/ground_messages.h"

#include "gui/client_registry.h"
#include "net/ground_probe.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr size_t kItemRecord = 9;
constexpr size_t kDropRecord = 13;
constexpr size_t kBodyRecord = 12;

// Items whose advanced-skill counter follows what the role carries.
constexpr uint16_t kCountedItems[] = {58396, 58397, 58398, 37147};
constexpr int32_t kCounterStep = 100;

struct GroundRecord {
  int32_t owner = 0;
  uint16_t code = 0;
  int16_t value = 0;
  uint8_t grade = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

GroundRecord ReadItemRecord(TNetMsgReader& r) {
  GroundRecord g;
  g.code = r.ReadWord();
  g.value = r.ReadInt16();
  g.grade = r.ReadByte();
  g.x = r.ReadWord();
  g.y = r.ReadWord();
  return g;
}

GroundRecord ReadDropRecord(TNetMsgReader& r) {
  const int32_t owner = r.ReadInt32();
  GroundRecord g = ReadItemRecord(r);
  g.owner = owner;
  return g;
}

bool IsCountedItem(uint16_t code) {
  for (uint16_t c : kCountedItems)
    if (c == code) return true;
  return false;
}

bool IsOwnRole(int32_t id) {
  return qel_Role1 && id == qel_Role1->FRoleId;
}

void ReadBodies(TNetMsgReader& r) {
  while (r.Remaining() >= kBodyRecord) {
    const int32_t owner = r.ReadInt32();
    const uint16_t code = r.ReadWord();
    const uint16_t value = r.ReadWord();
    const uint16_t x = r.ReadWord();
    const uint16_t y = r.ReadWord();
    if (code != 0 && qel_BodyManager) qel_BodyManager->AddBody(owner, code, value, x, y);
  }
}

}  // namespace

void HandleMessage61(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_GdItemManager) qel_GdItemManager->ClearGroundItems();
  while (body.Remaining() >= kItemRecord) {
    const GroundRecord g = ReadItemRecord(body);
    if (g.x == wire::kGroundProbeX && g.y == wire::kGroundProbeY) {
      if (qel_MsgSender) qel_MsgSender->SendPrebuilt(wire::GroundProbeAnswer());
      continue;
    }
    if (g.code != 0 && qel_GdItemManager)
      qel_GdItemManager->AddGroundItem(g.code, g.value, g.x, g.y, g.grade);
  }
}

void HandleMessage13(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= kDropRecord) {
    const GroundRecord g = ReadDropRecord(body);
    if (g.code == 0) continue;
    if (g.value == 1) {
      if (qel_BodyManager)
        qel_BodyManager->AddBody(g.owner, g.code, static_cast<uint16_t>(g.value), g.x, g.y);
      continue;
    }
    if (qel_GdItemManager)
      qel_GdItemManager->AddDroppedItem(g.owner, g.code, g.value, g.x, g.y, g.grade);
    if (!IsOwnRole(g.owner)) continue;
    qel_Role1->FinishDropState19(g.code, static_cast<uint16_t>(g.value), Tqel_Role::Done::Yes,
                                 g.grade);
    if (IsCountedItem(g.code) && qel_RoleSkillService && qel_Role1->TestItemCount(g.code, 2, 0))
      qel_RoleSkillService->ChangeItemCounter(g.code, -kCounterStep);
  }
}

void HandleMessage53(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= kItemRecord) {
    const GroundRecord g = ReadItemRecord(body);
    if (g.code == 0) continue;
    if (g.value & 1) {
      if (qel_BodyManager)
        qel_BodyManager->RemoveAtPlace(g.code, static_cast<uint16_t>(g.value), g.x, g.y);
    } else if (qel_GdItemManager) {
      qel_GdItemManager->RemoveListed(g.code, g.value, g.x, g.y, g.grade);
    }
  }
}

void HandleMessage16(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const GroundRecord g = ReadItemRecord(body);
  if (qel_GdItemManager) qel_GdItemManager->RemovePickedUp(g.code, g.value, g.x, g.y, g.grade);
  if (!qel_Role1) return;
  qel_Role1->FinishDropState3(g.code, static_cast<uint16_t>(g.value), Tqel_Role::Done::Yes,
                              g.grade);
  if (IsCountedItem(g.code) && qel_RoleSkillService && qel_Role1->TestItemCount(g.code, 1, 2))
    qel_RoleSkillService->ChangeItemCounter(g.code, kCounterStep);
}

void HandleMessage17(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const GroundRecord g = ReadDropRecord(body);
  if (g.value == 1) {
    if (qel_BodyManager)
      qel_BodyManager->RemoveAtPlace(g.code, static_cast<uint16_t>(g.value), g.x, g.y);
  } else if (qel_GdItemManager) {
    qel_GdItemManager->RemoveGone(g.code, g.value, g.x, g.y, g.grade);
  }
}

void HandleMessage168(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const GroundRecord g = ReadItemRecord(body);
  if (qel_GdItemManager) qel_GdItemManager->RestorePickedUp(g.code, g.value, g.x, g.y, g.grade);
  if (qel_Role1)
    qel_Role1->RemovePickedUpItem(g.code, static_cast<uint16_t>(g.value), g.grade);
}

void HandleMessage66(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (qel_BodyManager) qel_BodyManager->Clear();
  ReadBodies(body);
}

void HandleMessage131(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReadBodies(body);
}

void HandleMessage132(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  if (qel_BodyManager) qel_BodyManager->RefusePickUp(code, value);
}

void RegisterGroundMessages(TClientRegistry& registry) {
  registry.AddRoute(61, &HandleMessage61, "HandleMessage61");
  registry.AddRoute(13, &HandleMessage13, "HandleMessage13");
  registry.AddRoute(53, &HandleMessage53, "HandleMessage53");
  registry.AddRoute(16, &HandleMessage16, "HandleMessage16");
  registry.AddRoute(17, &HandleMessage17, "HandleMessage17");
  registry.AddRoute(168, &HandleMessage168, "HandleMessage168");
  registry.AddRoute(66, &HandleMessage66, "HandleMessage66");
  registry.AddRoute(131, &HandleMessage131, "HandleMessage131");
  registry.AddRoute(132, &HandleMessage132, "HandleMessage132");
}
