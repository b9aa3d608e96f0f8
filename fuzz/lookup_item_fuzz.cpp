// The file of past auction lookups as any bytes: each name read from it is
// at most 30 bytes and never cut inside a character, and putting a name at
// the top gives a file that reads back with that name first and every
// older line after it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windows/command/command_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> names = ParseLookUpNames(text);
  for (const std::string& n : names) {
    if (n.size() > kLookUpNameBytes) std::abort();
    if (n.find('\n') != std::string::npos) std::abort();
    if (CutGbk(n, n.size()) != n) std::abort();
  }
  const std::string added = LookUpFileWithName(names, "new name");
  if (!added.empty()) {
    const std::vector<std::string> again = ParseLookUpNames(added);
    if (again.empty() || again.front() != "new name" || again.size() != names.size() + 1)
      std::abort();
  }
  return 0;
}
