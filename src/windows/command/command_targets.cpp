#include "windows/command/command_targets.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/map_object.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/events/pelk_event_class.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "platform/text_lines.h"

Tqel_Man* HoveredMan() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  return o && o->ObjectClass == TMapObjectClass::Man ? static_cast<Tqel_Man*>(o) : nullptr;
}

Tqel_NPC* HoveredNpc() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  return o && o->ObjectClass == TMapObjectClass::Npc ? static_cast<Tqel_NPC*>(o) : nullptr;
}

const Tqel_Player* OnlinePlayerOf(int32_t roleId) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
}

const Tqel_Player* OnlinePlayerNamed(const std::string& name) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name)) : nullptr;
}

bool HoveredNothing() {
  return !qel_MenuHandler || !qel_MenuHandler->Hovered;
}

bool OwnFigureIsMerchant() {
  return qel_Mans && qel_Mans->MyRole && IsMerchantFigure(qel_Mans->MyRole->GetFigureKind());
}

// ------------------------------------------------------ map and item facts

bool IsPrisonMap(int32_t map) {
  static constexpr int32_t kPrisonMaps[] = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                            3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  return std::find(std::begin(kPrisonMaps), std::end(kPrisonMaps), map) != std::end(kPrisonMaps);
}

uint16_t GetWeaponClass(uint16_t item) {
  uint16_t index = 0;
  const uint8_t kind = GetItemRecord(item, index).Kind;
  return kind >= 1 && kind <= 5 ? static_cast<uint16_t>(10 + kind) : 0;
}

bool HasInvitationCard() {
  if (!qel_Role1) return false;
  const BagEntry* bag = qel_Role1->Bag(3);
  for (int i = 0; i < kBagSize; ++i)
    if (bag[i].ItemCode == 40386) return true;
  return false;
}

int32_t PrisonMapOfSect(int32_t sect) {
  struct TSectPrison {
    int32_t Sect, Map;
  };
  static constexpr TSectPrison kPrisons[] = {
      {10, 2446}, {11, 2505},  {12, 4103}, {14, 6203}, {15, 2206}, {16, 4505}, {19, 2106},
      {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385}, {26, 5202},
      {27, 6122}, {32, 3102},  {33, 1206}, {35, 3207}, {36, 5102}};
  for (const TSectPrison& p : kPrisons)
    if (p.Sect == sect) return p.Map;
  const bool none = sect == 13 || sect == 17 || sect == 18 || (sect >= 28 && sect <= 31) ||
                    sect == 34 || sect == 37 || (sect >= 52 && sect <= 55);
  return none ? -1 : 0;
}

bool CanPutOnShortcutBar(uint16_t code) {
  if (code == 23045 || code == 23046) return false;
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  const bool listed = code == 28263 || (code >= 28285 && code <= 28305) || code == 28309 ||
                      code == 28310 || code == 28344 || code == 37284 || code == 37300 ||
                      code == 37338 || code == 37368;
  // Use-type 1 with action 3 or 4 opens the slot machine or the exchange
  // list, which a slot cannot.
  const bool opensWindow = r.ItemClass == 1 && (r.ClassParam == 3 || r.ClassParam == 4);
  if (r.Kind == 44 || opensWindow || listed) {
    TellPlayer(plat::Utf8ToGbk("此物品不能放置快捷列上"));
    return false;
  }
  return true;
}

// ------------------------------------------------------ past auction lookups

std::string CutGbk(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  size_t end = 0;
  while (end < bytes) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 128 ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return text.substr(0, end);
}

std::vector<std::string> ParseLookUpNames(const std::string& text) {
  std::vector<std::string> names;
  // Every line is kept, an empty one too: the file is rewritten from this
  // list and never loses a name.
  plat::ForEachLine(text, [&](std::string_view line) {
    names.push_back(CutGbk(std::string(line), kLookUpNameBytes));
  });
  return names;
}

namespace {

std::string LowerAscii(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c >= 128)
      ++i;  // a double-byte character keeps both bytes
    else
      s[i] = static_cast<char>(std::tolower(c));
  }
  return s;
}

}  // namespace

std::string LookUpFileWithName(const std::vector<std::string>& names, const std::string& name) {
  const std::string stored = CutGbk(name, kLookUpNameBytes);
  const std::string key = LowerAscii(stored);
  for (const std::string& n : names)
    if (LowerAscii(n) == key) return std::string();
  std::string text = stored + "\r\n";
  for (const std::string& n : names) text += n + "\r\n";
  return text;
}

std::string LookUpItemFilePath() {
  return qel_SharePath + "prlfile\\LookUpItem.txt";
}

std::vector<std::string> ReadLookUpNames() {
  std::string text;
  if (!plat::ReadWholeFile(LookUpItemFilePath(), text)) return {};
  return ParseLookUpNames(text);
}
