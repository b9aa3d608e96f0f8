// The greeting card opened by its items from a bag cell (one card at a
// time, the item used only when a card opens, a click closing it) and the
// maze map: the sections of competition sub-code 98, shown by its item and
// hidden again by the next click or key.
#include "features/events/event_small_windows.h"

#include "gui/qel_menu_handler.h"
#include "tests/support/bytes.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class EventSmallWindows : public ItemUseFixture {
 protected:
  void Use(uint16_t code) {
    Item(code, 30, 0, "card");
    Give(code);
    Form().Visible = true;
    UseFromCell(code);
    qel_MenuHandler->ProcessQueues();
  }
};

TEST_F(EventSmallWindows, ACardItemOpensOneCardAndIsUsedOnlyThen) {
  Sent();
  Use(37125);
  ASSERT_NE(qel_ReadBeatifyCard, nullptr);
  EXPECT_TRUE(qel_ReadBeatifyCard->Visible);
  EXPECT_GE(qel_ReadBeatifyCard->FCard, 1);
  EXPECT_LE(qel_ReadBeatifyCard->FCard, 6);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_ReadBeatifyCard);
  EXPECT_EQ(Sent().size(), 1u) << "the card's use is asked for";
  EXPECT_FALSE(Form().Visible);

  // A second card item while the card is open: nothing opens, nothing used.
  TDosk_ReadBeatifyCard* open = qel_ReadBeatifyCard;
  Use(58423);
  EXPECT_EQ(qel_ReadBeatifyCard, open);
  EXPECT_TRUE(Sent().empty()) << "nor is the item used";

  // A click on the card closes it; the next card opens again.
  open->MouseDown(ssLeft, open->Left + 10, open->Top + 10);
  EXPECT_EQ(qel_ReadBeatifyCard, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(open));
  qel_Role1->ClearInventory();
  Use(58423);
  EXPECT_NE(qel_ReadBeatifyCard, nullptr);
}

TEST_F(EventSmallWindows, TheCardsTextsKeepTheirEmptyLines) {
  EXPECT_EQ(TDosk_ReadBeatifyCard::CardLine(1, 1), G("很高兴能与您在苍澜中结下缘分"));
  for (int line : {3, 5, 6, 7}) EXPECT_TRUE(TDosk_ReadBeatifyCard::CardLine(1, line).empty());
  EXPECT_EQ(TDosk_ReadBeatifyCard::CardLine(4, 7), G("事事都如意 样样都顺心"));
  EXPECT_EQ(TDosk_ReadBeatifyCard::CardLine(6, 5), G("新年行大运 发大财"));
  EXPECT_TRUE(TDosk_ReadBeatifyCard::CardLine(7, 1).empty());
  EXPECT_TRUE(TDosk_ReadBeatifyCard::CardLine(1, 8).empty());
}

TEST_F(EventSmallWindows, TheMazeMapShowsTheSectionsReachedAndHidesOnTheNextKey) {
  ASSERT_NE(qel_ShowMap, nullptr) << "made with the game stage";
  EXPECT_EQ(qel_MenuHandler->MazeMapWindow, qel_ShowMap);
  EXPECT_FALSE(qel_ShowMap->Visible);

  qel_MazeSections.fill(1);
  Dispatch(169, Bytes().u8(98).u8(3).u8(19).u8(7).u8(0).s);
  std::array<uint8_t, 18> expected{};
  expected[2] = expected[6] = 1;
  EXPECT_EQ(qel_MazeSections, expected);

  Use(41004);
  EXPECT_TRUE(qel_ShowMap->Visible);
  EXPECT_TRUE(qel_MenuHandler->MazeMapOpenedByKey);
  EXPECT_FALSE(Form().Visible);
  uint16_t key = 'A';
  qel_MenuHandler->KeyDown(key, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_ShowMap->Visible);
}

TEST_F(EventSmallWindows, SectionsLieInThreeRowsOfSix) {
  struct TCase {
    int section;
    int32_t x, y;
  } cases[] = {{1, 52, 30}, {6, 352, 30}, {7, 52, 120}, {12, 352, 120}, {13, 52, 210},
               {18, 352, 210}};
  for (const TCase& c : cases) {
    int32_t x = 0, y = 0;
    Tdosk_ShowMap::SectionPlace(c.section, x, y);
    EXPECT_EQ(x, c.x) << c.section;
    EXPECT_EQ(y, c.y) << c.section;
  }
}

}  // namespace
