#pragma once
// One archive entry presented as a wave stream, so that music plays straight
// from the sound archives: Open walks the entry's RIFF WAVE chunks, keeps the
// format block and notes where the samples lie; every read afterwards comes
// from the archive file. The stream never reads outside its entry.
#include <cstdint>

#include "graphics/archive/qel_file.h"
#include "platform/wave_stream_base.h"

class Tqel_WaveStream : public plat::TCustomWaveStream2 {
 public:
  // Binds the stream to the entry; nothing is read yet. The archive is not
  // owned and must outlive the stream.
  Tqel_WaveStream(Tqel_MrgFile& archive, int32_t entryIndex);

  // Walks the entry. Raises plat::EWaveStreamError "Stream has already been
  // opened" on a second call and "Wave is invalid" for an entry that is not
  // a RIFF WAVE file (the stream then stays marked open).
  void Open();

  int32_t DataOffset = 0;
  bool Opened = false;
  int32_t EntrySize = -1;
  int32_t DataSize = 0;
  Tqel_MrgFile& Archive;
  int32_t EntryIndex = -1;

  // DataSize once opened, otherwise 0.
  int32_t GetSize() override;
  // Raises "Stream not opend" before Open.
  int32_t ReadWave(void* buffer, int32_t count) override;
};
