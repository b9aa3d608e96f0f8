#include "windows/dialogs/prompt_builder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/files/program_logs.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/sect_skill_tables.h"
#include "windows/lists/box_lists.h"
#include "windows/lists/god_lists.h"
#include "windows/items/item_choice_lists.h"
#include "windows/items/item_use_choice_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder_frame.h"
#include "windows/lists/org_lists.h"
#include "windows/lists/prompt_lists.h"
#include "windows/lists/reward_lists.h"
#include "world/role/guardian_gods.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"

namespace lc = listchoice;

// A named namespace: the unity build puts this file beside others whose
// unnamed namespaces use the same short names.
namespace promptfill {

// The zones of the weapon attribute list (red 3..4, blue 6..8).
constexpr uint8_t kWeaponAttributePanel = 1;

constexpr int kWeaponSlot = 6;
constexpr int kGrowthWeaponRecords = 4;
constexpr uint16_t kFirstGrowthWeapon = 15901, kLastGrowthWeapon = 15906;
constexpr uint8_t kBurstAttribute = 11;
constexpr uint8_t kBurstLastFreeLevel = 9;

constexpr uint16_t kFirstCrystal = 44076, kLastCrystal = 44086;

// The skill lists name the smith's skill "打铁", where the profession list
// says "炼铁".
constexpr const char* kSkillListNames[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                             "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kStarClassNames[3] = {"日", "月", "星"};

// The first three digits of the weapons that can be crystallised; each
// family's numbers end in 21..30.
constexpr uint16_t kCrystalliseFamilies[] = {115, 116, 117, 125, 126, 127, 135, 136, 137,
                                             145, 146, 147, 155, 156, 157, 185, 186, 187};

std::string SkillName(int32_t index) {
  return index >= 0 && index < 11 ? lc::Gbk(kSkillListNames[index]) : std::string();
}

std::string StarClassName(uint8_t group) {
  return lc::Gbk(kStarClassNames[group >= 1 && group <= 3 ? group - 1 : 0]);
}

std::string ItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

std::string Padded(const std::string& text, int width) {
  char line[96];
  std::snprintf(line, sizeof line, "%-*s", width, text.c_str());
  return line;
}

// The data as a whole decimal number; -1 when it is not one.
int32_t DecimalData(const std::string& data) {
  int32_t v = -1;
  const char* end = data.data() + data.size();
  const auto r = std::from_chars(data.data(), end, v);
  return r.ec == std::errc() && r.ptr == end ? v : -1;
}

// The common start of every prompt: the dialog placed (which resets it),
// its background, title, colours and line margin, and its choice handler.
TMorv_Form* Frame(const TPromptLayout& l, const char* title, int32_t lineLeft, bool largeTitle,
                  TLineHandler choose) {
  if (!qel_MorvForm) return nullptr;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(l.Left, l.Top, l.Width, l.Height);
  f.FPicName = l.Picture;
  f.FTitle = lc::Gbk(title);
  f.FTitleColor = kBlue;
  f.FLineColor = kNearBlack;
  f.FLineIndent = static_cast<uint8_t>(lineLeft);
  f.FLargeTitle = largeTitle;
  TMorv_Form* target = &f;
  if (choose) f.OnLineClick = [target, choose](int32_t line) { choose(*target, line); };
  return &f;
}

void AddListed(TMorv_Form& f, const std::string& line, const std::string& name, int32_t id,
               int32_t value, int32_t grade) {
  f.AddLine(line);
  f.FLineData.push_back(name);
  f.FLineTags.push_back(id);
  f.FLineValues.push_back(value);
  f.FLineValues2.push_back(grade);
}

const WornEntry* WornWeapon() {
  return qel_Role1 ? &qel_Role1->FWorn[kWeaponSlot] : nullptr;
}

// The first growth-weapon record among 1..last whose weapon number is the
// worn weapon's.
const TWeaponAttributeRecord* WornGrowthRecord(int last) {
  const WornEntry* weapon = WornWeapon();
  const auto& records = RulesWorld().WeaponAttribute;
  if (!weapon || !records) return nullptr;
  for (int k = 1; k <= last; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::OwnWeapons, k);
    if (r && r->Id == weapon->Value) return r;
  }
  return nullptr;
}

// --- prompt 6: the growth weapon's attributes, each with the levels the
// weapon already holds in it.
void WeaponAttributeList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutD, "请设定武器属性", 50, false, &ChooseWeaponAttribute);
  if (!f) return;
  f->FContext = DecimalData(data);
  const TWeaponAttributeRecord* r = WornGrowthRecord(kGrowthWeaponRecords);
  for (int32_t n = 1; n <= 11; ++n) {
    std::string suffix;
    if (r) {
      for (const auto& [code, level] : {std::pair{r->Kind1, r->Amount1}, {r->Kind2, r->Amount2}}) {
        const bool held = (code >= 1 && code <= 4 && code == n) ||
                          (code >= 11 && code <= 17 && code == n + 6);
        if (held) suffix += "  +" + std::to_string(level);
      }
    }
    f->AddLine((n <= 9 ? " " : "") + std::to_string(n) + "." +
               RuneDescriptions.At(n) + suffix);
  }
  f->ShowForm(kPlainMode);
  f->FSpecialMode = kWeaponAttributePanel;
}

// --- prompt 10: the weapons of bag 1 that can be crystallised.
bool CanCrystallise(uint16_t code) {
  const int family = code / 100, last = code % 100;
  if (last < 21 || last > 30) return false;
  for (uint16_t f : kCrystalliseFamilies)
    if (f == family) return true;
  return false;
}

void CrystalliseList() {
  TMorv_Form* f = Frame(kLayoutD, "请选择要晶化的武器", 50, false, &OnCrystalliseWeaponChosen);
  if (!f) return;
  f->FContext = -1;
  TMorv_Form* target = f;
  f->OnLineHover = [target](int32_t index) { ShowListItemInfo(*target, index); };
  if (qel_Role1) {
    int32_t j = 0;
    for (int i = 0; i < qel_Role1->FBagLength[1] && i < kBagSize; ++i) {
      const BagEntry& e = qel_Role1->Bag(1)[i];
      if (!CanCrystallise(e.ItemCode)) continue;
      const std::string name = ItemName(e.ItemCode);
      AddListed(*f, std::to_string(++j) + "." + name, name, e.ItemCode, e.Value, e.Grade);
    }
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 25: a storage box's menu.
void StorageBoxMenu(const std::string& data) {
  const int32_t item = DecimalData(data);
  static constexpr const char* kBoxNames[3] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
  const int32_t box = item - 37122;
  TMorv_Form* f = Frame(kLayoutC, box >= 0 && box < 3 ? kBoxNames[box] : "", 20, true,
                        &OnStorageBoxMenuChoice);
  if (!f) return;
  f->FContext = item;
  for (const char* line : {"1.领取", "2.存入", "3.离开"}) f->AddLine(lc::Gbk(line));
  f->ShowForm(kPlainMode);
}

// --- prompts 27 and 28: the crystals of bag 4, each once with the number
// held; prompt 29: every crystal, to change the chosen one into.
void CrystalList(const std::string& data, TLineHandler choose) {
  TMorv_Form* f = Frame(kLayoutD, "请选择要敲打的水晶", 50, false, choose);
  if (!f) return;
  f->FContext = DecimalData(data);
  if (qel_Role1) {
    std::vector<uint16_t> listed;
    for (int i = 0; i < qel_Role1->FBagLength[4] && i < kBagSize; ++i) {
      const uint16_t code = qel_Role1->Bag(4)[i].ItemCode;
      if (code < kFirstCrystal || code > kLastCrystal) continue;
      if (std::find(listed.begin(), listed.end(), code) == listed.end()) listed.push_back(code);
    }
    for (uint16_t code : listed) {
      const std::string name = ItemName(code);
      const int32_t count = qel_Role1->CountIdleItems(code);
      AddListed(*f, Padded(name, 18) + "   X" + std::to_string(count), name, code, count, 0);
    }
  }
  f->ShowForm(kScrollMode);
}

void CrystalTargetList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutD, "请选择要敲打的水晶", 50, false, &OnCrystalTargetChosen);
  if (!f) return;
  f->FContext = DecimalData(data);
  for (uint16_t code = kFirstCrystal; code <= kLastCrystal; ++code) {
    const std::string name = ItemName(code);
    AddListed(*f, Padded(name, 18), name, code, 0, 0);
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 14: the organisation's members, to pick one to expel.
// Records of a rank byte, a name length byte and the name, until the data
// ends; a record cut short ends the list.

void ExpelMemberList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutF, "请选取所要「开除」的帮众", 30, true, &OnExpelMemberChosen);
  if (!f) return;
  // This list reads blue on its parchment, the other way round.
  f->FTitleColor = kNearBlack;
  f->FLineColor = kBlue;
  f->FTitleY = 24;
  f->FHeader1Y = 55;
  // It stays open after a choice: the confirmed member's line goes.
  f->FCloseOnClick = false;
  size_t at = 0;
  while (at + 2 <= data.size()) {
    const auto rank = static_cast<uint8_t>(data[at]);
    const auto length = static_cast<uint8_t>(data[at + 1]);
    if (at + 2 + length > data.size()) break;
    const std::string name = data.substr(at + 2, length);
    f->AddLine(lc::Gbk("材") + std::to_string(rank) + lc::Gbk("位阶") + "  " + name);
    f->FLineData.push_back(name);
    at += 2 + length;
  }
  f->ShowForm(kScrollMode);
}

// --- prompts 32..36: the guardian gods. 32 the offerings, 33 the flowers
// for the current god, 34 and 36 the gods at home (to enshrine, to send
// away), 35 the enshrined ones (to call back).
constexpr uint16_t kGodOfferings[] = {44093, 44091};
constexpr int kGodLineWidth = 20;

std::string GodLineName(uint8_t kind) {
  // A kind the name table does not know shows no name.
  return GuardianGodNames.HasPosition(kind) ? GuardianGodNames.At(kind) : std::string();
}

void GodOfferingList() {
  TMorv_Form* f = Frame(kLayoutC, "供奉何物？", 30, true, &OnGodOfferChosen);
  if (!f) return;
  for (uint16_t code : kGodOfferings) {
    const std::string name = ItemName(code);
    AddListed(*f, Padded(name, kGodLineWidth), name, code, 0, 0);
  }
  f->ShowForm(kPlainMode);
}

void GodFlowerList() {
  TMorv_Form* f = Frame(kLayoutC, "确定供花？", 30, true, &OnGodFlowerChosen);
  if (!f) return;
  const TGuardianGod* god = qel_GuardianGods.Slot(qel_GuardianGods.Current);
  if (!god) return;
  f->AddLine(Padded(lc::Gbk("供花值:") + std::to_string(god->Flower) + "/9", kGodLineWidth));
  f->ShowForm(kPlainMode);
}

void GodSlotList(const char* title, bool enshrined, TLineHandler choose) {
  TMorv_Form* f = Frame(kLayoutC, title, 30, true, choose);
  if (!f) return;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const TGuardianGod& g = *qel_GuardianGods.Slot(slot);
    if (g.Kind == 0 || (g.EnshrinedTime > 0) != enshrined) continue;
    const std::string name = GodLineName(g.Kind);
    AddListed(*f, Padded(name, kGodLineWidth), name, slot, 0, 0);
  }
  f->ShowForm(kPlainMode);
}

// --- prompts 37..43: the life skills a skill book raises, from tier 1
// (37), tier 2 (38), tier 3 (39) or all three (40..43).
void AddPlainTier(TMorv_Form& f, const std::array<LifeSkillRecord, 11>& tier, const char* prefix,
                  int32_t tierNo, bool tierAsValue) {
  for (int32_t i = 0; i < 11; ++i) {
    const int32_t level = tier[static_cast<size_t>(i)].Level;
    if (level == 0) continue;
    const std::string name = SkillName(i);
    AddListed(f, lc::Gbk(prefix) + name + lc::Gbk(" 等级:") + std::to_string(level), name, i,
              tierAsValue ? tierNo : level, 0);
  }
}

void AddSecondTier(TMorv_Form& f, bool allTiers) {
  for (const AdvancedSkillEntry& r : qel_Role1->FAdvancedSkills) {
    if (r.Skill == 0) continue;
    const std::string name = SkillName(r.Skill - 1);
    const std::string level = lc::Gbk(" 等级:") + std::to_string(r.Level);
    std::string line;
    if (allTiers)
      line = lc::Gbk("二阶  (") + StarClassName(r.Group) + ")" + name + level;
    else if (r.Skill == 5 || r.Skill == 10 || r.Skill == 11)
      line = "    " + name + level;
    else
      line = "(" + StarClassName(r.Group) + ")" + name + level;
    AddListed(f, line, name, r.Skill, allTiers ? 2 : r.Level, r.Group);
  }
}

void SkillList(uint8_t kind, const std::string& data) {
  TMorv_Form* f = Frame(kLayoutD, "请选择技能", 50, false, &OnSkillChosen);
  if (!f) return;
  f->FContext = DecimalData(data);
  if (qel_Role1) {
    if (kind == 37) AddPlainTier(*f, qel_Role1->FLifeSkills, "", 1, false);
    if (kind == 38) AddSecondTier(*f, false);
    if (kind == 39) AddPlainTier(*f, qel_Role1->FThirdTierSkills, "", 3, false);
    if (kind >= 40) {
      AddPlainTier(*f, qel_Role1->FLifeSkills, "一阶  ", 1, true);
      AddSecondTier(*f, true);
      AddPlainTier(*f, qel_Role1->FThirdTierSkills, "三阶  ", 3, true);
    }
  }
  f->ShowForm(kScrollMode);
}

// --- prompts 7 and 23: the martial arts the burst attribute can be paired
// with, those of the weapon's own kind.
constexpr int32_t kLastTableArt = 9999;
// The claw's arts are of kind 12; art 2708 serves the claw too.
constexpr int32_t kClawArtKind = 12, kClawExtraArt = 2708;
// The subtitle's margin: the kind gives none, and this one lines it up
// with the list's lines.
constexpr uint8_t kBurstNoteLeft = 16;

// The art kind of a growth weapon's class: the claw (1) uses kind 12, the
// others class - 1.
int32_t ArtKindOfClass(uint8_t weaponClass) {
  return weaponClass == 1 ? kClawArtKind : weaponClass - 1;
}

// The art kind of an attribute weapon by its item number; 0 for none.
int32_t ArtKindOfAttributeWeapon(uint16_t code) {
  struct TRange {
    uint16_t First, Last;
    int32_t Kind;
  };
  static constexpr TRange kRanges[] = {{11180, 11184, 1}, {14095, 14099, 2}, {12181, 12185, 3},
                                       {15119, 15123, 4}, {13105, 13109, 5}, {18120, 18124, 12}};
  for (const TRange& r : kRanges)
    if (code >= r.First && code <= r.Last) return r.Kind;
  return 0;
}

// The first of the own attribute weapons (records 1..20) whose weapon
// number is the worn weapon's.
const TWeaponAttributeRecord* WornAttributeRecord() {
  const WornEntry* weapon = WornWeapon();
  const auto& records = RulesWorld().WeaponAttribute;
  if (!weapon || !records) return nullptr;
  for (int k = 1; k <= 20; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::AttributeItems, k);
    if (r && r->Id == weapon->Value) return r;
  }
  return nullptr;
}

void BurstSkillList(const std::string& data, int32_t wantedKind, TLineHandler choose,
                    const char* note) {
  TMorv_Form* f = Frame(kLayoutD, "请设定『爆』搭配的武功", 50, false, choose);
  if (!f) return;
  f->FContext = DecimalData(data);
  if (note) {
    f->FHeader1 = lc::Gbk(note);
    f->FHeader1Color = kRed;
    f->FHeader1X = kBurstNoteLeft;
  }
  const TRulesWorld& world = RulesWorld();
  if (qel_Role1 && world.ArtKind) {
    int32_t j = 0;
    for (const KongfuSlot& slot : qel_Role1->FKongfu) {
      const int32_t art = slot.KongfuId;
      if (art < 1 || art > kLastTableArt) continue;
      const int32_t kind = world.ArtKind(art);
      if (kind < 0) continue;
      if (kind != wantedKind && !(art == kClawExtraArt && wantedKind == kClawArtKind)) continue;
      const std::string name = world.ArtName ? world.ArtName(art) : std::string();
      AddListed(*f, std::to_string(++j) + "." + name, name, art, 0, 0);
    }
  }
  f->ShowForm(kScrollMode);
}

void GrowthBurstSkillList(const std::string& data) {
  const TWeaponAttributeRecord* r = WornGrowthRecord(2);
  // Without the weapon's record no kind matches: the list stays empty.
  BurstSkillList(data, r ? ArtKindOfClass(r->WeaponClass) : -1, &ConfirmBurstArt,
                 "  投第10点后将无法更换属性武功！");
}

void AttributeBurstSkillList(const std::string& data) {
  const TWeaponAttributeRecord* r = WornAttributeRecord();
  BurstSkillList(data, r ? ArtKindOfAttributeWeapon(r->ItemCode) : 0, &ConfirmBurstArtSlot,
                 nullptr);
}

// --- prompt 45: the seven true-martial values, each against its maximum;
// hovering a line shows what a point of it gives.
void TrueMartialList() {
  TMorv_Form* f = Frame(kLayoutA, "真武系统", 20, true, nullptr);
  if (!f) return;
  f->OnLineClick = nullptr;
  f->FHeader1 = lc::Gbk("真武效果            现有值/最大值");
  f->FHeader1Color = kRed;
  f->FHeader1X = 50;
  f->OnLineHover = [](int32_t index) { DrawAttributePointInfo(index); };
  static constexpr int32_t kMaxima[7] = {800, 800, 650, 650, 450, 500, 250};
  for (size_t n = 0; n < 7; ++n) {
    const int32_t value = qel_Role1 ? qel_Role1->FEventCounters[n] : 0;
    char line[96];
    std::snprintf(line, sizeof line, "    %-20s%d/%d", RareManualNames.At(static_cast<int>(n) + 1).c_str(), value,
                  kMaxima[n]);
    f->AddLine(line);
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 2: the practice puppets of six levels.
void PuppetList(const std::string& data) {
  TMorv_Form* f = Frame(kLayoutA, "请选择练功木偶", 30, false, &OnPuppetChosen);
  if (!f) return;
  f->FContext = DecimalData(data);
  static constexpr const char* kLevels[6] = {"一", "二", "三", "四", "五", "六"};
  // The puppets' notes are the battlefields' experience brackets.
  for (int n = 0; n < 6; ++n)
    f->AddLine(lc::Gbk(kLevels[n]) + lc::Gbk("级练功木偶  (") + BattleFieldLevelNames.At(n + 1) +
               ")");
  f->ShowForm(kPlainMode);
}

// --- prompt 21: the raw materials of bag 3, each item once with the
// number held, in the order the items first appear. The table keeps at
// most 600 items; a bag never holds that many kinds.
constexpr size_t kGroupedItemsMax = 600;

bool IsStorableMaterial(uint16_t code) {
  return (code >= 41051 && code <= 41232) || (code >= 63601 && code <= 64000);
}

void MaterialsToStoreList() {
  TMorv_Form* f = Frame(kLayoutD, "请选择要存放的物品", 50, false, &OnMaterialStoreChosen);
  if (!f) return;
  f->FContext = -1;
  if (qel_Role1) {
    std::vector<uint16_t> listed;
    for (int i = 0; i < qel_Role1->FBagLength[3] && i < kBagSize; ++i) {
      const uint16_t code = qel_Role1->Bag(3)[i].ItemCode;
      if (!IsStorableMaterial(code)) continue;
      if (std::find(listed.begin(), listed.end(), code) == listed.end() &&
          listed.size() < kGroupedItemsMax)
        listed.push_back(code);
    }
    for (uint16_t code : listed) {
      const std::string name = ItemName(code);
      const int32_t count = qel_Role1->CountIdleItems(code);
      AddListed(*f, Padded(name, 18) + "   X" + std::to_string(count), name, code, count, 0);
    }
  }
  f->ShowForm(kScrollMode);
}

// --- prompt 24: the attributes of the worn attribute weapon, to forget one.
std::string AttributeNameOfCode(uint8_t code) {
  static constexpr const char* kLow[4] = {"视", "隐", "召", "唤"};
  static constexpr const char* kHigh[7] = {"爆", "回", "吸", "补", "攻", "防", "反"};
  if (code >= 1 && code <= 4) return lc::Gbk(kLow[code - 1]);
  if (code >= 11 && code <= 17) return lc::Gbk(kHigh[code - 11]);
  return std::string();
}

void AttributeToForgetList() {
  TMorv_Form* f = Frame(kLayoutC, "请选择要遗忘的属性", 30, true, &ConfirmForgetAttribute);
  if (!f) return;
  if (const TWeaponAttributeRecord* r = WornAttributeRecord()) {
    for (const auto& [code, level] : {std::pair{r->Kind1, r->Amount1}, {r->Kind2, r->Amount2}}) {
      if (code == 0) continue;
      const std::string name = AttributeNameOfCode(static_cast<uint8_t>(code));
      AddListed(*f, lc::Gbk("属性:") + name + "  " + lc::Gbk(" 等级:") + std::to_string(level),
                name, code, 0, 0);
    }
  }
  f->ShowForm(kPlainMode);
}

// The attribute code of weapon attribute line 1..11.
int32_t AttributeCodeOfLine(int32_t line) {
  return line <= 4 ? line : line + 6;
}

// The burst attribute of a growth weapon stands at its last free level:
// the next point fixes its martial art for good.
bool BurstAtLastFreeLevel() {
  const WornEntry* weapon = WornWeapon();
  if (!weapon || weapon->ItemCode < kFirstGrowthWeapon || weapon->ItemCode > kLastGrowthWeapon)
    return false;
  const TWeaponAttributeRecord* r = WornGrowthRecord(2);
  return r && ((r->Kind1 == kBurstAttribute && r->Amount1 == kBurstLastFreeLevel) ||
               (r->Kind2 == kBurstAttribute && r->Amount2 == kBurstLastFreeLevel));
}

void SetWeaponAttribute(int32_t weapon, int32_t line) {
  const int32_t code = AttributeCodeOfLine(line);
  if (code == kBurstAttribute) {
    FillChoiceListByPrompt(0, 7, std::to_string(weapon));
    return;
  }
  lc::Send(lc::TBody().u8(0x31).u8(0x36).u8(code).u16(weapon));
}

}  // namespace promptfill

void ChooseWeaponAttribute(TMorv_Form& list, int32_t line) {
  using namespace promptfill;
  if (line < 1 || line > 11) return;
  const int32_t weapon = list.FContext;
  lc::Ask(line, lc::Chosen(RuneNames.At(line)), [weapon](int32_t tag) {
    if (tag == 5 && BurstAtLastFreeLevel()) {
      lc::Ask(tag, lc::Gbk("投第10点后将无法更换「爆」属性武功！"),
              [weapon](int32_t again) { SetWeaponAttribute(weapon, again); });
      return;
    }
    SetWeaponAttribute(weapon, tag);
  });
}

namespace promptfill {

}  // namespace promptfill

void FillChoiceListByPrompt(uint8_t flag, uint8_t kind, const std::string& data) {
  using namespace promptfill;
  if (flag != 0) return;
  // A second prompt would change the open list's settings under the
  // player's eyes and append its lines to his; it is refused instead and
  // the open list stays as it is.
  if (qel_MorvForm && qel_MorvForm->FShown && kind != 44) {
    WriteRepeatedLogLine("list prompt refused", "list prompt " + std::to_string(kind) +
                                                    " refused: the list dialog is open");
    return;
  }
  switch (kind) {
    case 2:
      PuppetList(data);
      return;
    case 21:
      MaterialsToStoreList();
      return;
    case 24:
      AttributeToForgetList();
      return;
    case 6:
      WeaponAttributeList(data);
      return;
    case 7:
      GrowthBurstSkillList(data);
      return;
    case 10:
      CrystalliseList();
      return;
    case 23:
      AttributeBurstSkillList(data);
      return;
    case 25:
      StorageBoxMenu(data);
      return;
    case 27:
      CrystalList(data, &OnCrystalKnockChosen);
      return;
    case 28:
      CrystalList(data, &OnCrystalSourceChosen);
      return;
    case 29:
      CrystalTargetList(data);
      return;
    case 14:
      ExpelMemberList(data);
      return;
    case 18:
      ShowMigrationList();
      return;
    case 32:
      GodOfferingList();
      return;
    case 33:
      GodFlowerList();
      return;
    case 34:
      GodSlotList("确定要寄祀守护神？", false, &OnGodEnshrineChosen);
      return;
    case 35:
      GodSlotList("确定要请回守护神？", true, &OnGodRecallChosen);
      return;
    case 36:
      GodSlotList("确定要送走守护神？", false, &OnGodDismissChosen);
      return;
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
      SkillList(kind, data);
      return;
    case 45:
      TrueMartialList();
      return;
    default:
      // The lists of fixed texts and received data; kinds 0, 30, 31 and
      // above 46 open nothing.
      FillEventPrompt(kind, data);
      return;
  }
}
