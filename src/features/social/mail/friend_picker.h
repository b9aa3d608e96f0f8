#pragma once
// The two modal helpers of the mail composer. The friend picker lists the
// player's friends (online ones marked) and ticks recipients of an
// ordinary letter: each tick adds the name and a comma to the recipient
// list, another press takes it out again. The saved-letters window lists
// the copies of sent letters and puts the body of a pressed one into the
// composer's memo. Both end with their close buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
class TPelk_EditMailForm;

// The frame both windows share: heading, up and down buttons, a thumb and
// a close button, twelve rows shown.
class TMailPickForm : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 12;

  TMailPickForm(int32_t upTop, int32_t thumbTop, int32_t thumbLow, int32_t thumbHigh);
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  virtual int32_t RowCount() const = 0;
  virtual void CloseWindow() = 0;
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int32_t FTrack = -1;
  int32_t FTopRow = 0;
  TPelk_EditMailForm* FComposer = nullptr;

 protected:
  void EndModal();
};

class Tquov_FriListForm : public TMailPickForm {
 public:
  Tquov_FriListForm();
  ~Tquov_FriListForm() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t RowCount() const override { return static_cast<int32_t>(FNames.size()); }
  void CloseWindow() override;

  // Friends of the settings store, "上线中" beside those online; focus
  // and modal.
  void FillFriends();
  // The list without the first occurrence of name and the byte after it.
  static std::string RemoveRecipient(const std::string& list, const std::string& name);

  int32_t FShownRows = 0;
  int32_t FLastClicked = -1;
  std::vector<std::string> FOnline;
  std::vector<std::string> FNames;
};

class Tquov_MailListForm : public TMailPickForm {
 public:
  // Presses reach the first eleven rows from the top one.
  static constexpr int32_t kPressRows = 11;

  Tquov_MailListForm();
  ~Tquov_MailListForm() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t RowCount() const override;
  void CloseWindow() override;
  // Bound to the composer whose saved copies it shows; focus and modal.
  void OpenFor(TPelk_EditMailForm& composer);
};

extern Tquov_FriListForm* Pelk_FriList;
extern Tquov_MailListForm* Pelk_SavedMailList;
// One mark a friend of the open picker (1 chosen); emptied when either
// helper is made.
extern std::vector<uint8_t> Pelk_FriendMarks;
// The subject and body of the saved copy a press on the saved-letters
// window last walked over.
extern std::string Pelk_SavedTitle;
extern std::string Pelk_SavedBody;

// Made, handed to the window manager and opened for the composer.
void OpenFriendPickerFor(TPelk_EditMailForm& composer);
void OpenSavedLettersFor(TPelk_EditMailForm& composer);
// A composer closing closes the helpers bound to it; one being freed only
// unbinds them (the window manager may be freeing them too).
void CloseMailHelpersOf(TPelk_EditMailForm* composer);
void DetachMailHelpersOf(TPelk_EditMailForm* composer);
// Frees both helpers at once (the game stage ends).
void FreeMailHelpers();
