#pragma once
// The mailbox window (Pelk_ListMail) lists the letters of the mailbox
// list with their read state: a press on a row's text asks the server for
// the letter, a press in its mark column marks it for deletion; reply,
// delete and write act on the rows. The read window (Pelk_ReadMail) shows
// the first letter of the last message 70 and offers a reply. Both are
// made by their messages and freed through the window manager's queue;
// each frees its mail controller with itself.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Label;
class Tqel_ScrollButton;
class TPelk_ListBox;
class TPelk_Memo;

// Colours of the mail windows' texts.
constexpr uint16_t kMailRed = 0xF800;
constexpr uint16_t kMailWhite = 0xFFFF;
constexpr uint16_t kMailYellow = 0xFFE0;

class TPelk_ListMailForm : public Tqel_Form {
 public:
  static constexpr int32_t kVisibleRows = 8;

  TPelk_ListMailForm();
  ~TPelk_ListMailForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Rows and both counts again from the mailbox list.
  void FillList();
  void DeleteClick();
  void ReplyClick();
  void NewMailClick();
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  Tqel_Label* FTotalLabel = nullptr;
  Tqel_Label* FUnreadLabel = nullptr;
  Tqel_Button* FDeleteButton = nullptr;
  Tqel_Button* FReplyButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FWriteButton = nullptr;
  TPelk_ListBox* FList = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
};

class TPelk_ReadMailForm : public Tqel_Form {
 public:
  TPelk_ReadMailForm();
  ~TPelk_ReadMailForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ChildScrolled() override { SyncThumb(); }

  // A name with its first and last character made visible: a NUL or space
  // there becomes a line feed, a character of the forbidden-name list the
  // bytes A1 B7. Empty when the name ends inside a character.
  static std::string MarkNameEdges(const std::string& name);
  // Sender and subject labels from letter 0 of the letters.
  void ShowLetterHeader();
  void ReplyClick();
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  Tqel_Label* FSenderLabel = nullptr;
  Tqel_Label* FSubjectLabel = nullptr;
  Tqel_Button* FReplyButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  TPelk_Memo* FMemo = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  int32_t FPicture = -1;
};

extern TPelk_ListMailForm* Pelk_ListMail;
extern TPelk_ReadMailForm* Pelk_ReadMail;

// The windows made (or taken) and handed to the window manager.
TPelk_ListMailForm& ListMailWindow();
TPelk_ReadMailForm& ReadMailWindow();
// Frees the open mail windows at once (the game stage ends).
void FreeMailWindows();
// Takes a window out of the window manager (its modal state and its free
// queue too) and frees it now.
void FreeMailWindowNow(Tqel_GrBasic* window);
