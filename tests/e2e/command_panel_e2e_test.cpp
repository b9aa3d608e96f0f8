// The command panel in the real program, headless against the test server:
// the player opens the panel with its button at the screen's right edge,
// turns to the action page, rests on a button to read its hint, runs the
// evaluation and clicks a woman of the town; the question about him reaches
// the server as request 102 with his role id. A second road calls the same
// woman to fight: the battle request reaches the server with her id and
// the challenge's setting bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace {

using namespace testsupport;

// Li Xiaoping (30002) stands right of the own man and above him, clear of
// the chat log; her figure covers this point of the screen.
constexpr int kLiScreenX = 550, kLiScreenY = 232;

const std::string kPanelRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"  // the panel's button
    "4300 shot panel.bmp\n"
    "4400 move 311 193\n"
    "4450 click 311 193\n"  // the action page's tab
    "4600 move 293 225\n"   // rest on the evaluation button
    "5200 shot hint.bmp\n"
    "5300 click 293 225\n"
    "5700 shot closed.bmp\n"
    "5800 move " +
    std::to_string(kLiScreenX) + " " + std::to_string(kLiScreenY) +
    "\n"
    "5900 click " +
    std::to_string(kLiScreenX) + " " + std::to_string(kLiScreenY) +
    "\n"
    "6300 close\n";

// The returning player's login, then the road, against a town without
// walkers; the run ends cleanly with nothing in the error log.
struct PanelRun {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
};

// onReady, when given, runs once the client has entered the game: what
// the server sends then reaches the game stage.
void RunPanelRoad(PanelRun& run, const std::string& road, int frames, bool stepped,
                  std::function<void()> onReady = {}) {
  testsupport::CopySampleData(run.dir.path());
  InstallClient(run.dir.path());
  std::ofstream(run.dir.path() / "road.txt") << kReturningPlayerLogin << road;
  run.server.Walkers = false;
  ASSERT_TRUE(run.server.Start(0));
  bool ready = false;
  const auto afterPoll = [&] {
    if (ready || !onReady || !SceneReady(run.server)) return;
    ready = true;
    onReady();
  };
  const int status =
      stepped
          ? RunSteppedClientWithServer(run.dir.path(), run.server, "road.txt", frames, afterPoll)
          : RunClientWithServer(run.dir.path(), run.server, "road.txt", frames, afterPoll);
  ASSERT_EQ(status, 0) << RoadTrace(run.dir.path(), run.server);
  EXPECT_EQ(ReadAll(LogFile(run.dir.path(), "ErrorLog_")), "");
  if (onReady) {
    ASSERT_TRUE(ready) << "the client entered the game";
  }
}

TEST(CommandPanelE2E, ThePanelOpensAndTheEvaluationOfAManReachesTheServer) {
  PanelRun run;
  ASSERT_NO_FATAL_FAILURE(RunPanelRoad(run, kPanelRoad, 330, false));
  const std::filesystem::path& dir = run.dir.path();
  testserver::TestServer& server = run.server;

  const std::string panel = ReadAll(dir / "panel.bmp");
  const std::string hint = ReadAll(dir / "hint.bmp");
  const std::string closed = ReadAll(dir / "closed.bmp");
  ASSERT_GT(panel.size(), 800u * 600u * 3u);
  ASSERT_GT(hint.size(), 800u * 600u * 3u);
  ASSERT_GT(closed.size(), 800u * 600u * 3u);
  // The panel covers (150, 30) .. (673, 488) while open, and is gone once
  // the command ran.
  EXPECT_GT(ChangedPixels(panel, closed, 160, 40, 500, 440), 20000) << "the panel shows";
  // The hint box lies over the button the mouse rests on.
  EXPECT_GT(ChangedPixels(panel, hint, 275, 207, 80, 19), 100) << "the page and its hint";

  const std::vector<std::string> asked = Bodies(server.Requests(), 102);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::string("\x66\x32\x75\x00\x00", 5)) << "role id 30002";
}

// The challenge button (slot 3 of the action page) arms the call-to-fight
// cursor; the click on the woman sends the battle request.
const std::string kChallengeRoad =
    "4000 move 778 213\n"
    "4050 click 778 213\n"  // the panel's button
    "4400 move 311 193\n"
    "4450 click 311 193\n"  // the action page's tab
    "4600 move 373 225\n"
    "4650 click 373 225\n"  // the challenge
    "5200 move " +
    std::to_string(kLiScreenX) + " " + std::to_string(kLiScreenY) +
    "\n"
    "5300 click " +
    std::to_string(kLiScreenX) + " " + std::to_string(kLiScreenY) +
    "\n"
    "6000 close\n";

TEST(CommandPanelE2E, AChallengePickSendsTheBattleRequestForTheWomanClicked) {
  PanelRun run;
  ASSERT_NO_FATAL_FAILURE(RunPanelRoad(run, kChallengeRoad, 320, true));

  const std::vector<std::string> asked = Bodies(run.server.Requests(), 48);
  ASSERT_EQ(asked.size(), 1u);
  const std::string& b = asked[0];
  // Code 48; u32 target; the five setting bytes 1..5; the battle kind
  // (setting byte 6); u32 battle map; u32 seed; two u16 values; u32
  // serial; the check byte.
  ASSERT_EQ(b.size(), 28u);
  EXPECT_EQ(b.substr(0, 5), std::string("\x30\x32\x75\x00\x00", 5)) << "role id 30002";
  EXPECT_EQ(b[5], 1) << "setting byte 1: one target";
  EXPECT_EQ(b[6], 1) << "setting byte 2";
  EXPECT_EQ(b[7], 1) << "setting byte 3: a player";
  EXPECT_EQ(b[9], 0) << "setting byte 5";
  EXPECT_EQ(b[10], 2) << "battle kind 2: a challenge";
  EXPECT_EQ(b.substr(19, 4), std::string(4, '\0')) << "the two 16-bit values";
}

// The server asks whether the player will train the jade maiden art with
// the woman of the town once the client has entered the game; the player
// clicks the question's OK and the answer goes back as request 148 kind 2.
const std::string kJointTrainingRoad =
    "4800 shot asked.bmp\n"
    "5000 move 350 297\n"
    "5100 click 350 297\n"  // OK of the yes/no question
    "5400 shot answered.bmp\n"
    "5600 close\n";

TEST(CommandPanelE2E, TheServersJointTrainingQuestionIsAnsweredWithOk) {
  PanelRun run;
  ASSERT_NO_FATAL_FAILURE(RunPanelRoad(run, kJointTrainingRoad, 290, true, [&run] {
    // 181, sub-code 1, the inviter's role id.
    run.server.SendToClient(181, std::string("\x01\x32\x75\x00\x00", 5));
  }));

  const std::string before = ReadAll(run.dir.path() / "asked.bmp");
  const std::string after = ReadAll(run.dir.path() / "answered.bmp");
  ASSERT_GT(before.size(), 800u * 600u * 3u);
  ASSERT_GT(after.size(), 800u * 600u * 3u);
  // The question (300, 200, 194 x 133) shows, and is gone once answered.
  EXPECT_GT(ChangedPixels(before, after, 300, 200, 194, 133), 5000) << "the question shows";

  const std::vector<std::string> answers = Bodies(run.server.Requests(), 148, 2);
  ASSERT_EQ(answers.size(), 1u);
  // 148, kind 2, role id 30002, 1 for yes.
  EXPECT_EQ(answers[0], std::string("\x94\x02\x32\x75\x00\x00\x01", 7));
}

// The server starts the pairing the player asked for: a paired-action
// record of the own role arms the spouse pick, and the click on her
// husband, who stands inside the circle beside her, sends 163/9 with his id.
// The sample role (10003, a woman) is married to 20003.
const std::string kSpouseRoad =
    "4600 move 480 247\n"
    "4700 click 480 247\n"  // the husband's figure
    "5200 close\n";

TEST(CommandPanelE2E, ThePairedStartArmsTheSpousePickAndTheClickOnHimReachesTheServer) {
  PanelRun run;
  // 80 pixels right of the own role's entry point (700, 610), 5 below.
  const testserver::TownMan husband{20003, "郭大侠", {780, 615}, {}, 1, 1};
  ASSERT_NO_FATAL_FAILURE(RunPanelRoad(run, kSpouseRoad, 265, true, [&] {
    run.server.SendToClient(2, testserver::TownManEnterBody(husband));
    // 190, sub-code 15: the own role 10003 with partner 20003 starts (1).
    run.server.SendToClient(190, std::string("\x0f\x13\x27\x00\x00\x23\x4e\x00\x00\x01", 10));
  }));

  const std::vector<std::string> asked = Bodies(run.server.Requests(), 163, 9);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::string("\xa3\x09\x23\x4e\x00\x00", 6)) << "role id 20003";
}

}  // namespace
