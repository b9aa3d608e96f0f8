// Formations on a small field: the pattern turned by the leader's facing,
// the cells the server's placing lays and refuses, the members counted
// (each on a cell of its own, with the formation's art and weapon), the
// orders the own unit sends when its formation completes or breaks, and
// the formation's art replacing the family's arts.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "tests/support/bytes.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

// Art 3611: formation 361101 (family 36, three members on (2,2), (3,1) and
// (3,3), weapon slots 11 and 11: bare-handed).
constexpr int32_t kFormation = 361101;
constexpr uint16_t kFamilyArt = 3611;

class FormationTest : public GameStageFixture, public TNoticeLogService {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    ASSERT_NE(qel_Mans, nullptr);
    savedNotices_ = qel_NoticeLogService;
    qel_NoticeLogService = this;
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 12);
    Human& own = OwnUnit();
    own.Active = 1;
    own.ID = own.Kind = qel_Role1->FRoleId;
    own.Side = 1;
    own.CellMajor = own.CellMinor = 5;
    own.Direction = 0;
    F().FSide1Count = 1;
    qel_Role1->FEquippedKongfu[10] = kFamilyArt;
    qel_Role1->FEquippedKongfu[11] = kFamilyArt;
    Sent();
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    qel_NoticeLogService = savedNotices_;
    GameStageFixture::TearDown();
  }
  void AddNotice(const std::string& text, uint8_t) override { notices.push_back(text); }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& OwnUnit() { return F().FSide1Units[0]; }
  // A side-1 member on a cell, known to the map, following the formation.
  Human& Member(int i, int major, int minor) {
    Human& u = F().FSide1Units[i];
    u.Active = 1;
    u.ID = 500 + i;
    u.Side = 1;
    u.CellMajor = static_cast<uint8_t>(major);
    u.CellMinor = static_cast<uint8_t>(minor);
    u.FormationArt = kFormation;
    u.SlotArts[11] = kFamilyArt;
    qel_Mans->AddMan(u.ID);
    if (i + 1 > F().FSide1Count) F().FSide1Count = static_cast<uint8_t>(i + 1);
    return u;
  }
  // The server places the formation of side-1 unit n (0: cancels it).
  void Place(int n, int32_t id) {
    const std::string body = Bytes().u8(static_cast<uint32_t>(n)).u32(static_cast<uint32_t>(id)).s;
    TNetMsgReader reader(body);
    ApplyBattleMessage(battlewire::kFormation, reader);
  }
  std::vector<battlewire::TParsedOrder> Orders() {
    return battletest::ParsedOrders(qel_Commute->KeySchedule(), Sent());
  }
  std::vector<std::string> notices;
  battletest::SteppedTick tick_;

 private:
  TNoticeLogService* savedNotices_ = nullptr;
};

TEST_F(FormationTest, ThePatternTurnsWithTheLeadersFacing) {
  OwnUnit().FormationId = 101901;  // (1,1), (1,3), (2,2)
  struct Case {
    uint8_t direction;
    int major, minor;
    bool cell;
  };
  // The leader stands at (5, 5).
  const Case cases[] = {
      {0, 4, 4, true}, {0, 6, 4, true},  {0, 4, 6, false}, {0, 5, 5, true}, {2, 6, 4, true},
      {2, 6, 6, true}, {2, 4, 4, false}, {4, 4, 6, true},  {4, 6, 6, true}, {6, 4, 4, true},
      {6, 4, 6, true}, {6, 6, 4, false}, {0, 8, 5, false},  // three away along one index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "facing " << int(c.direction) << " cell " << c.major << ", " << c.minor);
    OwnUnit().Direction = c.direction;
    EXPECT_EQ(F().IsFormationCell(c.major, c.minor, 0), c.cell);
  }
}

TEST_F(FormationTest, ThePlacingLaysThePatternAndReportsWhenThereIsNoRoom) {
  Place(0, kFormation);
  // Facing 0: (2,2), (3,1), (3,3) are (5,5), (4,6), (6,6).
  for (const auto& [m, n] : {std::pair{5, 5}, std::pair{4, 6}, std::pair{6, 6}}) {
    const BattleCell& c = F().Cell(m, n);
    EXPECT_EQ(c.FormationMark, 1) << m << "," << n;
    EXPECT_EQ(c.FormationID, kFormation);
    EXPECT_EQ(c.FormationMembers, 3);
    EXPECT_EQ(c.FormationFamily, 36);
    EXPECT_EQ(c.FormationSlotA, 11);
  }
  EXPECT_EQ(F().Cell(5, 6).FormationMark, 0);
  EXPECT_EQ(notices.back(), plat::Utf8ToGbk("布阵成功"));

  // A pattern cell that is an obstacle: no room, the own formation is
  // dropped and its cells cleared.
  Place(0, 0);
  EXPECT_EQ(F().Cell(5, 5).FormationMark, 0);
  F().Cell(6, 6).MoveSteps = 99;
  F().Cell(6, 6).CellType = 3;
  Sent();
  Place(0, kFormation);
  EXPECT_EQ(notices.back(), plat::Utf8ToGbk("空间不足,布阵失败"));
  EXPECT_EQ(OwnUnit().FormationId, 0);
  EXPECT_EQ(F().Cell(5, 5).FormationMark, 0);
  const auto orders = Sent();
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(static_cast<uint8_t>(orders.back()[0]), 236) << "the own FormationId goes out";
}

TEST_F(FormationTest, MembersOnCellsOfTheirOwnCompleteTheFormation) {
  Place(0, kFormation);
  Member(1, 4, 6);
  Member(2, 6, 6);
  Sent();
  F().UpdateFormations();
  EXPECT_EQ(OwnUnit().FormationArt, kFormation) << "the own arts come from the role";
  EXPECT_EQ(OwnUnit().FormationStrength, 3);
  EXPECT_EQ(OwnUnit().FormationComplete, 1);
  auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Code, battlewire::kOrderFormation);
  EXPECT_EQ(orders[0].Fields[0], 1) << "complete";

  // A fourth member on the second member's cell: both are left out, and
  // the formation breaks.
  Member(3, 4, 6);
  F().UpdateFormations();
  EXPECT_EQ(OwnUnit().FormationStrength, 2);
  EXPECT_EQ(OwnUnit().FormationComplete, 0);
  orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Fields[0], 0) << "broke";

  // An art of the family used in a complete formation is the formation's.
  F().FSide1Units[3].CellMajor = 9;
  F().UpdateFormations();
  ASSERT_EQ(OwnUnit().FormationComplete, 1);
  F().ApplyFormationArt(3605);
  EXPECT_EQ(OwnUnit().ActionCode, 361101);
  F().ApplyFormationArt(1001);
  EXPECT_EQ(OwnUnit().ActionCode, 100101);
}

TEST_F(FormationTest, ACancelEndsEveryMembershipOfTheSideAndAMoveDropsTheOwn) {
  Place(0, kFormation);
  Member(1, 4, 6);
  Member(2, 6, 6);
  F().UpdateFormations();
  Sent();
  F().CancelFormation(0);
  EXPECT_EQ(OwnUnit().FormationId, 0);
  EXPECT_EQ(F().Cell(4, 6).FormationMark, 0) << "the pattern is cleared";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(F().FSide1Units[i].FormationComplete, 0) << i;
    EXPECT_EQ(F().FSide1Units[i].FormationArt, 0) << i;
  }
  EXPECT_EQ(OwnUnit().SlotArts[11], 0) << "the leader's slots of its formation";
  EXPECT_EQ(F().FFormationShown, 0);
  // The own formation chosen again, then a move drops it (order 236).
  F().FCommands[16].ArtCount = 1;
  F().FCommands[16].Arts[1].ArtId = 3611;
  F().ChooseFormation();
  EXPECT_EQ(OwnUnit().FormationId, kFormation);
  Sent();
  F().CancelOwnFormation();
  EXPECT_EQ(OwnUnit().FormationId, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 236);
}

}  // namespace
