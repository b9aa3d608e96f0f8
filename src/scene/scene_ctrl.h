#pragma once
// The scene controller of the game stage, as far as the own role and the
// options store use it: it creates the own role record when the game stage
// starts and frees it when the stage ends, and it knows the music of the
// current scene. SEAM: maps, scenes and the per-frame work come with the scene
// subsystem.
#include <cstdint>
#include <memory>

class Tqel_PlayerManager;
class Tqel_ManManager;

#include "world/world_services.h"

class Tqel_SceneCtrl : public TSceneService {
 public:
  Tqel_SceneCtrl();
  // The set-down: the managers go with the scene controller.
  ~Tqel_SceneCtrl() override;
  Tqel_SceneCtrl(const Tqel_SceneCtrl&) = delete;
  Tqel_SceneCtrl& operator=(const Tqel_SceneCtrl&) = delete;
  // The world's managers that the game stage's handlers need from its first
  // message: the online player list and the men in view, the own man first.
  // Each is stored in its global; the scene's other managers join them as
  // the scene subsystem grows.
  void CreateManagers(int32_t ownRoleId);
  // Creates the own role record, stores it in qel_Role1 and gives it the
  // player id learnt at login.
  void CreateOwnRole(int32_t roleId);
  void FreeOwnRole();
  // The music kind of the current scene: 1..4, or another value for none.
  int GetMusicKind() const { return FSceneMusicKind; }
  // Applies a new map number; loading the map comes with the scene itself.
  void EnterScene(uint16_t map) override { FCurrentMap = map; }
  void SetGameTime(int32_t value) override { FGameTime = value; }
  uint16_t CurrentMap() const override { return FCurrentMap; }

  uint16_t FCurrentMap = 0;
  int32_t FGameTime = 0;  // the game-time value of the enter-world message

  int FSceneMusicKind = 1;  // set by the scene when a map is entered
  int FMusicKind = 0;       // the music kind last played

 private:
  void FreeManagers();
  std::unique_ptr<Tqel_PlayerManager> FPlayers;
  std::unique_ptr<Tqel_ManManager> FMans;
  ServiceSlot<TSceneService> FServiceSlot{qel_SceneService, this};
};

// The scene controller of the game stage, nil outside it.
extern Tqel_SceneCtrl* qel_SceneCtrl;
