#include "features/pets/horse_messages.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "features/economy/mall/shark_menu.h"
#include "features/pets/pet_texts.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kHorseNamed = 2, kHorseRiding = 3, kOwnHorseSatiety = 4, kHorseStopped = 5,
                  kHorseMounted = 6, kHorsesInView = 7, kOwnHorseRecord = 9, kStableHorseDied = 10,
                  kManLeaps = 11, kHorseResting = 12, kOwnHorseStableByte = 13, kSharkFirst = 14,
                  kSharkLast = 22, kItemHandedOver = 53;
constexpr uint8_t kRideStarts = 1, kRideStops = 2;
// The own horse record's kind byte (horse kind + 1) of the horse that goes
// back to the stable instead of dying when it starves.
constexpr uint8_t kStableHorseKindByte = 5;
constexpr size_t kOwnHorseRecordBytes = 22, kHorseBroadcastBytes = 17, kHorseNameField = 11;
// The speed level a dismounted rider walks at.
constexpr int32_t kDismountedSpeedLevel = 20;

Tqel_Man* HorseManInView(int32_t id) {
  if (!qel_Mans) return nullptr;
  const int index = qel_Mans->IndexOfMan(id);
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

// A name field of a length byte and up to ten bytes.
std::string HorseNameField(const std::string& field) {
  if (field.empty()) return std::string();
  const size_t length = std::min<size_t>(static_cast<uint8_t>(field[0]), field.size() - 1);
  return field.substr(1, length);
}

void MountNamed(Tqel_Man& man, uint8_t kindByte, const std::string& name) {
  if (kindByte == 0) {
    man.DismountHorse();
    return;
  }
  man.MountHorse(kindByte - 1);
  if (man.FHorse) man.FHorse->SetName(name);
}

void ApplyRideChange(Tqel_Man& man, uint8_t change) {
  if (change == kRideStarts)
    man.Ride();
  else if (change == kRideStops)
    man.Unride();
}

void OwnHorseSatiety(uint16_t satiety) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  role.FHorseValue1 = satiety;
  Tqel_Man* own = OwnMan();
  if (own) own->FHorseValue1 = satiety;
  if (satiety == 0) {
    if (own) own->DismountHorse();
    PostNotice(PetGbk(role.FHorseKind == kStableHorseKindByte ? "马儿回马厩" : "马儿死亡"), 0);
  } else if (static_cast<uint32_t>(satiety) * 10 < role.FHorseValue2) {
    PostNotice(PetGbk("马儿快饿死了"), 0);
  }
}

// The 22-byte record: a byte not read here, the kind byte, the name field,
// the horse's value, its satiety and maximum, the stable byte.
void OwnHorseRecord(const std::string& r) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const uint8_t* p = lebytes::Bytes(r);
  role.FHorseByte = p[0];
  role.FHorseKind = p[1];
  role.FHorseName.Assign(HorseNameField(r.substr(2, kHorseNameField)));
  role.FHorseStamina = lebytes::U32(p, 13);
  role.FHorseValue1 = lebytes::U16(p, 17);
  role.FHorseValue2 = lebytes::U16(p, 19);
  role.FHorseSceneByte = p[21];
  role.ApplyHorse();
}

}  // namespace

void HandleHorseMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub >= kSharkFirst && sub <= kSharkLast) {
    ApplySharkRecordMessage(sub, body);
    return;
  }
  switch (sub) {
    case kHorseNamed: {
      const int32_t id = body.ReadInt32();
      const std::string name = body.ReadRest();
      Tqel_Man* man = HorseManInView(id);
      if (man && man->FHorse) man->FHorse->SetName(name);
      break;
    }
    case kHorseRiding: {
      const int32_t id = body.ReadInt32();
      const uint8_t change = body.ReadByte();
      if (Tqel_Man* man = HorseManInView(id)) ApplyRideChange(*man, change);
      break;
    }
    case kOwnHorseSatiety:
      OwnHorseSatiety(body.ReadWord());
      break;
    case kHorseStopped: {
      Tqel_Man* man = HorseManInView(body.ReadInt32());
      if (!man) break;
      if (man->FRiding) {
        man->UpdateWalkClock();
        man->SetMoveSpeed(kDismountedSpeedLevel);
      }
      man->DismountHorse();
      break;
    }
    case kHorseMounted: {
      const int32_t id = body.ReadInt32();
      const uint8_t kindByte = body.ReadByte();
      const std::string name = body.ReadRest();
      if (Tqel_Man* man = HorseManInView(id)) MountNamed(*man, kindByte, name);
      break;
    }
    case kHorsesInView:
      while (!body.AtEnd()) {
        const std::string r = body.ReadBytes(kHorseBroadcastBytes);
        const uint8_t* p = lebytes::Bytes(r);
        Tqel_Man* man = HorseManInView(lebytes::I32(p, 0));
        if (!man) continue;
        MountNamed(*man, p[5], HorseNameField(r.substr(6, kHorseNameField)));
        ApplyRideChange(*man, p[4]);
      }
      break;
    case kOwnHorseRecord:
      OwnHorseRecord(body.ReadBytes(kOwnHorseRecordBytes));
      break;
    case kStableHorseDied:
      PostNotice(PetGbk("马厩中的马儿 ") + body.ReadRest() + PetGbk(" 老死"), 0);
      break;
    case kManLeaps: {
      const int32_t id = body.ReadInt32();
      const int32_t sx = body.ReadWord(), sy = body.ReadWord();
      const int32_t tx = body.ReadWord(), ty = body.ReadWord();
      const int32_t value = body.ReadInt32();
      if (Tqel_Man* man = HorseManInView(id)) man->StartLeap(sx, sy, tx, ty);
      if (qel_Role1 && id == qel_Role1->FRoleId) qel_Role1->FLeapValue = value;
      break;
    }
    case kHorseResting:
      PostNotice(PetGbk("马儿正在休息，需") + std::to_string(body.ReadByte()) + PetGbk("秒才能领"), 0);
      break;
    case kOwnHorseStableByte: {
      const uint8_t b = body.ReadByte();
      if (qel_Role1) qel_Role1->FHorseSceneByte = b;
      break;
    }
    case kItemHandedOver: {
      const uint16_t code = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
      break;
    }
    default:
      break;
  }
}

void RegisterHorseFamily(TClientRegistry& registry) {
  registry.AddSubRoute(172, kHorseNamed, 7, &HandleHorseMessage, "HandleHorseMessage");
  registry.AddSubRoute(172, kOwnHorseRecord, kSharkLast, &HandleHorseMessage, "HandleHorseMessage");
  registry.AddSubRoute(172, kItemHandedOver, &HandleHorseMessage, "HandleHorseMessage");
}
