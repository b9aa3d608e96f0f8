// Map events in the real program, headless against the test server: after
// login the server puts the returning player on the town's notice board (a
// conditional object); the client asks the server about its event (request
// 107), the server grants it (message 125), and the talk window shows the
// board's pages; paging past the last one ends the talk and runs the
// report effect (request 111). Both of the board's pages are its own: they
// stand at the top of the text area with the upper arrow beside them
// ((590, 290) on the screen); the lower arrow belongs to the player's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/event_pack_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr const char* kBoardRoad =
    "4000 shot town.bmp\n"
    "6000 shot talk.bmp\n"
    "6100 move 608 300\n"
    "6200 click 608 300\n"
    "6300 move 608 300\n"
    "6500 click 608 300\n"
    "7000 shot after.bmp\n"
    "7100 close\n";

int ChangedPixels(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Rgb p = BmpPixel(a, x, y), q = BmpPixel(b, x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

TEST(MapEventsE2E, StandingOnTheNoticeBoardAsksTheServerAndShowsItsTalk) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBoardRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 380, [&] {
    if (!placed && std::filesystem::exists(dir.path() / "town.bmp")) {
      placed = true;
      using S = sampledata::SampleTownSpots;
      server.SendSceneChange(3300, S::kNoticeBoardX, S::kNoticeBoardY, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // One question about the board's event, with the board's condition, and
  // the report of the granted effect after the talk.
  std::vector<int> codes;
  for (const auto& r : server.Requests()) codes.push_back(r.code);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 107), 1);
  EXPECT_EQ(server.EventRuns, 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 111), 1);
  for (const auto& r : server.Requests()) {
    if (r.code != 107) continue;
    testserver::EventRunRequest run;
    ASSERT_TRUE(testserver::ParseEventRun(r.body, run));
    EXPECT_EQ(run.Map, 3300);
    EXPECT_EQ(run.Event, sampledata::kSampleAskedEvent);
    EXPECT_FALSE(server.VerdictFor(run).empty()) << "the check value agrees with the server's";
  }

  const std::string town = ReadAll(dir.path() / "town.bmp");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  ASSERT_GT(talk.size(), 800u * 600u * 3u);
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  // The talk window covers the middle of the screen from (100, 100), and
  // is gone again after its last page.
  EXPECT_GT(ChangedPixels(town, talk, 120, 120, 550, 300), 550 * 300 / 2) << "the talk window";
  EXPECT_GT(ChangedPixels(talk, after, 120, 120, 550, 300), 550 * 300 / 2) << "closed again";
  // The board's page: light text at the partner's place (305, 148), none at
  // the player's (305, 328).
  const auto light = [&talk](int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 44; ++y)
      for (int x = 300; x < 640; ++x) {
        const Rgb p = BmpPixel(talk, x, y);
        n += p.r > 200 && p.g > 200 && p.b > 200;
      }
    return n;
  };
  EXPECT_GT(light(145), 100) << "the board's text";
  EXPECT_EQ(light(326), 0) << "no page of the player";
}

}  // namespace
