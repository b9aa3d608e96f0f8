// LZSS blocks from outside: decoded into a bounded buffer, which the decoder
// must never pass, and checked against the plain one-byte-at-a-time decoder.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/archive/lzss.h"

namespace {

size_t PlainDecode(const uint8_t* in, size_t len, uint8_t* out, size_t capacity) {
  uint8_t window[4096];
  std::memset(window, 0x20, sizeof window);
  unsigned r = 4078, flags = 0;
  size_t i = LzssUnpackedSize(in, static_cast<int32_t>(len)) != 0 ? 8 : 0, n = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (i >= len) break;
      flags = in[i++] | 0xFF00u;
    }
    if (flags & 1) {
      if (i >= len || n == capacity) break;
      out[n++] = window[r] = in[i++];
      r = (r + 1) & 4095;
    } else {
      if (i + 1 >= len) break;
      const unsigned pos = in[i] | ((in[i + 1] & 0xF0u) << 4), count = (in[i + 1] & 0x0Fu) + 3;
      i += 2;
      for (unsigned k = 0; k < count; ++k) {
        if (n == capacity) return n;
        out[n++] = window[r] = window[(pos + k) & 4095];
        r = (r + 1) & 4095;
      }
    }
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  const int32_t length = static_cast<int32_t>(size);
  // The capacity a caller would give: the header's size, else a bound taken
  // from the input so that short and long outputs both occur.
  size_t capacity = LzssUnpackedSize(data, length);
  if (capacity == 0 || capacity > (1 << 20))
    capacity = size == 0 ? 0 : (data[size - 1] * 97u) % (size * 18 + 1) % (1 << 16);
  std::vector<uint8_t> got(capacity), want(capacity);
  const int32_t n = LzssDecode(length, data, got.data(), static_cast<int32_t>(capacity));
  const size_t m = PlainDecode(data, size, want.data(), capacity);
  if (n < 0 || static_cast<size_t>(n) != m ||
      (m > 0 && std::memcmp(got.data(), want.data(), m) != 0))
    std::abort();
  return 0;
}
