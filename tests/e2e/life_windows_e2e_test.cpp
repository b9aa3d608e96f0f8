// The town's post office and prison in the real program, headless against
// the test server: walking in at the post office asks for its offers (59)
// and the job window lists them (77/1); the first is taken (67/1). With the
// job's letter at the letter receiver the letter is handed in (60). At the
// prison keeper the rescue list of his prison comes (139/1, 175/1); a
// click on a prisoner asks whether to pay for him, and OK sends the
// rescue (139/2).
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

// The job window at (250, 100): its first row near (330, 160).
const std::string kPostRoad =
    "3000 move 700 560\n"
    "3100 shot start.bmp\n"
    "4600 shot office.bmp\n"
    "4700 move 330 160\n"
    "4750 click 330 160\n"  // the first offer
    "5200 move 700 560\n"
    "5500 shot taken.bmp\n"  // the server hands the letter and puts the role at the receiver
    "7500 shot handed.bmp\n"
    "7600 close\n";

TEST(LifeWindowsE2E, APostOfficeJobIsTakenAndItsLetterHandedIn) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPostRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.PostOfficeAfterShot = (dir.path() / "start.bmp").string();
  server.ReceiverAfterShot = (dir.path() / "taken.bmp").string();
  ASSERT_TRUE(server.Start(0));
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] { server.StepLifeSpots(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string office = ReadAll(dir.path() / "office.bmp"), taken = ReadAll(dir.path() / "taken.bmp");
  ASSERT_GT(office.size(), 800u * 600u * 3u);
  ASSERT_GT(taken.size(), 800u * 600u * 3u);
  // The job window stands over the office and goes once a job is taken.
  EXPECT_GT(ChangedPixels(office, taken, 260, 110, 390, 340), 390 * 340 / 3) << "the job window closed";

  EXPECT_EQ(Bodies(server.Requests(), 59).size(), 1u) << RoadTrace(dir.path(), server);
  const std::vector<std::string> take = Bodies(server.Requests(), 67, 1);
  ASSERT_EQ(take.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(take[0].substr(2, 4), std::string("\xF4\x01\x00\x00", 4)) << "the first offer, 500";
  EXPECT_EQ(Bodies(server.Requests(), 60).size(), 1u) << "the letter handed in";
}

// The prison list at (290, 85): row r of the names at y 165 + 21 r from
// x 300; the question's OK button at (330, 289), 48 x 20.
const std::string kPrisonRoad =
    "3000 move 700 560\n"
    "3100 shot start.bmp\n"
    "4600 shot list.bmp\n"
    "4700 move 350 193\n"
    "4750 click 350 193\n"  // the second prisoner
    "5200 shot asked.bmp\n"
    "5300 move 354 299\n"
    "5350 click 354 299\n"  // OK
    "5800 move 700 560\n"
    "6000 shot rescued.bmp\n"
    "6100 close\n";

TEST(LifeWindowsE2E, ThePrisonKeepersListRescuesTheChosenPrisonerAfterTheQuestion) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPrisonRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.PrisonAfterShot = (dir.path() / "start.bmp").string();
  ASSERT_TRUE(server.Start(0));
  const int status =
      RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] { server.StepLifeSpots(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string start = ReadAll(dir.path() / "start.bmp"), list = ReadAll(dir.path() / "list.bmp"),
                    asked = ReadAll(dir.path() / "asked.bmp");
  for (const std::string* shot : {&start, &list, &asked}) ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, list, 290, 85, 260, 300), 260 * 300 / 3) << "the prison list";
  EXPECT_GT(ChangedPixels(list, asked, 300, 200, 194, 133), 194 * 133 / 3) << "the rescue question";

  const std::vector<std::string> asks = Bodies(server.Requests(), 139, 1);
  ASSERT_EQ(asks.size(), 1u) << RoadTrace(dir.path(), server);
  // The town's keeper asks for the Shaolin prison (map 2446).
  EXPECT_EQ(asks[0], std::string("\x8B\x01\x8E\x09", 4)) << "the keeper's prison";
  const std::vector<std::string> rescue = Bodies(server.Requests(), 139, 2);
  ASSERT_EQ(rescue.size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(rescue[0], std::string("\x8B\x02\x8E\x09\x91\x5F\x01\x00", 8)) << "prisoner 90001 of prison 2446";
}

}  // namespace
