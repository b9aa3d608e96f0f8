#pragma once
// The seven sound archives: RIFF WAVE entries synthesized as tones, short
// effects and one-second music loops of distinct pitch, in the three sample
// formats the client meets (8-bit mono 11025 Hz, 16-bit mono 22050 Hz,
// 16-bit stereo 44100 Hz).
#include <cstdint>
#include <string>

namespace sampledata {

// A RIFF WAVE file with a 16-byte PCM "fmt " chunk, then extraChunks as
// given (whole chunks, headers included), then the "data" chunk.
std::string BuildWave(int32_t rate, int channels, int bits, const std::string& samples,
                      const std::string& extraChunks = "");
// One chunk: identifier, 32-bit size, the bytes.
std::string WaveChunk(const char (&id)[5], const std::string& bytes);
// A sine tone of hz for frames frames, every channel alike; 8-bit samples
// are unsigned around 128, 16-bit ones signed little-endian.
std::string ToneSamples(int32_t rate, int channels, int bits, double hz, int32_t frames,
                        double amplitude);

// The pitch of a sample music piece (case as stored), 0 for other names.
double SampleMusicPitch(const std::string& name);

// Writes Sound\Sounds.mrg, Sound2..4, Radar, Lighten and pic\Laba.mrg under
// root. "SG04" is in both Sounds and Sound2 (at another pitch), so the
// lookup order decides; "sea" carries a "LIST" chunk before its data.
void WriteSoundArchives(const std::string& root);

}  // namespace sampledata
