// The sect windows in the real program, headless against the test server:
// the guide's last topic opens the situation guide from the sample pages;
// its founding answer and the answer box's OK open the sect command window.
// The founding button refuses the sample role; the apprentices' votes that
// the server then sends ask the new sect's name, the server founds the
// sect and the feature points window opens; the members' tab's status
// button asks for the status, which fills the members window.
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
#include "testserver/sects.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The system menu's guide (778, 276 then 320, 205), its last topic (425,
// 330) and OK (360, 355); the situation guide (200, 30) with its options
// 20 pixels apart; the answer box's OK (424, 308); the sect command window
// (275, 65) with the founding button at (335, 170), the members' tab at
// (475, 135) and its status button at (335, 170); the feature window's
// close button at (600, 172).
constexpr const char* kSectRoad =
    "4300 move 778 276\n"
    "4350 click 778 276\n"
    "4600 move 320 205\n"
    "4650 click 320 205\n"
    "4900 move 425 330\n"
    "4950 click 425 330\n"
    "5100 move 360 355\n"
    "5150 click 360 355\n"
    "5400 shot guide.bmp\n"
    "5450 move 240 145\n"
    "5500 click 240 145\n"
    "5650 move 240 125\n"
    "5700 click 240 125\n"
    "5800 move 600 420\n"
    "5850 click 600 420\n"
    "6000 move 424 308\n"
    "6050 click 424 308\n"
    "6300 shot sectwindow.bmp\n"
    "6350 move 335 170\n"
    "6400 click 335 170\n"
    "6600 shot votes.bmp\n"
    "7600 text 青云门\n"
    "7700 key Return\n"
    "8400 shot features.bmp\n"
    "8450 move 600 172\n"
    "8500 click 600 172\n"
    "8700 move 475 135\n"
    "8750 click 475 135\n"
    "8900 move 335 170\n"
    "8950 click 335 170\n"
    "9600 shot members.bmp\n"
    "9700 close\n";

TEST(SectWindowsE2E, TheGuideLeadsToAFoundedSectWhoseStatusFillsTheMembersWindow) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSectRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool votesSent = false;
  const std::filesystem::path votesShot = dir.path() / "votes.bmp";
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 520,
                                       [&] {
                                         if (votesSent || !std::filesystem::exists(votesShot)) return;
                                         votesSent = true;
                                         server.SendToClient(191, testserver::SectFoundingVotesBody());
                                       }),
            0)
      << RoadTrace(dir.path(), server);

  // The name went out, the server founded the sect, and the status was
  // asked for from the members' tab.
  const std::string name = "\xA1\x01" + plat::Utf8ToGbk("青云门");
  EXPECT_EQ(Bodies(server.Requests(), 161, 1), std::vector<std::string>{name});
  EXPECT_TRUE(server.Sect.Founded);
  EXPECT_EQ(Bodies(server.Requests(), 161, 9).size(), 1u);

  const std::string guide = ReadAll(dir.path() / "guide.bmp");
  const std::string window = ReadAll(dir.path() / "sectwindow.bmp");
  const std::string features = ReadAll(dir.path() / "features.bmp");
  const std::string members = ReadAll(dir.path() / "members.bmp");
  for (const std::string* shot : {&guide, &window, &features, &members})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(guide, window, 280, 70, 290, 390), 5000) << "the sect command window";
  EXPECT_GT(ChangedPixels(window, features, 280, 155, 340, 200), 5000) << "the feature points";
  EXPECT_GT(ChangedPixels(features, members, 30, 85, 740, 400), 20000) << "the members window";
}

}  // namespace
