// The own role's mercenaries, Q-pets and apprentices. Values the map also
// shows are written twice: into the role's record and into the object that
// draws them (the own player record's mercenary copy, the own man's pet).
#include <cmath>

#include "platform/codepage.h"
#include "world/world_services.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/item_code_rules.h"

bool qel_PetCapacitySwitch = false;

namespace {

MercenaryRecord* OwnPlayerMercenary() {
  Tqel_Man* man = OwnMan();
  return man && man->Player() ? &man->Player()->FMercenary : nullptr;
}

Tzuvy_Pet* OwnPet() {
  Tqel_Man* man = OwnMan();
  return man ? man->FPet.get() : nullptr;
}

}  // namespace

// Mercenaries --------------------------------------------------------------

#define QEL_MERC_GET(Type, Name, Field, Empty)                     \
  Type Tqel_Role::GetMercenary##Name() const {                     \
    if (FMercenaryIndex == 0 || FMercenaryIndex > 4) return Empty; \
    return FMercenaries[FMercenaryIndex].Field;                    \
  }
QEL_MERC_GET(int32_t, Kind, Kind, 0)
QEL_MERC_GET(uint16_t, Level, Level, 0)
QEL_MERC_GET(int32_t, Exp, Exp, 0)
QEL_MERC_GET(int32_t, Qi, Qi, 0)
QEL_MERC_GET(int32_t, QiMax, QiMax, 0)
QEL_MERC_GET(uint8_t, Mode, Mode, 0)
#undef QEL_MERC_GET

std::string Tqel_Role::GetMercenaryName() const {
  if (FMercenaryIndex == 0 || FMercenaryIndex > 4) return std::string();
  return FMercenaries[FMercenaryIndex].Name.Text();
}

#define QEL_MERC_SET(Type, Name, Field)                                \
  void Tqel_Role::SetMercenary##Name(Type v) {                         \
    if (FMercenaryIndex == 0 || FMercenaryIndex > 4) return;           \
    FMercenaries[FMercenaryIndex].Field = v;                           \
    if (MercenaryRecord* copy = OwnPlayerMercenary()) copy->Field = v; \
  }
QEL_MERC_SET(uint16_t, Level, Level)
QEL_MERC_SET(int32_t, Exp, Exp)
QEL_MERC_SET(int32_t, Qi, Qi)
QEL_MERC_SET(int32_t, QiMax, QiMax)
QEL_MERC_SET(uint8_t, Mode, Mode)
#undef QEL_MERC_SET

bool Tqel_Role::AreMercenarySlotsFull() const {
  for (int k = 1; k <= 4; ++k)
    if (FMercenaries[k].Occupied == 0) return false;
  return true;
}

void Tqel_Role::RemoveMercenary(int k) {
  if (k < 1 || k > 4) return;
  for (int i = k; i < 4; ++i) FMercenaries[i] = FMercenaries[i + 1];
  FMercenaries[4].Occupied = 0;
}

// Q-pets -------------------------------------------------------------------

#define QEL_PET_GET(Type, Name, Field)             \
  Type Tqel_Role::GetPet##Name() const {           \
    if (FPetIndex == 0 || FPetIndex > 5) return 0; \
    return FPets[FPetIndex].Field;                 \
  }
QEL_PET_GET(int32_t, Kind, Kind)
QEL_PET_GET(uint8_t, Tameness, Tameness)
QEL_PET_GET(int32_t, Growth, Growth)
QEL_PET_GET(uint8_t, Satiety, Satiety)
QEL_PET_GET(uint8_t, Fatigue, Fatigue)
QEL_PET_GET(uint8_t, Learning, Learning)
QEL_PET_GET(uint8_t, Strength, Strength)
QEL_PET_GET(uint8_t, Stamina, Stamina)
QEL_PET_GET(uint8_t, Speed, Speed)
QEL_PET_GET(uint8_t, MoodValue, MoodValue)
QEL_PET_GET(uint8_t, Mood, Mood)
QEL_PET_GET(uint8_t, Sickness, Sickness)
QEL_PET_GET(uint8_t, GrowthPoints, GrowthPoints)
QEL_PET_GET(int32_t, Money, Money)
#undef QEL_PET_GET

std::string Tqel_Role::GetPetName() const {
  if (FPetIndex == 0 || FPetIndex > 5) return std::string();
  return FPets[FPetIndex].Name.Text();
}

int32_t Tqel_Role::GetPetSkillValue(int n) const {
  if (FPetIndex == 0 || FPetIndex > 5 || n < 1 || n > 7) return 0;
  return FPets[FPetIndex].SkillValues[n];
}

uint16_t Tqel_Role::GetPetSkillBook() const {
  switch (GetPetKind()) {
    case 52012:
      return 50051;
    case 52015:
      return 50052;
    case 52018:
    case 52019:
      return 50053;
    case 52004:
    case 52011:
      return 50054;
    case 52005:
    case 52013:
      return 50055;
    case 52002:
    case 52007:
      return 50056;
    case 52001:
      return 50057;
    case 52006:
      return 50058;
    case 52017:
      return 50059;
    case 52014:
      return 50060;
    case 52003:
      return 50061;
    default:
      return 0;
  }
}

std::string Tqel_Role::GetPetSkillNameOfBook(uint16_t book) {
  static const char* const kNames[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                       "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
  if (book < 50051 || book > 50061) return std::string();
  return plat::Utf8ToGbk(kNames[book - 50051]);
}

#define QEL_PET_SET(Type, Name, Field)             \
  void Tqel_Role::SetPet##Name(Type v) {           \
    if (FPetIndex == 0 || FPetIndex > 5) return;   \
    FPets[FPetIndex].Field = v;                    \
    if (Tzuvy_Pet* pet = OwnPet()) pet->Field = v; \
  }
QEL_PET_SET(uint8_t, Tameness, Tameness)
QEL_PET_SET(int32_t, Growth, Growth)
QEL_PET_SET(uint8_t, Satiety, Satiety)
QEL_PET_SET(uint8_t, Fatigue, Fatigue)
QEL_PET_SET(uint8_t, Learning, Learning)
QEL_PET_SET(uint8_t, Strength, Strength)
QEL_PET_SET(uint8_t, Stamina, Stamina)
QEL_PET_SET(uint8_t, Speed, Speed)
QEL_PET_SET(uint8_t, MoodValue, MoodValue)
QEL_PET_SET(uint8_t, Mood, Mood)
QEL_PET_SET(uint8_t, GrowthPoints, GrowthPoints)
#undef QEL_PET_SET

void Tqel_Role::SetPetSkillValue(int n, int32_t v) {
  if (FPetIndex == 0 || FPetIndex > 5 || n < 1 || n > 7) return;
  FPets[FPetIndex].SkillValues[n] = v;
  if (Tzuvy_Pet* pet = OwnPet()) pet->SkillValues[n] = v;
}

void Tqel_Role::SetPetName(const std::string& name) {
  if (FPetIndex == 0 || FPetIndex > 5) return;
  FPets[FPetIndex].Name.Assign(name);
  if (Tzuvy_Pet* pet = OwnPet()) pet->FName = name;
}

void Tqel_Role::SetPetKind(int32_t kind) {
  if (FPetIndex == 0 || FPetIndex > 5) return;
  FPets[FPetIndex].Kind = kind;
  Tqel_Man* man = OwnMan();
  if (man == nullptr) return;
  if (!man->FPet)
    man->AttachPet(kind, std::string());
  else
    man->FPet->SetKind(kind);
}

void Tqel_Role::SetPetMoney(int32_t money) {
  if (FPetIndex == 0 || FPetIndex > 5) return;
  FPets[FPetIndex].Money = money;
  Tqel_Man* man = OwnMan();
  if (man == nullptr) return;
  if (!man->FPet) man->AttachPet(FPets[FPetIndex].Kind, std::string());
  man->FPet->FMoney = money;
}

namespace {
uint8_t MoodOfValue(uint8_t v) {
  if (v < 25) return 3;
  if (v < 50) return 4;
  if (v <= 75) return 0;
  return 2;
}
}  // namespace

uint8_t MoodStateOfValue(uint8_t moodValue) {
  return moodValue > 100 ? 0 : MoodOfValue(moodValue);
}

void Tqel_Role::SetPetMoodFromValue(int k, uint8_t moodValue) {
  if (k < 1 || k > 5 || moodValue > 100) return;
  FPets[k].Mood = MoodOfValue(moodValue);
}

void Tqel_Role::SetPetSickness(int k, uint8_t value) {
  if (k < 1 || k > 5 || value > 1) return;
  FPets[k].Sickness = value;
}

bool IsPetSick(uint8_t sickness) {
  return sickness == 1;
}

// Records after the removed one move down whole, money and every skill value
// included, so that each pet keeps what it carries and what it learnt.
void Tqel_Role::RemovePet(int k) {
  if (k == 0) k = FPetIndex;
  if (k < 1 || k > 5) return;
  for (int i = k; i < 5; ++i) FPets[i] = FPets[i + 1];
  FPets[5].State = 0;
}

bool Tqel_Role::AreAllPetSlotsUsed() const {
  for (int k = 1; k <= 5; ++k)
    if (FPets[k].State == 0) return false;
  return true;
}

bool Tqel_Role::HasBoardedPet() const {
  return CountBoardedPets() > 0;
}

int32_t Tqel_Role::CountBoardedPets() const {
  int32_t n = 0;
  for (int k = 1; k <= 5; ++k)
    if (FPets[k].State == 1) ++n;
  return n;
}

int32_t Tqel_Role::CountBoardedPetsOfKind(int32_t kind) const {
  int32_t n = 0;
  for (int k = 1; k <= 5; ++k)
    if (FPets[k].State == 1 && FPets[k].Kind == kind) ++n;
  return n;
}

bool Tqel_Role::TestPetCondition(int field, int test, int32_t value) const {
  // Without an active pet every field reads 0, like the getters.
  int64_t f = 0;
  switch (field) {
    case 1:
      f = GetPetTameness();
      break;
    case 2:
      f = GetPetGrowth();
      break;
    case 3:
      f = GetPetSatiety();
      break;
    case 4:
      f = GetPetFatigue();
      break;
    case 5:
      f = GetPetLearning();
      break;
    case 6:
      f = GetPetStrength();
      break;
    case 7:
      f = GetPetStamina();
      break;
    case 8:
      f = GetPetSpeed();
      break;
    case 9:
      f = GetPetSickness();
      break;
    case 10:
      f = GetPetGrowthPoints();
      break;
    case 11:
      f = GetPetMoodValue();
      break;
    default:
      return false;
  }
  if (field == 9) {
    if (test >= 1 && test <= 3) return f == value;
    if (test == 4) return f != value;
    return false;
  }
  switch (test) {
    case 1:
      return f >= value;
    case 2:
      return f < value;
    case 3:
      return f == value;
    case 4:
      return f != value;
    default:
      return false;
  }
}

// The pet bank window, which can add 20 places, comes with the pet features;
// until then only the pet's own capacity flag does.
int32_t Tqel_Role::GetPetCapacity() const {
  if (FPetIndex == 0 || FPetIndex > 5) return 0;
  int32_t n = (GetPetStrength() + GetPetStamina()) / 6;
  // The backpack adds 20 places: seen in the open pet bank, or, with the
  // switch on, by the pet's own flag. No message of the protocol turns the
  // switch on.
  Tzuvy_Pet* pet = OwnPet();
  if (PetBankHoldsBackpack() || (qel_PetCapacitySwitch && pet && pet->CapacityFlag)) n += 20;
  return n;
}

int32_t Tqel_Role::PetLevelFromValue(int32_t value) {
  // A negative value from the server has no square root: level 0, as for 0.
  if (value <= 0) return 0;
  return static_cast<int32_t>(std::trunc(std::sqrt(value / 150.0))) + 1;
}

int32_t PetSkillLevel(int32_t value) {
  auto t = [](int32_t n) { return 5 * n * (n + 1) / 2; };
  for (int32_t n = 1; n <= 20; ++n) {
    if (value == t(n)) return 5 * n;
    if (value < t(n)) return 5 * (n - 1) + (value - t(n - 1)) / n;
  }
  return 100;  // the bands end at level 100
}

bool Tqel_Role::PetStoreHasItems() const {
  return qel_StageValueService && qel_StageValueService->PetStoreHasItems();
}

int32_t Tqel_Role::CountApprentices() const {
  int32_t n = 0;
  // The apprentice list of the master's services (185/26).
  for (const auto& a : FApprentices)
    if ((a[0] | a[1] | a[2] | a[3]) != 0) ++n;
  return n;
}
