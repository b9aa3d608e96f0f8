// The movement messages through the stage controller's dispatcher.
#include "world/path/walk_messages.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/path/walk_cells.h"
#include "world/path/walk_fixture.h"

namespace {

using walkfixture::WalkWorld;
using Point = std::pair<int32_t, int32_t>;

std::string U16(int v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string I32(int32_t v) {
  return U16(v & 0xFFFF) + U16((v >> 16) & 0xFFFF);
}
std::string Step(int32_t id, int fx, int fy, int tx, int ty) {
  return I32(id) + U16(fx) + U16(fy) + U16(tx) + U16(ty);
}

class WalkMessages : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    testsupport::UseDataFolder(dir);
    savedMenu = qel_MenuHandler;
    qel_MenuHandler = &menu;
    stageCtrl = std::make_unique<Tqel_StageCtrl>();
    savedCommute = qel_Commute;
    qel_Commute = &link;
    savedSender = qel_MsgSender;
    sender = std::make_unique<Tqel_MsgSender>(link);
    qel_MsgSender = sender.get();
    drawer.world.rows.assign(100, std::string(100, '.'));
    Own().SetX(400);
    Own().SetY(300);
  }
  void TearDown() override {
    qel_MsgSender = savedSender;
    sender.reset();
    qel_Commute = savedCommute;
    stageCtrl.reset();
    qel_MenuHandler = savedMenu;
    WalkWorld::TearDown();
  }
  std::vector<std::string> Queued() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }

  testsupport::TempDir dir;
  Tqel_MenuHandler menu;
  std::unique_ptr<Tqel_StageCtrl> stageCtrl;
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;

 private:
  Tqel_MenuHandler* savedMenu = nullptr;
  Tqel_Commute* savedCommute = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
};

TEST_F(WalkMessages, StepsMoveEveryManButTheOwnMan) {
  Tqel_Man& a = Add(30001, 1000, 200);
  Tqel_Man& b = Add(30002, 100, 100);
  stageCtrl->DispatchMessage(6, Step(30001, 0, 0, 0, 100) + Step(walkfixture::kOwnId, 0, 0, 9, 9) +
                                    Step(55555, 1, 1, 2, 2) + Step(30002, 100, 100, 300, 100) +
                                    std::string(5, '\x01'));  // a cut record at the end
  EXPECT_EQ((Point{a.GetX(), a.GetY()}), (Point{500, 100}));
  EXPECT_EQ((Point{a.FTargetX, a.FTargetY}), (Point{0, 100}));
  EXPECT_EQ(b.FAction, kManWalking);
  EXPECT_EQ((Point{Own().GetX(), Own().GetY()}), (Point{400, 300}));
  EXPECT_EQ(Own().FAction, kManStanding);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(WalkMessages, ProbesAreAnsweredAndMoveNobody) {
  Tqel_Man& a = Add(30001, 1000, 200);
  stageCtrl->DispatchMessage(6, Step(30001, kStepProbeX, kStepProbeY, 5, 5));
  stageCtrl->DispatchMessage(7, I32(30001) + U16(10) + U16(20) + std::string(1, '\xEE'));
  EXPECT_EQ((Point{a.GetX(), a.GetY()}), (Point{1000, 200}));
  EXPECT_EQ(a.FAction, kManStanding);
  EXPECT_EQ(Queued(),
            (std::vector<std::string>{std::string("\xF5\x06", 2), std::string("\xF5\x07", 2)}));
}

TEST_F(WalkMessages, APlaceForTheOwnManDropsHisLegsAndCentresTheView) {
  Tqel_Man& a = Add(30001, 1000, 200);
  stageCtrl->DispatchMessage(7, I32(30001) + U16(640) + U16(480) + std::string(1, '\x02'));
  EXPECT_EQ((Point{a.GetX(), a.GetY()}), (Point{640, 480}));
  EXPECT_EQ(a.FDir, 2);
  for (int i = 0; i < 8; ++i) drawer.world.rows[static_cast<size_t>(i + 15)][30] = '#';
  mapCtrl.FViewX = 0;
  mapCtrl.FViewY = 0;
  mans->WalkToClickOnMap(35 * 16 + 8, 18 * 16 + 8);
  ASSERT_EQ(mans->FPathStep, 1);
  stageCtrl->DispatchMessage(
      7, I32(walkfixture::kOwnId) + U16(1200) + U16(900) + std::string(1, '\x04'));
  EXPECT_EQ(mans->FPathStep, -1);
  EXPECT_EQ(Own().FAction, kManStanding);
  EXPECT_EQ((Point{Own().GetX(), Own().GetY()}), (Point{1200, 900}));
  EXPECT_EQ((Point{mapCtrl.FViewX, mapCtrl.FViewY}), (Point{800, 600}));
}

TEST_F(WalkMessages, AFollowPointWalksOnlyATeamMemberAndStaysOnTheMap) {
  stageCtrl->DispatchMessage(28, U16(101) + U16(50));
  EXPECT_EQ(Own().FAction, kManStanding) << "not in a team";
  // The team record is only looked at for being there.
  alignas(8) static char teamStandIn[64];
  Own().FGroup = reinterpret_cast<Tqel_Group*>(teamStandIn);
  stageCtrl->DispatchMessage(28, U16(101) + U16(50));
  EXPECT_EQ((Point{Own().FTargetX, Own().FTargetY}), (Point{102, 50}));
  EXPECT_EQ(Own().FAction, kManWalking);
  Own().StopWalking();
  // The two words are unsigned: a point beyond 32767 is far east or
  // south, never a negative one; past the map edge it is kept on the map.
  mapCtrl.SetMapSize(40000, 36000);
  const struct {
    uint16_t x, y;
    Point target;
  } far[] = {
      {65236, 30000, {39998, 30000}},  // 0xFED4: past the edge, not -300
      {33000, 34000, {33000, 34000}},
      {32769, 100, {32770, 100}},  // above the signed range, made even
  };
  for (const auto& c : far) {
    stageCtrl->DispatchMessage(28, U16(c.x) + U16(c.y));
    EXPECT_EQ((Point{Own().FTargetX, Own().FTargetY}), c.target) << c.x;
    Own().StopWalking();
  }
  Own().FIsLeader = true;
  stageCtrl->DispatchMessage(28, U16(200) + U16(200));
  EXPECT_EQ(Own().FAction, kManStanding) << "the leader leads";
  Own().FIsLeader = false;
  Own().FGroup = nullptr;
}

TEST_F(WalkMessages, AnInviterOutOfReachIsRefused) {
  Add(30001, 404, 300);  // same cell
  stageCtrl->DispatchMessage(46, I32(30001));
  EXPECT_TRUE(Queued().empty());
  for (auto& row : drawer.world.rows) row[30] = '#';
  Add(30002, 40 * 16, 300);
  stageCtrl->DispatchMessage(46, I32(30002));
  EXPECT_EQ(Queued(), (std::vector<std::string>{std::string("\x2D\x00", 2) + I32(30002)}));
}

}  // namespace
