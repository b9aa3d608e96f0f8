#pragma once
// Effects held in memory: a list of named wave items, each a RIFF WAVE file
// loaded from memory and turned into a clip in the device's format by
// Restore. Play starts one more instance on a mixer voice, so an effect may
// overlap itself; Stop silences every instance. Freeing an item stops its
// instances first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_device.h"
#include "platform/wave_stream_base.h"

namespace plat {

class TWaveCollectionItem {
 public:
  explicit TWaveCollectionItem(SoundDevice& device) : FDevice(device) {}
  ~TWaveCollectionItem();
  TWaveCollectionItem(const TWaveCollectionItem&) = delete;
  TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

  std::string Name;
  int32_t Volume = 0;     // hundredths of a decibel
  int32_t Frequency = 0;  // frames per second of the data; 0 = its own rate
  bool Looped = false;

  // Takes a RIFF WAVE file from memory; raises EWaveStreamError "Wave is
  // invalid" for one that is not. The previous sound goes.
  void LoadWave(const uint8_t* bytes, int32_t size);
  // Makes the playable clip. False with the reason when the format cannot
  // be played (the item stays silent).
  bool Restore(std::string& why);
  bool HasSound() const { return FClip != nullptr; }
  const AudioClip* Clip() const { return FClip.get(); }

  void Play();
  void Stop();
  int Sounding() const;

 private:
  void DropClip();

  SoundDevice& FDevice;
  std::vector<uint8_t> FFormat;
  std::vector<uint8_t> FData;
  std::unique_ptr<AudioClip> FClip;
};

class TDXWaveList {
 public:
  explicit TDXWaveList(SoundDevice& device) : FDevice(device) {}

  // A new empty item at the end of the list.
  TWaveCollectionItem& Add();
  // Frees the item at index (its sound stops); later items move up.
  void Delete(int index);
  int Count() const { return static_cast<int>(FItems.size()); }
  TWaveCollectionItem& operator[](int index) { return *FItems[static_cast<size_t>(index)]; }
  int IndexOf(const TWaveCollectionItem* item) const;

 private:
  SoundDevice& FDevice;
  std::vector<std::unique_ptr<TWaveCollectionItem>> FItems;
};

}  // namespace plat
