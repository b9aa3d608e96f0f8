// The cross-server battle's hall in the real program, headless against the
// test server: the server switches the link (50/67) to the battle server,
// which is itself again; the client reconnects, logs in with its role id
// and enters the hall map 15044, where the lobby keeper's click opens the
// lobby with the games waiting, a join places the player in a game, and the
// ranking keeper's click opens the option pop-up of the rankings.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/event_wars.h"
#include "testserver/testserver.h"

namespace wcg_hall_e2e {

using namespace testsupport;

TEST(WcgHallE2E, AServerSwitchLeadsIntoTheHallWhoseKeepersOpenTheLobbyAndTheRankings) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "1500 shot town.bmp\n"
                                            "1600 wait hall-entered\n"
                                            "2400 move 520 185\n"
                                            "2450 click 520 185\n"  // the lobby keeper
                                            "2800 shot lobby.bmp\n"
                                            "2900 move 400 128\n"
                                            "2950 click 400 128\n"  // the first game
                                            "3000 move 365 446\n"
                                            "3050 click 365 446\n"  // join
                                            "3400 shot game.bmp\n"
                                            "3500 move 503 150\n"
                                            "3550 click 503 150\n"  // the own camp box
                                            "3800 move 637 446\n"
                                            "3850 click 637 446\n"  // leave
                                            "4200 shot left.bmp\n"
                                            "4300 move 692 446\n"
                                            "4350 click 692 446\n"  // close the lobby
                                            "4600 move 280 185\n"
                                            "4650 click 280 185\n"  // the ranking keeper
                                            "4900 shot rankings.bmp\n"
                                            "5000 move 360 252\n"
                                            "5050 click 360 252\n"  // the ranking board
                                            "5400 shot board.bmp\n"
                                            "5500 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  std::atomic<int> step{0};
  const std::filesystem::path town = dir.path() / "town.bmp";
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 600, [&] {
    if (step == 0 && std::filesystem::exists(town)) {
      step = 1;
      server.SendEventWarCue(testserver::TEventWarCue::WcgHall);
    }
    if (step == 1 && Bodies(server.Requests(), 114).size() >= 2) {
      step = 2;
      std::ofstream(dir.path() / "hall-entered");
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // Each request comes from a window that only the road before it opened:
  // the join from the lobby (the first game listed, 30123), the camp from
  // the game window (slot 2, in camp 2: the other camp), the leave from it
  // too, and the ranking board from the ranking keeper's pop-up.
  const auto log = server.Requests();
  EXPECT_EQ(Bodies(log, 1).size(), 2u) << "the login and the re-login after the switch";
  EXPECT_EQ(Bodies(log, 49, 0x21), std::vector<std::string>{std::string("\x31\x21\xAB\x75\x00\x00", 6)});
  EXPECT_EQ(Bodies(log, 49, 0x23), std::vector<std::string>{std::string("\x31\x23\x01\x02", 4)});
  EXPECT_EQ(Bodies(log, 49, 0x22), std::vector<std::string>{std::string("\x31\x22\x02", 3)});
  EXPECT_EQ(Bodies(log, 49, 0x2B), std::vector<std::string>{std::string("\x31\x2B\x64", 3)});
}

}  // namespace wcg_hall_e2e
