// Arbitrary bodies of message 172's race lobby and table sub-codes, one
// after another as the input's length bytes cut them, into one lobby.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/economy/mall/shark_race.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint8_t kSubs[] = {23, 24, 25, 26, 27, 29, 30, 34, 35};
  THobb_SharkRaceMenu& lobby = SharkRaceLobby();
  size_t at = 0;
  while (at + 2 <= size) {
    const uint8_t sub = kSubs[data[at] % sizeof kSubs];
    const size_t length = data[at + 1];
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    lobby.HandleMessage(sub, std::string(reinterpret_cast<const char*>(data + at), take));
    at += take;
    if (lobby.FTableCount < 0 || lobby.FTableCount > THobb_SharkRaceMenu::kTables) __builtin_trap();
  }
  FreeSharkRace();
  return 0;
}
