// The screenshot stamp: the file laid out for a sample view and read back
// by the sample-data reader (exact size, plain script marker, masked
// header values, texts cut to their room, the record limit), the empty
// stamp of a mini-game, the stamp's name, and the stamp the screenshot key
// writes beside its picture.
#include "features/events/ph_camera.h"

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/events/stamp_mask.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "sampledata/stamp_reader.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

TStampView SampleView() {
  TStampView v;
  v.Random = 17;
  v.Kind = 1;
  v.SceneKind = 0;
  v.Simplified = true;
  v.TimeText = "2026-12-17 19:05:01";
  v.ServerAddress = "127.0.0.1";
  v.LocalAddress = "10.0.0.8";
  v.ServerName = "Test";
  v.Map = 1000;
  v.PixelX = 1234;
  v.PixelY = 567;
  v.Own = {20001, 400, 300, "Hero"};
  v.Entries = {{501, 10, 20, "Wu"}, {100000007, -30, 280, "Keeper"}};
  return v;
}

uint32_t RawWord(const std::string& b, size_t record, size_t field) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[record * 37 + 4 * field + i])) << (8 * i);
  return v;
}

TEST(PhCamera, AStampReadsBackWithItsHeaderAndEntries) {
  const std::string bytes = DOSK_PhCamera::StampBytes(SampleView());
  ASSERT_EQ(bytes.size(), 9472u);
  sampledata::TReadStamp s;
  ASSERT_TRUE(sampledata::ReadStamp(bytes, s));
  EXPECT_EQ(s.Random, 17);
  EXPECT_EQ(s.Kind, 1);
  EXPECT_EQ(s.ScriptMarker, 202);
  EXPECT_EQ(RawWord(bytes, 0, 2), 202u) << "the script marker is plain";
  EXPECT_EQ(s.TimeText, "2026-12-17 19:05:01");
  EXPECT_EQ(s.ServerAddress, "127.0.0.1");
  EXPECT_EQ(s.LocalAddress, "10.0.0.8");
  EXPECT_EQ(s.Place.A, 1000);
  EXPECT_EQ(s.Place.B, 1234);
  EXPECT_EQ(s.Place.C, 567);
  EXPECT_EQ(s.Place.Text, "Test");
  EXPECT_EQ(s.Own.A, 20001);
  EXPECT_EQ(s.Own.Text, "Hero");
  ASSERT_EQ(s.Entries.size(), 2u);
  EXPECT_EQ(s.Entries[1].A, 100000007);
  EXPECT_EQ(s.Entries[1].B, -30);
  EXPECT_EQ(s.Entries[1].Text, "Keeper");
  // Every other header integer is masked: none is stored as it is.
  for (size_t record : {0u, 3u, 4u})
    for (size_t field : {0u, 1u, 2u}) {
      if (record == 0 && field == 2) continue;
      EXPECT_NE(RawWord(bytes, record, field),
                static_cast<uint32_t>(record == 0 ? (field == 0 ? 17 : 1)
                                                  : record == 3 ? (field == 0 ? 1000 : field == 1 ? 1234 : 567)
                                                                : (field == 0 ? 20001 : field == 1 ? 400 : 300)));
    }
  // A masked text does not show as it is.
  EXPECT_EQ(bytes.find("Keeper"), std::string::npos);
  TStampView traditional = SampleView();
  traditional.Simplified = false;
  EXPECT_EQ(RawWord(DOSK_PhCamera::StampBytes(traditional), 0, 2), 193u);
}

TEST(PhCamera, TextsAreCutAndTheEntriesStopAtTheLastRecord) {
  TStampView v = SampleView();
  v.ServerName = std::string(40, 'n');
  v.Kind = 2;
  v.SceneKind = 2;  // a battle: the own unit rewrites record 4
  v.Entries.clear();
  for (int32_t i = 0; i < 300; ++i) v.Entries.push_back({1000 + i, i % 250, i % 200, "u"});
  v.Entries.push_back({20001, 7, 9, "Me"});
  sampledata::TReadStamp s;
  ASSERT_TRUE(sampledata::ReadStamp(DOSK_PhCamera::StampBytes(v), s));
  EXPECT_EQ(s.Place.Text, std::string(24, 'n'));
  EXPECT_EQ(s.Entries.size(), 251u) << "records 5..255";
  EXPECT_EQ(s.Entries.back().A, 1250);

  // The own unit comes first: it rewrites record 4 and takes no entry.
  v.Entries.insert(v.Entries.begin(), TStampEntry{20001, 7, 9, "Me"});
  v.Entries.resize(3);
  ASSERT_TRUE(sampledata::ReadStamp(DOSK_PhCamera::StampBytes(v), s));
  EXPECT_EQ(s.Own.B, 7);
  EXPECT_EQ(s.Own.Text, "Me");
  EXPECT_EQ(s.Entries.size(), 2u);
}

TEST(PhCamera, AMiniGameOrAMismatchedKindLeavesAnEmptyStamp) {
  struct TCase {
    uint8_t scene;
    int kind;
    size_t bytes;
  } cases[] = {{3, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 1, 9472}, {0, 2, 9472}, {2, 2, 9472}};
  for (const TCase& c : cases) {
    TStampView v = SampleView();
    v.SceneKind = c.scene;
    v.Kind = c.kind;
    EXPECT_EQ(DOSK_PhCamera::StampBytes(v).size(), c.bytes) << int(c.scene) << "/" << c.kind;
  }
}

TEST(PhCamera, TheStampIsNamedAfterTheShotsLastPart) {
  EXPECT_EQ(DOSK_PhCamera::StampPath("shots/bmp10001.bmp"), "shots/bmp10001.psf");
  EXPECT_EQ(DOSK_PhCamera::StampPath("a.b/12-1-x/shot_10001.bmp"), "a.b/12-1-x/shot_10001.psf");
  EXPECT_EQ(DOSK_PhCamera::StampPath("a.b\\plain"), "a.b\\plain.psf");
}

class PhCameraShot : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    saved_ = qel_BackSurface;
    if (!qel_BackSurface) qel_BackSurface = &frame_;
  }
  void TearDown() override {
    qel_BackSurface = saved_;
    GameStageFixture::TearDown();
  }
  plat::Surface frame_{800, 600};
  plat::Surface* saved_ = nullptr;
};

TEST_F(PhCameraShot, TheScreenshotKeyWritesTheStampBesideThePicture) {
  qel_SceneCtrl->FSceneKind = 0;
  qel_MenuHandler->Screenshot();
  const std::string picture = qel_SharePath + "bmp10001.bmp";
  const std::string stamp = qel_SharePath + "bmp10001.psf";
  ASSERT_TRUE(plat::FileExists(picture));
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(stamp, bytes));
  sampledata::TReadStamp s;
  ASSERT_TRUE(sampledata::ReadStamp(bytes, s));
  EXPECT_EQ(s.Kind, 1);
  EXPECT_EQ(s.Own.A, qel_Role1->FRoleId);
}

// The place record holds the own pixel position plus the scene's origin of
// the map; the own record the position on the screen.
TEST_F(PhCameraShot, ThePlaceAddsTheScenesOriginToTheOwnPixelPosition) {
  qel_SceneCtrl->FSceneKind = 0;
  ASSERT_NE(qel_Mans->MyRole, nullptr);
  qel_Mans->MyRole->FX = 1500;
  qel_Mans->MyRole->FY = 900;
  qel_SceneCtrl->FMapOriginX = 3200;
  qel_SceneCtrl->FMapOriginY = 1600;
  qel_MenuHandler->Screenshot();
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(qel_SharePath + "bmp10001.psf", bytes));
  sampledata::TReadStamp s;
  ASSERT_TRUE(sampledata::ReadStamp(bytes, s));
  EXPECT_EQ(s.Place.B, 1500 + 3200);
  EXPECT_EQ(s.Place.C, 900 + 1600);
  const int32_t camX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  EXPECT_EQ(s.Own.B, 1500 - camX);
}

// A shot in battle stamps the units of both lists by their cells: the own
// unit rewrites the own record, the others follow it; a unit that has
// left the battle since an earlier merge is not stamped.
TEST_F(PhCameraShot, ABattleShotStampsTheUnitsOnTheirCellsAndNoneThatLeft) {
  Zarn().EnterBattle();
  ASSERT_NE(ZarnFight, nullptr);
  qel_SceneCtrl->FSceneKind = 2;
  TZarn_Fight& f = *ZarnFight;
  const auto place = [](Human& u, int32_t id, uint8_t major, uint8_t minor, const char* name) {
    u.Active = 1;
    u.ID = id;
    u.CellMajor = major;
    u.CellMinor = minor;
    u.ShortName.Assign(name);
  };
  place(f.FSide1Units[0], qel_Role1->FRoleId, 5, 7, "Me");
  place(f.FSide2Units[0], 900, 8, 9, "Foe");
  place(f.FSide2Units[1], 901, 10, 11, "Gone");
  f.RecountUnits();
  f.MergeUnitLists();
  f.FSide2Units[1].Active = 0;
  f.RecountUnits();
  qel_MenuHandler->Screenshot();
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(qel_SharePath + "bmp10001.psf", bytes));
  sampledata::TReadStamp s;
  ASSERT_TRUE(sampledata::ReadStamp(bytes, s));
  FreeBattleState();
  EXPECT_EQ(s.Kind, 2);
  EXPECT_EQ(s.Own.A, qel_Role1->FRoleId);
  EXPECT_EQ(s.Own.B, 7) << "the cell's minor coordinate";
  EXPECT_EQ(s.Own.C, 5);
  EXPECT_EQ(s.Own.Text, "Me");
  ASSERT_EQ(s.Entries.size(), 1u);
  EXPECT_EQ(s.Entries[0].A, 900);
  EXPECT_EQ(s.Entries[0].B, 9);
  EXPECT_EQ(s.Entries[0].C, 8);
  EXPECT_EQ(s.Entries[0].Text, "Foe");
}

}  // namespace
