// The greeting card opened by its items from a bag cell (one card at a
// time, the item used only when a card opens, a click closing it) and the
// maze map: the sections of competition sub-code 98, shown by its item and
// hidden again by the next click or key.
#include "features/events/event_small_windows.h"

#include <algorithm>
#include <memory>

#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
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

constexpr uint16_t kEsGrey = 0x4208, kEsSection3 = 0x07E0, kEsSection7 = 0x001F;

// The card and the maze map on the pixels of the frame, with their own
// pictures and the fixture fonts.
class EventSmallWindowsDrawn : public EventSmallWindows {
 protected:
  void SetUp() override {
    // The maze map is made with the game stage: its pictures come first.
    pictures_ = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{sampledata::SolidPicture("maze", 420, 320, kEsGrey),
                                           sampledata::SolidPicture("maze_3", 50, 80, kEsSection3),
                                           sampledata::SolidPicture("maze_7", 50, 80, kEsSection7),
                                           sampledata::SolidPicture("Beatify", 376, 251, kEsGrey)},
        4000000);
    EventSmallWindows::SetUp();
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    EventSmallWindows::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Click(int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  static std::vector<bool> Mask(const plat::Surface& s, int32_t l, int32_t t, uint16_t colour) {
    std::vector<bool> m;
    for (int32_t y = t; y < t + 16; ++y)
      for (int32_t x = l; x < l + 320; ++x) m.push_back(s.PixelAt(x, y) == colour);
    return m;
  }
  // A card text drawn alone, as the card draws it.
  std::vector<bool> Alone(int32_t x, int32_t y, const std::string& text) const {
    plat::Surface s(800, 600);
    s.Fill(0);
    fonts_->R().DrawText(x, y, 0, 0xFFF2, 0, 400, 16, text, s, true);
    return Mask(s, x, y, 0xFFF2);
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

TEST_F(EventSmallWindowsDrawn, TheCardDrawsItsSevenLinesAndTheSignatureAndAClickClosesIt) {
  Use(37125);
  ASSERT_NE(qel_ReadBeatifyCard, nullptr);
  const int card = qel_ReadBeatifyCard->FCard;
  const std::vector<bool> first = Alone(305, 180, TDosk_ReadBeatifyCard::CardLine(card, 1));
  ASSERT_NE(std::count(first.begin(), first.end(), true), 0) << "the fonts draw";
  Frame();
  // The window at (250, 140): line l at (305, 158 + 22 l), empty lines bare.
  for (int l = 1; l <= 7; ++l) {
    const std::string line = TDosk_ReadBeatifyCard::CardLine(card, l);
    EXPECT_EQ(Mask(back_, 305, 158 + 22 * l, 0xFFF2), Alone(305, 158 + 22 * l, line))
        << "card " << card << " line " << l;
  }
  EXPECT_EQ(Mask(back_, 480, 340, 0xFFF2), Alone(480, 340, G("苍澜英雄谱敬贺")));
  EXPECT_EQ(back_.PixelAt(252, 142), kEsGrey) << "the background at the window's corner";

  Click(300, 300);
  EXPECT_EQ(qel_ReadBeatifyCard, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  Frame();
  EXPECT_NE(back_.PixelAt(252, 142), kEsGrey);
}

TEST_F(EventSmallWindowsDrawn, TheMazeMapDrawsTheSectionsReachedAndTheNextClickOnItHidesIt) {
  Use(41004);
  Frame();
  EXPECT_EQ(back_.PixelAt(200 + 172 + 5, 100 + 30 + 5), kEsGrey) << "no section reached";
  EXPECT_EQ(back_.PixelAt(200 + 52 + 5, 100 + 120 + 5), kEsGrey);

  Dispatch(169, Bytes().u8(98).u8(3).u8(19).u8(7).s);
  Frame();
  // Section 3 at (172, 30) and section 7 at (52, 120) of the map at (200, 100).
  EXPECT_EQ(back_.PixelAt(200 + 172, 100 + 30), kEsSection3);
  EXPECT_EQ(back_.PixelAt(200 + 172 - 1, 100 + 30), kEsGrey);
  EXPECT_EQ(back_.PixelAt(200 + 52, 100 + 120), kEsSection7);
  EXPECT_EQ(back_.PixelAt(200 + 52, 100 + 120 - 1), kEsGrey);

  Sent();
  Click(210, 110);
  EXPECT_FALSE(qel_ShowMap->Visible);
  EXPECT_FALSE(qel_MenuHandler->MazeMapOpenedByKey);
  EXPECT_TRUE(Sent().empty()) << "the click does nothing else";
  EXPECT_NE(back_.PixelAt(210, 110), kEsGrey);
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
