// The Q-pet, the stable and a birth in the real program, headless against
// the test server: the returning player enters with his pet and pet food;
// the command panel's pet status command asks for the pet's data and opens
// the status window; a right click on the first food feeds the pet (151/13
// with the food's code), and the server's answer shows the hungry pet's
// satiety no longer in red. A son is born and named (164/23), and the
// stable list opens the stable window.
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

const std::string kPetRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"  // the panel's button
    "4400 move 311 193\n"
    "4450 click 311 193\n"  // the action page's tab
    "4600 move 293 305\n"
    "4650 click 293 305\n"  // the pet status command
    "5600 shot status.bmp\n"
    "5700 move 211 301\n"
    "5750 click 211 301 3\n"  // the first food, right button
    "6700 shot fed.bmp\n"
    "6800 close\n";

// The satiety row's value: (135 + 340, 58 + 105), one line of text.
int SatietyPixels(const std::string& bmp, int r, int g, int b) {
  return CountNearColour(bmp, 475, 163, 530, 180, r, g, b, 24);
}

TEST(PetsE2E, TheStatusWindowOpensAndFeedingReachesTheServerAndShows) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPetRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Pets = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 360), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const std::vector<std::string> asked = Bodies(server.Requests(), 151);
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::string("\x97\x19", 2)) << "the pet's data";
  // The sample role carries food 54001 (for every kind) ahead of the pet's.
  EXPECT_EQ(asked[1], std::string("\x97\x0D\xF1\xD2", 4)) << "food 54001 fed";

  const std::string status = ReadAll(dir.path() / "status.bmp");
  const std::string fed = ReadAll(dir.path() / "fed.bmp");
  ASSERT_GT(status.size(), 800u * 600u * 3u);
  ASSERT_GT(fed.size(), 800u * 600u * 3u);
  // The window's panel covers (135, 58) .. (670, 479).
  EXPECT_GT(CountNearColour(status, 200, 400, 600, 470, 70, 90, 60, 40), 2000) << "the window";
  // Satiety 28 shows in red; after the meal (58) in white.
  EXPECT_GT(SatietyPixels(status, 255, 0, 0), 0);
  EXPECT_EQ(SatietyPixels(fed, 255, 0, 0), 0);
  EXPECT_GT(SatietyPixels(fed, 255, 255, 255), 0);
}

// A son is born and named, then the stable list opens the stable window
// on its first horse.
const std::string kBirthAndStableRoad =
    "3000 shot birth-start.bmp\n"
    "4000 shot naming.bmp\n"
    "4100 text Xiaobao\n"
    "4300 key Return\n"
    "4800 shot named.bmp\n"
    "5000 shot stable-start.bmp\n"
    "6000 shot stable.bmp\n"
    "6100 close\n";

TEST(PetsE2E, ASonIsBornAndNamedAndTheStableOpens) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBirthAndStableRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.BirthAfterShot = (dir.path() / "birth-start.bmp").string();
  server.StableAfterShot = (dir.path() / "stable-start.bmp").string();
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 330,
                                [&] {
                                  server.StepBirth();
                                  server.StepPets();
                                }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::vector<std::string> named = Bodies(server.Requests(), 164);
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named.back(), std::string("\xA4\x17\x01\x00Xiaobao", 11)) << "child 1 named";

  const std::string naming = ReadAll(dir.path() / "naming.bmp");
  const std::string after = ReadAll(dir.path() / "named.bmp");
  const std::string stable = ReadAll(dir.path() / "stable.bmp");
  for (const std::string* shot : {&naming, &after, &stable})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  // The naming entry shows, and goes once answered.
  EXPECT_GT(ChangedPixels(naming, after, 200, 150, 400, 300), 2000) << "the naming entry";
  // The stable window covers (120, 50) .. (719, 472).
  EXPECT_GT(ChangedPixels(after, stable, 130, 60, 580, 400), 20000) << "the stable window";
}

// The pet bank: the status window's button opens it, the first item of
// bag 3 goes onto the pet and is confirmed (151/28); the bank opened again
// gives it back (151/29). The server's answers settle the bags each time.
const std::string kPetBankRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"
    "4400 move 311 193\n"
    "4450 click 311 193\n"
    "4600 move 293 305\n"
    "4650 click 293 305\n"  // the status window
    "5400 move 331 458\n"
    "5450 click 331 458\n"  // its pet bank button
    "5900 move 294 227\n"
    "5950 click 294 227\n"  // bag tab 3
    "6300 move 184 258\n"
    "6400 down 184 258\n"
    "6500 move 300 150\n"
    "6600 up 300 150\n"  // the first item onto the pet
    "7000 shot put.bmp\n"
    "7100 move 461 387\n"
    "7150 click 461 387\n"  // confirm
    "8000 move 778 213\n"
    "8050 click 778 213\n"
    "8400 move 311 193\n"
    "8450 click 311 193\n"
    "8600 move 293 305\n"
    "8650 click 293 305\n"
    "9400 move 331 458\n"
    "9450 click 331 458\n"
    "9900 move 438 128\n"
    "10000 down 438 128\n"
    "10100 move 200 260\n"
    "10200 up 200 260\n"  // the pet's first place back to the bag
    "10500 shot taken.bmp\n"
    "10600 move 461 387\n"
    "10650 click 461 387\n"
    "11500 close\n";

TEST(PetsE2E, AnItemGoesOntoThePetAndComesBack) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPetBankRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Pets = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 640), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  std::vector<std::string> bank;
  for (const std::string& b : Bodies(server.Requests(), 151))
    if (b.size() > 1 && (b[1] == 28 || b[1] == 29)) bank.push_back(b);
  ASSERT_EQ(bank.size(), 2u);
  // The same entry (item, value, grade) went onto the pet and came back.
  ASSERT_EQ(bank[0].size(), 7u);
  EXPECT_EQ(bank[0].substr(0, 2), std::string("\x97\x1C", 2)) << "put on the pet";
  EXPECT_EQ(bank[1], std::string("\x97\x1D", 2) + bank[0].substr(2)) << "taken back";
  const std::string put = ReadAll(dir.path() / "put.bmp");
  ASSERT_GT(put.size(), 800u * 600u * 3u);
}

}  // namespace

namespace {

using namespace testsupport;

// The sample pet (kind 52006) in violet on the map (the desks lie near
// the town's edge, where the view does not keep the player in its middle).
int BoardedPetPixels(const std::string& bmp) {
  return CountNearColour(bmp, 0, 0, 750, 460, 205, 72, 238, 24);
}

// The pet keeper's desks: on the boarding desk the pet goes into care (its
// box closed with Return); on the claim desk the list of the pets in care
// opens on it, and its claim button (293, 425) hands it out again: the
// command panel's pet status command then finds it following (it asks for
// the pet's data).
const std::string kBoardingRoad =
    "3000 shot board-start.bmp\n"
    "4000 shot boarded.bmp\n"
    "4100 key Return\n"
    "4500 shot claim-start.bmp\n"
    "5500 shot list.bmp\n"
    "5600 move 293 425\n"
    "5650 click 293 425\n"
    "6000 move 700 560\n"
    "6600 shot claimed.bmp\n"
    "6700 move 778 213\n"
    "6750 click 778 213\n"
    "7100 move 311 193\n"
    "7150 click 311 193\n"
    "7400 move 293 305\n"
    "7450 click 293 305\n"
    "8000 close\n";

TEST(PetsE2E, ThePetGoesIntoCareAndIsClaimedBackForItsFee) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBoardingRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Pets = true;
  server.PetBoardAfterShot = (dir.path() / "board-start.bmp").string();
  server.PetClaimAfterShot = (dir.path() / "claim-start.bmp").string();
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 420, [&] { server.StepPets(); }),
            0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Boarding (151 10), the list (151 9), the first pet of the list claimed
  // (151 11 1): once each, in that order; then the status window of the pet
  // that follows again asks for its data (151 25).
  std::vector<std::string> desks;
  for (const std::string& b : Bodies(server.Requests(), 151))
    if (b.size() >= 2 && (b[1] == 9 || b[1] == 10 || b[1] == 11 || b[1] == 25)) desks.push_back(b);
  EXPECT_EQ(desks,
            (std::vector<std::string>{std::string("\x97\x0A", 2), std::string("\x97\x09", 2),
                                      std::string("\x97\x0B\x01", 3), std::string("\x97\x19", 2)}))
      << RoadTrace(dir.path(), server);

  std::vector<std::string> shots;
  for (const char* s : {"board-start.bmp", "boarded.bmp", "list.bmp", "claimed.bmp"}) {
    shots.push_back(ReadAll(dir.path() / s));
    ASSERT_GT(shots.back().size(), 800u * 600u * 3u) << s << "\n" << RoadTrace(dir.path(), server);
  }
  EXPECT_GT(BoardedPetPixels(shots[0]), 150) << "the pet follows";
  EXPECT_EQ(BoardedPetPixels(shots[1]), 0) << "in care";
  // The list covers (100, 60) .. (699, 482) and shows the pet's figure.
  EXPECT_GT(ChangedPixels(shots[1], shots[2], 110, 70, 580, 400), 40000) << "the list";
  EXPECT_GT(CountNearColour(shots[2], 446, 182, 604, 378, 189, 64, 213, 16), 100) << "its figure";
  EXPECT_EQ(ChangedPixels(shots[2], shots[3], 110, 70, 580, 400) > 40000, true) << "closed";
}

}  // namespace
