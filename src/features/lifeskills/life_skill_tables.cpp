// Fixed tables of the advanced life skills.
#include "features/lifeskills/life_skill_tables.h"

#include "foundation/tables/item_tables.h"

namespace lifeskills {
namespace {

// A range of tools and what it needs. Grade kSeq: the items of the range in
// order need grades 1, 2, 3.
constexpr uint8_t kSeq = 5;
constexpr uint8_t kSmithOrWeave = 100, kTailorGroup = 101;
struct TToolRow {
  uint16_t First, Last;
  uint8_t Skill, Grade;
};
constexpr TToolRow kToolRows[] = {
    {45201, 45203, kMining, kSeq},         {45204, 45204, kMining, kAnyGrade},
    {45205, 45205, kMining, 1},            {45206, 45208, kFelling, kSeq},
    {45209, 45209, kFelling, 1},           {45210, 45213, kFishing, 0},
    {45214, 45214, kFarming, kAnyGrade},   {45215, 45217, kHunting, 0},
    {45218, 45220, kWeaving, kSeq},        {45221, 45223, kFarming, kSeq},
    {45224, 45226, kSmithing, kSeq},       {45227, 45229, kSmithOrWeave, kAnyGrade},
    {45230, 45232, kTailoring, kSeq},      {45233, 45235, kTailorGroup, kAnyGrade},
    {45236, 45238, kSwordCasting, kSeq},   {45239, 45241, kWeaving, kSeq},
    {45242, 45243, kCooking, 0},           {45244, 45244, kCraftsman, kAnyGrade},
    {45245, 45247, kCraftsman, kSeq},      {45251, 45251, kFelling, kAnyGrade},
    {45252, 45252, kMining, 2},            {45253, 45253, kMining, 3},
    {45254, 45254, kFelling, 2},           {45255, 45255, kFelling, 3},
    {45256, 45258, kMining, kSeq},         {45259, 45259, kMining, kAnyGrade},
    {45260, 45260, kMining, 1},            {45261, 45263, kFelling, kSeq},
    {45264, 45264, kFelling, 1},           {45265, 45268, kFishing, 0},
    {45269, 45269, kFarming, kAnyGrade},   {45270, 45272, kHunting, 0},
    {45273, 45275, kWeaving, kSeq},        {45276, 45278, kFarming, kSeq},
    {45279, 45281, kSmithing, kSeq},       {45282, 45284, kSmithOrWeave, kAnyGrade},
    {45285, 45287, kTailoring, kSeq},      {45288, 45290, kTailorGroup, kAnyGrade},
    {45291, 45293, kSwordCasting, kSeq},   {45294, 45296, kWeaving, kSeq},
    {45297, 45298, kCooking, 0},           {45299, 45301, kCraftsman, kSeq},
    {45302, 45302, kFelling, kAnyGrade},   {45303, 45303, kMining, 2},
    {45304, 45304, kMining, 3},            {45305, 45305, kFelling, 2},
    {45306, 45306, kFelling, 3},           {45308, 45310, kMining, kSeq},
    {45311, 45311, kMining, kAnyGrade},    {45312, 45312, kMining, 1},
    {45313, 45315, kFelling, kSeq},        {45316, 45316, kFelling, 1},
    {45317, 45320, kFishing, 0},           {45321, 45321, kFarming, kAnyGrade},
    {45322, 45324, kHunting, 0},           {45325, 45327, kWeaving, kSeq},
    {45328, 45330, kFarming, kSeq},        {45331, 45333, kSmithing, kSeq},
    {45334, 45336, kSmithOrWeave, kAnyGrade}, {45337, 45339, kTailoring, kSeq},
    {45340, 45342, kTailorGroup, kAnyGrade}, {45343, 45345, kSwordCasting, kSeq},
    {45346, 45348, kWeaving, kSeq},        {45349, 45350, kCooking, 0},
    {45351, 45353, kCraftsman, kSeq},      {45354, 45354, kFelling, kAnyGrade},
    {45355, 45355, kMining, 2},            {45356, 45356, kMining, 3},
    {45357, 45357, kFelling, 2},           {45358, 45358, kFelling, 3},
};

constexpr const char* kMiningNames[30] = {
    "日烁石",
    "日耀石",
    "日辉石",
    "日影石",
    "日彩石",
    "日夕石",
    "日雨石",
    "日云石",
    "日露石",
    "日雾石",
    "日冰石",
    "日霜石",
    "日雪石",
    "日电石",
    "日雷石",
    "珀日石",
    "□日石",
    "□日石",
    "瑜日石",
    "瑶日石",
    "玑日石",
    "璃日石",
    "璀日石",
    "璨日石",
    "璐日石",
    "璞日石",
    "珞日石",
    "璇日石",
    "玲日石",
    "珑日石",
};

constexpr const char* kFellingNames[30] = {
    "日杨木",
    "垂日木",
    "埠日木",
    "噬日硬木",
    "三出□日木",
    "白日木",
    "勾边黑日木",
    "藏日木",
    "日桐木",
    "九节日木",
    "纯白日木",
    "盖日榉木",
    "悬日无花木",
    "无日火刺木",
    "黄花岁日木",
    "日澈榆木",
    "揽日桔木",
    "接日斑点瑰木",
    "红日桧木",
    "日果变叶木",
    "洋日槐木",
    "刺日木",
    "盘日樟木",
    "皱叶日杉木",
    "包花□日木",
    "破日岑木",
    "虚日□木",
    "环日□木",
    "狩荚莠日柏木",
    "乌日铁木",
};

constexpr const char* kFishingNames[30] = {
    "巨鳞甲鱼",
    "虎斑曳尾雕",
    "勾尾刺□",
    "短吻食人鱼",
    "细骨鳕鱼",
    "彩面鲶鱼",
    "钳嘴鱼",
    "披甲旗鱼",
    "七星电鳗",
    "泪斑吴郭鱼",
    "刺皮海马",
    "八脚鱼",
    "咸水河豚",
    "虎爪蟹",
    "棱星牡蛎",
    "毒鳌龙虾",
    "长尾硬皮鲨",
    "扇叶螺",
    "刀鳍鲽鱼",
    "食虎鲨",
    "红星狮子鱼",
    "红眼细尾鳟",
    "钜鹊蚵",
    "吻刺背海马",
    "石头鱼",
    "叩头梭鱼石",
    "牛角螯蟹",
    "散樱海星",
    "坚嘴马林鱼",
    "褐腹鲭鱼",
};

constexpr const char* kFarm1Names[30] = {
    "拨日草种子",
    "阳日草种子",
    "麝日香花种子",
    "阳紫蕨种子",
    "阳桐树种子",
    "烈日芙蓉种子",
    "日果茴香种子",
    "火□桂草种子",
    "艳日蕨种子",
    "缺日海棠种子",
    "百日揽仁种子",
    "日苋草种子",
    "红日地茯苓种子",
    "吊阳树种子",
    "红日羊蹄甲种子",
    "午日花种子",
    "归日杨柳种子",
    "三叶潮日竹荚种子",
    "乌日草种子",
    "烘日荆棘种子",
    "拜日草种子",
    "绝日藤种子",
    "枯日刺桐种子",
    "日见毛柿种子",
    "红日火种子",
    "噬日决明子种子",
    "千年日杨树种子",
    "中日榄仁种子",
    "盗日草种子",
    "捣阳山毛榉种子",
};

constexpr const char* kFarm2Names[30] = {
    "拨月草种子",
    "阴月树种子",
    "麝月香花种子",
    "月紫蕨种子",
    "月桐树种子",
    "琴月芙蓉种子",
    "月果茴香种子",
    "月芽桂草种子",
    "月型蕨种子",
    "缺月海棠种子",
    "六月雪种子",
    "月苋草种子",
    "冷月地茯苓种子",
    "勾月树种子",
    "青月羊蹄甲种子",
    "白月花种子",
    "归月杨柳种子",
    "伞叶潮月竹荚种子",
    "鬼月草种子",
    "吞月荆棘种子",
    "圆月草种子",
    "绝月藤种子",
    "冷月刺桐种子",
    "月见毛柿种子",
    "含月杜仲种子",
    "噬月决明子种子",
    "千年月杨树种子",
    "疾月榄仁种子",
    "断月草种子",
    "映月山毛榉种子",
};

constexpr const char* kFarm3Names[30] = {
    "拨星草种子",
    "灿星花种子",
    "麝星香花种子",
    "星紫荆种子",
    "星桐树种子",
    "□星芙蓉种子",
    "星果茴香种子",
    "星芒桂草种子",
    "流星蕨种子",
    "缺星海棠种子",
    "繁星武竹种子",
    "星苋草种子",
    "坠星地茯苓种子",
    "魁星树种子",
    "星黄羊蹄甲种子",
    "淡星花种子",
    "归星杨柳种子",
    "圆叶潮星竹荚种子",
    "圣星草种子",
    "吸星荆棘种子",
    "七星草种子",
    "绝星藤种子",
    "星落刺桐种子",
    "星见毛柿种子",
    "星铁苋种子",
    "噬星决明子种子",
    "千年星杨树种子",
    "缓星榄仁种子",
    "抽星草种子",
    "星枝山毛榉种子",
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The durations of the 17 timed effect slots; their texts are the
// foundation's potion messages.
constexpr uint32_t kSlotDurations[17] = {7200000, 600000,  600000,   600000,  600000, 180000,
                                         1800000, 1800000, 900000,   300000,  7200000, 43200000,
                                         0,       600000,  600000,   1200000, 1200000};

struct TPillTexts {
  const char* Start;
  const char* End;
};
constexpr TPillTexts kDefencePills[4] = {
    {"烈日丹药效开始 日防加200", "烈日丹药效结束"},
    {"月痕丹药效开始 月防加200", "月痕丹药效结束"},
    {"星梦丹药效开始 星防加200", "星梦丹药效结束"},
    {"寒冰丹药效开始 冰防加200", "寒冰丹药效结束"},
};

}  // namespace

TToolNeed ToolNeedOf(uint16_t item) {
  TToolNeed need;
  for (const TToolRow& r : kToolRows) {
    if (item < r.First || item > r.Last) continue;
    if (r.Skill == kSmithOrWeave)
      need.Skills = {kSmithing, kWeaving, 0};
    else if (r.Skill == kTailorGroup)
      need.Skills = {kTailoring, kSwordCasting, kCraftsman};
    else
      need.Skills = {r.Skill, 0, 0};
    need.Grade = r.Grade == kSeq ? static_cast<uint8_t>(1 + item - r.First) : r.Grade;
    return need;
  }
  return need;
}

std::array<int, 3> BasicToolSkills(int p) {
  switch (p) {
    case 0:
    case 1:
      return {5, -1, -1};
    case 2:
    case 3:
      return {0, -1, -1};
    case 4:
    case 5:
    case 6:
      return {9, -1, -1};
    case 7:
      return {8, -1, -1};
    case 8:
    case 9:
    case 10:
      return {4, -1, -1};
    case 11:
    case 12:
      return {2, -1, -1};
    case 13:
      return {6, -1, -1};
    case 14:
      return {3, -1, -1};
    case 15:
      return {3, 7, 1};
    case 16:
      return {7, -1, -1};
    case 17:
      return {10, -1, -1};
    case 18:
    case 19:
      return {1, -1, -1};
    default:
      return {-1, -1, -1};
  }
}

int64_t ToolReach(uint16_t item) {
  switch (item) {
    case 45204:
    case 45251:
    case 45259:
    case 45302:
    case 45311:
    case 45354:
      return 12800;
    case 45211:
    case 45266:
    case 45318:
      return 32400;
    default:
      return 32800;
  }
}

bool DecodeAdvancedBook(uint16_t item, TBookBand& out) {
  if (item >= 58679 && item <= 58783) {
    // Fifteen series of seven: smithing, sword casting, craftsman, weaving,
    // tailoring, each in grades 1..3, bands 4..10.
    constexpr uint8_t kSkills[5] = {kSmithing, kSwordCasting, kCraftsman, kWeaving, kTailoring};
    const int off = item - 58679, series = off / 7;
    out = {kSkills[series / 3], static_cast<uint8_t>(series % 3 + 1),
           static_cast<uint8_t>(4 + off % 7)};
    return true;
  }
  if (item >= 58784 && item <= 58793) {
    out = {kCooking, 0, static_cast<uint8_t>(1 + item - 58784)};
    return true;
  }
  if (item >= 58794 && item <= 58800) {
    out = {kHunting, 0, static_cast<uint8_t>(4 + item - 58794)};
    return true;
  }
  if (item >= 58801 && item <= 58900) {
    const int r = item % 10, q = (item - 58800) / 10;
    const int group = r == 0 ? q - 1 : q;
    const int band = r == 0 ? 10 : r;
    if (group == 0) {
      out = {kFishing, 0, static_cast<uint8_t>(band)};
    } else {
      constexpr uint8_t kSkills[3] = {kMining, kFelling, kFarming};
      out = {kSkills[(group - 1) / 3], static_cast<uint8_t>((group - 1) % 3 + 1),
             static_cast<uint8_t>(band)};
    }
    return true;
  }
  return false;
}

bool DecodePracticeBook(uint16_t item, int& skillIndex, int& grade) {
  constexpr int kOrder[11] = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
  for (int start : {63182, 63292, 63402}) {
    if (item < start || item >= start + 110) continue;
    skillIndex = kOrder[(item - start) / 10];
    grade = (item - 1) % 10;
    if (grade == 0) grade = 10;
    return true;
  }
  return false;
}

std::string ProspectName(uint8_t skill, uint8_t grade, int n) {
  if (n < 0 || n >= 30) return {};
  const char* const sun = "日";
  const char* const other = grade == 2 ? "月" : "星";
  switch (skill) {
    case kMining:
      if (grade < 1 || grade > 3) return {};
      return grade == 1 ? kMiningNames[n] : Replace(kMiningNames[n], sun, other);
    case kFelling:
      if (grade < 1 || grade > 3) return {};
      return grade == 1 ? kFellingNames[n] : Replace(kFellingNames[n], sun, other);
    case kFishing:
      return kFishingNames[n];
    case kFarming:
      if (grade == 1) return kFarm1Names[n];
      if (grade == 2) return kFarm2Names[n];
      if (grade == 3) return kFarm3Names[n];
      return {};
    default:
      return {};
  }
}

uint16_t ProspectBase(uint8_t skill, uint8_t grade) {
  const int g = grade >= 1 && grade <= 3 ? grade - 1 : -1;
  switch (skill) {
    case kMining:
      return g < 0 ? 0 : static_cast<uint16_t>(59000 + 33 * g);
    case kFelling:
      return g < 0 ? 0 : static_cast<uint16_t>(59300 + 33 * g);
    case kFishing:
      return 59500;
    case kFarming:
      return g < 0 ? 0 : static_cast<uint16_t>(59600 + 33 * g);
    default:
      return 0;
  }
}

std::string TimedSlotText(int slot) {
  return PotionEndMessages.HasPosition(slot) ? PotionEndMessages.At(slot) : std::string();
}

std::string TimedSlotStartText(int slot) {
  return PotionStartMessages.HasPosition(slot) ? PotionStartMessages.At(slot) : std::string();
}

const char* DefencePillText(int pill, bool start) {
  if (pill < 1 || pill > 4) return "";
  return start ? kDefencePills[pill - 1].Start : kDefencePills[pill - 1].End;
}

uint32_t TimedSlotDuration(int slot) {
  return slot >= 1 && slot <= 17 ? kSlotDurations[slot - 1] : 0;
}

}  // namespace lifeskills
