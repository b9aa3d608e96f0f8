#include "graphics/archive/lzss.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

// The window is not kept as a separate ring buffer. Every byte the decoder
// produces goes both to the output and to the window, so the window always
// holds the last 4096 output bytes, and the spaces it was filled with for
// the positions not yet written. A match on window position p is therefore
// a copy from a fixed distance behind the write point in the output, or
// from those spaces while fewer than 4096 bytes have been written. This
// needs no shared state and no allocation, and it writes each byte once.

namespace {

constexpr uint32_t kWindowMask = 4095;
constexpr uint32_t kStartPos = 4078;  // the window's first write position
constexpr uint32_t kMinMatch = 3;
constexpr uint8_t kFill = 0x20;
// Room the unchecked path needs: a group of eight items writes at most eight
// longest matches, and match copies may write up to 7 bytes beyond their end.
constexpr ptrdiff_t kFastOutRoom = 8 * 18 + 8;
// Eight items of two bytes at most, and literal copies may read 7 bytes more.
constexpr ptrdiff_t kFastInRoom = 16 + 8;

uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Distance (1..4096) from the write point back to window position pos, once
// written bytes have been output.
inline size_t MatchDistance(size_t written, uint32_t pos) {
  return ((kStartPos - 1 + written - pos) & kWindowMask) + 1;
}

// Copies len bytes of a match one at a time; correct for every distance,
// including sources that lie in the space-filled part of the window.
inline uint8_t* CopyMatchBytes(uint8_t* out, const uint8_t* base, size_t dist, size_t len) {
  const size_t written = static_cast<size_t>(out - base);
  if (dist <= written) {
    const uint8_t* src = out - dist;
    for (size_t k = 0; k < len; ++k) out[k] = src[k];
  } else {
    for (size_t k = 0; k < len; ++k) {
      // Before the start of the output, the window still holds spaces.
      out[k] = written + k < dist ? kFill : base[written + k - dist];
    }
  }
  return out + len;
}

}  // namespace

uint32_t LzssUnpackedSize(const uint8_t* block, int32_t length) {
  if (block == nullptr || length < kLzssHeaderSize) return 0;
  return GetU32(block) == kLzssMagic ? GetU32(block + 4) : 0;
}

int32_t LzssDecode(int32_t inputLength, const uint8_t* input, uint8_t* output,
                   int32_t outputCapacity) {
  if (input == nullptr || inputLength <= 0) return 0;
  if (output == nullptr || outputCapacity < 0) outputCapacity = 0;
  const uint8_t* in = input;
  const uint8_t* const inEnd = input + inputLength;
  // A header whose size is 0 is not taken as a header: its bytes are stream data.
  if (LzssUnpackedSize(input, inputLength) != 0) in += kLzssHeaderSize;
  uint8_t* const base = output;
  uint8_t* out = output;
  uint8_t* const outEnd = output + outputCapacity;

  while (in < inEnd) {
    uint32_t flags = *in++;
    if (inEnd - in >= kFastInRoom && outEnd - out >= kFastOutRoom) {
      // A whole group fits in what is left of both buffers: no checks per item.
      if (flags == 0xFF) {
        std::memcpy(out, in, 8);
        out += 8;
        in += 8;
        continue;
      }
      int left = 8;
      for (;;) {
        // A run of literals is copied at once; the copy may run up to 7
        // bytes past the run, into room the next items overwrite.
        const int literals = std::min(std::countr_one(flags), left);
        std::memcpy(out, in, 8);
        out += literals;
        in += literals;
        flags >>= literals;
        left -= literals;
        if (left == 0) break;
        const uint32_t b0 = in[0], b1 = in[1];
        in += 2;
        flags >>= 1;
        --left;
        const size_t len = (b1 & 0x0F) + kMinMatch;
        const size_t dist = MatchDistance(static_cast<size_t>(out - base), b0 | ((b1 & 0xF0) << 4));
        if (dist > static_cast<size_t>(out - base)) {
          out = CopyMatchBytes(out, base, dist, len);
        } else if (dist >= 8) {
          // Eight-byte chunks never overlap their source; the last chunk may
          // write past the match, into room the next items overwrite.
          const uint8_t* src = out - dist;
          uint8_t* dst = out;
          uint8_t* const end = out + len;
          do {
            std::memcpy(dst, src, 8);
            dst += 8;
            src += 8;
          } while (dst < end);
          out = end;
        } else if (dist == 1) {
          std::memset(out, out[-1], len);
          out += len;
        } else {
          const uint8_t* src = out - dist;
          for (size_t k = 0; k < len; ++k) out[k] = src[k];
          out += len;
        }
        if (left == 0) break;
      }
    } else {
      // Near the end of the input or of the output: check every item.
      for (int item = 0; item < 8; ++item, flags >>= 1) {
        if (in >= inEnd) break;
        if (flags & 1) {
          if (out == outEnd) return static_cast<int32_t>(out - base);
          *out++ = *in++;
          continue;
        }
        if (inEnd - in < 2) return static_cast<int32_t>(out - base);
        const uint32_t b0 = in[0], b1 = in[1];
        in += 2;
        size_t len = (b1 & 0x0F) + kMinMatch;
        const size_t room = static_cast<size_t>(outEnd - out);
        const bool cut = len > room;
        if (cut) len = room;
        out = CopyMatchBytes(
            out, base, MatchDistance(static_cast<size_t>(out - base), b0 | ((b1 & 0xF0) << 4)),
            len);
        if (cut) return static_cast<int32_t>(out - base);
      }
    }
  }
  return static_cast<int32_t>(out - base);
}
