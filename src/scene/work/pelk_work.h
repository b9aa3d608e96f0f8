#pragma once
// The work spots of the world maps and the twenty work slots of the game
// stage: trees to chop, fishing places, mines and farm plots. The player
// applies a work tool at a spot; the server decides each spell of work and
// this holder sends the requests, paces the repeated steps and keeps the
// slots' growth between the server's messages. One instance lives as long as
// the scene controller, in qel_PelkWork, and answers the world's work-spot
// service.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/surface.h"
#include "world/world_services.h"

// The work kinds of the spots and of the tools that work them.
enum : int32_t {
  kWorkNone = -1,
  kWorkChop = 1,
  kWorkFish = 2,
  kWorkMine = 3,
  kWorkFarm = 4,
  kWorkPlough = 5,  // a tool's kind only: a plough tends a sown plot
};

// Spot numbering: chop spots 1..57, fishing spots 0..53, mining spots 0..60,
// kept in one run of rectangles where the tables meet (chop spot 57 is
// fishing spot 0, fishing spot 53 is mining spot 0).
constexpr int32_t kLastChopSpot = 57;
constexpr int32_t kLastFishSpot = 53;
constexpr int32_t kLastMineSpot = 60;
constexpr int32_t kSpotRectCount = kLastChopSpot + kLastFishSpot + kLastMineSpot;  // 170
constexpr int32_t kWorkSlotCount = 20;

// A step of work repeats every 8 s; a long frame gap carries at most 2 s
// into the next step. Slots grow one stage every 4 s.
constexpr uint32_t kWorkStepMs = 8000;
constexpr uint32_t kWorkStepCarryMs = 2000;
constexpr uint32_t kSlotStageMs = 4000;

// The index into the rectangle run of a spot of kind 1..3, -1 outside it.
int32_t SpotRectIndex(int32_t kind, int32_t spot);
// The fixed rectangles of every spot (map pixels, right and bottom
// exclusive); an empty rectangle is a spot no map of this world has.
const std::array<plat::TRect, kSpotRectCount>& WorkSpotRects();

struct WorkSlot {
  uint32_t Worker = 0;
  uint16_t Tool = 0;  // the seed or tool item in the slot, 0 none
  uint8_t Stage = 0;  // 0..5
  uint32_t Timer = 0;  // ms
};

class TPelk_Work : public TWorkSpotService {
 public:
  TPelk_Work();

  // The work kind of a tool item: 1 chop, 2 fish, 3 mine, 4 sow, 5 plough;
  // 0 for any other item.
  static int32_t ToolWorkKind(int32_t code);

  // The player applies a tool at map pixel (x, y); a and b go out with the
  // request (the tool's grade and value). False when the spot, the tool or
  // the role's stamina refuses.
  bool StartWork(int32_t x, int32_t y, uint8_t a, uint16_t b, int32_t tool);
  // Every frame while the role works at a spot: paces the work steps.
  void TickWork(int32_t tool, uint16_t b, uint8_t a);
  // The spot of kind 1..3 under a map point, the farm plot for kind 4; -1.
  int32_t FindSpot(int32_t x, int32_t y, int32_t kind) const;
  void StopWork();
  void ResetWorkTimer();
  bool HasStamina() const;
  // Forgets the current work target.
  void ClearWorkTarget();

  // The slots, from the server's work messages and the men who work them.
  void OccupySlotOf(uint32_t worker, int32_t slot, uint16_t tool);
  void StartSlotTimerOf(int32_t slot);
  void SetSlotStageOf(int32_t slot, uint8_t stage);
  // A plot's content; a plot worked by a child (worker above 30000000)
  // that holds a seed keeps its own.
  void SetSlot(int32_t slot, uint8_t stage, uint16_t tool, uint32_t seconds);
  void AdvanceSlotTimers();
  void TickOwnSlot(int32_t tool, uint16_t b, uint8_t a);
  void FinishOwnSlot(int32_t tool, uint16_t b, uint8_t a);
  const WorkSlot* Slot(int32_t slot) const;

  // A spot's stock as the server reports it (any non-zero value is 1); 0
  // also stops the own work. Spots outside their table are ignored.
  void SetSpotStock(int32_t kind, int32_t spot, int64_t value);
  bool SpotStocked(int32_t kind, int32_t spot) const;

  // A harvest: the items go into the bags, or out to be sold when the
  // player's filter discards them; then the life skill's level and
  // experience.
  void ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                       uint8_t skill);

  // The world's work-spot service.
  bool WorkClickArmed() const override;
  void ClearWorkClick() override;
  int32_t FindSpotAt(int32_t x, int32_t y, uint8_t kind) const override {
    return FindSpot(x, y, kind);
  }
  void OccupySlot(int32_t workerId, int32_t slot, int16_t tool) override {
    OccupySlotOf(static_cast<uint32_t>(workerId), slot, static_cast<uint16_t>(tool));
  }
  void StartSlotTimer(int32_t /*workerId*/, int32_t slot) override { StartSlotTimerOf(slot); }
  void SetSlotStage(int32_t slot, uint8_t stage) override { SetSlotStageOf(slot, stage); }
  bool SlotOccupied(int32_t slot) const override;
  // The own ship has set out: the own role works from its boat.
  bool OwnRoleAtSea() const override;
  bool StartOwnWork(int32_t x, int32_t y, uint8_t grade, uint16_t value, int32_t code) override {
    return StartWork(x, y, grade, value, code);
  }
  int8_t CursorSpotKind() const override;
  uint32_t CursorSpotValue() const override;
  void SetCursorSpotKind(int8_t kind) override;
  void SetToolShown(bool shown) override;

  uint32_t FStepStart = 0;
  uint32_t FStepCarry = 0;
  uint32_t FSlotClock = 0;
  uint32_t FSlotCarry = 0;
  int32_t FWorkKind = kWorkNone;
  int32_t FOwnSlot = 0;
  uint8_t FWorkState = 0;
  bool FNoMineCheck = false;
  // The three spot tables, views of the one rectangle run: chop spot n is
  // FSpotsChop[n - 1], fishing and mining spot n are FSpotsFish[n] and
  // FSpotsMine[n].
  std::span<const plat::TRect> FSpotsChop{WorkSpotRects().data(), kLastChopSpot};
  std::span<const plat::TRect> FSpotsFish{WorkSpotRects().data() + kLastChopSpot - 1, kLastFishSpot + 1};
  std::span<const plat::TRect> FSpotsMine{WorkSpotRects().data() + kLastChopSpot + kLastFishSpot - 1,
                                          kLastMineSpot + 1};
  // The own role works its own field while the slot it sowed (FOwnSlot,
  // from the server's sowing message naming the own role) holds its seed.
  bool WorksOwnField() const;
  // Whether the player's filter sells a harvested item rather than keep it
  // (the stage answers from the options; nothing is sold without it).
  std::function<bool(uint16_t)> AutoSells;

 private:
  std::array<uint8_t, kSpotRectCount> FStock{};
  std::array<WorkSlot, kWorkSlotCount + 1> FSlots{};  // 1..20
  WorkSlot* SlotRef(int32_t slot);
};

// The holder of the game stage; null outside it.
extern TPelk_Work* qel_PelkWork;

// The role's energy and the two base attributes the stamina test reads.
// The role does not tire below 30 minus an eighth of their sum.
constexpr int32_t kWorkStaminaBase = 30;
