// The prompts whose lines come from fixed texts or from what the server
// sent: the reward and prize menus, the memory points, the Q-pet scroll,
// the exchange tabs, the special item records, the team and the material
// store's menu, and the slot machine's board (which opens no list).
//
// Data from a message is read by records; a record cut short ends the
// list, and a list that needs all its entries (the two treasure menus, the
// memory points' purpose) is not shown when they are missing.
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_tables.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/prompt_builder_frame.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/box_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/prompt_lists.h"
#include "windows/lists/reward_lists.h"
#include "windows/lists/travel_lists.h"

namespace lc = listchoice;

namespace promptfill {

namespace {

uint16_t EventWord(const std::string& data, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) |
                               static_cast<uint8_t>(data[at + 1]) << 8);
}

uint8_t EventByte(const std::string& data, size_t at) {
  return static_cast<uint8_t>(data[at]);
}

void AddPlain(TMorv_Form& f, std::initializer_list<const char*> lines) {
  for (const char* line : lines) f.AddLine(lc::Gbk(line));
}

void SetNote(TMorv_Form& f, const char* text, uint8_t left) {
  f.FHeader1 = lc::Gbk(text);
  f.FHeader1Color = kRed;
  f.FHeader1X = left;
}

// --- prompts 1 and 15: the treasure rewards with their uses (a, b). Kind 1
// locks the rewards used up; the last line is always free.
void TreasureList(const std::string& data, const char* title, TLineHandler choose,
                  std::initializer_list<const char*> labels, bool lockUsedUp, const char* last) {
  TMorv_Form* f = Frame(kLayoutA, title, 50, false, choose);
  if (!f) return;
  if (data.size() < 2 * labels.size()) {
    WriteRepeatedLogLine("list prompt treasure", "list prompt: treasure rewards cut short (" +
                                                     std::to_string(data.size()) + " bytes)");
    return;
  }
  size_t n = 0;
  for (const char* label : labels) {
    const uint8_t a = EventByte(data, 2 * n), b = EventByte(data, 2 * n + 1);
    f->AddLine(Padded(lc::Gbk(label), 22) + std::to_string(a) + "/" + std::to_string(b));
    if (lockUsedUp && a >= b) f->SetLineLocked(n, true);
    ++n;
  }
  f->AddLine(lc::Gbk(last));
  f->FLinesLocked = lockUsedUp;
  f->ShowForm(kPlainMode);
}

// --- prompts 3, 4 and 26: the prizes and the prize's two forms.
void ItemNameLines(TMorv_Form& f, std::initializer_list<uint16_t> items) {
  for (uint16_t code : items) f.AddLine(ItemName(code));
}

void PrizeList() {
  TMorv_Form* f = Frame(kLayoutB, "请选择要兑换的奖品", 30, false, &ConfirmPrize);
  if (!f) return;
  ItemNameLines(*f, {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093});
  f->ShowForm(kPlainMode);
}

void PrizeFormList(const TPromptLayout& layout, TLineHandler choose, int32_t context) {
  TMorv_Form* f = Frame(layout, "请选择要兑换的奖品", 30, false, choose);
  if (!f) return;
  f->FContext = context;
  ItemNameLines(*f, {58591, 58592});
  f->ShowForm(kPlainMode);
}

// --- prompt 5: the six weapon classes of the weapon workshop.
void WeaponClassList() {
  TMorv_Form* f = Frame(kLayoutA, "请选择武器类别", 50, false, &ConfirmWeaponClass);
  if (!f) return;
  for (int n = 1; n <= WeaponMakeChoices.Count(); ++n)
    f->AddLine(std::to_string(n) + "." + WeaponMakeChoices.At(n));
  f->ShowForm(kPlainMode);
}

// --- prompt 8: the lightness art's menu; the memory points ride along in
// the first name for the list of prompt 9.
void MemoryMenu(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutC, "凌波微步", 30, true, &OnLightnessArtMenuChoice);
  if (!f) return;
  AddPlain(*f, {"加速行走", "记忆此地", "选择欲前往的记忆点"});
  f->FLineData.push_back(data);
  f->ShowForm(kPlainMode);
}

// --- prompt 9: the memory points, to remember this place in one (2) or
// to travel to one (3).
constexpr size_t kMemoryRecordBytes = 6;

std::string MemoryPlaceName(uint16_t map) {
  struct TFixedPlace {
    uint16_t Map;
    const char* Name;
  };
  static constexpr TFixedPlace kFixed[] = {
      {1000, "野外1"}, {2000, "野外2"},  {3000, "野外3"},    {4000, "野外4"}, {5000, "京城外"},
      {6000, "西域"},  {7000, "野外7"},  {8000, "扬州外"},   {9000, "大漠"},  {9151, "东北"},
      {9350, "西伯利亚"}, {9351, "云南"}, {9352, "新疆"}};
  for (const TFixedPlace& p : kFixed)
    if (p.Map == map) return lc::Gbk(p.Name);
  return Tqel_SceneCtrl::GetPlaceName(map);
}

void MemoryPointList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutB, "", 30, true, nullptr);
  if (!f) return;
  f->FTitle.clear();
  if (data.empty()) {
    WriteRepeatedLogLine("list prompt 9", "list prompt 9: no purpose byte");
    return;
  }
  TMorv_Form* target = f;
  const uint8_t purpose = EventByte(data, 0);
  if (purpose == 2) {
    f->FTitle = lc::Gbk("记忆此地");
    f->OnLineClick = [target](int32_t line) { OnRememberSlotChosen(*target, line); };
  } else if (purpose == 3) {
    f->FTitle = lc::Gbk("前往此记忆点");
    f->OnLineClick = [target](int32_t line) { OnTravelSlotChosen(*target, line); };
  }
  int32_t n = 0;
  for (size_t at = 1; at + kMemoryRecordBytes <= data.size(); at += kMemoryRecordBytes) {
    ++n;
    const uint16_t map = EventWord(data, at);
    const std::string place = MemoryPlaceName(map);
    std::string line = std::to_string(n) + ".";
    if (place.empty()) {
      AddListed(*f, line + lc::Gbk("无纪录"), std::string(), 0, 0, 0);
      continue;
    }
    line += Padded(place, 14) + Padded("X:" + std::to_string(EventWord(data, at + 2)), 8) +
            Padded("Y:" + std::to_string(EventWord(data, at + 4)), 8);
    AddListed(*f, line, std::string(), map, 0, 0);
  }
  f->ShowForm(kPlainMode);
}

// --- prompt 11: the Q-pet merchant's scroll: the uses left, then "@" and
// the scroll's bag entry.
void PetScrollMenu(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutB, "Ｑ宝商人呼叫卷", 30, false, &ConfirmPetMenu);
  if (!f) return;
  const size_t at = data.find('@');
  const std::string uses = data.substr(0, at);
  SetNote(*f, "剩余使用次数:", 146);
  f->FHeader1 += uses;
  f->FHeader1Y = 50;
  f->FContext = at == std::string::npos ? -1 : DecimalData(data.substr(at + 1));
  AddPlain(*f, {"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝", "４.提领Ｑ宝", "５.购买Ｑ宝用品",
                "６.Ｑ宝休息"});
  f->ShowForm(kPlainMode);
}

// --- prompt 12: nickname or name.
void RenameMenu() {
  TMorv_Form* f = Frame(kLayoutC, "更改外号及名称", 20, true, &NicknameMenuChoice);
  if (!f) return;
  AddPlain(*f, {"1.更改外号", "2.更改名称(需扣除游戏点数100点)"});
  f->ShowForm(kPlainMode);
}

// --- prompt 13: the virtual item exchange, its first tab selected.
constexpr uint8_t kExchangeTabsPanel = 2;

void VirtualExchangeList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutE, "虚拟物品兑换", 50, false, &OnExchangeItemChosen);
  if (!f) return;
  SetNote(*f, "物品名称             所需点数       剩余数量", 54);
  TMorv_Form* target = f;
  f->OnLineHover = [target](int32_t index) { ShowListItemInfo(*target, index); };
  f->FContext = -1;
  f->FSelectedTab = 1;
  f->FSpecialMode = kExchangeTabsPanel;
  f->FTabItems = data;
  FillExchangeTab(*f, 1);
  f->ShowForm(kScrollMode);
  f->FSpecialMode = kExchangeTabsPanel;
}

// --- prompt 16: the poke-a-prize board's top prizes.
void TopPrizeList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutA, "苍澜戳戳乐", 20, true, &OnPokeGrandPrizeChosen);
  if (!f) return;
  SetNote(*f, "请选择「戳戳乐」的「头奖」物品", 50);
  int32_t n = 0;
  for (size_t at = 0; at + 4 <= data.size(); at += 4) {
    const uint16_t item = EventWord(data, at);
    const std::string name = ItemName(item);
    AddListed(*f,
              std::to_string(++n) + "." + name + " (" + lc::Gbk("「每格」所需点数:") +
                  std::to_string(EventWord(data, at + 2)) + lc::Gbk("点") + ")",
              name, item, 0, 0);
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 17: the islands of the travel scroll.
void IslandList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutC, "请选择欲前往岛屿", 30, true, &OnIslandChosen);
  if (!f) return;
  AddPlain(*f, {"神龙岛", "侠客岛", "冰火岛", "桃花岛"});
  f->FLineData.push_back(data);
  f->ShowForm(kPlainMode);
}

// --- prompts 19 and 46: the special items used or claimed of the allowed
// number ("N" for no limit); nothing to choose.
void SpecialItemRecords(const std::string& data, const char* title, const char* note) {
  TMorv_Form* f = Frame(kLayoutA, title, 20, true, nullptr);
  if (!f) return;
  SetNote(*f, note, 50);
  for (size_t at = 0; at + 4 <= data.size(); at += 4) {
    const uint8_t used = EventByte(data, at + 2), allowed = EventByte(data, at + 3);
    f->AddLine("  " + Padded(ItemName(EventWord(data, at)), 26) + std::to_string(used) +
               (allowed == 0 ? std::string("/N") : "/" + std::to_string(allowed)));
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 20: the champion-king team's members, 16 bytes a name.
void TeamMemberList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutB, "队伍成员", 30, true, nullptr);
  if (!f) return;
  constexpr size_t kNameBytes = 16;
  for (size_t at = 0; at < data.size(); at += kNameBytes) {
    std::string name = data.substr(at, kNameBytes);
    // The names are padded with zero bytes: they end at the first.
    name = name.substr(0, name.find('\0'));
    f->AddLine(name);
  }
  f->ShowForm(kPlainMode);
}

// --- prompt 22: the raw material store's menu.
void MaterialStoreMenu() {
  TMorv_Form* f = Frame(kLayoutC, "原料储藏箱", 20, true, &OnMaterialBoxMenuChoice);
  if (!f) return;
  AddPlain(*f, {"1.存入", "2.领取"});
  f->ShowForm(kPlainMode);
}

// --- prompt 44: the slot machine's board, shuffled here and handed to the
// slot machine as the server's board message would be.
constexpr uint16_t kSlotPrizes[10] = {37269, 37270, 37271, 37272, 37273,
                                      37274, 37275, 37276, 37510, 37511};
constexpr int kSlotCells = 18;
constexpr uint8_t kActivityCode = 50, kSlotBoardSub = 115;

void SlotMachineBoard() {
  int entries[kSlotCells];
  for (int i = 0; i < kSlotCells; ++i) entries[i] = i < 10 ? i + 1 : 1 + std::rand() % 10;
  for (int k = 0; k < 10; ++k) std::swap(entries[std::rand() % kSlotCells],
                                         entries[std::rand() % kSlotCells]);
  std::string body(1, static_cast<char>(kSlotBoardSub));
  for (int e : entries) {
    const uint16_t item = kSlotPrizes[e - 1];
    body += '\x01';
    body += static_cast<char>(item & 0xFF);
    body += static_cast<char>(item >> 8);
    body += '\x01';
  }
  // Handled on the next frame, in the order of the messages received.
  if (qel_Commute) qel_Commute->QueueOwnMessage(kActivityCode, std::move(body));
}

}  // namespace

bool FillEventPrompt(uint8_t kind, const std::string& data) {
  switch (kind) {
    case 1:
      TreasureList(data, "宝藏      剩余次数/总数", &OnTreasureRewardChosen,
                   {"1.任督丹", "2.生日祝福", "3.属性提升", "4.气血涌现", "5.浴火重生"}, true,
                   "6.随机财富           不 限");
      return true;
    case 3:
      PrizeList();
      return true;
    case 4:
      PrizeFormList(kLayoutC, &ConfirmPrizeItem, DecimalData(data));
      return true;
    case 5:
      WeaponClassList();
      return true;
    case 8:
      MemoryMenu(data);
      return true;
    case 9:
      MemoryPointList(data);
      return true;
    case 11:
      PetScrollMenu(data);
      return true;
    case 12:
      RenameMenu();
      return true;
    case 13:
      VirtualExchangeList(data);
      return true;
    case 15:
      TreasureList(data, "宝藏      使用次数/总数", &OnRebirthRewardChosen,
                   {"1.人物三转", "2.属性提升"}, false, "3.随机财富           不 限");
      return true;
    case 16:
      TopPrizeList(data);
      return true;
    case 17:
      IslandList(data);
      return true;
    case 19:
      SpecialItemRecords(data, "特殊物品使用纪录", "物品名               已用/可用");
      return true;
    case 20:
      TeamMemberList(data);
      return true;
    case 22:
      MaterialStoreMenu();
      return true;
    case 26:
      PrizeFormList(kLayoutC, &ConfirmPrizeItem2, 0);
      return true;
    case 44:
      SlotMachineBoard();
      return true;
    case 46:
      SpecialItemRecords(data, "特殊物品领取纪录", "物品名              已领取/可领取");
      return true;
    default:
      // 0, 30 (which asks for 31, a kind without a list), 31 and above 46.
      return false;
  }
}

}  // namespace promptfill
