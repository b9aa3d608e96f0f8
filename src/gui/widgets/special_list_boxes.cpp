#include "gui/widgets/special_list_boxes.h"

#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"

namespace {

constexpr uint16_t kBoxRed = 0xF800, kBoxGreen = 0x07E0, kBoxWhite = 0xFFFF;
constexpr uint16_t kBoxSelectedText = 0xFFE0, kBoxSelectedBack = 0x001F;
constexpr int32_t kBoxRowTop = 10, kPalettePageLines = 10, kHomePaletteNamedLines = 22;
constexpr int32_t kRecipePopupX = 25, kRecipePopupY = 25;

void BoxText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap, int32_t height,
             const std::string& text, bool keyed) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, back, wrap, height, text, *qel_BackSurface, keyed);
}

bool InBoxArea(int32_t x, int32_t y, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

int64_t TextBytes(const std::string& s, int32_t cell) {
  return static_cast<int64_t>(s.size()) * cell;
}

// The first line of a page of n lines; a negative page shows the first.
int64_t PageStart(int32_t page, int32_t n) {
  return page < 0 ? 0 : static_cast<int64_t>(page) * n;
}

bool HasLine(const Tqel_ListBox& box, int64_t i) {
  return i >= 0 && i < static_cast<int64_t>(box.Lines.size());
}

const std::string& BoxLine(const Tqel_ListBox& box, int64_t i) {
  return box.Lines[static_cast<size_t>(i)];
}

// The palettes: ten lines a page at the box's left, the selected line's
// object picked every frame while the window's pick state is below 2.
void PalettePaint(Tqel_ListBox& box, TPaletteWindow* owner, Tqel_MenuHandler& handler,
                  bool namedLinesOnly) {
  if (!box.Visible) return;
  const TPoint o = box.ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + box.Left, y0 = static_cast<int64_t>(o.Y) + box.Top;
  const int64_t first = PageStart(owner ? owner->ListPage() : 0, kPalettePageLines);
  for (int32_t r = 0; r < kPalettePageLines; ++r) {
    const int64_t i = first + r;
    if (!HasLine(box, i)) break;
    if (r == box.Selected) continue;
    const int64_t top = y0 + static_cast<int64_t>(r) * box.LineHeight + kBoxRowTop;
    const bool hovered =
        InBoxArea(handler.MouseX, handler.MouseY, x0, top,
                  x0 + TextBytes(BoxLine(box, i), box.CellWidth), top + box.LineHeight);
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), hovered ? kBoxGreen : kBoxRed, 0, box.Width,
            box.LineHeight, BoxLine(box, i), true);
  }
  const int64_t selected = first + box.Selected;
  if (box.Selected >= 0 && HasLine(box, selected)) {
    if (owner && owner->PickState() < 2) owner->PickObject(static_cast<int32_t>(selected));
    const int64_t top = y0 + static_cast<int64_t>(box.Selected) * box.LineHeight + kBoxRowTop;
    const std::string& text = namedLinesOnly && selected >= kHomePaletteNamedLines
                                  ? std::string()
                                  : BoxLine(box, selected);
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), kBoxSelectedText, kBoxSelectedBack, box.Width,
            box.LineHeight, text, false);
  }
  if (InBoxArea(handler.MouseX, handler.MouseY, x0, y0 + kBoxRowTop, x0 + box.Width,
                y0 + box.Height + kBoxRowTop))
    handler.Hovered = &box;
}

// Rows whose area runs from the box's left to `extra` + the shown line's
// bytes; the row hit, or -1.
int32_t PageRowAt(const Tqel_ListBox& box, int64_t first, int32_t rows, int32_t startOffset,
                  int32_t extra, int32_t x, int32_t y) {
  const TPoint o = box.ParentOrigin();
  const int64_t left = static_cast<int64_t>(o.X) + box.Left;
  const int64_t y0 = static_cast<int64_t>(o.Y) + box.Top;
  for (int32_t r = 0; r < rows; ++r) {
    const int64_t i = first + r;
    if (!HasLine(box, i)) break;
    const int64_t top = y0 + static_cast<int64_t>(r) * box.LineHeight + kBoxRowTop;
    if (InBoxArea(x, y, left + startOffset, top,
                  left + extra + TextBytes(BoxLine(box, i), box.CellWidth), top + box.LineHeight))
      return r;
  }
  return -1;
}

void PalettePress(Tqel_ListBox& box, TPaletteWindow* owner, int32_t x, int32_t y) {
  const int64_t first = PageStart(owner ? owner->ListPage() : 0, kPalettePageLines);
  const int32_t r = PageRowAt(box, first, kPalettePageLines, 0, 20, x, y);
  if (r >= 0) {
    box.Selected = r;
    if (owner) owner->SetPickState(0);
  }
  if (box.OnSelect) box.OnSelect(box.Selected);
}

// The storages: a header over ten lines a page in white, the hovered one
// green; the box never takes the hover.
void StoragePaint(Tqel_ListBox& box, TPagedListWindow* owner, Tqel_MenuHandler& handler) {
  if (!box.Visible) return;
  const TPoint o = box.ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + box.Left, y0 = static_cast<int64_t>(o.Y) + box.Top;
  static const std::string header = plat::Utf8ToGbk("物品名称        全部数量       剩余数量");
  BoxText(SatAdd(x0, 0), SatAdd(y0, box.LineHeight, -30), kBoxSelectedText, 0, box.Width,
          box.LineHeight, header, true);
  const int64_t first = PageStart(owner ? owner->ListPage() : 0, kPalettePageLines);
  for (int32_t r = 0; r < kPalettePageLines; ++r) {
    const int64_t i = first + r;
    if (!HasLine(box, i)) break;
    const int64_t top = y0 + static_cast<int64_t>(r) * box.LineHeight + kBoxRowTop;
    const bool hovered =
        InBoxArea(handler.MouseX, handler.MouseY, x0, top,
                  x0 + TextBytes(BoxLine(box, i), box.CellWidth), top + box.LineHeight);
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), hovered ? kBoxGreen : kBoxWhite, 0, box.Width,
            box.LineHeight, BoxLine(box, i), true);
  }
}

}  // namespace

// ---------------------------------------------------------------- mailbox

TPelk_ListBox::TPelk_ListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetBounds(0, 0, 20, 20);
  SetFontType(0);
}

void TPelk_ListBox::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  FontCellSize(type, CellWidth, LineHeight);
}

void TPelk_ListBox::Clear() {
  Texts.clear();
  CheckMarks.clear();
  Selection = -1;
}

void TPelk_ListBox::AddItem(const std::string& text) {
  Texts.push_back(text);
  if (!AutoSize) return;
  SetHeight(SatAdd(Height, LineHeight, 5));
  const int64_t textWidth = TextBytes(text, CellWidth) + 16;
  if (textWidth > Width) SetWidth(SatAdd(textWidth, 0));
}

void TPelk_ListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The client origin, as the presses use: the lines stay where they are
  // pressed in a window with a frame.
  const TPoint o = ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + Left, y0 = static_cast<int64_t>(o.Y) + Top;
  static const std::string marked = "X", unmarked = "_";
  for (int32_t r = 0; r < PageLines; ++r) {
    const int64_t i = static_cast<int64_t>(FirstLine) + r;
    if (i < 0 || i >= static_cast<int64_t>(Texts.size())) break;
    const auto y = SatAdd(y0, static_cast<int64_t>(r) * LineHeight, kBoxRowTop);
    const std::string& text = Texts[static_cast<size_t>(i)];
    if (i == Selection)
      BoxText(SatAdd(x0, 20), y, kBoxSelectedText, kBoxSelectedBack, Width, LineHeight, text,
              false);
    else
      BoxText(SatAdd(x0, 20), y, kBoxRed, 0, Width, LineHeight, text, true);
    const bool isMarked =
        static_cast<size_t>(i) < CheckMarks.size() && CheckMarks[static_cast<size_t>(i)] != "0";
    BoxText(SatAdd(x0, 5), y, kBoxRed, 0, Width, LineHeight, isMarked ? marked : unmarked, true);
  }
  HitTestSelf(handler);
}

void TPelk_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  const TPoint o = ParentOrigin();
  const int64_t left = static_cast<int64_t>(o.X) + Left, y0 = static_cast<int64_t>(o.Y) + Top;
  for (int32_t r = 0; r < PageLines; ++r) {
    const int64_t i = static_cast<int64_t>(FirstLine) + r;
    if (i < 0 || i >= static_cast<int64_t>(Texts.size())) break;
    const int64_t top = y0 + static_cast<int64_t>(r) * LineHeight + kBoxRowTop;
    const int64_t bottom = top + LineHeight;
    // The first 20 pixels of the text take no press.
    if (InBoxArea(x, y, left + 40, top,
                  left + 20 + TextBytes(Texts[static_cast<size_t>(i)], CellWidth), bottom)) {
      Selection = static_cast<int32_t>(i);
      if (qel_MsgSender) qel_MsgSender->SendCode58(static_cast<uint8_t>(i));
      return;
    }
    if (InBoxArea(x, y, left, top, left + 20, bottom)) {
      Selection = static_cast<int32_t>(i);
      if (CheckMarks.size() <= static_cast<size_t>(i))
        CheckMarks.resize(static_cast<size_t>(i) + 1, "0");
      std::string& mark = CheckMarks[static_cast<size_t>(i)];
      const char next = mark == "1" ? '0' : '1';
      mark.assign(1, next);
      return;
    }
  }
}

// ---------------------------------------------------------------- recipes

void TPelk_ListBox3::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TWindowListBox::SetBounds(left, top, width, height);
  HoverIndex = -1;
}

void TPelk_ListBox3::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + Left + 10, y0 = static_cast<int64_t>(o.Y) + Top;
  const int64_t first = PageStart(Owner ? Owner->RecipePage() : 0, kPageLines);
  bool anyHovered = false;
  for (int32_t r = 0; r < kPageLines; ++r) {
    const int64_t i = first + r;
    if (!HasLine(*this, i)) break;
    const int64_t top = y0 + static_cast<int64_t>(r) * LineHeight + kBoxRowTop;
    const bool hovered = InBoxArea(handler.MouseX, handler.MouseY, x0, top,
                                   x0 + TextBytes(BoxLine(*this, i), CellWidth), top + LineHeight);
    if (hovered) {
      anyHovered = true;
      if (i != HoverIndex && Owner && qel_ItemInfoPopup)
        qel_ItemInfoPopup->ShowItemInfo(Owner->RecipeItemNo(static_cast<int32_t>(i)), 0,
                                        Owner->RecipeItemByte(static_cast<int32_t>(i)),
                                        kRecipePopupX, kRecipePopupY, -1);
      HoverIndex = static_cast<int16_t>(i);
    }
    if (r == Selected) continue;
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), hovered ? kBoxGreen : kBoxRed, 0, Width, LineHeight,
            BoxLine(*this, i), true);
  }
  // Leaving the lines hides the description this list showed (and no other).
  if (!anyHovered && HoverIndex != -1) {
    if (qel_ItemInfoPopup) qel_ItemInfoPopup->HideItemInfo();
    HoverIndex = -1;
  }
  const int64_t selected = first + Selected;
  if (Selected >= 0 && HasLine(*this, selected)) {
    const uint16_t itemNo = Owner ? Owner->RecipeItemNo(static_cast<int32_t>(selected)) : 0;
    if (Owner && selected != Owner->SelectedRecipe())
      Owner->ShowRecipe(static_cast<int32_t>(selected), itemNo);
    const int64_t top = y0 + static_cast<int64_t>(Selected) * LineHeight + kBoxRowTop;
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), kBoxSelectedText, kBoxSelectedBack, Width, LineHeight,
            BoxLine(*this, selected), false);
    if (qel_ItemPicDB && qel_BackSurface)
      qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, SatAdd(o.X, Left, 140), SatAdd(y0, 0),
                                     itemNo);
  }
  if (InBoxArea(handler.MouseX, handler.MouseY, x0, y0, x0 + Width, y0 + Height))
    handler.Hovered = this;
}

void TPelk_ListBox3::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int64_t first = PageStart(Owner ? Owner->RecipePage() : 0, kPageLines);
  const int32_t r = PageRowAt(*this, first, kPageLines, 10, 26, x, y);
  if (r >= 0)
    Selected = r;
  else if (HoverIndex != -1)
    Selected = static_cast<int32_t>(HoverIndex - first);
  if (OnSelect) OnSelect(Selected);
}

// -------------------------------------------------------------- materials

void TPelk_ListBox4::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + Left + 10, y0 = static_cast<int64_t>(o.Y) + Top;
  for (size_t i = 0; i < Lines.size(); ++i)
    BoxText(SatAdd(x0, 0), SatAdd(y0, static_cast<int64_t>(i) * LineHeight, kBoxRowTop), kBoxWhite,
            0, SatAdd(Width, 16), LineHeight, Lines[i], true);
  if (InBoxArea(handler.MouseX, handler.MouseY, x0, y0, x0 + Width, y0 + Height))
    handler.Hovered = this;
}

// --------------------------------------------------------------- palettes

void TPelk_ListBox5::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PalettePaint(*this, Palette, handler, false);
}

void TPelk_ListBox5::MouseDown(TShiftState, int32_t x, int32_t y) {
  PalettePress(*this, Palette, x, y);
}

void TDOSK_ListBox5::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PalettePaint(*this, Palette, handler, true);
}

void TDOSK_ListBox5::MouseDown(TShiftState, int32_t x, int32_t y) {
  PalettePress(*this, Palette, x, y);
}

// --------------------------------------------------------------- storages

void TPelk_ListBox6::PaintAndHitTest(Tqel_MenuHandler& handler) {
  StoragePaint(*this, Store, handler);
}

void TDOSK_ListBox6::PaintAndHitTest(Tqel_MenuHandler& handler) {
  StoragePaint(*this, Pages, handler);
}

void TDOSK_ListBox3::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int64_t first = PageStart(Pages ? Pages->ListPage() : 0, kPalettePageLines);
  const int32_t r = PageRowAt(*this, first, kPalettePageLines, 10, 3, x, y);
  if (r >= 0) Selected = r;
  if (OnSelect) OnSelect(Selected);
}

// --------------------------------------------------------------- box menu

void TPelk_ListBox7::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ParentOrigin();
  const int64_t x0 = static_cast<int64_t>(o.X) + Left, y0 = static_cast<int64_t>(o.Y) + Top;
  for (size_t i = 0; i < Lines.size(); ++i) {
    const int64_t top = y0 + static_cast<int64_t>(i) * LineHeight + kBoxRowTop;
    if (static_cast<int32_t>(i) == Selected) {
      BoxText(SatAdd(x0, 0), SatAdd(top, 0), kBoxSelectedText, kBoxSelectedBack, Width, LineHeight,
              Lines[i], false);
      continue;
    }
    const bool hovered = InBoxArea(handler.MouseX, handler.MouseY, x0, top,
                                   x0 + TextBytes(Lines[i], CellWidth), top + LineHeight);
    BoxText(SatAdd(x0, 0), SatAdd(top, 0), hovered ? kBoxGreen : kBoxRed, 0, Width, LineHeight,
            Lines[i], true);
  }
  if (InBoxArea(handler.MouseX, handler.MouseY, x0, y0 + kBoxRowTop, x0 + Width,
                y0 + Height + kBoxRowTop))
    handler.Hovered = this;
}

void TPelk_ListBox7::MouseDown(TShiftState, int32_t x, int32_t y) {
  const auto rows = static_cast<int32_t>(std::min<size_t>(Lines.size(), INT32_MAX));
  const int32_t r = PageRowAt(*this, 0, rows, 0, 20, x, y);
  if (r >= 0) Selected = r;
  if (r == 0 && Menu) Menu->OpenBankBag();
  if (r == 1 && qel_MsgSender)
    qel_MsgSender->SendCode147(10, 0, std::string(1, Menu && Menu->BoxFlag() ? '\x01' : '\x00'));
  if (OnSelect) OnSelect(Selected);
  // The menu goes after any press; nothing of this box is touched after.
  if (Menu) Menu->CloseMenu();
}
