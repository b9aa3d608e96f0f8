#pragma once
// The software mixer behind the sound device: up to 32 effect voices playing
// clips already converted to the device's format, plus one music ring that
// the frame thread refills. Mix() is what the audio callback runs: it only
// sums the voices with their gains and saturates; it reads no file,
// allocates nothing and frees nothing. The mixer itself takes no lock: the
// device calls every other operation under its lock.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// The device's sample layout: 16-bit signed, two channels interleaved.
constexpr int kMixChannels = 2;

// Sound already in the device's format, owned by whoever plays it; it must
// outlive every voice that plays it (StopClip first, then free it).
struct AudioClip {
  std::vector<int16_t> samples;  // interleaved stereo frames
  size_t Frames() const { return samples.size() / kMixChannels; }
};

// Gain factor of a volume in hundredths of a decibel (0 = full, -10000 =
// silent; positive values count as 0), in 1/65536 units.
int32_t VolumeGain(int32_t volume);

class AudioMixer {
 public:
  static constexpr int kVoices = 32;
  // Frames summed per pass of Mix (its work buffer, made once).
  static constexpr size_t kPassFrames = 1024;

  AudioMixer();

  // --- effect voices
  // Starts the clip on a free voice, or on the voice that has been sounding
  // longest when all 32 are taken.
  void Play(const AudioClip& clip, int32_t volume, bool looped);
  // Stops every voice that plays the clip.
  void StopClip(const AudioClip& clip);
  void StopAllVoices();
  // Voices now sounding the clip (all clips when null).
  int Sounding(const AudioClip* clip = nullptr) const;

  // --- the music ring: frames written by the frame thread, played in order
  // Makes the ring hold this many frames and empties it.
  void SetMusicCapacity(size_t frames);
  size_t MusicCapacity() const { return FRingFrames; }
  size_t MusicQueued() const { return FQueued; }
  size_t MusicRoom() const { return FRingFrames - FQueued; }
  // Appends up to MusicRoom() frames; returns the frames taken.
  size_t WriteMusic(const int16_t* frames, size_t count);
  void ClearMusic();
  void SetMusicPlaying(bool playing) { FMusicPlaying = playing; }
  bool MusicPlaying() const { return FMusicPlaying; }
  void SetMusicVolume(int32_t volume) { FMusicGain = VolumeGain(volume); }

  // Fills out with frames mixed frames. Music that has run out plays as
  // silence, never as old ring contents.
  void Mix(int16_t* out, size_t frames);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;  // null: free
    size_t at = 0;                    // next frame
    int32_t gain = 65536;
    bool looped = false;
    uint64_t started = 0;  // order of starting, for replacing the oldest
  };
  void MixPass(int16_t* out, size_t frames);

  Voice FVoices[kVoices];
  uint64_t FStarts = 0;
  std::vector<int16_t> FRing;
  size_t FRingFrames = 0;
  size_t FReadAt = 0;  // frame index of the next frame to play
  size_t FQueued = 0;
  bool FMusicPlaying = false;
  int32_t FMusicGain = 65536;
  std::vector<int32_t> FSum;  // kPassFrames * kMixChannels
};

}  // namespace plat
