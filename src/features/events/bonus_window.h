#pragma once
// The bonus window: one small modal window for the event's short
// exchanges: the event entry's two choices, the bonus-point exchanges, the
// check-in code and pass phrase the server hands out, and the reward
// package choices. One window at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_CloseButton;

class TMorv_Bonus : public Tqel_Form, public TFeatureWindow {
 public:
  TMorv_Bonus();
  ~TMorv_Bonus() override;

  // Sets the kind's geometry and content (kind 3: the two codes from the
  // data) and holds the game's input until the window closes.
  void OpenKind(uint8_t kind, const std::string& data);
  // Opened by name (the reward package items): the kind. Kind 4 waits for
  // its text: the inventory hands the item's name and count over next.
  void OpenWith(const int32_t* values, size_t count) override;
  // Kind 4: the item's name, "#@#", "(1..", the number held and ")".
  void TakeText(const std::string& text) override;
  void Close();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The clickable entries of the kind, each with its rectangle relative to
  // the window.
  struct TEntry {
    std::string Text;  // GBK
    int32_t X, Y, Wrap, Right, Bottom;
  };
  std::vector<TEntry> Entries() const;

  // Tells this window from a later one that the allocator may place at the
  // same address once this one is freed: each window made takes the next
  // number, and a question asked for a window holds its number.
  const uint64_t FOpening;
  int32_t FChosenEntry = 0;  // 1-based
  uint8_t FKind = 1;
  Tqel_CloseButton* FCloseButton = nullptr;
  // Kind 3 only, and only while the window is open: they are cleared when
  // it closes and never written anywhere else.
  std::string FFirstCode, FSecondCode;
  std::vector<std::string> FEntryList;
  // Kind 4: the item's name (GBK), the three count prompts and the number
  // held as text.
  std::string FItemName, FShortcutPrompt, FDiscardPrompt, FRecyclePrompt, FCountText;

  // The referral: the code (a two-letter account prefix and eight digits)
  // or the character name of the player who brought this one in.
  static bool IsDigits(const std::string& text);
  void SubmitReferrerCode(bool ok, const std::string& text);
  void ConfirmReferrerName(bool ok, const std::string& name);
  void RecommendAnswered(bool yes, const std::string& name);
  void GiveUpAnswered(bool yes);
  void AskReferrerName();

 private:
  bool FClosed = false;
};

// The open bonus window, null when none.
extern TMorv_Bonus* Morv_Bonus1;

// What a chosen entry does (the event entry, the exchanges, the package
// lists): the games of chance install it from their registration; with
// nothing installed a click only marks the entry.
extern void (*BonusChoiceAction)(TMorv_Bonus& window);

// The server's check-in code and pass phrase: the window opens with them
// unless one is open.
void OpenCheckInCode(const std::string& data);

// The server asks for the referrer: by account code (message 174 sub 20)
// or by character name (sub 21). The window is made hidden, for the
// questions that follow, unless one is open.
void AskReferrerCode();
void AskReferrerName();

void RegisterBonusWindow(TClientRegistry& registry);
