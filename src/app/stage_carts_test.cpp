// The game stage's two coach buttons: shown with the alight caption when
// the own role sits inside a coach, and what their presses do.
#include <vector>

#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/vehicles/carts.h"

namespace {

class StageCartButtonsTest : public GameStageFixture {
 protected:
  // The coach buttons the window manager holds, in the order registered.
  std::vector<TMorv_CartButton*> Buttons() const {
    std::vector<TMorv_CartButton*> out;
    for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i)
      if (auto* b = dynamic_cast<TMorv_CartButton*>(qel_MenuHandler->Windows.Items(i)))
        out.push_back(b);
    return out;
  }
};

TEST_F(StageCartButtonsTest, TheInsideViewButtonsShowHideAndLeaveTheInsideView) {
  std::vector<TMorv_CartButton*> b = Buttons();
  ASSERT_EQ(b.size(), 2u);
  const plat::TRect view = b[0]->GetBounds(), alight = b[1]->GetBounds();
  EXPECT_EQ(view.Left, 345);
  EXPECT_EQ(view.Top, 20);
  EXPECT_EQ(view.Right - view.Left, 36);
  EXPECT_EQ(alight.Left, 390);
  EXPECT_EQ(b[0]->Caption, plat::Utf8ToGbk("切换内外"));
  EXPECT_FALSE(b[0]->Visible);
  EXPECT_FALSE(b[1]->Visible);

  // The coach manager shows them when the own role sits inside a ferry.
  CartStage().ShowCartButtons(plat::Utf8ToGbk("下船"));
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(b[0]->Visible);
  EXPECT_TRUE(b[1]->Visible);
  EXPECT_EQ(b[1]->Caption, plat::Utf8ToGbk("下船"));

  // The view button leaves the inside view and both go.
  ASSERT_NE(qel_CartManager, nullptr);
  qel_CartManager->FInsideView = true;
  qel_NowTime += 1000;
  b[0]->MouseDown(TShiftState{}, 350, 25);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_CartManager->FInsideView);
  EXPECT_FALSE(b[0]->Visible);
  EXPECT_FALSE(b[1]->Visible);

  // Outside the inside view the alight button asks nothing.
  qel_NowTime += 1000;
  b[1]->MouseDown(TShiftState{}, 395, 25);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
