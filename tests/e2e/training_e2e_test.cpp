// Martial-arts training in the real program, headless against the test
// server: the command panel's training command (page 3, first button)
// opens the training window; two presses on its scroll-down button bring
// the inner-power art 1910 into view and the player trains it. A press
// while the training cursor runs stops the training; a click on the row
// within five seconds of the request sends nothing. Three drills reach the
// server, each answered with the art a level higher, and the row shows the
// new level and proficiency.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/growth_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The window at (290, 85): the scroll-down button at (582, 361) (its
// children measure from inside its 8-pixel border), row r at
// y 165 + 21 r. After two scrolls art 1910 (the eleventh) is drawn row 8.
const std::string kTrainingRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"  // the command panel's button
    "4400 move 361 193\n"
    "4450 click 361 193\n"  // the martial-arts page's tab
    "4700 move 293 225\n"
    "4750 click 293 225\n"  // the training command (3001)
    "5200 move 588 367\n"
    "5250 click 588 367\n"
    "5650 click 588 367\n"  // two rows down, the button up again between
    "5900 shot opened.bmp\n"
    "6000 move 400 338\n"
    "6050 click 400 338\n"  // the first drill
    "6600 shot first.bmp\n"
    "7200 click 400 338\n"  // a press while training stops it
    "7500 click 400 338\n"  // too soon after the request: nothing is sent
    "11100 click 400 338\n"
    "11400 click 400 338\n"  // stopped, then the second drill
    "16200 click 400 338\n"
    "16500 click 400 338\n"
    "16700 move 450 130\n"
    "17000 shot third.bmp\n"
    "17100 close\n";

TEST(TrainingE2E, TheTrainingCommandOpensTheWindowAndThreeDrillsRaiseTheLevel) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTrainingRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 870);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Request 99: art 1910, basic skill 6 (index 5), no training item.
  const std::vector<std::string> drills = Bodies(server.Requests(), 99);
  ASSERT_EQ(drills.size(), 3u) << RoadTrace(dir.path(), server);
  for (const std::string& d : drills) {
    ASSERT_EQ(d.size(), 11u);
    EXPECT_EQ(d.substr(0, 4), std::string("\x63\x76\x07\x05", 4));
    EXPECT_EQ(d.substr(9), std::string(2, '\0'));
  }

  const std::string opened = ReadAll(dir.path() / "opened.bmp");
  const std::string first = ReadAll(dir.path() / "first.bmp");
  const std::string third = ReadAll(dir.path() / "third.bmp");
  ASSERT_GT(opened.size(), 800u * 600u * 3u);
  ASSERT_GT(third.size(), 800u * 600u * 3u);
  // The drilled row's level (ending at x 484) and proficiency (ending at
  // x 572) change with each answer; the row above stays as it was.
  EXPECT_GT(ChangedPixels(opened, first, 440, 333, 134, 16), 10) << "the first answer";
  EXPECT_GT(ChangedPixels(first, third, 440, 333, 134, 16), 10) << "the third answer";
  EXPECT_EQ(ChangedPixels(first, third, 440, 312, 134, 16), 0) << "the row above";
}

}  // namespace
