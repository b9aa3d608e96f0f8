// Map item NPCs in the real program, headless against the test server: the
// returning player is put at the town's entry among campfires, a sand castle
// and three resource areas (184/20, 25, 90 and 189/2); the seed field left
// of him is his own. The mouse over the field names its resource, a click
// starts a work cycle (160/4), and the server's result (189/6) brings the
// seed with its notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

// Switched off until the sample data writes each menu picture once: the
// coordinates and bodies below have not yet been seen passing.
namespace {

using namespace testsupport;

// The field covers (250, 350) once the role stands at the town's entry.
const std::string kFieldRoad =
    "3000 move 700 560\n"
    "3100 shot start.bmp\n"
    "4700 shot npcs.bmp\n"
    "4800 move 250 350\n"
    "5200 shot hover.bmp\n"
    "5300 click 250 350\n"
    "6300 move 700 560\n"
    "6500 shot worked.bmp\n"
    "6600 close\n";

TEST(ItemNpcE2E, TheOwnFieldAmongCampfiresIsNamedAndWorkedWithAClick) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFieldRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] {
    if (placed || !SceneReady(server) || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    placed = true;
    server.SendItemNpcs();
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string start = ReadAll(dir.path() / "start.bmp"), npcs = ReadAll(dir.path() / "npcs.bmp"),
                    hover = ReadAll(dir.path() / "hover.bmp"), worked = ReadAll(dir.path() / "worked.bmp");
  for (const std::string* shot : {&start, &npcs, &hover, &worked}) ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The field stands where the mouse goes, and its name shows under the
  // mouse only while it is there.
  EXPECT_GT(ChangedPixels(start, npcs, 200, 300, 100, 100), 500) << "the field on the map";
  EXPECT_GT(ChangedPixels(npcs, hover, 150, 250, 250, 150), 50) << "the field's name under the mouse";

  // One work cycle of the field: kind 4 (farming) at area 31, step 1.
  const std::vector<std::string> work = Bodies(server.Requests(), 160, 4);
  ASSERT_EQ(work.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_GE(work[0].size(), 16u);
  EXPECT_EQ(static_cast<uint8_t>(work[0][6]), 4) << "farming";
  EXPECT_EQ(static_cast<uint8_t>(work[0][7]), 1) << "the first step";
  // The harvest's notice in the log at the top left.
  EXPECT_GT(ChangedPixels(hover, worked, 0, 60, 400, 80), 50) << "the seed's notice";
}

}  // namespace
