// Message 172's horse, shark and item sub-codes in any order and form on a
// game stage with two men in view: each input is (sub-code selector,
// length, body) triples, the last body cut short by the end of the input.
// A bad body may only end its message with the client's range error; a
// horse on a man is always of a kind of the horse table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "small_family_stage.h"
#include "world/man/followers.h"
#include "world/man/man.h"

namespace {

void CheckHorse(int32_t id) {
  if (!qel_Mans) return;
  const int index = qel_Mans->IndexOfMan(id);
  const Tqel_Man* man = index >= 0 ? qel_Mans->GetMan(index) : nullptr;
  if (man && man->FHorse && (man->FHorse->FKind < 0 || man->FHorse->FKind > 5)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::SmallFamilyStage("qel_horse_family_fuzz");
  size_t i = 0;
  while (i + 2 <= size) {
    // Sub-codes 2..22 and 53, the horses' family of this client.
    const uint8_t pick = data[i] % 22;
    const uint8_t sub = pick == 21 ? 53 : static_cast<uint8_t>(pick + 2);
    if (sub == 8) {
      i += 2;
      continue;  // the stable window's list has its own tests
    }
    const size_t len = data[i + 1] % 96;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string body(1, static_cast<char>(sub));
    body.append(reinterpret_cast<const char*>(data + i), n);
    i += n;
    fuzzsupport::DispatchSmallFamily(stage, 172, body);
  }
  for (int32_t id : {fuzzsupport::kFuzzOwnId, fuzzsupport::kFuzzManA, fuzzsupport::kFuzzManB})
    CheckHorse(id);
  fuzzsupport::ClearSmallFamilyStage();
  return 0;
}
