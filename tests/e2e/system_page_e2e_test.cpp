// The command panel's system page in the real program, headless against
// the test server: its eighth cell practises the first advanced skill the
// role has (the server's life-skill levels give it weaving and smithing,
// and weaving comes first), its ninth lists the guns to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The panel opens from the side bar's "指令" (778, 213); its system tab is
// at (511, 193); the page's cells are 40 pixels apart from (235, 207), so
// the eighth is at (515, 207) and the ninth at (235, 247). The chooser
// (250, 100, 238 x 150) has its close button at (217, 5); the gun menu
// stands at (300, 200, 194 x 133).
constexpr const char* kSystemPageRoad =
    "2500 shot start.bmp\n"
    "3000 move 778 213\n"
    "3050 click 778 213\n"
    "3400 move 511 193\n"
    "3450 click 511 193\n"
    "3800 move 533 225\n"
    "3850 click 533 225\n"
    "4300 move 700 560\n"
    "4500 shot chooser.bmp\n"
    "4600 move 474 112\n"
    "4650 click 474 112\n"
    "5000 move 700 560\n"
    "5200 shot closed.bmp\n"
    "5500 move 778 213\n"
    "5550 click 778 213\n"
    "5900 move 511 193\n"
    "5950 click 511 193\n"
    "6300 move 253 265\n"
    "6350 click 253 265\n"
    "6800 move 700 560\n"
    "7000 shot guns.bmp\n"
    "7400 close\n";

TEST(SystemPageE2E, ThePracticeCellOpensTheChooserOfTheFirstSkillAndTheGunCellTheGunMenu) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSystemPageRoad;
  ASSERT_TRUE(server.Start(0));
  bool levelsSent = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700, [&] {
    if (levelsSent || !std::filesystem::exists(dir.path() / "start.bmp")) return;
    levelsSent = true;
    server.SendLifeSkillLevels();
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string chooser = ReadAll(dir.path() / "chooser.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  const std::string guns = ReadAll(dir.path() / "guns.bmp");
  ASSERT_GT(guns.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, chooser, 250, 100, 238, 150), 20000) << "the practice chooser";
  // Weaving's sun grade on the first line (blue text, colour 31), nothing
  // on the other two.
  EXPECT_GT(CountNearColour(chooser, 305, 150, 305 + 16 * 16, 170, 0, 0, 255, 40), 30);
  EXPECT_EQ(CountNearColour(chooser, 305, 180, 305 + 16 * 16, 230, 0, 0, 255, 40), 0);
  EXPECT_GT(ChangedPixels(chooser, closed, 250, 100, 238, 150), 20000) << "closed by its button";
  EXPECT_EQ(CountNearColour(closed, 305, 150, 305 + 16 * 16, 170, 0, 0, 255, 40), 0);
  EXPECT_GT(ChangedPixels(closed, guns, 300, 200, 194, 133), 15000) << "the gun menu";
}

}  // namespace
