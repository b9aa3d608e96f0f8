// Both table conversions, the code-page conversions and the font order line
// splitter on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/font_order_loader.h"
#include "foundation/text/gb_big5.h"
#include "foundation/text/gb_big5_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string big5 = GBToBig5(text, true);
  const std::string gb = Big5ToGB(text);
  // Pairs map to pairs and single bytes to themselves: the length never changes.
  if (big5.size() != text.size() || gb.size() != text.size()) __builtin_trap();
  if (GBToBig5(text, false) != text) __builtin_trap();
  TGBBIG5Convert::GBToTraditionalBig5(text);
  TGBBIG5Convert::Big5ToSimplifiedGB(text);
  SplitFontOrderFields(text);
  HexToInt(text);
  return 0;
}
