#include "gui/editor_text_ops.h"

#include <algorithm>

#include "gui/qel_editor.h"

std::string GetEditorItemLinks(const Tqel_Editor& editor) {
  const size_t count = std::min<size_t>(editor.LinkCount, editor.Links.size());
  std::string out(1, static_cast<char>(count));
  for (size_t i = 0; i < count; ++i) {
    // A link record always holds 5 bytes; a shorter one is padded so the
    // block keeps its 5-byte stride.
    std::string bytes = editor.Links[i].Bytes.substr(0, 5);
    bytes.resize(5, '\0');
    out += bytes;
  }
  return out;
}
