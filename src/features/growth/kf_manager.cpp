#include "features/growth/kf_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/shell/game_set.h"
#include "features/growth/kf_shows.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/sect_skill_tables.h"
#include "foundation/tables/text_table.h"
#include "graphics/archive/kongfu_archives.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"
#include "world/role/role.h"

namespace {

// The special moves of the thirty unique-art groups, in position order:
// group g's names start at its base in the table.
constexpr const char* kSpecialMoveNames[138] = {
    "降龙十八掌之亢龙有悔", "降龙十八掌之神龙摆尾", "降龙十八掌之潜龙勿用", "降龙十八掌之飞龙在天", "降龙十八掌之或跃在渊",
    "独孤九剑奥义之破剑式", "独孤九剑奥义之破刀式", "独孤九剑奥义之总诀式", "独孤九剑奥义之破鞭式", "独孤九剑奥义之破掌式",
    "六脉神剑之少商剑", "六脉神剑之商阳剑", "六脉神剑之关冲剑", "六脉神剑之少冲剑", "六脉神剑之少泽剑",
    "真·辟邪剑法之扫荡群魔", "真·辟邪剑法之群邪辟易", "真·辟邪剑法之钟馗抉目", "真·辟邪剑法之飞燕穿柳", "真·辟邪剑法之指打奸邪",
    "黯然销魂掌之杞人忧天", "黯然销魂掌之心惊肉跳", "黯然销魂掌之行尸走肉", "黯然销魂掌之拖泥带水", "黯然销魂掌之魂不守舍",
    "金蛇剑法之金蛇吐信式", "金蛇剑法之金蛇游身式", "金蛇剑法之金蛇盘身式", "金蛇剑法之金蛇升天式", "金蛇剑法之金蛇缠丝式",
    "大金刚掌",
    "胡家刀法之八方藏刀式", "胡家刀法之穿手藏刀式", "胡家刀法之进步连环刀", "胡家刀法之缠身摘心刀", "胡家刀法之闭门铁扇刀",
    "野球拳之剪刀", "野球拳之石头", "野球拳之布",
    "金刚伏魔鞭法之行气如虹", "金刚伏魔鞭法之韦陟朵云", "金刚伏魔鞭法之浮云蔽日", "金刚伏魔鞭法之地网天罗", "金刚伏魔鞭法之千屡意飞",
    "打狗棒法之棒打双犬", "打狗棒法之拨狗朝天", "打狗棒法之獒口夺仗", "打狗棒法之压扁狗背", "打狗棒法之天下无狗",
    "亢龙有悔", "神龙摆尾", "潜龙勿用", "飞龙在天", "或跃在渊",
    "荡剑式", "破剑式", "离剑式", "撩剑式", "弹剑式",
    "少商剑", "商阳剑", "关冲剑", "少冲剑", "少泽剑",
    "扫荡群魔", "群邪辟易", "钟馗抉目", "飞燕穿柳", "指打奸邪",
    "杞人忧天", "心惊肉跳", "行尸走肉", "拖泥带水", "魂不守舍",
    "金蛇吐信式", "金蛇游身式", "金蛇盘身式", "金蛇升天式", "金蛇缠丝式",
    "八方藏刀式", "穿手藏刀式", "进步连环刀", "缠身摘心刀", "闭门铁扇刀",
    "剪刀", "石头", "布",
    "行气如虹", "韦陟朵云", "浮云蔽日", "地网天罗", "千屡意飞",
    "棒打双犬", "拨狗朝天", "獒口夺仗", "压扁狗背", "天下无狗",
    "西毒杖法之蛇盘青竹", "西毒杖法之蛇口蜂针", "西毒杖法之封豕长蛇", "西毒杖法之常山蛇势", "西毒杖法之蛇行鼠窜", "西毒杖法之龙蛇飞动", "西毒杖法之万蛇汹涌",
    "杨家霸王枪之霸王解甲", "杨家霸王枪之回马枪", "杨家霸王枪之追魂枪", "杨家霸王枪之收枪式", "杨家霸王枪之旋风劈把",
    "冰蚕神掌之天凝地闭", "冰蚕神掌之滴水成冰", "冰蚕神掌之雪窖冰天", "冰蚕神掌之天寒地坼",
    "大金刚掌之礼敬如来", "大金刚掌之玄印悟佛", "大金刚掌之一拍两散", "大金刚掌之万佛朝宗",
    "火焰刀法之干柴烈火", "火焰刀法之趁火打劫", "火焰刀法之刀山火海", "火焰刀法之扇风点火",
    "正两仪剑法之金针渡劫", "正两仪剑法之峭壁断云", "正两仪剑法之无声无色", "正两仪剑法之四象八卦",
    "太极拳奥义之揽雀尾", "太极拳奥义之如封似闭", "太极拳奥义之双风贯耳", "太极拳奥义之手挥琵琶",
    "白蟒鞭法之水送浮萍", "白蟒鞭法之风吹柳絮", "白蟒鞭法之如鬼似魅", "白蟒鞭法之笔走龙蛇",
    "乘正天地", "御辩六气", "圣人无名", "至人无己", "神人无功",
};
// Entry i of the moves is position i + 1 of the table.
constinit const TextTable SpecialMoveNames(kSpecialMoveNames);

struct TMoveGroup {
  int Base;      // the group's first entry of SpecialMoveNames
  int Count;     // names in the run of five (1, 3, 4 or 5)
  int LastMove;  // the highest move number the group takes
};

constexpr TMoveGroup kMoveGroups[30] = {
    {0, 5, 15}, {5, 5, 15}, {10, 5, 15}, {15, 5, 15}, {20, 5, 15},
    {25, 5, 15}, {30, 1, 11}, {31, 5, 15}, {36, 3, 9}, {39, 5, 15},
    {44, 5, 15}, {49, 5, 15}, {54, 5, 15}, {59, 5, 15}, {64, 5, 15},
    {69, 5, 15}, {74, 5, 15}, {79, 5, 15}, {84, 3, 9}, {87, 5, 15},
    {92, 5, 15}, {97, 5, 17}, {104, 5, 15}, {109, 4, 15}, {113, 4, 15},
    {117, 4, 15}, {121, 4, 15}, {125, 4, 15}, {129, 4, 15}, {133, 5, 15},
};

float FloatAt(const uint8_t* p) {
  uint32_t bits = lebytes::U32(p, 0);
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}


// The u16 count of a table file and how many whole records follow it.
size_t KFRecordCount(const std::string& bytes, size_t recordSize, const char* file) {
  if (bytes.size() < 2) return 0;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t claimed = lebytes::U16(p, 0);
  const size_t count = std::min(claimed, (bytes.size() - 2) / recordSize);
  if (count < claimed)
    WriteErrorLogLine(std::string(file) + ": " + std::to_string(claimed) + " records promised, " +
                      std::to_string(count) + " whole records read");
  return count;
}

bool ReadKFTable(const char* relative, std::string& bytes) {
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + relative), bytes)) return true;
  WriteErrorLogLine(std::string(relative) + " missing: its table stays empty");
  return false;
}

// Keeps the first record of each id, as a search from the start would find.
template <typename T, typename IdOf>
void BuildKFIndex(const std::vector<T>& rows, std::unordered_map<int32_t, size_t>& index, IdOf id) {
  index.clear();
  index.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) index.emplace(id(rows[i]), i);
}

}  // namespace

int KFDigits(int32_t id) {
  if (id < 0) return 0;
  int d = 1;
  for (int32_t v = id; v >= 10; v /= 10) ++d;
  return d;
}

TLorn_KFManager::TLorn_KFManager() {
  FRegistry.reserve(kMaxEffects);
}

TLorn_KFManager::~TLorn_KFManager() = default;

void TLorn_KFManager::Create() {
  LoadSkillNames();
  LoadLearnTable();
  LoadSkillAttributes();
  FNextHandle = 1;
  // A tester's client (the own role's debug flag) names each missing
  // effect archive before it opens empty.
  if (!KongFuArchives().IsOpen()) KongFuArchives().Open(qel_Role1 && qel_Role1->FGmFlag != 0);
  FUnitSpeeds.clear();
  FRegistry.clear();
  FHandles.clear();
  FArtValueSlots.fill({});
  FSectArts.fill({});
  if (!qel_CachePictures) qel_CachePictures = new Tqel_CachePictures(kEffectPictureBudget);
  // The machine's memory class (stored by the display start before the
  // areas' starts run) sizes the decoded effect pictures.
  qel_CachePictures->SetBudget(EffectPictureBudget(qel_GameSet ? qel_GameSet->Option(kMemoryClassOption) : 0));
}

void TLorn_KFManager::ReadNames(const std::string& bytes) {
  FNames.clear();
  FLoaded = true;
  const size_t count = KFRecordCount(bytes, kNameRecordSize, "KFName.dat");
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  FNames.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kNameRecordSize;
    TName n;
    n.Id = lebytes::I32(r, 0);
    n.Name.assign(reinterpret_cast<const char*>(r + 5), std::min<size_t>(r[4], 30));
    FNames.push_back(std::move(n));
  }
  BuildKFIndex(FNames, FNameIndex, [](const TName& n) { return n.Id; });
}

void TLorn_KFManager::LoadSkillNames() {
  if (FLoaded) return;
  std::string bytes;
  if (ReadKFTable("dat\\KFName.dat", bytes)) ReadNames(bytes);
  FLoaded = true;
}

void TLorn_KFManager::ReadLearnTable(const std::string& bytes) {
  FLearn.clear();
  FLearnLoaded = true;
  const size_t count = KFRecordCount(bytes, kLearnRecordSize, "KFLearn.dat");
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  FLearn.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kLearnRecordSize;
    KFLearnRecord l;
    l.Id = lebytes::U16(r, 1);
    l.Sect = static_cast<int16_t>(lebytes::U16(r, 4));
    l.SexRule = r[6];
    l.GoodEvilLow = static_cast<int16_t>(lebytes::U16(r, 7));
    l.GoodEvilHigh = static_cast<int16_t>(lebytes::U16(r, 9));
    l.Forbidden = r[11];
    for (size_t k = 0; k < 3; ++k) {
      l.Special[k] = r[12 + k];
      l.SpecialLevel[k] = r[15 + k];
      l.Arts[k] = lebytes::U16(r, 24 + 2 * k);
      l.ArtLevels[k] = lebytes::U16(r, 30 + 2 * k);
    }
    for (size_t k = 0; k < 2; ++k) {
      l.Basic[k] = r[18 + k];
      l.BasicLevel[k] = lebytes::U16(r, 20 + 2 * k);
    }
    for (size_t k = 0; k < 8; ++k) {
      l.Attributes[k] = r[36 + k];
      l.Values[k] = lebytes::I32(r, 46 + 4 * k);
    }
    l.ItemLow = lebytes::I32(r, 78);
    l.ItemHigh = lebytes::I32(r, 82);
    FLearn.push_back(l);
  }
  BuildKFIndex(FLearn, FLearnIndex, [](const KFLearnRecord& l) { return int32_t{l.Id}; });
}

void TLorn_KFManager::LoadLearnTable() {
  if (FLearnLoaded) return;
  std::string bytes;
  if (!plat::FileExists(plat::ResolvePath(qel_SharePath + "dat\\KFLearn.dat")))
    plat::MessageBox("no KFLearn.dat", "");
  else if (ReadKFTable("dat\\KFLearn.dat", bytes))
    ReadLearnTable(bytes);
  FLearnLoaded = true;
}

const KFLearnRecord* TLorn_KFManager::LearnRecord(int32_t id) {
  LoadLearnTable();
  const auto it = FLearnIndex.find(id);
  return it == FLearnIndex.end() ? nullptr : &FLearn[it->second];
}

size_t TLorn_KFManager::ReadAttributes(const std::string& bytes) {
  FAttributes.clear();
  FAttributesLoaded = true;
  const size_t count = KFRecordCount(bytes, kAtrRecordSize, "KFAtr.dat");
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  FAttributes.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kAtrRecordSize;
    KFAtrRecord a;
    a.Id = lebytes::I32(r, 0);
    a.BattleClass = r[4];
    a.Kinds = {r[7], r[8], r[9]};
    a.A = FloatAt(r + 28);
    a.B = FloatAt(r + 32);
    a.C = FloatAt(r + 36);
    a.BattleValue = static_cast<int16_t>(lebytes::U16(r, 64));
    a.ListKind = r[72];
    a.DrillKind = r[73];
    a.ListFlag = r[76];
    FAttributes.push_back(a);
  }
  BuildKFIndex(FAttributes, FAttributeIndex, [](const KFAtrRecord& a) { return a.Id; });
  return count;
}

void TLorn_KFManager::LoadSkillAttributes() {
  if (FAttributesLoaded) return;
  std::string bytes;
  if (ReadKFTable("dat\\KFAtr.dat", bytes)) ReadAttributes(bytes);
  FAttributesLoaded = true;
}

std::string TLorn_KFManager::GetSpecialSkillName(int32_t id) {
  if (id < 550000 || id > 552999) return std::string();
  const TMoveGroup& g = kMoveGroups[id / 100 - 5500];
  const int move = id % 100;
  if (move < 1 || move > g.LastMove) return std::string();
  int position = 0;
  if (move > 15) {
    position = 5 + (move - 16);  // the two extra moves of the staff art
  } else if (g.Count == 1) {
    if ((move - 1) % 5 != 0) return std::string();
  } else if (g.Count == 4) {
    position = std::min((move - 1) % 5, 3);
  } else {
    position = (move - 1) % g.Count;
  }
  return SpecialMoveNames.At(g.Base + position + 1);
}

std::string TLorn_KFManager::GetSkillName(int32_t id, int32_t player) {
  const int d = KFDigits(id);
  if (d == 4 || d == 6) {
    if (id / 100 >= 5500 && id / 100 <= 5529) return GetSpecialSkillName(id);
    const int32_t art = id > 9999 ? id / 100 : id;
    LoadSkillNames();
    const auto it = FNameIndex.find(art);
    return it == FNameIndex.end() ? std::string() : FNames[it->second].Name;
  }
  if (d == 5 || d == 7) {
    const int32_t art = id > 99999 ? id / 100 : id;
    // Players 1..200 are the other servers' players of the cross-server
    // link, each with his own list.
    const bool other = player >= 1 && player <= 200;
    const auto found = FPlayerCustomSkills.find(player);
    if (other && found == FPlayerCustomSkills.end()) return std::string();
    for (const CustomSkillRecord& c : other ? found->second : FCustomSkills)
      if (c.Id == art) return c.Name;
  }
  return std::string();
}

bool TLorn_KFManager::SkillNameExists(const std::string& name) {
  LoadSkillNames();
  for (const TName& n : FNames)
    if (n.Name == name) return true;
  for (const CustomSkillRecord& c : FCustomSkills)
    if (c.Name == name) return true;
  return false;
}

void TLorn_KFManager::Unload() {
  FNames.clear();
  FNameIndex.clear();
  FLoaded = false;
  FLearn.clear();
  FLearnIndex.clear();
  FLearnLoaded = false;
  FAttributes.clear();
  FAttributeIndex.clear();
  FAttributesLoaded = false;
  FCustomSkills.clear();
}

int32_t TLorn_KFManager::TableRow(int32_t id) {
  const int d = KFDigits(id);
  if (d != 4 && d != 6) return -1;
  const int32_t art = id > 9999 ? id / 100 : id;
  LoadSkillAttributes();
  const auto it = FAttributeIndex.find(art);
  return it == FAttributeIndex.end() ? -1 : static_cast<int32_t>(it->second);
}

int32_t TLorn_KFManager::IndexOfSkill(int32_t id) {
  const int d = KFDigits(id);
  if (d == 5 || d == 7) {
    const int32_t art = id > 99999 ? id / 100 : id;
    for (const CustomSkillRecord& c : FCustomSkills)
      if (c.Id == art) return c.BaseKind;
    return -1;
  }
  return TableRow(id);
}

const KFAtrRecord* TLorn_KFManager::AttributeRow(int32_t index) {
  LoadSkillAttributes();
  if (index < 0 || static_cast<size_t>(index) >= FAttributes.size()) return nullptr;
  return &FAttributes[static_cast<size_t>(index)];
}

int32_t TLorn_KFManager::GetCustomSkillKind(int32_t id) const {
  const int32_t art = id > 99999 ? id / 100 : id;
  for (const CustomSkillRecord& c : FCustomSkills)
    if (c.Id == art) return c.BaseKind + 1;
  return 0;
}

double TLorn_KFManager::GetSkillValue(int32_t id, int32_t level) {
  const KFAtrRecord* r = AttributeRow(IndexOfSkill(id));
  if (!r) return -1;
  return static_cast<double>(r->A) * std::pow(static_cast<double>(r->B), level) +
         static_cast<double>(r->C);
}

uint8_t TLorn_KFManager::GetListKind(int32_t id) {
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->ListKind : 0;
}

uint8_t TLorn_KFManager::GetDrillKind(int32_t id) {
  const int d = KFDigits(id);
  if (d != 4 && d != 6) return 3;
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->DrillKind : 0;
}

uint8_t TLorn_KFManager::GetListFlag(int32_t id) {
  const int d = KFDigits(id);
  if (d != 4 && d != 6) return 7;
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->ListFlag : 0;
}

// The self-created art list.

CustomSkillRecord TLorn_KFManager::ParseCustomSkill(const uint8_t* p, size_t size) {
  CustomSkillRecord c;
  c.Id = lebytes::U16(p, 0);
  c.BaseKind = p[2];
  c.Data = p[3];
  c.Lights = {p[4], p[5], p[6], p[7]};
  c.Sound = p[8];
  const size_t room = size > 9 ? size - 10 : 0;
  if (size > 9) c.Name.assign(reinterpret_cast<const char*>(p + 10), std::min<size_t>({p[9], 14, room}));
  return c;
}

void TLorn_KFManager::ReplaceCustomSkills(const std::string& records) {
  FCustomSkills.clear();
  StoreCustomSkillPage(20, records);
}

void TLorn_KFManager::StoreCustomSkillPage(int page, const std::string& records) {
  const size_t first = static_cast<size_t>(page - 20) * kCustomPageRecords;
  const size_t n = records.size() / kCustomRecordSize;
  // The page ends the list: records the resize adds are blank, records past
  // it are dropped.
  FCustomSkills.resize(first + n);
  const auto* p = reinterpret_cast<const uint8_t*>(records.data());
  for (size_t i = 0; i < n; ++i)
    FCustomSkills[first + i] = ParseCustomSkill(p + i * kCustomRecordSize, kCustomRecordSize);
}

namespace {

void ReplaceOrAdd(std::vector<CustomSkillRecord>& list, const CustomSkillRecord& record) {
  for (CustomSkillRecord& c : list)
    if (c.Id == record.Id) {
      c = record;
      return;
    }
  list.push_back(record);
}

}  // namespace

void TLorn_KFManager::UpdateCustomSkill(const CustomSkillRecord& record) {
  ReplaceOrAdd(FCustomSkills, record);
}

void TLorn_KFManager::UpdatePlayerCustomSkill(int32_t player, const CustomSkillRecord& record) {
  ReplaceOrAdd(FPlayerCustomSkills[player], record);
}

// Effect grades.

int32_t TLorn_KFManager::GetOwnSkillLevel(int32_t id) {
  if (!qel_Role1 || id <= 0) return 0;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0 && k.KongfuId == id) return k.Level;
  return 0;
}

namespace {

struct TArtRange {
  int16_t First, Last;
};
bool InArtRanges(int32_t id, std::initializer_list<TArtRange> ranges) {
  for (const TArtRange& r : ranges)
    if (id >= r.First && id <= r.Last) return true;
  return false;
}

bool ThreeGradeArt(int32_t a) {
  return InArtRanges(
      a, {{1027, 1029}, {1039, 1040}, {1046, 1046}, {1106, 1112}, {1114, 1123}, {1202, 1204},
          {1209, 1211}, {1521, 1521}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {2509, 2509},
          {2601, 2602}, {2604, 2605}, {2607, 2610}, {2612, 2612}, {2614, 2614}, {2616, 2617},
          {2619, 2620}, {3502, 3504}, {3804, 3804}, {3806, 3811}, {3813, 3820}, {3822, 3826},
          {3831, 3831}, {3840, 3840}, {3844, 3857}, {3861, 3861}, {3866, 3866}, {3870, 3873},
          {3875, 3879}, {3881, 3882}, {3884, 3886}, {3889, 3890}, {3893, 3897}, {3905, 3906},
          {3916, 3916}, {3923, 3923}, {3931, 3931}, {3942, 3942}, {3960, 3962}, {3964, 3965},
          {3984, 3989}, {5400, 5400}});
}

bool FiveGradeArt(int32_t a) {
  return InArtRanges(a, {{1206, 1207}, {1401, 1401}, {1517, 1518}, {1901, 1903}, {1909, 1909},
                      {2103, 2105}, {2206, 2206}, {2208, 2208}, {2303, 2307}, {2309, 2309},
                      {2401, 2402}, {2405, 2405}, {3205, 3205}, {3308, 3308}, {3800, 3800},
                      {3868, 3868}, {3874, 3874}, {3898, 3898}});
}

bool TwoGradeAt50Art(int32_t a) {
  return InArtRanges(a, {{1050, 1050}, {1125, 1125}, {1214, 1214}, {1424, 1424}, {1523, 1523},
                      {1915, 1915}, {2130, 2130}, {2225, 2225}, {2311, 2311}, {2514, 2514},
                      {2623, 2623}, {3207, 3207}, {3314, 3314}, {3613, 3613}});
}

// The grade of art a by its group. c is the level div 10 (own: + 1); shift
// is 0 for a given level and 10 for the own level, whose thresholds of the
// c-based groups lie ten levels lower.
int32_t ArtGroupGrade(int32_t a, int32_t level, int32_t c, bool own) {
  const int32_t shift = own ? 10 : 0;
  const auto steps = [&](std::initializer_list<int32_t> thresholds) {
    int32_t g = 1;
    for (int32_t t : thresholds)
      if (level >= t - shift) ++g;
    return g;
  };
  if (a == 1022) return level < 20 - shift ? 1 : std::min(c, 18);
  if (a == 1511 || a == 3703) return std::min(c, 8);
  if (a == 2308) return std::min(c, 7);
  if (ThreeGradeArt(a)) return steps({50, 80});
  if (FiveGradeArt(a)) return steps({30, 50, 70, 90});
  if (a == 2709) return steps({30, 50, 70, 90, 100});
  if (TwoGradeAt50Art(a) || (a == 1335 && !own)) return level < 50 ? 1 : 2;
  if (a == 2618) return level < (own ? 50 : 60) ? 1 : 2;
  if (a == 4071) return level <= 100 ? 1 : 2;
  return 1;
}

}  // namespace

int32_t TLorn_KFManager::GetEffectGrade(int32_t id, int32_t& level) {
  if (level == 0) level = 1;
  const int32_t c = std::max(level / 10, 1);
  return ArtGroupGrade(id, level, c, false);
}

int32_t TLorn_KFManager::GetOwnEffectGrade(int32_t id) {
  int32_t level = GetOwnSkillLevel(id);
  const bool learned = [&] {
    if (!qel_Role1) return false;
    for (const KongfuSlot& k : qel_Role1->FKongfu)
      if (k.KongfuId != 0 && k.KongfuId == id) return true;
    return false;
  }();
  if (!learned || level == 0) level = 1;
  const int32_t c = learned ? level / 10 + 1 : 1;
  return ArtGroupGrade(id, level, c, true);
}

int32_t TLorn_KFManager::RangeShape(int32_t code, int context) {
  int32_t layer = 0;
  KFManager().PlayEffect(code, layer, context, 0);
  return layer;
}

const std::string& CustomArtSoundTitle(int number) {
  static const std::string none;
  return ArtMoveNames.HasPosition(number) ? ArtMoveNames.At(number) : none;
}

const std::string& CustomArtSoundName(int number) {
  static const std::string none;
  return ArtPictureCodes.HasPosition(number) ? ArtPictureCodes.At(number) : none;
}

TLorn_KFManager& KFManager() {
  static TLorn_KFManager manager;
  return manager;
}

int32_t WeaponArtCategory(int32_t weaponClass) {
  switch (weaponClass) {
    case 11:
      return 0;
    case 12:
      return 2;
    case 13:
      return 4;
    case 14:
      return 1;
    case 15:
      return 3;
    case 16:
      return 6;
    default:
      return 11;
  }
}
