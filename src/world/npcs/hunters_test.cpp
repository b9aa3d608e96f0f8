// The monsters of a map on a stepped clock: loading and show windows, the
// engagement and its pause, the chase and the give-up repeated until the
// server answers, the catch that sends the others home, the leash, the
// server's states and the stun stars on pixels.
#include "world/npcs/hunters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <tuple>

#include "app/stage_ctrl.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/net_common.h"
#include "tests/support/bytes.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/data_folder.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/npcs/npcs.h"
#include "world/path/walk_fixture.h"
#include "world/sea_service.h"

namespace {

using testsupport::Bytes;

class HunterScene : public TSceneService {
 public:
  uint8_t kind = 1;
  uint8_t hour = 6;
  bool triggers = true;
  std::vector<int32_t> events;
  uint8_t SceneKind() const override { return kind; }
  uint16_t CurrentMap() const override { return 3300; }
  uint8_t GameHour() const override { return hour; }
  bool RunMapEvent(int32_t slot) override {
    events.push_back(slot);
    return true;
  }
  bool CanTriggerMapEvent(int32_t) override { return triggers; }
};

class Hunters : public walkfixture::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    testsupport::UseDataFolder(dir);
    savedMenu = qel_MenuHandler;
    qel_MenuHandler = &menu;
    stage = std::make_unique<Tqel_StageCtrl>();
    sceneView.cells.rows.assign(200, std::string(200, '.'));
    savedManager = qel_HunterManager;
    qel_HunterManager = &hunters;
    savedEntries = qel_MapMonsterEntries;
    savedSender = qel_MsgSender;
    qel_MsgSender = &sender;
    qel_NpcRandomSeed = 11;
    Own().NowMap = 3300;
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    hunters.Clear();
    qel_MsgSender = savedSender;
    qel_MapMonsterEntries = savedEntries;
    qel_HunterManager = savedManager;
    stage.reset();
    qel_MenuHandler = savedMenu;
    WalkWorld::TearDown();
  }
  static TMonsterEntry Entry(uint16_t eventNo, int32_t cx, int32_t cy, uint8_t from = 255,
                             uint8_t to = 255) {
    TMonsterEntry e;
    e.EventNo = eventNo;
    e.Code = 300;
    e.Name = "wolf";
    e.X = cx;
    e.Y = cy;
    e.ShowFrom = {0, 0, 0, from, 0};
    e.ShowTo = {0, 0, 0, to, 0};
    return e;
  }
  void Load(std::vector<TMonsterEntry> entries) {
    qel_MapMonsterEntries = std::move(entries);
    hunters.Clear();
    hunters.LoadMapMonsters();
  }
  Tqel_Hunter& At(int32_t slot) { return *hunters.GetAt(slot); }
  void Frames(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      qel_NowTime += 20;
      hunters.Tick();
    }
  }
  // Requests sent since the last call, as (code, monster number).
  std::vector<std::pair<int, int>> Sent() {
    std::vector<std::pair<int, int>> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (const std::string& b : *q)
        out.emplace_back(
            static_cast<uint8_t>(b[0]),
            b.size() >= 3 ? static_cast<uint8_t>(b[1]) | static_cast<uint8_t>(b[2]) << 8 : -1);
      q->clear();
    }
    return out;
  }
  // The server's monster messages, through the stage's dispatcher.
  void Dispatch161(const std::string& body) { stage->DispatchMessage(161, body); }
  void Dispatch162(const std::string& body) { stage->DispatchMessage(162, body); }

  HunterScene hunterScene;
  ServiceSlot<TSceneService> hunterSlot{qel_SceneService, &hunterScene};
  Tqel_HunterManager hunters;
  Tqel_Commute link;
  Tqel_MsgSender sender{link};
  testsupport::TempDir dir;
  Tqel_MenuHandler menu;
  std::unique_ptr<Tqel_StageCtrl> stage;

 private:
  Tqel_MenuHandler* savedMenu = nullptr;
  Tqel_HunterManager* savedManager = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
  std::vector<TMonsterEntry> savedEntries;
};

// The advanced life skill's flag as the monsters ask it.
class SkillFlag : public TRoleSkillService {
 public:
  bool active = false;
  bool Active() const override { return active; }
};

TEST_F(Hunters, OnTheHuntingGroundsTheRestEndsSixHundredMsEarlier) {
  // A resting monster sets out once its rest is over; on the maps of the
  // hunting grounds, or anywhere while the advanced life skill's flag is
  // set, 600 ms before that.
  SkillFlag skill;
  ServiceSlot<TRoleSkillService> skillSlot{qel_RoleSkillService, &skill};
  const struct {
    uint16_t map;
    bool flag, quick;
  } cases[] = {{3300, false, false},  {10611, false, true}, {10643, false, true},
               {10644, false, false}, {10610, false, false}, {3300, true, true},
               {10644, true, true}};
  for (const auto& [map, flag, quick] : cases) {
    Own().NowMap = map;
    skill.active = flag;
    // Far from the own man: setting out does not engage him.
    Load({Entry(1, 90, 50)});
    const uint32_t start = qel_NowTime;
    const uint32_t rest = static_cast<uint32_t>(At(0).FRestTime) - (quick ? 600 : 0);
    for (const uint32_t t : {rest - 300, rest - 1, rest}) {
      qel_NowTime = start + t;
      hunters.Tick();
      ASSERT_EQ(At(0).FState, kHunterIdle) << "map " << map << " at " << t;
    }
    qel_NowTime = start + rest + 1;
    hunters.Tick();
    EXPECT_EQ(At(0).FState, kHunterWandering) << "map " << map << " flag " << flag;
    qel_NowTime += 5000;
  }
}

// After a release a monster waits 10 s before it engages again; with the
// advanced life skill's flag set (as on the hunting grounds) 300 ms.
TEST_F(Hunters, TheLifeSkillFlagShortensThePauseBetweenEngagements) {
  SkillFlag skill;
  ServiceSlot<TRoleSkillService> skillSlot{qel_RoleSkillService, &skill};
  for (const bool flag : {false, true}) {
    skill.active = flag;
    Load({Entry(30, 50, 50)});  // (1000, 1000): on the own man
    Tqel_Hunter& h = At(0);
    hunters.ResetAll();  // message 51's reset: the pause counts from now
    Sent();
    const uint32_t pause = flag ? 300 : 10000;
    Frames(pause - 100);
    EXPECT_TRUE(Sent().empty()) << "flag " << flag;
    EXPECT_NE(h.FState, kHunterEngaged);
    // Once the rest is over it sets out and engages at its next test.
    Frames(2000 + 1200);
    EXPECT_EQ(h.FState, kHunterEngaged) << "flag " << flag;
    EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{130, 0}})) << "flag " << flag;
    qel_NowTime += 20000;
  }
}

// A walk's end does not start a new rest: the rest counts from the time the
// monster set out, so after a walk longer than its rest it sets out again
// on the next frame. Only a walk with nowhere to go (its target its own
// point, as in scene kinds that pick no target) rests anew.
TEST_F(Hunters, ARestCountsFromTheWalksStartUnlessTheWalkHadNowhereToGo) {
  Load({Entry(1, 90, 50)});  // (1800, 1000): 800 px from the own man
  Tqel_Hunter& h = At(0);
  const uint32_t rest = static_cast<uint32_t>(h.FRestTime);
  Frames(rest + 40);
  ASSERT_EQ(h.FState, kHunterWandering);
  const uint32_t setOut = h.FStateTime;
  ASSERT_NE(std::make_pair(h.FTargetX, h.FTargetY), std::make_pair(h.FX, h.FY));
  // Walk until it stands; the walk is at most 220 px a side at 200 px in 2 s.
  for (int i = 0; i < 400 && h.FState == kHunterWandering; ++i) Frames(20);
  ASSERT_EQ(h.FState, kHunterIdle);
  const uint32_t arrived = qel_NowTime;
  EXPECT_EQ(h.FStateTime, setOut);
  while (qel_NowTime - setOut <= rest) Frames(20);
  if (arrived - setOut <= rest) {
    EXPECT_EQ(h.FState, kHunterWandering) << "rest from the set-out";
  }
  Frames(20);
  EXPECT_EQ(h.FState, kHunterWandering) << "walked " << arrived - setOut << " ms, rest " << rest;

  // Scene kind 6 picks no target: the walk ends where it began and rests.
  hunterScene.kind = 6;
  Load({Entry(1, 90, 50)});
  Tqel_Hunter& still = At(0);
  const uint32_t start = qel_NowTime;
  Frames(static_cast<uint32_t>(still.FRestTime) + 40);
  ASSERT_EQ(still.FState, kHunterIdle);
  const uint32_t restedFrom = still.FStateTime;
  EXPECT_GT(restedFrom, start);
  Frames(static_cast<uint32_t>(still.FRestTime) - 40);
  EXPECT_EQ(still.FState, kHunterIdle);
  EXPECT_EQ(still.FStateTime, restedFrom);
}

TEST_F(Hunters, EntriesBecomeMonstersShownInTheirHours) {
  const struct {
    uint8_t from, to, hour;
    bool shown;
  } cases[] = {{255, 0, 3, true}, {5, 5, 5, true},   {5, 5, 6, false}, {3, 6, 6, true},
               {3, 6, 7, false},  {10, 1, 11, true}, {10, 1, 0, true}, {10, 1, 5, false}};
  for (const auto& c : cases) {
    hunterScene.hour = c.hour;
    Load({Entry(30, 50, 50, c.from, c.to)});
    EXPECT_EQ(At(0).FVisible, c.shown) << int(c.from) << ".." << int(c.to) << " at " << int(c.hour);
  }
  // Numbers are entry indexes; points are cells of 20 pixels here.
  Load({Entry(30, 50, 50), Entry(31, 10, 12)});
  EXPECT_EQ(hunters.FCount, 2);
  EXPECT_EQ(At(1).FNpcNo, 1);
  EXPECT_EQ(At(1).FEventNo, 31);
  EXPECT_EQ(At(1).FX, 200);
  EXPECT_EQ(At(1).FHomeY, 240);
  EXPECT_EQ(hunters.IndexOf(1), 1);
  EXPECT_EQ(hunters.IndexOf(7), -1);
  EXPECT_EQ(hunters.GetAt(2), nullptr) << "the slot FCount";
  EXPECT_EQ(hunters.GetAt(-1), nullptr);
}

// A map's monster file may hold points at the ends of the range: such a
// monster stays where it was put, never wanders across the range, and never
// engages the own man far away.
TEST_F(Hunters, MonstersAtTheEndsOfTheRangeStayThere) {
  auto record = [](uint32_t x) {
    return Bytes()
        .u16(30)
        .u16(300)
        .u8(4)
        .raw("wolf" + std::string(16, '\0'))
        .u32(x)
        .u32(50)
        .u8(0)
        .u8(0)
        .raw(std::string("\0\0\0\xFF\0", 5) + std::string("\0\0\0\xFF\0", 5))
        .s;
  };
  const std::string file = Bytes().u32(2).s + record(0x80000000u) + record(0x7FFFFFFFu);
  std::string note;
  Load(ReadMonsterEntryList(file, note));
  ASSERT_EQ(hunters.FCount, 2);
  const int32_t ends[] = {std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()};
  for (int32_t i = 0; i < 2; ++i) ASSERT_EQ(At(i).FX, ends[i]);
  Frames(30000);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(At(i).FX, ends[i]);
    EXPECT_EQ(At(i).FY, 1000);
    EXPECT_EQ(At(i).FState, kHunterIdle);
  }
  EXPECT_TRUE(Sent().empty());
}

// The boat the own role is on, as the monsters ask the boat list for it.
class BoatStateSea : public TSeaService {
 public:
  int32_t state = 0;
  int32_t OwnBoatState() const override { return state; }
};

// Aboard a boat in state 7 no monster engages; in any other state, or off
// the boat, they do as on land.
TEST_F(Hunters, ABoatInStateSevenKeepsTheMonstersFromEngaging) {
  BoatStateSea sea;
  ServiceSlot<TSeaService> seaSlot{qel_SeaService, &sea};
  role.FBoatId = 5;
  sea.state = 7;
  Load({Entry(30, 50, 50)});  // (1000, 1000): on the own man
  Frames(15000);
  EXPECT_NE(At(0).FState, kHunterEngaged);
  EXPECT_TRUE(Sent().empty());
  sea.state = 1;
  Frames(3000);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{130, 0}}));
}

// The control bar's event scene as the monsters ask it.
class EventSceneBar : public TControlBarState {
 public:
  bool eventScene = true;
  bool InEventScene() const override { return eventScene; }
};

// Loaded in the event scene, a monster wears one of the scene's figures
// 10664..10667; the scene's own monsters 55001..55004 keep theirs; outside
// the event scene nobody changes.
TEST_F(Hunters, InTheEventSceneTheMonstersTakeTheScenesFigures) {
  EventSceneBar bar;
  ServiceSlot<TControlBarState> barSlot{qel_ControlBarState, &bar};
  std::vector<TMonsterEntry> entries;
  for (int i = 0; i < 8; ++i) entries.push_back(Entry(30, 10 + i, 10));
  entries[7].Code = 55002;
  Load(entries);
  std::set<uint16_t> figures;
  for (int i = 0; i < 7; ++i) {
    EXPECT_GE(At(i).FSprite2, 10664);
    EXPECT_LE(At(i).FSprite2, 10667);
    figures.insert(At(i).FSprite2);
  }
  EXPECT_GT(figures.size(), 1u) << "a random one of the four";
  EXPECT_EQ(At(7).FSprite2, At(7).FSprite);
  bar.eventScene = false;
  Load(entries);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(At(i).FSprite2, At(i).FSprite);
}

// In the element scene of the event scene a monster is drawn with the
// scene's figure it took at load; one of the scene's own keeps its figure,
// and so does every monster outside the event scene.
TEST_F(Hunters, InTheEventSceneTheMonstersAreDrawnWithTheScenesFigures) {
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
  // Pixels of the event scene's figures in the frame.
  const auto eventFigurePixels = [&] {
    int n = 0;
    for (size_t i = 0; i < size; ++i)
      for (int32_t s = 10664; s <= 10667; ++s)
        n += qel_FrameBuffer.FPixels[i] == sampledata::OverlaySpriteColour(s);
    return n;
  };
  EventSceneBar bar;
  ServiceSlot<TControlBarState> barSlot{qel_ControlBarState, &bar};
  hunterScene.kind = 1;
  std::vector<TMonsterEntry> entries{Entry(30, 10, 10)};  // (200, 200)
  for (const auto& [eventScene, code, drawn] :
       {std::tuple{true, uint16_t{300}, true}, std::tuple{true, uint16_t{55002}, false},
        std::tuple{false, uint16_t{300}, false}}) {
    bar.eventScene = eventScene;
    entries[0].Code = code;
    Load(entries);
    std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
    At(0).Draw(0, 0);
    if (drawn) {
      const int32_t figure = At(0).FSprite2;
      int own = 0;
      for (size_t i = 0; i < size; ++i)
        own += qel_FrameBuffer.FPixels[i] == sampledata::OverlaySpriteColour(figure);
      EXPECT_GT(own, 100) << "the figure " << figure << " it took at load";
      EXPECT_EQ(eventFigurePixels(), own);
    } else {
      EXPECT_EQ(eventFigurePixels(), 0) << code << " event scene " << eventScene;
    }
  }
  // On the world map the event scene's figures are not used.
  bar.eventScene = true;
  entries[0].Code = 300;
  Load(entries);
  hunterScene.kind = 0;
  std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
  At(0).Draw(0, 0);
  EXPECT_EQ(eventFigurePixels(), 0);
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
}

TEST_F(Hunters, AnUnansweredEngagementEndsAfterFourSecondsAndAResetPausesTenSeconds) {
  Load({Entry(30, 50, 50)});  // (1000, 1000): on the own man
  Tqel_Hunter& h = At(0);
  h.FAggroTime = qel_NowTime;
  Frames(9000);
  EXPECT_TRUE(Sent().empty()) << "ten seconds of peace after its birth";
  Frames(3000);
  EXPECT_EQ(h.FState, kHunterEngaged);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{130, 0}}));
  const uint32_t engagedAt = h.FStateTime;
  while (qel_NowTime - engagedAt <= 4000) Frames(20);
  EXPECT_EQ(h.FState, kHunterIdle) << "no answer: idle again";
  // Message 51's reset counts as a release: no engagement for 10 s.
  hunters.ResetAll();
  Sent();
  Frames(9800);
  EXPECT_TRUE(Sent().empty());
  Frames(3000);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{130, 0}}));
  // A merchant figure engages without a word to the server; a map object
  // that may not trigger stops the engagement.
  hunterScene.triggers = false;
  Frames(20000);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Hunters, AChaseEndsWhenTheOwnManRunsAndTheGiveUpRepeatsUntilAnswered) {
  Load({Entry(30, 50, 50)});
  Tqel_Hunter& h = At(0);
  Own().SetX(1300);
  Dispatch162(Bytes().u16(0).u16(9).s);  // 9: no such monster
  ASSERT_EQ(h.FState, kHunterChasing);
  EXPECT_EQ(h.FTarget, &Own());
  EXPECT_EQ(h.FFrameDelay, 90);
  Frames(600);
  EXPECT_GT(h.FX, 1000) << "it runs after him";
  // He is 801 px away: the monster gives up and says so every 4 s.
  Own().SetX(h.FX + 801);
  Frames(20);
  EXPECT_EQ(h.FState, kHunterGivenUp);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{131, 0}}));
  Frames(4020);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{131, 0}}));
  // The server's kind 3 (and a short last record, dropped) brings it to rest.
  Dispatch161(Bytes().u16(0).u8(3).u32(0).u16(0).u8(2).s);
  EXPECT_EQ(h.FState, kHunterIdle);
  EXPECT_EQ(h.FTarget, nullptr);
  Frames(4020);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Hunters, ACatchRunsTheEventAndSendsTheOtherChasersHome) {
  Load({Entry(30, 50, 50), Entry(31, 55, 50), Entry(31, 45, 50)});
  Own().SetX(1030);
  Dispatch162(Bytes().u16(1).u16(2).s);
  At(1).FX = 1080;
  At(2).FX = 950;
  Sent();
  Dispatch162(Bytes().u16(0).s);
  Frames(20);
  EXPECT_EQ(At(0).FState, kHunterCaught);
  EXPECT_EQ(hunters.FCaughtNo, 0);
  EXPECT_EQ(hunterScene.events, (std::vector<int32_t>{30}));
  for (int i : {1, 2}) {
    EXPECT_EQ(At(i).FState, kHunterGivenUp) << i;
    EXPECT_EQ(At(i).FX, At(i).FHomeX) << i;
  }
  const auto sent = Sent();
  EXPECT_EQ(sent.size(), 2u);
  // After 4 s the catcher gives up too, until the server answers.
  Frames(4020);
  EXPECT_EQ(At(0).FState, kHunterGivenUp);
}

TEST_F(Hunters, TheLeashAndAManWhoLeavesTheView) {
  Load({Entry(30, 50, 50)});
  Tqel_Hunter& h = At(0);
  Dispatch162(Bytes().u16(0).s);
  Sent();
  h.FX = h.FStartX = h.FTargetX = h.FHomeX + 601;  // past its leash (600 in element scenes)
  Own().SetX(h.FX + 200);
  Frames(20);
  EXPECT_EQ(h.FState, kHunterGivenUp);
  // Another man is chased; he leaves the view and the monster forgets him.
  Tqel_Man& other = Add(77, 1100, 1000);
  Dispatch161(Bytes().u16(0).u8(1).u32(77).s);
  ASSERT_EQ(h.FTarget, &other);
  EXPECT_NE(h.FAggroTime, qel_NowTime) << "only the own man's chase stamps the pause";
  mans->RemoveMan(77);
  Frames(20);
  EXPECT_EQ(h.FTarget, nullptr);
  EXPECT_EQ(h.FState, kHunterIdle);
  // Kind 1 for a man not in view changes nothing.
  Dispatch161(Bytes().u16(0).u8(1).u32(78).s);
  EXPECT_EQ(h.FState, kHunterIdle);
}

TEST_F(Hunters, ChasersInOneTickFindTheSamePathsAsAloneOnAWalledScene) {
  // The walls a tick's chasers read are kept for the rest of the tick. Each
  // chaser, at a turn, must aim where it aims when it searches alone:
  // around scattered walls, near the map's corner (windows reaching past
  // it), and after a man far down the map whose windows lie outside the
  // kept cells. Element scenes (20-px cells) and the world map (16-px).
  std::mt19937 random(7);
  for (auto& row : sceneView.cells.rows)
    for (char& cell : row) cell = random() % 100 < 12 ? '#' : '.';
  drawer.world.rows.assign(300, std::string(300, '.'));
  for (auto& row : drawer.world.rows)
    for (char& cell : row) cell = random() % 100 < 12 ? '#' : '.';
  Tqel_Man& far = Add(77, 1000, 3700);
  for (const uint8_t kind : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(kind));
    hunterScene.kind = kind;
    Own().SetX(1000);
    Own().SetY(1000);
    std::vector<TMonsterEntry> entries;
    for (uint16_t i = 0; i < 40; ++i) entries.push_back(Entry(i, 1, 1));
    Load(entries);
    struct Start {
      int32_t x, y;
      Tqel_Man* man;
    };
    std::vector<Start> starts;
    for (int i = 0; i < 40; ++i) {
      Tqel_Man* man = i < 30 ? &Own() : &far;
      if (i >= 25 && i < 30) {
        // The own man stands near the corner for these.
        Own().SetX(150);
        Own().SetY(150);
      }
      const double a = i * 0.9, d = 100 + (i * 37) % 600;
      int32_t x = man->GetX() + static_cast<int32_t>(std::cos(a) * d);
      int32_t y = man->GetY() + static_cast<int32_t>(std::sin(a) * d);
      starts.push_back({std::max(x, 30), std::max(y, 30), man});
    }
    Own().SetX(1000);
    Own().SetY(1000);
    const auto place = [&](int i) {
      Tqel_Hunter& h = At(i);
      const Start& s = starts[static_cast<size_t>(i)];
      h.FX = h.FStartX = h.FTargetX = h.FHomeX = s.x;
      h.FY = h.FStartY = h.FTargetY = h.FHomeY = s.y;
      h.FVisible = true;
      h.FState = kHunterChasing;
      h.FTarget = s.man;
      h.FTargetId = s.man->FRoleID;
    };
    // Alone: each chaser searches outside a tick, with the own man where its
    // group had him.
    std::vector<std::pair<int32_t, int32_t>> alone;
    for (int i = 0; i < 40; ++i) {
      const bool corner = i >= 25 && i < 30;
      Own().SetX(corner ? 150 : 1000);
      Own().SetY(corner ? 150 : 1000);
      place(i);
      At(i).ChaseStep();
      alone.emplace_back(At(i).FTargetX, At(i).FTargetY);
    }
    // Together, in ticks of at most ten searches each: the corner group in
    // its own tick.
    const std::vector<std::vector<int>> groups = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                                  {20, 21, 22, 23, 24, 30, 31, 32, 33, 34},
                                                  {35, 36, 37, 38, 39},
                                                  {25, 26, 27, 28, 29}};
    int moved = 0;
    for (const std::vector<int>& group : groups) {
      const bool corner = group[0] == 25;
      Own().SetX(corner ? 150 : 1000);
      Own().SetY(corner ? 150 : 1000);
      for (int i = 0; i < 40; ++i) {
        place(i);
        At(i).FVisible = std::find(group.begin(), group.end(), i) != group.end();
      }
      qel_NowTime += 20;
      hunters.Tick();
      for (int i : group) {
        EXPECT_EQ(std::make_pair(At(i).FTargetX, At(i).FTargetY), alone[static_cast<size_t>(i)])
            << "chaser " << i;
        moved += alone[static_cast<size_t>(i)] !=
                 std::make_pair(starts[static_cast<size_t>(i)].x, starts[static_cast<size_t>(i)].y);
      }
    }
    EXPECT_GT(moved, 20) << "most chasers found a way";
  }
}

TEST_F(Hunters, KeptWallsAreReadAgainForAnotherMapDrawerOrLoad) {
  // The walls read in one frame serve the next ones; those of another map
  // (the own man's map changes, another map drawer, the monsters loaded
  // anew) are read again. Each step walls the map afresh, and the chasers
  // of a tick must aim where each aims searching alone.
  hunterScene.kind = 0;
  walkfixture::FakeDrawer second;
  std::mt19937 random(5);
  const auto wallUp = [&](walkfixture::FakeDrawer& d) {
    d.world.rows.assign(150, std::string(150, '.'));
    for (auto& row : d.world.rows)
      for (char& cell : row) cell = random() % 100 < 15 ? '#' : '.';
  };
  std::vector<TMonsterEntry> entries;
  for (uint16_t i = 0; i < 10; ++i) entries.push_back(Entry(i, 1, 1));
  Load(entries);
  using Aims = std::vector<std::pair<int32_t, int32_t>>;
  const auto place = [&](int i) {
    Tqel_Hunter& h = At(i);
    h.FX = h.FStartX = h.FTargetX = h.FHomeX =
        1000 + static_cast<int32_t>(std::cos(i * 0.63) * (150 + 25 * i));
    h.FY = h.FStartY = h.FTargetY = h.FHomeY =
        1000 + static_cast<int32_t>(std::sin(i * 0.63) * (150 + 25 * i));
    h.FVisible = true;
    h.FState = kHunterChasing;
    h.FTarget = &Own();
    h.FTargetId = Own().FRoleID;
  };
  const auto aimsAlone = [&] {
    Aims aims;
    for (int i = 0; i < 10; ++i) {
      place(i);
      At(i).ChaseStep();
      aims.emplace_back(At(i).FTargetX, At(i).FTargetY);
    }
    return aims;
  };
  const auto aimsInATick = [&] {
    for (int i = 0; i < 10; ++i) place(i);
    qel_NowTime += 20;
    hunters.Tick();
    Aims aims;
    for (int i = 0; i < 10; ++i) aims.emplace_back(At(i).FTargetX, At(i).FTargetY);
    return aims;
  };
  wallUp(drawer);
  Aims before = aimsAlone();
  EXPECT_EQ(aimsInATick(), before);
  EXPECT_EQ(aimsInATick(), before) << "the next frame, from the kept walls";
  const auto step = [&](const char* what, auto change) {
    change();
    const Aims alone = aimsAlone();
    EXPECT_NE(alone, before) << what << ": the new walls change some aims";
    EXPECT_EQ(aimsInATick(), alone) << what;
    before = alone;
  };
  step("another map", [&] {
    wallUp(drawer);
    Own().NowMap = 3301;
  });
  step("the monsters loaded anew", [&] {
    wallUp(drawer);
    Load(entries);
  });
  step("another map drawer", [&] {
    wallUp(second);
    qel_MapDrawer = &second;
  });
  qel_MapDrawer = &drawer;
}

TEST_F(Hunters, AtMostTenChasersSearchATickAndTheOthersTheNext) {
  // Twelve chasers reach a turn in the same frame: ten search at once, the
  // other two stand at their turn for one more frame and search then.
  std::vector<TMonsterEntry> entries;
  for (uint16_t i = 0; i < 12; ++i) entries.push_back(Entry(i, 1, 1));
  Load(entries);
  for (int i = 0; i < 12; ++i) {
    Tqel_Hunter& h = At(i);
    h.FX = h.FStartX = h.FTargetX = h.FHomeX = 1300 + 20 * i;
    h.FY = h.FStartY = h.FTargetY = h.FHomeY = 1250;
    h.FVisible = true;
    h.FState = kHunterChasing;
    h.FTarget = &Own();
    h.FTargetId = Own().FRoleID;
  }
  const auto searched = [&] {
    int n = 0;
    for (int i = 0; i < 12; ++i)
      n += At(i).FTargetX != At(i).FStartX || At(i).FTargetY != At(i).FStartY;
    return n;
  };
  qel_NowTime += 20;
  hunters.Tick();
  EXPECT_EQ(searched(), 10);
  EXPECT_EQ(At(11).FTargetX, At(11).FX) << "the last one waits at its turn";
  qel_NowTime += 20;
  hunters.Tick();
  EXPECT_EQ(searched(), 12);
}

TEST_F(Hunters, TheResetBringsGoneMonstersHomeAndKeepsStunnedOnes) {
  Load({Entry(30, 50, 50), Entry(30, 60, 50)});
  Dispatch161(Bytes().u16(0).u8(0).u32(0).u16(1).u8(2).u32(0).s);
  EXPECT_EQ(At(0).FState, kHunterGone);
  EXPECT_FALSE(At(0).FVisible);
  EXPECT_EQ(At(1).FState, kHunterStunned);
  At(0).FX = 5;
  hunters.ResetAll();
  EXPECT_EQ(At(0).FState, kHunterIdle);
  EXPECT_TRUE(At(0).FVisible);
  EXPECT_EQ(At(0).FX, 1000);
  EXPECT_EQ(At(1).FState, kHunterStunned);
  // Kind 4 puts a wanderer back at home.
  At(0).FX = 1100;
  Dispatch161(Bytes().u16(0).u8(4).u32(0).s);
  EXPECT_EQ(At(0).FX, 1000);
  EXPECT_EQ(At(0).FState, kHunterIdle);
}

TEST_F(Hunters, AStunnedMonsterShowsCirclingStars) {
  Load({Entry(30, 10, 10)});  // (200, 200)
  ASSERT_NE(qel_FrameBuffer.FPixels, nullptr);
  const size_t size = static_cast<size_t>(qel_FrameBuffer.FWidth) * qel_FrameBuffer.FHeight;
  const std::vector<uint16_t> kept(qel_FrameBuffer.FPixels, qel_FrameBuffer.FPixels + size);
  std::fill_n(qel_FrameBuffer.FPixels, size, uint16_t{0});
  const int w = qel_FrameBuffer.FWidth;
  const auto stars = [&] {
    int n = 0;
    for (size_t i = 0; i < size; ++i) n += qel_FrameBuffer.FPixels[i] == 0xFFE0;
    return n;
  };
  At(0).DrawStun(0, 0);
  EXPECT_EQ(stars(), 0) << "not stunned";
  Dispatch161(Bytes().u16(0).u8(2).u32(0).s);
  At(0).DrawStun(0, 0);
  EXPECT_GT(stars(), 20);
  // Everything lies in (176, 50)..(236, 95) in an element scene.
  int outside = 0;
  for (size_t i = 0; i < size; ++i) {
    const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
    if (qel_FrameBuffer.FPixels[i] != 0) outside += !(x >= 176 && x < 236 && y >= 50 && y < 95);
  }
  EXPECT_EQ(outside, 0);
  std::copy(kept.begin(), kept.end(), qel_FrameBuffer.FPixels);
  // A gone monster is not in the draw list.
  Dispatch161(Bytes().u16(0).u8(0).u32(0).s);
  mapCtrl.ClearDrawList();
  hunters.AddToDrawList(0, 0);
  EXPECT_EQ(mapCtrl.FDrawCount, 0);
}

}  // namespace

namespace {

// A world map whose water lies east of x = 1100.
class ShoreDrawer : public walkfixture::FakeDrawer {
 public:
  bool IsWaterAt(int32_t x, int32_t) const override { return x >= 1100; }
};

}  // namespace

TEST_F(Hunters, TheWaterStopsTheMonstersOfTheWaterTestOnly) {
  // Each monster wanders for a minute from a home on the shore, 50 pixels
  // from the water, the own man far away. Those of the water test never set
  // foot on the water; the others go by the walk cells, all open here, and
  // wade in.
  hunterScene.kind = 0;
  ShoreDrawer shore;
  shore.world.rows.assign(150, std::string(150, '.'));
  qel_MapDrawer = &shore;
  Own().SetY(3000);
  const struct {
    uint16_t code;
    bool waterTest;
  } cases[] = {{50012, true}, {50016, true}, {50020, true}, {300, false}, {50021, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    TMonsterEntry e = Entry(0, 1, 1);
    e.Code = c.code;
    Load({e});
    Tqel_Hunter& h = At(0);
    h.FX = h.FStartX = h.FTargetX = h.FHomeX = 1050;
    h.FY = h.FStartY = h.FTargetY = h.FHomeY = 1000;
    h.FVisible = true;
    h.FState = kHunterIdle;
    std::set<std::pair<int32_t, int32_t>> visited;
    bool wet = false;
    for (int t = 0; t < 60000; t += 20) {
      Frames(20);
      visited.emplace(h.FX, h.FY);
      wet = wet || h.FX >= 1100;
    }
    EXPECT_GT(visited.size(), 20u) << "it wandered";
    EXPECT_EQ(wet, !c.waterTest);
  }
  qel_MapDrawer = &drawer;
}
