// The small derived widgets: the mail editor's keys and caret picture, the
// mail picture drawn opaque, the captioned picture's caption place, events
// and its state without a picture, and the float window's drag.
#include "gui/widgets/small_derived_widgets.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint16_t kSmallPicColour = 0x1234, kSmallHostColour = 0x2104;

std::vector<sampledata::UiPicture> SmallWidgetPictures() {
  sampledata::UiPicture keyed = sampledata::SolidPicture("smallpic", 20, 10, kSmallPicColour);
  keyed.pixels[0] = 0;  // one key-coloured pixel
  return {keyed, sampledata::SolidPicture("crt001", 2, 20, 0x00FF),
          sampledata::SolidPicture("crt003", 2, 20, 0x0F00)};
}

class SmallWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    back.Fill(0);
  }
  void TearDown() override {
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  testsupport::UiPicCache pictures{SmallWidgetPictures()};
  Tqel_MenuHandler manager;
  plat::Surface back{200, 120};
};

TEST_F(SmallWidgets, TheMailEditorUsesItsOwnCaretAndIgnoresTabAndPageKeys) {
  TPelk_Editor mail;
  Tqel_Editor plain;
  EXPECT_EQ(mail.CaretPic, pictures.db().IndexOfPic("crt001"));
  EXPECT_NE(mail.CaretPic, plain.CaretPic);
  EXPECT_EQ(mail.FontColor, 0xFFFF);
  std::vector<uint16_t> fired;
  mail.OnTab = mail.OnPageUp = mail.OnPageDown =
      mail.OnEnter = [&](uint16_t key, TShiftState) { fired.push_back(key); };
  mail.SetText("abc");
  for (uint16_t key : {9, 33, 34, 13}) {
    uint16_t k = key;
    mail.KeyDown(k, 0);
  }
  EXPECT_EQ(fired, std::vector<uint16_t>{13});
  uint16_t backspace = 8;
  mail.KeyDown(backspace, 0);
  EXPECT_EQ(mail.Text, "ab");
}

TEST_F(SmallWidgets, TheMailPictureIsDrawnOpaqueEvenWithDraggingOff) {
  TWidgetHostForm host(30, 20, 100, 60);
  auto* image = new TPelk_Image(&host);
  image->SetBounds(5, 6, 20, 10);
  image->Picture = pictures.db().IndexOfPic("smallpic");
  image->SetDragDisabled(true);
  image->Paint();
  const TPoint o = host.GetClientOrigin();
  EXPECT_EQ(back.PixelAt(o.X + 5, o.Y + 6), 0) << "the key pixel drawn as it is";
  EXPECT_EQ(back.PixelAt(o.X + 6, o.Y + 6), kSmallPicColour);
  EXPECT_EQ(back.PixelAt(o.X + 25, o.Y + 6), 0);
}

TEST_F(SmallWidgets, TheCaptionedPictureCentresItsCaptionAndReportsPresses) {
  texttest::FixtureFonts fonts;
  TWidgetHostForm host(30, 20, 150, 80, kSmallHostColour);
  auto* b = new TB_Image(&host);
  b->SetBounds(10, 10, 100, 30);
  const TPoint o = host.GetClientOrigin();
  // Captions of 5 bytes: 30 pixels in when centred, flush at either side.
  for (auto [alignment, dx] : {std::pair{1, 30}, {0, 0}, {2, 60}}) {
    b->SetAlignment(static_cast<uint8_t>(alignment));
    b->SetCaption("abcde");
    EXPECT_EQ(b->CaptionScreenX, o.X + 10 + dx) << alignment;
    EXPECT_EQ(b->CaptionScreenY, o.Y + 10 + 7);
  }
  // Without a picture nothing is drawn, not even the caption, and the
  // control is never hovered.
  manager.SetMousePos(o.X + 40, o.Y + 20);
  host.SetVisible(true);
  back.Fill(0);
  manager.Hovered = nullptr;
  b->PaintAndHitTest(manager);
  for (int32_t x = 0; x < 200; ++x) ASSERT_EQ(back.PixelAt(x, o.Y + 17), 0) << x;
  EXPECT_EQ(manager.Hovered, nullptr);

  b->Picture = pictures.db().IndexOfPic("smallpic");
  b->SetAlignment(1);
  b->SetCaption("abcde");
  b->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, b);
  EXPECT_EQ(back.PixelAt(o.X + 11, o.Y + 10), kSmallPicColour) << "the source part, keyed";
  EXPECT_EQ(back.PixelAt(o.X + 10, o.Y + 10), 0);
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 40, o.Y + 17, 0x0841), 'a');

  std::vector<std::pair<int32_t, int32_t>> presses, releases;
  b->ClickTag = 4;
  b->OnPress = [&](int32_t tag, int32_t x) { presses.push_back({tag, x}); };
  b->OnRelease = [&](int32_t tag, int32_t x) { releases.push_back({tag, x}); };
  b->MouseDown(0, 77, 5);
  b->MouseUp(0, 78, 5);
  b->SetEnabled(false);
  b->MouseDown(0, 79, 5);
  EXPECT_EQ(presses, (std::vector<std::pair<int32_t, int32_t>>{{4, 77}}));
  EXPECT_EQ(releases, (std::vector<std::pair<int32_t, int32_t>>{{4, 78}}));
}

TEST_F(SmallWidgets, AFloatWindowFollowsTheMouseAndStopsAtTheScreensEdges) {
  Tquov_FloatForm fixed(0), other(2), floating(1);
  EXPECT_FALSE(fixed.Movable);
  EXPECT_FALSE(other.Movable);
  floating.SetBounds(100, 80, 60, 40);
  floating.MouseDown(0, 90, 90);  // outside: no drag
  floating.MouseDrag(0, 10, 10);
  EXPECT_EQ(floating.Left, 100);
  floating.MouseDown(0, 110, 90);
  floating.MouseDrag(0, 150, 130);
  EXPECT_EQ(floating.GetBounds(), (TRect{140, 120, 200, 160}));
  floating.MouseDrag(0, 0, 0);
  EXPECT_EQ(floating.Left, 0);
  EXPECT_EQ(floating.Top, 0);
  floating.MouseUp(0, 0, 0);
  floating.MouseDrag(0, 50, 50);
  EXPECT_EQ(floating.Left, 0);
}

}  // namespace
