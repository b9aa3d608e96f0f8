// Event NPCs in the real program, headless against the test server: the
// town's shrine keeper lists the role's enshrined god, whose line chosen and
// confirmed asks for it back; then, made a beggar beside the inn's waiter,
// the role begs from him through the command panel and the server's answer
// pays with clothes; last, the poke board's top prizes the server offers
// are listed and the list closed with its corner button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sampledata/town_npcs_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/event_prompts.h"
#include "testserver/testserver.h"

namespace event_npcs_e2e {

using namespace testsupport;

// The enshrined gods' list (layout C at 290, 115, 274 x 184): its one line
// fills the list's area from y 195; the question's OK below it.
constexpr int kGodLineX = 427, kGodLineY = 205;
constexpr int kOkX = 350, kOkY = 298;
// The command panel's system button, its second tab (the actions) and the
// begging button (slot 15: column 7, row 1).
constexpr int kPanelX = 778, kPanelY = 213;
constexpr int kActionsTabX = 311, kActionsTabY = 193;
constexpr int kBegButtonX = 533, kBegButtonY = 265;
// The waiter's name line (40 pixels left of him, 82 above) with the view at
// (800, 340): the beggar stands 80 right of and 40 below him.
using Npcs = sampledata::SampleTownNpcSpots;
constexpr int kViewX = 800, kViewY = Npcs::kWaiterY + 40 - 300;
// The top prizes' list (layout A at 280, 150, 353 wide): its corner button.
constexpr int kPrizesCloseX = 280 + 353 - 23 + 8, kPrizesCloseY = 150 + 8 + 8;
constexpr int kWaiterNameX = Npcs::kWaiterX - kViewX - 40 + 15,
              kWaiterNameY = Npcs::kWaiterY - kViewY - 82 + 7;

std::string At(int x, int y) {
  return std::to_string(x) + " " + std::to_string(y);
}

TEST(EventNpcsE2E, TheShrineKeepersListAsksForTheGodBackABegIsPaidAndTheTopPrizesAreListed) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt")
      << kReturningPlayerLogin << "2600 shot list.bmp\n"
      << "2700 move " << At(kGodLineX, kGodLineY) << "\n"
      << "2750 click " << At(kGodLineX, kGodLineY) << "\n"
      << "3100 shot asked.bmp\n"
      << "3200 move " << At(kOkX, kOkY) << "\n"
      << "3250 click " << At(kOkX, kOkY) << "\n"
      << "3500 move 700 560\n"
      << "3600 shot recalled.bmp\n"
      << "4800 shot beggar.bmp\n"
      << "4900 move " << At(kPanelX, kPanelY) << "\n"
      << "4950 click " << At(kPanelX, kPanelY) << "\n"
      << "5200 move " << At(kActionsTabX, kActionsTabY) << "\n"
      << "5250 click " << At(kActionsTabX, kActionsTabY) << "\n"
      << "5500 move " << At(kBegButtonX, kBegButtonY) << "\n"
      << "5550 click " << At(kBegButtonX, kBegButtonY) << "\n"
      << "6000 move " << At(kWaiterNameX, kWaiterNameY) << "\n"
      << "6100 click " << At(kWaiterNameX, kWaiterNameY) << "\n"
      << "6500 move 700 560\n"
      << "7000 shot begged.bmp\n"
      << "7600 shot prizes.bmp\n"
      << "7700 move " << At(kPrizesCloseX, kPrizesCloseY) << "\n"
      << "7750 click " << At(kPrizesCloseX, kPrizesCloseY) << "\n"
      << "8000 move 700 560\n"
      << "8200 shot prizes-closed.bmp\n"
         "8300 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  int step = 0;
  const std::filesystem::path recalled = dir.path() / "recalled.bmp";
  const std::filesystem::path begged = dir.path() / "begged.bmp";
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 440, [&] {
    if (step == 0 && SceneReady(server)) {
      step = 1;
      server.SendEventCue(testserver::TEventCue::Shrine);
    }
    if (step == 1 && std::filesystem::exists(recalled)) {
      step = 2;
      server.SendEventCue(testserver::TEventCue::Beggar);
    }
    if (step == 2 && std::filesystem::exists(begged)) {
      step = 3;
      server.SendEventCue(testserver::TEventCue::PokePrizes);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);

  const auto log = server.Requests();
  // The enshrined god is the second (its slot byte last).
  EXPECT_EQ(Bodies(log, 49, 0x94), std::vector<std::string>{std::string("\x31\x94\x02\x02", 4)});
  // The beg names the waiter (NPC code 100).
  EXPECT_EQ(Bodies(log, testserver::kBegRequest),
            std::vector<std::string>{std::string("\x8F\x64\x00\x00\x00", 5)});
  EXPECT_FALSE(server.BeggarArmed) << "the beg was answered";

  // The list stands over the town, and is gone once the god was asked for.
  const std::string list = ReadAll(dir.path() / "list.bmp");
  const std::string after = ReadAll(recalled);
  ASSERT_GT(list.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(list, after, 290, 115, 274, 184), 274 * 184 / 3);
  // So does the top prizes' list, closed by its corner button; choosing
  // nothing sends nothing.
  const std::string prizes = ReadAll(dir.path() / "prizes.bmp");
  const std::string closed = ReadAll(dir.path() / "prizes-closed.bmp");
  ASSERT_GT(closed.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(prizes, closed, 280, 150, 353, 217), 353 * 217 / 3);
  EXPECT_TRUE(Bodies(log, 49, 0x45).empty());
}

}  // namespace event_npcs_e2e
