#pragma once
// A small world to walk in: the men list with the own man, the own role,
// the map view, a scene of a chosen kind whose walk cells come from a
// picture ('#' walled), a floor plan of 32-px square cells from another
// picture, the path finders, a recording stand-in for the stage's walk
// requests, and a clock the test steps. Every global is put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "world/element_scene_view.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace walkfixture {

// Rows of cells, '#' walled; outside the picture everything is walled.
struct CellPicture {
  std::vector<std::string> rows;
  bool Blocked(int32_t col, int32_t row) const {
    if (row < 0 || col < 0 || row >= static_cast<int32_t>(rows.size())) return true;
    const std::string& r = rows[static_cast<size_t>(row)];
    return col >= static_cast<int32_t>(r.size()) || r[static_cast<size_t>(col)] == '#';
  }
};

class FakeDrawer : public TMapDrawer {
 public:
  CellPicture world, floor;
  bool IsBlockedCell(int32_t col, int32_t row) const override { return world.Blocked(col, row); }
  void MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const override {
    u = x / 32;
    v = y / 32;
  }
  void FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const override {
    x = u * 32 + 16;
    y = v * 32 + 16;
  }
  bool IsFloorCellBlocked(int32_t u, int32_t v) const override { return floor.Blocked(u, v); }
};

class FakeSceneView : public TElementSceneView {
 public:
  CellPicture cells;
  bool IsBlocked(int32_t row, int32_t col) const override { return cells.Blocked(col, row); }
  uint16_t SceneWidth() const override { return 4000; }
  uint16_t SceneHeight() const override { return 4000; }
};

class FakeScene : public TSceneService {
 public:
  uint8_t kind = 0;
  uint8_t SceneKind() const override { return kind; }
};

class FakeStage : public TStageValueService {
 public:
  std::vector<std::pair<int32_t, int32_t>> moves;
  std::vector<std::pair<int32_t, int32_t>> stands;
  void RequestMove(int32_t x, int32_t y) override { moves.emplace_back(x, y); }
  void SendStandPosition(int32_t x, int32_t y, uint8_t) override { stands.emplace_back(x, y); }
};

constexpr int32_t kOwnId = 7;

class WalkWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow = qel_NowTime;
    qel_NowTime = 100000;
    savedPlayers = qel_Players;
    qel_Players = &players;
    savedMans = qel_Mans;
    mans = std::make_unique<Tqel_ManManager>(kOwnId);
    qel_Mans = mans.get();
    savedRole = qel_Role1;
    role.FRoleId = kOwnId;
    qel_Role1 = &role;
    savedMapCtrl = qel_MapCtrl;
    qel_MapCtrl = &mapCtrl;
    mapCtrl.SetMapSize(4000, 4000);
    savedDrawer = qel_MapDrawer;
    qel_MapDrawer = &drawer;
    savedView = qel_ElementSceneView;
    qel_ElementSceneView = &sceneView;
    CreatePathFinders();
  }
  void TearDown() override {
    FreePathFinders();
    qel_ElementSceneView = savedView;
    qel_MapDrawer = savedDrawer;
    qel_MapCtrl = savedMapCtrl;
    qel_Role1 = savedRole;
    qel_Mans = savedMans;
    mans.reset();
    qel_Players = savedPlayers;
    qel_NowTime = savedNow;
  }
  Tqel_Man& Own() { return *mans->MyRole; }
  Tqel_Man& Add(int32_t id, int32_t x, int32_t y) {
    Tqel_Man& m = *mans->GetMan(mans->AddMan(id));
    m.SetX(x);
    m.SetY(y);
    m.FTargetX = x;
    m.FTargetY = y;
    m.NowMap = Own().NowMap;
    return m;
  }
  // Steps the clock by ms in 20-ms frames, running the men's tick.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      qel_NowTime += 20;
      mans->Tick();
    }
  }

  FakeScene scene;
  ServiceSlot<TSceneService> sceneSlot{qel_SceneService, &scene};
  FakeStage stage;
  ServiceSlot<TStageValueService> stageSlot{qel_StageValueService, &stage};
  FakeDrawer drawer;
  FakeSceneView sceneView;
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_Role role;
  Tqel_MapCtrl mapCtrl;

 private:
  uint32_t savedNow = 0;
  Tqel_PlayerManager* savedPlayers = nullptr;
  Tqel_ManManager* savedMans = nullptr;
  Tqel_Role* savedRole = nullptr;
  Tqel_MapCtrl* savedMapCtrl = nullptr;
  TMapDrawer* savedDrawer = nullptr;
  TElementSceneView* savedView = nullptr;
};

}  // namespace walkfixture
