// Arbitrary bodies of the wish-lantern rows of message 188 (77 makes or
// renews the lanterns, 74 one wish, 75 a list of wishes). A lantern outside
// 1..36 or a body cut short ends its message with the client's range error;
// the lanterns keep their number and the handler is freed at the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/lifeskills/scene_objects.h"
#include "foundation/util/frame_clock.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qel_NowTime = 1000;
  constexpr uint8_t kSubs[] = {74, 75, 77};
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
      HandleWishLights188(kSubs[selector % 3], rest);
    } catch (const EQelError&) {
    }
    if (Tquov_WhishLightHandler* h = quov_WhishLightHandler)
      for (int k = 1; k <= kWishLanterns; ++k)
        if (!h->Light(k) || h->Light(k)->FNumber != k) std::abort();
  }
  FreeSceneObjects();
  return 0;
}
