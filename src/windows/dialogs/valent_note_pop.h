#pragma once
// The detail pop-up the list-choice dialog owns: a scrolling list of text
// lines beside the dialog that a caller's hover handler fills for the line
// under the mouse (a confession's sender, subject and text, say). It stays
// on screen while the mouse moves off the list, until the next press that
// is not on its scroll parts.
#include <string>
#include <vector>

#include "gui/widgets/qel_pop_form.h"

class TValentNotePop : public TMorv_PopForm {
 public:
  static constexpr int32_t kShowLeft = 460, kShowTop = 150;

  TValentNotePop();

  void BuildScrollControls() override;
  // The pop-up paints here; it has no Paint of its own.
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Empties the lines and puts the thumb back at its top.
  void ClearDetail();
  // Shows the lines from the first at the pop-up's place beside the list
  // dialog, as the current scrolling pop-up.
  void ShowDetail();

  std::vector<std::string> FDetailLines;
  std::vector<std::string> FSpareLines;  // kept with the window, unused
};
