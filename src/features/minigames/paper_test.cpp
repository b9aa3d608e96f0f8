// Paper cutting on the stepped clocks: the stack by the level, cuts at and
// just past the band's bounds, the ready phase, a won and a lost game with
// the item game's closing request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/morv_paper.h"
#include "net/qel_commute.h"
#include "windows/hud/control_form.h"
#include "world/role/role.h"

namespace {

using namespace minigamestest;

TEST(PaperStack, TheBandNarrowsWithTheLevelAndStaysWithinOneToTen) {
  struct Case {
    int32_t n, bottom, slice, top, bandBottom;
  } cases[] = {{1, 187, 16, 147, 327}, {10, 97, 7, 192, 282}, {5, 147, 12, 167, 307},
               {0, 187, 16, 147, 327}, {40, 97, 7, 192, 282}, {17, 97, 7, 192, 282}};
  for (const Case& c : cases) {
    const PaperStack s = PaperStackOf(c.n);
    EXPECT_EQ(s.Bottom, c.bottom) << c.n;
    EXPECT_EQ(s.Slice, c.slice) << c.n;
    EXPECT_EQ(s.BandTop, c.top) << c.n;
    EXPECT_EQ(s.BandBottom, c.bandBottom) << c.n;
  }
  for (int32_t n = 1; n <= 10; ++n) {
    const PaperStack s = PaperStackOf(n);
    EXPECT_GT(s.Slice, 0) << n;
    EXPECT_LT(s.BandTop + 10 * s.Slice, s.BandBottom) << "ten cuts fit the band at " << n;
  }
}

class Paper : public MiniGameFixture {
 public:
  TMorv_Paper* Start(int32_t game) {
    Logged([&] { scene->StartMiniGame(game); });
    TMorv_Paper* g = Game<TMorv_Paper>();
    EXPECT_NE(g, nullptr);
    return g;
  }
  void PastReady() { Frames(103); }  // two steps of 1020 ms
  // Holds the button for ms (the marker runs down from where it stands),
  // lets go and lets the tick judge the cut.
  void Cut(uint32_t ms) {
    Press(400, 300);
    Frame(ms);
    Release(400, 300);
    Frame(1);
  }
};

// The game-6 level by the art: N = level mod 40 + 1, at most 10, and 10
// from level 49 on.
TEST_F(Paper, TheArtsLevelChoosesTheStack) {
  struct Case {
    uint16_t level;
    int32_t n;
  } cases[] = {{10, 10}, {39, 10}, {40, 1}, {45, 6}, {48, 9}, {49, 10}, {200, 10}};
  for (const Case& c : cases) {
    qel_Role1->FKongfu[0] = KongfuSlot{0, c.level, 0, 3202};
    TMorv_Paper* g = Start(6);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FStackBottom, PaperStackOf(c.n).Bottom) << c.level;
  }
  qel_Role1->FKongfu[0] = KongfuSlot{};
}

// A cut counts when the marker's height plus 7 lies within the band,
// bounds included; the marker runs 0.56 pixels a millisecond.
TEST_F(Paper, CutsAtTheBandsBoundsCountAndJustPastThemLose) {
  struct Case {
    uint32_t holdMs;
    int32_t height;  // marker + 7
    bool counts;
  } cases[] = {{40, 147, true}, {38, 146, false}, {361, 327, true}, {363, 328, false}};
  for (const Case& c : cases) {
    TMorv_Paper* g = Start(26);  // N = 1: the band 147..327
    ASSERT_NE(g, nullptr);
    PastReady();
    ASSERT_TRUE(g->FStarted);
    Cut(c.holdMs);
    EXPECT_EQ(g->FLost, !c.counts) << c.holdMs;
    EXPECT_EQ(g->FSheetsLeft, c.counts ? 9 : 10) << c.holdMs;
    if (c.counts) {
      EXPECT_EQ(g->FBandTop, 147 + 16);
      EXPECT_GE(g->FMarkerY, g->FBandTop) << "the marker never lies above the band";
    } else {
      EXPECT_EQ(qel_GameResult, 0);
    }
  }
}

// In the ready phase a press does not hold the button and a release is not
// judged.
TEST_F(Paper, TheReadyPhaseJudgesNothing) {
  TMorv_Paper* g = Start(26);
  ASSERT_NE(g, nullptr);
  Press(400, 300);
  Frames(10);
  EXPECT_FALSE(g->FButtonDown);
  EXPECT_EQ(g->FMarkerY, TMorv_Paper::kMarkerTop);
  Release(400, 300);
  Frames(100);
  EXPECT_TRUE(g->FStarted);
  EXPECT_FALSE(g->FLost);
  EXPECT_EQ(g->FSheetsLeft, 10);
}

// Ten cuts at the band's top win with result 10; the item game uses its
// paper and reports 155 55 1 as it ends. A cut outside loses with the
// sheets cut as the result and reports 155 55 2.
TEST_F(Paper, TheItemGameReportsItsWinAndItsLoss) {
  qel_Role1->FBagLength[3] = 10;  // as the bag list sets it
  qel_Role1->SetBagEntry(3, 2, TMorv_Paper::kPaperItem, 0, 0);
  TMorv_Paper* g = Start(51);
  ASSERT_NE(g, nullptr);
  Sent();
  PastReady();
  for (int sheet = 0; sheet < 10; ++sheet) {
    // From where the marker stands, down to the band's top.
    const int32_t d = g->FBandTop - 7 - g->FMarkerY;
    Cut(d <= 0 ? 1 : static_cast<uint32_t>((d * 100 + 55) / 56));
    ASSERT_FALSE(g->FLost) << sheet;
  }
  EXPECT_EQ(g->FSheetsLeft, 0);
  EXPECT_EQ(qel_GameResult, 10);
  Frames(151);
  EXPECT_FALSE(Running());
  std::vector<std::string> sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\x9b\x37\x01", 3)), sent.end());
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& b) {
    return b.find("\x28\xe5") != std::string::npos;  // the paper's item code
  }));

  g = Start(51);
  ASSERT_NE(g, nullptr);
  PastReady();
  Cut(40);
  Cut(400);  // far below the band
  EXPECT_TRUE(g->FLost);
  EXPECT_EQ(qel_GameResult, 1);
  Frames(151);
  EXPECT_FALSE(Running());
  sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\x9b\x37\x02", 3)), sent.end());
}

// The competition message starts game 61 + (b + c) mod 4: values 2 and 0
// give the event paper cutting (63), which tells the event whether all ten
// sheets were cut, in event kind 3 only.
class EventPaper : public Paper {
 public:
  void SetUp() override {
    Paper::SetUp();
    savedCommute = qel_Commute;
    qel_Commute = &link;
    qel_ControlForm = &bar;
  }
  void TearDown() override {
    qel_Commute = savedCommute;
    qel_ControlForm = nullptr;
    Paper::TearDown();
  }
  Tqel_Commute* savedCommute = nullptr;
  Tqel_ControlForm bar;
};

TEST_F(EventPaper, TheEventPaperReportsItsOutcomeInEventKindThreeOnly) {
  const std::string won("1|\x34\x12\x02\x00\x00\x00\x00", 9);
  const std::string lost("1|\x34\x12\x02\x00\x00\x00\x01", 9);
  const struct {
    uint8_t kind;
    bool win;
    const std::string* report;
  } kCases[] = {{3, true, &won}, {3, false, &lost}, {2, false, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.win ? " won" : " lost"));
    Logged([&] {
      stage->DispatchMessage(169, std::string{100, static_cast<char>(c.kind), 1, 1});
      stage->DispatchMessage(169, std::string("\xb4\x34\x12\x02\x00\x00\x00", 7));
    });
    ASSERT_EQ(scene->FGameNo, 63);
    TMorv_Paper* g = Game<TMorv_Paper>();
    ASSERT_NE(g, nullptr);
    PastReady();
    if (c.win) {
      for (int sheet = 0; sheet < 10; ++sheet) {
        const int32_t d = g->FBandTop - 7 - g->FMarkerY;
        Cut(d <= 0 ? 1 : static_cast<uint32_t>((d * 100 + 55) / 56));
        ASSERT_FALSE(g->FLost) << sheet;
      }
    } else {
      Cut(1);  // above the band
      ASSERT_TRUE(g->FLost);
    }
    for (int n = 0; n < 500 && Running(); ++n) Frame();
    ASSERT_FALSE(Running());
    const std::vector<std::string> sent = Sent();
    const auto reports = std::count_if(sent.begin(), sent.end(),
                                       [](const std::string& b) { return b.rfind("1|", 0) == 0; });
    if (c.report) {
      EXPECT_EQ(reports, 1);
      EXPECT_NE(std::find(sent.begin(), sent.end(), *c.report), sent.end());
    } else {
      EXPECT_EQ(reports, 0);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
