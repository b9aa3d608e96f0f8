#pragma once
// The name input dialog with the friends drop-down, as far as the start-up
// makes it; the drop-down and the friend list come with the social windows.
#include "gui/widgets/qel_form.h"

class Tzuvy_TextInputForm : public Tqel_Form {
 public:
  ~Tzuvy_TextInputForm() override;
};

extern Tzuvy_TextInputForm* qel_ZuvyTextInputForm;
