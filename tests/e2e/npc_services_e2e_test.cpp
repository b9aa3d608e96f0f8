// NPC services in the real program, headless against the test server: the
// server puts the player on the town's ranking board, the board's event
// queues its service effect, and the service asks for the rankings with
// request 86 and board 9, which the server logs field by field.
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

constexpr const char* kRankBoardRoadAfterLogin =
    "4000 shot town.bmp\n"
    "6000 close\n";

TEST(NpcServicesE2E, StandingOnTheRankingBoardAsksForTheRankings) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kRankBoardRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool placed = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 320, [&] {
    if (!placed && std::filesystem::exists(dir.path() / "town.bmp")) {
      placed = true;
      using S = sampledata::SampleTownServiceSpots;
      server.SendSceneChange(3300, S::kRankBoardX + 10, S::kRankBoardY + 10, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // One rankings question, after the board was stood on and not before.
  int asked = 0;
  for (const auto& r : server.Requests())
    if (r.code == 86) {
      ++asked;
      EXPECT_EQ(r.body, std::string("\x56\x09", 2));
      EXPECT_EQ(testserver::DescribeRequest(r.body), "86/9 billboard");
    }
  EXPECT_EQ(asked, 1);
}

// The recruiting board's accepted offer waits for the server's word (the
// competition family's sub-code 113, the test server's answer to 87/3);
// the word frees the queue at once, so the ranking board stood on next is
// served within the road's eight seconds, far below the 20 s after which
// an unanswered wait is dropped.
TEST(NpcServicesE2E, TheServersWordOnAnAcceptedOfferFreesTheQueue) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << "7900 close\n";

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  using S = sampledata::SampleTownServiceSpots;
  bool onOffer = false, onRankings = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (!onOffer && SceneReady(server)) {
      onOffer = true;
      server.SendSceneChange(3300, S::kOfferBoardX + 10, S::kOfferBoardY + 10, 4);
    }
    if (onOffer && !onRankings && !Bodies(server.Requests(), 87, 3).empty()) {
      onRankings = true;
      server.SendSceneChange(3300, S::kRankBoardX + 10, S::kRankBoardY + 10, 4);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  EXPECT_EQ(Bodies(server.Requests(), 87, 3).size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(Bodies(server.Requests(), 86, 9).size(), 1u) << "the offer still held the queue";
}

}  // namespace
