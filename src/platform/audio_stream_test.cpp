#include "platform/audio_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/wave_list.h"

namespace plat {
namespace {

// 16-bit stereo sample data in memory, frame i holding (i, -i).
class MemoryWave : public TCustomWaveStream2 {
 public:
  MemoryWave(int32_t frames, int32_t rate, uint16_t tag = 1) {
    for (int32_t i = 0; i < frames; ++i) {
      FData.push_back(static_cast<int16_t>(i));
      FData.push_back(static_cast<int16_t>(-i));
    }
    const uint8_t fmt[16] = {static_cast<uint8_t>(tag),
                             static_cast<uint8_t>(tag >> 8),
                             2,
                             0,
                             static_cast<uint8_t>(rate),
                             static_cast<uint8_t>(rate >> 8),
                             static_cast<uint8_t>(rate >> 16),
                             0,
                             0,
                             0,
                             0,
                             0,
                             4,
                             0,
                             16,
                             0};
    FFormat.assign(fmt, fmt + 16);
  }
  int32_t GetSize() override { return static_cast<int32_t>(FData.size() * 2); }
  int32_t ReadWave(void* buffer, int32_t count) override {
    std::memcpy(buffer, reinterpret_cast<const char*>(FData.data()) + Position(),
                static_cast<size_t>(count));
    return count;
  }

 private:
  std::vector<int16_t> FData;
};

// The left channel of frames pulled by hand.
std::vector<int> PullLeft(SoundDevice& d, size_t frames) {
  std::vector<int16_t> out(frames * kMixChannels);
  d.Pull(out.data(), frames);
  std::vector<int> left;
  for (size_t i = 0; i < frames; ++i) left.push_back(out[i * 2]);
  return left;
}
std::vector<int> Counting(int from, int count, int wrap) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back((from + i) % wrap);
  return v;
}

class AudioStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioPulledByHand(true);
    std::string error;
    ASSERT_TRUE(device_.Initialize(error)) << error;
    ASSERT_EQ(device_.Rate(), 44100);
    player_ = std::make_unique<TAudioStream>(device_);
    player_->SetBufferLength(100);  // 4410 frames
  }
  void TearDown() override {
    player_.reset();
    device_.Finalize();
    SetAudioPulledByHand(false);
  }
  SoundDevice device_;
  std::unique_ptr<TAudioStream> player_;
};

TEST_F(AudioStreamTest, TheRingRefillsLoopsAndRunsDryToSilence) {
  MemoryWave wave(1000, 44100);
  player_->SetWaveStream(&wave);
  player_->Looped = true;
  std::string why;
  ASSERT_TRUE(player_->RebuildBuffer(why)) << why;
  player_->Play();
  EXPECT_EQ(PullLeft(device_, 4410), Counting(0, 4410, 1000));
  // Without a refill the music runs dry: silence, not the old ring.
  EXPECT_EQ(PullLeft(device_, 50), std::vector<int>(50, 0));
  player_->Update();
  EXPECT_EQ(PullLeft(device_, 3000), Counting(410, 3000, 1000));
  // A refill tops up only what was played.
  player_->Update();
  EXPECT_EQ(device_.WithMixer([](AudioMixer& m) { return m.MusicQueued(); }), 4410u);
}

TEST_F(AudioStreamTest, ALongRingStartsWithAQuarterSecondAndFillsOverTheNextRefills) {
  player_->SetBufferLength(2000);  // 88200 frames
  MemoryWave wave(30000, 44100);
  player_->SetWaveStream(&wave);
  player_->Looped = true;
  std::string why;
  ASSERT_TRUE(player_->RebuildBuffer(why)) << why;
  const auto queued = [&] { return device_.WithMixer([](AudioMixer& m) { return m.MusicQueued(); }); };
  EXPECT_EQ(queued(), 11025u);
  player_->Update();
  EXPECT_EQ(queued(), 22050u);
  for (int i = 0; i < 10; ++i) player_->Update();
  EXPECT_EQ(queued(), 88200u);
  // What was queued in steps plays as one run of the piece, looped.
  player_->Play();
  EXPECT_EQ(PullLeft(device_, 60000), Counting(0, 60000, 30000));
}

TEST_F(AudioStreamTest, StopKeepsThePlaceAndPlayResumes) {
  MemoryWave wave(20000, 44100);
  player_->SetWaveStream(&wave);
  std::string why;
  ASSERT_TRUE(player_->RebuildBuffer(why));
  player_->Play();
  EXPECT_EQ(PullLeft(device_, 100), Counting(0, 100, 20000));
  player_->Stop();
  EXPECT_FALSE(player_->Playing());
  EXPECT_EQ(PullLeft(device_, 100), std::vector<int>(100, 0));
  player_->Update();
  player_->Play();
  EXPECT_EQ(PullLeft(device_, 100), Counting(100, 100, 20000));
  // A rebuild starts over from the beginning.
  ASSERT_TRUE(player_->RebuildBuffer(why));
  EXPECT_EQ(PullLeft(device_, 10), Counting(0, 10, 20000));
}

TEST_F(AudioStreamTest, UnloopedMusicEndsAndNothingPlaysWithoutAStream) {
  MemoryWave wave(1000, 44100);
  player_->SetWaveStream(&wave);
  std::string why;
  ASSERT_TRUE(player_->RebuildBuffer(why));
  player_->Play();
  std::vector<int> want = Counting(0, 1000, 1000);
  want.resize(1500, 0);
  EXPECT_EQ(PullLeft(device_, 1500), want);
  player_->Update();
  EXPECT_EQ(PullLeft(device_, 100), std::vector<int>(100, 0));

  player_->SetWaveStream(nullptr);
  try {
    player_->Play();
    FAIL();
  } catch (const EWaveStreamError& e) {
    EXPECT_STREQ(e.what(), "WaveStream not set");
  }
  // A format the mixer cannot play stays silent.
  MemoryWave floats(1000, 44100, 3);
  player_->SetWaveStream(&floats);
  EXPECT_FALSE(player_->RebuildBuffer(why));
  EXPECT_NE(why.find("not PCM"), std::string::npos);
  player_->Play();
  player_->Update();
  EXPECT_EQ(PullLeft(device_, 100), std::vector<int>(100, 0));
}

TEST_F(AudioStreamTest, WaveItemsOverlapAndStopTogether) {
  // A RIFF WAVE file in memory: 8-bit mono at 44100 Hz, four samples.
  const std::string file = std::string("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0", 20) +
                           std::string("\x01\0\x01\0\x44\xAC\0\0\x44\xAC\0\0\x01\0\x08\0", 16) +
                           std::string("data\x04\0\0\0", 8) + "\x80\xC0\x80\x40";
  TDXWaveList list(device_);
  TWaveCollectionItem& item = list.Add();
  item.LoadWave(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int32_t>(file.size()));
  std::string why;
  ASSERT_TRUE(item.Restore(why)) << why;
  ASSERT_EQ(item.Clip()->Frames(), 4u);
  item.Play();
  item.Play();
  EXPECT_EQ(item.Sounding(), 2);
  const std::vector<int> twice = PullLeft(device_, 4);
  EXPECT_EQ(twice[0], 0);
  EXPECT_GT(twice[1], 30000);  // two instances of +0.5 saturate near full scale
  EXPECT_LT(twice[3], -30000);
  item.Play();
  item.Play();
  item.Stop();
  EXPECT_EQ(item.Sounding(), 0);
  // Freeing a sounding item stops it first.
  item.Play();
  list.Delete(0);
  EXPECT_EQ(device_.WithMixer([](AudioMixer& m) { return m.Sounding(); }), 0);
  EXPECT_EQ(PullLeft(device_, 4), std::vector<int>(4, 0));

  TWaveCollectionItem& bad = list.Add();
  EXPECT_THROW(bad.LoadWave(reinterpret_cast<const uint8_t*>("RIFF"), 4), EWaveStreamError);
  EXPECT_FALSE(bad.Restore(why));
  bad.Play();  // silent, no failure
  EXPECT_EQ(bad.Sounding(), 0);
}

}  // namespace
}  // namespace plat
