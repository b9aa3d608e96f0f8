// The scripted duel event's role choice as its NPCs open it: a team's
// recruiter (event service 38) with the page arrows and a role of page 2,
// and the duel (NPC service 123) with its two roles and its refusal while
// in a team.
#include "features/events/eminent_fight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/hosts/effect_host_answers.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/effects/npc_services.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/ui_pic_cache.h"
#include "world/role/role.h"

namespace {

std::string EfG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class EminentFight : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    InstallEffectHostAnswers();
    // The NPC services turn staff away; the fixture's own id is a staff one.
    qel_Role1->FRoleId = 54321;
    const uint16_t grey = sampledata::Rgb565(90, 90, 90);
    pictures_ = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{sampledata::SolidPicture("merc02", 599, 422, grey),
                                           sampledata::SolidPicture("map013", 25, 25, grey),
                                           sampledata::SolidPicture("map014", 25, 25, grey),
                                           sampledata::SolidPicture("saf001", 56, 30, grey),
                                           sampledata::SolidPicture("saf002", 56, 30, grey)},
        4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    FreeEminentFight();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
  }
  void Recruiter(int32_t team) {
    TPelk_Effect service;
    service.FType = 27;
    service.FValueA = 38;
    service.FValueB = team;
    qel_SceneCtrl->RunEventServiceEffect(service, nullptr);
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Click(int32_t x, int32_t y) {
    qel_NowTime += 600;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  void ClickOn(const Tqel_GrBasic& control) {
    const TRect r = control.ScreenRect();
    Click(r.Left + 5, r.Top + 5);
  }
  std::vector<std::string> NoticesSince(size_t mark) const {
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// Row i at y = 140 + 25 i from x = 180 on the window at (100, 60).
int32_t EfRowY(int i) {
  return 140 + 25 * i + 5;
}

TEST_F(EminentFight, ATeamsRecruiterSendsTheChosenRoleAndTeam) {
  Recruiter(2);
  ASSERT_NE(EminentFight_SelectNpc1, nullptr);
  TEminentFight_SelectNpc& w = *EminentFight_SelectNpc1;
  Recruiter(1);
  EXPECT_EQ(w.FGroup, 2) << "a second opening is ignored";
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  Click(645, 145);
  EXPECT_EQ(w.FPage, 3);
  Click(185, EfRowY(3));
  EXPECT_EQ(w.FSelected, 21) << "page 3 has three rows";
  Click(645, 385);
  Click(645, 385);
  EXPECT_EQ(w.FPage, 2);
  Click(185, EfRowY(5));
  EXPECT_EQ(w.FSelected, 14);
  const size_t mark = Notices().size();
  ClickOn(*w.FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x1A\x0E\x02\x01", 5)});
  EXPECT_EQ(NoticesSince(mark), std::vector<std::string>{EfG("加入了《魔教群雄》")});
  EXPECT_EQ(EminentFight_SelectNpc1, nullptr);
}

TEST_F(EminentFight, TheDuelPlaysOneOfItsTwoRoles) {
  npcsvc::RunService100To236({123});
  ASSERT_NE(EminentFight_SelectNpc1, nullptr);
  TEminentFight_SelectNpc& w = *EminentFight_SelectNpc1;
  EXPECT_EQ(w.FMode, 1);
  EXPECT_EQ(w.FSelected, 22);
  Frame();
  Click(645, 385);
  EXPECT_EQ(w.FPage, 1) << "no pages in the duel";
  Click(185, EfRowY(2));
  EXPECT_EQ(w.FSelected, 23);
  ClickOn(*w.FOkButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x1A\x2A\x01\x02", 5)});
}

// The chosen role's figures are small text (8-pixel cells): "HP:30000" from
// x = 460 and "攻距:5速度:4" (twelve bytes) from x = 530.
TEST_F(EminentFight, TheChosenRolesFiguresAreSmallText) {
  Recruiter(1);
  ASSERT_NE(EminentFight_SelectNpc1, nullptr);
  Frame();
  const auto rightmost = [this](int32_t from, uint16_t colour) {
    int right = -1;
    for (int32_t y = 370; y < 390; ++y)
      for (int32_t x = from; x < 720; ++x)
        if (back_.PixelAt(x, y) == colour) right = std::max(right, static_cast<int>(x));
    return right;
  };
  EXPECT_GT(rightmost(460, 0xFFFF), 460);
  EXPECT_LT(rightmost(460, 0xFFFF), 460 + 8 * 8);
  EXPECT_GT(rightmost(530, 2016), 530);
  EXPECT_LT(rightmost(530, 2016), 530 + 8 * 12);
}

}  // namespace
