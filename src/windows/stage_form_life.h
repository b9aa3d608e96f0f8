#pragma once
// A game-stage window with the small button that opens it: built with the
// stage, both handed to the window manager (the button shown), and freed
// with the stage, the window's global cleared.
#include <memory>

#include "gui/qel_menu_handler.h"

template <class Form, class Opener>
void FreeStageFormWithOpener(std::unique_ptr<Form>& form, Form*& global,
                             std::unique_ptr<Opener>& opener) {
  if (opener) {
    if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(opener.get());
    opener.reset();
  }
  if (!form) return;
  if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(form.get());
  form.reset();
  global = nullptr;
}

template <class Form, class Opener>
void BuildStageFormWithOpener(std::unique_ptr<Form>& form, Form*& global,
                              std::unique_ptr<Opener>& opener) {
  FreeStageFormWithOpener(form, global, opener);
  form = std::make_unique<Form>();
  global = form.get();
  opener = std::make_unique<Opener>();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->AddWindow(global);
  qel_MenuHandler->AddWindow(opener.get());
  qel_MenuHandler->SetWindowVisible(opener.get(), true);
}
