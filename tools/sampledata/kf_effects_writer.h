#pragma once
// The martial-art effect data of the sample: the learning table
// "dat\KFLearn.dat", the effect-data archives "dat\KKF.dat" ..
// "dat\KKF10.dat" with effect records named by effect id, and the palette
// pictures of "pic\KongFu2.mrg", "pic\KongFu5.mrg", "pic\KongFu6.mrg",
// "pic\KongFu8.mrg" and "pic\KongFu9.mrg" (the other four are written with
// the men's and the battle's pictures).
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SampleKFPiece {
  int16_t X = 0, Y = 0;
  uint8_t Visible = 1;
  std::string Name;
  int32_t Rect[4] = {};
};

struct SampleKFEffect {
  uint8_t Hold = 0;
  uint8_t Motion = 0;
  // One list of pieces per page (a page without pieces is allowed).
  std::vector<std::vector<SampleKFPiece>> Pages;
  int16_t FrameTime = 120;
  std::string Sound1, Sound2;
  int16_t Sound1Page = -1, Sound2Page = -1;
};

// One effect record as the archives store it: three header bytes, the hold
// page, the motion kind, the last page index, the pages (piece count, mark
// count 0, 75-byte pieces), the frame time, two sounds of 61 bytes, their
// pages and two spare bytes.
std::string EffectRecordBytes(const SampleKFEffect& e);

struct SampleLearnRule {
  uint16_t Art = 0;
  int16_t Sect = 0;
  uint8_t SexRule = 255;
  int16_t GoodEvilLow = -32768, GoodEvilHigh = 32767;
  uint8_t Forbidden = 0;
  uint8_t Special[3] = {}, SpecialLevel[3] = {};
  uint8_t Basic[2] = {};
  uint16_t BasicLevel[2] = {};
  uint16_t Arts[3] = {}, ArtLevels[3] = {};
  uint8_t Attributes[8] = {};
  int32_t Values[8] = {};
  int32_t ItemLow = 0, ItemHigh = 0;
};
// "dat\KFLearn.dat": a u16 count, then 86-byte records.
std::string LearnTableBytes(const std::vector<SampleLearnRule>& rules);

// A palette picture of `frames` frames of size x size stacked downwards: a
// bright ring in the given colour on black.
std::string EffectStripBytes(int32_t size, int frames, uint16_t colour);

// The sample arts' effects (arts 1900..1919 at grades 1..5), "801001",
// "900004" and the first entry of "dat\KKF.dat".
void WriteKongFuEffects(const std::string& root);

}  // namespace sampledata
