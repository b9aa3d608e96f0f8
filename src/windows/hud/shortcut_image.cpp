#include "windows/hud/shortcut_image.h"

#include "foundation/files/program_logs.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "windows/items/item_slots.h"
#include "windows/hud/shortcut_prompts.h"
#include "world/role/role.h"

namespace {

// The role's record of slot n, null outside 0..7 or without a role.
const ShortcutSlot* BoundRecord(int32_t n) {
  if (!qel_Role1 || n < 0 || n > 7) return nullptr;
  return &qel_Role1->FShortcuts[static_cast<size_t>(n)];
}

}  // namespace

void Tqel_ShortCutImage::Paint() {
  const TPoint o = Parent ? ParentOrigin() : TPoint{0, 0};
  const TPoint at{SatAdd(o.X, Left), SatAdd(o.Y, Top)};
  const ShortcutSlot* s = BoundRecord(ClickTag);
  const uint16_t code = s ? s->ItemCode : 0;
  SetDragDisabled(true);
  if (code != 0) {
    if (Dragging) {
      if (qel_MenuHandler) qel_MenuHandler->DraggedIconPicture = code;
    } else if (qel_ItemPicDB && qel_BackSurface) {
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.X, at.Y, code, true);
    }
    SetDragDisabled(false);
  }
  Picture = code;
  if (s) SlotMaybeShowPopup(FHovering, FHoverStart, !DragDisabled, code, s->Value, s->Grade, at);
}

void Tqel_ShortCutImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  SlotStartHover(FHovering, FHoverStart);
}

void Tqel_ShortCutImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  SlotEndHover(FHovering);
}

void Tqel_ShortCutImage::DblClick() {
  Tqel_Image::DblClick();
  AskShortcutReturn(ClickTag);
}

void Tqel_ShortCutImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::RightMouseDown(shift, x, y);
  UseItemFromShortcut(ClickTag);
}
