#pragma once
// The test server's message 182 list pages: the sample role's self-created
// arts as 24-byte records (u16 id, base kind, a data byte, four light
// pieces, the sound number, a length-prefixed name of at most 14 bytes).
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct SampleCustomArt {
  uint16_t Id = 0;
  uint8_t BaseKind = 0;
  uint8_t Lights[4] = {};
  uint8_t Sound = 0;
  std::string Name;  // UTF-8
};

// Sub-code 3 (the whole list) or 21..27 (one page), then the records.
std::string ArtListBody(uint8_t sub, const std::vector<SampleCustomArt>& arts);
// The sample role's list: two arts on the first page and one on page 21.
std::vector<std::pair<uint8_t, std::string>> SampleArtListMessages();

}  // namespace testserver
