#pragma once
// The wave side of the sound stand-in: the RIFF WAVE chunk walk shared by
// music streamed from an archive and effects loaded whole, the PCM formats
// the mixer plays, and the base class through which the music player pulls
// sample bytes from a stream.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace plat {

// Errors of opening and reading wave data ("Wave is invalid", ...).
class EWaveStreamError : public EQelError {
 public:
  using EQelError::EQelError;
};

// Where the pieces of a RIFF WAVE file lie, as the chunk walk found them.
struct WaveLayout {
  std::vector<uint8_t> format;  // the "fmt " chunk; empty when there is none
  int32_t dataOffset = 0;       // first sample byte, from the start of the file
  int32_t dataSize = 0;         // 0 when there is no "data" chunk
};

// Reads exactly count bytes at offset of the wave file into buffer, or throws.
using WaveReadAt = std::function<void(void* buffer, int32_t count, int32_t offset)>;

// Walks the chunks of a RIFF WAVE file of fileSize bytes. Raises
// EWaveStreamError "Wave is invalid" unless the file starts with "RIFF" and
// has "WAVE" at byte 8, and when a "fmt " chunk runs past the end. The walk
// never reads outside the file: it stops at a chunk identifier 0, with fewer
// than 8 bytes left, or at a chunk whose size is negative or runs past the
// end; such a "data" chunk is cut to the bytes the file holds. Chunk sizes
// are used as stored (no pad byte) and a later chunk of one kind replaces an
// earlier one.
WaveLayout WalkWaveChunks(int32_t fileSize, const WaveReadAt& readAt);

// Sample data the mixer can play: 8-bit unsigned or 16-bit signed
// little-endian PCM, one or two channels interleaved.
struct PcmFormat {
  int32_t rate = 0;  // frames per second
  int channels = 0;
  int bits = 0;
  int FrameBytes() const { return channels * bits / 8; }
};

// The playable format of a format block; false with the reason otherwise.
bool ReadPcmFormat(const std::vector<uint8_t>& block, PcmFormat& out, std::string& why);

// A stream of wave data: a format block and a position in the sample bytes
// that ordinary reads advance. Derived streams give the size and the reads.
class TCustomWaveStream2 {
 public:
  virtual ~TCustomWaveStream2() = default;

  const std::vector<uint8_t>& FormatBlock() const { return FFormat; }
  int32_t Size() { return GetSize(); }
  int32_t Position() const { return FPosition; }
  // Kept between 0 and the size.
  void SetPosition(int32_t position);
  // Reads up to count sample bytes at the position (cut to what is left) and
  // advances the position by the bytes read.
  int32_t Read(void* buffer, int32_t count);

 protected:
  virtual int32_t GetSize() = 0;
  virtual int32_t ReadWave(void* buffer, int32_t count) = 0;

  std::vector<uint8_t> FFormat;

 private:
  int32_t FPosition = 0;
};

}  // namespace plat
