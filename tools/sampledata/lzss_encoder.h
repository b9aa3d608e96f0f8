#pragma once
// LZSS encoder for archive entries, the counterpart of LzssDecode: 4096-byte
// window of spaces written from position 4078, matches of 3 to 18 bytes
// found through hash chains over the last 4096 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sampledata {

enum class LzssHeader {
  kWith,     // magic and unpacked size first (whole map, object and event entries)
  kWithout,  // the bare stream (sprite frames)
};

std::string LzssEncode(std::string_view data, LzssHeader header = LzssHeader::kWith);

// size bytes that look like 16-bit sprite and map pictures (transparent and
// flat spans, gradients, rows repeating earlier rows, some noise), the same
// for the same seed: test and benchmark input for the packers.
std::string SamplePictureBytes(size_t size, uint32_t seed);

}  // namespace sampledata
