#pragma once
// The standard controls the assistant panel is built of, drawn in the
// game's frame: a tick box with its caption, a one-line number box and a
// drop-down list of entries. They draw plainly (system grey, black text)
// since the panel is a settings form, not a game window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_grbasic.h"

namespace assistui {

// Black is drawn one step above 0, which the text drawing keeps clear.
constexpr uint16_t kFaceGrey = 0xC618, kShadowGrey = 0x8410, kWhite = 0xFFFF, kBlack = 0x0841,
                   kRed = 0xF800, kSelectBlue = 0x001F;

// Text on the back surface at a screen point (line height 16).
void DrawText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour);
// A filled rectangle with a one-pixel border, at screen coordinates.
void DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t fill, uint16_t border);

}  // namespace assistui

// A tick box with its caption on the right; a click flips it and runs
// OnClick.
class TAssistCheckBox : public Tqel_GrBasic {
 public:
  TAssistCheckBox(Tqel_GrBasic* parent, int32_t x, int32_t y, const std::string& caption);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool Checked = false;
  TNotifyEvent OnClick;
};

// A push button with its caption centred; a click runs OnPress.
class TAssistButton : public Tqel_GrBasic {
 public:
  TAssistButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, const std::string& caption);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TNotifyEvent OnPress;
};

// A number box: only digits are typed in (backspace still deletes);
// pasted text is not filtered, so readers still check what they find.
class TAssistEdit : public Tqel_Editor {
 public:
  TAssistEdit(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, const std::string& text);
  void Paint() override;
};

// A drop-down list: shows the selected entry; a click opens the entries
// under it, a click on one selects it and runs OnChange.
class TAssistChoice : public Tqel_GrBasic {
 public:
  static constexpr int32_t kRowHeight = 16;
  TAssistChoice(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void AddEntry(const std::string& text) { Entries.push_back(text); }
  // Selects an entry (-1 for none); positions outside the list select none.
  void Select(int32_t index);
  // The entry under a screen row while the list is open, -1 for none.
  int32_t RowAt(int32_t screenY) const;
  void SetDropped(bool dropped);

  std::vector<std::string> Entries;
  int32_t ItemIndex = -1;
  bool Dropped = false;
  TNotifyEvent OnChange;

 private:
  int32_t FClosedHeight = 18;
};

// A read-only tree of one level: top-level rows and the rows indented
// under them. A click selects a row, a double click runs OnDblClick; a
// disabled tree takes neither.
class TAssistTree : public Tqel_GrBasic {
 public:
  static constexpr int32_t kRowHeight = 16;
  struct TNode {
    std::string Text;
    bool Child = false;
  };
  TAssistTree(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void DblClick() override;

  // The node under a screen row, -1 for none.
  int32_t RowAt(int32_t screenY) const;

  std::vector<TNode> Nodes;
  int32_t Selected = -1;
  TNotifyEvent OnDblClick;
};
