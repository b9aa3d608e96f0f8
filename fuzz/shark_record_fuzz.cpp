// Arbitrary bodies of message 172's shark sub-codes, one after another as
// the input's length bytes cut them: the record's sub-codes 14..22 and the
// shark window's answers 38..40, into one record and one shown window.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "features/economy/mall/shark_menu.h"
#include "features/economy/mall/shark_race.h"
#include "net/net_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint8_t kSubs[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 40};
  SharkRecord = {};
  OpenSharkMenu();
  size_t at = 0;
  while (at + 2 <= size) {
    const uint8_t sub = kSubs[data[at] % sizeof kSubs];
    const size_t length = data[at + 1];
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    const std::string body(reinterpret_cast<const char*>(data + at), take);
    at += take;
    TNetMsgReader reader(body);
    try {
      if (sub >= 38) {
        // A closed window takes no answer; the fuzzer opens it again.
        if (!qel_SharkMenu->Visible) OpenSharkMenu();
        qel_SharkMenu->HandleResult(sub, reader);
      } else {
        ApplySharkRecordMessage(sub, reader);
      }
    } catch (const std::exception&) {
      // A short body raises, as the dispatcher expects; the next goes on.
    }
    if (SharkRecord.Name().size() > TSharkRecord::kNameMax) __builtin_trap();
    if (qel_SharkMenu->FPendingItem >= static_cast<int32_t>(qel_SharkMenu->FItems.size()))
      __builtin_trap();
  }
  FreeSharkMenu();
  SharkRecord = {};
  return 0;
}
