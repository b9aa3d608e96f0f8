#pragma once
// A command button of the control bar: a picture button that stands for one
// command of the command panel (id = group x 1000 + index in the group). It
// shows the command's picture, its name as the hint, fires the command when
// pressed, and can be carried to another place with the right button.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_button.h"

class Tqel_TagButton : public Tqel_Button {
 public:
  explicit Tqel_TagButton(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseUp(TShiftState shift, int32_t x, int32_t y) override;

  void SetCommand(int32_t id);
  // Takes the command panel's picture of the id; an id of -1, or one whose
  // picture the panel does not know, leaves the button empty.
  void SetCommandWithPicture(int32_t id);
  // Empty: command -1, no picture.
  void MakeEmpty();

  bool FCarried = false;
  int32_t FCommandId = -1;
  bool FEmpty = true;
  std::function<void(int32_t)> OnCommandClick;
  TNotifyEvent OnCarryStart;
  std::function<void(Tqel_TagButton*, Tqel_HoverTarget*)> OnCarryDrop;
};

// The command panel's group and index of a command id: group 8 is the
// panel's group 6 (the index stays id - 8000).
void CommandGroupOf(int32_t id, int32_t& group, int32_t& index);

// The yellow hint box of the command buttons with its dark text at (x, y).
void DrawCommandHint(int32_t x, int32_t y, const std::string& text);
