// Fly swatting played with the arrow keys and their releases through the
// scene's game input on the stepped clocks: what a stab kills, the key that
// must be released, the 500 ms between stabs, Escape, the time limit and a
// game swatted to the end.
#include <gtest/gtest.h>

#include "features/minigames/ekto_flap_fly.h"
#include "features/minigames/game_text_probe.h"
#include "features/minigames/minigames_test_fixture.h"

namespace {

using namespace minigamestest;

constexpr uint16_t kFlyKeys[4] = {0, 37, 38, 39};  // by direction: left, up, right

class FlapFly : public MiniGameFixture {
 public:
  Tekto_FlapFly* Start() {
    StartByEffect(27, 3, -1);
    return Game<Tekto_FlapFly>();
  }
  void KeyUp(uint16_t key) {
    Logged([&] { scene->GameKeyUp(key, 0); });
  }
  static const TRect& Zone(const Tekto_FlapFly& g, int dir) {
    return dir == 1 ? g.FLeftZone : dir == 2 ? g.FUpZone : g.FRightZone;
  }
  static int LiveIn(const Tekto_FlapFly& g, int dir) {
    int n = 0;
    for (const Tekto_Fly& f : g.FFlies) n += !f.FDead && Zone(g, dir).Contains(f.FX, f.FY);
    return n;
  }
  // Frames until a live fly is in some zone; its direction, or 0.
  int UntilAFlyIsInAZone(Tekto_FlapFly& g, int frames) {
    for (int i = 0; i < frames; ++i) {
      for (int dir = 1; dir <= 3; ++dir)
        if (LiveIn(g, dir) > 0) return dir;
      Frame();
    }
    return 0;
  }
};

// A stab kills exactly the live flies inside its zone.
TEST_F(FlapFly, AStabKillsEveryLiveFlyInItsZoneOnly) {
  Tekto_FlapFly* g = Start();
  ASSERT_NE(g, nullptr) << "game 27 makes the fly game, not the stand-in";
  Frames(30);  // past the first 500 ms
  const int dir = UntilAFlyIsInAZone(*g, 2000);
  ASSERT_NE(dir, 0);
  const int inside = LiveIn(*g, dir);
  Key(kFlyKeys[dir]);
  EXPECT_EQ(g->FFliesLeft, 15 - inside);
  EXPECT_EQ(g->FStabDir, dir);
  EXPECT_EQ(g->FHitZone, dir);
  EXPECT_EQ(LiveIn(*g, dir), 0);
  int dead = 0;
  for (const Tekto_Fly& f : g->FFlies) dead += f.FDead;
  EXPECT_EQ(dead, inside);
}

// A held key does not stab again; after its release the next stab waits
// until 500 ms have passed since the last, whatever the key.
TEST_F(FlapFly, EachStabNeedsItsKeyReleasedAndHalfASecond) {
  Tekto_FlapFly* g = Start();
  ASSERT_NE(g, nullptr);
  Frames(30);
  Key(37);
  const uint32_t first = g->FStabTime;
  Frames(30);
  Key(37);  // held: no new stab
  EXPECT_EQ(g->FStabTime, first);
  KeyUp(38);  // another key's release changes nothing
  Key(37);
  EXPECT_EQ(g->FStabTime, first);
  KeyUp(37);
  Key(39);  // 600 ms later: taken
  EXPECT_EQ(g->FStabDir, 3);
  const uint32_t second = g->FStabTime;
  KeyUp(39);
  Frames(10);
  Key(38);  // 200 ms later: too soon
  EXPECT_EQ(g->FStabTime, second);
  EXPECT_EQ(g->FStabDir, 3);
}

// The flies stay in their band: they bounce back at its edges.
TEST_F(FlapFly, FliesStayInTheirBand) {
  Tekto_FlapFly* g = Start();
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 500; ++i) {
    Frame();
    for (const Tekto_Fly& f : g->FFlies) {
      ASSERT_GE(f.FX, -12);
      ASSERT_LE(f.FX, 599 + 8);
      ASSERT_GE(f.FY, -12);
      ASSERT_LE(f.FY, 149 + 8);
    }
  }
}

TEST_F(FlapFly, EscapeQuitsAtOnceButNotAfterTheTime) {
  GameTextRenderer texts(dir.str());
  Tekto_FlapFly* g = Start();
  ASSERT_NE(g, nullptr);
  Frames(30);
  Key(27);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);

  g = Start();
  ASSERT_NE(g, nullptr);
  Frame();
  EXPECT_TRUE(ShowsGameText(79, 444, 1, 0xFFE0, 0, 640, 16, "剩余时间 : 50"));
  EXPECT_TRUE(ShowsGameText(149, 404, 1, 0xFFE0, 0, 640, 16, "* 0"));
  EXPECT_TRUE(ShowsGameText(494, 434, 1, 0xFFE0, 0, 220, 16,
                            "游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。",
                            TextSize::Small, 220));
  Frames(50, 1000);
  EXPECT_TRUE(ShowsGameText(79, 444, 1, 0xF800, 0, 640, 16, "时间到，苍蝇功修练失败!",
                            TextSize::Large, 300));
  Key(27);
  Key(37);
  EXPECT_TRUE(Running()) << "after 50 s no key is taken";
  EXPECT_EQ(g->FStabDir, 0);
  EXPECT_EQ(qel_GameResult, 0);
  Frames(4, 1000);
  EXPECT_TRUE(Running());
  Frame(1000);
  EXPECT_FALSE(Running());
}

// Stabbing whenever a fly comes into a zone swats all fifteen; the success
// shows for 6 s and the result is the win.
TEST_F(FlapFly, AllFifteenSwattedWin) {
  GameTextRenderer texts(dir.str());
  Tekto_FlapFly* g = Start();
  ASSERT_NE(g, nullptr);
  uint16_t held = 0;
  for (int i = 0; i < 2400 && g->FFliesLeft > 0; ++i) {
    Frame();
    if (held) {
      KeyUp(held);
      held = 0;
    }
    for (int dir = 1; dir <= 3; ++dir)
      if (LiveIn(*g, dir) > 0 && qel_NowTime - g->FStabTime > 500) {
        Key(kFlyKeys[dir]);
        held = kFlyKeys[dir];
        break;
      }
  }
  ASSERT_EQ(g->FFliesLeft, 0);
  Frame();
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_TRUE(ShowsGameText(79, 444, 1, 0xFFFF, 0, 640, 16, "苍蝇功修练成功!!"));
  EXPECT_TRUE(ShowsGameText(149, 404, 1, 0xFFE0, 0, 640, 16, "* 15"));
  Frames(250);
  EXPECT_TRUE(Running());
  Frames(60);
  EXPECT_FALSE(Running());
}

}  // namespace
