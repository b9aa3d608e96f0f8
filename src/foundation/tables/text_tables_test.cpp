#include <gtest/gtest.h>

#include "foundation/tables/item_tables.h"
#include "foundation/tables/place_tables.h"
#include "foundation/tables/sect_skill_tables.h"
#include "foundation/tables/window_tables.h"
#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

struct Quote {
  const TextTable* table;
  const char* name;
  int count;
  int position;
  const char* text;
};

// Counts and entries as the game's texts give them.
const Quote kQuotes[] = {
    {&LifeSkillNames, "LifeSkillNames", 11, 11, "厨师"},
    {&LifeSkillAndServiceNames, "LifeSkillAndServiceNames", 13, 13, "出游"},
    {&BasicArtNames, "BasicArtNames", 26, 26, "实战经验"},
    {&TextPunctuation, "TextPunctuation", 22, 22, "≥"},
    {&ArtPictureCodes, "ArtPictureCodes", 120, 120, "100709B"},
    {&ArtMoveNames, "ArtMoveNames", 120, 120, "剑气飞扬"},
    {&StatusEffectNames, "StatusEffectNames", 28, 1, ""},
    {&StatusEffectNames, "StatusEffectNames", 28, 2, "醉"},
    {&SectNamesSpaced, "SectNamesSpaced", 16, 11, "丐    帮"},
    {&SectNamesFull, "SectNamesFull", 32, 32, "江湖武学"},
    {&SectTitles36, "SectTitles36", 14, 8, "掌门师姐"},
    {&SectTitles25, "SectTitles25", 7, 4, ""},
    {&SectTitles23, "SectTitles23", 7, 7, "摇光真人"},
    {&AttributeNames, "AttributeNames", 109, 109, "基本暗器熟练度"},
    {&AttributeNames, "AttributeNames", 109, 9, ""},
    {&ArtStrokeNames, "ArtStrokeNames", 138, 138, "神人无功"},
    {&SpecialArtNames, "SpecialArtNames", 21, 21, "摄心术"},
    {&AttributeNamesShort, "AttributeNamesShort", 7, 7, "根骨:"},
    {&RegionNames, "RegionNames", 51, 51, "苗族市集"},
    {&WildAreaNames, "WildAreaNames", 12, 3, "艋□"},
    {&SceneNames, "SceneNames", 462, 1, "高昌"},
    {&CoachStationNames, "CoachStationNames", 19, 19, "回族市集"},
    {&NewYearTalkTexts, "NewYearTalkTexts", 12, 3, "又过了一年，今年也要好好的努力"},
    {&MartialTalkTexts, "MartialTalkTexts", 4, 1, "武学之道，永无止尽，必须时时修练"},
    {&TeleportPlaceNames, "TeleportPlaceNames", 75, 75, "五毒城"},
    {&MusicFileNames, "MusicFileNames", 7, 7, ""},
    {&SceneRestrictionTexts, "SceneRestrictionTexts", 9, 9, "叫战"},
    {&SunStoneNames, "SunStoneNames", 30, 17, "□日石"},
    {&FishNames, "FishNames", 30, 30, "褐腹鲭鱼"},
    {&ToolNames, "ToolNames", 22, 8, ""},
    {&ToolNames, "ToolNames", 22, 22, "蒸笼"},
    {&PotionStartMessages, "PotionStartMessages", 17, 17, ""},
    {&AlchemyHelpTexts, "AlchemyHelpTexts", 3, 2,
     "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。"},
    {&RefineRates, "RefineRates", 10, 10, "60%"},
    {&GmCommandNames, "GmCommandNames", 21, 21, "查询实战经验"},
    {&SwordPoemCharacters, "SwordPoemCharacters", 160, 3, "剑"},
    {&EmoteTexts, "EmoteTexts", 252, 3, "你气愤的注视著"},
    {&CommandMenuA, "CommandMenuA", 31, 31, "缴房屋税"},
    {&CommandButtonPicturesA, "CommandButtonPicturesA", 31, 1, "btn015"},
    {&CommandMenuC, "CommandMenuC", 25, 10, "寄喜帖"},
    {&CommandButtonPicturesC, "CommandButtonPicturesC", 25, 25, "btn167"},
    {&OptionOnTexts, "OptionOnTexts", 32, 23, "全萤幕模式"},
    {&OptionOffTexts, "OptionOffTexts", 32, 31, "损益效果 字"},
    {&ChannelOffTexts, "ChannelOffTexts", 12, 12, "祈愿天灯 关"},
    {&LetterNames, "LetterNames", 26, 26, "Z"},
};

TEST(TextTables, CountsAndQuotedEntries) {
  for (const auto& q : kQuotes) {
    EXPECT_EQ(q.table->Count(), q.count) << q.name;
    EXPECT_EQ(q.table->At(q.position), plat::Utf8ToGbk(q.text)) << q.name << " " << q.position;
  }
}

TEST(TextTables, RepeatedTextsKeepBothPositions) {
  // "平地雷响" and "听风辨形" each stand twice among the move names.
  EXPECT_EQ(ArtMoveNames.At(6), ArtMoveNames.At(72));
  EXPECT_EQ(ArtMoveNames.At(74), ArtMoveNames.At(81));
  EXPECT_EQ(SectTitles19.At(2), SectTitles19.At(9));
  // The same text in two tables is two entries, not a shared one.
  EXPECT_EQ(ChineseNumeralsA.Entries(), ChineseNumeralsB.Entries());
}

TEST(TextTables, EntriesAreGbkAndPositionsAreChecked) {
  EXPECT_EQ(ElementNames.At(1), std::string("\xC8\xD5"));  // "日" in GBK
  EXPECT_FALSE(LifeSkillNames.HasPosition(0));
  EXPECT_FALSE(LifeSkillNames.HasPosition(12));
  EXPECT_THROW(LifeSkillNames.At(0), ERangeError);
  EXPECT_THROW(LifeSkillNames.At(12), ERangeError);
  EXPECT_EQ(LifeSkillNames.Entries().size(), 11u);
}

TEST(TextTables, EveryEntryConvertsWithoutLoss) {
  // A character that GBK lacks would come out as '?': none of these tables has one.
  const TextTable* tables[] = {&SceneNames,      &ArtStrokeNames, &AttributeNames, &EmoteTexts,
                               &SpringTalkTexts, &SunWoodNames,   &StarSeedNames};
  for (const TextTable* t : tables)
    for (const auto& e : t->Entries()) EXPECT_EQ(e.find('?'), std::string::npos);
}

}  // namespace
