// The advanced life skills in a running game stage: the tool and rank
// rules, the map item NPCs placed and removed by message 184 and 189, the
// work result of message 189, the timers of message 188 and the tick.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <array>
#include <vector>

#include "app/shell/game_set.h"
#include "features/growth/high_level_skill.h"
#include "features/lifeskills/item_npc_manager.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/pictures/qel_blit.h"
#include "features/lifeskills/life_skill_tables.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/text_test_fixture.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/errors.h"
#include "sampledata/item_npc_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/life_skill_items_writer.h"
#include "testserver/item_npc_answers.h"
#include "windows/command/command_form.h"
#include "gui/qel_input_rules.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form_fixture.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/stall_map_messages.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/text_fireworks.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/morv_form.h"

namespace {

using testsupport::Bytes;

class LifeSkills : public ItemFormFixture {
 protected:
  Tquov_HighLevelSkill& Skill() {
    EXPECT_NE(qel_HighLevelSkill, nullptr);
    return *qel_HighLevelSkill;
  }
  void Advanced(size_t at, uint8_t grade, uint8_t skill, uint16_t level) {
    AdvancedSkillEntry& e = qel_Role1->FAdvancedSkills[at];
    e.Group = grade;
    e.Skill = skill;
    e.Level = level;
  }
  static std::string Campfire(uint32_t id, uint16_t x, uint16_t y, uint8_t food, uint8_t fire) {
    return Bytes().u32(id).u16(x).u16(y).u8(food).u8(fire).s;
  }
  static std::string Area(uint16_t item, int32_t owner, uint16_t id, uint16_t x, uint16_t y,
                          uint8_t op) {
    return Bytes().u16(item).u32(static_cast<uint32_t>(owner)).u16(id).u16(x).u16(y).u8(op).s;
  }
  TMorv_ItemNpcManager& Manager() {
    EXPECT_NE(Morv_ItemNpcManager1, nullptr);
    return *Morv_ItemNpcManager1;
  }
};

TEST_F(LifeSkills, ResourceRankFollowsTheLevelBands) {
  const struct {
    uint16_t level;
    uint8_t rank;
  } cases[] = {{0, 0}, {1, 1}, {29, 6}, {30, 7}, {95, 28}, {96, 29}, {99, 29}, {100, 30}};
  for (const auto& c : cases)
    EXPECT_EQ(Tquov_HighLevelSkill::ResourceRank(c.level), c.rank) << "level " << c.level;
}

TEST_F(LifeSkills, ToolsNeedTheirAdvancedSkillAndUnlistedToolsNone) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  // Without any advanced skill an unlisted tool passes (an empty entry
  // matches it), a listed one does not.
  EXPECT_TRUE(Skill().CanUseTool(45248));
  EXPECT_TRUE(Skill().CanUseTool(45307));
  EXPECT_FALSE(Skill().CanUseTool(45202));
  EXPECT_FALSE(Skill().CanUseTool(45204));
  Advanced(0, 2, lifeskills::kMining, 1);
  Advanced(1, 3, lifeskills::kWeaving, 1);
  Advanced(2, 0, lifeskills::kFishing, 1);
  const struct {
    uint16_t tool;
    bool ok;
  } cases[] = {
      {45201, false}, {45202, true},  {45203, false},  // mining grades 1..3 in order
      {45204, true},                                   // mining, any grade
      {45252, true},  {45253, false},                  // mining grade 2, 3
      {45227, true},                                   // smithing or weaving
      {45233, false},                                  // tailoring group
      {45212, true},  {45318, true},                   // fishing (grade 0)
      {45248, true},  {45250, true},                   // not listed: entry 4 is empty
  };
  for (const auto& c : cases) EXPECT_EQ(Skill().CanUseTool(c.tool), c.ok) << c.tool;
  // Sixteen entries taken: no empty entry is left for an unlisted tool.
  for (size_t i = 3; i < qel_Role1->FAdvancedSkills.size(); ++i) Advanced(i, 1, lifeskills::kCooking, 1);
  EXPECT_FALSE(Skill().CanUseTool(45248));
  EXPECT_TRUE(Skill().CanUseTool(45202));
}

// The basic tools 45401..45440 need a practised basic life skill, which
// message 189 sub-code 37 brings; item use refuses them before it.
TEST_F(LifeSkills, BasicToolsOpenWithTheBasicSkillsTheServerSends) {
  const std::string kRefusal = G("无此进阶技能 无法使用此工具");
  Item(45401, 35, 0, "mining tool");    // position 0: mining (index 5)
  Item(45436, 35, 0, "tailoring tool"); // position 15: tailoring, sword casting or craftsman
  qel_Role1->ClearInventory();
  Give(45401);
  Give(45436);
  auto use = [&](uint16_t code) {
    TakeNotices();
    ShowTab(Tqel_Role::BagOfItem(code));
    for (Tqel_ItemImage* cell : Form().FCells)
      if (GetItemSlotEntry(*cell).ItemCode == code) {
        cell->RightMouseDown(0, 0, 0);
        qel_MenuHandler->ProcessQueues();
        if (qel_Cursor) qel_Cursor->Reset();
        const std::vector<std::string> n = TakeNotices();
        return std::find(n.begin(), n.end(), kRefusal) != n.end();
      }
    ADD_FAILURE() << "no cell holds " << code;
    return false;
  };
  auto basicSkills = [&](std::vector<std::pair<size_t, uint8_t>> levels) {
    std::array<uint8_t, 11> l{};
    for (const auto& [index, level] : levels) l[index] = level;
    Bytes b;
    b.u8(37);
    for (uint8_t v : l) b.u8(v).u32(v * 10u);
    Dispatch(189, b.s);
  };
  qel_Role1->FPermits = {};
  EXPECT_TRUE(use(45401));
  EXPECT_TRUE(use(45436));
  basicSkills({{5, 1}, {7, 3}});
  EXPECT_EQ(qel_Role1->FPermits[5].Level, 1);
  EXPECT_FALSE(use(45401));
  EXPECT_FALSE(use(45436)) << "sword casting is one of the three";
  basicSkills({{1, 2}});
  EXPECT_TRUE(use(45401));
  EXPECT_FALSE(use(45436)) << "craftsman is one of the three";
}

TEST_F(LifeSkills, ToolsFitTheirAreaKindWithinTheirReach) {
  const struct {
    uint16_t tool;
    uint8_t kind;
    bool fits;
  } fits[] = {{45204, 3, true}, {45204, 1, false}, {45302, 1, true}, {45266, 2, true},
              {45214, 4, false}, {45211, 4, false}};
  for (const auto& c : fits)
    EXPECT_EQ(Tquov_HighLevelSkill::ToolFitsArea(c.tool, c.kind), c.fits) << c.tool;

  Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const int32_t ox = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t oy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int32_t sx = own->GetX() - ox, sy = own->GetY() - oy;
  qel_Role1->FToolCode = 45266;  // fishing rod: 180 px
  EXPECT_TRUE(Skill().InWorkRange(sx + 180, sy));
  EXPECT_FALSE(Skill().InWorkRange(sx + 180, sy + 1));
  qel_Role1->FToolCode = 45204;  // pick: 12800
  EXPECT_FALSE(Skill().InWorkRange(sx + 114, sy));
  qel_Role1->FToolCode = 0;
  EXPECT_TRUE(Skill().InWorkRange(sx + 5000, sy));
}

TEST_F(LifeSkills, WorkJingDependsOnArmStrengthAndConstitution) {
  qel_Role1->FArmStrength = 20;
  qel_Role1->FConstitution = 20;
  qel_Role1->FJing = 24;
  EXPECT_FALSE(Skill().HasWorkJing());
  qel_Role1->FJing = 25;
  EXPECT_TRUE(Skill().HasWorkJing());
}

TEST_F(LifeSkills, SeedsNeedTheRankOfTheirFarmingEntry) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  EXPECT_FALSE(Skill().ResourceRankAllows(1, lifeskills::kFarming, 1));
  Advanced(3, 1, lifeskills::kFarming, 30);  // rank 7
  EXPECT_TRUE(Skill().CanPlant(7, lifeskills::kFarming, 1));
  EXPECT_FALSE(Skill().CanPlant(8, lifeskills::kFarming, 1));
  EXPECT_FALSE(Skill().CanPlant(1, lifeskills::kFarming, 2));
}

TEST_F(LifeSkills, AdvancedBooksDecodeTheirSkillGradeAndBand) {
  const struct {
    uint16_t item;
    uint8_t skill, grade, band;
  } cases[] = {{58679, lifeskills::kSmithing, 1, 4}, {58685, lifeskills::kSmithing, 1, 10},
               {58686, lifeskills::kSmithing, 2, 4}, {58793, lifeskills::kCooking, 0, 10},
               {58810, lifeskills::kFishing, 0, 10}, {58811, lifeskills::kMining, 1, 1},
               {58900, lifeskills::kFarming, 3, 10}};
  for (const auto& c : cases) {
    lifeskills::TBookBand b;
    ASSERT_TRUE(lifeskills::DecodeAdvancedBook(c.item, b)) << c.item;
    EXPECT_EQ(b.Skill, c.skill) << c.item;
    EXPECT_EQ(b.Grade, c.grade) << c.item;
    EXPECT_EQ(b.Band, c.band) << c.item;
  }
  int skill = 0, grade = 0;
  ASSERT_TRUE(lifeskills::DecodePracticeBook(63191, skill, grade));
  EXPECT_EQ(skill, 5);
  EXPECT_EQ(grade, 10);
  ASSERT_TRUE(lifeskills::DecodePracticeBook(63402 + 75, skill, grade));
  EXPECT_EQ(skill, 0);
  EXPECT_FALSE(lifeskills::DecodePracticeBook(63512, skill, grade));
}

TEST_F(LifeSkills, ASmithingBookPractisesOnlyWithinItsBand) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  Advanced(0, 1, lifeskills::kSmithing, 90);
  qel_Role1->FJing = 100;
  TakeNotices();
  Skill().PracticeAdvancedBook(58685);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("修练书的等级不符")});
  EXPECT_TRUE(Sent().empty());
  Advanced(0, 1, lifeskills::kSmithing, 91);
  Skill().PracticeAdvancedBook(58685);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(6).u8(1).u8(lifeskills::kSmithing).s});
}

// ------------------------------------------------------------ item NPCs

TEST_F(LifeSkills, ACampfireSentTwiceStaysOneAndGoesByItsId) {
  Dispatch(184, Bytes().u8(20).raw(Campfire(501, 1000, 900, 0, 1)).raw(Campfire(502, 1200, 900, 3, 0)).s);
  Dispatch(184, Bytes().u8(20).raw(Campfire(501, 1000, 900, 0, 1)).s);
  Dispatch(184, Bytes().u8(21).u32(501).u16(1000).u16(900).s);
  EXPECT_EQ(Manager().FCount, 2);
  const TMorv_ItemNpc* fire = ItemNpcOf(501, kItemNpcCampfire);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->FKind, 255) << "food 0 means none";
  EXPECT_EQ(fire->FStage, 3);
  EXPECT_EQ(fire->FX, 1000 - 52);
  // Removing the highest slot lowers the high-water mark to the next one.
  Dispatch(184, Bytes().u8(25).u32(502).s);
  EXPECT_EQ(Manager().FCount, 1);
  EXPECT_EQ(Manager().FHighWater, 1);
  Dispatch(184, Bytes().u8(25).u32(501).s);
  EXPECT_EQ(Manager().FHighWater, 0);
}

TEST_F(LifeSkills, ANegativeCampfireIdEndsTheMessage) {
  // The record before the negative id is placed, the one after it is not.
  EXPECT_THROW(Dispatch(184, Bytes()
                                 .u8(20)
                                 .raw(Campfire(601, 1000, 900, 2, 1))
                                 .raw(Campfire(0xFFFFFFF0u, 1100, 900, 2, 1))
                                 .raw(Campfire(603, 1200, 900, 2, 1))
                                 .s),
               ERangeError);
  EXPECT_NE(ItemNpcOf(601, kItemNpcCampfire), nullptr);
  EXPECT_EQ(ItemNpcOf(603, kItemNpcCampfire), nullptr);
  EXPECT_EQ(Manager().FCount, 1);
  // The fire and food changes refuse a negative id too.
  EXPECT_THROW(Dispatch(184, Bytes().u8(23).u32(0xFFFFFFFFu).u8(1).s), ERangeError);
  EXPECT_THROW(Dispatch(184, Bytes().u8(24).u32(0x80000000u).u8(3).s), ERangeError);
  Dispatch(184, Bytes().u8(24).u32(601).u8(0).s);
  EXPECT_EQ(ItemNpcOf(601, kItemNpcCampfire)->FKind, 255) << "food 0 means none";
}

TEST_F(LifeSkills, ASandCastleIsUpdatedInPlaceAndAShortRecordEndsTheMessage) {
  const std::string castle = Bytes().u32(77).u16(600).u16(700).u8(2).u8(40).s;
  Dispatch(184, Bytes().u8(90).raw(castle).s);
  Dispatch(184, Bytes().u8(90).raw(castle).s);
  EXPECT_EQ(Manager().FCount, 1);
  EXPECT_EQ(ItemNpcOf(77, kItemNpcSandCastle)->FStage, 2);
  Dispatch(184, Bytes().u8(91).u32(77).u8(55).s);
  EXPECT_EQ(ItemNpcOf(77, kItemNpcSandCastle)->FStage, 3);
  EXPECT_EQ(ItemNpcOf(77, kItemNpcSandCastle)->FDelta, 15);
  // A record cut short is refused before it changes anything.
  EXPECT_THROW(Dispatch(184, Bytes().u8(91).u16(77).s), ERangeError);
  EXPECT_EQ(ItemNpcOf(77, kItemNpcSandCastle)->FState, 55);
}

// The growth stage follows the progress the server sends, at the bounds of
// each step; a progress above 120 keeps the stage it had.
TEST_F(LifeSkills, ASandCastleGrowsByItsProgressBounds) {
  Dispatch(184, Bytes().u8(90).u32(78).u16(600).u16(700).u8(2).u8(0).s);
  const struct {
    uint8_t progress, stage;
  } cases[] = {{20, 1}, {21, 2}, {40, 2}, {41, 3}, {60, 3}, {61, 4},
               {80, 4}, {81, 5}, {99, 5}, {100, 6}, {120, 6}, {121, 6}, {0, 1}, {200, 1}};
  for (const auto& c : cases) {
    Dispatch(184, Bytes().u8(91).u32(78).u8(c.progress).s);
    EXPECT_EQ(ItemNpcOf(78, kItemNpcSandCastle)->FStage, c.stage) << int{c.progress};
  }
}

TEST_F(LifeSkills, AnotherPlayersWishLeavesTheOwnWishItems) {
  Item(58108, 18, 0, "wish");
  Give(58108, 0, 200);
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  Dispatch(184, Bytes().u8(162).u16(map).u16(800).u16(900).u16(0).s);
  ASSERT_NE(ItemNpcOf(map, kItemNpcXmasTree), nullptr);
  EXPECT_EQ(ItemNpcOf(map, kItemNpcXmasTree)->FDelta, 301) << "no light show";
  Dispatch(184, Bytes().u8(163).u32(99).raw("hi").s);
  EXPECT_EQ(qel_Role1->CountItemEntries(58108), 1);
  EXPECT_EQ(ItemNpcOf(map, kItemNpcXmasTree)->FDelta, 1) << "the wish restarts the show";
  Dispatch(184, Bytes().u8(163).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).raw("me").s);
  EXPECT_EQ(qel_Role1->CountItemEntries(58108), 0);
}

// The Christmas tree's lights: a new pattern at every second frame, a
// sweep of three lights along the numbers, nothing once the show is over.
TEST_F(LifeSkills, TheTreesLightsChangeAtEachWrapAndASweepRunsAlongTheNumbers) {
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  Dispatch(184, Bytes().u8(162).u16(map).u16(800).u16(900).u16(10).s);
  TMorv_ItemNpc* tree = ItemNpcOf(map, kItemNpcXmasTree);
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->FLitList.empty());
  for (int step = 0; step < 2; ++step) {
    qel_NowTime += 200;
    Manager().Tick();
  }
  EXPECT_FALSE(tree->FLitList.empty()) << "the wrap drew a pattern";
  EXPECT_EQ(tree->FFrameInterval, tree->FSweep ? 40 : 150);
  for (int k = 0; k < 300; ++k) {
    tree->FSweep = false;
    tree->NewLightPattern();
    ASSERT_FALSE(tree->FLitList.empty());
    ASSERT_LE(tree->FLitList.size(), 39u);
    for (uint8_t light : tree->FLitList) ASSERT_TRUE(light >= 1 && light <= 39);
    if (tree->FSweep) {
      ASSERT_EQ(tree->FLitList, std::vector<uint8_t>{uint8_t(tree->FSweepDir ? 39 : 1)});
    }
  }
  const struct {
    bool down;
    uint8_t first;
    std::vector<uint8_t> next;  // empty: the sweep ends
  } steps[] = {{false, 1, {2, 3, 4}}, {false, 39, {40, 41, 42}}, {false, 40, {}},
               {true, 39, {38, 39, 40}}, {true, 2, {1, 2, 3}}, {true, 1, {}}};
  for (const auto& s : steps) {
    tree->FSweep = true;
    tree->FSweepDir = s.down;
    tree->FLitList = {s.first, uint8_t(s.first + 1)};
    tree->SweepStep();
    EXPECT_EQ(tree->FSweep, !s.next.empty()) << int(s.first);
    if (!s.next.empty()) {
      EXPECT_EQ(tree->FLitList, s.next) << int(s.first);
    }
  }
  // The show is over at 300 seconds: the lights stay as they are.
  tree->FDelta = 300;
  tree->FSweep = false;
  tree->FLitList = {7};
  for (int step = 0; step < 4; ++step) {
    qel_NowTime += 200;
    Manager().Tick();
  }
  EXPECT_EQ(tree->FLitList, std::vector<uint8_t>{7});
}

// The wishes and the finished sand castles are told in the chat log's
// system channel, with the name of a player in the online list.
TEST_F(LifeSkills, WishesAndFinishedCastlesGoToTheSystemChannelByName) {
  AddPlayer(99, G("小明"));
  FreeTextFireworks();
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  Dispatch(184, Bytes().u8(162).u16(map).u16(800).u16(900).u16(0).s);
  const size_t before = qel_NoteForm->FMessages.size();
  Dispatch(184, Bytes().u8(163).u32(99).raw(G("平安")).s);
  Dispatch(184, Bytes().u8(163).u32(98).raw("hi").s);
  ASSERT_EQ(qel_NoteForm->FMessages.size(), before + 2);
  EXPECT_NE(qel_NoteForm->FMessages[before].find(G("<圣诞心愿>小明:平安")), std::string::npos);
  EXPECT_NE(qel_NoteForm->FMessages[before + 1].find(G("<圣诞心愿>:hi")), std::string::npos)
      << "a wisher not online has no name";
  // Each wish goes up as a small text firework over the tree's middle: a
  // show of its bytes anchored 185 left of and 260 above the point.
  const TMorv_ItemNpc& tree = *ItemNpcOf(map, kItemNpcXmasTree);
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot);
    const TMorv_LetCharFire* show = TextFireworkSlots.Show[static_cast<size_t>(slot)].get();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->FSizeClass, 1);
    EXPECT_GE(show->FColourKind, 1);
    EXPECT_LE(show->FColourKind, 6);
    const int32_t x = show->FAnchorX + 185, y = show->FAnchorY + 260;
    EXPECT_TRUE(x >= tree.FX + 85 && x < tree.FX + 115) << x;
    EXPECT_TRUE(y >= tree.FY + 270 && y < tree.FY + 330) << y;
  }
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 4) << "平安";
  EXPECT_EQ(TextFireworkSlots.TextLength[1], 2) << "hi";
  EXPECT_EQ(TextFireworkSlots.Running, 1);
  // The ten slots are shared: with all taken a wish still goes to the log.
  for (int k = 0; k < 9; ++k) Dispatch(184, Bytes().u8(163).u32(98).raw("w" + std::to_string(k)).s);
  EXPECT_EQ(TextFireworkSlots.TextLength[9], 2) << "w7";
  EXPECT_EQ(qel_NoteForm->FMessages.size(), before + 11);
  FreeTextFireworks();
  // A castle of 250 counts as 2; one whose builder is not online is not told.
  Dispatch(184, Bytes().u8(95).u32(99).u32(250).s);
  Dispatch(184, Bytes().u8(95).u32(98).u32(900).s);
  ASSERT_EQ(qel_NoteForm->FMessages.size(), before + 12);
  EXPECT_NE(qel_NoteForm->FMessages.back().find(G("<沙堡讯息>小明堆好沙堡，目前组织累计沙堡数为2个")),
            std::string::npos);
}

TEST_F(LifeSkills, ResourceAreasCoverTheirCellsUntilTheyClose) {
  Dispatch(189, Bytes().u8(2).raw(Area(59040, 12, 31, 1600, 1600, 1)).s);
  const TMorv_ItemNpc* mine = ItemNpcOf(31, kItemNpcResourceArea);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->FState, 3) << "variant 2 is a mine";
  EXPECT_EQ(mine->FKind, 2);
  EXPECT_TRUE(Manager().IsResourceCell(100, 100));
  EXPECT_TRUE(Manager().IsResourceCell(104, 101));
  EXPECT_FALSE(Manager().IsResourceCell(105, 100));
  EXPECT_TRUE(Manager().IsSpotTaken(mine->FX + 30, mine->FY + 40));
  // Closing the area the own role works in stops the work.
  qel_Role1->FResourceZoneId = 31;
  TakeNotices();
  Dispatch(189, Bytes().u8(2).raw(Area(59040, 12, 31, 1600, 1600, 2)).s);
  EXPECT_EQ(ItemNpcOf(31, kItemNpcResourceArea), nullptr);
  EXPECT_FALSE(Manager().IsResourceCell(100, 100));
  EXPECT_EQ(Skill().WorkState(), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你的工作区已被回收了")});
}

TEST_F(LifeSkills, AMapChangeFreesTheManager) {
  Dispatch(184, Bytes().u8(20).raw(Campfire(5, 100, 100, 1, 0)).s);
  ASSERT_NE(Morv_ItemNpcManager1, nullptr);
  Dispatch(8, Bytes().u16(2000).u16(100).u16(100).u8(4).s);
  EXPECT_EQ(Morv_ItemNpcManager1, nullptr);
}

// ------------------------------------------------------- work results

TEST_F(LifeSkills, AWorkResultPutsTheProductInTheBagAndRaisesTheSkill) {
  Item(59035, 18, 0, "ore");
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  Advanced(4, 1, lifeskills::kMining, 10);
  TakeNotices();
  Dispatch(189, Bytes().u8(6).u16(59035).u8(2).u8(1).u8(lifeskills::kMining).u8(11).u32(300).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(59035) > 0, true);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[4].Level, 11);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[4].Value, 300);
  EXPECT_EQ(Skill().FLastUpdatedEntry, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("得到 ore")});
  // A body cut short is refused before any change.
  EXPECT_THROW(Dispatch(189, Bytes().u8(6).u16(59035).u8(12).s), ERangeError);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[4].Level, 11);
}

TEST_F(LifeSkills, AnEmptyCatchGrumblesAndStillUpdatesTheSkill) {
  for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
  Advanced(0, 0, lifeskills::kFishing, 5);
  // The area click records the kind of the water being fished.
  Dispatch(189, Bytes().u8(2).raw(Area(59505, qel_Role1->FRoleId, 40, 500, 500, 1)).s);
  Skill().FWorkKind = ItemNpcOf(40, kItemNpcResourceArea)->FState;
  TakeNotices();
  Dispatch(189, Bytes().u8(6).u16(0).u8(0).u8(0).u8(lifeskills::kFishing).u8(6).u32(1).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("鱼都不吃饵,等到快睡着...")});
  EXPECT_EQ(qel_Role1->FAdvancedSkills[0].Level, 6);
}

// The practice result (189 sub 19): a product comes with its count; a
// count of 0 answers a practice compose, told by what rose; without a
// compose under way it is a failed compose.
TEST_F(LifeSkills, APracticeResultTellsWhatRoseOrThatTheComposeFailed) {
  Item(61550, 18, 0, "锤");
  const auto result = [](uint8_t count, uint8_t level, int32_t exp) {
    return Bytes()
        .u8(19)
        .u16(61550)
        .u16(7)
        .u8(count)
        .u8(2)
        .u8(lifeskills::kSmithing)
        .u8(level)
        .u32(static_cast<uint32_t>(exp));
  };
  struct Case {
    const char* name;
    bool composing;
    uint8_t count, level;
    int32_t exp;
    std::vector<const char*> notices;
    uint16_t levelAfter;
    int32_t expAfter;
  };
  const Case cases[] = {
      {"a product", false, 2, 41, 900, {"得到 锤"}, 41, 900},
      {"no compose under way", false, 0, 41, 900, {"合成失败"}, 40, 500},
      {"level and experience rose", true, 0, 42, 900, {"等级上升2", "经验值上升400"}, 42, 900},
      {"nothing rose", true, 0, 40, 500, {"练习技能"}, 40, 500},
      {"experience unknown", true, 0, 40, -1, {"练习技能"}, 40, -1},
      {"at the top level", true, 0, 100, 900, {"技能等级已是最高级，无需再练习"}, 40, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : qel_Role1->FAdvancedSkills) e = AdvancedSkillEntry{};
    Advanced(3, 2, lifeskills::kSmithing, 40);
    qel_Role1->FAdvancedSkills[3].Value = 500;
    qel_Role1->ClearInventory();
    // A practice compose of the recipe window stamps the cursor.
    qel_Cursor->ComposeStamp = c.composing ? qel_NowTime : 0;
    TakeNotices();
    Dispatch(189, result(c.count, c.level, c.exp).s);
    std::vector<std::string> want;
    for (const char* n : c.notices) want.push_back(G(n));
    EXPECT_EQ(TakeNotices(), want);
    EXPECT_EQ(qel_Role1->FAdvancedSkills[3].Level, c.levelAfter);
    EXPECT_EQ(qel_Role1->FAdvancedSkills[3].Value, c.expAfter);
    EXPECT_EQ(qel_Role1->CountItemEntries(61550), c.count);
    EXPECT_EQ(qel_Cursor->ComposeStamp, 0u) << "the compose is answered";
  }
  // A product without the grade and skill fields changes no entry; a body
  // cut inside those fields, or before the count, changes nothing at all.
  Dispatch(189, Bytes().u8(19).u16(61550).u16(7).u8(1).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(61550), 1);
  EXPECT_EQ(qel_Role1->FAdvancedSkills[3].Level, 40);
  qel_Role1->ClearInventory();
  TakeNotices();
  EXPECT_THROW(Dispatch(189, Bytes().u8(19).u16(61550).u16(7).u8(1).u8(2).u8(7).s), ERangeError);
  EXPECT_THROW(Dispatch(189, Bytes().u8(19).u16(61550).u16(7).s), ERangeError);
  EXPECT_EQ(qel_Role1->CountItemEntries(61550), 0);
  EXPECT_TRUE(TakeNotices().empty());
}

// --------------------------------------------------------------- timers

TEST_F(LifeSkills, ATimerAsksOnceAndAgainOnlyAfterTheRetryTime) {
  Dispatch(188, Bytes().u8(91).u8(2).u8(1).s);
  EXPECT_EQ(Skill().FBonus[3], 200) << "timer 2 lifts the moon defence";
  qel_NowTime += 1200000;
  Sent();
  Skill().Tick();
  const std::string request = Bytes().u8(158).u8(74).u8(2).u8(2).s;
  EXPECT_EQ(Sent(), std::vector<std::string>{request});
  qel_NowTime += 20;
  Skill().Tick();
  EXPECT_TRUE(Sent().empty()) << "not every frame";
  qel_NowTime += 5000;
  Skill().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{request});
  Dispatch(188, Bytes().u8(91).u8(2).u8(0).s);
  EXPECT_EQ(Skill().FBonus[3], 0);
  qel_NowTime += 10000;
  Skill().Tick();
  EXPECT_TRUE(Sent().empty());
}

// The tool in use comes as its item code: the notice and the reminder
// every ten minutes name it; code 0 ends both.
TEST_F(LifeSkills, TheToolInUseIsNamedByItsCodeUntilCodeZero) {
  Item(45201, 30, 0, "铁镐");
  TakeNotices();
  Dispatch(188, Bytes().u8(55).u16(45201).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("铁镐 使用中")});
  qel_NowTime += 600001;
  Skill().Tick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("铁镐 使用中")});
  Dispatch(188, Bytes().u8(55).u16(0).s);
  qel_NowTime += 600001;
  Skill().Tick();
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(LifeSkills, ASlot7EffectEndsAfterHalfAnHourWithItsRequestAndText) {
  Dispatch(188, Bytes().u8(95).u8(7).u8(1).s);
  Dispatch(188, Bytes().u8(95).u8(14).u8(1).s);
  qel_NowTime += 1799999;
  Sent();
  Skill().Tick();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  TakeNotices();
  Skill().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(80).u8(7).u8(2).raw(std::string(5, '\0')).s});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("战斗狼烟药效结束")});
}

// The defence pills (188/91) and the timed effects (188/95) tell their
// start and end; the hearts exclude one another; the large pill's
// deadline (188/98) is told as a date.
TEST_F(LifeSkills, PillsAndTimedEffectsTellTheirStartAndEnd) {
  const struct {
    uint8_t sub, index, state;
    const char* text;  // nullptr: nothing shown
  } cases[] = {
      {91, 1, 1, "烈日丹药效开始 日防加200"},
      {91, 1, 0, "烈日丹药效结束"},
      {91, 3, 1, "星梦丹药效开始 星防加200"},
      {91, 4, 1, "寒冰丹药效开始 冰防加200"},
      {91, 4, 2, "寒冰丹药效结束"},
      {91, 5, 1, nullptr},
      {95, 1, 1, "自修加倍丹药效开始"},
      {95, 13, 1, "自修加倍丹(大)药效开始"},
      {95, 15, 1, "无极铠卷开始使用"},
      {95, 15, 0, "无极铠卷结束使用"},
      {95, 16, 1, nullptr},
      {95, 17, 0, nullptr},
      {95, 18, 1, nullptr},
  };
  TakeNotices();
  for (const auto& c : cases) {
    Dispatch(188, Bytes().u8(c.sub).u8(c.index).u8(c.state).s);
    const std::vector<std::string> want =
        c.text ? std::vector<std::string>{G(c.text)} : std::vector<std::string>{};
    EXPECT_EQ(TakeNotices(), want) << int(c.sub) << " " << int(c.index) << " " << int(c.state);
  }
  EXPECT_EQ(Skill().FBonus[5], 200) << "pill 3 lifts the star defence";
  EXPECT_EQ(Skill().FBonus[1], 0) << "pill 1 started and ended";
  EXPECT_EQ(Skill().FBonus[7], 0) << "pill 4 lifts none";

  // Effect 3 starting while effect 5 runs stops effect 5's clock.
  Dispatch(188, Bytes().u8(95).u8(5).u8(1).s);
  ASSERT_NE(Skill().FTimedSlots[4].Start, 0u);
  Dispatch(188, Bytes().u8(95).u8(3).u8(1).s);
  EXPECT_EQ(Skill().FTimedSlots[4].Start, 0u);
  EXPECT_NE(Skill().FTimedSlots[2].Start, 0u);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("涌泉之心药效开始"), G("圣洁之心药效开始")}));

  uint64_t bits = 0;
  const double days = 2.0;
  std::memcpy(&bits, &days, sizeof bits);
  Dispatch(188, Bytes().u8(98).i64(bits).s);
  const std::vector<std::string> told = TakeNotices();
  ASSERT_EQ(told.size(), 1u);
  const std::string head = G("自修加倍丹(大)期限至");
  ASSERT_EQ(told[0].substr(0, head.size()), head);
  // "YYYY-MM-DD hh:mm:ss"
  const std::string date = told[0].substr(head.size());
  ASSERT_EQ(date.size(), 19u) << date;
  EXPECT_EQ(date[4], '-');
  EXPECT_EQ(date[13], ':');
  EXPECT_NE(Skill().FTimedSlots[12].Start, 0u);
}

TEST_F(LifeSkills, BonusLevelsIgnoreUnknownKindsAndAnOddTrailingByte) {
  Skill().SetBonusLevels(Bytes().u8(1).u8(5).u8(9).u8(9).u8(4).u8(2).u8(3).s);
  EXPECT_EQ(Skill().FBonusLevels[0], 5);
  EXPECT_EQ(Skill().FBonusLevels[3], 2);
  EXPECT_EQ(Skill().FBonusLevels[2], 0);
}

}  // namespace

namespace {

// The item NPCs drawn through the map's draw list from the sample pictures.
class ItemNpcDrawing : public LifeSkills {
 protected:
  void SetUp() override {
    LifeSkills::SetUp();
    sampledata::WriteItemNpcArchive2(dir_.str());
    sampledata::WriteMrg(dir_.str() + "pic/ItemNpc1.mrg", sampledata::ItemNpcArchive1Entries());
    if (!qel_FrameBuffer.FPixels) qel_FrameBuffer.SetSize(800, 600);
  }
  uint16_t Pixel(int32_t mapX, int32_t mapY) const {
    const int32_t x = mapX - qel_MapCtrl->FViewX, y = mapY - qel_MapCtrl->FViewY;
    return qel_FrameBuffer.FPixels[static_cast<size_t>(y) * qel_FrameBuffer.FWidth + x];
  }
};

TEST_F(ItemNpcDrawing, TheLowerObjectCoversTheHigherAndTheMouseHoversTheTopOne) {
  ASSERT_NE(qel_MapCtrl, nullptr);
  const Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const int32_t bx = own->GetX(), by = own->GetY();
  // A sand castle (stage 3) and, in front of it, the own role's seed field.
  Dispatch(184, Bytes().u8(90).u32(77).u16(static_cast<uint16_t>(bx + 40)).u16(static_cast<uint16_t>(by + 146))
                    .u8(2).u8(60).s);
  Dispatch(189, Bytes().u8(2).raw(Area(sampledata::kFieldProduct, qel_Role1->FRoleId, 31,
                                       static_cast<uint16_t>(bx + 50), static_cast<uint16_t>(by + 110), 1)).s);
  ASSERT_EQ(ItemNpcOf(31, kItemNpcResourceArea)->FState, 4);
  qel_MenuHandler->MouseX = -100;
  qel_MapCtrl->DrawWorld();
  // Castle body: (15..115, 80..146) of its picture at (bx, by).
  EXPECT_EQ(Pixel(bx + 100, by + 130), sampledata::kSandCastleColour) << "the castle alone";
  EXPECT_EQ(Pixel(bx + 40, by + 100), sampledata::kFieldSoilColour) << "the field in front";
  // The mouse on the castle alone hovers it, on the overlap the field.
  qel_MenuHandler->MouseX = bx + 100 - qel_MapCtrl->FViewX;
  qel_MenuHandler->MouseY = by + 130 - qel_MapCtrl->FViewY;
  qel_MenuHandler->Hovered = nullptr;
  qel_MapCtrl->DrawWorld();
  EXPECT_EQ(qel_MenuHandler->Hovered, ItemNpcOf(77, kItemNpcSandCastle));
  qel_MenuHandler->MouseX = bx + 40 - qel_MapCtrl->FViewX;
  qel_MenuHandler->MouseY = by + 100 - qel_MapCtrl->FViewY;
  qel_MenuHandler->Hovered = nullptr;
  qel_MapCtrl->DrawWorld();
  EXPECT_EQ(qel_MenuHandler->Hovered, ItemNpcOf(31, kItemNpcResourceArea));
}

// A campfire's fire and food are frames cut from strips, drawn keyed every
// frame: the frame shows exactly what the keyed blit of those rectangles
// of the pictures gives, and the mouse hovers the fire over a drawn pixel
// of the frame and not over a key pixel of it.
TEST_F(ItemNpcDrawing, ACampfiresFramesAreTheKeyedBlitsOfTheirRectanglesAndHoverTheirPixels) {
  ASSERT_NE(qel_MapCtrl, nullptr);
  const int32_t vx = qel_MapCtrl->FViewX, vy = qel_MapCtrl->FViewY;
  Dispatch(184, Bytes().u8(20).u32(904).u16(static_cast<uint16_t>(vx + 300))
                    .u16(static_cast<uint16_t>(vy + 200)).u8(3).u8(1).s);
  TMorv_ItemNpc* fire = ItemNpcOf(904, kItemNpcCampfire);
  ASSERT_NE(fire, nullptr);
  qel_NowTime += 1000;
  Morv_ItemNpcManager1->Tick();
  const Tqel_Mem8bit* flames = Manager().Picture("mfire");
  const Tqel_Mem8bit* food = Manager().Picture("gfish");
  ASSERT_NE(flames, nullptr);
  ASSERT_NE(food, nullptr);
  ASSERT_TRUE(flames->FTransparent);
  qel_MenuHandler->MouseX = -100;
  qel_MapCtrl->DrawWorld();
  const std::vector<uint16_t> shown(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
  // The same frame without the fire's pictures, and the per-pixel keyed
  // blits of them onto it.
  const uint8_t state = fire->FState, kind = fire->FKind;
  fire->FState = 255;
  fire->FKind = 0;
  qel_MapCtrl->DrawWorld();
  fire->FState = state;
  fire->FKind = kind;
  std::vector<uint16_t> expected(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
  const std::vector<uint16_t> bare = expected;
  const auto blit = [&](const Tqel_Mem8bit& pic, const plat::TRect& rect, int32_t dx, int32_t dy) {
    plat::TRect r;
    ASSERT_TRUE(plat::IntersectRect(r, rect, pic.Bounds()));
    const int32_t x = fire->FX - vx + dx, y = fire->FY - vy + dy;
    BlitKeyed565(pic.FPixels, expected.data(), r, x, y, pic.FKeyColor, pic.FPitch, 800 * 2);
  };
  blit(*flames, fire->FSrcRect, 0, 48);
  blit(*food, fire->FSrcRect2, -20, -30);
  int differing = 0, drawn = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    differing += shown[i] != expected[i];
    drawn += expected[i] != bare[i];
  }
  EXPECT_EQ(differing, 0);
  ASSERT_GT(drawn, 100);
  // Over the fire's frame: a drawn pixel hovers it, a key pixel does not.
  const plat::TRect r = fire->FSrcRect;
  int32_t hitX = -1, hitY = -1, keyX = -1, keyY = -1;
  for (int32_t y = r.Top; y < std::min(r.Bottom, flames->FHeight); ++y)
    for (int32_t x = r.Left; x < std::min(r.Right, flames->FWidth); ++x) {
      const bool key = flames->FPixels[y * flames->FWidth + x] == flames->FKeyColor;
      // Away from the food, which lies over the fire's top left.
      if (x - r.Left < 40 || y - r.Top < 40) continue;
      if (key && keyX < 0) keyX = x - r.Left, keyY = y - r.Top;
      if (!key && hitX < 0) hitX = x - r.Left, hitY = y - r.Top;
    }
  ASSERT_GE(hitX, 0);
  const int32_t fx = fire->FX - vx, fy = fire->FY - vy + 48;
  qel_MenuHandler->MouseX = fx + hitX;
  qel_MenuHandler->MouseY = fy + hitY;
  qel_MenuHandler->Hovered = nullptr;
  qel_MapCtrl->DrawWorld();
  EXPECT_EQ(qel_MenuHandler->Hovered, fire);
  if (keyX >= 0) {
    qel_MenuHandler->MouseX = fx + keyX;
    qel_MenuHandler->MouseY = fy + keyY;
    qel_MenuHandler->Hovered = nullptr;
    qel_MapCtrl->DrawWorld();
    EXPECT_NE(qel_MenuHandler->Hovered, fire);
  }
}

// The bar's shortcut slots dragged with the mouse onto a campfire on the
// map: the drag ends either way; bag-4 food goes on the grill and leaves
// the slot, anything else stays bound with nothing asked.
TEST_F(ItemNpcDrawing, AShortcutDroppedOnACampfireEndsItsDragAndRoastsOnlyBag4Food) {
  constexpr uint16_t kChicken = 44053, kScroll = 28314;
  Item(kChicken, 34, 0, "鸡");
  Item(kScroll, 30, 0, "卷");
  ASSERT_EQ(Tqel_Role::BagOfItem(kChicken), 4);
  ASSERT_NE(Tqel_Role::BagOfItem(kScroll), 4);
  qel_Role1->ClearInventory();
  for (auto& slot : qel_Role1->FShortcuts) slot = ShortcutSlot{};
  Give(kChicken, 7, 50);
  Give(kScroll);
  for (const auto& [code, n] : {std::pair{kChicken, 0}, std::pair{kScroll, 1}}) {
    const int b = Tqel_Role::BagOfItem(code);
    const BagEntry* bag = qel_Role1->Bag(b);
    int at = 0;
    while (bag[static_cast<size_t>(at)].ItemCode != code) ++at;
    qel_Role1->SetShortcutSlot(n, b, at);
  }
  const auto Slot = [](int n) -> Tqel_Image& {
    return *qel_ControlForm->FShortcutSlots[static_cast<size_t>(n)];
  };
  const auto SlotCode = [](int n) { return qel_Role1->FShortcuts[static_cast<size_t>(n)].ItemCode; };
  ASSERT_EQ(SlotCode(0), kChicken);
  ASSERT_EQ(SlotCode(1), kScroll);
  // A big fire with fish, clear of the own man.
  Dispatch(184, Bytes().u8(20).u32(903).u16(200).u16(200).u8(3).u8(0).s);
  TMorv_ItemNpc* fire = ItemNpcOf(903, kItemNpcCampfire);
  ASSERT_NE(fire, nullptr);
  // The fire's first animation step picks its frame.
  qel_NowTime += 1000;
  Morv_ItemNpcManager1->Tick();
  Sent();
  // Pressed on the slot of the bar as the frame shows it, released over
  // the campfire as the next frame shows the map.
  const auto dragToFire = [&](int n) {
    qel_MenuHandler->SetMousePos(190 + 42 * n + 18, 600 - 62 + 18);
    qel_MenuHandler->UpdateHoverEvents();
    qel_MenuHandler->PaintAll();
    ASSERT_EQ(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(&Slot(n)));
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, TShiftState(), qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
    ASSERT_TRUE(Slot(n).Dragging);
    qel_MenuHandler->UpdateHoverEvents();
    qel_MapCtrl->DrawWorld();
    qel_MenuHandler->SetMousePos(fire->FX + 48 - qel_MapCtrl->FViewX, fire->FY + 90 - qel_MapCtrl->FViewY);
    qel_MenuHandler->UpdateHoverEvents();
    qel_MapCtrl->DrawWorld();
    ASSERT_EQ(qel_MenuHandler->Hovered, static_cast<Tqel_HoverTarget*>(fire));
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, TShiftState(), qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
    EXPECT_FALSE(Slot(n).Dragging);
  };
  dragToFire(1);
  EXPECT_TRUE(Slot(1).DragDisabled) << "the drag is switched off";
  EXPECT_EQ(SlotCode(1), kScroll) << "the scroll stays on its slot";
  EXPECT_TRUE(Sent().empty());
  const ShortcutSlot chicken = qel_Role1->FShortcuts[0];
  dragToFire(0);
  EXPECT_TRUE(Slot(0).DragDisabled);
  EXPECT_EQ(SlotCode(0), 0) << "the food left the slot";
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(152)
                                                 .u8(20)
                                                 .u32(903)
                                                 .u16(kChicken)
                                                 .u16(chicken.Value)
                                                 .u8(chicken.Grade)
                                                 .s});
  EXPECT_EQ(chicken.Grade, 50);
}

TEST_F(ItemNpcDrawing, AClickOnTheOwnFieldStartsItsWorkAndTheResultFillsTheBag) {
  Item(sampledata::kFieldProduct, 34, 0, "seed");
  const Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const int32_t bx = own->GetX(), by = own->GetY();
  Dispatch(189, Bytes().u8(2).raw(Area(sampledata::kFieldProduct, qel_Role1->FRoleId, 31,
                                       static_cast<uint16_t>(bx + 50), static_cast<uint16_t>(by + 40), 1)).s);
  qel_Role1->FToolCode = 0;
  qel_Role1->FJing = 100;
  qel_MenuHandler->MouseX = -100;
  qel_MapCtrl->DrawWorld();
  qel_MenuHandler->MouseX = bx + 40 - qel_MapCtrl->FViewX;
  qel_MenuHandler->MouseY = by + 30 - qel_MapCtrl->FViewY;
  qel_MapCtrl->DrawWorld();
  Sent();
  ASSERT_EQ(qel_MenuHandler->HoveredMapObject(), ItemNpcOf(31, kItemNpcResourceArea));
  qel_MenuHandler->HoveredMapObject()->Click();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 160);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 4);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][6]), 4) << "a field";
  EXPECT_EQ(static_cast<uint8_t>(sent[0][7]), 1) << "the first step";
  // The test server's answer to that request puts the seed in the bag.
  testserver::TAdvancedSkillSlots none;
  for (const auto& [code, body] : testserver::ItemNpcWorkAnswer(sent[0], none)) Dispatch(code, body);
  EXPECT_EQ(qel_Role1->CountItemEntries(sampledata::kFieldProduct), 1);
}

}  // namespace

namespace {

// Message 189 sub 37: the 11 practice records (level, experience), every
// skill at 0 but one.
void PracticeLevels(Tqel_StageCtrl& stage, int skill, uint8_t level) {
  Bytes b;
  b.u8(37);
  for (int k = 0; k < 11; ++k) b.u8(k == skill ? level : 0).u32(0);
  stage.DispatchMessage(189, b.s);
}

class PracticeBooks : public LifeSkills {
 protected:
  void SetUp() override {
    LifeSkills::SetUp();
    qel_Role1->FJing = 100;
  }
  // The book alone in the bag, used from the inventory with a right click.
  void UseBook(uint16_t book) {
    qel_Role1->ClearInventory();
    Item(book, 30, 0, "修练书");
    Give(book);
    ShowTab(3);
    TakeNotices();
    Sent();
    Cell(0).RightMouseDown(0, 0, 0);
  }
  void PracticeLevel(int skill, uint8_t level) { PracticeLevels(*stage_, skill, level); }
};

TEST_F(PracticeBooks, ABookFitsTheBandOfTheLevelThatMessage189Sub37Gives) {
  // Mining (skill 5) is the first block of every series; fishing (9) the
  // ninth; smithing (0) the eighth.
  const struct {
    int skill;
    uint8_t level;
    uint16_t book;
    bool fits;
  } cases[] = {{5, 0, 63182, true},  {5, 9, 63182, true},    {5, 10, 63182, false},
               {5, 85, 63190, true}, {5, 85, 63189, false},  {5, 90, 63191, true},
               {5, 99, 63191, true}, {5, 100, 63191, false}, {5, 100, 63190, false},
               {5, 85, 63300, true}, {5, 85, 63410, true},   {9, 12, 63263, true},
               {0, 12, 63253, true}, {0, 12, 63263, false}};
  for (const auto& c : cases) {
    PracticeLevel(c.skill, c.level);
    Skill().PracticeMode = 0;
    UseBook(c.book);
    if (c.fits) {
      EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(89).u16(c.book).s})
          << "level " << int(c.level) << " book " << c.book;
      EXPECT_EQ(Skill().PracticeMode, 2);
      EXPECT_EQ(qel_Cursor->Kind, 88);
      EXPECT_EQ(qel_Role1->FActionState, 2);
    } else {
      EXPECT_TRUE(Sent().empty()) << "level " << int(c.level) << " book " << c.book;
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("修练书的等级不符")});
    }
  }
}

TEST_F(PracticeBooks, JingOfTwentyFourRefusesEveryBook) {
  PracticeLevel(5, 0);
  qel_Role1->FJing = 24;
  UseBook(63182);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("精不足 无法修炼")});
}

TEST_F(PracticeBooks, AFittingBookStartsItsPracticeAndTheTickRepeatsItWhileItFits) {
  PracticeLevel(5, 12);  // band 2
  UseBook(63183);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(89).u16(63183).s});
  EXPECT_EQ(Skill().PracticeMode, 2);
  qel_NowTime += 20000;
  Skill().Tick();
  EXPECT_TRUE(Sent().empty()) << "a first-series book waits more than 20 s";
  qel_NowTime += 1;
  Skill().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(158).u8(88).u8(63183 & 0xFF).s});
  // The level left the band: the practice ends and the cursor returns.
  PracticeLevel(5, 25);
  qel_NowTime += 20001;
  Skill().Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Skill().FPracticeTime, 0u);
  EXPECT_EQ(Skill().FPracticeBook, 0) << "a book that no longer fits is dropped";
  Skill().Tick();
  EXPECT_NE(qel_Cursor->Kind, 88);
}

// The portable stalls' message (189 sub 46) places the stall with its
// hawking lines; a stall with lines 1 and 3 only alternates between them.
// A character's own stall (sub 26) comes without lines; 47 and 27 take
// them away.
TEST_F(LifeSkills, AStallWithLinesOneAndThreeAlternatesBetweenThem) {
  Bytes portable;
  portable.u8(46).u32(900).u32(1000).u32(1000).u8(3).u8(0).u8(0).u8(5);
  for (const char* line : {"", "a", "", "b", ""}) portable.str8(line);
  Dispatch(189, portable.str8("title").s);
  TMorv_ItemNpc* stall = ItemNpcOf(900, kItemNpcStall);
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->FKind, 3);
  EXPECT_EQ(stall->FX, 1000 - 140);
  EXPECT_EQ(stall->FY, 1060 - 70);
  EXPECT_EQ(stall->FSignX, stall->FX + 151);
  EXPECT_EQ(stall->FAdvertCount, 5);
  EXPECT_EQ(stall->FAdvertColour, static_cast<int16_t>(StallSignColour(3)));
  stall->FAdvertLine = TMorv_ItemNpcManager::NextAdvertLine(*stall);
  EXPECT_EQ(stall->FAdvertLine, 1);
  stall->FAdvertLine = TMorv_ItemNpcManager::NextAdvertLine(*stall);
  EXPECT_EQ(stall->FAdvertLine, 3);
  stall->FAdvertLine = TMorv_ItemNpcManager::NextAdvertLine(*stall);
  EXPECT_EQ(stall->FAdvertLine, 1);
  // No lines at all: the search stops and the line stays.
  stall->FAdverts = {};
  EXPECT_EQ(TMorv_ItemNpcManager::NextAdvertLine(*stall), 1);
  // The same stall again replaces the first.
  Dispatch(189, portable.s);
  EXPECT_EQ(Manager().FCount, 1);
  Dispatch(189, Bytes().u8(47).u32(900).s);
  EXPECT_EQ(ItemNpcOf(900, kItemNpcStall), nullptr);

  const Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const auto id = static_cast<uint32_t>(qel_Role1->FRoleId);
  Dispatch(189, Bytes().u8(26).u32(id).u8(2).u8(0).u8(0).u8(1).str8("hi").s);
  stall = ItemNpcOf(id, kItemNpcStall);
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->FKind, 2);
  EXPECT_EQ(stall->FX, own->GetX() - 140);
  EXPECT_EQ(stall->FAdvertCount, 0);
  Dispatch(189, Bytes().u8(27).u32(id).s);
  EXPECT_EQ(ItemNpcOf(id, kItemNpcStall), nullptr);
}

}  // namespace

namespace {

TEST_F(ItemNpcDrawing, ACampfireWithFoodIsAskedForItsGrillOnlyFromNearby) {
  const Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const int32_t bx = own->GetX(), by = own->GetY();
  const auto click = [&](uint32_t id) {
    TMorv_ItemNpc* fire = ItemNpcOf(id, kItemNpcCampfire);
    qel_MenuHandler->MouseX = fire->FX + 48 - qel_MapCtrl->FViewX;
    qel_MenuHandler->MouseY = fire->FY + 48 - qel_MapCtrl->FViewY;
    fire->Click();
    return Sent();
  };
  // Anchors (X, Y) 52 and 76 px from the picture's corner: the own man
  // stands on the first, 300 px from the third.
  Dispatch(184, Bytes().u8(20)
                    .raw(Campfire(1, static_cast<uint16_t>(bx), static_cast<uint16_t>(by), 3, 0))
                    .raw(Campfire(2, static_cast<uint16_t>(bx + 20), static_cast<uint16_t>(by), 0, 0))
                    .raw(Campfire(3, static_cast<uint16_t>(bx + 300), static_cast<uint16_t>(by), 3, 0))
                    .s);
  qel_MapCtrl->DrawWorld();
  Sent();
  TakeNotices();
  EXPECT_EQ(click(1), std::vector<std::string>{Bytes().u8(152).u8(18).u32(1).s});
  EXPECT_TRUE(click(2).empty()) << "no food on the grill";
  EXPECT_TRUE(click(3).empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("距离太远")});
}

}  // namespace

namespace {

// The lit lights are drawn on the tree at their places, the unlit not.
TEST_F(ItemNpcDrawing, TheTreeShowsItsLitLightsAtTheirPlaces) {
  const Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  const int32_t bx = own->GetX(), by = own->GetY();
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  // The tree's corner 110 and 290 pixels from the point sent: at the man.
  Dispatch(184, Bytes().u8(162).u16(map).u16(static_cast<uint16_t>(bx + 110)).u16(static_cast<uint16_t>(by + 290))
                    .u16(10).s);
  TMorv_ItemNpc* tree = ItemNpcOf(map, kItemNpcXmasTree);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->FX, bx);
  tree->FFrame = 0;
  tree->FLitList = {5};
  qel_MenuHandler->MouseX = -100;
  // The lights hang in the overlays drawn over the map.
  qel_MapCtrl->DrawWorld();
  qel_MapCtrl->DrawOverlays();
  const uint16_t lamp = sampledata::Rgb565(255, 255, 120);
  // Light 5 hangs at (106, 72), light 6 at (93, 84); each lamp is 6 x 6
  // inside its 8 x 8 picture.
  EXPECT_EQ(Pixel(tree->FX + 106 + 3, tree->FY + 72 + 3), lamp);
  EXPECT_NE(Pixel(tree->FX + 93 + 3, tree->FY + 84 + 3), lamp);
}

}  // namespace

namespace {

// The prospecting list counts its lines from 1: its first line asks for the
// first resource of the tool's list, its second the second.
TEST_F(LifeSkills, TheProspectListsLinesAskForTheirOwnResources) {
  constexpr uint16_t kPick = 45201;  // mining, grade 1: resources from 59000
  Advanced(0, 1, 6, 60);
  Item(kPick, 30);
  qel_Role1->ClearInventory();
  Give(kPick);
  for (int32_t line : {1, 2}) {
    SCOPED_TRACE(line);
    ShowTab(Tqel_Role::BagOfItem(kPick));
    Cell(0).RightMouseDown(0, 0, 0);
    ASSERT_NE(qel_MorvForm, nullptr);
    TMorv_Form& list = *qel_MorvForm;
    ASSERT_GE(list.FLines.size(), 2u);
    Sent();
    const int32_t row = line - 1;
    list.MouseDown(0, list.Left + list.FLineX[static_cast<size_t>(row)] + 2,
                   list.Top + list.FTextTop + row * list.FLineHeight + 2);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(sent[0].size() - 2), Bytes().u16(static_cast<uint16_t>(59000 + line)).s);
  }
}

// The prospect list holds as many names as the entry's resource rank gives,
// under its large title; an entry of level 0 lists nothing.
TEST_F(LifeSkills, TheProspectListHoldsTheRankOfItsEntryUnderItsLargeTitle) {
  struct Case {
    uint16_t tool;
    uint8_t grade, skill;
    uint16_t level;
    size_t lines;
    const char* first;
  };
  const Case cases[] = {
      {45201, 1, 6, 30, 7, "日烁石"},    // mining sun at 30: rank 7
      {45202, 2, 6, 100, 30, "月烁石"},  // the moon list is the sun list with 月
      {45262, 2, 1, 1, 1, "月杨木"},
      // fishing has one list whatever the grade
      {45210, 0, 10, 29, 6, "巨鳞甲鱼"},
      {45203, 3, 6, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    qel_Role1->FAdvancedSkills.fill(AdvancedSkillEntry{});
    Advanced(0, c.grade, c.skill, c.level);
    Item(c.tool, 30);
    qel_Role1->ClearInventory();
    Give(c.tool);
    if (qel_MorvForm) qel_MorvForm->FLines.clear();
    TakeNotices();
    ShowTab(Tqel_Role::BagOfItem(c.tool));
    Cell(0).RightMouseDown(0, 0, 0);
    ASSERT_NE(qel_MorvForm, nullptr);
    const TMorv_Form& list = *qel_MorvForm;
    if (c.lines == 0) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此进阶技能等级不足 无法探勘")});
      EXPECT_TRUE(list.FLines.empty());
      continue;
    }
    ASSERT_EQ(list.FLines.size(), c.lines);
    EXPECT_EQ(list.FLines[0], G(c.first));
    EXPECT_EQ(list.FTitle, G("请选择欲探勘的资源"));
    EXPECT_TRUE(list.FLargeTitle);
    EXPECT_EQ(list.FTitleColor, 1397);
    EXPECT_EQ(list.FTitleY, 22);
    EXPECT_EQ(list.FLineColor, 31);
    // A scrolling list places its first line itself, whatever list the
    // window showed before.
    EXPECT_EQ(list.FTextTop, 90);
    EXPECT_EQ(list.FLineHeight, 20);
    EXPECT_EQ(list.FMode, 2);
    EXPECT_EQ(list.FPicName, "cwugon2");
  }
}
}  // namespace

namespace {

// The markers of "pic\mask.mrg" (k = 1..4, two frames each), each of its
// own bright colour, so that the per-pixel maximum leaves it as it is.
class ItemNpcMarkers : public ItemNpcDrawing {
 protected:
  static uint16_t MarkerColour(int k, int frame) {
    return static_cast<uint16_t>(0xFFE0 + 4 * k + frame);
  }
  void SetUp() override {
    ItemNpcDrawing::SetUp();
    std::vector<sampledata::MrgEntryData> masks;
    for (int k = 1; k <= 4; ++k)
      for (int f = 0; f < 2; ++f)
        masks.push_back(
            {"mask" + std::to_string(2 * k - 1 + f),
             sampledata::PlainPicEntryBytes(8, 8, std::vector<uint16_t>(64, MarkerColour(k, f)))});
    sampledata::WriteMrg(dir_.str() + "pic/mask.mrg", masks);
    LoadOverlayPictures();
  }
  void TearDown() override {
    FreeOverlayPictures();
    ItemNpcDrawing::TearDown();
  }
  void Draw() {
    qel_MenuHandler->MouseX = -100;
    qel_MapCtrl->DrawWorld();
    qel_MapCtrl->DrawOverlays();
  }
};

// The campfire's marker (its stage) sits 45, 60 from its corner; the tree's
// marker 3 at 105, 310 while its show runs, gone once 300 seconds passed.
// Neither shows when the scene's map is not the own character's.
TEST_F(ItemNpcMarkers, CampfireAndTreeMarkersShowOnTheOwnMapWhileTheyRun) {
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  const int32_t bx = own->GetX(), by = own->GetY();
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  // Fire 1 is stage 3; the campfire's corner is 52, 76 from its point.
  Dispatch(184, Bytes()
                    .u8(20)
                    .raw(Campfire(1, static_cast<uint16_t>(bx + 52), static_cast<uint16_t>(by + 76),
                                  3, 1))
                    .s);
  Dispatch(184, Bytes()
                    .u8(162)
                    .u16(map)
                    .u16(static_cast<uint16_t>(bx + 310))
                    .u16(static_cast<uint16_t>(by))
                    .u16(10)
                    .s);
  TMorv_ItemNpc* tree = ItemNpcOf(map, kItemNpcXmasTree);
  ASSERT_NE(tree, nullptr);
  Draw();
  EXPECT_EQ(Pixel(bx + 45, by + 60), MarkerColour(3, 0));
  EXPECT_EQ(Pixel(tree->FX + 105, tree->FY + 310), MarkerColour(3, tree->FFrame % 2));

  // 290 seconds later the tree's show is over.
  for (int s = 0; s < 291; ++s) {
    qel_NowTime += 1001;
    Manager().Tick();
  }
  ASSERT_GE(tree->FDelta, 300);
  Draw();
  EXPECT_NE(Pixel(tree->FX + 105, tree->FY + 310), MarkerColour(3, 0));
  EXPECT_NE(Pixel(tree->FX + 105, tree->FY + 310), MarkerColour(3, 1));

  const uint16_t ownMap = own->NowMap;
  own->NowMap = static_cast<uint16_t>(map + 1);
  Draw();
  own->NowMap = ownMap;
  EXPECT_NE(Pixel(bx + 45, by + 60), MarkerColour(3, 0)) << "another map than the own";
}

// A castle of a variety outside 1..3 draws nothing; a finished one plays
// the effects "012", "374" and "014" added at 80, 40 and goes after nine
// steps of at least 81 ms.
TEST_F(ItemNpcMarkers, ACastleOfAnUnknownVarietyIsNotDrawnAndAFinishedOneGoesAfterItsEffects) {
  const int32_t bx = OwnMan()->GetX(), by = OwnMan()->GetY();
  const auto castle = [&](uint32_t id, int32_t x, uint8_t variety) {
    Dispatch(184, Bytes()
                      .u8(90)
                      .u32(id)
                      .u16(static_cast<uint16_t>(x + 40))
                      .u16(static_cast<uint16_t>(by + 146))
                      .u8(variety)
                      .u8(60)
                      .s);
  };
  castle(77, bx, 4);
  castle(78, bx + 200, 2);
  Draw();
  EXPECT_NE(Pixel(bx + 100, by + 130), sampledata::kSandCastleColour) << "variety 4";
  EXPECT_EQ(Pixel(bx + 300, by + 130), sampledata::kSandCastleColour) << "variety 2";

  // Effect frames: 150-pixel frames stacked, a 20 x 20 block in each.
  const auto effect = [](const char* name, uint16_t colour) {
    sampledata::UiPicture p{name, 150, 150 * 13, std::vector<uint16_t>(150 * 150 * 13)};
    for (int f = 0; f < 13; ++f) sampledata::FillRect(p, 10, 150 * f + 10, 20, 20, colour);
    return sampledata::MrgEntryData{name, sampledata::PaletteEntryFrom(p, 150, 150)};
  };
  sampledata::AddToMrg(
      dir_.str() + "pic/KongFu.mrg",
      {effect("012", sampledata::Rgb565(0, 0, 64)), effect("014", sampledata::Rgb565(0, 64, 0))});
  sampledata::AddToMrg(dir_.str() + "pic/KongFu6.mrg",
                       {effect("374", sampledata::Rgb565(64, 0, 0))});
  Manager().Clear();
  castle(78, bx + 200, 2);
  const int32_t ex = bx + 200 + 80 + 15, ey = by + 40 + 15;
  Draw();
  const uint16_t before = Pixel(ex, ey);
  Dispatch(184, Bytes().u8(95).u32(78).u32(100).s);
  qel_NowTime += 81;
  Manager().Tick();
  Draw();
  const uint16_t during = Pixel(ex, ey);
  EXPECT_NE(during, before);
  EXPECT_GE(during & 0x1F, before & 0x1F) << "the effects are added";
  EXPECT_GE((during >> 5) & 0x3F, (before >> 5) & 0x3F);
  EXPECT_GE(during >> 11, before >> 11);
  for (int step = 2; step <= 8; ++step) {
    qel_NowTime += 81;
    Manager().Tick();
  }
  ASSERT_NE(ItemNpcOf(78, kItemNpcSandCastle), nullptr) << "eight steps";
  qel_NowTime += 81;
  Manager().Tick();
  EXPECT_EQ(ItemNpcOf(78, kItemNpcSandCastle), nullptr) << "the ninth step removes it";
}

// The wish typed for the wish cursor (kind 58) goes up with a click on the
// tree: request 152 sub 162 with the text.
TEST_F(ItemNpcDrawing, AClickOnTheTreeWithTheWishCursorSendsTheWish) {
  const uint16_t map = qel_SceneCtrl->CurrentMap();
  Dispatch(184, Bytes().u8(162).u16(map).u16(800).u16(900).u16(10).s);
  TMorv_ItemNpc* tree = ItemNpcOf(map, kItemNpcXmasTree);
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(qel_CommandForm, nullptr);
  Sent();
  tree->Click();
  EXPECT_TRUE(Sent().empty()) << "no wish cursor";
  qel_CommandForm->WishTextEntered(true, "peace");
  ASSERT_EQ(qel_Cursor->Kind, 58);
  tree->Click();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(152).u8(162).raw("peace").s});
}

}  // namespace

namespace {

// A castle carries the name of its maker's organisation; reaching 100 it
// plays its finish at once only when that is not the own organisation.
TEST_F(LifeSkills, AnotherOrganisationsFinishedCastlePlaysItsFinishAndTheOwnWaits) {
  const auto org = [this](uint16_t id, const std::string& name) {
    Bytes b;
    b.u16(id);
    for (int i = 0; i < 15; ++i) b.u32(0);
    Dispatch(68, b.str8(name).s);
  };
  org(5, "Tigers");
  org(6, "Wolves");
  const int32_t own = qel_Role1->FRoleId;
  const int at = qel_Players->IndexOfPlayer(own);
  (at >= 0 ? qel_Players->GetPlayer(at) : AddPlayer(own, "me"))->FOrgId = 5;
  AddPlayer(99, "other")->FOrgId = 6;
  const auto castle = [this](uint32_t id) {
    Dispatch(184, Bytes().u8(90).u32(id).u16(500).u16(500).u8(1).u8(60).s);
    return ItemNpcOf(id, kItemNpcSandCastle);
  };
  TMorv_ItemNpc* theirs = castle(99);
  TMorv_ItemNpc* ours = castle(static_cast<uint32_t>(own));
  TMorv_ItemNpc* nobodys = castle(98);
  ASSERT_TRUE(theirs && ours && nobodys);
  EXPECT_EQ(theirs->FName, "Wolves");
  EXPECT_EQ(ours->FName, "Tigers");
  EXPECT_EQ(nobodys->FName, "") << "not online";
  for (uint32_t id : {99u, static_cast<uint32_t>(own), 98u})
    Dispatch(184, Bytes().u8(91).u32(id).u8(100).s);
  EXPECT_EQ(theirs->FFinishing, 1);
  EXPECT_EQ(ours->FFinishing, 0);
  EXPECT_EQ(nobodys->FFinishing, 1);
}

}  // namespace

namespace {

// With the stall-names option (byte 69) on, a stall shows its owner's name
// + " 的摊位" at 110, -70 from its corner; off, nothing is written there.
TEST_F(ItemNpcDrawing, AStallShowsItsOwnersNameOnlyWithTheStallNamesOption) {
  ASSERT_NE(qel_GameSet, nullptr);
  plat::Surface screen(800, 600);
  plat::Surface* savedScreen = qel_BackSurface;
  qel_BackSurface = &screen;
  const int32_t bx = OwnMan()->GetX(), by = OwnMan()->GetY();
  // The stall's corner is 140, 70 from its point, which lies 60 below the
  // message's point: 100, 200 from the own man.
  // The own stall: the owner's name is the own man's.
  const auto own = static_cast<uint32_t>(qel_Role1->FRoleId);
  Dispatch(189, Bytes()
                    .u8(46)
                    .u32(own)
                    .u32(static_cast<uint32_t>(bx + 240))
                    .u32(static_cast<uint32_t>(by + 210))
                    .u8(3)
                    .u8(0)
                    .u8(0)
                    .u8(0)
                    .str8("")
                    .s);
  TMorv_ItemNpc* stall = ItemNpcOf(own, kItemNpcStall);
  ASSERT_NE(stall, nullptr);
  ASSERT_EQ(stall->FX, bx + 100);
  ASSERT_EQ(stall->FY, by + 200);
  // The game stage of the tests loads no fonts: the fixture's fonts.
  texttest::FixtureFonts fonts;
  const auto yellow = [&] {
    qel_BackSurface->Fill(0);
    qel_MenuHandler->MouseX = -100;
    qel_MapCtrl->DrawWorld();
    qel_MapCtrl->DrawOverlays();
    const int32_t x = stall->FX - qel_MapCtrl->FViewX + 110,
                  y = stall->FY - qel_MapCtrl->FViewY - 70;
    int count = 0;
    for (int32_t j = std::max(y, 0); j < y + 16 && j < qel_BackSurface->Height(); ++j)
      for (int32_t i = std::max(x, 0); i < x + 120 && i < qel_BackSurface->Width(); ++i)
        count += qel_BackSurface->PixelAt(i, j) == 0xFFE0;
    return count;
  };
  const uint8_t saved = qel_GameSet->Option(69);
  qel_GameSet->Option(69) = 0;
  EXPECT_EQ(yellow(), 0);
  qel_GameSet->Option(69) = 1;
  EXPECT_GT(yellow(), 0);
  qel_GameSet->Option(69) = saved;
  qel_BackSurface = savedScreen;
}

}  // namespace

namespace {

// A castle's progress rising by 20 or more floats "+n" in the large font in
// 0x07FF; by less, in the small font in 0x07E0; both at 57, 70 from its
// corner.
TEST_F(ItemNpcDrawing, AFloatingNumberOfTwentyOrMoreIsDrawnLarge) {
  plat::Surface screen(800, 600);
  plat::Surface* savedScreen = qel_BackSurface;
  qel_BackSurface = &screen;
  const int32_t bx = OwnMan()->GetX(), by = OwnMan()->GetY();
  Dispatch(184, Bytes()
                    .u8(90)
                    .u32(77)
                    .u16(static_cast<uint16_t>(bx + 140))
                    .u16(static_cast<uint16_t>(by + 346))
                    .u8(2)
                    .u8(30)
                    .s);
  TMorv_ItemNpc* castle = ItemNpcOf(77, kItemNpcSandCastle);
  ASSERT_NE(castle, nullptr);
  texttest::FixtureFonts fonts;
  const auto count = [&](uint16_t colour, int32_t* height) {
    screen.Fill(0);
    qel_MenuHandler->MouseX = -100;
    qel_MapCtrl->DrawWorld();
    qel_MapCtrl->DrawOverlays();
    const int32_t x = castle->FX - qel_MapCtrl->FViewX + 57,
                  y = castle->FY - qel_MapCtrl->FViewY + 70;
    int n = 0, top = 1000, bottom = -1;
    for (int32_t j = y; j < y + 30; ++j)
      for (int32_t i = x; i < x + 60; ++i)
        if (screen.PixelAt(i, j) == colour) {
          ++n;
          top = std::min(top, j);
          bottom = std::max(bottom, j);
        }
    *height = n ? bottom - top + 1 : 0;
    return n;
  };
  int32_t small = 0, large = 0;
  Dispatch(184, Bytes().u8(91).u32(77).u8(35).s);
  ASSERT_EQ(castle->FDelta, 5);
  EXPECT_GT(count(0x07E0, &small), 0);
  Dispatch(184, Bytes().u8(91).u32(77).u8(60).s);
  ASSERT_EQ(castle->FDelta, 25);
  EXPECT_GT(count(0x07FF, &large), 0);
  EXPECT_GT(large, small) << "the large font is taller";
  qel_BackSurface = savedScreen;
}

}  // namespace
