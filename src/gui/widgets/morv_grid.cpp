#include "gui/widgets/morv_grid.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/grid_item_source.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace {

// A state byte of 0 or 0x80 (the flag alone) leaves a record usable.
uint8_t CellStateOf(uint8_t state) {
  return state != 0 && state != 0x80 ? 3 : 1;
}

// The standard layout: five columns of four rows of 36x36 cells, 40 apart.
constexpr int32_t kCellPitch = 40;
constexpr int32_t kCellSize = 36;
constexpr int32_t kStandardTabs = 4;

}  // namespace

// ------------------------------------------------------------ Tqel_TabButton

void Tqel_TabButton::SetDown(bool selected) {
  Selected = selected;
  Pressed = selected ? 1 : 0;
}

void Tqel_TabButton::Paint() {
  DrawFrame(true);
  DrawCaption();
}

void Tqel_TabButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TRect r = ScreenRect();
  const int32_t dx = handler.MouseX - r.Left, dy = handler.MouseY - r.Top;
  if (dx < 0 || dy < 0 || dx >= Width || dy >= Height) return;
  if (UiPicOpaqueAt(Picture, dx + Pressed * Width, dy)) handler.Hovered = this;
}

void Tqel_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (Parent) Parent->ClickTag = ClickTag;
  Tqel_Button::MouseDown(shift, x, y);
}

// ----------------------------------------------------------- TMorv_GridImage

TMorv_GridImage::TMorv_GridImage(TMorv_Grid* grid, int32_t column, int32_t row)
    : Tqel_Image(grid), CellColumn(column), CellRow(row), FGrid(grid) {
  Visible = grid->Visible;
  Enabled = true;
}

int32_t TMorv_GridImage::RecordIndex() const {
  const TMorv_Grid& g = *FGrid;
  const size_t tab = static_cast<size_t>(std::max(g.CurrentTab(), 0));
  const int64_t scroll = tab < g.ScrollRows.size() ? g.ScrollRows[tab] : 0;
  const int64_t i = (scroll + CellRow) * g.Columns + CellColumn;
  return static_cast<int32_t>(std::clamp<int64_t>(i, -1, INT32_MAX));
}

TRect TMorv_GridImage::CellRect() const {
  // Placed relative to the grid's window, like the grid.
  const TPoint o = FGrid->ParentOrigin();
  return TRect{SatAdd(o.X, Left), SatAdd(o.Y, Top), SatAdd(o.X, Left, Width),
               SatAdd(o.Y, Top, Height)};
}

const TGridItem* TMorv_GridImage::ShownRecord() const {
  const TGridItem* r = FGrid->Record(FGrid->CurrentTab(), RecordIndex());
  if (!r || r->ItemCode == 0 || r->CellState != 1 || (r->State & 0x7F) >= 16) return nullptr;
  // Tab 3 never shows these codes.
  if (FGrid->CurrentTab() == 2 && r->ItemCode >= 47037 && r->ItemCode <= 47072) return nullptr;
  return r;
}

void TMorv_GridImage::Paint() {
  DragDisabled = true;
  Picture = 0;
  const TGridItem* r = ShownRecord();
  if (!r) return;
  const TRect at = CellRect();
  if (qel_ItemPicDB && qel_BackSurface) {
    int32_t x = at.Left, y = at.Top;
    if (Dragging && qel_MenuHandler) {
      x = qel_MenuHandler->MouseX - 18;
      y = qel_MenuHandler->MouseY - 18;
    }
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x, y, r->ItemCode, true);
  }
  DragDisabled = false;
  Picture = r->ItemCode;
  // The description once per entry, on the first frame 400 ms after it.
  if (HintArmed && qel_NowTime - HoverStart > 400) {
    HintArmed = false;
    if (qel_ItemInfoPopup)
      qel_ItemInfoPopup->ShowItemInfo(r->ItemCode, r->Value, r->Grade, at.Left, at.Top, -1);
  }
}

void TMorv_GridImage::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!Dragging && CellRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

void TMorv_GridImage::MouseEnter() {
  if (HintArmed) return;
  HoverStart = qel_NowTime;
  HintArmed = true;
}

void TMorv_GridImage::MouseLeave() {
  HintArmed = false;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void TMorv_GridImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  HintArmed = false;
}

void TMorv_GridImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  // The record as the drop left it.
  const TGridItem* r = ShownRecord();
  if (r && FGrid->OnClick)
    FGrid->OnClick(r->ItemCode, r->Value, 0, RecordIndex(), r->Movable, r->Grade);
}

void TMorv_GridImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  HintArmed = false;
  const TGridItem* r = ShownRecord();
  if (r && FGrid->OnRightClick)
    FGrid->OnRightClick(r->ItemCode, r->Value, 0, RecordIndex(), r->Movable, r->Grade);
}

// ---------------------------------------------------------------- TMorv_Grid

TMorv_Grid::TMorv_Grid(Tqel_GrBasic* window) : Tqel_GrBasic(window) {
  Enabled = true;
}

TMorv_Grid::~TMorv_Grid() {
  // The cells go with the grid; the tab buttons and the bar belong to the
  // window, which frees them itself.
}

int32_t TMorv_Grid::TabOfItem(uint16_t code) {
  if (!qel_GridItemSource) return 0;
  uint16_t index = 0;
  const ItemRecord& item = GetItemRecord(code, index);
  if (index == 0) return 0;
  const int bag = qel_GridItemSource->BagOfKind(item.Kind);
  return bag >= 1 && bag <= 4 ? bag : 0;
}

TGridItem* TMorv_Grid::Record(int32_t tab, int32_t index) {
  if (tab < 0 || tab >= TabListCount() || index < 0) return nullptr;
  std::vector<TGridItem>& list = TabLists[static_cast<size_t>(tab)];
  return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

TMorv_GridImage* TMorv_Grid::Cell(int32_t column, int32_t row) {
  if (column < 0 || row < 0 || static_cast<size_t>(column) >= Cells.size()) return nullptr;
  const auto& col = Cells[static_cast<size_t>(column)];
  return static_cast<size_t>(row) < col.size() ? col[static_cast<size_t>(row)] : nullptr;
}

void TMorv_Grid::SetBackgroundPic(const std::string& name) {
  BackgroundPic = UiPicIndex(name);
}

void TMorv_Grid::ClearLayout() {
  for (auto& column : Cells)
    for (TMorv_GridImage* cell : column) delete cell;
  Cells.clear();
  for (Tqel_TabButton* b : TabButtons) delete b;
  TabButtons.clear();
  if (FScrollBar) {
    Tqel_GrBasic* parts[] = {&FScrollBar->UpButton(), &FScrollBar->DownButton(),
                             &FScrollBar->Thumb()};
    const bool ownsParts = parts[0]->Parent == FScrollBar;
    delete FScrollBar;
    if (!ownsParts)
      for (Tqel_GrBasic* p : parts) delete p;
    FScrollBar = nullptr;
  }
}

void TMorv_Grid::BuildCells() {
  Cells.assign(Columns, {});
  for (int32_t c = 0; c < Columns; ++c)
    for (int32_t r = 0; r < Rows; ++r) {
      auto* cell = new TMorv_GridImage(this, c, r);
      cell->SetBounds(SatAdd(Left, kCellPitch * c + 4), SatAdd(Top, kCellPitch * r + 4), kCellSize,
                      kCellSize);
      cell->OnDrop = [this](Tqel_Image* source, Tqel_HoverTarget* target) {
        CellDropped(source, target);
      };
      Cells[static_cast<size_t>(c)].push_back(cell);
    }
}

void TMorv_Grid::BuildStandardLayout(uint8_t mode) {
  ClearLayout();
  Mode = mode;
  Tqel_GrBasic* window = Parent;
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t i = 0; i < kStandardTabs; ++i) {
    auto* tab = new Tqel_TabButton(window);
    tab->SetBounds(SatAdd(Left, 50 * i), SatAdd(Top, -20), 56, 20);
    tab->ClickTag = i;
    tab->Visible = Visible;
    tab->Picture = UiPicIndex("tab00" + std::to_string(i + 1) + (simplified ? "s" : ""));
    tab->OnPress = [this] { SelectTab(); };
    TabButtons.push_back(tab);
  }
  TabButtons[0]->SetDown(true);
  ClickTag = 0;
  Rows = 4;
  Columns = 5;
  TabCount = kStandardTabs;
  BuildCells();
  AttachScrollBar(TRect{205, 0, 27, 168}, "scr001", TRect{209, 5, 18, 20}, "scr002",
                  TRect{209, 144, 18, 20}, "scr003", TRect{206, 28, 24, 20}, 120, 4);
  FScrollBar->SetTrackPic("");
  FScrollBar->SetBackgroundPic("vscrBG1");
  FScrollBar->TrackWidth = 26;
  FScrollBar->BackgroundPicHeight = 112;
  ScrollRows.assign(kStandardTabs, 0);
  TabLists.assign(kStandardTabs, {});
  ByKind = true;
}

void TMorv_Grid::AttachScrollBar(const TRect& bar, const std::string& upPic, const TRect& up,
                                 const std::string& downPic, const TRect& down,
                                 const std::string& thumbPic, const TRect& thumb,
                                 uint8_t thumbHighestOffset, uint8_t visibleRows) {
  // The rects carry (x, y, width, height) in their four fields.
  const auto clip = [](int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
  };
  FScrollBar = new TMorv_ScrollBar(Parent);
  FScrollBar->Visible = Visible;
  FScrollBar->SetBounds(SatAdd(Left, bar.Left), SatAdd(Top, bar.Top), bar.Right, bar.Bottom);
  FScrollBar->SetUpButtonPic(upPic);
  FScrollBar->SetUpButtonBounds(clip(int64_t{Left} + up.Left), clip(int64_t{Top} + up.Top),
                                clip(up.Right), clip(up.Bottom));
  FScrollBar->SetDownButtonPic(downPic);
  FScrollBar->SetDownButtonBounds(clip(int64_t{Left} + down.Left), clip(int64_t{Top} + down.Top),
                                  clip(down.Right), clip(down.Bottom));
  FScrollBar->SetThumbPic(thumbPic);
  FScrollBar->SetThumbBounds(clip(int64_t{Left} + thumb.Left), clip(int64_t{Top} + thumb.Top),
                             clip(thumb.Right), clip(thumb.Bottom));
  FScrollBar->Thumb().MaxPos = SatAdd(Top, thumbHighestOffset);
  FScrollBar->VisibleRows = visibleRows;
  FScrollBar->UpButton().Visible = Visible;
  FScrollBar->DownButton().Visible = Visible;
}

void TMorv_Grid::Setup(uint8_t rows, uint8_t columns, uint8_t tabCount, uint8_t mode) {
  if (rows == 0 && columns == 0) {
    BuildStandardLayout(mode == 0 ? 1 : mode);
    FillFromBags();
    return;
  }
  if (rows == 0 || columns == 0) return;
  ClearLayout();
  Mode = mode;
  Rows = rows;
  Columns = columns;
  TabCount = tabCount;
  ClickTag = 0;
  BuildCells();
  // One tab without buttons, as many empty records as columns.
  TabLists.assign(1, std::vector<TGridItem>(columns));
  ScrollRows.assign(rows, 0);
}

void TMorv_Grid::SetupStorageLayout() {
  BuildStandardLayout(1);
  FillFromStorage();
}

void TMorv_Grid::FillForInlay(uint8_t inlayMode) {
  BuildStandardLayout(1);
  FillFiltered(inlayMode);
}

void TMorv_Grid::FillFromBags() {
  for (int32_t b = 1; b <= kStandardTabs; ++b) {
    std::vector<TGridItem>& list = TabLists[static_cast<size_t>(b - 1)];
    list.clear();
    if (!qel_GridItemSource) continue;
    for (const TGridSourceEntry& e : qel_GridItemSource->BagEntries(b))
      list.push_back(
          TGridItem{e.ItemCode, e.Value, e.Grade, e.State, CellStateOf(e.State), 1, Mode});
  }
  UpdateBarCount(ClickTag);
}

void TMorv_Grid::FillFromStorage() {
  for (int32_t k = 1; k <= kStandardTabs; ++k) {
    std::vector<TGridItem>& list = TabLists[static_cast<size_t>(k - 1)];
    list.clear();
    if (!qel_ChildItemSource) continue;
    const std::vector<TGridSourceEntry> entries = qel_ChildItemSource->ChildItemList(k);
    const size_t n = static_cast<size_t>(std::count_if(
        entries.begin(), entries.end(), [](const auto& e) { return e.ItemCode != 0; }));
    list.assign(n, TGridItem{});
    size_t to = 0;
    for (size_t i = 0; i < n && i < entries.size(); ++i) {
      const TGridSourceEntry& e = entries[i];
      if (e.State != 0 && e.State != 0x80) continue;
      list[to++] = TGridItem{e.ItemCode, e.Value, e.Grade, e.State, 1, 1, Mode};
    }
  }
  UpdateBarCount(ClickTag);
}

void TMorv_Grid::FillFiltered(uint8_t m) {
  const auto passes = [m](int bag, uint16_t code) {
    int level = 0;
    switch (bag) {
      case 1:
      case 2:
        if (m == 1) return GetItemSpecialClass(code) == 1;
        if (m == 2) return GetItemSpecialClass(code) == 2;
        if (m == 3) return GetItemEnhancement(code, level);
        return false;
      case 3:
        return m == 2 && (code == 37297 || code == 37298 || code == 37305);
      case 4:
        if (m == 1) return code >= 61901 && code <= 61921;
        if (m == 3) return GetItemSpecialClass(code) == 4;
        if (m == 4) return GetItemSpecialClass(code) == 4 || GetItemSpecialClass(code) == 5;
        return false;
      default:
        return false;
    }
  };
  for (int32_t b = 1; b <= kStandardTabs; ++b) {
    std::vector<TGridItem>& list = TabLists[static_cast<size_t>(b - 1)];
    list.clear();
    if (!qel_GridItemSource) continue;
    for (const TGridSourceEntry& e : qel_GridItemSource->BagEntries(b))
      if (passes(b, e.ItemCode))
        list.push_back(
            TGridItem{e.ItemCode, e.Value, e.Grade, e.State, CellStateOf(e.State), 1, Mode});
  }
  UpdateBarCount(ClickTag);
}

void TMorv_Grid::UpdateBarCount(int32_t tab) {
  if (!FScrollBar || Columns == 0 || tab < 0 || tab >= TabListCount()) return;
  const int64_t n = static_cast<int64_t>(TabLists[static_cast<size_t>(tab)].size());
  FScrollBar->SetItemCount(static_cast<int32_t>(n / Columns + 4));
}

bool TMorv_Grid::PutInFirstFree(uint16_t code, uint16_t value, uint8_t grade, uint8_t state,
                                uint8_t movable, int32_t tab) {
  if (tab < 0 || tab >= TabListCount()) return false;
  for (TGridItem& r : TabLists[static_cast<size_t>(tab)]) {
    if (r.ItemCode != 0) continue;
    r.ItemCode = code;
    r.Value = value;
    r.Grade = grade;
    r.State = state;
    r.CellState = 1;
    r.Movable = movable;
    if (tab == ClickTag) UpdateBarCount(tab);
    return true;
  }
  return false;
}

void TMorv_Grid::PutItem(int32_t tab, uint16_t code, uint16_t value, uint8_t grade, uint8_t state) {
  if (tab < 1 || tab > TabListCount()) return;
  std::vector<TGridItem>& list = TabLists[static_cast<size_t>(tab - 1)];
  const TGridItem item{code, value, grade, state, CellStateOf(state), 1, Mode};
  const auto empty =
      std::find_if(list.begin(), list.end(), [](const TGridItem& r) { return r.ItemCode == 0; });
  if (empty != list.end())
    *empty = item;
  else
    list.push_back(item);
  UpdateBarCount(tab - 1);
}

void TMorv_Grid::AppendItem(int32_t tab, uint16_t code, uint16_t value, uint8_t grade,
                            uint8_t movable) {
  if (tab < 1 || tab > TabListCount()) return;
  if (PutInFirstFree(code, value, grade, 0, 1, tab - 1)) return;
  TabLists[static_cast<size_t>(tab - 1)].push_back(
      TGridItem{code, value, grade, 0, 1, movable, Mode});
  if (tab - 1 == ClickTag) UpdateBarCount(tab - 1);
}

void TMorv_Grid::SetItemAt(uint16_t code, uint16_t value, uint8_t grade, uint8_t state,
                           uint8_t movable, int32_t position, bool atPosition) {
  const int32_t tab = ClickTag;
  if (tab < 0 || tab >= TabListCount() || position < 0) return;
  if (!atPosition && PutInFirstFree(code, value, grade, state, movable, tab)) return;
  std::vector<TGridItem>& list = TabLists[static_cast<size_t>(tab)];
  if (static_cast<size_t>(position) >= list.size()) {
    list.push_back(TGridItem{code, value, grade, state, 1, movable, Mode});
    UpdateBarCount(tab);
    return;
  }
  TGridItem& r = list[static_cast<size_t>(position)];
  r.ItemCode = code;
  r.Value = value;
  r.Grade = grade;
  r.State = state;
  r.CellState = 1;
  r.Movable = movable;
}

void TMorv_Grid::AddItemByKind(uint16_t code, uint16_t value, uint8_t grade, uint8_t /*state*/,
                               uint8_t movable) {
  const int32_t tab = TabOfItem(code);
  if (tab > 0) AppendItem(tab, code, value, grade, movable);
}

void TMorv_Grid::RemoveItem(uint16_t code, uint16_t value, int32_t position, int32_t tab,
                            uint8_t grade) {
  if (tab < 1 || tab > TabListCount()) return;
  std::vector<TGridItem>& list = TabLists[static_cast<size_t>(tab - 1)];
  for (size_t i = 0; i < list.size(); ++i) {
    if (position >= 0 && i != static_cast<size_t>(position)) continue;
    TGridItem& r = list[i];
    if (r.ItemCode != code || r.Value != value || r.Grade != grade) continue;
    r.ItemCode = 0;
    r.Value = 0;
    r.Grade = 0;
    r.CellState = 0;
    r.Movable = 0;
    return;
  }
}

void TMorv_Grid::RemoveItemByKind(uint16_t code, uint16_t value, int32_t count, uint8_t grade) {
  if (GetItemIndex(code) > 30000) return;
  const int32_t tab = TabOfItem(code);
  for (int32_t n = 0; n < count && tab > 0; ++n) {
    TGridItem* hit = nullptr;
    for (TGridItem& r : TabLists[static_cast<size_t>(tab - 1)])
      if (r.ItemCode != 0 && r.ItemCode == code && r.Value == value && r.Grade == grade) {
        hit = &r;
        break;
      }
    if (!hit) return;
    RemoveItem(code, value,
               static_cast<int32_t>(hit - TabLists[static_cast<size_t>(tab - 1)].data()), tab,
               grade);
  }
}

void TMorv_Grid::MoveTabItemsTo(int32_t tab, TMorv_Grid& target) {
  if (tab < 1 || tab > TabListCount() || &target == this) return;
  const size_t n = TabLists[static_cast<size_t>(tab - 1)].size();
  for (size_t i = 0; i < n; ++i) {
    const TGridItem r = TabLists[static_cast<size_t>(tab - 1)][i];
    if (r.ItemCode == 0) continue;
    RemoveItem(r.ItemCode, r.Value, static_cast<int32_t>(i), tab, r.Grade);
    target.AddItemByKind(r.ItemCode, r.Value, r.Grade, r.State, 1);
  }
}

void TMorv_Grid::SelectTab() {
  const int32_t chosen = Parent ? Parent->ClickTag : ClickTag;
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    const bool down = static_cast<int32_t>(i) == chosen;
    TabButtons[i]->SetDown(down);
    if (down) ClickTag = chosen;
  }
  if (!FScrollBar) return;
  FScrollBar->Position = 0;
  FScrollBar->ScrollToTop();
  UpdateBarCount(ClickTag);
  if (ClickTag >= 0 && static_cast<size_t>(ClickTag) < ScrollRows.size())
    ScrollDownRows(
        static_cast<uint8_t>(std::clamp(ScrollRows[static_cast<size_t>(ClickTag)], 0, 255)));
}

void TMorv_Grid::ScrollDownRows(uint8_t n) {
  if (!FScrollBar) return;
  for (uint8_t i = 0; i < n; ++i) FScrollBar->StepDown();
}

void TMorv_Grid::SortItems() {
  for (std::vector<TGridItem>& list : TabLists)
    for (size_t j = 0; j < list.size(); ++j)
      for (size_t k = j + 1; k < list.size(); ++k) {
        const TGridItem& a = list[j];
        const TGridItem& b = list[k];
        if (a.ItemCode == 0 || a.State == 17 || (b.ItemCode != 0 && b.ItemCode < a.ItemCode))
          std::swap(list[j], list[k]);
      }
}

void TMorv_Grid::Paint() {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  if (BackgroundPic >= 0) DrawUiPic(BackgroundPic, SatAdd(o.X, Left), SatAdd(o.Y, Top), true);
  if (!FScrollBar) return;
  if (ClickTag >= 0 && static_cast<size_t>(ClickTag) < ScrollRows.size())
    ScrollRows[static_cast<size_t>(ClickTag)] = FScrollBar->Position;
  FScrollBar->Paint();
}

void TMorv_Grid::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // Painted again on top of its neighbours, which it overlaps by 6 pixels.
  if (ClickTag >= 0 && static_cast<size_t>(ClickTag) < TabButtons.size())
    TabButtons[static_cast<size_t>(ClickTag)]->PaintAndHitTest(handler);
  for (auto& column : Cells)
    for (TMorv_GridImage* cell : column) cell->PaintAndHitTest(handler);
}

bool TMorv_Grid::Ask(const TAcceptEvent& e, uint16_t code, int32_t tab) const {
  return !e || e(code, tab);
}

bool TMorv_Grid::Ask(const TDropEvent& e, uint16_t code, uint16_t value, const std::string& caption,
                     int32_t index, uint8_t swap, uint8_t grade) {
  return !e || e(code, value, caption, index, swap, grade);
}

void TMorv_Grid::CellDropped(Tqel_Image* sourceCell, Tqel_HoverTarget* underMouse) {
  auto* from = dynamic_cast<TMorv_GridImage*>(sourceCell);
  if (!from || Locked) return;
  TMorv_Grid& s = from->Grid();
  if (&s != this) return;
  if (!underMouse || !underMouse->IsWidget()) return;
  auto* to = dynamic_cast<TMorv_GridImage*>(static_cast<Tqel_GrBasic*>(underMouse));
  if (!to || &to->Grid() == &s) return;
  TMorv_Grid& t = to->Grid();
  if (s.ByKind && t.ByKind && s.CurrentTab() != t.CurrentTab()) return;

  const int32_t si = from->RecordIndex();
  TGridItem* src = s.Record(s.CurrentTab(), si);
  if (!src || src->Movable == 0 || src->OwnerMode == t.Mode) return;
  const TGridItem moved = *src;
  const int32_t ti = to->RecordIndex();

  if (to->DragDisabled) {
    if (!t.Ask(t.OnAccept, moved.ItemCode, t.CurrentTab()) ||
        !Ask(t.OnDropIn, moved.ItemCode, moved.Value, s.Caption, ti, 0, moved.Grade) ||
        !Ask(t.OnDropSource, moved.ItemCode, moved.Value, t.Caption, si, 0, moved.Grade))
      return;
    if (t.ByKind)
      t.AddItemByKind(moved.ItemCode, moved.Value, moved.Grade, moved.State, 1);
    else
      t.SetItemAt(moved.ItemCode, moved.Value, moved.Grade, moved.State, 1, ti, false);
    // The owner events may have changed the source list: find it again.
    if (TGridItem* r = s.Record(s.CurrentTab(), si)) *r = TGridItem{0, 0, 0, 0, 3, 0, r->OwnerMode};
    return;
  }

  const TGridItem* dst = t.Record(t.CurrentTab(), ti);
  if (t.Locked || t.NoSwap || !dst || dst->Movable == 0) return;
  const TGridItem former = *dst;
  if (!t.Ask(t.OnAccept, moved.ItemCode, t.CurrentTab()) ||
      !Ask(t.OnSwapOut, former.ItemCode, former.Value, std::string(), ti, 1, former.Grade) ||
      !Ask(t.OnDropIn, moved.ItemCode, moved.Value, s.Caption, ti, 1, moved.Grade) ||
      !Ask(t.OnDropSource, moved.ItemCode, moved.Value, t.Caption, si, 0, moved.Grade))
    return;
  if (t.ByKind) {
    // The item goes to the target by kind and leaves the source as a drop on
    // an empty cell would, so it never shows in both grids.
    t.AddItemByKind(moved.ItemCode, moved.Value, moved.Grade, moved.State, 1);
    if (TGridItem* r = s.Record(s.CurrentTab(), si)) *r = TGridItem{0, 0, 0, 0, 3, 0, r->OwnerMode};
    return;
  }
  t.SetItemAt(moved.ItemCode, moved.Value, moved.Grade, moved.State, 1, ti, true);
  if (s.ByKind) {
    s.AddItemByKind(former.ItemCode, former.Value, former.Grade, former.State, 1);
    if (TGridItem* r = s.Record(s.CurrentTab(), si)) *r = TGridItem{};
  } else if (TGridItem* r = s.Record(s.CurrentTab(), si)) {
    *r = TGridItem{former.ItemCode, former.Value, former.Grade, former.State, 1, 1, r->OwnerMode};
  }
}
