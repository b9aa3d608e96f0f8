#pragma once
// The chat log's right-click pop-up: five entries for the speaker of the
// clicked line (block him, befriend him, set the chat colours, invite him
// to a spar) and for the line itself (copy it to the clipboard).
#include <cstdint>
#include <string>

#include "gui/widgets/qel_pop_form.h"

// What the chat log asks of the game stage about the talker lists: the
// settings' live ignore and friend lists and the character's list files.
// The game stage installs its answers; without them nothing is kept.
class TTalkerListHost {
 public:
  virtual ~TTalkerListHost() = default;
  // Block or befriend the on-line player with this id; the answers add
  // their own notices.
  virtual void AddSpeakerToIgnoreList(int32_t /*speakerId*/) {}
  virtual void AddSpeakerToFriendList(int32_t /*speakerId*/) {}
  virtual bool IsFriendName(const std::string& /*name*/) const { return false; }
};
extern TTalkerListHost* qel_TalkerListHost;

class TMorv_NotePop : public Tqel_PopForm {
 public:
  static constexpr int32_t kEntryCount = 5;
  enum TEntry : int32_t { kIgnore = 1, kFriend, kColours, kSpar, kCopy };

  TMorv_NotePop();
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The entry (1..5) whose hit rectangle holds the screen point, else 0.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // Runs an entry as a click on it does.
  void RunEntry(int32_t entry);
};

// The spar invitation of the pop-up for a speaker (entry 4).
void InviteSpeakerToSpar(int32_t speakerId);
