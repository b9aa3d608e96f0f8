#pragma once
// What the scene effect queue asks of the NPC dialogue window. The window
// (a core window) installs itself for its lifetime; with none installed a
// talk effect finds no window and is dropped at once, so the queue never
// waits for a window that does not exist.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TTalkWindowService {
 public:
  virtual ~TTalkWindowService() = default;
  virtual void Clear() {}
  virtual void SetNpcName(const std::string& /*name*/) {}
  // The talk's partner: an NPC kind (its portrait, "s" + number in the UI
  // picture cache), 0 for no partner, or kNotAnNpcSpeaker for an object
  // that is no NPC (the window then shows the player's own portrait and
  // name on the partner's pages).
  virtual void SetSpeaker(int32_t /*npcKind*/) {}
  // Text pages of a talk text, shown modal; paging past the last ends them.
  virtual void SetPages(const std::vector<std::string>& /*pages*/) {}
  // The question and the numbered answers of a talk menu.
  virtual void SetText(const std::string& /*text*/) {}
  virtual void SetAnswers(const std::vector<std::string>& /*answers*/) {}
  // Lines with a speaker number each (0: no speaker).
  virtual void SetConversation(const std::vector<int32_t>& /*speakers*/,
                               const std::vector<std::string>& /*lines*/) {}
  // The text the window shows now (the question a kept-text menu keeps).
  virtual std::string KeptText() const { return std::string(); }
  // Shows the window modal for the queue's waiting head (token). An answer
  // calls onAnswer(index) first; the window then hides, clears the event
  // pack's CloseFight and drops the head holding the token.
  virtual bool ShowDialog(uint32_t /*token*/, std::function<void(int32_t)> /*onAnswer*/) {
    return false;
  }
};

extern TTalkWindowService* qel_TalkWindowService;

// The partner of a talk whose object is no NPC.
constexpr int32_t kNotAnNpcSpeaker = -1;

class TPelk_Object;
// The speaker a talk window is given for an effect's object: the object's
// id when it names an NPC of the NPC table (an NPC's stand, or the copy a
// clicked NPC makes), 0 for no object, and kNotAnNpcSpeaker for any other
// object: a spot of the map's script (a crier, a board) is no NPC, so the
// talk window takes the player's own portrait and name for its pages.
int32_t TalkSpeakerOf(const TPelk_Object* object);

// The question text id of a talk menu that keeps the text the window shows.
constexpr int32_t kKeptQuestionText = 54186;
