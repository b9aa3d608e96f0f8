// The chat settings windows as the player reaches them: the chat log's
// pop-up opens the channel colour window and its chooser, command 1011 the
// channel hot-key window; what they change lands in the option store.
#include "features/social/friends/chat_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/shell/game_set.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_fixture.h"
#include "windows/dialogs/note_pop.h"

namespace {

class ChatSettingsTest : public CommandFixture {
 protected:
  void OpenColours() {
    ASSERT_NE(qel_NoteForm->FNotePop, nullptr);
    qel_NoteForm->FNotePop->RunEntry(TMorv_NotePop::kColours);
    ASSERT_NE(Morv_SetNoteColor1, nullptr);
  }
  TMorv_SetNoteColor& Colours() { return *Morv_SetNoteColor1; }
  // A press on channel row i of the colour window opens the chooser.
  TMorv_SelectColor& Choose(int32_t i) {
    Colours().MouseDown(0, Colours().Left + 120, Colours().Top + 72 + 20 * i + 5);
    EXPECT_NE(Morv_SelectColor1, nullptr);
    return *Morv_SelectColor1;
  }
  void Type(TMorv_SelectColor& c, size_t editor, const std::string& text) {
    c.FEditors[editor]->SetText(text);
    c.FollowEditors();
  }
  uint16_t Colour(int i) const { return qel_GameSet->FColours[i]; }
  // A press on one of the hot-key window's buttons, then the frames until
  // the button has hidden its window.
  void PressAndWait(TMorv_ChannelHotKey& w, Tqel_Button& b) {
    b.MouseDown(0, 0, 0);
    qel_NowTime += 300;
    w.PaintAndHitTest(*qel_MenuHandler);
    qel_MenuHandler->ProcessQueues();
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  }
};

TEST_F(ChatSettingsTest, TheChooserShowsAChannelsColourAndItsEditorsComposeANewOne) {
  OpenColours();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_SetNoteColor1);
  // "重设" puts the default colours back.
  Colours().MouseDown(0, Colours().Left + 245, Colours().Top + 60);
  EXPECT_EQ(Colour(6), 0xFFE0);
  EXPECT_EQ(Colour(7), 0xF816);
  TMorv_SelectColor& c = Choose(7);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_SelectColor1);
  EXPECT_EQ(c.FEditors[0]->Text, "31");
  EXPECT_EQ(c.FEditors[1]->Text, "0");
  EXPECT_EQ(c.FEditors[2]->Text, "22");
  // A value at the limit empties its editor; an empty editor counts 0.
  Type(c, 1, "64");
  EXPECT_EQ(c.FEditors[1]->Text, "");
  Type(c, 1, "63");
  EXPECT_EQ(c.FColour, 31 * 2048 + 63 * 32 + 22);
  for (size_t e = 0; e < 3; ++e) Type(c, e, "");
  EXPECT_EQ(c.FColour, 0);
  Type(c, 0, "1");
  EXPECT_EQ(Colour(7), 0xF816) << "nothing stored before OK";
  c.FOkButton->OnPress();
  EXPECT_EQ(Colour(7), 2048);
  EXPECT_EQ(Morv_SelectColor1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_SetNoteColor1) << "the colour window again";
  // Cancel leaves the store alone.
  TMorv_SelectColor& again = Choose(2);
  Type(again, 0, "5");
  again.FCancelButton->OnPress();
  EXPECT_EQ(Colour(2), 0x07E0);
  Colours().FCloseButton->OnPress();
  EXPECT_EQ(Morv_SetNoteColor1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(ChatSettingsTest, APressOnThePictureTakesItsPixel) {
  testsupport::UiPicCache cache;
  OpenColours();
  TMorv_SelectColor& c = Choose(0);
  const int32_t x = 100, y = 100;
  const uint16_t pixel = qel_CachePicDB->PixelAt(c.Picture, x, y);
  c.MouseDown(0, c.Left + x, c.Top + y);
  EXPECT_EQ(c.FColour, pixel);
  EXPECT_EQ(c.FEditors[0]->Text, std::to_string(pixel >> 11));
  // Outside the picture's areas the colour stays.
  c.MouseDown(0, c.Left + 20, c.Top + 20);
  EXPECT_EQ(c.FColour, pixel);
  c.FCancelButton->OnPress();
  Colours().FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(ChatSettingsTest, TheHotKeyWindowWritesItsSwitchesOnlyOnOk) {
  for (int i = 0; i < 8; ++i) qel_GameSet->Option(34 + i) = 1;
  RunNumbered(1011);
  ASSERT_NE(Morv_ChannelHotKey1, nullptr);
  TMorv_ChannelHotKey& w = *Morv_ChannelHotKey1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_ChannelHotKey1);
  // The lower half of switch 0's label is still switch 0.
  w.MouseDown(0, w.Left + 25, w.Top + 50 + 15);
  w.MouseDown(0, w.Left + 135, w.Top + 50 + 20 + 5);  // switch 3
  EXPECT_EQ(w.FFlags[0], 0);
  EXPECT_EQ(w.FFlags[2], 1);
  EXPECT_EQ(w.FFlags[3], 0);
  PressAndWait(w, *w.FCancelButton);
  EXPECT_EQ(qel_GameSet->Option(34), 1) << "Cancel writes nothing";
  RunNumbered(1011);
  EXPECT_EQ(w.FFlags[0], 1) << "opened again from the store";
  w.MouseDown(0, w.Left + 25, w.Top + 55);
  PressAndWait(w, *w.FOkButton);
  EXPECT_EQ(qel_GameSet->Option(34), 0);
  EXPECT_EQ(qel_GameSet->Option(35), 1);
}

// Drawn: channel names in their colours, a switch that is off in red.
TEST_F(ChatSettingsTest, PaintShowsTheChannelsInTheirColoursAndOffSwitchesRed) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  OpenColours();
  qel_GameSet->FColours[3] = 0x1234;
  TMorv_SetNoteColor& c = Colours();
  c.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(count(c.Left + 110, c.Top + 132, c.Left + 206, c.Top + 152, 0x1234), 0);
  c.FCloseButton->OnPress();
  qel_GameSet->Option(35) = 0;
  RunNumbered(1011);
  TMorv_ChannelHotKey& w = *Morv_ChannelHotKey1;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(count(w.Left + 130, w.Top + 50, w.Left + 226, w.Top + 66, 0xF800), 0);
  EXPECT_EQ(count(w.Left + 20, w.Top + 70, w.Left + 116, w.Top + 86, 0xF800), 0);
  qel_BackSurface = saved;
  w.FCancelButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

}  // namespace
