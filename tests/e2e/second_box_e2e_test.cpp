// The second message box in the real program, headless against the test
// server: the control bar's box button brings the folded box out, the
// server's announcements stand in it in their kinds' colours, the box's clear button empties it and starts its ticker, and the
// announcements the server sends after that fill it again while the ticker
// still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"
#include "testserver/world_notices.h"

namespace {

using namespace testsupport;

// The returning player's bar keeps the box folded away: two presses of the
// bar's box button bring it out. Its clear button sits at the panel's top
// right (its "c" at (779, 503)).
constexpr const char* kClearRoad =
    "3800 move 770 552\n"
    "3850 click 770 552\n"
    "4150 click 770 552\n"
    "4300 move 784 512\n"
    "4400 shot box.bmp\n"
    "4550 click 784 512\n"
    "5100 shot cleared.bmp\n"
    "6000 shot again.bmp\n"
    "6100 close\n";

// The panel at its first height: ticker row from y 502, four history rows
// of 16 pixels from y 524, text from x 568.
constexpr int kTextLeft = 568, kTextRight = 784;
constexpr int kTickerTop = 502, kTickerBottom = 517;
constexpr int kRowsTop = 524, kRowsBottom = 588;

struct TKindColour {
  int kind;
  Rgb rgb;
};
// The last four announcements (types 9..12, kinds 25..28) fill the four
// rows; their text colours in 8-bit channels.
constexpr TKindColour kShownKinds[] = {{25, {0, 129, 197}},
                                       {26, {0, 255, 0}},
                                       {27, {255, 130, 0}},
                                       {28, {132, 255, 255}}};

int RowPixels(const std::string& shot, Rgb c) {
  return CountNearColour(shot, kTextLeft, kRowsTop, kTextRight, kRowsBottom, c.r, c.g, c.b, 12);
}

int TickerWhite(const std::string& shot) {
  return CountNearColour(shot, kTextLeft, kTickerTop, kTextRight, kTickerBottom, 255, 255, 255, 12);
}

TEST(SecondBoxE2E, AnnouncementsShowInTheirColoursAndClearingStartsTheTicker) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kClearRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.WorldNotices = true;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool again = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 320, [&] {
    if (!again && std::filesystem::exists(dir.path() / "cleared.bmp")) {
      again = true;
      for (const auto& [code, body] : testserver::AnnouncementMessages())
        server.SendToClient(code, body);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string box = ReadAll(dir.path() / "box.bmp");
  const std::string cleared = ReadAll(dir.path() / "cleared.bmp");
  const std::string shownAgain = ReadAll(dir.path() / "again.bmp");
  for (const std::string* shot : {&box, &cleared, &shownAgain})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  for (const TKindColour& k : kShownKinds) {
    EXPECT_GT(RowPixels(box, k.rgb), 15) << "kind " << k.kind << " before the clear";
    EXPECT_EQ(RowPixels(cleared, k.rgb), 0) << "kind " << k.kind << " after the clear";
    EXPECT_GT(RowPixels(shownAgain, k.rgb), 15) << "kind " << k.kind << " sent again";
  }
  // The ticker's white text comes in from the right after the clear and is
  // still running when the announcements are back.
  EXPECT_EQ(TickerWhite(box), 0);
  EXPECT_GT(TickerWhite(cleared), 10);
  EXPECT_GT(TickerWhite(shownAgain), 30);
}

}  // namespace
