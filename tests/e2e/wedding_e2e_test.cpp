// A wedding in the real program, headless against the test server: the
// town's wedding hall asks for the calendar, a free period is booked after
// the deposit's question, the gift window the server's success opens sends
// its first item as a lucky-draw gift, and the command panel's invitation
// command sends a card by name, which the result list shows delivered; the
// suitor's proposal is refused with its No button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/wedding_items_writer.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/item_use_script.h"
#include "testserver/testserver.h"
#include "testserver/wedding_answers.h"

namespace {

using namespace testsupport;

// The calendar at (30, 100): the fourth day's second period, the deposit's
// question's OK, the calendar's OK; the gift window at (210, 25): its first
// bag item, its OK; the command panel's system page and its invitation
// command; the suitor's name typed; the proposal's No.
// The calendar's clicks wait for its query, and the gift window's for the
// booking's answer that opens it: on a loaded machine the scene change to
// the hall and the server's answers can come many frames later than the
// road expects.
constexpr const char* kWeddingRoadAfterLogin =
    "5900 wait server-answered-138\n"
    "6000 shot calendar.bmp\n"
    "6100 move 380 285\n"
    "6150 click 380 285\n"
    "6450 move 354 299\n"
    "6500 click 354 299\n"
    "6800 move 343 418\n"
    "6850 click 343 418\n"
    "7250 wait booked\n"
    "7300 shot gift.bmp\n"
    "7350 move 298 227\n"
    "7400 click 298 227\n"
    "7700 move 346 398\n"
    "7750 click 346 398\n"
    "8050 move 778 213\n"
    "8100 click 778 213\n"
    "8350 move 511 193\n"
    "8400 click 511 193\n"
    "8650 move 293 265\n"
    "8700 click 293 265\n"
    "9000 text 李小萍\n"
    "9100 key Return\n"
    "9600 shot invited.bmp\n"
    "9700 wait proposal\n"
    "10200 shot proposal.bmp\n"
    "10300 move 467 297\n"
    "10350 click 467 297\n"
    "10800 close\n";

bool NearColour(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}

TEST(WeddingE2E, ABookingItsGiftAnInvitationAndARefusedProposal) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kWeddingRoadAfterLogin;
  using W = sampledata::SampleTownWeddingSpots;
  bool placed = false, bookingAnswered = false, proposed = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 900, [&] {
    if (!placed && SceneReady(server)) {
      placed = true;
      std::string purse{60, 1};
      lebytes::PutU32(purse, 10000);
      server.SendToClient(123, purse);
      // The returning player is married: the spouse's name cleared first.
      server.SendToClient(174, std::string(1, '\x0e'));
      server.SendToClient(119, testserver::ItemGiftBody(sampledata::kWeddingKeepsake));
      server.SendToClient(119, testserver::ItemGiftBody(40386));
      server.SendSceneChange(3300, W::kHallX + 10, W::kHallY + 10, 4);
    }
    // The booking has been answered: the gift window is on its way.
    if (!bookingAnswered && !Bodies(server.Requests(), 138, 2).empty()) {
      bookingAnswered = true;
      std::ofstream(dir.path() / "booked");
    }
    // The suitor proposes once the invitation has gone out.
    if (!proposed && std::filesystem::exists(dir.path() / "invited.bmp")) {
      proposed = true;
      server.SendToClient(174, testserver::WeddingProposalBody());
      std::ofstream(dir.path() / "proposal");
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const auto& log = server.Requests();
  const auto bodies = [&](int sub) { return Bodies(log, 138, sub); };
  EXPECT_EQ(bodies(1).size(), 1u) << RoadTrace(dir.path(), server);
  std::string booked{'\x8a', '\x02'};
  lebytes::PutI32(booked, testserver::kWeddingBaseTick + 96 * 3 + 24);
  EXPECT_EQ(bodies(2), std::vector<std::string>{booked});
  ASSERT_EQ(bodies(3).size(), 1u);
  EXPECT_EQ(bodies(3)[0].size(), 17u);
  const std::string suitor = plat::Utf8ToGbk("李小萍");
  const std::string invitation =
      std::string{'\x8a', '\x04', static_cast<char>(suitor.size())} + suitor;
  EXPECT_EQ(bodies(4), std::vector<std::string>{invitation});
  std::string refused{'\x8a', '\x07'};
  lebytes::PutI32(refused, testserver::kWeddingSuitorId);
  refused.push_back(2);
  EXPECT_EQ(bodies(7), std::vector<std::string>{refused});
  // The calendar's last free cell and the gift window's slot wells on the
  // screen.
  const Rgb cell = BmpPixel(ReadAll(dir.path() / "calendar.bmp"), 30 + 102 + 72 * 7 + 66,
                            100 + 122 + 42 * 3 + 40);
  EXPECT_TRUE(NearColour(cell, 60, 20, 20)) << cell.r << "," << cell.g << "," << cell.b;
  const Rgb well = BmpPixel(ReadAll(dir.path() / "gift.bmp"), 210 + 92 + 38, 25 + 101 + 38);
  EXPECT_TRUE(NearColour(well, 60, 20, 20)) << well.r << "," << well.g << "," << well.b;
}

}  // namespace
