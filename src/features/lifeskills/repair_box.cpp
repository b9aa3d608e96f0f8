#include "features/lifeskills/repair_box.h"

#include "features/growth/growth_widgets.h"
#include "features/lifeskills/life_skill_window_kit.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/number_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

Tdosk_RepairBox* dosk_RepairBox = nullptr;

namespace {

struct TBoxKind {
  uint16_t Item;
  int32_t Element;
  const char* Title;  // UTF-8
  size_t Colour;      // the box's entry of the box-name colours
};
// The sun, moon and star colours of the box names; the ice box takes the
// moon's. The values above 0xFFFE are the renderer's to fold.
const TBoxKind kBoxes[] = {
    {48030, 2101, "日 光 宝 盒", 0},    {48031, 2201, "月 光 宝 盒", 1},
    {48032, 2301, "星 光 宝 盒", 2},    {58536, 2101, "日 光 修 复 包", 0},
    {58537, 2201, "月 影 修 复 包", 1}, {58538, 2301, "星 河 修 复 包", 2},
    {48041, 2501, "冰 系 修 复 盒", 1},
};

// A name or yield text keeps at most 20 characters, as its record holds.
constexpr size_t kShortText = 20;

const TBoxKind* BoxKind(uint16_t item) {
  for (const TBoxKind& k : kBoxes)
    if (k.Item == item) return &k;
  return nullptr;
}

constexpr int32_t kRepairRowStep = 27;

void RepairText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk, int32_t lineHeight = 15) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, lineHeight, gbk, *qel_BackSurface, true);
}

}  // namespace

TRepairQuality RepairQuality(uint8_t c, uint8_t m) {
  const int32_t c5 = 5 * c;
  if (c == m) return {"极佳", 2047};
  if (c5 >= 4 * m) return {"佳", 2047};
  if (c5 >= 3 * m) return {"良好", 2016};
  if (c5 >= 2 * m) return {"普通", 65535};
  if (c5 >= m) return {"不佳", 65504};
  return {"快坏了", 63488};
}

int32_t RepairYield(uint8_t c, uint8_t m) {
  return m == 0 ? -1 : c * 100 / m;
}

int32_t RepairPageCount(int32_t n) {
  return n / 10 + 1 - (n >= 10 && n % 10 == 0 ? 1 : 0);
}

Tdosk_RepairBox::Tdosk_RepairBox() {
  SetBounds(90, 60, 640, 414);
  Picture = UiPicIndex("market02");
  FPanelPic = UiPicIndex("market04");
  FTickPic = UiPicIndex("seaf75");
  FCloseButton = GrowthButton(this, "cls002", 600, 20, 16, 16, [this] { CloseForm(); });
  FPrevButton = GrowthButton(this, "pad018", 400, 105, 17, 20, [this] { PrevPage(); });
  FNextButton = GrowthButton(this, "pad019", 400, 352, 17, 20, [this] { NextPage(); });
  FRepairButton = GrowthButton(this, "saf001", 475, 350, 56, 30, [this] { RepairClick(); });
  FEntries.assign(1, RepairEntry{});
  SetVisible(false);
}

Tdosk_RepairBox::~Tdosk_RepairBox() {
  if (dosk_RepairBox == this) dosk_RepairBox = nullptr;
}

void Tdosk_RepairBox::SetBox(uint16_t boxItem, uint8_t uses) {
  FBoxItem = boxItem;
  FUses = uses;
  const TBoxKind* k = BoxKind(boxItem);
  FElement = k ? k->Element : 0;
}

std::string Tdosk_RepairBox::Title() const {
  const TBoxKind* k = BoxKind(FBoxItem);
  return k ? plat::Utf8ToGbk(k->Title) : std::string();
}

int32_t Tdosk_RepairBox::TitleColour() const {
  const TBoxKind* k = BoxKind(FBoxItem);
  return k ? static_cast<int32_t>(BoxNameColours[k->Colour]) : 0xFFFF;
}

void Tdosk_RepairBox::CollectItems() {
  static constexpr int32_t kElements[] = {2101, 2102, 2201, 2202, 2301, 2302, 2501, 2502};
  bool known = false;
  for (int32_t e : kElements) known = known || e == FElement;
  if (!known) return;
  FEntries.assign(1, RepairEntry{});
  if (qel_Role1) {
    for (int bag = 1; bag <= 2; ++bag) {
      const int32_t code = FElement + (bag == 2 ? 1 : 0);
      const int32_t length = qel_Role1->FBagLength[bag];
      for (int32_t i = 0; i < length; ++i) {
        const BagEntry& b = qel_Role1->Bag(bag)[i];
        if (b.ItemCode == 0) continue;
        const ItemRecord& r = GetItemRecord(b.ItemCode);
        if (r.EffectCode3 != code) continue;
        const int32_t yield = RepairYield(b.Grade, r.StandardGrade);
        // An item without a maximum condition cannot be repaired.
        if (yield < 0) continue;
        RepairEntry e;
        e.ItemCode = static_cast<int16_t>(b.ItemCode);
        e.Value = b.Value;
        e.Condition = b.Grade;
        e.Name = r.Name.Text().substr(0, kShortText);
        e.Yield = (std::to_string(yield) + plat::Utf8ToGbk("％")).substr(0, kShortText);
        FEntries.push_back(e);
      }
    }
  }
  FEntryCount = static_cast<int32_t>(FEntries.size()) - 1;
  FPageCount = RepairPageCount(FEntryCount);
  FPage = 1;
  FillPageRows();
}

void Tdosk_RepairBox::FillPageRows() {
  FRowsShown.fill(RepairEntry{});
  FRowEntry.fill(0);
  const int32_t first = (FPage - 1) * kRows + 1;
  for (int32_t i = 0; i < kRows && first + i <= FEntryCount; ++i) {
    FRowsShown[static_cast<size_t>(i)] = FEntries[static_cast<size_t>(first + i)];
    FRowEntry[static_cast<size_t>(i)] = first + i;
  }
  FTickedCount = 0;
  for (const RepairEntry& e : FEntries) FTickedCount += e.Ticked != 0;
}

void Tdosk_RepairBox::PrevPage() {
  if (FPage > 1) --FPage;
  FillPageRows();
}

void Tdosk_RepairBox::NextPage() {
  if (FPage < FPageCount) ++FPage;
  FillPageRows();
}

void Tdosk_RepairBox::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kRows; ++i) {
    const int32_t top = Top + 100 + kRepairRowStep * i;
    if (x < Left + 100 || x >= Left + 390 || y < top || y >= top + kRepairRowStep) continue;
    const int32_t at = FRowEntry[static_cast<size_t>(i)];
    if (at == 0) return;
    RepairEntry& e = FEntries[static_cast<size_t>(at)];
    if (!e.Ticked) {
      if (FTickedCount + 1 > FUses) return TellPlayerUtf8("修复数量已达上限");
      if (RepairYield(e.Condition, GetItemRecord(static_cast<uint16_t>(e.ItemCode)).StandardGrade) >= 100)
        return TellPlayerUtf8("此物品良率完整,无须修复");
    }
    e.Ticked = e.Ticked ? 0 : 1;
    FillPageRows();
    return;
  }
  Tqel_Form::MouseDown(shift, x, y);
}

void Tdosk_RepairBox::RepairClick() {
  if (FTickedCount == 0) return;
  std::string body{static_cast<char>(155), static_cast<char>(29)};
  const auto word = [&body](uint16_t v) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>(v >> 8);
  };
  word(FBoxItem);
  word(0);
  body += static_cast<char>(FUses);
  for (size_t i = 1; i < FEntries.size(); ++i) {
    const RepairEntry& e = FEntries[i];
    if (!e.Ticked) continue;
    word(static_cast<uint16_t>(e.ItemCode));
    word(e.Value);
    body += static_cast<char>(e.Condition);
  }
  if (qel_Commute) qel_Commute->Send(body);
  CloseForm();
}

void Tdosk_RepairBox::CloseForm() {
  ReleaseLifeWindow(this, dosk_RepairBox);
}

void Tdosk_RepairBox::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FPanelPic, Left + 100, Top + 100, true);
  RepairText(Left + 95, Top + 80, 63488, plat::Utf8ToGbk("↓点选"), 12);
  RepairText(Left + 165, Top + 80, 63488, plat::Utf8ToGbk("物品"), 12);
  RepairText(Left + 288, Top + 80, 63488, plat::Utf8ToGbk("良率"), 12);
  RepairText(Left + 345, Top + 80, 63488, plat::Utf8ToGbk("状况"), 12);
}

void Tdosk_RepairBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const bool coffer = FBoxItem >= 48030 && FBoxItem <= 48032;
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + (coffer ? 250 : 210), Top + 40, 0, TitleColour(), 0, 300, 24,
                               Title(), *qel_BackSurface, true);
  RepairText(Left + 400, Top + 50, 2016, plat::Utf8ToGbk("剩余使用次数:") + std::to_string(FUses));
  if (FEntryCount > 0) {
    for (int32_t i = 0; i < kRows; ++i) {
      const int32_t at = FRowEntry[static_cast<size_t>(i)];
      if (at == 0) continue;
      const RepairEntry& e = FEntries[static_cast<size_t>(at)];
      const int32_t y = Top + 108 + kRepairRowStep * i;
      RepairText(Left + 135, y, 65535, e.Name);
      RepairText(Left + 288, y, 65535, e.Yield);
      if (e.Ticked) DrawUiPic(FTickPic, Left + 105, y, true);
      const TRepairQuality q =
          RepairQuality(e.Condition, GetItemRecord(static_cast<uint16_t>(e.ItemCode)).StandardGrade);
      RepairText(Left + 332, y, q.Colour, plat::Utf8ToGbk(q.Word));
    }
  }
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) {
    if (!qel_MenuHandler->Modal) qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenRepairBox(uint16_t boxItem, uint8_t uses) {
  if (dosk_RepairBox) return;
  dosk_RepairBox = new Tdosk_RepairBox();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_RepairBox);
  dosk_RepairBox->SetBox(boxItem, uses);
  dosk_RepairBox->CollectItems();
  ShowLifeWindowModal(dosk_RepairBox);
}
