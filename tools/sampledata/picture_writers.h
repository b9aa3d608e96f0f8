#pragma once
// Writers of the picture entries of the archives: raw pictures
// (PlainPicEntry), palette pictures (Mem8bitEntry) and JPEG entries.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// int32 width, int32 height, then width x height RGB565 pixels, all
// little-endian.
std::string PlainPicEntryBytes(int32_t width, int32_t height, const std::vector<uint16_t>& pixels);

// The entry's header, palette and packed rows as they are stored.
std::string Mem8bitEntryBytes(int32_t width, int32_t height, int32_t frameWidth,
                              int32_t frameHeight, const std::vector<uint16_t>& palette,
                              const std::string& packedRows);

// Packs width x height indices row by row as (count, index) runs of at most
// 255 pixels, each row ending at its last pixel.
std::string PackIndexRows(const std::vector<uint8_t>& indices, int32_t width, int32_t height);

// A baseline JPEG of width x height pixels from RGB triples.
std::string EncodeJpeg(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                       int quality = 92);
// A four-channel (CMYK) JPEG, which the client refuses to show.
std::string EncodeCmykJpeg(int32_t width, int32_t height);
// The JPEG without its quantisation tables: the header still reads, the
// decode fails.
std::string WithoutQuantTables(std::string jpeg);

// Test pictures: a diagonal colour gradient as RGB triples, and the same
// converted to RGB565.
std::vector<uint8_t> GradientRgb(int32_t width, int32_t height);
std::vector<uint16_t> GradientRgb565(int32_t width, int32_t height);

}  // namespace sampledata
