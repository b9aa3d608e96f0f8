// An event chapter's task prompt and the cross-server battle's hall in the
// real program, headless against the test server: the chapter's last line
// gives way to the prompt with its thinking time, whose second option ends
// the task. Then the server switches the link (50/67) to the battle server,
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

// The keepers are clicked on their names, which the player's options show
// or not: Ctrl held shows them either way.
enum class TNames { Shown, Hidden };

class WcgHallE2E : public ::testing::TestWithParam<TNames> {};

// The returning player's option file with the names switched off: special
// switch 5 ("显示人名") is its record's byte 52 + 5.
void HideNames(const std::filesystem::path& data) {
  constexpr size_t kNamesAt = 52 + 5;
  const std::filesystem::path file = data / "prlfile" / "gn30000010003.prl";
  std::string bytes = ReadAll(file);
  ASSERT_GT(bytes.size(), kNamesAt);
  ASSERT_EQ(bytes[kNamesAt], 1) << "the sample player shows the names";
  bytes[kNamesAt] = 0;
  // A new file, not one written into: the sample set may link its files.
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST_P(WcgHallE2E, ATaskPromptIsAnsweredThenAServerSwitchLeadsIntoTheHallWhoseKeepersOpenTheLobby) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  if (GetParam() == TNames::Hidden) HideNames(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "1500 shot town.bmp\n"
                                            "1900 move 638 270\n"
                                            "1950 click 638 270\n"  // the chapter's next line
                                            "2100 move 700 560\n"
                                            "2400 move 638 270\n"
                                            "2450 click 638 270\n"  // its end: the prompt
                                            "2700 shot prompt.bmp\n"
                                            "2750 move 340 277\n"
                                            "2800 click 340 277\n"  // 2. end the task
                                            "2950 shot ended.bmp\n"
                                            "3000 wait hall-entered\n"
                                            "3700 keydown Ctrl\n"
                                            "3800 move 520 185\n"
                                            "3850 click 520 185\n"  // the lobby keeper
                                            "3950 keyup Ctrl\n"
                                            "4200 shot lobby.bmp\n"
                                            "4300 move 400 128\n"
                                            "4350 click 400 128\n"  // the first game
                                            "4400 move 365 446\n"
                                            "4450 click 365 446\n"  // join
                                            "4800 shot game.bmp\n"
                                            "4900 move 503 150\n"
                                            "4950 click 503 150\n"  // the own camp box
                                            "5200 move 637 446\n"
                                            "5250 click 637 446\n"  // leave
                                            "5600 shot left.bmp\n"
                                            "5700 move 692 446\n"
                                            "5750 click 692 446\n"  // close the lobby
                                            "5900 keydown Ctrl\n"
                                            "6000 move 280 185\n"
                                            "6050 click 280 185\n"  // the ranking keeper
                                            "6150 keyup Ctrl\n"
                                            "6300 shot rankings.bmp\n"
                                            "6400 move 360 252\n"
                                            "6450 click 360 252\n"  // the ranking board
                                            "6800 shot board.bmp\n"
                                            "6900 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  std::atomic<int> step{0};
  const std::filesystem::path town = dir.path() / "town.bmp";
  const std::filesystem::path ended = dir.path() / "ended.bmp";
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 700, [&] {
    if (step == 0 && std::filesystem::exists(town)) {
      step = 1;
      server.SendEventWarCue(testserver::TEventWarCue::TaskChapter);
    }
    if (step == 1 && std::filesystem::exists(ended)) {
      step = 2;
      server.SendEventWarCue(testserver::TEventWarCue::WcgHall);
    }
    if (step == 2 && Bodies(server.Requests(), 114).size() >= 2) {
      step = 3;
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
  // The chapter's prompt, left with its second option: the end of the task
  // of event 7's group.
  EXPECT_EQ(Bodies(log, 155, 0x1C), std::vector<std::string>{std::string("\x9B\x1C\x02\x07", 4)});
  EXPECT_EQ(Bodies(log, 1).size(), 2u) << "the login and the re-login after the switch";
  EXPECT_EQ(Bodies(log, 49, 0x21), std::vector<std::string>{std::string("\x31\x21\xAB\x75\x00\x00", 6)});
  EXPECT_EQ(Bodies(log, 49, 0x23), std::vector<std::string>{std::string("\x31\x23\x01\x02", 4)});
  EXPECT_EQ(Bodies(log, 49, 0x22), std::vector<std::string>{std::string("\x31\x22\x02", 3)});
  EXPECT_EQ(Bodies(log, 49, 0x2B), std::vector<std::string>{std::string("\x31\x2B\x64", 3)});
}

INSTANTIATE_TEST_SUITE_P(Names, WcgHallE2E, ::testing::Values(TNames::Shown, TNames::Hidden),
                         [](const ::testing::TestParamInfo<TNames>& info) {
                           return info.param == TNames::Shown ? "Shown" : "Hidden";
                         });

}  // namespace wcg_hall_e2e
