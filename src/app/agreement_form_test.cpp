#include "app/agreement_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/scrambled_text_writer.h"
#include "tests/support/temp_dir.h"

namespace {

// The window's text colour (black would meet the glyph atlas's key).
constexpr uint16_t kAgreementInk = 0x0841;
constexpr uint16_t kAgreementFace = 0xC618;
constexpr uint16_t kAgreementPaper = 0xFFFF;

plat::InputEvent AgreementMouse(plat::InputEvent::Kind kind, int32_t x, int32_t y) {
  plat::InputEvent e;
  e.kind = kind;
  e.button = 1;  // SDL's left button
  e.x = x;
  e.y = y;
  return e;
}

void AgreementClick(TForm2& form, int32_t x, int32_t y) {
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseDown, x, y));
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseUp, x, y));
}

void AgreementKey(TForm2& form, int32_t sdlKey) {
  plat::InputEvent e;
  e.kind = plat::InputEvent::Kind::KeyDown;
  e.key = sdlKey;
  form.HandleEvent(e);
}

void AgreementWheel(TForm2& form, int32_t steps) {
  plat::InputEvent e;
  e.kind = plat::InputEvent::Kind::MouseWheel;
  e.y = steps;
  form.HandleEvent(e);
}

// A form with n numbered lines, the last one wider than the window.
TForm2 FormWithLines(int n) {
  TForm2 form;
  form.FormCreate();
  for (int i = 0; i < n; ++i) form.AddLine("line " + std::to_string(i));
  form.AddLine(std::string(200, 'w'));
  return form;
}

TEST(AgreementFormTest, FileNameByEdition) {
  struct Case {
    int32_t type;
    const char* want;
  };
  for (const Case& c : {Case{0, "agrees.dat"}, Case{1, "agrees.dat"}, Case{2, "agrees_gat.dat"},
                        Case{3, "/inst/agrees.dat"}, Case{-1, "/inst/agrees.dat"}})
    EXPECT_EQ(AgreementFileName(c.type, "/inst/"), c.want) << c.type;
}

TEST(AgreementFormTest, LoadsUnscrambledLinesOfEitherLineEnd) {
  testsupport::TempDir dir;
  TForm2 form;
  EXPECT_TRUE(form.LoadAgreement(dir.str() + "none.dat"));  // missing: nothing, no failure
  EXPECT_TRUE(form.Lines().empty());

  ASSERT_TRUE(plat::WriteWholeFile(dir.str() + "empty.dat", ""));
  EXPECT_TRUE(form.LoadAgreement(dir.str() + "empty.dat"));
  EXPECT_TRUE(form.Lines().empty());

  const std::string gbk = plat::Utf8ToGbk("同意条款");
  const std::string text = sampledata::ScrambleLine("first") + "\r\n" + "\n" +
                           sampledata::ScrambleLine(gbk) + "\n" +
                           sampledata::ScrambleLine("last, no line end");
  ASSERT_TRUE(plat::WriteWholeFile(dir.str() + "a.dat", text));
  EXPECT_TRUE(form.LoadAgreement(dir.str() + "a.dat"));
  EXPECT_EQ(form.Lines(), (std::vector<std::string>{"first", "", gbk, "last, no line end"}));

  // A folder of that name is no agreement file.
  std::filesystem::create_directory(dir.path() / "folder.dat");
  EXPECT_TRUE(form.LoadAgreement(dir.str() + "folder.dat"));
  EXPECT_EQ(form.Lines().size(), 4u);
}

TEST(AgreementFormTest, ButtonsSitOnThePanelAtTheirFractions) {
  TForm2 form;
  form.FormCreate();
  EXPECT_EQ(form.Button1.Bounds, plat::Rect(270, 531, 331, 551));
  EXPECT_EQ(form.Button2.Bounds, plat::Rect(464, 531, 524, 551));
  EXPECT_EQ(form.Button1.Caption, plat::Utf8ToGbk("同意"));
  EXPECT_EQ(form.Button2.Caption, plat::Utf8ToGbk("不同意"));
}

TEST(AgreementFormTest, AButtonAnswersOnlyWhenPressAndReleaseAreBothOnIt) {
  TForm2 form;
  form.FormCreate();
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseDown, 280, 540));
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseUp, 200, 540));  // slid off
  EXPECT_EQ(form.ModalResult, TModalResult::None);
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseDown, 200, 540));
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseUp, 280, 540));  // slid on
  EXPECT_EQ(form.ModalResult, TModalResult::None);
  AgreementClick(form, 470, 545);
  EXPECT_EQ(form.ModalResult, TModalResult::Cancel);
  form.ModalResult = TModalResult::None;
  AgreementClick(form, 330, 550);  // the last pixel of the agree button
  EXPECT_EQ(form.ModalResult, TModalResult::Ok);
}

TEST(AgreementFormTest, KeysWheelArrowsAndTracksScrollWithinTheText) {
  TForm2 form = FormWithLines(99);  // 100 lines in all
  const int32_t visible = form.VisibleLines();
  ASSERT_EQ(visible, (600 - 89 - 2 - 2 - 16) / 15);
  ASSERT_EQ(form.MaxTopLine(), 100 - visible);
  AgreementKey(form, 0x40000051);  // down
  EXPECT_EQ(form.TopLine(), 1);
  AgreementKey(form, 0x4000004E);  // page down
  EXPECT_EQ(form.TopLine(), visible);
  AgreementKey(form, 0x4000004D);  // end
  EXPECT_EQ(form.TopLine(), form.MaxTopLine());
  AgreementKey(form, 0x40000051);
  EXPECT_EQ(form.TopLine(), form.MaxTopLine());
  AgreementWheel(form, 1);
  EXPECT_EQ(form.TopLine(), form.MaxTopLine() - 3);
  AgreementKey(form, 0x4000004A);  // home
  EXPECT_EQ(form.TopLine(), 0);
  AgreementKey(form, 0x40000052);  // up at the top stays
  EXPECT_EQ(form.TopLine(), 0);

  const plat::TRect vbar = form.VerticalBar();
  AgreementClick(form, vbar.Left + 8, vbar.Bottom - 8);  // the down arrow
  EXPECT_EQ(form.TopLine(), 1);
  AgreementClick(form, vbar.Left + 8, vbar.Bottom - 20);  // the track below the thumb
  EXPECT_EQ(form.TopLine(), visible);
  AgreementClick(form, vbar.Left + 8, vbar.Top + 20);  // the track above it
  EXPECT_EQ(form.TopLine(), 1);

  // The wide last line scrolls sideways: arrows 8 pixels, up to its end.
  EXPECT_EQ(form.MaxLeftPixel(), 200 * 8 + 4 - form.TextArea().Width());
  AgreementKey(form, 0x4000004F);  // right
  EXPECT_EQ(form.LeftPixel(), 8);
  const plat::TRect hbar = form.HorizontalBar();
  AgreementClick(form, hbar.Left + 8, hbar.Top + 8);
  AgreementClick(form, hbar.Left + 8, hbar.Top + 8);
  EXPECT_EQ(form.LeftPixel(), 0);
  AgreementClick(form, hbar.Right - 30, hbar.Top + 8);  // a page to the right
  EXPECT_EQ(form.LeftPixel(), form.TextArea().Width());
  AgreementClick(form, hbar.Right - 30, hbar.Top + 8);  // and the rest of the line, clamped
  EXPECT_EQ(form.LeftPixel(), form.MaxLeftPixel());
}

TEST(AgreementFormTest, DraggingTheThumbFollowsTheMouseAndStopsAtTheEnds) {
  TForm2 form = FormWithLines(99);
  const plat::TRect thumb = form.VerticalThumb();
  ASSERT_FALSE(thumb.IsEmpty());
  const plat::TRect bar = form.VerticalBar();
  EXPECT_EQ(thumb.Top, bar.Top + 16);
  const int32_t x = thumb.Left + 4, grab = thumb.Top + 3;
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseDown, x, grab));
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseMove, x, bar.Bottom + 200));
  EXPECT_EQ(form.TopLine(), form.MaxTopLine());
  EXPECT_EQ(form.VerticalThumb().Bottom, bar.Bottom - 16);
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseMove, x, grab - 500));
  EXPECT_EQ(form.TopLine(), 0);
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseUp, x, grab));
  form.HandleEvent(AgreementMouse(plat::InputEvent::Kind::MouseMove, x, bar.Bottom));
  EXPECT_EQ(form.TopLine(), 0);  // released: the mouse no longer drags

  // Nothing to scroll: no thumbs, and the tracks do nothing.
  TForm2 small;
  small.FormCreate();
  small.AddLine("short");
  EXPECT_TRUE(small.VerticalThumb().IsEmpty());
  EXPECT_TRUE(small.HorizontalThumb().IsEmpty());
  AgreementClick(small, small.VerticalBar().Left + 8, small.VerticalBar().Top + 100);
  AgreementClick(small, small.HorizontalBar().Left + 100, small.HorizontalBar().Top + 8);
  EXPECT_EQ(small.TopLine(), 0);
  EXPECT_EQ(small.LeftPixel(), 0);
}

TEST(AgreementFormTest, PaintsTheTextTheCaptionsAndTheBars) {
  texttest::FixtureFonts fonts;
  const std::string gbk = plat::Utf8ToGbk("同意");
  plat::Surface probe(40, 20);
  probe.Fill(kAgreementPaper);
  fonts.R().DrawText(0, 0, 0, kAgreementInk, kAgreementPaper, 100, 15, gbk, probe, true);
  const int tong = texttest::SmallFullAt(probe, 0, 0, kAgreementInk);
  ASSERT_GE(tong, 0);

  TForm2 form = FormWithLines(99);
  form.AddLine(gbk);
  plat::Surface frame(800, 600);
  form.Paint(frame, fonts.R());
  // The first line's first glyph at the text area's corner plus the indent.
  EXPECT_EQ(texttest::SmallHalfAt(frame, 4, 2, kAgreementInk), 'l');
  EXPECT_EQ(frame.PixelAt(400, 400), kAgreementPaper);
  EXPECT_EQ(frame.PixelAt(400, 560), kAgreementFace);  // the panel
  // "同" centred on the agree button: (61 - 32) / 2 in, (20 - 15) / 2 + 1 down.
  EXPECT_EQ(texttest::SmallFullAt(frame, 270 + 14, 531 + 3, kAgreementInk), tong);
  // The down arrow's triangle and a thumb in the vertical bar.
  const plat::TRect vbar = form.VerticalBar();
  EXPECT_EQ(frame.PixelAt(vbar.Left + 8, vbar.Bottom - 8), kAgreementInk);
  EXPECT_EQ(frame.PixelAt(vbar.Left + 8, form.VerticalThumb().Top + 5), kAgreementFace);

  // Scrolled: the glyphs move up and left, clipped to the text area.
  AgreementKey(form, 0x40000051);
  AgreementKey(form, 0x4000004F);
  form.Paint(frame, fonts.R());
  EXPECT_EQ(texttest::SmallHalfAt(frame, 4 - 8 + 8 * 5, 2, kAgreementInk), '1');
  EXPECT_EQ(frame.PixelAt(1, 5), frame.PixelAt(1, 300));  // the frame's edge, no ink
}

TEST(AgreementFormTest, ModalLoopEndsOnAButtonAClosedWindowOrTheFrameLimit) {
  texttest::FixtureFonts fonts;
  {
    plat::HeadlessDisplay display(800, 600);
    TForm2 form;
    form.FormCreate();
    display.QueueEvent(AgreementMouse(plat::InputEvent::Kind::MouseDown, 300, 540));
    display.QueueEvent(AgreementMouse(plat::InputEvent::Kind::MouseUp, 300, 540));
    EXPECT_EQ(form.ShowModal(display, 100), TModalResult::Ok);
    EXPECT_EQ(display.PresentedFrames(), 1);
    EXPECT_EQ(display.LastFrame()[560 * 800 + 10], kAgreementFace);
  }
  {
    plat::HeadlessDisplay display(800, 600);
    TForm2 form;
    form.FormCreate();
    display.RequestQuit();
    EXPECT_EQ(form.ShowModal(display, 100), TModalResult::Cancel);
  }
  {
    plat::HeadlessDisplay display(800, 600);
    TForm2 form;
    form.FormCreate();
    EXPECT_EQ(form.ShowModal(display, 5), TModalResult::Cancel);
    EXPECT_EQ(display.PresentedFrames(), 5);
  }
}

}  // namespace
