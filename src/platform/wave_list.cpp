#include "platform/wave_list.h"

#include <cstring>

namespace plat {

TWaveCollectionItem::~TWaveCollectionItem() {
  DropClip();
}

void TWaveCollectionItem::DropClip() {
  if (!FClip) return;
  // No voice may still point at the clip when it is freed.
  FDevice.WithMixer([&](AudioMixer& m) { m.StopClip(*FClip); });
  FClip.reset();
}

void TWaveCollectionItem::LoadWave(const uint8_t* bytes, int32_t size) {
  DropClip();
  FFormat.clear();
  FData.clear();
  const WaveLayout layout = WalkWaveChunks(size, [&](void* buffer, int32_t count, int32_t offset) {
    std::memcpy(buffer, bytes + offset, static_cast<size_t>(count));
  });
  FFormat = layout.format;
  FData.assign(bytes + layout.dataOffset, bytes + layout.dataOffset + layout.dataSize);
}

bool TWaveCollectionItem::Restore(std::string& why) {
  DropClip();
  PcmFormat format;
  if (!ReadPcmFormat(FFormat, format, why)) return false;
  if (Frequency > 0) format.rate = Frequency;
  auto clip = std::make_unique<AudioClip>();
  if (!ConvertToClip(format, FData.data(), FData.size(), FDevice.Rate(), *clip)) {
    why = "no converter for the format";
    return false;
  }
  FClip = std::move(clip);
  return true;
}

void TWaveCollectionItem::Play() {
  if (!FClip) return;
  FDevice.WithMixer([&](AudioMixer& m) { m.Play(*FClip, Volume, Looped); });
}

void TWaveCollectionItem::Stop() {
  if (!FClip) return;
  FDevice.WithMixer([&](AudioMixer& m) { m.StopClip(*FClip); });
}

int TWaveCollectionItem::Sounding() const {
  if (!FClip) return 0;
  return FDevice.WithMixer([&](AudioMixer& m) { return m.Sounding(FClip.get()); });
}

TWaveCollectionItem& TDXWaveList::Add() {
  FItems.push_back(std::make_unique<TWaveCollectionItem>(FDevice));
  return *FItems.back();
}

void TDXWaveList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
}

int TDXWaveList::IndexOf(const TWaveCollectionItem* item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == item) return static_cast<int>(i);
  return -1;
}

}  // namespace plat
