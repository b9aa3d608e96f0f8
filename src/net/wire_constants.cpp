#include "net/wire_constants.h"

namespace wire {

uint32_t RandSeed = 0;

uint32_t Random(uint32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  return static_cast<uint32_t>((static_cast<uint64_t>(RandSeed) * n) >> 32);
}

uint8_t HandshakeCode(uint16_t seed) {
  const uint32_t saved = RandSeed;
  RandSeed = seed;
  const uint32_t v = Random(kHandshakeCodeBound);
  RandSeed = saved;
  return static_cast<uint8_t>(v & 0xFF);
}

uint16_t FindHandshakeSeed(uint8_t code, uint16_t start) {
  for (uint32_t i = 0; i < 65536; ++i) {
    const uint16_t s = static_cast<uint16_t>(start + i);
    if (HandshakeCode(s) == code) return s;
  }
  return start;  // not reached for this bound: every code has seeds
}

namespace {
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}
}  // namespace

void TWireKeySchedule::Reset() {
  FRow = FColumn = FVariant = 0;
  FModulus = 16;
  FEntryValue = 0x2B67;
  for (size_t i = 0; i < FKeys.size(); ++i) FKeys[i] = static_cast<uint8_t>(0x3D + 17 * i);
}

void TWireKeySchedule::Seed(const std::string& b) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && i < b.size(); ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << (8 * i);
  Seed(v);
}

void TWireKeySchedule::Seed(uint32_t seed) {
  uint32_t x = Mix(seed ^ 0xA5C31E07u);
  FRow = static_cast<int>(x % 10);
  FColumn = static_cast<int>((x >> 4) % 110);
  FVariant = static_cast<int>((x >> 12) % 7);
  FModulus = 13 + ((x >> 20) % 8);
  FEntryValue = Mix(x ^ 0x3C6EF372u);
  for (auto& k : FKeys) {
    x = Mix(x + 0x9E3779B9u);
    k = static_cast<uint8_t>(x >> 24);
  }
}

uint32_t CheckConstant(uint8_t requestCode) {
  return (requestCode * 37u + 11u) % 251u;
}

TCheckFields CheckFields(uint8_t requestCode, int sub) {
  TCheckFields f;
  switch (requestCode) {
    case 6:  // walk: the target point only
      f.Mask = 0b1100;
      break;
    case 7:  // standing position: x and y, not the direction
      if (sub == 1) f.Mask = 0b11;
      break;
    case 8:  // scene change: serial, x and y
      f.Mask = 0b01101;
      break;
    case 48:  // battle: target id, battle kind and serial
      f.Mask = (1u << 0) | (1u << 6) | (1u << 11);
      break;
    case 63:  // escort agency: the length of the data after the check byte
      f.Mask = 0;
      f.OfDataLength = true;
      break;
    case 193:  // the organisation compose (3 3): record and serial, not the tag
      if (sub == 3) f.Mask = 0b1100;
      break;
    case 107:  // event reports: map, serial and event, not the byte sum
    case 111:  // (which covers the check byte itself)
      f.Mask = 0b1110;
      break;
    default:
      break;
  }
  return f;
}

uint8_t CatchMask(uint32_t roleId, uint32_t money) {
  return static_cast<uint8_t>(((roleId * 31u) ^ (money >> 3) ^ 0xA7u) & 0xFF);
}

uint16_t EncodeCatchCount(uint16_t count, uint8_t mask) {
  return static_cast<uint16_t>(count ^ kCatchCountKey ^ (mask * 0x0101u));
}

uint16_t DecodeCatchCount(uint16_t sent, uint8_t mask) {
  return EncodeCatchCount(sent, mask);
}

uint8_t TWireKeySchedule::CheckByte(uint8_t requestCode, uint64_t sum) const {
  const uint64_t k = (sum + CheckConstant(requestCode)) % FModulus;
  return KeyByte(static_cast<int>(k));
}

}  // namespace wire
