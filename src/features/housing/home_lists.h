#pragma once
// Two small modal list windows of the houses: the permission list (who may
// use a house or a furniture piece, and whether the own organisation may)
// and the mini-game board (the game table furniture), which lists 30 skill
// mini-games and starts the one clicked. Both scroll 12 rows at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

// The rows, the first shown and the thumb both windows share.
class THomeListForm : public Tqel_Form {
 public:
  static constexpr int kShownRows = 12;
  static constexpr int32_t kThumbTop = 78, kThumbBottom = 300;
  THomeListForm();
  void RowUp();
  void RowDown();
  // Counts the rows and computes the rows shown.
  void CountRows();
  int32_t ThumbTop() const;
  // The first shown row follows the dragged thumb; the thumb follows the
  // first shown row.
  void ThumbMoved();
  void PlaceThumb();
  int ShownRows() const { return FShownRows; }
  // Frees the rows and the window, and clears its global.
  virtual void CloseClick() = 0;

  std::vector<std::string> FRows;
  int FRowCount = 0;
  int FFirstRow = 0;
  int FShownRows = 0;
  int FSelectedRow = -1;
  Tqel_ScrollButton* FThumb = nullptr;

 protected:
  void AddScrollButtons();
  void DrawTrack() const;
  void ShowModalList();
  void CloseList();
};

class Tquov_PermitFriListForm : public THomeListForm {
 public:
  Tquov_PermitFriListForm();
  ~Tquov_PermitFriListForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowList();
  void CloseClick() override;
  uint8_t FOrgGranted = 0;
};

class Tquov_Game_BoardForm : public THomeListForm {
 public:
  Tquov_Game_BoardForm();
  ~Tquov_Game_BoardForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void ShowGameList();
  void CloseClick() override;
  // The shown row (0-based) under a screen point, -1 for none.
  int RowAt(int32_t x, int32_t y) const;

 private:
  int FHoverRow = -1;
};

extern Tquov_PermitFriListForm* qel_PermitFriListForm;
extern Tquov_Game_BoardForm* qel_GameBoardForm;

// The game number of board row k (1..30): rows 1-9 start games 1-9, rows
// 10-15 games 11-16 and rows 16-30 games 18-32.
int BoardGameOfRow(int k);
Tquov_PermitFriListForm& EnsurePermitList();
// The board made when absent, handed over and shown with its 30 games.
void OpenGameBoard();
// The board opened in a house: its games end quietly.
void MarkHouseBoardOpened();
