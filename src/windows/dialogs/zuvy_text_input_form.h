#pragma once
// The name input dialog: a prompt, an editor for a player's name and a
// drop-down button whose pick list offers the player's friends, offline
// ones plain and online ones marked "[上线中]". A picked name goes into the
// editor; OK answers the editor's text, Cancel answers no. It is made once
// at start-up and asked again for each question.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;
class Tzuvy_TextInputForm;

// A friend's name and its mark (empty when he is not online).
using TFriendPick = std::pair<std::string, std::string>;

// The pick list beside the dialog: sixteen rows a page, two columns.
class Tzuvy_NamePickList : public Tqel_PopForm {
 public:
  static constexpr int32_t kPageRows = 16;
  static constexpr int32_t kRowHeight = 18;

  explicit Tzuvy_NamePickList(Tzuvy_TextInputForm* owner = nullptr);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void PageUp();
  void PageDown();

  std::vector<TFriendPick> FNames;
  int32_t FTop = 0;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;

 private:
  Tzuvy_TextInputForm* FOwner;
};

class Tzuvy_TextInputForm : public Tqel_Form {
 public:
  using TNameAnswer = std::function<void(bool ok, const std::string& name)>;
  // The kinds: 0 a player's name with the friends drop-down, 1 no
  // drop-down, 2 an organisation's name with the organisations drop-down.
  static constexpr int kFriendKind = 0;
  static constexpr int kPlainKind = 1;
  static constexpr int kOrgKind = 2;

  Tzuvy_TextInputForm();
  ~Tzuvy_TextInputForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Resets the list and the editor, focuses the editor and makes the
  // dialog modal with the prompt and the answer stored.
  void AskName(const std::string& prompt, int kind, TNameAnswer answer);
  // The drop-down of this question offers these names instead (set after
  // AskName, which forgets them).
  void SetListNames(std::vector<TFriendPick> names);
  void OkClick();
  void CancelClick();
  void ToggleList();
  // The name picked in the list goes into the editor.
  void PickName(const std::string& name);

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FListButton = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  Tzuvy_NamePickList* FList = nullptr;
  std::string FPrompt;
  int32_t FPromptX = 18;
  int FKind = kFriendKind;
  bool FListOpen = false;
  // In the simplified-script edition, the name picked from the list as the
  // list holds it (passed on unconverted); empty otherwise.
  std::string FPickedName;

 private:
  void Finish(bool ok);
  void HideList();
  TNameAnswer FAnswer;
  std::vector<TFriendPick> FCallerNames;
  bool FUseCallerNames = false;
};

extern Tzuvy_TextInputForm* qel_ZuvyTextInputForm;
// The player's friends for the drop-down, installed by the area that keeps
// the friend list for the game stage's lifetime; none while unset.
extern std::function<std::vector<TFriendPick>()> qel_FriendPickSource;
