#include "features/events/morv_editor.h"

#include <limits>

int32_t EditorNumber(const std::string& text) {
  int64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') break;
    v = v * 10 + (ch - '0');
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(v);
}

TMorv_Editor::TMorv_Editor(Tqel_GrBasic* parent) : Tqel_Editor(parent) {
  SetNumericOnly(1);
}

void TMorv_Editor::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (FOnMouseDown) FOnMouseDown(*this);
  Tqel_Editor::MouseDown(shift, x, y);
}

int32_t TMorv_Editor::Value() const {
  return EditorNumber(Text);
}
