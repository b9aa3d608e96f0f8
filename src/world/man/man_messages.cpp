#include "world/man/man_messages.h"

#include <algorithm>
#include <array>

#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "world/element_scene_view.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/man/city_kids.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// The guest map shows every visitor in one figure.
// Message 23's slot type of an equip the server refused.
constexpr uint8_t kRefusedEquip = 255;

std::string ShortText(const uint8_t* p, size_t size) {
  const size_t n = std::min<size_t>(p[0], size - 1);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

// Cart kinds of the escort trade: a man who comes into view with one is
// shown only once his cart has had time to arrive.
bool IsEscortKind(int32_t kind) {
  static constexpr int32_t kRanges[][2] = {
      {43001, 43010}, {47037, 47072}, {47085, 47090}, {47115, 47138},
      {47147, 47160}, {51019, 51054}, {51204, 51209}, {51283, 51320},
  };
  for (const auto& r : kRanges)
    if (kind >= r[0] && kind <= r[1]) return true;
  return false;
}

// The part both records share after the identity block: effect codes,
// values, followers and speed (offsets of the short record; long records
// pass the same bytes shifted by their identity block).
void ApplyLooks(Tqel_Man& man, const uint8_t* p) {
  for (int s = 1; s <= 3; ++s)
    man.FEffectSlots[static_cast<size_t>(s)].Code = lebytes::U16(p, 5 + 2 * (s - 1));
  man.FGoodEvil = static_cast<int32_t>(lebytes::U16(p, 11)) - 2000;
  man.FPkValue = p[13];
  man.FState = p[14];
  man.FStatus = p[15];
  man.FCamp = p[16];
  man.FTitle = p[17];
  // An escort kind of 0 leaves the escort the man has.
  if (const uint16_t escort = lebytes::U16(p, 18)) man.AttachCar(escort);
  // The own man's aura is his own role's business, never the record's.
  if (!man.IsOwnMan) man.SetAura(p[20]);
  if (const uint16_t mercenary = lebytes::U16(p, 21))
    man.AttachNamedCar(mercenary, ShortText(p + 23, 11));
  if (const uint16_t pet = lebytes::U16(p, 34)) man.AttachPet(pet, ShortText(p + 36, 11));
  man.SetMoveSpeed(p[47]);
  man.SetAction(kManStanding, 0, 100, 8);
}

void PlaceFollowers(Tqel_Man& man) {
  for (TFollowerWalker* f : {static_cast<TFollowerWalker*>(man.FEscort.get()),
                             static_cast<TFollowerWalker*>(man.FMercenary.get()),
                             static_cast<TFollowerWalker*>(man.FThirdCar.get()),
                             static_cast<TFollowerWalker*>(man.FFourthCar.get()),
                             static_cast<TFollowerWalker*>(man.FHorse.get())})
    if (f) {
      f->FX = man.FX;
      f->FY = man.FY;
      f->StandStill();
    }
  if (man.FPet) {
    man.FPet->FX = man.FX;
    man.FPet->FY = man.FY;
  }
}

void MarkGuest(Tqel_Man& man, uint16_t map) {
  if (map != kGuestMap) return;
  man.FSpecialFigure = true;
  man.FSpecialFigureKind = kGuestFigure;
}

// One entry: role id, map, record. A full list drops the entry; its bytes
// are still read so the next entry is found. A last entry cut short is
// dropped whole. Answers the men added or updated.
void ReadEntries(TNetMsgReader& body, size_t recordSize, bool lookUpFirst, bool guestOnMap,
                 bool escortArrives) {
  while (body.Remaining() >= 6 + recordSize) {
    const int32_t id = body.ReadInt32();
    const uint16_t map = body.ReadWord();
    const std::string record = body.ReadBytes(recordSize);
    if (!qel_Mans) continue;
    const int existing = qel_Mans->IndexOfMan(id);
    const bool added = existing < 0;
    int index = lookUpFirst ? existing : -1;
    if (index < 0) index = qel_Mans->AddMan(id, existing);
    Tqel_Man* man = qel_Mans->GetMan(index);
    if (!man) continue;
    man->SetMap(map);
    if (recordSize == kManEnterRecordSize)
      ApplyEnterRecord(*man, record);
    else
      ApplyShortEnterRecord(*man, record);
    if (escortArrives && added && man->FEscort && IsEscortKind(man->FEscort->FKind)) {
      man->FHideNew = 1;
      man->FHideTime = qel_NowTime;
    }
    if (recordSize == kManShortEnterRecordSize && qel_Groups &&
        !(qel_SceneService && qel_SceneService->SceneChangePending()))
      qel_Groups->JoinPartyTeam(*man);
    // A child left with him comes into view beside him.
    if (recordSize == kManShortEnterRecordSize && qel_Kids) qel_Kids->ShowKidOfPlayer(id, index);
    if (guestOnMap) MarkGuest(*man, map);
  }
  body.ReadRest();
}

void HandleMenEnter(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  ReadEntries(body, kManEnterRecordSize, code == 48, code == 2, false);
}

void HandleMenEnterShort(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  ReadEntries(body, kManShortEnterRecordSize, true, true, true);
}

// A man out of view: the map team he leads goes with him.
void HandleManLeaves(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (!qel_Mans || qel_Mans->IndexOfMan(id) < 0) return;
  if (const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id));
      man && man->FGroup && man->FIsLeader && qel_Groups)
    qel_Groups->RemoveGroup(id);
  qel_Mans->RemoveMan(id);
}

Tqel_Man* ManInView(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

// Emote over a man: role id, the man it is aimed at, emote number. Only
// while the player shows emotes.
void HandleEmote(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const int32_t target = body.ReadInt32();
  const uint8_t emote = body.ReadByte();
  if (!qel_MapViewOptions || qel_MapViewOptions->OptionByte(kOptionEmotes) == 0) return;
  if (Tqel_Man* man = ManInView(id)) man->ShowEmote(emote, target);
}

// The fight mark over a man who entered a fight.
void HandleFightMark(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  if (Tqel_Man* man = ManInView(body.ReadInt32())) man->ShowFightMark();
}

void HandleEscortCart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t kind = body.ReadWord();
  Tqel_Man* man = ManInView(id);
  if (!man) return;
  if (kind != 0)
    man->AttachCar(kind);
  else
    man->DetachCar();
}

void HandleAura(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint8_t kind = body.ReadByte();
  Tqel_Man* man = ManInView(id);
  if (!man) return;
  if (kind != 0)
    man->SetAura(kind);
  else
    man->ClearAura();
}

// Equipment put on: 6-byte entries of slot type, item code, value, level.
// Slot 255 is the own role's refused equip; types outside the worn slots
// change no worn slot.
// The protocol names a worn-set bonus of the attribute weapons that is
// recomputed here, but no rule says what it is or what it changes: the role
// keeps none.
void HandleEquipOn(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  Tqel_Man* man = ManInView(body.ReadInt32());
  while (body.Remaining() >= 6) {
    const uint8_t type = body.ReadByte();
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t level = body.ReadByte();
    if (!man) continue;
    const bool own = man->IsOwnMan && qel_Role1;
    if (type == kRefusedEquip) {
      if (own) qel_Role1->ReturnRefusedEquip(code, value, level);
      continue;
    }
    if (own && type >= 1 && type <= 9) {
      if (Tqel_Role::IsSectItem(code))
        qel_Role1->WearSectItem(code, value, level, type);
      else
        qel_Role1->ConfirmWornSlot(type, code, level, value);
    }
    SetManEffectSlot(man, type, code, level, value);
  }
  body.ReadRest();
}

// Equipment taken off: one slot type a byte. The own role confirms a slot
// below 10 or takes off in bulk; another man only loses what is shown.
void HandleEquipOff(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  Tqel_Man* man = ManInView(body.ReadInt32());
  const std::string types = body.ReadRest();
  if (!man) return;
  for (const char c : types) {
    const int t = static_cast<uint8_t>(c);
    if (man->IsOwnMan) {
      if (t < 10) {
        if (qel_Role1) qel_Role1->ConfirmUnequip(static_cast<uint8_t>(t));
        ClearManEffectSlot(man, t);
      } else if (qel_Role1) {
        qel_Role1->ClearWornSlots(static_cast<uint8_t>(t));
      }
    } else if (t == 10) {
      ClearManEffectSlots(man);
    } else {
      ClearManEffectSlot(man, t < 21 ? t : t - 20);
    }
  }
}

}  // namespace

void ApplyEnterRecord(Tqel_Man& man, const std::string& record) {
  if (record.size() < kManEnterRecordSize) return;
  const uint8_t* p = lebytes::Bytes(record);
  man.SetX(lebytes::U16(p, 0));
  man.SetY(lebytes::U16(p, 2));
  man.FDir = p[4] & 7;
  if (Tqel_Player* player = man.Player()) {
    const std::string name = ShortText(p + 5, 17);
    player->SetName(qel_Mans ? qel_Mans->ConvertNameText(name) : name);
    player->SetNickname(ShortText(p + 22, 17));
    player->FFactionId = lebytes::U16(p, 39);
    player->FOrgId = lebytes::U16(p, 41);
    player->FPartyId = static_cast<int16_t>(lebytes::U16(p, 43));
    player->FFigureKind = p[45];
    player->FBodyFigure = p[46];
    if (qel_Mans) {
      player->SetFactionName(qel_Mans->GetFactionName(player->FFactionId));
      player->SetOrgName(qel_Mans->GetOrgName(player->FOrgId));
    }
  }
  // The rest is the short record's layout behind a 42-byte identity block.
  static_assert(kManEnterRecordSize == kManShortEnterRecordSize + 42);
  std::array<uint8_t, kManShortEnterRecordSize> rest;
  std::copy_n(p, 5, rest.begin());
  std::copy_n(p + 47, rest.size() - 5, rest.begin() + 5);
  ApplyLooks(man, rest.data());
  PlaceFollowers(man);
}

void ApplyShortEnterRecord(Tqel_Man& man, const std::string& record) {
  if (record.size() < kManShortEnterRecordSize) return;
  man.FSkillOn = 0;
  const uint8_t* p = lebytes::Bytes(record);
  man.SetX(lebytes::U16(p, 0));
  man.SetY(lebytes::U16(p, 2));
  man.FDir = p[4] & 7;
  ApplyLooks(man, p);
  PlaceFollowers(man);
}

void EnterSceneAt(uint16_t map, int32_t x, int32_t y, uint8_t dir) {
  // Picks, the cursor, the effect queue and the windows' hover end first.
  if (qel_SceneService) qel_SceneService->ResetInteraction();
  // The map teams name men of the old map: they go with them.
  if (qel_Groups) qel_Groups->Clear();
  if (qel_Mans) {
    qel_Mans->SaveOwnAndClear();
    qel_Mans->RestoreOwnMan(x, y);
    Tqel_Man& own = *qel_Mans->MyRole;
    own.FDir = dir & 7;
    own.SetAction(kManStanding, 0, 100, 8);
    PlaceFollowers(own);
    qel_Mans->FPathStep = -1;
    own.SetMap(map);
    MarkGuest(own, map);
  }
  if (qel_SceneService) qel_SceneService->EnterScene(map);
  if (qel_Role1) qel_Role1->ResetRaceMarkers();
  if (qel_MapCtrl) {
    int32_t w = 0, h = 0;
    const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
    if (kind == 1 && qel_ElementSceneView && qel_ElementSceneView->SceneWidth() > 0) {
      w = qel_ElementSceneView->SceneWidth();
      h = qel_ElementSceneView->SceneHeight();
    } else if (!qel_MapDrawer || !qel_MapDrawer->MapSize(w, h)) {
      w = h = kUnknownMapSize;
    }
    qel_MapCtrl->SetMapSize(w, h);
    // The scene may have moved the man off a blocked point.
    if (qel_Mans && qel_Mans->MyRole)
      qel_MapCtrl->CenterViewOn(qel_Mans->MyRole->GetX(), qel_Mans->MyRole->GetY());
    else
      qel_MapCtrl->CenterViewOn(x, y);
  }
}

void RegisterManMessages(TClientRegistry& registry) {
  registry.AddRoute(2, &HandleMenEnter, "HandleMessage2");
  registry.AddRoute(48, &HandleMenEnter, "HandleMessage48");
  registry.AddRoute(97, &HandleMenEnterShort, "HandleMessage97");
  registry.AddRoute(98, &HandleManLeaves, "HandleMessage98");
  registry.AddRoute(19, &HandleEmote, "HandleMessage19");
  registry.AddRoute(23, &HandleEquipOn, "HandleMessage23");
  registry.AddRoute(24, &HandleEquipOff, "HandleMessage24");
  registry.AddRoute(126, &HandleFightMark, "HandleMessage126");
  registry.AddRoute(134, &HandleEscortCart, "HandleMessage134");
  registry.AddRoute(135, &HandleAura, "HandleMessage135");
}
