// The flower window as a flower item opens it: the phrase window shown and
// hidden by its button and a phrase chosen, the memo's message built line by
// line, the recipient typed in the name dialog (its drop-down offering the
// friends) or picked on the map, and the gift's two requests laid out by
// hand with the own chat line.
#include "features/social/friends/flower_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/social/friends/friend_file_fixture.h"
#include "features/social/friends/stop_listen.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "foundation/text/gb_big5.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "windows/items/item_use_fixture.h"
#include "gui/cursor/qel_cursor.h"
#include "world/man/man.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

class FlowerWindow : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    if (qel_Mans->MyRole) qel_Mans->MyRole->SetName("Me");
  }
  // A flower alone in the bag, used from its cell.
  Tzuvy_GiveFlowerForm& UseFlower(uint16_t code) {
    Item(code, 30, 0, "花");
    qel_Role1->ClearInventory();
    Give(code);
    Form().Visible = true;
    UseFromCell(code);
    qel_MenuHandler->ProcessQueues();
    EXPECT_NE(qel_GiveFlowerForm, nullptr);
    Sent();
    return *qel_GiveFlowerForm;
  }
  void Type(TPelk_Memo& memo, const std::string& text) {
    for (char c : text) {
      if (c == '\n') {
        uint16_t enter = 13;
        memo.KeyDown(enter, 0);
      } else {
        memo.KeyPress(static_cast<uint8_t>(c));
      }
    }
  }
  static std::string Gift(uint16_t flower, int32_t to) {
    return Bytes().u8(128).u16(flower).u16(0).u8(200).u32(static_cast<uint32_t>(to)).s;
  }
  // The chat goes out on the link's priority queue, ahead of the gift.
  static std::string Chat(int32_t to, const std::string& message) {
    return Bytes().u8(2).u8(11).u8(0).u32(static_cast<uint32_t>(to)).raw(message).s;
  }
};

TEST_F(FlowerWindow, CancelledActionsInACityHideTheWindow) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40305);
  ASSERT_TRUE(w.Visible);
  // Message 50 sub-code 45 while the own man stands in a city.
  qel_Mans->MyRole->SetMap(1300);
  Dispatch(50, Bytes().u8(45).u8(1).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
}

TEST_F(FlowerWindow, AFlowerOpensTheWindowAndATypedNameGetsTheGift) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40305);
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(Form().Visible) << "the inventory hides";
  EXPECT_EQ(w.FFlowerItem, 40305);
  EXPECT_EQ(w.FHintLabel->Caption, plat::Utf8ToGbk("点选右边箭头按钮可挑选经典情话"));
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->Focused, w.FMemo);
  Type(*w.FMemo, " a \n  b \nc");
  EXPECT_EQ(w.MemoMessage(), "a b c ");
  // Four lines show: a fifth scrolls the memo and its thumb a line down;
  // the buttons move both.
  Type(*w.FMemo, "\nd\ne");
  EXPECT_EQ(w.FMemo->FirstLine, 1);
  EXPECT_EQ(w.FMemoThumb->Top, 152);
  w.FMemoDownButton->OnPress();
  EXPECT_EQ(w.FMemo->FirstLine, 1) << "the last four lines show";
  w.FMemoUpButton->OnPress();
  EXPECT_EQ(w.FMemo->FirstLine, 0);
  EXPECT_EQ(w.FMemoThumb->Top, 100);
  w.FMemoDownButton->OnPress();
  EXPECT_EQ(w.FMemoThumb->Top, 152);
  EXPECT_EQ(w.MemoMessage(), "a b c d e ");
  AddPlayer(5001, "Rose");
  w.FTypeNameButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  EXPECT_TRUE(ask.Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &ask);
  EXPECT_TRUE(ask.FListButton->Visible);
  ask.FEditor->SetText("Rose");
  const size_t mark = MessageMark();
  ask.FOkButton->OnPress();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Chat(5001, "a b c d e "), Gift(40305, 5001)}));
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{plat::Utf8ToGbk("<情>") + "Me: Rose,a b c d e "});
  EXPECT_EQ(LastLineKind(), 14);
}

TEST_F(FlowerWindow, AnEmptyMemoSendsOneSpaceAndAnUnknownNameSendsNothing) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  EXPECT_EQ(w.MemoMessage(), " ");
  // Neither an unknown name nor an empty one while a player without a
  // name is listed.
  qel_Players->AddPlayer(5003);
  for (const char* name : {"Nobody", ""}) {
    w.FTypeNameButton->OnPress();
    qel_ZuvyTextInputForm->FEditor->SetText(name);
    qel_ZuvyTextInputForm->OkClick();
    EXPECT_TRUE(Sent().empty()) << name;
    EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("无此玩家或玩家未上线，所以无法送花"));
  }
  // Cancelled: nothing either.
  AddPlayer(5002, "Lily");
  w.FTypeNameButton->OnPress();
  qel_ZuvyTextInputForm->FEditor->SetText("Lily");
  qel_ZuvyTextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  // A reopened window keeps its place and empties its memo.
  Type(*w.FMemo, "x");
  UseFlower(40306);
  EXPECT_EQ(qel_GiveFlowerForm, &w);
  EXPECT_EQ(w.FFlowerItem, 40306);
  EXPECT_EQ(w.MemoMessage(), " ");
  w.FTypeNameButton->OnPress();
  qel_ZuvyTextInputForm->FEditor->SetText("Lily");
  qel_ZuvyTextInputForm->OkClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Chat(5002, " "), Gift(40306, 5002)}));
}

TEST_F(FlowerWindow, ThePhraseButtonShowsAndHidesThePhrases) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  w.FPhraseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(w.FPhraseWindow, nullptr);
  Tzuvy_ListBoxForm& list = *w.FPhraseWindow;
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.FItems.size(), 53u);
  w.FPhraseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(list.Visible);
  // A click on the memo in between: the next press shows it again.
  w.FPhraseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  w.FMemo->MouseDown(0, w.FMemo->Left, w.FMemo->Top);
  w.FPhraseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(list.Visible);
  // Scrolling stops at count - 3; the thumb follows along its 50 pixels.
  for (int i = 0; i < 60; ++i) list.ScrollDown();
  EXPECT_EQ(list.FTopIndex, 50);
  EXPECT_EQ(list.FThumb->Top, 67);
  list.ScrollUp();
  EXPECT_EQ(list.FTopIndex, 49);
  EXPECT_EQ(list.FThumb->Top, 17 + 49 * 50 / 50);
  // Dragged to the middle of its track: (top - 17) x 50 / 50.
  const TRect thumb = list.FThumb->ScreenRect();
  list.FThumb->MouseDown(0, thumb.Left, thumb.Top);
  list.FThumb->MouseDrag(0, thumb.Left, thumb.Top - 24);
  list.FThumb->MouseUp(0, thumb.Left, thumb.Top - 24);
  EXPECT_EQ(list.FThumb->Top, 42);
  EXPECT_EQ(list.FTopIndex, 25);
  // The last phrase is longer than 52 bytes: cut in the hint, whole in the
  // memo. Row 3 shows phrase 52.
  const std::string& last = ClassicFlowerPhrases()[52];
  ASSERT_GT(last.size(), 52u);
  for (int i = 0; i < 30; ++i) list.ScrollDown();
  list.MouseDown(0, list.Left + 24, list.Top + 10 + 18 * 2 + 4);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(list.Visible);
  EXPECT_FALSE(w.FPhraseListOpen);
  EXPECT_EQ(w.FHintLabel->Caption, last.substr(0, 52));
  std::string memo;
  for (const std::string& line : w.FMemo->Lines) memo += line.substr(0, line.size() - 1);
  EXPECT_EQ(memo.substr(0, last.size()), last);
  // A click beyond a row's text picks nothing.
  w.FHintLabel->SetCaption("");
  list.MouseDown(0, list.Left + 10, list.Top + 14);
  EXPECT_EQ(w.FHintLabel->Caption, "");
}

// Frames drawn while the phrases are shown keep the list over the window
// (the memo does not take the focus back from it); a phrase chosen gives
// the memo its focus again.
TEST_F(FlowerWindow, ThePhrasesStayOverTheWindowFrameAfterFrame) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  w.FPhraseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(w.FPhraseWindow, nullptr);
  Tzuvy_ListBoxForm& list = *w.FPhraseWindow;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  const auto frame = [&] {
    w.PaintAndHitTest(h);
    list.PaintAndHitTest(h);
    h.ProcessQueues();
  };
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(list.Visible);
  EXPECT_GT(h.Windows.IndexOf(&list), h.Windows.IndexOf(&w));
  list.MouseDown(0, list.Left + 24, list.Top + 14);
  h.ProcessQueues();
  frame();
  EXPECT_FALSE(list.Visible);
  EXPECT_EQ(h.Focused, w.FMemo);
}

// The drop-down reads the friend file: offline friends plain, online ones
// marked, an online staff id (250) and a 17-byte name left out; the
// friend list window that brings the file up to date hides at once, and
// the dialog stops being modal while its list is open.
TEST_F(FlowerWindow, TheNameDialogOffersTheFriends) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  ASSERT_TRUE(friendfile::Write(
      qel_Role1->FRoleId, friendfile::FrdBytes({"Away", "Rose", "Staff", std::string(17, 'L')})));
  AddPlayer(5001, "Rose");
  AddPlayer(250, "Staff");
  w.FTypeNameButton->OnPress();
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  ask.FListButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(ask.FList, nullptr);
  EXPECT_TRUE(ask.FList->Visible);
  EXPECT_EQ(ask.FList->FItems, (std::vector<std::string>{"Away", "Rose"}));
  EXPECT_EQ(ask.FList->FSecond, (std::vector<std::string>{"", plat::Utf8ToGbk("[上线中]")}));
  EXPECT_TRUE(ask.FList->FTwoColumns);
  ASSERT_NE(Morv_StopListen1, nullptr);
  EXPECT_FALSE(Morv_StopListen1->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  ask.FList->MouseDown(0, ask.FList->Left + 20, ask.FList->Top + 15 + 17 + 2);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(ask.FEditor->Text, "Rose");
  EXPECT_FALSE(ask.FList->Visible);
  ask.OkClick();
  EXPECT_EQ(Sent().size(), 2u);
}

// The older text file: lines of more than 16 bytes are skipped, the others
// trimmed. In the simplified-script edition (the default setting) a
// picked name shows in the editor in the simplified script and goes on as
// the list holds it, a typed one converted to the traditional script.
TEST_F(FlowerWindow, TheTextFriendFileAndThePickedOrTypedName) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  const std::string typed = plat::Utf8ToGbk("玫瑰");
  ASSERT_TRUE(friendfile::Write(
      qel_Role1->FRoleId, " Away \r\n" + std::string(17, 'L') + "\r\n\r\n" + typed + "\r\n", true));
  std::vector<std::string> answers;
  Tzuvy_TextInputForm& ask = *qel_ZuvyTextInputForm;
  const auto askName = [&] {
    ask.Ask("who?", Tzuvy_TextInputForm::kFriendKind,
                [&answers](bool ok, const std::string& name) {
                  if (ok) answers.push_back(name);
                });
  };
  askName();
  ask.FListButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(ask.FList, nullptr);
  EXPECT_EQ(ask.FList->FItems, (std::vector<std::string>{"Away", typed}));
  ask.FList->MouseDown(0, ask.FList->Left + 20, ask.FList->Top + 15 + 17 + 2);
  qel_MenuHandler->ProcessQueues();
  ASSERT_EQ(ask.FEditor->Text, Big5ToGB(typed));
  ask.OkClick();
  askName();
  ask.FEditor->SetText(typed);
  ask.OkClick();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], typed) << "a picked name goes as the list holds it";
  EXPECT_EQ(answers[1], GBToBig5(typed, true)) << "a typed name is converted";
  EXPECT_NE(answers[1], typed);
  (void)w;
}

TEST_F(FlowerWindow, APickOnTheMapNeedsACharacter) {
  Tzuvy_GiveFlowerForm& w = UseFlower(40304);
  w.FPickButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.FRecipientMode, Tzuvy_GiveFlowerForm::kPickOnMap);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  // Nothing hovered when the map is clicked: the notice, nothing sent.
  qel_MenuHandler->Hovered = nullptr;
  qel_Cursor->PickCallback();
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("欲送花请点选玩家!"));
  EXPECT_TRUE(Sent().empty());
  // A character under the mouse gets the gift.
  qel_MenuHandler->Hovered = AddMan(5003, "Iris");
  qel_Cursor->PickCallback();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Chat(5003, " "), Gift(40304, 5003)}));
  EXPECT_EQ(LastMessage(), plat::Utf8ToGbk("<情>") + "Me: Iris, ");
  // The close button frees both windows.
  w.FPhraseButton->OnPress();
  w.FCloseButton->OnPress();
  EXPECT_EQ(qel_GiveFlowerForm, nullptr);
  qel_MenuHandler->ProcessQueues();
}

}  // namespace
