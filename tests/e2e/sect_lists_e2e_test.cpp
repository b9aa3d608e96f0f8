// A list the server opens in the real program, headless against the test
// server: the sect's pardon list arrives right after the entry, a click on
// its first member asks, and the question's OK sends the pardon with that
// member's id while the line leaves the list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/sect_lists.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The list (175, 85, 500 x 379) scrolls: its first row at y 85 + 90, its
// lines 15 pixels in; the question's OK at (330, 289).
constexpr const char* kPardonRoad =
    "4200 shot list.bmp\n"
    "4300 move 200 181\n"
    "4350 click 200 181\n"
    "4700 shot asked.bmp\n"
    "4800 move 354 299\n"
    "4850 click 354 299\n"
    "5200 shot pardoned.bmp\n"
    "5300 close\n";

TEST(SectListsE2E, ThePardonListFromTheServerPardonsTheClickedMember) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPardonRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.SectLists = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const int32_t first = testserver::SamplePardons()[0].RoleId;
  std::string pardon = "\xA1\x0F";
  for (int shift = 0; shift < 32; shift += 8) pardon += static_cast<char>((first >> shift) & 0xFF);
  EXPECT_EQ(Bodies(server.Requests(), 161), std::vector<std::string>{pardon});

  const std::string list = ReadAll(dir.path() / "list.bmp");
  const std::string asked = ReadAll(dir.path() / "asked.bmp");
  const std::string pardoned = ReadAll(dir.path() / "pardoned.bmp");
  for (const std::string* shot : {&list, &asked, &pardoned})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The list stands on its dark red panel (lighter at the top); the
  // question opens over it and closes again, and the first row's text is
  // gone from the list.
  EXPECT_GT(CountNearColour(list, 180, 300, 660, 440, 52, 32, 32, 14), 20000) << "the panel";
  EXPECT_GT(ChangedPixels(list, asked, 300, 200, 194, 133), 2000) << "the question";
  EXPECT_GT(ChangedPixels(list, pardoned, 185, 172, 300, 20), 30) << "the first row changed";
}

}  // namespace
