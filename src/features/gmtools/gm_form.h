#pragma once
// The GM command window (F9): 22 commands in a scrolling list, each asking
// for its inputs through the shared entry dialogs and sending the GM
// request; a few only change local flags. Which labels a GM sees and which
// commands he may run follow his role id's group; the server still decides
// every request. The small picker jumps to, or watches, a player picked on
// the attribute sheet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/gmtools/gm_list_form.h"
#include "windows/dialogs/feature_windows.h"

class TLorn_GMForm : public TLorn_GMListForm, public TFeatureWindow {
 public:
  static constexpr int32_t kCommands = 22;
  TLorn_GMForm();
  ~TLorn_GMForm() override;
  void Close() override;
  void RowClicked(int32_t entry) override;
  // F9 (through the feature windows): ends the monitor and opens the list.
  void OpenWith(const int32_t* values, size_t count) override;

  // Rights check, then the command of row index r (position r + 1).
  void RunCommand(int32_t r);
  void WatchPlayer(uint32_t id);
  void ListSameMapPlayers();
  // Alt+T: the jump (command 3) again to the last jump target; nothing
  // before one was entered.
  void JumpAgain();
  // The frame loop's step: while the monitor runs with minutes set, its
  // query goes out again each time that many minutes have passed since
  // the last one.
  void MonitorTick(uint32_t now);
  // The labels the own role id sees (GBK), 22 or none; internal: the host
  // is the configured internal address, which appends the full labels.
  static std::vector<std::string> LabelsFor(int32_t roleId, bool internal);
  // The command code of a position 1..22.
  static uint8_t CodeOfPosition(int32_t position);

  std::string FHostAddress;
  bool FInternal = false;
  bool FMonitorAllowed = false;
  uint8_t FPendingCommand = 0;
  uint32_t FItemRecipient = 0;
  uint16_t FMonitorMinutes = 0;
  uint32_t FMonitorTarget = 0;
  uint32_t FMonitorSentAt = 0;  // the frame clock at the last monitor query
  uint32_t FJumpTarget = 0;
  // The last name typed for a rename (8) or an id query (14); it stays for
  // the window's lifetime and trails every later GM command of it.
  std::string FWindowText;
  int32_t FPickedId = 0;

 protected:
  void PaintHeader() override;
  void Forget() override;

 private:
  int32_t OwnId() const;
  void Refuse();
  void AskNumberThen(const char* prompt, int32_t maximum,
                     std::function<void(TLorn_GMForm&, int32_t)> then);
  void AskTextThen(const char* prompt, std::function<void(TLorn_GMForm&, const std::string&)> then);
  void AskId(std::function<void(TLorn_GMForm&, uint32_t)> then);
  void SendSimple(uint32_t id);
};

// The picker: "1.跳到玩家身边" jumps to the picked player, "2.观战" watches
// his battle; a click anywhere closes it with the sheet and the GM window.
class TDOSK_SelForm : public Tqel_Form {
 public:
  TDOSK_SelForm();
  ~TDOSK_SelForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseWindow();
  // The choice 0 or 1 under a screen point, -1 when none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;
};

extern TLorn_GMForm* Lorn_GMForm;
extern TDOSK_SelForm* DOSK_SelForm;
// The GM monitor (command 15): on once its id is entered, off when the
// window opens again with F9.
// While it is on, the frame loop sends the monitored query again every
// monitor-minutes (TLorn_GMForm::MonitorTick).
extern bool Lorn_GMMonitorOn;
// The unit's stored target (commands 5, 8, 10) and chosen item (12).
extern uint32_t Lorn_GMStoredTarget;
extern uint16_t Lorn_GMChosenItem;

// Made when absent, registered and opened (the sheet's row click).
void OpenGmPicker();
// The configured internal address of the all-rights switch ("GameSetting.ini",
// [GM] InternalAddress); empty: none.
std::string GmInternalAddress();
// Frees every GM window at once (the game stage's end) and ends the monitor.
void FreeGmWindows();
