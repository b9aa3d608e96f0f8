// The mail bird in the real program, headless against the test server: the
// server's mail notice after entry makes the bird fly in over the control
// bar; at rest it sits on the unread letter, and a click on it asks the
// server for the mailbox (request 56).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The sample role's saved bar keeps the second message box hidden, so the
// bird flies in at (668, 408) and rests there; it takes clicks in the
// 42 x 23 rectangle from (680, 525).
constexpr const char* kBirdRoadAfterLogin =
    "5500 shot resting.bmp\n"
    "5600 move 700 536\n"
    "5700 click 700 536\n"
    "6300 close\n";

int BirdPixels(const std::string& bmp, int x0, int y0, int w, int h, int r, int g, int b) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 && std::abs(p.b - b) < 12;
    }
  return n;
}

TEST(MailBirdE2E, TheBirdFliesInRestsOnTheLetterAndAClickAsksForTheMailbox) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBirdRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 340), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string resting = ReadAll(dir.path() / "resting.bmp");
  ASSERT_GT(resting.size(), 800u * 600u * 3u);
  // At rest the bird's body (44 x 24 from 44, 70 of its frame) and the
  // unread letter under it (40 x 26 from 50, 112).
  EXPECT_GT(BirdPixels(resting, 668 + 44, 408 + 70, 44, 24, 120, 140, 170), 800) << "body";
  EXPECT_GT(BirdPixels(resting, 668 + 50, 408 + 116, 40, 20, 250, 245, 230), 400) << "letter";

  int mailboxRequests = 0;
  for (const auto& r : server.Requests()) mailboxRequests += r.code == 56;
  EXPECT_EQ(mailboxRequests, 1);
}

}  // namespace
