// The by-hand bridge of a feature road: which screenshots a person takes
// on a road and in what order, and how the player's own screenshots make
// the road's cues due.
#include "testserver/hand_shots.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

using testserver::HandShotOrder;
using testserver::THandShot;
using testserver::THandShots;

TEST(HandShots, TheOrderIsTheScriptsTimeOrderOfItsCueShotsAndItsOwnAltP) {
  const std::vector<std::string> cues = {"/d/cue-a.bmp", "/d/cue-b.bmp", "/d/cue-c.bmp"};
  struct Case {
    const char* name;
    const char* script;
    const char* entryShot;
    std::vector<THandShot> order;
  };
  const Case cases[] = {
      {"shots of no cue are no step",
       "100 shot town.bmp\n200 shot cue-a.bmp\n300 shot x.bmp\n",
       "",
       {{200, "/d/cue-a.bmp", false}}},
      {"by time, not by line: the demo's blocks are not written in time order",
       "900 shot cue-b.bmp\n200 shot cue-a.bmp\n",
       "",
       {{200, "/d/cue-a.bmp", false}, {900, "/d/cue-b.bmp", false}}},
      {"lines of one time keep their order",
       "500 shot cue-b.bmp\n500 shot cue-a.bmp\n",
       "",
       {{500, "/d/cue-b.bmp", false}, {500, "/d/cue-a.bmp", false}}},
      {"a cue shot in another folder is not this client's", "200 shot ../e/cue-a.bmp\n", "", {}},
      {"a path that leads back into the folder is",
       "200 shot sub/../cue-c.bmp\n",
       "",
       {{200, "/d/cue-c.bmp", false}}},
      {"the script's own Alt+P is a screenshot that stands for no cue",
       "100 key Alt+p\n200 shot cue-a.bmp\n300 keydown Alt\n310 key P\n320 keyup Alt\n330 key p\n",
       "",
       {{100, "", false}, {200, "/d/cue-a.bmp", false}, {310, "", false}}},
      {"Ctrl+Alt+P and a keydown with Alt+ are presses too; a keyup is not",
       "100 key Ctrl+Alt+P\n200 keydown Alt+p\n300 keyup Alt+p\n",
       "",
       {{100, "", false}, {200, "", false}}},
      {"before the entry shot: cues fall due at the entry, Alt+P takes nothing",
       "100 shot cue-a.bmp\n150 key Alt+p\n400 shot town.bmp\n500 shot cue-b.bmp\n",
       "town.bmp",
       {{100, "/d/cue-a.bmp", true}, {500, "/d/cue-b.bmp", false}}},
      {"an entry shot the script does not take leaves every cue in the game",
       "100 shot cue-a.bmp\n",
       "town.bmp",
       {{100, "/d/cue-a.bmp", false}}},
      {"comments, blank and unreadable lines are skipped",
       "# a road\n\n100 shot cue-a.bmp # the fee\nshot cue-b.bmp\n-5 shot cue-c.bmp\n",
       "",
       {{100, "/d/cue-a.bmp", false}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HandShotOrder(c.script, "/d", cues, c.entryShot), c.order) << c.name;
}

TEST(HandShots, OwnScreenshotNamesAreTheClientsNumberedBitmaps) {
  for (const char* name : {"bmp10001.bmp", "bmp99999.bmp"})
    EXPECT_TRUE(testserver::IsOwnScreenshotName(name));
  for (const char* name : {"bmp1001.bmp", "bmp10001.bmp.tmp42", "bmpx0001.bmp", "demo-a.bmp",
                           "bmp10001.psf", "Xbmp10001.bmp"})
    EXPECT_FALSE(testserver::IsOwnScreenshotName(name)) << name;
}

// The firing rule, a pass at a time: what the player's screenshots and the
// entry make due. The server's first pass with a role in the game comes
// before the client has seen its entry, so before any screenshot of it.
TEST(HandShots, TheKthNewScreenshotMakesTheKthCueDue) {
  struct Pass {
    bool inGame;
    std::vector<std::string> take;  // screenshots written before the pass
    std::vector<std::string> remove;
    std::vector<std::string> due;  // the cue files that exist after it
  };
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> before;  // in the folder at the start
    std::vector<Pass> passes;
  };
  const char* const road =
      "100 shot early.bmp\n300 shot town.bmp\n400 shot cue-a.bmp\n450 key Alt+p\n500 shot "
      "cue-b.bmp\n";
  const Case cases[] = {
      {"nothing before the entry, the early cue at it",
       road,
       {},
       {{false, {}, {}, {}}, {true, {}, {}, {"early.bmp"}}}},
      {"in order, the script's own Alt+P in between moving nothing",
       road,
       {},
       {{true, {}, {}, {"early.bmp"}},
        {true, {"bmp10001.bmp"}, {}, {"early.bmp", "cue-a.bmp"}},
        {true, {"bmp10002.bmp"}, {}, {"early.bmp", "cue-a.bmp"}},
        {true, {"bmp10003.bmp"}, {}, {"early.bmp", "cue-a.bmp", "cue-b.bmp"}}}},
      {"two in one pass count in their numbers' order",
       road,
       {},
       {{true, {}, {}, {"early.bmp"}},
        {true,
         {"bmp10003.bmp", "bmp10001.bmp", "bmp10002.bmp"},
         {},
         {"early.bmp", "cue-a.bmp", "cue-b.bmp"}}}},
      {"the screenshots of an earlier run are not new",
       road,
       {"bmp10001.bmp", "bmp10002.bmp"},
       {{true, {}, {}, {"early.bmp"}}, {true, {"bmp10003.bmp"}, {}, {"early.bmp", "cue-a.bmp"}}}},
      {"a screenshot before the entry is none of the road's (Alt+P saves nothing there)",
       road,
       {},
       {{false, {"bmp10001.bmp"}, {}, {}},
        {true, {}, {}, {"early.bmp"}},
        {true, {"bmp10002.bmp"}, {}, {"early.bmp", "cue-a.bmp"}}}},
      {"a number freed and taken again is a new screenshot",
       road,
       {"bmp10001.bmp"},
       {{true, {}, {"bmp10001.bmp"}, {"early.bmp"}},
        {true, {"bmp10001.bmp"}, {}, {"early.bmp", "cue-a.bmp"}}}},
      {"screenshots beyond the cues move nothing",
       "400 shot cue-a.bmp\n",
       {},
       {{true, {}, {}, {}}, {true, {"bmp10001.bmp", "bmp10002.bmp"}, {}, {"cue-a.bmp"}}}},
      {"other files are no screenshots",
       road,
       {},
       {{true, {"bmp10001.psf", "demo-x.bmp", "bmp10001.bmp.tmp7"}, {}, {"early.bmp"}}}},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const std::vector<std::string> all = {"early.bmp", "cue-a.bmp", "cue-b.bmp"};
    std::vector<std::string> cueFiles;
    for (const std::string& f : all) cueFiles.push_back(dir / f);
    std::ofstream(dir / "road-input.txt") << c.script;
    for (const std::string& f : c.before) std::ofstream(dir / f) << "old";
    THandShots bridge(dir / "road-input.txt", cueFiles, "town.bmp");
    int n = 0;
    for (const Pass& p : c.passes) {
      for (const std::string& f : p.take) std::ofstream(dir / f) << "shot " << f;
      for (const std::string& f : p.remove) std::filesystem::remove(dir / f);
      bridge.Step(p.inGame);
      std::vector<std::string> due;
      for (const std::string& f : all)
        if (std::filesystem::exists(dir / f)) due.push_back(f);
      EXPECT_EQ(due, p.due) << c.name << ", pass " << n++;
    }
  }
}

TEST(HandShots, TheCueFileIsThePlayersPictureLinkedAndTheScriptIsReadAtTheEntry) {
  testsupport::TempDir dir;
  THandShots bridge(dir / "road-input.txt", {dir / "cue-a.bmp"}, "");
  // The demo writes the script after the server has started.
  EXPECT_TRUE(bridge.Step(false).empty());
  std::ofstream(dir / "road-input.txt") << "400 shot cue-a.bmp\n";
  const std::vector<std::string> first = bridge.Step(true);
  ASSERT_EQ(bridge.Order().size(), 1u);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(
      first[0],
      "by hand: the player's own screenshots (Alt+P) stand for the road's 1 in-game screenshots");
  std::ofstream(dir / "bmp10001.bmp") << "the player's picture";
  const std::vector<std::string> log = bridge.Step(true);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "by hand: bmp10001.bmp stands for cue-a.bmp");
  std::ifstream in(dir / "cue-a.bmp");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the player's picture");
  EXPECT_TRUE(std::filesystem::exists(dir / "bmp10001.bmp")) << "the player keeps his screenshot";
}

TEST(HandShots, AScriptThatCannotBeReadIsToldAndMakesNothingDue) {
  testsupport::TempDir dir;
  THandShots bridge(dir / "missing.txt", {dir / "cue-a.bmp"}, "");
  const std::vector<std::string> log = bridge.Step(true);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("cannot read"), std::string::npos);
  std::ofstream(dir / "bmp10001.bmp") << "x";
  bridge.Step(true);
  EXPECT_FALSE(std::filesystem::exists(dir / "cue-a.bmp"));
}

}  // namespace
