#include "features/crafting/stone_maker.h"

#include <gtest/gtest.h>

#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/morv_grid.h"
#include "platform/surface.h"
#include "sampledata/crystal_furnace_writer.h"
#include "tests/support/bytes.h"
#include "windows/items/item_form_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kCrystalFurnace = 45032;
constexpr uint16_t kRedStone = 36035, kBlueStone = 36055, kStrayStone = 36045, kCoal = 44157;

TEST(CrystalSlots, AcceptanceByItemNumber) {
  struct Case {
    uint16_t item;
    bool slot1, slot2, slot3;
  } cases[] = {
      {36030, false, false, false}, {36031, true, false, true},   {36040, true, false, true},
      {36045, false, false, false}, {36051, false, true, true},   {36060, false, true, true},
      {36061, false, false, false}, {44015, false, false, true},  {44023, false, false, false},
      {44069, false, false, false}, {44070, false, false, true},  {59233, false, false, false},
      {59496, false, false, true},  {59497, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(CrystalSlotAccepts(1, c.item), c.slot1);
    EXPECT_EQ(CrystalSlotAccepts(2, c.item), c.slot2);
    EXPECT_EQ(CrystalSlotAccepts(3, c.item), c.slot3);
    EXPECT_FALSE(CrystalSlotAccepts(4, c.item));
  }
}

// A strip of two 4 x 3 frames: frame 0 all 5 except a key pixel, frame 1
// all 9. Drawn on a 6 x 5 frame at its edges, only what lies inside lands.
class StripPicture : public Tqel_MemSur {
 public:
  StripPicture() {
    AllocPixels(4, 6);
    for (int32_t i = 0; i < 24; ++i) FPixels[i] = i < 12 ? 5 : 9;
    FPixels[5] = 0;  // (1, 1) of frame 0
  }
};

TEST(CrystalStrips, FramesAreClippedAtTheFrameEdgesAndKeyZeroIsLeftOut) {
  StripPicture strip;
  struct Case {
    int32_t frame, x, y;
    std::vector<std::string> rows;  // '.' untouched (7), digits the pixel
  } cases[] = {
      {0, 1, 1, {"......", ".5555.", ".5.55.", ".5555.", "......"}},
      {1, -2, -1, {"99....", "99....", "......", "......", "......"}},
      {0, 4, 3, {"......", "......", "......", "....55", "....5."}},
      {1, 6, 0, {"......", "......", "......", "......", "......"}},
      {2, 0, 0, {"......", "......", "......", "......", "......"}},  // past the strip
  };
  // The strip as the furnace keeps it, run-encoded with key 0, draws the
  // same pixels as the per-pixel keyed copy.
  TKeyedRuns runs;
  ASSERT_TRUE(runs.Encode(strip.FPixels, strip.FWidth, strip.FHeight, strip.FPitch, 0));
  const TKeyedRuns* const forms[] = {nullptr, &runs};
  for (const TKeyedRuns* form : forms)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form ? "runs " : "pixels ") + std::to_string(c.frame) + " at " +
                   std::to_string(c.x) + "," + std::to_string(c.y));
      plat::Surface frame(6, 5);
      frame.Fill(7);
      DrawStripFrame(frame, strip, c.frame, 4, 3, c.x, c.y, form);
      const plat::SurfaceLock lock = frame.Lock();
      for (int32_t y = 0; y < 5; ++y) {
        std::string row;
        for (int32_t x = 0; x < 6; ++x) {
          const uint16_t p = lock.Bits[y * lock.Pitch / 2 + x];
          row += p == 7 ? '.' : static_cast<char>('0' + p);
        }
        EXPECT_EQ(row, c.rows[static_cast<size_t>(y)]) << "row " << y;
      }
      frame.Unlock();
    }
}

class StoneMakerTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    // The frame the furnace draws on.
    savedSurface_ = qel_BackSurface;
    qel_BackSurface = &surface_;
    sampledata::WriteCrystalFurnaceStrips(qel_SharePath);
    Item(kCrystalFurnace, 20, 0, "晶炼炉");
    Item(kRedStone, 20, 0, "red");
    Item(kBlueStone, 20, 0, "blue");
    Item(kStrayStone, 20, 0, "stray");
    Item(kCoal, 34, 0, "coal");
  }
  void TearDown() override {
    if (qel_StoneMaker) qel_StoneMaker->Close();
    qel_MenuHandler->ProcessQueues();
    qel_BackSurface = savedSurface_;
    ItemFormFixture::TearDown();
  }
  // The furnace item right-clicked in the inventory.
  Tquov_StoneMaker& Open() {
    Give(kCrystalFurnace);
    const int bag = Tqel_Role::BagOfItem(kCrystalFurnace);
    ShowTab(bag);
    const BagEntry* entries = qel_Role1->Bag(bag);
    for (size_t k = 0; k < Form().FCells.size() && k < static_cast<size_t>(kBagSize); ++k)
      if (entries[k].ItemCode == kCrystalFurnace) {
        Cell(static_cast<int>(k)).RightMouseDown(0, 0, 0);
        break;
      }
    EXPECT_NE(qel_StoneMaker, nullptr);
    Frame(0);
    return *qel_StoneMaker;
  }
  // The bag grid's cell of an item dropped onto a slot's cell, as a drag
  // ends.
  void Drop(uint16_t item, int32_t slot) {
    Tquov_StoneMaker& w = *qel_StoneMaker;
    TMorv_Grid& bag = *w.FBag;
    // The item's bag tab chosen, as its tab button does.
    w.ClickTag = TMorv_Grid::TabOfItem(item) - 1;
    bag.SelectTab();
    for (size_t c = 0; c < bag.Cells.size(); ++c)
      for (size_t r = 0; r < bag.Cells[c].size(); ++r) {
        TMorv_GridImage* cell = bag.Cells[c][r];
        const TGridItem* rec = bag.Record(bag.CurrentTab(), cell->RecordIndex());
        if (rec && rec->ItemCode == item) {
          bag.CellDropped(cell, w.FSlots[static_cast<size_t>(slot - 1)]->Cell(0, 0));
          Frame(0);
          return;
        }
      }
    FAIL() << item << " is not in the bag grid";
  }
  uint16_t SlotShows(int32_t slot) {
    TMorv_Grid& g = *qel_StoneMaker->FSlots[static_cast<size_t>(slot - 1)];
    const TGridItem* r = g.Record(g.CurrentTab(), 0);
    return r ? r->ItemCode : 0;
  }
  // A painted frame of the furnace ms later: its cells take their state,
  // the run steps.
  void Frame(uint32_t ms) {
    qel_NowTime += ms;
    if (qel_StoneMaker) qel_StoneMaker->PaintAndHitTest(*qel_MenuHandler);
  }
  std::vector<std::string> Crystal158() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (b.size() > 1 && static_cast<uint8_t>(b[0]) == 158 &&
          (static_cast<uint8_t>(b[1]) == 77 || static_cast<uint8_t>(b[1]) == 78))
        out.push_back(b.substr(1));
    return out;
  }
  static std::string Finish(uint16_t a, uint16_t b, uint16_t c) {
    return Bytes().u8(78).u16(a).u16(b).u16(c).s;
  }
  plat::Surface surface_{800, 600};
  plat::Surface* savedSurface_ = nullptr;
};

TEST_F(StoneMakerTest, SlotsTakeOnlyTheirMaterialsAndTheBagTakesNothingBack) {
  Give(kRedStone);
  Give(kBlueStone);
  Give(kStrayStone);
  Tquov_StoneMaker& w = Open();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  for (int32_t slot = 1; slot <= 3; ++slot) Drop(kStrayStone, slot);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>(3, G("该栏位无法放置此物品")));
  Drop(kBlueStone, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("该栏位无法放置此物品")});
  Drop(kRedStone, 1);
  Drop(kBlueStone, 2);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.FSlotItem, (std::array<uint16_t, 3>{kRedStone, kBlueStone, 0}));
  EXPECT_EQ(SlotShows(1), kRedStone);

  // Dragging a slot's item onto the bag grid is refused.
  w.FSlots[0]->CellDropped(w.FSlots[0]->Cell(0, 0), w.FBag->Cell(0, 0));
  EXPECT_EQ(SlotShows(1), kRedStone);
  EXPECT_EQ(w.FSlotItem[0], kRedStone);
  // The right-click takes it back into the bag grid.
  w.FSlots[0]->Cell(0, 0)->RightMouseDown(0, 0, 0);
  EXPECT_EQ(SlotShows(1), 0);
  EXPECT_EQ(w.FSlotItem[0], 0);
  Drop(kRedStone, 3);
  EXPECT_EQ(w.FSlotItem[2], kRedStone);
}

TEST_F(StoneMakerTest, StartNeedsBothRequiredSlots) {
  Give(kRedStone);
  Give(kCoal);
  Tquov_StoneMaker& w = Open();
  Drop(kRedStone, 1);
  Drop(kCoal, 3);
  w.FStart->MouseDown(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("晶炼资料不足喔")});
  EXPECT_TRUE(Crystal158().empty());
  EXPECT_FALSE(w.Running());
}

// The run: start, five seconds of frames, then one finish request with the
// slots' items (0 for the empty third), the slots cleared and the button
// back.
TEST_F(StoneMakerTest, RunAnimatesForFiveSecondsThenReportsOnce) {
  // Materials whose entries carry a value: the finish still empties their
  // slots.
  Give(kRedStone, 7);
  Give(kBlueStone, 9);
  Tquov_StoneMaker& w = Open();
  ASSERT_NE(w.FFire, nullptr);
  ASSERT_EQ(w.FFire->FHeight, 92 * 10);
  Drop(kRedStone, 1);
  Drop(kBlueStone, 2);
  w.FStart->MouseDown(0, 0, 0);
  EXPECT_EQ(Crystal158(), std::vector<std::string>{Bytes().u8(77).s});
  EXPECT_FALSE(w.FStart->Visible);
  EXPECT_EQ(qel_Cursor->Kind, Tquov_StoneMaker::kCursorKind);
  EXPECT_TRUE(qel_Cursor->ActionMode);

  Frame(61);
  EXPECT_EQ(w.FFireFrame, 1);
  EXPECT_EQ(w.FSmokeFrame, 1);
  // The fire's first frame lands at its screen place: its coal bed.
  const plat::SurfaceLock lock = qel_BackSurface->Lock();
  const uint16_t coal =
      lock.Bits[(Tquov_StoneMaker::kFireY + 85) * lock.Pitch / 2 + Tquov_StoneMaker::kFireX + 60];
  qel_BackSurface->Unlock();
  EXPECT_EQ(coal, sampledata::Rgb565(120, 40, 20));
  for (int k = 0; k < 12; ++k) Frame(61);
  EXPECT_EQ(w.FFireFrame, 3);  // 13 steps wrap at 10
  EXPECT_EQ(w.FSmokeFrame, 13);
  qel_NowTime = w.FRunStart + Tquov_StoneMaker::kRunMs - 2;
  Frame(1);
  EXPECT_TRUE(Crystal158().empty());
  Frame(1);
  EXPECT_EQ(Crystal158(), std::vector<std::string>{Finish(kRedStone, kBlueStone, 0)});
  EXPECT_FALSE(w.Running());
  EXPECT_TRUE(w.FStart->Visible);
  EXPECT_FALSE(qel_Cursor->ActionMode);
  EXPECT_EQ(SlotShows(1), 0);
  EXPECT_EQ(SlotShows(2), 0);
  EXPECT_EQ(w.FSlotItem, (std::array<uint16_t, 3>{}));
  Frame(6000);
  EXPECT_TRUE(Crystal158().empty());
}

// The server's 188/94 runs the furnace again; a third item taken back
// during the run is reported as 0; closing during a run reports nothing
// and leaves the work cursor armed.
TEST_F(StoneMakerTest, ServerRestartAndClosingDuringARun) {
  Give(kRedStone, 0, 100, 0, 2);
  Give(kBlueStone, 0, 100, 0, 2);
  Give(kCoal);
  Tquov_StoneMaker& w = Open();
  Drop(kRedStone, 1);
  Drop(kBlueStone, 2);
  Drop(kCoal, 3);
  w.FStart->MouseDown(0, 0, 0);
  Crystal158();
  Frame(4000);
  Dispatch(188, Bytes().u8(94).s);
  const uint32_t restarted = qel_NowTime;
  EXPECT_EQ(w.FRunStart, restarted);
  w.FSlots[2]->Cell(0, 0)->RightMouseDown(0, 0, 0);
  Frame(4000);
  EXPECT_TRUE(Crystal158().empty());
  Frame(1001);
  EXPECT_EQ(Crystal158(), std::vector<std::string>{Finish(kRedStone, kBlueStone, 0)});

  Drop(kRedStone, 1);
  Drop(kBlueStone, 2);
  Frame(300);
  w.FStart->MouseDown(0, 0, 0);
  Crystal158();
  w.FClose->MouseDown(0, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_StoneMaker, nullptr);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  EXPECT_EQ(qel_Cursor->Kind, Tquov_StoneMaker::kCursorKind);
  qel_NowTime += 6000;
  EXPECT_TRUE(Crystal158().empty());
  // With the window gone the server's restart still arms the work cursor.
  qel_Cursor->SetActionMode(false);
  Dispatch(188, Bytes().u8(94).s);
  EXPECT_TRUE(Crystal158().empty());
  EXPECT_EQ(qel_Cursor->Kind, Tquov_StoneMaker::kCursorKind);
  EXPECT_TRUE(qel_Cursor->ActionMode);
}

}  // namespace
