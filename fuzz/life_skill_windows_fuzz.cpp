// Arbitrary bodies of the small life-skill windows' messages: the roasting
// rows of message 184 (26..28), the post-office offers (77/1), the prison
// list (175/1) and the storage lists (188/47, 48, 51, 52). A body cut short
// ends its message with the client's range error; no list grows past its
// bound and the windows the messages made are freed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/lifeskills/barbecue.h"
#include "features/lifeskills/post_office.h"
#include "features/lifeskills/prison_list.h"
#include "features/lifeskills/storage_dialogs.h"
#include "foundation/util/frame_clock.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qel_NowTime = 1000;
  constexpr uint8_t kStorage[] = {47, 48, 51, 52};
  // Input: repeated (selector, length low, length high, body bytes).
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i];
    const size_t len = data[i + 1] | static_cast<size_t>(data[i + 2]) << 8;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string rest(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      switch (selector % 4) {
        case 0:
          HandleRoasting184(static_cast<uint8_t>(26 + (selector / 4) % 3), rest);
          break;
        case 1:
          if (!Lorn_PostOffice) RunPostOfficeEffect(0);
          HandlePostOfficeOffers(rest);
          break;
        case 2:
          HandlePrisonList(rest);
          break;
        default:
          HandleStorageMessage(kStorage[(selector / 4) % 4], rest);
          break;
      }
    } catch (const EQelError&) {
    }
    if ((Morv_Barbecue1 && Morv_Barbecue1->FRoasted.size() > TMorv_Barbecue::kGrillCells) ||
        (Lorn_PostOffice && Lorn_PostOffice->FOffers.size() > TLorn_PostOfficeHandle::kMaxOffers) ||
        StorageLists().First.size() > TStorageLists::kFirstMax ||
        StorageLists().Second.size() > TStorageLists::kSecondMax)
      std::abort();
  }
  delete Morv_Barbecue1;
  FreePostOffice();
  delete zuvy_PureListForm;
  StorageLists() = {};
  return 0;
}
