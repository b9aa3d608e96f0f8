#include "gui/widgets/qel_grbasic.h"

#include <gtest/gtest.h>

#include "gui/gui_test_fakes.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"

using namespace guitest;

namespace {

TEST(GrBasicTest, ContainsSearchesTheWholeSubtree) {
  FakeWindow w("w", {0, 0, 100, 100}, 1);
  auto* a = new FakeControl(&w, "a");
  auto* b = new FakeControl(a, "b");
  FakeWindow other("o", {0, 0, 10, 10}, 1);
  EXPECT_TRUE(w.Contains(nullptr));
  EXPECT_TRUE(other.Contains(nullptr));
  EXPECT_TRUE(w.Contains(&w));
  EXPECT_TRUE(w.Contains(b));
  EXPECT_FALSE(a->Contains(&w));
  EXPECT_FALSE(w.Contains(&other));
}

TEST(GrBasicTest, HidingClearsFocusEverywhereShowingFocusesNothing) {
  FakeWindow w("w", {0, 0, 100, 100}, 1);
  auto* a = new FakeControl(&w, "a");
  auto* b = new FakeControl(a, "b");
  w.Focused = a->Focused = b->Focused = true;
  w.SetVisible(false);
  EXPECT_FALSE(w.Visible || a->Visible || b->Visible);
  EXPECT_FALSE(w.Focused || a->Focused || b->Focused);
  w.SetVisible(true);
  EXPECT_TRUE(w.Visible && a->Visible && b->Visible);
  EXPECT_FALSE(w.Focused || a->Focused || b->Focused);
}

TEST(GrBasicTest, SetFocusedFalseReachesDirectChildrenOnly) {
  FakeWindow w("w", {0, 0, 100, 100}, 1);
  auto* a = new FakeControl(&w, "a");
  auto* b = new FakeControl(a, "b");
  w.Focused = a->Focused = b->Focused = true;
  w.SetFocused(false);
  EXPECT_FALSE(w.Focused);
  EXPECT_FALSE(a->Focused);
  EXPECT_TRUE(b->Focused);
}

TEST(GrBasicTest, SingleSettersClampSetBoundsDoesNot) {
  FakeControl c(nullptr, "c");
  c.SetLeft(-5);
  c.SetTop(-1);
  c.SetWidth(-3);
  c.SetHeight(7);
  EXPECT_EQ(c.GetBounds(), (TRect{0, 0, 0, 7}));
  c.SetBounds(-5, -5, -1, -1);
  EXPECT_EQ(c.Left, -5);
  EXPECT_EQ(c.Width, -1);
}

TEST(GrBasicTest, DestroyFreesChildrenLastToFirstAndDetaches) {
  Log().clear();
  {
    FakeWindow w("w", {0, 0, 100, 100}, 1);
    auto* a = new FakeControl(&w, "a");
    new FakeControl(a, "a1");
    new FakeControl(&w, "b");
    auto* c = new FakeControl(&w, "c");
    delete c;
    EXPECT_EQ(w.ChildCount, 2);
    EXPECT_EQ(w.Children.Count(), 2);
    Log().clear();
  }
  // The window's own destructor body runs first, then its children go.
  EXPECT_EQ(Log(), (std::vector<std::string>{"free w", "free b", "free a", "free a1"}));
}

TEST(GrBasicTest, ChildAddedTwiceIsPaintedTwiceAndFreedOnce) {
  Log().clear();
  Tqel_MenuHandler h;
  {
    FakeWindow w("w", {0, 0, 100, 100}, 1);
    w.Visible = true;
    auto* a = new FakeControl(&w, "a");
    w.AddChild(a);
    EXPECT_EQ(w.ChildCount, 2);
    w.PaintAndHitTest(h);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "paint a"), 2);
    Log().clear();
  }
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "free a"), 1);
}

TEST(GrBasicTest, RemoveChildOfAStrangerOnlyRereadsCount) {
  FakeWindow w("w", {0, 0, 100, 100}, 1);
  new FakeControl(&w, "a");
  FakeControl stranger(nullptr, "s");
  w.RemoveChild(&stranger);
  EXPECT_EQ(w.ChildCount, 1);
}

TEST(GrBasicTest, RectanglesAreHalfOpen) {
  Tqel_MenuHandler h;
  FakeWindow w("w", {100, 50, 200, 150}, 1);
  w.SetBorderWidth(3);
  auto* c = new FakeControl(&w, "c");
  c->SetBounds(10, 10, 20, 20);
  EXPECT_EQ(c->ScreenRect(), (TRect{113, 63, 133, 83}));
  struct Case {
    int x, y;
    bool hovered;
  } cases[] = {
      {113, 63, true}, {132, 82, true}, {133, 70, false}, {120, 83, false}, {112, 70, false}};
  for (const Case& k : cases) {
    h.Hovered = nullptr;
    h.MouseX = k.x;
    h.MouseY = k.y;
    c->PaintAndHitTest(h);
    EXPECT_EQ(h.Hovered == c, k.hovered) << k.x << "," << k.y;
  }
}

// A window that moves its children's origin, as the notice windows do.
class ShiftedOriginWindow : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  TPoint GetClientOrigin() override { return TPoint{Left + 7, Top + 9}; }
};

TEST(GrBasicTest, ChildrenMeasureFromTheirParentsOrigin) {
  // A window's children from its client area (border and top inset, or the
  // window's own origin); a plain widget's children from its corner, which
  // in turn lies in its window's client area; a widget alone from (0, 0).
  FakeWindow framed("framed", {100, 50, 300, 250}, 1);
  framed.SetBorderWidth(3);
  framed.TopInset = 20;
  auto* inFramed = new FakeControl(&framed, "a");
  inFramed->SetBounds(10, 5, 40, 30);
  auto* nested = new FakeControl(inFramed, "b");
  nested->SetBounds(2, 4, 6, 6);
  ShiftedOriginWindow shifted("shifted", {400, 60, 500, 160}, 1);
  shifted.SetBorderWidth(3);
  auto* inShifted = new FakeControl(&shifted, "c");
  inShifted->SetBounds(1, 1, 5, 5);
  FakeControl alone(nullptr, "d");
  alone.SetBounds(30, 40, 5, 5);
  struct Case {
    const Tqel_GrBasic* widget;
    TPoint origin;
    TRect screen;
  } cases[] = {
      {inFramed, {103, 73}, {113, 78, 153, 108}},
      {nested, {113, 78}, {115, 82, 121, 88}},
      {inShifted, {407, 69}, {408, 70, 413, 75}},
      {&alone, {0, 0}, {30, 40, 35, 45}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.widget->ParentOrigin().X, k.origin.X);
    EXPECT_EQ(k.widget->ParentOrigin().Y, k.origin.Y);
    EXPECT_EQ(k.widget->ScreenRect(), k.screen);
  }
}

TEST(GrBasicTest, InvisibleWidgetNeitherPaintsNorHovers) {
  Tqel_MenuHandler h;
  FakeControl c(nullptr, "c");
  c.SetBounds(0, 0, 10, 10);
  c.Visible = false;
  Log().clear();
  c.PaintAndHitTest(h);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(h.Hovered, nullptr);
}

TEST(GrBasicTest, ControlRecordRoundTripAndLayout) {
  FakeControl c(nullptr, "c");
  c.ClickTag = 7;
  c.SetBounds(1, 2, 3, 4);
  c.CaptionX = 5;
  c.CaptionY = 6;
  c.Tag = -9;
  c.BackColor = 0x1234;
  c.FontColor = 0x0841;
  c.CaptionColor = 0xFFFF;
  c.Caption = "ab";
  c.Hint = "lost";
  c.HintEnabled = false;
  Tqel_WidgetStream s;
  c.SaveToStream(s);
  // Nine i32, three u16, the caption length and bytes, the hint flag.
  ASSERT_EQ(s.Bytes().size(), 36u + 6u + 4u + 2u + 1u);
  EXPECT_EQ(s.Bytes().substr(0, 4), std::string("\x07\x00\x00\x00", 4));
  EXPECT_EQ(s.Bytes().substr(38, 2), std::string("\x41\x08", 2));
  FakeControl d(nullptr, "d");
  d.Hint = "old";
  Tqel_WidgetStream in(s.Bytes());
  d.LoadFromStream(in);
  EXPECT_EQ(d.GetBounds(), c.GetBounds());
  EXPECT_EQ(d.Caption, "ab");
  EXPECT_EQ(d.Hint, "");
  EXPECT_EQ(d.Tag, -9);
  EXPECT_EQ(d.ClickTag, 7);
  EXPECT_EQ(d.CaptionColor, 0xFFFF);
  EXPECT_EQ(in.Remaining(), 0u);

  c.HintEnabled = true;
  Tqel_WidgetStream s2;
  c.SaveToStream(s2);
  Tqel_WidgetStream in2(s2.Bytes());
  d.LoadFromStream(in2);
  EXPECT_EQ(d.Hint, "lost");
}

TEST(GrBasicTest, TruncatedOrLyingRecordRaisesReadError) {
  FakeControl c(nullptr, "c");
  c.Caption = "hello";
  Tqel_WidgetStream s;
  c.SaveToStream(s);
  for (size_t cut = 0; cut < s.Bytes().size(); ++cut) {
    Tqel_WidgetStream in(s.Bytes().substr(0, cut));
    EXPECT_THROW(c.LoadFromStream(in), EReadError) << cut;
  }
  std::string lying = s.Bytes();
  lying[42] = '\xFF';  // caption length 0x...FF
  lying[45] = '\x7F';
  Tqel_WidgetStream in(lying);
  EXPECT_THROW(c.LoadFromStream(in), EReadError);
}

}  // namespace
