// The message families against the test server, headless: right after the
// entry every routed family gets an empty body, a body cut short and a
// sub-code nobody routes before its valid message. The client goes on,
// writes one error line for each broken message, shows the sect's warning
// blacklist that came last, sends the vote on its first line, and shows
// the ship for sale that the server answers the vote with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/families.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The blacklist (175, 85, 500 x 379): its first row at y 181, the
// question's OK at (354, 299); the ship list (350, 45, 335 x 436) with its
// Cancel at (550, 430).
constexpr const char* kFamiliesRoad =
    "4200 shot blacklist.bmp\n"
    "4300 move 200 181\n"
    "4350 click 200 181\n"
    "4700 shot asked.bmp\n"
    "4800 move 354 299\n"
    "4850 click 354 299\n"
    "5300 shot ship.bmp\n"
    "5400 move 560 435\n"
    "5450 click 560 435\n"
    "5800 shot closed.bmp\n"
    "5900 close\n";

TEST(FamiliesE2E, BrokenFamilyMessagesAreLoggedAndTheValidListsStillOpen) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFamiliesRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Families = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 320), 0);

  // One error line for each broken message and none for the rest.
  size_t malformed = 0;
  for (const testserver::FamilyMessage& m : testserver::FamilyScenarioMessages())
    malformed += m.Malformed ? 1 : 0;
  std::istringstream errors(ReadAll(LogFile(dir.path(), "ErrorLog_")));
  size_t messageLines = 0;
  for (std::string line; std::getline(errors, line);)
    if (line.find("message 1") != std::string::npos) ++messageLines;
  EXPECT_EQ(messageLines, malformed);

  // The vote on the first member, who may be voted on.
  const int32_t first = testserver::SampleBlacklist()[0].RoleId;
  std::string vote = "\xA1\x23";
  for (int shift = 0; shift < 32; shift += 8) vote += static_cast<char>((first >> shift) & 0xFF);
  EXPECT_EQ(Bodies(server.Requests(), 161), std::vector<std::string>{vote});

  const std::string blacklist = ReadAll(dir.path() / "blacklist.bmp");
  const std::string asked = ReadAll(dir.path() / "asked.bmp");
  const std::string ship = ReadAll(dir.path() / "ship.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  for (const std::string* shot : {&blacklist, &asked, &ship, &closed})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(CountNearColour(blacklist, 180, 300, 660, 440, 52, 32, 32, 14), 20000) << "the panel";
  EXPECT_GT(ChangedPixels(blacklist, asked, 300, 200, 194, 133), 2000) << "the question";
  EXPECT_GT(ChangedPixels(asked, ship, 360, 60, 300, 380), 5000) << "the ship list";
  EXPECT_GT(ChangedPixels(ship, closed, 360, 60, 300, 380), 5000) << "the ship list closed";
}

}  // namespace
