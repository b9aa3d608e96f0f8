// The first-login form's refusal as the player sees it: the error picture
// alone in the form's place for two seconds, the editors and the button
// neither drawn nor reachable meanwhile, then the form again by itself with
// what was typed.
#include "app/login_forms.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint16_t kDarkCodeBack = 0x3186, kDarkCodeOk = 0x07E0, kDarkCodeError = 0xF800;

class DarkCodeFormPaintTest : public ::testing::Test {
 protected:
  DarkCodeFormPaintTest()
      : cache_({sampledata::SolidPicture("xchgps", 591, 588, kDarkCodeBack),
                sampledata::SolidPicture("xchgpss", 591, 588, kDarkCodeBack),
                sampledata::SolidPicture("log011", 96, 20, kDarkCodeOk),
                sampledata::SolidPicture("log011s", 96, 20, kDarkCodeOk),
                sampledata::SolidPicture("pserr", 400, 110, kDarkCodeError),
                sampledata::SolidPicture("pserrs", 400, 110, kDarkCodeError)},
               2000000) {
    qel_BackSurface = &surface_;
    qel_MenuHandler = &menu_;
    qel_NowTime = kStart;
    form_ = std::make_unique<Tqel_DarkCodeForm>();
    form_->SetVisible(true);
  }
  ~DarkCodeFormPaintTest() override {
    form_.reset();
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  void Frame(int32_t mx, int32_t my) {
    surface_.Fill(0);
    menu_.MouseX = mx;
    menu_.MouseY = my;
    menu_.Hovered = nullptr;
    form_->PaintAndHitTest(menu_);
  }
  uint16_t At(int32_t x, int32_t y) const { return surface_.PixelAt(x, y); }

  static constexpr uint32_t kStart = 50000;
  testsupport::UiPicCache cache_;
  plat::Surface surface_{800, 600};
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_DarkCodeForm> form_;
};

TEST_F(DarkCodeFormPaintTest, ARefusalShowsItsPictureForTwoSecondsThenTheFormComesBack) {
  // The OK button's middle on the screen: the form lies at 100, 5.
  const int32_t okX = 100 + 482 + 24, okY = 5 + 507 + 10;
  Frame(okX, okY);
  EXPECT_EQ(At(100, 5), kDarkCodeBack);
  EXPECT_EQ(At(okX, okY), kDarkCodeOk);
  EXPECT_EQ(menu_.Hovered, form_->FOkButton);

  form_->FEditors[0]->SetText("abcdef");
  form_->FEditors[1]->SetText("abcdeg");
  form_->FEditors[2]->SetText("dark12");
  form_->FEditors[3]->SetText("dark12");
  form_->FOkButton->MouseDown(0, 0, 0);
  ASSERT_EQ(form_->FSent, 0);
  // Centred on the form: 100 + (591 - 400) / 2, 5 + (588 - 110) / 2.
  const int32_t ex = 195, ey = 244;
  for (uint32_t after : {0u, 1000u, 2000u}) {
    SCOPED_TRACE(after);
    qel_NowTime = kStart + after;
    Frame(okX, okY);
    EXPECT_EQ(At(ex, ey), kDarkCodeError);
    EXPECT_EQ(At(ex + 399, ey + 109), kDarkCodeError);
    EXPECT_EQ(At(ex - 1, ey), 0);
    EXPECT_EQ(At(100, 5), 0) << "the background gives way to the picture";
    EXPECT_EQ(At(okX, okY), 0) << "the button is not drawn";
    EXPECT_EQ(menu_.Hovered, nullptr) << "nor can the mouse reach it";
  }
  // Past two seconds the picture clears by itself; what was typed stays.
  qel_NowTime = kStart + 2001;
  Frame(okX, okY);
  EXPECT_EQ(At(100, 5), kDarkCodeBack);
  EXPECT_EQ(At(okX, okY), kDarkCodeOk);
  EXPECT_EQ(menu_.Hovered, form_->FOkButton);
  EXPECT_EQ(form_->FEditors[0]->Text, "abcdef");
  EXPECT_EQ(form_->FEditors[1]->Text, "abcdeg");
}

}  // namespace
