// Blocking and befriending a speaker, the options and the password in the
// real program, headless against the test server: a returning player
// enters the town; when the town's talk has put a man's line in the chat
// log, a right click on it opens the log's pop-up, whose first entry
// blocks the man (the ignore file is written at once) and, at a second
// right click, whose second entry befriends him (the friend file). Then the
// system menu opens the special options, one switch is turned off and OK
// sends the twelve switches (request 36); the menu opens the password
// window, the three passwords are typed and sent (request 20), which the
// server's log shows by length only.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The log's first text row lies at y 96 from x 20; rows are 16 pixels
// apart. The pop-up opens 20 pixels above the mouse: its first entry's
// hit band is then y - 20 + 12 .. + 30, its second 18 pixels lower.
constexpr const char* kTalkerRoad =
    "3500 shot town.bmp\n"
    "4400 move 5 81\n"
    "4450 click 5 81\n"
    "4600 shot talk.bmp\n"
    "4700 move 60 150\n"
    "4750 click 60 150 3\n"
    "5000 shot pop.bmp\n"
    "5100 move 70 146\n"
    "5150 click 70 146\n"
    "5400 move 60 150\n"
    "5450 click 60 150 3\n"
    "5700 move 70 164\n"
    "5750 click 70 164\n"
    "6000 shot befriended.bmp\n"
    // The special options: the menu's button of tag 7, option 1 (the spar
    // call, at (300, 75) of the window at (280, 50)) switched, OK.
    "6200 move 778 276\n"
    "6250 click 778 276\n"
    "6600 move 502 319\n"
    "6650 click 502 319\n"
    "7000 shot options.bmp\n"
    "7100 move 320 83\n"
    "7150 click 320 83\n"
    "7400 move 364 410\n"
    "7450 click 364 410\n"
    "7800 shot options_sent.bmp\n"
    // The password window from the menu's button of tag 1: the old
    // password, the new one twice and the second password, Enter.
    "8000 move 778 276\n"
    "8050 click 778 276\n"
    "8400 move 502 148\n"
    "8450 click 502 148\n"
    "8800 shot password.bmp\n"
    "8900 text secret2\n"
    "9000 key Tab\n"
    "9100 text fresh77x\n"
    "9200 key Tab\n"
    "9300 text fresh77x\n"
    "9400 key Tab\n"
    "9500 text dark12\n"
    "9600 key Return\n"
    "10200 shot password_sent.bmp\n"
    "10300 close\n";

// The first talker of the town's talk: the man whose line the road clicks.
const testserver::TownMan& FirstTalker() {
  for (const testserver::TownMan& m : testserver::TownPopulation())
    if (*m.ChatLine != '\0') return m;
  throw std::runtime_error("the town has no talker");
}

uint16_t Count(const std::string& file) {
  return file.size() < 2 ? 0 : lebytes::U16(lebytes::Bytes(file), 0);
}

TEST(TalkerListsE2E, ASpeakerIsBlockedAndBefriendedAndOptionsAndPasswordAreSent) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kTalkerRoad;
  // The returning player's lists as the sample data has them.
  const std::filesystem::path ignorePath = dir.path() / "prlfile" / "tarn0000010003.stp";
  const std::filesystem::path friendPath = dir.path() / "prlfile" / "tarn00000010003.frd";
  const uint16_t ignored = Count(ReadAll(ignorePath)), friends = Count(ReadAll(friendPath));

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool talked = false;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 540, [&] {
    // The first talk (a man's chat line) once the quiet town has been seen.
    if (!talked && std::filesystem::exists(dir.path() / "town.bmp")) {
      talked = true;
      server.StepTown(0);
      server.StepTown(testserver::kTownTalkPeriod);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  const std::string pop = ReadAll(dir.path() / "pop.bmp");
  ASSERT_GT(pop.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(talk, pop, 62, 132, 100, 100), 3000) << "the pop-up shows";

  // Both lists gained the talker as the last entry: 21 bytes (id, name) in
  // the ignore file, 45 (group "__", name, id, zeros) in the friend file.
  const testserver::TownMan& talker = FirstTalker();
  const std::string name = plat::Utf8ToGbk(talker.Name);
  const std::string ignore = ReadAll(ignorePath);
  ASSERT_EQ(Count(ignore), ignored + 1);
  ASSERT_EQ(ignore.size(), 2u + 21u * (ignored + 1));
  const std::string lastIgnore = ignore.substr(2 + 21 * ignored);
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(lastIgnore), 0), talker.RoleId);
  EXPECT_EQ(lastIgnore.substr(4, 1 + name.size()), std::string(1, char(name.size())) + name);
  const std::string befriended = ReadAll(friendPath);
  ASSERT_EQ(Count(befriended), friends + 1);
  ASSERT_EQ(befriended.size(), 2u + 45u * (friends + 1));
  const std::string lastFriend = befriended.substr(2 + 45 * friends);
  EXPECT_EQ(lastFriend.substr(0, 3), std::string("\x02__", 3));
  EXPECT_EQ(lastFriend.substr(3, 1 + name.size()), std::string(1, char(name.size())) + name);
  EXPECT_EQ(lebytes::I32(lebytes::Bytes(lastFriend), 20), talker.RoleId);
  EXPECT_EQ(lastFriend.substr(24), std::string(21, '\0'));

  // The options window's OK: the twelve switches with the spar call off;
  // the password window's three passwords by length only.
  std::vector<std::string> options, passwords;
  for (const testserver::LoggedRequest& r : server.Requests()) {
    if (r.code == 36 && r.sub == 7) options.push_back(r.fields);
    if (r.code == 20) passwords.push_back(r.fields);
    for (const char* secret : {"secret2", "SECRET2", "fresh77x", "FRESH77X", "dark12", "DARK12"})
      EXPECT_EQ(r.fields.find(secret), std::string::npos) << r.fields;
  }
  ASSERT_FALSE(options.empty());
  EXPECT_NE(options.back().find("36/7 player-options spar-call=2 join-battle="), std::string::npos)
      << options.back();
  EXPECT_EQ(passwords, std::vector<std::string>{
                           "20 change-password current=<7 bytes> new=<8 bytes> second=<6 bytes>"});
}

}  // namespace
