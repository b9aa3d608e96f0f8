// Life-skill work in the real program, headless against the test server:
// the returning player stands beside the sample map's orchard, takes the
// axe from bag 3 (right click: the work cursor is armed), clicks a work
// tree within reach and works: the start goes out (request 90, step 1, chop
// spot 11), a step follows eight seconds later, and the server's pine wood
// lands in bag 4.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Bag 3 scrolled to its end: the axe in the second cell of its last row.
// The own man stands at the view's centre between the two rows of trees;
// the tree below him covers (420, 300) with its crown.
const std::string kWorkRoad =
    "4400 shot bottom.bmp\n"
    "4500 move 289 331\n"
    "4550 click 289 331 3\n"  // right click: the axe
    "5000 shot armed.bmp\n"
    "5100 move 420 300\n"
    "5200 move 421 300\n"
    "5300 click 421 300\n"  // the tree
    "5400 shot working.bmp\n"
    "14500 shot harvest.bmp\n"
    "14600 close\n";

TEST(WorkE2E, AnAxeFromTheBagWorksATreeOfTheOrchard) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "2900 shot orchard.bmp\n"
                                         << kBag3AtItsEnd << kWorkRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.Orchard = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 800), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string orchard = ReadAll(dir.path() / "orchard.bmp");
  const std::string bottom = ReadAll(dir.path() / "bottom.bmp");
  const std::string armed = ReadAll(dir.path() / "armed.bmp");
  const std::string working = ReadAll(dir.path() / "working.bmp");
  const std::string harvest = ReadAll(dir.path() / "harvest.bmp");
  for (const std::string* shot : {&orchard, &bottom, &armed, &working, &harvest})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The server stocked the orchard on entry: the tree below the own man
  // stands in fruit, not as a stump.
  const auto fruit = [](Rgb p) { return p.r > 200 && p.g < 60 && p.b < 60; };
  int red = 0;
  for (int y = 240; y < 330; ++y)
    for (int x = 350; x < 450; ++x) red += fruit(BmpPixel(orchard, x, y));
  EXPECT_GT(red, 20) << "the work tree's fruit";
  // Using the axe hides the inventory.
  EXPECT_GT(ChangedPixels(bottom, armed, 231, 193, 200, 150), 200 * 150 / 3);

  // The start and one step eight seconds later, at chop spot 11 with the
  // axe (item 45023, value 0, grade 100); the step's pine wood came back.
  const std::vector<std::string> work = Bodies(server.Requests(), 90);
  ASSERT_EQ(work.size(), 2u);
  const std::string fields("\x01\x64\x00\x00\xDF\xAF\x0B", 7);
  EXPECT_EQ(work[0].substr(5, 1), std::string(1, '\x01')) << "start";
  EXPECT_EQ(work[0].substr(6, 7), fields);
  EXPECT_EQ(work[1].substr(5, 1), std::string(1, '\x02')) << "step";
  EXPECT_EQ(work[1].substr(6, 7), fields);
  // The notices of the start and of the harvest in the log at the top left.
  EXPECT_GT(ChangedPixels(armed, harvest, 0, 60, 400, 80), 50) << "the work's notices";
}

}  // namespace
