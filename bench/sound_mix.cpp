// The audio callback's work: 16 effect voices mixed into one 20 ms buffer,
// beside a plain loop that sums the same 16 buffers into 32 bits and clamps
// (the floor for any mixer of 16-bit voices); and the frame thread's music
// refill of 20 ms from a sample archive entry (read, convert, queue).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/archive/qel_file.h"
#include "graphics/sound/qel_wave_stream.h"
#include "platform/audio_mixer.h"
#include "platform/audio_stream.h"
#include "platform/sound_device.h"
#include "sampledata/sound_writers.h"

namespace {

constexpr size_t kFrames = 882;  // 20 ms at 44100 Hz
constexpr int kVoiceCount = 16;

std::vector<plat::AudioClip> Clips() {
  std::vector<plat::AudioClip> clips(kVoiceCount);
  for (int v = 0; v < kVoiceCount; ++v)
    for (size_t i = 0; i < kFrames * plat::kMixChannels; ++i)
      clips[v].samples.push_back(
          static_cast<int16_t>((static_cast<int>(i) * (v + 3) * 97) % 8000 - 4000));
  return clips;
}

void BM_MixSixteenVoices(benchmark::State& state) {
  const std::vector<plat::AudioClip> clips = Clips();
  plat::AudioMixer mixer;
  for (const plat::AudioClip& c : clips) mixer.Play(c, 0, true);
  std::vector<int16_t> out(kFrames * plat::kMixChannels);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFrames);
}

void BM_PlainSumAndClamp(benchmark::State& state) {
  const std::vector<plat::AudioClip> clips = Clips();
  std::vector<int32_t> sum(kFrames * plat::kMixChannels);
  std::vector<int16_t> out(kFrames * plat::kMixChannels);
  for (auto _ : state) {
    std::fill(sum.begin(), sum.end(), 0);
    for (const plat::AudioClip& c : clips)
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += c.samples[i];
    for (size_t i = 0; i < sum.size(); ++i)
      out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFrames);
}

// Pull 20 ms as the callback would, then refill what was played from the
// 16-bit stereo sample piece.
void BM_MusicRefill20Ms(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_sound_bench_" + std::to_string(::getpid()));
  sampledata::WriteSoundArchives(dir.string() + "/");
  plat::SetAudioPulledByHand(true);
  {
    plat::SoundDevice device;
    std::string error;
    if (!device.Initialize(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    Tqel_MrgFile archive((dir / "Sound/Sounds.mrg").string());
    Tqel_WaveStream stream(archive, archive.IndexOf("BAK001"));
    stream.Open();
    plat::TAudioStream player(device);
    player.SetBufferLength(2000);
    player.Looped = true;
    player.SetWaveStream(&stream);
    std::string why;
    if (!player.RebuildBuffer(why)) std::abort();
    player.Play();
    std::vector<int16_t> out(kFrames * plat::kMixChannels);
    for (auto _ : state) {
      state.PauseTiming();
      device.Pull(out.data(), kFrames);
      state.ResumeTiming();
      player.Update();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFrames);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_MixSixteenVoices);
BENCHMARK(BM_PlainSumAndClamp);
BENCHMARK(BM_MusicRefill20Ms);

}  // namespace
