#pragma once
// The name-list window: one modal window in three modes over three lists of
// the player. Mode 1 is the ignore list (talk of those players is hidden),
// mode 2 the friend list with the talk-target mark of each friend, both
// edited as a local copy of their files and written back when the window
// closes; mode 3 is the block list the server keeps (at most 30 names),
// where each addition and removal is a request and the list changes only
// when the server confirms it.
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/mail/friend_picker.h"

class TMorv_StopListen : public TMailPickForm {
 public:
  static constexpr int32_t kMaxBlocked = 30;

  TMorv_StopListen();
  ~TMorv_StopListen() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t RowCount() const override { return FCount; }
  // The close button: modes 1 and 2 write their file back, then the window
  // goes.
  void CloseWindow() override;

  // Mode 1 or 2 reads its file; mode 3 takes the server's names (each a
  // length byte and that many bytes). Focus and modal.
  void OpenList(uint8_t mode, const std::string& data);
  // The server's answer to a block-list change: operation (1 add, 2
  // remove), result (1 done).
  void HandleBlockResult(const std::string& body);

  // The answers of the dialogs and of the pick cursor.
  void AddByName(const std::string& text);
  void Pick();
  void Remove();
  void BlockAdd(const std::string& text);
  void BlockRemove();

  uint8_t FMode = 0;
  int32_t FCount = 0;
  int32_t FSelected = -1;
  int32_t FVisibleRows = 0;
  std::vector<std::string> FNames;      // modes 1 and 3
  std::vector<std::string> FIgnoreIds;  // parallel to FNames in mode 1
  std::vector<std::string> FFriendNames, FFriendMarks, FFriendIds;

 private:
  void Recount();
  void ResetScroll();
  void Remodal();
  // The name area of the row under (x, y), -1 for none.
  int32_t RowAt(int32_t x, int32_t y, int32_t from) const;
  const std::vector<std::string>& ShownNames() const;
};

extern TMorv_StopListen* Morv_StopListen1;

// Commands 1007 (mode 1) and 1008 (mode 2): made when absent, then opened.
void OpenStopListen(uint8_t mode);
// Message 190, sub-codes 4 (the block list, when no list window is open)
// and 5 (the result of a change).
void HandleBlockListMessage(uint8_t sub, const std::string& body);
void FreeStopListen();
