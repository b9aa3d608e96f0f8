// The ferry passenger's panel: opened and closed through the stage's cart
// service as the ferries ask, its fixed figures, command buttons that only
// hint, the channel button's steps mirrored on the control bar, and the
// position pop-up after the first 400 ms of hover and at once afterwards.
#include "features/sea/boat_menu_temp.h"

#include <gtest/gtest.h>

#include "features/sea/sea_fixture.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/text/qel_editor.h"
#include "windows/chat/talker_pop.h"
#include "windows/hud/control_form.h"
#include "world/vehicles/carts.h"
#include "gui/qel_back_surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

class FerryPanel : public SeaFixture {
 protected:
  void TearDown() override {
    TMorv_BoatMenuTemp::Close();
    SeaFixture::TearDown();
  }
  void PaintAt(int32_t x, int32_t y) {
    qel_MenuHandler->MouseX = x;
    qel_MenuHandler->MouseY = y;
    qel_BoatMenuTemp->PaintAndHitTest(*qel_MenuHandler);
  }
};

TEST_F(FerryPanel, TheFerriesOpenAndCloseItThroughTheStage) {
  EXPECT_FALSE(CartStage().SailingPanelExists());
  CartStage().OpenSailingPanel();
  ASSERT_TRUE(CartStage().SailingPanelExists());
  ASSERT_NE(qel_BoatMenuTemp, nullptr);
  EXPECT_EQ(qel_BoatMenuTemp->Top, 442);
  EXPECT_EQ(qel_MenuHandler->Focused, qel_BoatMenuTemp);
  TMorv_BoatMenuTemp* first = qel_BoatMenuTemp;
  CartStage().OpenSailingPanel();
  EXPECT_EQ(qel_BoatMenuTemp, first) << "at most one";
  CartStage().CloseSailingPanel();
  EXPECT_FALSE(CartStage().SailingPanelExists());
  qel_MenuHandler->ProcessQueues();
}

TEST_F(FerryPanel, CommandButtonsOnlyHintAndTheChannelStepsShowOnTheBar) {
  CartStage().OpenSailingPanel();
  TMorv_BoatMenuTemp& p = *qel_BoatMenuTemp;
  Sent();
  for (int n = 1; n <= 8; ++n) {
    Tqel_AddButton* b = p.FCommandButtons[static_cast<size_t>(n)];
    ASSERT_NE(b, nullptr);
    b->MouseDown(TShiftState{}, b->Left + 2, b->Top + 2);
    b->MouseUp(TShiftState{}, b->Left + 2, b->Top + 2);
  }
  EXPECT_TRUE(Sent().empty()) << "a passenger commands nothing";
  ASSERT_NE(qel_ControlForm, nullptr);
  p.SetChannel(0);
  std::vector<int> steps;
  for (int i = 0; i < 8; ++i) {
    p.FChannelButton->MouseDown(TShiftState{}, 1, 1);
    steps.push_back(p.FChannelButton->FChannel);
  }
  EXPECT_EQ(steps, std::vector<int>({1, 2, 3, 4, 5, 6, 0, 1}));
  const auto* bar = dynamic_cast<Tqel_DlgButton*>(qel_ControlForm->FChannelButton);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->FChannel, 1) << "the bar shows the same";
}

// The whisper row of the panel's channel pop-up opens the partner window
// empty; another row leaves its text.
TEST_F(FerryPanel, TheWhisperChannelFromThePopupOpensThePartnerWindowEmpty) {
  CartStage().OpenSailingPanel();
  TMorv_BoatMenuTemp& p = *qel_BoatMenuTemp;
  ASSERT_NE(qel_SelectTalkerForm, nullptr);
  ASSERT_NE(p.FChannelPop, nullptr);
  TMorv_ChannelPop& pop = *p.FChannelPop;
  const auto pick = [&](int32_t row) {
    qel_SelectTalkerForm->FEditor->SetText("old");
    pop.MouseDown(TShiftState{}, pop.Left + 20, pop.Top + 14 + 18 * row + 2);
    EXPECT_EQ(p.FChannelButton->FChannel, row);
    return qel_SelectTalkerForm->FEditor->Text;
  };
  EXPECT_EQ(pick(2), "old");
  EXPECT_EQ(pick(1), "");
}

TEST_F(FerryPanel, ThePositionPopupAfterTheFirstHoverAndAtOnceLater) {
  Map(9803);
  CartStage().OpenSailingPanel();
  TMorv_BoatMenuTemp& p = *qel_BoatMenuTemp;
  qel_NowTime = 100000;
  PaintAt(510, 485);
  EXPECT_NE(qel_MenuHandler->Popup, p.FWorkerPop);
  qel_NowTime += 400;
  PaintAt(510, 485);
  EXPECT_NE(qel_MenuHandler->Popup, p.FWorkerPop) << "not before 400 ms";
  qel_NowTime += 1;
  PaintAt(510, 485);
  EXPECT_EQ(qel_MenuHandler->Popup, p.FWorkerPop);
  EXPECT_EQ(p.FPositionText, GetSeaAreaName(9803));
  EXPECT_EQ(p.FWorkerPop->FMode, TMorv_WorkerPop::kPosition);
  qel_MenuHandler->Popup = nullptr;
  qel_NowTime += 60000;
  PaintAt(100, 100);
  PaintAt(510, 485);
  EXPECT_EQ(qel_MenuHandler->Popup, p.FWorkerPop) << "armed once, never cleared";
}

// The ferry's fixed figures on pixels: both bars drawn full, 69 pixels of
// "seaf45", and the dial's place covered by the sheet's blank dial.
TEST_F(FerryPanel, BothBarsAreDrawnFullAndTheDialIsBlank) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("seaf45", 150, 240, 0x07E0)});
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  CartStage().OpenSailingPanel();
  TMorv_BoatMenuTemp& p = *qel_BoatMenuTemp;
  back.Fill(0);
  PaintAt(0, 0);
  const int32_t L = p.Left, T = p.Top;
  for (const int32_t barX : {712, 592}) {
    SCOPED_TRACE(barX);
    EXPECT_EQ(back.PixelAt(L + barX, T + 142), 0x07E0);
    EXPECT_EQ(back.PixelAt(L + barX + 68, T + 148), 0x07E0) << "the bar's last column";
    EXPECT_EQ(back.PixelAt(L + barX + 69, T + 145), 0) << "69 pixels wide";
    EXPECT_EQ(back.PixelAt(L + barX + 10, T + 149), 0) << "7 pixels high";
  }
  EXPECT_EQ(back.PixelAt(L + 358, T + 33), 0x07E0);
  EXPECT_EQ(back.PixelAt(L + 358 + 74, T + 33 + 76), 0x07E0);
  qel_BackSurface = before;
}

}  // namespace
