#include "world/man/man_manager.h"

#include "platform/le_bytes.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"

Tqel_ManManager* qel_Mans = nullptr;

namespace {
constexpr size_t kMaxMen = 2800;
}

void Tqel_Man::BindPlayer(int32_t roleId) {
  FRoleID = roleId;
  if (qel_Players == nullptr) return;
  if (qel_Players->IndexOfPlayer(roleId) < 0) qel_Players->AddPlayer(roleId);
}

Tqel_Player* Tqel_Man::Player() const {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(FRoleID)) : nullptr;
}

std::string Tqel_Man::GetName() const {
  const Tqel_Player* player = Player();
  return player ? player->GetName() : std::string();
}

void Tqel_Man::SetName(const std::string& text) {
  if (Tqel_Player* player = Player()) player->SetName(text);
}

void Tqel_Man::SetFigureKind(uint8_t kind) {
  if (Tqel_Player* player = Player()) player->FFigureKind = kind;
}

void Tqel_Man::SetBodyFigure(uint8_t figure) {
  if (Tqel_Player* player = Player()) player->FBodyFigure = figure;
}

void Tqel_Man::ApplyEnterMessage(const std::string& block) {
  if (block.size() < 50) throw ERangeError();
  const uint8_t* p = lebytes::Bytes(block);
  ShortString<16> name, nickname;
  name.Load(p + 4);
  nickname.Load(p + 21);
  if (Tqel_Player* player = Player()) {
    player->SetName(name.Text());
    player->SetNickname(nickname.Text());
  }
  FX = lebytes::U16(p, 42);
  FY = lebytes::U16(p, 46);
  NowMap = lebytes::U16(p, 38);
  if (NowMap == 3345) {  // the guest map shows every visitor in one figure
    FSpecialFigure = 1;
    FSpecialFigureKind = 10102;
  }
  FDir = 4;
  FWalking = 0;
}

void Tqel_Man::AttachPet(int32_t kind, const std::string& name) {
  if (!FPet) FPet = std::make_unique<Tzuvy_Pet>();
  FPet->Kind = kind;
  FPet->Name = name;
}

namespace {
int EffectSlotOfWornSlot(int wornSlot) {
  switch (wornSlot) {
    case 1:
      return 1;
    case 3:
      return 2;
    case 6:
      return 3;
    default:
      return 0;
  }
}
}  // namespace

void SetManEffectSlot(Tqel_Man* man, int wornSlot, uint16_t code, uint8_t grade, uint16_t value) {
  const int s = EffectSlotOfWornSlot(wornSlot);
  if (man == nullptr || s == 0) return;
  man->FEffectSlots[s] = TManEffectSlot{code, value, grade};
}

void ClearManEffectSlot(Tqel_Man* man, int wornSlot) {
  SetManEffectSlot(man, wornSlot, 0, 0, 0);
}

Tqel_ManManager::Tqel_ManManager(int32_t ownRoleId) {
  AddMan(ownRoleId);
  MyRole = FMen[0].get();
}

Tqel_ManManager::~Tqel_ManManager() = default;

int Tqel_ManManager::AddMan(int32_t roleId) {
  if (FMen.size() >= kMaxMen) return -1;
  auto man = std::make_unique<Tqel_Man>();
  man->BindPlayer(roleId);
  if (qel_Players) qel_Players->ReapplyMark(roleId);
  FMen.push_back(std::move(man));
  return static_cast<int>(FMen.size()) - 1;
}

int Tqel_ManManager::IndexOfMan(int32_t roleId) const {
  for (size_t i = 0; i < FMen.size(); ++i)
    if (FMen[i] && FMen[i]->FRoleID == roleId) return static_cast<int>(i);
  return -1;
}

void Tqel_ManManager::RemoveMan(int32_t roleId) {
  const int index = IndexOfMan(roleId);
  if (index <= 0 || FMen[index].get() == MyRole) return;
  FMen.erase(FMen.begin() + index);
}

Tqel_Man* Tqel_ManManager::GetMan(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= FMen.size()) return nullptr;
  return FMen[static_cast<size_t>(index)].get();
}

void Tqel_ManManager::SetManMark(int32_t roleId) {
  if (Tqel_Man* m = GetMan(IndexOfMan(roleId))) m->FMarkShown = 1;
}

void Tqel_ManManager::ClearManMark(int index) {
  if (Tqel_Man* m = GetMan(index)) m->FMarkShown = 0;
}

std::string Tqel_ManManager::GetFactionName(uint16_t) const {
  return std::string();
}
std::string Tqel_ManManager::GetOrgName(uint16_t) const {
  return std::string();
}
