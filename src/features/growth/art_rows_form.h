#pragma once
// What the two art-list windows share (training, point allocation): the
// role's arts as rows of name, level and proficiency, nine shown from the
// top index, the arrows and the thumb that scroll them and the track
// beside them, and the rows drawn with the one under the mouse marked.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
struct KongfuSlot;

class TArtRowsForm : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 9;
  static constexpr int32_t kThumbMin = 78;

  // Each window closes in its own way (and so builds only as itself).
  virtual void CloseForm() = 0;
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();
  int32_t ThumbMax() const { return Height - 50; }

  int32_t FTrackPicture = -1;
  int32_t FRowCount = 0;
  int32_t FFirstRow = 0;
  int32_t FShownRows = 0;
  int32_t FTopIndex = 0;
  std::vector<std::string> FNames;
  std::vector<uint16_t> FArts;
  std::vector<uint16_t> FLevels;
  std::vector<int32_t> FProficiency;
  int32_t FSelectedRow = -1;
  Tqel_Button* FUp = nullptr;
  Tqel_Button* FDown = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 protected:
  // The arrows at scrollX (up at 60, down 32 above the bottom), the thumb a
  // pixel to their right, and the track picture; for a window already
  // placed and sized.
  void MakeScroll(int32_t scrollX);
  void ClearRows();
  void AddRow(const KongfuSlot& k);
  // The row count and the rows shown from the top index, the thumb placed.
  void EndRows();
  // The list index of the row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The track beside the rows, at trackX of the window.
  void PaintTrack(int32_t trackX) const;
  // The shown rows: the one under the mouse yellow on red, the selected one
  // yellow, the others white.
  void PaintRows(int32_t mouseX, int32_t mouseY) const;
  // The screen top of shown row r.
  int32_t RowTop(int32_t r) const;
};
