#pragma once
// The streaming music player: a ring of BufferLength milliseconds in the
// mixer that the frame thread refills from an attached wave stream with
// Update() (there is no refill thread). Stop keeps the ring and the stream's
// position, so Play resumes where the music stopped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_device.h"
#include "platform/wave_stream_base.h"

namespace plat {

class TAudioStream {
 public:
  explicit TAudioStream(SoundDevice& device);
  ~TAudioStream();
  TAudioStream(const TAudioStream&) = delete;
  TAudioStream& operator=(const TAudioStream&) = delete;

  // Refilling by a thread of its own is not offered: the frame loop calls
  // Update, so AutoUpdate stays false.
  bool AutoUpdate = false;
  bool Looped = false;
  int32_t Volume = 0;     // hundredths of a decibel
  int32_t Frequency = 0;  // frames per second of the data; 0 = its own rate

  void SetBufferLength(int32_t ms);
  int32_t BufferLength() const { return FBufferLength; }

  // Attaches a stream (not owned) or, with null, detaches the current one;
  // either way the player stops and its ring is emptied.
  void SetWaveStream(TCustomWaveStream2* stream);
  TCustomWaveStream2* WaveStream() const { return FStream; }
  // Starts the attached stream over: the ring emptied and filled from the
  // stream's beginning. False with the reason when its format cannot be
  // played (the player then stays silent).
  bool RebuildBuffer(std::string& why);
  // Raises EWaveStreamError "WaveStream not set" without a stream.
  void Play();
  void Stop();
  bool Playing() const { return FPlaying; }
  // Tops the ring up from the stream, by at most a quarter of a second of
  // music a call (RebuildBuffer queues that much; the frames after it fill
  // the rest of the ring).
  void Update();

 private:
  // Frames for the ring from the converter, feeding it from the stream.
  size_t Produce(int16_t* out, size_t frames);

  SoundDevice& FDevice;
  TCustomWaveStream2* FStream = nullptr;
  std::unique_ptr<AudioConverter> FConverter;
  int FFrameBytes = 0;
  bool FEnded = false;
  bool FPlaying = false;
  int32_t FBufferLength = 0;
  std::vector<uint8_t> FRead;
  std::vector<int16_t> FOut;
};

}  // namespace plat
