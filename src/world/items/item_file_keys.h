#pragma once
// Masks of the item files' record scrambling. Each scrambled field is XORed
// with the mask of its own width; the name bytes and the description region
// are also stored reversed. They keep the data from casual reading and are
// not security. The sample-data writer uses the same values.
#include <cstdint>

namespace filekeys {

constexpr uint16_t kItemCodeMask = 0x5A3C;
constexpr uint8_t kItemKindMask = 0xA7;
constexpr uint32_t kItemEffectMasks[6] = {0x3C5A1E69u, 0x71B2C4D8u, 0x0F1E2D3Cu,
                                          0x4B5A6978u, 0x13579BDFu, 0x2468ACE0u};
constexpr uint8_t kItemWornSlotMask = 0x5C;  // byte 162
constexpr uint8_t kItemByte163Mask = 0x3D;
constexpr uint8_t kItemStandardGradeMask = 0xC9;
constexpr uint32_t kItemPriceMask = 0x6E2F9A17u;
constexpr uint8_t kItemWeightMask = 0x92;
constexpr uint16_t kItemPictureNoMask = 0xB4E1;

}  // namespace filekeys
