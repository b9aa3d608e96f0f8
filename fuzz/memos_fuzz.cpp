// Each memo loaded with any bytes, then any keys and characters. Byte 0
// picks the memo (mail, lantern or line memo) and its font type, bytes 1
// and 2 its width and height, byte 3 the length of the text that follows;
// after it, 0x7F and a byte are a key, any other byte a typed character.
// After every step: the lines add up to the total length, the caret stands
// in an existing line on a character boundary, and a loaded text is kept
// byte for byte, cut only between characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/text/memo_chars.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/pelk_memo.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckWrapping(const TPelk_Memo& m) {
  Check(!m.Lines.empty());
  Check(m.TotalBytes == m.TotalLength());
  Check(m.LineCount == static_cast<int32_t>(m.Lines.size()));
  Check(m.CaretLineIndex() >= 0 && m.CaretLineIndex() < static_cast<int32_t>(m.Lines.size()));
  Check(m.CaretLineLength == static_cast<int32_t>(m.CaretLine.size()));
  Check(m.CaretColumn >= 0 && m.CaretColumn <= m.CaretLineLength);
  Check(memochars::OnBoundary(m.CaretLine, m.CaretColumn) == m.CaretColumn);
}

void CheckLoaded(const TPelk_Memo& m, const std::string& text) {
  if (text.empty()) return;
  std::string joined;
  for (const std::string& line : m.Lines) {
    const bool soft =
        !line.empty() && line.back() == TPelk_Memo::kSoftEnd && &line != &m.Lines.back();
    joined += soft ? line.substr(0, line.size() - 1) : line;
    if (soft) {
      const auto cut = static_cast<int32_t>(joined.size());
      Check(memochars::CharStart(text, cut) == cut);
    }
  }
  Check(joined == text);
}

void CheckLine(const TMorv_Memo& m) {
  Check(!m.Lines.empty());
  Check(m.CaretIndex >= 0 && m.CaretIndex < static_cast<int32_t>(m.Lines.size()));
  Check(m.CaretLineLength == static_cast<int32_t>(m.CaretLine.size()));
  Check(m.CaretColumn >= 0 && m.CaretColumn <= m.CaretLineLength);
  Check(memochars::OnBoundary(m.CaretLine, m.CaretColumn) == m.CaretColumn);
  Check(m.FirstLine >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int kind = data[0] % 3;
  const auto font = static_cast<uint8_t>((data[0] >> 2) % 3);
  const int32_t width = data[1] * 3, height = data[2] * 2;
  const size_t textBytes = std::min<size_t>(data[3], size - 4);
  const std::string text(reinterpret_cast<const char*>(data + 4), textBytes);
  const uint8_t* input = data + 4 + textBytes;
  const size_t inputBytes = size - 4 - textBytes;

  auto feed = [&](auto& memo, auto check) {
    for (size_t i = 0; i < inputBytes; ++i) {
      if (input[i] == 0x7F && i + 1 < inputBytes) {
        uint16_t key = input[++i];
        memo.KeyDown(key, 0);
      } else {
        memo.KeyPress(input[i]);
      }
      check(memo);
    }
  };
  if (kind == 2) {
    TMorv_Memo memo;
    memo.SetFontType(font);
    memo.SetBounds(0, 0, width, height);
    if (data[0] & 0x40) memo.SetMaxLength(100);
    memo.LoadText(text);
    CheckLine(memo);
    feed(memo, CheckLine);
    memo.Reflow(-1);
    Check(!memo.Lines.empty());
    return 0;
  }
  TPelk_Memo mail;
  Tzuvy_GeneralMemo lantern;
  TPelk_Memo& memo = kind == 0 ? mail : lantern;
  memo.SetFontType(font);
  if (!(data[0] & 0x40)) memo.SetBounds(0, 0, width, height);
  memo.SetText(text);
  CheckWrapping(memo);
  CheckLoaded(memo, text);
  feed(memo, CheckWrapping);
  return 0;
}
