#pragma once
// The drop-down choice of the B kit: a select list of nine rows with its own
// scroll buttons and thumb (a top-level window, so that it can reach past
// the window that holds the combo box), the combo box of an editor, a drop
// button and that list, and the one modal dialog that asks the player to
// pick an entry of a combo box.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_FixedLabel;
class Tqel_MenuHandler;
class TB_Image;

class TB_SelectForm : public Tqel_PopForm {
 public:
  TB_SelectForm();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void AddEntry(const std::string& text) { Entries.push_back(text); }
  void ClearEntries();
  std::string GetEntry(int32_t index) const;
  int32_t IndexOf(const std::string& text) const;
  // The list's height h: the down button moves to h, the track and its
  // decoration become h high and the thumb's range follows.
  void SetListHeight(int32_t h);
  // Only an index among the shown rows is taken.
  void SelectVisible(int32_t index);
  void ScrollUp();
  void ScrollDown();

  std::vector<std::string> Entries;
  uint16_t TopIndex = 0;
  uint8_t VisibleRows = 9;
  std::string SelectedText;
  int32_t SelectedIndex = -1;
  bool ThumbDragging = false;
  int32_t DragOffset = 0;
  std::array<TRect, 9> RowRects{};
  Tqel_Button* UpButton = nullptr;
  Tqel_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* Decoration = nullptr;
  TB_Image* Thumb = nullptr;
  uint16_t TextColor = 0x001F;
  uint16_t BackColor = 0;
  uint16_t HotBackColor = 0xFD55;
  TNotifyEvent OnSelect;
  int32_t ThumbMin = 15;
  int32_t ThumbMax = 172;

 private:
  int32_t EntryCount() const { return static_cast<int32_t>(Entries.size()); }
  // The shown row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void TopIndexFromThumb();
  void PlaceThumb();
};

class TB_ComboBox : public Tqel_GrBasic {
 public:
  // The editor and the drop button become children of the holding window;
  // the list is a window of its own, registered with the window manager.
  explicit TB_ComboBox(Tqel_GrBasic* parent);
  // Hides and frees the list.
  ~TB_ComboBox() override;

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void AddEntry(const std::string& text);
  void ClearEntries();
  std::string GetEntry(int32_t index) const;
  int32_t IndexOf(const std::string& text) const;
  std::string GetText() const;
  void SetText(const std::string& text);
  // Moves the editor and the drop button; the list also by the holding
  // window's position, since it lives in screen coordinates.
  void MoveBy(int32_t dx, int32_t dy);
  void SetShown(bool shown);

  Tqel_Editor* Editor = nullptr;
  Tqel_Button* DropButton = nullptr;
  TB_SelectForm* List = nullptr;
  uint16_t TextColor = 0, ListBackColor = 0, HotBackColor = 0;
  bool Shown = true;

 private:
  void DropPressed();
  Tqel_MenuHandler* listManager_ = nullptr;
};

// The first five saved design names of the headquarters ground the layout
// editor is on; the choose dialog's record mode lists them (the editor
// adds the rest).
extern std::array<std::string, 5> qel_LayoutRecordNames;

class TB_ChooseForm : public Tqel_Form {
 public:
  // ok 1 for OK, 0 for Cancel; index -1 for a text typed freely.
  using TAnswerEvent = std::function<void(uint8_t ok, int32_t index)>;
  using TPickEvent = std::function<void(int32_t index)>;

  TB_ChooseForm();
  ~TB_ChooseForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Creates the one dialog and registers it when there is none.
  static TB_ChooseForm* EnsureCreated();
  // Clears the entries: callers add theirs after asking.
  void Ask(const std::string& title, TAnswerEvent onAnswer);
  void AddChoice(const std::string& text) { Box->AddEntry(text); }
  // The saved-design choice of the layout editor: mode 1 names a new
  // record, mode 2 warns before one is overwritten.
  void SetupRecordMode(int mode, TPickEvent onPick);
  // Leaves modality and frees the dialog once the pressing button's event
  // has returned.
  void Close();

  TB_ComboBox* Box = nullptr;
  Tqel_FixedLabel* Title = nullptr;
  Tqel_Button* OkButton = nullptr;
  Tqel_Button* CancelButton = nullptr;
  Tqel_Editor* NameEditor = nullptr;
  Tqel_FixedLabel* NameCaption = nullptr;
  Tqel_FixedLabel* RedLabel = nullptr;
  TAnswerEvent OnAnswer;
  int32_t ChosenIndex = -1;
  TPickEvent OnPick;

 private:
  void Answer(uint8_t ok);
};

extern TB_ChooseForm* qel_ChooseForm;
