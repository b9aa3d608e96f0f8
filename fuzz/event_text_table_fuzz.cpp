// A dialogue-text table from outside data (entry "Text" or "Text2"): read,
// then every id of its index looked up and unscrambled. Every text found
// lies inside the unpacked data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/events/pelk_event_class.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPelk_TextTable table;
  std::string error;
  if (!table.Load(std::string(reinterpret_cast<const char*>(data), size), error) &&
      table.Size() != 0)
    std::abort();
  for (const TPelk_TextTable::TextIndexEntry& e : table.FIndex) {
    std::string stored;
    if (!table.Find(static_cast<int32_t>(e.Id), stored) && e.Id <= 0x7FFFFFFFu) std::abort();
    if (stored.size() > table.FData.size()) std::abort();
    if (TPelk_EventPack::UnscrambleText(stored).size() != stored.size()) std::abort();
  }
  return 0;
}
