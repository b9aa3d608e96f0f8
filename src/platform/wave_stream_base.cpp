#include "platform/wave_stream_base.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr int32_t kChunkHeader = 8;
constexpr int32_t kRiffHeader = 12;
constexpr uint16_t kFormatPcm = 1;
constexpr int32_t kLowestRate = 1000;
constexpr int32_t kHighestRate = 192000;

uint16_t Get16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

[[noreturn]] void Invalid() {
  throw EWaveStreamError("Wave is invalid");
}

}  // namespace

WaveLayout WalkWaveChunks(int32_t fileSize, const WaveReadAt& readAt) {
  WaveLayout layout;
  if (fileSize < kRiffHeader) Invalid();
  uint8_t head[kRiffHeader];
  readAt(head, kRiffHeader, 0);
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) Invalid();

  int32_t pos = kRiffHeader;
  while (fileSize - pos >= kChunkHeader) {
    uint8_t chunk[kChunkHeader];
    readAt(chunk, kChunkHeader, pos);
    if (Get32(chunk) == 0) break;
    const int32_t size = Get32(chunk + 4);
    const int32_t body = pos + kChunkHeader;
    const int32_t left = fileSize - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size > left) Invalid();
      if (size < 0) break;
      layout.format.assign(static_cast<size_t>(size), 0);
      if (size > 0) readAt(layout.format.data(), size, body);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (size < 0) break;
      layout.dataOffset = body;
      layout.dataSize = std::min(size, left);
      if (size > left) break;
    } else if (size < 0 || size > left) {
      break;
    }
    pos = body + size;
  }
  return layout;
}

bool ReadPcmFormat(const std::vector<uint8_t>& block, PcmFormat& out, std::string& why) {
  if (block.size() < 16) {
    why = "no format block";
    return false;
  }
  const uint8_t* p = block.data();
  const uint16_t tag = Get16(p);
  const int channels = Get16(p + 2);
  const int32_t rate = Get32(p + 4);
  const int bits = Get16(p + 14);
  if (tag != kFormatPcm) {
    why = "format tag " + std::to_string(tag) + " is not PCM";
    return false;
  }
  if (bits != 8 && bits != 16) {
    why = std::to_string(bits) + "-bit samples";
    return false;
  }
  if (channels != 1 && channels != 2) {
    why = std::to_string(channels) + " channels";
    return false;
  }
  if (rate < kLowestRate || rate > kHighestRate) {
    why = "rate " + std::to_string(rate);
    return false;
  }
  out.rate = rate;
  out.channels = channels;
  out.bits = bits;
  return true;
}

void TCustomWaveStream2::SetPosition(int32_t position) {
  FPosition = std::clamp(position, 0, std::max(GetSize(), 0));
}

int32_t TCustomWaveStream2::Read(void* buffer, int32_t count) {
  count = std::min(count, GetSize() - FPosition);
  if (count <= 0) return 0;
  const int32_t n = ReadWave(buffer, count);
  if (n > 0) FPosition += std::min(n, count);
  return n;
}

}  // namespace plat
