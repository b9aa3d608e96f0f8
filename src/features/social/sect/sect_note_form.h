#pragma once
// The sect's fifteen notes, each a title and a short text. The leader
// gives an empty note a title, edits a note's text in the note editor and
// clears notes; the changes go to the server when the leader closes the
// window. Other members only read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class TMorv_ScrollBar;
class TMorv_Memo;
class TMorv_MyFactionRecord;

// A note text cut into display lines of whole characters below position
// 32 (at most four for 100 bytes).
std::vector<std::string> SplitNoteLines(const std::string& text);

// The note editor: a 100-byte memo with OK and Cancel, dragged by its
// background and pulled back onto the screen on release.
class TMorv_EditMemo : public Tqel_Form {
 public:
  static constexpr int32_t kMaxBytes = 100;

  explicit TMorv_EditMemo(TMorv_MyFactionRecord* owner = nullptr);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  void ShowText(const std::string& text);
  void OkClick();
  void CancelClick();
  // The memo's lines trimmed and joined, at most 100 bytes.
  std::string EditedText() const;
  // The memo's lines, the one under the caret as typed.
  std::vector<std::string> MemoLines() const;

  TMorv_MyFactionRecord* FOwner;
  TMorv_Memo* FMemo = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  bool FDragging = false;
  int32_t FDragX = 0, FDragY = 0;
};

class TMorv_MyFactionRecord : public Tqel_Form {
 public:
  static constexpr int kNotes = 15;
  static constexpr size_t kNoteBytes = 117;

  TMorv_MyFactionRecord();
  ~TMorv_MyFactionRecord() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill(const std::string& body);
  void Select(int32_t note);
  void EditClick();
  void DeleteClick();
  void TitleEntered(bool ok, const std::string& text);
  void DeleteConfirmed(bool ok);
  void TextEdited(const std::string& text);
  void EditorClosed();
  // The notes whose text changed: number, length, text each.
  std::string ChangeList() const;
  void Close();

  bool FLeader = false;
  std::string FBlock;
  std::array<std::string, kNotes> FTitles, FTexts;
  int32_t FSelected = 0;
  std::vector<std::string> FShownLines;
  TMorv_ScrollBar* FBar = nullptr;
  TMorv_EditMemo* FEditor = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int32_t FBackground = -1, FPanel = -1, FCells = -1;

 private:
  void ReturnModal();
};

extern TMorv_MyFactionRecord* qel_MyFactionRecord;

// Message 191 sub 27 (its body after the sub-code), when no notes window is
// open.
void ShowSectNotes(const std::string& body);
void FreeSectNoteWindow();
