#pragma once
// Writer of the tips file "dat\tip.dat": two unused bytes, the 16-bit count
// and 559-byte records of a label (length byte + 5), a title (length byte +
// 40) and a text (length byte + 255 in a 512-byte field).
#include <string>
#include <vector>

#include "foundation/tables/tip_file.h"

namespace sampledata {

// Each field is cut to what its length byte and field can hold.
std::string EncodeTipFile(const std::vector<TipRecord>& tips);
// The sample's tips (GBK), the first with a title of ten bytes.
std::vector<TipRecord> SampleTips();
void WriteTipFile(const std::string& root);

}  // namespace sampledata
