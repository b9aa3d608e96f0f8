#include "features/pets/pet_messages.h"

#include <cstdint>
#include <string>

#include "app/stage_ctrl.h"
#include "features/pets/pet_shop_form.h"
#include "features/pets/pet_texts.h"
#include "features/pets/pet_trade_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kSubBought = 10, kSubRenamed = 11, kSubListShown = 12, kSubBoarded = 13, kSubActive = 14,
                  kSubAbandoned = 15, kSubGrowth = 16, kSubFed = 17, kSubScolded = 21,
                  kSubListQuiet = 22, kSubStatus = 24, kSubHealed = 25, kSubRested = 26;
constexpr uint8_t kResultDone = 1, kResultRefused = 2;
constexpr int kPetSlots = 5;
constexpr size_t kPetNameBytes = 10;

void PetBox(const char* utf8) {
  SharedMessageForm().ShowText(PetGbk(utf8));
}

// A field the server never sends negative: a negative one means a broken
// message, which is dropped whole.
int32_t ReadNonNegative(TNetMsgReader& body) {
  const int32_t v = body.ReadInt32();
  if (v < 0) throw ERangeError();
  return v;
}

// A fixed name field: the bytes up to the first NUL.
std::string FixedName(const std::string& raw) {
  const size_t end = raw.find('\0');
  return end == std::string::npos ? raw : raw.substr(0, end);
}

// The active pet's values on the pet beside the own man.
void CopyRecordToPet(const PetRecord& r, Tzuvy_Pet& pet) {
  pet.FName = r.Name.Text();
  pet.FMoney = r.Money;
  pet.Tameness = r.Tameness;
  pet.Satiety = r.Satiety;
  pet.Fatigue = r.Fatigue;
  pet.Learning = r.Learning;
  pet.Strength = r.Strength;
  pet.Stamina = r.Stamina;
  pet.Speed = r.Speed;
  pet.MoodValue = r.MoodValue;
  pet.Mood = r.Mood;
  pet.GrowthPoints = r.GrowthPoints;
  pet.Growth = r.Growth;
  for (int n = 1; n <= 7; ++n) pet.SkillValues[n] = r.SkillValues[n];
}

}  // namespace

void HandlePetBought(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  const int32_t money = body.ReadInt32();
  if (result == kResultDone) {
    if (qel_Role1) {
      for (uint8_t k = 1; k <= kPetSlots; ++k) {
        PetRecord& r = qel_Role1->FPets[k];
        if (r.State != 0) continue;
        // The new pet follows the player; its values come with its status.
        r.State = 2;
        qel_Role1->FPetIndex = k;
        break;
      }
      qel_Role1->FMoney = static_cast<uint32_t>(money);
    }
    // A pet bought in a trade ends the trade.
    PostNotice(PetGbk(EndPetTrade() ? "完成Q宝交易!" : "购买Q宝成功!"), 2);
  } else if (result == kResultRefused) {
    if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
    PostNotice(PetGbk(EndPetTrade() ? "Q宝交易失败!" : "购买Q宝失败!"), 1);
  }
}

void HandlePetRenamed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == kResultDone) {
    const std::string name = FixedName(body.ReadBytes(kPetNameBytes));
    if (qel_Role1) qel_Role1->SetPetName(name);
    PostNotice(PetGbk("更改Q宝名称成功!"), 0);
  } else if (result == kResultRefused) {
    PostNotice(PetGbk("更改Q宝名称失败!"), 0);
  }
}

void HandlePetList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint8_t count = body.ReadByte();
  if (count == 0 || !qel_Role1) return;
  // More records than the role has places for are read and dropped.
  for (int i = 1; i <= count && !body.AtEnd(); ++i) {
    PetRecord r;
    body.ReadByte();
    r.Kind = body.ReadWord();
    r.Name.Assign(body.ReadString8());
    r.Tameness = body.ReadByte();
    r.Growth = ReadNonNegative(body);
    r.Satiety = body.ReadByte();
    r.Fatigue = body.ReadByte();
    r.Learning = body.ReadByte();
    r.Strength = body.ReadByte();
    r.Stamina = body.ReadByte();
    r.Speed = body.ReadByte();
    r.MoodValue = body.ReadByte();
    r.Mood = MoodStateOfValue(r.MoodValue);
    r.Sickness = body.ReadByte();
    r.GrowthPoints = body.ReadByte();
    r.BoardedAt = body.ReadInt32();
    r.SkillValues[1] = body.ReadInt32();
    for (int n = 2; n <= 7; ++n) r.SkillValues[n] = ReadNonNegative(body);
    if (i > kPetSlots) continue;
    PetRecord& slot = qel_Role1->FPets[static_cast<size_t>(i)];
    // A mood value above 100 leaves the mood as it was.
    if (r.MoodValue > 100) r.Mood = slot.Mood;
    r.Money = slot.Money;
    // Listed pets are in care, but for the one that follows the player.
    r.State = i == qel_Role1->FPetIndex ? 2 : 1;
    slot = r;
  }
  // Sub 12 shows the pets in care; sub 22 only fills the records.
  if (sub == kSubListShown) OpenPetListForm();
}

void HandleActivePet(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t slot = body.ReadByte();
  if (!qel_Role1 || slot < 1 || slot > kPetSlots) return;
  qel_Role1->FPetIndex = slot;
  PetRecord& r = qel_Role1->FPets[slot];
  // The active pet goes with the player (records in care hold 1).
  if (r.State != 0) r.State = 2;
  Tqel_Man* own = OwnMan();
  if (!own) return;
  own->AttachPet(r.Kind, r.Name.Text());
  if (own->FPet) CopyRecordToPet(r, *own->FPet);
}

void HandlePetBoarded(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.AtEnd()) return;
  const uint8_t result = body.ReadByte();
  if (result == kResultDone) {
    // The record stays with the pet in care; nothing follows the player.
    if (qel_Role1) {
      const uint8_t k = qel_Role1->FPetIndex;
      if (k >= 1 && k <= kPetSlots && qel_Role1->FPets[k].State != 0) qel_Role1->FPets[k].State = 1;
      qel_Role1->FPetIndex = 0;
    }
    if (Tqel_Man* own = OwnMan()) own->DetachPet();
    PetBox("寄养Q宝成功!");
  } else if (result == kResultRefused) {
    PetBox("寄养Q宝失败!");
  }
  if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
}

void HandlePetAbandoned(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.AtEnd()) return;
  const uint8_t result = body.ReadByte();
  // The pet given away in a trade leaves the same way: the box then
  // reports the trade.
  if (result == kResultDone) {
    if (qel_Role1) {
      qel_Role1->SetPetMoney(0);
      qel_Role1->RemovePet(0);
      qel_Role1->FPetIndex = 0;
    }
    if (Tqel_Man* own = OwnMan()) own->DetachPet();
    stage.PetStore = {};
    PetBox(EndPetTrade() ? "完成Q宝交易!" : "抛弃Q宝成功!");
  } else if (result == kResultRefused) {
    PetBox(EndPetTrade() ? "Q宝交易失败!" : "抛弃Q宝失败!");
  }
}

void HandlePetGrowth(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  while (body.Remaining() >= 2) {
    const uint8_t stat = body.ReadByte();
    const uint8_t value = body.ReadByte();
    if (!qel_Role1) continue;
    switch (stat) {
      case 1:
        qel_Role1->SetPetLearning(value);
        break;
      case 2:
        qel_Role1->SetPetStrength(value);
        break;
      case 3:
        qel_Role1->SetPetStamina(value);
        break;
      case 4:
        qel_Role1->SetPetSpeed(value);
        break;
      default:
        break;
    }
  }
  if (result == kResultRefused) PetBox("Q宝成长失败!");
}

void HandlePetStatus(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.AtEnd() || !qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  // Read whole before anything is written: a short body changes nothing.
  const uint8_t tameness = body.ReadByte();
  const int32_t growth = body.ReadInt32();
  const uint8_t satiety = body.ReadByte(), fatigue = body.ReadByte(), learning = body.ReadByte(),
                strength = body.ReadByte(), stamina = body.ReadByte(), speed = body.ReadByte();
  const uint8_t moodValue = body.ReadByte();
  const uint8_t sickness = body.ReadByte();
  const uint8_t growthPoints = body.ReadByte();
  const uint16_t kind = body.ReadWord();
  int32_t skills[8] = {};
  for (int n = 1; n <= 7; ++n) skills[n] = body.ReadInt32();
  const std::string name = body.ReadRest();
  role.SetPetTameness(tameness);
  role.SetPetGrowth(growth);
  role.SetPetSatiety(satiety);
  role.SetPetFatigue(fatigue);
  role.SetPetLearning(learning);
  role.SetPetStrength(strength);
  role.SetPetStamina(stamina);
  role.SetPetSpeed(speed);
  role.SetPetMoodValue(moodValue);
  if (moodValue <= 100) role.SetPetMood(MoodStateOfValue(moodValue));
  role.SetPetSickness(role.FPetIndex, sickness);
  role.SetPetGrowthPoints(growthPoints);
  role.SetPetKind(kind);
  role.SetPetName(name.substr(0, kPetNameBytes));
  for (int n = 1; n <= 7; ++n) role.SetPetSkillValue(n, skills[n]);
}

void HandlePetCareResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (body.ReadByte() != kResultDone) return;
  const char* text = nullptr;
  switch (sub) {
    case 17:
      text = "吃完食物后,一脸满足的样子";
      break;
    case 18:
      text = "经过训练后,变得更加聪明乖巧了";
      break;
    case 19:
      text = "收到礼物后,一脸很兴奋的样子";
      break;
    case 20:
      text = "经过处罚后,更乖巧了,但一脸闷闷不乐的样子";
      break;
    case 21:
      text = "经过责骂后,稍微听话了点,但看来不是很高兴";
      break;
    case 25:
      text = "经过一番治疗后,恢复健康了";
      break;
    case 26:
      text = "经过一夜的休息,精神饱满,活泼乱跳的";
      break;
    default:
      return;
  }
  const std::string name = qel_Role1 ? qel_Role1->GetPetName() : std::string();
  PostNotice(name + PetGbk(text), 2);
}

void RegisterPetMessages(TClientRegistry& registry) {
  registry.AddSubRoute(183, kSubBought, &HandlePetBought, "HandlePetBought");
  registry.AddSubRoute(183, kSubRenamed, &HandlePetRenamed, "HandlePetRenamed");
  registry.AddSubRoute(183, kSubListShown, &HandlePetList, "HandlePetList");
  registry.AddSubRoute(183, kSubBoarded, &HandlePetBoarded, "HandlePetBoarded");
  registry.AddSubRoute(183, kSubActive, &HandleActivePet, "HandleActivePet");
  registry.AddSubRoute(183, kSubAbandoned, &HandlePetAbandoned, "HandlePetAbandoned");
  registry.AddSubRoute(183, kSubGrowth, &HandlePetGrowth, "HandlePetGrowth");
  registry.AddSubRoute(183, kSubFed, kSubScolded, &HandlePetCareResult, "HandlePetCareResult");
  registry.AddSubRoute(183, kSubListQuiet, &HandlePetList, "HandlePetList");
  registry.AddSubRoute(183, kSubStatus, &HandlePetStatus, "HandlePetStatus");
  registry.AddSubRoute(183, kSubHealed, kSubRested, &HandlePetCareResult, "HandlePetCareResult");
}
