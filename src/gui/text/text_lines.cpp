#include "gui/text/text_lines.h"

namespace {

// Byte length of the character at i: a GBK lead byte with a byte after it
// starts a double-byte character.
size_t CharSize(const std::string& text, size_t i) {
  return static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
}

bool IsWordByte(const std::string& text, size_t i, size_t size) {
  return size == 1 && text[i] != ' ';
}

}  // namespace

std::vector<std::string> BreakTextLines(const std::string& text, int32_t columns) {
  std::vector<std::string> lines;
  const size_t n = text.size();
  size_t start = 0;
  while (start < n) {
    size_t i = start;
    int64_t cells = 0;
    size_t lastSpace = std::string::npos;  // a space after the line's first character
    bool prevWord = false;
    while (i < n) {
      const size_t size = CharSize(text, i);
      if (i > start && cells + static_cast<int64_t>(size) > columns) break;
      if (i > start && size == 1 && text[i] == ' ') lastSpace = i;
      prevWord = IsWordByte(text, i, size);
      cells += static_cast<int64_t>(size);
      i += size;
    }
    size_t end = i;
    size_t next = i;
    if (i < n) {
      const size_t size = CharSize(text, i);
      if (size == 1 && text[i] == ' ') {
        // The break falls on a space: it ends the line.
      } else if (prevWord && IsWordByte(text, i, size) && lastSpace != std::string::npos) {
        end = lastSpace;
        next = lastSpace;
      }
      while (next < n && text[next] == ' ') ++next;
      while (end > start && text[end - 1] == ' ') --end;
    }
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}
