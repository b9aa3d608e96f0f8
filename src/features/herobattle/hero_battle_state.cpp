#include "features/herobattle/hero_battle_state.h"

#include "app/stage_ctrl.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/game_tables.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/man/man_manager.h"

std::array<TDotaPlayerRec, kDotaPlayerSlots> DotaPlayers{};
std::array<TDotaHeroRec, kDotaHeroCount> DotaHeroTable{};
std::array<ShortString<100>, kDotaNoteCount> DotaNoteTable{};
std::function<bool(uint8_t kind)> DotaShopOpener;
std::function<void(const TDotaItemSlot& before, const TDotaItemSlot& after)> DotaShopSlotChanged;

namespace {

constexpr int32_t kHeroNpcKinds[kDotaHeroCount] = {
    60257, 60255, 60254, 60252, 60251, 60253, 60256, 60261, 60258, 60259, 60260, 20262, 60252,
    60251, 60253, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807,
    60808, 60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820,
    60821, 60797, 60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};

constexpr int32_t kHeroFigures[kDotaHeroCount] = {
    10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739,
    10751, 10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723,
    10749, 10724, 10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

void ClearStatus(TDotaPlayerRec& r) {
  r.FLevel = r.FHero = r.FTeam = r.FRadius = 0;
  r.FSpeedValue = 0;
  r.FDamageMin = r.FDamageMax = r.FArmour = 0;
  r.FStrength = r.FAgility = r.FWisdom = 0;
  r.FDamageBonus = r.FArmourBonus = r.FStrengthBonus = r.FAgilityBonus = r.FWisdomBonus = 0;
  r.FExp = r.FExpNext = r.FGold = 0;
  r.FSkillLevels = {};
  r.FAllAbility = r.FSkillPoints = 0;
}

TDotaSkillLevelRec ParseSkillLevel(const uint8_t* p) {
  using namespace lebytes;
  TDotaSkillLevelRec s;
  s.FSkillId = I32(p, 0);
  s.FName.Load(p + 4);
  s.FKind = U8(p, 23);
  s.FInnerPowerCost = U16(p, 24);
  s.FSpare = U8(p, 26);
  s.FRange = U8(p, 27);
  s.FCooldown = U16(p, 28);
  s.FRequiredLevel = U8(p, 30);
  s.FTargetKind = U8(p, 31);
  s.FValue = I32(p, 36);
  s.FCastParam = I32(p, 40);
  return s;
}

bool InRange(uint16_t v, uint16_t lo, uint16_t hi) {
  return v >= lo && v <= hi;
}

}  // namespace

void ReadDotaStatusBlock(TNetMsgReader& body, TDotaPlayerRec& r) {
  // Read whole first: a short block leaves the record as it was.
  const std::string b = body.ReadBytes(kDotaStatusBlock);
  const uint8_t* p = lebytes::Bytes(b);
  using namespace lebytes;
  ClearStatus(r);
  r.FLevel = p[0];
  r.FHero = p[1];
  r.FTeam = p[2];
  r.FRadius = p[3];
  r.FSpeedValue = U16(p, 4);
  r.FDamageMin = U16(p, 8);
  r.FDamageMax = U16(p, 10);
  r.FArmour = U16(p, 12);
  r.FStrength = U16(p, 14);
  r.FAgility = U16(p, 16);
  r.FWisdom = U16(p, 18);
  r.FDamageBonus = U16(p, 20);
  r.FArmourBonus = U16(p, 22);
  r.FStrengthBonus = U16(p, 24);
  r.FAgilityBonus = U16(p, 26);
  r.FWisdomBonus = U16(p, 28);
  r.FExp = I32(p, 30);
  r.FExpNext = I32(p, 34);
  r.FGold = I32(p, 38);
  for (size_t k = 0; k < 4; ++k) r.FSkillLevels[k] = p[42 + k];
  r.FAllAbility = p[46];
  r.FSkillPoints = p[47];
}

void ReadDotaVitalsBlock(TNetMsgReader& body, TDotaPlayerRec& r) {
  const std::string b = body.ReadBytes(kDotaVitalsBlock);
  const uint8_t* p = lebytes::Bytes(b);
  r.FQi = lebytes::I32(p, 0);
  r.FQiMax = lebytes::I32(p, 4);
  r.FInnerPower = lebytes::I32(p, 8);
  r.FInnerPowerMax = lebytes::I32(p, 12);
}

void ReadDotaPositionBlock(TNetMsgReader& body, TDotaPlayerRec& r) {
  const std::string b = body.ReadBytes(kDotaPositionBlock);
  const uint8_t* p = lebytes::Bytes(b);
  r.FCellMajor = lebytes::U16(p, 0);
  r.FCellMinor = lebytes::U16(p, 2);
}

void ReadDotaEffectsBlock(TNetMsgReader& body, TDotaPlayerRec& r) {
  const std::string b = body.ReadBytes(kDotaEffectsBlock);
  const uint8_t* p = lebytes::Bytes(b);
  for (size_t j = 0; j < r.FEffects.size(); ++j) {
    const uint8_t* e = p + 6 * j;
    r.FEffects[j] = {e[0], lebytes::U16(e, 1), e[3]};
  }
}

void ReadDotaItemsBlock(TNetMsgReader& body, TDotaPlayerRec& r) {
  const std::string b = body.ReadBytes(kDotaItemsBlock);
  const uint8_t* p = lebytes::Bytes(b);
  for (size_t k = 0; k < r.FItems.size(); ++k) r.FItems[k] = {lebytes::U16(p, 3 * k), p[3 * k + 2]};
}

TDotaPlayerRec* DotaPlayer(int slot) {
  if (slot < 1 || slot > kDotaPlayerSlots) return nullptr;
  return &DotaPlayers[static_cast<size_t>(slot - 1)];
}

int DotaSlotOf(int32_t playerId) {
  if (playerId == 0) return 0;
  for (int s = 1; s <= kDotaPlayerSlots; ++s)
    if (DotaPlayers[static_cast<size_t>(s - 1)].FPlayerId == playerId) return s;
  return 0;
}

void ClearDotaPlayers() {
  DotaPlayers.fill(TDotaPlayerRec{});
}

const TDotaHeroRec* DotaHero(int hero) {
  if (hero < 1 || hero > kDotaHeroCount) return nullptr;
  return &DotaHeroTable[static_cast<size_t>(hero - 1)];
}

const TDotaSkillLevelRec* DotaSkillLevel(int hero, int skill, int level) {
  const TDotaHeroRec* h = DotaHero(hero);
  if (!h || skill < 1 || skill > 4 || level < 1 || level > 5) return nullptr;
  return &h->FSkills[static_cast<size_t>(skill - 1)].FLevels[static_cast<size_t>(level - 1)];
}

std::string DotaNote(int hero, int skill, int level) {
  if (hero < 1 || hero > kDotaHeroCount || skill < 1 || skill > 4 || level < 1 || level > 5)
    return std::string();
  return DotaNoteTable[static_cast<size_t>((hero - 1) * 20 + (skill - 1) * 5 + level - 1)].Text();
}

bool ParseDotaHeroTable(const std::string& bytes, std::array<TDotaHeroRec, kDotaHeroCount>& table) {
  table.fill(TDotaHeroRec{});
  if (bytes.size() < kDotaHeroFileBytes) return false;
  const uint8_t* base = lebytes::Bytes(bytes);
  for (size_t h = 0; h < table.size(); ++h) {
    const uint8_t* p = base + h * kDotaHeroBytes;
    TDotaHeroRec& r = table[h];
    r.FMainAttribute = p[1];
    for (size_t s = 0; s < 4; ++s)
      for (size_t l = 0; l < 5; ++l)
        r.FSkills[s].FLevels[l] =
            ParseSkillLevel(p + 2 + s * kDotaSkillBytes + l * kDotaSkillLevelBytes);
    r.FName.Load(p + 2 + 4 * kDotaSkillBytes);
    r.FAttackRange = p[2 + 4 * kDotaSkillBytes + 17];
  }
  return true;
}

bool ParseDotaNoteTable(const std::string& bytes,
                        std::array<ShortString<100>, kDotaNoteCount>& table) {
  table.fill(ShortString<100>{});
  if (bytes.size() < kDotaNoteFileBytes) return false;
  const uint8_t* base = lebytes::Bytes(bytes);
  for (size_t i = 0; i < table.size(); ++i) table[i].Load(base + i * kDotaNoteBytes);
  return true;
}

void LoadDotaTables() {
  const std::string heroFile = qel_SharePath + "dat\\Dota.dat";
  std::string bytes;
  if (!plat::ReadWholeFile(heroFile, bytes)) {
    WriteErrorLogLine("hero battle: dat\\Dota.dat is missing; the hero table stays as it was");
    return;
  }
  // A short file is a read error: the message that asked for the load ends
  // with it, and the notes are not read after a short hero file.
  if (!ParseDotaHeroTable(bytes, DotaHeroTable)) {
    WriteErrorLogLine("hero battle: dat\\Dota.dat is shorter than 75123 bytes");
    throw EInOutError("Read beyond end of file dat\\Dota.dat");
  }
  bytes.clear();
  if (!plat::ReadWholeFile(qel_SharePath + "dat\\Dota_Note.DAT", bytes)) {
    WriteErrorLogLine("hero battle: dat\\Dota_Note.DAT is missing; the notes stay as they were");
    return;
  }
  if (!ParseDotaNoteTable(bytes, DotaNoteTable)) {
    WriteErrorLogLine("hero battle: dat\\Dota_Note.DAT is shorter than 103020 bytes");
    throw EInOutError("Read beyond end of file dat\\Dota_Note.DAT");
  }
}

std::string DotaHeroName(int hero) {
  // The mode's name table keeps the random choice at its first position.
  if (hero < 0 || hero > kDotaHeroCount || !Mode19HeroNames.HasPosition(hero + 1)) return {};
  return Mode19HeroNames.At(hero + 1);
}

int32_t DotaHeroNpcKind(int hero) {
  return hero >= 1 && hero <= kDotaHeroCount ? kHeroNpcKinds[hero - 1] : 0;
}

int32_t DotaHeroFigure(int hero) {
  return hero >= 1 && hero <= kDotaHeroCount ? kHeroFigures[hero - 1] : 0;
}

bool IsDotaStructureMap(uint16_t map) {
  return InRange(map, 17001, 17003);
}

bool IsDotaStatueMap(uint16_t map) {
  return map == 17004 || map == 17174 || map == 17175 || InRange(map, 17316, 17333) ||
         InRange(map, 17347, 17356);
}

bool IsDotaFieldMap(uint16_t map) {
  return InRange(map, 17011, 17090);
}

bool IsDotaReentryMap(uint16_t map) {
  return map == 17128 || map == 17129 || InRange(map, 17164, 17172) || map == 17174 ||
         map == 17175 || InRange(map, 17316, 17333) || InRange(map, 17339, 17341);
}

TDotaGroup DotaGroupOf(uint16_t map) {
  if (InRange(map, 17001, 17003)) return TDotaGroup::A;
  if (InRange(map, 17011, 17090)) return TDotaGroup::B;
  if (map == 17128 || map == 17129 || InRange(map, 17164, 17172) || map == 17174 || map == 17175 ||
      InRange(map, 17316, 17333))
    return TDotaGroup::C;
  if (InRange(map, 17339, 17341)) return TDotaGroup::D;
  return TDotaGroup::None;
}

int32_t DotaIdBase(TDotaGroup group) {
  switch (group) {
    case TDotaGroup::A:
      return 4078;
    case TDotaGroup::B:
      return 4130;
    case TDotaGroup::C:
      return 4146;
    case TDotaGroup::D:
      return 4246;
    case TDotaGroup::None:
      break;
  }
  return 0;
}

int32_t DotaOwnId() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->FRoleID : 0;
}

uint16_t DotaOwnMap() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

void EnterHeroBattle(Tqel_StageCtrl& stage, int32_t battleMap) {
  std::string body;
  lebytes::PutU16(body, 0);
  lebytes::PutI32(body, 0);
  for (uint8_t b : {0, 1, 1, 19, 0, 1}) lebytes::PutU8(body, b);
  lebytes::PutI32(body, battleMap);
  lebytes::PutI32(body, 0);
  lebytes::PutU16(body, 0);
  lebytes::PutU16(body, 0);
  stage.DispatchMessage(209, body);
}
