// The master's menu in the real program, headless against the test
// server: the command panel's system page carries "为人师表" in its eighth
// cell; it tells the server the player acts as a master and offers the
// master's menu, whose first line asks about the player himself and opens
// the teaching settings. The server's answer (the taught arts and the
// introduction) fills the window's teaching list with its two arts.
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

// The panel opens from the side bar's "指令" (778, 213); its system tab is
// at (511, 193); the page's cells are 40 pixels apart from (235, 207), so
// the eighth is at (515, 207). The menu (280, 140, 295 wide) centres its
// lines from y 230, 20 apart; "武功传授" is 64 pixels wide.
constexpr const char* kMasterMenuRoad =
    "2500 shot start.bmp\n"
    "3000 move 778 213\n"
    "3050 click 778 213\n"
    "3400 move 511 193\n"
    "3450 click 511 193\n"
    "3800 move 533 225\n"
    "3850 click 533 225\n"
    "4300 move 700 560\n"
    "4500 shot menu.bmp\n"
    "4600 move 427 237\n"
    "4650 click 427 237\n"
    "5000 move 700 560\n"
    "5600 shot teaching.bmp\n"
    "6000 close\n";

// White row text in the teaching list's row r (the window at (25, 52), its
// right list from x 393, rows 21 apart from y 201, 16 high).
int RightRowInk(const std::string& bmp, int r) {
  const int top = 52 + 201 + 21 * r;
  return CountNearColour(bmp, 25 + 393, top, 25 + 653, top + 16, 255, 255, 255, 12);
}

TEST(MasterMenuE2E, TheSystemPagesMasterCommandOpensTheMenuAndTheServersArtsFillTheTeaching) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kMasterMenuRoad;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 600), 0)
      << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto& log = server.Requests();
  EXPECT_EQ(Bodies(log, 153, 15), std::vector<std::string>{std::string("\x99\x0F", 2)})
      << "the master's command told once";
  ASSERT_EQ(Bodies(log, 153, 20).size(), 1u) << "the first line asks about the player himself";

  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string menu = ReadAll(dir.path() / "menu.bmp");
  const std::string teaching = ReadAll(dir.path() / "teaching.bmp");
  ASSERT_GT(teaching.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, menu, 290, 150, 270, 300), 20000) << "the master's menu";
  EXPECT_GT(ChangedPixels(menu, teaching, 40, 60, 700, 380), 50000) << "the teaching window";
  // The two arts the server teaches, and no third row.
  EXPECT_GT(RightRowInk(teaching, 0), 30) << "混元功";
  EXPECT_GT(RightRowInk(teaching, 1), 30) << "草上飞";
  for (int r = 2; r < 6; ++r) EXPECT_EQ(RightRowInk(teaching, r), 0) << "row " << r;
}

}  // namespace
