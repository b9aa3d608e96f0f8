// The incoming byte stream of the server link: arbitrary bytes, cut into
// arbitrary chunks, go through the block cutter, the descrambler and the
// frame parser in either phase. Errors are the link's own exceptions; the
// buffers must stay within their limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/qel_commute.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Tqel_Commute link;
  link.FHandshake = (data[0] & 1) != 0;
  if (data[0] & 2) link.KeySchedule().Seed(static_cast<uint32_t>(data[1]) * 2654435761u);
  size_t pos = 2;
  while (pos < size) {
    const size_t chunk = 1 + (data[pos] % 64) * 8;
    ++pos;
    const size_t n = chunk < size - pos ? chunk : size - pos;
    link.FRawBuffer.append(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    try {
      link.ProcessRawBuffer();
    } catch (const EQelError&) {
    }
    int code;
    std::string body;
    while (link.TakeMessage(code, body))
      if (code < 0 || code > 255) std::abort();
    if (link.FReceiveCarry.size() > 2 * 65536 + Tqel_Commute::kMaxJunk) std::abort();
  }
  return 0;
}
