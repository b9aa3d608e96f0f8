#pragma once
// The situation guide's pages, "dat\Simulate.dat": an int32 page count,
// then 1799-byte pages (a spare byte, the question, five options, five
// target bytes, a spare byte, the worked example; each text a length byte
// and 255 bytes). The sample guide asks what the player wants to do and
// leads to the founding of a sect.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

struct TGuidePage {
  std::string Question;                                 // GBK
  std::vector<std::pair<std::string, uint8_t>> Options;  // text and target
  std::string Example;
};

std::string SimulateFileBytes(const std::vector<TGuidePage>& pages);
const std::vector<TGuidePage>& SampleGuidePages();
void WriteSectGuide(const std::string& root);

}  // namespace sampledata
