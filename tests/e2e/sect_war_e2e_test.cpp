// The famous-sect war in the real program, headless against the test
// server: the match list the server pushes opens the match choice, the
// player opens a war and starts it against the server's fighter, then is
// offered another match, picks camp 2, joins it and leaves again.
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

namespace sect_war_e2e {

using namespace testsupport;

// The match offered to a joiner: match 1, 90 seconds, the server's fighter
// in camp 1.
std::string JoinOffer() {
  return std::string("\x21\x01\x5A\x00\xAA\x75\x00\x00\x01", 9);
}

TEST(SectWarE2E, AWarIsOpenedAndStartedThenACampIsJoinedAndLeft) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "1800 shot list.bmp\n"
                                            "1900 move 330 205\n"
                                            "1950 click 330 205\n"  // 1. open a war
                                            "2300 shot war.bmp\n"
                                            "2400 move 305 455\n"
                                            "2450 click 305 455\n"  // start
                                            "2800 shot started.bmp\n"
                                            "3300 shot offer.bmp\n"
                                            "3400 move 25 245\n"
                                            "3450 click 25 245\n"  // camp 2
                                            "3600 move 305 455\n"
                                            "3650 click 305 455\n"  // join
                                            "4000 shot joined.bmp\n"
                                            "4100 move 485 455\n"
                                            "4150 click 485 455\n"  // cancel: leave
                                            "4500 shot closed.bmp\n"
                                            "4600 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  std::atomic<int> step{0};
  const std::filesystem::path started = dir.path() / "started.bmp";
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 360, [&] {
    if (step == 0 && SceneReady(server)) {
      step = 1;
      for (const auto& [code, body] : testserver::SectWarListMessages()) server.SendToClient(code, body);
    }
    if (step == 1 && std::filesystem::exists(started)) {
      step = 2;
      server.SendToClient(50, JoinOffer());
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto log = server.Requests();
  EXPECT_EQ(Bodies(log, 49, 0x16), std::vector<std::string>{std::string("\x31\x16", 2)});
  EXPECT_EQ(Bodies(log, 49, 0x1B), std::vector<std::string>{std::string("\x31\x1B\x01\x02", 4)});
  EXPECT_EQ(Bodies(log, 49, 0x18), std::vector<std::string>{std::string("\x31\x18\x01\x02", 4)});
  EXPECT_EQ(Bodies(log, 49, 0x19), std::vector<std::string>{std::string("\x31\x19\x01", 3)});
}

}  // namespace sect_war_e2e
