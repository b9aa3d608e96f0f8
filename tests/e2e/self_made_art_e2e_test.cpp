// A self-created art in the real program, headless against the test
// server: the server grows the role to meet the first set and lets a new
// set begin; the creation window leads from the general category through
// the palm class and the won self-challenge to the set-up, where the palm
// art is chosen and the art named. Four gallery pieces are dragged into
// the light builder's slots, a sound is picked, the preview plays on the
// sample ground, and the finished art goes to the server, which lists it
// and teaches it; the training window then shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/self_made_arts.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The training window (290, 85) shows nine rows from y 165, 21 pixels
// apart; its scroll-down button is at (588, 367); thirteen presses bring
// the twenty-second art, the one learned, to the last row.
// The creation window at (280, 130): its list arrow (493, 216) drops the
// list at (324, 235), rows 20 pixels apart from y 257; OK at (370, 275);
// the yes/no question's OK at (350, 297). The set-up window at (280, 110):
// arrow (503, 237), list rows from y 277, proceed (420, 380). The builder:
// gallery cell i at x 84 i - 18, y 204; slot s at x 160 s - 40, y 98; the
// chooser at y 380 with its sound arrow (340, 408), sound rows from y 439,
// preview (620, 408) and finish (326, 456); the preview's close (725, 52).
constexpr const char* kCreationRoad =
    "4300 shot start.bmp\n"
    "5000 move 497 222\n"
    "5050 click 497 222\n"
    "5400 move 360 262\n"
    "5450 click 360 262\n"  // the general category
    "5800 move 370 275\n"
    "5850 click 370 275\n"
    "6200 move 497 222\n"
    "6250 click 497 222\n"
    "6600 move 360 322\n"
    "6650 click 360 322\n"  // the palm
    "7000 move 370 275\n"
    "7050 click 370 275\n"
    "7400 move 350 297\n"
    "7450 click 350 297\n"  // the self-challenge accepted
    "8300 move 507 243\n"
    "8350 click 507 243\n"
    "8700 move 370 282\n"
    "8750 click 370 282\n"  // the palm art
    "9000 text 神掌\n"
    "9400 shot named.bmp\n"
    "9500 move 420 380\n"
    "9550 click 420 380\n"
    "9900 move 100 240\n"
    "10000 down 100 240\n"
    "10100 move 150 140\n"
    "10200 up 160 130\n"
    "10400 move 184 240\n"
    "10500 down 184 240\n"
    "10600 move 300 140\n"
    "10700 up 320 130\n"
    "10900 move 268 240\n"
    "11000 down 268 240\n"
    "11100 move 460 140\n"
    "11200 up 480 130\n"
    "11400 move 352 240\n"
    "11500 down 352 240\n"
    "11600 move 620 140\n"
    "11700 up 640 130\n"
    "12000 move 340 408\n"
    "12050 click 340 408\n"
    "12400 move 200 444\n"
    "12450 click 200 444\n"  // the first sound
    "12800 shot builder.bmp\n"
    "13000 move 620 408\n"
    "13050 click 620 408\n"
    "13500 shot preview.bmp\n"
    "14500 move 725 52\n"
    "14550 click 725 52\n"
    "15000 move 326 456\n"
    "15050 click 326 456\n"
    "15400 move 350 297\n"
    "15450 click 350 297\n"  // the art finished
    "16000 shot finished.bmp\n"
    "16300 move 778 213\n"
    "16350 click 778 213\n"  // the command panel
    "16700 move 361 193\n"
    "16750 click 361 193\n"  // its martial-arts page
    "17100 move 293 225\n"
    "17150 click 293 225\n"  // the training command
    "17500 move 588 367\n"
    "17550 click 588 367\n"
    "17950 click 588 367\n"
    "18350 click 588 367\n"
    "18750 click 588 367\n"
    "19150 click 588 367\n"
    "19550 click 588 367\n"
    "19950 click 588 367\n"
    "20350 click 588 367\n"
    "20750 click 588 367\n"
    "21150 click 588 367\n"
    "21550 click 588 367\n"
    "21950 click 588 367\n"
    "22300 shot before.bmp\n"
    "22400 click 588 367\n"  // one row further: only the learned art is below
    "22800 shot learned.bmp\n"
    "22900 close\n";

TEST(SelfMadeArtE2E, TheRoleCreatesAnArtComposesItsLightAndLearnsIt) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kCreationRoad;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  ASSERT_TRUE(server.Start(0));
  bool pushed = false;
  const std::filesystem::path startShot = dir.path() / "start.bmp";
  ASSERT_EQ(RunSteppedClientWithServer(dir.path(), server, "road.txt", 1250,
                                       [&] {
                                         if (pushed || !std::filesystem::exists(startShot)) return;
                                         pushed = true;
                                         server.SendSelfMadeStart();
                                       }),
            0)
      << RoadTrace(dir.path(), server);

  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  // The self-challenge with the palm (class 11), then the art: palm art
  // 1920, class 11, pieces 1..4, a sound, the name.
  EXPECT_EQ(Bodies(server.Requests(), 150, 13), std::vector<std::string>{"\x96\x0D\x0B"});
  const std::vector<std::string> finished = Bodies(server.Requests(), 150, 4);
  ASSERT_EQ(finished.size(), 1u) << RoadTrace(dir.path(), server);
  ASSERT_GT(finished[0].size(), 8u);
  EXPECT_EQ(finished[0].substr(0, 9), std::string("\x96\x04\x80\x07\x0B\x01\x02\x03\x04", 9));
  EXPECT_EQ(finished[0].substr(10), plat::Utf8ToGbk("神掌"));
  EXPECT_TRUE(Bodies(server.Requests(), 150, 10).empty()) << "nothing was given up";

  const std::string start = ReadAll(dir.path() / "start.bmp");
  const std::string named = ReadAll(dir.path() / "named.bmp");
  const std::string builder = ReadAll(dir.path() / "builder.bmp");
  const std::string preview = ReadAll(dir.path() / "preview.bmp");
  for (const std::string* shot : {&start, &named, &builder, &preview})
    ASSERT_GT(shot->size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(start, named, 290, 120, 280, 300), 5000) << "the set-up window";
  EXPECT_GT(ChangedPixels(named, builder, 120, 98, 560, 80), 5000) << "the four slots";
  EXPECT_GT(ChangedPixels(builder, preview, 0, 0, 800, 370), 50000) << "the preview ground";
  // The training window's rows moved once more: the learned art is the
  // twenty-second, below the palm art, and came into the last row.
  const std::string before = ReadAll(dir.path() / "before.bmp");
  const std::string learned = ReadAll(dir.path() / "learned.bmp");
  ASSERT_GT(learned.size(), 800u * 600u * 3u);
  EXPECT_GT(ChangedPixels(before, learned, 300, 333, 180, 16), 20) << "the learned art's row";
}

}  // namespace
