#include "gui/kits/kit_item_grid.h"

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"

namespace {

constexpr uint32_t kGridInfoDelayMs = 2000;

TPoint ClientOrigin(const Tqel_GrBasic* parent) {
  if (auto* form = dynamic_cast<Tqel_Form*>(const_cast<Tqel_GrBasic*>(parent)))
    return form->GetClientOrigin();
  return TPoint{0, 0};
}

void HideInfo() {
  if (qel_ItemInfoPopup) qel_ItemInfoPopup->HideItemInfo();
}

}  // namespace

TB_ItemGrid::TB_ItemGrid(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
}

void TB_ItemGrid::SetLayout(uint8_t columns, uint8_t rows) {
  if (columns == 0 || rows == 0) CellRects.clear();
  Columns = columns;
  Rows = rows;
  CellRects.assign(rows, std::vector<TB_CellRect>(columns));
  LayoutSet = true;
  Page = 1;
}

void TB_ItemGrid::DeleteItem(int32_t index) {
  if (index < 0 || index >= Count()) return;
  Items.erase(Items.begin() + index);
}

void TB_ItemGrid::Clear() {
  Items.clear();
  HoverStartTick = 0;
}

TB_ItemEntry TB_ItemGrid::GetItem(int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return Items[static_cast<size_t>(index)];
}

int32_t TB_ItemGrid::CellAtMouse() const {
  if (Items.empty() || Page == 0 || !qel_MenuHandler) return -1;
  const TPoint o = ClientOrigin(Parent);
  const int32_t mx = qel_MenuHandler->MouseX, my = qel_MenuHandler->MouseY;
  for (int32_t r = 0; r < static_cast<int32_t>(CellRects.size()); ++r)
    for (int32_t c = 0; c < static_cast<int32_t>(CellRects[r].size()); ++c) {
      const int32_t index = FirstShown() + r * Columns + c;
      if (index >= Count()) return -1;
      const TB_CellRect& cell = CellRects[r][c];
      const int32_t left = SatAdd(cell.X, o.X), top = SatAdd(cell.Y, o.Y);
      if (mx >= left && my >= top && mx < SatAdd(left, cell.Width) && my < SatAdd(top, cell.Height))
        return index;
    }
  return -1;
}

void TB_ItemGrid::MouseHover() {
  // The cell under the mouse is taken again on the next paint; nothing
  // else follows a resting mouse here.
}

void TB_ItemGrid::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t index = CellAtMouse();
  if (Items.empty() || !LayoutSet || Page == 0) return;
  if (index >= 0) handler.Hovered = this;

  const TPoint o = ClientOrigin(Parent);
  if (index < 0) {
    if (HoveredIndex >= 0) {
      HoveredIndex = -1;
      HideInfo();
      InfoShown = false;
    }
  } else if (index != HoveredIndex) {
    HoveredIndex = index;
    HoverStartTick = qel_NowTime;
    InfoShown = false;
    HideInfo();
  } else if (!InfoShown && qel_NowTime - HoverStartTick > kGridInfoDelayMs) {
    // The cell's screen place: the hovered index lies on this page.
    const int32_t k = index - FirstShown();
    const TB_CellRect& cell = CellRects[static_cast<size_t>(k / Columns)][k % Columns];
    const TB_ItemEntry& item = Items[static_cast<size_t>(index)];
    if (qel_ItemInfoPopup)
      qel_ItemInfoPopup->ShowItemInfo(item.ItemCode, item.Value, item.Grade, SatAdd(o.X, cell.X),
                                      SatAdd(o.Y, cell.Y), -1);
    InfoShown = true;
  }

  if (!qel_ItemPicDB || !qel_BackSurface) return;
  for (size_t r = 0; r < CellRects.size(); ++r)
    for (size_t c = 0; c < CellRects[r].size(); ++c) {
      const int32_t i = FirstShown() + static_cast<int32_t>(r) * Columns + static_cast<int32_t>(c);
      if (i >= Count()) return;
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, SatAdd(o.X, CellRects[r][c].X),
                                  SatAdd(o.Y, CellRects[r][c].Y),
                                  Items[static_cast<size_t>(i)].ItemCode, true);
    }
}

void TB_ItemGrid::Fire(const TIndexEvent& event) const {
  if (Enabled && !Items.empty() && HoveredIndex >= 0 && event) event(HoveredIndex);
}

void TB_ItemGrid::DblClick() {
  Fire(OnDblClick);
}
void TB_ItemGrid::MouseDown(TShiftState, int32_t, int32_t) {
  Fire(OnMouseDown);
}
void TB_ItemGrid::MouseUp(TShiftState, int32_t, int32_t) {
  Fire(OnMouseUp);
}
void TB_ItemGrid::RightMouseDown(TShiftState, int32_t, int32_t) {
  Fire(OnRightMouseDown);
}
