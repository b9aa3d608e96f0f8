#pragma once
// The masking of the screenshot stamp file (".psf"), one scheme for the
// client that writes the file and for any reader (the sample-data tools
// read it back): each masked integer field is (value + add + R) xor key,
// with the field's own add and key and the file's random value R; R itself
// is stored as (R + add) xor key; a masked text is stored reversed, every
// byte xored with the text key.
#include <cstddef>
#include <cstdint>
#include <string>

namespace stampmask {

inline constexpr size_t kRecordBytes = 37, kRecords = 256;
inline constexpr size_t kFileBytes = kRecordBytes * kRecords;  // 9472
inline constexpr size_t kTextBytes = 24;
inline constexpr size_t kFirstEntryRecord = 5;
inline constexpr int32_t kSimplifiedMarker = 202, kTraditionalMarker = 193;
inline constexpr int32_t kRandomValues = 30;  // R is 0..29

enum TStampField : int { kFieldA = 0, kFieldB = 1, kFieldC = 2 };

struct TFieldKey {
  uint32_t Add, Xor;
};
inline constexpr TFieldKey kRandomKey{0x2F1Bu, 0x6C3A9E51u};
inline constexpr TFieldKey kFieldKeys[3] = {
    {0x11D7u, 0x5A3C96E1u}, {0x2B05u, 0x13E7C4A9u}, {0x0F63u, 0x7D20B35Cu}};
inline constexpr uint8_t kTextKey = 0xA7;

inline uint32_t MaskRandom(int32_t r) {
  return (static_cast<uint32_t>(r) + kRandomKey.Add) ^ kRandomKey.Xor;
}
inline int32_t UnmaskRandom(uint32_t stored) {
  return static_cast<int32_t>((stored ^ kRandomKey.Xor) - kRandomKey.Add);
}
inline uint32_t MaskInt(int32_t value, int32_t r, TStampField field) {
  const TFieldKey& k = kFieldKeys[field];
  return (static_cast<uint32_t>(value) + k.Add + static_cast<uint32_t>(r)) ^ k.Xor;
}
inline int32_t UnmaskInt(uint32_t stored, int32_t r, TStampField field) {
  const TFieldKey& k = kFieldKeys[field];
  return static_cast<int32_t>((stored ^ k.Xor) - k.Add - static_cast<uint32_t>(r));
}
// Both ways: the bytes reversed and each one xored.
inline std::string MaskText(const std::string& text) {
  std::string out(text.rbegin(), text.rend());
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ kTextKey);
  return out;
}
inline std::string UnmaskText(const std::string& stored) {
  return MaskText(stored);
}

}  // namespace stampmask
