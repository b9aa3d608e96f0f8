#include "windows/dialogs/zuvy_text_input_form.h"

Tzuvy_TextInputForm* qel_ZuvyTextInputForm = nullptr;

// A global never outlives its window.
Tzuvy_TextInputForm::~Tzuvy_TextInputForm() {
  if (qel_ZuvyTextInputForm == this) qel_ZuvyTextInputForm = nullptr;
}
