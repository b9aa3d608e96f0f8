// The effects of a fight at sea: the hit effects' frames and their end, a
// wreck's splashes, an effect riding on its boat, the landings of message
// 186/52 (open sea, shoal, boats of each size, far away, short bodies),
// the muzzle flash of 186/51, the shake of a hit on deck, the rain that the
// sea NPC's service starts and that stops when the ship sails out of it,
// the NPC boats' zone checks, and the effects added onto the frame.
#include "features/sea/sea_effects.h"

#include <gtest/gtest.h>

#include <deque>

#include "features/sea/sea_fixture.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/sea_service.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sound/sound_form.h"
#include "platform/sound_device.h"
#include "sampledata/sea_battle_pictures.h"
#include "sampledata/sound_writers.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/element_scene_view.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "scene/world_map/pelk_draw.h"

namespace {

// Numbers in the order the test gives them, then 0.
class TScriptedRandom : public TSceneRandom {
 public:
  explicit TScriptedRandom(std::deque<int32_t> values) : FValues(std::move(values)) {}
  int32_t Next(int32_t n) override {
    if (FValues.empty()) return 0;
    const int32_t v = FValues.front();
    FValues.pop_front();
    return n > 0 ? v % n : 0;
  }

 private:
  std::deque<int32_t> FValues;
};

class SeaEffects : public SeaFixture {
 protected:
  void SetUp() override {
    SeaFixture::SetUp();
    sampledata::WriteSeaBattlePictures(qel_SharePath);
    sampledata::WriteSoundArchives(qel_SharePath);
    plat::SetAudioPulledByHand(true);
    CreateSoundForm(device_);
    if (qel_SoundForm && !qel_SoundForm->EffectsOn()) qel_SoundForm->ToggleEffects();
    LastEffectName.clear();
    qel_NowTime = 1000000;
    ASSERT_NE(qel_MapCtrl, nullptr);
    qel_MapCtrl->FViewX = 2600;
    qel_MapCtrl->FViewY = 2700;
  }
  void TearDown() override {
    FreeSoundForm();
    plat::SetAudioPulledByHand(false);
    SeaFixture::TearDown();
  }
  // Boats round (3000, 3000): the own kind-1 ship, two others of kinds 2
  // and 4, and NPC boat 100000012 of kind 2 at home there.
  void SailWithBoats() {
    AddPlayer(kOwnId, "me");
    BoardOwnShip();
    Sea(Bytes().u8(25).u8(1).s);
    Sea(Bytes()
            .u8(60)
            .raw(BoatRecord(kOwnId, 1, "own", 1000, 1000, 3000, 3000))
            .raw(BoatRecord(41, 2, "sloop", 1000, 1000, 3200, 3000))
            .raw(BoatRecord(42, 4, "frigate", 1000, 1000, 3400, 3000))
            .s);
    ASSERT_NE(Boats().BoatById(41), nullptr);
    ASSERT_NE(Boats().FOwnBoat, nullptr);
    Boats().FOwnBoat->FX = Boats().FOwnBoat->FDestX = 3000;
    Boats().FOwnBoat->FY = Boats().FOwnBoat->FDestY = 3000;
    Boats().FOwnBoat->FMotion = kBoatIdle;
  }
  // The mouse rests on the object and presses outside every window.
  void ClickOnMap(Tqel_HoverTarget* target) {
    qel_NowTime += 1000;
    qel_MenuHandler->Hovered = target;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 20, 20);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, 20, 20);
  }
  // 186/52: serial, x and y biased by 30000, boat id, boat kind, hit kind.
  void Lands(uint16_t serial, int32_t x, int32_t y, uint32_t boat = 0, uint8_t kind = 0,
             uint8_t hit = 0) {
    qel_NowTime += 1000;  // past the sound's repeat window
    LastEffectName.clear();
    Sea(Bytes()
            .u8(52)
            .u16(serial)
            .u16(static_cast<uint32_t>(x + 30000))
            .u16(static_cast<uint32_t>(y + 30000))
            .u32(boat)
            .u8(kind)
            .u8(hit)
            .s);
  }
  // The kinds of the hit effects in their slots.
  std::vector<int> EffectKinds() {
    std::vector<int> out;
    for (int i = 0; i < Boats().FAmmuFireHighWater; ++i)
      if (const TMorv_AmmuFire* f = Boats().GetAmmuFire(i)) out.push_back(f->FKind);
    return out;
  }
  plat::SoundDevice device_;
};

TEST_F(SeaEffects, EffectKindsPlayTheirFramesOnceAndEnd) {
  EnsureBoatManager();
  const struct {
    uint8_t kind;
    uint16_t w, h;
    uint8_t last;
    uint32_t step;
  } kinds[] = {{1, 70, 50, 8, 100},    {2, 230, 210, 14, 100}, {4, 78, 105, 5, 100},
               {6, 23, 48, 5, 100},    {9, 120, 180, 10, 100}, {10, 110, 110, 10, 100},
               {14, 48, 48, 9, 60},    {16, 144, 144, 9, 60}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    TMorv_AmmuFire f;
    ASSERT_TRUE(f.Create(k.kind));
    EXPECT_EQ(f.FFrameWidth, k.w);
    EXPECT_EQ(f.FFrameHeight, k.h);
    EXPECT_EQ(f.FLastFrame, k.last);
    ASSERT_NE(f.FPicture.FPixels, nullptr) << "the sample strip loads";
    EXPECT_EQ(f.FPicture.FHeight, k.h * (k.last + 1));
    // A step that is only just due does nothing; one past it moves a frame.
    qel_NowTime += k.step;
    f.Tick();
    EXPECT_EQ(f.FFrame, 0);
    int steps = 0;
    while (!f.FDone && steps < 40) {
      qel_NowTime += k.step + 1;
      f.Tick();
      ++steps;
      if (!f.FDone) {
        EXPECT_EQ(f.FFrame, steps);
      }
    }
    EXPECT_EQ(steps, k.last + 1) << "done after last + 1 steps";
  }
  TMorv_AmmuFire none;
  EXPECT_FALSE(none.Create(13));
  EXPECT_FALSE(none.Create(17));
  EXPECT_FALSE(none.Create(0));
}

TEST_F(SeaEffects, AFinishedWreckThrowsEightSplashesRoundItself) {
  TMorv_BoatManager& m = EnsureBoatManager();
  // r, r' of each of the eight points.
  m.SetRandom(std::make_unique<TScriptedRandom>(
      std::deque<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(m.AddAmmuFire(5, 8, 1000, 2000, 0), 0);
  for (int i = 0; i < 8; ++i) {
    qel_NowTime += 101;
    m.GetAmmuFire(0)->Tick();
  }
  ASSERT_TRUE(m.GetAmmuFire(0)->FDone);
  ASSERT_EQ(m.FAmmuFireHighWater, 9);
  const int32_t want[8][2] = {{1000 - 10 + 60, 2000 - 20 + 100}, {1000 + 30 + 200, 2000 + 40 + 240},
                              {1000 + 50 + 200, 2000 - 60 + 100}, {1000 - 70 + 60, 2000 + 80 + 240},
                              {1000 - 1 + 60, 2000 - 2 + 100},   {1000 + 3 + 200, 2000 + 4 + 240},
                              {1000 + 5 + 200, 2000 - 6 + 100},  {1000 - 7 + 60, 2000 + 8 + 240}};
  for (int i = 0; i < 8; ++i) {
    const TMorv_AmmuFire* s = m.GetAmmuFire(i + 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FKind, 6);
    EXPECT_EQ(s->FSerial, 0);
    EXPECT_EQ(s->FX, want[i][0]) << i;
    EXPECT_EQ(s->FY, want[i][1]) << i;
  }
  // The manager's tick frees the finished wreck, not the splashes.
  m.Tick();
  EXPECT_EQ(m.GetAmmuFire(0), nullptr);
  EXPECT_NE(m.GetAmmuFire(1), nullptr);
}

TEST_F(SeaEffects, LandingsSplashBurstOrStrikeABoatWithTheirSounds) {
  SailWithBoats();
  // Open sea in view: the big splash and its sound.
  Lands(1, 3100, 3100);
  EXPECT_EQ(EffectKinds(), std::vector<int>({4}));
  EXPECT_EQ(Boats().GetAmmuFire(0)->FX, 3100 - 25);
  EXPECT_EQ(Boats().GetAmmuFire(0)->FY, 3100 - 80);
  EXPECT_EQ(LastEffectName, "AMMU02");
  // Far outside the view: nothing at all.
  Lands(2, 9000, 9000);
  EXPECT_EQ(EffectKinds().size(), 1u);
  EXPECT_EQ(LastEffectName, "");
  // Where boats cannot sail (off the map's edge here): the burst.
  qel_MapCtrl->FViewX = 0;
  qel_MapCtrl->FViewY = 0;
  Lands(3, -10, 100);
  EXPECT_EQ(EffectKinds().back(), 2);
  EXPECT_EQ(LastEffectName, "AMMU01");
  qel_MapCtrl->FViewX = 2600;
  qel_MapCtrl->FViewY = 2700;

  const struct {
    uint32_t boat;
    uint8_t kind, hit;
    std::vector<int> effects;
    const char* sound;
  } hits[] = {
      {41, 2, 0, {2}, "AMMU01"},       {41, 2, 1, {10}, "AMMU08"},
      {42, 4, 0, {3, 7}, "AMMU01"},    {42, 4, 1, {10, 7}, "AMMU08"},
      {42, 6, 0, {9, 8}, "AMMU01"},    {41, 9, 0, {}, "AMMU01"},
  };
  for (const auto& h : hits) {
    SCOPED_TRACE(std::to_string(h.kind) + "/" + std::to_string(h.hit));
    const size_t before = EffectKinds().size();
    Lands(10, 3210, 3010, h.boat, h.kind, h.hit);
    const std::vector<int> all = EffectKinds();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), h.effects);
    EXPECT_EQ(LastEffectName, h.sound) << "a kind outside 1..6 is only heard";
  }
  // The flames ride on the sloop as it sails on.
  const int first = 2;  // the first effect of the hits above
  TMorv_AmmuFire* ridden = Boats().GetAmmuFire(first);
  ASSERT_NE(ridden, nullptr);
  EXPECT_EQ(ridden->FAttachedSlot, Boats().IndexOfBoat(41));
  EXPECT_EQ(ridden->FOffsetX, 3200 - (3210 - 105));
  Boats().BoatById(41)->FX += 300;
  ridden->Tick();
  EXPECT_EQ(ridden->FX, 3210 - 105 + 300);
  // A boat that is not here: the effect stays where the shot came down.
  Lands(11, 3300, 3200, 555, 2, 0);
  EXPECT_EQ(Boats().GetAmmuFire(Boats().FAmmuFireHighWater - 1)->FAttachedSlot, -1);
}

// A flame riding on an NPC boat follows it; once the server has taken the
// NPC boat away (186/62) the flame stays where it is, even though a
// player's ship holds the same slot number among the player boats.
TEST_F(SeaEffects, AFlameOfAVanishedNpcBoatStaysAndDoesNotJumpToAPlayersShip) {
  SailWithBoats();
  Sea(Bytes().u8(100).u32(100000012).u16(300).u16(3000).u16(3100).u32(0).s);
  Lands(10, 3010, 3110, 100000012, 2, 0);
  ASSERT_FALSE(EffectKinds().empty());
  TMorv_AmmuFire* flame = Boats().GetAmmuFire(Boats().FAmmuFireHighWater - 1);
  ASSERT_TRUE(flame->FNpc);
  ASSERT_NE(Boats().GetBoat(flame->FAttachedSlot), nullptr) << "a player's ship in that slot";
  TMorv_NpcBoat* npc = Boats().GetNpcBoat(flame->FAttachedSlot);
  ASSERT_NE(npc, nullptr);
  npc->FX += 40;
  qel_NowTime += 101;
  flame->Tick();
  const int32_t x = flame->FX, y = flame->FY;
  EXPECT_EQ(x - (3010 - 105), 40) << "it rides on the NPC boat";
  Sea(Bytes().u8(62).u32(100000012).s);
  ASSERT_EQ(Boats().GetNpcBoat(flame->FAttachedSlot), nullptr);
  qel_NowTime += 101;
  flame->Tick();
  EXPECT_EQ(flame->FX, x);
  EXPECT_EQ(flame->FY, y);
}

// The ship archive is read again for each effect: the second splash of a
// kind gets its strip as the first did.
TEST_F(SeaEffects, EverySplashOfAKindLoadsItsStrip) {
  SailWithBoats();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Lands(static_cast<uint16_t>(20 + i), 3100, 3100);
    const TMorv_AmmuFire* f = Boats().GetAmmuFire(Boats().FAmmuFireHighWater - 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FKind, 4);
    EXPECT_NE(f->FPicture.FPixels, nullptr);
  }
}

TEST_F(SeaEffects, ShortLandingsAreDroppedAndTheMuzzleFlashes) {
  SailWithBoats();
  const std::string whole = Bytes().u8(52).u16(1).u16(33100).u16(33100).u32(0).u8(0).u8(0).s;
  for (size_t n = 1; n < whole.size(); ++n) Sea(whole.substr(0, n));
  EXPECT_TRUE(EffectKinds().empty());
  Sea(whole);
  EXPECT_EQ(EffectKinds().size(), 1u);
  // The sloop fires: the ball and the flash at its gun.
  Sea(Bytes().u8(51).u32(41).u8(1).u16(90).u16(3000).u16(3300).u8(2).u8(1).u8(30).s);
  const TMorv_AmmuFire* flash = Boats().GetAmmuFire(1);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->FKind, 1);
  EXPECT_EQ(flash->FX, 3200 - 32);
  EXPECT_EQ(flash->FY, 3000 - 40);
  EXPECT_EQ(flash->FSerial, 90);
}

TEST_F(SeaEffects, AHitOnTheOwnShipShakesTheViewOnlyOnDeckElevenJolts) {
  SailWithBoats();
  Boats().SetRandom(std::make_unique<TScriptedRandom>(std::deque<int32_t>(
      {90, 10, 80, 20, 70, 30, 60, 40, 50, 50, 45, 55, 35, 65, 25, 75, 15, 85, 5, 95, 99, 0})));
  Lands(1, 3000, 3000, kOwnId, 1, 0);
  EXPECT_FALSE(Boats().FShaking) << "not on deck";
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  Lands(2, 3000, 3000, kOwnId, 1, 0);
  EXPECT_TRUE(Boats().FShaking);
  qel_MapCtrl->FViewX = 500;
  qel_MapCtrl->FViewY = 600;
  qel_NowTime += 101;
  Boats().Tick();
  EXPECT_EQ(qel_MapCtrl->FViewX, 500 + 40);
  EXPECT_EQ(qel_MapCtrl->FViewY, 600 - 40);
  Boats().Tick();
  EXPECT_EQ(qel_MapCtrl->FViewX, 540) << "one jolt per 100 ms";
  int jolts = 1;
  while (Boats().FShaking && jolts < 20) {
    qel_NowTime += 101;
    Boats().Tick();
    ++jolts;
  }
  EXPECT_EQ(jolts, 11);
  // The jolts' sum stays in the view: the shake does not move it back.
  EXPECT_EQ(qel_MapCtrl->FViewX, 500 + 40 + 30 + 20 + 10 + 0 - 5 - 15 - 25 - 35 - 45 + 49);
  EXPECT_EQ(qel_MapCtrl->FViewY, 600 - 40 - 30 - 20 - 10 + 0 + 5 + 15 + 25 + 35 + 45 - 50);
  EXPECT_EQ(Boats().FShakeStep, 0);
}

// The own ship sinking while it sails takes him off its deck and then off
// the ship: his man is no longer aboard. A ship sunk in port (not set out)
// leaves the man's marks to the server's word.
TEST_F(SeaEffects, TheOwnShipSinkingWhileSailingTakesHimOffDeckAndShip) {
  const std::string sunk =
      Bytes().u8(77).u32(kOwnId).u8(0).str8("own").u16(3000).u16(3000).u8(0).s;
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  BoardOwnShip();
  Sea(Bytes().u8(82).u32(kOwnId).u8(1).s);
  ASSERT_EQ(own->FOnBoat, 1);
  ASSERT_EQ(own->FBoatID, kOwnId);
  Sea(sunk);
  EXPECT_EQ(own->FOnBoat, 1) << "not set out";
  EXPECT_EQ(own->FBoatID, kOwnId);
  EXPECT_EQ(qel_Role1->FBoatId, 0);

  SailWithBoats();
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  Sea(sunk);
  EXPECT_FALSE(Boats().FOnDeck);
  EXPECT_EQ(own->FOnBoat, 0);
  EXPECT_EQ(own->FBoatID, 0);
  EXPECT_EQ(qel_Role1->FBoatId, 0);
  EXPECT_EQ(Boats().FOwnBoatId, kOwnId) << "kept until he leaves the boat";
  EXPECT_EQ(Boats().FOwnBoat->FMotion, kBoatSunk);
}

// A click on his sailing ship takes the captain onto its deck (scene 9903
// for a kind-1 ship): the deck cursor, the crew at the deck point, the deck
// drawn in place of the sea and the view left on it. Sinking takes him off
// the deck first: back aboard where his ship is, the cursor reset.
TEST_F(SeaEffects, AClickOnTheOwnShipGoesOnDeckAndSinkingLeavesItFirst) {
  SailWithBoats();
  Tqel_Man* own = qel_Mans->MyRole;
  ASSERT_NE(own, nullptr);
  own->SetX(3000);
  own->SetY(3000);
  ClickOnMap(Boats().BoatById(41));
  EXPECT_FALSE(Boats().FOnDeck) << "another captain's ship";
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  EXPECT_EQ(qel_Cursor->Kind, 11);
  EXPECT_EQ(own->FBoatX, 790);
  EXPECT_EQ(own->FBoatY, 590);
  EXPECT_TRUE(qel_SeaService->OnDeck());
  int32_t fx = 0, fy = 0;
  EXPECT_FALSE(qel_SeaService->FollowPoint(fx, fy)) << "the view stays on the deck";
  qel_CtrlBoat->FGunBusy = true;
  // The ship sails on while he is on deck: he comes back where it is.
  Boats().FOwnBoat->FX = 3040;
  Sea(Bytes().u8(77).u32(kOwnId).u8(0).str8("own").u16(3000).u16(3000).u8(0).s);
  EXPECT_FALSE(Boats().FOnDeck);
  EXPECT_FALSE(qel_CtrlBoat->FGunBusy);
  EXPECT_EQ(own->GetX(), 3040);
  EXPECT_EQ(own->GetY(), 3000);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_EQ(Boats().FOwnBoat->FMotion, kBoatSunk);
  EXPECT_EQ(qel_Role1->FBoatId, 0);
}

// A burning own ship (hit points below 30 %) has flames on its deck: the
// 14 of a kind-1 ship at table B less (125, 195), made when the player
// steps on deck or at once while he is there, looping frames 4..12; the
// repair to 30 % takes them away.
TEST_F(SeaEffects, ABurningShipsDeckHasItsFlamesUntilItIsRepaired) {
  SailWithBoats();
  Sea(Bytes().u8(53).u32(kOwnId).u16(200).s);
  ASSERT_TRUE(Boats().FOwnBoatBurning);
  EXPECT_FALSE(Boats().FDeckFlamesCreated) << "not on deck";
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FDeckFlamesCreated);
  const TMorv_BoatFire* first = Boats().GetBoatFire(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FX, 784 - 125);
  EXPECT_EQ(first->FY, 644 - 195);
  EXPECT_EQ(first->FTag, 918);
  ASSERT_NE(Boats().GetBoatFire(13), nullptr);
  EXPECT_EQ(Boats().GetBoatFire(13)->FX, 885 - 125);
  EXPECT_EQ(Boats().GetBoatFire(14), nullptr);
  TMorv_BoatFire flame;
  ASSERT_TRUE(flame.Create(1));
  EXPECT_EQ(flame.FFrame, 4);
  for (int step = 0; step < 9; ++step) {
    qel_NowTime += 101;
    flame.Tick();
  }
  EXPECT_EQ(flame.FFrame, 4) << "past frame 12 it loops from 4";
  Sea(Bytes().u8(53).u32(kOwnId).u16(300).s);
  EXPECT_FALSE(Boats().FOwnBoatBurning);
  EXPECT_EQ(Boats().GetBoatFire(0), nullptr);
  // Damaged again while on deck: the flames at once.
  Sea(Bytes().u8(53).u32(kOwnId).u16(100).s);
  EXPECT_NE(Boats().GetBoatFire(0), nullptr);
}

// The deck scene as the map view sees it: its elements listed one a line
// with the names given, and every element draw recorded with its variant.
class TRecordingDeck : public TElementSceneView {
 public:
  explicit TRecordingDeck(std::vector<std::string> names) : FNames(std::move(names)) {}
  void DrawGround(int32_t, int32_t, int32_t& count, TPTarray& list) override {
    list.clear();
    for (size_t i = 0; i < FNames.size(); ++i)
      list.push_back({static_cast<int32_t>(i), 100 + static_cast<int32_t>(i) * 10});
    count = static_cast<int32_t>(list.size());
  }
  void DrawElement(int32_t, int32_t, int32_t index, uint8_t selector, uint8_t) override {
    Drawn.emplace_back(index, selector);
  }
  void DrawTopLayers(int32_t, int32_t) override { ++TopLayers; }
  void GetElementInfo(int32_t, int32_t, int32_t index, int32_t& dx, int32_t& dy, std::string& name,
                      int32_t& count) override {
    dx = dy = 0;
    name = FNames[static_cast<size_t>(index)];
    count = static_cast<int32_t>(FNames.size());
  }
  std::vector<std::pair<int32_t, int>> Drawn;
  int TopLayers = 0;

 private:
  std::vector<std::string> FNames;
};

// On the deck each element shows in the variant its name number asks for:
// the view-dependent pieces (6, 7, 18, 19, 1, 2) stay hidden while the
// sailing panel shows its plain view, 107 is drawn in variant 6, 100..199
// in variant 1, 300 and above never; the name is read mod 1000.
TEST_F(SeaEffects, TheDeckDrawsEachElementInTheVariantOfItsNameNumber) {
  SailWithBoats();
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  TRecordingDeck deck({"25", "6", "7", "18", "19", "1", "2", "40", "107", "1107", "150", "250",
                       "300", "999", "deck"});
  TElementSceneView* saved = qel_ElementSceneView;
  qel_ElementSceneView = &deck;
  qel_MapCtrl->DrawWorld();
  qel_ElementSceneView = saved;
  const std::vector<std::pair<int32_t, int>> want = {{0, 0}, {7, 0},  {8, 6},  {9, 6},
                                                     {10, 1}, {11, 0}, {14, 0}};
  EXPECT_EQ(deck.Drawn, want);
  EXPECT_EQ(deck.TopLayers, 1);
}

TEST(DeckElementVariant, TheSailingViewModeShowsItsOwnPieces) {
  struct Case {
    int32_t n, m, variant;
  } cases[] = {{25, 0, 0},  {25, 3, -1}, {25, 4, -1}, {25, 5, 0},  {6, 3, 0},   {6, 4, -1},
               {7, 4, 0},   {7, 3, -1},  {18, 5, 0},  {18, 6, -1}, {19, 6, 0},  {19, 5, -1},
               {1, 2, 0},   {2, 2, 0},   {1, 3, -1},  {99, 2, 0},  {107, 2, 6}, {199, 0, 1},
               {200, 0, 0}, {299, 6, 0}, {300, 0, -1}, {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(DeckElementVariant(c.n, c.m), c.variant) << c.n << " in view " << c.m;
}

// Working from the deck (the work cursor with the role at work) forgets
// the work spot the world map picked under the mouse.
TEST_F(SeaEffects, WorkingFromTheDeckForgetsTheSpotPickedOnTheSeaMap) {
  SailWithBoats();
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  ASSERT_NE(qel_PelkDraw, nullptr);
  qel_PelkDraw->FPickedSpot = 3;
  qel_MapCtrl->DrawWorld();
  EXPECT_EQ(qel_PelkDraw->FPickedSpot, 3) << "not working";
  qel_Cursor->SetKind(22);
  qel_Role1->FWorkState = 5;
  qel_MapCtrl->DrawWorld();
  EXPECT_EQ(qel_PelkDraw->FPickedSpot, -1);
}

// On deck the cursor turns to the exit cursor over the deck's exits: for a
// kind-1 ship the first is (423, 818)-(572, 890) in deck pixels, its right
// and bottom edges outside.
TEST_F(SeaEffects, TheDeckCursorMarksTheExitsUnderTheMouse) {
  SailWithBoats();
  ClickOnMap(Boats().FOwnBoat);
  ASSERT_TRUE(Boats().FOnDeck);
  qel_MapCtrl->FViewX = 400;
  qel_MapCtrl->FViewY = 800;
  qel_Cursor->SetKind(20);
  struct Case {
    int32_t x, y;
    int kind;
  } cases[] = {{23, 18, 21}, {171, 89, 21}, {172, 89, 20}, {22, 17, 20}, {60, 50, 21}};
  for (const Case& c : cases) {
    qel_MenuHandler->MouseX = c.x;
    qel_MenuHandler->MouseY = c.y;
    Boats().Tick();
    EXPECT_EQ(qel_Cursor->Kind, c.kind) << c.x << "," << c.y;
  }
}

TEST_F(SeaEffects, TheSeaNpcsServiceRainsRoundTheShipUntilItSailsOut) {
  SailWithBoats();
  TPelk_Object npc;
  npc.FId = 1;
  const auto service = [&] {
    // The fixture's own id lies among the staff's, whom this NPC refuses.
    const int32_t id = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 1234567;
    TPelk_Effect& e = qel_SceneCtrl->AddEffect(&npc);
    e.FType = 19;
    e.FValueA = 61;
    qel_SceneCtrl->Tick();
    qel_Role1->FRoleId = id;
  };
  service();
  ASSERT_TRUE(Boats().FRaining);
  EXPECT_EQ(Boats().FRainLeft, 2000);
  EXPECT_EQ(Boats().FRainBottom, 4000);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 5; ++r) {
      const TMorv_SeaRain* d = Boats().GetRain(c * 5 + r);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->FX, 300 * c);
      EXPECT_EQ(d->FY, 100 * r);
    }
  // The frames run 0..4 and wrap, one every 60 ms.
  const TMorv_SeaRain& d = *Boats().GetRain(0);
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    qel_NowTime += 61;
    Boats().Tick();
    frames.push_back(d.FFrame);
  }
  EXPECT_EQ(frames, std::vector<int>({1, 2, 3, 4, 0, 1}));
  // The drops are added onto the frame.
  qel_FrameBuffer.SetSize(800, 600);
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0});
  Boats().DrawEffects(0, 0);
  int lit = 0;
  for (int i = 0; i < 800 * 600; ++i) lit += qel_FrameBuffer.FPixels[i] != 0;
  EXPECT_GT(lit, 1000);
  // Asked again while raining: nothing new is made.
  const TMorv_SeaRain* kept = Boats().GetRain(3);
  service();
  EXPECT_EQ(Boats().GetRain(3), kept);
  // The own ship sails out of the rain.
  TMorv_Boat& own = *Boats().FOwnBoat;
  own.FX = own.FDestX = 4100;
  own.FCourseX = 5000;
  own.FCourseY = own.FY;
  own.FMotion = kBoatMoving;
  qel_NowTime += 100;
  Boats().Tick();
  EXPECT_FALSE(Boats().FRaining);
  EXPECT_EQ(Boats().GetRain(0), nullptr);
}

TEST_F(SeaEffects, NpcBoatsTakeUpAndDropTheChaseByTheirZones) {
  SailWithBoats();
  // Home of 100000012 is (12000, 5000): its zone is x 11150..12750, y
  // 4400..5600.
  Sea(Bytes().u8(100).u32(100000012).u16(1000).u16(12100).u16(5000).u32(0).s);
  Sea(Bytes().u8(100).u32(100000031).u16(1000).u16(3000).u16(4000).u32(0).s);
  TMorv_NpcBoat* far = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000012));
  TMorv_NpcBoat* near = Boats().GetNpcBoat(Boats().IndexOfNpcBoat(100000031));
  ASSERT_TRUE(far && near);
  // Only the chase requests (the hunter also steers and fires from here).
  const auto ChaseRequests = [this] {
    std::vector<std::string> out;
    for (const std::string& r : ShipRequests())
      if (r.rfind("9C 3F", 0) == 0) out.push_back(r);
    return out;
  };
  // Inside the near one's zone (x 2150..3850, y 3400..4600).
  Boats().FOwnBoat->FY = Boats().FOwnBoat->FDestY = 3800;
  Sent();
  qel_NowTime += 4001;
  Boats().Tick();
  EXPECT_EQ(ChaseRequests(), std::vector<std::string>({"9C 3F 1F E1 F5 05 01"}));
  EXPECT_EQ(near->FTargetId, kOwnId);
  EXPECT_EQ(near->FTargetInZone, 1);
  EXPECT_EQ(far->FTargetId, 0);
  // Not again before 4 s have passed.
  Boats().Tick();
  EXPECT_TRUE(ChaseRequests().empty());
  // The own ship leaves the zone: the chase ends.
  Boats().FOwnBoat->FX = 9000;
  qel_NowTime += 4001;
  Boats().Tick();
  EXPECT_EQ(ChaseRequests(), std::vector<std::string>({"9C 3F 1F E1 F5 05 02"}));
  EXPECT_EQ(near->FTargetId, 0);
  // Two chasers of the sloop: when it sinks, only the first in slot order
  // lets go; the other keeps chasing the wreck.
  Sea(Bytes().u8(102).u32(100000012).u32(41).s);
  Sea(Bytes().u8(102).u32(100000031).u32(41).s);
  Sent();
  Sea(Bytes().u8(77).u32(41).u8(0).str8("sloop").u16(3200).u16(3000).u8(0).s);
  EXPECT_EQ(ChaseRequests(), std::vector<std::string>({"9C 3F 0C E1 F5 05 02"}));
  EXPECT_EQ(far->FTargetId, 0);
  EXPECT_EQ(near->FTargetId, 41);
}

TEST_F(SeaEffects, HitEffectsAreAddedOntoTheFrameAndSaturate) {
  TMorv_BoatManager& m = EnsureBoatManager();
  ASSERT_EQ(m.AddAmmuFire(1, 1, 100, 200, 0), 0);
  TMorv_AmmuFire& f = *m.GetAmmuFire(0);
  qel_FrameBuffer.SetSize(800, 600);
  // A grey ground with one bright corner that saturates.
  std::fill_n(qel_FrameBuffer.FPixels, 800 * 600, uint16_t{0x4208});
  // The flash's first frame: its centre pixel is lit.
  const int32_t cx = 35, cy = 30;
  const uint16_t src = f.FPicture.Pixel(cx, cy);
  ASSERT_NE(src, 0);
  qel_FrameBuffer.FPixels[(200 - 50 + cy) * 800 + (100 - 20 + cx)] = 0xFFFF;
  m.DrawEffects(20, 50);
  const auto add = [](uint16_t a, uint16_t b) {
    const int r = std::min(31, (a >> 11) + (b >> 11));
    const int g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63));
    const int bl = std::min(31, (a & 31) + (b & 31));
    return static_cast<uint16_t>(r << 11 | g << 5 | bl);
  };
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 - 20 + cx, 200 - 50 + cy), 0xFFFF);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 - 20 + cx + 1, 200 - 50 + cy),
            add(0x4208, f.FPicture.Pixel(cx + 1, cy)));
  // A transparent corner of the frame leaves the ground.
  EXPECT_EQ(f.FPicture.Pixel(0, 0), 0);
  EXPECT_EQ(qel_FrameBuffer.Pixel(100 - 20, 200 - 50), 0x4208);
  // Finished effects are no longer drawn and the flag clears once the
  // slots are empty.
  for (int i = 0; i < 10; ++i) {
    qel_NowTime += 101;
    m.DrawEffects(20, 50);
    m.Tick();
  }
  EXPECT_EQ(m.GetAmmuFire(0), nullptr);
  m.DrawEffects(20, 50);
  EXPECT_FALSE(m.FHitEffectsActive);
}

}  // namespace
