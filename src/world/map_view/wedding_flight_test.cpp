// The wedding flight: its phases by frame, the blessing's burst, the birds
// on the pixels of the back surface, and its end once the screen is empty,
// so that a second wedding flies again. Then the wedding announcements of
// message 174 that start it and the barrages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "sampledata/map_effect_pictures.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

namespace {

struct Burst {
  int32_t x, y, size, count;
};

class BurstScene : public TSceneService {
 public:
  std::vector<Burst> bursts;
  void SpawnFireworksBurst(int32_t x, int32_t y, int32_t size, int32_t count) override {
    bursts.push_back({x, y, size, count});
  }
};

class WeddingFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 100000;
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &back;
    map.FViewX = 1000;
    map.FViewY = 2000;
  }
  void TearDown() override {
    qel_BackSurface = savedBack_;
    qel_NowTime = savedNow_;
  }
  // One frame's overlay step on a cleared back surface.
  void Frame() {
    qel_NowTime += 20;
    back.Fill(0);
    map.RunWeddingFlight();
  }
  bool BirdAt(int32_t x, int32_t y) const {
    return back.PixelAt(x, y) == sampledata::kWeddingBirdColour;
  }
  bool AnyBirdPixel() const {
    for (int32_t y = 0; y < kFlightHeight; y += 2)
      for (int32_t x = 0; x < kFlightWidth; ++x)
        if (back.PixelAt(x, y) != 0) return true;
    return false;
  }

  testsupport::UiPicCache cache{sampledata::MapEffectPictures()};
  plat::Surface back{kFlightWidth, kFlightHeight};
  BurstScene scene;
  ServiceSlot<TSceneService> sceneSlot{qel_SceneService, &scene};
  Tqel_MapCtrl map;

 private:
  uint32_t savedNow_ = 0;
  plat::Surface* savedBack_ = nullptr;
};

TEST_F(WeddingFlight, TheRisingPairsFlyFirstAndTheLeadPairSetsOffInTheEightyFirstFrame) {
  map.FFlightOn = true;
  for (int f = 1; f <= 10; ++f) Frame();
  // Drawn before it moves: pair 1 after ten moves of (2, 10), B from the
  // left corner and A from the right.
  Frame();
  EXPECT_TRUE(BirdAt(20 + 10, 500 + 18)) << "pair 1's B";
  EXPECT_TRUE(BirdAt(750 - 20 + 10, 500 + 18)) << "pair 1's A";
  for (int f = 12; f <= 80; ++f) Frame();
  EXPECT_FALSE(map.FFlightPhase2);
  EXPECT_EQ(map.FLeadPair.BX, 0);
  // Pair 5's B passes x 800 with its 81st move of 10 px, and the lead pair
  // is drawn and moved in the same frame.
  Frame();
  EXPECT_TRUE(map.FFlightPhase2);
  EXPECT_TRUE(BirdAt(0 + 10, 100 + 18)) << "the lead B at its start";
  EXPECT_TRUE(BirdAt(750 + 10, 100 + 18)) << "the lead A at its start";
  EXPECT_EQ(map.FLeadPair.BX, 7);
  EXPECT_EQ(map.FLeadPair.AX, 743);
}

TEST_F(WeddingFlight, TheBlessingGoesUpOnceAndTheEndPairsFollowTheLeadPast600) {
  map.FFlightOn = true;
  int frames = 0;
  while (!map.FFlightPhase3 && frames < 1000) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(map.FFlightPhase3);
  // The lead B steps 0, 7, ..., 602: 86 moves after the 81st frame.
  EXPECT_EQ(frames, 81 + 85);
  EXPECT_EQ(map.FLeadPair.BX, 602);
  // It dips 2 px a step left of the middle and climbs right of it.
  EXPECT_EQ(map.FLeadPair.BY, 100 + 2 * 22 - 2 * 21);
  ASSERT_EQ(scene.bursts.size(), 1u);
  const Burst& b = scene.bursts[0];
  EXPECT_EQ(b.x, 1000 + 450);
  EXPECT_EQ(b.y, 2000 + 450);
  EXPECT_EQ(b.size, 0);
  EXPECT_EQ(b.count, 7);
  for (int f = 0; f < 200 && map.FFlightOn; ++f) Frame();
  EXPECT_EQ(scene.bursts.size(), 1u);
}

TEST_F(WeddingFlight, ItEndsWhenTheScreenEmptiesAndTheNextWeddingFliesAgain) {
  map.FFlightOn = true;
  int frames = 0, lastWithBirds = 0;
  while (map.FFlightOn && frames < 2000) {
    Frame();
    ++frames;
    if (AnyBirdPixel()) lastWithBirds = frames;
  }
  ASSERT_FALSE(map.FFlightOn) << "still flying after " << frames << " frames";
  EXPECT_GT(map.FEndPairs[2].BY, -2000) << "not long after the second echo set off";
  // The birds' last pixels leave a frame or two before their frames do
  // (the pictures' edges are clear); no bird is cut off while it shows.
  EXPECT_GE(frames - lastWithBirds, 1);
  EXPECT_LE(frames - lastWithBirds, 3);
  EXPECT_FALSE(map.FFlightPhase2);
  EXPECT_FALSE(map.FFlightPhase3);

  // Off, every frame puts the birds back.
  Frame();
  EXPECT_EQ(map.FRisingPairs[4].BX, 0);
  EXPECT_EQ(map.FRisingPairs[4].BY, kFlightHeight);
  EXPECT_EQ(map.FLeadPair.BX, 0);
  EXPECT_EQ(map.FEndPairs[2].BY, kFlightHeight - 100);
  map.FFlightOn = true;
  for (int f = 0; f < 81; ++f) Frame();
  EXPECT_TRUE(map.FFlightPhase2);
  EXPECT_EQ(scene.bursts.size(), 1u);
}

TEST_F(WeddingFlight, WithoutItsPicturesTheFlightStillRunsAndEnds) {
  qel_CachePicDB = nullptr;  // restored by the cache
  map.FFlightOn = true;
  int frames = 0;
  while (map.FFlightOn && frames < 2000) {
    Frame();
    ++frames;
  }
  EXPECT_FALSE(map.FFlightOn);
  EXPECT_FALSE(AnyBirdPixel());
  EXPECT_EQ(scene.bursts.size(), 1u);
}

class Notices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;  // UTF-8
  void AddNotice(const std::string& text, uint8_t) override {
    lines.push_back(plat::GbkToUtf8(text));
  }
};

// Two listed players, 301 and 302, both in view; 302 may bring a pet.
class WeddingAnnouncement : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMap_ = qel_MapCtrl;
    savedPlayers_ = qel_Players;
    savedMans_ = qel_Mans;
    qel_MapCtrl = &map;
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans.get();
    for (int32_t id : {301, 302}) {
      players.GetPlayer(players.AddPlayer(id))
          ->SetName(plat::Utf8ToGbk(id == 301 ? "林郎" : "秀娘"));
      mans->AddMan(id);
    }
  }
  void TearDown() override {
    qel_Mans = savedMans_;
    qel_Players = savedPlayers_;
    qel_MapCtrl = savedMap_;
  }
  void Message174(const std::string& body) {
    TNetMsgReader reader(body);
    HandleWeddingAnnouncement(reader);
  }
  Tqel_Man& Bride() { return *mans->GetMan(mans->IndexOfMan(302)); }

  Tqel_MapCtrl map;
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Notices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};

 private:
  Tqel_MapCtrl* savedMap_ = nullptr;
  Tqel_PlayerManager* savedPlayers_ = nullptr;
  Tqel_ManManager* savedMans_ = nullptr;
};

using testsupport::Bytes;

TEST_F(WeddingAnnouncement, AWeddingOpensItsBarrageAndTheBirdsFlyWithTheWeddingPet) {
  map.FFireworkStyle = 2;  // left by a festival barrage
  map.FBarrageStep = 75;
  Message174(Bytes().u8(6).u32(301).u32(302).s);
  EXPECT_TRUE(map.FFireworksOn);
  EXPECT_EQ(map.FBarrageStep, 0);
  EXPECT_TRUE(map.FWeddingFirst);
  EXPECT_EQ(map.FFireworkStyle, 0) << "the wedding's own opening firework";
  EXPECT_EQ(notices.lines, std::vector<std::string>{"恭喜林郎与秀娘结婚"});
  EXPECT_FALSE(map.FFlightOn) << "no wedding pet in view";

  Bride().AttachPet(52016, "");
  Message174(Bytes().u8(6).u32(301).u32(302).s);
  EXPECT_TRUE(map.FFlightOn);
}

TEST_F(WeddingAnnouncement, UnlistedNewlywedsOrShortBodiesStartNothingAndSubCode13IsAShortBarrage) {
  Bride().AttachPet(52016, "");
  Message174(Bytes().u8(6).u32(301).u32(999).s);
  EXPECT_THROW(Message174(Bytes().u8(6).u32(301).s), ERangeError);
  EXPECT_FALSE(map.FFireworksOn);
  EXPECT_FALSE(map.FFlightOn);
  EXPECT_TRUE(notices.lines.empty());

  Message174(Bytes().u8(13).s);
  EXPECT_TRUE(map.FFireworksOn);
  EXPECT_EQ(map.FBarrageStep, 65);
  EXPECT_FALSE(map.FWeddingFirst);
}

TEST_F(WeddingAnnouncement, TheWorldTakesSubCodes6And13OfMessage174Only) {
  TClientRegistry registry;
  RegisterFireworksMessages(registry);
  std::vector<std::pair<int, int>> taken;
  for (const TSubRoute& r : registry.SubRoutes())
    if (r.Code == 174) taken.emplace_back(r.First, r.Last);
  EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{{6, 6}, {13, 13}}));
}

}  // namespace
