// The assistant panel in the real program, headless against the test
// server: the server enables it with the role data, F12 shows it over the
// game in the 800 x 600 frame with its first tab, and its close box hides
// it and writes the character's settings file.
#include <gtest/gtest.h>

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
                                            "4800 shot panel.bmp\n"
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

  const std::string panel = ReadAll(dir.path() / "panel.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_GT(panel.size(), 800u * 600u * 3u);
  ASSERT_GT(closed.size(), 800u * 600u * 3u);
  // The panel at (228, 118), 572 x 482, reaching the frame's corner.
  EXPECT_TRUE(Border(BmpPixel(panel, 228, 118)));
  EXPECT_TRUE(Border(BmpPixel(panel, 799, 599)));
  EXPECT_GT(CountFace(panel, 228, 360, 800, 600), 60000);
  EXPECT_LT(CountFace(closed, 228, 360, 800, 600), 10000);

  bool saved = false;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
    saved = saved || e.path().filename().string().rfind("PlugIn_", 0) == 0;
  EXPECT_TRUE(saved) << "the close box writes the settings";
}

}  // namespace assistant_e2e
