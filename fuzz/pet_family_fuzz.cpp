// Message 183's mercenary, pets-in-view and poison-mine sub-codes in any order and form
// on a game stage with two men in view: each input is (sub-code selector,
// length, body) triples, the last body cut short by the end of the input.
// A bad body may only end its message with the client's range error; the
// active mercenary and pet numbers stay within their places.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "small_family_stage.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubs[] = {1, 2, 4, 5, 6, 8, 9, 14, 15, 23, 40, 41, 42, 43, 44, 52, 53, 54, 55};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::SmallFamilyStage("qel_pet_family_fuzz");
  fuzzsupport::DispatchSubCodeTriples(stage, 183, data, size, 48,
                                      [](uint8_t pick) { return kSubs[pick % std::size(kSubs)]; });
  if (qel_Role1 && (qel_Role1->FMercenaryIndex > 4 || qel_Role1->FPetIndex > 5)) std::abort();
  fuzzsupport::ClearSmallFamilyStage();
  return 0;
}
