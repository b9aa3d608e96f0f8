#include "features/social/headquarters/hq_donation_form.h"

#include <algorithm>
#include <utility>

#include "app/shell/game_set.h"
#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TMorv_ItemForm* Morv_ItemForm1 = nullptr;

namespace {

constexpr uint16_t kDonateCyan = 0x07FF, kDonateYellow = 0xFFE0, kDonateWhite = 0xFFFF,
                   kDepositHint = 0xFE04;
constexpr uint8_t kDonateSlotsType = 2, kDonateCountType = 14;
constexpr int32_t kMostCounted = 255;

std::string DonateGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void DonateText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 400, 20, text, *qel_BackSurface, true);
}

void DonateTextEndingAt(int32_t right, int32_t y, uint16_t colour, const std::string& text) {
  DonateText(right - Tqel_Chinese::TextWidthSmall(text, 0), y, colour, text);
}

void DonateIcon(const Tqel_GrBasic& image, uint16_t item) {
  if (!qel_ItemPicDB || !qel_BackSurface) return;
  const TPoint o = image.ParentOrigin();
  qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, SatAdd(o.X, image.Left), SatAdd(o.Y, image.Top),
                              item, true);
}

// Items whose drop class keeps them in their owner's hands.
bool IsBoundItem(uint16_t item, bool ninthCounts) {
  if (GetItemIndex(item) == 0) return false;
  const uint8_t drop = GetItemRecord(item).DropClass;
  return drop == 4 || drop == 5 || drop == 8 || drop == 12 || (ninthCounts && drop == 9);
}

}  // namespace

// ------------------------------------------------------------- bag cells

TMorv_ItemImage::TMorv_ItemImage(TMorv_ItemForm* owner, int32_t column, int32_t row)
    : TItemSlotImage(owner), FColumn(column), FRow(row), FOwner(owner) {
  SetBounds(66 + 40 * column, 210 + 40 * row, 36, 36);
  SetEnabled(true);
  SetVisible(true);
}

int32_t TMorv_ItemImage::EntryIndex() const {
  const size_t t = static_cast<size_t>(FOwner->FTab - 1);
  const int64_t n = (static_cast<int64_t>(FOwner->FFirstRow[t]) + FRow) * 5 + FColumn;
  return n < FOwner->FCounts[t] ? static_cast<int32_t>(n) : -1;
}

void TMorv_ItemImage::Paint() {
  SetDragDisabled(true);
  Picture = 0;
  const int32_t at = EntryIndex();
  const ItemFormEntry* e = at >= 0 ? FOwner->Entry(FOwner->FTab, at) : nullptr;
  if (!e || !FOwner->IsDrawable(*e)) return;
  if (!Dragging) DonateIcon(*this, e->Item);
  SetDragDisabled(false);
  Picture = e->Item;
  const TPoint o = ParentOrigin();
  ShowInfoAfterRest(e->Item, e->Value, e->Grade, SatAdd(o.X, Left), SatAdd(o.Y, Top));
}

void TMorv_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void TMorv_ItemImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  if (Picture != 0) FOwner->ListImageReleased(EntryIndex());
}

void TMorv_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  const int32_t at = EntryIndex();
  const ItemFormEntry* e = at >= 0 ? FOwner->Entry(FOwner->FTab, at) : nullptr;
  if (e && FOwner->IsDrawable(*e)) FOwner->AskCount(at);
}

// ------------------------------------------------------------- put-on slots

TMorv_PutOnImage::TMorv_PutOnImage(TMorv_ItemForm* owner, int32_t row, int32_t column)
    : TItemSlotImage(owner), FRow(row), FColumn(column), FOwner(owner) {
  SetBounds(318 + 40 * column, 79 + 40 * row, 36, 36);
  SetEnabled(true);
  SetVisible(true);
}

void TMorv_PutOnImage::Paint() {
  SetDragDisabled(true);
  const TPutOnSlot& s = FOwner->FSlots[static_cast<size_t>(SlotIndex())];
  Picture = s.Occupied ? s.Item : 0;
  if (!s.Occupied) return;
  if (!Dragging) DonateIcon(*this, s.Item);
  SetDragDisabled(false);
  const TPoint o = ParentOrigin();
  ShowInfoAfterRest(s.Item, s.Value, s.Grade, SatAdd(o.X, Left), SatAdd(o.Y, Top));
}

void TMorv_PutOnImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void TMorv_PutOnImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  if (FOwner->FSlots[static_cast<size_t>(SlotIndex())].Occupied) FOwner->ReturnSlot(SlotIndex());
}

// ------------------------------------------------------------- the window

TMorv_ItemForm::TMorv_ItemForm(uint8_t mode)
    : FMode(mode >= kDonationMode && mode <= kSectItemMode ? mode : kDonationMode) {
  const bool sect = FMode == kSectItemMode, poison = FMode == kPoisonMode;
  const bool tabbed = sect || poison;
  if (sect)
    SetBounds(256, 40, 373, 435);
  else if (poison)
    SetBounds(230, 30, 362, 482);
  else
    SetBounds(130, 40, 549, 435);
  Picture = poison ? UiPicIndex("psn001") : UiPicIndex("ivt001");
  static constexpr const char* kTabs[4][2] = {
      {"tab001", "tab001s"}, {"tab002", "tab002s"}, {"tab003", "tab003s"}, {"tab004", "tab004s"}};
  static constexpr const char* kPoisonTabs[4][2] = {
      {"psn004", "psn004s"}, {"psn005", "psn005s"}, {"psn003", "psn003s"}, {"psn006", "psn006s"}};
  // The donation and medicine modes have the one list's tab alone; the
  // others one tab a list.
  for (int32_t k = tabbed ? 0 : 3; k < 4; ++k) {
    auto* tab = new Tqel_TabButton(this);
    const auto& pic = poison ? kPoisonTabs[k] : kTabs[k];
    KitButton(tab, ScriptPicIndex(pic[0], pic[1]), tabbed ? 16 + 50 * k : 216,
              poison ? 112 : 187, 56, 20, tabbed ? TNotifyEvent([this] { TabClick(); }) : nullptr);
    tab->ClickTag = k + 1;
    FTabButtons[static_cast<size_t>(k)] = tab;
  }
  FTab = tabbed ? 1 : 4;
  FTabButtons[static_cast<size_t>(FTab - 1)]->SetDown(true);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      auto* image = new TMorv_ItemImage(this, c, r);
      if (poison) image->SetBounds(69 + 40 * c, 134 + 40 * r, 36, 36);
      FImages[static_cast<size_t>(r * 5 + c)] = image;
    }
  if (poison) {
    // The left slot takes the weapon or food, the right one the poison.
    for (int32_t c = 0; c < 2; ++c) {
      auto* slot = new TMorv_PutOnImage(this, 0, c);
      slot->SetBounds(c == 0 ? 113 : 208, 326, 36, 36);
      FSlotImages[static_cast<size_t>(c)] = slot;
    }
  } else if (!sect) {
    for (int32_t r = 0; r < 6; ++r)
      for (int32_t c = 0; c < 4; ++c)
        FSlotImages[static_cast<size_t>(r * 4 + c)] = new TMorv_PutOnImage(this, r, c);
  }
  if (!sect) {
    const auto drop = [this](Tqel_Image* source, Tqel_HoverTarget* target) {
      SlotDropped(source, target);
    };
    for (TMorv_ItemImage* image : FImages) image->OnDrop = drop;
  }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 269, poison ? 130 : 205, UiPicIndex("scr001"),
                     UiPicIndex("scr002"), UiPicIndex("scr003"));
  FScrollBar->OnChange = [this] { OnScroll(); };
  FScrollBar->SetEnabled(true);
  FScrollBar->SetVisible(true);
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"),
                           sect ? 307 : poison ? 320 : 484, poison ? 35 : 40, 16, 20,
                           [this] { CloseClick(); });
  if (!sect) {
    FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("saf001"), poison ? 102 : 333,
                          poison ? 384 : 342, 56, 30, [this] { OkClick(); });
    FCancelButton = KitButton(new Tqel_Button(this), UiPicIndex("saf002"), poison ? 199 : 405,
                              poison ? 384 : 342, 56, 30, [this] { CancelClick(); });
  }
  for (auto& list : FLists) list.assign(kListMax, ItemFormEntry{});
  FLastSend = qel_NowTime;
  SetEnabled(true);
  SetVisible(true);
}

TMorv_ItemForm::~TMorv_ItemForm() {
  if (Morv_ItemForm1 == this) Morv_ItemForm1 = nullptr;
}

ItemFormEntry* TMorv_ItemForm::Entry(int32_t tab, int32_t index) {
  if (tab < 1 || tab > 4 || index < 0 || index >= FCounts[static_cast<size_t>(tab - 1)])
    return nullptr;
  return &FLists[static_cast<size_t>(tab - 1)][static_cast<size_t>(index)];
}

bool TMorv_ItemForm::IsDrawable(const ItemFormEntry& e) const {
  if (e.State != ItemFormEntry::kFree || e.Item == 0) return false;
  if ((e.BagState & 0x7F) >= 16) return false;
  return !(FTab == 3 && e.Item >= 47037 && e.Item <= 47072);
}

void TMorv_ItemForm::OpenWith(const int32_t*, size_t) {
  ShowStock(std::string());
}

void TMorv_ItemForm::ShowStock(const std::string& body) {
  if (qel_Role1 && FMode != kPoisonMode) qel_Role1->CompactBags();
  SetHQTotals(body);
  BuildLists();
  UpdateScrollRanges();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(false, this);
}

void TMorv_ItemForm::SetHQTotals(const std::string& body) {
  // Each total is a 32-bit figure the server keeps unsigned.
  for (size_t k = 0; k < 4 && 4 * k + 4 <= body.size(); ++k)
    FHqTotals[k] = lebytes::U32(lebytes::Bytes(body), 4 * k);
}

void TMorv_ItemForm::BuildLists() {
  for (auto& list : FLists) list.assign(kListMax, ItemFormEntry{});
  FCounts.fill(0);
  if (!qel_Role1) return;
  if (FMode == kPoisonMode) {
    const uint16_t level = qel_Role1->FSpecialSkills[8].Level;
    const auto add = [this](size_t list, const BagEntry& r) {
      int16_t& n = FCounts[list];
      if (n >= kListMax) return;
      const bool free = r.State == 0 || r.State == 0x80;
      FLists[list][static_cast<size_t>(n++)] = {
          r.ItemCode, r.Value, r.Grade, r.State,
          free ? ItemFormEntry::kFree : ItemFormEntry::kBusy};
    };
    const auto known = [](uint16_t item) { return GetItemIndex(item) != 0; };
    for (int32_t bag = 1; bag <= 3; ++bag) {
      const int32_t held = std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize);
      for (int32_t i = 0; i < held; ++i) {
        const BagEntry& r = qel_Role1->Bag(bag)[i];
        const uint16_t item = r.ItemCode;
        if (!known(item)) continue;
        const ItemRecord& rec = GetItemRecord(item);
        if (bag <= 2) {
          if (item >= 11001 && item <= 19999 && rec.GradeMark == 1) add(0, r);
        } else if (item >= 46001 && item <= 46999 && IsPoisonCandidate(rec, level)) {
          add(1, r);
        } else if (item >= 31001 && item <= 34999 && rec.GradeMark == 2) {
          add(2, r);
        } else if (item >= 43001 && item <= 43999 && IsPoisonCandidate(rec, level)) {
          add(3, r);
        }
      }
    }
    return;
  }
  if (FMode == kMedicineMode) {
    // The medicinal materials of the item bag, then of the material bag.
    auto& list = FLists[3];
    int32_t n = 0;
    for (int32_t bag = 3; bag <= 4; ++bag) {
      const int32_t held = std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize);
      for (int32_t i = 0; i < held && n < kListMax; ++i) {
        const BagEntry& r = qel_Role1->Bag(bag)[i];
        if (!IsMedicinalMaterial(r.ItemCode)) continue;
        const bool free = r.State == 0 || r.State == 0x80;
        list[static_cast<size_t>(n++)] = {r.ItemCode, r.Value, r.Grade, r.State,
                                          free ? ItemFormEntry::kFree : ItemFormEntry::kBusy};
      }
    }
    FCounts[3] = static_cast<int16_t>(n);
    return;
  }
  // The donation list is the material bag, in order; the sect-item lists
  // are the four bags whole.
  for (int32_t bag = FMode == kSectItemMode ? 1 : 4; bag <= 4; ++bag) {
    auto& list = FLists[static_cast<size_t>(bag - 1)];
    const int32_t held =
        std::min(std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize), kListMax);
    for (int32_t i = 0; i < held; ++i) {
      const BagEntry& r = qel_Role1->Bag(bag)[i];
      const bool free = r.State == 0 || r.State == 0x80;
      list[static_cast<size_t>(i)] = {r.ItemCode, r.Value, r.Grade, r.State,
                                      free ? ItemFormEntry::kFree : ItemFormEntry::kBusy};
    }
    FCounts[static_cast<size_t>(bag - 1)] = static_cast<int16_t>(held);
  }
}

bool TMorv_ItemForm::CanPairPoison(int32_t tab) const {
  const int32_t partner = tab % 2 == 1 ? tab + 1 : tab - 1;
  const TPutOnSlot& other = FSlots[tab % 2 == 1 ? 1 : 0];
  return !other.Occupied || other.Tab == partner;
}

void TMorv_ItemForm::TabClick() {
  if (FMode != kSectItemMode && FMode != kPoisonMode) return;
  FTab = std::clamp(ClickTag, 1, 4);
  for (Tqel_TabButton* tab : FTabButtons)
    if (tab) tab->SetDown(tab->ClickTag == FTab);
  UpdateScrollRanges();
}

void TMorv_ItemForm::UpdateScrollRanges() {
  for (size_t t = 0; t < 4; ++t) {
    const int32_t rows = (FCounts[t] + 4) / 5;
    FLastRow[t] = rows > 0 ? rows - 1 : 0;
    FFirstRow[t] = std::clamp(FFirstRow[t], 0, FLastRow[t]);
  }
  const size_t t = static_cast<size_t>(FTab - 1);
  FScrollBar->SetRange(0, FLastRow[t], FFirstRow[t]);
}

void TMorv_ItemForm::OnScroll() {
  const size_t t = static_cast<size_t>(FTab - 1);
  FFirstRow[t] = std::clamp(FScrollBar->Position, 0, FLastRow[t]);
}

bool TMorv_ItemForm::IsDonatable(uint16_t item) {
  return (item >= 44001 && item <= 44021) || (item >= 44151 && item <= 44161) || item == 44168;
}

bool TMorv_ItemForm::IsPoisonCandidate(const ItemRecord& record, uint16_t poisonLevel) {
  return record.ReqValue <= poisonLevel;
}

bool TMorv_ItemForm::IsMedicinalMaterial(uint16_t item) {
  return (item >= 40805 && item <= 40813) || (item >= 44213 && item <= 44217) ||
         (item >= 55004 && item <= 55027) || (item >= 55601 && item <= 55605) ||
         (item >= 55701 && item <= 55717);
}

int32_t TMorv_ItemForm::DonationValue(uint16_t item, int32_t& material) {
  static constexpr int32_t kWoodValues[] = {60, 30, 15, 8, 4, 1};
  static constexpr int32_t kStoneValues[] = {60, 30, 16, 8, 4, 2, 1};
  static constexpr int32_t kSteelValues[] = {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4};
  static constexpr int32_t kCharcoalValues[] = {10, 40, 80, 150, 300};
  material = -1;
  if (item >= 44151 && item <= 44156) {
    material = kWood;
    return kWoodValues[item - 44151];
  }
  if (item >= 44001 && item <= 44007) {
    material = kStone;
    return kStoneValues[item - 44001];
  }
  if (item >= 44008 && item <= 44021) {
    material = kSteel;
    return kSteelValues[item - 44008];
  }
  if (item >= 44157 && item <= 44161) {
    material = kCharcoal;
    return kCharcoalValues[item - 44157];
  }
  if (item == 44168) {
    material = kCharcoal;
    return 300;
  }
  return 0;
}

void TMorv_ItemForm::AddDonationValue(uint16_t item, int32_t sign) {
  if (FMode != kDonationMode) return;
  int32_t material = -1;
  const int32_t value = DonationValue(item, material);
  if (material >= 0) FDonated[static_cast<size_t>(material)] += sign * value;
}

void TMorv_ItemForm::SetEntryState(const TPutOnSlot& slot, uint8_t from, uint8_t to) {
  const int32_t count = FCounts[static_cast<size_t>(std::clamp<int32_t>(slot.Tab, 1, 4) - 1)];
  for (int32_t i = 0; i < count; ++i) {
    ItemFormEntry* e = Entry(slot.Tab, i);
    if (e && e->State == from && e->Item == slot.Item && e->Value == slot.Value &&
        e->Grade == slot.Grade) {
      e->State = to;
      return;
    }
  }
}

void TMorv_ItemForm::SlotDropped(Tqel_Image*, Tqel_HoverTarget* target) {
  for (int32_t s = 0; s < kSlots; ++s) {
    if (!target || target != FSlotImages[static_cast<size_t>(s)]) continue;
    // A weapon or food goes on the left slot only, a poison on the right.
    if (FMode == kPoisonMode && (s != (FTab % 2 == 1 ? 0 : 1) || !CanPairPoison(FTab))) return;
    if (FSlots[static_cast<size_t>(s)].Occupied) ReturnSlot(s);
    FDropSlot = s;
    return;
  }
}

void TMorv_ItemForm::ListImageReleased(int32_t index) {
  int32_t slot = std::exchange(FDropSlot, -1);
  if (index < 0) return;
  if (FMode == kSectItemMode) {
    TellPlayer(DonateGbk("按右键可输入数量"));
    return;
  }
  if (FMode == kPoisonMode) {
    const int32_t side = FTab % 2 == 1 ? 0 : 1;
    if (slot < 0 && !FSlots[static_cast<size_t>(side)].Occupied && CanPairPoison(FTab))
      slot = side;
    if (slot >= 0) PutOn(slot, index);
    return;
  }
  if (slot < 0) {
    for (int32_t s = 0; s < kSlots && slot < 0; ++s)
      if (!FSlots[static_cast<size_t>(s)].Occupied) slot = s;
  }
  if (slot >= 0) PutOn(slot, index);
}

bool TMorv_ItemForm::PutOn(int32_t slot, int32_t index) {
  if (slot < 0 || slot >= kSlots) return false;
  TPutOnSlot& s = FSlots[static_cast<size_t>(slot)];
  ItemFormEntry* e = Entry(FTab, index);
  if (s.Occupied || !e || !IsDrawable(*e)) return false;
  if ((FMode == kDonationMode && !IsDonatable(e->Item)) || IsBoundItem(e->Item, true)) {
    TellPlayer(DonateGbk("此物品不能捐"));
    return false;
  }
  s = {e->Item, e->Value, static_cast<uint8_t>(FTab), e->Grade, true};
  e->State = ItemFormEntry::kOnSlot;
  AddDonationValue(e->Item, 1);
  return true;
}

void TMorv_ItemForm::ReturnSlot(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  TPutOnSlot& s = FSlots[static_cast<size_t>(slot)];
  if (!s.Occupied) return;
  SetEntryState(s, ItemFormEntry::kOnSlot, ItemFormEntry::kFree);
  AddDonationValue(s.Item, -1);
  s = TPutOnSlot{};
}

void TMorv_ItemForm::AskCount(int32_t index) {
  const ItemFormEntry* e = Entry(FTab, index);
  if (!e) return;
  FAsked = *e;
  if (FMode == kPoisonMode) return;  // no counts here
  const std::string name =
      GetItemIndex(e->Item) != 0 ? GetItemRecord(e->Item).Name.Text() : std::string();
  if (FMode == kSectItemMode) {
    if (qel_GameSet && qel_GameSet->IsItemUnstorable(true, e->Item)) {
      TellPlayer(DonateGbk("此物品不可储存"));
      return;
    }
    // An activated item says why itself.
    if (RejectActivatedItem(e->Item, e->Value, e->Grade) || !qel_TextInputForm) return;
    qel_TextInputForm->AskNumber(DonateGbk("请输入要存放「") + name + DonateGbk("」的数量") +
                                     "(1.." + std::to_string(FreeLikeAsked()) + ")",
                                 0, [](bool ok, int32_t n) {
                                   if (Morv_ItemForm1) Morv_ItemForm1->DepositCountAnswer(ok, n);
                                 });
    return;
  }
  if (FMode == kMedicineMode) {
    if (IsBoundItem(e->Item, false)) {
      TellPlayer(DonateGbk("此物品不能捐"));
      return;
    }
    if (!qel_TextInputForm) return;
    qel_TextInputForm->AskNumber(DonateGbk("请输入要存放「") + name + DonateGbk("」的数量") +
                                     "(1.." + std::to_string(FreeLikeAsked()) + ")",
                                 0, [](bool ok, int32_t n) {
                                   if (Morv_ItemForm1) Morv_ItemForm1->StoreCountAnswer(ok, n);
                                 });
    return;
  }
  if (!IsDonatable(e->Item) || IsBoundItem(e->Item, false)) {
    TellPlayer(DonateGbk("此物品不能捐"));
    return;
  }
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(DonateGbk("请输入要捐「") + name + DonateGbk("」的数量"), 0,
                               [](bool ok, int32_t n) {
                                 if (Morv_ItemForm1) Morv_ItemForm1->DonateCountAnswer(ok, n);
                               });
}

namespace {

// Up to count free entries of the bag list like the asked item, marked as
// sent (each handed to each); answers how many were marked.
template <typename Each>
int32_t MarkAskedSent(TMorv_ItemForm& form, int32_t count, Each each) {
  int32_t marked = 0;
  for (int32_t i = 0; i < form.FCounts[3] && marked < count; ++i) {
    ItemFormEntry& e = form.FLists[3][static_cast<size_t>(i)];
    if (e.State != ItemFormEntry::kFree || e.Item != form.FAsked.Item ||
        e.Value != form.FAsked.Value || e.Grade != form.FAsked.Grade)
      continue;
    e.State = ItemFormEntry::kSent;
    each(e);
    ++marked;
  }
  return marked;
}

}  // namespace

void TMorv_ItemForm::DonateCountAnswer(bool ok, int32_t count) {
  if (!ok) return;
  if (count > kMostCounted) {
    TellPlayer(DonateGbk("数量过多"));
    return;
  }
  const int32_t marked =
      MarkAskedSent(*this, count, [this](const ItemFormEntry& e) { AddDonationValue(e.Item, 1); });
  if (marked == 0 || !qel_MsgSender) return;
  TRequestBody b;
  b.u16(FAsked.Item).u16(FAsked.Value).u8(FAsked.Grade).u8(static_cast<uint8_t>(marked));
  qel_MsgSender->SendCode147(kDonateCountType, 0, b.s);
  FLastSend = qel_NowTime;
}

int32_t TMorv_ItemForm::FreeLikeAsked() const {
  const size_t t = static_cast<size_t>(FTab - 1);
  int32_t n = 0;
  for (int32_t i = 0; i < FCounts[t]; ++i) {
    const ItemFormEntry& e = FLists[t][static_cast<size_t>(i)];
    if (e.State == ItemFormEntry::kFree && e.Item == FAsked.Item && e.Value == FAsked.Value &&
        e.Grade == FAsked.Grade)
      ++n;
  }
  return n;
}

void TMorv_ItemForm::DepositCountAnswer(bool ok, int32_t count) {
  // The window takes the keyboard back from the question either way.
  Remodal();
  if (!ok) return;
  const int32_t wanted = std::min(count, FreeLikeAsked());
  if (wanted <= 0) return;
  const size_t t = static_cast<size_t>(FTab - 1);
  int32_t marked = 0;
  for (int32_t i = 0; i < FCounts[t] && marked < wanted; ++i) {
    ItemFormEntry& e = FLists[t][static_cast<size_t>(i)];
    if (e.State != ItemFormEntry::kFree || e.Item != FAsked.Item || e.Value != FAsked.Value ||
        e.Grade != FAsked.Grade)
      continue;
    e.State = ItemFormEntry::kSent;
    ++marked;
  }
  if (!qel_MsgSender) return;
  constexpr uint8_t kSectDepositSub = 17;
  TRequestBody b;
  b.u16(FAsked.Item).u16(FAsked.Value).u8(FAsked.Grade).u16(static_cast<uint16_t>(marked));
  qel_MsgSender->SendFactionRequest(kSectDepositSub, b.s);
}

void TMorv_ItemForm::StoreCountAnswer(bool ok, int32_t count) {
  Remodal();
  if (!ok) return;
  if (count > kMostCounted) {
    TellPlayer(DonateGbk("数量过多"));
    return;
  }
  const int32_t marked = MarkAskedSent(*this, count, [](const ItemFormEntry&) {});
  if (marked == 0) return;
  TRequestBody b;
  b.u16(FAsked.Item).u8(static_cast<uint8_t>(marked));
  SendMedicineStore(b.s);
}

void TMorv_ItemForm::SendMedicineStore(const std::string& payload) {
  constexpr uint8_t kAskBoxSub = 151, kStoreSub = 152;
  FLastSend = qel_NowTime;
  if (!qel_MsgSender) return;
  if (qel_Role1 && !qel_Role1->FChestLoaded) qel_MsgSender->SendCode152(kAskBoxSub);
  qel_MsgSender->SendCode152(kStoreSub, payload);
}

void TMorv_ItemForm::Remodal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_ItemForm::OkClick() {
  if (qel_NowTime - FLastSend < kSendGapMs) return;
  if (FMode == kPoisonMode) {
    if (!FSlots[0].Occupied || !FSlots[1].Occupied) return;
    constexpr uint8_t kPoisonSub = 2;
    TRequestBody b;
    for (size_t k = 0; k < 2; ++k) b.u16(FSlots[k].Item).u16(FSlots[k].Value).u8(FSlots[k].Grade);
    if (qel_MsgSender) qel_MsgSender->SendCode152(kPoisonSub, b.s);
    CloseClick();
    return;
  }
  if (FMode == kMedicineMode) {
    // One record an item, in the order the slots first hold it, with the
    // number of slots holding it.
    std::vector<std::pair<uint16_t, uint16_t>> groups;
    for (TPutOnSlot& s : FSlots) {
      if (!s.Occupied) continue;
      SetEntryState(s, ItemFormEntry::kOnSlot, ItemFormEntry::kSent);
      auto it = std::find_if(groups.begin(), groups.end(),
                             [&s](const auto& g) { return g.first == s.Item; });
      if (it == groups.end())
        groups.emplace_back(s.Item, 1);
      else
        ++it->second;
    }
    if (groups.empty()) return;
    TRequestBody b;
    for (const auto& [item, n] : groups) b.u16(item).u16(n);
    SendMedicineStore(b.s);
    FSlots.fill(TPutOnSlot{});
    return;
  }
  TRequestBody b;
  bool any = false;
  for (TPutOnSlot& s : FSlots) {
    if (!s.Occupied) continue;
    b.u16(s.Item).u16(s.Value).u8(s.Grade);
    SetEntryState(s, ItemFormEntry::kOnSlot, ItemFormEntry::kSent);
    any = true;
  }
  if (!any) return;
  if (qel_MsgSender) qel_MsgSender->SendCode147(kDonateSlotsType, 0, b.s);
  FLastSend = qel_NowTime;
  // What was sent stays counted in the donation totals.
  FSlots.fill(TPutOnSlot{});
}

void TMorv_ItemForm::CancelClick() {
  for (int32_t s = 0; s < kSlots; ++s) ReturnSlot(s);
}

void TMorv_ItemForm::CloseClick() {
  if (Morv_ItemForm1 == this) Morv_ItemForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_ItemForm::Paint() {
  if (FMode == kSectItemMode) {
    // The wide background's left part and its right edge, closed up.
    DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, 306, 435}, true);
    DrawUiPicRect(Picture, Left + 306, Top, plat::TRect{484, 0, 549, 435}, true);
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawLargeText(Left + 132, Top + 40, 0, kDonateCyan, 0, 400, 24,
                                 DonateGbk("门派物品"), *qel_BackSurface, true);
    DonateText(Left + 65, Top + 379, kDepositHint, DonateGbk("按右键可输入数量"));
    return;
  }
  DrawUiPic(Picture, Left, Top, true);
  if (FMode == kPoisonMode) DrawUiPic(ScriptPicIndex("psn002", "psn002s"), Left + 90, Top + 43, true);
  if (FMode != kDonationMode) return;
  DonateText(Left + 100, Top + 45, kDonateCyan, DonateGbk("目前组织总坛物资总量"));
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 348, Top + 45, 0, kDonateCyan, 0, 400, 24,
                               DonateGbk("组织情报"), *qel_BackSurface, true);
  DonateText(Left + 66, Top + 70, kDonateCyan, DonateGbk(" 种类       数量       捐量"));
  static constexpr const char* kMaterials[4] = {"木材", "石头", "钢铁", "炭火"};
  for (size_t k = 0; k < 4; ++k) {
    const int32_t y = Top + 90 + 20 * static_cast<int32_t>(k);
    DonateText(Left + 66, y, kDonateYellow, DonateGbk(kMaterials[k]));
    DonateTextEndingAt(Left + 206, y, kDonateWhite, std::to_string(FHqTotals[k]));
    DonateTextEndingAt(Left + 290, y, kDonateWhite, std::to_string(FDonated[k]));
  }
}

void TMorv_ItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  // The current tab last, so that it lies over its neighbours.
  for (Tqel_TabButton* tab : FTabButtons)
    if (tab && tab->ClickTag != FTab) tab->PaintAndHitTest(handler);
  FTabButtons[static_cast<size_t>(FTab - 1)]->PaintAndHitTest(handler);
  for (TMorv_ItemImage* image : FImages) image->PaintAndHitTest(handler);
  for (TMorv_PutOnImage* slot : FSlotImages)
    if (slot) slot->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FCloseButton->PaintAndHitTest(handler);
  if (FOkButton) FOkButton->PaintAndHitTest(handler);
  if (FCancelButton) FCancelButton->PaintAndHitTest(handler);
}

// ------------------------------------------------------------- message

void HandleHqMaterials(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const std::string totals = body.ReadRest();
  if (Morv_ItemForm1) {
    Morv_ItemForm1->SetHQTotals(totals);
    return;
  }
  Morv_ItemForm1 = new TMorv_ItemForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_ItemForm1);
  Morv_ItemForm1->ShowStock(totals);
}

void OpenSectItemDeposit() {
  if (Morv_ItemForm1) return;
  Morv_ItemForm1 = new TMorv_ItemForm(TMorv_ItemForm::kSectItemMode);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_ItemForm1);
  Morv_ItemForm1->ShowStock(std::string());
}

void OpenMedicineStore() {
  if (Morv_ItemForm1) return;
  Morv_ItemForm1 = new TMorv_ItemForm(TMorv_ItemForm::kMedicineMode);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_ItemForm1);
  Morv_ItemForm1->ShowStock(std::string());
}

void RegisterHqDonation(TClientRegistry& registry) {
  registry.AddSubRoute(180, 4, 4, &HandleHqMaterials, "HandleHqMaterials");
  // By name the window is asked for only by the poison item; one window at
  // a time, so none opens over another mode's.
  registry.AddWindowClass("TMorv_ItemForm", []() -> Tqel_Form* {
    if (Morv_ItemForm1) return nullptr;
    Morv_ItemForm1 = new TMorv_ItemForm(TMorv_ItemForm::kPoisonMode);
    return Morv_ItemForm1;
  });
}

void FreeHqDonationForm() {
  FreeMailWindowNow(std::exchange(Morv_ItemForm1, nullptr));
}
