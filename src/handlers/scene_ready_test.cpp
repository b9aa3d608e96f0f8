// Message 49 and the scene tick's fallback on a game stage.
#include "handlers/scene_ready.h"

#include "handlers/game_stage_fixture.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"

namespace {

using testsupport::Bytes;

class SceneReadyTest : public GameStageFixture {
 protected:
  std::vector<uint8_t> SentCodes() {
    std::vector<uint8_t> codes;
    for (const std::string& b : Sent()) codes.push_back(static_cast<uint8_t>(b[0]));
    return codes;
  }
};

TEST_F(SceneReadyTest, RunsOnceASceneChangeByMessageOrFallback) {
  // No change pending: nothing is sent.
  qel_SceneCtrl->FWaitSceneReady = false;
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());
  // Pending: the busy state ends and request 114 follows.
  qel_SceneCtrl->FWaitSceneReady = true;
  Dispatch(49, std::string());
  const auto first = Sent();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], Bytes().u8(36).u8(5).u8(1).s);
  EXPECT_EQ(static_cast<uint8_t>(first[1][0]), 114);
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());

  // No message within 20 s: the scene tick runs the routine once; a late
  // message afterwards does nothing more.
  qel_SceneCtrl->FWaitSceneReady = true;
  qel_SceneCtrl->FEnterTime = qel_NowTime;
  qel_NowTime += 20000;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += 1;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{36, 114}));
  qel_SceneCtrl->Tick();
  Dispatch(49, std::string());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SceneReadyTest, ATeamMemberReportsHisPlaceAndTeamsAreRebuilt) {
  // A team message during the change asks for the rebuild.
  Tqel_Man* lead = AddMan(5000, "Lead");
  lead->SetMap(qel_Mans->MyRole->NowMap);
  qel_SceneCtrl->FWaitSceneReady = true;
  Dispatch(42, Bytes().u32(5000).u16(4).raw("W").s);
  EXPECT_TRUE(stage_->FTeamRebuildPending);
  qel_Mans->MyRole->Player()->FPartyId = 4;
  lead->Player()->FPartyId = 4;
  qel_Groups->Clear();
  qel_Mans->MyRole->FX = 300;
  qel_Mans->MyRole->FY = 200;
  Dispatch(49, std::string());
  EXPECT_FALSE(stage_->FTeamRebuildPending);
  ASSERT_NE(qel_Groups->FindGroup(5000), nullptr);
  EXPECT_EQ(qel_Groups->FOwnTeam, qel_Groups->FindGroup(5000));
  // Busy state, 114, motion state 3, then the stand position.
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{36, 114, 18, 7}));
}

}  // namespace
