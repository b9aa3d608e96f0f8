// A siege in the real program, headless against the test server: the
// player is put on the headquarters ground 9602, whose layout (180/8) is a
// stone wall and two arrow towers; a battle of kind 5 opens there and the
// battle view stands the headquarters' buildings on the field. The hits
// (220) bring the wall's middle piece to a few points, the tower behind it
// lower and the wall's end down: each shows its damaged picture or rubble.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/hq_layouts.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

const std::string kSiegeRoad =
    "900 wait server-answered-114\n"
    "3900 shot town.bmp\n"
    "5400 shot ground.bmp\n"
    "7400 shot siege.bmp\n"
    "7700 shot siege-later.bmp\n"
    "8400 shot hit.bmp\n"
    "8700 shot hit-later.bmp\n"
    "15700 shot over.bmp\n"
    "17500 shot back.bmp\n"
    "17600 close\n";

TEST(SiegeViewE2E, TheHeadquartersStandsOnTheFieldAndItsHitBuildingsShowTheirDamage) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSiegeRoad;
  testserver::TestServer server{testserver::Scenario::Accounts};
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ShotCues<testserver::THQCue> cues(dir.path(),
                                    {{"town.bmp", testserver::THQCue::SiegeGround},
                                     {"ground.bmp", testserver::THQCue::Siege},
                                     {"siege-later.bmp", testserver::THQCue::SiegeHits},
                                     {"hit-later.bmp", testserver::THQCue::SiegeEnd},
                                     {"over.bmp", testserver::THQCue::SiegeLeave}},
                                    [&](testserver::THQCue c) { server.SendHQCue(c); });
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 1000, [&] { cues.Poll(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  ASSERT_EQ(cues.Sent(), cues.Size());
  const std::string ground = ReadAll(dir.path() / "ground.bmp"),
                    siege = ReadAll(dir.path() / "siege.bmp"),
                    siegeLater = ReadAll(dir.path() / "siege-later.bmp"),
                    hit = ReadAll(dir.path() / "hit.bmp"),
                    hitLater = ReadAll(dir.path() / "hit-later.bmp");
  for (const std::string* shot : {&ground, &siege, &siegeLater, &hit, &hitLater})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(ground, siege, 0, 0, 800, 560), 100000) << "the battle view opened";
  // Standing units and buildings change little from frame to frame; the
  // hits change three buildings' pictures.
  const int still = ChangedPixels(siege, siegeLater, 0, 0, 800, 560);
  const int struck = ChangedPixels(siegeLater, hit, 0, 0, 800, 560);
  EXPECT_GT(struck, 3000) << "the hit buildings' pictures changed";
  EXPECT_GT(struck, 4 * still + 1000) << "more than a frame's own changes (" << still << ")";
  EXPECT_LT(ChangedPixels(hit, hitLater, 0, 0, 800, 560), struck / 4)
      << "the damaged pictures stay";
}

}  // namespace
