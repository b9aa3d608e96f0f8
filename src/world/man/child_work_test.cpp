// The own child's work: its tools and seeds, how far it reaches, the work
// request, the growing stages a working child shows, and the resources it
// hands over in battle.
#include <gtest/gtest.h>

#include "world/world_services.h"

#include "world/role/role.h"

#include <string>
#include <utility>
#include <vector>

#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "world/man/child_fixture.h"

namespace {

using childfixture::ChildWorld;
using childfixture::KidU16;
using walkfixture::kOwnId;

class FakeSpots : public TWorkSpotService {
 public:
  bool armed = true;
  int32_t spot = 7;
  std::vector<std::pair<int32_t, uint8_t>> stages;  // (slot, stage)
  std::vector<int32_t> occupied, timers;
  bool WorkClickArmed() const override { return armed; }
  void ClearWorkClick() override { armed = false; }
  int32_t FindSpotAt(int32_t, int32_t, uint8_t) const override { return spot; }
  void OccupySlot(int32_t, int32_t slot, int16_t) override { occupied.push_back(slot); }
  void StartSlotTimer(int32_t, int32_t slot) override { timers.push_back(slot); }
  void SetSlotStage(int32_t slot, uint8_t stage) override { stages.emplace_back(slot, stage); }
};

class FakeNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

class WorkWorld : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    for (uint16_t code : {45001, 45002, 45010, 45014, 45023, 45026, 45027, 44201, 55030})
      Item(code, 30);
    kids.AddChild(kOwnId + kChildIdBase);
    kids.FOwnChild->PlaceAt(500, 400, 4);
    mapCtrl.FViewX = 100;
    mapCtrl.FViewY = 50;
    savedHandler = qel_MenuHandler;
    qel_MenuHandler = &handler;
  }
  void TearDown() override {
    qel_MenuHandler = savedHandler;
    ChildWorld::TearDown();
  }
  // The mouse on the screen at the map point (x, y).
  void MouseAt(int32_t x, int32_t y) {
    handler.MouseX = x - mapCtrl.FViewX;
    handler.MouseY = y - mapCtrl.FViewY;
  }
  std::string Gbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  FakeSpots spots;
  ServiceSlot<TWorkSpotService> spotSlot{qel_WorkSpotService, &spots};
  FakeNotices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  Tqel_MenuHandler handler;

 private:
  Tqel_MenuHandler* savedHandler = nullptr;
};

TEST_F(WorkWorld, ToolsAndSeedsByKind) {
  struct Case {
    uint8_t kind;
    std::vector<uint16_t> held;
    int32_t tool;
  };
  const Case cases[] = {
      {1, {45023}, 45023}, {1, {45023, 45010}, 45010}, {1, {45001}, -1}, {2, {45018, 45002}, 45002},
      {3, {}, -1},         {4, {44201, 45026}, 44201}, {4, {45014}, -1}, {4, {55030}, -2},
      {5, {45010}, -1},
  };
  for (const Case& c : cases) {
    kids.ClearOwnChildItems();
    for (uint16_t code : c.held) kids.AddOwnChildItem(code, 0, 1);
    kids.FSkillKind = c.kind;
    EXPECT_EQ(kids.FindToolForSkill(), c.tool) << int(c.kind) << " " << c.held.size();
  }
}

TEST_F(WorkWorld, ToolsReachTheirOwnDistance) {
  struct Case {
    int32_t code, distance;
    bool in;
  };
  // The child stands at (500, 400); the point lies straight below it.
  const Case cases[] = {{45002, 230, true},  {45002, 231, false}, {45010, 130, true},
                        {45010, 131, false}, {44201, 110, true},  {55048, 111, false},
                        {45001, 200, true},  {45027, 0, false},   {45032, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(kids.IsWithinWorkRange(500 - 100, 400 + c.distance - 50, c.code), c.in)
        << c.code << " at " << c.distance;
}

TEST_F(WorkWorld, TheClickSendsTheWorkRequestOrRefusesWithANotice) {
  kids.AddOwnChildItem(44201, 0, 1);
  kids.AddOwnChildItem(45026, 0, 1);
  kids.FSkillKind = 4;
  MouseAt(520, 450);
  kids.StartOwnChildWork();
  // Sub-code 16: kind, spot, the planting tool 45014 and the seed.
  const std::vector<std::string> sent = ChildRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x10\x04\x07") + KidU16(45014) + KidU16(44201));
  EXPECT_EQ(kids.FOwnChild->FWorkSlot, 7);
  EXPECT_EQ(static_cast<uint16_t>(kids.FOwnChild->FWorkTool), 44201);
  EXPECT_FALSE(spots.armed) << "the work click is taken";

  // Too far: a notice, and the skill is forgotten.
  kids.ClearOwnChildItems();
  kids.AddOwnChildItem(45010, 0, 1);
  kids.FSkillKind = 1;
  spots.armed = true;
  MouseAt(500, 400 + 131);
  kids.StartOwnChildWork();
  EXPECT_TRUE(ChildRequests().empty());
  EXPECT_EQ(notices.lines.back(), Gbk("距离太远，无法工作"));
  EXPECT_EQ(kids.FSkillKind, 0);

  // No tool for the skill; no seed.
  for (uint8_t kind : {3, 4}) {
    kids.FSkillKind = kind;
    spots.armed = true;
    kids.StartOwnChildWork();
    EXPECT_EQ(kids.FSkillKind, 0);
  }
  EXPECT_EQ(notices.lines[notices.lines.size() - 2], Gbk("小孩身上没有此技能的工具"));
  EXPECT_EQ(notices.lines.back(), Gbk("小孩身上没有此技能的工具")) << "neither seed nor tool";
  kids.ClearOwnChildItems();
  kids.AddOwnChildItem(45014, 0, 1);
  kids.FSkillKind = 4;
  spots.armed = true;
  kids.StartOwnChildWork();
  EXPECT_EQ(notices.lines.back(), Gbk("没有种子"));

  // A click on no spot sends nothing and keeps the skill.
  kids.ClearOwnChildItems();
  kids.AddOwnChildItem(45010, 0, 1);
  kids.FSkillKind = 1;
  spots.armed = true;
  spots.spot = -1;
  MouseAt(500, 420);
  kids.StartOwnChildWork();
  EXPECT_TRUE(ChildRequests().empty());
  EXPECT_EQ(kids.FSkillKind, 1);

  // Without the work click armed the click is not the child's.
  spots.spot = 7;
  kids.StartOwnChildWork();
  EXPECT_TRUE(ChildRequests().empty());
}

TEST_F(WorkWorld, AWorkingChildShowsItsStages) {
  // Another player's child from the list, working at slot 5.
  std::string rec =
      childfixture::KidRecord(501 + kChildIdBase, 1, 1, "Tiger", kChildWorking, 640, 480);
  rec[32] = 5;
  kids.ReadChildList(rec);
  ASSERT_EQ(spots.occupied, std::vector<int32_t>{5});
  TMorv_ChildMan& other = Kid(501 + kChildIdBase);
  spots.stages.clear();
  for (int k = 0; k < 8; ++k) {
    qel_NowTime += 3201;
    other.TickWork();
  }
  const std::vector<std::pair<int32_t, uint8_t>> otherStages = {{5, 2}, {5, 3}, {5, 4},
                                                                {5, 5}, {5, 0}, {5, 1}};
  EXPECT_EQ(spots.stages, otherStages);
  EXPECT_EQ(spots.timers, (std::vector<int32_t>{5, 5}));

  // The own child shows only stage 1 and, at the sixth, 0.
  TMorv_ChildMan& own = *kids.FOwnChild;
  own.FWorkSlot = 9;
  kids.SetChildState(own.FChildId, kChildWorking);
  spots.stages.clear();
  for (int k = 0; k < 6; ++k) {
    qel_NowTime += 3201;
    own.TickWork();
  }
  EXPECT_EQ(spots.stages, (std::vector<std::pair<int32_t, uint8_t>>{{9, 0}}));

  // It comes back: the spot is cleared.
  kids.ChildComesBack(own.FChildId);
  EXPECT_EQ(own.FWorking, 0);
  EXPECT_EQ(spots.stages.back(), (std::pair<int32_t, uint8_t>{9, 0}));
}

TEST_F(WorkWorld, TheRolesInnerPowerInABattleOffersTheChildsResources) {
  // The role's inner power at or below what the child keeps, in a battle
  // of a mode that allows it, hands the resources over (164/27).
  struct Battle : TBattleRoleService {
    uint8_t mode = 1;
    bool InBattle() const override { return true; }
    uint8_t BattleMode() const override { return mode; }
  } battle;
  ServiceSlot<TBattleRoleService> battleSlot{qel_BattleRoleService, &battle};
  Tqel_Role role;
  Tqel_Role* savedRole = qel_Role1;
  qel_Role1 = &role;
  Item(3103, 20);
  ItemRecord& r = qel_ItemTable[qel_ItemCodeIndex[3103]];
  r.EffectCode1 = 27;
  r.EffectValue1 = 500;
  kids.FKeepInnerPower = 300;
  kids.AddOwnChildItem(3103, 4, 2);
  for (uint8_t mode : {6, 10, 11, 13, 15, 18, 19, 32}) {
    battle.mode = mode;
    role.SetAttribute(27, 100);
    EXPECT_TRUE(ChildRequests().empty()) << "battle mode " << int{mode};
  }
  battle.mode = 1;
  role.SetAttribute(27, 301);
  EXPECT_TRUE(ChildRequests().empty()) << "above the kept level";
  role.SetAttribute(27, 300);
  EXPECT_EQ(ChildRequests().size(), 1u);
  qel_Role1 = savedRole;
}

TEST_F(WorkWorld, ResourcesAreHandedOverUpToTheNeed) {
  for (uint16_t code : {3101, 3102, 3103}) {
    Item(code, 20);
    ItemRecord& r = qel_ItemTable[qel_ItemCodeIndex[code]];
    r.EffectCode2 = 0x10000 | 27;  // only the low 16 bits name the attribute
    r.EffectValue2 = code == 3103 ? 500 : 100;
  }
  // One item alone lifts the power past the need: exactly that one goes.
  kids.AddOwnChildItem(3103, 4, 2);
  kids.AddOwnChildItem(3101, 1, 1);
  EXPECT_TRUE(kids.ReturnOwnChildResources(27, 100, 300));
  std::vector<std::string> sent = ChildRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x1B") + KidU16(3103) + KidU16(4) + std::string(1, '\x02'));
  EXPECT_EQ(kids.CountOwnChildItems(1, 3103, 0, 0), 0);

  // Two of a kind and a third: 100 + 100 reach the need 300 from 100; the
  // next would pass it and stays with the child.
  kids.ClearOwnChildItems();
  kids.AddOwnChildItem(3101, 1, 1);
  kids.AddOwnChildItem(3101, 9, 1);
  kids.AddOwnChildItem(3102, 1, 1);
  EXPECT_TRUE(kids.ReturnOwnChildResources(27, 100, 300));
  sent = ChildRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x1B") + KidU16(3101) + KidU16(1) + std::string(1, '\x01'));
  EXPECT_EQ(sent[1], sent[0]) << "counted together: the first one's value";
  EXPECT_EQ(kids.CountOwnChildItems(1, 3102, 0, 0), 1);

  // Another attribute: nothing.
  EXPECT_FALSE(kids.ReturnOwnChildResources(28, 0, 1000));
  EXPECT_TRUE(ChildRequests().empty());
}

}  // namespace
