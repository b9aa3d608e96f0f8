// The elemental attack and defence totals of the own role: worn items'
// attribute pairs, socket gems, suits, carried charms, arts, timers and the
// server's bonus levels; drawn in the equipment window.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "world/role/role.h"

namespace {

enum : size_t { kSunA, kSunD, kMoonA, kMoonD, kStarA, kStarD, kTotal47, kTotal48 };

// The totals an attribute code adds to (up to three).
void AddAttribute(std::array<int32_t, 8>& b, int32_t code, int32_t value) {
  switch (code) {
    case 2101: b[kSunA] += value; break;
    case 2102: b[kSunD] += value; break;
    case 2201: b[kMoonA] += value; break;
    case 2202: b[kMoonD] += value; break;
    case 2301: b[kStarA] += value; break;
    case 2302: b[kStarD] += value; break;
    case 2401: case 2601: b[kSunA] += value, b[kMoonA] += value, b[kStarA] += value; break;
    case 2402: case 2602: b[kSunD] += value, b[kMoonD] += value, b[kStarD] += value; break;
    case 47: b[kTotal47] += value; break;
    case 48: b[kTotal48] += value; break;
    default: break;
  }
}

int WornSuitCount(const std::array<uint16_t, 7>& suit) {
  int n = 0;
  for (int s = 1; s <= 9; ++s)
    if (std::find(suit.begin(), suit.end(), qel_Role1->FWorn[static_cast<size_t>(s)].ItemCode) != suit.end()) ++n;
  return n;
}

bool Carries(uint16_t code) { return qel_Role1->TestItemCount(code, 0, 1); }

}  // namespace

void Tquov_HighLevelSkill::RecalcEquipBonuses(bool gemMode) {
  for (size_t i = 0; i < FBonus.size(); ++i) FBonus[i] = 0;
  if (!qel_Role1) return;
  for (int s = 1; s <= 9; ++s) {
    const WornEntry& w = qel_Role1->FWorn[static_cast<size_t>(s)];
    if (w.ItemCode == 0 || GetItemIndex(w.ItemCode) == 0) continue;
    if (GetItemSpecialClass(w.ItemCode) == 1) continue;
    const ItemRecord& r = GetItemRecord(w.ItemCode);
    AddAttribute(FBonus, r.EffectCode1, r.EffectValue1);
    AddAttribute(FBonus, r.EffectCode2, r.EffectValue2);
    AddAttribute(FBonus, r.EffectCode3, r.EffectValue3);
    if (r.ItemClass == 11) ApplySocketGems(w.ItemCode, w.Value, gemMode);
  }
  if (WornSuitCount({20056, 22065, 23042, 24039, 25054, 26069, 27133}) > 6)
    for (size_t d : {kSunD, kMoonD, kStarD}) FBonus[d] += 400;
  if (WornSuitCount({20083, 22092, 23044, 24041, 25081, 26096, 27170}) > 6)
    for (size_t d : {kSunD, kMoonD, kStarD}) FBonus[d] += 30;
  if (Carries(58396)) FBonus[kSunD] += 100;
  if (Carries(58397)) FBonus[kMoonD] += 100;
  if (Carries(58398)) FBonus[kStarD] += 100;
  for (const auto& [code, add] : {std::pair<uint16_t, int32_t>{58404, 200}, {58405, 250}, {58406, 300}})
    if (Carries(code))
      for (size_t d : {kSunD, kMoonD, kStarD}) FBonus[d] += add;
  AddArtBonuses();
}

void Tquov_HighLevelSkill::ApplySocketGems(uint16_t item, uint16_t gemWord, bool gemMode) {
  const uint8_t kind = GetItemRecord(item).Kind;
  const bool attack = kind < 10;
  if (!attack && (kind < 10 || kind > 17)) return;
  const int n = (gemWord >> 2) & 3;
  const int gems[3] = {(gemWord >> 12) & 15, (gemWord >> 8) & 15, (gemWord >> 4) & 15};
  std::array<int32_t, 8> add{};
  const size_t side = attack ? 0 : 1;
  for (int k = 0; k < 3 && k < n; ++k) {
    const int g = gems[k];
    if (g >= 1 && g <= 3) add[static_cast<size_t>(g - 1) * 2 + side] += 5;
    if (k == 0 && g >= 4 && g <= 6) add[static_cast<size_t>(g - 4) * 2 + side] += 15;
    if (k == 2 && attack && g >= 6 && g <= 8) {
      add[static_cast<size_t>(g - 6) * 2] += 20;
      add[static_cast<size_t>(g - 6) * 2 + 1] += 100;
    }
  }
  for (size_t i = 0; i < 6; ++i) {
    FBonus[i] += gemMode ? -add[i] : add[i];
    if (gemMode && FBonus[i] < 0) FBonus[i] = 0;
  }
}

void Tquov_HighLevelSkill::AddArtBonuses() {
  // The arts in use (the role's state values 36 and 44) would add their
  // levels too, but the role data's layout gives those values no place and
  // no message names them, so only the timers and the levels count.
  for (size_t t = 0; t < 3; ++t)
    if (FTimers[t] != 0) FBonus[t * 2 + 1] += 200;
  for (size_t t = 0; t < 3; ++t) FBonus[t * 2 + 1] += 100 * FBonusLevels[t];
}

void Tquov_HighLevelSkill::RecalcRateBonuses(bool /*gemMode*/) {
  FIce = {};
  if (!qel_Role1) return;
  for (int s = 1; s <= 9; ++s) {
    const WornEntry& w = qel_Role1->FWorn[static_cast<size_t>(s)];
    if (w.ItemCode == 0 || GetItemIndex(w.ItemCode) == 0) continue;
    const ItemRecord& r = GetItemRecord(w.ItemCode);
    for (const auto& [code, value] : {std::pair{r.EffectCode1, r.EffectValue1},
                                      std::pair{r.EffectCode2, r.EffectValue2},
                                      std::pair{r.EffectCode3, r.EffectValue3}}) {
      if (code == 2501 || code == 2601) FIce[0] += value;
      if (code == 2502 || code == 2602) FIce[1] += value;
    }
    const int special = GetItemSpecialClass(w.ItemCode);
    if (special >= 1 && special <= 3) continue;
    const int g1 = (w.Value >> 12) & 15, g2 = (w.Value >> 8) & 15, g3 = (w.Value >> 4) & 15;
    int32_t& side = s == 6 ? FIce[0] : FIce[1];
    if (g1 == 11) side += 5;
    if (g1 == 12) side += 15;
    if (g2 == 12) side += 5;
    if (g3 == 11) side += 5;
    if (g3 == 12 && s == 6) {
      FIce[0] += 20;
      FIce[1] += 100;
    }
  }
  if (Carries(37147)) FIce[1] += 100;
  if (FTimers[3] != 0) FIce[1] += 200;
  FIce[1] += 50 * FBonusLevels[3];
}

void Tquov_HighLevelSkill::SetBonusLevels(const std::string& pairs) {
  // An odd trailing byte has no level: it is ignored.
  for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
    const uint8_t kind = static_cast<uint8_t>(pairs[at]);
    if (kind >= 1 && kind <= 4) FBonusLevels[kind - 1u] = static_cast<uint8_t>(pairs[at + 1]);
  }
}

uint16_t Tquov_HighLevelSkill::ArtBonus(uint16_t art) const {
  const uint16_t l = qel_Role1 ? qel_Role1->GetKongfuLevel(art) : 0;
  const uint16_t v = l >= 70 && l <= 100 ? 50 : l >= 101 && l <= 130 ? 70 : l >= 131 && l <= 160 ? 80
                     : l >= 161 && l <= 199 ? 90 : l == 200 ? 100 : 0;
  return art == 4127 || art == 4130 ? static_cast<uint16_t>(v * 3) : v;
}

namespace {

// The totals' captions, made GBK once: the inventory draws them every frame.
const std::string& TotalsGbk(const char* utf8) {
  static std::map<std::string, std::string, std::less<>> made;
  auto it = made.find(std::string_view(utf8));
  if (it == made.end()) it = made.emplace(utf8, plat::Utf8ToGbk(utf8)).first;
  return it->second;
}

}  // namespace

void Tquov_HighLevelSkill::DrawBonusTotals(int32_t x, int32_t y, uint8_t layoutA,
                                           uint8_t layoutB) const {
  if (!qel_Chinese || !qel_BackSurface || !qel_Role1) return;
  // In a battle of the marking kinds 412701, 412801 and 413001 the shown
  // defence, attack or elemental defences would include the art's bonus
  // (ArtBonus) and the battle's bonus byte while the battle's bonus flag is
  // set; the protocol names no message that sets that flag, kind or byte on
  // the battle controller, so the totals show as they are.
  struct Line {
    const char* label;
    int32_t value;
    uint16_t colour;
    int32_t pos[3][2];  // flag B = 1; flag A != 0; both 0
  };
  const Line lines[] = {
      {"日攻", FBonus[kSunA], 31, {{82, 75}, {82, 82}, {82, 338}}},
      {"月攻", FBonus[kMoonA], 65535, {{154, 75}, {154, 82}, {154, 338}}},
      {"星攻", FBonus[kStarA], 2016, {{227, 75}, {227, 82}, {227, 338}}},
      {"日防", FBonus[kSunD], 31, {{82, 103}, {82, 110}, {82, 366}}},
      {"月防", FBonus[kMoonD], 65535, {{154, 103}, {154, 110}, {154, 366}}},
      {"星防", FBonus[kStarD], 2016, {{227, 103}, {227, 110}, {227, 366}}},
  };
  const int layout = layoutB == 1 ? 0 : layoutA != 0 ? 1 : 2;
  const auto draw = [&](const int32_t (&p)[2], uint16_t colour, const std::string& gbk) {
    qel_Chinese->DrawText(x + p[0], y + p[1], 0, colour, 0, 400, 16, gbk, *qel_BackSurface, true);
  };
  char buf[64];
  for (const Line& l : lines) {
    const std::string& label = TotalsGbk(l.label);
    std::snprintf(buf, sizeof buf, "%-4s%4d", label.c_str(), l.value);
    draw(l.pos[layout], l.colour, buf);
  }
  const int32_t atk[3][2] = {{320, 316}, {320, 361}, {320, 361}};
  const int32_t def[3][2] = {{387, 316}, {387, 361}, {387, 361}};
  std::snprintf(buf, sizeof buf, "%-2s%5d", TotalsGbk("攻").c_str(), qel_Role1->FAttack);
  draw(atk[layout], 63488, buf);
  std::snprintf(buf, sizeof buf, "%-2s%5d", TotalsGbk("防").c_str(), qel_Role1->FDefense);
  draw(def[layout], 65504, buf);
  const int32_t iceA[3][2] = {{82, 316}, {82, 338}, {82, 110}};
  const int32_t iceD[3][2] = {{154, 316}, {154, 338}, {154, 110}};
  draw(iceA[layout], 2047, TotalsGbk("冰攻") + std::to_string(FIce[0]));
  draw(iceD[layout], 2047, TotalsGbk("冰防") + std::to_string(FIce[1]));
}
