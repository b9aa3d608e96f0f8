// The second kit's scroll control: positions from the thumb, the buttons'
// steps, the row ranges of both variants, and the track drawn on pixels.
#include "gui/kits/kit_hobb_scroll.h"

#include "gui/kits/kit_widgets_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/widget_host_form.h"
#include "platform/surface.h"
#include "sampledata/derived_widget_pictures.h"
#include "tests/support/ui_pic_cache.h"

namespace {

class KitScroll : public kittest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    owner = new TWidgetHostForm(100, 50, 300, 300);
    manager.AddWindow(owner);
  }
  void TearDown() override {
    KitTest::TearDown();
    delete owner;
  }
  TWidgetHostForm* owner = nullptr;
};

TEST_F(KitScroll, ThumbOffsetsGiveQuarterPositionsAndTheVeryEndIsIgnored) {
  THobb_Scroll scroll(owner, 1);
  scroll.Thumb->SetMaxPos(100);
  scroll.Thumb->SetMinPos(0);
  scroll.SetMax(3);
  int changes = 0;
  scroll.OnChange = [&] { ++changes; };
  struct Case {
    int32_t offset, position;
  };
  const Case cases[] = {{0, 0},  {24, 0}, {25, 1}, {49, 1}, {50, 2},
                        {74, 2}, {75, 3}, {99, 3}, {100, 3}};
  for (const Case& k : cases) {
    scroll.Thumb->Top = k.offset;
    scroll.ThumbMoved();
    EXPECT_EQ(scroll.Position, k.position) << k.offset;
  }
  EXPECT_EQ(changes, 3) << "fired only when the position changed";
}

TEST_F(KitScroll, ButtonsStepWithinTheRangeAndMaxZeroParksTheThumb) {
  THobb_Scroll scroll(owner, 1);
  scroll.Layout(200, 10, 10, 131);
  EXPECT_EQ(scroll.Thumb->Top, 25) << "moved down into its range";
  int changes = 0;
  scroll.OnChange = [&] { ++changes; };
  scroll.SetMax(0);
  EXPECT_EQ(scroll.Thumb->Top, 25);
  EXPECT_EQ(changes, 0);
  scroll.DownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(scroll.Position, 0);
  scroll.SetMax(4);
  EXPECT_EQ(changes, 1);
  scroll.ScrollUp();
  EXPECT_EQ(changes, 1) << "nothing above 0";
  for (int i = 0; i < 5; ++i) scroll.ScrollDown();
  EXPECT_EQ(scroll.Position, 4);
  EXPECT_EQ(scroll.Thumb->Top, 10 + 131 - 22);
  EXPECT_EQ(changes, 5);

  // A thumb without a range: no position, no division.
  scroll.Thumb->MaxPos = scroll.Thumb->MinPos;
  scroll.ThumbMoved();
  EXPECT_EQ(scroll.Position, 4);
}

TEST_F(KitScroll, PagesAndRowsGiveTheirVisibleRanges) {
  THobb_Scroll pages(owner, 1);
  pages.SetPageSize(10);
  pages.SetMax(5);
  pages.SetPosition(2);
  EXPECT_EQ(std::make_pair(pages.First, pages.Last), std::make_pair(20, 29));
  pages.First = 99;
  pages.SetPosition(2);
  EXPECT_EQ(pages.First, 99) << "the same position changes nothing";

  THobb_Scroll2 rows(owner, 1);
  rows.SetPageSize(10);
  rows.SetMax(5);
  rows.ScrollDown();
  rows.ScrollDown();
  EXPECT_EQ(std::make_pair(rows.First, rows.Last), std::make_pair(2, 11));
  rows.Thumb->SetMaxPos(60);
  rows.Thumb->Top = 30;
  rows.ThumbMoved();
  EXPECT_EQ(std::make_pair(rows.First, rows.Last), std::make_pair(3, 12));
  rows.SetMax(1);
  rows.SyncThumb();
  EXPECT_EQ(rows.Last, 1 + 10 - 1) << "at most Max + PageSize - 1";
}

TEST_F(KitScroll, TrackIsDrawnAtWhereTheWindowWasWithItsEndClosingTheArea) {
  testsupport::UiPicCache cache({sampledata::TrackPicture("scr004", 10, 296)});
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  THobb_Scroll scroll(owner, 1);
  scroll.Layout(20, 30, 10, 131);  // track area 100 high at (121, 96)
  owner->Left = 300;
  back.Fill(0x1111);
  scroll.Draw();
  EXPECT_EQ(scroll.TrackX, 121);
  EXPECT_EQ(scroll.TrackY, 96);
  // Rows 0..89 of the picture, then its closing rows 286..295 at the bottom.
  EXPECT_EQ(back.PixelAt(126, 96), sampledata::TrackRowColour(0));
  EXPECT_EQ(back.PixelAt(126, 96 + 89), sampledata::TrackRowColour(89));
  EXPECT_EQ(back.PixelAt(126, 96 + 90), sampledata::TrackRowColour(286));
  EXPECT_EQ(back.PixelAt(126, 96 + 99), sampledata::TrackRowColour(295));
  EXPECT_EQ(back.PixelAt(126, 96 + 100), 0x1111);

  // Taller than the picture's body: rows 10..295 end the area.
  scroll.TrackHeight = 290;
  back.Fill(0x1111);
  scroll.Draw();
  EXPECT_EQ(back.PixelAt(126, 96 + 3), sampledata::TrackRowColour(3));
  EXPECT_EQ(back.PixelAt(126, 96 + 290 - 286), sampledata::TrackRowColour(10));
  EXPECT_EQ(back.PixelAt(126, 96 + 289), sampledata::TrackRowColour(295));
  qel_BackSurface = nullptr;
}

}  // namespace
