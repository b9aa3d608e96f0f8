#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

constexpr int32_t kUnityGain = 65536;
constexpr int32_t kSilentVolume = -10000;

// Adds count samples times gain (1/65536 units) into sum.
void AddScaled(int32_t* sum, const int16_t* in, size_t count, int32_t gain) {
  if (gain == kUnityGain) {
    for (size_t i = 0; i < count; ++i) sum[i] += in[i];
    return;
  }
  for (size_t i = 0; i < count; ++i) sum[i] += (in[i] * gain) >> 16;
}

}  // namespace

int32_t VolumeGain(int32_t volume) {
  if (volume >= 0) return kUnityGain;
  if (volume <= kSilentVolume) return 0;
  return static_cast<int32_t>(std::lround(kUnityGain * std::pow(10.0, volume / 2000.0)));
}

AudioMixer::AudioMixer() : FSum(kPassFrames * kMixChannels) {}

void AudioMixer::Play(const AudioClip& clip, int32_t volume, bool looped) {
  Voice* target = nullptr;
  for (Voice& v : FVoices)
    if (!v.clip) {
      target = &v;
      break;
    }
  if (!target) {
    target = &FVoices[0];
    for (Voice& v : FVoices)
      if (v.started < target->started) target = &v;
  }
  *target = Voice{&clip, 0, VolumeGain(volume), looped, ++FStarts};
}

void AudioMixer::StopClip(const AudioClip& clip) {
  for (Voice& v : FVoices)
    if (v.clip == &clip) v.clip = nullptr;
}

void AudioMixer::StopAllVoices() {
  for (Voice& v : FVoices) v.clip = nullptr;
}

int AudioMixer::Sounding(const AudioClip* clip) const {
  int n = 0;
  for (const Voice& v : FVoices)
    if (v.clip && (!clip || v.clip == clip)) ++n;
  return n;
}

void AudioMixer::SetMusicCapacity(size_t frames) {
  FRing.assign(frames * kMixChannels, 0);
  FRingFrames = frames;
  ClearMusic();
}

void AudioMixer::ClearMusic() {
  FReadAt = 0;
  FQueued = 0;
}

size_t AudioMixer::WriteMusic(const int16_t* frames, size_t count) {
  count = std::min(count, MusicRoom());
  size_t writeAt = (FReadAt + FQueued) % std::max<size_t>(FRingFrames, 1);
  size_t done = 0;
  while (done < count) {
    const size_t run = std::min(count - done, FRingFrames - writeAt);
    std::copy_n(frames + done * kMixChannels, run * kMixChannels,
                FRing.begin() + static_cast<std::ptrdiff_t>(writeAt * kMixChannels));
    done += run;
    writeAt = (writeAt + run) % FRingFrames;
  }
  FQueued += count;
  return count;
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
  while (frames > 0) {
    const size_t pass = std::min(frames, kPassFrames);
    MixPass(out, pass);
    out += pass * kMixChannels;
    frames -= pass;
  }
}

void AudioMixer::MixPass(int16_t* out, size_t frames) {
  int32_t* sum = FSum.data();
  std::fill_n(sum, frames * kMixChannels, 0);
  for (Voice& v : FVoices) {
    if (!v.clip) continue;
    const size_t length = v.clip->Frames();
    size_t done = 0;
    while (done < frames && v.clip) {
      if (v.at >= length) {
        if (v.looped && length > 0) {
          v.at = 0;
        } else {
          v.clip = nullptr;
          break;
        }
      }
      const size_t run = std::min(frames - done, length - v.at);
      AddScaled(sum + done * kMixChannels, v.clip->samples.data() + v.at * kMixChannels,
                run * kMixChannels, v.gain);
      v.at += run;
      done += run;
    }
    if (v.clip && v.at >= length && !v.looped) v.clip = nullptr;
  }
  if (FMusicPlaying) {
    size_t done = 0;
    while (done < frames && FQueued > 0) {
      const size_t run = std::min({frames - done, FQueued, FRingFrames - FReadAt});
      AddScaled(sum + done * kMixChannels, FRing.data() + FReadAt * kMixChannels,
                run * kMixChannels, FMusicGain);
      FReadAt = (FReadAt + run) % FRingFrames;
      FQueued -= run;
      done += run;
    }
  }
  for (size_t i = 0; i < frames * kMixChannels; ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace plat
