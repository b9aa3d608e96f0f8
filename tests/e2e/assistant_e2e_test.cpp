// The assistant panel in the real program, headless against the test
// server: the server enables it with the role data, F12 shows it over the
// game in the 800 x 600 frame with its first tab, and its close box hides
// it and writes the character's settings file. With a potion row kept in
// the character's settings, the potion is used in a battle once the
// server's blows bring the qi below the row's threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"

namespace assistant_e2e {

using namespace testsupport;

// The panel opens at (565, 194), most of it past the frame's right edge;
// its caption bar takes it to (228, 118), where it fits the frame.
constexpr const char* kDragPanelIntoTheFrame =
    "4450 move 665 204\n"
    "4480 down 665 204\n"
    "4510 move 500 170\n"
    "4540 move 328 128\n"
    "4570 up 328 128\n";

bool Near(Rgb p, int r, int g, int b) {
  return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}
// The panel's face and its border, system grey.
bool Face(Rgb p) {
  return Near(p, 198, 195, 198);
}
bool Border(Rgb p) {
  return Near(p, 132, 130, 132);
}

int CountFace(const std::string& bmp, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += Face(BmpPixel(bmp, x, y));
  return n;
}

TEST(AssistantE2E, F12ShowsThePanelAndItsCloseBoxKeepsTheSettings) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "4200 move 700 560\n"
                                            "4300 key F12\n"
                                            "4400 shot opened.bmp\n"
                                         << kDragPanelIntoTheFrame
                                         << "4800 shot panel.bmp\n"
                                            "4900 move 786 131\n"
                                            "4950 click 786 131\n"
                                            "5300 move 700 560\n"
                                            "5600 shot closed.bmp\n"
                                            "5700 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.AssistantAids = true;
  server.GhostItems = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // The panel opens at (565, 194), reaching past the frame's edge.
  const std::string opened = ReadAll(dir.path() / "opened.bmp");
  ASSERT_GT(opened.size(), 800u * 600u * 3u);
  EXPECT_TRUE(Border(BmpPixel(opened, 565, 194)));
  EXPECT_FALSE(Border(BmpPixel(opened, 564, 194)) || Face(BmpPixel(opened, 564, 300)));
  EXPECT_GT(CountFace(opened, 565, 400, 800, 600), 15000);
  EXPECT_LT(CountFace(opened, 228, 360, 560, 600), 10000);

  const std::string panel = ReadAll(dir.path() / "panel.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_GT(panel.size(), 800u * 600u * 3u);
  ASSERT_GT(closed.size(), 800u * 600u * 3u);
  // Moved by its caption bar to (228, 118), 572 x 482, reaching the
  // frame's corner.
  EXPECT_TRUE(Border(BmpPixel(panel, 228, 118)));
  EXPECT_TRUE(Border(BmpPixel(panel, 799, 599)));
  EXPECT_GT(CountFace(panel, 228, 360, 800, 600), 60000);
  EXPECT_LT(CountFace(closed, 228, 360, 800, 600), 10000);

  bool saved = false;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
    saved = saved || e.path().filename().string().rfind("PlugIn_", 0) == 0;
  EXPECT_TRUE(saved) << "the close box writes the settings";
}

int32_t VeteranRoleId() {
  testserver::TestServer server(testserver::Scenario::Accounts);
  for (const auto& a : server.Accounts())
    if (a.Name == "veteran") return a.RoleId;
  return 0;
}

// A run of the client in a folder whose settings already hold a qi row of
// the first potion (31011) below 10,000: the role enters an empty town with
// 11,000 qi and three potions in bag 3, and a battle against the wolf
// alone, whose AI the client runs, so that it comes and strikes 2,000.
// The potion is not used before the blow and is used after it; the road
// ends a second after the use (the file "potion-used").
void ExpectThePotionUsedOnceTheBlowLowersTheQi(const std::filesystem::path& folder) {
  std::ofstream(folder / "fight.txt") << kReturningPlayerLogin
                                      << "1000 wait potion-used\n"
                                         "2000 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.AssistantAids = true;
  server.GhostItems = true;
  server.RoleQiInBattle = true;
  server.Population = false;
  server.Walkers = false;
  server.BattleOpponents = 1;
  server.NpcAiHost = true;
  ASSERT_TRUE(server.Start(0));
  const auto potionUses = [&](const std::vector<testserver::LoggedRequest>& log) {
    return std::count_if(log.begin(), log.end(), [](const auto& r) {
      return r.code == 11 && r.body.size() >= 3 &&
             static_cast<uint8_t>(r.body[1]) == (31011 & 0xFF) &&
             static_cast<uint8_t>(r.body[2]) == (31011 >> 8);
    });
  };
  bool started = false, used = false;
  long usesBeforeBlow = -1;
  const int status = RunSteppedClientWithServer(folder, server, "fight.txt", 1000, [&] {
    if (!started && SceneReady(server)) {
      started = true;
      server.StartBattle();
    }
    if (usesBeforeBlow < 0 && server.NpcAttacks > 0) {
      usesBeforeBlow = potionUses(server.Requests());
    } else if (usesBeforeBlow >= 0 && !used && potionUses(server.Requests()) > 0) {
      used = true;
      std::ofstream(folder / "potion-used");
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(folder, server);
  ASSERT_GE(server.NpcAttacks, 1) << "the wolf struck";
  EXPECT_EQ(usesBeforeBlow, 0) << "11,000 qi is not below the threshold";
  EXPECT_GE(potionUses(server.Requests()), 1) << RoadTrace(folder, server);
}

TEST(AssistantE2E, APotionRowKeptInTheSettingsUsesThePotionOnceABlowLowersTheQi) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  const int32_t roleId = VeteranRoleId();
  ASSERT_NE(roleId, 0);
  std::ofstream(dir.path() / "mainpic" / ("PlugIn_" + std::to_string(roleId) + ".ini"))
      << "[AutoUse]\r\nRunTime_Medicine=200\r\nCheck_Life=1\r\nItem_Life=0\r\n"
         "Value_Life_Low=10000\r\n";
  ExpectThePotionUsedOnceTheBlowLowersTheQi(dir.path());
}

// The Done-when's road in two runs: the player ticks the qi row on the
// panel, types its threshold and closes the panel, which keeps the
// settings; after a restart the kept row uses the potion once the wolf's
// blow brings the qi below it.
TEST(AssistantE2E, AQiRowSetOnThePanelIsKeptAcrossARestartAndUsesThePotionInBattle) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  // The panel moved to (228, 118): the qi row's tick box at (16, 122) and
  // its threshold at (330, 120) within it; the close box at (786, 131).
  std::ofstream(dir.path() / "set.txt") << kReturningPlayerLogin
                                        << "4200 move 700 560\n"
                                           "4300 key F12\n"
                                        << kDragPanelIntoTheFrame
                                        << "4600 move 250 245\n"
                                           "4650 click 250 245\n"
                                           "4800 move 570 243\n"
                                           "4850 click 570 243\n"
                                           "4950 text 10000\n"
                                           "5200 shot set.bmp\n"
                                           "5300 move 786 131\n"
                                           "5350 click 786 131\n"
                                           "5700 close\n";
  const int32_t roleId = VeteranRoleId();
  ASSERT_NE(roleId, 0);
  {
    testserver::TestServer server(testserver::Scenario::Accounts);
    server.AssistantAids = true;
    server.GhostItems = true;
    ASSERT_TRUE(server.Start(0));
    ASSERT_EQ(RunClientWithServer(dir.path(), server, "set.txt", 300), 0)
        << RoadTrace(dir.path(), server);
  }
  const std::string kept =
      ReadAll(dir.path() / "mainpic" / ("PlugIn_" + std::to_string(roleId) + ".ini"));
  EXPECT_NE(kept.find("Check_Life=1"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Value_Life_Low=10000"), std::string::npos) << kept;
  ExpectThePotionUsedOnceTheBlowLowersTheQi(dir.path());
}

}  // namespace assistant_e2e
