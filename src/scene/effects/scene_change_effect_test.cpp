// The scene-change effect on the sample town: cell sizes by map, the
// refusals on the way, the region choice between requests 93 and 8, the
// porter, the horse and the party.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "net/qel_msg_sender.h"
#include "scene/effects/effects_test_support.h"
#include "tests/support/bytes.h"
#include "world/lists/group_list.h"
#include "world/man/followers.h"
#include "world/man/man.h"

namespace {

using effecttest::EffectFixture;
using testsupport::Gbk;

// A team leader who is not in view.
constexpr int32_t kEventOwnIdForTeam = 777;

class SceneChangeEffect : public EffectFixture {
 public:
  void Change(int32_t map, int32_t col, int32_t row, uint8_t dir = 0) {
    TPelk_Effect& e = Add(3);
    e.FShow1 = map;
    e.FShow2 = col;
    e.FShow3 = row;
    e.FShowFlag = dir;
    Frame();
  }
};

class PorterSkills : public TRoleSkillService {
 public:
  bool PorterHired() const override { return hired; }
  void ClearPorter() override { hired = false; }
  bool hired = true;
};

TEST_F(SceneChangeEffect, CellsAreFortyEightPixelsOnWorldMapsAndTwentyElsewhere) {
  struct Row {
    uint16_t map;
    int32_t x, y;
  };
  for (const Row& r :
       {Row{1000, 504, 264}, Row{9360, 210, 110}, Row{9000, 504, 264}, Row{3300, 210, 110}}) {
    Own().NowMap = r.map;
    Change(r.map, 10, 5, 2);
    EXPECT_EQ(Own().GetX(), r.x) << r.map;
    EXPECT_EQ(Own().GetY(), r.y) << r.map;
    EXPECT_EQ(Own().FDir, 2) << r.map;
    // Within the map: no scene change is asked for.
    const std::vector<int> codes = Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 93), 0) << r.map;
    EXPECT_FALSE(scene->FSceneChangePending);
    EXPECT_EQ(scene->FEffectCount, 0);
  }
}

TEST_F(SceneChangeEffect, TheRegionPicksRequestNinetyThreeOrEightAndASecondChangeWaits) {
  Change(3309, 20, 22, 4);
  EXPECT_NE(lastLog.find("Tqel_SceneCtrl.RunEffect(ChangeScene)! map=3309, account=tester"),
            std::string::npos);
  std::vector<Req> reqs = Requests();
  auto it = std::find_if(reqs.begin(), reqs.end(), [](const Req& r) { return r.code == 93; });
  ASSERT_NE(it, reqs.end());
  // map, x, y, direction
  EXPECT_EQ(it->body.substr(0, 7), testsupport::Bytes().u16(3309).u16(410).u16(450).u8(4).s);
  EXPECT_TRUE(scene->FSceneChangePending);
  // While the first change waits the queue runs nothing: a second change
  // sends no request.
  Change(3000, 3, 4, 6);
  Frame();
  EXPECT_TRUE(Codes().empty());
  EXPECT_TRUE(regionChanges.empty());
  EXPECT_EQ(scene->FEffectCount, 1);
  // Once the scene came, it goes to another region through request 8.
  scene->FSceneChangePending = false;
  Frame();
  using C = effecttest::RegionStageHost::Change;
  EXPECT_EQ(regionChanges, (std::vector<C>{{3000, 3 * 48 + 24, 4 * 48 + 24, 6}}));
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_EQ(scene->FLastChangeTarget, 3000);
}

TEST_F(SceneChangeEffect, HeadquartersNumbersNameTheirHeadquartersAndRefuse) {
  host.siegeRunning = true;
  for (int32_t target : {9605, 9707, 9601, 9606}) Change(target, 1, 1);
  EXPECT_EQ(host.sieges, (std::vector<int>{5, 2, 1, 1}));
  // Each is refused; the notice is not repeated while it still waits.
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("开战期间,请找总坛看守员")});
  // No siege and no owner: dropped without a word; k outside 1..8 goes on.
  host.siegeRunning = false;
  notices.lines.clear();
  Change(9602, 1, 1);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_FALSE(scene->FSceneChangePending);
  Change(9600, 1, 1);
  EXPECT_TRUE(scene->FSceneChangePending);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(SceneChangeEffect, RefusalsOfHomesClosedMapsAndBoarding) {
  Tqel_Group team(kEventOwnIdForTeam, "t");
  Own().FGroup = &team;
  Own().FIsLeader = true;
  Change(21003, 1, 1);
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("组队中,无法进入玩家的家")}));
  Own().FGroup = nullptr;
  Change(10600, 1, 1);  // closed: nothing at all
  EXPECT_EQ(notices.lines.size(), 1u);
  EXPECT_TRUE(Codes().empty());
  scene->FMapNo = 66;
  Own().FHorse = std::make_unique<Tqel_Horse>(Own());
  Change(2885, 1, 1);
  EXPECT_EQ(notices.lines.back(), Gbk("带马不能上船"));
  EXPECT_FALSE(scene->FSceneChangePending);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(SceneChangeEffect, APorterIsDismissedOnMapsWithoutPorters) {
  PorterSkills skills;
  ServiceSlot<TRoleSkillService> slot{qel_RoleSkillService, &skills};
  Change(9116, 2, 2);
  EXPECT_FALSE(skills.hired);
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("此地不能雇用脚夫 脚夫功能已被取消")}));
  bool cancel = false;
  for (const Req& r : Requests()) cancel = cancel || (r.code == 158 && r.body[0] == 38);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(regionChanges.size(), 1u);  // the change itself goes on
}

TEST_F(SceneChangeEffect, ARiderDismountsAndStablesTheHorseWhereHorsesMayNotGo) {
  Own().FHorse = std::make_unique<Tqel_Horse>(Own());
  Own().FRiding = true;
  Change(15933, 2, 2);  // another region, no horses
  std::vector<Req> reqs = Requests();
  std::vector<std::string> horse;
  for (const Req& r : reqs)
    if (r.code == 159) horse.push_back(r.body.substr(0, 2));
  ASSERT_EQ(horse.size(), 2u);
  EXPECT_EQ(horse[0], std::string("\x02\x02", 2));  // dismount first
  EXPECT_EQ(horse[1][0], 4);                        // then the stable
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("马匹寄放至马厩")}));
  EXPECT_FALSE(qel_Mans->FHorseKept);
  // Where horses may go the horse is kept for the arrival.
  scene->FSceneChangePending = false;
  Own().FHorse->SetName("abcdefghijkl");
  Change(3000, 2, 2);
  EXPECT_TRUE(qel_Mans->FHorseKept);
  EXPECT_EQ(qel_Mans->FKeptHorseName, "abcdefghij");
  EXPECT_TRUE(qel_Mans->FKeptRiding);
}

TEST_F(SceneChangeEffect, APartyMemberNeverChangesSceneAndTheLeaderTakesHisParty) {
  Tqel_Group team(kEventOwnIdForTeam, "t");
  Own().FGroup = &team;
  Own().FIsLeader = false;
  Change(3309, 20, 22);
  Change(3000, 1, 1);
  EXPECT_TRUE(Codes().empty());
  EXPECT_TRUE(regionChanges.empty());
  EXPECT_FALSE(scene->FSceneChangePending);
  EXPECT_EQ(scene->FEffectCount, 0);
  Own().FGroup = nullptr;
}

}  // namespace
