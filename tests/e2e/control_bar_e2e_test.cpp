// The control bar in the real program, headless against the test server:
// after login the bottom of the screen shows the bar with the own gauges,
// the town's name, the position and the calendar; a line typed on the world
// channel shows in the chat log and reaches the server as request 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// After login: the channel-menu button, the world row of the pop-up, a line
// and Enter.
constexpr const char* kBarRoadAfterLogin =
    "4000 shot bar.bmp\n"
    "4050 move 172 589\n"
    "4100 click 172 589\n"
    "4250 move 180 430\n"
    "4300 click 180 430\n"
    "4500 text 大家好\n"
    "4700 key Return\n"
    "5200 shot chat.bmp\n"
    "5300 close\n";

bool Near(const Rgb& p, int r, int g, int b) {
  return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
}

// Pixels of a patch close to a colour.
int CountNear(const std::string& bmp, int x0, int y0, int w, int h, int r, int g, int b) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += Near(BmpPixel(bmp, x, y), r, g, b);
  return n;
}

// Pixels of a patch that are (nearly) white: the bar's texts.
int White(const std::string& bmp, int x0, int y0, int w, int h) {
  return CountNear(bmp, x0, y0, w, h, 255, 255, 255);
}

TEST(ControlBarE2E, TheBarShowsTheTownAndAWorldLineReachesTheServer) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBarRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 290);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string bar = ReadAll(dir.path() / "bar.bmp");
  const std::string chat = ReadAll(dir.path() / "chat.bmp");
  ASSERT_GT(bar.size(), 800u * 600u * 3u);
  ASSERT_GT(chat.size(), 800u * 600u * 3u);

  // The four gauges of the expanded status panel, each in its own colour
  // from its left edge (jing green, shen yellow, inner power blue); the
  // sample role is wounded (condition 23), so qi shows the wounded picture.
  EXPECT_GT(CountNear(bar, 14, 505, 40, 10, 40, 180, 60), 300) << "jing";
  EXPECT_GT(CountNear(bar, 14, 528, 40, 10, 150, 30, 120), 300) << "qi, wounded";
  EXPECT_GT(CountNear(bar, 14, 551, 40, 10, 220, 200, 40), 300) << "shen";
  EXPECT_GT(CountNear(bar, 14, 574, 40, 10, 40, 80, 220), 300) << "inner power";
  // The text row above the shortcut area: the place name "大理城" at 174,
  // the position at 234 and the calendar at 386, written in white.
  EXPECT_GT(White(bar, 174, 470, 50, 15), 20) << "place name";
  EXPECT_GT(White(bar, 234, 470, 88, 15), 20) << "position";
  EXPECT_GT(White(bar, 386, 470, 120, 15), 40) << "calendar";

  // The world line: request 2 on channel 1 with an empty link block and the
  // typed text, and its echo in the chat log.
  const std::string line = plat::Utf8ToGbk("大家好");
  EXPECT_EQ(Bodies(server.Requests(), 2),
            std::vector<std::string>{std::string("\x02\x01\x00", 3) + line});
  EXPECT_GT(ChangedPixels(bar, chat, 0, 0, 300, 440), 40) << "the echo in the chat log";
}

}  // namespace
