#include <gtest/gtest.h>

#include <set>

#include "foundation/tables/game_tables.h"
#include "foundation/tables/life_tables.h"
#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

struct LifeGameQuote {
  const TextTable* table;
  const char* name;
  int count;
  int position;
  const char* text;
};

// Counts and entries as the game's texts give them: first and last positions,
// the given first entries of tables whose other entries are our own, empty
// entries and entries with odd spacing.
const LifeGameQuote kLifeGameQuotes[] = {
    {&HqSiegeStructureNames, "HqSiegeStructureNames", 11, 11, "落石海"},
    {&FurnitureNames, "FurnitureNames", 34, 34, "气震山河"},
    {&HouseStyleDescriptions, "HouseStyleDescriptions", 20, 3,
     "简陋的村庄小屋，无隔间，空间不大！"},
    {&HouseSignNames, "HouseSignNames", 13, 8, "门派招牌"},
    {&PetTiredMessages, "PetTiredMessages", 2, 2, "宠物需要休息........  宠物需要休息........"},
    {&PetSounds, "PetSounds", 9, 5, "嗷！嗷！嗷！ "},
    {&TeachLevelRefusals, "TeachLevelRefusals", 26, 26, "你设定实战经验不能大于自己的实战经验"},
    {&EventEncounterAnswers, "EventEncounterAnswers", 44, 3, "给他一个友善的微笑。"},
    {&EventEncounterOutcomes, "EventEncounterOutcomes", 44, 3,
     "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)"},
    {&QPetMenu, "QPetMenu", 6, 6, "６.Ｑ宝休息"},
    {&PetErrandReports, "PetErrandReports", 18, 17, "Q宝找到"},
    {&StoryScriptA, "StoryScriptA", 5, 1, nullptr},
    {&StoryScriptN, "StoryScriptN", 2, 1, nullptr},
    {&StoryScriptV, "StoryScriptV", 7, 1, nullptr},
    {&FlowerMessages, "FlowerMessages", 53, 3,
     "爱是什么?爱就是在你有需要的时候陪著你!在你不需要的时候，会等你!"},
    {&LanternWishTexts, "LanternWishTexts", 102, 1, "希望新的一年所有快乐幸福的事都围绕在你身旁"},
    {&PetTalkTexts, "PetTalkTexts", 49, 2, "来！来！来！我们一起玩！"},
    {&LayoutSlotNames, "LayoutSlotNames", 5, 5, "第5組"},
    {&ConfessionDetailLabels, "ConfessionDetailLabels", 5, 2, "对象 ： "},
    {&ConfessionLetterTitle, "ConfessionLetterTitle", 1, 1, "情人节告白信"},
    {&PostFailedText, "PostFailedText", 1, 1, "刊登失败"},
    {&HouseMiniGameNames, "HouseMiniGameNames", 30, 10, "11. 气功打鱼"},
    {&InnerArtBattleEffects, "InnerArtBattleEffects", 14, 4, ""},
    {&InnerArtBattleEffects, "InnerArtBattleEffects", 14, 14, "天长地久不老长春功[吸血]"},
    {&RuneSlotNames, "RuneSlotNames", 17, 11, "爆"},
    {&Mode19HeroNames, "Mode19HeroNames", 52, 52, nullptr},
    {&Mode19PictureNames, "Mode19PictureNames", 18, 18, "Dota116"},
    {&Mode19ItemDescriptions, "Mode19ItemDescriptions", 100, 3,
     "寄宿者浑身沾满蛊毒使所有靠近的敌人中毒。"},
    {&Mode19ItemDescriptionsShort, "Mode19ItemDescriptionsShort", 44, 1, "攻击时附加毒伤。"},
    {&BattleEffectNames, "BattleEffectNames", 74, 2, "防御力"},
    {&GreetingCardLines, "GreetingCardLines", 42, 3, ""},
    {&MahjongScoreNames, "MahjongScoreNames", 39, 38, "流  局       "},
    {&PastResultsChoice, "PastResultsChoice", 1, 1, "查询历届成绩"},
    {&SiegeTimeSlots, "SiegeTimeSlots", 5, 1, "00:00°01:30"},
    {&PetMoodTexts, "PetMoodTexts", 110, 3, "很乖巧的替你□背歇一歇"},
    {&WordCardCharacters, "WordCardCharacters", 22, 1, nullptr},
    {&WordCardRuleTexts, "WordCardRuleTexts", 19, 2, "收集乐透字14种各一个"},
    {&BattleCommandNames, "BattleCommandNames", 35, 1, ""},
    {&BattleCommandNames, "BattleCommandNames", 35, 35, "和平(L)"},
    {&AutoBattleArtRefusals, "AutoBattleArtRefusals", 25, 25, "尚未勾选武功或手上武器不符"},
    {&CardAttributeNames, "CardAttributeNames", 23, 23, "抗一般毒"},
    {&ExchangeResultMessages, "ExchangeResultMessages", 3, 3, "空间或负重不足，无法兑换"},
};

TEST(LifeGameTables, CountsQuotedEntriesAndEmptyPositions) {
  for (const auto& q : kLifeGameQuotes) {
    EXPECT_EQ(q.table->Count(), q.count) << q.name;
    ASSERT_TRUE(q.table->HasPosition(q.position)) << q.name;
    if (q.text != nullptr)
      EXPECT_EQ(q.table->At(q.position), plat::Utf8ToGbk(q.text)) << q.name << " " << q.position;
    else  // our own texts: present, not empty
      EXPECT_FALSE(q.table->At(q.position).empty()) << q.name << " " << q.position;
    EXPECT_FALSE(q.table->HasPosition(q.count + 1)) << q.name;
  }
  // Empty entries hold their places: the runes after the six empty slots stay at 11..17.
  for (int p = 5; p <= 10; ++p) EXPECT_TRUE(RuneSlotNames.At(p).empty()) << p;
  EXPECT_EQ(RuneSlotNames.At(17), plat::Utf8ToGbk("反"));
  EXPECT_EQ(AutoBattleRefusals.At(7), plat::Utf8ToGbk("无法于NPC比武大会中使用自动功能"));
}

TEST(LifeGameTables, RepeatedTextsStayAtBothPositions) {
  EXPECT_EQ(HolyBeastNames.At(5), HolyBeastNames.At(6));
  EXPECT_EQ(HolyBeastNames.At(3), HolyBeastNames.At(7));
  EXPECT_EQ(PetSounds.At(3), PetSounds.At(4));
  EXPECT_EQ(HouseStyleDescriptions.At(1), HouseStyleDescriptions.At(2));
  EXPECT_EQ(RankingTitles.At(2), RankingTitles.At(3));
  EXPECT_EQ(ConfessionLetterTitle.At(1), ConfessionLetterTitleB.At(1));
}

TEST(LifeGameTables, WordCardsAreDistinctSingleCharactersAndEveryEntryConverts) {
  std::set<std::string> cards(WordCardCharacters.Entries().begin(),
                              WordCardCharacters.Entries().end());
  EXPECT_EQ(cards.size(), 22u);
  for (const auto& c : cards) EXPECT_EQ(c.size(), 2u);  // one double-byte GBK character
  // A character that GBK lacks would come out as '?'.
  const TextTable* tables[] = {&PetMoodTexts,     &SiegeTimeSlots,    &LayoutSlotNames,
                               &LanternWishTexts, &StoryScriptG,      &Mode19HeroNames,
                               &QPetMenu,         &WordCardRuleTexts, &MahjongScoreNames};
  for (const TextTable* t : tables)
    for (const auto& e : t->Entries()) EXPECT_EQ(e.find('?'), std::string::npos);
}

}  // namespace
