// The child's looks and the stall chooser as the player sees them, side by
// side in "chooser_windows.bmp" (the working folder): the frame, the
// portrait or carpet at (65, 142) and the animated figure under (285, 238),
// the stall's title. Checked on pixels against the pictures themselves.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/caches/qel_cache_pic_db.h"
#include "tests/support/bmp_writer.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "windows/dialogs/figure_preview_test_support.h"

namespace {

std::vector<sampledata::UiPicture> ChooserTestPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::AppearancePictures();
  for (auto* more :
       {&sampledata::RoleFormPictures, &sampledata::DemoMenuPictures, &sampledata::ChooserPictures})
    for (auto& p : more()) all.push_back(std::move(p));
  return all;
}

// The pixels of picture pic drawn with its top-left at (x, y) that match
// the picture (its colour key left out).
int ChooserMatching(const plat::Surface& s, int32_t pic, int32_t x, int32_t y, int32_t w,
                    int32_t h) {
  int n = 0;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) {
      const uint16_t want = qel_CachePicDB->PixelAt(pic, i, j);
      n += want != 0 && s.PixelAt(x + i, y + j) == want;
    }
  return n;
}

TEST(ChooserWindowsPicture, PortraitOrCarpetAndFigureAtTheirPlaces) {
  FigurePreviewScreen screen(ChooserTestPictures(), 2);
  plat::Surface& back = screen.back;
  auto shoot = [&](int k) { screen.shoot(k); };
  auto ChooserChanged = [&](const plat::Surface&, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            uint16_t under) { return screen.Changed(x0, y0, x1, y1, under); };

  // 0: a daughter's looks, face 130 (the female set's third portrait) and
  // figure 133, a few steps into the animation.
  OpenChildFaceOffForm(130, 133, 2);
  ASSERT_NE(qel_ChildFaceOffForm, nullptr);
  for (int i = 0; i < 4; ++i) {
    qel_NowTime += 101;
    shoot(0);
  }
  const TDosk_FaceOffForm& face = *qel_ChildFaceOffForm;
  EXPECT_EQ(face.FFrame, 4);
  EXPECT_NE(back.PixelAt(face.Left + 5, face.Top + 5), FigurePreviewScreen::kBack) << "cfc001";
  const int32_t portrait = qel_CachePicDB->PortraitPic(1, 0, 3);
  ASSERT_GE(portrait, 0);
  EXPECT_GT(ChooserMatching(back, portrait, face.Left + 65, face.Top + 142, 40, 40), 1000)
      << "female portrait 3";
  EXPECT_GT(ChooserChanged(back, face.Left + 245, face.Top + 130, face.Left + 325, face.Top + 250,
                           back.PixelAt(face.Left + 220, face.Top + 125)),
            400)
      << "the figure";

  screen.manager.QueueHide(qel_ChildFaceOffForm);
  // 1: the stall, carpet 10 and figure 9 (the merchant sprite 138).
  OpenStallFaceOffForm();
  ASSERT_NE(qel_StallFaceOffForm, nullptr);
  TDosk_FaceOffForm2& stall = *qel_StallFaceOffForm;
  for (int i = 0; i < 9; ++i) stall.NextCarpet();
  for (int i = 0; i < 8; ++i) stall.NextFigure();
  for (int i = 0; i < 3; ++i) {
    qel_NowTime += 101;
    shoot(1);
  }
  EXPECT_GT(ChooserMatching(back, stall.FCarpetPics[9], stall.Left + 65, stall.Top + 142, 64, 48),
            2000)
      << "Venda10";
  EXPECT_GT(ChooserChanged(back, stall.Left + 100, stall.Top + 46, stall.Left + 340, stall.Top + 72,
                           back.PixelAt(stall.Left + 98, stall.Top + 44)),
            200)
      << "the title";
  EXPECT_GT(ChooserChanged(back, stall.Left + 245, stall.Top + 130, stall.Left + 325,
                           stall.Top + 250, back.PixelAt(stall.Left + 220, stall.Top + 125)),
            400)
      << "the keeper's figure";

  EXPECT_TRUE(testsupport::WriteBmp565("chooser_windows.bmp", screen.gallery));
  FreeChooserForms();
}

}  // namespace
