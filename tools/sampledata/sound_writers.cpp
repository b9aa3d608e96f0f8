#include "sampledata/sound_writers.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/le_bytes.h"
#include "sampledata/mrg_writer.h"

namespace sampledata {
namespace {

struct Format {
  int32_t rate;
  int channels;
  int bits;
};
constexpr Format kLow{11025, 1, 8};
constexpr Format kMid{22050, 1, 16};
constexpr Format kHigh{44100, 2, 16};

struct Music {
  const char* name;
  double hz;
  Format format;
};
// Whole periods in a second, so that each loop joins without a click.
constexpr Music kMusic[] = {{"BAK001", 440, kHigh}, {"SCENE1", 523, kLow}, {"sea", 330, kMid},
                            {"SCENE2", 392, kLow},  {"Fight", 587, kMid},  {"Fight3", 659, kHigh},
                            {"sg12", 698, kLow}};

std::string MusicWave(const Music& m) {
  const std::string samples =
      ToneSamples(m.format.rate, m.format.channels, m.format.bits, m.hz, m.format.rate, 0.5);
  std::string extra;
  if (std::string(m.name) == "sea")
    extra = WaveChunk("LIST", "INFO" + WaveChunk("ISFT", std::string("qeltool\0", 8)));
  return BuildWave(m.format.rate, m.format.channels, m.format.bits, samples, extra);
}

// A short blip: a tone of ms milliseconds.
std::string Effect(double hz, int32_t ms, Format f) {
  return BuildWave(f.rate, f.channels, f.bits,
                   ToneSamples(f.rate, f.channels, f.bits, hz, f.rate * ms / 1000, 0.4));
}

std::string MusicNamed(const char* name) {
  for (const Music& m : kMusic)
    if (std::string(m.name) == name) return MusicWave(m);
  return {};
}

}  // namespace

std::string WaveChunk(const char (&id)[5], const std::string& bytes) {
  std::string out(id, 4);
  lebytes::PutU32(out, static_cast<uint32_t>(bytes.size()));
  return out + bytes;
}

std::string BuildWave(int32_t rate, int channels, int bits, const std::string& samples,
                      const std::string& extraChunks) {
  std::string fmt;
  const int frameBytes = channels * bits / 8;
  lebytes::PutU16(fmt, 1);
  lebytes::PutU16(fmt, static_cast<uint16_t>(channels));
  lebytes::PutU32(fmt, static_cast<uint32_t>(rate));
  lebytes::PutU32(fmt, static_cast<uint32_t>(rate * frameBytes));
  lebytes::PutU16(fmt, static_cast<uint16_t>(frameBytes));
  lebytes::PutU16(fmt, static_cast<uint16_t>(bits));
  const std::string body =
      "WAVE" + WaveChunk("fmt ", fmt) + extraChunks + WaveChunk("data", samples);
  std::string out = "RIFF";
  lebytes::PutU32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

std::string ToneSamples(int32_t rate, int channels, int bits, double hz, int32_t frames,
                        double amplitude) {
  std::string out;
  out.reserve(static_cast<size_t>(frames * channels * bits / 8));
  for (int32_t i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2 * M_PI * hz * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8)
        lebytes::PutU8(out, static_cast<uint8_t>(std::lround(128 + 127 * v)));
      else
        lebytes::PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * v))));
    }
  }
  return out;
}

double SampleMusicPitch(const std::string& name) {
  for (const Music& m : kMusic)
    if (name == m.name) return m.hz;
  return 0;
}

void WriteSoundArchives(const std::string& root) {
  std::filesystem::create_directories(root + "Sound");
  std::filesystem::create_directories(root + "pic");
  WriteMrg(root + "Sound\\Sounds.mrg", {{"sg01", Effect(880, 150, kLow)},
                                        {"sg04", Effect(1200, 120, kMid)},
                                        {"Ammu01", Effect(300, 200, kLow)},
                                        {"Ammu02", Effect(350, 200, kMid)},
                                        {"Ammu09", Effect(400, 250, kHigh)},
                                        {"BAK001", MusicNamed("BAK001")},
                                        {"SCENE1", MusicNamed("SCENE1")},
                                        // The mini-games' effects.
                                        {"sg02", Effect(660, 120, kLow)},
                                        {"sg03", Effect(700, 120, kLow)},
                                        {"sg05", Effect(1400, 80, kLow)},
                                        {"sg11", Effect(220, 300, kLow)},
                                        {"sg13", Effect(500, 100, kLow)},
                                        {"sg16", Effect(330, 250, kLow)},
                                        {"sg17", Effect(990, 400, kLow)},
                                        {"sg19", Effect(440, 60, kLow)},
                                        {"800901", Effect(262, 400, kLow)},
                                        {"390903b", Effect(196, 300, kLow)}});
  WriteMrg(root + "Sound\\Sound2.mrg", {{"sea", MusicNamed("sea")},
                                        {"SCENE2", MusicNamed("SCENE2")},
                                        {"sg04", Effect(600, 200, kLow)}});
  WriteMrg(root + "Sound\\Sound3.mrg",
           {{"Fight", MusicNamed("Fight")}, {"Fight3", MusicNamed("Fight3")}});
  WriteMrg(root + "Sound\\Sound4.mrg", {{"sg12", MusicNamed("sg12")},
                                        {"120402b", Effect(500, 300, kMid)},
                                        {"391801a", Effect(700, 200, kHigh)},
                                        {"391308b", Effect(250, 400, kLow)}});
  WriteMrg(root + "Sound\\Radar.mrg", {{"radars1", Effect(1500, 100, kMid)},
                                       // The radar's slower pulses, lower as the resource is farther.
                                       {"radars2", Effect(1300, 100, kMid)},
                                       {"radars3", Effect(1100, 120, kMid)},
                                       {"radars4", Effect(900, 120, kLow)},
                                       {"radars5", Effect(700, 140, kLow)}});
  WriteMrg(root + "Sound\\Lighten.mrg", {{"lighten", Effect(200, 500, kHigh)}});
  WriteMrg(root + "pic\\Laba.mrg", {{"labarun", Effect(1000, 300, kLow)}});
}

}  // namespace sampledata
