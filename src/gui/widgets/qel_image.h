#pragma once
// An item picture: one 36 x 36 item icon that the player can drag. Pressing
// it puts the icon on the mouse cursor; releasing it reports the object
// under the mouse to the owner's drop handler, which decides what the drag
// means (equip, move, sell, trade...). Picture holds the item picture
// number of the item picture cache.
#include <cstdint>
#include <functional>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Image : public Tqel_GrBasic {
 public:
  explicit Tqel_Image(Tqel_GrBasic* parent = nullptr) : Tqel_GrBasic(parent) {}
  // A picture freed mid-drag leaves the cursor empty-handed.
  ~Tqel_Image() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  void SetDragDisabled(bool value) { DragDisabled = value; }

  bool DragDisabled = false;
  bool Dragging = false;
  std::function<void(int32_t)> OnDblClick;
  TNotifyEvent OnDragStart;
  std::function<void(Tqel_Image*, Tqel_HoverTarget*)> OnDrop;
};
