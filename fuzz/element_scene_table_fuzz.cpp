// The scene-number table file from outside data: whatever the bytes, the
// kept runs are ordered, never overlap, and every map resolves to a number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/element_scene/scene_number_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TSceneNumberTable table;
  const int32_t kept = table.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (kept < 0 || static_cast<size_t>(kept) > size / kSceneNumberRunSize) std::abort();
  const auto& runs = table.Runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].Last < runs[i].First) std::abort();
    if (i > 0 && runs[i].First <= runs[i - 1].Last) std::abort();
    if (table.Resolve(runs[i].First) != runs[i].Scene) std::abort();
  }
  for (int32_t n : {-1, 0, 101, 17176, 65535, 65536}) table.Resolve(n);
  return 0;
}
