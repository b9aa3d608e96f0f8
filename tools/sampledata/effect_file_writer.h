#pragma once
// Writer of the effect table "dat\Effect.dat": an int32 record count, then
// 1957-byte records.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SampleEffect {
  int32_t Id = 0;
  int32_t Kind = 0;
  std::string ListName;    // GBK, at most 65 bytes
  std::string NoticeName;  // GBK
  std::string Message;     // GBK
  std::string ParamText[4];
};

std::string EncodeEffectRecord(const SampleEffect& effect);
// A whole file; `declaredCount` < 0 writes the true count.
std::string EncodeEffectFile(const std::vector<SampleEffect>& effects, int32_t declaredCount = -1);
void WriteEffectFile(const std::string& root);

}  // namespace sampledata
