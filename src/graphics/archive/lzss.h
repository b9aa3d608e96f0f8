#pragma once
// Decoder of the LZSS-packed archive entries (world maps, object lists, event
// scripts, sprite frames): 4096-byte window filled with spaces and written
// from position 4078, matches of 3 to 18 bytes, flag bits least significant
// first (1 = literal byte, 0 = match of two bytes b0, b1 giving window
// position b0 + 256 * (b1 >> 4) and length (b1 & 15) + 3). Whole entries
// carry an 8-byte header: the magic 0x200F8D56 and the unpacked size; such
// an entry is an LzssPackedBlock, the form of every packed map entry.
#include <cstdint>

constexpr uint32_t kLzssMagic = 0x200F8D56;
constexpr int32_t kLzssHeaderSize = 8;

// The unpacked size from the block's header; 0 when the block has no header
// (fewer than 8 bytes, or another first word).
uint32_t LzssUnpackedSize(const uint8_t* block, int32_t length);

// Decodes inputLength bytes at input into output, skipping the header when
// there is one, and returns the number of bytes written. Never writes more
// than outputCapacity bytes: input that encodes more ends the decode there,
// and the caller sees a count that differs from the header's size. A block
// that ends inside an item ends the decode before that item.
int32_t LzssDecode(int32_t inputLength, const uint8_t* input, uint8_t* output,
                   int32_t outputCapacity);
