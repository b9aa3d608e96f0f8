// The font files on arbitrary bytes: the two bitmap fonts of a script (any
// length, short ones refused with the client's own error) and the two font
// order files that patch the code tables. The first byte picks what is
// written: 0/1 the simplified/traditional bitmap fonts (the next two bytes
// give the small font's share of the rest, in 1/65536ths), 2 "FontAr.dat",
// 3 "FontAr_BIG5.dat".
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/font_order_loader.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/errors.h"

#include "fuzz_scratch.h"

namespace {

const std::string& Folder() {
  return fuzzscratch::Folder("qel_font_fuzz", {"font", "dat"});
}

void Write(const std::string& name, const std::string& bytes) {
  fuzzscratch::WriteFile(Folder() + name, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  qel_SharePath = Folder();
  qel_VevivPath = Folder();
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const int kind = data[0] % 4;
  if (kind < 2) {
    if (bytes.size() < 2) return 0;
    const size_t share = static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
    const std::string rest = bytes.substr(2);
    const size_t small = rest.size() * share / 65536;
    const char* ext = kind == 0 ? ".jpc" : ".twn";
    Write(std::string("font/tatpc1") + ext, rest.substr(0, small));
    Write(std::string("font/tatpc2") + ext, rest.substr(small));
    qel_ChineseType = static_cast<uint16_t>(kind);
    try {
      LoadFonts();
      const TFontBuffers& b = FontBuffers(qel_ChineseType);
      if (b.Small.size() != kSmallFontSize || b.Large.size() != kLargeFontSize) std::abort();
    } catch (const EQelError&) {
    }
    ReleaseFonts();
    return 0;
  }
  // The other order file holds one ordinary line, so both exist.
  const std::string other = "\"A1A1\",\"A140\"\r\n";
  Write("dat/FontAr.dat", kind == 2 ? bytes : other);
  Write("dat/FontAr_BIG5.dat", kind == 3 ? bytes : other);
  LoadFontOrderTables([](const std::string&) {});
  SplitFontOrderFields(bytes);
  return 0;
}
