#pragma once
// The cross-server battle's windows, as far as an NPC click opens them: the
// lobby, its camp selection and history windows, and the small option
// pop-up. Each exists at most once; their contents come with the events
// windows.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TDosk_WCGForm : public Tqel_Form {
 public:
  ~TDosk_WCGForm() override;
  void Open();
  int32_t OpenCount = 0;
};
class TDosk_WCGSelParty : public Tqel_Form {
 public:
  ~TDosk_WCGSelParty() override;
};
class TDosk_WCGHistoryForm : public Tqel_Form {
 public:
  ~TDosk_WCGHistoryForm() override;
};

class Tdosk_Pop_5 : public Tqel_Form {
 public:
  ~Tdosk_Pop_5() override;
  // Shows the pop-up as the modal window for an option kind.
  void OpenKind(uint8_t kind, uint8_t value);
  uint8_t Kind = 0;
  uint8_t Value = 0;
  // The tournament history kinds: a date line over a list of lines.
  std::string DateLine;
  std::vector<std::string> Lines;
};

// Null while absent.
extern TDosk_WCGForm* qel_WCGForm;
extern TDosk_WCGSelParty* qel_WCGSelParty;
extern TDosk_WCGHistoryForm* qel_WCGHistoryForm;
extern Tdosk_Pop_5* qel_DoskPop5;

// Takes the four windows out of the window manager and frees them; the
// game stage's end calls it, so that none outlives the stage that made it.
void FreeWcgForms();
