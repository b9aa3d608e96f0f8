#include "gui/text/typed_characters.h"

#include <cstdint>

#include "gui/widgets/morv_memo.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/text/qel_editor.h"

bool TypeCharacterInto(Tqel_GrBasic& widget, char ch) {
  const auto byte = static_cast<uint8_t>(ch);
  if (auto* editor = dynamic_cast<Tqel_Editor*>(&widget)) {
    editor->KeyPress(byte);
    return true;
  }
  if (auto* memo = dynamic_cast<TPelk_Memo*>(&widget)) {
    memo->KeyPress(byte);
    return true;
  }
  if (auto* memo = dynamic_cast<TMorv_Memo*>(&widget)) {
    memo->KeyPress(byte);
    return true;
  }
  return false;
}

bool TakesTypedText(const Tqel_GrBasic* widget) {
  return dynamic_cast<const Tqel_Editor*>(widget) || dynamic_cast<const TPelk_Memo*>(widget) ||
         dynamic_cast<const TMorv_Memo*>(widget);
}
