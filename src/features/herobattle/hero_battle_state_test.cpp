// The hero battle's two data files read against their byte layout, the
// constant tables, the skill lines and the map groups.
#include "features/herobattle/hero_battle_state.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "features/herobattle/hero_skill_lines.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "tests/support/data_folder.h"
#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Gbk;

void Put16(std::string& b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutStr(std::string& b, size_t at, uint8_t len, const std::string& text) {
  b[at] = static_cast<char>(len);
  for (size_t i = 0; i < text.size(); ++i) b[at + 1 + i] = text[i];
}

// A hero file of 51 records of 1,473 bytes. Hero 2: main attribute 3 at
// byte 1, name at 1442 (length byte + 16), attack range at 1459; its skill
// 3 level 4 starts at 2 + 2 x 360 + 3 x 72 = 938 with the id at +0, name
// at +4 (length byte + 18), kind +23, cost +24, the spare byte +26, range
// +27, cooldown +28, required level +30, target kind +31, value +36 and
// cast value +40.
std::string HeroFile() {
  std::string b(75123, '\0');
  const size_t hero = 1473;
  b[hero + 1] = 3;
  PutStr(b, hero + 1442, 4, "Abcd");
  b[hero + 1459] = 6;
  const size_t level = hero + 938;
  Put32(b, level, 4150);
  PutStr(b, level + 4, 5, "Skill");
  b[level + 23] = 2;
  Put16(b, level + 24, 300);
  b[level + 26] = 9;
  b[level + 27] = 7;
  Put16(b, level + 28, 45);
  b[level + 30] = 11;
  b[level + 31] = 3;
  Put32(b, level + 36, -5);
  Put32(b, level + 40, 200);
  // Hero 51's name claims 200 bytes: only its 16 are read.
  PutStr(b, 50 * hero + 1442, 200, "0123456789ABCDEFGH");
  b[50 * hero + 1459] = 2;
  return b;
}

TEST(HeroBattleTables, TheHeroFileIsReadFieldByField) {
  std::array<TDotaHeroRec, kDotaHeroCount> table{};
  ASSERT_TRUE(ParseDotaHeroTable(HeroFile(), table));
  const TDotaHeroRec& h = table[1];
  EXPECT_EQ(h.FMainAttribute, 3);
  EXPECT_EQ(h.FName.Text(), "Abcd");
  EXPECT_EQ(h.FAttackRange, 6);
  const TDotaSkillLevelRec& l = h.FSkills[2].FLevels[3];
  EXPECT_EQ(l.FSkillId, 4150);
  EXPECT_EQ(l.FName.Text(), "Skill");
  EXPECT_EQ(l.FKind, 2);
  EXPECT_EQ(l.FInnerPowerCost, 300);
  EXPECT_EQ(l.FSpare, 9);
  EXPECT_EQ(l.FRange, 7);
  EXPECT_EQ(l.FCooldown, 45);
  EXPECT_EQ(l.FRequiredLevel, 11);
  EXPECT_EQ(l.FTargetKind, 3);
  EXPECT_EQ(l.FValue, -5);
  EXPECT_EQ(l.FCastParam, 200);
  EXPECT_EQ(table[50].FName.Text(), "0123456789ABCDEF");
  EXPECT_EQ(table[50].FAttackRange, 2);
  // One byte short: refused and the table left empty.
  table[0].FMainAttribute = 1;
  EXPECT_FALSE(ParseDotaHeroTable(HeroFile().substr(0, 75122), table));
  EXPECT_EQ(table[0].FMainAttribute, 0);
  EXPECT_EQ(table[1].FMainAttribute, 0);
}

TEST(HeroBattleTables, NotesAreFoundByHeroSkillAndLevel) {
  std::string b(103020, '\0');
  // Hero 2, skill 3, level 4 is entry (2 - 1) x 20 + (3 - 1) x 5 + 4 = 34,
  // at byte 33 x 101; the last entry's length byte claims more than 100.
  PutStr(b, 33 * 101, 4, "note");
  b[1019 * 101] = static_cast<char>(250);
  std::array<ShortString<100>, kDotaNoteCount> notes{};
  ASSERT_TRUE(ParseDotaNoteTable(b, notes));
  EXPECT_EQ(notes[33].Text(), "note");
  EXPECT_EQ(notes[1019].Text().size(), 100u);
  EXPECT_FALSE(ParseDotaNoteTable(b.substr(0, 103019), notes));
  EXPECT_TRUE(notes[33].Empty());
}

class HeroBattleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseDataFolder(dir_);
    plat::CreateDir(dir_.str() + "dat");
    DotaHeroTable = {};
    DotaNoteTable = {};
  }
  void TearDown() override {
    DotaHeroTable = {};
    DotaNoteTable = {};
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/" + name, bytes));
  }
  testsupport::TempDir dir_;
};

TEST_F(HeroBattleFiles, LoadingReadsBothFilesAndANoteNeedsItsHeroFile) {
  std::string notes(103020, '\0');
  PutStr(notes, 33 * 101, 4, "note");
  // The notes alone are not read.
  Write("Dota_Note.DAT", notes);
  LoadDotaTables();
  EXPECT_EQ(DotaNote(2, 3, 4), "");
  Write("Dota.dat", HeroFile());
  LoadDotaTables();
  EXPECT_EQ(DotaNote(2, 3, 4), "note");
  ASSERT_NE(DotaSkillLevel(2, 3, 4), nullptr);
  EXPECT_EQ(DotaSkillLevel(2, 3, 4)->FSkillId, 4150);
  EXPECT_EQ(DotaHero(2)->FName.Text(), "Abcd");
  // Out of range never indexes a table.
  for (auto [hero, skill, level] :
       {std::tuple{0, 1, 1}, {52, 1, 1}, {1, 0, 1}, {1, 5, 1}, {1, 1, 0}, {1, 1, 6}}) {
    EXPECT_EQ(DotaSkillLevel(hero, skill, level), nullptr) << hero << skill << level;
    EXPECT_EQ(DotaNote(hero, skill, level), "");
  }
  // A short hero file is a read error: the table is emptied and the notes,
  // even a changed file of them, are not read again.
  Write("Dota.dat", HeroFile().substr(0, 100));
  Write("Dota_Note.DAT", std::string(103020, '\0'));
  EXPECT_THROW(LoadDotaTables(), EInOutError);
  EXPECT_EQ(DotaHero(2)->FMainAttribute, 0);
  EXPECT_EQ(DotaNote(2, 3, 4), "note");
  // So is a short note file, once the hero file is whole.
  Write("Dota.dat", HeroFile());
  Write("Dota_Note.DAT", notes.substr(0, 103019));
  EXPECT_THROW(LoadDotaTables(), EInOutError);
  EXPECT_EQ(DotaHero(2)->FName.Text(), "Abcd");
}

TEST(HeroBattleTables, ConstantTablesAndMapGroups) {
  EXPECT_EQ(DotaHeroName(0), Gbk("随机英雄"));
  EXPECT_EQ(DotaHeroName(52), "");
  EXPECT_EQ(DotaHeroNpcKind(1), 60257);
  EXPECT_EQ(DotaHeroNpcKind(12), 20262);
  EXPECT_EQ(DotaHeroNpcKind(16), 60797);
  EXPECT_EQ(DotaHeroNpcKind(40), 60821);
  EXPECT_EQ(DotaHeroNpcKind(51), 60821);
  EXPECT_EQ(DotaHeroNpcKind(0), 0);
  EXPECT_EQ(DotaHeroFigure(8), 10505);
  EXPECT_EQ(DotaHeroFigure(51), 10749);
  const struct {
    uint16_t map;
    TDotaGroup group;
    int32_t base;
  } groups[] = {
      {17001, TDotaGroup::A, 4078}, {17003, TDotaGroup::A, 4078}, {17004, TDotaGroup::None, 0},
      {17011, TDotaGroup::B, 4130}, {17090, TDotaGroup::B, 4130}, {17128, TDotaGroup::C, 4146},
      {17175, TDotaGroup::C, 4146}, {17333, TDotaGroup::C, 4146}, {17339, TDotaGroup::D, 4246},
      {17341, TDotaGroup::D, 4246}, {17342, TDotaGroup::None, 0}};
  for (const auto& g : groups) {
    EXPECT_EQ(DotaGroupOf(g.map), g.group) << g.map;
    EXPECT_EQ(DotaIdBase(g.group), g.base) << g.map;
  }
  EXPECT_TRUE(IsDotaStatueMap(17350));
  EXPECT_FALSE(IsDotaStatueMap(17340));
  EXPECT_TRUE(IsDotaReentryMap(17340));
  EXPECT_FALSE(IsDotaReentryMap(17001));
}

TEST(HeroBattleTables, SkillLinesCountFromTheGroupsIdBase) {
  const struct {
    TDotaGroup group;
    int32_t id;
    const char* line;
  } lines[] = {
      {TDotaGroup::A, 4079, "范围内友军增加攻击力。"},
      {TDotaGroup::A, 4126, "变身。"},
      {TDotaGroup::A, 4078, ""},
      {TDotaGroup::A, 4127, ""},
      {TDotaGroup::B, 4142, "使敌人中毒并封穴状态。"},
      {TDotaGroup::C, 4147, "攻击时附加毒伤。"},
      {TDotaGroup::C, 4246, "敏捷越高威力越大的剑法。"},
      {TDotaGroup::D, 4290, "敏捷越高威力越大的剑法。"},
      {TDotaGroup::D, 4291, ""},
      {TDotaGroup::None, 4147, ""},
  };
  for (const auto& l : lines) EXPECT_EQ(DotaSkillLine(l.group, l.id), Gbk(l.line)) << l.id;
}

}  // namespace
