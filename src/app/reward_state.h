#pragma once
// The one-time rewards the server says this character has already taken,
// and its five small reward counters. The server sends the flag arrays as
// raw bytes, so their bit order is also the wire order: flag n lives in
// byte (n - 1) / 8, bit n % 8 (flag 8 is bit 0 of byte 0, flag 9 bit 1 of
// byte 1). The client asks them before it offers a reward: flag 10 of the
// general flags is the daily-login reward, the 6400 flags are the card
// album's slots, the 400 flags the card sets whose reward was claimed.
#include <array>
#include <cstdint>

class Tqel_StageCtrl;

struct TRewardCounter {
  uint8_t Kind = 0;
  uint16_t Value = 0;
};

struct TRewardState {
  std::array<uint8_t, 5> ClaimFlags40{};
  std::array<uint8_t, 800> ClaimFlags6400{};
  std::array<uint8_t, 50> ClaimFlags400{};
  // Entries 1..5 at indexes 0..4; on the wire each is a kind byte and a
  // 16-bit value, entry 1 first.
  std::array<TRewardCounter, 5> RewardCounters{};
  // The event record the server sends whole (claim kind 57), and the event
  // clock pair (kind 60): the frame clock when it came and the server's
  // date-time then.
  std::array<uint8_t, 7> EventRecord{};
  uint32_t EventClockTicks = 0;
  double EventClockDate = 0;
};

// The card-album slot of a card set's slot (set and slot from 1; slots
// 1..14 of each set's 16).
constexpr uint16_t CardSlotFlag(uint16_t set, uint16_t slot) {
  return static_cast<uint16_t>((set - 1) * 16 + slot);
}

// On: the byte with only bit b set; off: the byte with every bit but b set;
// 0 for b above 7.
uint8_t ClaimFlagMask(bool on, unsigned bit);

// Flag n of each array; 0 and numbers past the array are never set.
bool TestClaimFlag40(const Tqel_StageCtrl& stage, uint16_t n);
bool TestClaimFlag6400(const Tqel_StageCtrl& stage, uint16_t n);
bool TestClaimFlag400(const Tqel_StageCtrl& stage, uint16_t n);
// Sets (on non-zero) or clears flag n; 0 and numbers past the array do
// nothing.
void SetClaimFlag40(Tqel_StageCtrl& stage, uint16_t n, uint8_t on);
void SetClaimFlag6400(Tqel_StageCtrl& stage, uint16_t n, uint8_t on);
void SetClaimFlag400(Tqel_StageCtrl& stage, uint16_t n, uint8_t on);

// The first counter (entries 1..5 in order) of the kind; kind 0 and value 0
// when none is.
TRewardCounter FindRewardCounter(const Tqel_StageCtrl& stage, uint8_t kind);
