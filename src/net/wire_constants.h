#pragma once
// The constants of the game server wire that the client and the local test
// server share: the scramble bytes, the key schedule (header row and column,
// scrambler variant, check-byte keys), the handshake code derivation and the
// platform's pseudo-random generator that it relies on.
//
// All of this is obfuscation agreed with the server, not security: anyone
// with the client can read these values. Nothing here protects a secret.
#include <array>
#include <cstdint>
#include <string>

namespace wire {

// The three one-byte scramble constants.
constexpr uint8_t K1 = 0x5A;
constexpr uint8_t K2 = 0xC3;
constexpr uint8_t K3 = 0x27;

// Frame markers of what the server sends (after descrambling).
constexpr uint8_t kShortMarker0 = 0x8E, kShortMarker1 = 0x63;
constexpr uint8_t kLongMarker0 = 0xFB, kLongMarker1 = 0x93;

// Bound of the draw that turns a handshake frame's 16-bit seed into its code.
constexpr uint32_t kHandshakeCodeBound = 60013;

// The platform's linear-congruential generator (new seed = seed * 134775813
// + 1 mod 2^32; a number below n is the high 32 bits of seed * n), with one
// global state like the original runtime's.
extern uint32_t RandSeed;
uint32_t Random(uint32_t n);

// The code of a long handshake frame from its 16-bit seed. The generator's
// global state is saved and restored, so other users see no change.
uint8_t HandshakeCode(uint16_t seed);
// The first seed at or after `start` (wrapping) whose handshake code is
// `code`. Used by the server side.
uint16_t FindHandshakeSeed(uint8_t code, uint16_t start);

// The key schedule. Row, column and variant are 0 until the first seed.
class TWireKeySchedule {
 public:
  TWireKeySchedule() { Reset(); }
  void Reset();
  // Seeds from 4 bytes (the login reply's seed or that of message 153 sub 4).
  void Seed(const std::string& fourBytes);
  void Seed(uint32_t seed);

  int HeaderRow() const { return FRow; }        // 0..9
  int HeaderColumn() const { return FColumn; }  // 0..109
  int Variant() const { return FVariant; }      // 0..6
  // Modulus of the check-byte index and the twelve key-byte getters.
  uint32_t Modulus() const { return FModulus; }
  uint8_t KeyByte(int k) const { return (k >= 0 && k < 12) ? FKeys[static_cast<size_t>(k)] : 0; }
  // The check byte of a request: index (sum + the request's constant) mod M;
  // indexes 0..11 give a key byte, any other gives 0. `sum` holds the chosen
  // field values plus the serial when the request carries one.
  uint8_t CheckByte(uint8_t requestCode, uint64_t sum) const;
  // The value whose whole part, modulo kEntryDivisor, request 24 carries.
  uint32_t EntryValue() const { return FEntryValue; }

 private:
  int FRow = 0, FColumn = 0, FVariant = 0;
  uint32_t FModulus = 16;
  uint32_t FEntryValue = 0;
  std::array<uint8_t, 12> FKeys{};
};

// The per-request constant of the check-byte index.
uint32_t CheckConstant(uint8_t requestCode);

// Which fields before a request's check byte enter its index. Bit i stands
// for the i-th field after the code byte and the sub-code byte (when the
// request has one), the serial counting as a field like any other; every
// integer field is summed as its unsigned value. Most requests sum every
// field before the check byte; the exceptions are listed in the table of
// wire_constants.cpp. OfDataLength: the index comes from the byte count of
// the data after the check byte instead (request 63).
struct TCheckFields {
  uint32_t Mask = 0xFFFFFFFFu;
  bool OfDataLength = false;
};
TCheckFields CheckFields(uint8_t requestCode, int sub);

// The catch count of request 152 sub 163 travels combined with a mask byte
// (from two values of the own role record) and a fixed 16-bit key.
constexpr uint16_t kCatchCountKey = 0x6C1D;
uint8_t CatchMask(uint32_t roleId, uint32_t money);
uint16_t EncodeCatchCount(uint16_t count, uint8_t mask);
uint16_t DecodeCatchCount(uint16_t sent, uint8_t mask);

// The addend that changes the value of server message 148 before request
// 121 gives it back.
constexpr int32_t kReferrerAddend = 1733;

// Start value of the reconnect token and the fixed values of request 24.
constexpr int32_t kNoReconnectToken = 215807;
constexpr uint32_t kEntryFixedA = 0x00031D6Fu;
constexpr uint32_t kEntryFixedB = 0x0007A2C1u;
constexpr uint32_t kEntryDivisor = 97;

// The check value of request 107 (an event asked of the server): the sum of
// the event's condition ids plus, for each of its effects, the effect term
// below; everything summed as unsigned 32-bit numbers, wrapping. The server
// computes the same value from its copy of the map's script.
constexpr uint32_t kEventEffectTypeFactor = 0x9E37;
constexpr uint32_t kEventEffectIndexFactor = 31;
constexpr uint32_t EventEffectTerm(uint8_t type, int32_t index, int32_t valueA, int32_t valueB) {
  return type * kEventEffectTypeFactor + static_cast<uint32_t>(index) * kEventEffectIndexFactor +
         static_cast<uint32_t>(valueA) + static_cast<uint32_t>(valueB);
}

// The fixed value that request 193 sub 3 sub 2 (the assistant's travel
// request) carries after its three code bytes. It is a tag the server
// expects in that request, not a key: it authorises nothing, and the server
// picks the destination from its own table.
constexpr uint32_t kAssistantTravelTag = 0x4D564D50u;

// The organisation compose (request 193 sub 3 sub 3): the fixed value it
// carries right after its sub-codes, and its check byte, chosen by the
// serial and the recipe's record number as for the compose request 27 (the
// fields summed; the tag is not). The value is a tag the server expects in
// that request, not a key.
constexpr uint32_t kOrgComposeTag = 0x43504D4Fu;
inline uint8_t OrgComposeCheckByte(const TWireKeySchedule& keys, uint32_t serial, uint16_t record) {
  return keys.CheckByte(193, uint64_t{record} + serial);
}

// The server's link probes, answered with fixed two-byte replies and never
// shown or applied. A whisper (chat kind 3) from the server's own id whose
// text is exactly kChatProbeText is one; a whisper with that text from any
// other sender is an ordinary line. The step and place probes of messages 6
// and 7 are a from-point and a direction value.
constexpr int32_t kServerRoleId = 0;
constexpr uint8_t kChatWhisperKind = 3;
inline std::string ChatProbeText() {
  return std::string("\x7F\x01PING\x02\x7E\x03\x05", 10);
}
inline std::string ChatProbeReply() {
  return std::string{'\xF5', '\x04'};
}
constexpr uint16_t kStepProbeX = 0xFFFF;
constexpr uint16_t kStepProbeY = 0xFFFF;
constexpr uint8_t kPlaceProbeDirection = 0xEE;
inline std::string StepProbeReply() {
  return std::string{'\xF5', '\x06'};
}
inline std::string PlaceProbeReply() {
  return std::string{'\xF5', '\x07'};
}

// The fixed requests the own role sends when the server's skill-field
// message (118) asks for one: sub-field 3 of the basic skills (group 100),
// sub-field 5 of the art slots (group 181), two bytes each, and sub-field 3
// of the life skills (group 190), three bytes. Request code 116 is unused by
// every other request; the second byte names the group.
constexpr uint8_t kSkillFieldRequestCode = 116;
inline std::string SkillFieldRequest(uint8_t group) {
  const char code = static_cast<char>(kSkillFieldRequestCode);
  if (group == 100) return std::string{code, char(100)};
  if (group == 181) return std::string{code, static_cast<char>(181)};
  if (group == 190) return std::string{code, static_cast<char>(190), char(1)};
  return std::string();
}

// The sub-code of message 184 that tells of a sky lantern released nearby;
// its body follows the sub-code (item, map, owner, x, y, caption, name).
constexpr uint8_t kLanternSubCode = 1;

// The sub-code of message 184 that switches the map weather on: from then
// on the snow of the outdoor maps falls in its hours. No body follows.
constexpr uint8_t kWeatherSwitchSubCode = 164;

}  // namespace wire
