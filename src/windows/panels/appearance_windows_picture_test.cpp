// The appearance window and the costume list as the player sees them, each
// on its own 800 x 600 screen of one gallery written as
// "appearance_windows.bmp" in the working folder (the build folder under
// ctest): the portrait and the animated figure of the appearance window,
// and the costume list with a creature entry chosen and previewed. Each
// screen is checked on pixels.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/bmp_writer.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/face_off_form.h"
#include "windows/dialogs/figure_preview_test_support.h"

namespace {

std::vector<sampledata::UiPicture> Pictures() {
  std::vector<sampledata::UiPicture> all = sampledata::AppearancePictures();
  for (auto& p : sampledata::RoleFormPictures()) all.push_back(std::move(p));
  for (auto& p : sampledata::DemoMenuPictures()) all.push_back(std::move(p));
  return all;
}

TEST(AppearanceWindowsGallery, BothWindowsWithTheirPreviews) {
  FigurePreviewScreen screen(Pictures(), 2);
  plat::Surface& back = screen.back;
  Tqel_MenuHandler& manager = screen.manager;
  auto shoot = [&](int k) { screen.shoot(k); };
  auto Changed = [&](const plat::Surface&, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     uint16_t under) { return screen.Changed(x0, y0, x1, y1, under); };

  // 0: the appearance window, face 2 and figure 3, a few steps into its
  // animation.
  OpenFaceOffForm(2, 3, 1);
  ASSERT_NE(qel_FaceOffForm1, nullptr);
  for (int i = 0; i < 4; ++i) {
    qel_NowTime += 101;
    shoot(0);
  }
  const Tzuvy_FaceOffForm& face = *qel_FaceOffForm1;
  EXPECT_NE(back.PixelAt(face.Left + 5, face.Top + 5), FigurePreviewScreen::kBack) << "cfc001";
  EXPECT_GT(Changed(back, face.Left + 65, face.Top + 142, face.Left + 113, face.Top + 190,
                    back.PixelAt(face.Left + 60, face.Top + 137)),
            500)
      << "the portrait";
  EXPECT_GT(Changed(back, face.Left + 245, face.Top + 130, face.Left + 325, face.Top + 250,
                    back.PixelAt(face.Left + 220, face.Top + 125)),
            400)
      << "the figure";
  qel_FaceOffForm1->CloseWindow();
  manager.ProcessQueues();

  // 1: the costume list of the townsfolk, the village child chosen.
  OpenCostumeList(5, 0);
  ASSERT_NE(qel_CutBBInfoForm1, nullptr);
  Tquov_CutBBInfoForm& list = *qel_CutBBInfoForm1;
  list.MouseDown(0, list.Left + 85, list.Top + 80 + 25 * 7 + 4);
  ASSERT_EQ(list.FChoice, 7);
  // One step: the sample creatures walk in two frames.
  qel_NowTime += 151;
  shoot(1);
  EXPECT_EQ(list.FPreviewFrame, 1);
  EXPECT_GT(Changed(back, 80 + list.Left, 100 + list.Top, 140 + list.Left, 310 + list.Top,
                    back.PixelAt(list.Left + 70, list.Top + 100)),
            300)
      << "the names";
  int red = 0;
  for (int32_t y = list.Top + 255; y < list.Top + 271; ++y)
    for (int32_t x = list.Left + 80; x < list.Left + 130; ++x) red += back.PixelAt(x, y) == 0xF800;
  EXPECT_GT(red, 10) << "the chosen entry in red";
  EXPECT_GT(Changed(back, 485, 130, 565, 300, back.PixelAt(list.Left + 350, list.Top + 125)), 300)
      << "the creature's preview";
  list.CloseWindow();
  manager.ProcessQueues();

  EXPECT_TRUE(testsupport::WriteBmp565("appearance_windows.bmp", screen.gallery));
}

}  // namespace
