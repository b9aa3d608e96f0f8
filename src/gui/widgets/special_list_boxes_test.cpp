// The special list boxes: the mailbox page with its check marks and letter
// requests, the recipe list's pages, hover pop-up and remembered hover, the
// palettes' per-frame pick, the storages' header, and the box menu's bank
// bag and box request; requests checked byte by byte and as the test server
// logs them.
#include "gui/widgets/special_list_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/widgets/item_info_popup.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/widget_host_form.h"
#include "handlers/game_stage_fixture.h"
#include "platform/surface.h"
#include "testserver/testserver.h"

namespace {

class ListBoxPopupSpy : public TItemInfoPopup {
 public:
  void ShowItemInfo(uint16_t code, uint16_t, uint8_t info, int32_t x, int32_t y, int32_t) override {
    shown.push_back({code, info});
    at = {x, y};
  }
  void HideItemInfo() override { ++hidden; }
  std::vector<std::pair<uint16_t, uint8_t>> shown;
  std::pair<int32_t, int32_t> at;
  int hidden = 0;
};

class RecipeWindowFake : public TRecipeListWindow {
 public:
  int32_t RecipePage() const override { return page; }
  uint16_t RecipeItemNo(int32_t line) const override { return static_cast<uint16_t>(1000 + line); }
  uint8_t RecipeItemByte(int32_t line) const override { return static_cast<uint8_t>(line); }
  int32_t SelectedRecipe() const override { return selected; }
  void ShowRecipe(int32_t line, uint16_t itemNo) override {
    selected = line;
    shownItem = itemNo;
    ++shows;
  }
  int32_t page = 0, selected = -1, shows = 0;
  uint16_t shownItem = 0;
};

class PaletteFake : public TPaletteWindow {
 public:
  int32_t ListPage() const override { return page; }
  int32_t PickState() const override { return state; }
  void SetPickState(int32_t s) override { state = s; }
  void PickObject(int32_t line) override { picks.push_back(line); }
  int32_t page = 0, state = 5;
  std::vector<int32_t> picks;
};

class BoxMenuFake : public TBoxMenuWindow {
 public:
  void OpenBankBag() override { ++bags; }
  bool BoxFlag() const override { return flag; }
  void CloseMenu() override { ++closed; }
  int bags = 0, closed = 0;
  bool flag = false;
};

// The boxes live in a host window of the game stage the program builds,
// whose link queues what they send.
class SpecialListBoxes : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_BackSurface = &back;
    qel_ItemInfoPopup = &popup;
    host = new TWidgetHostForm(100, 50, 400, 400);
    qel_MenuHandler->AddWindow(host);
    host->SetVisible(true);
    o = host->GetClientOrigin();
  }
  void TearDown() override {
    qel_MenuHandler->RemoveWindow(host);
    delete host;
    qel_ItemInfoPopup = nullptr;
    qel_BackSurface = nullptr;
    GameStageFixture::TearDown();
  }
  void Frame(int32_t x, int32_t y) {
    host->SetVisible(true);  // with the boxes made since
    qel_MenuHandler->SetMousePos(x, y);
    back.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  // The screen point inside row r's text of a box drawn at dx from its left.
  int32_t RowY(const Tqel_GrBasic& box, int32_t r, int32_t pitch) const {
    return o.Y + box.Top + r * pitch + 10 + 2;
  }

  plat::Surface back{800, 600};
  ListBoxPopupSpy popup;
  TWidgetHostForm* host = nullptr;
  TPoint o;
};

TEST_F(SpecialListBoxes, TheMailboxMarksLinesAndAsksForTheLetterPressed) {
  texttest::FixtureFonts fonts;
  auto* box = new TPelk_ListBox(host);
  box->SetBounds(10, 20, 300, 200);
  box->SetAutoSize(false);
  for (int i = 0; i < 12; ++i) {
    box->AddItem("letter" + std::to_string(i));
    box->CheckMarks.push_back(i == 4 ? "1" : i == 5 ? "yes" : "0");
  }
  box->PageLines = 8;
  box->FirstLine = 3;
  box->Selection = 4;
  Frame(0, 0);
  const int32_t textX = o.X + 10 + 20, markX = o.X + 10 + 5;
  const int32_t rowTop = o.Y + 20 + 10;
  EXPECT_EQ(texttest::SmallHalfAt(back, textX, rowTop, 0xF800), 'l');
  EXPECT_EQ(texttest::SmallHalfAt(back, markX, rowTop, 0xF800), '_');
  EXPECT_EQ(texttest::SmallHalfAt(back, markX, rowTop + 15, 0xF800), 'X');
  EXPECT_EQ(back.PixelAt(textX - 1 + 8, rowTop + 15), 0x001F) << "the selection's back";
  EXPECT_EQ(texttest::SmallHalfAt(back, textX, rowTop + 7 * 15, 0xF800), 'l') << "line 10";
  EXPECT_EQ(texttest::SmallHalfAt(back, textX, rowTop + 8 * 15, 0xF800), -1) << "page of 8";

  // The check column toggles; a mark of any other text becomes "1".
  box->MouseDown(0, markX + 2, rowTop + 15 + 2);
  box->MouseDown(0, markX + 2, rowTop + 2 * 15 + 2);
  EXPECT_EQ(box->CheckMarks[4], "0");
  EXPECT_EQ(box->CheckMarks[5], "1");
  EXPECT_EQ(box->Selection, 5);
  EXPECT_TRUE(Sent().empty());
  // The first 20 pixels of the text take no press; further in, the letter
  // of line 6 is asked for.
  box->MouseDown(0, textX + 10, rowTop + 3 * 15 + 2);
  EXPECT_TRUE(Sent().empty());
  box->MouseDown(0, textX + 25, rowTop + 3 * 15 + 2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent, std::vector<std::string>{std::string("\x3A\x06", 2)});
  EXPECT_EQ(testserver::DescribeRequest(sent[0]), "58 open-letter index=6");
  EXPECT_EQ(box->Selection, 6);
  box->Clear();
  EXPECT_TRUE(box->Texts.empty());
  EXPECT_TRUE(box->CheckMarks.empty());
  EXPECT_EQ(box->Selection, -1);
}

TEST_F(SpecialListBoxes, RecipePagesHoverOnceAndPressThroughTheRememberedHover) {
  RecipeWindowFake recipes;
  auto* box = new TPelk_ListBox3(host, &recipes);
  box->SetAutoSize(false);
  box->SetBounds(10, 20, 120, 240);
  box->SetLineHeight(15);
  for (int i = 0; i < 40; ++i) box->AddItem("recipe" + std::to_string(i));
  recipes.page = 2;
  const int32_t x = o.X + 10 + 10 + 4;
  Frame(x, RowY(*box, 1, 15));
  Frame(x, RowY(*box, 1, 15));
  EXPECT_EQ(popup.shown, (std::vector<std::pair<uint16_t, uint8_t>>{{1029, 29}})) << "once";
  EXPECT_EQ(popup.at, (std::pair<int32_t, int32_t>{25, 25}));
  Frame(x, RowY(*box, 2, 15));
  EXPECT_EQ(popup.shown.back(), (std::pair<uint16_t, uint8_t>{1030, 30}));
  // A press right of the text still selects the hovered line.
  box->MouseDown(0, o.X + 10 + 26 + 8 * 8 + 5, RowY(*box, 2, 15));
  EXPECT_EQ(box->Selected, 2);
  // Row 3 of page 2 is line 31: the window shows it once.
  std::vector<int32_t> selects;
  box->OnSelect = [&](int32_t s) { selects.push_back(s); };
  box->MouseDown(0, x, RowY(*box, 3, 15));
  EXPECT_EQ(selects, std::vector<int32_t>{3});
  Frame(o.X + 390, o.Y + 390);
  Frame(o.X + 390, o.Y + 390);
  EXPECT_EQ(recipes.selected, 31);
  EXPECT_EQ(recipes.shownItem, 1031);
  EXPECT_EQ(recipes.shows, 1);
  EXPECT_EQ(popup.hidden, 1) << "leaving the lines hides it once";
  EXPECT_EQ(box->HoverIndex, -1);
}

TEST_F(SpecialListBoxes, PalettesPickTheSelectedObjectEveryFrameWhileTheStateAllows) {
  PaletteFake hq, home;
  auto* hqBox = new TPelk_ListBox5(host, &hq);
  auto* homeBox = new TDOSK_ListBox5(host, &home);
  for (auto* b : {static_cast<TWindowListBox*>(hqBox), static_cast<TWindowListBox*>(homeBox)}) {
    b->SetAutoSize(false);
    b->SetBounds(10, b == hqBox ? 20 : 200, 150, 160);
    for (int i = 0; i < 30; ++i) b->AddItem("thing" + std::to_string(i));
  }
  hq.page = 1;
  hqBox->MouseDown(0, o.X + 10 + 2, RowY(*hqBox, 4, 15));
  EXPECT_EQ(hqBox->Selected, 4);
  EXPECT_EQ(hq.state, 0);
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_EQ(hq.picks, (std::vector<int32_t>{14, 14}));
  hq.state = 2;
  Frame(0, 0);
  EXPECT_EQ(hq.picks.size(), 2u);
  // The home palette names only its first 22 lines when selected.
  texttest::FixtureFonts fonts;
  home.page = 2;
  homeBox->MouseDown(0, o.X + 10 + 2, RowY(*homeBox, 3, 15));
  Frame(0, 0);
  EXPECT_EQ(home.picks, std::vector<int32_t>{23});
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 10, RowY(*homeBox, 3, 15) - 2, 0xFFE0), -1);
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 10, RowY(*homeBox, 2, 15) - 2, 0xF800), 't');
}

TEST_F(SpecialListBoxes, StoragesShowTheirHeaderAndNeverTakeTheHover) {
  texttest::FixtureFonts fonts;
  PaletteFake store;
  auto* box = new TPelk_ListBox6(host, &store);
  box->SetAutoSize(false);
  box->SetBounds(10, 60, 200, 160);
  box->SetLineHeight(15);
  for (int i = 0; i < 12; ++i) box->AddItem("stock" + std::to_string(i));
  store.page = 1;
  Frame(o.X + 12, RowY(*box, 0, 15));
  EXPECT_NE(qel_MenuHandler->Hovered, box);
  EXPECT_GE(texttest::SmallFullAt(back, o.X + 10, o.Y + 60 + 15 - 30, 0xFFE0), 0) << "the header";
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 10, RowY(*box, 1, 15) - 2, 0xFFFF), 's');
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 10, RowY(*box, 0, 15) - 2, 0x07E0), 's');
  EXPECT_EQ(texttest::SmallHalfAt(back, o.X + 10, RowY(*box, 2, 15) - 2, 0xFFFF), -1)
      << "page 1 holds lines 10 and 11";
}

TEST_F(SpecialListBoxes, TheBoxMenuOpensTheBankBagOrAsksForTheBoxAndCloses) {
  BoxMenuFake menu;
  auto* box = new TPelk_ListBox7(host, &menu);
  box->SetAutoSize(false);
  box->SetBounds(10, 20, 150, 60);
  for (const char* s : {"bank", "take", "none"}) box->AddItem(s);
  std::vector<int32_t> selects;
  box->OnSelect = [&](int32_t s) { selects.push_back(s); };
  box->MouseDown(0, o.X + 12, RowY(*box, 0, 15));
  EXPECT_EQ(menu.bags, 1);
  EXPECT_TRUE(Sent().empty());
  for (bool flag : {true, false}) {
    menu.flag = flag;
    box->MouseDown(0, o.X + 12, RowY(*box, 1, 15));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string("\x93\x0A") + (flag ? '\x01' : '\x00'));
    EXPECT_EQ(testserver::DescribeRequest(sent[0]),
              std::string("147/10 box-menu-take box-flag=") + (flag ? "1" : "0"));
  }
  box->MouseDown(0, o.X + 12, RowY(*box, 2, 15));
  box->MouseDown(0, o.X + 300, o.Y + 300);  // no line: the menu still goes
  EXPECT_EQ(selects, (std::vector<int32_t>{0, 1, 1, 2, 2}));
  EXPECT_EQ(menu.closed, 5);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
