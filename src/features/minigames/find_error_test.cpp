// Spot the difference played by presses through the scene's game input on
// the stepped clocks: the rules' click, hits, repeated hits and misses,
// the hints, five levels to a win and the time limit.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "features/minigames/game_text_probe.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/palvo_find_error.h"
#include "sampledata/needle_toad_writer.h"

namespace {

using namespace minigamestest;

// The candidate spots of puzzles 1..15 as the game's own table gives them.
const char* const kPuzzleSpots[15] = {
    "(467, 70) (449, 113) (438, 139) (474, 140) (455, 164) (420, 178) (454, 188) (496, 203) (429, "
    "212) (445, 239) (501, 240) (413, 244) (373, 266) (475, 260) (477, 297) (426, 317) (494, 339) "
    "(422, 362) (447, 397) (477, 392)",
    "(507, 117) (550, 133) (415, 154) (464, 159) (493, 191) (443, 192) (475, 213) (532, 206) (505, "
    "253) (453, 246) (416, 264) (366, 256) (359, 277) (347, 303) (560, 280) (516, 283) (466, 306) "
    "(535, 319) (494, 361) (419, 358)",
    "(387, 100) (427, 122) (448, 113) (468, 97) (467, 127) (520, 102) (455, 161) (520, 151) (396, "
    "212) (424, 219) (457, 224) (504, 238) (428, 254) (391, 291) (422, 293) (513, 283) (425, 359) "
    "(490, 355) (392, 382) (492, 401)",
    "(473, 63) (426, 71) (522, 99) (462, 113) (429, 139) (487, 146) (458, 165) (459, 183) (397, "
    "180) (520, 168) (438, 213) (493, 215) (482, 245) (456, 258) (388, 267) (480, 309) (468, 330) "
    "(433, 323) (422, 397) (468, 397)",
    "(456, 82) (540, 82) (356, 113) (347, 174) (410, 165) (455, 166) (539, 158) (503, 194) (491, "
    "224) (378, 232) (455, 244) (406, 257) (540, 254) (432, 277) (380, 319) (466, 320) (523, 336) "
    "(412, 356) (448, 357) (439, 383)",
    "(457, 63) (477, 91) (481, 127) (425, 132) (466, 153) (418, 168) (508, 178) (462, 190) (357, "
    "189) (390, 218) (510, 232) (432, 256) (401, 276) (409, 304) (467, 301) (500, 306) (441, 349) "
    "(474, 350) (409, 383) (514, 384)",
    "(428, 97) (538, 115) (500, 129) (442, 132) (408, 146) (364, 175) (538, 151) (495, 182) (469, "
    "179) (439, 191) (408, 199) (476, 208) (410, 249) (456, 255) (444, 300) (406, 328) (437, 330) "
    "(487, 337) (402, 361) (503, 372)",
    "(464, 75) (435, 95) (481, 112) (537, 113) (410, 144) (449, 139) (487, 154) (462, 174) (417, "
    "182) (347, 181) (532, 202) (553, 237) (508, 249) (451, 234) (452, 261) (388, 247) (366, 308) "
    "(474, 316) (467, 355) (526, 351)",
    "(354, 111) (472, 100) (537, 131) (488, 146) (442, 164) (390, 192) (426, 192) (461, 217) (497, "
    "189) (531, 194) (391, 247) (432, 270) (521, 270) (361, 319) (443, 313) (473, 338) (496, 342) "
    "(417, 354) (384, 388) (518, 380)",
    "(402, 87) (444, 88) (494, 87) (397, 115) (453, 120) (378, 148) (412, 171) (448, 158) (508, "
    "170) (483, 194) (440, 214) (405, 227) (363, 247) (450, 275) (523, 264) (441, 316) (392, 335) "
    "(513, 336) (473, 362) (447, 384)",
    "(379, 69) (452, 76) (542, 84) (444, 114) (475, 115) (450, 150) (478, 151) (553, 149) (512, "
    "160) (404, 176) (453, 184) (436, 209) (460, 241) (385, 248) (456, 277) (363, 301) (399, 357) "
    "(491, 357) (414, 388) (483, 391)",
    "(501, 77) (451, 94) (346, 134) (403, 139) (470, 121) (534, 126) (436, 161) (394, 188) (461, "
    "203) (498, 213) (368, 236) (459, 235) (539, 228) (437, 276) (394, 290) (439, 317) (528, 290) "
    "(503, 338) (463, 372) (396, 379)",
    "(429, 60) (492, 78) (537, 89) (475, 110) (366, 101) (348, 165) (392, 168) (451, 149) (504, "
    "161) (547, 171) (477, 194) (538, 219) (421, 246) (544, 277) (506, 303) (472, 272) (430, 302) "
    "(347, 288) (471, 346) (377, 375)",
    "(419, 68) (392, 88) (434, 95) (417, 130) (470, 132) (444, 155) (408, 187) (466, 201) (526, "
    "179) (377, 248) (429, 240) (483, 244) (556, 236) (412, 287) (447, 294) (503, 294) (529, 264) "
    "(485, 328) (382, 346) (483, 360)",
    "(463, 103) (402, 111) (379, 134) (403, 183) (455, 181) (490, 197) (532, 187) (456, 219) (430, "
    "214) (456, 243) (360, 233) (397, 256) (349, 284) (548, 248) (545, 283) (487, 292) (429, 297) "
    "(412, 345) (480, 345) (552, 337)",
};

// Spot s (0..19) of puzzle p (0..14).
void PuzzleSpot(int p, int s, int32_t& x, int32_t& y) {
  std::istringstream in(kPuzzleSpots[p]);
  char c = 0;
  for (int i = 0; i <= s; ++i) in >> c >> x >> c >> y >> c;
}

class FindError : public MiniGameFixture {
 public:
  TPalvo_FindError* Start() {
    StartByEffect(32, 3, -1);
    return Game<TPalvo_FindError>();
  }
  // Past the rules: the first click starts the clock.
  TPalvo_FindError* StartPlaying() {
    TPalvo_FindError* g = Start();
    if (!g) return nullptr;
    Frame();
    Press(400, 300);
    Frame();
    return g;
  }
  void PressBox(const TRect& r) {
    Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Frame();
  }
  // A point of the right picture inside no difference's box.
  static bool FreePoint(const TPalvo_FindError& g, int32_t& x, int32_t& y) {
    for (y = 60; y < 430; y += 7)
      for (x = 420; x < 695; x += 7) {
        bool inside = false;
        for (size_t i = 0; i < g.FDiffSpots.size(); ++i)
          inside = inside || g.DifferenceBox(i).Contains(x, y);
        if (!inside) return true;
      }
    return false;
  }
};

TEST_F(FindError, TheFirstClickOnlyStartsTheClock) {
  TPalvo_FindError* g = Start();
  ASSERT_NE(g, nullptr) << "game 32 makes the spot game, not the stand-in";
  Frame();
  EXPECT_EQ(g->FState, TPalvo_FindError::kRules);
  ASSERT_EQ(g->FDiffSpots.size(), 3u) << "the first level loads while the rules show";
  const TRect box = g->DifferenceBox(0);
  PressBox(box);  // on a difference, but only the clock starts
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  EXPECT_EQ(g->FLeftHigh, 2);
  EXPECT_EQ(g->FLivesHigh, 4);
  EXPECT_EQ(g->FSecondsLeft, 99);
}

// A hit inside a patch's box finds it; the same patch again costs nothing;
// the left picture and the margins never cost a miss; a press on the right
// picture beside every box is a miss with its blinking mark.
TEST_F(FindError, HitsFindMissesCostAndFoundOnesAreFree) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  const TRect box = g->DifferenceBox(1);
  Press(box.Left, box.Top);  // the box's corner is inside
  Frame();
  EXPECT_FALSE(g->FUnfound[1]);
  EXPECT_EQ(g->FLeftHigh, 1);
  ASSERT_EQ(g->FFoundSpots.size(), 1u);
  EXPECT_EQ(g->FFoundSpots[0], g->FDiffSpots[1]);
  PressBox(box);
  EXPECT_EQ(g->FLeftHigh, 1);
  EXPECT_EQ(g->FLivesHigh, 4);
  Press(200, 200);  // the left picture
  Frame();
  Press(30, 300);  // beside both pictures
  Frame();
  EXPECT_EQ(g->FLivesHigh, 4);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(FreePoint(*g, x, y));
  const int8_t lives = g->FLivesHigh;
  const int8_t crosses = g->FCrossHigh;
  Press(x, y);
  Frame();
  EXPECT_EQ(g->FLivesHigh, lives - 1);
  EXPECT_EQ(g->FCrossHigh, crosses + 1);
}

TEST_F(FindError, TheFifthMissLosesAtOnce) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(FreePoint(*g, x, y));
  for (int i = 0; i < 4; ++i) {
    Press(x, y);
    Frame();
  }
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  Press(x, y);
  Frame();
  EXPECT_EQ(g->FState, TPalvo_FindError::kLost);
  EXPECT_EQ(g->FOver, 1);
  EXPECT_EQ(qel_GameResult, 0);
  PressBox(g->DifferenceBox(0));  // ignored once over
  EXPECT_TRUE(g->FUnfound[0]);
  Frames(151);
  EXPECT_FALSE(Running());
}

// Three hints in the token column, each marking an unfound difference; with
// none left the column has no area.
TEST_F(FindError, ThreeHintsMarkUnfoundDifferencesAndThenTheColumnIsGone) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  PressBox(g->DifferenceBox(0));
  for (int i = 0; i < 3; ++i) {
    Press(90, 321);
    Frame();
    EXPECT_EQ(g->FHintsHigh, 1 - i);
    // The mark is centred on an unfound difference's patch.
    bool onUnfound = false;
    for (size_t d = 0; d < g->FDiffSpots.size(); ++d) {
      const TRect b = g->DifferenceBox(d);
      const int32_t cx = g->FHintX + 74 + g->FCirclePic->FWidth / 2;
      const int32_t cy = g->FHintY + 4 + g->FCirclePic->FHeight / 2;
      if (g->FUnfound[d] && b.Contains(cx, cy)) onUnfound = true;
    }
    EXPECT_TRUE(onUnfound) << "hint " << i;
  }
  Press(90, 321);
  Frame();
  EXPECT_EQ(g->FHintsHigh, -1);
  EXPECT_EQ(g->FLivesHigh, 4);
}

// Five levels of 3, 5, 7, 9 and 11 differences on five different pictures
// win; the result is the win.
TEST_F(FindError, FiveLevelsWinWithoutARepeatedPicture) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  std::set<int> puzzles;
  for (size_t level = 0; level < 5; ++level) {
    ASSERT_EQ(g->FDiffSpots.size(), 3 + 2 * level);
    puzzles.insert(g->FPuzzle);
    for (size_t i = 0; i < g->FDiffSpots.size(); ++i) PressBox(g->DifferenceBox(i));
    Frame();
  }
  EXPECT_EQ(puzzles.size(), 5u);
  EXPECT_EQ(g->FState, TPalvo_FindError::kWon);
  EXPECT_EQ(g->FLivesHigh, 4);
  EXPECT_EQ(qel_GameResult, 1);
  Frames(151);
  EXPECT_FALSE(Running());
}

TEST_F(FindError, NinetyNineSecondsAfterTheFirstClickTheTimeIsUp) {
  TPalvo_FindError* g = Start();
  ASSERT_NE(g, nullptr);
  Frames(100, 1000);  // the rules wait as long as they like
  EXPECT_EQ(g->FState, TPalvo_FindError::kRules);
  Press(400, 300);
  Frames(98, 1000);
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  EXPECT_EQ(g->FSecondsLeft, 1);
  Frame(1000);
  EXPECT_EQ(g->FState, TPalvo_FindError::kTimeUp);
  EXPECT_EQ(qel_GameResult, 0);
}

// Each level's differences are found by pressing the corner of their
// patch at the puzzle's own spot figures (+74, +4); the patch's right and
// bottom edges are outside it. The game needs no data file for them.
TEST_F(FindError, TheDifferencesLieAtThePuzzlesSpotFigures) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  for (int level = 0; level < 5; ++level) {
    for (size_t i = 0; i < g->FDiffSpots.size(); ++i) {
      int32_t x = 0, y = 0;
      PuzzleSpot(g->FPuzzle, g->FDiffSpots[i], x, y);
      if (level == 0 && i == 0) {
        const int32_t w = g->FPatchPics[i]->FWidth, h = g->FPatchPics[i]->FHeight;
        bool other = false;
        for (size_t j = 1; j < g->FDiffSpots.size(); ++j)
          other = other || g->DifferenceBox(j).Contains(x + 74 + w, y + 4 + h);
        ASSERT_FALSE(other);
        Press(x + 74 + w, y + 4 + h);
        Frame();
        EXPECT_TRUE(g->FUnfound[i]);
        EXPECT_EQ(g->FLivesHigh, 3) << "past the patch is a miss";
      }
      Press(x + 74, y + 4);
      EXPECT_FALSE(g->FUnfound[i])
          << "puzzle " << int{g->FPuzzle} << " spot " << int{g->FDiffSpots[i]};
      Frame();  // after a level's last difference, the next level loads
    }
    Frame();
  }
  EXPECT_EQ(g->FState, TPalvo_FindError::kWon);
}

// The rules text while the rules show, the outcome text once decided.
TEST_F(FindError, TheRulesAndTheOutcomeAreWritten) {
  GameTextRenderer texts(dir.str());
  TPalvo_FindError* g = Start();
  ASSERT_NE(g, nullptr);
  Frame();
  EXPECT_TRUE(ShowsGameText(
      244, 164, 0, 0x001F, 0xF800, 300, 40,
      "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌来使用"
      "提示功能。请点选滑鼠开始游戏……",
      TextSize::Small, 300));
  Press(400, 300);
  Frames(99, 1000);
  ASSERT_EQ(g->FState, TPalvo_FindError::kTimeUp);
  Frame();
  EXPECT_TRUE(ShowsGameText(369, 439, 0, 0xF800, 0x001F, 300, 20, "失败!"));
}

// The patches on the right picture and the circle on a found one.
TEST_F(FindError, PatchesAndTheFoundCircleAreDrawn) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  const TRect box = g->DifferenceBox(0);
  EXPECT_EQ(Pixel(box.Left + 1, box.Top + 1), sampledata::kFindErrorPatchColour);
  PressBox(box);
  int red = 0;
  for (int32_t y = box.Top - 12; y < box.Bottom + 12; ++y)
    for (int32_t x = box.Left - 12; x < box.Right + 12; ++x)
      red += Pixel(x, y) == sampledata::kFindErrorCircleColour;
  EXPECT_GT(red, 20);
}

}  // namespace
