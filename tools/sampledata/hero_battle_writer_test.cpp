// The hero battle's sample files against the byte figures of their
// records, and the client's readers taking them back whole.
#include <gtest/gtest.h>

#include "features/events/dota_store.h"
#include "features/herobattle/hero_battle_state.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/hero_battle_field_writer.h"
#include "sampledata/hero_battle_writer.h"

namespace {

using namespace sampledata;

TEST(HeroBattleWriter, HeroRecordsAtTheirOffsets) {
  const std::string b = DotaHeroFileBytes();
  ASSERT_EQ(b.size(), 75123u);
  const uint8_t* p = lebytes::Bytes(b);
  // Hero 3 at 2 x 1473: main attribute at +1, name at +1442, attack range
  // at +1459; its skill 2 level 3 at +2 + 360 + 2 x 72.
  const size_t hero = 2 * 1473;
  EXPECT_EQ(p[hero + 1], 3);
  EXPECT_EQ(b.substr(hero + 1443, p[hero + 1442]), plat::Utf8ToGbk("白衣书生"));
  EXPECT_EQ(p[hero + 1459], 4);
  const size_t level = hero + 2 + 360 + 2 * 72;
  EXPECT_EQ(lebytes::I32(p, level), 4079 + 9);
  EXPECT_EQ(b.substr(level + 5, p[level + 4]), plat::Utf8ToGbk("墨阵"));
  EXPECT_EQ(p[level + 23], 2);
  EXPECT_EQ(lebytes::U16(p, level + 24), 60);
  EXPECT_EQ(lebytes::U16(p, level + 28), 15);
  EXPECT_EQ(p[level + 30], 5);
  EXPECT_EQ(lebytes::I32(p, level + 40), 30);
  // Every name keeps to its field.
  for (size_t h = 0; h < 51; ++h) EXPECT_LE(p[h * 1473 + 1442], 16) << h;
}

TEST(HeroBattleWriter, TheClientReadsBothFilesWhole) {
  std::array<TDotaHeroRec, kDotaHeroCount> heroes{};
  ASSERT_TRUE(ParseDotaHeroTable(DotaHeroFileBytes(), heroes));
  EXPECT_EQ(heroes[50].FSkills[3].FLevels[4].FKind, 1);
  EXPECT_EQ(heroes[50].FName.Text(), plat::Utf8ToGbk("白衣书生51"));
  std::array<ShortString<100>, kDotaNoteCount> notes{};
  const std::string n = DotaNoteFileBytes();
  ASSERT_EQ(n.size(), 103020u);
  ASSERT_TRUE(ParseDotaNoteTable(n, notes));
  // Hero 1, skill 2, level 3 is entry 8.
  EXPECT_EQ(notes[7].Text(), plat::Utf8ToGbk("回风式第3级：威力与范围随等级提升。"));
}

}  // namespace

namespace {

TEST(HeroBattleWriter, TheGoodsTableHasItsRecordsAtTheirOffsetsFromTheFirst) {
  const std::string b = sampledata::DotaGoodsFileBytes();
  ASSERT_EQ(b.size(), 48000u);
  const uint8_t* p = lebytes::Bytes(b);
  // Record k at 96 k: the item code at +0, the grade at +3, the price at +4.
  EXPECT_EQ(lebytes::U16(p, 0), 58257);
  EXPECT_EQ(lebytes::I32(p, 4), 300);
  EXPECT_EQ(lebytes::U16(p, 96), 37148);
  EXPECT_EQ(lebytes::U16(p, 2 * 96), 44170);
  EXPECT_EQ(lebytes::I32(p, 2 * 96 + 4), 1200);
  EXPECT_EQ(lebytes::U16(p, 3 * 96), 0) << "record 3 is empty";
  // The goods stand together from record 0.
  std::vector<TDotaGoods> goods;
  ASSERT_TRUE(ParseDotaGoods(b, goods));
  std::vector<uint16_t> codes;
  for (const TDotaGoods& g : goods)
    if (g.Code != 0) codes.push_back(static_cast<uint16_t>(g.Code));
  EXPECT_EQ(codes, (std::vector<uint16_t>{58257, 37148, 44170}));
}

}  // namespace

TEST(HeroBattleWriter, TheFieldsStructuresStandAtTheElementsTheirLooksDrive) {
  // The hall drives element (3, 0); buildings 60329 and 60330 drive layer
  // 2 indices 2, 1, 5, 4, 0 and 7, 6, 9, 8, 3, then layer 3 indices 6, 5,
  // 7, 8, 9 and 15, 16, 19, 18, 20, piece i named 1700205 + i whole.
  const SceneSpec s = SampleHeroBattleLayout();
  ASSERT_EQ(s.layers[1].size(), 21u);
  EXPECT_EQ(s.layers[1][0].name, "1700101");
  const int layer2[2][5] = {{2, 1, 5, 4, 0}, {7, 6, 9, 8, 3}};
  const int layer3[2][5] = {{6, 5, 7, 8, 9}, {15, 16, 19, 18, 20}};
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.layers[0][static_cast<size_t>(layer2[b][i])].name, std::to_string(1700206 + i));
      EXPECT_EQ(s.layers[1][static_cast<size_t>(layer3[b][i])].name, std::to_string(1700211 + i));
    }
  // Every look has its picture: whole, damaged and worst.
  for (const char* name : {"1700101", "1700103", "1700206", "1700225", "1700235", "1734031"})
    EXPECT_FALSE(HeroStructurePictureBytes(name).empty()) << name;
  EXPECT_TRUE(HeroStructurePictureBytes("1700236").empty());
  const auto structures = SampleHeroStructures();
  ASSERT_EQ(structures.size(), 3u);
  EXPECT_EQ(structures[0].Kind, 60328);
}
