#include "platform/sound_device.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace plat {
namespace {

constexpr int kWantedRate = 44100;
constexpr Uint16 kCallbackFrames = 1024;
// Silence put after the end of converted data, at most this many times.
constexpr size_t kPaddingFrames = 1024;
constexpr int kPaddingRounds = 64;

std::atomic<bool> gPulledByHand{false};

SDL_AudioFormat SdlFormat(int bits) {
  return bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

}  // namespace

void SetAudioPulledByHand(bool byHand) {
  gPulledByHand = byHand;
}

SoundDevice::~SoundDevice() {
  Finalize();
}

bool SoundDevice::Initialize(std::string& error) {
  if (FDevice != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = kWantedRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = kCallbackFrames;
  want.callback = &SoundDevice::Callback;
  want.userdata = this;
  // Format and channels stay as asked (SDL converts if the hardware
  // differs); only the rate follows the device.
  FDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (FDevice == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  FRate = have.freq > 0 ? have.freq : kWantedRate;
  if (!gPulledByHand) SDL_PauseAudioDevice(FDevice, 0);
  return true;
}

void SoundDevice::Finalize() {
  if (FDevice == 0) return;
  SDL_CloseAudioDevice(FDevice);
  FDevice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  FMixer.StopAllVoices();
  FMixer.SetMusicPlaying(false);
  FMixer.ClearMusic();
}

void SoundDevice::Lock() {
  if (FDevice != 0) SDL_LockAudioDevice(FDevice);
}

void SoundDevice::Unlock() {
  if (FDevice != 0) SDL_UnlockAudioDevice(FDevice);
}

void SoundDevice::Pull(int16_t* out, size_t frames) {
  Guard guard(*this);
  FMixer.Mix(out, frames);
}

void SoundDevice::Callback(void* self, Uint8* stream, int length) {
  auto* device = static_cast<SoundDevice*>(self);
  device->FMixer.Mix(reinterpret_cast<int16_t*>(stream),
                     static_cast<size_t>(length) / (sizeof(int16_t) * kMixChannels));
}

AudioConverter::AudioConverter(const PcmFormat& from, int32_t toRate)
    : FFrom(from), FToRate(toRate), FFrameBytes(from.FrameBytes()) {
  if (FFrameBytes <= 0 || from.rate <= 0 || toRate <= 0) return;
  FStream = SDL_NewAudioStream(SdlFormat(from.bits), static_cast<Uint8>(from.channels), from.rate,
                               AUDIO_S16SYS, kMixChannels, toRate);
}

AudioConverter::~AudioConverter() {
  if (FStream) SDL_FreeAudioStream(FStream);
}

void AudioConverter::Put(const uint8_t* bytes, size_t count) {
  if (!FStream || FLimit != UINT64_MAX) return;
  count -= count % static_cast<size_t>(FFrameBytes);
  if (count == 0) return;
  SDL_AudioStreamPut(FStream, bytes, static_cast<int>(count));
  FInFrames += count / static_cast<size_t>(FFrameBytes);
}

void AudioConverter::Finish() {
  if (!FStream || FLimit != UINT64_MAX) return;
  FLimit = FInFrames * static_cast<uint64_t>(FToRate) / static_cast<uint64_t>(FFrom.rate);
  // SDL's resampler keeps the last frames back until it has seen what
  // follows them, and its flush does not give them up: silence after the
  // end pushes them out (the limit then drops the silence again).
  const std::vector<uint8_t> silence(kPaddingFrames * static_cast<size_t>(FFrameBytes),
                                     FFrom.bits == 8 ? 0x80 : 0);
  for (int k = 0; k < kPaddingRounds && FOutFrames + AvailableFrames() < FLimit; ++k)
    SDL_AudioStreamPut(FStream, silence.data(), static_cast<int>(silence.size()));
  SDL_AudioStreamFlush(FStream);
}

size_t AudioConverter::AvailableFrames() const {
  if (!FStream) return 0;
  const uint64_t queued =
      static_cast<uint64_t>(SDL_AudioStreamAvailable(FStream)) / (sizeof(int16_t) * kMixChannels);
  return static_cast<size_t>(std::min(queued, FLimit - FOutFrames));
}

size_t AudioConverter::Get(int16_t* out, size_t frames) {
  frames = std::min(frames, AvailableFrames());
  if (frames == 0) return 0;
  const int got =
      SDL_AudioStreamGet(FStream, out, static_cast<int>(frames * sizeof(int16_t) * kMixChannels));
  const size_t n = got > 0 ? static_cast<size_t>(got) / (sizeof(int16_t) * kMixChannels) : 0;
  FOutFrames += n;
  return n;
}

bool ConvertToClip(const PcmFormat& from, const uint8_t* bytes, size_t count, int32_t toRate,
                   AudioClip& out) {
  AudioConverter converter(from, toRate);
  if (!converter.Ok()) return false;
  converter.Put(bytes, count);
  converter.Finish();
  out.samples.assign(converter.AvailableFrames() * kMixChannels, 0);
  const size_t got = converter.Get(out.samples.data(), out.Frames());
  out.samples.resize(got * kMixChannels);
  return true;
}

}  // namespace plat
