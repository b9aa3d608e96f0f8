// The nursery's visiting window, opened the way the game opens it: the
// nursery list's line asks (child request 6), message 191/67 answers with
// the children and 191/84 with their last visits.
#include "features/social/children/view_child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <memory>

#include "foundation/files/resource_paths.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/child_lists.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

std::string NvtNurseryG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string NvtShort16(const std::string& t) {
  std::string s(17, '\0');
  s[0] = static_cast<char>(t.size());
  s.replace(1, std::min<size_t>(t.size(), 16), t.substr(0, 16));
  return s;
}

struct NvtKid {
  uint16_t number;
  uint8_t sex, stage, takenBack, fatherIntimacy, motherIntimacy;
  std::string name;
  uint8_t guardian = 1;
};

// 191/67: a count, then 63-byte records as the message's table lays out.
std::string NvtChildrenBody(const std::vector<NvtKid>& kids, int count = -1) {
  testsupport::Bytes b;
  b.u8(67).u8(count < 0 ? static_cast<uint32_t>(kids.size()) : static_cast<uint32_t>(count));
  for (const NvtKid& k : kids) {
    b.u16(k.number).u8(k.guardian).u8(k.sex).u8(k.stage).u8(k.takenBack).u32(1000);
    b.raw(NvtShort16(k.name)).raw(NvtShort16("Dad")).raw(NvtShort16("Mum"));
    b.u8(k.fatherIntimacy).u8(k.motherIntimacy);
  }
  return b.s;
}

std::string NvtVisitsBody(uint16_t number, double father, double mother) {
  std::string b{static_cast<char>(84), 1};
  b += static_cast<char>(number & 0xFF);
  b += static_cast<char>(number >> 8);
  b.append(reinterpret_cast<const char*>(&father), 8);
  b.append(reinterpret_cast<const char*>(&mother), 8);
  return b;
}

class NurseryVisit : public ChoiceListsFixture {
 protected:
  // The nursery list's line 1 (visit) or 2 (take back), then the answer.
  void Ask(int32_t line, const std::string& answer) {
    ChildTakeChoice(List(), line);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 06"});
    Dispatch(191, answer);
  }
};

TEST_F(NurseryVisit, GrownUpChildrenStayOnlyWhileAParentIsNotCloseAndShowAsStageFour) {
  Ask(1, NvtChildrenBody({{5, 1, 5, 0, 16, 16, "Gone"}, {6, 2, 5, 0, 16, 10, "Stays"}}));
  ASSERT_NE(qel_ViewChild, nullptr);
  TMorv_ViewChild& w = *qel_ViewChild;
  ASSERT_EQ(w.FChildren.size(), 1u);
  EXPECT_EQ(w.FChildren[0].Name, "Stays");
  EXPECT_EQ(w.FChildren[0].Stage, 4);
  EXPECT_EQ(w.FSprite, 10596);
  EXPECT_EQ(w.FSpeech, NvtNurseryG("我是一个乖乖女"));
  EXPECT_FALSE(w.FPrev->Visible);
  EXPECT_FALSE(w.FNext->Visible);
  EXPECT_EQ(w.FFatherIntimacy, "100 %");
  EXPECT_EQ(w.FMotherIntimacy, "62 %");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_ViewChild);
}

TEST_F(NurseryVisit, ArrowsWalkTheChildrenAndVisitsFillTheirTimes) {
  Ask(1, NvtChildrenBody({{1, 1, 1, 0, 8, 0, "Bao"}, {2, 2, 3, 0, 0, 0, "Hua"}}));
  ASSERT_NE(qel_ViewChild, nullptr);
  TMorv_ViewChild& w = *qel_ViewChild;
  EXPECT_EQ(w.FSprite, 10590);
  EXPECT_EQ(w.FX, 120);
  EXPECT_EQ(w.FY, 260);
  EXPECT_EQ(w.FFatherIntimacy, "50 %");
  EXPECT_TRUE(w.FFatherVisit.empty());
  Dispatch(191, NvtVisitsBody(1, 0.5, 2.5));
  EXPECT_EQ(w.FFatherVisit, NvtNurseryG("没有探视过"));
  EXPECT_EQ(w.FMotherVisit, "1900/1/1,12:00");
  EXPECT_TRUE(w.FNext->Visible);
  w.NextChild();
  EXPECT_EQ(w.FIndex, 1);
  EXPECT_EQ(w.FSprite, 10595);
  EXPECT_TRUE(w.FFatherVisit.empty());
  EXPECT_FALSE(w.FNext->Visible);
  EXPECT_TRUE(w.FPrev->Visible);
  w.PreviousChild();
  EXPECT_EQ(w.FIndex, 0);
  EXPECT_FALSE(w.FPrev->Visible);
}

// The last visits as the window shows them: the time is cut to the
// minute, never rounded up into the next minute or hour.
TEST_F(NurseryVisit, VisitTimesShowTheDayAndTheMinuteTheyBegan) {
  Ask(1, NvtChildrenBody({{1, 1, 1, 0, 8, 0, "Bao"}}));
  ASSERT_NE(qel_ViewChild, nullptr);
  const struct {
    double days;
    const char* text;
  } cases[] = {
      {0.5, "没有探视过"},
      {0.0, "没有探视过"},
      {1.0, "1899/12/31,00:00"},
      {2.5, "1900/1/1,12:00"},
      {2.0 + (10 * 3600 + 59 * 60 + 50) / 86400.0, "1900/1/1,10:59"},
      {2.0 + (86400 - 20) / 86400.0, "1900/1/1,23:59"},
      {38838.0 + 20.0 / 24, "2006/5/1,20:00"},
  };
  for (const auto& c : cases) {
    Dispatch(191, NvtVisitsBody(1, c.days, c.days));
    EXPECT_EQ(qel_ViewChild->FFatherVisit, NvtNurseryG(c.text)) << c.days;
    EXPECT_EQ(qel_ViewChild->FMotherVisit, NvtNurseryG(c.text)) << c.days;
  }
}

// A baby walks five times between the playground's points, then five
// times anywhere, then runs off along its route (the last leg fast),
// stays away five seconds and comes back at its start, pleased.
TEST_F(NurseryVisit, ABabyPlaysRunsOffHidesAndComesBack) {
  Ask(1, NvtChildrenBody({{1, 1, 1, 0, 8, 0, "Bao"}}));
  ASSERT_NE(qel_ViewChild, nullptr);
  TMorv_ViewChild& w = *qel_ViewChild;
  bool fastLeg = false, playgroundOnly = true;
  int steps = 0;
  while (w.FState != 4 && steps < 200000) {
    qel_NowTime += 20;
    w.Paint();
    ++steps;
    if (w.FSpeed == 1500) fastLeg = true;
    // While it plays, each target is one of the six shifted points.
    if (w.FState == 3 && w.FWaypointMoves < 5 && w.FRandomMoves == 0 && !w.FRunAway) {
      bool known = false;
      for (int k = 1; k <= 6; ++k)
        known = known || (w.FWaypoints[static_cast<size_t>(k)][0] == w.FTargetX &&
                          w.FWaypoints[static_cast<size_t>(k)][1] == w.FTargetY);
      playgroundOnly = playgroundOnly && known;
    }
  }
  ASSERT_EQ(w.FState, 4) << "it ran off";
  EXPECT_TRUE(playgroundOnly);
  EXPECT_TRUE(w.FHidden);
  EXPECT_TRUE(fastLeg) << "the third leg at speed 1500";
  EXPECT_EQ(w.FWaypointMoves, 5);
  EXPECT_EQ(w.FRunStep, 4);
  qel_NowTime += 5000;
  w.Paint();
  EXPECT_EQ(w.FState, 4) << "not before five seconds";
  qel_NowTime += 1;
  w.Paint();
  EXPECT_EQ(w.FState, 3);
  EXPECT_FALSE(w.FHidden);
  EXPECT_EQ(w.FStartX, 120);
  EXPECT_EQ(w.FStartY, 260);
  EXPECT_EQ(w.FSpeed, 100);
  EXPECT_TRUE(w.FBubble);
  EXPECT_EQ(w.FSpeech, NvtNurseryG("好好玩..."));
}

TEST_F(NurseryVisit, AStageThreeGirlSpinsAFewTurnsThenTiresAndSaysSo) {
  Ask(1, NvtChildrenBody({{2, 2, 3, 0, 0, 0, "Hua"}}));
  ASSERT_NE(qel_ViewChild, nullptr);
  TMorv_ViewChild& w = *qel_ViewChild;
  int steps = 0;
  while (w.FState == 1 && steps < 5 * 8 + 1) {
    qel_NowTime += 801;
    w.Tick();
    ++steps;
  }
  EXPECT_EQ(w.FState, 5);
  EXPECT_EQ(steps % 8, 0);
  EXPECT_LE(steps, 40);
  EXPECT_EQ(w.FPose, 2);
  EXPECT_TRUE(w.FBubble);
  EXPECT_EQ(w.FSpeech, NvtNurseryG("转得好累，不想转啦！"));
  qel_NowTime += 3001;
  w.Tick();
  EXPECT_FALSE(w.FBubble);
}

TEST_F(NurseryVisit, TakingBackListsTheGrownUpChildrenMarkedAndEmptyListsSaySo) {
  Ask(2, NvtChildrenBody({{1, 1, 2, 0, 0, 0, "Small"},
                          {7, 1, 5, 1, 0, 0, "Back@#@"},
                          {8, 2, 5, 0, 0, 0, "Home"}}));
  EXPECT_EQ(qel_ViewChild, nullptr);
  ASSERT_EQ(List().FLines.size(), 2u);
  EXPECT_EQ(List().FLines[0], "Back@#@");
  EXPECT_EQ(List().FLineData, (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{7, 8}));
  Ask(2, NvtChildrenBody({{1, 1, 2, 0, 0, 0, "Small"}}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{NvtNurseryG("目前没有成年小孩可以领回")});
  Ask(1, NvtChildrenBody({}, 3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{NvtNurseryG("目前没有未成年小孩可以探视")});
  EXPECT_EQ(qel_ViewChild, nullptr);
}

TEST_F(NurseryVisit, ShortRecordsAreDroppedAndStrangeBytesKeptInRange) {
  std::string body = NvtChildrenBody(
      {{1, 9, 0, 0, 0, 0, "A name far longer than sixteen"}, {2, 1, 1, 0, 0, 0, "Cut"}});
  body.resize(body.size() - 5);
  Ask(1, body);
  ASSERT_NE(qel_ViewChild, nullptr);
  ASSERT_EQ(qel_ViewChild->FChildren.size(), 1u);
  const TNurseryChild& c = qel_ViewChild->FChildren[0];
  EXPECT_EQ(c.Name, "A name far longe");
  EXPECT_EQ(c.Stage, 1);
  EXPECT_EQ(c.Sex, 1);
  EXPECT_EQ(qel_ViewChild->FSprite, 10590);
}

// The child stands at its stage's start in the window's playground: its
// sprite's pixels show round that place, and nothing of it outside.
TEST_F(NurseryVisit, TheChildIsDrawnAtItsStartInThePlayground) {
  testsupport::TempDir sprites;
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, sprites.path());
  const std::string savedShare = qel_SharePath;
  qel_SharePath = sprites.str();
  auto composer = std::make_unique<Tmainrole>();
  composer->SetBudgetsForMemoryClass(0);
  Tmainrole* savedComposer = qel_MainRole;
  qel_MainRole = composer.get();
  plat::Surface back(800, 600);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  // Each stage and sex: the baby, the toddler, the child and the grown-up.
  for (uint8_t stage = 1; stage <= 4; ++stage)
    for (uint8_t sex = 1; sex <= 2; ++sex) {
      Ask(1, NvtChildrenBody({{1, sex, stage, 0, 8, 0, "Bao"}}));
      ASSERT_NE(qel_ViewChild, nullptr);
      TMorv_ViewChild& w = *qel_ViewChild;
      back.Fill(0);
      w.PaintAndHitTest(*qel_MenuHandler);
      const int32_t fx = w.Left + w.FX, fy = w.Top + w.FY;
      int near = 0;
      for (int32_t y = std::max(0, fy - 140); y < fy + 20; ++y)
        for (int32_t x = fx - 60; x < fx + 60; ++x) near += back.PixelAt(x, y) != 0;
      EXPECT_GT(near, 100) << "the child's figure, stage " << int{stage} << " sex " << int{sex};
    }
  qel_BackSurface = savedBack;
  qel_MainRole = savedComposer;
  qel_SharePath = savedShare;
}

// The window steps the figure's frame every 80 ms through a cycle of eight:
// with the sample sprites the child shows on every frame of it, not only on
// the first (a walk of fewer frames left the playground empty most of the
// time on screen).
TEST_F(NurseryVisit, TheChildShowsOnEveryFrameOfItsCycle) {
  testsupport::TempDir sprites;
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, sprites.path());
  const std::string savedShare = qel_SharePath;
  qel_SharePath = sprites.str();
  auto composer = std::make_unique<Tmainrole>();
  composer->SetBudgetsForMemoryClass(0);
  Tmainrole* savedComposer = qel_MainRole;
  qel_MainRole = composer.get();
  plat::Surface back(800, 600);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  for (uint8_t stage : {1, 3}) {
    Ask(1, NvtChildrenBody({{1, 1, stage, 0, 8, 0, "Bao"}}));
    ASSERT_NE(qel_ViewChild, nullptr);
    TMorv_ViewChild& w = *qel_ViewChild;
    std::vector<bool> seen(8, false);
    for (int step = 0; step < 16; ++step) {
      back.Fill(0);
      w.PaintAndHitTest(*qel_MenuHandler);
      const int32_t fx = w.Left + w.FX, fy = w.Top + w.FY;
      int near = 0;
      for (int32_t y = std::max(0, fy - 140); y < fy + 20; ++y)
        for (int32_t x = fx - 60; x < fx + 60; ++x) near += back.PixelAt(x, y) != 0;
      seen[w.FFrame] = true;
      EXPECT_GT(near, 100) << "stage " << int{stage} << " frame " << int{w.FFrame};
      qel_NowTime += 81;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 8) << "stage " << int{stage};
  }
  qel_BackSurface = savedBack;
  qel_MainRole = savedComposer;
  qel_SharePath = savedShare;
}

}  // namespace
