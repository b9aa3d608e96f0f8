#pragma once
// The Q-pet's remark file "Dat/PetRemark.dat": 159 lines of GBK, rows of
// 11 (row 0 idle, rows 1..9 the work activities, the last rows the pet's
// own words); a slot without a remark is an empty line.
#include <string>
#include <vector>

namespace sampledata {

// The 159 remarks (UTF-8), empty where the slot has none.
std::vector<std::string> SamplePetRemarks();
void WritePetRemarks(const std::string& base);

}  // namespace sampledata
