#include "features/housing/home_stall_forms.h"

#include <string>
#include <utility>

#include "features/housing/home_att_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_ChandleryForm* qel_ChandleryForm = nullptr;
Tquov_Chandlery_BuyerForm* qel_ChandleryBuyerForm = nullptr;

namespace {

constexpr uint16_t kStallBlue = 0x001F, kStallYellow = 0xFFE0, kStallWhite = 0xFFFF;
constexpr uint16_t kStallRed = 0xF800, kStallDim = 0x0015;
constexpr int32_t kStallRowPitch = 27;
constexpr int64_t kStallCartMost = 6000000;
// The list thumbs' tracks: the occupant's window, the visitor's.
constexpr int32_t kOwnerThumbLow = 109, kOwnerThumbHigh = 310;
constexpr int32_t kBuyerThumbLow = 95, kBuyerThumbHigh = 295;

Tquov_homeHandle& StallHome() {
  return EnsureHomeHandle();
}

std::string SG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void StallText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk, int32_t back = 0,
               bool transparent = true) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 12 * static_cast<int32_t>(gbk.size()) + 12, 16,
                          gbk, *qel_BackSurface, transparent);
}

Tqel_Button* StallButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                         int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

// A full page while the first shown row plus a page fits in the count;
// `slack` lets it reach one row past the count (the rule after a sale is
// cancelled).
int RowsListed(int first, int slack = 0) {
  const int count = StallHome().FSaleCount;
  const int rows = count + slack < first + kStallRowsShown ? count - first : kStallRowsShown;
  return rows < 0 ? 0 : rows;
}

Tqel_ScrollButton* StallThumb(Tqel_Form* parent, int32_t x, int32_t top, int32_t low, int32_t high,
                              TNotifyEvent moved, TNotifyEvent released) {
  return KitThumb(parent, UiPicIndex("scr003"), x, top, low, high, std::move(moved),
                  std::move(released));
}

// With more than a page of entries the thumb's place along its track
// stands for the first listed row, and back.
int FirstRowOfThumb(int32_t top, int32_t low, int32_t high, int first) {
  const int count = StallHome().FSaleCount;
  if (count <= kStallRowsShown) return first;
  return (count - kStallRowsShown) * (top - low) / (high - low);
}
int32_t ThumbOfFirstRow(int first, int32_t low, int32_t high) {
  const int count = StallHome().FSaleCount;
  if (count <= kStallRowsShown) return low;
  return low + (high - low) * first / (count - kStallRowsShown);
}

void ModalOn(Tqel_Form* f) {
  f->SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(f);
    qel_MenuHandler->SetModal(true, f);
  }
}

}  // namespace

// --- the bag slot

Tquov_ItemImage::Tquov_ItemImage(Tqel_GrBasic* parent, int32_t column, int32_t row)
    : TItemSlotImage(parent), FColumn(column), FRow(row) {
  SetDragDisabled(true);
}

bool Tquov_ItemImage::Shown(int& bag, int& index) const {
  const Tquov_ChandleryForm* f = qel_ChandleryForm;
  if (!f || !qel_Role1) return false;
  bag = f->FTab;
  if (bag < 1 || bag > 4) return false;
  index = (f->FBagFirstRow[static_cast<size_t>(bag)] + FRow) * 5 + FColumn;
  if (index < 0 || index >= qel_Role1->FBagItemCount[bag] || index >= kBagSize) return false;
  return qel_Role1->Bag(bag)[index].ItemCode != 0 && qel_Role1->IsBagEntryUsable(bag, index);
}

void Tquov_ItemImage::Paint() {
  // The icon being dragged is the cursor's.
  if (Dragging) return;
  SetDragDisabled(true);
  Picture = 0;
  int bag = 0, index = 0;
  if (!Shown(bag, index)) return;
  const BagEntry& e = qel_Role1->Bag(bag)[index];
  const TRect r = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, r.Left, r.Top, e.ItemCode, true);
  Picture = e.ItemCode;
  SetDragDisabled(false);
  ShowInfoAfterRest(e.ItemCode, e.Value, e.Grade, r.Left, r.Top);
}

void Tquov_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tquov_homeHandle& h = StallHome();
  if (!h.FIsStallOwner) return PostNotice(SG("你不是贩卖摊主人 无法点选此栏位"));
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
  if (qel_Cursor) qel_Cursor->ItemSlot = -1;
  int bag = 0, index = 0;
  if (!Shown(bag, index)) return;
  const BagEntry& e = qel_Role1->Bag(bag)[index];
  h.FSaleCode = static_cast<int16_t>(e.ItemCode);
  h.FSaleValue = static_cast<int16_t>(e.Value);
  h.FSaleGrade = e.Grade;
  h.FInputPurpose = 5;
  OpenHomeInput();
}

// --- the occupant's window

Tquov_ChandleryForm::Tquov_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  Picture = UiPicIndex("home11");
  for (int k = 1; k <= 4; ++k) {
    auto* t = new Tqel_TabButton(this);
    t->SetBounds(31 + 50 * k, 85, 56, 20);
    const std::string name = "tab00" + std::to_string(k);
    t->Picture = ScriptPicIndex(name, name + "s");
    t->SetVisible(true);
    t->OnPress = [this, k] { TabClick(k); };
    FTabs[static_cast<size_t>(k - 1)] = t;
  }
  FTabs[0]->SetDown(true);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      auto* s = new Tquov_ItemImage(this, c, r);
      s->SetBounds(84 + 40 * c, 111 + 40 * r, 36, 36);
      s->SetVisible(true);
    }
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(573, 43, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetVisible(true);
  close->OnPress = [this] { CloseClick(); };
  StallButton(this, "pad002", 569, 85, 16, 20, [this] {
    if (FFirstRow > 0) --FFirstRow;
    RecountRows();
    PlaceThumb();
  });
  StallButton(this, "pad003", 569, 333, 16, 20, [this] {
    if (FFirstRow < StallHome().FSaleCount - kStallRowsShown) ++FFirstRow;
    RecountRows();
    PlaceThumb();
  });
  FThumb = StallThumb(
      this, 564, kOwnerThumbLow, kOwnerThumbLow, kOwnerThumbHigh, [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  FBagScroll = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FBagScroll, 285, 101, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FBagScroll->SetVisible(true);
  FBagScroll->OnChange = [this] { BagScrolled(); };
  SetBagScrollRange();
  SetVisible(false);
}

void Tquov_ChandleryForm::ThumbMoved() {
  FFirstRow = FirstRowOfThumb(FThumb->Top, kOwnerThumbLow, kOwnerThumbHigh, FFirstRow);
  RecountRows();
}

void Tquov_ChandleryForm::PlaceThumb() {
  FThumb->Top = ThumbOfFirstRow(FFirstRow, kOwnerThumbLow, kOwnerThumbHigh);
}

void Tquov_ChandleryForm::SetBagScrollRange() {
  const auto tab = static_cast<size_t>(FTab);
  FBagScroll->SetRange(0, FBagHighestRow[tab], FBagFirstRow[tab]);
}

void Tquov_ChandleryForm::BagScrolled() {
  FBagFirstRow[static_cast<size_t>(FTab)] = FBagScroll->Position;
}

Tquov_ChandleryForm::~Tquov_ChandleryForm() {
  if (qel_ChandleryForm == this) qel_ChandleryForm = nullptr;
}

void Tquov_ChandleryForm::RecountRows() {
  FScrollStep = StallScrollStep(StallHome().FSaleCount);
  FRowsListed = RowsListed(FFirstRow);
}

void Tquov_ChandleryForm::ShowStall() {
  RecountRows();
  PlaceThumb();
  RecountBagRows();
  // The bar opens on the current tab's rows, as a tab press sets it.
  SetBagScrollRange();
  ModalOn(this);
  StallHome().FIsStallOwner = 1;
}

void Tquov_ChandleryForm::AddSaleEntry(const std::string& name, uint16_t code, int32_t price,
                                       int32_t basePrice, uint8_t grade, uint16_t value) {
  Tquov_homeHandle& h = StallHome();
  for (TSaleEntry& e : FEntries) {
    if (e.Used == 1) continue;
    e = TSaleEntry{name.substr(0, 10), code, value, grade, basePrice, price, 1, 0, 0};
    if (h.FSaleCount < kStallEntries) ++h.FSaleCount;
    e.EntryNo = h.FSaleCount;
    return;
  }
}

void Tquov_ChandleryForm::RemoveTakenBack() {
  Tquov_homeHandle& h = StallHome();
  const int row = h.FTakeBackRow;
  if (row < 1 || row > h.FSaleCount || row > kStallEntries) return;
  for (int i = row - 1; i + 1 < kStallEntries; ++i) {
    FEntries[static_cast<size_t>(i)] = FEntries[static_cast<size_t>(i + 1)];
    FEntries[static_cast<size_t>(i)].EntryNo = i + 1;
  }
  FEntries[kStallEntries - 1] = TSaleEntry{};
  FEntries[kStallEntries - 1].EntryNo = kStallEntries;
  --h.FSaleCount;
  if (FFirstRow > 0) --FFirstRow;
  FScrollStep = StallScrollStep(h.FSaleCount);
  FRowsListed = RowsListed(FFirstRow, 1);
  PlaceThumb();
}

void Tquov_ChandleryForm::TabClick(int tab) {
  FTab = tab;
  for (int k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k - 1)]->SetDown(k == tab);
  // The current tab lies over its neighbours: children paint from the last
  // to the first, so it goes before the other three.
  if (tab >= 1 && tab <= 4) {
    for (Tqel_TabButton* t : FTabs) Children.Remove(t);
    Children.Add(FTabs[static_cast<size_t>(tab - 1)]);
    for (Tqel_TabButton* t : FTabs)
      if (t != FTabs[static_cast<size_t>(tab - 1)]) Children.Add(t);
  }
  RecountBagRows();
  SetBagScrollRange();
}

void Tquov_ChandleryForm::RecountBagRows() {
  for (int k = 1; k <= 4; ++k) {
    const int n = qel_Role1 ? qel_Role1->FBagItemCount[k] : 0;
    int highest = (n + 4) / 5 - 1;
    if (highest < 0) highest = 0;
    FBagHighestRow[static_cast<size_t>(k)] = highest;
    int& first = FBagFirstRow[static_cast<size_t>(k)];
    if (first > highest) first = highest;
  }
}

int Tquov_ChandleryForm::RowAt(int32_t x, int32_t y) const {
  for (int i = 0; i < FRowsListed; ++i) {
    const int32_t top = 87 + kStallRowPitch * i;
    if (x >= 395 && x < 500 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tquov_ChandleryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  Tquov_homeHandle& h = StallHome();
  const int i = RowAt(x - Left, y - Top);
  if (i < 0) return;
  h.FConfirmKind = 5;
  FSelectedRow = i;
  const TSaleEntry& e = FEntries[static_cast<size_t>(FFirstRow + i)];
  h.FTakeBackName = e.Name;
  h.FSaleCode = static_cast<int16_t>(e.Code);
  h.FTakeBackRow = static_cast<uint8_t>(FFirstRow + i + 1);
  OpenHomeConfirm();
}

void Tquov_ChandleryForm::CloseClick() {
  // Without a window manager nothing would free it: the global keeps it
  // for the stage's end.
  if (qel_MenuHandler && qel_ChandleryForm == this) qel_ChandleryForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  StallHome().FIsStallOwner = 0;
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub28();
}

void Tquov_ChandleryForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("home20"), Left + 500, Top + 82, true);
  StallText(Left + 256, Top + 20, kStallBlue, SG("贩卖摊"));
  StallText(Left + 350, Top + 62, kStallYellow, SG("项目"));
  StallText(Left + 410, Top + 62, kStallYellow, SG("品    名"));
  StallText(Left + 498, Top + 62, kStallYellow, SG("金额"));
  if (StallHome().FInputPurpose != 5) return;
  for (int i = 0; i < FRowsListed; ++i) {
    const TSaleEntry& e = FEntries[static_cast<size_t>(FFirstRow + i)];
    const int32_t y = Top + 87 + kStallRowPitch * i;
    StallText(Left + 350, y, kStallWhite, std::to_string(FFirstRow + i + 1));
    if (i == FHoverRow)
      StallText(Left + 395, y, kStallYellow, e.Name, kStallRed, false);
    else
      StallText(Left + 395, y, kStallWhite, e.Name);
    StallText(Left + 498, y, kStallWhite, std::to_string(e.Price));
  }
}

void Tquov_ChandleryForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// --- the visitor's window

Tquov_Chandlery_BuyerForm::Tquov_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  Picture = UiPicIndex("home12");
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(515, 36, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetVisible(true);
  close->OnPress = [this] { CloseClick(); };
  FBuyButton = StallButton(this, "pad015", 339, 359, 76, 30, [this] { BuyClick(); });
  StallButton(this, "pad016", 451, 359, 76, 30, [this] { CancelClick(); });
  StallButton(this, "pad002", 318, 71, 16, 20, [this] {
    if (FFirstRow > 0) --FFirstRow;
    RecountRows();
    PlaceThumb();
  });
  StallButton(this, "pad003", 318, 317, 16, 20, [this] {
    if (FFirstRow < StallHome().FSaleCount - kStallRowsShown) ++FFirstRow;
    RecountRows();
    PlaceThumb();
  });
  FThumb = StallThumb(
      this, 312, 93, kBuyerThumbLow, kBuyerThumbHigh, [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  const auto box = [this](int32_t x, int32_t y) {
    auto* e = new Tqel_Editor(this);
    e->SetBounds(x, y, 140, 32);
    e->SetMaxLength(16);
    e->SetFontColor(kStallBlue);
    e->SetVisible(true);
    return e;
  };
  FMoneyBox = box(95, 352);
  FTotalBox = box(332, 69);
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 2; ++c) {
      auto* s = new Tquov_FurnitureItemImage(this, c, r);
      s->SetBounds(448 + 40 * c, 108 + 40 * r, 36, 36);
      s->SetVisible(true);
      FCartSlots[static_cast<size_t>(r * 2 + c)] = s;
    }
  Tquov_homeHandle& h = StallHome();
  h.FSlotMode = 3;
  h.FSlotListReady = 1;
  SetVisible(false);
}

Tquov_Chandlery_BuyerForm::~Tquov_Chandlery_BuyerForm() {
  if (qel_ChandleryBuyerForm == this) qel_ChandleryBuyerForm = nullptr;
}

void Tquov_Chandlery_BuyerForm::RecountRows() {
  FScrollStep = StallScrollStep(StallHome().FSaleCount);
  FRowsListed = RowsListed(FFirstRow);
}

void Tquov_Chandlery_BuyerForm::ThumbMoved() {
  FFirstRow = FirstRowOfThumb(FThumb->Top, kBuyerThumbLow, kBuyerThumbHigh, FFirstRow);
  RecountRows();
}

void Tquov_Chandlery_BuyerForm::PlaceThumb() {
  FThumb->Top = ThumbOfFirstRow(FFirstRow, kBuyerThumbLow, kBuyerThumbHigh);
}

void Tquov_Chandlery_BuyerForm::ShowStall() {
  // The occupant's window stands behind the visitor's, hidden and outside
  // the window manager, until the visitor's window closes.
  if (!qel_ChandleryForm) qel_ChandleryForm = new Tquov_ChandleryForm();
  RecountRows();
  PlaceThumb();
  ModalOn(this);
}

int Tquov_Chandlery_BuyerForm::RowAt(int32_t x, int32_t y) const {
  for (int i = 0; i < FRowsListed; ++i) {
    const int32_t top = 79 + kStallRowPitch * i;
    if (x >= 135 && x < 224 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tquov_Chandlery_BuyerForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int i = RowAt(x - Left, y - Top);
  if (i >= 0) Choose(FFirstRow + i);
}

void Tquov_Chandlery_BuyerForm::Choose(int entry) {
  const Tquov_homeHandle& h = StallHome();
  if (qel_Role1 && qel_Role1->FRoleId == h.FOwnerId)
    return PostNotice(SG("你是贩卖摊主人 无法点选此栏位"));
  if (entry < 0 || entry >= kStallEntries || !FEntries[static_cast<size_t>(entry)].Used) return;
  TSaleEntry& e = FEntries[static_cast<size_t>(entry)];
  FLastClicked = entry;
  if (e.Chosen) return RebuildCart();
  const int64_t total = static_cast<int64_t>(FCartTotal) + e.Price;
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if ((total >= 0 && money < total) || total > kStallCartMost) {
    PostNotice(SG("你的金钱不足或购买金额超过6百万  此物品将不被列入"));
    return RebuildCart();
  }
  int chosen = 0;
  for (const TSaleEntry& s : FEntries) chosen += s.Chosen;
  // A thirteenth item has no cart place: it is refused whole, so that the
  // total stays the cart's.
  if (chosen >= kCartEntries) return PostNotice(SG("你已经超过收购数量"));
  e.Chosen = 1;
  FCartTotal = static_cast<int32_t>(total);
  RebuildCart();
}

void Tquov_Chandlery_BuyerForm::RebuildCart() {
  FCart = {};
  FCartCount = 0;
  for (const TSaleEntry& e : FEntries) {
    if (!e.Chosen || FCartCount >= kCartEntries) continue;
    FCart[FCartCount++] =
        TCartEntry{e.Name, e.Code, e.Value, e.Grade, e.BasePrice, e.Price, e.EntryNo};
  }
}

void Tquov_Chandlery_BuyerForm::BuyClick() {
  if (FCartCount == 0) return;
  std::string entries;
  for (int i = 0; i < FCartCount; ++i) {
    const TCartEntry& c = FCart[static_cast<size_t>(i)];
    entries += static_cast<char>(c.EntryNo);
    entries += static_cast<char>(c.Code & 0xFF);
    entries += static_cast<char>(c.Code >> 8);
    entries += static_cast<char>(c.Value & 0xFF);
    entries += static_cast<char>(c.Value >> 8);
    entries += static_cast<char>(c.Grade);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub23List(entries);
  // The marks and the total stay until the answer, and the cart shows what
  // they hold (an emptied cart beside chosen marks would buy nothing the
  // next time).
  RebuildCart();
}

void Tquov_Chandlery_BuyerForm::PurchaseAnswered(const std::string& records) {
  for (size_t at = 0; at + 6 <= records.size(); at += 6) {
    const uint8_t n = static_cast<uint8_t>(records[at]);
    if (n < 1 || n > kStallEntries) continue;
    for (TSaleEntry& e : FEntries)
      if (e.Used && e.EntryNo == n && e.Chosen) {
        e.Chosen = 0;
        FCartTotal -= e.Price;
      }
  }
  FCart = {};
  RebuildCart();
}

void Tquov_Chandlery_BuyerForm::CancelClick() {
  StallHome().FSlotMode = 1;
  // Without a window manager nothing would free it: the global keeps it
  // for the stage's end.
  if (qel_MenuHandler && qel_ChandleryBuyerForm == this) qel_ChandleryBuyerForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub28();
}

void Tquov_Chandlery_BuyerForm::CloseClick() {
  CancelClick();
  FreeWindowNow(std::exchange(qel_ChandleryForm, nullptr));
}

void Tquov_Chandlery_BuyerForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("home19"), Left + 330, Top + 59, true);
  DrawUiPic(UiPicIndex("home20"), Left + 248, Top + 66, true);
  StallText(Left + 256, Top + 20, kStallBlue, SG("贩卖摊"));
  StallText(Left + 90, Top + 50, kStallYellow, SG("项目"));
  StallText(Left + 158, Top + 50, kStallYellow, SG("品    名"));
  StallText(Left + 248, Top + 50, kStallYellow, SG("金额"));
  StallText(Left + 98, Top + 362, kStallDim, SG("身上金额"));
  StallText(Left + 178, Top + 362, kStallDim, std::to_string(qel_Role1 ? qel_Role1->FMoney : 0));
  StallText(Left + 354, Top + 79, kStallDim, SG("购买金额"));
  StallText(Left + 434, Top + 79, kStallDim, std::to_string(FCartTotal));
  for (int i = 0; i < FRowsListed; ++i) {
    const int entry = FFirstRow + i;
    const TSaleEntry& e = FEntries[static_cast<size_t>(entry)];
    const int32_t y = Top + 79 + kStallRowPitch * i;
    StallText(Left + 92, y, kStallWhite, std::to_string(entry + 1));
    if (i == FHoverRow)
      StallText(Left + 135, y, kStallYellow, e.Name, kStallRed, false);
    else
      StallText(Left + 135, y, e.Chosen || entry == FLastClicked ? kStallYellow : kStallWhite,
                e.Name);
    StallText(Left + 243, y, kStallWhite, std::to_string(e.Price));
  }
}

void Tquov_Chandlery_BuyerForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
