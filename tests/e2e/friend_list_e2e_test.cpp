// The chat settings and the friend list as a player meets them.
//
// The friend list survives a restart, in the real program, headless
// against the test server: a returning player opens the friend list from
// the command panel's chat page, adds a friend by name and closes the
// window, which writes the friend file; the client is started again and
// the list, opened the same way, shows the new friend where the first run
// showed it after the add.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The command panel's button, its chat page and that page's friend-list
// command; then the shot with the mouse away from the window's rows.
constexpr const char* kOpenFriendList =
    "3000 move 778 213\n"
    "3050 click 778 213\n"
    "3400 move 261 193\n"
    "3450 click 261 193\n"
    "3800 move 253 265\n"
    "3850 click 253 265\n"
    "4200 move 700 560\n"
    "4300 shot open.bmp\n";

// The add-by-name button, the name typed into the text-input dialog, the
// list shot after the add, and the window's close button.
constexpr const char* kAddAndClose =
    "4500 move 360 145\n"
    "4550 click 360 145\n"
    "4900 text 柳青\n"
    "5000 key Return\n"
    "5300 move 700 560\n"
    "5400 shot added.bmp\n"
    "5600 move 521 98\n"
    "5650 click 521 98\n"
    "6000 shot closed.bmp\n"
    "6100 close\n";

constexpr const char* kLookAgain = "4500 close\n";

// The rows of the list window, below its buttons (inside the window: the
// town's men around it move between the runs).
constexpr int kRowsX = 300, kRowsY = 160, kRowsW = 230, kRowsH = 210;

TEST(FriendListE2E, AFriendAddedByNameIsStillListedAfterARestart) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  const std::filesystem::path friendPath = dir.path() / "prlfile" / "tarn00000010003.frd";
  const std::string before = ReadAll(friendPath);
  ASSERT_GE(before.size(), 2u);
  const uint16_t friends = lebytes::U16(lebytes::Bytes(before), 0);

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));

  std::ofstream(dir.path() / "first.txt") << kReturningPlayerLogin << kOpenFriendList << kAddAndClose;
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "first.txt", 360), 0);
  const std::string open1 = ReadAll(dir.path() / "open.bmp");
  const std::string added = ReadAll(dir.path() / "added.bmp");
  ASSERT_GT(open1.size(), 800u * 600u * 3u);
  ASSERT_GT(added.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(open1, added, kRowsX, kRowsY, kRowsW, kRowsH), 30) << "the new row shows";

  // Closing the window wrote the whole list: the new friend last, in the
  // file's 45-byte entry (group, name, id).
  const std::string written = ReadAll(friendPath);
  ASSERT_EQ(written.size(), 2u + 45u * (friends + 1));
  EXPECT_EQ(lebytes::U16(lebytes::Bytes(written), 0), friends + 1);
  const std::string name = plat::Utf8ToGbk("柳青");
  EXPECT_EQ(written.substr(2 + 45 * friends + 3, 1 + name.size()),
            std::string(1, char(name.size())) + name);
  EXPECT_EQ(written.substr(0, before.size()).substr(2), before.substr(2)) << "the old entries stay";

  // The second run: the list shows as the first run left it.
  std::filesystem::remove(dir.path() / "open.bmp");
  std::ofstream(dir.path() / "second.txt") << kReturningPlayerLogin << kOpenFriendList << kLookAgain;
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "second.txt", 260), 0);
  const std::string open2 = ReadAll(dir.path() / "open.bmp");
  ASSERT_GT(open2.size(), 800u * 600u * 3u);
  EXPECT_EQ(ChangedPixels(added, open2, kRowsX, kRowsY, kRowsW, kRowsH), 0);
  EXPECT_GT(ChangedPixels(open1, open2, kRowsX, kRowsY, kRowsW, kRowsH), 30);
  EXPECT_EQ(ReadAll(friendPath), written);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
}

// A channel's colour changed from the chat log: when the town's talk has
// put a man's nearby line in the log, a right click on it opens the log's
// pop-up, whose third entry opens the channel colours; the nearby channel's
// row opens the chooser, a swatch is picked and OK keeps it; the window is
// closed. The man's next line is drawn in the picked colour.
constexpr const char* kColourRoad =
    "3500 shot town.bmp\n"
    "4400 move 5 81\n"
    "4450 click 5 81\n"
    "4600 shot talk.bmp\n"
    "4700 move 60 150\n"
    "4750 click 60 150 3\n"
    "5000 move 70 186\n"
    "5050 click 70 186\n"
    "5300 move 700 560\n"
    "5400 shot colours.bmp\n"
    "5500 move 440 230\n"
    "5550 click 440 230\n"
    "5800 shot chooser.bmp\n"
    "5900 move 630 230\n"
    "5950 click 630 230\n"
    "6200 move 330 417\n"
    "6250 click 330 417\n"
    "6500 move 562 127\n"
    "6550 click 562 127\n"
    "6800 move 700 560\n"
    "6900 shot before.bmp\n"
    "7700 shot after.bmp\n"
    "7800 close\n";

// Pixels of one colour in the chat log's part of the screen.
int LogPixelsOf(const std::string& bmp, Rgb colour) {
  int n = 0;
  for (int y = 80; y < 560; ++y)
    for (int x = 0; x < 420; ++x) {
      const Rgb p = BmpPixel(bmp, x, y);
      n += p.r == colour.r && p.g == colour.g && p.b == colour.b;
    }
  return n;
}

TEST(ChatColoursE2E, AChannelColourPickedFromTheLogsPopUpDrawsTheNextLine) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kColourRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  int talks = 0;
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 420, [&] {
    // A man's line once the quiet town has been seen, the next one once the
    // colour is set.
    const char* after[] = {"town.bmp", "before.bmp"};
    if (talks < 2 && std::filesystem::exists(dir.path() / after[talks])) {
      if (talks == 0) server.StepTown(0);
      server.StepTown(testserver::kTownTalkPeriod * static_cast<uint32_t>(talks + 1));
      ++talks;
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::string talk = ReadAll(dir.path() / "talk.bmp");
  const std::string colours = ReadAll(dir.path() / "colours.bmp");
  const std::string chooser = ReadAll(dir.path() / "chooser.bmp");
  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string after = ReadAll(dir.path() / "after.bmp");
  for (const std::string* shot : {&talk, &colours, &chooser, &before, &after})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(talk, colours, 300, 120, 240, 320), 5000) << "the colour window shows";
  EXPECT_GT(ChangedPixels(colours, chooser, 160, 80, 560, 390), 20000) << "the chooser shows";

  // The picked swatch's colour, as the chooser showed it.
  const Rgb picked = BmpPixel(chooser, 630, 230);
  EXPECT_EQ(LogPixelsOf(talk, picked), 0) << "the first line has the channel's old colour";
  EXPECT_GT(LogPixelsOf(after, picked), LogPixelsOf(before, picked) + 20)
      << "the next line is drawn in the picked colour";
}

}  // namespace
