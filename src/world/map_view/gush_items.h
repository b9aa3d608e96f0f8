#pragma once
// Items thrown out of a burst chest: each flies in an arc from the burst
// point to its landing point, its shadow on the ground, and becomes an
// ordinary ground item when it lands. The manager reads the server's burst,
// steps the flights once a frame and puts them into the map's draw list; it
// frees itself once every item has landed.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gui/cursor/map_object.h"

// A uniform whole number from 0 to n - 1.
using TGushRandom = std::function<uint32_t(uint32_t n)>;

class THobb_GushItem : public Tqel_MapObject {
 public:
  explicit THobb_GushItem(uint16_t code);

  // Starts the flight from (X, Y) to (TargetX, TargetY).
  void Launch(const TGushRandom& random);
  // One step of the flight, at most every 50 ms.
  void Step();
  void Draw(int32_t viewX, int32_t viewY) override;

  int32_t X = 0, Y = 0;
  int32_t Z = 0;  // height of the picture over the ground point, 0 or negative
  int32_t TargetX = 0, TargetY = 0;
  int32_t PrevX = 0, PrevY = 0, PrevZ = 0;
  int32_t StartX = 0, StartY = 0;
  bool Arrived = false;
  int32_t Distance = 0;
  int32_t Speed = 0;  // pixels per second along the line
  int32_t Half = 0;
  int32_t Peak = 0;  // -50..-149
  double HeightCoef = 0;
  long double DirX = 0, DirY = 0, Slope = 0, Angle = 0;
  uint32_t LastStep = 0;
  uint32_t LaunchTick = 0;
  uint16_t ItemCode = 0, ItemValue = 0;
  uint8_t ItemGrade = 0;
  bool Active = false;
};

class THobb_GushItemMrg {
 public:
  static constexpr int32_t kMaxItems = 1999;
  // The box NPC shown at the burst point while a box's items fly.
  static constexpr uint16_t kBoxNpcCode = 38708;

  THobb_GushItemMrg();
  ~THobb_GushItemMrg();
  THobb_GushItemMrg(const THobb_GushItemMrg&) = delete;
  THobb_GushItemMrg& operator=(const THobb_GushItemMrg&) = delete;

  // The burst message after its sub-code: box mode, burst point, then
  // 9-byte item records. A short head raises ERangeError; a partial last
  // record is dropped.
  void Burst(const std::string& body);
  // Steps every flight and lands the arrived items; true when every slot
  // was idle, after which the owner frees the manager.
  bool Step();
  void FillDrawList(int32_t viewX, int32_t viewY);
  int32_t FindItem(uint16_t code, uint16_t value, int32_t x, int32_t y, uint8_t grade) const;
  void RemoveItem(uint16_t code, uint16_t value, int32_t x, int32_t y, uint8_t grade);
  void Release(int32_t slot);
  void ClearAll();

  // The global manager: made by the first burst, freed when all items have
  // landed or the own character enters a map.
  static THobb_GushItemMrg& EnsureGlobal();
  static void FreeGlobal();
  // The map view's frame: its step, freeing the manager when all are idle.
  static void StepGlobal();

  int32_t Count = 0;
  uint8_t BoxMode = 0;
  std::array<std::unique_ptr<THobb_GushItem>, kMaxItems + 1> Items;
  // The flights' random source; the program's generator unless replaced.
  TGushRandom Random;

 private:
  void ShowBoxNpc(bool visible, int32_t x, int32_t y);
};

extern THobb_GushItemMrg* qel_GushItemMrg;
