// A captain posts his crew before setting out, in the real program headless
// against the test server: he boards a ship that takes guests where he
// stands and buys food in its supplies window (156/21); a crew member comes
// aboard meanwhile, so the invitations window lists him and its OK opens
// the crew posts. The crew member's post button opens the drop-down of the
// free posts, its first row (the first mast) is chosen, and OK sends the
// posts (156/15): the crew member at the mast, the captain at the posts
// left free. The set-sail question's OK then sets out (156/18 with 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/le_bytes.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/sea_answers.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The supplies window's food plus button at (451, 111) and its OK at
// (347, 426); the invitations window's OK at (469, 394); the crew posts
// window at (230, 25): the first crew member's post button at (502, 135),
// its drop-down's first row at (450, 175), OK at (342, 426); the yes/no
// question's OK at (360, 307).
const std::string kCrewRoad =
    "900 wait server-answered-114\n"
    "2500 shot town.bmp\n"
    "2520 wait boarded-sent\n"
    "3500 shot supplies.bmp\n"
    "3600 move 451 111\n"
    "3650 click 451 111\n"
    "3800 move 347 426\n"
    "3850 click 347 426\n"
    "3860 wait server-answered-156\n"
    "4500 shot invitations.bmp\n"
    "4600 move 469 394\n"
    "4650 click 469 394\n"
    "5000 shot posts.bmp\n"
    "5100 move 502 135\n"
    "5150 click 502 135\n"
    "5400 shot post-list.bmp\n"
    "5500 move 450 175\n"
    "5550 click 450 175\n"
    "5800 shot post-chosen.bmp\n"
    "5900 move 342 426\n"
    "5950 click 342 426\n"
    "6500 shot set-out-question.bmp\n"
    "6600 move 360 307\n"
    "6650 click 360 307\n"
    "7500 shot at-sea.bmp\n"
    "7600 close\n";

TEST(SeaCrewE2E, TheCaptainPostsTheCrewMemberWhoCameAboardAndSetsOut) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCrewRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool boarded = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 1200, [&] {
    if (boarded || !std::filesystem::exists(dir.path() / "town.bmp")) return;
    boarded = true;
    server.SendSeaCue(testserver::TSeaCue::Crew, testserver::kTownMap, 1020, 1080);
    std::ofstream(dir.path() / "boarded-sent");
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();
  ASSERT_EQ(Bodies(log, 156, 21).size(), 1u) << RoadTrace(dir.path(), server);
  // The posts: the crew member (30001) at the first mast (1); the captain
  // (the own role) at the first gun deck (10) and the first repair room
  // (20), the posts of their kinds still free. Setting out (186/25) then
  // sends the captain's own posts again, as the captain holds no mast: the
  // first of each kind the ship has, the server settling the mast twice
  // named.
  const auto it = std::find_if(log.begin(), log.end(),
                               [](const auto& r) { return r.code == 156 && r.sub == 15; });
  ASSERT_NE(it, log.end()) << RoadTrace(dir.path(), server);
  const int32_t captain = it->role;
  std::string posts("\x9C\x0F", 2);
  lebytes::PutI32(posts, testserver::kSeaCrewId);
  posts += '\x01';
  lebytes::PutI32(posts, captain);
  posts += '\x0A';
  lebytes::PutI32(posts, captain);
  posts += '\x14';
  std::string own("\x9C\x0F", 2);
  for (const char code : {'\x01', '\x0A', '\x14'}) {
    lebytes::PutI32(own, captain);
    own += code;
  }
  EXPECT_EQ(Bodies(log, 156, 15), (std::vector<std::string>{posts, own}))
      << RoadTrace(dir.path(), server);
  EXPECT_EQ(Bodies(log, 156, 18), std::vector<std::string>{std::string("\x9C\x12\x01", 3)})
      << RoadTrace(dir.path(), server);

  // The posts window over the town, its drop-down open beside the crew
  // member's row, and closed with the row's post chosen.
  const std::string invitations = ReadAll(dir.path() / "invitations.bmp");
  const std::string postsShot = ReadAll(dir.path() / "posts.bmp");
  const std::string list = ReadAll(dir.path() / "post-list.bmp");
  const std::string chosen = ReadAll(dir.path() / "post-chosen.bmp");
  for (const std::string* shot : {&invitations, &postsShot, &list, &chosen})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(invitations, postsShot, 230, 25, 330, 440), 20000) << "the posts window";
  EXPECT_GT(ChangedPixels(postsShot, list, 415, 145, 100, 190), 3000) << "the drop-down";
  EXPECT_GT(ChangedPixels(list, chosen, 415, 185, 100, 150), 3000) << "the drop-down closed";
}

}  // namespace
