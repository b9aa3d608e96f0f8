#include <gtest/gtest.h>

#include "foundation/tables/fighter_tables.h"
#include "foundation/tables/home_tables.h"
#include "foundation/tables/number_tables.h"
#include "platform/codepage.h"

namespace {

TEST(NumberTables, LookupsAndRows) {
  uint16_t x = 1, y = 1;
  EXPECT_FALSE(FindSceneWorldOffset(1234, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(FindSceneWorldOffset(0, x, y));  // empty records are not maps
  ASSERT_TRUE(FindSceneWorldOffset(4656, x, y));
  EXPECT_EQ(x, 8640);
  EXPECT_EQ(y, 1440);
  // The world's own pieces lead the table, so a later row can never shadow them.
  const WorldOffset kFirst[] = {
      {4661, 0, 5760, 0},    {4662, 0, 6720, 0},    {4657, 0, 5760, 720},
      {4658, 0, 6720, 720},  {4659, 0, 7680, 720},  {4660, 0, 8640, 720},
      {4654, 0, 6720, 1440}, {4655, 0, 7680, 1440}, {4656, 0, 8640, 1440}};
  for (size_t i = 0; i < std::size(kFirst); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SceneWorldOffsets[i].MapNo, kFirst[i].MapNo);
    EXPECT_EQ(SceneWorldOffsets[i].X, kFirst[i].X);
    EXPECT_EQ(SceneWorldOffsets[i].Y, kFirst[i].Y);
  }

  // Row 2 lists three items and stops at the zero.
  EXPECT_EQ(ComposeItemSets[1], (std::array<uint16_t, 4>{45322, 45323, 45324, 0}));
  EXPECT_EQ(ComposeItemSets[26][2], 45354);
  EXPECT_EQ(QuizPrizeItems[6], (std::array<uint16_t, 6>{44001, 44023, 44169, 0, 0, 0}));
  EXPECT_EQ(PrizeGearTable[0][15], 0);
  EXPECT_EQ(PrizeGearTable[2][29], 12847);
  EXPECT_EQ(StorySpeakers[0][3], 58098);
  EXPECT_EQ(ChildItemList[89], 12054);
  EXPECT_EQ(OptionItemListC[31], 55717);
  EXPECT_EQ(OptionItemListD[22], 40939);
  EXPECT_EQ(SectFeatureModifiers[61], 20);
  EXPECT_EQ(ForbiddenNameChars[0], 0xA0FF);
  EXPECT_EQ(ForbiddenNameChars[59], 0xFC61);
  EXPECT_EQ(CommandRemapA[20], 20);
  EXPECT_EQ(CommandRemapA[30], 23);
  EXPECT_EQ(CommandRemapC[9], 14);
  EXPECT_EQ(EventMapEntries[23].MapNo, 10704u);
  EXPECT_EQ(EventNpcSpots[23].Kind, 6);
  EXPECT_EQ(QuestMarkers[0][4].Kind, 8);
}

TEST(NumberTables, SlotLampRings) {
  auto eq = [](LampSpot a, int x, int y) { return a.X == x && a.Y == y; };
  EXPECT_TRUE(eq(SlotLampsA[0], 254, 32));
  EXPECT_TRUE(eq(SlotLampsA[6], 662, 32));
  EXPECT_TRUE(eq(SlotLampsA[11], 662, 372));
  EXPECT_TRUE(eq(SlotLampsA[17], 254, 372));
  EXPECT_TRUE(eq(SlotLampsA[21], 254, 100));
  EXPECT_TRUE(eq(SlotLampsB[6], 571, 160));
  EXPECT_TRUE(eq(SlotLampsB[21], 325, 201));
  EXPECT_TRUE(eq(SlotLampsC[5], 600, 0));
  EXPECT_TRUE(eq(SlotLampsC[17], 0, 120));
}

TEST(RecordTables, HousingLotsAndStyles) {
  const auto& lots = HomeLotTable();
  EXPECT_EQ(lots[0].Address, plat::Utf8ToGbk("百花村1号"));
  EXPECT_EQ(lots[0].LandMap, 21000);
  EXPECT_EQ(lots[184].LandMap, 22000);  // position 185: the first town lot
  EXPECT_EQ(lots[184].LandPrice, 3000000);
  EXPECT_EQ(lots[184].LandTax, 1600000);
  EXPECT_EQ(lots[212].Address, plat::Utf8ToGbk("京城小镇7号"));
  EXPECT_EQ(lots[295].LandMap, 21009);
  EXPECT_EQ(lots[383].LandMap, 22006);
  EXPECT_EQ(lots[383].LotNo, 22);
  EXPECT_EQ(lots[22].ClickRect.Left, 140);
  EXPECT_EQ(lots[22].LandTax, 800000);
  for (const auto& lot : lots) EXPECT_LE(lot.Address.size(), 30u);

  const auto& styles = HomeStyleTable();
  EXPECT_EQ(styles[6].Name, plat::Utf8ToGbk("村庄大房子"));
  EXPECT_EQ(styles[10].Floors, 1);
  EXPECT_EQ(styles[12].TotalPrice, 20000000u);
  EXPECT_EQ(styles[19].HouseTax, 25000u);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(styles[k].StyleNo, k + 1);
}

TEST(RecordTables, FightersAndHorses) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(HorseKinds()[i].FigureCode, 20581 + i);
  EXPECT_EQ(HorseKinds()[4].Value, 20000000u);
  EXPECT_EQ(HorseKinds()[0].Name, plat::Utf8ToGbk("汗血宝马"));

  const auto& dosk = DOSK_NpcMartial();
  EXPECT_EQ(dosk[5].ArtName, plat::Utf8ToGbk("六脉神剑"));
  EXPECT_EQ(dosk[5].ArtId, 2709);
  EXPECT_EQ(dosk[11].Grade, 4);
  EXPECT_EQ(dosk[12].Kind, 2);
  EXPECT_EQ(dosk[24].Grade, 8);
  EXPECT_GE(dosk[32].Kind, 3);
  EXPECT_LE(dosk[32].Kind, 5);
  EXPECT_EQ(dosk[35].Kind, 6);
  EXPECT_EQ(dosk[35].ArtId, 3928);

  const auto& famous = Famous_NpcMartial();
  EXPECT_EQ(famous[18].Life, 35000u);
  EXPECT_EQ(famous[18].Price, 250);
  EXPECT_EQ(famous[19].RangeA, "0");
  EXPECT_EQ(famous[9].FigureCode, 10086);

  const auto& eminent = Eminent_Fight();
  EXPECT_EQ(eminent[22].ArtName, plat::Utf8ToGbk("九阴白骨爪"));
  EXPECT_EQ(eminent[22].Life, 90000u);
  EXPECT_EQ(eminent[22].GaugeMax, 1500u);
  EXPECT_EQ(eminent[22].Range, 7);
  EXPECT_EQ(eminent[9].Kind, 5);
}

}  // namespace
