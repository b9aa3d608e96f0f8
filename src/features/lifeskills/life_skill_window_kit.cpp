#include "features/lifeskills/life_skill_window_kit.h"

#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_grbasic.h"
#include "gui/window_drop.h"

void ShowLifeWindowModal(Tqel_GrBasic* window) {
  window->SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(window);
  qel_MenuHandler->SetModal(true, window);
}

void HideLifeWindow(Tqel_GrBasic* window) {
  window->SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, window);
}

