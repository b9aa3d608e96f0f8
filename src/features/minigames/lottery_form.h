#pragma once
// The lottery ticket: a small modal window in which the player writes three
// numbers 0..31 and hands them in for 300 coins. The client checks the money
// and the numbers before the one request leaves; the server takes the price
// and draws. At most one ticket is open at a time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_FixedLabel;

class TLorn_LotteryHandle : public Tqel_Form {
 public:
  static constexpr uint32_t kTicketPrice = 300;
  static constexpr int32_t kLowest = 0, kHighest = 31;

  TLorn_LotteryHandle();
  ~TLorn_LotteryHandle() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void FocusNextField(Tqel_Editor* from);
  void CloseTicket();
  void SubmitTicket();
  // A field's text as a number: an optional minus and one or more digits,
  // nothing else; empty otherwise.
  static std::optional<int32_t> FieldNumber(const std::string& text);

  int32_t FBackground = -1;
  std::array<int32_t, 3> FNumbers{};
  Tqel_Button* FOKButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Editor* FField1 = nullptr;
  Tqel_Editor* FField2 = nullptr;
  Tqel_Editor* FField3 = nullptr;
  Tqel_FixedLabel* FPromptLabel = nullptr;
};

// The open ticket; nil while none is open.
extern TLorn_LotteryHandle* Lorn_LotteryHandle1;

// NPC service 27: opens the ticket, focused on its first field. A ticket
// that is already open only takes the focus again, so two forms never
// share the one global.
void OpenLotteryTicket();
