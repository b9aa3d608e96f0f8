// The martial-arts window in the real program, headless against the test
// server: the player opens it with the top system button, sees the sabre
// page of the arts the sample role knows, chooses the first art, and the
// server's answer (message 110) puts it into use; the row keeps its mark
// after the lists are rebuilt from the answer. Then the guide opens from
// the system menu and shows its first page over the whole screen, and a
// tournament sign-up from the server shows its box until it is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The window stands at (150, 30); its first art row at (300, 180) of it,
// the row's mark 12 pixels to the row's left.
const std::string kArtsRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 30\n"
    "3050 click 778 30\n"  // the martial-arts system button
    "3500 shot arts.bmp\n"
    "3600 move 470 216\n"
    "3650 click 470 216\n"  // the first sabre art
    "3700 move 700 560\n"
    "4300 shot chosen.bmp\n"
    "4400 move 778 276\n"
    "4450 click 778 276\n"  // the system menu's button
    "4800 move 320 205\n"
    "4850 click 320 205\n"  // the menu's guide button
    "5300 move 372 363\n"
    "5350 click 372 363\n"  // the guide's OK: the first topic's page
    "5800 shot page.bmp\n"
    "6000 click 400 300\n"  // the page closes
    "6700 shot signup.bmp\n"
    "6800 move 396 318\n"
    "6850 click 396 318\n"  // the sign-up box's close button
    "7400 shot closed.bmp\n";

bool Reddish(Rgb p) {
  return p.r > 200 && p.g < 90 && p.b < 90;
}

TEST(MartialArtsE2E, ChoosingAnArtIsAnsweredAndStaysMarked) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kArtsRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool signedUp = false;
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 480,
                                [&] {
                                  // The guide's page seen, the server sends a
                                  // tournament sign-up.
                                  if (!signedUp && std::filesystem::exists(dir.path() / "page.bmp")) {
                                    signedUp = true;
                                    server.SendRaceSignUp("race0001", "pw123456");
                                  }
                                }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string arts = ReadAll(dir.path() / "arts.bmp");
  const std::string chosen = ReadAll(dir.path() / "chosen.bmp");
  const std::string page = ReadAll(dir.path() / "page.bmp");
  for (const std::string* shot : {&before, &arts, &chosen, &page})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(before, arts, 160, 40, 500, 440), 20000) << "the window shows";
  EXPECT_FALSE(Reddish(BmpPixel(arts, 443, 214))) << "no sabre art in use at first";
  EXPECT_TRUE(Reddish(BmpPixel(chosen, 443, 214))) << "the chosen art is marked";

  // The choice: sabres (category 0), art 1900; answered by 110.
  const std::vector<testserver::LoggedRequest> log = server.Requests();
  EXPECT_EQ(Bodies(log, 97), std::vector<std::string>{std::string("\x61\x00\x6C\x07", 4)});

  // The guide's first page covers the screen, the control bar too.
  EXPECT_GT(ChangedPixels(chosen, page, 0, 0, 800, 600), 300000) << "the page covers the screen";

  // The sign-up box shows over the game and goes with its close button;
  // the tournament password is written to no file.
  const std::string signup = ReadAll(dir.path() / "signup.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_GT(signup.size(), 800u * 600u * 3u);
  ASSERT_GT(closed.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(signup, closed, 300, 200, 196, 144), 5000) << "the box closed";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (!entry.is_regular_file() || entry.path().extension() == ".bmp") continue;
    EXPECT_EQ(ReadAll(entry.path()).find("pw123456"), std::string::npos) << entry.path();
  }
}

}  // namespace
