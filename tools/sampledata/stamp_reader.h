#pragma once
// Reads a screenshot stamp file (".psf") back: the header records and the
// entries, unmasked with the client's own scheme. For tests and for
// matching a shot to what happened.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct TReadStampRecord {
  int32_t A = 0, B = 0, C = 0;
  std::string Text;
};

struct TReadStamp {
  int32_t Random = 0;
  int32_t Kind = 0;
  int32_t ScriptMarker = 0;
  std::string TimeText, ServerAddress, LocalAddress;
  TReadStampRecord Place;  // map, pixel x, pixel y, server name
  TReadStampRecord Own;    // role id, screen x, screen y, name
  // Records 5.. up to the first empty one.
  std::vector<TReadStampRecord> Entries;
};

// False for a file of another size or a text length past its room.
bool ReadStamp(const std::string& bytes, TReadStamp& out);

}  // namespace sampledata
