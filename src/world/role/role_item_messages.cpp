#include "world/role/role_item_messages.h"

#include <algorithm>
#include <cstdint>

#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

// Items of this kind come back as one fresh entry when the last is used.
constexpr uint8_t kKindRefilled = 18;
// Items of this kind keep a timed state of the own man going: the aura items.
constexpr uint8_t kKindTimedState = 27;
constexpr size_t kMessage36Skipped = 9;
constexpr size_t kListedEntry = 5;
constexpr size_t kSlotEntry = 8;
constexpr int32_t kRoleSlots = 50;

uint8_t ItemKind(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Kind;
}

}  // namespace

void HandleMessage11(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const uint8_t count = body.ReadByte();
  if (!qel_Role1) return;
  if (ItemKind(code) == kKindRefilled && count == 0)
    qel_Role1->AddItem(code, value, grade, kStateIdle);
  for (int i = 0; i < count; ++i)
    if (!qel_Role1->RemoveItem(code, value, grade, kStateUsePending))
      qel_Role1->RemoveItem(code, value, grade, kStateIdle);
  if (ItemKind(code) == kKindTimedState && qel_Mans && qel_Mans->MyRole)
    qel_Mans->MyRole->SetAuraByItem(code);
  // The porter's part follows in the handlers' route of this message.
}

void HandleMessage36(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.Skip(kMessage36Skipped);
  while (body.Remaining() >= kListedEntry) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    if (qel_Role1) qel_Role1->AddItem(code, value, grade, kStateIdle);
  }
}

void HandleMessage170(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (!qel_Role1) return;
  qel_Role1->FKongfu.fill(KongfuSlot{});
  // The role holds 50 slots: further entries are not read, and the count
  // says how many were stored.
  const int32_t n =
      static_cast<int32_t>(std::min<size_t>(body.Remaining() / kSlotEntry, kRoleSlots));
  qel_Role1->FKongfuCount = static_cast<uint8_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    KongfuSlot& k = qel_Role1->FKongfu[static_cast<size_t>(i)];
    k.KongfuId = body.ReadWord();
    k.Level = body.ReadWord();
    k.Proficiency = body.ReadInt32();
  }
}

void ApplyPouchRecords(uint8_t sub, TNetMsgReader& body) {
  int slot = 0;
  while (body.Remaining() >= kListedEntry) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    if (!qel_Role1) continue;
    if (sub == kPouchContents) {
      // The pouch has seven slots: further records are skipped.
      if (slot < static_cast<int>(qel_Role1->FWaistPouch.size()))
        qel_Role1->SetPouchSlot(code, value, slot++, grade, kStateIdle);
    } else if (sub == kPouchPutDone) {
      qel_Role1->ReleasePouchSlot(code, value, grade);
    } else if (sub == kPouchTakeDone) {
      qel_Role1->ReleasePouchReturn(code, value, grade);
    }
  }
}

void ApplyChestRecords(uint8_t sub, TNetMsgReader& body) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  if (sub == kChestContents) role.FChestLoaded = 1;
  // Pairs of item code and count; a trailing partial pair is ignored.
  while (body.Remaining() >= 4) {
    const uint16_t code = body.ReadWord();
    const uint16_t count = body.ReadWord();
    if (sub == kChestContents || sub == kChestAdded) {
      // A count past 65535 is no count the box can hold: the message ends
      // there, with the pairs before it kept.
      const int32_t held = role.GetChestCount(code);
      if (held > 0 && held + count > 0xFFFF) throw ERangeError("medicine box count past 65535");
      role.AddChestItem(code, count);
    } else if (sub == kChestTaken || sub == kChestRemoved) {
      role.TakeChestItem(code, count);
      if (sub == kChestTaken) role.ChangeItemCount(code, count, 0);
    }
  }
}

void RegisterRoleItemMessages(TClientRegistry& registry) {
  registry.AddRoute(36, &HandleMessage36, "HandleMessage36");
  registry.AddRoute(170, &HandleMessage170, "HandleMessage170");
}
