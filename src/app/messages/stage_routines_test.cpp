// The stage controller's test-character check of the debug displays.
#include <gtest/gtest.h>

#include "handlers/game_stage_fixture.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

class StageRoutines : public GameStageFixture {};

TEST_F(StageRoutines, TestCharactersAreKnownOnlyWhileTheRoleCarriesTheGameMasterByte) {
  struct Case {
    int32_t id;
    bool test;
  };
  const Case cases[] = {{2417, true}, {2438, true}, {2439, true}, {2440, true},
                        {2418, false}, {2437, false}, {2441, false}, {kOwnId, false}};
  qel_Role1->FGmFlag = 0;
  for (const Case& c : cases) EXPECT_FALSE(stage_->IsTestCharacter(c.id)) << c.id;
  qel_Role1->FGmFlag = 1;
  // Another character's id is checked as it is, whatever the own id.
  for (const Case& c : cases) EXPECT_EQ(stage_->IsTestCharacter(c.id), c.test) << c.id;
  // 0 stands for the own character.
  EXPECT_FALSE(stage_->IsTestCharacter(0));
  qel_Mans->MyRole->FRoleID = 2438;
  EXPECT_TRUE(stage_->IsTestCharacter(0));
  qel_Role1->FGmFlag = 0;
  EXPECT_FALSE(stage_->IsTestCharacter(0));
}

}  // namespace
