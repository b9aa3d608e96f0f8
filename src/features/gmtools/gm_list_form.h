#pragma once
// The GM tools' scrolling text lists: the command window, the locked-player
// list and the attribute sheet share one look (a picture background, twelve
// rows of 21 pixels from y 80, an up and a down button and a thumb on the
// right) and one scroll machinery. Each window is a single global made on
// first use; closing one removes it from the window manager and frees it
// once the frame's queues run, so a close from its own click is safe.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class TLorn_GMListForm : public Tqel_Form {
 public:
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kRowTop = 80, kRowStep = 21;
  // closeX: where the close button sits (the command window's is further
  // left than the lists'); thumbSpan: the span the thumb step divides (322
  // in the command window, 222 in the lists).
  TLorn_GMListForm(int32_t closeX, int32_t thumbSpan);
  ~TLorn_GMListForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Takes the filled rows as the row count, lays the scroll state out and
  // shows the window focused and modal.
  void Open();
  // Leaves modal, removes the window and frees it through the free queue.
  virtual void Close();
  // The click on visible row i (0..11), whose entry is first row + i.
  virtual void RowClicked(int32_t entry);
  // The visible row holding a screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  std::vector<std::string> FRows;  // GBK
  int32_t FRowCount = 0;
  int32_t FFirstRow = 0;
  int32_t FVisibleRows = 0;
  int32_t FSelectedRow = -1;
  // The span div the rows past the twelfth, or the whole span with twelve
  // rows or fewer; set by Open.
  int32_t FThumbStep = 0;
  int32_t FTrackPic = -1;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 protected:
  // What the window draws between its background and its rows (each list
  // is a window of its own; the base is never one).
  virtual void PaintHeader() = 0;
  // Clears the window's global as it closes, so that a message arriving
  // before the free makes a new window instead of reviving this one.
  virtual void Forget() {}
  bool FClosing = false;
  int32_t FThumbSpan;
  static void Text(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
                   int32_t lineHeight, const std::string& gbk);
};

// The locked-player list (messages 156 and 154/4).
class TLorn_LockForm : public TLorn_GMListForm {
 public:
  TLorn_LockForm();
  ~TLorn_LockForm() override;

 protected:
  void PaintHeader() override;
  void Forget() override;
};

// The attribute sheet: a player's dump, a combat-experience summary or the
// players on the own map. A click on any row picks the character of that
// rank among those on the own map for the picker.
class TLorn_ShowAtrForm : public TLorn_GMListForm {
 public:
  TLorn_ShowAtrForm();
  ~TLorn_ShowAtrForm() override;
  void RowClicked(int32_t entry) override;
  void PickRow(int32_t entry);

 protected:
  void PaintHeader() override {}
  void Forget() override;
};

extern TLorn_LockForm* Lorn_LockForm;
extern TLorn_ShowAtrForm* Lorn_ShowAtrForm;

// The window, made and registered when absent, its rows cleared.
TLorn_LockForm& FreshLockForm();
TLorn_ShowAtrForm& FreshShowAtrForm();
// The role ids of the characters in view on the own map, own first, in the
// man list's order (the same-map list and the sheet's picking share it).
std::vector<int32_t> SameMapRoleIds();
