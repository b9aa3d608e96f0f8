// The work spots and slots on a small game stage: spot look-up by map,
// starting work with its requests and refusals, the 8-second step pacing
// with its 2-second carry, slot growth, the work-spot messages through the
// real dispatcher, and the map drawer's stock answers.
#include "scene/work/pelk_work.h"

#include "world/sea_service.h"

#include <gtest/gtest.h>

#include "scene/work/work_spot_table.h"
#include "scene/world_map/pelk_draw.h"
#include "features/growth/high_level_skill.h"
#include "foundation/util/frame_clock.h"
#include "tests/support/bytes.h"
#include "world/role/role_actions_fixture.h"
#include "world/role/role_work_tools.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kAxe = 45010;   // chops
constexpr uint16_t kRod = 45001;   // fishes
constexpr uint16_t kHoe = 45014;   // ploughs
constexpr uint16_t kSeed = 44201;  // sows
constexpr uint16_t kWood = 44151;

class PelkWork : public roleactions::RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    savedDraw = qel_PelkDraw;
    savedWork = qel_PelkWork;
    qel_PelkDraw = &draw;
    qel_PelkWork = &work;
    savedNow = qel_NowTime;
    qel_NowTime = 1000;
    scene.map = kSampleWorkMap;
    role.FJing = 100;
    for (uint16_t code : {kAxe, kRod, kHoe}) Item(code, 35, 1, "tool");
    Item(kSeed, 45, 1, "seed");
    Item(kWood, 36, 1, "wood");
  }
  void TearDown() override {
    qel_PelkDraw = savedDraw;
    qel_PelkWork = savedWork;
    qel_NowTime = savedNow;
    RoleActionWorld::TearDown();
  }
  // A request 90 as the link queues it, its serial and check taken from
  // the queued bytes.
  std::string Work90(const std::string& sent, uint8_t step, uint8_t kind, uint8_t a, uint16_t b,
                     uint16_t tool, uint8_t spot) {
    if (sent.size() < 5) return "short";
    uint32_t serial = 0;
    for (int i = 0; i < 4; ++i) serial |= uint32_t{static_cast<uint8_t>(sent[1 + i])} << (8 * i);
    const uint64_t sum = uint64_t{serial} + step + kind + a + b + tool + spot;
    return Bytes()
        .u8(90)
        .u32(serial)
        .u8(step)
        .u8(kind)
        .u8(a)
        .u16(b)
        .u16(tool)
        .u8(spot)
        .u8(link.KeySchedule().CheckByte(90, sum))
        .s;
  }
  std::string One() {
    auto v = Sent();
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? std::string() : v[0];
  }
  void Working(int32_t tool) {
    cursor.Kind = cursor_kind::kToolWorking;
    draw.FPickedSpot = TPelk_Work::ToolWorkKind(tool);
  }

  TPelk_Draw draw;
  TPelk_Work work;

 private:
  TPelk_Draw* savedDraw = nullptr;
  TPelk_Work* savedWork = nullptr;
  uint32_t savedNow = 0;
};

TEST_F(PelkWork, SpotsAreFoundInTheRunOfTheirMap) {
  struct Case {
    uint16_t map;
    int32_t kind, x, y, spot;
  } cases[] = {
      {1500, kWorkChop, 7600, 3000, 1},    // map 1500 holds chop spots 1..5
      {1500, kWorkChop, 5200, 5100, 2},
      {2500, kWorkChop, 7600, 3000, -1},   // 6..10 do not hold the point
      {1500, kWorkChop, 8120, 3000, -1},   // right edge outside
      {1500, kWorkChop, 7500, 2731, 1},    // left and top inside
      {500, kWorkFish, 600, 600, 0},       // fishing spot 0 is chop spot 57's place
      {500, kWorkChop, 600, 600, -1},      // but not a chop spot of map 500
      {9122, kWorkChop, 7600, 3000, -1},   // 9122 tests chop spot 57 only
      {3000, kWorkChop, 3000, 1100, kSampleOrchardSpot},
      {3000, kWorkMine, 400, 500, kSampleStonesSpot},
      {3000, kWorkFish, 3000, 1100, -1},
      {3000, 7, 3000, 1100, -1},
  };
  for (const Case& c : cases) {
    scene.map = c.map;
    EXPECT_EQ(work.FindSpot(c.x, c.y, c.kind), c.spot) << c.map << " kind " << c.kind;
  }
  // Farm plots: the plot the map drawer hit, else, once the server says
  // the own role sowed a plot, that own field until its harvest.
  draw.FLastHitPos = 7;
  EXPECT_EQ(work.FindSpot(0, 0, kWorkFarm), 7);
  Dispatch(102, Bytes().u32(20001).u8(5).u16(kSeed).u8(1).s);
  EXPECT_EQ(work.FindSpot(0, 0, kWorkFarm), 7) << "another player's plot";
  Add(kSeed);
  Dispatch(102, Bytes().u32(groundfixture::kOwnId).u8(3).u16(kSeed).u8(1).s);
  EXPECT_TRUE(work.WorksOwnField());
  EXPECT_EQ(work.FindSpot(0, 0, kWorkFarm), 3);
  Dispatch(103, Bytes().u8(3).u8(0).s);  // the plot is emptied
  EXPECT_FALSE(work.WorksOwnField());
  EXPECT_EQ(work.FindSpot(0, 0, kWorkFarm), 7);
  // The shared storage: the last chop spot is the first fishing spot.
  EXPECT_EQ(SpotRectIndex(kWorkChop, 57), SpotRectIndex(kWorkFish, 0));
  EXPECT_EQ(SpotRectIndex(kWorkFish, 53), SpotRectIndex(kWorkMine, 0));
  EXPECT_EQ(SpotRectIndex(kWorkMine, 60), kSpotRectCount - 1);
  EXPECT_EQ(SpotRectIndex(kWorkMine, 61), -1);
  EXPECT_EQ(SpotRectIndex(kWorkChop, 0), -1);
}

TEST_F(PelkWork, ToolKindsFollowTheToolTable) {
  EXPECT_EQ(TPelk_Work::ToolWorkKind(45423), kWorkChop);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(45425), kWorkFish);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(45421), kWorkMine);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(59630), kWorkFarm);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(59631), 0);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(45428), kWorkPlough);
  EXPECT_EQ(TPelk_Work::ToolWorkKind(45005), 0);
}

TEST_F(PelkWork, StartingWorkSendsTheStartOrRefuses) {
  draw.FPickedSpot = kWorkChop;
  ASSERT_TRUE(work.StartWork(3000, 1100, 3, 7, kAxe));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Work90(sent[0], 1, kWorkChop, 3, 7, kAxe, kSampleOrchardSpot));
  EXPECT_EQ(notices.lines.back(), Gbk("砍树..."));
  EXPECT_EQ(work.FWorkKind, kWorkChop);

  // A rod on a tree, nothing under the mouse, an item that is no tool.
  EXPECT_FALSE(work.StartWork(3000, 1100, 3, 7, kRod));
  draw.FPickedSpot = -1;
  EXPECT_FALSE(work.StartWork(3000, 1100, 3, 7, kAxe));
  draw.FPickedSpot = kWorkChop;
  EXPECT_FALSE(work.StartWork(3000, 1100, 3, 7, kWood));
  // A tree the map has no spot for.
  EXPECT_FALSE(work.StartWork(100, 100, 3, 7, kAxe));
  EXPECT_TRUE(Sent().empty());

  // Too tired: 30 less an eighth of arm strength and constitution.
  role.FArmStrength = 40;
  role.FConstitution = 40;
  role.FJing = 19;
  notices.lines.clear();
  EXPECT_FALSE(work.StartWork(3000, 1100, 3, 7, kAxe));
  EXPECT_EQ(notices.lines.back(), Gbk("(精力不足)好..累..喔...."));
  role.FJing = 20;
  EXPECT_TRUE(work.StartWork(3000, 1100, 3, 7, kAxe));
  Sent();

  // A plough tends only a planted plot; a seed sows the plot under it.
  draw.FPickedSpot = kWorkFarm;
  draw.FLastHitPos = 4;
  EXPECT_FALSE(work.StartWork(0, 0, 1, 2, kHoe));
  ASSERT_TRUE(work.StartWork(0, 0, 1, 2, kSeed));
  EXPECT_EQ(One(), Bytes().u8(91).u8(4).u16(kSeed).s);
  work.SetSlot(4, 2, kSeed, 0);
  ASSERT_TRUE(work.StartWork(0, 0, 1, 2, kHoe));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GE(sent[0].size(), 13u);
  EXPECT_EQ(sent[0].substr(5, 7), Bytes().u8(4).u8(1).u16(kHoe).u16(2).u8(1).s);
}

// The sailing ship stands in for the sea map's fishing spots.
class Sailing : public TSeaService {
 public:
  bool SeaMode() const override { return on; }
  bool on = true;
  ServiceSlot<TSeaService> slot{qel_SeaService, this};
};

TEST_F(PelkWork, FromTheSailingShipTheRodFishesSpotZero) {
  Sailing sea;
  EXPECT_TRUE(work.OwnRoleAtSea());
  draw.FPickedSpot = kWorkFish;
  ASSERT_TRUE(work.StartWork(100, 100, 3, 7, kRod));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Work90(sent[0], 1, kWorkFish, 3, 7, kRod, 0));
  // Ashore a point with no fishing spot has nothing to send.
  sea.on = false;
  EXPECT_FALSE(work.OwnRoleAtSea());
  EXPECT_FALSE(work.StartWork(100, 100, 3, 7, kRod));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PelkWork, StepsGoOutEveryEightSecondsCarryingAtMostTwo) {
  Working(kAxe);
  ASSERT_TRUE(work.StartWork(3000, 1100, 3, 7, kAxe));
  Sent();
  const auto tick = [&](uint32_t now) {
    qel_NowTime = now;
    work.TickWork(kAxe, 7, 3);
    return Sent().size();
  };
  EXPECT_EQ(tick(1000), 0u);
  EXPECT_EQ(tick(9000), 0u);  // 8000 ms is not yet more than 8000
  qel_NowTime = 9001;
  work.TickWork(kAxe, 7, 3);
  const std::string step = One();
  EXPECT_EQ(step, Work90(step, 2, kWorkChop, 3, 7, kAxe, kSampleOrchardSpot));
  EXPECT_EQ(work.FStepCarry, 1u);
  // A 20-second gap sends one step and carries only 2 s.
  EXPECT_EQ(tick(29001), 1u);
  EXPECT_EQ(work.FStepCarry, kWorkStepCarryMs);
  EXPECT_EQ(tick(35000), 0u);
  EXPECT_EQ(tick(35002), 1u);
  // The cursor no longer works: the work stops with its stop request.
  cursor.Kind = 0;
  role.FWorkState = kWorkStateWorking;
  qel_NowTime = 36000;
  work.TickWork(kAxe, 7, 3);
  const std::string stop = One();
  EXPECT_EQ(stop, Work90(stop, 3, 0, 0, 0, 0, 0));
  EXPECT_EQ(role.FWorkState, 0);
  EXPECT_EQ(work.FStepStart, 0u);
}

TEST_F(PelkWork, SlotsGrowAStageEveryFourSeconds) {
  // The farm map's first frame starts the clock before any plot is sown.
  qel_NowTime = 1000;
  work.AdvanceSlotTimers();
  work.OccupySlotOf(20001, 2, kSeed);  // another player's plot
  work.OccupySlotOf(20002, 3, kSeed);
  work.StartSlotTimerOf(3);
  qel_NowTime = 5500;
  work.AdvanceSlotTimers();
  // Placed but not started: slot 2 waits; slot 3 grew one stage.
  EXPECT_EQ(work.Slot(2)->Stage, 1);
  EXPECT_EQ(work.Slot(3)->Stage, 2);
  EXPECT_EQ(work.Slot(3)->Timer, 500u);
  // Stage 5 with a timer past 1000 ms is harvested empty.
  work.SetSlotStageOf(3, 4);
  work.StartSlotTimerOf(3);
  work.FSlotCarry = 0;
  qel_NowTime = 5500 + 5001;
  work.AdvanceSlotTimers();
  EXPECT_EQ(work.Slot(3)->Stage, 0);
  // Stage 0 frees the slot; a child's planted plot keeps its content.
  work.SetSlotStageOf(3, 0);
  EXPECT_EQ(work.Slot(3)->Tool, 0);
  work.OccupySlotOf(30000001, 5, kSeed);
  work.SetSlot(5, 4, 44202, 9);
  EXPECT_EQ(work.Slot(5)->Tool, kSeed);
  EXPECT_EQ(work.Slot(5)->Stage, 1);
  work.SetSlot(6, 4, 44202, 9);
  EXPECT_EQ(work.Slot(6)->Timer, 9000u);
  EXPECT_EQ(work.Slot(0), nullptr);
  EXPECT_EQ(work.Slot(21), nullptr);
}

TEST_F(PelkWork, TheOwnPlotFinishesUnderThePlough) {
  Add(kSeed);
  work.OccupySlotOf(groundfixture::kOwnId, 4, kSeed);
  EXPECT_EQ(work.FOwnSlot, 4);
  EXPECT_EQ(BagState(kSeed, 1, 1), -1) << "the seed left the bags";
  work.FWorkKind = kWorkFarm;
  qel_NowTime = 1000;
  work.TickOwnSlot(kHoe, 2, 1);
  qel_NowTime = 17000;  // four stages
  work.TickOwnSlot(kHoe, 2, 1);
  EXPECT_EQ(work.Slot(4)->Stage, 5);
  EXPECT_TRUE(Sent().empty());
  qel_NowTime = 18100;  // stage 5 past 1000 ms
  work.TickOwnSlot(kHoe, 2, 1);
  const std::string done = One();
  ASSERT_GE(done.size(), 13u);
  EXPECT_EQ(done.substr(5, 7), Bytes().u8(4).u8(2).u16(kHoe).u16(2).u8(1).s);
  EXPECT_EQ(work.Slot(4)->Tool, 0);
  EXPECT_EQ(work.FOwnSlot, 0);
}

TEST_F(PelkWork, WorkResultsAddTheHarvestAndTheSkill) {
  // An item of the server's own bookkeeping changes nothing.
  Dispatch(100, Bytes().u16(12183).u8(1).u8(1).u8(9).u32(99).s);
  EXPECT_EQ(role.FLifeSkills[1].Level, 0);
  EXPECT_TRUE(notices.lines.empty());
  Dispatch(100, Bytes().u16(kWood).u8(2).u8(1).u8(3).u32(120).s);
  EXPECT_EQ(notices.lines.back(), Gbk("得到 ") + "wood");
  EXPECT_EQ(role.FLifeSkills[1].Level, 3);
  EXPECT_EQ(role.FLifeSkills[1].Exp, 120);
  EXPECT_TRUE(role.TestItemCount(kWood, 2, 2));
  // A failed spell at a fishing spot still counts its experience.
  work.FWorkKind = kWorkFish;
  Dispatch(100, Bytes().u16(0).u8(0).u8(2).u8(4).u32(77).s);
  EXPECT_EQ(notices.lines.back(), Gbk("鱼都不吃饵,等到快睡着..."));
  EXPECT_EQ(role.FLifeSkills[2].Level, 4);
  EXPECT_EQ(role.FLifeSkills[2].Exp, 77);
  // Filtered materials are sold while the cursor repeats the work.
  cursor.WorkState = 2;
  work.AutoSells = [](uint16_t item) { return item == kWood; };
  Dispatch(100, Bytes().u16(kWood).u8(3).u8(1).u8(3).u32(130).s);
  EXPECT_EQ(One(), Bytes().u8(153).u8('#').u16(kWood).u16(0).u8(0).u16(3).s);
  EXPECT_TRUE(role.TestItemCount(kWood, 2, 2));
  // Without the repeated work they are kept, unless the role works its
  // own field.
  cursor.WorkState = 0;
  Dispatch(100, Bytes().u16(kWood).u8(1).u8(1).u8(3).u32(140).s);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(role.TestItemCount(kWood, 2, 3));
  Add(kSeed);
  Dispatch(102, Bytes().u32(groundfixture::kOwnId).u8(4).u16(kSeed).u8(1).s);
  Sent();
  Dispatch(100, Bytes().u16(kWood).u8(2).u8(1).u8(3).u32(150).s);
  EXPECT_EQ(One(), Bytes().u8(153).u8('#').u16(kWood).u16(0).u8(0).u16(2).s);
  EXPECT_TRUE(role.TestItemCount(kWood, 2, 3));
}

TEST_F(PelkWork, SpotMessagesStockSpotsAndStopTheWorkWhenOneRunsOut) {
  Dispatch(109, Bytes().u8(kWorkChop).u8(2).u8(11).u8(1).u8(12).u8(1).u8(kWorkMine).u8(1).u8(11).u8(1).s);
  EXPECT_TRUE(work.SpotStocked(kWorkChop, 11));
  EXPECT_TRUE(work.SpotStocked(kWorkChop, 12));
  EXPECT_TRUE(work.SpotStocked(kWorkMine, 11));
  // The map draws a stocked tree as it is, an empty one as a stump.
  TWorldMapHost host;
  bool present = false;
  EXPECT_TRUE(host.FindWorkSpot(3000, 1100, kWorkChop, present));
  EXPECT_TRUE(present);
  EXPECT_FALSE(host.FindWorkSpot(100, 100, kWorkChop, present));
  // 101: a value past 65535 ends the records; those before it stand.
  Working(kAxe);
  role.FWorkState = kWorkStateWorking;
  Dispatch(101, Bytes().u8(kWorkChop).u8(12).u32(0).u8(kWorkChop).u8(11).u32(70000).s);
  EXPECT_FALSE(work.SpotStocked(kWorkChop, 12));
  EXPECT_TRUE(work.SpotStocked(kWorkChop, 11));
  EXPECT_EQ(role.FWorkState, 0);
  EXPECT_EQ(cursor.Kind, 0);
  const std::string stop = One();
  EXPECT_EQ(stop, Work90(stop, 3, 0, 0, 0, 0, 0));
  Dispatch(101, Bytes().u8(kWorkChop).u8(11).u32(0xFFFFFFFF).s);
  EXPECT_TRUE(work.SpotStocked(kWorkChop, 11));
  // Spots outside their table are passed over.
  Dispatch(109, Bytes().u8(kWorkChop).u8(1).u8(200).u8(1).u8(9).u8(1).u8(0).u8(1).s);
  EXPECT_FALSE(work.SpotStocked(kWorkChop, 0));
}

TEST_F(PelkWork, PlotMessagesSowStageAndFillThePlots) {
  // Another player's sowing takes the plot without a word.
  Dispatch(102, Bytes().u32(20001).u8(2).u16(kSeed).u8(1).s);
  EXPECT_EQ(work.Slot(2)->Tool, kSeed);
  EXPECT_TRUE(notices.lines.empty());
  Dispatch(102, Bytes().u32(20001).u8(2).u16(kSeed).u8(3).u32(0).s);
  EXPECT_EQ(work.Slot(2)->Timer, 1u);
  Dispatch(102, Bytes().u32(groundfixture::kOwnId).u8(3).u16(kSeed).u8(0).s);
  EXPECT_EQ(notices.lines.back(), Gbk("播种失败!"));
  Dispatch(103, Bytes().u8(2).u8(3).u8(50).u8(1).u8(2).s);  // plot 50 passed over
  EXPECT_EQ(work.Slot(2)->Stage, 3);
  // 108: plots 1, 2, ... in order; a 21st record ends the handler.
  Bytes plots;
  for (int i = 0; i < 21; ++i) plots.u8(2).u16(44202).u8(static_cast<uint8_t>(i));
  Dispatch(108, plots.s);
  EXPECT_EQ(work.Slot(1)->Timer, 0u);
  EXPECT_EQ(work.Slot(20)->Timer, 19000u);
  EXPECT_EQ(work.Slot(20)->Tool, 44202);
}

TEST_F(PelkWork, ToolWearGradesOrBreaksTheTool) {
  Add(kAxe, 7, 6, kStateIdle);
  Add(kAxe, 7, 6, kStateInShortcut);
  // A new grade: the shortcut's entry (no armed one) takes it; no notice.
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(5).s);
  EXPECT_EQ(BagState(kAxe, 7, 5), int{kStateInShortcut});
  EXPECT_TRUE(notices.lines.empty());
  // Broken: the idle entry goes when none is armed.
  cursor.ItemSlot = 2;
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(0).s);
  EXPECT_EQ(notices.lines.back(), "tool" + Gbk(" 坏掉了!"));
  EXPECT_EQ(BagState(kAxe, 7, 6), -1);
  EXPECT_EQ(cursor.ItemSlot, -1) << "a kind-35 tool leaves the cursor";
  // One held only in a shortcut slot goes too.
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(5).u8(0).s);
  EXPECT_EQ(BagState(kAxe, 7, 5), -1);
}

TEST_F(PelkWork, ToolWearGradesTheArmedToolBeforeAnyOther) {
  // The tool in hand and its armed, priced entry take the grade; the armed
  // mark goes, the price mark stays. A stalled twin and an idle one keep theirs.
  role.FToolCode = kAxe;
  role.FToolValue = 7;
  role.FToolGrade = 6;
  const int stalled = Add(kAxe, 7, 6, 16);
  const int armed = Add(kAxe, 7, 6, kBagEntryPriced | kStateToolArmed);
  Add(kAxe, 7, 6, kStateIdle);
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(5).s);
  EXPECT_EQ(role.FToolGrade, 5);
  EXPECT_EQ(role.Bag(3)[armed].Grade, 5);
  EXPECT_EQ(role.Bag(3)[armed].State, kBagEntryPriced);
  EXPECT_EQ(role.Bag(3)[stalled].Grade, 6);
  EXPECT_EQ(BagState(kAxe, 7, 6), 16) << "the idle entry is untouched while an armed one exists";

  // No armed one left: an entry on the stall is never taken, the idle one is.
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(4).s);
  EXPECT_EQ(role.Bag(3)[stalled].Grade, 6);
  EXPECT_EQ(BagState(kAxe, 7, 4), int{kStateIdle});
  EXPECT_EQ(role.FToolGrade, 5) << "the tool in hand is another grade";
}

TEST_F(PelkWork, ToolWearGradesTheShortcutSlotInUseAndItsSavedPage) {
  const int entry = Add(kAxe, 7, 6, kStateInShortcut);
  const ShortcutSlot bound{kAxe, 7, 6, 1, static_cast<uint16_t>(entry), 1, 1};
  role.FShortcuts[2] = bound;
  Page(1)[2] = bound;
  ShortcutSlot loose = bound;
  loose.BoundToEntry = 0;
  role.FShortcuts[3] = loose;
  Page(1)[3] = loose;
  cursor.ItemSlot = 2;
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(5).s);
  EXPECT_EQ(role.Bag(3)[entry].Grade, 5);
  EXPECT_EQ(role.FShortcuts[2].Grade, 5);
  EXPECT_EQ(Page(1)[2].Grade, 5) << "the saved page follows the live slot";

  // A slot in use that is not bound to a bag entry keeps its grade.
  cursor.ItemSlot = 3;
  Add(kAxe, 7, 6, kStateInShortcut);
  Dispatch(105, Bytes().u16(kAxe).u16(7).u8(6).u8(5).s);
  EXPECT_EQ(role.FShortcuts[3].Grade, 6);
  EXPECT_EQ(Page(1)[3].Grade, 6);
}

// The advanced work on a resource area (kind 3, area 77) as the area's click
// starts it: the scene's work flag, the stored kind and area.
class PelkAdvancedWork : public PelkWork {
 protected:
  static constexpr uint16_t kPick = 45204;  // an advanced mining tool
  void SetUp() override {
    PelkWork::SetUp();
    Item(kPick, 35, 1, "pick");
    skill.SetSceneWork(true);
    skill.FWorkKind = 3;
    skill.FWorkArea = 77;
    skill.FState = 0;
    skill.FLastUpdatedEntry = 2;
  }
  // Request 160/4 from its kind byte on: kind, step, item, value, area, grade.
  static std::string WorkStep(const std::string& sent) { return sent.substr(6, 9); }
  Tquov_HighLevelSkill skill;
};

TEST_F(PelkAdvancedWork, AWornOutToolGoesOnWithASpareOfItsCodeOrEndsTheWork) {
  Add(kPick, 3, 9, kStateToolArmed);
  Add(kPick, 5, 40, kStateIdle);
  Dispatch(105, Bytes().u16(kPick).u16(3).u8(9).u8(0).s);
  EXPECT_EQ(notices.lines.front(), "pick" + Gbk(" 坏掉了!"));
  EXPECT_EQ(BagState(kPick, 3, 9), -1);
  EXPECT_EQ(cursor.Kind, 63);
  EXPECT_EQ(role.FToolValue, 5);
  EXPECT_EQ(role.FToolGrade, 40);
  EXPECT_EQ(notices.lines.back(), Gbk("工作中... 自动做进阶技能启动"));
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(WorkStep(sent[0]), Bytes().u8(3).u8(1).u16(kPick).u16(5).u16(77).u8(40).s);
  EXPECT_EQ(skill.FWorkFlag, 1);

  // The spare wears out too and no third is left: the work ends here.
  notices.lines.clear();
  Dispatch(105, Bytes().u16(kPick).u16(5).u8(40).u8(0).s);
  EXPECT_EQ(BagState(kPick, 5, 40), -1);
  EXPECT_EQ(cursor.Kind, 0);
  EXPECT_EQ(skill.FState, 1);
  EXPECT_EQ(skill.FLastUpdatedEntry, 0);
  EXPECT_EQ(skill.FWorkFlag, 0);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notices.lines.size(), 1u);
}

}  // namespace
