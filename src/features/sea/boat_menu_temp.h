#pragma once
// The panel a ferry passenger sees in place of the control bar: it looks
// like the sailing panel but shows the ferry's fixed figures, and only the
// chat line, the channel controls and the position pop-up work. At most one,
// made and closed by the ferries (through the sea's service).
#include <array>
#include <cstdint>
#include <string>

#include "features/sea/sea_chat.h"
#include "features/sea/worker_pop.h"
#include "gui/widgets/qel_form.h"

class Tqel_AddButton;
class Tqel_Button;
class Tqel_Editor;

// The reduced panel's channel button: the sea's channel button, whose
// steps show on the control bar too.
class TMorv_TempDlgButton : public TMorv_DlgButton {
 public:
  using TMorv_DlgButton::TMorv_DlgButton;
};

class TMorv_BoatMenuTemp : public Tqel_Form {
 public:
  TMorv_BoatMenuTemp();
  ~TMorv_BoatMenuTemp() override;
  TMorv_BoatMenuTemp(const TMorv_BoatMenuTemp&) = delete;
  TMorv_BoatMenuTemp& operator=(const TMorv_BoatMenuTemp&) = delete;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void TakeFocus();
  // Removes the panel from the window manager and frees it.
  static void Close();
  // Takes the pop-ups out of the window manager (they are freed with the
  // panel).
  void DetachPopups();

  void ChatEnter();
  void ChatHistoryPrevious();
  void ChatHistoryNext();
  void ShowChannelPopup();
  void SetChannel(int32_t index);

  std::array<Tqel_AddButton*, 9> FCommandButtons{};  // 1..8, no click action
  std::array<std::string, 9> FHints;
  Tqel_Editor* FChatEditor = nullptr;
  TMorv_TempDlgButton* FChannelButton = nullptr;
  Tqel_Button* FChannelMenuButton = nullptr;
  TMorv_ChannelPop* FChannelPop = nullptr;
  TMorv_WorkerPop* FWorkerPop = nullptr;
  bool FPositionHoverArmed = false;
  uint32_t FHoverStart = 0;
  // The current sea area's name, shown by the crew pop-up's position page.
  std::string FPositionText;  // GBK

 private:
  int32_t FBackground = -1, FSheet = -1, FCrewIcons = -1, FPositionIcon = -1, FLabels = -1;
};

extern TMorv_BoatMenuTemp* qel_BoatMenuTemp;
// Makes the panel when there is none, adds it to the window manager and
// gives it the focus.
TMorv_BoatMenuTemp& OpenBoatMenuTemp();
