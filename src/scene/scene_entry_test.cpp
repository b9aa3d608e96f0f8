#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/ground/ground_handle.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_bar_service.h"
#include "scene/scene_ctrl.h"
#include "tests/support/temp_dir.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

namespace {

constexpr uint32_t kEntryTestNow = 7000000;

// The owners that come with later work, written down in call order.
class RecordingEntryScene : public Tqel_SceneCtrl {
 public:
  std::vector<std::string> calls;
  uint8_t houseKind = 0;
  using Tqel_SceneCtrl::Tick;

 protected:
  void Note(const std::string& s) { calls.push_back(s); }
  void ClearParticles() override { Note("particles"); }
  uint8_t SelectHouseByMap(uint16_t map) override {
    Note("house " + std::to_string(map));
    return houseKind;
  }
  void LoadHouse(uint16_t map, uint8_t state) override {
    Note("load house " + std::to_string(map) + " state " + std::to_string(state));
  }
  bool LoadMapObjects(uint16_t map) override {
    Note("objects " + std::to_string(map));
    return true;
  }
  void RefillNpcsAndMonsters(uint8_t cell) override { Note("npcs " + std::to_string(cell)); }
  void ApplyWeatherOnEntry(uint16_t) override { Note("weather"); }
  void PlayScenePiece(const std::string& name) override { pieces.push_back(name); }

 public:
  std::vector<std::string> pieces;
};

class RecordingStageHost : public TSceneStageHost {
 public:
  explicit RecordingStageHost(std::vector<std::string>& log) : FLog(log) {}
  void ClearPendingMove() override { FLog.push_back("pending move"); }
  std::string AccountName() const override { return "tester"; }
  void SendSdChangeScene(uint16_t map, int32_t x, uint8_t dir, int32_t y) override {
    FLog.push_back("sd " + std::to_string(map) + " " + std::to_string(x) + " " +
                   std::to_string(dir) + " " + std::to_string(y));
  }

 private:
  std::vector<std::string>& FLog;
};

class RecordingNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t kind) override {
    lines.push_back(text);
    kinds.push_back(kind);
  }
  std::vector<std::string> lines;
  std::vector<uint8_t> kinds;

 private:
  ServiceSlot<TNoticeLogService> FSlot{qel_NoticeLogService, this};
};

class RecordingPlaceText : public TPlaceTextService {
 public:
  void SetPlaceText(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;

 private:
  ServiceSlot<TPlaceTextService> FSlot{qel_PlaceTextService, this};
};

class SceneEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow = qel_NowTime;
    qel_NowTime = kEntryTestNow;
    savedPath = qel_SharePath;
    qel_SharePath = dir.str();
    plat::CreateDir(dir.str() + "pic");
    plat::CreateDir(dir.str() + "dat");
    sampledata::WriteElementScenes(dir.str());
    savedSender = qel_MsgSender;
    qel_MsgSender = &sender;
    scene = std::make_unique<RecordingEntryScene>();
    scene->FStageHost = std::make_unique<RecordingStageHost>(stageLog);
    scene->CreateManagers(kOwnId);
    mapView = std::make_unique<Tqel_MapCtrl>();
    savedMapView = qel_MapCtrl;
    qel_MapCtrl = mapView.get();
    Own().NowMap = 3300;
  }
  void TearDown() override {
    qel_MapCtrl = savedMapView;
    scene->FreeManagers();
    scene.reset();
    qel_MsgSender = savedSender;
    qel_SharePath = savedPath;
    qel_NowTime = savedNow;
  }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }
  // Requests queued since the last call, in queue order (normal queue).
  std::vector<std::string> Sent() {
    std::vector<std::string> out(link.FNormalQueue.begin(), link.FNormalQueue.end());
    link.FNormalQueue.clear();
    link.FPriorityQueue.clear();
    return out;
  }
  static constexpr int32_t kOwnId = 4321;
  testsupport::TempDir dir;
  std::string savedPath;
  uint32_t savedNow = 0;
  Tqel_Commute link;
  Tqel_MsgSender sender{link};
  Tqel_MsgSender* savedSender = nullptr;
  std::vector<std::string> stageLog;
  std::unique_ptr<RecordingEntryScene> scene;
  std::unique_ptr<Tqel_MapCtrl> mapView;
  Tqel_MapCtrl* savedMapView = nullptr;
};

TEST(SceneKindRule, EntryAndBattleReturnKinds) {
  struct Case {
    uint16_t map;
    uint8_t entry, back;
  } cases[] = {
      {9361, 1, 1}, {9364, 0, 0}, {9902, 0, 0}, {9903, 0, 0},  {6457, 0, 1},
      {109, 0, 1},  {9650, 6, 6}, {9720, 6, 6}, {23001, 8, 8}, {24344, 8, 8},
      {1000, 0, 0}, {3000, 0, 0}, {9135, 0, 0}, {7000, 0, 0},  {15046, 0, 0},
      {7, 0, 0},    {61, 0, 0},   {3300, 1, 1}, {3309, 1, 1},  {21003, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tqel_SceneCtrl::SceneKindOfMap(c.map), c.entry) << c.map;
    EXPECT_EQ(Tqel_SceneCtrl::ReturnKindOfMap(c.map), c.back) << c.map;
  }
}

TEST(SceneKindRule, HouseStatesAndObjectLists) {
  struct Case {
    uint8_t kind;
    uint16_t map;
    uint8_t state;
    uint16_t list;
  } cases[] = {
      {3, 23001, 4, 23004},  {3, 23002, 4, 23002},  {1, 23003, 1, 23001},  {8, 23005, 1, 23037},
      {9, 23007, 4, 23006},  {12, 24001, 5, 24001}, {14, 24003, 7, 24003}, {17, 24005, 5, 24025},
      {20, 24007, 7, 24007}, {20, 24008, 7, 24026}, {0, 23001, 0, 0},      {21, 23001, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tqel_SceneCtrl::HouseStateOfKind(c.kind), c.state) << int{c.kind};
    EXPECT_EQ(Tqel_SceneCtrl::HouseObjectList(c.kind, c.map), c.list)
        << int{c.kind} << " " << c.map;
  }
}

TEST_F(SceneEntryTest, TheTownLoadsWithItsPlaceNameMusicObjectsAndTheReadyWait) {
  RecordingPlaceText bar;
  Own().SetX(700);
  Own().SetY(610);
  scene->EnterScene(3300);
  EXPECT_EQ(scene->FSceneKind, kSceneKindElement);
  EXPECT_EQ(scene->FMapNo, 3300);
  EXPECT_TRUE(qel_SceneHandle->HoldsScene(3300));
  EXPECT_EQ(bar.texts, std::vector<std::string>{plat::Utf8ToGbk("大理城")});
  EXPECT_TRUE(scene->FWaitSceneReady);
  EXPECT_EQ(scene->FEnterTime, kEntryTestNow);
  EXPECT_EQ(scene->FMusicKind, 2);
  EXPECT_EQ(scene->pieces, std::vector<std::string>{"SCENE1"});
  EXPECT_EQ(scene->FMapOriginX, 4800);
  EXPECT_EQ(mapView->FMapWidth, 1600);
  EXPECT_EQ(scene->calls,
            (std::vector<std::string>{"particles", "objects 3300", "npcs 20", "weather"}));
  EXPECT_EQ(stageLog, std::vector<std::string>{"pending move"});
  // The point was free: the server is not told of a move.
  EXPECT_TRUE(Sent().empty());
}

// The town of the entry tests with its ground picture.
class SceneEntryGroundTest : public SceneEntryTest {
 protected:
  void SetUp() override {
    plat::CreateDir(dir.str() + "pic");
    sampledata::WriteMrg(dir.str() + "pic/SceneBG.mrg", sampledata::ElementSceneGroundEntries());
    SceneEntryTest::SetUp();
  }
};

// The entry's frame decodes the first view's ground; the first frame drawn
// in the scene then finds every tile it shows ready.
TEST_F(SceneEntryGroundTest, TheFirstViewsGroundIsDecodedWithTheEntry) {
  Own().SetX(700);
  Own().SetY(610);
  TGroundHandle& ground = qel_SceneHandle->Ground();
  ASSERT_EQ(ground.FDecodedTiles, 0);
  scene->EnterScene(3300);
  const int64_t tiles = ground.FDecodedTiles;
  EXPECT_GE(tiles, int64_t{kGroundDrawCols} * kGroundDrawRows / 2) << "the view's tiles";
  EXPECT_EQ(ground.CameraX, mapView->FViewX);
  EXPECT_EQ(ground.CameraY, mapView->FViewY);
  mapView->DrawWorld();
  EXPECT_EQ(ground.FDecodedTiles, tiles) << "the first drawn frame decodes nothing more";
}

TEST_F(SceneEntryTest, MusicStartsOncePerKind) {
  scene->EnterScene(3300);
  Own().NowMap = 3309;
  scene->EnterScene(3309);
  EXPECT_EQ(scene->pieces, std::vector<std::string>{"SCENE1"});
  EXPECT_EQ(scene->FMusicKind, 2);
  // The sea is another kind.
  Own().NowMap = 9850;
  scene->EnterScene(9850);
  EXPECT_EQ(scene->pieces, (std::vector<std::string>{"SCENE1", "sea"}));
}

TEST_F(SceneEntryTest, ABlockedPointIsMovedAndReportedAsStandingThere) {
  // The stage takes the men's own stand reports, as in the running client.
  auto stage = std::make_unique<Tqel_StageCtrl>();
  Own().SetX(0);  // the town's border cells are blocked
  Own().SetY(0);
  Own().FDir = 5;
  scene->EnterScene(3300);
  EXPECT_NE(Own().GetX() + Own().GetY(), 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x12\x03", 2));
  EXPECT_EQ(sent[1].substr(0, 2), std::string("\x07\x01", 2));
  ASSERT_EQ(sent[1].size(), 8u);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][2]) | static_cast<uint8_t>(sent[1][3]) << 8, Own().GetX());
  EXPECT_EQ(static_cast<uint8_t>(sent[1][4]) | static_cast<uint8_t>(sent[1][5]) << 8, Own().GetY());
  EXPECT_EQ(static_cast<uint8_t>(sent[1][6]), 5);
  // The stage frees the request builder it finds: not the test's.
  qel_MsgSender = nullptr;
  stage.reset();
  qel_MsgSender = &sender;
}

TEST_F(SceneEntryTest, AMapNoDrawerHoldsIsEnteredEmptyNotAsThePreviousOne) {
  scene->EnterScene(3300);
  ASSERT_TRUE(qel_SceneHandle->HoldsScene(3300));
  scene->EnterScene(3501);  // an element scene the sample world lacks
  EXPECT_EQ(scene->FMapNo, 3501);
  EXPECT_FALSE(qel_SceneHandle->HoldsScene(3300));
  EXPECT_EQ(qel_SceneHandle->SceneWidth(), 0);
  scene->EnterScene(1000);  // a world map the sample world lacks
  EXPECT_EQ(scene->FSceneKind, kSceneKindWorld);
  EXPECT_EQ(scene->FLastWorldMap, 1000u);
}

TEST_F(SceneEntryTest, FallingIntoTheCaveIsNoticedOnlyFromTheDesert) {
  RecordingNotices notices;
  scene->FMapNo = 9000;
  scene->EnterScene(9135);
  scene->FMapNo = 9001;
  scene->EnterScene(9135);
  EXPECT_EQ(notices.lines, std::vector<std::string>{plat::Utf8ToGbk("咻~你哇的一声跌入洞内")});
  EXPECT_EQ(notices.kinds, std::vector<uint8_t>{0});
}

TEST_F(SceneEntryTest, AnOddHouseFloorOfKindThreeLoadsStateFourAndList23004) {
  scene->houseKind = 3;
  scene->EnterScene(23001);
  EXPECT_EQ(scene->FSceneKind, kSceneKindHouse);
  EXPECT_TRUE(scene->FHouseMap);
  EXPECT_EQ(scene->calls, (std::vector<std::string>{"particles", "house 23001", "objects 23004",
                                                    "load house 23001 state 4"}));
}

TEST_F(SceneEntryTest, ALostChangeIsSentAgainEveryTwentySecondsUntilTheSceneComes) {
  for (const bool sameRegion : {true, false}) {
    Sent();
    stageLog.clear();
    const uint16_t target = sameRegion ? 3309 : 3000;
    // The first request goes out with the pending mark.
    scene->MarkSceneChangePending(target, 300, 400, 2);
    int sent = 1;
    // Each resend writes its line to the general log (standard error while
    // the program's logs are not made), with the target map and account.
    TFileLog* savedLog = qel_Log;
    qel_Log = nullptr;
    ::testing::internal::CaptureStderr();
    for (uint32_t t = 0; t < 45000; t += 20) {
      qel_NowTime += 20;
      scene->Tick();
      for (const std::string& r : Sent())
        if (static_cast<uint8_t>(r[0]) == 93) ++sent;
      for (const std::string& l : stageLog)
        if (l.rfind("sd ", 0) == 0) ++sent;
      stageLog.clear();
    }
    const std::string logged = ::testing::internal::GetCapturedStderr();
    qel_Log = savedLog;
    scene->EnterScene(target);
    EXPECT_FALSE(scene->FSceneChangePending);
    EXPECT_EQ(sent, 3) << (sameRegion ? "request 93" : "request 8");
    const std::string line = std::string("Tqel_SceneCtrl.RechangeScene(") +
                             (sameRegion ? "ChangeScene" : "Sd_ChangeScene") +
                             ")! map=" + std::to_string(target) + ", account=tester";
    size_t lines = 0;
    for (size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1))
      ++lines;
    EXPECT_EQ(lines, 2u) << logged;
  }
}

TEST_F(SceneEntryTest, TheJumpPromptSendsRawRequest155AndMarksTheChange) {
  qel_Commute = &link;
  scene->OnJumpInput(true, "3309-120-80");
  EXPECT_TRUE(scene->FSceneChangePending);
  EXPECT_EQ(scene->FChangeMap, 3309);
  EXPECT_EQ(scene->FChangeDir, 4);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B"
                                                         "9\xED\x0C\x78\x00\x50\x00",
                                                         8)});
  // Pending: a second jump waits; malformed texts or a cancel do nothing.
  scene->OnJumpInput(true, "3300-1-1");
  EXPECT_EQ(scene->FChangeMap, 3309);
  scene->FSceneChangePending = false;
  for (const char* bad : {"3300-1", "3300--1-1", "a-1-1", "70000-1-1", "3300-1-1-", ""})
    scene->OnJumpInput(true, bad);
  scene->OnJumpInput(false, "3300-1-1");
  EXPECT_FALSE(scene->FSceneChangePending);
  EXPECT_TRUE(Sent().empty());
  qel_Commute = nullptr;
}

}  // namespace
