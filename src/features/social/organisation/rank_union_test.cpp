// The organisation ranking record through message 181, sub-code 35: the
// statue's picture by rank, the cleared record, the organisation name only
// with a leading player, the title's bound, and short bodies.
#include "features/social/organisation/rank_union.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/font_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/bytes.h"
#include "world/lists/sect_org_lists.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/npcs.h"

namespace {

using testsupport::Bytes;

std::string RankRecord(int32_t org, int32_t player, uint8_t rank, const std::string& title) {
  return Bytes()
             .u8(35)
             .u32(static_cast<uint32_t>(org))
             .u32(static_cast<uint32_t>(player))
             .u8(rank)
             .u16(static_cast<uint16_t>(title.size()))
             .s +
         title;
}

class RankUnionTest : public GameStageFixture {
 protected:
  void TearDown() override {
    // The record lives for the whole run: the next test starts unranked.
    Dispatch(181, Bytes().u8(35).u32(0).s);
    qel_UnionRankingService = nullptr;
    GameStageFixture::TearDown();
  }
  Tqel_NPC& Statue() {
    const int32_t slot =
        qel_NPCManager->AddNpc(Tqel_RankUnion::kStatueNo, Tqel_RankUnion::kStatueCode, "statue");
    Tqel_NPC& npc = *qel_NPCManager->NpcAt(slot);
    npc.FSprite = Tqel_RankUnion::kStatuePlain;
    return npc;
  }
};

TEST_F(RankUnionTest, TheRankPicksTheStatuePictureAndNoRankPutsItBack) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Tqel_NPC& statue = Statue();
  Tqel_Organization* o = qel_Orgs->GetOrg(qel_Orgs->AddOrg(41));
  o->FOrgId = 41;
  o->FName.Assign("Wolves");
  Dispatch(181, RankRecord(41, 900, 2, "Best"));
  EXPECT_EQ(statue.FSprite, 41390);
  EXPECT_EQ(qel_UnionRankingService, &RankUnion());
  EXPECT_EQ(qel_UnionRankingService->HolderId(), 900);
  EXPECT_EQ(qel_UnionRankingService->ActiveValue(), 41);
  EXPECT_EQ(RankUnion().FOrgName, "Wolves");
  EXPECT_EQ(RankUnion().FTitle, "Best");
  Dispatch(181, RankRecord(41, 900, 1, "Best"));
  EXPECT_EQ(statue.FSprite, 41387);

  // No organisation: everything cleared, the statue plain again.
  Dispatch(181, Bytes().u8(35).u32(0).s);
  EXPECT_EQ(statue.FSprite, 41378);
  EXPECT_EQ(RankUnion().FTitle, "");
  EXPECT_EQ(RankUnion().FOrgName, "");
  EXPECT_EQ(RankUnion().FStatuePicture, 0);
  // A rank of 3 leaves a plain statue alone.
  statue.FSprite = 41380;
  Dispatch(181, RankRecord(41, 900, 3, "x"));
  EXPECT_EQ(statue.FSprite, 41380);
}

TEST_F(RankUnionTest, NoLeaderNoNameTheTitleIsHeldToSixteenBytes) {
  Tqel_Organization* o = qel_Orgs->GetOrg(qel_Orgs->AddOrg(41));
  o->FOrgId = 41;
  o->FName.Assign("Wolves");
  Dispatch(181, RankRecord(41, 0, 1, std::string(20, 'T')));
  EXPECT_EQ(RankUnion().FOrgName, "");
  EXPECT_EQ(RankUnion().FTitle, std::string(16, 'T'));
  EXPECT_EQ(RankUnion().FStatuePicture, 41387) << "no statue NPC on the map: the record keeps it";
  // An organisation not in the list gives no name.
  Dispatch(181, RankRecord(77, 5, 1, "t"));
  EXPECT_EQ(RankUnion().FOrgName, "");
  // A short record ends the message after the organisation id.
  EXPECT_ANY_THROW(Dispatch(181, Bytes().u8(35).u32(41).u32(9).s));
}

// Entering one of the four towns after a ranking record gives the union
// statues 13, 14 and 37 the holder's figure, and the record remembers where
// its statue stands and what it wears.
TEST_F(RankUnionTest, TheTownsUnionStatuesTakeTheRankWhenTheMapIsEntered) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Tqel_Organization* o = qel_Orgs->GetOrg(qel_Orgs->AddOrg(41));
  o->FOrgId = 41;
  o->FName.Assign("Wolves");
  const auto load = [](uint16_t map, std::initializer_list<int16_t> numbers) {
    qel_Mans->MyRole->SetMap(map);
    qel_MapNpcEntries.clear();
    for (int16_t no : numbers) {
      TNpcEntry e;
      e.Code = Tqel_RankUnion::kStatueCode;
      e.NpcNo = no;
      e.X = no;
      e.Y = 2;
      e.ShowFrom[3] = 255;
      qel_MapNpcEntries.push_back(e);
    }
    qel_NPCManager->Clear();
    qel_NPCManager->LoadMapNpcs();
  };
  load(1000, {13});
  const int32_t table = qel_NPCManager->NpcAt(0)->FSprite;
  for (auto [rank, map, figure] :
       {std::tuple{2, 3300, 41390}, std::tuple{1, 8100, 41387}, std::tuple{2, 5000, table}}) {
    Dispatch(181, RankRecord(41, 900, static_cast<uint8_t>(rank), "Best"));
    load(static_cast<uint16_t>(map), {13, 14, 37, 12});
    ASSERT_EQ(qel_NPCManager->FCount, 4);
    for (int32_t slot = 0; slot < 3; ++slot)
      EXPECT_EQ(qel_NPCManager->NpcAt(slot)->FSprite, figure) << map << " slot " << slot;
    if (map == 5000) continue;
    // The last statue loaded, number 12, is the one the record keeps.
    const Tqel_NPC& last = *qel_NPCManager->NpcAt(3);
    EXPECT_EQ(last.FSprite, table);
    EXPECT_EQ(RankUnion().FStatueX, last.FX) << map;
    EXPECT_EQ(RankUnion().FStatueY, last.FY) << map;
    EXPECT_EQ(RankUnion().FStatuePicture, table) << map;
  }
  qel_MapNpcEntries.clear();
}

// Over a union statue the ranked union's name, "-" and the title stand 64 px
// above the name line, in yellow, while the ranking has a holder.
TEST_F(RankUnionTest, TheUnionStatueShowsTheHolderOnlyWhileThereIsOne) {
  ASSERT_NE(qel_NPCManager, nullptr);
  Tqel_Organization* o = qel_Orgs->GetOrg(qel_Orgs->AddOrg(41));
  o->FOrgId = 41;
  o->FName.Assign("Wolves");
  testsupport::TempDir dir;
  const std::string oldShare = qel_SharePath;
  sampledata::WriteFontFiles(dir.str(), 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir.str();
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &renderer;
  plat::Surface screen(400, 300);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  Tqel_NPC& statue = Statue();
  statue.FX = statue.FY = 200;
  statue.FGoodEvil = 1000;  // a white name line, so yellow is the holder's
  const auto yellowAbove = [&] {
    int n = 0;
    for (int32_t y = 54; y < 118; ++y)
      for (int32_t x = 150; x < 400; ++x) n += screen.PixelAt(x, y) == 0xFFE0;
    return n;
  };
  for (auto [player, shown] : {std::tuple{900, true}, std::tuple{0, false}}) {
    Dispatch(181, RankRecord(41, player, 2, "Best"));
    screen.Fill(0);
    statue.DrawLabels(0, 0);
    EXPECT_EQ(yellowAbove() > 0, shown) << player;
  }
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
  qel_SharePath = oldShare;
  ReleaseFonts();
}

}  // namespace
