// Followers of a man: what a kind makes, where followers walk, how horses
// are mounted and labelled, and what a clicked follower says.
#include "world/man/followers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "foundation/tables/place_tables.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/temp_dir.h"
#include "world/lists/group_list.h"
#include "world/path/walk_fixture.h"

namespace {

using walkfixture::WalkWorld;

std::string FollowerGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class FollowerNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

class FollowerWorld : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(200, std::string(200, '.'));
    savedCommute = qel_Commute;
    qel_Commute = &link;
    savedSender = qel_MsgSender;
    sender = std::make_unique<Tqel_MsgSender>(link);
    qel_MsgSender = sender.get();
    savedGroups = qel_Groups;
    qel_Groups = &groups;
    savedSeed = wire::RandSeed;
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    wire::RandSeed = savedSeed;
    groups.Clear();
    qel_Groups = savedGroups;
    qel_MsgSender = savedSender;
    sender.reset();
    qel_Commute = savedCommute;
    WalkWorld::TearDown();
  }
  std::vector<std::string> Queued() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q) out.push_back(b);
      q->clear();
    }
    return out;
  }
  // A seed after which the next draw below n is r.
  static uint32_t SeedDrawing(uint32_t n, uint32_t r) {
    for (uint32_t s = 1;; ++s) {
      wire::RandSeed = s;
      if (wire::Random(n) == r) return s;
    }
  }

  FollowerNotices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  Tqel_GroupManager groups;

 private:
  Tqel_Commute* savedCommute = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
  Tqel_GroupManager* savedGroups = nullptr;
  uint32_t savedSeed = 0;
};

TEST_F(FollowerWorld, KindsGiveClassSpriteAndCaption) {
  struct Case {
    int32_t kind, cls, sprite;
    std::string caption;
  };
  const Case cases[] = {
      {47037, 1, 42101, FollowerGbk("到大理的镖车")},
      {47115, 1, 42101, FollowerGbk("到华山的镖车")},
      {47072, 2, 42102, FollowerGbk("到华山山脚的镖车大队")},
      {47161, 2, 42102, FollowerGbk("到京城的镖车大队")},
      {47085, 0, 42101, FollowerGbk("从西夏到大理的贵重镖车大队")},
      {47160, 0, 42101, FollowerGbk("从衡山到华山的贵重镖车大队")},
      {51019, 3, 10517, FollowerGbk("少妇")},
      {51305, 4, 10382, FollowerGbk("富豪")},
      {51501, 5, 10398, FollowerGbk("官绅")},
      {51290, 6, 10398, FollowerGbk("有钱官绅")},
      {43003, 7, 10215, "Ajax"},
  };
  for (const Case& c : cases) {
    Tqel_Car car(Own());
    car.SetCaption("Ajax");
    car.SetKind(c.kind);
    EXPECT_EQ(car.FClass, c.cls) << c.kind;
    EXPECT_EQ(car.FSprite, c.sprite) << c.kind;
    EXPECT_EQ(car.GetCaption(), c.caption) << c.kind;
    EXPECT_EQ(car.FCaptionColour, 0xFFFF);
  }
  // An unknown kind keeps what the follower was.
  Tqel_Car car(Own());
  car.SetKind(51019);
  car.SetKind(12345);
  EXPECT_EQ(car.FClass, 3);
  EXPECT_EQ(car.FSprite, 10517);
}

TEST_F(FollowerWorld, CartMercenaryAndHorseTakeTheirPlacesBehindTheMan) {
  Own().AttachCar(47037);
  Own().AttachNamedCar(43001, "Guard");
  Own().MountHorse(1);
  Own().WalkTo(1200, 1000);  // facing right
  ASSERT_EQ(Own().FDir, 6);
  // Three followers facing right on 16-px cells: places 0, 1, 2, each
  // moved to a free cell around its place.
  auto spot = [this](int32_t x, int32_t y) {
    mapCtrl.FindFreeSpot(x, y, 50);
    return std::make_pair(x, y);
  };
  auto target = [](const TFollowerWalker& f) { return std::make_pair(f.FTargetX, f.FTargetY); };
  EXPECT_EQ(target(*Own().FEscort), spot(1200 - 24, 1000 - 14));
  EXPECT_EQ(target(*Own().FMercenary), spot(1200 - 28, 1000 - 2));
  EXPECT_EQ(target(*Own().FHorse), spot(1200 - 28, 1000 + 18));
  EXPECT_EQ(Own().FHorse->FAction, kHorseFollowing);

  // A man at the map's left edge: the place is clamped to x = 0 first.
  Tqel_Man& edge = Add(501, 10, 500);
  edge.AttachCar(47037);
  edge.FDir = 6;
  edge.FEscort->FollowTo(4, 500);
  EXPECT_EQ(target(*edge.FEscort), spot(0, 500));

  // They walk there and stand on arrival; stopping the man stops them.
  Run(2000);
  EXPECT_EQ(Own().FMercenary->FAction, 0);
  EXPECT_EQ(Own().FMercenary->FX, Own().FMercenary->FTargetX);
  EXPECT_EQ(Own().FMercenary->FY, Own().FMercenary->FTargetY);
  Own().WalkTo(1600, 1000);
  Run(100);
  Own().StopWalking();
  EXPECT_EQ(Own().FEscort->FAction, 0);
  EXPECT_EQ(Own().FEscort->FTargetX, Own().FEscort->FX);
}

TEST_F(FollowerWorld, FourOrFiveFollowersStandARowBack) {
  int32_t dx = 0, dy = 0;
  ASSERT_TRUE(FollowerOffset(0, 3, 0, 6, dx, dy));
  Own().AttachCar(47037);
  Own().AttachNamedCar(43001, "Guard");
  Own().MountHorse(1);
  Own().AttachThirdCar(10119);  // the third place, even without its NPC record
  Own().AttachFourthCar(59000);
  Own().FDir = 6;
  // Counts: escort, mercenary, horse, third, and the fourth counts itself.
  Own().FFourthCar->FClass = kCarMaster2;
  Own().FFourthCar->FollowTo(1200, 1000);
  int32_t x = 1200 + 2 * dx, y = 1000 + 2 * dy;
  mapCtrl.FindFreeSpot(x, y, 50);
  EXPECT_EQ(Own().FFourthCar->FTargetX, x);
  EXPECT_EQ(Own().FFourthCar->FTargetY, y);
}

// On a headquarters or house floor a follower whose place joins no spot of
// the own man's stands on the middle of the floor cell under him.
TEST_F(FollowerWorld, OnAFloorWithoutASpotTheFollowerTakesTheOwnMansCell) {
  scene.kind = 6;
  drawer.floor.rows.assign(60, std::string(60, '#'));  // nothing to stand on
  Own().AttachCar(51019);
  Own().WalkTo(1000, 1100);
  // The own man at (1000, 1000) stands in floor cell (31, 31) of 32 px.
  EXPECT_EQ(Own().FEscort->FTargetX, 31 * 32 + 16);
  EXPECT_EQ(Own().FEscort->FTargetY, 31 * 32 + 16);
  EXPECT_EQ(Own().FEscort->FAction, 1);
}

TEST_F(FollowerWorld, FollowerWalkJumpsFarSegmentsAndNeverStepsBack) {
  Own().AttachCar(47037);
  Tqel_Car& car = *Own().FEscort;
  // 3000 px or more to the right: put there at once; 3000 to the left is
  // still walked.
  car.StartWalkTo(car.FX + 3000, car.FY, 1);
  // The jump ends the frame's tick: a frame and a bubble that are due wait.
  car.Say("hi");
  const uint8_t frame = car.FFrame;
  qel_NowTime += 2100;
  car.Tick();
  EXPECT_EQ(car.FX, 4000);
  EXPECT_EQ(car.FAction, 0);
  EXPECT_EQ(car.FFrame, frame);
  EXPECT_TRUE(car.FBubbleOn);
  car.Tick();
  EXPECT_EQ(car.FFrame, (frame + 1) % car.FFrameCount);
  EXPECT_FALSE(car.FBubbleOn);
  car.StartWalkTo(car.FX - 3000, car.FY, 1);
  qel_NowTime += 20;
  car.Tick();
  EXPECT_GT(car.FX, 1000);
  EXPECT_EQ(car.FAction, 1);
  // A following horse jumps alike, and its tick ends there too.
  Own().MountHorse(1);
  Tqel_Horse& horse = *Own().FHorse;
  horse.StartWalkTo(horse.FX, horse.FY + 3000, kHorseFollowing);
  const uint8_t horseFrame = horse.FFrame;
  qel_NowTime += 200;
  horse.Tick();
  EXPECT_EQ(horse.FY, 4000);
  EXPECT_EQ(horse.FAction, kHorseStanding);
  EXPECT_EQ(horse.FFrame, horseFrame);
  horse.Tick();
  EXPECT_EQ(horse.FFrame, (horseFrame + 1) % horse.FFrameCount);

  // A target behind the follower's point on its segment: it restarts from
  // where it stands instead of stepping back.
  car.FX = 500;
  car.FY = 500;
  car.FStartX = 400;
  car.FStartY = 500;
  car.FTargetX = 600;
  car.FTargetY = 500;
  car.FWalkClock = qel_NowTime;
  qel_NowTime += 20;
  car.Tick();
  EXPECT_EQ(car.FX, 500);
  EXPECT_EQ(car.FStartX, 500);
  EXPECT_EQ(car.FWalkClock, qel_NowTime);
}

// A walking follower's frame lasts 26000 / (its man's speed + 20) ms in
// whole milliseconds: the frame moves on only once more have passed.
TEST_F(FollowerWorld, AWalkingFrameLastsAsTheSpeedSays) {
  Own().AttachCar(47037);
  Tqel_Car& car = *Own().FEscort;
  const struct {
    int32_t manSpeed;
    uint32_t frameMs;
  } cases[] = {{240, 100}, {250, 96}, {0, 1300}, {-20, 26000}};
  for (const auto& c : cases) {
    Own().FSpeed = c.manSpeed;
    car.StartWalkTo(car.FX + 2000, car.FY, 1);
    car.FFrameTime = qel_NowTime;
    const uint8_t frame = car.FFrame;
    qel_NowTime += c.frameMs;
    car.Tick();
    EXPECT_EQ(car.FFrame, frame) << c.manSpeed;
    qel_NowTime += 1;
    car.Tick();
    EXPECT_EQ(car.FFrame, (frame + 1) % car.FFrameCount) << c.manSpeed;
    EXPECT_EQ(car.FFrameTime, qel_NowTime) << c.manSpeed;
    EXPECT_EQ(car.FAction, 1) << c.manSpeed;
  }
}

TEST_F(FollowerWorld, BubbleLastsTwoSeconds) {
  Own().AttachCar(51019);
  Tqel_Car& car = *Own().FEscort;
  car.Say("hello");
  EXPECT_EQ(car.FBubbleDX, -83);
  EXPECT_EQ(car.FBubbleDY, -118);
  qel_NowTime += 2000;
  car.Tick();
  EXPECT_TRUE(car.FBubbleOn);
  qel_NowTime += 20;
  car.Tick();
  EXPECT_FALSE(car.FBubbleOn);
  EXPECT_TRUE(car.FBubbleText.empty());
}

TEST_F(FollowerWorld, RidingRefusalsAndOneMountRequestPerApproach) {
  Own().MountHorse(2);
  Tqel_Horse& horse = *Own().FHorse;
  // In a team: a notice and nothing else.
  Own().FGroup = reinterpret_cast<Tqel_Group*>(&groups);
  horse.ToggleRiding();
  Own().FGroup = nullptr;
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], FollowerGbk("组队不可骑马"));
  EXPECT_EQ(horse.FAction, kHorseStanding);
  // With valuable goods.
  Own().AttachCar(47086);
  horse.ToggleRiding();
  EXPECT_EQ(notices.lines.back(), FollowerGbk("保贵重镖无法骑马"));
  Own().DetachCar();
  // Another man's horse ignores the click.
  Tqel_Man& other = Add(502, 300, 300);
  other.MountHorse(0);
  other.FHorse->ToggleRiding();
  EXPECT_EQ(other.FHorse->FAction, kHorseStanding);

  // The approach: the horse re-aims at the walking owner and asks once it
  // stands on him.
  horse.FX = 900;
  horse.FY = 1000;
  horse.ToggleRiding();
  EXPECT_EQ(horse.FAction, kHorseComing);
  Own().WalkTo(1040, 1000);
  Run(3000);
  EXPECT_EQ(horse.FX, Own().FX);
  std::vector<std::string> sent = Queued();
  int mounts = 0;
  for (const std::string& b : sent)
    if (b == std::string("\x9F\x02\x01", 3)) ++mounts;
  EXPECT_EQ(mounts, 1);
  Run(1000);
  for (const std::string& b : Queued()) EXPECT_NE(b, std::string("\x9F\x02\x01", 3));

  // The server's answer: ridden, at the rider's point and facing; a click
  // asks to dismount.
  Own().Ride();
  EXPECT_EQ(horse.FAction, kHorseRidden);
  Own().WalkTo(800, 1000);
  Run(100);
  EXPECT_EQ(horse.FX, Own().FX);
  EXPECT_EQ(horse.FDir, Own().FDir);
  horse.ToggleRiding();
  EXPECT_EQ(Queued().back(), std::string("\x9F\x02\x02", 3));
  Own().Unride();
  EXPECT_EQ(horse.FAction, kHorseStanding);
}

TEST_F(FollowerWorld, HorseKindsOutsideTheTableMakeNoHorse) {
  Own().MountHorse(6);
  EXPECT_FALSE(Own().FHorse);
  Own().MountHorse(5);
  ASSERT_TRUE(Own().FHorse);
  EXPECT_EQ(Own().FHorse->FStaminaMax, 1600);
  EXPECT_EQ(Own().FHorse->FSprite, 20586);
  EXPECT_TRUE(IsHorseRiderFigure(20));
  EXPECT_TRUE(IsHorseRiderFigure(151));
  EXPECT_FALSE(IsHorseRiderFigure(26));
}

// The stamina bar of the own horse's label, read off a small back surface.
class HorseLabel : public FollowerWorld {
 protected:
  void SetUp() override {
    FollowerWorld::SetUp();
    saved = qel_BackSurface;
    qel_BackSurface = &surface;
    surface.Fill(0);
  }
  void TearDown() override {
    qel_BackSurface = saved;
    FollowerWorld::TearDown();
  }
  // The run of bar pixels on the row of the stamina bar.
  std::pair<int, uint16_t> BarAt(int32_t x, int32_t y) {
    int w = 0;
    uint16_t colour = surface.PixelAt(x, y);
    while (surface.PixelAt(x + w, y) == colour && colour != 0) ++w;
    return {w, colour};
  }
  plat::Surface surface{200, 200};

 private:
  plat::Surface* saved = nullptr;
};

TEST_F(HorseLabel, StaminaBarWidthAndColour) {
  struct Case {
    int32_t stamina, max, width;
    uint16_t colour;
  };
  const Case cases[] = {{700, 1400, 25, 65504}, {300, 1400, 10, 63488}, {1400, 1400, 50, 2016}};
  for (const Case& c : cases) {
    surface.Fill(0);
    Own().MountHorse(0);
    Tqel_Horse& horse = *Own().FHorse;
    horse.FName.clear();  // the bars start at the horse's point
    horse.FX = 100;
    horse.FY = 170;
    horse.FStamina = c.stamina;
    horse.FStaminaMax = c.max;
    horse.DrawName(0, 0);
    // name 20, attack 20, tameness 16: the bar's row is 56 below the top.
    const auto [w, colour] = BarAt(100, 170 - 118 + 56);
    EXPECT_EQ(w, c.width) << c.stamina;
    EXPECT_EQ(colour, c.colour) << c.stamina;
  }
  // No maximum draws an empty bar.
  surface.Fill(0);
  Own().FHorse->FStaminaMax = 0;
  Own().FHorse->DrawName(0, 0);
  EXPECT_EQ(surface.PixelAt(100, 170 - 118 + 56), 0);
}

TEST_F(FollowerWorld, EscorteeLinesByFamily) {
  Tqel_Man& other = Add(503, 500, 500);
  other.AttachCar(51019);  // family A: from the west (0) to the south (1)
  Tqel_Car& a = *other.FEscort;
  wire::RandSeed = SeedDrawing(9, 0);
  a.Speak();
  EXPECT_EQ(a.FBubbleText, CartTalkTexts.At(1 + 5 + 1));
  wire::RandSeed = SeedDrawing(9, 3);
  a.Speak();
  EXPECT_EQ(a.FBubbleText, CartTalkTexts.At(1 + 0));
  // Family A says nothing on 8; the others say the last line.
  a.FBubbleText.clear();
  wire::RandSeed = SeedDrawing(9, 8);
  a.Speak();
  EXPECT_TRUE(a.FBubbleText.empty());
  other.AttachCar(51297);  // family B
  wire::RandSeed = SeedDrawing(9, 8);
  other.FEscort->Speak();
  EXPECT_EQ(other.FEscort->FBubbleText, CartTalkTexts.At(1 + 29));

  // The own escortee whose goods are gone says no destination line.
  Own().AttachCar(51019);
  wire::RandSeed = SeedDrawing(9, 1);
  Own().FEscort->Speak();
  EXPECT_TRUE(Own().FEscort->FBubbleText.empty());
}

TEST_F(FollowerWorld, MercenaryLines) {
  players.GetPlayer(players.AddPlayer(504))->SetName("Bo");
  Tqel_Man& other = Add(504, 500, 500);
  other.AttachNamedCar(43002, "Guard");
  // The line draw is reseeded from the clock: find a time that gives the
  // bodyguard line (7 or 8 of 9).
  for (uint32_t t = 1;; ++t) {
    wire::RandSeed = t;
    if (wire::Random(9) >= 7) {
      qel_NowTime = t;
      break;
    }
  }
  other.FMercenary->Speak();
  EXPECT_EQ(other.FMercenary->FBubbleText, FollowerGbk("我是") + "Bo" + FollowerGbk("的保镖"));

  // The own mercenary never says it: it draws below 7.
  Own().AttachNamedCar(43002, "Mine");
  for (uint32_t t = 1; t < 400; ++t) {
    qel_NowTime = t;
    Own().FMercenary->FBubbleText.clear();
    Own().FMercenary->Speak();
    EXPECT_EQ(Own().FMercenary->FBubbleText.find(FollowerGbk("的保镖")), std::string::npos);
  }

  // A mercenary on a coach says nothing.
  other.FCartID = 3;
  other.FMercenary->FBubbleText.clear();
  other.FMercenary->Speak();
  EXPECT_TRUE(other.FMercenary->FBubbleText.empty());
}

class CalendarScene : public TSceneService {
 public:
  uint8_t SceneKind() const override { return 0; }
  uint8_t GameMonth() const override { return 4; }
  uint8_t GameDay() const override { return 4; }
};

TEST_F(FollowerWorld, DragonBoatDayFestivalLine) {
  CalendarScene calendar;
  ServiceSlot<TSceneService> slot{qel_SceneService, &calendar};
  Own().AttachNamedCar(43002, "Mine");
  for (uint32_t t = 1;; ++t) {
    wire::RandSeed = t;
    const uint32_t r = wire::Random(7);
    if (r == 3 || r == 4) {
      qel_NowTime = t;
      break;
    }
  }
  Own().FMercenary->Speak();
  EXPECT_EQ(Own().FMercenary->FBubbleText, NewYearTalkTexts.At(1 + 7));
}

// Creature sprites as solid 40 x 60 blocks in every direction, with the
// composer's three part palette files (empty as they may be), in a data
// folder of their own.
void WriteBlockSprites(const testsupport::TempDir& dir, std::initializer_list<int32_t> sprites) {
  sampledata::SpritePalette palette{};
  palette[1] = 0x07E0;
  const sampledata::SpriteFrameSpec block{-20, -60, 40, 60, std::string(40 * 60, '\x01')};
  const std::string entry =
      sampledata::EncodeSpriteCpEntry(palette, std::vector<sampledata::SpriteFrameSpec>(8, block));
  std::vector<sampledata::MrgEntryData> entries;
  for (int32_t sprite : sprites)
    for (const char* suffix : {"w", "s", "a", ""})
      entries.push_back({"role\\" + std::to_string(sprite) + suffix + ".cp", entry});
  std::filesystem::create_directories(dir.path() / "role");
  sampledata::WriteMrg((dir.path() / "role" / "npc15.mrg").string(), entries);
  for (const char* name : {"girl.pal", "boy01.pal", "boy02.pal"})
    std::ofstream(dir.path() / "role" / name, std::ios::binary);
  testsupport::UseDataFolder(dir);
}

class HomeScene : public TSceneService {
 public:
  uint8_t kind = 1;
  uint16_t map = 1001;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return map; }
};

// In an element scene an escortee is drawn full size, and at three-quarter
// size where the scene draws its figures small; carts are not drawn there.
TEST_F(FollowerWorld, ElementScenesDrawEscorteesSmallWhereTheSceneSaysSo) {
  testsupport::TempDir dir;
  WriteBlockSprites(dir, {10517});
  Tmainrole composer;
  composer.SetBudgetsForMemoryClass(0);
  ServiceSlot<Tmainrole> composerSlot{qel_MainRole, &composer};
  HomeScene home;
  ServiceSlot<TSceneService> homeSlot{qel_SceneService, &home};
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  const std::vector<uint16_t> kept(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + size);
  auto drawn = [&](Tqel_Car& car) {
    std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
    car.Draw(Own().FX - 300, Own().FY - 300);
    return static_cast<int>(size - std::count(qel_FrameBuffer.FPixels,
                                              qel_FrameBuffer.FPixels + size, uint16_t{0}));
  };
  Own().AttachCar(51019);
  const int full = drawn(*Own().FEscort);
  home.map = 21001;  // a home
  const int small = drawn(*Own().FEscort);
  // Three quarters a side: the 40 x 60 block becomes 30 x 45.
  EXPECT_EQ(full, 40 * 60);
  EXPECT_EQ(small, 30 * 45);
  Own().AttachCar(47037);
  EXPECT_EQ(drawn(*Own().FEscort), 0);
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
}

// A double click on the own mercenary opens its window only while the role
// has an active mercenary; without one it says so.
TEST_F(FollowerWorld, DoubleClickOnTheOwnMercenaryNeedsAnActiveOne) {
  class Windows : public TMercenaryWindowService {
   public:
    int opened = 0;
    void OpenActiveMercenary() override { ++opened; }
  } windows;
  ServiceSlot<TMercenaryWindowService> windowsSlot{qel_MercenaryWindowService, &windows};
  Own().AttachNamedCar(43001, "Guard");
  role.FMercenaryIndex = 0;
  Own().FMercenary->DblClick();
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], FollowerGbk("目前无佣兵跟随,无法使用此指令"));
  EXPECT_EQ(windows.opened, 0);
  role.FMercenaryIndex = 2;
  Own().FMercenary->DblClick();
  EXPECT_EQ(windows.opened, 1);
  EXPECT_EQ(notices.lines.size(), 1u);
  // Another man's mercenary and a mercenary on a coach open nothing.
  Tqel_Man& other = Add(505, 500, 500);
  other.AttachNamedCar(43001, "Other");
  other.FMercenary->DblClick();
  Own().FCartID = 101;
  Own().FMercenary->DblClick();
  EXPECT_EQ(windows.opened, 1);
  EXPECT_EQ(notices.lines.size(), 1u);
}

// On the world map a follower is drawn unless its man has just come into
// view hidden, the own man stands on the hidden maps, its man shows state
// icon 10, or, for a mercenary, its man rides a coach; escort carts are not
// drawn on maps from 9000 on.
TEST_F(FollowerWorld, WhenAFollowerIsNotDrawnOnTheWorldMap) {
  testsupport::TempDir dir;
  WriteBlockSprites(dir, {10517, 10136, 42101});
  Tmainrole composer;
  composer.SetBudgetsForMemoryClass(0);
  ServiceSlot<Tmainrole> composerSlot{qel_MainRole, &composer};
  HomeScene world;
  world.kind = 0;
  ServiceSlot<TSceneService> worldSlot{qel_SceneService, &world};
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  const std::vector<uint16_t> kept(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + size);
  Tqel_Man& other = Add(506, 1000, 1000);
  struct Case {
    const char* what;
    int32_t kind;
    std::function<void()> set;
    bool drawn;
  };
  const Case cases[] = {
      {"an escortee", 51019, [] {}, true},
      {"just come into view hidden", 51019,
       [&] {
         other.FHideNew = 1;
         other.FHideTime = qel_NowTime - 1999;
       },
       false},
      {"hidden two seconds ago", 51019,
       [&] {
         other.FHideNew = 1;
         other.FHideTime = qel_NowTime - 2000;
       },
       true},
      {"the own man on a hidden map", 51019, [&] { Own().NowMap = 17050; }, false},
      {"state icon 10", 51019, [&] { other.FState = 10 | 0x40; }, false},
      {"an escortee on a coach", 51019, [&] { other.FCartID = 101; }, true},
      {"a mercenary on a coach", 43001, [&] { other.FCartID = 101; }, false},
      {"a cart", 47037, [] {}, true},
      {"a cart from map 9000 on", 47037, [&] { world.map = 9000; }, false},
  };
  for (const Case& c : cases) {
    other.FHideNew = 0;
    other.FState = 0;
    other.FCartID = 0;
    Own().NowMap = 1000;
    world.map = 1000;
    other.AttachCar(c.kind);
    c.set();
    std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
    other.FEscort->Draw(other.FX - 300, other.FY - 300);
    const auto lit = size - static_cast<size_t>(std::count(qel_FrameBuffer.FPixels,
                                                           qel_FrameBuffer.FPixels + size, 0));
    EXPECT_EQ(lit > 0, c.drawn) << c.what;
    // Escortees and mercenaries are drawn at three-quarter size here.
    if (c.drawn && c.kind != 47037) {
      EXPECT_EQ(lit, 30u * 45u) << c.what;
    }
  }
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
}

}  // namespace
