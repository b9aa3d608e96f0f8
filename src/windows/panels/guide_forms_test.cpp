#include "windows/panels/guide_forms.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "windows/command/command_form.h"
#include "windows/hud/sys_form.h"

namespace {

class GuideWindows : public GameStageFixture {
 protected:
  Tqel_NewInfoForm& Guide() {
    if (!qel_NewInfoForm) OpenGuideWindow();
    return *qel_NewInfoForm;
  }
  // A click on the window as the window manager hands it over.
  void Click(Tqel_NewInfoForm& g, int32_t x, int32_t y) { g.MouseDown(0, x, y); }
};

TEST_F(GuideWindows, PageNamesOfEveryTopic) {
  const char* plain[] = {"n001_1", "n201",   "n003_1", "n004_1", "n005_1", "n006_1", "n007_1",
                         "n008_1", "n009_1", "n010_1", "n011_1", "n012_1", "n013_1"};
  for (int32_t t = 0; t < static_cast<int32_t>(std::size(plain)); ++t) {
    EXPECT_EQ(Tqel_NewInfoForm::TopicPageName(t, 0, false), plain[t]) << t;
    EXPECT_EQ(Tqel_NewInfoForm::TopicPageName(t, 0, true), std::string(plain[t]) + "s") << t;
  }
  EXPECT_EQ(Tqel_NewInfoForm::TopicPageName(2, 2, false), "n003_3");
}

TEST_F(GuideWindows, TheSectsTopicShowsThreePagesThenCloses) {
  Tqel_NewInfoForm& g = Guide();
  // The topic list: the third name, first column of the second row.
  Click(g, 290 + 30, 180 + 25 + 20 + 4);
  EXPECT_EQ(g.FTopic, 2);
  Click(g, 290 + 5, 180 + 5);  // between names: the topic stays
  EXPECT_EQ(g.FTopic, 2);
  Click(g, 290 + 30 + 100 + 63, 180 + 25 + 15);  // the second name's far corner
  EXPECT_EQ(g.FTopic, 1);
  g.FTopic = 2;
  g.OkClick();
  ASSERT_EQ(g.FShowingPage, 1);
  EXPECT_EQ(g.FPage, 0);
  Click(g, 10, 10);
  EXPECT_EQ(g.FPage, 1);
  g.RightMouseDown(0, 700, 500);  // a right click turns the page too
  EXPECT_EQ(g.FPage, 2);
  EXPECT_EQ(g.FShowingPage, 1);
  Click(g, 10, 10);
  EXPECT_EQ(g.FShowingPage, 0);
  EXPECT_EQ(g.FPage, 0) << "the next reading starts again at the first page";
  EXPECT_EQ(g.FTopic, 2);
}

TEST_F(GuideWindows, TheLastTopicClosesTheGuideForTheSectSimulator) {
  Tqel_NewInfoForm& g = Guide();
  g.SetVisible(true);
  // The fourteenth name: second column of the seventh row.
  Click(g, 290 + 30 + 100 + 2, 180 + 25 + 20 * 6 + 4);
  ASSERT_EQ(g.FTopic, Tqel_NewInfoForm::kSimulatorTopic);
  g.OkClick();
  EXPECT_EQ(g.FShowingPage, 0) << "no page is shown for it";
  EXPECT_EQ(g.FClose->Pressed, 1) << "the close button is pressed";
}

TEST_F(GuideWindows, AShownPageTakesTheWholeScreen) {
  Tqel_NewInfoForm& g = Guide();
  g.FTopic = 1;
  g.OkClick();
  g.SetVisible(true);
  qel_MenuHandler->MouseX = 5;
  qel_MenuHandler->MouseY = 590;
  qel_MenuHandler->Hovered = nullptr;
  g.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->Hovered, &g) << "clicks anywhere reach the guide";
  g.RightMouseDown(0, 5, 590);
  EXPECT_EQ(g.FShowingPage, 0) << "a one-page topic closes on the next click";
  qel_MenuHandler->Hovered = nullptr;
  g.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->Hovered, nullptr);
}

TEST_F(GuideWindows, TheMenuAndTheGuideCommandOpenOneWindow) {
  ASSERT_NE(qel_SysForm1, nullptr);
  qel_SysForm1->OpenGuide();
  Tqel_NewInfoForm* first = qel_NewInfoForm;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(first));
  first->FTopic = 7;
  qel_CommandForm->ExecuteNumberedCommand(8006);
  EXPECT_EQ(qel_NewInfoForm, first) << "made once; the topic is remembered";
  EXPECT_EQ(first->FTopic, 7);
}

TEST_F(GuideWindows, TheSignUpBoxIsModalUntilClosedAndForgetsThePassword) {
  Dispatch(169, std::string("\x01", 1) + std::string("acct01\0\0\0\0", 10) + std::string("secret99\0\0", 10));
  ASSERT_NE(qel_JoinRaceForm, nullptr);
  Tqel_JoinRaceForm& box = *qel_JoinRaceForm;
  EXPECT_EQ(box.FAccount->Caption, "acct01");
  EXPECT_EQ(box.FPassword->Caption, "secret99");
  EXPECT_TRUE(qel_MenuHandler->Modal);
  box.CloseClick();
  EXPECT_FALSE(box.Visible);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  EXPECT_EQ(box.FAccount->Caption, "");
  EXPECT_EQ(box.FPassword->Caption, "");
  Dispatch(169, std::string("\x01", 1));  // no texts at all
  EXPECT_EQ(qel_JoinRaceForm, &box) << "one box, made on first use";
  EXPECT_EQ(box.FAccount->Caption, "");
}

}  // namespace
