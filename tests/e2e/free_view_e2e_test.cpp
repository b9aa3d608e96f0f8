// The map view with the player's free-view option on, in the real program
// against the test server: the returning player enters the sample town at
// its west edge; the mouse resting on the screen's right edge scrolls the
// view east, a held left arrow scrolls it back to the edge, and a held up
// arrow scrolls it north until he stands 400 px down the screen. The chat
// line has the keys after the entry, so the player first clicks on his own
// man, as a player does to give the map the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/character_files.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The player's switch 30 is the free-view option.
constexpr int kFreeViewSwitch = 30;

// Each frame (20 ms) of scrolling moves the view 32 px. The first shot waits
// until the figure shows in its own colours after the entry.
constexpr const char* kFreeViewRoad =
    "3000 move 700 270\n"
    "3050 click 700 270\n"
    "3100 move 400 200\n"
    "3800 shot entry.bmp\n"
    "3900 move 798 200\n"
    "4000 move 400 200\n"
    "4100 shot east.bmp\n"
    "4200 keydown Left\n"
    "4700 keyup Left\n"
    "4800 shot west.bmp\n"
    "4900 keydown Up\n"
    "5400 keyup Up\n"
    "5500 shot north.bmp\n"
    "6000 close\n";

// The screen x among (from - 32 k) where the own man's figure shows most.
int FindOwnManX(const std::string& bmp, int from, int y) {
  int best = -1, bestCount = 0;
  for (int x = from; x >= 0; x -= 32) {
    const int n = ManBoxPixels(bmp, x, y, HairAndOutline);
    if (n > bestCount) best = x, bestCount = n;
  }
  return bestCount > 150 ? best : -1;
}

TEST(FreeViewE2E, ArrowKeysAndTheScreenEdgeScrollTheViewAroundTheOwnMan) {
  TempDir dir;
  CopySampleData(dir.path());
  sampledata::OptionFileSpec options;
  options.Special[kFreeViewSwitch] = 1;
  std::ofstream(dir.path() / "prlfile" /
                    ("gn300000" + std::to_string(sampledata::kSampleCharacterId) + ".prl"),
                std::ios::binary)
      << sampledata::EncodeOptionFile(options);
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFreeViewRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;  // only the own man wears black
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 320, [] {}), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string entry = ReadAll(dir.path() / "entry.bmp");
  const std::string west = ReadAll(dir.path() / "west.bmp");
  const std::string east = ReadAll(dir.path() / "east.bmp");
  const std::string north = ReadAll(dir.path() / "north.bmp");
  for (const std::string* shot : {&entry, &west, &east, &north})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // Entered at the town's west edge: the view's origin x is 0, so he stands
  // at his map x, 300 px down (his map y less the centred view's 310).
  const int entryX = testserver::kTownEntry.X;
  EXPECT_EQ(FindOwnManX(entry, entryX, 300), entryX);
  // The mouse on the right edge scrolls east, 32 px a frame while he is
  // more than 80 px from the left; the ground moved with the view.
  const int eastX = FindOwnManX(east, entryX - 32, 300);
  EXPECT_GT(eastX, 80);
  EXPECT_LT(eastX, entryX);
  EXPECT_GT(SameShiftedPixels(entry, east, 440, 200, eastX - entryX, 0), 1400)
      << "the ground moved";
  // The left arrow scrolls back west and stops at the town's edge: he stands
  // where he stood at the entry, and so does the ground.
  EXPECT_EQ(FindOwnManX(west, entryX, 300), entryX);
  EXPECT_GT(SameShiftedPixels(entry, west, 440, 200, 0, 0), 1400) << "the ground back";
  // The up arrow scrolls north while he stands less than 400 px down: from
  // 300 in four steps to 428.
  EXPECT_GT(ManBoxPixels(north, entryX, 428, HairAndOutline), 150) << "428 px down";
  EXPECT_LT(ManBoxPixels(north, entryX, 300, HairAndOutline), 50) << "no longer at 300";
}

}  // namespace
