#include "scene/events/pelk_event_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

// The own role, man and clock of one case.
struct CheckWorld {
  Tqel_SceneCtrl scene;
  Tqel_SceneCtrl* saved = qel_SceneCtrl;
  CheckWorld() {
    qel_SceneCtrl = &scene;
    scene.CreateManagers(777);
  }
  ~CheckWorld() {
    scene.FreeManagers();
    qel_SceneCtrl = saved;
  }
  Tqel_Role& Role() { return *qel_Role1; }
};

TPelk_Condition Cond(uint8_t type, std::function<void(TPelk_Condition&)> fill = nullptr) {
  TPelk_Condition c;
  c.FType = type;
  if (fill) fill(c);
  return c;
}

void Learn(Tqel_Role& role, uint16_t id, uint16_t level) {
  KongfuSlot& s = role.FKongfu[role.FKongfuCount++];
  s.KongfuId = id;
  s.Level = level;
}

TEST(EventConditions, EachTypeOnAFakeRoleAndClock) {
  struct Case {
    const char* name;
    std::function<void(CheckWorld&)> world;
    TPelk_Condition cond;
    bool want;
  };
  const auto artBelow10 = [](TPelk_Condition& c) { c.FKongfuTests = {{3000, 10, 0}}; };
  const auto level = [](uint16_t l) { return [l](CheckWorld& w) { Learn(w.Role(), 3000, l); }; };
  const auto clock = [](uint8_t month, uint8_t period) {
    return [=](CheckWorld& w) {
      w.scene.FMonth = month;
      w.scene.FPeriod = period;
    };
  };
  const auto clockCond = [](TPelk_Condition& c) {
    c.FFrom = {255, 3, 255, 8, 255};
    c.FTo = {255, 3, 255, 17, 255};
  };
  const auto noop = [](CheckWorld&) {};
  // Player sect 101 as message 67 lists it: its leader and, in officer
  // place 4, one id; the own role (777) is a member.
  const auto joinSect = [](int32_t leader, int32_t officer) {
    return [=](CheckWorld& w) {
      std::string rec(47, '\0');
      const auto put32 = [&rec](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i)
          rec[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
      };
      put32(0, leader);
      rec[4] = 101;
      put32(6 + 9 + 4 * 3, officer);
      qel_Factions->ReadFactions(1, rec);
      // The own player record as the online list holds it.
      ASSERT_NE(qel_Players, nullptr);
      qel_Players->AddPlayer(777);
      w.Role().SetFactionId(101);
      ASSERT_EQ(w.Role().GetFactionId(), 101);
    };
  };
  const auto postTest = [](int32_t mode, int32_t rank) {
    return Cond(32, [=](TPelk_Condition& c) {
      c.FArg1 = 1;
      c.FArg2 = 3;  // own sect equal to
      c.FArg3 = 101;
      c.FArg4 = mode;
      c.FArg5 = rank;
    });
  };
  const std::vector<Case> cases = {
      {"type 2 below 10 at level 9", level(9), Cond(2, artBelow10), true},
      {"type 2 below 10 at level 10", level(10), Cond(2, artBelow10), false},
      {"type 1 with empty lists", noop, Cond(1), true},
      {"type 11 with empty lists", noop, Cond(11), false},
      {"type 12: any art below 10", level(3),
       Cond(12,
            [](TPelk_Condition& c) {
              c.FKongfuTests = {{3000, 99, 0}, {3000, 10, 0}};
            }),
       true},
      {"type 3 equal on an unknown art", noop,
       Cond(3,
            [](TPelk_Condition& c) {
              c.FKongfuTests = {{4000, 0, 0}};
            }),
       false},
      {"type 4 not equal on an unknown art", noop,
       Cond(4,
            [](TPelk_Condition& c) {
              c.FKongfuTests = {{4000, 0, 0}};
            }),
       true},
      {"type 5 all zero", noop, Cond(5), true},
      {"type 5: a stored 1 wants slot 6 empty (position 2)", noop,
       Cond(5, [](TPelk_Condition& c) { c.FWorn[1] = 1; }), true},
      {"type 5: a stored 1 with the slot worn",
       [](CheckWorld& w) { w.Role().FWorn[6].ItemCode = 500; },
       Cond(5, [](TPelk_Condition& c) { c.FWorn[1] = 1; }), false},
      {"type 5: position 4 is slot 3", [](CheckWorld& w) { w.Role().FWorn[3].ItemCode = 812; },
       Cond(5, [](TPelk_Condition& c) { c.FWorn[3] = 812; }), true},
      {"type 5: position 9 is slot 7 (wrong item)",
       [](CheckWorld& w) { w.Role().FWorn[7].ItemCode = 813; },
       Cond(5, [](TPelk_Condition& c) { c.FWorn[8] = 812; }), false},
      {"type 6 inside the bounds", clock(2, 12), Cond(6, clockCond), true},
      {"type 6 month above", clock(3, 12), Cond(6, clockCond), false},
      {"type 6 period below", clock(2, 7), Cond(6, clockCond), false},
      {"type 6 without bounds", clock(9, 1), Cond(6), true},
      {"type 20: any pet wanted, none", noop, Cond(20, [](TPelk_Condition& c) { c.FArg1 = 1; }),
       false},
      {"type 20: the pet kind",
       [](CheckWorld& w) {
         w.Role().FPetIndex = 1;
         w.Role().FPets[1].Kind = 52003;
       },
       Cond(20, [](TPelk_Condition& c) { c.FArg1 = 52003; }), true},
      {"type 21 counter 0", noop, Cond(21, [](TPelk_Condition& c) { c.FArg3 = 0; }), false},
      {"type 21 counter 21", noop, Cond(21, [](TPelk_Condition& c) { c.FArg3 = 21; }), false},
      {"type 21 counter 4 is 0", noop,
       Cond(21,
            [](TPelk_Condition& c) {
              c.FArg3 = 4;
              c.FArg5 = 0;
            }),
       true},
      {"type 21 counter 4 set, wanted set", [](CheckWorld& w) { w.Role().FStatus[4] = 2; },
       Cond(21,
            [](TPelk_Condition& c) {
              c.FArg3 = 4;
              c.FArg5 = 1;
            }),
       true},
      {"type 22: two pets, at least 2",
       [](CheckWorld& w) {
         w.Role().FPets[1].Kind = 52001;
         w.Role().FPets[2].Kind = 52002;
       },
       Cond(22,
            [](TPelk_Condition& c) {
              c.FArg1 = 1;
              c.FArg0 = 1;
              c.FArg3 = 2;
            }),
       true},
      {"type 22: operator 9", noop,
       Cond(22,
            [](TPelk_Condition& c) {
              c.FArg1 = 1;
              c.FArg0 = 9;
            }),
       false},
      {"type 23: tameness at least 5 without a pet", noop,
       Cond(23,
            [](TPelk_Condition& c) {
              c.FAttrTests = {{1, 5}};
            }),
       false},
      {"type 24: empty list", noop, Cond(24), true},
      {"type 29: no work steps", noop, Cond(29), false},
      {"type 30: no work steps", noop, Cond(30), true},
      {"type 31/2: fifty arts",
       [](CheckWorld& w) {
         for (uint16_t i = 0; i < 50; ++i) Learn(w.Role(), static_cast<uint16_t>(100 + i), 1);
       },
       Cond(31, [](TPelk_Condition& c) { c.FArg1 = 2; }), true},
      {"type 31/13: art 5508 at 300", [](CheckWorld& w) { Learn(w.Role(), 5508, 300); },
       Cond(31, [](TPelk_Condition& c) { c.FArg1 = 13; }), true},
      {"type 31/13: art 5506 is not listed", [](CheckWorld& w) { Learn(w.Role(), 5506, 300); },
       Cond(31, [](TPelk_Condition& c) { c.FArg1 = 13; }), false},
      {"type 31/99", noop, Cond(31, [](TPelk_Condition& c) { c.FArg1 = 99; }), true},
      {"type 32/4: remainder 11", noop,
       Cond(32,
            [](TPelk_Condition& c) {
              c.FArg1 = 4;
              c.FArg3 = 21011;
              c.FArg4 = 1;
            }),
       false},
      {"type 32/4: skill 21005 at least 30",
       [](CheckWorld& w) {
         w.Role().FAdvancedSkills[2] = {1, 6, 40, 0};
       },
       Cond(32,
            [](TPelk_Condition& c) {
              c.FArg1 = 4;
              c.FArg3 = 21005;
              c.FArg4 = 1;
              c.FArg5 = 30;
            }),
       true},
      {"type 32/4 below 20000", noop,
       Cond(32,
            [](TPelk_Condition& c) {
              c.FArg1 = 4;
              c.FArg3 = 19999;
              c.FArg4 = 1;
            }),
       false},
      {"type 32/1: no sect once the compare passes", noop,
       Cond(32,
            [](TPelk_Condition& c) {
              c.FArg1 = 1;
              c.FArg2 = 4;  // not equal
              c.FArg3 = 9;
              c.FArg4 = 1;
              c.FArg5 = 2;
            }),
       false},
      {"type 32/7", noop, Cond(32, [](TPelk_Condition& c) { c.FArg1 = 7; }), true},
      {"type 31/14: the own role leads its sect", joinSect(777, 0),
       Cond(31, [](TPelk_Condition& c) { c.FArg1 = 14; }), true},
      {"type 31/14: another leads it", joinSect(5, 0),
       Cond(31, [](TPelk_Condition& c) { c.FArg1 = 14; }), false},
      {"type 32/1: an officer place holds rank 3", joinSect(5, 777), postTest(3, 3), true},
      {"type 32/1: not rank 3 without a place", joinSect(5, 0), postTest(3, 3), false},
      {"type 32/1: mode 4 for an officer", joinSect(5, 777), postTest(4, 2), false},
      {"type 29 while the work steps run", [](CheckWorld&) { qel_PelkWork->FWorkState = 2; },
       Cond(29), true},
  };
  for (int t : {0, 7, 8, 9, 10, 15, 16, 17, 18, 19, 27, 28, 33}) {
    CheckWorld w;
    TPelk_Condition c = Cond(static_cast<uint8_t>(t));
    EXPECT_TRUE(TPelk_Check().Evaluate(c)) << "type " << t;
  }
  for (const Case& c : cases) {
    CheckWorld w;
    c.world(w);
    TPelk_Condition cond = c.cond;
    EXPECT_EQ(TPelk_Check().Evaluate(cond), c.want) << c.name;
  }
}

TEST(EventConditions, TheWorkingCopyKeepsFieldsALaterConditionDoesNotCopy) {
  CheckWorld w;
  Learn(w.Role(), 3000, 5);
  TPelk_EventPack pack;
  // Condition 0 (type 2) fills the lists; condition 1 (type 8) copies only
  // its type, so the working copy still holds the lists of condition 0.
  pack.ConditionTable.Count = 2;
  pack.ConditionTable.Items[0] = Cond(2, [](TPelk_Condition& c) {
    c.FKongfuTests = {{3000, 9, 0}};
  });
  pack.ConditionTable.Items[1] = Cond(8, [](TPelk_Condition& c) { c.FAttrTests = {{1, 1}}; });
  pack.EventTable.Count = 1;
  pack.EventTable.Items[0].FConditions = {0, 1};
  EXPECT_TRUE(pack.CheckConditions(0));
  EXPECT_TRUE(pack.FNeedVerdict);
  EXPECT_EQ(pack.FConditions, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(pack.FCheckCondition.FKongfuTests.size(), 1u);
  // A failing first condition stops the walk.
  pack.ConditionTable.Items[0].FKongfuTests = {{3000, 5, 0}};
  EXPECT_FALSE(pack.CheckConditions(0));
  // No conditions: true, and no verdict needed.
  pack.FNeedVerdict = false;
  pack.EventTable.Items[0].FConditions.clear();
  EXPECT_TRUE(pack.CheckConditions(0));
  EXPECT_FALSE(pack.FNeedVerdict);
}

}  // namespace
