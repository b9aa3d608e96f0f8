// The server's messages about the sea headquarters: 194 (the zone data,
// arranging, the device counts) and the sea-war rows 82..90 of 188 (the
// facilities fire, are hit and destroyed, the boats' sides and forts, the
// banner's damage). Repeated records are read while a whole record remains;
// facility numbers outside the current list are ignored.
#include <string>

#include "features/growth/high_level_skill.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_beast.h"
#include "features/sea/sea_build.h"
#include "features/sea/sea_zone_edit.h"
#include "features/sea/sea_world.h"
#include "features/sea/sea_zone.h"
#include "graphics/sound/sound_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr int16_t kBannerNumber = 10000;
constexpr int16_t kLastFacilityNumber = 1000;

// The facility a 1-based number of the current list names.
Tquov_SeaZoneEqu* NumberedFacility(int32_t number) {
  if (!qel_BoatManager) return nullptr;
  return qel_BoatManager->Zone().Facility(number - 1);
}

void BannerFires(uint16_t tx, uint16_t ty) {
  TMorv_AmmuManager* m = EnsureAmmuManager();
  if (!m) return;
  m->AddLobShot(1, 13, 45, 7368, 3912, tx, ty, true, false, 5);
  m->AddFire(1, 1, 7368, 3912, 0, 0);
  PlaySoundEffect("Ammu09", true);
}

void FacilitiesFire(TNetMsgReader& body) {
  while (body.Remaining() >= 6) {
    const int16_t shooter = body.ReadInt16();
    const uint16_t tx = body.ReadWord(), ty = body.ReadWord();
    if (shooter == kBannerNumber) BannerFires(tx, ty);
    else if (qel_BoatManager && NumberedFacility(shooter))
      qel_BoatManager->Zone().FireFacilityAt(shooter - 1, tx, ty);
  }
}

void FacilityShotsLand(TNetMsgReader& body) {
  while (body.Remaining() >= 7) {
    const int16_t number = body.ReadInt16();
    const uint16_t x = body.ReadWord(), y = body.ReadWord();
    const uint8_t size = body.ReadByte();
    // Facility numbers run 1..1000; anything else but the banner ends the
    // list.
    if (number <= 0 || (number > kLastFacilityNumber && number != kBannerNumber)) return;
    const bool small = size == 1 || size == 2;
    if (number == kBannerNumber) {
      if (TMorv_AmmuManager* m = EnsureAmmuManager()) {
        if (small) m->AddFire(1, 2, x - 110, y - 160, 0, 0);
        else m->AddFire(1, 15, x - 55, y - 80, 0, 0);
        PlaySoundEffect(small ? "Ammu01" : "Ammu02", true);
      }
      continue;
    }
    const Tquov_SeaZoneEqu* f = NumberedFacility(number);
    if (!f) continue;
    // The impact shows where the battery last aimed, whatever the point.
    const int32_t tx = f->FLastTargetX, ty = f->FLastTargetY;
    if (small) qel_BoatManager->Zone().AddFacilityEffect(number - 1, 2, 1, tx - 130, ty - 155);
    else qel_BoatManager->Zone().AddFacilityEffect(number - 1, 15, 1, tx - 30, ty - 65);
    PlaySoundEffect(small ? "Ammu01" : "Ammu02", true);
  }
}

void FacilitiesHit(TNetMsgReader& body) {
  while (body.Remaining() >= 6) {
    const int16_t number = body.ReadInt16();
    const int32_t hp = body.ReadInt32();
    Tquov_SeaZoneEqu* f = NumberedFacility(number);
    if (!f) continue;
    f->FRecord.Hp = hp;
    const uint8_t kind = f->FRecord.Kind;
    if (kind == kZoneGate && hp <= 0) SetGateWater(0, f->FRecord.X, f->FRecord.Y);
    if (f->FNumbers && (kind == kZoneGate || kind == kZoneFort || kind == kZoneBattery))
      f->FNumbers->Show(hp, f->FRecord.X, f->FRecord.Y);
    f->FSprite = Tquov_SeaZoneEqu::UpdateSprite(kind, hp, f->FSprite);
  }
}

void FacilityDestroyed(TNetMsgReader& body) {
  if (body.Remaining() < 2) return;
  const uint16_t number = body.ReadWord();
  Tquov_SeaZoneEqu* f = NumberedFacility(number);
  if (!f) return;
  f->FSprite = Tquov_SeaZoneEqu::UpdateSprite(f->FRecord.Kind, 0, f->FSprite);
  qel_BoatManager->Zone().AddFacilityEffect(number - 1, 16, 1, f->FRecord.X - 66, f->FRecord.Y - 130);
  PlaySoundEffect("Ammu02", true);
}

void BoatSides(TNetMsgReader& body) {
  if (!qel_BoatManager) return;
  bool ownChanged = false;
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    const uint8_t side = body.ReadByte();
    qel_BoatManager->SetBoatSides(id, side);
    if (id == sea::OwnId()) ownChanged = true;
  }
  // The gates follow the own boat's new side.
  if (ownChanged) LoadSeaZoneFacilities(StoredSeaZoneData());
}

void FortRefused(TNetMsgReader& body) {
  if (body.Remaining() < 1 || body.ReadByte() != 2) return;
  TellPlayerUtf8("距离太远或碉堡空间已满无法进入");
  if (qel_BoatManager && qel_BoatManager->FOwnBoat) qel_BoatManager->FOwnBoat->FFortAsked = 0;
}

void BoatsInFort(TNetMsgReader& body) {
  if (!qel_BoatManager) return;
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    qel_BoatManager->SetBoatsInFort(id, body.ReadByte());
  }
}

void HeadquartersBlast(TNetMsgReader& body) {
  if (body.Remaining() < 4) return;
  const uint16_t x = body.ReadWord(), y = body.ReadWord();
  TMorv_AmmuManager* m = EnsureAmmuManager();
  if (!m) return;
  m->AddFire(1, 2, x - 100, y - 160, 0, 0);
  PlaySoundEffect("Ammu01", true);
  m->AddFire(1, 16, x - 60, y - 120, 0, 0);
  PlaySoundEffect("Ammu02", true);
}

void BannerDamage(TNetMsgReader& body) {
  if (body.Remaining() < 4) return;
  const int32_t value = body.ReadInt32();
  if (!qel_BoatManager) return;
  if (Tquov_SeaZoneMark* mark = qel_BoatManager->Zone().Mark()) mark->FNumbers.Show(value, 7312, 3814);
}

}  // namespace

void HandleSeaZoneMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  switch (body.ReadByte()) {
    case 82: return FacilitiesFire(body);
    case 83: return FacilityShotsLand(body);
    case 84: return FacilitiesHit(body);
    case 85: return FacilityDestroyed(body);
    case 86: return BoatSides(body);
    case 87: return FortRefused(body);
    case 88: return BoatsInFort(body);
    case 89: return HeadquartersBlast(body);
    case 90: return BannerDamage(body);
    default: return;
  }
}

void HandleSeaHQMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  switch (body.ReadByte()) {
    case 1:
      KeepSeaZoneData(body.ReadRest());
      LoadSeaZoneFacilities(StoredSeaZoneData());
      return;
    case 3: {
      if (body.Remaining() < 1) return;
      const uint8_t what = body.ReadByte();
      if (what == 2 && body.Remaining() >= 2) {
        const uint16_t n = body.ReadWord();
        SharedMessageForm().ShowText(std::to_string(n) + plat::Utf8ToGbk("正在布置中!"));
      } else if (what == 3) {
        SharedMessageForm().ShowText(plat::Utf8ToGbk("布置总坛失败"));
      } else if (what == 4) {
        SharedMessageForm().ShowText(plat::Utf8ToGbk("布置总坛成功"));
      }
      if (what == 1) StartSeaZoneEditing();
      return;
    }
    case 4:
      return TakeBeastData(body.ReadRest());
    case 5:
      return ShowFeedValue(body.ReadRest());
    case 2:
      return TakeSeaDeviceCounts(body.ReadRest());
    case 6:
      // The headquarters' bonus levels: 2-byte records of index 1-4 and level.
      if (qel_HighLevelSkill) qel_HighLevelSkill->SetBonusLevels(body.ReadRest());
      return;
    default:
      return;
  }
}

// Message 182/20: byte 1 the sea war has begun, any other it is over.
void HandleSeaWarFlag(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  SetSeaWar(body.ReadByte() == 1);
}

void RegisterSeaZone(TClientRegistry& registry) {
  registry.AddSubRoute(182, 20, 20, &HandleSeaWarFlag, "HandleSeaWarFlag");
  registry.AddSubRoute(188, 82, 90, &HandleSeaZoneMessage, "HandleSeaZoneMessage");
  registry.AddSubRoute(194, 1, 6, &HandleSeaHQMessage, "HandleSeaHQMessage");
}
