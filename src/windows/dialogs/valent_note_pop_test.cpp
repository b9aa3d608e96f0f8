// The list dialog's detail pop-up in the game stage the program builds: its
// place in the window manager, its scroll parts, and on pixels the lines a
// caller's hover handler gives it, the two pieces of its track, scrolling
// by its down button and closing at a press elsewhere.
#include "windows/dialogs/valent_note_pop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "platform/surface.h"
#include "sampledata/derived_widget_pictures.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/morv_form.h"

namespace {

std::vector<sampledata::UiPicture> NotePopPictures() {
  std::vector<sampledata::UiPicture> all = sampledata::SharedDialogPictures();
  for (auto& p : sampledata::DerivedWidgetPictures()) all.push_back(std::move(p));
  return all;
}

uint16_t NotePopPixel(const std::vector<sampledata::UiPicture>& all, const std::string& name,
                      int32_t x, int32_t y) {
  for (const auto& p : all)
    if (p.name == name) return p.pixels[static_cast<size_t>(y * p.width + x)];
  ADD_FAILURE() << "no picture " << name;
  return 0;
}

// The pictures and fonts come before the game stage, as at start-up, where
// the picture cache is made before the standard windows.
class NotePopInTheGame : public GameStageFixture {
 protected:
  void SetUp() override {
    pictures_ = std::make_unique<testsupport::UiPicCache>(all_, 2000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    GameStageFixture::SetUp();
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    qel_BackSurface = nullptr;
    GameStageFixture::TearDown();
    fonts_.reset();
    pictures_.reset();
  }
  void Frame() {
    Tqel_MenuHandler& m = *qel_MenuHandler;
    m.ProcessQueues();
    back_.Fill(0);
    m.PaintAll();
  }
  void Press(int32_t x, int32_t y) {
    Tqel_MenuHandler& m = *qel_MenuHandler;
    m.SetMousePos(x, y);
    Frame();  // the hover test finds what is under the mouse
    m.MouseDown(qel_input::kButtonLeft, 0, x, y);
    m.MouseUp(qel_input::kButtonLeft, 0, x, y);
  }
  // The first byte of the text row r of the pop-up (style 1, colour 31).
  int RowByte(const TValentNotePop& pop, int32_t r) const {
    return texttest::SmallHalfAt(back_, pop.Left + 20, pop.Top + 10 + 20 * r, 31);
  }

  const std::vector<sampledata::UiPicture> all_ = NotePopPictures();
  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
};

TEST_F(NotePopInTheGame, TheListDialogOwnsItsPopUpAsAWindowOfTheManager) {
  ASSERT_NE(qel_MorvForm, nullptr);
  TValentNotePop* pop = qel_MorvForm->FNotePop;
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(pop));
  EXPECT_FALSE(pop->Visible);
  EXPECT_EQ(pop->GetBounds(), (TRect{0, 0, 254, 300}));
  EXPECT_EQ(pop->UpButton->GetBounds(), (TRect{238, 2, 253, 17}));
  EXPECT_EQ(pop->DownButton->GetBounds(), (TRect{238, 283, 253, 298}));
  EXPECT_EQ(pop->Thumb->GetBounds(), (TRect{239, 20, 252, 33}));
  EXPECT_EQ(pop->Thumb->MinPos, 20);
  EXPECT_EQ(pop->Thumb->MaxPos, 269);
  EXPECT_EQ(pop->VisibleRows, 13);
  EXPECT_EQ(pop->ClickTag, -1);
  EXPECT_GE(pop->Picture, 0) << "add007";
}

TEST_F(NotePopInTheGame, AHoveredLineShowsItsDetailWhichScrollsAndClosesOnAPressElsewhere) {
  TMorv_Form& list = *qel_MorvForm;
  TValentNotePop& pop = *list.FNotePop;
  // A caller's scrolling list whose hover handler shows 20 detail lines for
  // the hovered line, each starting with its own letter.
  list.SetBounds(170, 140, 280, 295);
  for (int i = 0; i < 5; ++i) list.AddLine("entry" + std::to_string(i));
  std::vector<int32_t> hovered;
  list.OnLineHover = [&](int32_t n) {
    hovered.push_back(n);
    pop.ClearDetail();
    for (int k = 0; k < 20; ++k)
      pop.FDetailLines.push_back(std::string(1, static_cast<char>('A' + k)) + "-line" +
                                 std::to_string(n));
    pop.ShowDetail();
  };
  list.ShowForm(2);
  const int32_t lineX = list.Left + list.FLineX[2] + 4;
  const int32_t lineY = list.Top + list.FTextTop + 2 * list.FLineHeight + 4;
  qel_MenuHandler->SetMousePos(lineX, lineY);
  Frame();
  ASSERT_FALSE(hovered.empty());
  EXPECT_EQ(hovered.back(), 2);
  EXPECT_EQ(qel_MenuHandler->ScrollPopup, &pop);
  Frame();  // the pop-up lies under the dialog: drawn from the next frame

  EXPECT_EQ(pop.Left, 460);
  EXPECT_EQ(pop.Top, 150);
  EXPECT_EQ(pop.ItemCount, 20);
  EXPECT_EQ(pop.ShownRows, 13);
  // The background drawn opaque, as the picture has it.
  EXPECT_EQ(back_.PixelAt(460 + 120, 150 + 4), NotePopPixel(all_, "add007", 120, 4));
  EXPECT_EQ(back_.PixelAt(460 + 5, 150 + 290), NotePopPixel(all_, "add007", 5, 290));
  // Thirteen rows at a 20-pixel pitch from 10 below the top, none after.
  for (int32_t r = 0; r < 13; ++r) EXPECT_EQ(RowByte(pop, r), 'A' + r) << r;
  EXPECT_EQ(RowByte(pop, 13), -1);
  // The track: its rows 0..189 from 15 below the top, and below them the
  // rest of the piece drawn from 100, which starts at its row 0.
  const int32_t trackX = 460 + 254 - 16 + 7;
  EXPECT_EQ(back_.PixelAt(trackX, 150 + 15 + 40), sampledata::TrackRowColour(40));
  EXPECT_EQ(back_.PixelAt(trackX, 150 + 15 + 180), sampledata::TrackRowColour(180));
  EXPECT_EQ(back_.PixelAt(trackX, 150 + 100 + 150), sampledata::TrackRowColour(150));

  // The mouse leaves the list: the detail stays. The down button scrolls
  // one line and keeps the pop-up open.
  qel_MenuHandler->SetMousePos(100, 560);
  Frame();
  EXPECT_TRUE(pop.Visible);
  Press(pop.Left + 238 + 7, pop.Top + 283 + 7);
  EXPECT_TRUE(pop.Visible);
  EXPECT_EQ(pop.TopIndex, 1);
  EXPECT_GT(pop.Thumb->Top, 20);
  qel_MenuHandler->SetMousePos(100, 560);
  Frame();
  EXPECT_EQ(RowByte(pop, 0), 'B');
  EXPECT_EQ(RowByte(pop, 12), 'N');

  // A press anywhere else closes it; the list dialog is still open.
  Press(list.Left + 20, list.Top + 40);
  Frame();
  EXPECT_FALSE(pop.Visible);
  EXPECT_EQ(qel_MenuHandler->ScrollPopup, nullptr);
  EXPECT_EQ(RowByte(pop, 0), -1);
  EXPECT_TRUE(list.FShown);
  list.CloseForm();
}

TEST_F(NotePopInTheGame, ACountAboveTheLinesDrawsOnlyTheLinesThereAre) {
  TValentNotePop& pop = *qel_MorvForm->FNotePop;
  pop.ClearDetail();
  pop.FDetailLines = {"one", "two", "three"};
  pop.ShowDetail();
  pop.SetItemCount(40);  // a caller's count that outruns its lines
  pop.TopIndex = 2;
  Frame();
  EXPECT_EQ(RowByte(pop, 0), 't');
  EXPECT_EQ(RowByte(pop, 1), -1);
  pop.SetVisible(false);
}

}  // namespace
