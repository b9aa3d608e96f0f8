// Travel by ticket in the real program, headless against the test server:
// the town's ticket counter sells a ticket of the up line (its walk-in
// event opens the ticket office), the timetable board shows a run, and at
// the coach stop of map 2000 the standing coach takes the player on that
// ticket.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// From 扬州 (stop 2 of the up line): the line, its last stop 京 城 站 (the
// list scrolled down twice), a single ticket, bought; then the first run
// of the timetable, closed; then the coach, its last stop, OK.
constexpr const char* kFareRoad =
    "3000 shot fare_start.bmp\n"
    "3100 move 700 560\n"
    "4400 move 250 240\n"
    "4450 click 250 240\n"
    "4700 move 140 270\n"
    "4750 click 140 270\n"
    "5000 move 468 240\n"
    "5050 click 468 240\n"
    "5300 move 447 394\n"
    "5350 click 447 394\n"
    "5650 click 447 394\n"
    "5850 move 360 368\n"
    "5900 click 360 368\n"
    "6000 move 681 240\n"
    "6050 click 681 240\n"
    "6300 move 570 270\n"
    "6350 click 570 270\n"
    "6600 move 700 560\n"
    "6800 shot fare_ticket.bmp\n"
    "6900 move 290 380\n"
    "6950 click 290 380\n"
    "7100 move 700 560\n"
    "7800 shot fare_bought.bmp\n"
    "9300 move 498 141\n"
    "9350 click 498 141\n"
    "9600 move 420 175\n"
    "9650 click 420 175\n"
    "9800 move 700 560\n"
    "10100 shot fare_timetable.bmp\n"
    "10200 move 521 98\n"
    "10250 click 521 98\n"
    "10400 move 700 560\n"
    "10600 shot fare_closed.bmp\n"
    "12300 move 290 180\n"
    "12450 click 290 180\n"
    "12800 move 479 231\n"
    "12850 click 479 231\n"
    "13100 move 380 275\n"
    "13150 click 380 275\n"
    "13300 move 700 560\n"
    "13400 move 369 280\n"
    "13450 click 369 280\n"
    "13700 move 700 560\n"
    "14600 shot fare_boarded.bmp\n"
    "14700 close\n";

TEST(CoachFareE2E, ATicketBoughtInTownPaysForTheRideOnTheCoach) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kFareRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.TicketAfterShot = (dir.path() / "fare_start.bmp").string();
  server.TimetableAfterShot = (dir.path() / "fare_bought.bmp").string();
  server.BoardAfterShot = (dir.path() / "fare_closed.bmp").string();
  ASSERT_TRUE(server.Start(0));
  const int status =
      RunClientWithServer(dir.path(), server, "road.txt", 800, [&] { server.StepTravel(); });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // The purchase: the up line from stop 2 to stop 10, one person; then the
  // boarding of coach 108 at 华山站 (5) on that ticket, to stop 10.
  std::string purchase, boarding;
  for (const testserver::LoggedRequest& r : server.Requests()) {
    if (r.code != 153 || r.body.size() < 2) continue;
    if (r.body[1] == 5) purchase = r.body;
    if (r.body[1] == 1) boarding = r.body;
  }
  EXPECT_EQ(purchase, std::string("\x99\x05\x01\x02\x0A\x01", 6));
  const uint16_t value = 2 << 3 | 1 << 8 | 10 << 11;
  EXPECT_EQ(boarding, std::string("\x99\x01\x6C\x00\x05\x71\x94", 7) +
                          static_cast<char>(value & 0xFF) + static_cast<char>(value >> 8) +
                          std::string(1, '\0'));
  for (const char* shot : {"fare_ticket.bmp", "fare_timetable.bmp", "fare_boarded.bmp"})
    EXPECT_GT(ReadAll(dir.path() / shot).size(), 800u * 600u * 3u) << shot;
}

}  // namespace
