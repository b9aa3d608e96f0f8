// The sect list and its title holders.
#include "world/lists/sect_org_lists.h"

#include <algorithm>

#include "foundation/tables/common_data.h"
#include "foundation/tables/sect_skill_tables.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

Tqel_FactionManager* qel_Factions = nullptr;
Tqel_OrgManager* qel_Orgs = nullptr;

namespace {

// Built-in sects 10..37 take the names 1..28 of the full name table.
constexpr int kFirstNamedSect = 10;
constexpr int kLastNamedSect = 37;
// Codes whose second title set (positions 8..14) serves body figures of
// 128 and more.
constexpr int kSecondSetFigure = 128;

const TextTable* TitleTableOf(int code) {
  switch (code) {
    case 10:
      return &SectTitles10;
    case 11:
      return &SectTitles11;
    case 12:
      return &SectTitles12;
    case 13:
      return &SectTitles13;
    case 14:
      return &SectTitles14;
    case 15:
      return &SectTitles15;
    case 19:
      return &SectTitles19;
    case 21:
      return &SectTitles21;
    case 22:
      return &SectTitles22;
    case 23:
      return &SectTitles23;
    case 25:
      return &SectTitles25;
    case 26:
      return &SectTitles26;
    case 27:
      return &SectTitles27;
    case 32:
      return &SectTitles32;
    case 33:
      return &SectTitles33;
    case 36:
      return &SectTitles36;
    default:
      return nullptr;
  }
}

// The title-holder row (1..17) of a sect code, 0 for none.
int TitleRowOf(int code) {
  if (code == 0) return 0;
  for (int r = 1; r <= kSectTitleRows; ++r)
    if (SectCodes[static_cast<size_t>(r)] == code) return r;
  return 0;
}

// The index slot an id's probe starts at.
size_t TitleIndexSlot(int32_t roleId, size_t slots) {
  return (static_cast<uint32_t>(roleId) * 0x9E3779B1u >> 24) & (slots - 1);
}

}  // namespace

int32_t Tqel_Faction::GetMemberRank(int32_t roleId) const {
  for (const auto& [id, rank] : FMemberRanks)
    if (id == roleId) return rank;
  return -1;
}

Tqel_FactionManager::Tqel_FactionManager() : FFactions(kMaxFactions) {
  for (int id = 1; id <= kBuiltInSects; ++id) {
    const int index = AddFaction(static_cast<int16_t>(id));
    if (id >= kFirstNamedSect && id <= kLastNamedSect)
      FFactions[static_cast<size_t>(index)]->FName.Assign(
          SectNamesFull.At(id - kFirstNamedSect + 1));
  }
}

Tqel_FactionManager::~Tqel_FactionManager() = default;

int Tqel_FactionManager::IndexOfFaction(int16_t sectId) const {
  for (int i = 0; i < FListEnd; ++i)
    if (FFactions[static_cast<size_t>(i)] && FFactions[static_cast<size_t>(i)]->FSectId == sectId)
      return i;
  return -1;
}

Tqel_Faction* Tqel_FactionManager::GetFaction(int index) const {
  if (index < 0 || index >= kMaxFactions) return nullptr;
  return FFactions[static_cast<size_t>(index)].get();
}

int Tqel_FactionManager::AddFaction(int16_t sectId) {
  int index = -1;
  if (FUsedCount == FListEnd) {
    if (FListEnd >= kMaxFactions) return -1;
    index = FListEnd++;
  } else {
    for (int i = 0; i < FListEnd && index < 0; ++i)
      if (!FFactions[static_cast<size_t>(i)]) index = i;
    if (index < 0) return -1;
  }
  auto record = std::make_unique<Tqel_Faction>();
  record->FSectId = sectId;
  FFactions[static_cast<size_t>(index)] = std::move(record);
  ++FUsedCount;
  return index;
}

void Tqel_FactionManager::SetFaction(int32_t leader, int16_t sectId, const std::string& name) {
  Tqel_Faction* f = GetFaction(AddFaction(sectId));
  if (!f) return;
  f->FName.Assign(name);
  f->FLeader = leader;
}

void Tqel_FactionManager::ReadFactions(int count, const std::string& body) {
  if (count < 0 || static_cast<size_t>(count) * kRecordSize > body.size()) throw ERangeError();
  TNetMsgReader r(body);
  for (int n = 0; n < count; ++n) {
    const int32_t leader = r.ReadInt32();
    const int16_t sectId = r.ReadInt16();
    const std::string name = r.ReadBytes(9);
    std::array<int32_t, 8> officers{};
    for (int32_t& officer : officers) officer = r.ReadInt32();
    Tqel_Faction* f = GetFaction(AddFaction(sectId));
    if (!f) continue;  // the list is full: the record has no slot
    f->FLeader = leader;
    f->FName.Assign(name.substr(1, std::min<size_t>(static_cast<uint8_t>(name[0]), 8)));
    f->FOfficers = officers;
  }
  if (qel_Mans) qel_Mans->RefreshFactionNames();
}

void Tqel_FactionManager::RemoveFaction(int16_t sectId) {
  const int index = IndexOfFaction(sectId);
  if (index < 0) return;
  FFactions[static_cast<size_t>(index)].reset();
  --FUsedCount;
  FListEnd = 0;
  for (int i = kMaxFactions - 1; i >= 0; --i)
    if (FFactions[static_cast<size_t>(i)]) {
      FListEnd = i + 1;
      break;
    }
  if (qel_Players) qel_Players->ClearFaction(0, static_cast<uint16_t>(sectId));
}

int32_t Tqel_FactionManager::GetFactionLeader(int16_t sectId) const {
  const Tqel_Faction* f = GetFaction(IndexOfFaction(sectId));
  return f ? f->FLeader : -1;
}

bool Tqel_FactionManager::IsFactionLeader(int16_t sectId, int32_t roleId) const {
  const Tqel_Faction* f = GetFaction(IndexOfFaction(sectId));
  return f && f->FLeader == roleId;
}

bool Tqel_FactionManager::IsFactionOfficer(int16_t sectId, int32_t roleId, int rank) const {
  const Tqel_Faction* f = GetFaction(IndexOfFaction(sectId));
  if (!f || rank < 1 || rank > 4) return false;
  const auto first = static_cast<size_t>((rank - 1) * 2);
  return f->FOfficers[first] == roleId || f->FOfficers[first + 1] == roleId;
}

void Tqel_FactionManager::SetFactionOfficer(int place, int32_t roleId) {
  if (place < 1 || place > 8) return;
  uint16_t sect = 0;
  if (qel_Players)
    if (const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)))
      sect = p->FFactionId;
  if (Tqel_Faction* f = GetFaction(IndexOfFaction(static_cast<int16_t>(sect))))
    f->FOfficers[static_cast<size_t>(place - 1)] = roleId;
}

void Tqel_FactionManager::ClearFactionLeader(int16_t sectId) {
  if (Tqel_Faction* f = GetFaction(IndexOfFaction(sectId))) f->FLeader = 0;
}

std::string Tqel_FactionManager::FactionName(uint16_t sectId) const {
  const Tqel_Faction* f = GetFaction(IndexOfFaction(static_cast<int16_t>(sectId)));
  return f ? f->FName.Text() : std::string();
}

void Tqel_FactionManager::ReadTitleHolders(TNetMsgReader& body) {
  // A short entry raises after the ids before it were kept: the index
  // follows what was kept either way.
  try {
    const uint8_t n = body.ReadByte();
    for (int e = 0; e < n; ++e) {
      const uint8_t code = body.ReadByte();
      const uint8_t k = body.ReadByte();
      if (code > 100) {
        const int32_t master = body.ReadInt32();
        if (qel_Players) qel_Players->FFirstSelfMadeMaster = master;
        break;
      }
      const int row = TitleRowOf(code);
      if (row == 0) break;
      auto& holders = FTitleHolders[static_cast<size_t>(row - 1)];
      for (int p = 0; p < k; ++p) {
        const int32_t id = body.ReadInt32();
        if (p < kSectTitlePositions) holders[static_cast<size_t>(p)] = id;
      }
    }
    body.ReadRest();
  } catch (...) {
    IndexTitleHolders();
    throw;
  }
  IndexTitleHolders();
}

void Tqel_FactionManager::IndexTitleHolders() {
  static_assert(kSectTitleRows * kSectTitlePositions < kTitleIndexSlots / 2,
                "the index stays at most half full");
  FTitleIndexIds.fill(0);
  for (int r = 0; r < kSectTitleRows; ++r)
    for (int p = 0; p < kSectTitlePositions; ++p) {
      const int32_t id = FTitleHolders[static_cast<size_t>(r)][static_cast<size_t>(p)];
      if (id == 0) continue;
      size_t slot = TitleIndexSlot(id, kTitleIndexSlots);
      while (FTitleIndexIds[slot] != 0 && FTitleIndexIds[slot] != id)
        slot = (slot + 1) & (kTitleIndexSlots - 1);
      // An id holding two positions shows the first.
      if (FTitleIndexIds[slot] == id) continue;
      FTitleIndexIds[slot] = id;
      FTitleIndexAt[slot] = static_cast<uint8_t>(r * kSectTitlePositions + p);
    }
}

std::string Tqel_FactionManager::GetTitleName(int32_t roleId, uint8_t bodyFigure) const {
  if (roleId == 0) return std::string();
  if (qel_StageValueService && qel_StageValueService->IsInStageIdList(roleId)) return std::string();
  size_t slot = TitleIndexSlot(roleId, kTitleIndexSlots);
  while (FTitleIndexIds[slot] != roleId) {
    if (FTitleIndexIds[slot] == 0) return std::string();
    slot = (slot + 1) & (kTitleIndexSlots - 1);
  }
  const int r = FTitleIndexAt[slot] / kSectTitlePositions;
  const int p = FTitleIndexAt[slot] % kSectTitlePositions;
  const int code = SectCodes[static_cast<size_t>(r + 1)];
  const TextTable* titles = TitleTableOf(code);
  if (!titles) return std::string();
  int position = p + 1;
  if ((code == 19 || code == 33 || code == 36) && bodyFigure >= kSecondSetFigure)
    position += kSectTitlePositions;
  return titles->HasPosition(position) ? titles->At(position) : std::string();
}

bool Tqel_FactionManager::IsFirstTitleHolder(int sectCode, int32_t roleId) const {
  const int row = TitleRowOf(sectCode);
  if (row == 0 || roleId == 0) return false;
  return FTitleHolders[static_cast<size_t>(row - 1)][0] == roleId;
}

void Tqel_FactionManager::SetSectSwitch(uint16_t code, bool on) {
  for (size_t i = 0; i < FSwitchCodes.size(); ++i)
    if (FSwitchCodes[i] == code) {
      FSwitches[i] = on ? 1 : 0;
      return;
    }
}
