#include "world/rules/rules_text.h"
#include "world/rules/item_code_rules.h"

#include <initializer_list>

#include "foundation/tables/item_table.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

namespace {

struct CodeRange {
  uint16_t First, Last;
};

bool InRanges(uint16_t c, std::initializer_list<CodeRange> ranges) {
  for (const CodeRange& r : ranges)
    if (c >= r.First && c <= r.Last) return true;
  return false;
}

constexpr uint16_t kUniforms[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                  22094, 23051, 24044, 25083, 26097, 27174};

bool IsUniformCode(uint16_t c) {
  for (uint16_t u : kUniforms)
    if (u == c) return true;
  return false;
}

const char* AttributeName(uint8_t kind) {
  switch (kind) {
    case 1:
      return "视";
    case 2:
      return "隐";
    case 3:
      return "召";
    case 4:
      return "唤";
    case 11:
      return "爆";
    case 12:
      return "回";
    case 13:
      return "吸";
    case 14:
      return "补";
    case 15:
      return "攻";
    case 16:
      return "防";
    case 17:
      return "反";
    default:
      return nullptr;
  }
}

std::string ArtName(uint16_t art) {
  const auto& name = RulesWorld().ArtName;
  return name ? name(art) : std::string();
}

void FormatAttribute(TAttributeTable table, uint8_t record, uint8_t pair, std::string& text) {
  text = rulestext::Gbk("尚未设定武器属性");
  const auto& records = RulesWorld().WeaponAttribute;
  const TWeaponAttributeRecord* r = records ? records(table, record) : nullptr;
  if (!r || (pair != 1 && pair != 2)) return;
  const uint8_t kind = pair == 1 ? r->Kind1 : r->Kind2;
  const uint8_t amount = pair == 1 ? r->Amount1 : r->Amount2;
  const char* name = AttributeName(kind);
  if (!name) return;
  const std::string value = std::to_string(amount);
  if (kind == 11)
    text = rulestext::Gbk("属性:") + plat::Utf8ToGbk(name) + rulestext::Gbk(" (") + ArtName(r->Art) + rulestext::Gbk(") +") + value;
  else
    text = rulestext::Gbk("属性:") + plat::Utf8ToGbk(name) + rulestext::Gbk(" +") + value;
}

constexpr int kWeaponSlot = 6;
constexpr int kKiteSlot = 3;

struct WornItem {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
};

// The worn slot's old item goes back into its bag and leaves it; the new
// one, when there is one, takes the slot, and the own man shows it.
void ReplaceWorn(int slot, const WornItem& old, const WornItem& next) {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  role.FWorn[static_cast<size_t>(slot)].State = kStateEquipPending;
  role.ReturnRefusedEquip(old.Code, old.Value, old.Grade);
  role.RemoveItem(old.Code, old.Value, old.Grade, kStateIdle);
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own) ClearManEffectSlot(own, slot);
  if (next.Code == 0) return;
  role.FWorn[static_cast<size_t>(slot)] = WornEntry{next.Code, next.Value, next.Grade, 0};
  if (own) SetManEffectSlot(own, slot, next.Code, next.Grade, next.Value);
}

WornItem ReadItem(const std::string& body, size_t at) {
  const auto* b = reinterpret_cast<const uint8_t*>(body.data());
  return WornItem{lebytes::U16(b, at), lebytes::U16(b, at + 2), lebytes::U8(b, at + 4)};
}

}  // namespace

bool IsRestrictedItemCode(int16_t code) {
  const auto c = static_cast<uint16_t>(code);
  const bool eventOn = qel_Commute && qel_Commute->FEventFlag195 != 0;
  if (eventOn && InRanges(c, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                              {15119, 15123}, {15901, 15906}, {18120, 18124}}))
    return false;
  return InRanges(c, {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099},
                      {15118, 15123}, {15901, 15906}, {18119, 18124}, {23054, 23063},
                      {33550, 33552}, {33618, 33622}, {33782, 33784}, {37122, 37124},
                      {37199, 37199}, {37254, 37255}, {41051, 41232}, {48027, 48027},
                      {57501, 57523}, {57901, 57947}, {58463, 58463}, {58494, 58495},
                      {58593, 58593}, {58679, 58900}, {63182, 63511}, {63533, 63533},
                      {63553, 63554}, {63575, 63576}, {63601, 64000}}) ||
         GetItemSpecialClass(c) == 2;
}

bool IsUniformItem(int16_t code) {
  if (code != 0) return IsUniformCode(static_cast<uint16_t>(code));
  if (!qel_Role1) return false;
  for (int s = 1; s <= 9; ++s)
    if (IsUniformCode(qel_Role1->FWorn[static_cast<size_t>(s)].ItemCode)) return true;
  return false;
}

void FormatWeaponAttribute(uint8_t record, uint8_t pair, std::string& text) {
  FormatAttribute(TAttributeTable::OwnWeapons, record, pair, text);
}

void FormatItemAttribute(uint8_t record, uint8_t pair, std::string& text) {
  FormatAttribute(TAttributeTable::AttributeItems, record, pair, text);
}

bool PetBankHoldsBackpack() {
  const auto& holds = RulesWorld().PetBankHolds;
  return holds && holds(58205);
}

int32_t GetWornItemRadius() {
  return qel_Role1 && qel_Role1->FWorn[3].ItemCode == 45307 ? 6 : 0;
}

bool IsTrainingMap(int32_t map) {
  return map == 10718;
}

bool IsTrainableArt(uint32_t art) {
  if (art > 0xFFFF) return false;
  return InRanges(static_cast<uint16_t>(art),
                  {{1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044},
                   {1046, 1047}, {1049, 1050}, {1054, 1055}, {1105, 1123}, {1125, 1125},
                   {1129, 1129}, {1202, 1207}, {1209, 1212}, {1214, 1214}, {1217, 1219},
                   {1303, 1304}, {1306, 1306}, {1401, 1402}, {1405, 1406}, {1502, 1508},
                   {1510, 1511}, {1513, 1518}, {1521, 1521}, {1523, 1523}, {1526, 1528},
                   {1601, 1609}, {1701, 1703}, {1801, 1802}, {1901, 1903}, {1907, 1907},
                   {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311},
                   {2314, 2316}, {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510},
                   {2514, 2514}, {2517, 2518}, {2601, 2601}, {2604, 2605}, {2607, 2610},
                   {2612, 2621}, {2623, 2623}, {2626, 2628}, {2706, 2706}, {2708, 2708},
                   {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903}, {3008, 3008},
                   {3100, 3105}, {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207},
                   {3210, 3210}, {3303, 3305}, {3308, 3308}, {3313, 3313}, {3406, 3409},
                   {3502, 3504}, {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616},
                   {3704, 3704}});
}

void ReplaceFireGun(const std::string& body) {
  // Both items whole, or nothing changes.
  if (body.size() < 10 || !qel_Role1) return;
  const WornItem old = ReadItem(body, 0);
  const WornItem next = ReadItem(body, 5);
  ReplaceWorn(kWeaponSlot, old, next);
  if (next.Code == 0) PostNoticeUtf8("火枪已损坏");
}

void ReplaceKite(const std::string& body) {
  // The single byte 0 (no replacement) or a whole new item.
  if (body.empty() || (body.size() < 5 && body[0] != '\0') || !qel_Role1) return;
  const WornEntry& w = qel_Role1->FWorn[kKiteSlot];
  const WornItem old{w.ItemCode, w.Value, w.Grade};
  const WornItem next = body.size() >= 5 ? ReadItem(body, 0) : WornItem{};
  ReplaceWorn(kKiteSlot, old, next);
  if (next.Code == 0) PostNoticeUtf8("风筝已损坏");
}

TRulesWorld& RulesWorld() {
  static TRulesWorld world;
  return world;
}
