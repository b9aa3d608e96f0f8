// Two players trade lottery word cards in the real program, headless
// against the test server: the server asks the partner for the veteran,
// the partner accepts, both trade windows open on their own counts, the
// veteran offers two of word 1, both confirm and both trade, and the
// server swaps the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

constexpr int32_t kWordVeteran = 10003, kWordPartner = 10006;

// Each road waits for the other side: "entered-<role>", "asked" once the
// server has invited, and "word-<role>-<sub>" for each word-card request.
std::string WordMark(int32_t role, int sub) {
  return "word-" + std::to_string(role) + "-" + std::to_string(sub);
}

std::function<void()> WordMarker(testserver::TestServer& server,
                                 std::vector<std::filesystem::path> folders) {
  return [&server, folders = std::move(folders), marked = size_t{0}, invited = false,
          entered = 0]() mutable {
    const auto& log = server.Requests();
    for (; marked < log.size(); ++marked) {
      const testserver::LoggedRequest& r = log[marked];
      std::string name;
      if (r.code == 114 && r.role != 0) {
        name = "entered-" + std::to_string(r.role);
        if (r.role == kWordVeteran || r.role == kWordPartner)
          entered |= r.role == kWordVeteran ? 1 : 2;
      }
      if (r.code == 162 && r.sub >= 0) name = WordMark(r.role, r.sub);
      if (name.empty()) continue;
      for (const auto& d : folders) std::ofstream(d / name);
    }
    if (!invited && entered == 3) {
      invited = true;
      server.InviteWordTrade(kWordVeteran, kWordPartner);
      for (const auto& d : folders) std::ofstream(d / "asked");
    }
  };
}

const std::string kWordPartnerLogin =
    "300 key Space\n"
    "500 text partner\n"
    "600 key Tab\n"
    "700 text secret5\n"
    "800 key Return\n";

// The trade window at (150, 50): the own list's first row at (199, 97),
// the own confirm button at (200, 382) and trade button at (290, 382),
// 70 x 30. The question's OK at (338, 297), 48 x 20.
const std::string kWordVeteranRoad =
    "1000 wait entered-10006\n"
    "1100 wait " +
    WordMark(kWordPartner, 5) +
    "\n"
    "1900 shot opened.bmp\n"
    "2000 move 250 104\n"
    "2050 click 250 104\n"
    "2400 text 2\n"
    "2500 key Return\n"
    "2600 wait " +
    WordMark(kWordPartner, 7) +
    "\n"
    "3200 move 235 397\n"
    "3250 click 235 397\n"
    "3600 move 325 397\n"
    "3650 click 325 397\n"
    "3700 wait " +
    WordMark(kWordPartner, 8) +
    "\n"
    "4300 shot done.bmp\n"
    "4400 close\n";

const std::string kWordPartnerRoad =
    "1000 wait entered-10003\n"
    "1100 wait asked\n"
    "1600 move 362 307\n"
    "1650 click 362 307\n"
    "1700 wait " +
    WordMark(kWordVeteran, 6) +
    "\n"
    "2300 shot offer.bmp\n"
    "2400 move 235 397\n"
    "2450 click 235 397\n"
    "2500 wait " +
    WordMark(kWordVeteran, 8) +
    "\n"
    "3100 move 325 397\n"
    "3150 click 325 397\n"
    "3700 shot done.bmp\n"
    "3800 close\n";

TEST(WordCardsE2E, TwoPlayersTradeWordCardsThroughTheServer) {
  TempDir a, b;
  for (const TempDir* d : {&a, &b}) {
    CopySampleData(d->path());
    InstallClient(d->path());
  }
  std::ofstream(a.path() / "road.txt") << kReturningPlayerLogin << kWordVeteranRoad;
  std::ofstream(b.path() / "road.txt") << kWordPartnerLogin << kWordPartnerRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  const auto [statusA, statusB] = RunTwoClientsWithServer(
      a.path(), b.path(), server, 1500, WordMarker(server, {a.path(), b.path()}));
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  for (const TempDir* d : {&a, &b})
    EXPECT_EQ(ReadAll(LogFile(d->path(), "ErrorLog_")), "") << d->path();
  const auto& log = server.Requests();
  std::vector<std::string> steps;
  for (const auto& r : log)
    if (r.code == 162) steps.push_back(std::to_string(r.role) + ":" + std::to_string(r.sub));
  // The partner's yes and both queries; the veteran's offer; both
  // confirmations and both trades.
  const std::vector<std::string> expected = {"10006:5", "10003:1", "10006:1", "10003:6",
                                             "10006:7", "10003:7", "10003:8", "10006:8"};
  std::vector<std::string> sorted = steps, want = expected;
  std::sort(sorted.begin(), sorted.end());
  std::sort(want.begin(), want.end());
  ASSERT_EQ(sorted, want) << RoadTrace(a.path(), server);
  EXPECT_EQ(Bodies(log, 162, 6), std::vector<std::string>{std::string("\xA2\x06\x01\x02\x00", 5)});
  // Both windows closed with the trade's end.
  const std::string offer = ReadAll(b.path() / "offer.bmp"), doneB = ReadAll(b.path() / "done.bmp");
  const std::string opened = ReadAll(a.path() / "opened.bmp"),
                    doneA = ReadAll(a.path() / "done.bmp");
  for (const std::string* s : {&offer, &doneB, &opened, &doneA})
    ASSERT_GT(s->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(opened, doneA, 150, 50, 500, 399), 500 * 399 / 3) << "closed";
  EXPECT_GT(ChangedPixels(offer, doneB, 150, 50, 500, 399), 500 * 399 / 3) << "closed";
}

}  // namespace
