#include "sampledata/scrambled_text_writer.h"

#include <cstdio>

#include "foundation/file_keys.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

std::string ScrambleLine(const std::string& line) {
  std::string out;
  for (char c : line)
    out.push_back(static_cast<char>(static_cast<uint8_t>(c) ^ filekeys::kScrambledLineKey));
  return out;
}

void WriteScrambledLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += ScrambleLine(l) + "\r\n";
  if (!plat::WriteWholeFile(path, text)) throw EFCreateError(path);
}

void WriteDirtyWordFile(const std::string& path, const std::vector<std::string>& words) {
  WriteScrambledLines(path, words);
}

void WriteDirtyWords(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "Dat");
  WriteDirtyWordFile(root + "Dat\\DirtyWord.Dat", {plat::Utf8ToGbk("混蛋"), plat::Utf8ToGbk("傻瓜"),
                                                   "fuck", "", plat::Utf8ToGbk("外挂")});
}

void WriteFontOrderFile(const std::string& path,
                        const std::vector<std::pair<int, uint32_t>>& entries) {
  std::vector<std::string> lines;
  for (const auto& [slot, code] : entries) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d,%X", slot, code);
    lines.push_back(buf);
  }
  WriteScrambledLines(path, lines);
}

void WriteFontOrderFiles(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "dat");
  // The pair 0xDE 0xB9 gets its glyph through the override slot; the rest of
  // both tables keeps its built-in contents.
  WriteFontOrderFile(root + "dat\\FontAr.dat", {{13000, 0xC2C8}});
  WriteFontOrderFile(root + "dat\\FontAr_BIG5.dat", {{14757, 0x2020}});
}

}  // namespace sampledata
