#include "windows/morv_form.h"

TMorv_Form* qel_MorvForm = nullptr;

// A global never outlives its window.
TMorv_Form::~TMorv_Form() {
  if (qel_MorvForm == this) qel_MorvForm = nullptr;
}
