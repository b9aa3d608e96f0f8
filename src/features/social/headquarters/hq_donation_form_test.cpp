// The headquarters donation window driven by the server's material stock
// (180/4) laid out by hand: the stock totals and short bodies, materials
// put on and taken off the slots with their worth, refusals, the one-second
// gap between sends, and the count prompt's marking and request.
#include "features/social/headquarters/hq_donation_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/message_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string DonG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint8_t kMaterialKind = 34;

class HqDonation : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Item(44151, "Pine");
    Item(44152, "Bound pine", 9);
    Item(44001, "Granite");
    Item(44168, "Coal");
    Item(44300, "Not a material");
    qel_Role1->ClearInventory();
    qel_NowTime = 50000;
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, const char* name, uint8_t drop = 0, uint8_t kind = kMaterialKind) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.DropClass = drop;
    r.Name.Assign(name);
  }
  static std::string Stock(const std::vector<uint32_t>& totals) {
    Bytes b;
    b.u8(4);
    for (uint32_t t : totals) b.u32(t);
    return b.s;
  }
  TMorv_ItemForm& Open() {
    Dispatch(180, Stock({1, 2, 3, 4}));
    EXPECT_NE(Morv_ItemForm1, nullptr);
    return *Morv_ItemForm1;
  }
  static void ClickCell(TMorv_ItemImage& cell) {
    cell.Paint();
    cell.MouseDown(ssLeft, 0, 0);
    cell.MouseUp(ssLeft, 0, 0);
  }
  std::string LastNotice() const {
    const auto n = Notices();
    return n.empty() ? std::string() : n.back();
  }
  testsupport::TestItems items_;
};

TEST_F(HqDonation, TheStockOpensTheWindowAndLaterStocksOnlyReplaceTheTotals) {
  Dispatch(180, Stock({100, 0xFFFFFFFFu, 7, 8}));
  ASSERT_NE(Morv_ItemForm1, nullptr);
  TMorv_ItemForm& w = *Morv_ItemForm1;
  EXPECT_EQ(w.FHqTotals, (std::array<int64_t, 4>{100, 4294967295LL, 7, 8}))
      << "a total reads as an unsigned 32-bit figure";
  EXPECT_EQ(w.FCounts[3], 0) << "an empty material bag gives an empty grid";
  EXPECT_EQ(w.FLastRow[3], 0);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &w) << "the window is not modal";
  struct Case {
    std::string body;
    std::array<int64_t, 4> totals;
  } cases[] = {
      {Stock({5, 6, 7, 9}), {5, 6, 7, 9}},
      // A body cut inside the third total keeps the third and fourth.
      {Stock({11, 12}) + "\x01\x02", {11, 12, 7, 9}},
      {"\x04", {11, 12, 7, 9}},
      // Anything past four totals is not read.
      {Stock({1, 2, 3, 4, 5}), {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Dispatch(180, c.body);
    ASSERT_EQ(Morv_ItemForm1, &w) << "the open window is refreshed, not replaced";
    EXPECT_EQ(w.FHqTotals, c.totals) << testsupport::Hex(c.body);
  }
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_ItemForm1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqDonation, SlotsCountTheMaterialsWorthAndOneSendASecond) {
  qel_Role1->AddItem(44151, 0, 0, 0);
  qel_Role1->AddItem(44300, 0, 0, 0);
  qel_Role1->AddItem(44152, 0, 0, 0);
  qel_Role1->AddItem(44001, 3, 1, 0);
  qel_Role1->AddItem(44168, 0, 0, 5);  // busy in an action: never shown
  TMorv_ItemForm& w = Open();
  ASSERT_EQ(w.FCounts[3], 5);
  EXPECT_EQ(w.FLists[3][4].State, ItemFormEntry::kBusy);

  ClickCell(*w.FImages[0]);
  EXPECT_TRUE(w.FSlots[0].Occupied);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kWood], 60);
  EXPECT_EQ(w.FLists[3][0].State, ItemFormEntry::kOnSlot);
  // Taken back off its slot, the pine is worth nothing again.
  w.FSlotImages[0]->Paint();
  w.FSlotImages[0]->MouseDown(ssLeft, 0, 0);
  w.FSlotImages[0]->MouseUp(ssLeft, 0, 0);
  EXPECT_FALSE(w.FSlots[0].Occupied);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kWood], 0);
  EXPECT_EQ(w.FLists[3][0].State, ItemFormEntry::kFree);

  // No building material, and a bound one, are refused.
  for (int cell : {1, 2}) {
    qel_NoteForm->FNotices.clear();
    ClickCell(*w.FImages[static_cast<size_t>(cell)]);
    EXPECT_EQ(LastNotice(), DonG("此物品不能捐")) << cell;
    EXPECT_EQ(w.FLists[3][static_cast<size_t>(cell)].State, ItemFormEntry::kFree);
  }
  EXPECT_FALSE(w.FSlots[0].Occupied);

  // Granite dropped on the fifth slot, then pine on the same slot: the
  // granite goes back and the pine takes its place.
  w.SlotDropped(w.FImages[3], w.FSlotImages[4]);
  ClickCell(*w.FImages[3]);
  EXPECT_EQ(w.FSlots[4].Item, 44001);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kStone], 60);
  w.SlotDropped(w.FImages[0], w.FSlotImages[4]);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kStone], 0);
  ClickCell(*w.FImages[0]);
  EXPECT_EQ(w.FSlots[4].Item, 44151);
  ClickCell(*w.FImages[3]);
  EXPECT_EQ(w.FSlots[0].Item, 44001) << "a click fills the first empty slot";

  // OK within a second of opening does nothing; then slots go out in row
  // order and the window keeps what they were worth.
  Sent();
  w.FOkButton->OnPress();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime += TMorv_ItemForm::kSendGapMs;
  w.FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes()
                                                 .u8(147)
                                                 .u8(2)
                                                 .u16(44001)
                                                 .u16(3)
                                                 .u8(1)
                                                 .u16(44151)
                                                 .u16(0)
                                                 .u8(0)
                                                 .s});
  EXPECT_FALSE(w.FSlots[0].Occupied);
  EXPECT_EQ(w.FLists[3][0].State, ItemFormEntry::kSent);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kWood], 60);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kStone], 60);
  qel_NowTime += TMorv_ItemForm::kSendGapMs;
  w.FOkButton->OnPress();
  EXPECT_TRUE(Sent().empty()) << "empty slots send nothing";
}

TEST_F(HqDonation, CancelGivesEverySlottedEntryBack) {
  for (int i = 0; i < 3; ++i) qel_Role1->AddItem(44168, 0, 0, 0);
  TMorv_ItemForm& w = Open();
  for (int i = 0; i < 3; ++i) ClickCell(*w.FImages[static_cast<size_t>(i)]);
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kCharcoal], 900);
  w.FCancelButton->OnPress();
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kCharcoal], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(w.FSlots[static_cast<size_t>(i)].Occupied);
    EXPECT_EQ(w.FLists[3][static_cast<size_t>(i)].State, ItemFormEntry::kFree);
  }
}

TEST_F(HqDonation, TheCountPromptMarksLikeFreeEntriesUpToTheCount) {
  for (int i = 0; i < 3; ++i) qel_Role1->AddItem(44151, 0, 0, 0);
  qel_Role1->AddItem(44151, 9, 0, 0);  // another value: not alike
  qel_Role1->AddItem(44152, 0, 0, 0);  // drop class 9 may be counted
  TMorv_ItemForm& w = Open();
  ASSERT_EQ(w.FCounts[3], 5);
  struct Case {
    const char* typed;
    bool ok;
    std::string notice;
    std::vector<std::string> sent;
  } cases[] = {
      {"256", true, DonG("数量过多"), {}},
      {"7", false, "", {}},
      {"2", true, "", {Bytes().u8(147).u8(14).u16(44151).u16(0).u8(0).u8(2).s}},
      // Only one like entry is left free.
      {"255", true, "", {Bytes().u8(147).u8(14).u16(44151).u16(0).u8(0).u8(1).s}},
  };
  for (const Case& c : cases) {
    qel_NoteForm->FNotices.clear();
    Sent();
    // The first cell that still shows a pine of value 0 (cell i shows
    // entry i: the grid starts at its first row).
    size_t cell = 0;
    while (w.FLists[3][cell].State != ItemFormEntry::kFree) ++cell;
    ASSERT_LT(cell, 3u);
    w.FImages[cell]->Paint();
    w.FImages[cell]->RightMouseDown(ssRight, 0, 0);
    ASSERT_TRUE(qel_TextInputForm->FAsking) << c.typed;
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text, DonG("请输入要捐「") + "Pine" + DonG("」的数量"));
    qel_TextInputForm->FEditor->SetText(c.typed);
    if (c.ok)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
    EXPECT_EQ(LastNotice(), c.notice) << c.typed;
    EXPECT_EQ(Sent(), c.sent) << c.typed;
  }
  EXPECT_EQ(w.FDonated[TMorv_ItemForm::kWood], 180);
  EXPECT_EQ(w.FLists[3][3].State, ItemFormEntry::kFree) << "another value stays";
  // The bound pine may be counted, not put on a slot.
  qel_NoteForm->FNotices.clear();
  w.FImages[4]->RightMouseDown(ssRight, 0, 0);
  EXPECT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HqDonation, TheSectStoresDepositLineTakesItemsOfAnyBagByCountOnly) {
  Item(12001, "Fan", 0, 5);   // bag 1
  Item(22001, "Wine", 0, 20);  // bag 3
  Item(28019, "Seal", 0, 20);
  qel_Role1->AddItem(12001, 0, 0, 0);
  for (int i = 0; i < 3; ++i) qel_Role1->AddItem(22001, 1, 2, 0);
  qel_Role1->AddItem(22001, 9, 2, 0);
  qel_Role1->AddItem(28019, 0, 0, 0);
  qel_Role1->AddItem(44151, 0, 0, 0);
  FillChoiceListByMessage(255, 106, std::string());
  ASSERT_NE(qel_MorvForm, nullptr);
  qel_MorvForm->OnLineClick(1);
  ASSERT_NE(Morv_ItemForm1, nullptr);
  TMorv_ItemForm& w = *Morv_ItemForm1;
  EXPECT_EQ(w.FMode, TMorv_ItemForm::kSectItemMode);
  EXPECT_EQ(w.FTab, 1);
  EXPECT_EQ(w.FCounts, (std::array<int16_t, 4>{1, 0, 5, 1}));
  EXPECT_EQ(w.FOkButton, nullptr);
  EXPECT_EQ(w.FSlotImages[0], nullptr);
  w.FTabButtons[2]->MouseDown(ssLeft, 0, 0);
  ASSERT_EQ(w.FTab, 3);

  // A left click only says how items go in.
  ClickCell(*w.FImages[0]);
  EXPECT_EQ(LastNotice(), DonG("按右键可输入数量"));
  EXPECT_EQ(w.FLists[2][0].State, ItemFormEntry::kFree);

  // The count is cut to the like entries free: three of value 1.
  Sent();
  w.FImages[0]->Paint();
  w.FImages[0]->RightMouseDown(ssRight, 0, 0);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            DonG("请输入要存放「") + "Wine" + DonG("」的数量") + "(1..3)");
  qel_TextInputForm->FEditor->SetText("5");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(161).u8(17).u16(22001).u16(1).u8(2).u16(3).s});
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(w.FLists[2][static_cast<size_t>(i)].State, ItemFormEntry::kSent);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w) << "the window takes the input back";

  // An answer of 0, and a cancelled one, send nothing.
  for (bool ok : {true, false}) {
    w.FImages[3]->Paint();
    w.FImages[3]->RightMouseDown(ssRight, 0, 0);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText("0");
    if (ok)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  }

  // An item the store refuses is not asked about.
  qel_NoteForm->FNotices.clear();
  w.FImages[4]->Paint();
  w.FImages[4]->RightMouseDown(ssRight, 0, 0);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  EXPECT_EQ(LastNotice(), DonG("此物品不可储存"));

  // A material stock while the sect window is open only sets the totals.
  Dispatch(180, Stock({9, 9, 9, 9}));
  EXPECT_EQ(Morv_ItemForm1, &w);
  EXPECT_EQ(w.FMode, TMorv_ItemForm::kSectItemMode);
  EXPECT_EQ(w.FHqTotals[0], 9);
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_ItemForm1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqDonation, TheMedicineBoxStoresMedicinalMaterialsGroupedByItem) {
  Item(40805, "Herb", 0, 20);      // item bag
  Item(40806, "Bound herb", 4, 20);
  Item(55004, "Root");             // material bag
  qel_Role1->AddItem(44151, 0, 0, 0);  // no medicine: left out
  for (int i = 0; i < 2; ++i) qel_Role1->AddItem(40805, 0, 0, 0);
  qel_Role1->AddItem(40806, 0, 0, 0);
  for (int i = 0; i < 4; ++i) qel_Role1->AddItem(55004, 0, 0, 0);
  FillChoiceListByMessage(255, 102, std::string());
  ASSERT_NE(qel_MorvForm, nullptr);
  qel_MorvForm->OnLineClick(1);
  ASSERT_NE(Morv_ItemForm1, nullptr);
  TMorv_ItemForm& w = *Morv_ItemForm1;
  EXPECT_EQ(w.FMode, TMorv_ItemForm::kMedicineMode);
  ASSERT_EQ(w.FCounts[3], 7) << "the item bag's medicines first, then the material bag's";
  EXPECT_EQ(w.FLists[3][0].Item, 40805);
  EXPECT_EQ(w.FLists[3][3].Item, 55004);

  ClickCell(*w.FImages[2]);
  EXPECT_EQ(LastNotice(), DonG("此物品不能捐"));
  for (size_t cell : {0u, 3u, 1u}) ClickCell(*w.FImages[cell]);
  EXPECT_EQ(w.FDonated, (std::array<int64_t, 4>{})) << "medicines are worth nothing to the stock";
  Sent();
  qel_NowTime += TMorv_ItemForm::kSendGapMs;
  w.FOkButton->OnPress();
  // The box's contents are asked for first: they have not come yet.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Bytes().u8(152).u8(151).s,
                        Bytes().u8(152).u8(152).u16(40805).u16(2).u16(55004).u16(1).s}));
  EXPECT_FALSE(w.FSlots[0].Occupied);

  // Once they came (message 184 sub 151, the box's contents), a count goes
  // alone; 256 is too many.
  Dispatch(184, Bytes().u8(151).u16(40805).u16(1).s);
  struct Case {
    const char* typed;
    std::string notice;
    std::vector<std::string> sent;
  } cases[] = {
      {"256", DonG("数量过多"), {}},
      {"2", "", {Bytes().u8(152).u8(152).u16(55004).u8(2).s}},
  };
  for (const Case& c : cases) {
    qel_NoteForm->FNotices.clear();
    w.FImages[4]->Paint();
    w.FImages[4]->RightMouseDown(ssRight, 0, 0);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
              DonG("请输入要存放「") + "Root" + DonG("」的数量") + "(1..3)");
    qel_TextInputForm->FEditor->SetText(c.typed);
    qel_TextInputForm->OkClick();
    EXPECT_EQ(LastNotice(), c.notice) << c.typed;
    EXPECT_EQ(Sent(), c.sent) << c.typed;
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  }
  w.FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqDonation, PoisoningPairsAWeaponOrFoodWithAPoisonTheArtAllows) {
  const auto item = [this](uint16_t code, const char* name, uint8_t kind, uint8_t mark,
                           uint16_t req) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.Name.Assign(name);
    r.GradeMark = mark;
    r.ReqValue = req;
  };
  item(11001, "Blade", 1, 1, 0);
  item(11002, "Plain blade", 1, 0, 0);  // not a poisonable weapon
  item(46001, "Venom", 20, 0, 10);
  item(46002, "Strong venom", 20, 0, 30);  // beyond the art's level
  item(31001, "Bun", 20, 2, 0);
  item(43001, "Powder", 20, 0, 5);
  for (uint16_t code : {11001, 11002, 46001, 46002, 31001, 43001})
    qel_Role1->AddItem(code, 0, 0, 0);
  qel_Role1->FSpecialSkills[8].Level = 20;
  // What the poison item asks for when used.
  ASSERT_NE(OpenFeatureWindow("TMorv_ItemForm", {2}, TFeatureOpen::OnlyIfAbsent), nullptr);
  ASSERT_NE(Morv_ItemForm1, nullptr);
  TMorv_ItemForm& w = *Morv_ItemForm1;
  EXPECT_EQ(w.FMode, TMorv_ItemForm::kPoisonMode);
  EXPECT_EQ(w.FCounts, (std::array<int16_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(OpenFeatureWindow("TMorv_ItemForm", {2}, TFeatureOpen::OnlyIfAbsent), nullptr)
      << "one window at a time";

  ClickCell(*w.FImages[0]);  // the blade, onto the left slot
  EXPECT_EQ(w.FSlots[0].Item, 11001);
  // Food's poison does not go with a weapon, and the left side is taken.
  for (int tab : {4, 3}) {
    w.FTabButtons[static_cast<size_t>(tab - 1)]->MouseDown(ssLeft, 0, 0);
    ClickCell(*w.FImages[0]);
    EXPECT_FALSE(w.FSlots[1].Occupied) << tab;
    EXPECT_EQ(w.FSlots[0].Item, 11001) << tab;
  }
  // A poison dropped on the left slot is ignored; clicked, it goes right.
  w.FTabButtons[1]->MouseDown(ssLeft, 0, 0);
  w.SlotDropped(w.FImages[0], w.FSlotImages[0]);
  EXPECT_EQ(w.FDropSlot, -1);
  ClickCell(*w.FImages[0]);
  EXPECT_EQ(w.FSlots[1].Item, 46001);

  Sent();
  w.FOkButton->OnPress();
  EXPECT_TRUE(Sent().empty()) << "within a second of opening";
  qel_NowTime += TMorv_ItemForm::kSendGapMs;
  w.FOkButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(152).u8(2).u16(11001).u16(0).u8(0).u16(46001).u16(0).u8(0).s});
  EXPECT_EQ(Morv_ItemForm1, nullptr) << "the window closes once the pair is sent";
  qel_MenuHandler->ProcessQueues();
  qel_Role1->FSpecialSkills[8].Level = 0;
}

TEST_F(HqDonation, TheStockAndTheWorthGivenOnPixels) {
  qel_Role1->AddItem(44168, 0, 0, 0);
  Dispatch(180, Stock({0, 0, 0, 7}));
  ASSERT_NE(Morv_ItemForm1, nullptr);
  TMorv_ItemForm& w = *Morv_ItemForm1;
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  // White figures in a row's band: the stock ends at x 206, the worth at 290.
  const auto white = [&](int32_t row, int32_t x0, int32_t x1) {
    const int32_t y = w.Top + 90 + 20 * row;
    return testsupport::CountColour(surface, w.Left + x0, y, w.Left + x1, y + 16, 0xFFFF);
  };
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(white(3, 190, 206), 0) << "the charcoal stock, right-aligned";
  EXPECT_EQ(white(3, 206, 230), 0);
  EXPECT_GT(white(3, 274, 290), 0) << "the worth given, 0 so far";
  EXPECT_GT(testsupport::CountColour(surface, w.Left + 66, w.Top + 150, w.Left + 100, w.Top + 166,
                                     0xFFE0),
            0)
      << "the material's yellow name";
  // The coal on a slot is worth 300: three digits reach further left.
  const int before = white(3, 230, 290);
  ClickCell(*w.FImages[0]);
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(white(3, 230, 290), before);
  EXPECT_EQ(white(3, 290, 320), 0);
  qel_BackSurface = saved;
}

}  // namespace
