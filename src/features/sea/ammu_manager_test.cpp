// The shot manager: the throw speeds by sector and elevation, the throw
// table file and its damaged forms, the elevation a throw gets from its
// distance, and the snowball messages (184/160, 161) through the stage:
// the own throw leaves the bag, flies and reports whom it struck; a landing
// splashes on the ground or bursts on a man; a change of map frees it all.
#include "features/sea/ammu_manager.h"

#include <gtest/gtest.h>

#include "features/sea/sea_fixture.h"
#include "foundation/util/frame_clock.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "platform/le_bytes.h"
#include "world/sea_service.h"

namespace {

// One record of "dat\snowlen.dat": 31 numbers of three characters, each of
// the first 30 followed by a separator.
std::string SnowRecord(const std::array<int, 31>& v) {
  std::string text;
  for (size_t k = 0; k < 31; ++k) {
    char field[16];
    std::snprintf(field, sizeof field, "%3d", v[k]);
    text += field;
    if (k < 30) text += ',';
  }
  std::string rec(1, static_cast<char>(text.size()));
  rec += text;
  rec.resize(kSnowRecordSize, '\0');
  return rec;
}

std::array<int, 31> Rising(int first, int step) {
  std::array<int, 31> v{};
  for (size_t k = 0; k < 31; ++k) v[k] = first + step * static_cast<int>(k);
  return v;
}

TEST(ShotManagerTables, ThrowSpeedsBySectorAndElevation) {
  const struct {
    int sector, elevation, speed;
  } cases[] = {{0, 15, 840},  {0, 45, 900},  {1, 37, 900},   {1, 38, 913},  {1, 45, 1020},
               {2, 19, 690},  {3, 45, 972},  {4, 19, 680},   {4, 20, 695},  {4, 44, 1055},
               {4, 45, 1075}, {5, 28, 795},  {5, 29, 815},   {5, 45, 1140}, {6, 45, 780},
               {7, 17, 620},  {7, 18, 635},  {7, 34, 875},   {7, 35, 890},  {7, 45, 1090},
               {8, 25, 730},  {8, 26, 750},  {8, 30, 825},   {8, 41, 990},  {8, 45, 1065},
               {9, 44, 1015}, {9, 45, 1020}, {10, 28, 815},  {10, 29, 825}, {10, 38, 915},
               {10, 39, 930}, {10, 45, 1020}, {11, 45, 1040}, {12, 30, 0},  {3, 14, 0},
               {3, 46, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ThrowSpeed(c.sector, c.elevation), c.speed) << c.sector << "/" << c.elevation;
}

TEST(ShotManagerTables, TheThrowTableFileAndItsDamagedForms) {
  TSnowTable t{};
  const std::string good = SnowRecord(Rising(100, 10)) + SnowRecord(Rising(5, 1));
  ASSERT_TRUE(ParseSnowTable(good, t));
  EXPECT_EQ(t[0][0], 100);
  EXPECT_EQ(t[0][30], 400);
  EXPECT_EQ(t[1][7], 12);
  EXPECT_EQ(t[2][30], 0) << "rows past the file stay 0";
  std::array<int, 31> big = Rising(100, 10);
  big[3] = 999;
  ASSERT_TRUE(ParseSnowTable(SnowRecord(big), t));
  EXPECT_EQ(t[0][3], 999);
  // Damaged: not whole records, too many, a letter, a short text, an
  // empty field.
  std::string letter = SnowRecord(Rising(100, 10));
  letter[5] = 'x';
  std::string shortText = SnowRecord(Rising(100, 10));
  shortText[0] = 100;
  std::string blank = SnowRecord(Rising(100, 10));
  blank[9] = blank[10] = blank[11] = ' ';
  std::string many;
  for (int r = 0; r < 361; ++r) many += SnowRecord(Rising(1, 1));
  for (const std::string& bad : {good.substr(0, 200), many, letter, shortText, blank}) {
    TSnowTable kept{};
    kept[0][0] = 77;
    EXPECT_FALSE(ParseSnowTable(bad, kept));
    EXPECT_EQ(kept[0][0], 77) << "left as it was";
  }
}

class ShotManager : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    qel_NowTime = 2000000;
    // Every heading: 100, 110, ..., 400 pixels.
    std::string file;
    for (size_t r = 0; r < kSnowHeadings; ++r) file += SnowRecord(Rising(100, 10));
    plat::WriteWholeFile(qel_SharePath + "dat/snowlen.dat", file);
  }
  void TearDown() override {
    FreeAmmuManager();
    SeaFixture::TearDown();
  }
  void Snow(const std::string& body) { Dispatch(184, body); }
};

TEST_F(ShotManager, ThrowElevationFollowsTheDistanceBands) {
  TMorv_AmmuManager* m = EnsureAmmuManager();
  ASSERT_NE(m, nullptr);
  // Thrown to the right (direction 6): the ball leaves 30 to the right
  // and 25 up, so a target 25 above the thrower lies dist - 30 away.
  const struct {
    int32_t dx;
    int32_t elevation;
  } cases[] = {{30 + 50, 15}, {30 + 100, 15}, {30 + 109, 15}, {30 + 110, 16},
               {30 + 255, 30}, {30 + 399, 44}, {30 + 400, 45}, {30 + 900, 45}};
  for (const auto& c : cases)
    EXPECT_EQ(m->ChooseThrowElevation(1000, 1000, 1000 + c.dx, 975), c.elevation) << c.dx;
  // Straight up: 50 above the thrower's point.
  EXPECT_EQ(m->ChooseThrowElevation(1000, 1000, 1000, 1000 - 50 - 120), 17);
}

TEST_F(ShotManager, TheOwnSnowballLeavesTheBagFliesAndReportsWhomItStruck) {
  qel_MapCtrl->FViewX = 700;
  qel_MapCtrl->FViewY = 700;
  Tqel_Man* me = AddMan(kOwnId, "me");
  me->SetX(1000);
  me->SetY(1000);
  Tqel_Man* bob = AddMan(31, "bob");
  bob->SetX(1200);
  bob->SetY(1000);
  // Where this throw comes down with the test's throw table (the table
  // decides the elevation, and with it how far the ball flies).
  Tqel_Man* carl = AddMan(32, "carl");
  carl->SetX(1400);
  carl->SetY(1030);
  qel_Role1->AddItem(58107, 0, 200, 0);
  const int before = qel_Role1->CountExactItems(58107, 0, 200);
  Sent();
  // thrower, serial 44, target: bob's body point
  Snow(Bytes().u8(160).u32(kOwnId).u16(44).u16(1205).u16(960).s);
  ASSERT_NE(qel_AmmuManager, nullptr);
  EXPECT_EQ(qel_Role1->CountExactItems(58107, 0, 200), before - 1);
  EXPECT_EQ(me->FDir, Tqel_Man::FaceOf(1000, 1000, 1205, 960)) << "turned to the target";
  EXPECT_TRUE(me->FOneShot) << "plays the throw";
  TMorv_Ammunition* ball = qel_AmmuManager->GetShot(0);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->FKind, 11);
  EXPECT_EQ(ball->FReportKind, 1);
  EXPECT_EQ(ball->FStartX, 1000 - 5 + 30) << "from the hand";
  EXPECT_EQ(ball->FStartY, 1000 - 40 - 25);
  for (int i = 0; i < 500 && qel_AmmuManager->GetShot(0); ++i) {
    qel_NowTime += 20;
    qel_SeaService->Tick();
  }
  ASSERT_EQ(qel_AmmuManager->GetShot(0), nullptr) << "landed and freed";
  std::vector<std::string> reports;
  for (const std::string& b : Sent())
    if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 152 && static_cast<uint8_t>(b[1]) == 161)
      reports.push_back(b);
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].size(), 2u + 7 + 4);
  EXPECT_EQ(testsupport::Hex(reports[0].substr(2, 2)), "2C 00");
  const uint8_t k = static_cast<uint8_t>(reports[0][8]);
  const int32_t x = lebytes::U16(lebytes::Bytes(reports[0]), 4) - k;
  const int32_t y = lebytes::U16(lebytes::Bytes(reports[0]), 6) - k;
  EXPECT_NEAR(x, 1431, 40);
  EXPECT_NEAR(y, 987, 40);
  EXPECT_EQ(testsupport::Hex(reports[0].substr(9)), "20 00 00 00") << "carl";
  // Another's throw is not reported; a thrower out of view throws nothing.
  Snow(Bytes().u8(160).u32(31).u16(45).u16(900).u16(990).s);
  ASSERT_NE(qel_AmmuManager->GetShot(0), nullptr);
  EXPECT_EQ(qel_AmmuManager->GetShot(0)->FReportKind, 0);
  Snow(Bytes().u8(160).u32(99).u16(46).u16(900).u16(990).s);
  EXPECT_EQ(qel_AmmuManager->FShotCount, 1);
  Snow(Bytes().u8(160).u32(31).u16(47).u16(900).s);
  EXPECT_EQ(qel_AmmuManager->FShotCount, 1) << "a short body";
}

// The thrower turns to the target and plays his throw (one cycle of action
// picture 4); one held by the teleport skill's animation keeps it, and his
// ball flies all the same.
TEST_F(ShotManager, TheThrowerTurnsToTheTargetAndThrowsUnlessTheSkillHoldsHim) {
  Tqel_Man* bob = AddMan(31, "bob");
  bob->SetX(1000);
  bob->SetY(1000);
  bob->FDir = Tqel_Man::FaceOf(1000, 1000, 1000, 1200);
  Snow(Bytes().u8(160).u32(31).u16(50).u16(1300).u16(1000).s);
  EXPECT_EQ(bob->FDir, Tqel_Man::FaceOf(1000, 1000, 1300, 1000));
  EXPECT_NE(bob->FDir, Tqel_Man::FaceOf(1000, 1000, 1000, 1200));
  EXPECT_TRUE(bob->FOneShot);
  EXPECT_EQ(bob->ActionPicture(), 4) << "the throw";

  Tqel_Man* carl = AddMan(32, "carl");
  carl->SetX(2000);
  carl->SetY(1000);
  const uint8_t facing = Tqel_Man::FaceOf(2000, 1000, 2000, 1200);
  carl->FDir = facing;
  carl->FSkillOn = 1;  // the teleport skill's message sets it while it runs
  Snow(Bytes().u8(160).u32(32).u16(51).u16(2300).u16(1000).s);
  EXPECT_EQ(carl->FDir, facing);
  EXPECT_FALSE(carl->FOneShot);
  ASSERT_NE(qel_AmmuManager, nullptr);
  EXPECT_EQ(qel_AmmuManager->FShotCount, 2) << "both balls fly";
  carl->FSkillOn = 0;
}

TEST_F(ShotManager, TheManStruckIsTheFirstInTheBoxNotTheNearest) {
  TMorv_AmmuManager* m = EnsureAmmuManager();
  ASSERT_NE(m, nullptr);
  qel_MapCtrl->FViewX = 0;
  qel_MapCtrl->FViewY = 0;
  const struct {
    int32_t id, x, y;
  } men[] = {{41, 395, 540}, {42, 300, 440}, {43, 405, 440}, {44, 900, 440}};
  for (const auto& p : men) {
    Tqel_Man* man = AddMan(p.id, "m" + std::to_string(p.id));
    man->SetX(p.x);
    man->SetY(p.y);
  }
  // Body points (x + 5, y - 40): 41 at (400, 500), 42 at (305, 400), 43 at
  // (410, 400) and 44 off the screen.
  EXPECT_EQ(testsupport::Hex(m->GetManIdAt(400, 400)), "29 00 00 00") << "41 lies 100 below";
  EXPECT_EQ(testsupport::Hex(m->GetManIdAt(380, 399)), "2A 00 00 00") << "43 is nearer";
  EXPECT_EQ(testsupport::Hex(m->GetManIdAt(420, 399)), "2B 00 00 00");
  EXPECT_EQ(testsupport::Hex(m->GetManIdAt(600, 400)), "00 00 00 00");
  EXPECT_EQ(testsupport::Hex(m->GetManIdAt(1000, 400)), "00 00 00 00") << "off the screen";
}

TEST_F(ShotManager, LandingsSplashOrBurstAndAChangeOfMapFreesAll) {
  Snow(Bytes().u8(161).u16(7).u16(30100).u16(30200).u32(0).s);
  ASSERT_NE(qel_AmmuManager, nullptr);
  const TMorv_AmmuFire* splash = qel_AmmuManager->GetFire(0);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->FKind, 11);
  EXPECT_EQ(splash->FX, 50);
  EXPECT_EQ(splash->FY, 150);
  AddMan(31, "bob");
  Snow(Bytes().u8(161).u16(8).u16(30500).u16(30600).u32(31).s);
  const TMorv_AmmuFire* burst = qel_AmmuManager->GetFire(1);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->FKind, 12);
  EXPECT_EQ(burst->FX, 470);
  EXPECT_GE(burst->FAttachedSlot, 0);
  // Refused: a word below 30000, a negative id, a short body.
  Snow(Bytes().u8(161).u16(9).u16(29999).u16(30600).u32(0).s);
  Snow(Bytes().u8(161).u16(9).u16(30000).u16(30600).u32(0xFFFFFFFF).s);
  Snow(Bytes().u8(161).u16(9).u16(30000).u16(30600).s);
  EXPECT_EQ(qel_AmmuManager->FEffectCount, 2);
  // A serial nobody carries leaves the high-water.
  qel_AmmuManager->RemoveShots(1234);
  qel_AmmuManager->RemoveFires(1234);
  EXPECT_EQ(qel_AmmuManager->FEffectHighWater, 2);
  qel_AmmuManager->RemoveFires(7);
  EXPECT_EQ(qel_AmmuManager->GetFire(0), nullptr);
  EXPECT_EQ(qel_AmmuManager->FEffectHighWater, 2);
  qel_SeaService->SceneChanging(3300);
  EXPECT_EQ(qel_AmmuManager, nullptr);
  // The next message makes a new one.
  Snow(Bytes().u8(161).u16(7).u16(30100).u16(30200).u32(0).s);
  EXPECT_NE(qel_AmmuManager, nullptr);
}

TEST_F(ShotManager, TheSnowballCursorsClickThrowsAtTheMapPoint) {
  ASSERT_NE(qel_Cursor, nullptr);
  ASSERT_NE(qel_MenuHandler, nullptr);
  qel_MapCtrl->FViewX = 1000;
  qel_MapCtrl->FViewY = 2000;
  qel_MenuHandler->MouseX = 300;
  qel_MenuHandler->MouseY = 200;
  Sent();
  // The snowball's use arms this cursor; the item-use tests cover that step.
  qel_Cursor->SetKind(cursor_kind::kThrow);
  qel_Cursor->ClickAction();
  EXPECT_NE(qel_AmmuManager, nullptr) << "made before the answer comes";
  std::vector<std::string> throws;
  for (const std::string& b : Sent())
    if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 152 && static_cast<uint8_t>(b[1]) == 160)
      throws.push_back(testsupport::Hex(b));
  EXPECT_EQ(throws, std::vector<std::string>({"98 A0 14 05 98 08"}));
  EXPECT_EQ(qel_Cursor->Kind, cursor_kind::kArrow);
}

TEST_F(ShotManager, ADamagedThrowTableLeavesNoManagerUntilItIsMended) {
  plat::WriteWholeFile(qel_SharePath + "dat/snowlen.dat", std::string(100, '1'));
  Snow(Bytes().u8(161).u16(7).u16(30100).u16(30200).u32(0).s);
  EXPECT_EQ(qel_AmmuManager, nullptr);
  plat::WriteWholeFile(qel_SharePath + "dat/snowlen.dat", SnowRecord(Rising(100, 10)));
  Snow(Bytes().u8(161).u16(7).u16(30100).u16(30200).u32(0).s);
  EXPECT_NE(qel_AmmuManager, nullptr);
}

}  // namespace
