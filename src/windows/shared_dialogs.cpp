#include "windows/shared_dialogs.h"

Tqel_MessageForm* qel_MessageForm = nullptr;
Tqel_TextInputForm* qel_TextInputForm = nullptr;
Tqel_OKCancelForm* qel_OKCancelForm = nullptr;
TMorv_OKCancelForm* qel_MorvOKCancelForm = nullptr;

// A global never outlives its window.
Tqel_MessageForm::~Tqel_MessageForm() {
  if (qel_MessageForm == this) qel_MessageForm = nullptr;
}
Tqel_TextInputForm::~Tqel_TextInputForm() {
  if (qel_TextInputForm == this) qel_TextInputForm = nullptr;
}
Tqel_OKCancelForm::~Tqel_OKCancelForm() {
  if (qel_OKCancelForm == this) qel_OKCancelForm = nullptr;
}
TMorv_OKCancelForm::~TMorv_OKCancelForm() {
  if (qel_MorvOKCancelForm == this) qel_MorvOKCancelForm = nullptr;
}
