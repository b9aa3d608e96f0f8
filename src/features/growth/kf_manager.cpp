#include "features/growth/kf_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"

void TLorn_KFManager::ReadNames(const std::string& bytes) {
  FNames.clear();
  FLoaded = true;
  if (bytes.size() < 2) return;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t claimed = static_cast<size_t>(p[0]) | (static_cast<size_t>(p[1]) << 8);
  const size_t count = std::min(claimed, (bytes.size() - 2) / kNameRecordSize);
  FNames.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kNameRecordSize;
    TName n;
    n.Id = static_cast<int32_t>(static_cast<uint32_t>(r[0]) | (static_cast<uint32_t>(r[1]) << 8) |
                                (static_cast<uint32_t>(r[2]) << 16) |
                                (static_cast<uint32_t>(r[3]) << 24));
    const size_t len = std::min<size_t>(r[4], 30);
    n.Name.assign(reinterpret_cast<const char*>(r + 5), len);
    FNames.push_back(std::move(n));
  }
}

void TLorn_KFManager::LoadNames() {
  if (FLoaded) return;
  std::string bytes;
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + "dat\\KFName.dat"), bytes))
    ReadNames(bytes);
  FLoaded = true;
}

namespace {

int DecimalDigits(int32_t id) {
  if (id < 0) return 0;
  int d = 1;
  for (int32_t v = id; v >= 10; v /= 10) ++d;
  return d;
}

// The special moves of the thirty unique-art groups, in position order.
struct TMoveGroup {
  int Count;  // names in the run of five (1, 3, 4 or 5)
  int LastMove;
  const char* Names[7];
};

const TMoveGroup kMoveGroups[30] = {
    {5, 15, {"降龙十八掌之亢龙有悔", "降龙十八掌之神龙摆尾", "降龙十八掌之潜龙勿用", "降龙十八掌之飞龙在天", "降龙十八掌之或跃在渊"}},
    {5, 15, {"独孤九剑奥义之破剑式", "独孤九剑奥义之破刀式", "独孤九剑奥义之总诀式", "独孤九剑奥义之破鞭式", "独孤九剑奥义之破掌式"}},
    {5, 15, {"六脉神剑之少商剑", "六脉神剑之商阳剑", "六脉神剑之关冲剑", "六脉神剑之少冲剑", "六脉神剑之少泽剑"}},
    {5, 15, {"真·辟邪剑法之扫荡群魔", "真·辟邪剑法之群邪辟易", "真·辟邪剑法之钟馗抉目", "真·辟邪剑法之飞燕穿柳", "真·辟邪剑法之指打奸邪"}},
    {5, 15, {"黯然销魂掌之杞人忧天", "黯然销魂掌之心惊肉跳", "黯然销魂掌之行尸走肉", "黯然销魂掌之拖泥带水", "黯然销魂掌之魂不守舍"}},
    {5, 15, {"金蛇剑法之金蛇吐信式", "金蛇剑法之金蛇游身式", "金蛇剑法之金蛇盘身式", "金蛇剑法之金蛇升天式", "金蛇剑法之金蛇缠丝式"}},
    {1, 11, {"大金刚掌"}},
    {5, 15, {"胡家刀法之八方藏刀式", "胡家刀法之穿手藏刀式", "胡家刀法之进步连环刀", "胡家刀法之缠身摘心刀", "胡家刀法之闭门铁扇刀"}},
    {3, 9, {"野球拳之剪刀", "野球拳之石头", "野球拳之布"}},
    {5, 15, {"金刚伏魔鞭法之行气如虹", "金刚伏魔鞭法之韦陟朵云", "金刚伏魔鞭法之浮云蔽日", "金刚伏魔鞭法之地网天罗", "金刚伏魔鞭法之千屡意飞"}},
    {5, 15, {"打狗棒法之棒打双犬", "打狗棒法之拨狗朝天", "打狗棒法之獒口夺仗", "打狗棒法之压扁狗背", "打狗棒法之天下无狗"}},
    {5, 15, {"亢龙有悔", "神龙摆尾", "潜龙勿用", "飞龙在天", "或跃在渊"}},
    {5, 15, {"荡剑式", "破剑式", "离剑式", "撩剑式", "弹剑式"}},
    {5, 15, {"少商剑", "商阳剑", "关冲剑", "少冲剑", "少泽剑"}},
    {5, 15, {"扫荡群魔", "群邪辟易", "钟馗抉目", "飞燕穿柳", "指打奸邪"}},
    {5, 15, {"杞人忧天", "心惊肉跳", "行尸走肉", "拖泥带水", "魂不守舍"}},
    {5, 15, {"金蛇吐信式", "金蛇游身式", "金蛇盘身式", "金蛇升天式", "金蛇缠丝式"}},
    {5, 15, {"八方藏刀式", "穿手藏刀式", "进步连环刀", "缠身摘心刀", "闭门铁扇刀"}},
    {3, 9, {"剪刀", "石头", "布"}},
    {5, 15, {"行气如虹", "韦陟朵云", "浮云蔽日", "地网天罗", "千屡意飞"}},
    {5, 15, {"棒打双犬", "拨狗朝天", "獒口夺仗", "压扁狗背", "天下无狗"}},
    {5, 17, {"西毒杖法之蛇盘青竹", "西毒杖法之蛇口蜂针", "西毒杖法之封豕长蛇", "西毒杖法之常山蛇势", "西毒杖法之蛇行鼠窜", "西毒杖法之龙蛇飞动", "西毒杖法之万蛇汹涌"}},
    {5, 15, {"杨家霸王枪之霸王解甲", "杨家霸王枪之回马枪", "杨家霸王枪之追魂枪", "杨家霸王枪之收枪式", "杨家霸王枪之旋风劈把"}},
    {4, 15, {"冰蚕神掌之天凝地闭", "冰蚕神掌之滴水成冰", "冰蚕神掌之雪窖冰天", "冰蚕神掌之天寒地坼"}},
    {4, 15, {"大金刚掌之礼敬如来", "大金刚掌之玄印悟佛", "大金刚掌之一拍两散", "大金刚掌之万佛朝宗"}},
    {4, 15, {"火焰刀法之干柴烈火", "火焰刀法之趁火打劫", "火焰刀法之刀山火海", "火焰刀法之扇风点火"}},
    {4, 15, {"正两仪剑法之金针渡劫", "正两仪剑法之峭壁断云", "正两仪剑法之无声无色", "正两仪剑法之四象八卦"}},
    {4, 15, {"太极拳奥义之揽雀尾", "太极拳奥义之如封似闭", "太极拳奥义之双风贯耳", "太极拳奥义之手挥琵琶"}},
    {4, 15, {"白蟒鞭法之水送浮萍", "白蟒鞭法之风吹柳絮", "白蟒鞭法之如鬼似魅", "白蟒鞭法之笔走龙蛇"}},
    {5, 15, {"乘正天地", "御辩六气", "圣人无名", "至人无己", "神人无功"}},
};

float FloatAt(const uint8_t* p) {
  uint32_t bits = lebytes::U32(p, 0);
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace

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
  return plat::Utf8ToGbk(g.Names[position]);
}

std::string TLorn_KFManager::GetSkillName(int32_t id) {
  const int d = DecimalDigits(id);
  if (d == 4 || d == 6) {
    if (id / 100 >= 5500 && id / 100 <= 5529) return GetSpecialSkillName(id);
    const int32_t art = id > 9999 ? id / 100 : id;
    LoadNames();
    for (const TName& n : FNames)
      if (n.Id == art) return n.Name;
    return std::string();
  }
  if (d == 5 || d == 7) {
    // SEAM: other players' self-created arts are named once the stage keeps
    // their lists; the own list answers for everyone meanwhile.
    const int32_t art = id > 99999 ? id / 100 : id;
    for (const CustomSkillRecord& c : FCustomSkills)
      if (c.Id == art) return c.Name;
  }
  return std::string();
}

size_t TLorn_KFManager::ReadAttributes(const std::string& bytes) {
  FAttributes.clear();
  FAttributesLoaded = true;
  if (bytes.size() < 2) return 0;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t claimed = lebytes::U16(p, 0);
  const size_t count = std::min(claimed, (bytes.size() - 2) / kAtrRecordSize);
  FAttributes.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kAtrRecordSize;
    KFAtrRecord a;
    a.Id = static_cast<int32_t>(lebytes::U32(r, 0));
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
  if (count < claimed)
    WriteErrorLogLine("KFAtr.dat: " + std::to_string(claimed) + " rows promised, " +
                      std::to_string(count) + " whole rows read");
  return count;
}

void TLorn_KFManager::LoadAttributes() {
  if (FAttributesLoaded) return;
  std::string bytes;
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + "dat\\KFAtr.dat"), bytes))
    ReadAttributes(bytes);
  else
    WriteErrorLogLine("KFAtr.dat missing: no art has attributes");
  FAttributesLoaded = true;
}

void TLorn_KFManager::Unload() {
  FNames.clear();
  FLoaded = false;
  FAttributes.clear();
  FAttributesLoaded = false;
  FCustomSkills.clear();
}

int32_t TLorn_KFManager::TableRow(int32_t id) {
  const int d = DecimalDigits(id);
  if (d != 4 && d != 6) return -1;
  const int32_t art = id > 9999 ? id / 100 : id;
  LoadAttributes();
  for (size_t i = 0; i < FAttributes.size(); ++i)
    if (FAttributes[i].Id == art) return static_cast<int32_t>(i);
  return -1;
}

int32_t TLorn_KFManager::IndexOfSkill(int32_t id) {
  const int d = DecimalDigits(id);
  if (d == 5 || d == 7) {
    const int32_t art = id > 99999 ? id / 100 : id;
    for (const CustomSkillRecord& c : FCustomSkills)
      if (c.Id == art) return c.BaseKind;
    return -1;
  }
  return TableRow(id);
}

const KFAtrRecord* TLorn_KFManager::AttributeRow(int32_t index) {
  LoadAttributes();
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
  const int32_t index = IndexOfSkill(id);
  const KFAtrRecord* r = AttributeRow(index);
  if (!r) return -1;
  return static_cast<double>(r->A) * std::pow(static_cast<double>(r->B), level) +
         static_cast<double>(r->C);
}

uint8_t TLorn_KFManager::GetListKind(int32_t id) {
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->ListKind : 0;
}

uint8_t TLorn_KFManager::GetDrillKind(int32_t id) {
  const int d = DecimalDigits(id);
  if (d != 4 && d != 6) return 3;
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->DrillKind : 0;
}

uint8_t TLorn_KFManager::GetListFlag(int32_t id) {
  const int d = DecimalDigits(id);
  if (d != 4 && d != 6) return 7;
  const KFAtrRecord* r = AttributeRow(TableRow(id));
  return r ? r->ListFlag : 0;
}

int TLorn_KFManager::GetOwnSkillGrade(int32_t artId) {
  if (!qel_Role1 || artId <= 0) return 1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0 && k.KongfuId == artId) return GetSkillGrade(artId, k.Level);
  return 1;
}

int TLorn_KFManager::GetSkillGrade(int32_t, int32_t level) {
  // SEAM: the per-art grade caps and fixed grades come with the learning
  // table.
  return level < 0 ? 1 : level / 10 + 1;
}

int32_t TLorn_KFManager::RangeShape(int32_t, int) {
  return 0;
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
