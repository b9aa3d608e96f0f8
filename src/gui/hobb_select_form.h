#pragma once
// The selection window of the second widget kit, as far as the start-up
// makes it: a fixed 194 x 195 panel at (300, 200) on the picture "add001",
// made once and registered. Its rows, choosing and drawing come with the
// second kit's hint and choice windows.
#include "gui/qel_form.h"

class THobb_SelectForm : public Tqel_Form {
 public:
  THobb_SelectForm();
  ~THobb_SelectForm() override;
};

extern THobb_SelectForm* qel_SelectForm;
