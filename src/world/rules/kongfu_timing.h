#pragma once
// How long a battle action lasts: the compiled timing table of the ordinary
// martial arts' moves, the frames of the self-created arts, the speed step a
// unit's value gives, and the two questions the battle asks every frame.
// None of it keeps state; the own role, the battle and the frame timer are
// read where they live.
#include <cstdint>

struct KongfuTiming {
  int32_t FrameCount = 0;
  int32_t Pace = 0;
  int32_t TailFrames = 0;
};

// The frame timer's interval in ms, which sets the length of a frame of an
// action; the program sets it from its frame loop.
extern int32_t qel_ActionTimerInterval;

// (0, 0, 0) for an id the table does not hold.
void GetKongfuTiming(int32_t id, int32_t& frameCount, int32_t& pace, int32_t& tailFrames);
// The rows of the table, for its checks: the count and row i (sorted by id).
int32_t KongfuTimingCount();
int32_t KongfuTimingId(int32_t i);

// Milliseconds of an action at a speed step 0 (fastest) .. 10 (normal).
int32_t GetActionDuration(int32_t id, int32_t step);
int32_t GetActionDuration(int32_t id, int32_t step, int32_t interval);
// Frames of a self-created art of the own list; 0 when the list lacks it.
int32_t GetSelfMadeArtFrames(uint16_t art);
// The speed step of a unit's value.
int32_t GetSpeedStep(int32_t value);
bool KnowsKongfu3004();
bool IsFixedTimeKongfu(int32_t id);
bool IsInBattleNow();

// The own self-created arts, as the martial-arts manager keeps them.
class TSelfMadeArtService {
 public:
  virtual ~TSelfMadeArtService() = default;
  // The four move bytes of the first own self-created art with that number;
  // false when the list has none.
  virtual bool SelfMadeArtMoves(uint16_t /*art*/, uint8_t (&/*moves*/)[4]) const { return false; }
};
extern TSelfMadeArtService* qel_SelfMadeArtService;
