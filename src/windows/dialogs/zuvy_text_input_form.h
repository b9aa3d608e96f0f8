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

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;
class Tzuvy_AirLightList;

// A friend's name and its mark (empty when he is not online).
using TFriendPick = std::pair<std::string, std::string>;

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

    // The pick list shows at most this many names at a time.
  static constexpr int32_t kListPageSize = 16;
  // The list's pick kind for a name.
  static constexpr int kNamePickKind = 3;

  // Resets the list and the editor, focuses the editor and makes the
  // dialog modal with the prompt and the answer stored.
  void Ask(const std::string& prompt, int kind, TNameAnswer answer);
  void ResetList();
  // The drop-down of this question offers these names instead (set after
  // AskName, which forgets them).
  void SetListNames(std::vector<TFriendPick> names);
  void OkClick();
  void CancelClick();
  // Enter in the editor: as a press of OK.
  void EnterPressed();
  void ToggleList();
  // The player's friends (the friend file, brought up to date first), the
  // online ones marked.
  void FillFriendNames();
  // Every known organisation's name.
  void FillOrgNames();
  // The list's item went into the editor.
  void NamePicked(int32_t item);

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FListButton = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  Tzuvy_AirLightList* FList = nullptr;
  std::string FPrompt;
  int32_t FPromptX = 18;
  int FKind = kFriendKind;
  bool FListOpen = false;
  // In the simplified-script edition, the name picked from the list as the
  // list holds it (passed on unconverted); empty otherwise.
  std::string FPickedName;

 private:
  void HideList();
  TNameAnswer FAnswer;
  std::vector<TFriendPick> FCallerNames;
  bool FUseCallerNames = false;
};

extern Tzuvy_TextInputForm* qel_ZuvyTextInputForm;
// The player's friends for the drop-down, read from the friend file once
// the friend list window has brought it up to date; installed by the area
// that keeps that window for the game stage's lifetime; none while unset.
extern std::function<std::vector<TFriendPick>()> qel_FriendPickSource;
