// The server's results in the real program, headless against the test
// server: right after the entry the returning player is named a sect's
// second title holder, reads four result notices and rests a night at the
// inn. The same road without the results is the reference for the notice
// log; neither run logs an error (the rest's cursor file is found).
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

constexpr const char* kResultsRoad = "3600 shot results.bmp\n3700 close\n";

// The road's last shot with the results on or off.
std::string RunRoad(bool results) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kResultsRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.StageResults = results;
  // The rest ends on the server's first step after the entry.
  server.RestLengthMs = 0;
  uint64_t steps = 0;
  EXPECT_TRUE(server.Start(0));
  EXPECT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 200,
                                       [&] { server.StepResults(++steps); }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  return ReadAll(dir.path() / "results.bmp");
}

TEST(StageResultsE2E, ResultNoticesAndANightsRestReachTheNoticeLog) {
  const std::string with = RunRoad(true);
  const std::string without = RunRoad(false);
  ASSERT_GT(with.size(), 800u * 600u * 3u);
  ASSERT_GT(without.size(), 800u * 600u * 3u);
  // The notices at the top left: written with the results, not without.
  EXPECT_GT(ChangedPixels(without, with, 0, 60, 400, 120), 300) << "the result notices";
}

}  // namespace
