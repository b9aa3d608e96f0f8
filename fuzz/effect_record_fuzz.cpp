// An effect record of the effect-data archives with arbitrary bytes: a
// record that ends early raises and leaves the handle as it was; one that
// reads is drawn frame after frame without leaving its pages or pictures.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "features/growth/kf_effect.h"
#include "features/growth/kf_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TLorn_KFHandle h;
  try {
    h.LoadEffect(bytes, "389905");
  } catch (const std::exception&) {
    if (!h.FPages.empty()) std::abort();
    return 0;
  }
  if (h.FPages.size() != h.FLastPage + 1u || h.FHoldPage > h.FLastPage) std::abort();
  for (int i = 0; i < 200; ++i)
    if (h.Draw(400, 300, 100 + i, 500 - i, (i & 1) != 0)) h.ResetPlayback();
  return 0;
}
