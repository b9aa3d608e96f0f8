#pragma once
// Bee catching (game 13): bees fly about a meadow; a press catches one in
// the net (the mouse cursor), a release over the lit hive delivers it.
// Sixty seconds; the number delivered is the result.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class CBee : public TSceneGame {
 public:
  static constexpr int kBees = 5;
  // The net's cursor slots: ready, a swing that missed, a bee in the net.
  static constexpr int kNetReady = 19, kNetMissed = 20, kNetFull = 21;
  static constexpr uint32_t kWingMs = 180, kMoveMs = 100, kSecondMs = 1000;
  static constexpr int32_t kSeconds = 60;
  static constexpr std::array<int32_t, 3> kHiveX{210, 400, 600};
  static constexpr int32_t kHiveY = 86;

  struct TBeeRecord {
    int32_t FState = -1;  // -1 free, 1 flying
    int32_t FX = 0, FY = 0;
    int32_t FFacing = 1;
    int32_t FWing = 0;
    int32_t FTargetX = 0, FTargetY = 0;
  };

  CBee();
  ~CBee() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUpAt(int32_t x, int32_t y) override;

  void Spawn();
  void MoveBees();
  void Steer(size_t i);
  int BeeAt(int32_t x, int32_t y);
  int32_t SecondsLeft() const;

  std::array<TBeeRecord, kBees> FBees{};
  int32_t FActiveHive = 0;
  int32_t FHiveFrame = 0;
  int32_t FDelivered = 0;
  int32_t FCursor = kNetReady;

 private:
  void SelectNet(int slot);

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FSprites;
};
// The running game; nil while none runs.
extern CBee* Bee1;
