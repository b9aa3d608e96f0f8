#include "gui/widgets/qel_image.h"

#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"

Tqel_Image::~Tqel_Image() {
  if (Dragging && qel_Cursor) qel_Cursor->SetCarrying(false);
}

void Tqel_Image::Paint() {
  if (DragDisabled || !qel_ItemPicDB || !qel_BackSurface) return;
  const TPoint o = ParentOrigin();
  qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, SatAdd(o.X, Left), SatAdd(o.Y, Top),
                              static_cast<uint16_t>(Picture), true);
}

void Tqel_Image::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // While dragged the picture is never hovered, so the release finds the
  // object below it.
  if (!Dragging) HitTestSelf(handler);
}

void Tqel_Image::DblClick() {
  if (OnDblClick) OnDblClick(ClickTag);
}

void Tqel_Image::MouseDown(TShiftState, int32_t, int32_t) {
  if (DragDisabled) return;
  Dragging = true;
  if (qel_MenuHandler) qel_MenuHandler->Dragged = this;
  if (qel_Cursor) {
    qel_Cursor->Carrying = true;
    qel_Cursor->ShowCarriedIcon = true;
  }
  if (qel_ItemPicDB) qel_ItemPicDB->SetCursorIcon(static_cast<uint16_t>(Picture));
  if (OnDragStart) OnDragStart();
}

void Tqel_Image::MouseUp(TShiftState, int32_t, int32_t) {
  if (!Dragging) return;
  // Cleared before the handler runs: a reset or release from inside it
  // finds no drag left to end, so the drop fires once.
  Dragging = false;
  Tqel_HoverTarget* target = nullptr;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Dragged == this) qel_MenuHandler->Dragged = nullptr;
    target = qel_MenuHandler->Hovered;
  }
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
  if (OnDrop) OnDrop(this, target);
}
