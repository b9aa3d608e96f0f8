#pragma once
// What the element scene reads of the layers above it. Each owner derives
// from its interface and installs itself for its lifetime (a ServiceSlot
// member, world/world_services.h); with nothing installed the answers are
// neutral: no battle runs, no event flag is set, no layout mark is placed.
#include <cstdint>

// The battle state while a battle runs. Its existence decides the scene
// loader's weather rule; its type and map decide which of the two paired
// battle layouts a battle on those maps loads.
struct TBattleParams;

// The own unit's gauges in battle: its qi and qi maximum, its inner power,
// and the inner-power maximum of its level row (0 without one).
struct TOwnBattleGauges {
  int32_t Qi = 0, QiMax = 0, Inner = 0, LevelInnerMax = 0;
};

class TBattleStateService {
 public:
  virtual ~TBattleStateService() = default;
  virtual uint8_t BattleType() const { return 0; }
  virtual uint8_t BattleKind() const { return 0; }
  virtual int32_t BattleMap() const { return 0; }
  // The unit slots, for the party's life bars: false for a slot not in use,
  // else the unit's role id, life and maximum life.
  virtual int UnitSlots() const { return 0; }
  virtual bool UnitLife(int /*slot*/, int32_t& /*roleId*/, int32_t& /*life*/,
                        int32_t& /*maxLife*/) const {
    return false;
  }
  // The own unit's battle gauges, which the control bar shows in the battle
  // types that set their own values.
  virtual TOwnBattleGauges OwnBattleGauges() const { return {}; }
  // The scene's parameters of the battle about to be fought.
  virtual void SetBattleParams(const TBattleParams& /*params*/) {}
  // A message of the stage bars the flee command (for a player holding the
  // escort's goods).
  virtual void BarFlee() {}
};

// The 22 event flags of the control bar (1..22). The competition messages set
// them; every scene load clears them; the event scenes show an element only
// while its flag is set.
class TEventGateService {
 public:
  virtual ~TEventGateService() = default;
  virtual bool EventGateFlag(int32_t /*k*/) const { return false; }
  virtual void ClearEventGateFlags() {}
};

// The mark of the headquarters layout picture cache; (0, 0) means none.
class THQLayoutMarkService {
 public:
  virtual ~THQLayoutMarkService() = default;
  virtual int32_t MarkX() const { return 0; }
  virtual int32_t MarkY() const { return 0; }
};

// Null while no owner lives (no battle: null).
extern TBattleStateService* qel_BattleStateService;
extern TEventGateService* qel_EventGateService;
extern THQLayoutMarkService* qel_HQLayoutMarkService;
