#pragma once
// The one-line text dialog with a drop-down of ready-made answers (place
// names, organisations, friends, the men around, the item look-up file).
// The dialog itself lives with the economy feature, which installs this
// service while the game runs; the windows that ask through it, and the
// window manager's routing, reach it here. One dialog exists at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Tqel_GrBasic;

// What the drop-down offers, fixed when the dialog is made.
enum class TDropDownKind : uint8_t {
  Free = 0,           // nothing: the caller may add its own entries
  Organisations = 1,  // every organisation known
  Friends = 2,        // the friend names of the settings
  MenAround = 3,      // the players around the own character
  LookUp = 4,         // the lines of the item look-up file
  Places = 5,         // place names in six categories
  Authorised = 6,     // the work-permit authorisation's names
};

// (ok, text): ok with the text as typed, or not ok with an empty text.
using TDropDownAnswer = std::function<void(bool ok, const std::string& text)>;

class TDropDownTextInputService {
 public:
  virtual ~TDropDownTextInputService() = default;
  // Opens the dialog and asks; false (and the answer is never called) when
  // a dialog is already open or none can be made.
  virtual bool Ask(TDropDownKind /*kind*/, const std::string& /*prompt*/,
                   TDropDownAnswer /*answer*/) {
    return false;
  }
  // A kind-0 caller's own entries, offered after the Ask that opened it.
  virtual void SetEntries(const std::vector<std::string>& /*entries*/) {}
  // The open dialog's editor takes no typing: the answer is picked from
  // the list.
  virtual void LockEditor() {}
  // The open dialog's editor starts with this text (an answer to keep).
  virtual void Prefill(const std::string& /*text*/) {}
  virtual Tqel_GrBasic* Dialog() const { return nullptr; }
  virtual Tqel_GrBasic* DropDown() const { return nullptr; }
  // The drop-down's thumb, which keeps the focus while it is dragged.
  virtual const Tqel_GrBasic* DropDownThumb() const { return nullptr; }
  // Closes the dialog without an answer (the window manager's hand-over
  // to another modal window).
  virtual void Close() {}
};

// Installed by the economy feature; null while it is not.
extern TDropDownTextInputService* qel_DropDownTextInput;

// Asks through the installed dialog; false when there is none or one is
// already open.
bool AskDropDownText(TDropDownKind kind, const std::string& prompt, TDropDownAnswer answer);
