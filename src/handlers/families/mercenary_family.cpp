#include "handlers/families/mercenary_family.h"

#include <cstdint>
#include <string>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kMercHired = 1, kMercStored = 2, kMercActive = 4, kMercDismissed = 5, kMercStats = 8,
                  kMercCars = 9;
constexpr uint8_t kMercDone = 1, kMercRefused = 2;
// The role keeps four mercenaries, numbered 1..4; 0 is none.
constexpr uint8_t kMercenaryPlaces = 4;
constexpr size_t kMercCarNameBytes = 10;

void MercenaryBox(const std::string& gbk) {
  SharedMessageForm().ShowText(gbk);
}

std::string MercGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A name field padded with zero bytes: the bytes before the first one.
std::string MercNameField(const std::string& raw) {
  return raw.substr(0, raw.find('\0'));
}

}  // namespace

void HandleMercenaryHired(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  const int32_t money = body.ReadInt32();
  const std::string name = MercNameField(body.ReadRest());
  if (result == kMercDone) {
    if (qel_Role1) {
      qel_Role1->FMoney = static_cast<uint32_t>(money);
      for (uint8_t k = 1; k <= kMercenaryPlaces; ++k) {
        MercenaryRecord& r = qel_Role1->FMercenaries[k];
        if (r.Occupied != 0) continue;
        r.Occupied = 1;
        break;
      }
    }
    MercenaryBox(MercGbk("雇用佣兵") + name + MercGbk("成功") + "," + MercGbk("欲使用佣兵请至佣兵商人处领取"));
  } else if (result == kMercRefused) {
    if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
    MercenaryBox(MercGbk("雇用佣兵") + name + MercGbk("失败") + "!");
  }
}

void HandleMercenaryStored(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == kMercDone) {
    if (qel_Role1) qel_Role1->FMercenaryIndex = 0;
  } else if (result == kMercRefused) {
    MercenaryBox(MercGbk("存放佣兵失败"));
  }
  // The NPC's service waits for this answer.
  if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
}

void HandleActiveMercenary(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t number = body.ReadByte();
  // A number past the four places would make every getter read outside
  // the records: such a message is ignored.
  if (number > kMercenaryPlaces || !qel_Role1) return;
  qel_Role1->FMercenaryIndex = number;
}

void HandleMercenaryDismissed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t number = body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == kMercRefused) {
    MercenaryBox(MercGbk("解雇佣兵失败"));
    return;
  }
  if (result != kMercDone) return;
  MercenaryBox(MercGbk("解雇佣兵成功"));
  if (!qel_Role1 || number < 1 || number > kMercenaryPlaces) return;
  Tqel_Role& role = *qel_Role1;
  // The records after the dismissed one move down a place, and the active
  // number follows its record.
  if (number == role.FMercenaryIndex)
    role.FMercenaryIndex = 0;
  else if (number < role.FMercenaryIndex)
    --role.FMercenaryIndex;
  role.RemoveMercenary(number);
  role.FMercenaries[kMercenaryPlaces] = MercenaryRecord{};
}

void HandleMercenaryStats(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.AtEnd()) return;
  const uint8_t level = body.ReadByte();
  const int32_t exp = body.ReadInt32();
  const int32_t qi = body.ReadInt32();
  const int32_t qiMax = body.ReadInt32();
  if (!qel_Role1) return;
  // The setters write the active record and the own player record's copy.
  qel_Role1->SetMercenaryLevel(level);
  qel_Role1->SetMercenaryExp(exp);
  qel_Role1->SetMercenaryQi(qi);
  qel_Role1->SetMercenaryQiMax(qiMax);
  // The mercenary window's first mode reads these each frame.
}

void HandleMercenaryCars(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint16_t kind = body.ReadWord();
    const std::string name = MercNameField(body.ReadBytes(kMercCarNameBytes));
    const int index = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
    Tqel_Man* man = index >= 0 ? qel_Mans->GetMan(index) : nullptr;
    if (!man) continue;
    if (kind != 0)
      man->AttachNamedCar(kind, name);
    else
      man->DetachNamedCar();
  }
}

void RegisterMercenaryFamily(TClientRegistry& registry) {
  registry.AddSubRoute(183, kMercHired, &HandleMercenaryHired, "HandleMercenaryHired");
  registry.AddSubRoute(183, kMercStored, &HandleMercenaryStored, "HandleMercenaryStored");
  registry.AddSubRoute(183, kMercActive, &HandleActiveMercenary, "HandleActiveMercenary");
  registry.AddSubRoute(183, kMercDismissed, &HandleMercenaryDismissed, "HandleMercenaryDismissed");
  registry.AddSubRoute(183, kMercStats, &HandleMercenaryStats, "HandleMercenaryStats");
  registry.AddSubRoute(183, kMercCars, &HandleMercenaryCars, "HandleMercenaryCars");
}
