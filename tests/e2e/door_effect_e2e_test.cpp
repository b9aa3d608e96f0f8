// The town's door in the real program, headless against the test server:
// the server puts the returning player on the inn's door; the door's event
// asks for the inn within the region (request 93, map 3309), and the
// server's answer takes him into the inn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/event_pack_writer.h"
#include "tests/support/bytes.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kDoorRoadAfterLogin =
    "4000 shot town.bmp\n"
    "7000 shot inn.bmp\n"
    "7100 close\n";

TEST(DoorEffectE2E, StandingOnTheTownsDoorAsksForTheInnAndTheAnswerEntersIt) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kDoorRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 380, [&] {
    if (!placed && std::filesystem::exists(dir.path() / "town.bmp")) {
      placed = true;
      using S = sampledata::SampleTownSpots;
      server.SendSceneChange(3300, S::kDoorX, S::kDoorY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The door's effect asked for the inn through request 93: map 3309 at
  // cell (20, 22) of 20-pixel cells, facing 4.
  const auto& requests = server.Requests();
  const auto door = std::find_if(requests.begin(), requests.end(),
                                 [](const auto& r) { return r.code == 93 && r.body.size() >= 8; });
  ASSERT_NE(door, requests.end());
  EXPECT_EQ(door->body.substr(1, 7), Bytes().u16(3309).u16(410).u16(450).u8(4).s);
  EXPECT_EQ(server.SceneChangeRequests, 1);
  EXPECT_NE(ReadAll(LogFile(dir.path(), "Log_")).find("RunEffect(ChangeScene)! map=3309"),
            std::string::npos);

  // The answer entered the inn: its floor replaces the town's ground.
  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string inn = ReadAll(dir.path() / "inn.bmp");
  ASSERT_GT(inn.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(town, inn, 520, 20, 260, 560), 260 * 560 / 2) << "the inn, not the town";
}

}  // namespace
