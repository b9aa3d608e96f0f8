// The mail bird in the real program, headless against the test server: the
// server's mail notice after entry makes the bird fly in over the control
// bar; at rest it sits on the unread letter, and a click on it asks the
// server for the mailbox (request 56).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sampledata/ui_picture_writers.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The sample role's saved bar keeps the second message box hidden, so the
// bird flies in at (668, 408) and rests there; it takes clicks in the
// 42 x 23 rectangle from (680, 525), the middle of its letter.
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
  // At rest the bird's body and the unread letter under its feet, which
  // lies on the box that takes the click: a player who clicks the letter
  // he sees reaches the bird.
  constexpr int kFrameX = 668, kFrameY = 408;
  constexpr int kClickLeft = 680, kClickTop = 525, kClickRight = 722, kClickBottom = 548;
  EXPECT_GT(BirdPixels(resting, kFrameX + sampledata::kBirdBodyX, kFrameY + sampledata::kBirdBodyY,
                       44, 24, 120, 140, 170),
            800)
      << "body";
  int letter = 0, letterInBox = 0, letterLeft = 800, letterRight = 0, letterTop = 600,
      letterBottom = 0;
  // The bird's frame left of the bar's own bird and letter buttons (from
  // x 743), whose faces are as light.
  for (int y = kFrameY; y < kFrameY + 158; ++y)
    for (int x = kFrameX; x < 743; ++x) {
      const Rgb p = BmpPixel(resting, x, y);
      if (std::abs(p.r - 250) >= 12 || std::abs(p.g - 245) >= 12 || std::abs(p.b - 230) >= 12)
        continue;
      ++letter;
      letterInBox += x >= kClickLeft && x < kClickRight && y >= kClickTop && y < kClickBottom;
      letterLeft = std::min(letterLeft, x), letterRight = std::max(letterRight, x + 1);
      letterTop = std::min(letterTop, y), letterBottom = std::max(letterBottom, y + 1);
    }
  EXPECT_GT(letter, 500) << "the letter";
  EXPECT_EQ(letterInBox, letter) << "the whole letter lies on the box that takes the click";
  const int letterCentreX = (letterLeft + letterRight) / 2, letterCentreY = (letterTop + letterBottom) / 2;
  EXPECT_NEAR(letterCentreX, 700, 3) << "the script clicks the letter's middle";
  EXPECT_NEAR(letterCentreY, 536, 3);

  int mailboxRequests = 0;
  for (const auto& r : server.Requests()) mailboxRequests += r.code == 56;
  EXPECT_EQ(mailboxRequests, 1);
}

}  // namespace
