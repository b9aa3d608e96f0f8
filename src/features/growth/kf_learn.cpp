// Whether the own character meets an art's requirements before the study
// window lets the player learn it: one reason, the first that fails, in a
// fixed order. The server decides; the check only spares the request.
#include <algorithm>

#include "features/growth/kf_manager.h"
#include "foundation/tables/item_table.h"
#include "platform/codepage.h"
#include "windows/command/command_panel.h"
#include "world/role/role.h"

namespace {

std::string LearnGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string LearnLevelText(const char* what, int64_t n) {
  return LearnGbk(what) + std::to_string(n) + LearnGbk("级");
}

// The arts closed to self-castrated characters under sex rule 2.
bool ClosedToCastrated(int32_t a) {
  static constexpr int16_t kSingles[] = {
      1001, 1002, 1008, 1011, 1014, 1033, 1040, 1046, 1101, 1102, 1107, 1110, 1112, 1114,
      1121, 1201, 1504, 1520, 1702, 2202, 2206, 2212, 2606, 2618, 2619, 2702, 3008, 3101,
      3107, 3402, 3501, 3502, 3800, 3842, 3848, 3858, 3891};
  if ((a >= 1017 && a <= 1019) || (a >= 1027 && a <= 1029) || (a >= 2300 && a <= 2308) ||
      (a >= 3406 && a <= 3409))
    return true;
  return std::find(std::begin(kSingles), std::end(kSingles), a) != std::end(kSingles);
}

std::string LearnSpecialText(const Tqel_Role& r, uint8_t code, uint8_t need) {
  switch (code) {
    case 73:
      return r.FSectSkillLevel < need ? LearnLevelText("门派技能等级需要", need) : std::string();
    case 170:
      return r.FReadingLevel < need ? LearnLevelText("读书识字等级需要", need) : std::string();
    case 172:
      return r.FTradeLevel < need ? LearnLevelText("交易之道等级需要", need) : std::string();
    default:
      return std::string();
  }
}

constexpr const char* kBasicSkillNeeds[15] = {
    "基本刀法等级需要", "基本枪法等级需要", "基本剑法等级需要", "基本鞭法等级需要",
    "基本棍法等级需要", "基本内功等级需要", "基本刺术等级需要", "基本轻功等级需要",
    "基本毒术等级需要", "基本医术等级需要", "基本阵法等级需要", "搏击格斗等级需要",
    "闪躲纵跃等级需要", "拆招卸力等级需要", "基本暗器等级需要"};

std::string LearnAttributeText(const Tqel_Role& r, uint8_t code, int32_t v) {
  const auto atLeast = [&](int64_t own, const char* text, bool level) {
    if (v <= own) return std::string();
    return level ? LearnLevelText(text, v) : LearnGbk(text) + std::to_string(v);
  };
  switch (code) {
    case 30:
      return atLeast(r.FArmStrength, "臂力等级需要", true);
    case 31:
      return atLeast(r.FCourage, "胆识等级需要", true);
    case 32:
      return atLeast(r.FComprehension, "悟性等级需要", true);
    case 33:
      return atLeast(r.FLuck, "福缘等级需要", true);
    case 34:
      return atLeast(r.FComposure, "定力等级需要", true);
    case 35:
      return atLeast(r.FAgility, "机敏等级需要", true);
    case 36:
      return atLeast(r.FConstitution, "根骨等级需要", true);
    case 41:
      return atLeast(r.FAttack, "攻击力等级需要", true);
    case 42:
      return atLeast(r.FDefense, "防御力等级需要", true);
    // The unsigned experience values compare as 64-bit signed numbers, so a
    // negative requirement never fails.
    case 43:
      return atLeast(int64_t{r.FCombatExp}, "实战经验需要", false);
    case 55:
      return atLeast(r.FKillingAura, "杀气需要", false);
    case 56:
      return v < r.FPKValue ? LearnGbk("pk值不可高于") + std::to_string(v) : std::string();
    case 61:
      return atLeast(int64_t{r.FFame}, "名声需要", false);
    case 68:
      return atLeast(int64_t{r.FJianghuExp}, "江湖历练需要", false);
    case 80:
      return r.FMartialTendency < v ? LearnGbk("武功顷向不符无法学习") : std::string();
    default:
      return std::string();
  }
}

}  // namespace

std::string TLorn_KFManager::CheckLearn(int32_t id) {
  if (CommandPanel().LearningFromMaster) return std::string();
  const KFLearnRecord* l = LearnRecord(id);
  if (!l || !qel_Role1) return std::string();
  const Tqel_Role& r = *qel_Role1;

  if (l->Sect != 0 && static_cast<uint16_t>(l->Sect) != r.GetFactionId())
    return LearnGbk("门派不符,无法学习");
  if ((l->SexRule == 0 && r.FSex != 1) || (l->SexRule == 1 && r.FSex != 2))
    return LearnGbk("性别不符,无法学习");
  if (l->SexRule == 2 && ClosedToCastrated(id) && r.FCastrated == 1) return LearnGbk("自宫者无法学习");
  if (l->SexRule == 3 && r.FCastrated != 1) return LearnGbk("自宫者才可学习");

  for (size_t k = 0; k < 3; ++k) {
    const uint16_t art = l->Arts[k];
    if (art == 0) continue;
    const bool met = std::any_of(r.FKongfu.begin(), r.FKongfu.end(), [&](const KongfuSlot& s) {
      return s.KongfuId == art && s.Level >= l->ArtLevels[k];
    });
    if (!met)
      return GetSkillName(art) + LearnGbk("等级需要") + std::to_string(l->ArtLevels[k]) + LearnGbk("级");
  }
  for (size_t k = 0; k < 3; ++k) {
    std::string text = LearnSpecialText(r, l->Special[k], l->SpecialLevel[k]);
    if (!text.empty()) return text;
  }
  for (size_t k = 0; k < 2; ++k) {
    const uint8_t code = l->Basic[k];
    if (code < 1 || code > 15) continue;
    if (r.FSpecialSkills[code - 1u].Level < l->BasicLevel[k])
      return LearnLevelText(kBasicSkillNeeds[code - 1u], l->BasicLevel[k]);
  }
  for (size_t k = 0; k < 8; ++k) {
    std::string text = LearnAttributeText(r, l->Attributes[k], l->Values[k]);
    if (!text.empty()) return text;
  }
  if (l->Forbidden == 73 && r.FSectSkillLevel > 0) return LearnGbk("不可以有门派技能");
  if (l->Forbidden == 170 && r.FReadingLevel > 0) return LearnGbk("不可以有读书识字技能");
  if (l->Forbidden == 172 && r.FTradeLevel > 0) return LearnGbk("不可以有交易之道技能");
  if (r.FGoodEvil > l->GoodEvilHigh) return LearnGbk("善恶值不可高于") + std::to_string(l->GoodEvilHigh);
  if (r.FGoodEvil < l->GoodEvilLow) return LearnGbk("善恶值不可低于") + std::to_string(l->GoodEvilLow);
  if (l->ItemLow != 0) {
    const int count = std::clamp(r.FBagItemCount[3], 0, kBagSize);
    for (int i = 0; i < count; ++i) {
      const int32_t code = r.FBags[2][static_cast<size_t>(i)].ItemCode;
      if (code >= l->ItemLow && code <= l->ItemHigh) return std::string();
    }
    std::string name;
    if (l->ItemLow > 0 && l->ItemLow <= 65535 && GetItemIndex(static_cast<uint16_t>(l->ItemLow)))
      name = GetItemRecord(static_cast<uint16_t>(l->ItemLow)).Name.Text().substr(0, 68);
    return LearnGbk("缺少") + name;
  }
  return std::string();
}
