#pragma once
// A game-stage window built with the stage, handed to the window manager
// hidden, and freed with the stage, its global cleared.
#include <memory>

#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

template <class Form>
void FreeStageForm(std::unique_ptr<Form>& form, Form*& global) {
  if (!form) return;
  FreeWindowNow(form.release());
  global = nullptr;
}

template <class Form>
void BuildStageForm(std::unique_ptr<Form>& form, Form*& global) {
  FreeStageForm(form, global);
  form = std::make_unique<Form>();
  global = form.get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(global);
}

// A window made on first use and held only by its global: it leaves the
// manager (and its modal role) and is freed with the stage.
template <class Form>
void FreeGlobalForm(Form*& global) {
  Form* form = global;
  if (!form) return;
  global = nullptr;
  FreeWindowNow(form);
}
