#pragma once
// One 8-bit effect picture of a battle unit, loaded by name from the
// martial-art effect archives (graphics/archive/kongfu_archives.h).
#include <cstdint>
#include <memory>
#include <string>

class Tqel_Mem8bit;

class TKImage {
 public:
  // Searches KongFu2, KongFu7, KongFu6, ..., KongFu3, then KongFu, and loads
  // the picture of the first archive that holds the name; none leaves the
  // picture null. A damaged entry is logged and leaves it null too.
  explicit TKImage(const std::string& name);
  ~TKImage();
  TKImage(const TKImage&) = delete;
  TKImage& operator=(const TKImage&) = delete;

  int32_t Bounds[4] = {};
  std::unique_ptr<Tqel_Mem8bit> Picture;
};
