// Parses arbitrary bytes as the flash picture table, then starts and draws
// every id the records name and a few ids from the input.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "world/man/flash_pics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TFlashPicManager manager;
  try {
    manager.SetRecords(ParseFlashPicTable(bytes));
  } catch (const std::exception&) {
    return 0;
  }
  qel_FlashPics = &manager;
  TFlashPicSlots slots;
  for (size_t i = 0; i < size && i < 16; ++i) {
    const int32_t id = static_cast<int8_t>(data[i]);
    StartFlashPic(slots, id, data[i] & 7);
    for (TSingleFlashPicDraw& d : slots) {
      d.Draw(id, -id, 0, 0);
      (void)d.FormatRemaining();
    }
  }
  qel_FlashPics = nullptr;
  return 0;
}
