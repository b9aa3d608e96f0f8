#include "features/housing/hq_object_groups.h"

#include "platform/codepage.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"

namespace {

struct HQGroupRow {
  int16_t first, turns;
  const char* name;  // UTF-8
};
constexpr HQGroupRow kSetA[kHQSetARows] = {
    {1, 1, "石墙"},     {2, 1, "木墙"},     {12, 1, "木制箭塔"}, {13, 1, "石制箭塔"},
    {76, 1, "木制城门"}, {78, 1, "石制城门"}, {42, 2, "幡"},       {36, 2, "武器架"},
    {79, 1, "木箭坑"},   {85, 1, "火龙阵"},   {87, 1, "落石海"}};
constexpr HQGroupRow kSetB[kHQSetBNamed] = {
    {4, 2, "万岳字画"},   {29, 2, "苍松字画"},   {31, 2, "枫红字画"},   {26, 1, "万花朝宗毯"},
    {27, 1, "格子地毯"},   {28, 1, "龙凤呈祥毯"}, {14, 4, "虎皮地毯"},   {18, 4, "棕熊皮地毯"},
    {22, 4, "黑熊皮地毯"}, {38, 2, "长形屏风"},   {40, 2, "横形屏风"},   {33, 2, "单人床"},
    {3, 2, "双人床"},      {65, 1, "矮几"},       {91, 1, "茶几"},       {68, 2, "长桌"},
    {70, 2, "大理石长桌"}, {66, 1, "圆桌"},       {91, 1, "方桌"},       {67, 1, "竹制方桌"},
    {50, 1, "蛾慈"},       {51, 4, "方椅"},       {59, 2, "石制长椅"},   {61, 2, "木制长椅"},
    {55, 4, "太师椅"},     {63, 2, "龙椅"},       {73, 2, "无锁柜子"},   {72, 2, "有锁柜子"},
    {42, 2, "幡"},         {44, 2, "旗帜"},       {92, 1, "落地花瓶"},   {8, 1, "落地烛"},
    {46, 2, "威风八面"},   {48, 2, "气震山河"}};
constexpr HQGroupRow kSetC[kHQSetCRows] = {{98, 2, "石墙"},   {99, 2, "木柱"},   {100, 1, "箭塔"},
                                    {101, 1, "火箭塔"}, {102, 1, "冰箭塔"}, {103, 1, "毒气柱"},
                                    {104, 1, "喷火柱"}, {78, 1, "石门"},   {1, 1, "石柱"}};

constexpr THQGroupLimit kHQLimits[] = {
    {1, 1, 1, 50, "石柱"},      {78, 78, 78, 50, "石门"},     {98, 98, 155, 50, "石墙"},
    {99, 99, 156, 80, "木柱"},  {100, 100, 100, 30, "箭塔"},  {101, 101, 101, 20, "火箭塔"},
    {102, 102, 102, 20, "冰箭塔"}, {103, 103, 103, 15, "毒气柱"}, {104, 104, 104, 15, "喷火柱"}};

std::vector<THQModelGroup> BuildHQSet(const HQGroupRow* rows, int n, int size) {
  std::vector<THQModelGroup> out(static_cast<size_t>(size));
  for (int i = 0; i < n; ++i) {
    bool repeated = false;
    for (int j = 0; j < i; ++j) repeated = repeated || rows[j].first == rows[i].first;
    // Two rows with one first kind would share one stock; the later one
    // stays empty, so the stock goes to one group only. Set B's tables
    // (茶几 and 方桌) share kind 91 in the table itself: a fact of the
    // compiled-in table that no run can mend, so no log line tells of it.
    if (repeated) continue;
    out[static_cast<size_t>(i)] = {rows[i].first, rows[i].turns, 0};
  }
  return out;
}

}  // namespace

int32_t HQMappedBattleMap(int32_t m) {
  static constexpr int32_t kFrom[][2] = {{999901, 9601}, {999911, 9601}, {999902, 9602},
                                         {999912, 9602}, {999903, 9603}, {999913, 9603},
                                         {999914, 9604}, {999915, 9605}};
  for (const auto& [from, to] : kFrom)
    if (m == from) return to;
  return m;
}

bool HQSiegeRunning() {
  const TBattleStateService* b = qel_BattleStateService;
  if (!b) return false;
  const int kind = b->BattleKind();
  const int32_t map = HQMappedBattleMap(b->BattleMap());
  return kind == 11 || kind == 13 || kind == 15 || (kind == 12 && map >= 9601 && map <= 9603);
}

THQGroupSet HQGroupSetOfMap(int32_t m) {
  if (m / 100 == 96) return m < 9606 ? THQGroupSet::A : THQGroupSet::C;
  if (m / 100 == 97) return THQGroupSet::B;
  return THQGroupSet::None;
}

THQGroupSet HQGroupSetNow() {
  if (HQSiegeRunning()) return THQGroupSet::A;
  return HQGroupSetOfMap(OwnMapNumber());
}

THQObjectGroups::THQObjectGroups()
    : FA(BuildHQSet(kSetA, kHQSetARows, kHQSetARows)),
      FB(BuildHQSet(kSetB, kHQSetBNamed, kHQSetBRows)),
      FC(BuildHQSet(kSetC, kHQSetCRows, kHQSetCRows)) {}

std::vector<THQModelGroup>& THQObjectGroups::Rows(THQGroupSet set) {
  switch (set) {
    case THQGroupSet::A:
      return FA;
    case THQGroupSet::B:
      return FB;
    case THQGroupSet::C:
      return FC;
    default:
      FNone.clear();
      return FNone;
  }
}

const std::vector<THQModelGroup>& THQObjectGroups::Rows(THQGroupSet set) const {
  return const_cast<THQObjectGroups*>(this)->Rows(set);
}

int THQObjectGroups::GroupOfKind(THQGroupSet set, int kind) const {
  if (set == THQGroupSet::None || kind <= 0) return 0;
  if (set == THQGroupSet::A || set == THQGroupSet::B) {
    if (kind == 3 || kind == 35) return 3;
    if (kind == 72 || kind == 80) return 72;
  } else {
    if (kind == 98 || kind == 155) return 98;
    if (kind == 99 || kind == 156) return 99;
    if (kind == 100) return 100;
  }
  for (const THQModelGroup& g : Rows(set))
    if (g.FirstKind > 0 && kind >= g.FirstKind && kind < g.FirstKind + g.Turns) return g.FirstKind;
  return 0;
}

int THQObjectGroups::TurnsOfGroup(THQGroupSet set, int firstKind) const {
  for (const THQModelGroup& g : Rows(set))
    if (g.FirstKind == firstKind && firstKind > 0) return g.Turns;
  return 0;
}

void THQObjectGroups::SetHQGroupStock(int key, int count) {
  if (key == 75) key = 76;
  if (key == 77) key = 78;
  for (auto* set : {&FC, &FA, &FB})
    for (THQModelGroup& g : *set)
      if (g.FirstKind == key && key > 0) g.Stock = static_cast<int16_t>(count);
}

bool THQObjectGroups::TakeHQGroupPiece(THQGroupSet set, int firstKind) {
  for (THQModelGroup& g : Rows(set)) {
    if (g.FirstKind != firstKind || firstKind <= 0) continue;
    if (g.Stock <= 0) return false;
    --g.Stock;
    return true;
  }
  return false;
}

void THQObjectGroups::ReturnHQGroupPiece(THQGroupSet set, int firstKind) {
  for (THQModelGroup& g : Rows(set))
    if (g.FirstKind == firstKind && firstKind > 0) {
      if (g.Stock < INT16_MAX) ++g.Stock;
      return;
    }
}

void THQObjectGroups::ClearStock() {
  for (auto* set : {&FA, &FB, &FC})
    for (THQModelGroup& g : *set) g.Stock = 0;
}

const std::string& HQGroupName(THQGroupSet set, int row) {
  static const auto convert = [](const HQGroupRow* rows, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(plat::Utf8ToGbk(rows[i].name));
    return out;
  };
  static const std::vector<std::string> a = convert(kSetA, kHQSetARows);
  static const std::vector<std::string> b = convert(kSetB, kHQSetBNamed);
  static const std::vector<std::string> c = convert(kSetC, kHQSetCRows);
  static const std::string none;
  const std::vector<std::string>* names = set == THQGroupSet::A   ? &a
                                          : set == THQGroupSet::B ? &b
                                          : set == THQGroupSet::C ? &c
                                                                  : nullptr;
  if (!names || row < 0 || row >= static_cast<int>(names->size())) return none;
  return (*names)[static_cast<size_t>(row)];
}

std::string HQStorageName(int kind) {
  if (kind == 75) kind = 76;
  if (kind == 77) kind = 78;
  if (kind <= 0) return std::string();
  struct Set {
    THQGroupSet set;
    const HQGroupRow* rows;
    int n;
  };
  for (const Set& s : {Set{THQGroupSet::C, kSetC, kHQSetCRows}, Set{THQGroupSet::A, kSetA, kHQSetARows},
                       Set{THQGroupSet::B, kSetB, kHQSetBNamed}})
    for (int i = 0; i < s.n; ++i)
      if (s.rows[i].first == kind) return HQGroupName(s.set, i);
  return std::string();
}

const THQGroupLimit* HQGroupLimitOf(int group) {
  for (const THQGroupLimit& l : kHQLimits)
    if (l.Group == group) return &l;
  return nullptr;
}

std::string HQPaddedLine(const std::string& name, size_t width, int value) {
  std::string line = name;
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line + std::to_string(value);
}
