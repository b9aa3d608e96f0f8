#pragma once
// The martial-arts record list: the server's record of the arts a
// character has had, with their recorded levels. The window lists those the
// own role still knows and reports back the ids of the others (152/181).
// One at a time, in Morv_RecordWugon1; modal while shown.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/morv_scroll_form.h"

class TMorv_RecordWugon : public TMorv_ScrollForm {
 public:
  static constexpr int32_t kShownRows = 10;

  TMorv_RecordWugon();
  ~TMorv_RecordWugon() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseWindow() override;

  // Entries of 4 bytes (art id, level; u16 each, little-endian) to the end
  // of the body; a short tail is not an entry.
  void Fill(const std::string& records);
  // The shown row under a screen point, -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> FNames;
  std::vector<uint16_t> FLevels;
  int32_t FSelectedRow = -1;
  int32_t FTrackPic = -1;
};

extern TMorv_RecordWugon* Morv_RecordWugon1;

void OpenArtRecord(const std::string& records);
