// The sea headquarters on map 9857 as the server drives it: the zone data
// of 194/1 makes the facilities and sets the gates' water, the sea-war rows
// 188/82..90 make them fire, take hits and fall, and a click on a fort asks
// to enter it. Short bodies and numbers outside the list change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "features/sea/ammu_manager.h"
#include "features/sea/sea_effects.h"
#include "features/sea/sea_fixture.h"
#include "world/map_view/map_ctrl.h"
#include "world/sea_service.h"
#include "features/sea/sea_polygon.h"
#include "features/sea/sea_zone.h"
#include "app/shell/game_set.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sea_zone_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "windows/command/command_form.h"
#include "world/map_view/map_drawer.h"
#include "windows/command/command_form.h"

namespace {

// The boat-blocking tiles the gates write, as a set of (column, row).
class GateWaterDrawer : public TMapDrawer {
 public:
  void SetBoatBlockedTile(int32_t tx, int32_t ty, bool blocked) override {
    if (blocked) Blocked.insert({tx, ty});
    else Blocked.erase({tx, ty});
    ++Writes;
  }
  std::set<std::pair<int32_t, int32_t>> Blocked;
  int Writes = 0;
};

TEST(SeaPolygonTest, PixelsInsideByTheWindingOfHandDrawnShapes) {
  const TSeaPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const TSeaPolygon clockwise({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
  // An L: the notch (6..9, 0..5) lies outside.
  const TSeaPolygon ell({{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {0, 10}});
  // The square wound twice over: still inside (non-zero rule).
  const TSeaPolygon twice({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    const TSeaPolygon* shape;
    int32_t x, y;
    bool inside;
  } cases[] = {
      {&square, 0, 0, true},     {&square, 9, 9, true},     {&square, 10, 5, false},
      {&square, 5, 10, false},   {&square, -1, 5, false},   {&clockwise, 0, 0, true},
      {&clockwise, 10, 10, false}, {&ell, 2, 7, true},      {&ell, 7, 2, false},
      {&ell, 7, 7, true},        {&ell, 5, 3, false},       {&ell, 4, 4, true},
      {&twice, 5, 5, true},      {&twice, 11, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shape->Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_EQ(std::abs(twice.WindingAround(5, 5)), 2);
  EXPECT_EQ(square.WindingAround(5, 5), -clockwise.WindingAround(5, 5));
  EXPECT_FALSE(TSeaPolygon({{0, 0}, {10, 10}}).Contains(5, 5));
}

TEST(SeaPolygonTest, TheGatesAndTheMarkHoldTheirOwnPlaces) {
  // The hit areas are the channel's narrow bands above the gates' feet.
  EXPECT_TRUE(GateHitArea(1).Contains(5344, 5500));
  EXPECT_FALSE(GateHitArea(1).Contains(kGate1X, kGate1Y));
  EXPECT_FALSE(GateHitArea(1).Contains(4816, 5880));
  EXPECT_TRUE(GateHitArea(2).Contains(4816, 5880));
  EXPECT_TRUE(SeaZoneMarkArea().Contains(7368, 3912));
  EXPECT_FALSE(SeaZoneMarkArea().Contains(6900, 3900));
}

TEST(SeaZoneSprites, ThePictureFollowsTheHitPoints) {
  struct Case {
    uint8_t kind;
    int32_t hp, current, sprite;
  } cases[] = {
      {kZoneFort, 4000, 41201, 41201},   {kZoneFort, 3999, 41201, 41202},
      {kZoneFort, 1, 41201, 41202},      {kZoneFort, 0, 41202, 41203},
      {kZoneGate, 7000, 41196, 41195},   {kZoneGate, 6999, 41195, 41197},
      {kZoneGate, -5, 41195, 41199},     {kZoneBattery, 1, 41200, 41200},
      {kZoneBattery, 0, 41200, 0},       {kZoneBigMine, 0, 41193, 0},
      {kZoneSmallMine, -1, 41194, 41194}, {kZoneBanner, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tquov_SeaZoneEqu::UpdateSprite(c.kind, c.hp, c.current), c.sprite)
        << int(c.kind) << " at " << c.hp;
}

TEST(SeaZoneNumbers, DigitsAreLaidOutFromTheRightAndClampedToSixCells) {
  struct Case {
    int32_t value;
    uint8_t count;
    const char* digits;  // d0 (units) first
  } cases[] = {
      {250, 3, "052000"}, {50000, 5, "000050"}, {0, 1, "000000"},
      {-7, 1, "000000"},  {1234567, 6, "999999"},
  };
  for (const Case& c : cases) {
    TVOLM_HitNumJump n;
    n.Show(c.value, 1000, 2000);
    EXPECT_FALSE(n.FFinished);
    EXPECT_EQ(n.FStartTime, 0u);
    EXPECT_EQ(n.FDigitCount, c.count) << c.value;
    for (int b = 0; b < 6; ++b) {
      EXPECT_EQ(n.FDigits[b].Digit, c.digits[b] - '0') << c.value << " digit " << b;
      EXPECT_EQ(n.FDigits[b].X, 1000 + 60 - 15 * b);
      EXPECT_EQ(n.FDigits[b].Step, b);
    }
  }
  // 250: the 2, 5 and 0 at x + 30, 45 and 60; 50000's first digit at x.
  TVOLM_HitNumJump n;
  n.Show(50000, 1000, 2000);
  EXPECT_EQ(n.FDigits[n.FDigitCount - 1].X, 1000);
}

TEST(SeaZoneNumbers, TheDisplayRisesForTwoSecondsAfterItsFirstFrame) {
  TVOLM_HitNumJump n;
  n.Show(7, 0, 0);
  qel_NowTime = 50000;
  n.Tick(0, 0, nullptr);
  EXPECT_EQ(n.FStartTime, 50000u);
  EXPECT_EQ(n.FDigits[0].Step, 1);
  for (int i = 0; i < 30; ++i) n.Tick(0, 0, nullptr);
  EXPECT_EQ(n.FDigits[0].Step, 21) << "the step stays at the table's end";
  qel_NowTime = 52000;
  n.Tick(0, 0, nullptr);
  EXPECT_FALSE(n.FFinished);
  qel_NowTime = 52001;
  n.Tick(0, 0, nullptr);
  EXPECT_TRUE(n.FFinished);
  EXPECT_EQ(TVOLM_HitNumJump::Rise(10), 50);
  EXPECT_EQ(TVOLM_HitNumJump::Rise(99), 0);
}

TEST(SeaGateWater, EachStateBlocksItsPatternInTheGatesBlock) {
  struct Case {
    uint8_t state;
    int32_t column, row;
    bool blocked;
  } cases[] = {
      {0, 1, 1, true},   {0, 0, 1, false},  {0, 2, 4, true},  {0, 0, 5, false}, {0, 11, 9, true},
      {0, 5, 6, false},  {1, 1, 0, true},   {1, 2, 0, false}, {1, 10, 5, true}, {1, 1, 5, false},
      {1, 11, 6, true},  {1, 0, 10, false}, {2, 4, 3, true},  {2, 5, 3, false}, {2, 10, 4, true},
      {2, 9, 4, false},  {2, 0, 5, false},  {2, 9, 9, true},  {2, 11, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GateWaterBlocked(c.state, c.column, c.row), c.blocked)
        << int(c.state) << ": " << c.column << "," << c.row;
  struct Total {
    uint8_t state;
    int blocked;
  } totals[] = {{0, 21}, {1, 53}, {2, 41}, {3, 0}};
  for (const Total& t : totals) {
    int n = 0;
    for (int32_t row = 0; row < 11; ++row)
      for (int32_t col = 0; col < 12; ++col) n += GateWaterBlocked(t.state, col, row);
    EXPECT_EQ(n, t.blocked) << int(t.state);
  }
}

class SeaZoneTest : public SeaFixture {
 protected:
  static constexpr uint8_t kHousing = 188;
  static constexpr uint8_t kHeadquarters = 194;

  void SetUp() override {
    SeaFixture::SetUp();
    saved_ = qel_MapDrawer;
    qel_MapDrawer = &water_;
    Map(kSeaZoneMap);
    qel_NowTime = 1000000;
  }
  void TearDown() override {
    qel_MapDrawer = saved_;
    KeepSeaZoneData(std::string());
    FreeAmmuManager();
    SeaFixture::TearDown();
  }
  static std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t hp) {
    return Bytes().u8(kind).u16(x).u16(y).u32(static_cast<uint32_t>(hp)).s;
  }
  // The own boat on the zone map, on the side.
  void Sail(uint8_t side = 0) {
    AddPlayer(kOwnId, "me");
    BoardOwnShip();
    Sea(Bytes().u8(60).raw(BoatRecord(kOwnId, 1, "own", 1000, 1000, 6000, 5000)).s);
    ASSERT_NE(Boats().FOwnBoat, nullptr);
    Boats().FOwnBoat->FSide = side;
  }
  // Banner, gate 1, a fort, a battery, a big mine and gate 2.
  std::string Zone() const {
    return Bytes()
        .u16(6)
        .raw(Record(kZoneBanner, 7368, 3912, 50000))
        .raw(Record(kZoneGate, kGate1X, kGate1Y, 10000))
        .raw(Record(kZoneFort, 6000, 4000, 5000))
        .raw(Record(kZoneBattery, 6300, 4100, 2000))
        .raw(Record(kZoneBigMine, 6500, 4800, 100))
        .raw(Record(kZoneGate, kGate2X, kGate2Y, 10000))
        .s;
  }
  void LoadZone() { Dispatch(kHeadquarters, Bytes().u8(1).raw(Zone()).s); }
  void War(const std::string& body) { Dispatch(kHousing, body); }
  TSeaZone& Facilities() { return Boats().Zone(); }
  bool Gate1Blocked(int32_t col, int32_t row) const {
    return water_.Blocked.count({105 + col, 109 + row}) != 0;
  }

  GateWaterDrawer water_;
  TMapDrawer* saved_ = nullptr;
};

TEST_F(SeaZoneTest, TheZoneDataMakesTheFacilitiesAndOpensTheGatesForTheDefenders) {
  Sail(0);
  LoadZone();
  TSeaZone& z = Facilities();
  ASSERT_EQ(z.Count(), 6);
  ASSERT_TRUE(z.Loaded());
  ASSERT_NE(z.Mark(), nullptr);
  struct Row {
    int index;
    uint8_t kind;
    int32_t sprite, maxHp;
    const char* name;
    bool numbers;
  } rows[] = {
      {0, kZoneBanner, 0, 50000, "总坛标志", false}, {1, kZoneGate, 41195, 10000, "水闸门", true},
      {2, kZoneFort, 41201, 5000, "炮台碉堡", true}, {3, kZoneBattery, 41200, 2000, "炮台", true},
      {4, kZoneBigMine, 41193, 0, "大水雷", false},  {5, kZoneGate, 41195, 10000, "水闸门", true},
  };
  for (const Row& r : rows) {
    const Tquov_SeaZoneEqu* f = z.Facility(r.index);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FNumber, r.index + 1);
    EXPECT_EQ(f->FRecord.Kind, r.kind);
    EXPECT_EQ(f->FSprite, r.sprite);
    EXPECT_EQ(f->FMaxHp, r.maxHp);
    EXPECT_EQ(plat::GbkToUtf8(f->FName), r.name);
    EXPECT_EQ(f->FNumbers != nullptr, r.numbers) << r.index;
  }
  EXPECT_EQ(z.Facility(1)->FGate, 1);
  EXPECT_EQ(z.Facility(5)->FGate, 2);
  EXPECT_EQ(z.Facility(2)->FGate, 0);
  // Open for the defenders: state 2 in both blocks.
  EXPECT_TRUE(Gate1Blocked(2, 0));
  EXPECT_FALSE(Gate1Blocked(5, 4));
  EXPECT_TRUE(water_.Blocked.count({94 + 10, 117 + 4}));
  EXPECT_EQ(water_.Blocked.size(), 2u * 41u);
  EXPECT_EQ(StoredSeaZoneData(), Zone());
}

// The map's draw list takes the facilities in the band of the view that
// the boats take: 150 pixels left of it to 950 right, its top to 740 below.
TEST_F(SeaZoneTest, TheDrawListTakesTheFacilitiesInTheBoatsBandOfTheView) {
  Sail(0);
  LoadZone();
  ASSERT_NE(qel_SeaService, nullptr);
  const auto drawn = [] {
    std::vector<int32_t> xs;
    for (int32_t i = 0; i < qel_MapCtrl->FDrawCount; ++i)
      xs.push_back(qel_MapCtrl->FDrawItems[static_cast<size_t>(i)].x);
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  qel_MapCtrl->ClearDrawList();
  // Band x 5850..6950, y 3950..4690: the fort (6000, 4000) and the battery
  // (6300, 4100); the big mine at y 4800 and the own boat at 5000 lie below.
  qel_SeaService->AddBoatsToDrawList(6000, 3950);
  EXPECT_EQ(drawn(), (std::vector<int32_t>{6000, 6300}));
  qel_MapCtrl->ClearDrawList();
  // The left edge is in the band, the right edge out: the fort at the left
  // edge is taken, the battery at the right edge is not.
  qel_SeaService->AddBoatsToDrawList(6150, 3950);
  EXPECT_EQ(drawn(), (std::vector<int32_t>{6000, 6300}));
  qel_MapCtrl->ClearDrawList();
  qel_SeaService->AddBoatsToDrawList(5350, 3950);
  EXPECT_EQ(drawn(), (std::vector<int32_t>{6000}));
  qel_MapCtrl->ClearDrawList();
}

TEST_F(SeaZoneTest, ALoadReplacesTheListAndAnEmptyOrCutOneKeepsWhatItCan) {
  Sail(0);
  LoadZone();
  // Count 0: nothing changes.
  Dispatch(kHeadquarters, Bytes().u8(1).u16(0).s);
  EXPECT_EQ(Facilities().Count(), 6);
  // Three announced, two whole and a cut one: two facilities.
  const std::string cut = Record(kZoneFort, 100, 100, 5000).substr(0, 5);
  Dispatch(kHeadquarters, Bytes()
                              .u8(1)
                              .u16(3)
                              .raw(Record(kZoneFort, 6000, 4000, 3000))
                              .raw(Record(kZoneSmallMine, 6100, 4900, 100))
                              .raw(cut)
                              .s);
  ASSERT_EQ(Facilities().Count(), 2);
  EXPECT_EQ(Facilities().Facility(0)->FRecord.Hp, 3000);
  EXPECT_EQ(Facilities().Facility(0)->FSprite, 41201) << "the loaded points do not pick the picture";
  EXPECT_EQ(Facilities().Facility(2), nullptr);
  // Too short to hold a count.
  Dispatch(kHeadquarters, Bytes().u8(1).u8(5).s);
  EXPECT_EQ(Facilities().Count(), 2);
}

TEST_F(SeaZoneTest, WithoutABoatManagerTheDataIsKeptForTheBoatList) {
  LoadZone();
  EXPECT_EQ(qel_BoatManager, nullptr);
  EXPECT_EQ(StoredSeaZoneData(), Zone());
  Sail(0);
  EXPECT_EQ(Facilities().Count(), 6) << "the boat list ending with the own boat loads the kept data";
}

TEST_F(SeaZoneTest, TheAttackersSideClosesTheGatesAndHidesTheMines) {
  Sail(0);
  LoadZone();
  // 188/86: the own boat and another change sides; the own change reloads.
  Sea(Bytes().u8(60).raw(BoatRecord(77, 2, "raider", 1000, 1000, 6100, 5000)).s);
  War(Bytes().u8(86).u32(kOwnId).u8(2).u32(77).u8(1).u32(999).u8(2).s);
  EXPECT_EQ(Boats().FOwnBoat->FSide, 2);
  EXPECT_EQ(Boats().BoatById(77)->FSide, 1);
  EXPECT_TRUE(Gate1Blocked(5, 5)) << "closed: row 5 columns 2..10";
  EXPECT_FALSE(Gate1Blocked(2, 0));
  EXPECT_EQ(water_.Blocked.size(), 2u * 53u);
}

TEST_F(SeaZoneTest, ABatteryFiresFromAboveItselfAndItsImpactShowsAtItsTarget) {
  Sail(0);
  LoadZone();
  War(Bytes().u8(82).u16(4).u16(6500).u16(4300).u16(3).u16(6500).u16(4300).u16(99).u16(1).u16(1).s);
  Tquov_SeaZoneEqu* battery = Facilities().Facility(3);
  ASSERT_NE(battery->FShots, nullptr);
  const TMorv_Ammunition* shot = battery->FShots->GetShot(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(battery->FLastTargetX, 6500);
  EXPECT_EQ(battery->FLastTargetY, 4300);
  ASSERT_NE(battery->FEffects[0], nullptr);
  EXPECT_EQ(battery->FEffects[0]->FX, 6300 - 15);
  EXPECT_EQ(battery->FEffects[0]->FY, 4100 - 110);
  EXPECT_EQ(battery->FEffects[0]->FFacilityRow, 3);
  EXPECT_TRUE(Boats().FHitEffectsActive);
  // The fort (3) does not fire; numbers 99 and 1 (the banner's place)
  // change nothing.
  EXPECT_EQ(Facilities().Facility(2)->FShots, nullptr);
  EXPECT_EQ(Facilities().Facility(0)->FShots, nullptr);
  // 188/83: a small and a large impact, at the battery's last target
  // whatever the message says.
  struct Case {
    uint8_t size;
    int32_t x, y;
  } cases[] = {{1, 6500 - 130, 4300 - 155}, {2, 6500 - 130, 4300 - 155}, {3, 6500 - 30, 4300 - 65}};
  for (const Case& c : cases) {
    War(Bytes().u8(83).u16(4).u16(1).u16(1).u8(c.size).s);
    ASSERT_NE(battery->FEffects[1], nullptr);
    EXPECT_EQ(battery->FEffects[1]->FX, c.x) << int(c.size);
    EXPECT_EQ(battery->FEffects[1]->FY, c.y) << int(c.size);
  }
  // A shooter of 0, or above 1000 and not the banner, ends the landings.
  for (uint16_t shooter : {uint16_t{0}, uint16_t{1001}, uint16_t{0xFFFF}}) {
    battery->FEffects[1].reset();
    War(Bytes().u8(83).u16(shooter).u16(1).u16(1).u8(3).u16(4).u16(1).u16(1).u8(3).s);
    EXPECT_EQ(battery->FEffects[1], nullptr) << shooter;
  }
  // A number of an empty slot is passed over.
  War(Bytes().u8(83).u16(999).u16(1).u16(1).u8(3).u16(4).u16(1).u16(1).u8(3).s);
  EXPECT_NE(battery->FEffects[1], nullptr);
}

TEST_F(SeaZoneTest, TheBannerFiresThroughTheSharedShotManager) {
  Sail(0);
  LoadZone();
  War(Bytes().u8(82).u16(10000).u16(7000).u16(4500).s);
  ASSERT_NE(qel_AmmuManager, nullptr);
  EXPECT_NE(qel_AmmuManager->GetShot(0), nullptr);
  ASSERT_NE(qel_AmmuManager->GetFire(0), nullptr);
  EXPECT_EQ(qel_AmmuManager->GetFire(0)->FX, 7368);
  // 188/89: the headquarters blast, two effects round the point.
  FreeAmmuManager();
  War(Bytes().u8(89).u16(7000).u16(4000).s);
  ASSERT_NE(qel_AmmuManager, nullptr);
  ASSERT_NE(qel_AmmuManager->GetFire(1), nullptr);
  EXPECT_EQ(qel_AmmuManager->GetFire(0)->FX, 7000 - 100);
  EXPECT_EQ(qel_AmmuManager->GetFire(1)->FY, 4000 - 120);
  // 188/90: the banner's damage rises through the mark.
  War(Bytes().u8(90).u32(48000).s);
  const TVOLM_HitNumJump& n = Facilities().Mark()->FNumbers;
  EXPECT_FALSE(n.FFinished);
  EXPECT_EQ(n.FValue, 48000);
  EXPECT_EQ(n.FDigits[0].X, 7312 + 60);
}

TEST_F(SeaZoneTest, HitsLowerThePointsShowTheNumbersAndAFallenGateOpens) {
  Sail(2);
  LoadZone();
  EXPECT_FALSE(Gate1Blocked(1, 5)) << "closed pattern first";
  War(Bytes().u8(84).u16(3).u32(3999).u16(4).u32(0).u16(2).u32(0).u16(0).u32(5).u16(7).u32(5).s);
  const Tquov_SeaZoneEqu* fort = Facilities().Facility(2);
  EXPECT_EQ(fort->FRecord.Hp, 3999);
  EXPECT_EQ(fort->FSprite, 41202);
  ASSERT_NE(fort->FNumbers, nullptr);
  EXPECT_FALSE(fort->FNumbers->FFinished);
  EXPECT_EQ(fort->FNumbers->FValue, 3999);
  EXPECT_EQ(Facilities().Facility(3)->FSprite, 0) << "a battery at 0 disappears";
  const Tquov_SeaZoneEqu* gate = Facilities().Facility(1);
  EXPECT_EQ(gate->FSprite, 41199);
  EXPECT_TRUE(Gate1Blocked(1, 5)) << "destroyed pattern";
  EXPECT_FALSE(Gate1Blocked(0, 0));
  // 188/85: destroyed; the stored points stay.
  War(Bytes().u8(85).u16(3).s);
  EXPECT_EQ(fort->FSprite, 41203);
  EXPECT_EQ(fort->FRecord.Hp, 3999);
  ASSERT_NE(fort->FEffects[1], nullptr);
  EXPECT_EQ(fort->FEffects[1]->FX, 6000 - 66);
  EXPECT_EQ(fort->FEffects[1]->FY, 4000 - 130);
}

TEST_F(SeaZoneTest, AClickOnAFortAsksToEnterOnlyWhenTheOwnBoatMay) {
  Sail(0);
  LoadZone();
  Sent();
  Tquov_SeaZoneEqu* fort = Facilities().Facility(2);
  fort->Click();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "9E 43 07 00 00 00 03 00");
  EXPECT_EQ(Boats().FOwnBoat->FFortAsked, 3);
  // 188/87 with 2: refused; other results change nothing.
  War(Bytes().u8(87).u8(1).s);
  EXPECT_EQ(Boats().FOwnBoat->FFortAsked, 3);
  War(Bytes().u8(87).u8(2).s);
  EXPECT_EQ(Boats().FOwnBoat->FFortAsked, 0);
  EXPECT_EQ(LastNotice(), "距离太远或碉堡空间已满无法进入");
  // 188/88: in, unchanged by 3, out; an absent boat is skipped.
  fort->Click();
  War(Bytes().u8(88).u32(555).u8(1).u32(kOwnId).u8(1).s);
  EXPECT_EQ(Boats().FOwnBoat->FInFort, 1);
  // The command panel's way out names the own boat and the fort it asked
  // for.
  Sent();
  qel_CommandForm->ExecuteNumberedCommand(2038);
  const auto leave = Sent();
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(testsupport::Hex(leave[0]), "9E 44 07 00 00 00 03 00");
  War(Bytes().u8(88).u32(kOwnId).u8(3).s);
  EXPECT_EQ(Boats().FOwnBoat->FInFort, 1);
  struct Case {
    const char* what;
    uint8_t side, inFort;
    uint16_t hp;
    int facility;
  } refused[] = {
      {"in a fort", 0, 1, 1000, 2},   {"attacking side", 2, 0, 1000, 2},
      {"sunk", 0, 0, 0, 2},           {"not a fort", 0, 0, 1000, 3},
  };
  for (const Case& c : refused) {
    Boats().FOwnBoat->FSide = c.side;
    Boats().FOwnBoat->FInFort = c.inFort;
    Boats().FOwnBoat->FHp = c.hp;
    Facilities().Facility(c.facility)->Click();
    EXPECT_TRUE(Sent().empty()) << c.what;
  }
  War(Bytes().u8(88).u32(kOwnId).u8(2).s);
  EXPECT_EQ(Boats().FOwnBoat->FInFort, 0);
  qel_CommandForm->ExecuteNumberedCommand(2038);
  EXPECT_TRUE(Sent().empty()) << "out of the fort there is no way out to ask for";
}

// Command 2038 is the way out of a fort: 158/68 with the own boat's id and
// the fort it asked for, and only from inside one.
TEST_F(SeaZoneTest, TheLeaveFortCommandAsksOutOnlyFromInsideAFort) {
  Sail(0);
  LoadZone();
  ASSERT_NE(qel_CommandForm, nullptr);
  Facilities().Facility(2)->Click();
  Sent();
  qel_CommandForm->ExecuteNumberedCommand(2038);
  EXPECT_TRUE(Sent().empty()) << "not in a fort yet";
  War(Bytes().u8(88).u32(kOwnId).u8(1).s);
  qel_CommandForm->ExecuteNumberedCommand(2038);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "9E 44 07 00 00 00 03 00");
  War(Bytes().u8(88).u32(kOwnId).u8(2).s);
  qel_CommandForm->ExecuteNumberedCommand(2038);
  EXPECT_TRUE(Sent().empty()) << "out again";
}

TEST_F(SeaZoneTest, ShortBodiesAndForeignNumbersChangeNothing) {
  Sail(0);
  LoadZone();
  const std::string bodies[] = {
      Bytes().u8(82).u16(4).u16(1).s,          Bytes().u8(83).u16(4).u16(1).u16(1).s,
      Bytes().u8(84).u16(3).u16(1).s,          Bytes().u8(84).u16(7).u32(1).u16(65535).u32(1).s,
      Bytes().u8(85).u8(3).s,                  Bytes().u8(85).u16(0).s,
      Bytes().u8(85).u16(7).s,                 Bytes().u8(86).u32(kOwnId).s,
      Bytes().u8(87).s,                        Bytes().u8(88).u16(1).s,
      Bytes().u8(89).u16(1).s,                 Bytes().u8(90).u16(1).s,
      Bytes().u8(82).s,
  };
  for (const std::string& b : bodies) War(b);
  for (int i = 0; i < Facilities().Count(); ++i) {
    const Tquov_SeaZoneEqu* f = Facilities().Facility(i);
    EXPECT_EQ(f->FShots, nullptr) << i;
    EXPECT_EQ(f->FEffects[1], nullptr) << i;
    EXPECT_NE(f->FRecord.Hp, 1) << i;
  }
  EXPECT_EQ(Boats().FOwnBoat->FSide, 0);
  EXPECT_EQ(Facilities().Mark()->FNumbers.FFinished, true);
  // 194/3's texts and a cut one.
  Dispatch(kHeadquarters, Bytes().u8(3).u8(2).u8(1).s);
  Dispatch(kHeadquarters, Bytes().u8(3).s);
  EXPECT_EQ(Facilities().Count(), 6);
}

TEST_F(SeaZoneTest, TheCaptainsShipShowsAGateOpenWhileABoatIsInItsPassage) {
  Sail(0);
  LoadZone();
  Sea(Bytes().u8(60).raw(BoatRecord(77, 2, "trader", 1000, 1000, 5350, 5500)).s);
  Boats().Tick();
  EXPECT_EQ(Facilities().Facility(1)->FSprite, 41196);
  EXPECT_EQ(Facilities().Facility(5)->FSprite, 41195);
  TMorv_Boat* other = Boats().BoatById(77);
  other->FX = other->FDestX = 6000;
  other->FY = other->FDestY = 3000;
  Boats().Tick();
  EXPECT_EQ(Facilities().Facility(1)->FSprite, 41195);
}

TEST_F(SeaZoneTest, AnAttackersFireShipStrikesTheMarkOrAStandingGateFirst) {
  AddPlayer(kOwnId, "me");
  BoardOwnShip(8);
  Sea(Bytes().u8(60).raw(BoatRecord(kOwnId, 8, "own", 100, 100, 7368, 3912)).s);
  ASSERT_NE(Boats().FOwnBoat, nullptr);
  LoadZone();
  TMorv_Boat& own = *Boats().FOwnBoat;
  struct Case {
    uint8_t side;
    int32_t x, y;
    const char* sent;
  } cases[] = {
      {2, 7368, 3912, "9E 45 C8 1C 48 0F"},  // the banner's mark
      {2, 5344, 5500, "9E 45 E0 14 7C 15"},
      {0, 7368, 3912, nullptr},  // a defender's ship strikes no facility
      {2, 100, 100, nullptr},
  };
  for (const Case& c : cases) {
    own.FSide = c.side;
    own.FStrikeSent = 0;
    Sent();
    own.StrikeNearby(c.x, c.y);
    const auto sent = Sent();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u) << c.x;
      EXPECT_EQ(testsupport::Hex(sent[0]), c.sent);
    } else {
      EXPECT_TRUE(sent.empty()) << c.x;
    }
  }
  // A gate brought down no longer draws the strike.
  War(Bytes().u8(84).u16(2).u32(0).s);
  own.FSide = 2;
  own.FStrikeSent = 0;
  Sent();
  own.StrikeNearby(5344, 5500);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SeaZoneTest, TheRisingDigitsAreCopiedFromTheDigitPicture) {
  plat::CreateDir(qel_SharePath + "pic");
  sampledata::WriteMrg(qel_SharePath + "pic/FlashPic02.mrg", {{"613", sampledata::SeaZoneDigitsEntry()}});
  ASSERT_NE(qel_GameSet, nullptr);
  qel_GameSet->Option(95) = 1;
  Sail(0);
  LoadZone();
  qel_SceneCtrl->FSceneKind = kSceneKindWorld;
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t frame = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  std::fill(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + frame, uint16_t{0});
  War(Bytes().u8(84).u16(3).u32(250).s);
  // The fort's foot (6000, 4000) drawn at (100, 100): on the first frame
  // every digit stands on the foot line, 2 at x 130, 5 at 145, 0 at 160.
  Facilities().Facility(2)->Draw(5900, 3900);
  const uint16_t red = sampledata::Rgb565(255, 60, 40);
  struct Case {
    int32_t x, y;
    bool lit;
  } cases[] = {
      {130 + 4, 103, true},  {145 + 4, 103, true}, {160 + 4, 103, true},  // each glyph's top row
      {130 + 4, 105, false},                                              // 2's gap below its top
      {130, 100, false},     {115 + 4, 103, false},                        // keyed corner, no fourth digit
  };
  for (const Case& c : cases)
    EXPECT_EQ(qel_FrameBuffer.Pixel(c.x, c.y) == red, c.lit) << c.x << "," << c.y;
  qel_GameSet->Option(95) = 0;
  std::fill(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + frame, uint16_t{0});
}

}  // namespace
