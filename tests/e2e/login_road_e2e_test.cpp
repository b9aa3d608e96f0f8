// The whole login road of a new player, headless, the client program against
// the test server: the news picture, the login form with a typed account and
// password, the first-login form with the new password and second password,
// the role creation form (birthplace, points, name and nickname) and the
// entry into the game stage. Every request the server received is read back
// field by field, and the forms' screenshots are checked on pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "tests/support/sample_data.h"
#include "sampledata/startup_files.h"
#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

// Within what the 16-bit frame loses.
void ExpectNear(const Rgb& got, int r, int g, int b, const char* where) {
  EXPECT_NEAR(got.r, r, 12) << where;
  EXPECT_NEAR(got.g, g, 12) << where;
  EXPECT_NEAR(got.b, b, 12) << where;
}

// Pixels of the editors' yellow text inside a screen rectangle.
int EditorTextPixels(const std::string& bmp, int left, int top, int width, int height) {
  int n = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      if (p.r > 200 && p.g > 200 && p.b < 60) ++n;
    }
  return n;
}

// Pixels of the message box's dark text (0x0841) inside a screen rectangle.
int BoxTextPixels(const std::string& bmp, int left, int top, int width, int height) {
  int n = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      if (p.r < 20 && p.g < 20 && p.b < 20) ++n;
    }
  return n;
}

// The player's input, in milliseconds of frame time. Screen points: the
// role creation window lies at (46, 10); plus button 0 at (234, 191) in it,
// the name editor at (177, 85), the create button at (522, 457); the
// month and day pop-ups at (194, 187) and (313, 187). The name and the
// nickname are typed in Chinese on a machine whose locale is not Chinese.
// After each request the server answers, the road waits for the answer:
// frames that lag the wall clock catch up at full speed, and could reach
// the next screenshot before the server's thread has run.
constexpr const char* kRoad =
    "300 key Space\n"
    "500 text newbie\n"
    "600 key Tab\n"
    "700 text first1\n"
    "800 shot login.bmp\n"
    "900 key Return\n"
    "950 wait server-answered-1\n"
    "2000 shot darkcode.bmp\n"
    "2100 text newpw1\n"
    "2200 key Tab\n"
    "2300 text newpw1\n"
    "2400 key Tab\n"
    "2500 text dark12\n"
    "2600 key Tab\n"
    "2700 text dark12\n"
    "2800 key Return\n"
    "2850 wait server-answered-88\n"
    "3800 shot birthplace.bmp\n"
    "3900 move 125 121\n"
    "4000 click 125 121\n"
    // No click on the name editor: it has the focus once the map is left.
    "4100 text 林间客\n"
    "4200 key Tab\n"
    "4300 text 风\n"
    "4400 move 287 208\n"
    "4500 click 287 208\n"
    "4600 click 287 208\n"
    "4700 click 287 208\n"
    "4800 click 287 208\n"
    "4900 click 287 208\n"
    "5000 click 287 208\n"
    "5100 click 287 208\n"
    "5200 click 287 208\n"
    "5300 click 287 208\n"
    "5400 click 287 208\n"
    "5500 click 287 208\n"
    "5600 click 287 208\n"
    "5900 shot rolecreate.bmp\n"
    "6000 move 472 362\n"  // face right: face 2
    "6100 click 472 362\n"
    "6200 move 633 392\n"  // figure right: figure 2
    "6300 click 633 392\n"
    "6400 move 245 177\n"  // the month pop-up, then March
    "6500 click 245 177\n"
    "6700 move 214 235\n"
    "6800 click 214 235\n"
    "6900 move 364 177\n"  // the day pop-up, then the 7th
    "7000 click 364 177\n"
    "7200 move 358 232\n"
    "7300 click 358 232\n"
    "7400 move 608 481\n"  // create
    "7500 click 608 481\n"
    "7550 wait server-answered-25\n"
    "8900 shot game.bmp\n"
    "9000 close\n";

TEST(LoginRoadE2E, NewPlayerSetsPasswordsCreatesARoleAndEntersTheGame) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status =
      RunClientWithServer(dir.path(), server, "road.txt", 2000, {},
                          {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "en_US.UTF-8"}});
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();

  // The login: the typed account and password, upper-cased by the form and
  // normalised by the request (spaces removed, lower case).
  const auto logins = Bodies(log, 1, 0);
  ASSERT_EQ(logins.size(), 1u);
  {
    TNetMsgReader r(logins[0], 2);
    EXPECT_EQ(r.ReadString(), "newbie");
    EXPECT_EQ(r.ReadString(), "first1");
    r.ReadString();  // the program's version
    EXPECT_TRUE(r.AtEnd());
  }
  // The first login's new password and second password.
  const auto passwords = Bodies(log, 88);
  ASSERT_EQ(passwords.size(), 1u);
  {
    TNetMsgReader r(passwords[0], 1);
    EXPECT_EQ(r.ReadString(), "newpw1");
    EXPECT_EQ(r.ReadString(), "dark12");
    EXPECT_TRUE(r.AtEnd());
  }
  // The name check for slot 1.
  const auto names = Bodies(log, 32);
  ASSERT_EQ(names.size(), 1u);
  const std::string name = plat::Utf8ToGbk("林间客"), nickname = plat::Utf8ToGbk("风");
  EXPECT_EQ(names[0], std::string("\x20\x01", 2) + name);
  // Entry request, then the creation request with the whole body.
  ASSERT_EQ(Bodies(log, 24).size(), 1u);
  const auto creations = Bodies(log, 25);
  ASSERT_EQ(creations.size(), 1u);
  {
    TNetMsgReader r(creations[0], 1);
    EXPECT_EQ(r.ReadByte(), 1);     // slot
    EXPECT_EQ(r.ReadWord(), 1305);  // birthplace of spot 1
    EXPECT_EQ(r.ReadString8(), name);
    EXPECT_EQ(r.ReadString8(), nickname);
    const std::string attributes = r.ReadBytes(7);
    int spent = 0;
    for (char a : attributes) spent += static_cast<uint8_t>(a);
    EXPECT_EQ(static_cast<uint8_t>(attributes[0]), 5 + 12);  // twelve points on the first
    EXPECT_EQ(spent, 7 * 5 + 12);
    EXPECT_EQ(r.ReadByte(), 2);  // face
    EXPECT_EQ(r.ReadByte(), 2);  // figure
    EXPECT_EQ(r.ReadByte(), 3);  // month
    EXPECT_EQ(r.ReadByte(), 7);  // day
    EXPECT_TRUE(r.AtEnd());
  }
  // The requests came in the road's order.
  std::vector<int> order;
  for (const auto& r : log)
    if (r.code == 1 || r.code == 88 || r.code == 32 || r.code == 24 || r.code == 25)
      order.push_back(r.code);
  EXPECT_EQ(order, (std::vector<int>{1, 88, 32, 24, 25}));

  // The client went through every stage and ended cleanly.
  const std::string clientLog = ReadAll(LogFile(dir.path(), "Log_"));
  for (const char* stage : {"stage 1", "stage 2", "stage 3"})
    EXPECT_NE(clientLog.find(stage), std::string::npos) << stage;
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // Nothing typed as a password reached a log.
  for (const char* secret : {"first1", "FIRST1", "newpw1", "NEWPW1", "dark12", "DARK12"})
    EXPECT_EQ(clientLog.find(secret), std::string::npos) << secret;

  // The login form with the typed account in its editor (yellow text on the
  // dark slot) over the login background.
  const std::string login = ReadAll(dir.path() / "login.bmp");
  ASSERT_GT(login.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(login, 20, 20), 16, 96, 48, "login background");
  ExpectNear(BmpPixel(login, 105 + 274 + 120, 170 + 92 + 22), 24, 20, 16, "account slot");
  EXPECT_GT(EditorTextPixels(login, 105 + 274, 170 + 92, 130, 26), 30) << "the typed account";
  // It starts at the editor's text start: the Space that left the news
  // picture typed no blank before it.
  EXPECT_GT(EditorTextPixels(login, 105 + 274 + 4, 170 + 92, 12, 26), 0) << "no leading blank";

  // The first-login form took the login form's place.
  const std::string darkCode = ReadAll(dir.path() / "darkcode.bmp");
  ASSERT_GT(darkCode.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(darkCode, 100 + 260 + 140, 5 + 95 + 22), 24, 20, 16, "first editor slot");

  // The birthplace map fills the screen with the four spots marked.
  const std::string map = ReadAll(dir.path() / "birthplace.bmp");
  ASSERT_GT(map.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(map, 125 + 24, 121), 200, 40, 30, "ring of spot 1");
  ExpectNear(BmpPixel(map, 747 + 44, 457), 200, 40, 30, "ring of spot 4");

  // The attribute phase: the form's background with its name field holding
  // the typed name, over the login background.
  const std::string form = ReadAll(dir.path() / "rolecreate.bmp");
  ASSERT_GT(form.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(form, 20, 595), 16, 96, 48, "background below the form");
  ExpectNear(BmpPixel(form, 46 + 184 + 2, 10 + 187 + 2), 236, 224, 190, "attribute value box");
  EXPECT_GT(EditorTextPixels(form, 46 + 177, 10 + 85, 150, 20), 30) << "the typed name";
}

// A returning player mistypes the password, answers the refusal with
// Return (the box closes once its pressed button has shown), types it again and enters the game
// with the existing role. The road waits for the refusal: frames that lag the
// wall clock catch up at full speed and could press Return before it came.
constexpr const char* kReturningRoad =
    "300 key Space\n"
    "500 text veteran\n"
    "600 key Tab\n"
    "700 text wrong99\n"
    "800 key Return\n"
    "850 wait server-answered-1\n"
    "2000 shot refused.bmp\n"
    "2100 key Return\n"
    "2500 key Tab\n"
    "2600 text secret2\n"
    "2700 key Return\n"
    "4200 close\n";

TEST(LoginRoadE2E, ARefusedPasswordIsTypedAgainAndTheExistingRoleEntersTheGame) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 1000);
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  const auto& log = server.Requests();

  // Two logins on one connection, the second with the password typed again.
  const auto logins = Bodies(log, 1, 0);
  ASSERT_EQ(logins.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    TNetMsgReader r(logins[i], 2);
    EXPECT_EQ(r.ReadString(), "veteran");
    EXPECT_EQ(r.ReadString(), i == 0 ? "wrong99" : "secret2");
  }
  // The existing role of slot 1 enters without a creation body.
  ASSERT_EQ(Bodies(log, 24).size(), 1u);
  const auto entries = Bodies(log, 25);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], std::string("\x19\x01", 2));
  EXPECT_TRUE(Bodies(log, 32).empty());

  const std::string clientLog = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_NE(clientLog.find("stage 3"), std::string::npos);
  EXPECT_EQ(clientLog.find("stage 2"), std::string::npos);
  EXPECT_EQ(clientLog.find("secret2"), std::string::npos);

  // The refusal in the message box over the login form.
  const std::string refused = ReadAll(dir.path() / "refused.bmp");
  ASSERT_GT(refused.size(), 800u * 600u * 3u);
  ExpectNear(BmpPixel(refused, 300 + 100, 200 + 60), 168, 151, 118, "box picture");
  ExpectNear(BmpPixel(refused, 308 + 64 + 4, 208 + 98 + 10), 200, 160, 60, "close button");
  EXPECT_GT(BoxTextPixels(refused, 308, 220, 180, 40), 20) << "the refusal's text";
}

// The server drops the link of a player in the game: the message box says
// so, its button closes the client, and the run ends with the status of a
// failure, not with the 0 of the player's own quit.
TEST(LoginRoadE2E, ALostLinkEndsTheRunWithAFailureStatus) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "2500 shot entered.bmp\n"
                                            "3500 shot broken.bmp\n"
                                            "3600 move 396 316\n"
                                            "3650 click 396 316\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  bool dropped = false;
  const int status = RunClientWithServer(dir.path(), server, "road.txt", 400, [&] {
    if (!dropped && std::filesystem::exists(dir.path() / "entered.bmp")) {
      dropped = true;
      server.DisconnectClient();
    }
  });
  EXPECT_EQ(status, 4) << RoadTrace(dir.path(), server);
  const std::string clientLog = ReadAll(LogFile(dir.path(), "Log_"));
  EXPECT_NE(clientLog.find("message: server connected broken. type: 12"), std::string::npos)
      << clientLog;
  const std::string broken = ReadAll(dir.path() / "broken.bmp");
  ASSERT_GT(broken.size(), 800u * 600u * 3u);
  EXPECT_GT(BoxTextPixels(broken, 308, 220, 180, 40), 20) << "the message's text";
  // Two lines, broken between words: "server connected" fills 16 of the
  // 20 cells of the first line (text column at x 318, line 1 at y 224) and
  // "broken." starts the second.
  EXPECT_EQ(BoxTextPixels(broken, 318 + 16 * 8, 224, 4 * 8, 18), 0) << "no \"bro\" on line 1";
  EXPECT_GT(BoxTextPixels(broken, 318, 242, 8, 18), 0) << "\"b\" starts line 2";
}

}  // namespace
