// The own role's tools, worn equipment and waist pouch in the real program,
// headless against the test server. Automatic work: the returning player
// beside the sample map's orchard arms the axe from bag 3 and works a tree
// ("自动做技能启动"); the server breaks the axe after its step and the work
// goes on at the same tree with the spare axe, until that one breaks too.
// Equipment and pouch: a role holding the waist pouch opens the inventory
// in its pouch layout, puts the blade on (worn after the server's answers,
// the old weapon back in the bag), moves a medicine into the pouch and
// takes the pouch's pill out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/le_bytes.h"
#include "sampledata/role_action_items.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// The axe in the second cell of bag 3's last row (as the work road); the
// tree below the own man covers (420, 300). Each axe lasts one step of
// work (eight seconds); the first breaks at about 13.3 s, the spare at
// about 21.3 s.
const std::string kAutoWorkRoad =
    "4500 move 289 331\n"
    "4550 click 289 331 3\n"  // right click: the axe
    "5000 shot armed.bmp\n"
    "5100 move 420 300\n"
    "5200 move 421 300\n"
    "5300 click 421 300\n"  // the tree
    "8000 shot working.bmp\n"
    "22600 close\n";

// The road's screenshots by name, each a whole 800 x 600 frame; none when
// one is missing or short.
std::vector<std::string> Shots(const std::filesystem::path& dir,
                               std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* name : names) {
    out.push_back(ReadAll(dir / name));
    if (out.back().size() <= 800u * 600u * 3u) {
      ADD_FAILURE() << name << " is missing or short";
      return {};
    }
  }
  return out;
}

TEST(RoleActionsE2E, AutoWorkGoesOnWithTheSpareAxeUntilNoneIsLeft) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kBag3AtItsEnd
                                         << kAutoWorkRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.Orchard = true;
  server.ToolSteps = 1;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 1200), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::vector<std::string> shots = Shots(dir.path(), {"armed.bmp", "working.bmp"});
  ASSERT_EQ(shots.size(), 2u);
  const std::string &armed = shots[0], &working = shots[1];

  // Work requests: the start and the step with the first axe (value 0),
  // then, once it broke, the start at the same chop spot 11 and the step
  // with the spare (value 1). Each body: step, kind 1, grade 100, value,
  // the axe's code, the spot.
  const std::vector<std::string> work = Bodies(server.Requests(), 90);
  ASSERT_GE(work.size(), 4u) << RoadTrace(dir.path(), server);
  const auto fields = [&](char step, uint16_t value) {
    std::string f(1, step);
    f += "\x01\x64";
    lebytes::PutU16(f, value);
    lebytes::PutU16(f, sampledata::kOrchardAxe);
    return f + "\x0B";
  };
  EXPECT_EQ(work[0].substr(5, 8), fields('\x01', 0)) << "the first axe starts";
  EXPECT_EQ(work[1].substr(5, 8), fields('\x02', 0)) << "its step";
  EXPECT_EQ(work[2].substr(5, 8), fields('\x01', 1)) << "the spare starts at the same tree";
  EXPECT_EQ(work[3].substr(5, 8), fields('\x02', 1)) << "its step";
  // With no axe left no further start goes out.
  for (size_t i = 4; i < work.size(); ++i) EXPECT_NE(work[i][5], '\x01');

  // The start's notice ("自动做技能启动") in the log at the top left.
  EXPECT_GT(ChangedPixels(armed, working, 0, 60, 400, 80), 50) << "the start's notice";
}

// The inventory at (150, 30) in its pouch layout: bag cells from (231, 180)
// 40 pixels apart, the bag tabs one row up at y 156 (bag 3's at x 328), the
// weapon's slot 6 at (477, 183) and the pouch's seven slots from (269, 365).
constexpr int kCell0X = 231, kCell0Y = 180;
constexpr int kWeaponX = 477, kWeaponY = 183;
constexpr int kPouch0X = 269, kPouchY = 365;

const std::string kPouchRoad =
    "2900 shot before.bmp\n"
    "3000 move 778 150\n"
    "3050 click 778 150\n"  // the inventory button
    "3400 shot open.bmp\n"
    "3450 move 249 198\n"
    "3500 down 249 198\n"  // the blade of bag 1 ...
    "3550 move 400 210\n"
    "3600 move 495 201\n"
    "3650 up 495 201\n"  // ... onto the weapon's slot 6
    "4100 shot worn.bmp\n"
    "4200 move 350 166\n"
    "4250 click 350 166\n"  // the tab of bag 3
    "4500 shot bag3.bmp\n"
    "4600 move 289 198\n"
    "4650 down 289 198\n"  // the medicine of the second cell ...
    "4700 move 300 300\n"
    "4750 move 327 383\n"
    "4800 up 327 383\n"  // ... into pouch slot 1
    "5300 shot pouched.bmp\n"
    "5400 move 287 383\n"
    "5450 down 287 383\n"  // the pill of pouch slot 0 ...
    "5500 move 300 300\n"
    "5550 move 289 198\n"
    "5600 up 289 198\n"  // ... into the cell the medicine left
    "6100 shot taken.bmp\n"
    "6200 close\n";

TEST(RoleActionsE2E, AWeaponWornAfterTheServersAnswerAndAPouchSlotFilled) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kPouchRoad;
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  server.WaistPack = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 325), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");
  const std::vector<std::string> shots =
      Shots(dir.path(), {"open.bmp", "worn.bmp", "bag3.bmp", "pouched.bmp", "taken.bmp"});
  ASSERT_EQ(shots.size(), 5u);
  const std::string &open = shots[0], &worn = shots[1], &bag3 = shots[2], &pouched = shots[3],
                    &taken = shots[4];

  // The old weapon comes off first (22), the blade goes on (21); after the
  // answers slot 6 shows the blade and the blade's cell the old weapon.
  EXPECT_EQ(Bodies(server.Requests(), 22), std::vector<std::string>{std::string("\x16\x06", 2)});
  EXPECT_EQ(Bodies(server.Requests(), 21),
            std::vector<std::string>{std::string("\x15\x06\xF9\x2A\x01\x00\x5A", 7)});
  EXPECT_GT(ChangedPixels(open, worn, kWeaponX, kWeaponY, 36, 36), 40) << "slot 6 shows the blade";
  EXPECT_GT(ChangedPixels(open, worn, kCell0X, kCell0Y, 36, 36), 40) << "the old weapon's cell";

  // The pouch: slot 0 shows the server's pill from the entry; the put (152
  // sub-code 14) fills slot 1, the take-out (sub-code 15) empties slot 0.
  EXPECT_EQ(Bodies(server.Requests(), 152, 14).size(), 1u) << RoadTrace(dir.path(), server);
  EXPECT_EQ(Bodies(server.Requests(), 152, 15).size(), 1u);
  EXPECT_GT(ChangedPixels(bag3, pouched, kPouch0X + 40, kPouchY, 36, 36), 200)
      << "pouch slot 1 filled";
  EXPECT_GT(ChangedPixels(pouched, taken, kPouch0X, kPouchY, 36, 36), 200)
      << "pouch slot 0 emptied";
  EXPECT_GT(ChangedPixels(pouched, taken, kCell0X + 40, kCell0Y, 36, 36), 200)
      << "the pill in the bag";
}

}  // namespace
