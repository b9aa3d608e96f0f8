// Message 252's sub-codes for the creatures and structures of the second
// unit list, the ground items and the host flag, through the stage's
// dispatcher, with bodies laid out by hand.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/tables/npc_table.h"
#include "foundation/files/resource_paths.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/element_scene/scene_elm_unit.h"
#include "scene/scene_ctrl.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"

namespace herocreaturetest {

using testsupport::Bytes;

constexpr int32_t kOther = 21;
constexpr int32_t kCreature = 60400;
constexpr uint16_t kCreatureRow = 4321;

int32_t FieldId(int index, int32_t kind) { return 100000000 + index * 100000 + kind; }

// Sub-code 35: id, side, major, minor, direction, a spare byte, radius,
// owner id, qi, qi maximum, 12 spare bytes.
struct TCreated {
  int32_t id;
  uint8_t side = 2, major = 30, minor = 31, direction = 5, radius = 2;
  int32_t owner = 0, qi = 700, qiMax = 900;
};
Bytes Created(const TCreated& c) {
  Bytes b;
  b.u8(35).u32(static_cast<uint32_t>(c.id)).u8(c.side).u8(c.major).u8(c.minor).u8(c.direction);
  b.u8(0xEE).u8(c.radius).u32(static_cast<uint32_t>(c.owner));
  b.u32(static_cast<uint32_t>(c.qi)).u32(static_cast<uint32_t>(c.qiMax));
  for (int i = 0; i < 12; ++i) b.u8(0xEE);
  return b;
}

class HeroCreatureMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The creature's NPC record: figure 812 with sub-figure 3, qi 1 of 2
    // (the message's values replace them) and size 32: three cells of
    // body, class 2.
    saved_ = {NpcTable[kCreatureRow], NpcIndexById[kCreature]};
    NpcRecord& r = NpcTable[kCreatureRow];
    r = NpcRecord{};
    r.Id = static_cast<uint16_t>(kCreature);
    r.SetName(testsupport::Gbk("山贼头目"));
    r.FigureCode = 812;
    r.Value27 = 3;
    r.Value29 = 1;
    r.Value37 = 2;
    r.Value54 = 32;
    NpcIndexById[kCreature] = kCreatureRow;
  }
  void TearDown() override {
    NpcTable[kCreatureRow] = saved_.first;
    NpcIndexById[kCreature] = saved_.second;
    FreeBattleState();
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    ClearDotaPlayers();
    GameStageFixture::TearDown();
  }
  void Enter(uint16_t map) { Dispatch(8, Bytes().u16(map).u16(320).u16(240).u8(2).s); }
  void Send(const Bytes& b) { Dispatch(252, b.s); }
  // One participant of the battle start: the 48-byte status block (team at
  // byte 2), the vitals and the position.
  static void Participant(Bytes& b, int32_t id, uint8_t team, uint16_t major, uint16_t minor) {
    b.u32(static_cast<uint32_t>(id)).u8(1).u8(2).u8(team).u8(1).u16(0).u16(0);
    for (int i = 0; i < 11; ++i) b.u16(0);
    b.u32(0).u32(0).u32(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u32(80).u32(100).u32(0).u32(0);
    b.u16(major).u16(minor).u32(0);
  }
  // The first map's battle with the own hero as unit 0 (team 1) and the
  // other player's as unit 1 (team 2).
  TZarn_Fight& StartOnTheFirstMap() {
    Enter(17001);
    Zarn().EnterBattle();
    Send(Bytes().u8(3).u8(3).u8(1).u32(kOwnId).u8(2).u8(1).u32(kOther).u8(5));
    Bytes b;
    b.u8(4).u8(7);
    Participant(b, kOwnId, 1, 20, 30);
    Participant(b, kOther, 2, 40, 41);
    Send(b);
    EXPECT_EQ(ZarnFight->FSide1Units[1].ID, kOther);
    return *ZarnFight;
  }
  std::pair<NpcRecord, uint16_t> saved_;
};

TEST_F(HeroCreatureMessages, ACreatedUnitTakesItsNpcRecordsLooksNameAndSize) {
  TZarn_Fight& f = StartOnTheFirstMap();
  Send(Created({FieldId(6, kCreature)}));
  const Human& u = f.FSide2Units[6];
  EXPECT_EQ(u.Active, 1);
  EXPECT_EQ(u.Dead, 0);
  EXPECT_EQ(u.Kind, kCreature);
  EXPECT_EQ(u.NpcIndex, kCreatureRow);
  EXPECT_EQ(u.Figure1, 812);
  EXPECT_EQ(u.Figure2, 3);
  EXPECT_EQ(u.ShortName.Text(), testsupport::Gbk("山贼头目"));
  EXPECT_EQ(u.SizeCode, 32);
  EXPECT_EQ(u.BodyShape, 3);
  EXPECT_EQ(u.BodyClass, 2);
  // A body three cells wide reaches two cells each way from its own.
  EXPECT_EQ(u.ExtentMajor, 2);
  EXPECT_EQ(u.ExtentMinor, 2);
  EXPECT_EQ(u.Life, 700);
  EXPECT_EQ(u.MaxLife, 900);
  EXPECT_EQ(u.Side, 2);
  EXPECT_EQ(u.CellMajor, 30);
  EXPECT_EQ(u.CellMinor, 31);
  EXPECT_EQ(u.Direction, 5);
  EXPECT_EQ(u.AreaRadius, 2);
  EXPECT_EQ(u.TargetIndex, -1);
  // The hero battle's speed factor: without it the unit's gauge never
  // fills and the creature never acts.
  EXPECT_EQ(u.Speed, 1);
  // The AI's parameters are in the unit, where its steps read them.
  EXPECT_EQ(std::memcmp(&u.AI, &f.FUnitAI[6], sizeof u.AI), 0);
  EXPECT_NE(u.AI.Sight(), 0);
  EXPECT_EQ(f.FSide2Count, 7);
}

TEST_F(HeroCreatureMessages, TheOwnerIndexIsTheFirstHeroUnitCarryingTheOwnerId) {
  TZarn_Fight& f = StartOnTheFirstMap();
  const struct {
    int32_t owner;
    int32_t index;
  } cases[] = {
      {kOther, 1},
      {kOwnId, 0},
      {0, -1},
      {99, -1},  // no hero carries it
      {FieldId(2, kCreature), -1},  // above 199,999,999: a second-list id
  };
  int slot = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    Send(Created({.id = FieldId(slot, kCreature), .owner = c.owner}));
    const Human& u = f.FSide2Units[slot++];
    EXPECT_EQ(u.OwnerID, c.owner);
    EXPECT_EQ(u.ZoneObject, c.index);
  }
}

// The own hero's double (kind 38179) stands on its owner's cell whatever cell
// the message gives, and is felt there alone.
TEST_F(HeroCreatureMessages, TheOwnDoubleIsFeltOnItsOwnersCellOnly) {
  TZarn_Fight& f = StartOnTheFirstMap();
  battletest::LayOutSquareField(f, 60);
  ASSERT_EQ(f.Presence(20, 30, 1), 0) << "the own hero adds none";
  Send(Created({.id = FieldId(8, 38179), .side = 1, .owner = kOwnId}));
  const Human& d = f.FSide2Units[8];
  EXPECT_EQ(d.CellMajor, 20);
  EXPECT_EQ(d.CellMinor, 30);
  EXPECT_GT(f.Presence(20, 30, 1), 0);
  EXPECT_EQ(f.Presence(30, 31, 1), 0);
}

// Sub-codes 35, 38 and 43 take the unit the id's index digits name, there
// or not, whatever the rest of the id; an index past the list names none.
TEST_F(HeroCreatureMessages, TheIdsIndexDigitsNameTheUnitWhetherOrNotItIsThere) {
  TZarn_Fight& f = StartOnTheFirstMap();
  // An id below 100,000,000: unit 3 of kind 60400.
  Send(Created({3 * 100000 + kCreature}));
  EXPECT_EQ(f.FSide2Units[3].Active, 1);
  EXPECT_EQ(f.FSide2Units[3].Kind, kCreature);
  EXPECT_EQ(f.FSide2Units[3].Figure1, 812);
  // Unit 9 was never created: its qi and effects are set all the same.
  const Human& absent = f.FSide2Units[9];
  Send(Bytes().u8(38).u32(static_cast<uint32_t>(FieldId(9, 1))).u32(40).u32(50).u32(0).u32(0).u32(
      0));
  EXPECT_EQ(absent.Life, 40);
  EXPECT_EQ(absent.MaxLife, 50);
  Send(Bytes().u8(43).u32(static_cast<uint32_t>(FieldId(9, 2))).u8(7).u8(0).u16(0).u32(0).u32(0));
  EXPECT_EQ(absent.EffectFlags[7], 1);
  EXPECT_EQ(absent.Active, 0);
  // Index 260 and a negative id name no unit; the entry after each still
  // counts.
  Send(Bytes()
           .u8(38)
           .u32(static_cast<uint32_t>(FieldId(260, 1)))
           .u32(1)
           .u32(1)
           .u32(0)
           .u32(0)
           .u32(0)
           .u32(static_cast<uint32_t>(-FieldId(9, 0)))
           .u32(2)
           .u32(2)
           .u32(0)
           .u32(0)
           .u32(0)
           .u32(static_cast<uint32_t>(FieldId(9, 0)))
           .u32(41)
           .u32(50)
           .u32(0)
           .u32(0)
           .u32(0));
  EXPECT_EQ(absent.Life, 41);
  Send(Created({-FieldId(4, kCreature)}));
  EXPECT_EQ(f.FSide2Units[4].Active, 0);
}

// A unit of kind 39035 that the own hero owns falls: the battle's result 11
// waits. A new unit of the own side leaves it; one of another side cancels it.
TEST_F(HeroCreatureMessages, ANewUnitOfAnotherSideCancelsTheWaitingResult) {
  TZarn_Fight& f = StartOnTheFirstMap();
  ASSERT_EQ(f.FSide1Units[0].Side, 1);
  const int32_t guard = FieldId(5, 39035);
  Send(Created({.id = guard, .side = 1, .owner = kOwnId}));
  Send(Bytes().u8(8).u32(static_cast<uint32_t>(guard)).u32(0));
  ASSERT_EQ(f.FResultCode, 11);
  Send(Created({.id = FieldId(6, kCreature), .side = 1}));
  EXPECT_EQ(f.FResultCode, 11);
  Send(Created({.id = FieldId(7, kCreature), .side = 2}));
  EXPECT_EQ(f.FResultCode, 0);
}

TEST_F(HeroCreatureMessages, OnlyAOneSetsTheHostFlagAndEveryCreatureDropsWhatItWasDoing) {
  TZarn_Fight& f = StartOnTheFirstMap();
  const int32_t id = FieldId(4, kCreature);
  Send(Created({id}));
  // A plain attack of the creature: attacking, with its action code.
  Send(Bytes().u8(33).u32(static_cast<uint32_t>(id)).u16(20).u16(30).u8(3));
  const Human& u = f.FSide2Units[4];
  ASSERT_EQ(u.ActionState, 2);
  ASSERT_EQ(u.ActionCode, 801201);
  Send(Bytes().u8(29).u8(1));
  EXPECT_EQ(f.FHostFlag, 1);
  EXPECT_EQ(u.ActionState, 0);
  EXPECT_EQ(u.ActionCode, 0);
  EXPECT_EQ(u.TargetIndex, -1);
  EXPECT_EQ(u.TargetKind, 0);
  Send(Bytes().u8(29).u8(2));
  EXPECT_EQ(f.FHostFlag, 0);
}

TEST_F(HeroCreatureMessages, GroundItemsKeepTheirCountUntilAHeroPicksThemUp) {
  testsupport::TestItems items;
  items.Add(32201).Name.Assign(testsupport::Gbk("回血药"));
  TZarn_Fight& f = StartOnTheFirstMap();
  // Three entries; the one on a cell past the grid is passed over.
  Send(Bytes()
           .u8(27)
           .u16(32201)
           .u16(20)
           .u16(30)
           .u8(3)
           .u16(32202)
           .u16(300)
           .u16(2)
           .u8(1)
           .u16(32202)
           .u16(40)
           .u16(41)
           .u8(1));
  EXPECT_EQ(f.Cell(20, 30).GroundItem, 32201);
  EXPECT_EQ(f.Cell(20, 30).GroundItemPicture, 3);
  EXPECT_EQ(f.Cell(40, 41).GroundItem, 32202);
  EXPECT_EQ(f.Cell(40, 41).GroundItemPicture, 1);
  const size_t before = Notices().size();
  // An id of no hero picks up nothing.
  Send(Bytes().u8(28).u32(99).u16(32202).u16(40).u16(41));
  EXPECT_EQ(f.Cell(40, 41).GroundItem, 32202);
  // Another hero clears the cell without a word.
  Send(Bytes().u8(28).u32(kOther).u16(32202).u16(40).u16(41));
  EXPECT_EQ(f.Cell(40, 41).GroundItem, 0);
  EXPECT_EQ(f.Cell(40, 41).GroundItemPicture, 0);
  EXPECT_EQ(Notices().size(), before);
  // The own hero is told what it picked up.
  Send(Bytes().u8(28).u32(kOwnId).u16(32201).u16(20).u16(30));
  EXPECT_EQ(f.Cell(20, 30).GroundItem, 0);
  EXPECT_EQ(f.Cell(20, 30).GroundItemPicture, 0);
  ASSERT_EQ(Notices().size(), before + 1);
  EXPECT_EQ(Notices().back(), testsupport::Gbk("捡到回血药"));
}

// The count a ground item came with goes back to the server in the own
// hero's request for it when the hero arrives on its cell.
TEST_F(HeroCreatureMessages, TheOwnHerosRequestForAGroundItemCarriesItsCount) {
  TZarn_Fight& f = StartOnTheFirstMap();
  battletest::LayOutSquareField(f, 60);
  f.FBattleType = 19;
  Zarn().FBattleKind = 19;
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  Send(Bytes().u8(27).u16(32201).u16(20).u16(30).u8(4));
  Sent();
  // The own hero ends a step on its cell (20, 30).
  Human& own = f.FSide1Units[0];
  own.ActionDone = 0;
  own.DrawX = own.PixelX;
  own.DrawY = own.PixelY;
  f.UpdateOwnUnit();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Bytes().u8(0xD1).u8(0x04).u16(32201).u16(20).u16(30).u8(4).s);
}

// Sub-code 38 gives each structure of the map its look: a living one by its
// unit and qi, one the entries leave out by unit 0 and qi 0, which on map
// 17002 makes the ten pieces of the second base's building fall.
TEST_F(HeroCreatureMessages, QiOfTheSecondListRedrawsEveryStructureOfTheMap) {
  // The scene handle and the share folder go back however the test ends.
  struct TRestore {
    std::string share = qel_SharePath;
    TLorn_SceneHandle* handle = qel_SceneHandle;
    ~TRestore() {
      qel_SceneHandle = handle;
      qel_SharePath = share;
    }
  } restore;
  qel_SharePath = dir_.str();
  plat::CreateDir(dir_.str() + "dat");
  sampledata::SceneSpec scene;
  scene.groundName = "none";
  scene.width = 800;
  scene.height = 600;
  scene.rows = 30;
  scene.cols = 40;
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 25; ++i) {
      sampledata::SceneElementSpec e;
      e.name = "piece";
      e.frameWidth = e.frameHeight = 8;
      scene.layers[static_cast<size_t>(layer)].push_back(e);
    }
  sampledata::WriteMrg(dir_.str() + "dat/WSG.dat", {{"g17002", sampledata::SceneEntryBytes(scene)}});
  const auto handle = std::make_unique<TLorn_SceneHandle>();
  qel_SceneHandle = handle.get();
  handle->LoadScene("g17002");
  ASSERT_GE(handle->LayerCount(3), 21);

  Enter(17002);
  Zarn().EnterBattle();
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  // Building 2 (kind 60329) stands whole as unit 4; building 3 (60330) is
  // in no entry.
  const int32_t building = FieldId(4, 60329);
  Send(Created({.id = building, .qi = 900, .qiMax = 900}));
  Send(Bytes()
           .u8(38)
           .u32(static_cast<uint32_t>(building))
           .u32(900)
           .u32(900)
           .u32(0)
           .u32(0)
           .u32(0));
  // Building 2's pieces 1..10: layers 2, 2, 2, 2, 2, 3, 3, 3, 3, 3 at
  // indices 2, 1, 5, 4, 0, 6, 5, 7, 8, 9, piece i named 1700205 + i.
  const int layers[10] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
  const int second[10] = {2, 1, 5, 4, 0, 6, 5, 7, 8, 9};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(handle->Element(layers[i], second[i])->FName, std::to_string(1700206 + i)) << i;
  // Building 3's pieces: indices 7, 6, 9, 8, 3, 15, 16, 19, 18, 20, state 5.
  const int third[10] = {7, 6, 9, 8, 3, 15, 16, 19, 18, 20};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(handle->Element(layers[i], third[i])->FState, 5) << i;
}

}  // namespace herocreaturetest
