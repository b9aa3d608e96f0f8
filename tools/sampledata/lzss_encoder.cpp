#include "sampledata/lzss_encoder.h"

#include <algorithm>
#include <random>
#include <cstdint>
#include <vector>

#include "platform/le_bytes.h"
#include "graphics/archive/lzss.h"

namespace sampledata {
namespace {

constexpr int kWindow = 4096;
constexpr int kStartPos = 4078;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 18;
constexpr int kMaxChain = 256;  // candidates tried per position
constexpr int kHashBits = 15;

using lebytes::PutU32;

}  // namespace

std::string LzssEncode(std::string_view data, LzssHeader header) {
  std::string out;
  // A header with size 0 is not recognised as one and would be decoded as
  // data, so nothing at all stands for nothing.
  if (header == LzssHeader::kWith && !data.empty()) {
    PutU32(out, kLzssMagic);
    PutU32(out, static_cast<uint32_t>(data.size()));
  }
  // The search runs over the spaces the decoder's window starts with followed
  // by the data, so that matches may reach into the initial spaces.
  std::vector<uint8_t> buf(kWindow, 0x20);
  buf.insert(buf.end(), data.begin(), data.end());
  const int64_t total = static_cast<int64_t>(buf.size());
  std::vector<int32_t> head(size_t{1} << kHashBits, -1);
  std::vector<int32_t> prev(buf.size(), -1);
  auto hashAt = [&buf](int64_t p) {
    uint32_t h = (uint32_t{buf[p]} << 16) | (uint32_t{buf[p + 1]} << 8) | buf[p + 2];
    return (h * 2654435761u) >> (32 - kHashBits);
  };
  auto insert = [&](int64_t p) {
    if (p + kMinMatch > total) return;
    const uint32_t h = hashAt(p);
    prev[p] = head[h];
    head[h] = static_cast<int32_t>(p);
  };
  for (int64_t p = 0; p < kWindow; ++p) insert(p);

  size_t flagPos = 0;
  int items = 8;
  int64_t cur = kWindow;
  while (cur < total) {
    if (items == 8) {
      flagPos = out.size();
      out.push_back('\0');
      items = 0;
    }
    int bestLen = 0;
    int64_t bestDist = 0;
    const int maxLen = static_cast<int>(std::min<int64_t>(kMaxMatch, total - cur));
    if (maxLen >= kMinMatch) {
      int64_t cand = head[hashAt(cur)];
      for (int tries = 0; cand >= 0 && tries < kMaxChain; ++tries, cand = prev[cand]) {
        const int64_t dist = cur - cand;
        if (dist > kWindow) break;
        int len = 0;
        // The source may run into the bytes being written (dist < len): the
        // decoder repeats them, so comparing against the data is right.
        while (len < maxLen && buf[cand + len] == buf[cur + len]) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestDist = dist;
          if (len == maxLen) break;
        }
      }
    }
    if (bestLen >= kMinMatch) {
      const int64_t written = cur - kWindow;
      const uint32_t pos = static_cast<uint32_t>((kStartPos + written - bestDist) & (kWindow - 1));
      out.push_back(static_cast<char>(pos & 0xFF));
      out.push_back(
          static_cast<char>(((pos >> 4) & 0xF0) | static_cast<uint32_t>(bestLen - kMinMatch)));
      for (int k = 0; k < bestLen; ++k) insert(cur + k);
      cur += bestLen;
    } else {
      out[flagPos] = static_cast<char>(static_cast<uint8_t>(out[flagPos]) | (1u << items));
      out.push_back(static_cast<char>(buf[cur]));
      insert(cur);
      ++cur;
    }
    ++items;
  }
  return out;
}

std::string SamplePictureBytes(size_t size, uint32_t seed) {
  constexpr size_t kRow = 512;  // 256 pixels of 2 bytes
  std::mt19937 rng(seed);
  std::string out;
  out.reserve(size + 64);
  auto pixel = [&out](uint16_t p) {
    out.push_back(static_cast<char>(p & 0xFF));
    out.push_back(static_cast<char>(p >> 8));
  };
  while (out.size() < size) {
    const uint32_t kind = rng() % 10;
    const size_t span = 8 + rng() % 120;  // pixels
    if (kind < 2) {                       // transparent
      for (size_t k = 0; k < span; ++k) pixel(0);
    } else if (kind < 4) {  // flat colour
      const uint16_t c = static_cast<uint16_t>(rng());
      for (size_t k = 0; k < span; ++k) pixel(c);
    } else if (kind < 6) {  // gradient
      uint32_t r = rng() % 32, g = rng() % 64, b = rng() % 32;
      for (size_t k = 0; k < span; ++k)
        pixel(static_cast<uint16_t>((((r + k / 4) & 31) << 11) | (((g + k / 2) & 63) << 5) | b));
    } else if (kind < 9 && out.size() >= kRow) {  // the same pixels as a row above
      const size_t rows = 1 + rng() % std::min<size_t>(4, out.size() / kRow);
      const size_t from = out.size() - rows * kRow;
      for (size_t k = 0; k < 2 * span; ++k) {
        const char c = out[from + k];
        out.push_back(c);
      }
    } else {  // noise
      for (size_t k = 0; k < span; ++k) pixel(static_cast<uint16_t>(rng()));
    }
  }
  out.resize(size);
  return out;
}

}  // namespace sampledata
