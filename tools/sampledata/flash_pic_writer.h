#pragma once
// The flash picture table "dat\SingleFlashPic.dat" and the archive of its
// sample strips.
#include <cstdint>
#include <string>
#include <vector>

#include "world/man/flash_pics.h"

namespace sampledata {

// The table file: a signed 32-bit count, then 283-byte records.
std::string FlashPicTableBytes(const std::vector<FlashPicRecord>& records);

// The sample kinds: 1 a glow of 4 frames side by side, 2 a mark of 4
// stacked frames drawn centred on the man, 3 a kind without pictures.
std::vector<FlashPicRecord> SampleFlashPicRecords();

// Writes the table and "pic\FlashGlow.mrg" under root (ending with '/').
void WriteFlashPicFiles(const std::string& root);

}  // namespace sampledata
