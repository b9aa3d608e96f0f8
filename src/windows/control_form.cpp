#include "windows/control_form.h"

Tqel_ControlForm* qel_ControlForm = nullptr;
