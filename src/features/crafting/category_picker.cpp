#include "features/crafting/category_picker.h"

#include <initializer_list>

#include "features/crafting/recipe_form.h"
#include "foundation/tables/item_tables.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "world/crafting_service.h"
#include "world/role/role.h"

TPelk_ComChooseForm1* qel_ComChooseForm1 = nullptr;

namespace {

// The picker's picture is 180 x 130.
constexpr int32_t kPickerWidth = 180, kPickerHeight = 130;

struct TCategoryLine {
  const char* Name;  // UTF-8; none for a word of the accessory word table
  uint8_t Code;
  int Word = 0;  // that word's position in AccessoryKindNames
};
using ToolRange = std::pair<uint16_t, uint16_t>;
struct TCategorySet {
  std::initializer_list<ToolRange> Tools;
  std::initializer_list<TCategoryLine> Lines;
  uint8_t Row;            // the row of the category codes it shows
  bool WeaponKind;        // sets the own character's work-tool kind to 8
};
// The accessory lines are the two words of the foundation's accessory word
// table (ring, then necklace).
const TCategorySet kCategorySets[6] = {
    {{{41002, 41002}, {45236, 45238}, {45291, 45293}, {45343, 45345}},
     {{"刀", 11}, {"剑", 12}, {"杖", 13}, {"枪", 14}, {"鞭", 15}, {"搏击武器", 18}},
     0,
     true},
    {{{45006, 45006}, {45230, 45232}, {45285, 45287}, {45337, 45339}},
     {{"帽", 25}, {"衣", 27}, {"披风", 20}, {"护腕", 22}, {"鞋", 26}},
     1,
     false},
    {{{45245, 45247}, {45299, 45301}, {45351, 45353}}, {{nullptr, 23, 1}, {nullptr, 24, 2}}, 2, false},
    {{{45415, 45415}, {45435, 45435}},
     {{"帽", 107}, {"衣", 108}, {"披风", 109}, {"护腕", 110}, {"鞋", 111}},
     4,
     false},
    {{{45417, 45417}, {45437, 45437}},
     {{"刀", 101}, {"剑", 102}, {"杖", 103}, {"枪", 104}, {"鞭", 105}, {"搏击武器", 106}},
     3,
     true},
    {{{45420, 45420}, {45440, 45440}}, {{nullptr, 112, 1}, {nullptr, 113, 2}}, 5, false},
};

// The line's text in GBK.
std::string LineText(const TCategoryLine& line) {
  return line.Name ? plat::Utf8ToGbk(line.Name) : AccessoryKindNames.At(line.Word);
}

}  // namespace

TPelk_ComChooseForm1::TPelk_ComChooseForm1() : FTable(SharedRecipeTable()) {
  SetBounds(350, 150, kPickerWidth, kPickerHeight);
  Picture = UiPicIndex("ivt002");
  const bool simplified = IsSimplifiedChinese(false);
  FCategoryLabel = new Tqel_Label(this);
  FCategoryLabel->SetBounds(44, 51, 98, 18);
  FCategoryLabel->SetVisible(true);
  FCategoryList = new TPelk_ListBox2(this);
  FCategoryList->SetBounds(41, 72, 98, 100);
  FCategoryList->Picture = UiPicIndex("ivt006");
  FCategoryList->LineHeight = 18;
  FCategoryList->SetVisible(true);
  FCategoryList->SetEnabled(true);
  const auto button = [this](int32_t x, int32_t y, int32_t w, const std::string& pic) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, 20);
    b->Picture = UiPicIndex(pic);
    b->SetEnabled(true);
    b->SetVisible(true);
    return b;
  };
  FOkBtn = button(46, 93, 48, simplified ? "ivt003s" : "ivt003");
  FOkBtn->OnPress = [this] { Confirm(); };
  FCancelBtn = button(115, 93, 48, simplified ? "ivt004s" : "ivt004");
  FCancelBtn->OnPress = [this] { Cancel(); };
  FDropBtn = button(148, 50, 17, "ivt005");
  FDropBtn->OnPress = [this] { ToggleList(); };
  FillCategoryCodes();
  SetVisible(false);
}

TPelk_ComChooseForm1::~TPelk_ComChooseForm1() {
  if (qel_ComChooseForm1 == this) qel_ComChooseForm1 = nullptr;
}

void TPelk_ComChooseForm1::FillCategoryCodes() {
  for (auto& row : FCategoryCodes) row.fill(0);
  for (const TCategorySet& set : kCategorySets) {
    size_t i = 0;
    for (const TCategoryLine& line : set.Lines) FCategoryCodes[set.Row][i++] = line.Code;
  }
}

void TPelk_ComChooseForm1::OpenForTool(uint16_t tool) {
  FCategoryList->Clear();
  for (size_t k = 0; k < 6; ++k) {
    const TCategorySet& set = kCategorySets[k];
    bool found = false;
    for (const ToolRange& r : set.Tools) found = found || (tool >= r.first && tool <= r.second);
    if (!found) continue;
    for (const TCategoryLine& line : set.Lines) FCategoryList->AddItem(LineText(line));
    FKind = static_cast<uint8_t>(k);
    FCategory = set.Lines.begin()->Code;
    FCategoryLabel->SetCaption(LineText(*set.Lines.begin()));
    if (set.WeaponKind && qel_Role1) qel_Role1->FToolKind = 8;
    return;
  }
}

void TPelk_ComChooseForm1::ChooseLine(int32_t line) {
  if (line < 0 || line >= static_cast<int32_t>(FCategoryList->Lines.size()) || line >= 11) return;
  FCategory = FCategoryCodes[kCategorySets[FKind].Row][static_cast<size_t>(line)];
  FCategoryLabel->SetCaption(FCategoryList->Lines[static_cast<size_t>(line)]);
  FListOpen = 0;
}

void TPelk_ComChooseForm1::Confirm() {
  OpenRecipeWindow(FCategory);
  if (qel_ComChooseForm1 == this) qel_ComChooseForm1 = nullptr;
  DropWindow(this);
}

void TPelk_ComChooseForm1::Cancel() {
  FreeSharedRecipeTable();
  FListOpen = 0;
  if (qel_ComChooseForm1 == this) qel_ComChooseForm1 = nullptr;
  DropWindow(this);
  if (qel_Role1 && qel_Cursor) qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(qel_Cursor->ItemSlot));
  if (qel_Role1) qel_Role1->FToolKind = 0;
}

void TPelk_ComChooseForm1::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_ComChooseForm1::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (ToolUseFlag != 0 || !Visible) return;
  Paint();
  if (qel_CachePicDB && qel_CachePicDB->IsOpaqueAt(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TPelk_ListBox2::Paint() {
  const TPoint o = ParentOrigin();
  DrawUiPic(Picture, o.X + Left, o.Y + Top, true);
}

void TPelk_ListBox2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!qel_ComChooseForm1 || qel_ComChooseForm1->FListOpen == 0) return;
  Paint();
  const TPoint o = ParentOrigin();
  const int32_t x = o.X + Left + 20;
  const auto rowY = [&](int32_t i) { return o.Y + Top + 15 + i * LineHeight; };
  if (qel_Chinese && qel_BackSurface) {
    for (int32_t i = 0; i < static_cast<int32_t>(Lines.size()); ++i) {
      if (i == Selected) continue;
      const std::string& line = Lines[static_cast<size_t>(i)];
      const int32_t y = rowY(i);
      const bool hovered = handler.MouseX >= x &&
                           handler.MouseX < x + static_cast<int32_t>(line.size()) * CellWidth &&
                           handler.MouseY >= y && handler.MouseY < y + LineHeight;
      qel_Chinese->DrawText(x, y, 0, hovered ? 0x07E0 : 0xF800, hovered ? 0xF800 : 0, Width,
                            LineHeight, line, *qel_BackSurface, true);
    }
    if (Selected >= 0 && Selected < static_cast<int32_t>(Lines.size()))
      qel_Chinese->DrawText(x, rowY(Selected), 0, 0xFFE0, 0x001F, Width, LineHeight,
                            Lines[static_cast<size_t>(Selected)], *qel_BackSurface, false);
  }
  if (handler.MouseX >= x && handler.MouseX < x + Width && handler.MouseY >= o.Y + Top &&
      handler.MouseY < o.Y + Top + Height)
    handler.Hovered = this;
}

void TPelk_ListBox2::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_ListBox::MouseDown(shift, x, y);
  if (Selected >= 0 && qel_ComChooseForm1) qel_ComChooseForm1->ChooseLine(Selected);
}

TPelk_ComChooseForm1& OpenCategoryPicker(uint16_t tool) {
  if (!qel_ComChooseForm1) {
    qel_ComChooseForm1 = new TPelk_ComChooseForm1();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ComChooseForm1);
  }
  TPelk_ComChooseForm1& picker = *qel_ComChooseForm1;
  picker.OpenForTool(tool);
  if (qel_MenuHandler) qel_MenuHandler->QueueShow(&picker);
  return picker;
}
