#pragma once
// The main window's sound output: SDL's default audio device opened once as
// 16-bit stereo (44100 Hz or the rate SDL grants) with the mixer of
// audio_mixer.h in its callback. Every mixer command from the frame thread
// passes under the device lock. Creating the object opens nothing:
// Initialize does, and Finalize closes it again.
//
// Test equipment: with SetAudioPulledByHand(true) a device opened from then
// on stays paused and the test mixes with Pull(), so nothing depends on the
// audio thread's timing.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio_mixer.h"
#include "platform/wave_stream_base.h"

namespace plat {

class SoundDevice {
 public:
  SoundDevice() = default;
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Opens the audio output; false with SDL's reason when there is none.
  bool Initialize(std::string& error);
  void Finalize();
  bool Initialized() const { return FDevice != 0; }
  // Frames per second of the output (the mixer's rate).
  int32_t Rate() const { return FRate; }

  // Runs f(mixer) under the device lock and returns what it returns.
  template <typename F>
  auto WithMixer(F&& f) {
    Guard guard(*this);
    return f(FMixer);
  }

  // Mixes frames into out under the lock, as the audio callback would.
  void Pull(int16_t* out, size_t frames);

 private:
  struct Guard {
    explicit Guard(SoundDevice& d) : device(d) { device.Lock(); }
    ~Guard() { device.Unlock(); }
    SoundDevice& device;
  };
  void Lock();
  void Unlock();
  static void Callback(void* self, Uint8* stream, int length);

  AudioMixer FMixer;
  SDL_AudioDeviceID FDevice = 0;
  int32_t FRate = 44100;
};

// Test hook: devices opened while this is set stay paused for Pull().
void SetAudioPulledByHand(bool byHand);

// Converts PCM sample data to the mixer's format, chunk by chunk, keeping the
// resampler's state between chunks (SDL's audio stream).
class AudioConverter {
 public:
  AudioConverter(const PcmFormat& from, int32_t toRate);
  ~AudioConverter();
  AudioConverter(const AudioConverter&) = delete;
  AudioConverter& operator=(const AudioConverter&) = delete;

  bool Ok() const { return FStream != nullptr; }
  // Adds sample bytes; a partial frame at the end is dropped.
  void Put(const uint8_t* bytes, size_t count);
  // Ends the data: what the resampler still holds back becomes available,
  // and the output stops at the length the input makes at the new rate.
  void Finish();
  size_t AvailableFrames() const;
  // Takes up to frames converted frames; returns how many were taken.
  size_t Get(int16_t* out, size_t frames);

 private:
  SDL_AudioStream* FStream = nullptr;
  PcmFormat FFrom;
  int32_t FToRate = 0;
  int FFrameBytes = 0;
  uint64_t FInFrames = 0;
  uint64_t FOutFrames = 0;
  uint64_t FLimit = UINT64_MAX;  // output frames in all, once finished
};

// The whole of some sample data converted to the mixer's format; false when
// the converter cannot be made.
bool ConvertToClip(const PcmFormat& from, const uint8_t* bytes, size_t count, int32_t toRate,
                   AudioClip& out);

}  // namespace plat
