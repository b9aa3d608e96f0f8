#pragma once
// The corpses lying on the current map. The server lists, adds and removes
// them; the player drags one onto his own man to ask for it. A corpse is
// known by its place: code, value, x and y.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/cursor/map_object.h"

constexpr int32_t kMaxBodies = 2800;
// The item whose map picture marks the pointable part of every corpse.
constexpr uint16_t kBodyIconItem = 40193;

class Tqel_Body : public Tqel_MapObject {
 public:
  Tqel_Body() : Tqel_MapObject(TMapObjectClass::Body) {}

  void Init(int32_t owner, uint16_t code, uint16_t value, uint16_t x, uint16_t y);
  void Click() override { BeginCarry(); }
  void DrawUnder(int32_t viewX, int32_t viewY) override { DrawBones(viewX, viewY); }
  void Draw(int32_t viewX, int32_t viewY) override { DrawIcon(viewX, viewY); }
  void EndCarry(int32_t x, int32_t y) override;

  // The bones picture (the first draw step).
  void DrawBones(int32_t viewX, int32_t viewY);
  // The item picture that can be pointed at (the second step).
  void DrawIcon(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);
  void BeginCarry();

  int32_t FOwnerID = 0;
  std::string FName;
  uint16_t FX = 0;
  uint16_t FY = 0;
  uint16_t FCode = 0;
  uint16_t FValue = 0;
  uint8_t FPending = 0;
  uint8_t FCarried = 0;
};

class Tqel_BodyManager {
 public:
  Tqel_BodyManager();
  ~Tqel_BodyManager();
  Tqel_BodyManager(const Tqel_BodyManager&) = delete;
  Tqel_BodyManager& operator=(const Tqel_BodyManager&) = delete;

  void Clear();
  // The slot taken; -1 when all slots are in use (the corpse is not added).
  int32_t AddBody(int32_t owner, uint16_t code, uint16_t value, uint16_t x, uint16_t y);
  void RemoveAtPlace(uint16_t code, uint16_t value, uint16_t x, uint16_t y);
  void RefusePickUp(uint16_t code, uint16_t value);

  void AddToDrawList(int32_t viewX, int32_t viewY);
  void MarkPending(Tqel_Body* body);
  int32_t IndexOf(const Tqel_Body* body) const;
  int32_t IndexOfPlace(uint16_t code, uint16_t value, uint16_t x, uint16_t y,
                       uint8_t pending) const;
  void RemoveAt(int32_t index);
  Tqel_Body* BodyAt(int32_t index) const {
    return index >= 0 && index < kMaxBodies ? FBodies[static_cast<size_t>(index)].get() : nullptr;
  }

  int32_t FLiveCount = 0;
  std::array<std::unique_ptr<Tqel_Body>, kMaxBodies> FBodies;
  int32_t FHighCount = 0;
};

// The corpses of the game stage, nil outside it.
extern Tqel_BodyManager* qel_BodyManager;
