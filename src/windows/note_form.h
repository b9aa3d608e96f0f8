#pragma once
// The notice log window, as far as the own role, the lists and the options
// store use it: queued notice lines and the friend on/offline announcement.
// SEAM: the window itself (drawing, scrolling, chat history) is built with the core
// windows; until then the queued lines are kept here for it to show.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/world_services.h"

class Tqel_NoteForm : public TNoticeLogService {
 public:
  Tqel_NoteForm() = default;
  Tqel_NoteForm(const Tqel_NoteForm&) = delete;
  Tqel_NoteForm& operator=(const Tqel_NoteForm&) = delete;

  // Queues one line in the notice log; kind 0 is the ordinary notice.
  void AddNotice(const std::string& text, uint8_t kind) override;
  // Announces that a player went online (state 1) or offline (state 2); only
  // friends are announced, which the friend list decides when it is shown.
  void NotifyFriendOnline(int32_t roleId, uint8_t state) override;
  // Whether a 6-byte item link is one the player attached to the line being
  // typed.
  bool IsAttachedItemLink(const std::string& link) const override;

  std::vector<std::pair<std::string, uint8_t>> FNotices;
  std::vector<std::pair<int32_t, uint8_t>> FFriendStates;
  std::vector<std::string> FAttachedLinks;

 private:
  ServiceSlot<TNoticeLogService> FServiceSlot{qel_NoticeLogService, this};
};

// The one notice log, nil before the game windows exist.
extern Tqel_NoteForm* qel_NoteForm;
