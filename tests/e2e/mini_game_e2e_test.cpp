// A mini-game in the real program, headless against the test server: the
// server puts the player on the town's wine jar; the jar's event starts the
// wine game (the busy state on, the start announcement), the player leaves
// the cup alone until the rival has drunk his gauge full, and the game's end
// announces itself, turns the busy state off and frees the effect queue, so
// that the next event runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

// The road ends two seconds after the game's end has turned the busy state
// off (the file "game-over"): time for a second start, were the queue to
// run the game again.
constexpr const char* kJarRoadAfterLogin =
    "6000 shot jar.bmp\n"
    "6020 wait game-over\n"
    "8000 close\n";

// The position of the first request with this code, sub-code and body
// (or the end when none came).
size_t IndexOf(const std::vector<testserver::LoggedRequest>& log, int code, int sub,
               const std::string& body = {}) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].code == code && log[i].sub == sub && (body.empty() || log[i].body == body)) return i;
  return log.size();
}

TEST(MiniGameE2E, TheWineJarStartsTheWineGameAndItsEndFreesTheQueue) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kJarRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool placed = false, over = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 3200, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      using J = sampledata::SampleTownGameSpots;
      server.SendSceneChange(3300, J::kWineJarX + 10, J::kWineJarY + 10, 4);
    }
    const auto& log = server.Requests();
    const size_t end = IndexOf(log, 138, 19);
    if (!over && end < log.size() &&
        std::any_of(log.begin() + static_cast<std::ptrdiff_t>(end), log.end(), [](const auto& r) {
          return r.code == 36 && r.body == std::string("\x24\x05\x01", 3);
        })) {
      over = true;
      std::ofstream(dir.path() / "game-over");
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Busy on (36 5 2), the start announcement (138/15), the end
  // announcement (138/19), busy off (36 5 1), in that order.
  const auto& log = server.Requests();
  const size_t busy = IndexOf(log, 36, 5, std::string("\x24\x05\x02", 3));
  const size_t start = IndexOf(log, 138, 15);
  const size_t end = IndexOf(log, 138, 19);
  ASSERT_LT(busy, log.size());
  ASSERT_LT(start, log.size());
  ASSERT_LT(end, log.size());
  EXPECT_LT(busy, start);
  EXPECT_LT(start, end);
  size_t idle = log.size();
  for (size_t i = end; i < log.size(); ++i)
    if (log[i].code == 36 && log[i].body == std::string("\x24\x05\x01", 3)) {
      idle = i;
      break;
    }
  EXPECT_LT(idle, log.size()) << "the busy state stays on after the game";
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& r) { return r.code == 138 && r.sub == 15; }),
            1);
  // The duel itself was played: the rival needs some twenty swallows, well
  // over half a minute, to fill his gauge.
  const std::string events = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_EQ(events.find("is not built"), std::string::npos);
  EXPECT_GT(log[end].time - log[start].time, 30000u);
}

}  // namespace
