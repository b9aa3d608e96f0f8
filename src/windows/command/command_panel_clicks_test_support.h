#pragma once
// A click on a cell of the command panel as a player makes it: the panel
// opened on its page (the tag of the page's tab), the cell's button pressed
// a second after the last command, and the six frames after which the panel
// runs the cell's command.
#include <cstdint>

#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "windows/command/command_form.h"

inline void ClickCommandPanelCell(int32_t pageTag, int32_t column, int32_t row) {
  qel_NowTime += 1000;
  qel_CommandForm->Open();
  qel_CommandForm->ClickTag = pageTag;
  qel_CommandForm->TabPressed();
  qel_CommandForm->FButtons[column * kCommandRows + row]->MouseDown(0, 0, 0);
  for (int frame = 0; frame < 6; ++frame) qel_CommandForm->PaintAndHitTest(*qel_MenuHandler);
}

// The system page's tab.
inline constexpr int32_t kSystemPageTag = 6;
