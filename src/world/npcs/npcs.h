#pragma once
// The NPCs of the current map: filled from the map's NPC entries when a map
// is entered, shown and hidden by map rules and the game hour, wandering
// around their home points, saying their lines, and running their event
// when the player clicks their name.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/cursor/map_object.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/walk_point.h"

constexpr int32_t kMaxNpcs = 3200;
// The least time between two accepted clicks on one NPC.
constexpr uint32_t qel_NPCGap = 800;

// On cache lines of its own: a standing NPC's frame reads its first line
// only, a walking one's two.
class alignas(64) Tqel_NPC : public Tqel_MapObject {
 public:
  Tqel_NPC();

  void Click() override { DoSelect(); }
  void Draw(int32_t viewX, int32_t viewY) override { DrawEntry(viewX, viewY); }

  void UpdateVisible();
  // Shows or hides the NPC; the token-game NPCs of map 8000 stay hidden.
  void SetVisible(bool visible);
  // On the own map 8000 the token-game NPCs are hidden, whatever was asked.
  void HideTokenNpcs();
  // Inline: the list ticks hundreds of NPCs a frame, and most stand.
  void Tick() {
    // NPC 56666's figure on map 2885 follows a state byte of the stage
    // controller; no message of the protocol sets that byte, so the NPC
    // keeps its table figure.
    if (FMoving == 0) {
      if (qel_NowTime - FFrameTime > FFrameDelay) {
        FFrame = static_cast<uint8_t>(FFrame >= 7 ? 0 : FFrame + 1);
        FFrameTime = qel_NowTime;
      }
      if (FWander != 0 && qel_NowTime - FStopTime > static_cast<uint32_t>(FRestTime))
        StartWander();
    } else {
      WalkStep();
    }
    if (FBubbleOn && qel_NowTime - FBubbleTime > 2000) EndBubble();
  }
  void Say(const std::string& text);
  void DrawEntry(int32_t viewX, int32_t viewY);
  void DrawLabels(int32_t viewX, int32_t viewY);
  void DrawLine(int32_t viewX, int32_t viewY);
  void DrawBubble(int32_t viewX, int32_t viewY);
  void DoSelect();
  void Halt();
  void PickWanderTarget();
  // Copies the fields of the NPC table's record of FCode.
  void CopyTableRecord();

  // The fields a frame's tick and draw-list pass read of a standing NPC
  // share its first cache line (after the object's own 16 bytes): its
  // place, its animation, its rest and its line clock, and the first of its
  // lines, whose length (the string's second word) ends the line.
  int32_t FX = 0, FY = 0;
  bool FVisible = false;
  uint8_t FMoving = 0;
  uint8_t FWander = 0;
  uint8_t FFrame = 0;
  bool FBubbleOn = false;
  uint8_t FDir = 4;
  uint16_t FFrameDelay = 120;
  uint32_t FFrameTime = 0;
  uint32_t FStopTime = 0;
  int32_t FRestTime = 0;
  uint32_t FLineTime = 0;
  std::array<std::string, 10> FLines;
  // A walking NPC's step reads one line more: this one.
  alignas(64) int32_t FTargetX = 0;
  int32_t FTargetY = 0;
  int32_t FStartX = 0, FStartY = 0;
  int32_t FSpeed = 150;
  uint32_t FStepTime = 0;
  uint32_t FBubbleTime = 0;
  int16_t FNpcNo = 0;
  uint16_t FCode = 0;
  TWalkLeg FLeg;
  uint8_t FFrameCount = 8;
  int32_t FHomeX = 0, FHomeY = 0;
  int32_t FAltX = 0, FAltY = 0;
  // The state byte an event scene gives the NPC (message 169).
  uint8_t FEventState = 0;
  std::array<uint8_t, 5> FShowFrom{};
  std::array<uint8_t, 5> FShowTo{};
  int32_t FBubbleDX = 0, FBubbleDY = 0;
  std::string FBubbleText;
  uint32_t FSelectTime = 0;
  uint8_t FCounterSlot = 0;
  bool FInBattle = false;
  std::string FName;
  // From the NPC table: the sprite, the sect and good/evil.
  uint16_t FSprite = 0;
  uint8_t FSect = 0;
  int16_t FGoodEvil = 0;
  int32_t FLineTextId = 0;
  std::string FLine;
  uint16_t FSprite2 = 0;

 private:
  bool ApplySpecialRules();
  // The NPC stands at the point, which becomes its home.
  void MoveHome(int32_t x, int32_t y);
  void StartWander();
  void EndBubble();
  void WalkStep();
  void StopHere();
};

class Tqel_NPCManager {
 public:
  Tqel_NPCManager();
  ~Tqel_NPCManager();
  Tqel_NPCManager(const Tqel_NPCManager&) = delete;
  Tqel_NPCManager& operator=(const Tqel_NPCManager&) = delete;

  void LoadMapNpcs();
  void AddFromEventPack(int32_t entry);
  // The NPC of an object the server placed on the map (an item source): its
  // id names it, both its places are the object's cell, and a zero shown
  // byte keeps it hidden. Nothing on headquarters and house maps.
  void AddObjectNpc(const TNpcEntry& e, uint8_t shown);
  int32_t AddNpc(int16_t npcNo, uint16_t code, const std::string& name);
  bool IsSuppressed(int16_t npcNo, uint16_t code, const std::string& name) const;
  int32_t FindCodeByNo(int16_t npcNo) const;
  Tqel_NPC* FindByNo(int16_t npcNo) const;
  // Frees the NPC of the slot and moves the last used slot into it.
  void RemoveAt(int32_t slot);
  void ApplyHour(uint8_t hour);
  void ApplyHourStep();
  void RefreshVisibility();
  void Clear();
  void AddToDrawList(int32_t viewX, int32_t viewY);
  void Tick();

  // Server events (headquarters objects, visibility).
  int32_t IndexOfNpc(uint16_t code, int32_t npcNo) const;
  int32_t IndexOfNpcAt(uint16_t code, int32_t x, int32_t y) const;
  int32_t IndexOfNthNpc(uint16_t code, int32_t n) const;
  void AddOrRemoveObject(uint16_t code, int32_t x, int32_t y, uint8_t op);
  // A champion statue being loaded takes the figure of its ranking.
  void PlaceChampionStatue(Tqel_NPC& n);
  // The three ranking statues (numbers 38, 39 and 36 of code 41288) from
  // their ranking bytes, in that order: 2 the winner's figure, 1 the
  // runner-up's, anything else the plain statue. A missing statue is left.
  void UpdateRankStatues(const std::array<uint8_t, 3>& ranks);
  // Statue 37 from the union ranking's state (2 or 1 a holder's figure);
  // `remembered` is the ranking's remembered statue figure, which a state
  // without a holder turns back into the plain statue once.
  void UpdateUnionStatue(uint8_t state, uint16_t& remembered);
  // Deals the places of the map's NPCs of code 41231 (kind 1), or of codes
  // 41073 and 41074 (kind 2), out anew among themselves.
  void ShuffleEventNpcs(int32_t kind);
  void FindCounterSlot(Tqel_NPC& n);
  void TakeHeroSlot(Tqel_NPC& n);

  Tqel_NPC* NpcAt(int32_t slot) const {
    return slot >= 0 && slot < FCount ? FItems[static_cast<size_t>(slot)].get() : nullptr;
  }

  int32_t FLiveCount = 0;
  int32_t FCount = 0;
  int32_t FAddedCount = 0;
  int32_t FLineIndex = 0;
  std::array<std::unique_ptr<Tqel_NPC>, kMaxNpcs> FItems;
  // The hide clock of the hiding NPC's map, set when the map is entered.
  uint32_t FHideClock = 0;
  // The hero-battle maps' slots 1..8: the hero's code, 0 free.
  std::array<uint16_t, 9> FHeroSlots{};

 private:
  void ApplyEntry(Tqel_NPC& npc, const TNpcEntry& e, int32_t scale);
};

// The NPCs of the game stage, nil outside it.
extern Tqel_NPCManager* qel_NPCManager;

// A click on the token exchange NPC of map 8000 (39007, number 199): opens
// the exchange's option pop-up; installed by the area that owns the pop-up.
extern void (*qel_TokenExchangeClick)();

// The pseudo-random source of the NPCs' rests and wander targets: a number
// below n. Tests seed it.
uint32_t NpcRandom(uint32_t n);
extern uint32_t qel_NpcRandomSeed;
