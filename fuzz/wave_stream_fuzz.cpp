// Sound entries from outside: the bytes become one entry of a sound archive,
// which is opened as streamed music and loaded as an effect, and a few
// buffers are mixed from both. Every failure must be one of the client's own
// errors, never a crash, a read outside the entry or a huge allocation.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "graphics/archive/qel_file.h"
#include "graphics/sound/qel_wave_stream.h"
#include "platform/audio_stream.h"
#include "platform/fs.h"
#include "platform/sound_device.h"
#include "platform/wave_list.h"
#include "sampledata/mrg_writer.h"

namespace {

const std::string& ArchivePath() {
  static const std::string path = fuzzscratch::Folder("qel_wave_fuzz") + "fuzz.mrg";
  return path;
}

plat::SoundDevice& Device() {
  static plat::SoundDevice* device = [] {
    plat::SetAudioPulledByHand(true);
    auto* d = new plat::SoundDevice();
    std::string error;
    if (!d->Initialize(error)) std::abort();
    return d;
  }();
  return *device;
}

void MixSome(plat::SoundDevice& device) {
  std::vector<int16_t> out(2 * 1024);
  for (int k = 0; k < 3; ++k) device.Pull(out.data(), 1024);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::SoundDevice& device = Device();
  const std::string entry(reinterpret_cast<const char*>(data), size);
  // A second entry after it: bytes that a read past the end would reach.
  if (!plat::WriteWholeFile(ArchivePath(),
                            sampledata::BuildMrg({{"FUZZ", entry}, {"NEXT", std::string(64, 'X')}},
                                                 sampledata::MrgNameOrder::kAsGiven)))
    return 0;
  Tqel_MrgFile archive(ArchivePath());
  const int32_t index = archive.IndexOf("FUZZ");
  if (index < 0) std::abort();

  {
    plat::TAudioStream player(device);
    player.SetBufferLength(100);
    player.Looped = true;
    Tqel_WaveStream stream(archive, index);
    try {
      stream.Open();
      if (stream.DataOffset < 0 || stream.DataSize < 0 ||
          int64_t{stream.DataOffset} + stream.DataSize > static_cast<int64_t>(size))
        std::abort();
      player.SetWaveStream(&stream);
      std::string why;
      player.RebuildBuffer(why);
      player.Play();
      for (int k = 0; k < 3; ++k) {
        MixSome(device);
        player.Update();
      }
    } catch (const EQelError&) {
    }
  }

  plat::TDXWaveList list(device);
  plat::TWaveCollectionItem& item = list.Add();
  try {
    std::vector<uint8_t> bytes(size);
    if (size > 0) archive.ReadEntry(index, bytes.data());
    item.LoadWave(bytes.data(), static_cast<int32_t>(size));
    std::string why;
    if (item.Restore(why)) {
      item.Play();
      item.Play();
      MixSome(device);
    }
  } catch (const EQelError&) {
  }
  list.Delete(0);
  return 0;
}
