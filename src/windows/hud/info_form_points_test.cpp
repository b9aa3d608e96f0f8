// The status window's resistance page and growth-weapon lines, drawn with
// the fixture fonts (each glyph spells its byte) on the screen, the points
// the server's activity message sets, and the point taken back.
#include <gtest/gtest.h>

#include <string>

#include "app/stage_ctrl.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/hud/info_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF;

class InfoPointsTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_InfoForm1, nullptr);
    saved_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    qel_BackSurface = saved_;
    GameStageFixture::TearDown();
  }
  Tqel_InfoForm& W() { return *qel_InfoForm1; }
  Tqel_Role& R() { return *qel_Role1; }
  void ShowPage(int32_t page) {
    W().SetVisible(true);
    W().FPage = page;
    W().ShowPage();
    back_.Fill(0);
    W().Paint();
  }
  // The half-width text drawn from (x, y), read back glyph by glyph.
  std::string TextAt(int32_t x, int32_t y, uint16_t colour, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
      const int c = texttest::SmallHalfAt(back_, x + 8 * static_cast<int32_t>(i), y, colour);
      if (c < 0) break;
      out += static_cast<char>(c);
    }
    return out;
  }
  std::string Question() const {
    return qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text : std::string();
  }

  texttest::FixtureFonts fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* saved_ = nullptr;
};

TEST_F(InfoPointsTest, TheActivityMessageSetsThePointsAndThePageDrawsThem) {
  qel_StageCtrl->DispatchMessage(50, testsupport::B({43, 3, 0, 80, 1, 12}));
  qel_StageCtrl->DispatchMessage(50, testsupport::B({44, 0x11, 0x00}));
  EXPECT_EQ(R().FResistPoints, (std::array<uint8_t, 5>{3, 0, 80, 1, 12}));
  EXPECT_EQ(R().FFreePoints, 17);
  // A body that ends early raises and stores nothing.
  EXPECT_ANY_THROW(qel_StageCtrl->DispatchMessage(50, testsupport::B({43, 9, 9})));
  EXPECT_EQ(R().FResistPoints[0], 3);

  for (uint8_t third : {0, 1}) {
    R().FThirdTurnDone = third;
    ShowPage(4);
    EXPECT_EQ(TextAt(510, 175 + 20 * 1, kWhite, 3), "3");
    EXPECT_EQ(TextAt(510, 175 + 20 * 3, kWhite, 3), "80");
    EXPECT_EQ(TextAt(506, 350, kWhite, 3), "17");
    EXPECT_EQ(TextAt(530, 350, kYellow, 4), third ? "/250" : "/210");
    EXPECT_EQ(TextAt(380, 335, kYellow, 3), "---");
    EXPECT_NE(texttest::SmallFullAt(back_, 380, 195, kYellow), -1) << "the first resistance name";
  }
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(W().FPointButtons[static_cast<size_t>(i)]->Visible);
  EXPECT_TRUE(W().FChrome.Prev->Visible);
  EXPECT_TRUE(W().FChrome.Next->Visible);
  // Other pages draw none of it.
  ShowPage(5);
  EXPECT_EQ(TextAt(530, 350, kYellow, 4), "");
}

TEST_F(InfoPointsTest, AResistanceButtonAsksAndTakesAPointBack) {
  R().FResistPoints = {0, 4, 0, 0, 0};
  ShowPage(4);
  W().FPointButtons[1]->MouseDown(0, 0, 0);  // no points: nothing asked
  EXPECT_EQ(Question(), "");
  W().FPointButtons[2]->MouseDown(0, 0, 0);
  EXPECT_EQ(Question(), plat::Utf8ToGbk("确定扣除「抗混乱」属性的点数"));
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  W().FPointButtons[2]->MouseDown(0, 0, 0);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::B({0x31, 0x1D, 0x02})});
}

TEST_F(InfoPointsTest, GrowthWeaponLinesFollowTheSectAndShowTheButtonWithPoints) {
  R().FWorn[6] = WornEntry{15903, 0x0222, 100, 0};
  TWeaponAttributeRecord& other = qel_StageCtrl->FWeaponAttributes[0];
  other = TWeaponAttributeRecord{};
  other.Id = 0x0111;
  TWeaponAttributeRecord& held = qel_StageCtrl->FWeaponAttributes[2];
  held = TWeaponAttributeRecord{};
  held.Id = 0x0222;
  held.FreePoints = 2;
  held.Proficiency = 345;
  struct Case {
    uint16_t sect;
    int32_t d;
  } cases[] = {{12, 0}, {0, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sect);
    R().SetFactionId(c.sect);
    ShowPage(3);
    EXPECT_EQ(TextAt(458, 302 + c.d, kWhite, 3), "345");
    EXPECT_EQ(TextAt(458, 319 + c.d, kWhite, 3), "2");
    EXPECT_NE(texttest::SmallFullAt(back_, 368, 302 + c.d, kYellow), -1);
    EXPECT_TRUE(W().FCompanionButton->Visible);
    EXPECT_EQ(W().FCompanionButton->ClickTag, 0x0222);
  }
  EXPECT_EQ(W().FCompanionButton->Top, 307) << "moved down without a sect";
  held.FreePoints = 0;
  ShowPage(3);
  EXPECT_FALSE(W().FCompanionButton->Visible);
  EXPECT_EQ(TextAt(458, 319 + 17, kWhite, 3), "0");
  // Another weapon in hand draws nothing.
  R().FWorn[6].ItemCode = 15907;
  ShowPage(3);
  EXPECT_EQ(TextAt(458, 302 + 17, kWhite, 3), "");
}

}  // namespace
