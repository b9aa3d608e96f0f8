#include "sampledata/cursor_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/le_bytes.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

namespace {

void PutTag(std::string& out, const char* tag) {
  out.append(tag, 4);
}

void PutChunk(std::string& out, const char* tag, const std::string& body) {
  PutTag(out, tag);
  PutU32(out, static_cast<uint32_t>(body.size()));
  out += body;
  if (body.size() & 1) out.push_back('\0');
}

}  // namespace

std::string EncodeCurFile(const SampleCursorPicture& pic, int bitsPerPixel) {
  if (bitsPerPixel != 32 && bitsPerPixel != 8) throw std::invalid_argument("cursor bit depth");
  const int w = pic.Width, h = pic.Height;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> indexes;
  if (bitsPerPixel == 8) {
    for (uint32_t argb : pic.Argb) {
      const uint32_t rgb = argb & 0xFFFFFF;
      auto it = std::find(palette.begin(), palette.end(), rgb);
      if (it == palette.end()) {
        if (palette.size() == 256) throw std::invalid_argument("more than 256 colours");
        palette.push_back(rgb);
        it = palette.end() - 1;
      }
      indexes.push_back(static_cast<uint8_t>(it - palette.begin()));
    }
  }
  const size_t xorStride = ((static_cast<size_t>(w) * bitsPerPixel + 31) / 32) * 4;
  const size_t andStride = ((static_cast<size_t>(w) + 31) / 32) * 4;

  std::string dib;
  PutU32(dib, 40);     // header size
  PutU32(dib, w);      // width
  PutU32(dib, h * 2);  // colour rows and mask rows
  PutU16(dib, 1);      // planes
  PutU16(dib, bitsPerPixel);
  PutU32(dib, 0);  // uncompressed
  PutU32(dib, static_cast<uint32_t>((xorStride + andStride) * h));
  PutU32(dib, 0);
  PutU32(dib, 0);
  PutU32(dib, static_cast<uint32_t>(palette.size()));
  PutU32(dib, 0);
  for (uint32_t rgb : palette) PutU32(dib, rgb);
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (bitsPerPixel == 32)
        PutU32(row, pic.Argb[i]);
      else
        PutU8(row, indexes[i]);
    }
    row.resize(xorStride, '\0');
    dib += row;
  }
  for (int y = h - 1; y >= 0; --y) {
    std::string row(andStride, '\0');
    for (int x = 0; x < w; ++x)
      if ((pic.Argb[static_cast<size_t>(y) * w + x] >> 24) == 0)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    dib += row;
  }

  std::string out;
  PutU16(out, 0);  // reserved
  PutU16(out, 2);  // cursor
  PutU16(out, 1);  // one picture
  PutU8(out, static_cast<uint8_t>(w == 256 ? 0 : w));
  PutU8(out, static_cast<uint8_t>(h == 256 ? 0 : h));
  PutU8(out, 0);  // colour count: 0 for 8 bits and more
  PutU8(out, 0);
  PutU16(out, static_cast<uint16_t>(pic.HotX));
  PutU16(out, static_cast<uint16_t>(pic.HotY));
  PutU32(out, static_cast<uint32_t>(dib.size()));
  PutU32(out, 22);  // the picture follows the one directory entry
  out += dib;
  return out;
}

std::string EncodeAniFile(const std::vector<SampleCursorPicture>& frames,
                          const std::vector<uint32_t>& rates,
                          const std::vector<uint32_t>& sequence) {
  const uint32_t steps = static_cast<uint32_t>(sequence.empty() ? frames.size() : sequence.size());
  std::string header;
  PutU32(header, 36);  // header size
  PutU32(header, static_cast<uint32_t>(frames.size()));
  PutU32(header, steps);
  PutU32(header, 0);  // width and height: taken from the frames
  PutU32(header, 0);
  PutU32(header, 0);  // bit count and planes: likewise
  PutU32(header, 0);
  PutU32(header, rates.empty() ? 6 : rates.front());  // default rate
  PutU32(header, sequence.empty() ? 1u : 3u);         // frames are cursors (+ sequence)

  std::string body;
  PutTag(body, "ACON");
  PutChunk(body, "anih", header);
  if (!rates.empty()) {
    std::string r;
    for (uint32_t v : rates) PutU32(r, v);
    PutChunk(body, "rate", r);
  }
  if (!sequence.empty()) {
    std::string s;
    for (uint32_t v : sequence) PutU32(s, v);
    PutChunk(body, "seq ", s);
  }
  std::string list;
  PutTag(list, "fram");
  for (const SampleCursorPicture& f : frames) PutChunk(list, "icon", EncodeCurFile(f));
  PutChunk(body, "LIST", list);

  std::string out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<uint32_t>(body.size()));
  out += body;
  return out;
}

SampleCursorPicture SampleArrow(uint32_t rgb, int shift) {
  SampleCursorPicture p;
  p.Argb.assign(32 * 32, 0);
  // A filled triangle with a dark outline, tip at the top left; shift moves
  // it down for the frames of an animation.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x <= y / 2; ++x) {
      const bool edge = x == 0 || x == y / 2 || y == 23;
      const int yy = std::min(31, y + shift);
      p.Argb[static_cast<size_t>(yy) * 32 + x] = edge ? 0xFF081018u : (0xFF000000u | rgb);
    }
  return p;
}

void WriteCursorFiles(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "cursor");
  static const char* const kAnimated[] = {
      "18_02", "38_02", "22_02", "19_02", "21_02", "24_02", "25_02", "26_02", "41_01", "40_02",
      "47_01", "49_01", "29_02", "28_02", "30_02", "31_02", "32_02", "33_02", "34_02", "35_02",
      "36_02", "37_02", "39_02", "45_01", "44_01", "42_02", "42_01", "43_01", "14_04", "14_03",
      "14_02", "08_04", "08_03", "01_04", "01_03", "12_04", "12_02", "15_02", "16_02", "04_02",
      "02_02", "10_02", "03_02", "09_02", "46_01", "64_02", "50_02", "48_01"};
  static const char* const kStatic[] = {"38_01", "08_02", "01_02", "12_01", "15_01",
                                        "16_01", "04_01", "02_01", "10_01", "06_02"};
  uint32_t colour = 0x3060C0;
  for (const char* name : kAnimated) {
    colour = (colour * 1103515245u + 12345u) & 0xFFFFFF;
    std::vector<SampleCursorPicture> frames;
    for (int f = 0; f < 3; ++f) frames.push_back(SampleArrow(colour, f * 2));
    WriteFile(base + "cursor/cur" + name + ".ani", EncodeAniFile(frames, {8, 8, 8}));
  }
  for (const char* name : kStatic) {
    colour = (colour * 1103515245u + 12345u) & 0xFFFFFF;
    WriteFile(base + "cursor/cur" + name + ".cur", EncodeCurFile(SampleArrow(colour)));
  }
  // The crafting cursors the others do not already give, and the bird
  // games' aiming, released and starting cursors, and the bee net's ready,
  // missed and full shapes; the snowball's throwing cursor; the ship
  // panel's landing pick and the item-use picks.
  for (const char* name : {"11_02", "51_02", "80_01", "80_03", "80_04", "82_01", "82_02", "82_03",
                           "60_02", "54_02", "62_02", "63_02", "68_02"}) {
    colour = (colour * 1103515245u + 12345u) & 0xFFFFFF;
    std::vector<SampleCursorPicture> frames;
    for (int f = 0; f < 3; ++f) frames.push_back(SampleArrow(colour, f * 2));
    WriteFile(base + "cursor/cur" + name + ".ani", EncodeAniFile(frames, {8, 8, 8}));
  }
}

}  // namespace sampledata
