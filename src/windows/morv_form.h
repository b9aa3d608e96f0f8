#pragma once
// The generic list-choice dialog, as far as the start-up and the cursor use
// it: one window made at start-up, with the pending tag that a finished
// cursor action checks. Its lists and answers come with the item windows.
#include <cstdint>

#include "gui/qel_form.h"

class TMorv_Form : public Tqel_Form {
 public:
  ~TMorv_Form() override;
  int32_t PendingTag = 0;
};

extern TMorv_Form* qel_MorvForm;
