#include "gui/text/qel_chinese_fonts.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "foundation/file_keys.h"
#include "foundation/text/common_ini.h"
#include "foundation/files/resource_paths.h"
#include "platform/errors.h"
#include "platform/fs.h"

uint16_t qel_ChineseType = 0;

namespace {

TFontBuffers buffers[2];

const char* Extension(uint16_t type) {
  return type == 0 ? ".jpc" : ".twn";
}

// Reads up to `limit` bytes of the file into out (already sized); returns
// the number of bytes read. A missing file raises "Cannot open file" with the
// path it was looked for at, so that a client started away from its data
// says which folder it searched.
size_t ReadFontFile(const std::string& name, std::vector<uint8_t>& out, size_t limit) {
  const std::string path = plat::ResolvePath(qel_SharePath + name);
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) throw EFOpenError(path);
  return std::fread(out.data(), 1, limit, f.get());
}

void Unscramble(std::vector<uint8_t>& buffer, size_t count) {
  for (size_t i = 0; i < count; ++i) buffer[i] ^= filekeys::kFontKey;
}

}  // namespace

const TFontBuffers& FontBuffers(uint16_t type) {
  static const TFontBuffers none;
  return type < 2 ? buffers[type] : none;
}

std::string SmallFontFileName(uint16_t type) {
  return std::string("font\\tatpc1") + Extension(type);
}

std::string LargeFontFileName(uint16_t type) {
  return std::string("font\\tatpc2") + Extension(type);
}

void InitChineseFonts() {
  qel_ChineseType = ChineseType != 0 ? 1 : 0;
  LoadFonts();
}

void LoadFonts() {
  // Any type other than 0 reads the traditional files, like the extension.
  const uint16_t type = qel_ChineseType == 0 ? 0 : 1;
  buffers[1 - type] = TFontBuffers{};
  TFontBuffers& b = buffers[type];
  b = TFontBuffers{};
  std::vector<uint8_t> large(kLargeFontSize, 0);
  if (ReadFontFile(LargeFontFileName(type), large, kLargeFontSize) < kLargeFontSize)
    throw EReadError();
  Unscramble(large, kLargeFontSize);
  std::vector<uint8_t> small(kSmallFontSize, 0);
  const size_t got = ReadFontFile(SmallFontFileName(type), small, kSmallFontSize);
  // The traditional small font must be whole; the simplified one may be
  // shorter. Its missing tail stays blank rather than turning into the key
  // byte's bit pattern, which would draw noise for those glyphs.
  if (type == 1 && got < kSmallFontSize) throw EReadError();
  Unscramble(small, got);
  b.Small = std::move(small);
  b.Large = std::move(large);
}

void SetChineseType(uint16_t type) {
  qel_ChineseType = type;
  LoadFonts();
  WriteChineseType(type);
}

void ReleaseFonts() {
  buffers[0] = TFontBuffers{};
  buffers[1] = TFontBuffers{};
}
