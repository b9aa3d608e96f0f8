#include "gui/widgets/qel_label.h"

#include <gtest/gtest.h>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"

namespace {

class ClientWindow : public Tqel_Form {
 public:
  TRect GetClientRect() override { return TRect{0, 0, 300, 200}; }
  TPoint GetClientOrigin() override { return TPoint{Left, Top}; }
};

struct LabelScreen {
  texttest::FixtureFonts fonts;
  plat::Surface surface{200, 120};
  LabelScreen() {
    surface.Fill(0);
    qel_BackSurface = &surface;
  }
  ~LabelScreen() { qel_BackSurface = nullptr; }
};

TEST(Label, SizesItselfToItsCaption) {
  Tqel_Label l;
  l.SetCaption("ABC");
  EXPECT_EQ(l.Width, 24);
  EXPECT_EQ(l.Height, 15);
  l.TextStyle = 1;
  l.SetCaption("ABC");  // unchanged: no new measure
  EXPECT_EQ(l.Width, 24);
  l.SetCaption("ABCD");
  l.SetCaption("ABC");
  EXPECT_EQ(l.Width, 27);
  l.SetFontType(2);
  EXPECT_EQ(l.Height, 24);
  EXPECT_EQ(l.Width, 39);
}

TEST(Label, CentresInTheParentsClientArea) {
  ClientWindow w;
  Tqel_Label* l = new Tqel_Label(&w);
  l->SetAutoSize(false);
  l->Width = 100;
  l->SetAlignment(1);
  EXPECT_EQ(l->Left, 100);
}

TEST(FixedLabel, AlignsAndWrapsInsideItsBounds) {
  LabelScreen s;
  Tqel_FixedLabel l;
  l.Visible = true;
  l.FontColor = 0xF800;  // on the label's own white background
  l.SetBounds(10, 10, 100, 30);
  l.SetCaption("AB");
  l.SetAlignment(1);
  EXPECT_EQ(l.CaptionX, 42);
  EXPECT_EQ(l.CaptionY, 7);
  l.SetAlignment(2);
  EXPECT_EQ(l.CaptionX, 84);
  l.Paint();
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 94, 17, 0xF800), 'A');
  EXPECT_EQ(s.surface.PixelAt(95, 17), 0xFFFF);

  s.surface.Fill(0);
  Tqel_FixedLabel narrow;
  narrow.FontColor = 0xF800;
  narrow.SetBounds(0, 0, 40, 15);
  narrow.SetCaption("ABCDEFGHIJ");
  narrow.Paint();
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 0, 0, 0xF800), 'A');
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 0, 15, 0xF800), 'F');
}

TEST(Label, BlinkColourAndPhase) {
  EXPECT_EQ(BlinkColorOf(0x07E0), 0xF800);
  EXPECT_EQ(BlinkColorOf(0), 0);
  LabelScreen s;
  Tqel_Label l;
  l.SetFontColor(0x07E0);
  l.SetCaption("A");
  l.Blink = true;
  qel_NowTime = 1000;
  l.Paint();  // more than 250 ms since tick 0: the phase turns
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 0, 0, 0xF800), 'A');
  qel_NowTime = 1250;
  l.Paint();
  EXPECT_TRUE(l.BlinkPhase);
  qel_NowTime = 1251;
  l.Paint();
  EXPECT_FALSE(l.BlinkPhase);
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 0, 0, 0x07E0), 'A');
  qel_NowTime = 0;
}

TEST(Label, HoverRules) {
  LabelScreen s;
  Tqel_MenuHandler h;
  h.MouseX = 5;
  h.MouseY = 5;
  Tqel_FixedLabel fixed;
  fixed.Visible = true;
  fixed.SetBounds(0, 0, 50, 20);
  fixed.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, nullptr);
  TMorv_Label morv;
  morv.Visible = true;
  morv.SetBounds(0, 0, 50, 20);
  morv.PaintAndHitTest(h);
  EXPECT_EQ(h.Hovered, &morv);
  morv.Hint = "OK";
  morv.ShowHint();
  EXPECT_EQ(s.surface.PixelAt(0, 20), 0xFFE0);
  EXPECT_EQ(s.surface.PixelAt(19, 38), 0xFFE0);
  EXPECT_NE(s.surface.PixelAt(20, 38), 0xFFE0);
  EXPECT_NE(s.surface.PixelAt(0, 39), 0xFFE0);
  EXPECT_EQ(texttest::SmallHalfAt(s.surface, 2, 22, 0x0841), 'O');
}

}  // namespace

#include "gui/text/qel_editor.h"
#include "gui/widgets/widget_stream.h"

namespace {

TEST(Label, WindowRecordsCreateLabelsAndEditors) {
  Tqel_Form w;
  auto* l = new Tqel_Label(&w);
  l->Caption = "AB";
  new Tqel_Editor(&w);
  Tqel_WidgetStream s;
  w.SaveToStream(s);
  Tqel_Form r;
  Tqel_WidgetStream in(s.Bytes());
  r.LoadFromStream(in);
  ASSERT_EQ(r.ChildCount, 2);
  ASSERT_NE(dynamic_cast<Tqel_Label*>(r.Children.Items(0)), nullptr);
  EXPECT_EQ(r.Children.Items(0)->Caption, "AB");
  EXPECT_NE(dynamic_cast<Tqel_Editor*>(r.Children.Items(1)), nullptr);
}

}  // namespace
