#include "graphics/sound/qel_wave_stream.h"

Tqel_WaveStream::Tqel_WaveStream(Tqel_MrgFile& archive, int32_t entryIndex)
    : EntrySize(archive.EntrySize(entryIndex)), Archive(archive), EntryIndex(entryIndex) {}

void Tqel_WaveStream::Open() {
  if (Opened) throw plat::EWaveStreamError("Stream has already been opened");
  Opened = true;
  plat::WaveLayout layout =
      plat::WalkWaveChunks(EntrySize, [&](void* buffer, int32_t count, int32_t offset) {
        Archive.ReadAt(EntryIndex, buffer, count, offset);
      });
  FFormat = std::move(layout.format);
  DataOffset = layout.dataOffset;
  DataSize = layout.dataSize;
  Archive.SeekEntry(EntryIndex, DataOffset + DataSize);
}

int32_t Tqel_WaveStream::GetSize() {
  return Opened ? DataSize : 0;
}

int32_t Tqel_WaveStream::ReadWave(void* buffer, int32_t count) {
  if (!Opened) throw plat::EWaveStreamError("Stream not opend");
  Archive.SeekEntry(EntryIndex, DataOffset + Position());
  return Archive.ReadNext(EntryIndex, buffer, count);
}
