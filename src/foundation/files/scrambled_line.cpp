#include "foundation/files/scrambled_line.h"

#include "foundation/file_keys.h"

std::string DecodeScrambledLine(const std::string& line) {
  std::string out = line;
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ filekeys::kScrambledLineKey);
  return out;
}
