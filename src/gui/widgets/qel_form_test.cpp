#include "gui/widgets/qel_form.h"

#include <gtest/gtest.h>

#include "gui/gui_test_fakes.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "tests/support/ui_pic_cache.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"
#include "sampledata/ui_picture_writers.h"

using namespace guitest;

namespace {

TEST(FormTest, ClientOriginAndRect) {
  FakeWindow w("w", {0, 0, 200, 100}, 1);
  w.SetBorderWidth(4);
  EXPECT_EQ(w.GetClientRect(), (TRect{4, 4, 196, 96}));
  w.SetBorderWidth(-2);
  EXPECT_EQ(w.BorderWidth, 0);
  w.SetBounds(10, 20, 50, 50);
  w.SetBorderWidth(2);
  w.TopInset = 5;
  EXPECT_EQ(w.GetClientOrigin(), (TPoint{12, 27}));
}

TEST(FormTest, FirstAddedChildWinsTheHoverAndInvisibleBaseStillPaintsChildren) {
  Tqel_MenuHandler h;
  Tqel_Form w;  // the inherited paint: children only
  auto* a = new FakeControl(&w, "a");
  auto* b = new FakeControl(&w, "b");
  a->SetBounds(0, 0, 50, 50);
  b->SetBounds(10, 10, 50, 50);
  h.MouseX = h.MouseY = 20;
  Log().clear();
  w.PaintAndHitTest(h);
  EXPECT_EQ(Log(), (std::vector<std::string>{"paint b", "paint a"}));
  EXPECT_EQ(h.Hovered, a);
}

TEST(FormTest, FrameSets) {
  std::vector<sampledata::UiPicture> pictures;
  for (const char* n : {"brd001", "brd211", "brd304", "brd303", "brd309"})
    pictures.push_back(sampledata::SolidPicture(n, 1, 1, 1));
  testsupport::UiPicCache cache(pictures);
  Tqel_CachePicDB& db = cache.db();
  Tqel_Form w;
  EXPECT_EQ(w.FramePictures[0], db.IndexOfPic("brd001"));
  EXPECT_EQ(w.FramePictures[1], -1);
  EXPECT_EQ(w.FramePictures[8], 0);  // set 1 leaves slot 9
  w.UseFrameSet2();
  w.UseFrameSet1();
  EXPECT_EQ(w.FramePictures[8], db.IndexOfPic("brd211"));
  w.UseFrameSet3();
  EXPECT_EQ(w.FramePictures[2], db.IndexOfPic("brd304"));
  EXPECT_EQ(w.FramePictures[3], db.IndexOfPic("brd303"));
  EXPECT_EQ(w.FramePictures[8], db.IndexOfPic("brd309"));
}

TEST(FormTest, WindowRecordWithRegisteredChildKinds) {
  // Kinds 1 and 2 stand in for labels and editors here.
  struct Label : FakeControl {
    using FakeControl::FakeControl;
  };
  struct Editor : FakeControl {
    using FakeControl::FakeControl;
  };
  Tqel_Form::RegisterChildRecordKind(
      {1, [](Tqel_Form* p) { return new Label(p, "l"); },
       [](const Tqel_GrBasic* c) { return dynamic_cast<const Label*>(c) != nullptr; }});
  Tqel_Form::RegisterChildRecordKind(
      {2, [](Tqel_Form* p) { return new Editor(p, "e"); },
       [](const Tqel_GrBasic* c) { return dynamic_cast<const Editor*>(c) != nullptr; }});
  Tqel_Form w;
  new Label(&w, "l1");
  new Editor(&w, "e1");
  new Label(&w, "l2");
  new FakeControl(&w, "skipped");
  w.Children.Items(1)->Caption = "typed";
  Tqel_WidgetStream s;
  w.SaveToStream(s);
  Tqel_Form r;
  Tqel_WidgetStream in(s.Bytes());
  r.LoadFromStream(in);
  ASSERT_EQ(r.ChildCount, 3);
  EXPECT_NE(dynamic_cast<Editor*>(r.Children.Items(1)), nullptr);
  EXPECT_EQ(r.Children.Items(1)->Caption, "typed");
  EXPECT_EQ(in.Remaining(), 0u);

  std::string bad = s.Bytes();
  bad[49] = 9;  // the first child's kind
  Tqel_Form r2;
  Tqel_WidgetStream in2(bad);
  EXPECT_THROW(r2.LoadFromStream(in2), EReadError);
  // The real label and editor kinds come back for the tests after this one.
  RegisterLabelRecordKind();
  RegisterEditorRecordKind();
}

}  // namespace
