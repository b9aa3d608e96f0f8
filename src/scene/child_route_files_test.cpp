// Where the game stage finds the children's route files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/child_route.h"
#include "handlers/game_stage_fixture.h"
#include "sampledata/child_route_writer.h"
#include "tests/support/temp_dir.h"

namespace {

class ChildRouteFiles : public GameStageFixture {
 protected:
  void TearDown() override {
    qel_SharePath = savedShare_;
    qel_VevivPath = savedVeviv_;
    GameStageFixture::TearDown();
  }
  std::string savedShare_ = qel_SharePath, savedVeviv_ = qel_VevivPath;
};

TEST_F(ChildRouteFiles, TheGameStageReadsThemFromTheProgramFolder) {
  testsupport::TempDir share, program;
  qel_SharePath = share.str();
  qel_VevivPath = program.str();
  for (const bool inProgramFolder : {true, false}) {
    SCOPED_TRACE(inProgramFolder ? "in the program folder" : "in the share folder");
    sampledata::WriteChildRoutes(inProgramFolder ? program.str() : share.str());
    if (!inProgramFolder) {
      std::remove((program.str() + "dat/ChildLine.dat").c_str());
      std::remove((program.str() + "dat/CityChild.dat").c_str());
    }
    EnterGame();
    ASSERT_NE(qel_ChildRoute, nullptr);
    EXPECT_EQ(qel_ChildRoute->RouteCount() > 0, inProgramFolder);
    EXPECT_EQ(qel_ChildRoute->CityCount() > 0, inProgramFolder);
  }
}

}  // namespace
