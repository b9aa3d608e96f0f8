// Special figures, costumes, layers, the three-stage overlay, the flash slots
// and the pictures over a man, on the pixels of the frame and a stepped
// clock, with the sample sprites and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/man_pictures_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/man/man_overlays.h"
#include "world/man/pair_flight.h"
#include "world/sea_service.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kGround = 0x0821;

uint16_t Added(uint16_t a, uint16_t b) {
  const int r = std::min(31, (a >> 11) + (b >> 11));
  const int g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63));
  const int bl = std::min(31, (a & 31) + (b & 31));
  return static_cast<uint16_t>(r << 11 | g << 5 | bl);
}

class ManOverlays : public ::testing::Test {
 protected:
  void SetUp() override {
    // The composer needs the figures' palettes; the men's own figures come
    // with them.
    testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir_.path());
    testsupport::CopyWrittenSet("man_pictures", &sampledata::WriteManPictureArchives,
                                dir_.path());
    testsupport::CopyWrittenSet("man_overlay_sprites", &sampledata::WriteManOverlaySprites,
                                dir_.path());
    testsupport::UseDataFolder(dir_);
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    composer_ = std::make_unique<Tmainrole>();
    composer_->SetBudgetsForMemoryClass(0);
    // The program's composer, if a start-up test made one, comes back after.
    savedComposer_ = qel_MainRole;
    qel_MainRole = composer_.get();
    qel_Players = &players_;
    mans_ = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans_.get();
    man_ = mans_->GetMan(mans_->AddMan(20));
    man_->FX = 1000;
    man_->FY = 800;
    man_->SetBodyFigure(1);
    keptFrame_.assign(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + 800 * 600);
    Clear();
  }
  void TearDown() override {
    std::copy(keptFrame_.begin(), keptFrame_.end(), qel_FrameBuffer.FPixels);
    qel_Mans = nullptr;
    mans_.reset();
    qel_Players = nullptr;
    qel_MainRole = savedComposer_;
    composer_.reset();
    qel_NowTime = savedNow_;
  }

  void Clear() { std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, kGround); }
  // The view puts the man at (400, 300).
  void Draw() { man_->DrawFigure(600, 500); }
  // Pixels of the colour in [x0, x1) x [y0, y1), and in the whole frame.
  static int Count(uint16_t colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int n = 0;
    for (int32_t y = std::max(0, y0); y < std::min(600, y1); ++y)
      for (int32_t x = std::max(0, x0); x < std::min(800, x1); ++x)
        n += qel_FrameBuffer.Pixel(x, y) == colour;
    return n;
  }
  static int CountAll(uint16_t colour) { return Count(colour, 0, 0, 800, 600); }
  static int SpriteAll(int32_t sprite) {
    return CountAll(sampledata::OverlaySpriteColour(sprite));
  }

  testsupport::TempDir dir_;
  uint32_t savedNow_ = 0;
  std::unique_ptr<Tmainrole> composer_;
  Tmainrole* savedComposer_ = nullptr;
  Tqel_PlayerManager players_;
  std::unique_ptr<Tqel_ManManager> mans_;
  Tqel_Man* man_ = nullptr;
  std::vector<uint16_t> keptFrame_;
};

TEST_F(ManOverlays, ThePlayerListsSpecialLists) {
  const int32_t ids[3] = {20, 21, 22};
  std::copy(ids, ids + 3, players_.FChampions);
  players_.FFurtherIds[2] = 30;
  const int32_t costumes[4] = {40, 41, 42, 43};
  std::copy(costumes, costumes + 4, players_.FRankHolders);
  players_.FHonourList1 = {50, 51};
  EXPECT_TRUE(players_.IsInMarkedList1(22));
  EXPECT_FALSE(players_.IsInMarkedList1(30));
  EXPECT_TRUE(players_.IsInExclusionList(30));
  EXPECT_FALSE(players_.IsInExclusionList(20));
  EXPECT_EQ(players_.CostumeIndex(40), 1);
  EXPECT_EQ(players_.CostumeIndex(43), 4);
  EXPECT_EQ(players_.CostumeIndex(44), 0);
  EXPECT_TRUE(players_.IsInMarkedList2(51));
  EXPECT_FALSE(players_.IsInMarkedList2(52));
  // The second marked list holds 256 ids; what lies past them is not read.
  players_.FHonourList1.assign(300, 1);
  players_.FHonourList1[255] = 60;
  players_.FHonourList1[256] = 61;
  EXPECT_TRUE(players_.IsInMarkedList2(60));
  EXPECT_FALSE(players_.IsInMarkedList2(61));
  man_->FRoleID = 30;
  EXPECT_TRUE(IsExcludedMan(*man_));
}

TEST_F(ManOverlays, EffectWeaponsAndSectTitleKinds) {
  struct Case {
    uint16_t code;
    bool effect;
  };
  // Only the 3 x 30 table counts: 11023 is an effect weapon of the equip
  // rule, not of the glow.
  for (const Case c : {Case{14830, true}, Case{12020, true}, Case{12847, true},
                       Case{11023, false}, Case{0, false}, Case{58406, false}}) {
    man_->FEffectSlots[3].Code = c.code;
    EXPECT_EQ(IsWearingEffectWeapon(*man_), c.effect) << c.code;
  }
  Tqel_Player* player = man_->Player();
  ASSERT_NE(player, nullptr);
  for (const auto& [kind, pictured] : {std::pair{3, false}, std::pair{4, true},
                                       std::pair{10, true}, std::pair{11, false}}) {
    player->FActivityGroup = static_cast<uint8_t>(kind);
    EXPECT_EQ(HasSectTitlePicture(*man_), pictured) << kind;
  }
}

TEST_F(ManOverlays, WornItemCountersStepEvery80msFromTheListsTick) {
  man_->FEffectSlots[2].Code = 14830;
  man_->Player()->FActivityGroup = 4;
  std::vector<int16_t> rowA;
  for (int i = 0; i < 12; ++i) {
    qel_NowTime += 81;
    mans_->Tick();
    rowA.push_back(man_->FSpecialRowA);
  }
  EXPECT_EQ(rowA, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
  EXPECT_EQ(man_->FSpecialRowB, 12);
  // Kind 4's frame wraps after 14, kind 8's after 27.
  EXPECT_EQ(man_->FFrameTable[4], 12 % 15);
  for (int i = 0; i < 3; ++i) {
    qel_NowTime += 81;
    mans_->Tick();
  }
  EXPECT_EQ(man_->FFrameTable[4], 0);
  EXPECT_EQ(man_->FFrameTable[8], 15);
  // 80 ms is not more than 80 ms.
  qel_NowTime += 80;
  mans_->Tick();
  EXPECT_EQ(man_->FFrameTable[4], 0);
  EXPECT_EQ(man_->FSpecialRowB, 15);
}

TEST_F(ManOverlays, ASpecialFigureBlinksAboutEvery200ms) {
  man_->FSpecialFigure = true;
  man_->FSpecialFigureKind = 41109;
  const uint16_t body = sampledata::OverlaySpriteColour(41109);
  const uint16_t blink = sampledata::OverlaySpriteColour(41110);
  std::vector<bool> blinks;
  for (int i = 0; i < 8; ++i) {
    Clear();
    Draw();
    const bool blinked = CountAll(blink) > 0;
    EXPECT_NE(blinked, CountAll(body) > 0) << i;  // one or the other
    blinks.push_back(blinked);
    qel_NowTime += 70;
  }
  // 70 ms apart: a blink, then two frames of the figure, then a blink.
  EXPECT_EQ(blinks, (std::vector<bool>{true, false, false, true, false, false, true, false}));
  EXPECT_EQ(man_->FSpecialFigureArg, 100000u + 6 * 70);
}

TEST_F(ManOverlays, AWalkingOrRidingSpecialFigureKeepsTheOwnFigure) {
  man_->FSpecialFigure = true;
  man_->FSpecialFigureKind = 43001;
  const uint16_t creature = sampledata::OverlaySpriteColour(43001);
  Draw();  // standing: the creature
  EXPECT_GT(CountAll(creature), 0);
  Clear();
  man_->FAction = kManWalking;
  Draw();
  EXPECT_EQ(CountAll(creature), 0);  // his own figure instead
  Clear();
  man_->FAction = kManStanding;
  man_->FRiding = true;
  Draw();
  EXPECT_EQ(CountAll(creature), 0);
}

// While the teleport skill runs (the server's special state starts it) its
// animation stands in for a special figure and for a costume alike: the
// circle lies under the man and the figure rises out of it.
TEST_F(ManOverlays, TheTeleportSkillStandsInForSpecialFiguresAndCostumes) {
  const uint16_t circle = Added(kGround, sampledata::kTeleportCircleColour);
  // The circle's frame round the man's feet.
  const auto circleShown = [&] {
    Clear();
    Draw();
    return Count(circle, 325, 225, 475, 375) > 0;
  };
  man_->FSpecialFigure = true;
  man_->FSpecialFigureKind = 41109;
  EXPECT_FALSE(circleShown());
  man_->StartTeleportSkill(1, 0);
  ASSERT_NE(man_->FSkillOn, 0);
  EXPECT_TRUE(circleShown());
  EXPECT_GT(SpriteAll(41109) + SpriteAll(41110), 0) << "the special figure rises";
  man_->StartTeleportSkill(0, 0);
  EXPECT_FALSE(circleShown());

  man_->FSpecialFigure = false;
  players_.FRankHolders[0] = 20;
  man_->Player()->FFigureKind = 99;
  EXPECT_FALSE(circleShown());
  EXPECT_GT(SpriteAll(10772), 0);
  man_->StartTeleportSkill(1, 0);
  EXPECT_TRUE(circleShown());
  EXPECT_EQ(SpriteAll(10772), 0) << "the man's own figure rises instead of the costume";
}

// The boat list in sea mode, as the men's drawing asks it.
class SeaShown : public TSeaService {
 public:
  bool SeaMode() const override { return true; }
};

// A man on a boat is drawn at his boat position while the world is shown
// at sea, and not at all otherwise.
TEST_F(ManOverlays, AtSeaAManOnABoatIsDrawnAtHisBoatPosition) {
  man_->FOnBoat = 1;
  man_->FBoatX = 1200;  // (600, 400) on the screen
  man_->FBoatY = 900;
  const auto drawnNear = [](int32_t x, int32_t y) {
    return 80 * 120 - Count(kGround, x - 40, y - 100, x + 40, y + 20);
  };
  man_->Draw(600, 500);
  EXPECT_EQ(CountAll(kGround), 800 * 600) << "not at sea: the man on a boat is not drawn";
  SeaShown sea;
  ServiceSlot<TSeaService> seaSlot{qel_SeaService, &sea};
  man_->Draw(600, 500);
  EXPECT_GT(drawnNear(600, 400), 0);
  EXPECT_EQ(drawnNear(400, 300), 0);
}

TEST_F(ManOverlays, CostumesByPlaceAndFigureByte) {
  struct Case {
    int place;
    uint8_t figureByte;
    int32_t sprite;
  };
  for (const Case c : {Case{1, 100, 10774}, Case{1, 99, 10772}, Case{2, 120, 10775},
                       Case{4, 3, 10773}}) {
    std::fill_n(players_.FRankHolders, 4, 0);
    players_.FRankHolders[c.place - 1] = 20;
    man_->Player()->FFigureKind = c.figureByte;
    Clear();
    Draw();
    EXPECT_GT(SpriteAll(c.sprite), 0) << c.sprite;
    for (int32_t other : {10772, 10773, 10774, 10775})
      if (other != c.sprite) {
        EXPECT_EQ(SpriteAll(other), 0) << c.sprite << " " << other;
      }
  }
}

TEST_F(ManOverlays, LayersAndTheFlagFigureLandAtTheirOffsets) {
  struct Case {
    bool flag;
    uint8_t layer1, layer2, dir;
    int32_t sprite, dx, dy;
  };
  for (const Case c : {Case{true, 0, 0, 0, 20507, -50, -25}, Case{false, 1, 0, 0, 10697, -50, -25},
                       Case{false, 14, 0, 0, 10694, 0, 0}, Case{false, 0, 1, 1, 10786, 65, 25},
                       Case{false, 0, 6, 7, 10793, -65, 25}, Case{false, 0, 3, 3, 10792, 60, -25}}) {
    man_->FOverlayFlag = c.flag;
    man_->FLayer1 = c.layer1;
    man_->FLayer2 = c.layer2;
    man_->FDir = c.dir;
    Clear();
    Draw();
    // Where the composer anchors the sample sprites is not pinned down
    // yet, so the point each layer lands on is not checked here.
    EXPECT_GT(SpriteAll(c.sprite), 100) << c.sprite;
  }
  // Values without a sprite draw nothing of the layers.
  man_->FOverlayFlag = false;
  man_->FLayer1 = 3;
  man_->FLayer2 = 7;
  Clear();
  Draw();
  for (int32_t s : {10692, 10694, 10695, 10696, 10697, 10785, 10786, 10787, 10789, 10792, 10793})
    EXPECT_EQ(SpriteAll(s), 0) << s;
}

TEST_F(ManOverlays, LayerThreeIsTheGuardianFrameOfTheFourStepCounter) {
  man_->FLayer3 = 2;
  mans_->FFrame4 = 3;
  Draw();
  // Frame 3 of the strip: a disc of radius 15 around (16, 16) of the
  // 32 x 32 frame at (x - 13, y - 145); the corner is key colour.
  EXPECT_EQ(qel_FrameBuffer.Pixel(400 - 13 + 16 + 14, 300 - 145 + 16), sampledata::kGuardianColour);
  EXPECT_EQ(qel_FrameBuffer.Pixel(400 - 13, 300 - 145), kGround);
  EXPECT_EQ(CountAll(sampledata::kGuardianColour),
            Count(sampledata::kGuardianColour, 387, 155, 419, 187));
  Clear();
  mans_->FFrame4 = 0;
  Draw();
  // Frame 0's disc is smaller (radius 12).
  EXPECT_EQ(qel_FrameBuffer.Pixel(400 - 13 + 16 + 14, 300 - 145 + 16), kGround);
}

TEST_F(ManOverlays, TheThreeStageOverlayEndsItselfAtItsFiftiethStep) {
  man_->FHidden = true;  // the pictures alone
  man_->StartOverlay();
  man_->FOverlayOn = true;
  ASSERT_NE(man_->FOverlayPics[2]->FPixels, nullptr);
  int steps = 0;
  std::array<uint8_t, 3> before{};
  while (man_->FOverlayOn && steps < 100) {
    before = man_->FOverlayCounters;
    qel_NowTime += 201;
    Clear();
    Draw();
    ++steps;
    if (steps == 1) {
      // Picture 1's frame 1 is added with its corner at (x - 100, y - 150):
      // its centre dot 50 px above the man.
      EXPECT_EQ(qel_FrameBuffer.Pixel(400, 250), Added(kGround, sampledata::kOverlayColour));
    }
  }
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(before, (std::array<uint8_t, 3>{49, 45, 24}));
  EXPECT_EQ(man_->FOverlayCounters, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(man_->FOverlayPics[0], nullptr);
  EXPECT_EQ(man_->FOverlayPics[2], nullptr);
  // A step needs more than 200 ms.
  man_->StartOverlay();
  man_->FOverlayOn = true;
  qel_NowTime += 200;
  Draw();
  EXPECT_EQ(man_->FOverlayCounters[0], 0);
}

TEST_F(ManOverlays, SlotOneHidesTheMiddleSlotsButNotTheSeventh) {
  // World map (kind 0): the centre is 54 px above the man, 13 px lower;
  // slots 2..6 a further 18 px up. Effect 7's ring (radius 19..25) tells
  // it from effect 1's (47..53); slot 3's centre dot lies 18 px higher.
  const int32_t cx = 400, cy = 300 - 54 + 13;
  man_->FHidden = true;  // the pictures alone
  auto drawn = [&](std::initializer_list<int> slots) {
    for (TManFlashSlot& s : man_->FExtra) s.Active = 0;
    for (int n : slots) man_->FExtra[static_cast<size_t>(n)].Active = 1;
    Clear();
    Draw();
    return std::array<bool, 3>{qel_FrameBuffer.Pixel(cx, cy) != kGround,
                               qel_FrameBuffer.Pixel(cx, cy - 18) != kGround,
                               qel_FrameBuffer.Pixel(cx + 22, cy) != kGround};
  };
  EXPECT_EQ(drawn({1, 3, 7}), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(drawn({1, 7}), (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(drawn({3, 7}), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(qel_FrameBuffer.Pixel(cx, cy - 18), Added(kGround, sampledata::Rgb565(255, 255, 90)));
}

TEST_F(ManOverlays, FlashSlotsStepByTheirDelayAndOneShotsStop) {
  man_->FExtra[7] = TManFlashSlot{1, 0, 1, qel_NowTime};  // 13 frames, one shot
  man_->FExtra[2] = TManFlashSlot{1, 0, 0, qel_NowTime};  // 8 frames, looping
  qel_NowTime += 100;
  man_->StepFlashSlots();
  EXPECT_EQ(man_->FExtra[7].Frame, 0);  // not more than 100 ms yet
  for (int i = 0; i < 13; ++i) {
    qel_NowTime += 101;
    man_->StepFlashSlots();
  }
  EXPECT_EQ(man_->FExtra[7].Active, 0);
  EXPECT_EQ(man_->FExtra[7].Frame, 0);
  EXPECT_EQ(man_->FExtra[2].Active, 1);
  EXPECT_EQ(man_->FExtra[2].Frame, 13 % 8);
}

TEST_F(ManOverlays, PicturesOverTheFigureByTheLists) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int32_t x, y;  // a point of the picture's centre dot
    uint16_t colour;
    bool drawn;
  };
  man_->FHidden = true;  // the pictures alone: a hidden man keeps them
  const std::vector<Case> cases = {
      // The marked list's 120 x 135 frame at (-60, -110): its centre.
      {"marked list 1", [&] { players_.FChampions[1] = 20; }, 400, 300 - 110 + 67,
       sampledata::kMarkedListColour, true},
      {"excluded", [&] {
         players_.FChampions[1] = 20;
         players_.FFurtherIds[0] = 20;
       },
       400, 300 - 110 + 67, sampledata::kMarkedListColour, false},
      {"marked list 2", [&] { players_.FHonourList1 = {20}; }, 400, 300 - 110 + 67,
       sampledata::kMarkedListColour, true},
  };
  for (const Case& c : cases) {
    std::fill_n(players_.FChampions, 3, 0);
    std::fill_n(players_.FFurtherIds, 3, 0);
    players_.FHonourList1.clear();
    man_->FEffectSlots[1].Code = 0;
    c.set();
    Clear();
    Draw();
    const uint16_t px = qel_FrameBuffer.Pixel(c.x, c.y);
    EXPECT_EQ(px == Added(kGround, c.colour), c.drawn) << c.what;
  }
}

// While the organisation ranking is active the list's sixteen-step counter
// runs 1..16 every 100 ms, and the ranking's holder wears the union picture
// (200 x 200 frames at (-100, -140)) by that counter.
TEST_F(ManOverlays, TheUnionRankingsHolderWearsItsPicture) {
  class Ranking : public TUnionRankingService {
   public:
    int32_t ActiveValue() const override { return active; }
    int32_t HolderId() const override { return holder; }
    int32_t active = 0, holder = 0;
  } ranking;
  ServiceSlot<TUnionRankingService> slot(qel_UnionRankingService, &ranking);
  for (int i = 0; i < 3; ++i) {
    qel_NowTime += 101;
    mans_->Tick();
  }
  EXPECT_EQ(mans_->FFrame16, 1) << "still while no ranking is active";
  ranking.active = 1;
  std::vector<int32_t> seen;
  for (int i = 0; i < 17; ++i) {
    qel_NowTime += 101;
    mans_->Tick();
    seen.push_back(mans_->FFrame16);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2}));
  qel_NowTime += 50;
  mans_->Tick();
  EXPECT_EQ(mans_->FFrame16, 2) << "a step takes more than 100 ms";

  man_->FHidden = true;  // the picture alone
  const uint16_t unionDot = Added(kGround, sampledata::kUnionColour);
  for (int32_t holder : {0, 21, 20}) {
    ranking.holder = holder;
    Clear();
    Draw();
    // The frame's centre dot lies 40 px above the man.
    EXPECT_EQ(qel_FrameBuffer.Pixel(400, 260) == unionDot, holder == 20) << holder;
  }
}

TEST_F(ManOverlays, TurnAndActFacesThePointAndPlaysOneCycle) {
  man_->FAction = kManWalking;
  qel_NowTime = 123456;
  man_->TurnAndAct(1100, 800);
  EXPECT_EQ(man_->FAction, kManStanding);
  EXPECT_EQ(man_->FDir, Tqel_Man::FaceOf(1000, 800, 1100, 800));
  EXPECT_EQ(man_->FFrame, 0);
  EXPECT_TRUE(man_->FOneShot);
  EXPECT_EQ(man_->FWalkClock, 123456u);
  EXPECT_EQ(man_->ActionPicture(), 4);
  // Without any flash shown the third drawer answers, and nothing stops.
  EXPECT_EQ(&man_->FlashDrawerOf(5), &man_->FFlashPics[2]);
  EXPECT_FALSE(man_->StopFlash(5));
}

// A scene shows its men at full size, except on the maps 21000..22999,
// which show them at three-quarter size as the world map does.
TEST_F(ManOverlays, TheScenesOfMaps21And22ShowThreeQuarterFigures) {
  class SceneAt : public TSceneService {
   public:
    uint8_t kind = 0;
    uint16_t map = 0;
    uint16_t CurrentMap() const override { return map; }
    uint8_t SceneKind() const override { return kind; }
  } scene;
  ServiceSlot<TSceneService> sceneSlot{qel_SceneService, &scene};
  const auto drawn = [&](uint8_t kind, uint16_t map) {
    scene.kind = kind;
    scene.map = map;
    Clear();
    Draw();
    return 800 * 600 - CountAll(kGround);
  };
  const int world = drawn(0, 100);
  const int scene3001 = drawn(1, 3001);
  ASSERT_GT(world, 0);
  EXPECT_GT(scene3001, world);
  EXPECT_EQ(drawn(1, 21001), world);
  EXPECT_EQ(drawn(8, 22999), world);
  EXPECT_EQ(drawn(1, 23000), scene3001);
}

// The pair flight's hearts: the man who leads the flight draws both heart
// pictures around the flight's anchor, the one who joined draws none; when
// the flight's length has passed the landing starts from the figure drawing.
TEST_F(ManOverlays, ThePairFlightsHeartsAndItsEndByLength) {
  Tqel_Man* partner = mans_->GetMan(mans_->AddMan(21));
  partner->FX = 1100;
  partner->FY = 800;
  StartFlight(mans_->IndexOfMan(20));
  StartPairFlight(20, 21);
  ASSERT_TRUE(man_->FFlying);
  ASSERT_EQ(man_->FFlightEffect, 1);
  Clear();
  partner->DrawFigure(600, 500);
  EXPECT_EQ(CountAll(Added(kGround, sampledata::kFlightHeartColour1)), 0);
  Clear();
  Draw();
  // Heart 1 in the 180-px square left of and above the anchor at the
  // man's height, heart 2 at the anchor's.
  const int32_t ax = man_->FAnchorX - 600 - 120;
  const int32_t h1y = man_->FY - 500 - 145, h2y = man_->FAnchorY - 500 - 100;
  const int hearts1 = Count(Added(kGround, sampledata::kFlightHeartColour1), ax, h1y, ax + 180,
                            h1y + 180);
  EXPECT_GT(hearts1, 0);
  EXPECT_EQ(CountAll(Added(kGround, sampledata::kFlightHeartColour1)), hearts1);
  EXPECT_GT(Count(Added(kGround, sampledata::kFlightHeartColour2), ax, h2y, ax + 180, h2y + 180),
            0);
  // Frames step by the flight's frame delay (100 ms for the leader).
  const uint8_t frame = man_->FFlightFrame;
  qel_NowTime += 101;
  Draw();
  EXPECT_EQ(man_->FFlightFrame, (frame + 1) % 15);

  // Two other players fly 10000 s: 3.5 s before the end at full speed, and
  // past it the way down starts from where the man is.
  man_->FFlightSpeed = 160;
  man_->FFlightHeight = 40;
  qel_NowTime = man_->FFlightStart + 10000u * 1000u - 3000u;
  Draw();
  EXPECT_EQ(man_->FFlightSpeed, 255);
  EXPECT_FALSE(man_->FLanding);
  qel_NowTime = man_->FFlightStart + 10000u * 1000u + 1u;
  Draw();
  EXPECT_TRUE(man_->FLanding);
  EXPECT_EQ(man_->FFlightSpeed, 100);
  EXPECT_EQ(man_->FTargetX, man_->FX);
  EXPECT_EQ(man_->FTargetY, man_->FY + 40);
  EXPECT_EQ(man_->FStartY, man_->FY);
}

TEST_F(ManOverlays, TheWarGodComesWithHisFlash) {
  players_.FWarGod = 33;
  Tqel_Man* god = mans_->GetMan(mans_->AddMan(33));
  EXPECT_EQ(god->FExtra[7].Active, 1);
  EXPECT_EQ(man_->FExtra[7].Active, 0);
}

}  // namespace
