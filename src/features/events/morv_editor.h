#pragma once
// The number editor of the feature windows: digits only (the base editor's
// numeric mode), and its value follows its text (a blank text is 0). The owner window may watch the
// press on it, to settle the row the player leaves before the clicked one
// takes the focus.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/text/qel_editor.h"

class TMorv_Editor : public Tqel_Editor {
 public:
  explicit TMorv_Editor(Tqel_GrBasic* parent = nullptr);

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The number of the text: its leading digits, 0 when there are none. A
  // text longer than an int32 can hold stops at its largest value.
  int32_t Value() const;

  // Called before the press is handled (the supplies window settles its
  // focused row here).
  std::function<void(TMorv_Editor&)> FOnMouseDown;
};

// The number of a text as the number editors read it.
int32_t EditorNumber(const std::string& text);
