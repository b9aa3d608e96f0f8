#pragma once
// The modal one-line text dialog with a drop-down of ready-made answers:
// the player types a text or picks one from the list, and the asker's
// callback gets it once (or the cancellation). What the list offers is
// fixed by the dialog's kind when it is made; the place names (kind 5) come
// in six categories chosen by labels on the dialog. One dialog exists at a
// time, in qel_MorvTextInputForm.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_pop_form.h"
#include "windows/dialogs/drop_down_text_input.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;
class Tqel_ScrollButton;
class TMorv_TextInputForm;

// The drop-down: up to eight rows of the dialog's entries and a scroll
// track. It reads the entries from the dialog's global.
class TMorv_TextInputPop : public Tqel_PopForm {
 public:
  static constexpr int32_t kRows = 8;
  static constexpr int32_t kThumbTop = 20, kThumbBottom = 168;

  TMorv_TextInputPop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetCount(int32_t n);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();
  // The row (0..visible rows - 1) under a screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FCount = 0;
  int32_t FFirstRow = 0;
  int32_t FVisibleRows = 0;
  int32_t FScrollOffset = 0;
  int32_t FTrackPic = -1;
  Tqel_Button* FScrollUp = nullptr;
  Tqel_Button* FScrollDown = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};

class TMorv_TextInputForm : public Tqel_Form {
 public:
  static constexpr int32_t kPromptWidth = 20;
  static constexpr int32_t kPlaceCategories = 6;

  explicit TMorv_TextInputForm(TDropDownKind kind);
  ~TMorv_TextInputForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Ask(const std::string& prompt, TDropDownAnswer answer);
  void OkClick();
  void CancelClick();
  // Frees the dialog and its drop-down through the window manager's
  // deferred free; a second call does nothing.
  void CloseDialog();
  void DropDownClick();
  // A picked entry (index into the entries) goes into the editor.
  void PickEntry(int32_t index);
  // The place category label (0..5) under a screen point, -1 when none.
  int32_t CategoryAt(int32_t x, int32_t y) const;

  int32_t FPromptX = 18, FPromptY = 24;
  std::string FPrompt;
  uint16_t FPromptColour = 0x0841, FPromptBack = 0;
  Tqel_Button* FDropButton = nullptr;
  int32_t FFramePic = -1;
  TDropDownAnswer FAnswer;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  Tqel_Editor* FEditor = nullptr;
  TMorv_TextInputPop* FDropDown = nullptr;
  TDropDownKind FKind;
  uint8_t FPlaceCategory = 0;
  std::vector<std::string> FEntries;
  bool FClosed = false;

 private:
  void FillEntries();
};

extern TMorv_TextInputForm* qel_MorvTextInputForm;

// The place names of a category (0..5), GBK.
std::vector<std::string> PlaceNames(int32_t category);
// The category labels and their screen places.
struct TPlaceLabel {
  const char* Utf8;
  int32_t X, Y;
};
extern const std::array<TPlaceLabel, TMorv_TextInputForm::kPlaceCategories> kPlaceLabels;

// The service the economy feature installs for the dialog's askers.
class TTextInputDialogs : public TDropDownTextInputService {
 public:
  TTextInputDialogs();
  ~TTextInputDialogs() override;
  bool Ask(TDropDownKind kind, const std::string& prompt, TDropDownAnswer answer) override;
  void SetEntries(const std::vector<std::string>& entries) override;
  void LockEditor() override;
  void Prefill(const std::string& text) override;
  Tqel_GrBasic* Dialog() const override;
  Tqel_GrBasic* DropDown() const override;
  const Tqel_GrBasic* DropDownThumb() const override;
  void Close() override;
};
