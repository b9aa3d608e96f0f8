#pragma once
// A battle request prepared for one target: what the request tells the
// server about the ground the player stands on. The scene fills it because
// the ground depends on the scene kind and the current map; every caller
// (the command panel's fights, the NPC click, the arrest) sends it itself.
#include <cstdint>

struct TBattleRequestBlock {
  uint32_t Target = 0;
  uint8_t Params[5] = {};  // setting bytes 1..5
  uint8_t Kind = 0;        // setting byte 6
  uint32_t Map = 0;
  uint32_t Seed = 0;
};

// b3 = 0 marks an NPC target, whose id is offset into the NPC range.
TBattleRequestBlock PrepareBattle(int32_t target, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b5,
                           uint8_t b6);
// Request 48 with the prepared fields and the two 16-bit values.
void SendPreparedBattle(const TBattleRequestBlock& setup, uint16_t wordA, uint16_t wordB);
