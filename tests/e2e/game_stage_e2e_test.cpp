// The game stage of the real program, headless against the test server: a
// returning player enters the game, the server's chat lines appear in the
// chat log (the item name in yellow), and the player switches the log to
// its background mode and resizes it from its bottom edge.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/sample_data.h"
#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

// Screen points: the log at (0, 64), its buttons at x 0..11 from y 72 on
// (mode 76, up 92, down 72 + height - 32), its rows from y 96, 16 apart,
// text from x 20; the ticker strip at y 74.
constexpr const char* kGameStageRoadAfterLogin =
    "4000 shot chat.bmp\n"
    "4100 move 5 80\n"
    "4200 click 5 80\n"  // mode 2: the log's background
    "4400 shot background.bmp\n"
    "4500 move 100 428\n"  // the bottom edge, dragged up to 300
    "4600 down 100 428\n"
    "4640 move 100 380\n"
    "4680 move 100 300\n"
    "4720 up 100 300\n"
    "4800 shot resized.bmp\n"
    "5000 close\n";

int Count(const std::string& bmp, int x0, int y0, int w, int h, int r, int g, int b) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += std::abs(p.r - r) < 24 && std::abs(p.g - g) < 24 && std::abs(p.b - b) < 24;
    }
  return n;
}

// Pixels of a patch that are the same in two screenshots.
int Same(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x, y);
      n += p.r == q.r && p.g == q.g && p.b == q.b;
    }
  return n;
}

TEST(GameStageE2E, ServerChatLinesShowInTheLogWhichThePlayerResizes) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kGameStageRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Row 0: "<全>GM100: ..." in the world channel's cyan; its link, too wide
  // for the rest of the row, starts row 1 after the four-blank indent, in
  // yellow. Row 2: the immortal channel's line.
  const std::string chat = ReadAll(dir.path() / "chat.bmp");
  ASSERT_GT(chat.size(), 800u * 600u * 3u);
  EXPECT_GT(Count(chat, 20, 96, 240, 15, 0, 252, 240), 40) << "world channel line";
  EXPECT_GT(Count(chat, 52, 112, 80, 15, 255, 252, 0), 40) << "the item name in yellow";
  EXPECT_EQ(Count(chat, 20, 112, 32, 15, 255, 252, 0), 0) << "the indent";
  EXPECT_GT(Count(chat, 20, 128, 160, 15, 255, 252, 0), 40) << "immortal channel line";

  // Mode 2 shows the log's panel behind the lines.
  const std::string background = ReadAll(dir.path() / "background.bmp");
  ASSERT_GT(background.size(), 800u * 600u * 3u);
  // The town shows through the log in mode 1, as it does below the resized
  // log; mode 2 covers it with the panel.
  const std::string resized = ReadAll(dir.path() / "resized.bmp");
  ASSERT_GT(resized.size(), 800u * 600u * 3u);
  EXPECT_EQ(Same(chat, resized, 100, 320, 20, 20), 400) << "transparent in mode 1";
  EXPECT_LT(Same(chat, background, 100, 300, 20, 20), 100) << "the panel in mode 2";

  // Dragged from the bottom edge at 428 to 300: the window is 246 high and
  // its panel ends at 310.
  EXPECT_EQ(Same(background, resized, 100, 250, 20, 20), 400) << "inside the resized log";
  EXPECT_LT(Same(background, resized, 100, 320, 20, 20), 100) << "below the resized log";
}

}  // namespace
