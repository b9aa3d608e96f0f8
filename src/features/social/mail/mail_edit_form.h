#pragma once
// The mail composer: one window class for four kinds of letter, each kind
// held by its own global: an ordinary letter to players (or to customer
// service while the command panel's flag is set), a letter to the whole
// organisation, one to the whole sect and a Valentine confession. Sending
// builds one letter text, keeps a copy in the saved-letters file, sends the
// kind's request and closes the composer.
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/mail/mail_copies.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
class TPelk_Editor;
class TPelk_Memo;

enum class TMailKind : uint8_t { Ordinary = 1, Organisation = 2, Sect = 3, Confession = 4 };

class TPelk_EditMailForm : public Tqel_Form {
 public:
  static constexpr size_t kSubjectBytes = 30;
  // The letter text after the subject is the body and 23 bytes of spaces
  // and sending time; its length travels in one byte with the subject, so
  // the body keeps within 255 - 30 - 23 bytes.
  static constexpr size_t kTimeTailBytes = 23;
  static constexpr size_t kBodyBytes = 255 - kSubjectBytes - kTimeTailBytes;

  explicit TPelk_EditMailForm(TMailKind kind);
  ~TPelk_EditMailForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ChildScrolled() override { SyncThumb(); }

  void SendClick();
  void CloseComposer();
  void OpenFriendPicker();
  void OpenSavedMail();
  void FocusSubject();
  void FocusBody();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();
  // The subject editor placed again after its text changed.
  void LayOutSubject();

  // The memo's lines joined, each without its end marker.
  std::string BodyText() const;
  // The recipient block of request 55: count, then length and name each.
  std::string RecipientBlock() const;

  TMailKind FKind;
  TPelk_Editor* FRecipient = nullptr;
  TPelk_Editor* FSubject = nullptr;
  Tqel_Button* FSendButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  TPelk_Memo* FMemo = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_Button* FPickerButton = nullptr;
  uint8_t FPickerParity = 0;
  uint8_t FSavedOpen = 0;
  uint8_t FRecipientList = 0;
  int32_t FDecoration = -1;
  Tqel_Button* FSavedButton = nullptr;
  std::vector<TMailCopy> FSaved;  // bodies unscrambled
};

extern TPelk_EditMailForm* Pelk_EditMail;
extern TPelk_EditMailForm* Pelk_OrgEditMail;
extern TPelk_EditMailForm* Pelk_SectEditMail;
extern TPelk_EditMailForm* Pelk_ConfessEditMail;
// The body of the letter being sent: kept when a send is abandoned, so a
// composer opened later starts with it.
extern std::string Pelk_LastMailBody;
// The names chosen in the friend picker, each followed by a comma.
extern std::string Pelk_MailRecipients;

// The composer of a kind, made when none is open and handed to the window
// manager.
TPelk_EditMailForm& MailComposer(TMailKind kind);
// The openers: the mail bird with no mail waiting, the mailbox's write
// button, command 8019 (to customer service), message 152 sub 1 (the
// organisation, with what it costs), the sect window's mail-all choice and
// the Valentine event's confession.
void OpenBirdComposer();
void OpenNewLetter();
void OpenServiceComposer();
void OpenOrgComposer();
void OpenSectComposer();
void OpenConfessionComposer();
// A reply: recipient the sender, subject "Re:" and the first 27 bytes of
// the subject; a sender containing the customer service's name sets the
// command panel's flag. Focus on the memo when focusMemo, else on the
// recipient.
void OpenReply(const std::string& sender, const std::string& subject, bool focusMemo);
// The reply to a Valentine confession: the confession list asked for again,
// the confession composer with recipient and reply subject fixed.
TPelk_EditMailForm& OpenConfessionReply(const std::string& sender, const std::string& subject);
void FreeMailComposers();
