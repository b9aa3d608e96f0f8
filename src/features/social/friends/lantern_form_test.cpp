// The sky-lantern window as a lantern item opens it: the topic and wish
// lists scrolled and picked, the topic padded on the wire, the wish sent on
// channel 13 with the receiver's id, the receiver typed or picked on the
// map, and the own "<愿>" line.
#include "features/social/friends/lantern_form.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_scroll_bar.h"

#include "features/social/friends/friend_file_fixture.h"

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/shared_dialog_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace lantern_test {

using testsupport::Bytes;

// The window manager's pictures and back surface for clicks as the player
// makes them: a move, a frame, the press and release, a frame.
struct TScreen {
  static std::vector<sampledata::UiPicture> Pictures() {
    std::vector<sampledata::UiPicture> pictures = sampledata::OrgFlowerPictures();
    for (auto& p : sampledata::SharedDialogPictures()) pictures.push_back(std::move(p));
    for (auto& p : sampledata::GameStagePictures()) pictures.push_back(std::move(p));
    return pictures;
  }
  TScreen() { qel_BackSurface = &back; }
  ~TScreen() { qel_BackSurface = before; }
  static void Click(int32_t x, int32_t y) {
    qel_NowTime += 300;
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  }
  testsupport::UiPicCache cache{Pictures(), 4000000};
  plat::Surface back{800, 600};
  plat::Surface* before = qel_BackSurface;
};

class LanternWindow : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    if (qel_Mans->MyRole) qel_Mans->MyRole->SetName("Me");
  }
  void TearDown() override {
    FreeLanternWindow();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  Tzuvy_AirLightForm& UseLantern(uint16_t code) {
    Item(code, 30, 0, "灯");
    qel_Role1->ClearInventory();
    Give(code);
    Form().Visible = true;
    UseFromCell(code);
    qel_MenuHandler->ProcessQueues();
    EXPECT_NE(qel_AirLightForm, nullptr);
    Sent();
    return *qel_AirLightForm;
  }
  static std::string Lantern(int32_t to, uint16_t item, const std::string& topic) {
    return Bytes().u8(152).u8(1).u32(static_cast<uint32_t>(to)).u16(item).raw(topic).s;
  }
  static std::string Wish(int32_t to, const std::string& wish) {
    return Bytes().u8(2).u8(13).u8(0).u32(static_cast<uint32_t>(to)).raw(wish).s;
  }
};

TEST(LanternList, ScrollAndThumbArithmetic) {
  Tzuvy_AirLightList topics("tnd005");
  topics.FItems = LanternTopics();
  topics.FPageSize = 6;
  topics.Open(0);
  EXPECT_EQ(topics.RowsShown(), 6);
  for (int i = 0; i < 20; ++i) topics.FDownButton->OnPress();
  EXPECT_EQ(topics.FFirst, 20);
  EXPECT_EQ(topics.FThumb->Top, 81) << "the thumb at its lowest";
  topics.ScrollDown();
  EXPECT_EQ(topics.FFirst, 20) << "a twenty-first step changes nothing";
  Tzuvy_AirLightList few("add007");
  few.FItems = {"a", "b", "c", "d", "e"};
  few.FPageSize = 16;
  few.Open(3);
  EXPECT_EQ(few.RowsShown(), 5);
  few.ScrollDown();
  EXPECT_EQ(few.FFirst, 0);
  EXPECT_EQ(few.FThumb->Top, 23);
  // A click below the last row picks nothing.
  int32_t picked = -1;
  few.FOnPick = [&picked](int32_t item) { picked = item; };
  few.MouseDown(0, few.Left + 20, few.Top + 15 + 17 * 6 + 2);
  EXPECT_EQ(picked, -1);
  few.MouseDown(0, few.Left + 20, few.Top + 15 + 17 * 2 + 2);
  EXPECT_EQ(picked, 2);
  // The thumb dragged to y 144 of the window: (40 - 16) x 121 / 243.
  Tzuvy_AirLightList many("add007");
  many.FItems.assign(40, "x");
  many.FPageSize = 16;
  many.Open(3);
  many.FThumb->MouseDown(0, many.Left + 232 + 5, many.Top + 23 + 5);
  many.FThumb->MouseDrag(0, many.Left + 232 + 5, many.Top + 144 + 5);
  EXPECT_EQ(many.FThumb->Top, 144);
  EXPECT_EQ(many.FFirst, 11);
  many.FThumb->MouseUp(0, many.Left + 232 + 5, many.Top + 144 + 5);
  EXPECT_EQ(many.FThumb->Top, 23 + 243 * 11 / 24) << "the release puts it on the shown line";
}

// Each picture's rows in their own colours: the name list's row under the
// mouse blue on green with its second column at x 150 likewise, the
// others dark grey, the chosen one blue; the topic list's highlight starts
// at x 10 and is yellow on red.
TEST_F(LanternWindow, ThePickListsDrawTheirRowsInTheirOwnColours) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache pictures({sampledata::SolidPicture("add007", 254, 300, 0x2104),
                                    sampledata::SolidPicture("tnd005", 86, 107, 0x2104),
                                    sampledata::SolidPicture("scr004", 12, 300, 0x5AEB)},
                                   254 * 300 + 86 * 107 + 12 * 300);
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  using testsupport::CountColour;
  Tzuvy_AirLightList names("add007");
  names.Left = 100;
  names.Top = 50;
  names.FItems = {"Ann", "Bob"};
  names.FSecond = {"", plat::Utf8ToGbk("[上线中]")};
  names.FTwoColumns = true;
  names.FPageSize = 16;
  const auto paint = [&](Tzuvy_AirLightList& list, int32_t mx, int32_t my) {
    back.Fill(0);
    qel_MenuHandler->MouseX = mx;
    qel_MenuHandler->MouseY = my;
    list.Paint();
  };
  const int32_t row1 = 50 + 15 + 17;
  const auto first = [&](uint16_t c) { return CountColour(back, 115, row1, 250, row1 + 16, c); };
  const auto second = [&](uint16_t c) { return CountColour(back, 250, row1, 330, row1 + 16, c); };
  paint(names, 120, row1 + 4);
  EXPECT_GT(first(0x07E0), 0) << "green behind the row under the mouse";
  EXPECT_GT(first(0x001F), 0);
  EXPECT_GT(second(0x001F), 0);
  EXPECT_GT(CountColour(back, 115, 65, 250, 81, 0x001F), 0) << "the chosen row";
  paint(names, 5, 5);
  EXPECT_EQ(first(0x07E0), 0);
  EXPECT_EQ(first(0x001F), 0);
  EXPECT_GT(first(0x0841), 0);
  EXPECT_GT(second(0x0841), 0);
  names.FTwoColumns = false;
  paint(names, 5, 5);
  EXPECT_EQ(second(0x0841), 0) << "one column unless asked";
  Tzuvy_AirLightList topics("tnd005");
  topics.FItems = LanternTopics();
  topics.FChosen = 5;
  const auto red = [&] { return CountColour(back, 0, 5, 86, 21, 0xF800); };
  paint(topics, 7, 9);
  EXPECT_EQ(red(), 0) << "left of the highlight";
  EXPECT_GT(CountColour(back, 0, 5, 86, 21, 0xFFFF), 0);
  paint(topics, 12, 9);
  EXPECT_GT(red(), 0);
  EXPECT_GT(CountColour(back, 0, 5, 86, 21, 0xFFE0), 0);
  // The topic list's track: ten pixels of "scr004" from (72, 6), 85 high.
  paint(topics, 300, 300);
  EXPECT_EQ(CountColour(back, 72, 6, 82, 91, 0x5AEB), 10 * 85);
  EXPECT_EQ(back.PixelAt(71, 50), 0x2104);
  EXPECT_EQ(back.PixelAt(82, 50), 0x2104);
  EXPECT_EQ(back.PixelAt(75, 5), 0x2104);
  EXPECT_EQ(back.PixelAt(75, 91), 0x2104);
  qel_BackSurface = saved;
}

// Enter in the name dialog is a press of OK: the answer goes and the
// dialog hides once the press has shown.
TEST_F(LanternWindow, EnterInTheNameDialogIsAPressOfOk) {
  TScreen screen;
  AddPlayer(5001, "Rose");
  Tzuvy_AirLightForm& w = UseLantern(40497);
  w.FNameButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  ASSERT_EQ(qel_MenuHandler->Focused, ask.FEditor);
  ask.FEditor->SetText("Rose");
  uint16_t enter = 13;
  qel_MenuHandler->KeyDown(enter, 0);
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &ask);
  qel_NowTime += 300;
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(ask.Visible);
}

// A change of the wish memo counts as closing both lists: the topic
// button opens its list again instead of closing it. The topic editor
// writes in yellow.
TEST_F(LanternWindow, AChangedWishCountsAsClosedLists) {
  TScreen screen;
  texttest::FixtureFonts fonts;
  Tzuvy_AirLightForm& w = UseLantern(40497);
  qel_MenuHandler->PaintAll();
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  qel_MenuHandler->PaintAll();
  ASSERT_TRUE(w.FTopicListOpen);
  EXPECT_TRUE(w.FTopicListOpen) << "a frame without a change keeps the flag";
  w.FMemo->SetText("hello");
  qel_MenuHandler->PaintAll();
  EXPECT_FALSE(w.FTopicListOpen);
  w.FTopicButton->Pressed = 0;
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(w.FTopicListOpen);
  EXPECT_TRUE(w.FTopicList->Visible);
  w.FTopicEditor->SetText("abc");
  screen.back.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(testsupport::CountColour(screen.back, w.Left + 237, w.Top + 66, w.Left + 337,
                                     w.Top + 92, 0xFFE0),
            0);
  // The memo's arrows stand right of it and take the mouse, doing nothing.
  const auto hovered = [&w](int32_t x, int32_t y) {
    qel_MenuHandler->MouseX = w.Left + x;
    qel_MenuHandler->MouseY = w.Top + y;
    qel_MenuHandler->Hovered = nullptr;
    w.PaintAndHitTest(*qel_MenuHandler);
    return qel_MenuHandler->Hovered;
  };
  EXPECT_EQ(hovered(601 + 6, 124 + 6), static_cast<Tqel_HoverTarget*>(w.FMemoUpButton));
  EXPECT_EQ(hovered(601 + 6, 195 + 6), static_cast<Tqel_HoverTarget*>(w.FMemoDownButton));
  TScreen::Click(w.Left + 601 + 6, w.Top + 124 + 6);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(w.WishText(), "hello");
}

TEST_F(LanternWindow, APickedTopicAndWishGoToANamedPlayer) {
  Tzuvy_AirLightForm& w = UseLantern(40498);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FItem, 40498);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(w.FTopicList, nullptr);
  EXPECT_TRUE(w.FTopicList->Visible);
  Tzuvy_AirLightList& topics = *w.FTopicList;
  topics.MouseDown(0, topics.Left + 10, topics.Top + 5 + 17 + 2);  // "祝福"
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(topics.Visible);
  EXPECT_EQ(w.FTopicEditor->Text, plat::Utf8ToGbk("祝福"));
  w.FWishButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  Tzuvy_AirLightList& wishes = *w.FWishList;
  wishes.MouseDown(0, wishes.Left + 10, wishes.Top + 5 + 2);
  EXPECT_EQ(w.WishText(), LanternWishes()[0]);
  AddPlayer(5001, "Rose");
  w.FNameButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.FTopicList, nullptr) << "giving frees the lists";
  qel_ZuvyTextInputForm->FEditor->SetText("Rose");
  const size_t mark = MessageMark();
  qel_ZuvyTextInputForm->OkClick();
  // The simplified-script edition sends both texts in the traditional code.
  const bool simplified = IsSimplifiedChinese(false);
  const std::string topic = GBToBig5(plat::Utf8ToGbk("祝福"), simplified) + std::string(4, ' ');
  EXPECT_EQ(Sent(), (std::vector<std::string>{Wish(5001, GBToBig5(LanternWishes()[0], simplified)),
                                              Lantern(5001, 40498, topic)}));
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{plat::Utf8ToGbk("<愿>") + "Me: Rose," + LanternWishes()[0]});
  EXPECT_EQ(LastLineKind(), 14);
}

TEST_F(LanternWindow, TopicsArePaddedAndAnEmptyWishIsSilent) {
  AddPlayer(5002, "Lily");
  const struct {
    std::string topic, sent;
  } cases[] = {{"abc", "abc     "}, {"abcdefg", "abcdefg"}, {"abcdefgh", "abcdefgh"}};
  for (const auto& c : cases) {
    Tzuvy_AirLightForm& w = UseLantern(40497);
    w.FTopicEditor->SetText(c.topic);
    w.FNameButton->OnPress();
    qel_ZuvyTextInputForm->FEditor->SetText("Lily");
    const size_t mark = MessageMark();
    qel_ZuvyTextInputForm->OkClick();
    EXPECT_EQ(Sent(), (std::vector<std::string>{Wish(5002, ""), Lantern(5002, 40497, c.sent)}));
    EXPECT_EQ(MessagesSince(mark),
              std::vector<std::string>{plat::Utf8ToGbk("<愿>你默然不语地送了一个天灯给Lily")});
  }
  // An unknown name sends nothing, nor does an empty one while a player
  // without a name is listed.
  qel_Players->AddPlayer(5003);
  for (const char* name : {"Nobody", ""}) {
    UseLantern(40497).FNameButton->OnPress();
    qel_ZuvyTextInputForm->FEditor->SetText(name);
    qel_ZuvyTextInputForm->OkClick();
    EXPECT_TRUE(Sent().empty()) << name;
    EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("无此玩家或玩家未上线，所以无法送天灯"));
  }
}

TEST_F(LanternWindow, APickOnTheMapNeedsACharacterAndMayBeTheOwnOne) {
  Tzuvy_AirLightForm& w = UseLantern(40499);
  w.FMemo->SetText("a  \r b");
  EXPECT_EQ(w.WishText(), "a b");
  w.FMemo->Clear();
  w.FPickButton->OnPress();
  ASSERT_TRUE(qel_Cursor->PickArmed);
  qel_MenuHandler->Hovered = nullptr;
  qel_Cursor->PickCallback();
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("赠送天灯请点选玩家"));
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->Hovered = AddMan(qel_Role1->FRoleId, "Me");
  qel_Cursor->PickCallback();
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(LastMessage(), plat::Utf8ToGbk("<愿>你默然不语地送了一个天灯给自己"));
}

TEST_F(LanternWindow, TheTopicButtonOpensAndClosesItsList) {
  Tzuvy_AirLightForm& w = UseLantern(40497);
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(w.FTopicList->Visible);
  w.FTopicButton->Pressed = 0;
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.FTopicList->Visible);
  // A click on the window between two presses: the second opens again.
  w.FTopicButton->OnPress();
  w.MouseDown(0, w.Left + 5, w.Top + 5);
  w.FTopicButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(w.FTopicList->Visible);
}

// The close button and the wish arrow stand right of the window's 400
// pixels, over its wide picture: a click there reaches them.
TEST_F(LanternWindow, TheControlsRightOfTheFrameTakeTheirClicks) {
  TScreen screen;
  const auto click = &TScreen::Click;
  Tzuvy_AirLightForm& w = UseLantern(40497);
  click(w.Left + 599 + 8, w.Top + 94 + 9);
  EXPECT_TRUE(w.FWishListOpen);
  ASSERT_NE(w.FWishList, nullptr);
  EXPECT_TRUE(w.FWishList->Visible);
  click(w.Left + 600 + 8, w.Top + 25 + 8);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.FWishList, nullptr);
}

// The name dialog stops being modal while its drop-down list is open; the
// list takes the click that picks a name through the window manager, and
// the drop-down button closes and opens it again.
TEST_F(LanternWindow, TheNameDialogsListTakesItsPickThroughTheWindowManager) {
  TScreen screen;
  const auto click = &TScreen::Click;
  AddPlayer(5001, "Rose");
  ASSERT_TRUE(friendfile::Write(qel_Role1->FRoleId, friendfile::FrdBytes({"Away", "Rose"})));
  Tzuvy_AirLightForm& w = UseLantern(40497);
  w.FNameButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(qel_ZuvyTextInputForm, nullptr);
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &ask);
  // (The dialog was made before this test's pictures: its button is
  // pressed as it is, the list then clicked through the window manager.)
  const auto toggle = [&ask] {
    ask.FListButton->OnPress();
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->PaintAll();
  };
  toggle();
  ASSERT_NE(ask.FList, nullptr);
  ASSERT_TRUE(ask.FList->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  ASSERT_EQ(ask.FList->FItems, (std::vector<std::string>{"Away", "Rose"}));
  click(ask.FList->Left + 20, ask.FList->Top + 15 + 17 + 4);
  EXPECT_EQ(ask.FEditor->Text, "Rose");
  EXPECT_EQ(ask.FList->FChosen, 1);
  EXPECT_FALSE(ask.FList->Visible);
  EXPECT_FALSE(ask.FListOpen);
  toggle();
  EXPECT_TRUE(ask.FList->Visible);
  toggle();
  EXPECT_FALSE(ask.FList->Visible);
  toggle();
  EXPECT_TRUE(ask.FList->Visible);
  ask.CancelClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(ask.FList->Visible);
  // The next question starts the list at its top with nothing chosen.
  w.FNameButton->OnPress();
  EXPECT_EQ(ask.FList->FChosen, 0);
  EXPECT_EQ(ask.FList->FFirst, 0);
  EXPECT_FALSE(ask.FListOpen);
  ask.CancelClick();
}

}  // namespace lantern_test
