// The zone editor and its build panel, started by the server's 194/3: the
// band, safe places and gate areas refuse a click, the masks test land and
// water cell by cell, the grid keeps facilities apart, the list stays in
// drawing order, the gate question adds or repairs one gate, and the end
// saves (A6 01 with the device block) or leaves (A6 03).
#include <gtest/gtest.h>

#include "features/sea/sea_build.h"
#include "features/sea/sea_fixture.h"
#include "features/sea/sea_zone.h"
#include "features/sea/sea_zone_edit.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/qel_menu_handler.h"
#include "scene/weather/weather_test_support.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"

namespace {

// Land west of x 6000 and south of y 8000, sea elsewhere: the sea's 16-px
// cells are not walkable and its tiles free for boats.
class ZoneDrawer : public TMapDrawer {
 public:
  static bool Land(int32_t x, int32_t y) { return x < 6000 || y >= 8000; }
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    if (col < 0 || row < 0) return true;
    return !Land(col * 16, row * 16);
  }
  bool IsWaterAt(int32_t x, int32_t y) const override { return Land(x, y); }
};

class SeaZoneEditTest : public SeaFixture {
 protected:
  static constexpr uint8_t kHeadquarters = 194;
  void SetUp() override {
    SeaFixture::SetUp();
    saved_ = qel_MapDrawer;
    qel_MapDrawer = &drawer_;
    Map(kSeaZoneMap);
  }
  void TearDown() override {
    if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
    TVOLM_SeaZoneEdit::EndEdit();
    SetSeaWar(false);
    KeepSeaZoneData(std::string());
    qel_MapDrawer = saved_;
    SeaFixture::TearDown();
  }
  static std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t hp) {
    return Bytes().u8(kind).u16(x).u16(y).u32(static_cast<uint32_t>(hp)).s;
  }
  // The stored arrangement, the device counts and the start.
  void Start(const std::string& zone, std::initializer_list<uint16_t> counts = {5, 5, 5, 5, 5}) {
    Dispatch(kHeadquarters, Bytes().u8(1).raw(zone).s);
    Bytes c;
    uint16_t item = kFirstSeaDevice;
    for (uint16_t n : counts) c.u16(item++).u16(0).u8(200).u16(n);
    Dispatch(kHeadquarters, Bytes().u8(2).raw(c.s).s);
    Dispatch(kHeadquarters, Bytes().u8(3).u8(1).s);
    ASSERT_NE(qel_SeaZoneEdit, nullptr);
    ASSERT_NE(qel_SeaBuild, nullptr);
    auto random = std::make_unique<TScriptedSceneRandom>();
    random_ = random.get();
    Editor().SetRandom(std::move(random));
    qel_MapCtrl->FViewX = 0;
    qel_MapCtrl->FViewY = 0;
    TakeNotices();
    Sent();
  }
  TScriptedSceneRandom* random_ = nullptr;
  static std::string NoFacilities() { return Bytes().u16(0).s; }
  TVOLM_SeaZoneEdit& Editor() { return *qel_SeaZoneEdit; }
  TSea_Build& Panel() { return *qel_SeaBuild; }
  // Picks the device row on the panel, then clicks the map point.
  void Place(int row, int32_t x, int32_t y) {
    Panel().MouseDown(TShiftState{}, Panel().Left + 50, Panel().Top + 50 + 25 * row);
    Editor().MouseDown(x, y);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (const std::string& n : Notices()) out.push_back(plat::GbkToUtf8(n));
    qel_NoteForm->FNotices.clear();
    return out;
  }

  ZoneDrawer drawer_;
  TMapDrawer* saved_ = nullptr;
};

TEST(SeaZoneMasks, FootprintsAndMasksFollowTheTypeTable) {
  const plat::TRect fort = ZoneFootprint(1000, 2000, kZoneTypeFort);
  EXPECT_EQ(fort.Left, (62 - 9) * 16);
  EXPECT_EQ(fort.Top, (125 - 12) * 16);
  EXPECT_EQ(fort.Right, (62 + 9) * 16);
  EXPECT_EQ(fort.Bottom, (125 + 6) * 16);
  struct Case {
    int32_t sprite, rows, columns, set;
  } cases[] = {{41193, 3, 3, 9}, {41194, 3, 3, 9}, {41200, 15, 9, 7 + 27 + 7},
               {41201, 18, 18, 42 + 48 + 15 + 12 + 11 + 8 + 2}, {41197, 33, 36, 0}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    const TVOLM_SBMatrixDef& m = ZoneMaskOfSprite(c.sprite);
    EXPECT_EQ(m.Rows, c.rows) << c.sprite;
    EXPECT_EQ(m.Columns, c.columns) << c.sprite;
    int n = 0;
    for (uint8_t v : m.Cells) n += v;
    if (c.set) {
      EXPECT_EQ(n, c.set) << c.sprite;
    }
  }
  const TVOLM_SBMatrixDef& gate = ZoneMaskOfSprite(41195);
  EXPECT_TRUE(gate.Set(2, 16));
  EXPECT_FALSE(gate.Set(2, 15));
  EXPECT_TRUE(gate.Set(5, 5));
  EXPECT_FALSE(gate.Set(5, 7));
  EXPECT_TRUE(gate.Set(28, 25));
  EXPECT_TRUE(gate.Set(32, 35));
  EXPECT_FALSE(gate.Set(32, 30));
  // Loaded records: types and sprites by the editor's own thresholds.
  struct Loaded {
    uint8_t kind;
    int32_t hp;
    uint8_t type;
    int32_t sprite;
  } loaded[] = {{20, 5001, 6, 41195}, {20, 5000, 6, 41197}, {20, 1000, 6, 41199}, {30, 2501, 4, 41201},
                {30, 501, 4, 41202},  {30, 500, 4, 41203},  {40, 0, 5, 41200},    {50, 1, 2, 41193},
                {60, 1, 3, 41194},    {10, 1, 0, 0}};
  for (const Loaded& l : loaded) {
    EXPECT_EQ(ZoneTypeOfKind(l.kind), l.type) << int(l.kind);
    EXPECT_EQ(ZoneSpriteOfRecord(l.kind, l.hp), l.sprite) << int(l.kind) << " " << l.hp;
  }
}

TEST_F(SeaZoneEditTest, TheStartShowsTheEditorWithTheStoredArrangement) {
  Start(Bytes().u16(2).raw(Record(30, 3000, 3000, 5000)).raw(Record(50, 7000, 3000, 100)).s);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindSeaZoneEdit);
  EXPECT_EQ(Editor().Count(), 2);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_EQ(Panel().FCounts[0], 5);
  // The fort's cells are taken: (3000, 3000) is cell (187, 187), row 7 of
  // its mask begins 12 rows above and column 2 of it 9 columns left.
  EXPECT_EQ(Editor().Cell(187 - 9 + 2, 187 - 12 + 7), 1);
  EXPECT_EQ(Editor().Cell(187 - 9 + 1, 187 - 12 + 7), 0);
  // A second start loads the arrangement afresh, not twice.
  Dispatch(kHeadquarters, Bytes().u8(3).u8(1).s);
  EXPECT_EQ(Editor().Count(), 2);
}

TEST_F(SeaZoneEditTest, ClicksOutsideTheBandAndInSafePlacesAreRefused) {
  Start(NoFacilities());
  struct Case {
    int row;
    int32_t x, y;
    const char* notice;
  } cases[] = {
      {3, 11281, 3000, "安全区域无法布置"}, {3, 8000, 7201, "安全区域无法布置"},
      {3, 399, 3000, "安全区域无法布置"},   {3, 6300, 4500, "安全区域无法布置"},
      {3, 7350, 4450, "安全区域无法布置"},  {3, 5344, 5500, "安全区域无法布置"},
      {3, 11280, 3000, nullptr},            {3, 8000, 7200, nullptr},
      {1, 5990, 3000, "该设施只能建设于陆地"}, {3, 6008, 3000, "该设施只能建设于海洋"},
      {0, 3000, 3000, nullptr},             {0, 3000, 3000, "这个地方太小了"},
  };
  for (const Case& c : cases) {
    const int32_t before = Editor().Count();
    Place(c.row, c.x, c.y);
    const auto notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.x << "," << c.y;
      EXPECT_EQ(Editor().Count(), before);
      EXPECT_TRUE(Editor().FArmed) << "the choice stays for another click";
    } else {
      EXPECT_TRUE(notices.empty()) << c.x << "," << c.y;
      EXPECT_EQ(Editor().Count(), before + 1);
      EXPECT_FALSE(Editor().FArmed);
    }
    Panel().RightMouseDown(TShiftState{}, 0, 0);
  }
  EXPECT_EQ(Panel().FCounts[3], 5 - 2);
  EXPECT_EQ(Panel().FCounts[0], 5 - 1);
}

TEST_F(SeaZoneEditTest, ATakenCellIsRefusedInEitherOfTwoWordings) {
  Start(NoFacilities());
  Place(0, 3000, 3000);
  ASSERT_EQ(Editor().Count(), 1);
  TakeNotices();
  // The random pick chooses the wording; the refusal is cleared after each
  // notice, so the second pick is worded afresh.
  random_->Ints = {1, 0};
  Place(0, 3000, 3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"别逆天! 尺寸不合啦!"});
  EXPECT_EQ(Editor().FRefusal, kRefusedNone);
  Editor().MouseDown(3000, 3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"这个地方太小了"});
  EXPECT_EQ(Editor().Count(), 1);
}

TEST_F(SeaZoneEditTest, TheListStaysInDrawingOrderAndTheThousandthIsTheLast) {
  Start(NoFacilities(), {0, 0, 0, 2000, 0});
  // Mines placed bottom first: each goes before the ones further down.
  const int32_t ys[] = {5000, 3000, 4000, 3000, 6000};
  const int32_t xs[] = {7000, 9000, 7000, 8000, 7000};
  for (int i = 0; i < 5; ++i) Place(3, xs[i], ys[i]);
  ASSERT_EQ(Editor().Count(), 5);
  for (int i = 1; i < 5; ++i) {
    const plat::TRect& a = Editor().Element(i - 1)->Footprint;
    const plat::TRect& b = Editor().Element(i)->Footprint;
    EXPECT_TRUE(a.Bottom < b.Bottom || (a.Bottom == b.Bottom && a.Right <= b.Right)) << i;
  }
  EXPECT_EQ(Editor().Element(0)->Record.X, 8000);
  EXPECT_EQ(Editor().Element(1)->Record.X, 9000);
  // Up to 1000, then the limit's notice before any other test.
  for (int32_t i = 5; i < 1000; ++i) Place(3, 6100 + 64 * (i % 70), 300 + 64 * (i / 70));
  EXPECT_EQ(Editor().Count(), 1000);
  TakeNotices();
  Place(3, 400, 100);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"防守设施已达上限"});
}

TEST_F(SeaZoneEditTest, RemovingGivesBackTheDeviceOfAnUndamagedFacilityOnly) {
  Start(Bytes()
            .u16(3)
            .raw(Record(30, 3000, 3000, 5000))
            .raw(Record(30, 3000, 4000, 4000))
            .raw(Record(20, kGate1X, kGate1Y, 10000))
            .s,
        {1, 1, 1, 1, 1});
  Panel().RemoveMode();
  struct Case {
    int32_t x, y;
    int32_t fortsLeft, fortDevices;
  } cases[] = {{3000, 3990, 1, 1}, {3000, 2990, 0, 2}};
  for (const Case& c : cases) {
    Editor().MouseMove(c.x, c.y);
    Editor().DrawCursor();
    ASSERT_GE(Editor().FHovered, 0);
    Editor().FMouseHeld = true;
    Editor().MouseDown(c.x, c.y);
    int32_t forts = 0;
    for (int32_t i = 0; i < Editor().Count(); ++i) forts += Editor().Element(i)->Type == kZoneTypeFort;
    EXPECT_EQ(forts, c.fortsLeft);
    EXPECT_EQ(Panel().FCounts[0], c.fortDevices);
  }
  EXPECT_EQ(Editor().Cell(187 - 9 + 2, 187 - 12 + 7), 0) << "the grid is free again";
  // A gate is never removed by a click.
  Editor().MouseMove(kGate1X, kGate1Y);
  Editor().DrawCursor();
  Editor().MouseDown(kGate1X, kGate1Y);
  EXPECT_EQ(Editor().Count(), 1);
  EXPECT_EQ(SharedMessageForm().FShowing, true);
  SharedMessageForm().Clear();
}

TEST_F(SeaZoneEditTest, TheGateQuestionAddsOrRepairsOneGate) {
  struct Case {
    const char* what;
    std::string zone;
    bool yes;
    const char* notice;
    int32_t count;
    int32_t gateDevices;
    bool gate1, gate2;
  } cases[] = {
      {"neither: gate 2 first", NoFacilities(), true, nullptr, 1, 4, false, true},
      {"gate 2 only: gate 1", Bytes().u16(1).raw(Record(20, kGate2X, kGate2Y, 10000)).s, true, nullptr, 2, 4,
       true, true},
      {"gate 1 only: gate 2", Bytes().u16(1).raw(Record(20, kGate1X, kGate1Y, 10000)).s, true, nullptr, 2, 4,
       true, true},
      {"both whole", Bytes().u16(2).raw(Record(20, kGate1X, kGate1Y, 10000)).raw(Record(20, kGate2X, kGate2Y, 10000)).s,
       true, "不需新增或修复水闸门", 2, 5, true, true},
      {"gate 2 damaged", Bytes().u16(2).raw(Record(20, kGate1X, kGate1Y, 10000)).raw(Record(20, kGate2X, kGate2Y, 300)).s,
       true, nullptr, 2, 4, true, true},
      {"no", NoFacilities(), false, nullptr, 0, 5, false, false},
  };
  for (const Case& c : cases) {
    if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
    TVOLM_SeaZoneEdit::EndEdit();
    Start(c.zone);
    Panel().MouseDown(TShiftState{}, Panel().Left + 50, Panel().Top + 50 + 25 * 2);
    ASSERT_TRUE(qel_OKCancelForm->FAsking) << c.what;
    EXPECT_FALSE(Panel().Visible);
    // A right click waits for the question's answer.
    Panel().RightMouseDown(TShiftState{}, 100, 100);
    EXPECT_EQ(Editor().FType, kZoneTypeGate) << c.what;
    EXPECT_FALSE(Panel().Visible) << c.what;
    if (c.yes) qel_OKCancelForm->OkClick();
    else qel_OKCancelForm->CancelClick();
    const auto notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.what;
    } else {
      EXPECT_TRUE(notices.empty()) << c.what;
    }
    EXPECT_EQ(Editor().Count(), c.count) << c.what;
    EXPECT_EQ(Panel().FCounts[2], c.gateDevices) << c.what;
    EXPECT_EQ(Editor().FindGate(0) >= 0, c.gate1) << c.what;
    EXPECT_EQ(Editor().FindGate(1) >= 0, c.gate2) << c.what;
    EXPECT_TRUE(Panel().Visible) << c.what;
    EXPECT_EQ(Editor().FType, 0) << c.what;
  }
  // With no gate device the row only says so.
  if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
  TVOLM_SeaZoneEdit::EndEdit();
  Start(NoFacilities(), {1, 1, 0, 1, 1});
  Panel().MouseDown(TShiftState{}, Panel().Left + 50, Panel().Top + 50 + 25 * 2);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"装置不足"});
}

TEST_F(SeaZoneEditTest, ConfirmSavesTheListWithTheDeviceBlockOrLeavesWhenUnchanged) {
  Start(NoFacilities(), {1, 0, 0, 0, 0});
  Panel().Confirm();
  EXPECT_EQ(qel_SeaZoneEdit, nullptr);
  EXPECT_EQ(qel_SeaBuild, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement) << "back inside the headquarters";
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "A6 03");
  qel_MenuHandler->ProcessQueues();
  Start(NoFacilities(), {1, 0, 0, 0, 0});
  Place(0, 3000, 3000);
  Panel().Confirm();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // A6 01, one record (fort 30 at 3000, 3000 with 5000), then 49053..49057
  // each with 0, 200 and its count (the fort's now 0).
  EXPECT_EQ(testsupport::Hex(sent[0]),
            "A6 01 01 00 1E B8 0B B8 0B 88 13 00 00 "
            "9D BF 00 00 C8 00 00 9E BF 00 00 C8 00 00 9F BF 00 00 C8 00 00 "
            "A0 BF 00 00 C8 00 00 A1 BF 00 00 C8 00 00");
  qel_MenuHandler->ProcessQueues();
  // Leaving never saves.
  Start(NoFacilities(), {1, 0, 0, 0, 0});
  Place(0, 3000, 3000);
  Panel().Leave();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "A6 03");
}

TEST_F(SeaZoneEditTest, TheSeaWarEndsTheArrangingAndScrollingStopsAtTheZonesEdge) {
  Start(NoFacilities());
  for (int i = 0; i < 300; ++i) {
    Editor().ScrollRight();
    Editor().ScrollDown();
  }
  EXPECT_EQ(qel_MapCtrl->FViewX, 12016);
  EXPECT_EQ(qel_MapCtrl->FViewY, 8991);
  for (int i = 0; i < 400; ++i) {
    Editor().ScrollLeft();
    Editor().ScrollUp();
  }
  EXPECT_EQ(qel_MapCtrl->FViewX, 0);
  EXPECT_EQ(qel_MapCtrl->FViewY, 0);
  Dispatch(182, Bytes().u8(20).u8(1).s);
  EXPECT_TRUE(SeaWarOn());
  EXPECT_EQ(qel_SeaZoneEdit, nullptr);
  EXPECT_EQ(qel_SeaBuild, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindElement);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "A6 03");
  Dispatch(182, Bytes().u8(20).u8(0).s);
  EXPECT_FALSE(SeaWarOn());
}

// The build panel's rows in add mode: each row's "%-16s%4d" line in white
// (the count's last digit at byte 19), the name under the mouse again in
// red, the selected row's name again white on blue with its count still
// shown.
TEST_F(SeaZoneEditTest, TheBuildPanelDrawsCountsForEveryRowAndTheHoveredNameInRed) {
  Start(NoFacilities(), {5, 6, 7, 8, 9});
  Panel().MouseDown(TShiftState{}, Panel().Left + 50, Panel().Top + 50);
  ASSERT_EQ(Panel().FSelected, 0);
  qel_MenuHandler->MouseX = Panel().Left + 50;
  qel_MenuHandler->MouseY = Panel().Top + 50 + 25;
  texttest::FixtureFonts fonts;
  plat::Surface back(800, 600);
  plat::Surface* before = qel_BackSurface;
  qel_BackSurface = &back;
  Panel().Paint();
  qel_BackSurface = before;
  const int32_t x = Panel().Left + 40, y = Panel().Top + 45;
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(texttest::SmallHalfAt(back, x + 19 * 8, y + 25 * row, 0xFFFF), '5' + row);
  }
  EXPECT_EQ(back.PixelAt(x, y + 25), 0xF800) << "the hovered name";
  EXPECT_EQ(back.PixelAt(x, y + 50), 0xFFFF) << "another name";
  EXPECT_EQ(back.PixelAt(x, y), 0xFFFF) << "the selected name";
  EXPECT_EQ(back.PixelAt(x + 1, y + 1), 31) << "on blue";
  EXPECT_EQ(back.PixelAt(x + 1, y + 26), 0) << "the other rows are transparent";
}

}  // namespace
