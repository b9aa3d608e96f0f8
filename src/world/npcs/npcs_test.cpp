// The NPCs of a map: entries, slots, visibility by map rule and game hour,
// wandering and walking, shared ambient lines, the hiding NPC, the server's
// object procedures and the click.
#include "world/npcs/npcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>
#include <set>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"
#include "foundation/tables/npc_table.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "world/npcs/walk_point.h"
#include "world/path/walk_fixture.h"

namespace {

using testsupport::Bytes;

class NpcScene : public TSceneService {
 public:
  uint8_t kind = 0;
  uint16_t map = 1000;
  uint8_t hour = 5, step = 0;
  std::vector<int32_t> events;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return map; }
  uint8_t GameHour() const override { return hour; }
  uint8_t GameHourStep() const override { return step; }
  bool RunMapEvent(int32_t slot) override {
    events.push_back(slot);
    return true;
  }
};

class NpcNotices : public TNoticeLogService {
 public:
  std::vector<std::string> lines;
  void AddNotice(const std::string& text, uint8_t) override { lines.push_back(text); }
};

class Npcs : public walkfixture::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(200, std::string(200, '.'));
    savedManager = qel_NPCManager;
    qel_NPCManager = &npcs;
    savedEntries = qel_MapNpcEntries;
    qel_MapNpcEntries.clear();
    qel_NpcRandomSeed = 7;
  }
  void TearDown() override {
    qel_MapNpcEntries = savedEntries;
    qel_NPCManager = savedManager;
    WalkWorld::TearDown();
  }
  // Enters the own map with the given entries.
  void Enter(uint16_t map, std::vector<TNpcEntry> entries) {
    Own().NowMap = map;
    npcScene.map = map;
    qel_MapNpcEntries = std::move(entries);
    npcs.Clear();
    npcs.LoadMapNpcs();
  }
  static TNpcEntry Entry(int16_t no, uint16_t code, int32_t cx, int32_t cy, uint8_t wander = 0) {
    TNpcEntry e;
    e.NpcNo = no;
    e.Code = code;
    e.Name = "npc";
    e.X = cx;
    e.Y = cy;
    e.Wander = wander;
    return e;
  }
  Tqel_NPC& At(int32_t slot) { return *npcs.NpcAt(slot); }
  void Frames(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      qel_NowTime += 20;
      npcs.Tick();
    }
  }

  NpcScene npcScene;
  ServiceSlot<TSceneService> npcSceneSlot{qel_SceneService, &npcScene};
  NpcNotices notices;
  ServiceSlot<TNoticeLogService> noticeSlot{qel_NoticeLogService, &notices};
  Tqel_NPCManager npcs;

 private:
  Tqel_NPCManager* savedManager = nullptr;
  std::vector<TNpcEntry> savedEntries;
};

TEST_F(Npcs, EntriesAreReadFieldByField) {
  std::string name = "Wang";
  const std::string bytes = Bytes()
                                .u16(0xFFFE)  // number -2
                                .u16(41262)
                                .u8(4)
                                .raw(name + std::string(16, 'x'))
                                .u32(12)
                                .u32(13)
                                .u8(3)
                                .u8(0)
                                .u8(1)
                                .u32(20)
                                .u32(21)
                                .raw("\x01\x02\x03\x0A\x05")
                                .raw("\x06\x07\x08\x01\x09")
                                .u32(5000)
                                .raw(std::string(36, '\0'))
                                .s;
  ASSERT_EQ(bytes.size(), kNpcEntrySize);
  const TNpcEntry e = ParseNpcEntry(bytes);
  EXPECT_EQ(e.NpcNo, -2);
  EXPECT_EQ(e.Code, 41262);
  EXPECT_EQ(e.Name, "Wang");
  EXPECT_EQ(e.X, 12);
  EXPECT_EQ(e.Y, 13);
  EXPECT_EQ(e.Dir, 3);
  EXPECT_EQ(e.Wander, 1);
  EXPECT_EQ(e.AltY, 21);
  EXPECT_EQ(e.ShowFrom[3], 10);
  EXPECT_EQ(e.ShowTo[3], 1);
  EXPECT_EQ(e.LineTextId, 5000);
  EXPECT_THROW(ParseNpcEntry(bytes.substr(0, 93)), ERangeError);
}

// The control bar's event scene as the NPC list asks it.
class NpcEventBar : public TControlBarState {
 public:
  bool eventScene = true;
  bool InEventScene() const override { return eventScene; }
};

// Entering the event scene, every NPC but the scene's own 55001..55004
// wears one of its four figures 10664..10667; elsewhere nobody changes.
TEST_F(Npcs, InTheEventSceneTheNpcsTakeTheScenesFigures) {
  NpcEventBar bar;
  ServiceSlot<TControlBarState> barSlot{qel_ControlBarState, &bar};
  std::vector<TNpcEntry> entries;
  for (int16_t i = 0; i < 8; ++i) entries.push_back(Entry(i, 300, 10 + i, 10));
  entries[7].Code = 55004;
  Enter(3301, entries);
  std::set<uint16_t> figures;
  for (int i = 0; i < 7; ++i) {
    EXPECT_GE(At(i).FSprite2, 10664);
    EXPECT_LE(At(i).FSprite2, 10667);
    figures.insert(At(i).FSprite2);
  }
  EXPECT_GT(figures.size(), 1u);
  EXPECT_EQ(At(7).FSprite2, At(7).FSprite);
  bar.eventScene = false;
  Enter(3301, entries);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(At(i).FSprite2, At(i).FSprite);
}

TEST_F(Npcs, EntryPointsAreCellsOfTheSceneKind) {
  Enter(1000, {Entry(1, 12345, 10, 12)});
  EXPECT_EQ(At(0).FX, 480);
  EXPECT_EQ(At(0).FHomeY, 576);
  npcScene.kind = 1;
  Enter(1000, {Entry(1, 12345, 10, 12)});
  EXPECT_EQ(At(0).FX, 200);
  npcScene.kind = 6;
  Enter(1000, {Entry(1, 12345, 10, 12)});
  EXPECT_EQ(npcs.FLiveCount, 0);
}

TEST_F(Npcs, SlotsAreReusedAndRemovalMovesTheLastSlot) {
  Enter(1000, {Entry(1, 12001, 1, 1), Entry(2, 12002, 2, 2), Entry(3, 12003, 3, 3)});
  npcs.RemoveAt(0);
  EXPECT_EQ(npcs.FCount, 2);
  EXPECT_EQ(npcs.FLiveCount, 2);
  EXPECT_EQ(At(0).FCode, 12003);
  npcs.RemoveAt(-1);
  npcs.RemoveAt(5);
  EXPECT_EQ(npcs.FindCodeByNo(2), 12002);
  EXPECT_EQ(npcs.FindCodeByNo(9), -1);
  EXPECT_EQ(npcs.IndexOfNthNpc(12002, 1), 1);
  npcs.AddNpc(7, 12002, "b");
  EXPECT_EQ(npcs.IndexOfNthNpc(12002, 2), 2);
  EXPECT_EQ(npcs.IndexOfNthNpc(12002, 3), -1);
  EXPECT_EQ(npcs.IndexOfNpc(12002, 7), 2);
}

TEST_F(Npcs, VisibilityByMapRuleAndHour) {
  struct Case {
    uint16_t map;
    uint16_t code;
    int16_t no;
    uint8_t hour, step, from, to;
    bool visible;
  } cases[] = {
      {1000, 13009, 1, 10, 0, 10, 1, true},  {1000, 13009, 1, 11, 0, 10, 1, true},
      {1000, 13009, 1, 0, 0, 10, 1, true},   {1000, 13009, 1, 1, 0, 10, 1, true},
      {1000, 13009, 1, 2, 0, 10, 1, false},  {1000, 13009, 1, 9, 0, 10, 1, false},
      {1000, 13009, 1, 5, 0, 5, 5, true},    {1000, 13009, 1, 6, 0, 5, 5, true},
      {1000, 39001, 1, 0, 0, 0, 0, false},   {1000, 39001, 1, 3, 0, 0, 0, true},
      {1000, 55002, 1, 3, 0, 0, 0, false},   {3000, 56483, 1, 1, 0, 0, 0, true},
      {3000, 56483, 1, 2, 0, 0, 0, false},   {3313, 38536, 1, 0, 2, 0, 0, true},
      {3313, 38536, 1, 0, 4, 0, 0, false},   {5000, 12345, 145, 11, 0, 0, 0, true},
      {5000, 12345, 145, 5, 0, 0, 0, false}, {8000, 39003, 1, 5, 0, 0, 0, false},
      {1000, 12345, 1, 5, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    npcScene.hour = c.hour;
    npcScene.step = c.step;
    TNpcEntry e = Entry(c.no, c.code, 5, 5);
    e.ShowFrom[3] = c.from;
    e.ShowTo[3] = c.to;
    Enter(c.map, {e});
    ASSERT_EQ(npcs.FLiveCount, 1);
    EXPECT_EQ(At(0).FVisible, c.visible)
        << c.map << " " << c.code << " hour " << int(c.hour) << " step " << int(c.step);
  }
}

TEST_F(Npcs, HourChangesShowAndHide) {
  TNpcEntry e = Entry(1, 22026, 5, 5);
  e.ShowFrom[3] = 10;
  e.ShowTo[3] = 1;
  npcScene.hour = 5;
  Enter(1000, {e, Entry(2, 39005, 6, 6), Entry(3, 12345, 7, 7)});
  EXPECT_FALSE(At(0).FVisible);
  npcs.ApplyHour(10);
  EXPECT_TRUE(At(0).FVisible);
  npcs.ApplyHour(11);
  npcs.ApplyHour(0);
  EXPECT_TRUE(At(0).FVisible);
  EXPECT_FALSE(At(1).FVisible);
  npcs.ApplyHour(1);
  EXPECT_TRUE(At(1).FVisible);
  npcs.ApplyHour(2);
  EXPECT_FALSE(At(0).FVisible);
  EXPECT_TRUE(At(2).FVisible);  // no rule: untouched
}

TEST_F(Npcs, TheNightNpcOfMap3501) {
  npcScene.hour = 3;
  Enter(3501, {Entry(1, 58021, 5, 5)});
  EXPECT_EQ(npcs.FLiveCount, 0);  // not there at all
  npcScene.hour = 0;
  Enter(3501, {Entry(1, 58021, 5, 5)});
  ASSERT_EQ(npcs.FLiveCount, 1);
  npcScene.step = 1;
  npcs.ApplyHourStep();
  EXPECT_FALSE(At(0).FVisible);
  npcScene.step = 0;
  npcs.ApplyHourStep();
  EXPECT_TRUE(At(0).FVisible);
}

TEST_F(Npcs, WanderTargetsStayNearHomeWithEvenCoordinateSums) {
  npcScene.kind = 2;  // no free-spot search
  Enter(1000, {Entry(1, 12345, 10, 10, 3)});
  Tqel_NPC& n = At(0);
  n.FHomeX = 500;
  n.FHomeY = 601;
  for (int i = 0; i < 50; ++i) {
    n.PickWanderTarget();
    EXPECT_EQ((n.FTargetX + n.FTargetY) % 2, 0);
    EXPECT_LE(std::abs(n.FTargetX - 500), 76);
    EXPECT_LE(std::abs(n.FTargetY - 601), 75);
  }
  // Kind 1 shuttles between home and the second point.
  n.FWander = 1;
  n.FX = n.FHomeX;
  n.FY = n.FHomeY;
  n.FAltX = 700;
  n.FAltY = 700;
  n.PickWanderTarget();
  EXPECT_EQ(n.FTargetX, 700);
  n.FX = 650;
  n.PickWanderTarget();
  EXPECT_EQ(n.FTargetX, 500);
}

TEST_F(Npcs, AWalkEndsAtItsTargetOrBeforeAWall) {
  Enter(1000, {Entry(1, 12345, 2, 2, 1)});
  Tqel_NPC& n = At(0);
  n.FAltX = 96 + 160;
  n.FAltY = 96;
  n.FStopTime = qel_NowTime;
  Frames(static_cast<uint32_t>(n.FRestTime) + 40);
  ASSERT_EQ(n.FMoving, 1);
  EXPECT_EQ(n.FTargetX, 256);
  Frames(3000);
  EXPECT_EQ(n.FMoving, 0);
  EXPECT_EQ(n.FX, 256);
  EXPECT_EQ(n.FY, 96);
  // Back home, through a wall at cell column 10 (x 160..175).
  for (auto& row : drawer.world.rows) row[10] = '#';
  const uint32_t rest = static_cast<uint32_t>(n.FRestTime);
  Frames(rest + 40);
  ASSERT_EQ(n.FMoving, 1);
  Frames(3000);
  EXPECT_EQ(n.FMoving, 0);
  EXPECT_GE(n.FX, 176);  // stopped before the wall
  EXPECT_LT(n.FX, 256);
  EXPECT_EQ(n.FStartX, n.FX);
}

// A map's NPC file may hold points at the ends of the range: an NPC there
// shuttling to a point of the map stands still instead of walking the whole
// range, and so does one on the map shuttling to such a point.
TEST_F(Npcs, AShuttleBetweenTheEndsOfTheRangeStandsStill) {
  auto record = [](uint32_t x, uint32_t altX) {
    return Bytes()
        .u16(1)
        .u16(12345)
        .u8(3)
        .raw("npc" + std::string(17, '\0'))
        .u32(x)
        .u32(0)
        .u8(0)
        .u8(0)
        .u8(1)  // shuttles between its point and the second point
        .u32(altX)
        .u32(0)
        .raw(std::string(5 + 5 + 4 + 36, '\0'))
        .s;
  };
  const std::string file =
      Bytes().u32(2).s + record(0x80000000u, 0) + record(0, 0x80000000u);
  std::string note;
  Enter(1000, ReadNpcEntryList(file, note));
  ASSERT_EQ(npcs.FLiveCount, 2);
  const int32_t far = std::numeric_limits<int32_t>::min();
  ASSERT_EQ(At(0).FX, far);
  ASSERT_EQ(At(1).FAltX, far);
  for (int rest = 0; rest < 3; ++rest) {
    Frames(static_cast<uint32_t>(std::max(At(0).FRestTime, At(1).FRestTime)) + 100);
    EXPECT_EQ(At(0).FX, far);
    EXPECT_EQ(At(1).FX, 0);
    EXPECT_EQ(At(0).FMoving, 0);
    EXPECT_EQ(At(1).FMoving, 0);
  }
}

TEST(NpcWalkPoint, TheStepWithoutTheLibraryRoundingGivesTheSamePoints) {
  // The library's rounding, half away from zero, on the values a walk
  // meets and on the awkward ones: halves of both signs, the doubles just
  // below a half, zero of both signs, large values.
  const double awkward[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            1e9 + 0.5,
                            -1e9 - 0.5,
                            4503599627370495.5,
                            123456.4999,
                            -7.5000001};
  for (const double v : awkward) EXPECT_EQ(RoundHalfAway(v), std::lround(v)) << v;
  // Every leg of up to 40 px each way at the NPCs' and monsters' speeds,
  // at every frame of 400 ms: the point the step formula gave with
  // std::lround. One kept leg serves them all: it changes with every leg,
  // and a leg may come back with another start (dx and dy alike).
  TWalkLeg leg;
  for (const int32_t speed : {150, 200, 330})
    for (int32_t dx = -40; dx <= 40; ++dx)
      for (int32_t dy = -40; dy <= 40; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const int32_t sx = 1001 + dx % 3, sy = 500, tx = sx + dx, ty = sy + dy;
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
        for (uint32_t ms = 0; ms <= 400; ms += 20) {
          const double t = ms;
          int32_t wx = sx + static_cast<int32_t>(std::lround(dx * speed * t / (2000.0 * d)));
          int32_t wy = sy + static_cast<int32_t>(std::lround(dy * speed * t / (2000.0 * d)));
          if ((wx + wy) & 1) ++wx;
          if ((dx >= 0 && wx >= tx) || (dx < 0 && wx <= tx)) wx = tx;
          if ((dy >= 0 && wy >= ty) || (dy < 0 && wy <= ty)) wy = ty;
          int32_t x = 0, y = 0;
          WalkPoint(sx, sy, tx, ty, speed, t, leg, x, y);
          ASSERT_EQ(std::make_pair(x, y), std::make_pair(wx, wy))
              << dx << "," << dy << " speed " << speed << " at " << ms;
        }
      }
}

// The step multiplies by the leg's kept reciprocal instead of dividing:
// on long legs, odd speeds and times, and on quotients exactly half-way
// (an axis leg at speed 200 is a half at every 5 + 10k ms, where the product
// can land a unit of the last place below the half), the points are those
// of the division.
TEST(NpcWalkPoint, TheReciprocalStepGivesTheDivisionsPoints) {
  const auto byDivision = [](int32_t sx, int32_t sy, int32_t tx, int32_t ty, int32_t speed,
                             double t, int32_t& x, int32_t& y) {
    const int64_t dx = int64_t{tx} - sx, dy = int64_t{ty} - sy;
    const double span = 2000.0 * std::sqrt(double(dx) * dx + double(dy) * dy);
    int64_t wx = sx + RoundHalfAway(double(dx) * speed * t / span);
    const int64_t wy = sy + RoundHalfAway(double(dy) * speed * t / span);
    if ((wx + wy) & 1) ++wx;
    if ((dx >= 0 && wx >= tx) || (dx < 0 && wx <= tx)) wx = tx;
    x = static_cast<int32_t>(wx);
    y = static_cast<int32_t>((dy >= 0 && wy >= ty) || (dy < 0 && wy <= ty) ? ty : wy);
  };
  struct Walk {
    int32_t sx, sy, tx, ty, speed;
    double t;
  };
  std::vector<Walk> walks;
  for (int32_t d = 1; d <= 3000; d += 7)
    for (double t = 5; t < 10.0 * d; t += 10 * (1 + d / 50)) {
      walks.push_back({100, 100, 100 + d, 100, 200, t});
      walks.push_back({5000, 100, 5000 - d, 100, 200, t});
      walks.push_back({100, 6000, 100, 6000 - d, 200, t});
    }
  std::mt19937 random(9);
  for (int i = 0; i < 200000; ++i) {
    const int32_t sx = static_cast<int32_t>(random() % 20000),
                  sy = static_cast<int32_t>(random() % 20000);
    const int32_t dx = static_cast<int32_t>(random() % 6001) - 3000,
                  dy = static_cast<int32_t>(random() % 6001) - 3000;
    if (dx == 0 && dy == 0) continue;
    const int32_t speed = 50 + static_cast<int32_t>(random() % 400);
    const double t = random() % 60000;
    walks.push_back({sx, sy, sx + dx, sy + dy, speed, t});
  }
  TWalkLeg leg;
  for (const Walk& w : walks) {
    int32_t x = 0, y = 0, wx = 0, wy = 0;
    WalkPoint(w.sx, w.sy, w.tx, w.ty, w.speed, w.t, leg, x, y);
    byDivision(w.sx, w.sy, w.tx, w.ty, w.speed, w.t, wx, wy);
    ASSERT_EQ(std::make_pair(x, y), std::make_pair(wx, wy))
        << w.sx << "," << w.sy << " to " << w.tx << "," << w.ty << " speed " << w.speed << " at "
        << w.t;
  }
}

// Points at the ends of the 32-bit range (a map's file or a server message
// may carry them) and a walker due long past its target: the point stays on
// the leg, at the target once the leg is walked, and nothing wraps (the
// sanitizers fail this test on an overflow).
TEST(NpcWalkPoint, LegsAtTheRangesEndsAndLongOverdueWalkersStayOnTheLeg) {
  constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  struct Case {
    int32_t sx, sy, tx, ty;
    double t;
    int32_t x, y;
  };
  const Case cases[] = {
      {2, kMax - 11, 2, kMax, 0, 2, kMax - 11},            // standing at the start
      {2, kMax - 10, 2, kMax, 1e6, 2, kMax},               // walked: at the target
      {kMax, 4, kMax - 100, 4, 0, kMax, 4},                // the parity step would pass the end
      {kMin, kMin, kMin + 40, kMin + 30, 4e12, kMin + 40, kMin + 30},  // far overdue
      {kMax, kMin, kMin, kMax, 100, kMax - 6, kMin + 7},   // the widest leg, seven px on
  };
  for (const Case& c : cases) {
    TWalkLeg leg;
    int32_t x = 0, y = 0;
    WalkPoint(c.sx, c.sy, c.tx, c.ty, 200, c.t, leg, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y))
        << c.sx << "," << c.sy << " to " << c.tx << "," << c.ty << " at " << c.t;
  }
}

TEST_F(Npcs, NeighboursShowDifferentLines) {
  qel_NpcLineText = [](int32_t id) { return "line" + std::to_string(id); };
  TNpcEntry a = Entry(1, 12345, 5, 5), b = Entry(2, 12345, 6, 6);
  a.LineTextId = 100;
  b.LineTextId = 200;
  Enter(1000, {a, b});
  qel_NpcLineText = nullptr;
  EXPECT_EQ(At(0).FLine, "line100");
  Frames(4020);
  EXPECT_EQ(At(0).FLine, "line100");
  EXPECT_EQ(At(1).FLine, "line201");
  Frames(4020);
  EXPECT_EQ(At(0).FLine, "line102");
  EXPECT_EQ(At(1).FLine, "line203");
}

// A text id from the map's file near the end of the range: the lines past
// it are empty instead of wrapping to other texts.
TEST_F(Npcs, LinesPastTheLastTextIdAreEmpty) {
  qel_NpcLineText = [](int32_t id) { return "line" + std::to_string(id); };
  TNpcEntry a = Entry(1, 12345, 5, 5);
  a.LineTextId = 2147483646;
  Enter(1000, {a});
  qel_NpcLineText = nullptr;
  EXPECT_EQ(At(0).FLine, "line2147483646");
  EXPECT_EQ(At(0).FLines[1], "line2147483647");
  for (size_t i = 2; i < 10; ++i) EXPECT_EQ(At(0).FLines[i], "") << i;
}

TEST_F(Npcs, TheHidingNpcShowsThreeSecondsInEverySixtyThree) {
  Enter(2496, {Entry(1, 60457, 5, 5)});
  const auto listed = [&] {
    mapCtrl.ClearDrawList();
    npcs.AddToDrawList(0, 0);
    return mapCtrl.FDrawCount == 1;
  };
  EXPECT_FALSE(listed());
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_EQ(notices.lines[0], plat::Utf8ToGbk("隱匿..."));
  qel_NowTime += 59990;
  EXPECT_FALSE(listed());
  qel_NowTime += 20;
  EXPECT_TRUE(listed());
  qel_NowTime += 2990;
  EXPECT_TRUE(listed());
  qel_NowTime += 20;  // past 63 s: the clock starts again
  EXPECT_TRUE(listed());
  qel_NowTime += 20;
  EXPECT_FALSE(listed());
  EXPECT_EQ(notices.lines.size(), 2u);
}

TEST_F(Npcs, ServerObjectsAreCopiesOfAnNpcOfTheCode) {
  Enter(1000, {Entry(4, 30001, 5, 5)});
  npcs.AddOrRemoveObject(39999, 100, 100, 1);  // no model: nothing
  EXPECT_EQ(npcs.FAddedCount, 0);
  npcs.AddOrRemoveObject(30001, 100, 120, 1);
  EXPECT_EQ(npcs.FAddedCount, 1);
  ASSERT_EQ(npcs.FLiveCount, 2);
  EXPECT_EQ(At(1).FNpcNo, 4);
  EXPECT_EQ(At(1).FHomeY, 120);
  EXPECT_TRUE(At(1).FVisible);
  npcs.AddOrRemoveObject(30001, 1, 1, 2);  // nobody there
  EXPECT_EQ(npcs.FAddedCount, 1);
  npcs.AddOrRemoveObject(30001, 100, 120, 2);
  EXPECT_EQ(npcs.FAddedCount, 0);
  EXPECT_EQ(npcs.FLiveCount, 1);
  // Map 8000 keeps its token-game hosts hidden whatever is asked.
  Enter(8000, {Entry(1, 39003, 5, 5)});
  At(0).SetVisible(true);
  EXPECT_FALSE(At(0).FVisible);
}

TEST_F(Npcs, AClickRunsTheEventAfterItsRefusals) {
  Enter(1000, {Entry(42, 12345, 5, 5)});
  Tqel_NPC& n = At(0);
  qel_NowTime = 100000;
  role.FGetOnCartID = 3;
  n.DoSelect();
  EXPECT_TRUE(npcScene.events.empty());
  EXPECT_EQ(n.FSelectTime, 0u);  // riding leaves the click time alone
  role.FGetOnCartID = 0;
  n.DoSelect();
  ASSERT_EQ(npcScene.events.size(), 1u);
  EXPECT_EQ(npcScene.events[0], 42);
  qel_NowTime += 799;
  n.DoSelect();
  EXPECT_EQ(npcScene.events.size(), 1u);
  qel_NowTime += 1;
  n.DoSelect();
  EXPECT_EQ(npcScene.events.size(), 2u);
  // A team member who does not lead runs nothing.
  alignas(8) static char team[64];
  Own().FGroup = reinterpret_cast<Tqel_Group*>(team);
  qel_NowTime += 1000;
  n.DoSelect();
  Own().FGroup = nullptr;
  EXPECT_EQ(npcScene.events.size(), 2u);
}

// Element scenes of the home maps (map groups 21 and 22) draw their NPCs at
// the small size, as they draw their men and pets; other element scenes at
// full size.
TEST_F(Npcs, HomeMapsDrawTheirNpcsSmall) {
  testsupport::TempDir dir;
  testsupport::CopyWrittenSet("sprites", &sampledata::WriteSpriteFiles, dir.path());
  testsupport::CopyWrittenSet("man_overlay_sprites", &sampledata::WriteManOverlaySprites,
                              dir.path());
  testsupport::UseDataFolder(dir);
  Tmainrole composer;
  composer.SetBudgetsForMemoryClass(0);
  ServiceSlot<Tmainrole> composerSlot{qel_MainRole, &composer};
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  const std::vector<uint16_t> kept(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + size);
  npcScene.kind = 1;
  // The NPC table's record of code 300 with a figure of the sample set.
  const uint16_t keptCount = NpcCount;
  const NpcRecord keptFirst = NpcTable[1];
  NpcCount = 1;
  NpcTable[1] = NpcRecord{};
  NpcTable[1].Id = 300;
  NpcTable[1].FigureCode = 10664;
  const auto figurePixels = [&](uint16_t map) {
    Enter(map, {Entry(1, 300, 10, 10)});  // (200, 200)
    EXPECT_NE(At(0).FSprite, 0);
    std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
    At(0).DrawEntry(0, 0);
    int n = 0;
    for (size_t i = 0; i < size; ++i)
      n += qel_FrameBuffer.FPixels[i] == sampledata::OverlaySpriteColour(At(0).FSprite);
    return n;
  };
  const int full = figurePixels(3301);
  const int home = figurePixels(21001);
  const int town = figurePixels(22005);
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
  NpcTable[1] = keptFirst;
  NpcCount = keptCount;
  EXPECT_GT(full, 100);
  EXPECT_GT(home, 0);
  EXPECT_LT(home, full * 3 / 4) << "three-quarter size covers about nine sixteenths";
  EXPECT_EQ(town, home);
}

// The token games' NPCs take their names on map 8206 (the program runs
// without the fourth edition switch); elsewhere they keep the entry's.
TEST_F(Npcs, TheTokenGamesNpcsAreNamedOnTheirMap) {
  for (const uint16_t map : {8206, 8000}) {
    Enter(map, {Entry(3, 39003, 5, 5), Entry(4, 39007, 6, 5), Entry(5, 39005, 7, 5)});
    ASSERT_EQ(npcs.FLiveCount, 3);
    const bool named = map == 8206;
    EXPECT_EQ(At(0).FName, named ? plat::Utf8ToGbk("对对碰特使") : Entry(3, 39003, 5, 5).Name);
    EXPECT_EQ(At(1).FName, named ? plat::Utf8ToGbk("兑换商人") : Entry(4, 39007, 6, 5).Name);
    EXPECT_EQ(At(2).FName, Entry(5, 39005, 7, 5).Name) << map;
  }
}

// The labels over an NPC on pixels: a sect name for the sects 10..37 the
// sect table names, and the counter NPCs' line of whom their spot suits,
// yellow at (x - 60, y - 60).
TEST_F(Npcs, LabelsShowNamedSectsAndTheCountersLine) {
  testsupport::TempDir dir;
  const std::string oldShare = qel_SharePath;
  sampledata::WriteFontFiles(dir.str(), 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir.str();
  qel_ChineseType = 0;
  LoadFonts();
  Tqel_Chinese renderer;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &renderer;
  plat::Surface screen(400, 300);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  const auto count = [&](int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t c) {
    int n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += screen.PixelAt(x, y) == c;
    return n;
  };
  // The NPC stands at (200, 200): its sect line at (160, 100), its name 18
  // below.
  const struct {
    uint16_t code;
    uint8_t sect;
    bool sectShown, counterLine;
  } cases[] = {{300, 25, true, false},  {300, 36, true, false}, {300, 38, false, false},
               {300, 41, false, false}, {300, 5, false, false}, {56663, 0, false, true}};
  for (const auto& c : cases) {
    Enter(1000, {Entry(1, c.code, 0, 0)});
    At(0).FX = 200;
    At(0).FY = 200;
    At(0).FSect = c.sect;
    screen.Fill(0);
    At(0).DrawLabels(0, 0);
    EXPECT_EQ(count(150, 100, 360, 116, 0x07E0) > 0, c.sectShown) << "sect " << int(c.sect);
    EXPECT_EQ(count(140, 140, 360, 156, 0xFFE0) > 0, c.counterLine) << c.code;
  }
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
  qel_SharePath = oldShare;
  ReleaseFonts();
}

// On the floors of homes and headquarters a walk tests the floor cells:
// it stops before a blocked one.
TEST_F(Npcs, OnAFloorTheWalkStopsBeforeABlockedFloorCell) {
  Enter(1000, {Entry(1, 12345, 2, 2, 1)});  // (96, 96), shuttling
  Tqel_NPC& n = At(0);
  n.FAltX = 256;
  n.FAltY = 96;
  n.FStopTime = qel_NowTime;
  npcScene.kind = 6;
  // Floor cells of 32 px: column 5 (x 160..191) is a wall.
  drawer.floor.rows.assign(50, std::string(50, '.'));
  for (auto& row : drawer.floor.rows) row[5] = '#';
  Frames(static_cast<uint32_t>(n.FRestTime) + 40);
  ASSERT_EQ(n.FMoving, 1);
  Frames(3000);
  EXPECT_EQ(n.FMoving, 0);
  EXPECT_GT(n.FX, 96);
  EXPECT_LT(n.FX, 160) << "stopped before the floor's wall";
  EXPECT_EQ(n.FStartX, n.FX);
}

}  // namespace
