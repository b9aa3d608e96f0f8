#include "sampledata/picture_writers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace sampledata {

namespace {

void PutInt32(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
void PutUint16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

std::string Encode(int32_t width, int32_t height, const std::vector<uint8_t>& samples,
                   int components, J_COLOR_SPACE space, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &mem, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * components);
  while (cinfo.next_scanline < cinfo.image_height) {
    const size_t at = static_cast<size_t>(cinfo.next_scanline) * width * components;
    std::copy(samples.begin() + at, samples.begin() + at + row.size(), row.begin());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(mem), size);
  jpeg_destroy_compress(&cinfo);
  std::free(mem);
  return out;
}

}  // namespace

std::string PlainPicEntryBytes(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  std::string out;
  PutInt32(out, width);
  PutInt32(out, height);
  for (uint16_t p : pixels) PutUint16(out, p);
  return out;
}

std::string Mem8bitEntryBytes(int32_t width, int32_t height, int32_t frameWidth,
                              int32_t frameHeight, const std::vector<uint16_t>& palette,
                              const std::string& packedRows) {
  std::string out;
  PutInt32(out, width);
  PutInt32(out, height);
  PutInt32(out, frameWidth);
  PutInt32(out, frameHeight);
  PutInt32(out, static_cast<int32_t>(palette.size() * 2));
  for (uint16_t c : palette) PutUint16(out, c);
  PutInt32(out, static_cast<int32_t>(packedRows.size()));
  out += packedRows;
  return out;
}

std::string PackIndexRows(const std::vector<uint8_t>& indices, int32_t width, int32_t height) {
  std::string out;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = indices.data() + static_cast<size_t>(y) * width;
    int32_t x = 0;
    while (x < width) {
      int32_t n = 1;
      while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
      out.push_back(static_cast<char>(n));
      out.push_back(static_cast<char>(row[x]));
      x += n;
    }
  }
  return out;
}

std::string EncodeJpeg(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                       int quality) {
  if (rgb.size() < static_cast<size_t>(width) * height * 3)
    throw std::invalid_argument("EncodeJpeg: too few pixels");
  return Encode(width, height, rgb, 3, JCS_RGB, quality);
}

std::string EncodeCmykJpeg(int32_t width, int32_t height) {
  std::vector<uint8_t> cmyk(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < cmyk.size(); ++i) cmyk[i] = static_cast<uint8_t>(i * 7);
  return Encode(width, height, cmyk, 4, JCS_CMYK, 90);
}

std::string WithoutQuantTables(std::string jpeg) {
  for (size_t i = 2; i + 4 < jpeg.size();) {
    const auto marker = static_cast<uint8_t>(jpeg[i + 1]);
    const size_t len = (static_cast<uint8_t>(jpeg[i + 2]) << 8) | static_cast<uint8_t>(jpeg[i + 3]);
    if (marker == 0xDA) break;
    if (marker == 0xDB) {
      jpeg.erase(i, len + 2);
      continue;
    }
    i += len + 2;
  }
  return jpeg;
}

std::vector<uint8_t> GradientRgb(int32_t width, int32_t height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      p[0] = static_cast<uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
      p[1] = static_cast<uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
      p[2] = static_cast<uint8_t>(255 - p[0] / 2 - p[1] / 2);
    }
  return rgb;
}

std::vector<uint16_t> GradientRgb565(int32_t width, int32_t height) {
  const std::vector<uint8_t> rgb = GradientRgb(width, height);
  std::vector<uint16_t> out(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<uint16_t>(((rgb[3 * i] >> 3) << 11) | ((rgb[3 * i + 1] >> 2) << 5) |
                                   (rgb[3 * i + 2] >> 3));
  return out;
}

}  // namespace sampledata
