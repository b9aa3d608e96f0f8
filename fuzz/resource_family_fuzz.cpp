// Message 189 in any order and form on a game stage with two men in view:
// each input is (sub-code, length, body) triples, the last body cut short
// by the end of the input, every sub-code of the family reachable (the
// stalls', the radar's and the furnace's as well as the family's own). A
// bad body may only end its message with the client's range error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "small_family_stage.h"
#include "world/role/role.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::SmallFamilyStage("qel_resource_family_fuzz");
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = data[i] % 80;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string body(1, static_cast<char>(sub));
    body.append(reinterpret_cast<const char*>(data + i), n);
    i += n;
    fuzzsupport::DispatchSmallFamily(stage, 189, body);
  }
  fuzzsupport::ClearSmallFamilyStage();
  return 0;
}
