// The scene's game modes on the sample town: the effects that start games,
// the game table's creation and routing with recording games, and the game
// end with its results, texts, follow-ups and the 10-second rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/events/event_test_fixture.h"
#include "scene/games/game_table.h"
#include "scene/games/games_test_fakes.h"
#include "tests/support/gbk.h"
#include "world/lists/player_list.h"
#include "world/rules/rules_host.h"

namespace {

using eventtest::EventFixture;
using gamestest::Calls;
using gamestest::LastGame;
using gamestest::RecordingGameHost;
using testsupport::Gbk;

// The requests a game start and end send, as the server reads them.
const std::string kAnnounce("\x8a\x0f", 2);
const std::string kEndNotice("\x8a\x13", 2);
const std::string kBusyOn("\x24\x05\x02", 3);
const std::string kBusyOff("\x24\x05\x01", 3);

class GameModes : public EventFixture {
 public:
  void SetUp() override {
    EventFixture::SetUp();
    StandAt(10, 10);
    gamestest::InstallRecordingGames(true);
    auto h = std::make_unique<RecordingGameHost>();
    host = h.get();
    scene->FGameHost = std::move(h);
    savedArtName = RulesWorld().ArtName;
    RulesWorld().ArtName = [](int32_t art) {
      return art == 3202 ? Gbk("血刀刀法") : Gbk("武功") + std::to_string(art);
    };
    qel_GameResult = 0;
    townKind = scene->FSceneKind;
  }
  void TearDown() override {
    RulesWorld().ArtName = savedArtName;
    scene->FreeGameObject();
    gamestest::InstallRecordingGames(false);
    EventFixture::TearDown();
  }
  void SetSect(uint16_t sect) { Own().Player()->FFactionId = sect; }
  void SetArt(uint16_t art, uint16_t level) { qel_Role1->FKongfu[0] = KongfuSlot{0, level, 0, art}; }
  // An effect of type 18 or 26 with a selector and its two follow-ups.
  TPelk_Effect& AddGameEffect(uint8_t type, int32_t selector, int32_t win = -1, int32_t lose = -1) {
    TPelk_Effect& e = scene->AddEffect(nullptr);
    e.FType = type;
    e.FValueA = selector;
    e.FWar.FWarNext1 = win;
    e.FWar.FWarNext2 = lose;
    return e;
  }
  void Frame() {
    Logged([&] { scene->Tick(); });
  }
  // Runs the head effect, then ends its game with a result some time later.
  void PlayAndEnd(int32_t result, uint32_t afterMs) {
    Frame();
    Sent();
    notices.lines.clear();
    qel_NowTime += afterMs;
    qel_GameResult = result;
    Logged([&] { scene->EndMiniGame(); });
  }
  RecordingGameHost* host = nullptr;
  std::function<std::string(int32_t)> savedArtName;
  uint8_t townKind = 0;  // the town is an element scene
};

// --- starting from an effect

TEST_F(GameModes, SelectorsStartTheirGamesOrRefuseWithTheirNotices) {
  struct Case {
    uint8_t type;
    int32_t selector;
    uint16_t sect, art, level;
    int32_t game;          // 0: refused
    const char* notice;    // the refusal, UTF-8
  };
  const Case cases[] = {
      {26, 5, 10, 0, 0, 4, nullptr},
      {18, 5, 10, 0, 0, 0, "你不是恒山派或华山派或血刀门或峨嵋派或武当派或星宿派或灵鹫宫弟子"},
      {18, 5, 11, 1103, 3, 4, nullptr},
      {18, 5, 11, 0, 0, 0, "你没有武功1103武功"},
      {26, 4, 36, 0, 0, 2, nullptr},
      {26, 4, 10, 0, 0, 0, "你不是恒山派或灵鹫宫或古墓派弟子"},
      {26, 7, 32, 3202, 45, 6, nullptr},
      {26, 7, 32, 3202, 0, 6, nullptr},
      {26, 7, 32, 3202, 39, 0, "血刀刀法等级不足"},
      {26, 7, 32, 3202, 60, 0, "血刀刀法等级不符"},
      {26, 7, 32, 0, 0, 0, "你没有血刀刀法武功"},
      {26, 8, 12, 0, 0, 0, "你不是星宿派弟子"},
      {26, 0, 10, 0, 0, 1, nullptr},
      {26, 10, 10, 0, 0, 9, nullptr},
      {26, 60, 10, 0, 0, 60, nullptr},
      {26, 1, 10, 0, 0, 0, nullptr},
      {26, 40, 10, 0, 0, 0, nullptr},
      {26, 61, 10, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.selector));
    scene->FreeGameObject();
    scene->FSceneKind = kSceneKindWorld;
    scene->FGameNo = 0;
    SetSect(c.sect);
    qel_Role1->FKongfu[0] = KongfuSlot{};
    if (c.art) SetArt(c.art, c.level);
    notices.lines.clear();
    Sent();
    AddGameEffect(c.type, c.selector);
    Frame();
    if (c.game == 0) {
      EXPECT_EQ(scene->FEffectCount, 0);
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(scene->FSceneKind, kSceneKindWorld);
      if (c.notice)
        EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk(c.notice)});
      else
        EXPECT_TRUE(notices.lines.empty());
      continue;
    }
    EXPECT_EQ(scene->FGameNo, c.game);
    EXPECT_EQ(scene->FSceneKind, kSceneKindGame);
    EXPECT_EQ(scene->FEffectCount, 1);  // the head waits for the game
    EXPECT_TRUE(scene->FEffectBusy);
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], kBusyOn);
    scene->ClearEffects();
  }
}

TEST_F(GameModes, AStaffCharacterIsRefusedEveryGameSilently) {
  qel_Role1->FRoleId = 7;  // inside the staff range
  AddGameEffect(26, 0);
  Frame();
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(notices.lines.empty());
}

// --- the game table

TEST_F(GameModes, StartsMakeTheTablesObjectAndAnnounceAllButTheServersGames) {
  struct Case {
    int32_t n;
    bool announced;
    const char* made;  // null: no object
  };
  const Case cases[] = {
      {1, true, "make TPelk_DrinkWine(1,150)"},  {46, true, "make THitLight(0,1)"},
      {57, true, "make THobb_TrainShark(0,0)"}, {36, false, "make TB_GoGame(0,0)"},
      {49, false, "make TPoison(0,0)"},         {50, false, "make TMorv_Jigsaw(1,0)"},
      {55, false, "make THobb_ChessMJ(10,0)"},  {62, false, "make TPelk_DrinkWine(1,150)"},
      {14, true, "make TLorn_CatchManHandle(0,0)"}, {60, true, "make TLorn_CatchManHandle(4,0)"},
      {10, true, nullptr},                      {41, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    scene->FreeGameObject();
    scene->FSceneKind = kSceneKindWorld;
    Sent();
    Calls().clear();
    scene->StartMiniGame(c.n);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(!sent.empty() && sent[0] == kAnnounce, c.announced);
    EXPECT_EQ(scene->FSceneKind, kSceneKindGame);
    EXPECT_EQ(scene->FSavedKind, kSceneKindWorld);
    EXPECT_EQ(host->chatMode, 1);
    ASSERT_GE(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0], "hide HUD");
    EXPECT_EQ(Calls()[2], "focus chat");
    const bool made = std::find(Calls().begin(), Calls().end(), c.made ? c.made : "") != Calls().end();
    EXPECT_EQ(made, c.made != nullptr);
    EXPECT_EQ(scene->FGame != nullptr, c.made != nullptr);
  }
}

TEST_F(GameModes, TheQuizAsksTheServerAndKeepsTheSceneKind) {
  scene->StartMiniGame(17);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kAnnounce, std::string("\x94\x0d", 2)}));
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(Calls().front(), "hide HUD");
}

TEST_F(GameModes, NumbersOutsideTheTableStartNothing) {
  for (int32_t n : {0, 65, -3}) {
    Logged([&] { scene->StartMiniGame(n); });
    EXPECT_EQ(scene->FSceneKind, townKind);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Calls().empty());
  }
}

TEST_F(GameModes, TheBirdAndPaperLevelsFollowTheOwnArts) {
  struct Case {
    int32_t n;
    uint16_t art, level;
    const char* made;
    size_t birds;
  };
  const Case cases[] = {
      {5, 2503, 20, "make TBird(1,0)", 9},     {5, 2503, 21, "make TBird(2,0)", 18},
      {5, 2503, 70, "make TBird(3,0)", 27},    {5, 2503, 300, "make TBird(4,0)", 36},
      {5, 2503, 301, "make TBird(2,0)", 18},   {5, 0, 0, "make TBird(2,0)", 18},
      {25, 2503, 300, "make TBird(5,0)", 15},  {6, 3202, 49, "make TMorv_Paper(10,0)", 0},
      {6, 3202, 90, "make TMorv_Paper(10,0)", 0}, {6, 3202, 45, "make TMorv_Paper(6,0)", 0},
      {6, 3202, 39, "make TMorv_Paper(10,0)", 0}, {6, 0, 0, "make TMorv_Paper(1,0)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.level));
    scene->FreeGameObject();
    scene->FSceneKind = kSceneKindWorld;
    qel_Role1->FKongfu[0] = KongfuSlot{};
    if (c.art) SetArt(c.art, c.level);
    Calls().clear();
    scene->StartMiniGame(c.n);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), c.made), Calls().end());
    EXPECT_EQ(scene->FBirdList.size(), c.birds);
  }
}

TEST_F(GameModes, InputGoesToTheRunningGameByItsRow) {
  struct Case {
    int32_t n;
    int button;
    uint16_t shift;
    std::vector<std::string> calls;
  };
  // Presses at (300, 200): the game point is (226, 196).
  const Case cases[] = {
      {1, 0, 0, {"Press", "default press(300,200)"}},
      {2, 0, 0, {"Aim(226,196)", "default press(300,200)"}},
      {7, 0, 0, {"PressAt(226,196)", "default press(300,200)"}},
      {9, 0, 0, {"Grab(300,200)", "default press(300,200)"}},
      {16, 0, 0, {"Mouse(300,200)0", "default press(300,200)"}},
      {21, 0, 1, {"MouseDown(0,1)(300,200)", "default press(300,200)"}},
      {3, 0, 0, {"default press(300,200)"}},
      {4, 1, 0, {"Jump2"}},
      {16, 1, 0, {"Mouse(300,200)1"}},
      {38, 1, 0, {"MouseDown(1,0)(300,200)"}},
      {57, 1, 0, {"MouseDown(1,0)(300,200)"}},
      {57, 0, 0, {"default press(300,200)"}},
      {2, 1, 0, {}},  // a right press in most games does nothing at all
      {2, 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " button " + std::to_string(c.button));
    scene->FreeGameObject();
    scene->FSceneKind = kSceneKindWorld;
    scene->StartMiniGame(c.n);
    Calls().clear();
    scene->GameMouseDown(c.button, c.shift, 300, 200);
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(GameModes, ThePressOnTheChatLineFocusesTheEditorUnlessCtrlIsHeld) {
  scene->StartMiniGame(1);
  Calls().clear();
  scene->GameMouseDown(0, 0, 281, 581);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Press", "focus chat"}));
  Calls().clear();
  scene->GameMouseDown(0, 4, 400, 590);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Press", "default press(400,590)"}));
  Calls().clear();
  host->barVisible = false;
  scene->GameMouseDown(0, 0, 400, 590);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Press", "default press(400,590)"}));
  Calls().clear();
  host->barVisible = true;
  scene->GameMouseDown(0, 0, 617, 590);  // the right edge is outside
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Press", "default press(617,590)"}));
}

TEST_F(GameModes, ReleasesMovesAndKeysFollowTheTable) {
  scene->StartMiniGame(5);
  Calls().clear();
  scene->GameMouseUp(0, 0, 300, 200);
  scene->GameMouseUp(1, 0, 300, 200);
  host->mouseX = 100;
  host->mouseY = 50;
  scene->TickGameMode();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ReleaseAt(226,196)", "TickBird(26,46)(152,192)"}));

  scene->StartMiniGame(9);
  LastGame()->needleHit = true;
  Calls().clear();
  scene->TickGameMode();
  scene->GameKeyDown(45, 7);
  scene->GameKeyDown(45, 3);
  scene->GameKeyDown(13, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Needle(105,47)", "Tick", "AddSpare",
                                               "editor key 13"}));

  scene->StartMiniGame(15);
  Calls().clear();
  scene->TickGameMode();  // the toad runs on its input alone
  scene->GameMouseMove(1, 10, 20);
  scene->GameKeyDown(65, 2);
  scene->GameKeyUp(65, 2);
  scene->GameKeyDown(8, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"MouseMove(1,10)(20,0)", "KeyDown(65,2)", "KeyUp(65,2)",
                                               "KeyDown(8,0)", "editor key 8"}));

  scene->StartMiniGame(7);
  Calls().clear();
  scene->DrawGameMode();
  scene->TickGameMode();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DrawMouse(26,46)", "TickMouse(26,46)"}));
}

TEST_F(GameModes, TablesKeepTheirObjectAndAnotherGameReplacesTheRunningOne) {
  scene->StartMiniGame(55);
  TSceneGame* table = scene->FGame.get();
  scene->StartMiniGame(55);
  EXPECT_EQ(scene->FGame.get(), table);
  EXPECT_EQ(scene->FSavedKind, townKind);
  Calls().clear();
  scene->StartMiniGame(1);
  EXPECT_EQ(Calls()[0], "free THobb_ChessMJ");
  EXPECT_EQ(scene->FSavedKind, townKind);
  // The ball is made once and set active at every start of its number.
  scene->StartMiniGame(20);
  TSceneGame* ball = scene->FGame.get();
  Calls().clear();
  scene->StartMiniGame(20);
  EXPECT_EQ(scene->FGame.get(), ball);
  EXPECT_EQ(Calls().back(), "Active");
}

TEST_F(GameModes, AGameThatEndsInsideItsTickIsFreedWhenTheTickReturns) {
  AddGameEffect(26, 11);
  Frame();
  ASSERT_NE(LastGame(), nullptr);
  LastGame()->onTick = [] { qel_SceneCtrl->EndMiniGame(); };
  Frame();  // the game-mode tick ends it; the sanitizer sees any use after free
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(scene->FEndedGame, nullptr);
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_EQ(scene->FEffectCount, 0);
}

// Every number of the game table that names a class gets that class from
// the areas of the client, never the stand-in that ends at once.
TEST_F(GameModes, EveryClassOfTheGameTableIsBuilt) {
  gamestest::InstallRecordingGames(false);
  ClientRegistry();
  for (int32_t n = 1; n <= 64; ++n) {
    const TGameRow row = GameRowOf(n);
    if (row.ClassName) {
      EXPECT_TRUE(MiniGameMakerOf(row.ClassName)) << n << " " << row.ClassName;
    }
  }
}

TEST_F(GameModes, AGameWithoutItsClassEndsAtItsFirstFrame) {
  gamestest::InstallRecordingGames(false);
  // The flapping fly with its maker taken away, as a class no area builds.
  const TMiniGameMaker flyMaker = MiniGameMakerOf("Tekto_FlapFly");
  SetMiniGameMaker("Tekto_FlapFly", {});
  AddGameEffect(26, 27, 3);
  const std::string log = Logged([&] { scene->Tick(); });  // started and ticked
  SetMiniGameMaker("Tekto_FlapFly", flyMaker);
  EXPECT_NE(log.find("not built"), std::string::npos);
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_EQ(scene->FEffectCount, 0);
  Frame();
  EXPECT_TRUE(notices.lines.empty());  // a failure, and the script has no failure event
}

// The games that run on their drawing alone get no tick; their stand-in
// ends at its first drawing.
TEST_F(GameModes, AGameWithoutItsClassAndWithoutATickEndsAtItsFirstDrawing) {
  gamestest::InstallRecordingGames(false);
  // The doll search with its maker taken away, as a class no area builds.
  const TMiniGameMaker dollMaker = MiniGameMakerOf("Tquov_FindDirtDollGame");
  SetMiniGameMaker("Tquov_FindDirtDollGame", {});
  AddGameEffect(26, 23, 3);
  Frame();
  ASSERT_NE(scene->FGame, nullptr);
  EXPECT_EQ(scene->FSceneKind, kSceneKindGame);
  const std::string log = Logged([&] { scene->DrawBackground(); });
  SetMiniGameMaker("Tquov_FindDirtDollGame", dollMaker);
  EXPECT_NE(log.find("not built"), std::string::npos);
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(GameModes, AnotherGameReplacingAnEffectsGameDropsThatEffect) {
  AddGameEffect(26, 11);
  Frame();
  ASSERT_EQ(scene->FEffectCount, 1);
  Logged([&] { scene->StartMiniGame(55); });
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(scene->FEffectBusy);
}

// The wine jar's duel still runs when the server moves the player to the
// cake stall: the change of map clears the queue, and the next game finds
// no effect of the first one to drop, which is no fault.
TEST_F(GameModes, AGameReplacingOneWhoseEffectWasClearedLogsNothing) {
  AddGameEffect(26, 11);
  Frame();
  ASSERT_NE(scene->FGame, nullptr);
  scene->ClearEffects();
  AddGameEffect(26, 11);
  EXPECT_EQ(Logged([&] { scene->StartMiniGame(55); }).find("effect queue"), std::string::npos);
  EXPECT_EQ(scene->FEffectCount, 1) << "the effect that waits behind is kept";
}

// --- the game end

TEST_F(GameModes, AServerJudgedWineGameSendsItsResultAndTheText) {
  AddGameEffect(18, 0);
  PlayAndEnd(1, 12000);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[0].size(), 8u);
  EXPECT_EQ(sent[0][0], 'n');
  EXPECT_EQ(sent[0].substr(5, 2), std::string("\x04\x01", 2));
  EXPECT_EQ(sent[1], kBusyOff);
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("基本内功熟练度加10，酒醉度加最大的一半")});
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_EQ(scene->FGameEndTime, qel_NowTime);
  EXPECT_EQ(scene->FSceneKind, townKind);
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "show HUD"), Calls().end());
}

// A game whose scene goes back to a battle keeps its result to itself: the
// scene controller tells the sender the scene kind.
TEST_F(GameModes, AGameThatReturnsToABattleSceneSendsNoResult) {
  scene->FSceneKind = kSceneKindBattle;
  AddGameEffect(18, 0);
  PlayAndEnd(1, 12000);
  EXPECT_EQ(scene->FSceneKind, kSceneKindBattle);
  const std::vector<std::string> sent = Sent();
  for (const std::string& b : sent) EXPECT_NE(b[0], 'n');
  EXPECT_FALSE(sent.empty()) << "the end request still goes";
  scene->FSceneKind = townKind;
}

TEST_F(GameModes, AScriptedGameRunsItsFollowUpAndAnnouncesTheEnd) {
  AddGameEffect(26, 0, 3, 6);  // win: event 3's notice
  PlayAndEnd(1, 12000);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();  // the follow-up's notice runs from the queue
  EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk("听说镇外的山上长满了草药。")});
}

TEST_F(GameModes, ResultsAndTextsByGame) {
  struct Case {
    int32_t selector;
    uint16_t sect;
    int32_t result;
    std::string kindValue;  // request 110's kind and value; empty: none sent
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {2, 10, 0, "", {}},  // game 3 is reported to the script only
      {4, 19, 4, std::string("\x01\x00", 2), {"能力太差尚待加强"}},
      {4, 19, 7, std::string("\x01\x03", 2), {"恒山身法熟练度加12"}},
      {8, 33, 200, std::string("\x05\x7f", 2), {"毒术熟练度加127"}},
      {8, 33, 5, std::string("\x05\x05", 2), {"毒术熟练度加5"}},
      {8, 33, 0, "", {"星宿弟子全部倒下被你打败，齐喊有够逊"}},
      {6, 25, 27, std::string("\x06\x1e", 2), {"天罗地网势熟练度加50"}},
      {6, 25, 8, std::string("\x06\x00", 2), {"古墓弟子为你感到惭愧"}},
      {12, 10, 4, std::string("\x0b\x04", 2), {"基本身法熟练度加4", "门派技能熟练度加50"}},
      {9, 10, 12, std::string("\x07\x09", 2), {"翻腾术熟练度加90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    SetSect(c.sect);
    qel_Role1->FKongfu[0] = KongfuSlot{};
    if (c.selector == 4) SetArt(1904, 1);
    if (c.selector == 6) SetArt(2503, 1);
    AddGameEffect(18, c.selector);
    PlayAndEnd(c.result, 12000);
    const std::vector<std::string> sent = Sent();
    const bool hasResult = !sent.empty() && sent[0][0] == 'n';
    EXPECT_EQ(hasResult, !c.kindValue.empty());
    if (hasResult) {
      EXPECT_EQ(sent[0].substr(5, 2), c.kindValue);
    }
    std::vector<std::string> texts;
    for (const char* t : c.texts) texts.push_back(Gbk(t));
    EXPECT_EQ(notices.lines, texts);
    EXPECT_EQ(scene->FEffectCount, 0);
  }
}

TEST_F(GameModes, AScriptedCarvingGameThatFailedStillSendsItsResult) {
  AddGameEffect(26, 10, 3, 6);
  Frame();
  LastGame()->mark = 'O';
  PlayAndEnd(0, 12000);
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].substr(5, 2), std::string("\x08\x00", 2));
}

TEST_F(GameModes, FollowUpsByResult) {
  struct Case {
    int32_t selector;
    int32_t result;
    bool gm;
    const char* notice;  // null: no follow-up ran
  };
  const Case cases[] = {
      {9, 9, false, "听说镇外的山上长满了草药。"},   // eagle, 9 or more wins
      {9, 8, false, "客栈就在大街北边，挂灯笼的那间。"},
      {46, 0, true, "听说镇外的山上长满了草药。"},  // the game master's 7 is above 6
      {46, 6, false, "客栈就在大街北边，挂灯笼的那间。"},
      {46, 7, false, "听说镇外的山上长满了草药。"},
      {26, 10, false, "听说镇外的山上长满了草药。"},
      {26, 9, false, "客栈就在大街北边，挂灯笼的那间。"},
      {25, 3, false, "听说镇外的山上长满了草药。"},
      {49, 25, false, "听说镇外的山上长满了草药。"},  // the poison trial wins at 25
      {49, 24, false, "客栈就在大街北边，挂灯笼的那间。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    qel_Role1->FGmFlag = c.gm ? 1 : 0;
    AddGameEffect(26, c.selector, 3, 6);
    PlayAndEnd(c.result, 12000);
    Frame();
    if (c.notice)
      EXPECT_EQ(notices.lines, std::vector<std::string>{Gbk(c.notice)});
    else
      EXPECT_TRUE(notices.lines.empty());
  }
  qel_Role1->FGmFlag = 0;
}

TEST_F(GameModes, AGameEndedWithinTenSecondsEarnsNothingButIsDropped) {
  scene->FGameEndTime = qel_NowTime;
  AddGameEffect(26, 0, 3, 6);
  PlayAndEnd(1, 4000);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
  Frame();
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(scene->FEffectCount, 0);
  // Exactly 10 s later counts.
  AddGameEffect(18, 0);
  Frame();
  Sent();
  qel_NowTime = scene->FGameEndTime + 10000;
  qel_GameResult = 1;
  Logged([&] { scene->EndMiniGame(); });
  EXPECT_EQ(Sent()[0][0], 'n');
}

TEST_F(GameModes, SharkAndGoTablesEndWithoutTheEffectsTail) {
  scene->AddEffect(nullptr).FList1 = {1001};
  scene->FEffectQueue.back().FType = 1;
  Frame();  // a talk waits at the head: not a game's effect
  ASSERT_TRUE(scene->FEffectBusy);
  scene->StartMiniGame(58);
  Sent();
  const uint32_t before = scene->FGameEndTime;
  qel_NowTime += 12000;
  scene->EndMiniGame();
  EXPECT_EQ(Sent(), std::vector<std::string>{kEndNotice});
  EXPECT_EQ(scene->FGameEndTime, before);

  scene->StartMiniGame(36);
  Sent();
  Calls().clear();
  scene->EndMiniGame();
  EXPECT_EQ(Sent(), std::vector<std::string>{kBusyOff});
  EXPECT_EQ(scene->FGameEndTime, qel_NowTime);
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "free message box"), Calls().end());
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "free TB_GoGame"), Calls().end());
  EXPECT_EQ(scene->FEffectCount, 1);  // only the effect that started a game is dropped
}

TEST_F(GameModes, TheHouseBoardEndsQuietly) {
  AddGameEffect(26, 0, 3, 6);
  Frame();
  Sent();
  scene->FBoardGameFlag = true;
  qel_GameResult = 1;
  qel_NowTime += 12000;
  scene->EndMiniGame();
  EXPECT_EQ(Sent(), std::vector<std::string>{kBusyOff});
  EXPECT_EQ(scene->FGame, nullptr);
  EXPECT_EQ(scene->FEffectCount, 1);  // the head stays
  EXPECT_FALSE(scene->FBoardGameFlag);
}

// The board opened by its map service makes the next game a practice one,
// even the quiz a map event starts later: its quiet end closes the quiz's
// window with it and reports nothing but the busy state.
TEST_F(GameModes, AQuizEndingQuietlyAfterTheBoardClosesItsWindow) {
  TPelk_Effect& service = scene->AddEffect(nullptr);
  service.FType = 19;
  service.FValueA = 209;
  Frame();
  ASSERT_TRUE(scene->FBoardGameFlag);
  AddGameEffect(26, 17, 3, 6);
  Frame();
  ASSERT_TRUE(scene->MiniGameRunning());
  Sent();
  Calls().clear();
  qel_GameResult = 1;
  qel_NowTime += 12000;
  Logged([&] { scene->EndMiniGame(); });
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "close quiz"), Calls().end());
  EXPECT_FALSE(scene->MiniGameRunning());
  EXPECT_EQ(Sent(), std::vector<std::string>{kBusyOff});
  EXPECT_FALSE(scene->FBoardGameFlag);
  Frame();
  EXPECT_TRUE(notices.lines.empty()) << "no follow-up event runs";
}

TEST_F(GameModes, AnInterruptedDrillComesBackAtTheEnd) {
  Tqel_Cursor cursor;
  qel_Cursor = &cursor;
  AddGameEffect(26, 0);
  qel_Cursor->PendingActivity = 1;
  PlayAndEnd(0, 12000);
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "show drill"), Calls().end());
  EXPECT_EQ(qel_Cursor->Kind, 45);
  EXPECT_EQ(qel_Cursor->PendingActivity, 0);
}

}  // namespace
