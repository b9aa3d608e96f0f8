#include "gui/widgets/morv_grid.h"

#include <gtest/gtest.h>

#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "gui/widgets/grid_item_source.h"
#include "gui/gui_test_fakes.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/widget_host_form.h"
#include "sampledata/derived_widget_pictures.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using guitest::FakeHost;

// Item codes of the fixtures by the bag their kind belongs to.
constexpr uint16_t kSword = 100, kHat = 101;  // bag 1
constexpr uint16_t kPill = 200;               // bag 2
constexpr uint16_t kOre = 300;                // bag 3
constexpr uint16_t kBook = 400;               // bag 4
constexpr uint16_t kGem4 = 61811;             // bag 4, special class 4
constexpr uint16_t kOrphan = 500;             // a kind no bag holds

// A few item records with kinds; the table is put back afterwards.
class GridItemKinds {
 public:
  GridItemKinds() : savedIndex_(qel_ItemCodeIndex), savedCount_(qel_ItemCount) {
    const std::pair<uint16_t, uint8_t> kinds[] = {
        {kSword, 0}, {kHat, 5}, {kPill, 10}, {kOre, 20}, {kBook, 34}, {kGem4, 34}, {kOrphan, 99}};
    uint16_t at = 1;
    for (auto [code, kind] : kinds) {
      saved_.push_back(qel_ItemTable[at]);
      ItemRecord& r = qel_ItemTable[at];
      r = ItemRecord{};
      r.Code = code;
      r.Kind = kind;
      qel_ItemCodeIndex[code] = at++;
    }
  }
  ~GridItemKinds() {
    for (size_t i = 0; i < saved_.size(); ++i)
      qel_ItemTable[static_cast<uint16_t>(i + 1)] = saved_[i];
    qel_ItemCodeIndex = savedIndex_;
    qel_ItemCount = savedCount_;
  }

 private:
  std::vector<uint16_t> savedIndex_;
  uint16_t savedCount_;
  std::vector<ItemRecord> saved_;
};

// Bags and child lists the tests fill; kinds 0..9 bag 1, 10..19 bag 2,
// 20..33 bag 3, 34 bag 4.
class FakeBags : public TGridItemSource, public TChildItemSource {
 public:
  FakeBags() : savedGrid_(qel_GridItemSource), savedChild_(qel_ChildItemSource) {
    qel_GridItemSource = this;
    qel_ChildItemSource = this;
  }
  ~FakeBags() override {
    qel_GridItemSource = savedGrid_;
    qel_ChildItemSource = savedChild_;
  }
  int BagOfKind(uint8_t kind) const override {
    return kind < 10 ? 1 : kind < 20 ? 2 : kind < 34 ? 3 : kind == 34 ? 4 : 0;
  }
  std::vector<TGridSourceEntry> BagEntries(int bag) const override { return bags[bag - 1]; }
  std::vector<TGridSourceEntry> ChildItemList(int list) const override {
    return children[list - 1];
  }
  std::vector<TGridSourceEntry> bags[4];
  std::vector<TGridSourceEntry> children[4];

 private:
  TGridItemSource* savedGrid_;
  TChildItemSource* savedChild_;
};

class FakeItemInfo : public TItemInfoPopup {
 public:
  FakeItemInfo() : saved_(qel_ItemInfoPopup) { qel_ItemInfoPopup = this; }
  ~FakeItemInfo() override { qel_ItemInfoPopup = saved_; }
  void ShowItemInfo(uint16_t code, uint16_t value, uint8_t info, int32_t x, int32_t y,
                    int32_t) override {
    shown.push_back({code, value, info, x, y});
  }
  struct Shown {
    uint16_t code, value;
    uint8_t info;
    int32_t x, y;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;

 private:
  TItemInfoPopup* saved_;
};

std::vector<int32_t> Codes(const std::vector<TGridItem>& list) {
  std::vector<int32_t> out;
  for (const TGridItem& r : list) out.push_back(r.ItemCode);
  return out;
}

TEST(ItemGrid, StandardLayoutFollowsTheFourBags) {
  GridItemKinds kinds;
  FakeBags bags;
  testsupport::UiPicCache cache{sampledata::DerivedWidgetPictures()};
  TWidgetHostForm window(0, 0, 400, 300);
  auto* grid = new TMorv_Grid(&window);
  grid->SetBounds(30, 40, 240, 170);
  bags.bags[0] = {{kSword, 1, 2, 0}, {0, 0, 0, 0}, {kHat, 3, 4, 0x80}, {kHat, 5, 6, 0x05}};
  bags.bags[3] = {{kBook, 7, 8, 0}};
  grid->Setup(0, 0, 0, 0);

  EXPECT_EQ(grid->Mode, 1);
  EXPECT_TRUE(grid->ByKind);
  ASSERT_EQ(grid->TabButtons.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const Tqel_TabButton& t = *grid->TabButtons[static_cast<size_t>(i)];
    EXPECT_EQ(t.GetBounds(), (TRect{30 + 50 * i, 20, 86 + 50 * i, 40}));
    EXPECT_EQ(t.Parent, &window);
    EXPECT_EQ(t.Selected, i == 0);
    EXPECT_EQ(t.Picture, cache.db().IndexOfPic("tab00" + std::to_string(i + 1) +
                                               (IsSimplifiedChinese(false) ? "s" : "")));
  }
  ASSERT_EQ(grid->Cells.size(), 5u);
  EXPECT_EQ(grid->Cell(4, 3)->GetBounds(), (TRect{30 + 164, 40 + 124, 30 + 200, 40 + 160}));
  TMorv_ScrollBar& bar = *grid->ScrollBar();
  EXPECT_EQ(bar.UpButton().GetBounds(), (TRect{239, 45, 257, 65}));
  EXPECT_EQ(bar.DownButton().GetBounds(), (TRect{239, 184, 257, 204}));
  EXPECT_EQ(bar.Thumb().GetBounds(), (TRect{236, 68, 260, 88}));
  EXPECT_EQ(bar.Thumb().MaxPos, 160);
  EXPECT_EQ(bar.VisibleRows, 4);
  EXPECT_EQ(bar.TrackWidth, 26);
  EXPECT_LT(bar.TrackPic, 0);
  EXPECT_EQ(bar.BackgroundPic, cache.db().IndexOfPic("vscrBG1"));

  // Every entry, empty ones too; a state byte other than 0 and 0x80 makes
  // the record unavailable.
  const std::vector<TGridItem> bag1 = {{kSword, 1, 2, 0, 1, 1, 1},
                                       {0, 0, 0, 0, 1, 1, 1},
                                       {kHat, 3, 4, 0x80, 1, 1, 1},
                                       {kHat, 5, 6, 0x05, 3, 1, 1}};
  EXPECT_EQ(grid->TabLists[0], bag1);
  EXPECT_TRUE(grid->TabLists[1].empty());
  EXPECT_EQ(Codes(grid->TabLists[3]), std::vector<int32_t>{kBook});
}

TEST(ItemGrid, FiltersAndTheChildsListsPickTheirEntries) {
  GridItemKinds kinds;
  FakeBags bags;
  TWidgetHostForm window(0, 0, 400, 300);
  auto* grid = new TMorv_Grid(&window);
  grid->SetBounds(30, 40, 240, 170);
  bags.bags[0] = {{11178, 0, 0, 0}, {11186, 0, 0, 0}, {kSword, 0, 0, 0}};
  bags.bags[1] = {{12179, 0, 0, 0}};
  bags.bags[2] = {{37297, 0, 0, 0}, {kOre, 0, 0, 0}, {37305, 0, 0, 0}};
  bags.bags[3] = {{61905, 0, 0, 0}, {kGem4, 0, 0, 0}, {44120, 0, 0, 0}, {kBook, 0, 0, 0}};
  struct Case {
    uint8_t mode;
    std::vector<int32_t> tabs[4];
  };
  const Case cases[] = {
      {1, {{11178}, {12179}, {}, {61905}}},
      {2, {{11186}, {}, {37297, 37305}, {}}},
      {3, {{}, {}, {}, {kGem4}}},
      {4, {{}, {}, {}, {kGem4, 44120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    grid->FillForInlay(c.mode);
    EXPECT_EQ(grid->Mode, 1);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Codes(grid->TabLists[static_cast<size_t>(t)]), c.tabs[t]);
    // A second set-up replaces the first layout.
    EXPECT_EQ(window.Children.Count(), 1 + 4 + 4);
  }

  // The child's list: as many records as filled entries, the usable ones at
  // the front, the rest empty.
  bags.children[0] = std::vector<TGridSourceEntry>(310);
  bags.children[0][0] = {kSword, 1, 1, 0};
  bags.children[0][1] = {kHat, 2, 2, 0x13};
  bags.children[0][2] = {kHat, 3, 3, 0x80};
  grid->SetupStorageLayout();
  EXPECT_EQ(Codes(grid->TabLists[0]), (std::vector<int32_t>{kSword, kHat, 0}));
  EXPECT_EQ(grid->TabLists[0][1].Value, 3);
  EXPECT_TRUE(grid->TabLists[1].empty());
}

TEST(ItemGrid, RecordWritesClearsAndSorting) {
  GridItemKinds kinds;
  FakeBags bags;
  TWidgetHostForm window(0, 0, 400, 300);
  auto* grid = new TMorv_Grid(&window);
  grid->SetBounds(30, 40, 240, 170);
  grid->Setup(0, 0, 0, 0);
  TMorv_ScrollBar& bar = *grid->ScrollBar();

  // 12 records on the current tab: the bar counts 12 / 5 + 4 = 6 rows and
  // scrolls by at most 2.
  for (uint16_t i = 0; i < 12; ++i) grid->PutItem(1, kSword, i, 0, 0);
  EXPECT_EQ(bar.ItemCount, 6);
  bar.ScrollToEnd();
  EXPECT_EQ(bar.Position, 2);
  grid->PutItem(5, kSword, 0, 0, 0);  // no tab 5
  grid->PutItem(2, kPill, 0, 0, 0x13);
  EXPECT_EQ(grid->TabLists[1][0].CellState, 3);
  EXPECT_EQ(bar.ItemCount, 4);  // whichever tab the write went to

  // A cleared record keeps its state byte and is reused first.
  grid->TabLists[0][3].State = 9;
  grid->RemoveItem(kSword, 3, -1, 1, 0);
  EXPECT_EQ(grid->TabLists[0][3], (TGridItem{0, 0, 0, 9, 0, 0, 1}));
  EXPECT_TRUE(grid->PutInFirstFree(kHat, 7, 1, 0, 0, 0));
  EXPECT_EQ(grid->TabLists[0][3], (TGridItem{kHat, 7, 1, 0, 1, 0, 1}));
  grid->RemoveItem(kSword, 5, 4, 1, 0);  // not at that position: stays
  EXPECT_EQ(grid->TabLists[0][5].ItemCode, kSword);

  // Appends and writes at a position on the current tab.
  grid->AppendItem(4, kBook, 1, 0, 0);
  EXPECT_EQ(grid->TabLists[3], (std::vector<TGridItem>{{kBook, 1, 0, 0, 1, 0, 1}}));
  grid->SetItemAt(kOre, 2, 3, 0x80, 0, 1, true);
  EXPECT_EQ(grid->TabLists[0][1], (TGridItem{kOre, 2, 3, 0x80, 1, 0, 1}));
  grid->SetItemAt(kOre, 4, 0, 0, 1, 99, true);
  EXPECT_EQ(grid->TabLists[0].size(), 13u);
  grid->SetItemAt(kOre, 5, 0, 0, 1, -1, true);
  EXPECT_EQ(grid->TabLists[0].size(), 13u);

  // By kind: onto the kind's tab; an item of no bag is not added.
  grid->AddItemByKind(kPill, 8, 0, 0x13, 1);
  EXPECT_EQ(grid->TabLists[1].back(), (TGridItem{kPill, 8, 0, 0, 1, 1, 1}));
  grid->AddItemByKind(kOrphan, 1, 0, 0, 1);
  for (const auto& list : grid->TabLists)
    for (const TGridItem& r : list) EXPECT_NE(r.ItemCode, kOrphan);
  grid->PutItem(2, kPill, 8, 0, 0);
  grid->PutItem(2, kPill, 8, 0, 0);
  grid->RemoveItemByKind(kPill, 8, 2, 0);
  EXPECT_EQ(Codes(grid->TabLists[1]), (std::vector<int32_t>{kPill, 0, 0, kPill}));

  // Moving a tab into another grid, by kind.
  auto* other = new TMorv_Grid(&window);
  other->SetBounds(30, 240, 240, 170);
  other->Setup(0, 0, 0, 0);
  grid->MoveTabItemsTo(2, *other);
  EXPECT_EQ(Codes(grid->TabLists[1]), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(Codes(other->TabLists[1]), (std::vector<int32_t>{kPill, kPill}));

  // Sorting: rising codes, empty records last, state 17 pushed back.
  grid->TabLists[2] = {{0}, {500}, {20}, {0}, {300}};
  grid->SortItems();
  EXPECT_EQ(Codes(grid->TabLists[2]), (std::vector<int32_t>{20, 300, 500, 0, 0}));
}

TEST(ItemGrid, TabsSelectTheirListAndRestoreItsScrollRow) {
  GridItemKinds kinds;
  FakeBags bags;
  TWidgetHostForm window(0, 0, 400, 300);
  auto* grid = new TMorv_Grid(&window);
  grid->SetBounds(30, 40, 240, 170);
  for (int i = 0; i < 40; ++i) bags.bags[1].push_back({kPill, static_cast<uint16_t>(i), 0, 0});
  grid->Setup(0, 0, 0, 0);
  int presses = 0;
  grid->TabButtons[1]->OnClickTag = [&](int32_t) { ++presses; };
  grid->TabButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(grid->CurrentTab(), 1);
  EXPECT_EQ(window.ClickTag, 1);
  EXPECT_TRUE(grid->TabButtons[1]->Selected);
  EXPECT_FALSE(grid->TabButtons[0]->Selected);
  EXPECT_EQ(grid->ScrollBar()->ItemCount, 40 / 5 + 4);
  // Scrolled by three rows, which the grid's paint keeps for the tab.
  grid->ScrollDownRows(3);
  grid->Visible = true;
  grid->Paint();
  EXPECT_EQ(grid->ScrollRows[1], 3);
  EXPECT_EQ(grid->Cell(0, 0)->RecordIndex(), 15);
  // An already selected tab does not fire again.
  grid->TabButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(presses, 1);
  grid->TabButtons[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(grid->ScrollBar()->Position, 0);
  grid->TabButtons[1]->Pressed = 0;  // as after another tab's press
  grid->TabButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(grid->ScrollBar()->Position, 3);
}

// Two grids on one window, dragged through the window manager.
struct DragScene {
  GridItemKinds kinds;
  FakeBags bags;
  FakeItemInfo info;
  FakeHost host;
  testsupport::UiPicCache cache{sampledata::DerivedWidgetPictures()};
  plat::Surface surface{800, 600};
  Tqel_MenuHandler handler;
  TWidgetHostForm* window = new TWidgetHostForm(0, 0, 800, 600);
  TMorv_Grid* source = new TMorv_Grid(window);
  TMorv_Grid* target = new TMorv_Grid(window);

  DragScene() {
    qel_BackSurface = &surface;
    qel_NowTime = 10000;
    qel_MenuHandler = &handler;
    host.Bind(handler);
    source->SetBounds(20, 40, 200, 160);
    target->SetBounds(300, 40, 200, 160);
    source->Caption = "source";
    target->Caption = "target";
    source->Setup(4, 5, 0, 1);
    target->Setup(4, 5, 0, 2);
    window->OnPaintLayer = [this] {
      source->Paint();
      target->Paint();
    };
    handler.AddWindow(window);
    handler.QueueShow(window);
    guitest::RunFrame(handler);
  }
  ~DragScene() {
    guitest::FreeRegistered(handler);
    qel_MenuHandler = nullptr;
    qel_BackSurface = nullptr;
    qel_NowTime = 0;
  }
  TPoint Middle(TMorv_Grid* g, int c, int r) {
    const TRect rc = g->Cell(c, r)->CellRect();
    return {rc.Left + 18, rc.Top + 18};
  }
  void Frame() {
    qel_NowTime += 20;
    guitest::RunFrame(handler);
  }
  // Press on one cell, move to the other, release: one frame between each.
  void Drag(TMorv_Grid* from, int fc, int fr, TMorv_Grid* to, int tc, int tr) {
    const TPoint a = Middle(from, fc, fr), b = Middle(to, tc, tr);
    handler.MouseMove(0, a.X, a.Y);
    Frame();
    handler.MouseDown(0, ssLeft, a.X, a.Y);
    handler.MouseMove(ssLeft, b.X, b.Y);
    Frame();
    handler.MouseUp(0, 0, b.X, b.Y);
    Frame();
  }
};

TEST(ItemGridDrag, MoveFillsTheFirstEmptyRecordAndEmptiesTheSource) {
  DragScene s;
  s.source->TabLists[0] = {{kSword, 5, 2, 0x80, 1, 1, 1}, {kHat, 6, 3, 0, 1, 1, 1}};
  s.target->TabLists[0] = {{kBook, 1, 0, 0, 1, 1, 2}, {0}, {0}, {kOre, 0, 0, 0, 1, 1, 2}};
  std::vector<std::string> asked;
  s.target->OnAccept = [&](uint16_t code, int32_t tab) {
    asked.push_back("accept " + std::to_string(code) + " " + std::to_string(tab));
    return true;
  };
  s.target->OnDropIn = [&](uint16_t code, uint16_t v, const std::string& cap, int32_t i,
                           uint8_t swap, uint8_t grade) {
    asked.push_back("in " + std::to_string(code) + " " + std::to_string(v) + " " + cap + " " +
                    std::to_string(i) + " " + std::to_string(swap) + " " + std::to_string(grade));
    return true;
  };
  s.target->OnDropSource = [&](uint16_t code, uint16_t, const std::string& cap, int32_t i,
                               uint8_t swap, uint8_t) {
    asked.push_back("source " + std::to_string(code) + " " + cap + " " + std::to_string(i) + " " +
                    std::to_string(swap));
    return true;
  };
  // Dropped on the empty cell 4 (row 0, column 4): the item lands in record 1.
  s.Drag(s.source, 0, 0, s.target, 4, 0);
  EXPECT_EQ(asked, (std::vector<std::string>{"accept 100 0", "in 100 5 source 4 0 2",
                                             "source 100 target 0 0"}));
  EXPECT_EQ(s.target->TabLists[0][1], (TGridItem{kSword, 5, 2, 0x80, 1, 1, 0}));
  EXPECT_EQ(s.source->TabLists[0][0], (TGridItem{0, 0, 0, 0, 3, 0, 1}));
  // The emptied record shows nothing and cannot be dragged.
  EXPECT_TRUE(s.source->Cell(0, 0)->DragDisabled);
  EXPECT_FALSE(s.source->Cell(1, 0)->DragDisabled);
}

TEST(ItemGridDrag, SwapExchangesTheTwoRecords) {
  DragScene s;
  s.source->TabLists[0] = {{kSword, 5, 2, 0, 1, 1, 1}};
  s.target->TabLists[0] = {{kBook, 1, 7, 0x80, 1, 1, 2}};
  std::vector<std::string> swapped;
  s.target->NoSwap = false;
  s.target->OnSwapOut = [&](uint16_t code, uint16_t, const std::string& cap, int32_t i,
                            uint8_t swap, uint8_t) {
    swapped.push_back(std::to_string(code) + " '" + cap + "' " + std::to_string(i) + " " +
                      std::to_string(swap));
    return true;
  };
  s.Drag(s.source, 0, 0, s.target, 0, 0);
  EXPECT_EQ(swapped, std::vector<std::string>{"400 '' 0 1"});
  EXPECT_EQ(s.target->TabLists[0][0], (TGridItem{kSword, 5, 2, 0, 1, 1, 2}));
  EXPECT_EQ(s.source->TabLists[0][0], (TGridItem{kBook, 1, 7, 0x80, 1, 1, 1}));
}

TEST(ItemGridDrag, RefusalsLeaveBothGridsAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void(DragScene&)> arrange;
    bool ontoFilled;
  };
  const std::vector<Case> cases = {
      {"same grid", [](DragScene&) {}, false},
      {"same mode", [](DragScene& s) { s.target->Mode = 1; }, false},
      {"source locked", [](DragScene& s) { s.source->Locked = true; }, false},
      {"record fixed", [](DragScene& s) { s.source->TabLists[0][0].Movable = 0; }, false},
      {"target locked", [](DragScene& s) { s.target->Locked = true; }, true},
      {"target no swap", [](DragScene& s) { s.target->NoSwap = true; }, true},
      {"target record fixed", [](DragScene& s) { s.target->TabLists[0][1].Movable = 0; }, true},
      {"accept says no",
       [](DragScene& s) { s.target->OnAccept = [](uint16_t, int32_t) { return false; }; }, false},
      {"drop-in says no",
       [](DragScene& s) {
         s.target->OnDropIn = [](uint16_t, uint16_t, const std::string&, int32_t, uint8_t,
                                 uint8_t) { return false; };
       },
       false},
      {"drop-source says no",
       [](DragScene& s) {
         s.target->OnDropSource = [](uint16_t, uint16_t, const std::string&, int32_t, uint8_t,
                                     uint8_t) { return false; };
       },
       false},
      {"swap-out says no",
       [](DragScene& s) {
         s.target->OnSwapOut = [](uint16_t, uint16_t, const std::string&, int32_t, uint8_t,
                                  uint8_t) { return false; };
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragScene s;
    s.source->TabLists[0] = {{kSword, 5, 2, 0, 1, 1, 1}, {kHat, 1, 1, 0, 1, 1, 1}};
    s.target->TabLists[0] = {{0}, {kBook, 1, 7, 0, 1, 1, 2}};
    c.arrange(s);
    const auto before = std::make_pair(s.source->TabLists, s.target->TabLists);
    if (std::string(c.what) == "same grid")
      s.Drag(s.source, 0, 0, s.source, 3, 0);
    else
      s.Drag(s.source, 0, 0, s.target, c.ontoFilled ? 1 : 0, 0);
    EXPECT_EQ(s.source->TabLists, before.first);
    EXPECT_EQ(s.target->TabLists, before.second);
  }
}

TEST(ItemGridDrag, SwapOntoAByKindGridNeverLeavesTheItemInBoth) {
  DragScene s;
  s.target->Setup(0, 0, 0, 2);  // the bags' four tabs, by kind, mode 2
  s.target->TabLists[0] = {{kHat, 9, 0, 0, 1, 1, 2}};
  s.source->TabLists[0] = {{kSword, 5, 2, 0, 1, 1, 1}};
  s.Drag(s.source, 0, 0, s.target, 0, 0);
  EXPECT_EQ(Codes(s.target->TabLists[0]), (std::vector<int32_t>{kHat, kSword}));
  EXPECT_EQ(s.source->TabLists[0][0], (TGridItem{0, 0, 0, 0, 3, 0, 1}));
}

TEST(ItemGridDrag, HiddenStatesAndTheDescriptionPopUp) {
  DragScene s;
  s.source->TabLists[0] = {{kSword, 5, 2, 0x93, 1, 1, 1}, {kHat, 6, 3, 0x80, 1, 1, 1}};
  s.Frame();
  EXPECT_TRUE(s.source->Cell(0, 0)->DragDisabled);
  EXPECT_FALSE(s.source->Cell(1, 0)->DragDisabled);
  // A record with a hidden state cannot be dragged.
  s.target->TabLists[0] = {{0}};
  s.Drag(s.source, 0, 0, s.target, 0, 0);
  EXPECT_EQ(s.source->TabLists[0][0].ItemCode, kSword);

  // Resting on the second cell: the description once, on the first frame
  // more than 400 ms after the mouse came.
  const TPoint p = s.Middle(s.source, 1, 0);
  s.handler.MouseMove(0, p.X, p.Y);
  s.Frame();  // hovered
  s.Frame();  // entered: the wait starts
  const uint32_t entered = qel_NowTime;
  while (qel_NowTime - entered <= 400) {
    EXPECT_TRUE(s.info.shown.empty());
    s.Frame();
  }
  const TRect cell = s.source->Cell(1, 0)->CellRect();
  EXPECT_EQ(s.info.shown, (std::vector<FakeItemInfo::Shown>{{kHat, 6, 3, cell.Left, cell.Top}}));
  for (int i = 0; i < 30; ++i) s.Frame();
  EXPECT_EQ(s.info.shown.size(), 1u);
  // A press before the time cancels it.
  s.info.shown.clear();
  const TPoint q = s.Middle(s.target, 2, 2);
  s.handler.MouseMove(0, q.X, q.Y);
  s.Frame();
  s.Frame();
  s.handler.MouseMove(0, p.X, p.Y);
  s.Frame();
  s.Frame();
  s.handler.MouseDown(0, ssLeft, p.X, p.Y);
  s.handler.MouseUp(0, 0, p.X, p.Y);
  for (int i = 0; i < 30; ++i) s.Frame();
  EXPECT_TRUE(s.info.shown.empty());
}

TEST(ItemGridDrag, ClicksReportTheRecord) {
  DragScene s;
  s.source->TabLists[0] = {{kSword, 5, 2, 0, 1, 1, 1}, {kHat, 6, 3, 0x80, 1, 0, 1}};
  std::vector<std::string> clicks;
  const auto record = [&](const char* kind) {
    return [&clicks, kind](uint16_t code, uint16_t v, int32_t zero, int32_t i, uint8_t movable,
                           uint8_t grade) {
      clicks.push_back(std::string(kind) + " " + std::to_string(code) + " " + std::to_string(v) +
                       " " + std::to_string(zero) + " " + std::to_string(i) + " " +
                       std::to_string(movable) + " " + std::to_string(grade));
    };
  };
  s.source->OnClick = record("left");
  s.source->OnRightClick = record("right");
  s.Frame();
  s.source->Cell(1, 0)->RightMouseDown(0, 0, 0);
  s.source->Cell(2, 0)->RightMouseDown(0, 0, 0);  // shows nothing
  const TPoint p = s.Middle(s.source, 0, 0);
  s.handler.MouseMove(0, p.X, p.Y);
  s.Frame();
  s.handler.MouseDown(0, ssLeft, p.X, p.Y);
  s.handler.MouseUp(0, 0, p.X, p.Y);
  EXPECT_EQ(clicks, (std::vector<std::string>{"right 101 6 0 1 0 3", "left 100 5 0 0 1 2"}));
}

}  // namespace
