#include "gui/widgets/qel_button.h"

#include <gtest/gtest.h>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

// A two-frame strip 20 x 10 a frame: frame 0 opaque but for its top-left
// pixel, frame 1 all opaque.
sampledata::UiPicture Strip() {
  sampledata::UiPicture p = sampledata::SolidPicture("btn", 40, 10, 0x1234);
  p.pixels[0] = 0;
  return p;
}

struct Pictures {
  testsupport::UiPicCache cache{{Strip()}};
  plat::Surface surface{100, 100};
  int strip;
  Pictures() {
    strip = cache.db().IndexOfPic("btn");
    qel_BackSurface = &surface;
    qel_NowTime = 1000;
  }
  ~Pictures() {
    qel_BackSurface = nullptr;
    qel_NowTime = 0;
  }
};

TEST(Button, PressShowsFrameOneFor250Ms) {
  Pictures p;
  Tqel_Button b;
  std::vector<std::string> log;
  b.OnPress = [&] { log.push_back("press"); };
  b.OnClickTag = [&](int32_t t) { log.push_back("tag " + std::to_string(t)); };
  b.ClickTag = 7;
  b.MouseDown(0, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "tag 7"}));
  b.MouseDown(0, 0, 0);  // still pressed
  EXPECT_EQ(log.size(), 2u);
  qel_NowTime = 1250;
  b.Paint();
  EXPECT_EQ(b.Pressed, 1);
  qel_NowTime = 1251;
  b.Paint();
  EXPECT_EQ(b.Pressed, 0);
  b.MouseDown(0, 0, 0);
  EXPECT_EQ(log.size(), 4u);

  b.Enabled = false;
  b.OnRightPress = [&] { log.push_back("right"); };
  b.RightMouseDown(0, 0, 0);
  EXPECT_EQ(log.size(), 4u);
}

TEST(Button, CaptionIsCentredOnTheCell) {
  Tqel_Button b;
  b.SetBounds(10, 10, 60, 20);
  b.SetCaption("OK");
  EXPECT_EQ(b.CaptionX, 32);
  EXPECT_EQ(b.CaptionY, 12);
}

TEST(Button, HitTestUsesTheShownFramesOpaquePixels) {
  Pictures p;
  Tqel_MenuHandler h;
  Tqel_Button b;
  b.Visible = true;
  b.Picture = p.strip;
  b.SetBounds(5, 5, 20, 10);
  h.MouseX = 5;
  h.MouseY = 5;  // the transparent corner of frame 0
  b.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, nullptr);
  EXPECT_EQ(p.surface.PixelAt(6, 5), 0x1234);
  h.MouseX = 6;
  b.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, &b);
  h.Hovered = nullptr;
  h.MouseX = 5;
  b.MouseDown(0, 0, 0);  // frame 1 has no hole
  b.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, &b);
  h.Hovered = nullptr;
  Tqel_Button bare;  // no picture: never hovered
  bare.Visible = true;
  bare.SetBounds(5, 5, 20, 10);
  bare.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, nullptr);
}

TEST(Button, CloseAndModalButtonsHideTheirWindowWhenTheFrameEnds) {
  Pictures p;
  Tqel_MenuHandler h;
  qel_MenuHandler = &h;
  Tqel_Form w;
  auto* close = new Tqel_DoCloseButton(&w);
  auto* modal = new Tqel_ModalButton(&w);
  int fired = 0;
  close->OnPress = [&] { ++fired; };
  modal->OnPress = [&] { ++fired; };
  close->MouseDown(0, 0, 0);
  EXPECT_EQ(fired, 0);
  modal->MouseDown(0, 0, 0);
  EXPECT_EQ(fired, 1);
  close->Paint();
  modal->Paint();
  EXPECT_TRUE(h.HideQueue.empty());
  qel_NowTime = 1300;
  close->Paint();
  EXPECT_EQ(fired, 2);
  modal->Paint();
  EXPECT_EQ(h.HideQueue, (std::vector<Tqel_GrBasic*>{&w, &w}));
  qel_MenuHandler = nullptr;
}

// The close was pressed, then another button hid the window before the
// pressed frame ended: the window opened again later stays open.
TEST(Button, APressCutShortByTheWindowHidingDoesNotShutItsNextOpening) {
  Pictures p;
  Tqel_MenuHandler h;
  qel_MenuHandler = &h;
  Tqel_Form w;
  auto* close = new Tqel_DoCloseButton(&w);
  auto* modal = new Tqel_ModalButton(&w);
  w.SetVisible(true);
  qel_NowTime = 5000;
  close->MouseDown(0, 0, 0);
  modal->MouseDown(0, 0, 0);
  close->Paint();
  modal->Paint();
  w.SetVisible(false);
  qel_NowTime = 9000;
  w.SetVisible(true);
  close->Paint();
  modal->Paint();
  EXPECT_TRUE(h.HideQueue.empty());
  EXPECT_EQ(close->Pressed, 0);
  qel_MenuHandler = nullptr;
}

TEST(Button, DragButtonClicksOrDrops) {
  Tqel_MenuHandler h;
  qel_MenuHandler = &h;
  Tqel_DragButton d;
  d.Width = d.Height = 44;
  d.ClickTag = 1;
  std::string got;
  d.OnClick = [&](int32_t t) { got = "click " + std::to_string(t); };
  d.OnDrop = [&](Tqel_DragButton*, Tqel_HoverTarget* o) { got = o ? "drop on" : "drop"; };
  d.MouseDown(0, 0, 0);
  d.MouseUp(0, 0, 0);
  EXPECT_EQ(got, "click 1");
  d.MouseDrag(0, 100, 200);
  EXPECT_EQ(d.Left, 78);
  EXPECT_EQ(d.Top, 178);
  d.MouseUp(0, 0, 0);
  EXPECT_EQ(got, "drop");
  EXPECT_FALSE(d.Dragging);
  qel_MenuHandler = nullptr;
}

}  // namespace
