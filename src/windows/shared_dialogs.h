#pragma once
// The shared dialogs every feature uses: the message box, the text input,
// the yes/no dialog and the count-down yes/no dialog. The standard windows
// set-up creates each once and registers it with the window manager; their
// drawing, texts and answers come with the core windows.
#include "gui/qel_form.h"

class Tqel_MessageForm : public Tqel_Form {
 public:
  ~Tqel_MessageForm() override;
};
class Tqel_TextInputForm : public Tqel_Form {
 public:
  ~Tqel_TextInputForm() override;
};
class Tqel_OKCancelForm : public Tqel_Form {
 public:
  ~Tqel_OKCancelForm() override;
};
class TMorv_OKCancelForm : public Tqel_Form {
 public:
  ~TMorv_OKCancelForm() override;
};

// Each null before CreateStandardWindows.
extern Tqel_MessageForm* qel_MessageForm;
extern Tqel_TextInputForm* qel_TextInputForm;
extern Tqel_OKCancelForm* qel_OKCancelForm;
extern TMorv_OKCancelForm* qel_MorvOKCancelForm;
