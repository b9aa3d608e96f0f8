// The child's looks and the stall chooser: ranges and skipped figures, the
// thumbs' ends and snapping, values out of range brought to the nearest
// valid one, the stall figure's sprite codes, and the bytes each OK sends.
#include "windows/panels/dosk_face_off_forms.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "handlers/game_stage_fixture.h"

namespace {


class ChooserFormsTest : public GameStageFixture {
 protected:
  TDosk_FaceOffForm& Child(uint8_t face, uint8_t figure) {
    OpenChildFaceOffForm(face, figure, 2);
    return *qel_ChildFaceOffForm;
  }
  TDosk_FaceOffForm2& Stall() {
    OpenStallFaceOffForm();
    return *qel_StallFaceOffForm;
  }
  // The four arrows' enabled states: prev upper, next upper, prev lower,
  // next lower.
  static std::vector<bool> Arrows(const TDosk_PairChooser& w) {
    return {w.FPrevUpperBtn->Enabled, w.FNextUpperBtn->Enabled, w.FPrevLowerBtn->Enabled,
            w.FNextLowerBtn->Enabled};
  }
};

TEST_F(ChooserFormsTest, ChildLooksKeepTheirRangesAndSkipTheMissingFigures) {
  TDosk_FaceOffForm& w = Child(1, 1);
  EXPECT_EQ(Arrows(w), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  Child(128, 134);
  EXPECT_EQ(Arrows(w), (std::vector<bool>{false, true, true, false}));

  Child(1, 4);
  w.NextFigure();
  EXPECT_EQ(w.FFigure, 6) << "figure 5 is skipped";
  w.PrevFigure();
  EXPECT_EQ(w.FFigure, 4);
  Child(1, 130);
  w.NextFigure();
  EXPECT_EQ(w.FFigure, 132) << "figure 131 is skipped";
  // At an end the arrow changes nothing.
  Child(4, 8);
  w.NextFace();
  w.NextFigure();
  EXPECT_EQ(w.FFace, 4);
  EXPECT_EQ(w.FFigure, 8);
  w.PrevFace();
  EXPECT_EQ(w.FFace, 3);
  EXPECT_EQ(Arrows(w), (std::vector<bool>{true, true, true, false}));
}

TEST_F(ChooserFormsTest, ChildThumbsGiveTheEndsAndSnapOnRelease) {
  TDosk_FaceOffForm& w = Child(2, 1);
  w.FFaceThumb->MoveTo(500);
  EXPECT_EQ(w.FFace, 4) << "the right end of a male face";
  EXPECT_FALSE(w.FNextFaceBtn->Enabled);
  w.PlaceFaceThumb();
  EXPECT_EQ(w.FFaceThumb->Left, 138);
  Child(130, 128);
  w.FFaceThumb->MoveTo(500);
  EXPECT_EQ(w.FFace, 132) << "the right end of a female face";
  w.FFaceThumb->MoveTo(0);
  EXPECT_EQ(w.FFace, 128);
  // The figure thumb at the place of 5 shows 4 and snaps to 4's place.
  Child(1, 1);
  w.FFigureThumb->MoveTo(248 + 51 * 4 / 7 + 1);
  EXPECT_EQ(w.FFigure, 4);
  w.PlaceFigureThumb();
  EXPECT_EQ(w.FFigureThumb->Left, 248 + 51 * 3 / 7);
}

TEST_F(ChooserFormsTest, ChildValuesOutsideTheRangesTakeTheNearestValidOne) {
  struct TCase {
    uint8_t face, figure, wantFace, wantFigure;
  } cases[] = {
      {0, 0, 1, 1},         {9, 5, 4, 4},   {120, 131, 128, 130},
      {200, 255, 132, 134}, {66, 68, 4, 8}, {67, 69, 128, 128},
  };
  for (const TCase& c : cases) {
    TDosk_FaceOffForm& w = Child(c.face, c.figure);
    EXPECT_EQ(w.FFace, c.wantFace) << int(c.face);
    EXPECT_EQ(w.FFigure, c.wantFigure) << int(c.figure);
    EXPECT_GE(w.FFaceThumb->Left, 87);
    EXPECT_LE(w.FFaceThumb->Left, 138);
  }
}

TEST_F(ChooserFormsTest, ChildOkSendsTheFigureTheFaceAndTypeTwo) {
  TDosk_FaceOffForm& w = Child(2, 6);
  Sent();
  w.FOKBtn->OnPress();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& body = sent[0];
  ASSERT_EQ(body.size(), 9u);
  EXPECT_EQ(body.substr(0, 3), testsupport::B({0x91, 0x06, 0x02}));
  EXPECT_EQ(body[8], 0x02);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  // Cancel sends nothing; the window stays for the next use.
  Child(1, 1).FCancelBtn->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_ChildFaceOffForm, &w);
}

TEST_F(ChooserFormsTest, StallArrowsThumbsAndSprites) {
  TDosk_FaceOffForm2& w = Stall();
  EXPECT_EQ(w.Left, 250);
  EXPECT_EQ(Arrows(w), (std::vector<bool>{false, true, false, true}));
  for (int i = 0; i < 9; ++i) w.FNextCarpetBtn->OnPress();
  EXPECT_EQ(w.FCarpet, 10);
  EXPECT_FALSE(w.FNextCarpetBtn->Enabled) << "disabled by the ninth press";
  w.NextCarpet();
  EXPECT_EQ(w.FCarpet, 10);
  w.FCarpetThumb->MoveTo(0);
  EXPECT_EQ(w.FCarpet, 1);
  w.FCarpetThumb->MoveTo(500);
  EXPECT_EQ(w.FCarpet, 10);
  w.FCarpetThumb->MoveTo(110);
  w.PlaceCarpetThumb();
  EXPECT_EQ(w.FCarpetThumb->Left, 87 + 51 * (w.FCarpet - 1) / 9);
  for (auto [figure, sprite] : {std::pair{1, 11}, {8, 18}, {9, 138}, {16, 145}, {0, 0}, {17, 0}})
    EXPECT_EQ(TDosk_FaceOffForm2::SpriteOfFigure(static_cast<uint8_t>(figure)), sprite) << figure;
}

TEST_F(ChooserFormsTest, StallOkSendsCarpetAndFigure) {
  TDosk_FaceOffForm2& w = Stall();
  w.FCarpet = 3;
  w.FFigure = 12;
  Sent();
  w.FOKBtn->OnPress();
  EXPECT_EQ(Sent(), (std::vector<std::string>{testsupport::B({0xA0, 0x2D, 0x03, 0x0C})}));
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  // The next stall starts again at 1 and 1.
  Stall();
  EXPECT_EQ(w.FCarpet, 1);
  EXPECT_EQ(w.FFigure, 1);
}

}  // namespace
