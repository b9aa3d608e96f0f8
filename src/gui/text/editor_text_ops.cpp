#include "gui/text/editor_text_ops.h"

#include <algorithm>

#include "gui/text/qel_editor.h"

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

void InsertEditorText(Tqel_Editor& editor, const std::string& text) {
  const bool tooLong = editor.HasMaxLength && static_cast<int64_t>(editor.Text.size()) +
                                                      static_cast<int64_t>(text.size()) >
                                                  editor.MaxLength;
  // Only five links are recorded: a sixth would stay in the text as raw
  // bytes that the player sees as garbage and the server reads as text.
  const bool sixthLink =
      text.find('\0') != std::string::npos && editor.LinkCount >= editor.Links.size();
  if (tooLong || sixthLink) {
    editor.CanAddLink = false;
    return;
  }
  const auto at = static_cast<size_t>(
      std::clamp<int32_t>(editor.TextCaret, 0, static_cast<int32_t>(editor.Text.size())));
  const bool atEnd = static_cast<int32_t>(at) == editor.TextLength;
  editor.Text.insert(at, text);
  editor.RefreshDisplay();
  uint16_t key = atEnd ? 35 : 39;  // End, or Right over the inserted part
  editor.KeyDown(key, 0);
}
