#include "platform/audio_stream.h"

#include <algorithm>

namespace plat {
namespace {

// Source frames read from the stream at a time.
constexpr size_t kReadFrames = 4096;
// Converted frames moved into the ring at a time.
constexpr size_t kMoveFrames = 4096;
// At most this much music is converted by one refill: a new piece starts
// with a quarter of a second queued and the ring fills over the next frames,
// so starting a piece with a long ring does not hold up the frame that asks
// for it (two seconds of resampling took several milliseconds).
constexpr int32_t kRefillMs = 250;

}  // namespace

TAudioStream::TAudioStream(SoundDevice& device)
    : FDevice(device), FOut(kMoveFrames * kMixChannels) {}

TAudioStream::~TAudioStream() {
  SetWaveStream(nullptr);
}

void TAudioStream::SetBufferLength(int32_t ms) {
  FBufferLength = std::max(ms, 1);
  const size_t frames =
      static_cast<size_t>(FDevice.Rate()) * static_cast<size_t>(FBufferLength) / 1000;
  FDevice.WithMixer([&](AudioMixer& m) { m.SetMusicCapacity(std::max<size_t>(frames, 1)); });
}

void TAudioStream::SetWaveStream(TCustomWaveStream2* stream) {
  FDevice.WithMixer([](AudioMixer& m) {
    m.SetMusicPlaying(false);
    m.ClearMusic();
  });
  FPlaying = false;
  FConverter.reset();
  FStream = stream;
}

bool TAudioStream::RebuildBuffer(std::string& why) {
  FDevice.WithMixer([&](AudioMixer& m) {
    m.ClearMusic();
    m.SetMusicVolume(Volume);
  });
  FConverter.reset();
  FEnded = false;
  if (!FStream) {
    why = "no wave stream";
    return false;
  }
  PcmFormat format;
  if (!ReadPcmFormat(FStream->FormatBlock(), format, why)) return false;
  if (Frequency > 0) format.rate = Frequency;
  FConverter = std::make_unique<AudioConverter>(format, FDevice.Rate());
  if (!FConverter->Ok()) {
    FConverter.reset();
    why = "no converter for the format";
    return false;
  }
  FFrameBytes = format.FrameBytes();
  FRead.assign(kReadFrames * static_cast<size_t>(FFrameBytes), 0);
  FStream->SetPosition(0);
  Update();
  return true;
}

void TAudioStream::Play() {
  if (!FStream) throw EWaveStreamError("WaveStream not set");
  FPlaying = true;
  FDevice.WithMixer([&](AudioMixer& m) {
    m.SetMusicVolume(Volume);
    m.SetMusicPlaying(true);
  });
}

void TAudioStream::Stop() {
  FPlaying = false;
  FDevice.WithMixer([](AudioMixer& m) { m.SetMusicPlaying(false); });
}

void TAudioStream::Update() {
  if (!FStream || !FConverter) return;
  size_t room = FDevice.WithMixer([](AudioMixer& m) { return m.MusicRoom(); });
  room = std::min(room, std::max<size_t>(static_cast<size_t>(FDevice.Rate()) * kRefillMs / 1000, 1));
  while (room > 0) {
    const size_t got = Produce(FOut.data(), std::min(room, kMoveFrames));
    if (got == 0) break;
    FDevice.WithMixer([&](AudioMixer& m) { m.WriteMusic(FOut.data(), got); });
    room -= got;
  }
}

size_t TAudioStream::Produce(int16_t* out, size_t frames) {
  // A looped stream that yields nothing in a whole pass would loop for ever.
  bool wrapped = false;
  for (;;) {
    if (FConverter->AvailableFrames() > 0) return FConverter->Get(out, frames);
    if (FEnded) return 0;
    const int32_t want = static_cast<int32_t>(FRead.size());
    const int32_t n = FStream->Read(FRead.data(), want);
    if (n >= FFrameBytes) {
      FConverter->Put(FRead.data(), static_cast<size_t>(n));
      wrapped = false;
      continue;
    }
    if (Looped && !wrapped && FStream->Size() >= FFrameBytes) {
      FStream->SetPosition(0);
      wrapped = true;
      continue;
    }
    FConverter->Finish();
    FEnded = true;
  }
}

}  // namespace plat
