#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace plat {
namespace {

AudioClip Ramp(size_t frames, int16_t step) {
  AudioClip c;
  for (size_t i = 0; i < frames; ++i) {
    c.samples.push_back(static_cast<int16_t>(step * static_cast<int>(i)));
    c.samples.push_back(static_cast<int16_t>(-step * static_cast<int>(i)));
  }
  return c;
}
AudioClip Constant(size_t frames, int16_t value) {
  AudioClip c;
  c.samples.assign(frames * kMixChannels, value);
  return c;
}
std::vector<int16_t> Mix(AudioMixer& m, size_t frames) {
  std::vector<int16_t> out(frames * kMixChannels, 1234);
  m.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, OneVoiceIsItsClipAndEndsMidBuffer) {
  AudioMixer m;
  const AudioClip clip = Ramp(300, 7);
  m.Play(clip, 0, false);
  EXPECT_EQ(m.Sounding(&clip), 1);
  const std::vector<int16_t> out = Mix(m, 500);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 600), clip.samples);
  for (size_t i = 600; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
  EXPECT_EQ(m.Sounding(), 0);  // the voice is free again
}

TEST(AudioMixerTest, VoicesSumAndSaturate) {
  AudioMixer m;
  const AudioClip a = Constant(10, 20000), b = Constant(10, 15000), c = Constant(10, -30000);
  m.Play(a, 0, false);
  m.Play(b, 0, false);
  EXPECT_EQ(Mix(m, 10), std::vector<int16_t>(20, 32767));
  m.Play(c, 0, false);
  m.Play(c, 0, false);
  EXPECT_EQ(Mix(m, 10), std::vector<int16_t>(20, -32768));
  m.Play(a, 0, false);
  m.Play(c, 0, false);
  EXPECT_EQ(Mix(m, 10), std::vector<int16_t>(20, -10000));
}

TEST(AudioMixerTest, VolumeInHundredthsOfADecibel) {
  EXPECT_EQ(VolumeGain(0), 65536);
  EXPECT_EQ(VolumeGain(300), 65536);
  EXPECT_EQ(VolumeGain(-10000), 0);
  EXPECT_NEAR(VolumeGain(-2000), 6554, 1);  // a tenth
  AudioMixer m;
  const AudioClip clip = Constant(4, 20000);
  m.Play(clip, -600, false);  // -6 dB: half the amplitude
  for (int16_t s : Mix(m, 4)) EXPECT_NEAR(s, 10000, 30);
}

TEST(AudioMixerTest, LoopedVoicesWrapAndTheOldestGivesWayWhenAllSound) {
  AudioMixer m;
  const AudioClip loop = Ramp(3, 1);
  m.Play(loop, 0, true);
  const std::vector<int16_t> out = Mix(m, 7);
  const std::vector<int16_t> left = {out[0], out[2], out[4], out[6], out[8], out[10], out[12]};
  EXPECT_EQ(left, (std::vector<int16_t>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(m.Sounding(&loop), 1);

  const AudioClip others = Constant(100, 1);
  for (int i = 1; i < AudioMixer::kVoices; ++i) m.Play(others, 0, false);
  EXPECT_EQ(m.Sounding(), AudioMixer::kVoices);
  m.Play(others, 0, false);  // the looping voice started first
  EXPECT_EQ(m.Sounding(&loop), 0);
  EXPECT_EQ(m.Sounding(&others), AudioMixer::kVoices);
  m.StopClip(others);
  EXPECT_EQ(m.Sounding(), 0);
}

TEST(AudioMixerTest, MusicRingPlaysInOrderPausesAndUnderrunsToSilence) {
  AudioMixer m;
  m.SetMusicCapacity(8);
  const AudioClip first = Ramp(6, 10);
  EXPECT_EQ(m.WriteMusic(first.samples.data(), 6), 6u);
  EXPECT_EQ(m.MusicRoom(), 2u);
  // Stopped music keeps its frames.
  EXPECT_EQ(Mix(m, 4), std::vector<int16_t>(8, 0));
  EXPECT_EQ(m.MusicQueued(), 6u);
  m.SetMusicPlaying(true);
  EXPECT_EQ(Mix(m, 4), std::vector<int16_t>(first.samples.begin(), first.samples.begin() + 8));
  // Writing wraps round the ring's end; only the room is taken.
  const AudioClip second = Constant(10, 5);
  EXPECT_EQ(m.WriteMusic(second.samples.data(), 10), 6u);
  std::vector<int16_t> want(first.samples.begin() + 8, first.samples.end());
  want.insert(want.end(), 12, 5);
  want.insert(want.end(), 4, 0);  // ran out: silence, not the old frames
  EXPECT_EQ(Mix(m, 10), want);
  EXPECT_EQ(m.MusicQueued(), 0u);
  EXPECT_EQ(Mix(m, 8), std::vector<int16_t>(16, 0));
}

}  // namespace
}  // namespace plat
