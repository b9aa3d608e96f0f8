#pragma once
// The verdict on one condition of a map event for the own character at this
// moment: its attributes, items, martial arts, worn equipment, status
// counters and Q-pets, the own man, and the scene's game clock. Several
// types are always true here because the server decides them.
#include <cstdint>

class TPelk_Condition;

class TPelk_Check {
 public:
  virtual ~TPelk_Check() = default;
  // The verdict for the working copy.
  bool Evaluate(TPelk_Condition& c) const;

 protected:
  // Component 1..5 of the game clock (year, month, day, period, phase).
  virtual int32_t ClockComponent(int k) const;
  // Whether the own man's work action counts steps now.
  virtual int32_t WorkSteps() const;
  // Whether the own character leads its sect.
  virtual bool LeadsFaction() const;
  // Whether the own character holds a post of the sect.
  virtual bool HoldsSectPost(uint16_t sect, int32_t rank) const;
  // Whether entries 1 to 18 of the activity flag table are all set.
  virtual bool ActivityFlagsComplete() const;
};
