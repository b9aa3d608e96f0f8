// The coach stop in the real program, headless against the test server.
// After the entry the server moves the returning player beside the stop of
// map 2000: a coach of line 1 waits there with its countdown, and one of
// line 2 drives in along the road. Under the mouse the waiting coach shows
// its timetable; when the server lets it depart it drives off, and the
// stop is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/cart_files_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/coaches.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The own man stands 110 px right of and 40 px below the coach's foot
// point, in the middle of the world's area: the coach stands at about
// (290, 205) on the screen, its body above its foot point.
constexpr int kCoachX = 290, kCoachY = 205;

constexpr const char* kCoachRoad =
    "3300 move 290 180\n"
    "3600 shot coach_stop.bmp\n"
    "3700 move 700 560\n"
    "3900 shot coach_no_hover.bmp\n"
    "7600 shot coach_gone.bmp\n"
    "7700 close\n";

// The line-1 coach's painted body (magenta) under any light of the day.
bool CoachBody(Rgb p) {
  return p.r > 120 && p.b > 110 && p.g < 90 && p.r > 2 * p.g;
}
// The timetable's yellow lines.
bool LabelYellow(Rgb p) {
  return p.r > 230 && p.g > 230 && p.b < 60;
}

int Count(const std::string& bmp, int x0, int y0, int x1, int y1, bool (*pred)(Rgb)) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += pred(BmpPixel(bmp, x, y));
  return n;
}

// The bounding box and count of the coach's body pixels in a rectangle.
struct Box {
  int count = 0, x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
};
void FindBody(const std::string& bmp, int x0, int y0, int x1, int y1, Box& box) {
  box = Box();
  for (int y = std::max(y0, 0); y < std::min(y1, 600); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, 800); ++x)
      if (CoachBody(BmpPixel(bmp, x, y))) {
        ++box.count;
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
}

TEST(CoachesE2E, TheCoachWaitsWithItsTimetableUnderTheMouseThenDrivesOff) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCoachRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.Coaches = true;
  // The coach departs once the waiting coach has been seen (the client's
  // shot, as the demo ties it), whatever the stop's clock says.
  server.CoachDepartShot = (dir.path() / "coach_no_hover.bmp").string();
  const uint64_t clock = 1000;
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400,
                                         [&] { server.StepCoaches(clock); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string stop = ReadAll(dir.path() / "coach_stop.bmp");
  const std::string noHover = ReadAll(dir.path() / "coach_no_hover.bmp");
  const std::string gone = ReadAll(dir.path() / "coach_gone.bmp");
  for (const std::string* shot : {&stop, &noHover, &gone})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);

  // The coach stands on its foot point, its body above it.
  Box coach;
  FindBody(stop, kCoachX - 100, kCoachY - 100, kCoachX + 100, kCoachY + 40, coach);
  ASSERT_GT(coach.count, 800) << "the waiting coach";
  FindBody(noHover, kCoachX - 100, kCoachY - 100, kCoachX + 100, kCoachY + 40, coach);
  EXPECT_GT(coach.count, 800);
  // Its timetable under the mouse: three yellow lines from 50 px left of
  // and 120 px above its foot point (its wheels end 15 px below its body).
  const int footX = (coach.x0 + coach.x1) / 2, footY = coach.y1 + 15;
  const int lx = footX - 60, ly = footY - 130;
  EXPECT_GT(Count(stop, lx, ly, lx + 220, ly + 75, LabelYellow), 150) << "the timetable label";
  EXPECT_EQ(Count(noHover, lx, ly, lx + 220, ly + 75, LabelYellow), 0) << "no label without hover";
  // Departed: the stop is empty.
  Box left;
  FindBody(gone, kCoachX - 100, kCoachY - 100, kCoachX + 100, kCoachY + 40, left);
  EXPECT_LT(left.count, 20);
}

}  // namespace
