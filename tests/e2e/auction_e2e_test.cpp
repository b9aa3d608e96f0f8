// The auction house in the real program, headless against the test server:
// the player opens the command panel's system page and runs the auction
// command; the server fills the four channels, the player bids on the
// first (the bid comes back as the highest, with the player's name), then
// lists the first item of the bag in the second channel at a price and
// hears that it was entered.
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

const std::string kAuctionRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"  // the panel's button
    "4400 move 511 193\n"
    "4450 click 511 193\n"  // the system page
    "4600 move 331 223\n"
    "4650 click 331 223\n"  // the auction (8002)
    "5500 shot house.bmp\n"
    "5600 move 146 434\n"
    "5650 click 146 434\n"  // channel 1's bid
    "5900 text 500\n"
    "6000 key Return\n"
    "6500 move 700 500\n"
    "6600 shot bid.bmp\n"
    "6700 move 391 434\n"
    "6750 click 391 434\n"  // channel 2's list button
    "7000 move 184 258\n"
    "7050 click 184 258\n"  // the bag's first entry
    "7400 move 461 387\n"
    "7450 click 461 387\n"  // the auction button
    "7700 text 1000\n"
    "7800 key Return\n"
    "8500 shot listed.bmp\n"
    "8600 close\n";

TEST(AuctionE2E, TheCommandOpensTheChannelsABidComesBackAndAListingIsEntered) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kAuctionRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 460), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  EXPECT_EQ(Bodies(server.Requests(), 52).size(), 1u) << "entered";
  const std::vector<std::string> bids = Bodies(server.Requests(), 54);
  ASSERT_EQ(bids.size(), 1u);
  EXPECT_EQ(bids[0].substr(0, 6), std::string("\x36\x01\xF4\x01\x00\x00", 6)) << "channel 1, 500";
  const std::vector<std::string> listed = Bodies(server.Requests(), 53);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].substr(0, 2), std::string("\x35\x02", 2)) << "channel 2";
  EXPECT_EQ(listed[0].substr(7, 5), std::string("\x01\xE8\x03\x00\x00", 5)) << "one piece at 1000";

  const std::string house = ReadAll(dir.path() / "house.bmp"),
                    bid = ReadAll(dir.path() / "bid.bmp"),
                    done = ReadAll(dir.path() / "listed.bmp");
  ASSERT_GT(house.size(), 800u * 600u * 3u);
  ASSERT_GT(bid.size(), 800u * 600u * 3u);
  // The bidder's name (the own character's) shows under channel 1's item.
  EXPECT_GT(ChangedPixels(house, bid, 120, 208, 80, 22), 30) << "the bidder's name";
  EXPECT_EQ(ChangedPixels(house, bid, 280, 208, 80, 22), 0) << "channel 2 keeps its offer";
  EXPECT_GT(ChangedPixels(bid, done, 0, 0, 800, 600), 100) << "the listing's notice";
}

// The backpack (8035) is the system page's slot 22 (row 2, column 6). Its
// first opening asks the server to fill it; a click on the first line
// claims that entry.
const std::string kBackpackRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"
    "4400 move 511 193\n"
    "4450 click 511 193\n"
    "5000 move 491 303\n"
    "5050 click 491 303\n"  // the backpack (8035)
    "5800 move 700 560\n"
    "5900 shot pack.bmp\n"
    "6000 move 300 145\n"
    "6050 click 300 145\n"  // the first line
    "6600 move 700 560\n"
    "6700 shot claimed.bmp\n"
    "6800 close\n";

TEST(AuctionE2E, TheBackpackIsFilledOnItsFirstOpeningAndALineClaimsItsEntry) {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBackpackRoad;
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 370), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::vector<std::string> asked = Bodies(server.Requests(), 193);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::string("\xC1\x01\x03\x32", 4)) << "a refill of 50 places";
  EXPECT_EQ(asked[1], std::string("\xC1\x01\x02\x01\x00\x00\x00\x01", 8)) << "key 1, place 1";
  const std::string pack = ReadAll(dir.path() / "pack.bmp"),
                    claimed = ReadAll(dir.path() / "claimed.bmp");
  ASSERT_GT(pack.size(), 800u * 600u * 3u);
  // The list's first line goes once it is claimed.
  EXPECT_GT(ChangedPixels(pack, claimed, 272, 128, 200, 50), 30) << "the lines move up";
}

}  // namespace
