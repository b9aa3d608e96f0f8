// The event windows in the real program, headless against the test server:
// the island list the server pushes (a claim list of kind 17) is chosen
// from and its request leaves; begging brings the maze map and a greeting
// card into bag 3; the quiz's two questions are answered in the quiz
// window, judged by the server and summed up.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/event_prompts.h"
#include "testserver/testserver.h"

namespace event_windows_e2e {

using namespace testsupport;

// The quiz window's panel (sample picture "ash006") in the middle of the
// question area.
bool QuizPanel(Rgb p) {
  return p.r >= 170 && p.g >= 160 && p.b >= 130 && p.r - p.b >= 20 && p.r - p.b <= 50;
}

int CountIn(const std::string& bmp, int left, int top, int right, int bottom, bool (*match)(Rgb)) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += match(BmpPixel(bmp, x, y));
  return n;
}

TEST(EventWindowsE2E, AnIslandIsChosenBeggingPaysAndTheQuizIsAnswered) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin
                                         << "1800 shot list.bmp\n"
                                            "1900 move 335 256\n"
                                            "1950 click 335 256\n"  // 4.桃花岛
                                            "2300 shot question.bmp\n"
                                            "2400 move 345 297\n"
                                            "2450 click 345 297\n"  // OK
                                            "2800 shot begged.bmp\n"
                                            "3300 shot quiz.bmp\n"
                                            "3400 move 250 255\n"
                                            "3450 click 250 255\n"  // the second answer
                                            "3800 move 310 390\n"
                                            "3850 click 310 390\n"  // the answer button
                                            "4400 shot quiz2.bmp\n"
                                            "4500 move 250 290\n"
                                            "4550 click 250 290\n"  // the third answer
                                            "4900 move 310 390\n"
                                            "4950 click 310 390\n"
                                            "5500 shot summary.bmp\n"
                                            "5600 move 310 390\n"
                                            "5650 click 310 390\n"  // closes the summary
                                            "6000 shot closed.bmp\n"
                                            "6100 close\n";
  testserver::TestServer server(testserver::Scenario::Accounts);
  server.Walkers = false;
  server.Population = false;
  ASSERT_TRUE(server.Start(0));
  std::atomic<int> step{0};
  const std::filesystem::path begged = dir.path() / "begged.bmp";
  const int status = RunSteppedClientWithServer(dir.path(), server, "road.txt", 360, [&] {
    if (step == 0 && SceneReady(server)) {
      step = 1;
      for (const auto& [code, body] : testserver::EventStartMessages()) server.SendToClient(code, body);
    }
    if (step == 1 && std::filesystem::exists(begged)) {
      step = 2;
      for (const auto& [code, body] : testserver::QuizStartMessages()) server.SendToClient(code, body);
    }
  });
  ASSERT_EQ(status, 0) << RoadTrace(dir.path(), server);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  const auto log = server.Requests();
  // The island chosen and confirmed; the two answers, 2 and 3.
  EXPECT_EQ(Bodies(log, 49, 0x48), std::vector<std::string>{std::string("\x31\x48\x04", 3)});
  EXPECT_EQ(Bodies(log, 49, 0x09),
            (std::vector<std::string>{std::string("\x31\x09\x02", 3), std::string("\x31\x09\x03", 3)}));

  // The quiz window stands over the town while it asks and is gone after.
  const std::string quiz = ReadAll(dir.path() / "quiz.bmp");
  const std::string closed = ReadAll(dir.path() / "closed.bmp");
  ASSERT_GT(quiz.size(), 800u * 600u * 3u);
  EXPECT_GT(CountIn(quiz, 200, 120, 640, 200, &QuizPanel), 20000);
  EXPECT_LT(CountIn(closed, 200, 120, 640, 200, &QuizPanel), 8000);
}

}  // namespace event_windows_e2e
