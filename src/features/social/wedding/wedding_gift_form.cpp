#include "features/social/wedding/wedding_gift_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/competition/tournament_prize_table.h"
#include "features/social/wedding/wedding_forms.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/calendar_directions.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TMorv_WedGift* Morv_WedGift1 = nullptr;

namespace {

// The bag group 1..4 an item's kind belongs to, 0 for none (kinds 40 and
// above, which the role's own bag rules still place).
int32_t GiftBagOfKind(uint16_t item) {
  if (GetItemIndex(item) == 0) return 0;
  const uint8_t kind = GetItemRecord(item).Kind;
  if (Tqel_Role::IsEquipBagKind(kind)) return 1;
  if (Tqel_Role::IsBag2Kind(kind)) return 2;
  if (IsGiftBag3Kind(kind)) return 3;
  if (IsGiftBag4Kind(kind)) return 4;
  return 0;
}

constexpr uint16_t kFixedRefusals[] = {13017, 18070, 18071, 18112, 18113,
                                       18114, 18115, 58404, 58405, 58406};

void GiftIcon(const Tqel_GrBasic& image, uint16_t item) {
  if (!qel_ItemPicDB || !qel_BackSurface) return;
  const TPoint o = image.ParentOrigin();
  qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, SatAdd(o.X, image.Left), SatAdd(o.Y, image.Top),
                              item, true);
}

}  // namespace

// ------------------------------------------------------------- bag images

TMorv_WedImage::TMorv_WedImage(TMorv_WedGift* owner, int32_t column, int32_t row)
    : TItemSlotImage(owner), FColumn(column), FRow(row), FOwner(owner) {
  SetBounds(70 + 40 * column, 184 + 40 * row, 36, 36);
  SetEnabled(true);
  SetVisible(true);
}

int32_t TMorv_WedImage::EntryIndex() const {
  const int32_t tab = FOwner->FTab;
  const int64_t n =
      (static_cast<int64_t>(FOwner->FScrollPos[static_cast<size_t>(tab - 1)]) + FRow) * 5 + FColumn;
  return n < FOwner->FViewCount[static_cast<size_t>(tab - 1)] ? static_cast<int32_t>(n) : -1;
}

void TMorv_WedImage::Paint() {
  SetDragDisabled(true);
  Picture = 0;
  const int32_t at = EntryIndex();
  const TWedBagEntry* e = at >= 0 ? FOwner->ViewEntry(FOwner->FTab, at) : nullptr;
  if (!e || e->Item == 0 || e->Mark != 1 || !FOwner->IsSelectable(*e)) return;
  if (!Dragging) GiftIcon(*this, e->Item);
  SetDragDisabled(false);
  Picture = e->Item;
  const TPoint o = ParentOrigin();
  ShowInfoAfterRest(e->Item, e->Value, e->Grade, SatAdd(o.X, Left), SatAdd(o.Y, Top));
}

void TMorv_WedImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void TMorv_WedImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  if (Picture != 0) FOwner->BagImageReleased(EntryIndex());
}

// ------------------------------------------------------------- gift slots

TMorv_WedGiftImage::TMorv_WedGiftImage(TMorv_WedGift* owner, int32_t slot)
    : TItemSlotImage(owner), FOwner(owner) {
  static constexpr int32_t kX[3] = {94, 162, 230};
  SetBounds(kX[slot], 103, 36, 36);
  SetTag(slot + 1);
  SetEnabled(true);
  SetVisible(true);
}

void TMorv_WedGiftImage::Paint() {
  SetDragDisabled(true);
  const TWedGiftRecord& g = FOwner->FGifts[static_cast<size_t>(Tag - 1)];
  Picture = g.Item;
  if (g.Item == 0) return;
  if (!Dragging) GiftIcon(*this, g.Item);
  SetDragDisabled(false);
  const TPoint o = ParentOrigin();
  ShowInfoAfterRest(g.Item, g.Value, g.Grade, SatAdd(o.X, Left), SatAdd(o.Y, Top));
}

void TMorv_WedGiftImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void TMorv_WedGiftImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  if (FOwner->FGifts[static_cast<size_t>(Tag - 1)].Item != 0) FOwner->ReturnGift(Tag - 1);
}

// ------------------------------------------------------------- the window

TMorv_WedGift::TMorv_WedGift() {
  SetBounds(210, 25, 567, 448);
  Picture = ScriptPicIndex("mag001", "mag001s");
  static constexpr const char* kTabs[4][2] = {
      {"tab001", "tab001s"}, {"tab002", "tab002s"}, {"tab003", "tab003s"}, {"tab004", "tab004s"}};
  for (int32_t t = 0; t < 4; ++t) {
    auto* tab = new Tqel_TabButton(this);
    KitButton(tab, ScriptPicIndex(kTabs[t][0], kTabs[t][1]), 68 + 50 * t, 160, 56, 20,
              [this] { SelectTab(); });
    tab->ClickTag = t + 1;
    FTabs[static_cast<size_t>(t)] = tab;
  }
  FTabs[0]->SetDown(true);
  ClickTag = 1;
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c)
      FImages[static_cast<size_t>(r * 5 + c)] = new TMorv_WedImage(this, c, r);
  for (int32_t s = 0; s < 3; ++s) {
    auto* slot = new TMorv_WedGiftImage(this, s);
    FSlots[static_cast<size_t>(s)] = slot;
  }
  const auto drop = [this](Tqel_Image* source, Tqel_HoverTarget* target) {
    OnDropOnSlot(source, target);
  };
  for (TMorv_WedImage* image : FImages) image->OnDrop = drop;
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 271, 180, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->OnChange = [this] { OnScroll(); };
  FScrollBar->SetEnabled(true);
  FScrollBar->SetVisible(true);
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 112, 363, 48, 20,
                        [this] { Confirm(); });
  FCancelButton = KitButton(new Tqel_Button(this), UiPicIndex("yes002"), 208, 363, 48, 20,
                            [this] { Cancel(); });
  for (auto& view : FViews) view.assign(kViewEntries, TWedBagEntry{});
  SetEnabled(true);
  SetVisible(true);
}

TMorv_WedGift::~TMorv_WedGift() {
  if (Morv_WedGift1 == this) Morv_WedGift1 = nullptr;
}

TWedBagEntry* TMorv_WedGift::ViewEntry(int32_t bag, int32_t entry) {
  if (bag < 1 || bag > 4 || entry < 0 || entry >= kViewEntries) return nullptr;
  return &FViews[static_cast<size_t>(bag - 1)][static_cast<size_t>(entry)];
}

bool TMorv_WedGift::IsSelectable(const TWedBagEntry& e) const {
  if (FTab == 3 && e.Item >= 47037 && e.Item <= 47072) return false;
  return (e.State & 0x7F) < 16;
}

bool TMorv_WedGift::IsPrizeRefused(uint16_t item, int32_t bag) {
  if (GetItemIndex(item) != 0) {
    const uint8_t drop = GetItemRecord(item).DropClass;
    if (drop == 4 || drop == 5 || drop == 8 || drop == 9 || drop == 12) return true;
  }
  if (bag == 3 && item == kWeddingInvitationItem) return true;
  if (IsTournamentPrize(item)) return true;
  if (item >= 24060 && item <= 24070) return true;
  return std::find(std::begin(kFixedRefusals), std::end(kFixedRefusals), item) !=
         std::end(kFixedRefusals);
}

void TMorv_WedGift::BuildBagViews() {
  std::array<int32_t, 4> extra{};
  for (const TWedGiftRecord& g : FRegistered) {
    const int32_t bag = g.Item ? GiftBagOfKind(g.Item) : 0;
    if (bag > 0) ++extra[static_cast<size_t>(bag - 1)];
  }
  for (int32_t b = 1; b <= 4; ++b) {
    const int32_t held = qel_Role1 ? std::clamp(qel_Role1->FBagLength[b], 0, kBagSize) : 0;
    // The view holds 310 entries: role entries past that stay out of it.
    FViewCount[static_cast<size_t>(b - 1)] = static_cast<int16_t>(
        std::min(std::min(held, kViewEntries) + extra[static_cast<size_t>(b - 1)], kViewEntries));
  }
}

void TMorv_WedGift::CopyBags() {
  for (int32_t b = 1; b <= 4; ++b) {
    auto& view = FViews[static_cast<size_t>(b - 1)];
    view.assign(kViewEntries, TWedBagEntry{});
    const int32_t held = qel_Role1 ? std::clamp(qel_Role1->FBagLength[b], 0, kBagSize) : 0;
    const int32_t copied = std::min(held, kViewEntries);
    for (int32_t i = 0; i < copied; ++i) {
      const BagEntry& r = qel_Role1->Bag(b)[i];
      if (r.ItemCode == 0) continue;
      view[static_cast<size_t>(i)] = {
          r.ItemCode, r.Value, r.Grade, r.State,
          static_cast<uint8_t>(r.State == 0 || r.State == 0x80 ? 1 : 3)};
    }
  }
}

void TMorv_WedGift::AddRegisteredGift(int32_t slot) {
  const TWedGiftRecord& g = FRegistered[static_cast<size_t>(slot)];
  const int32_t bag = g.Item ? GiftBagOfKind(g.Item) : 0;
  if (bag == 0) return;
  auto& view = FViews[static_cast<size_t>(bag - 1)];
  const int32_t count = FViewCount[static_cast<size_t>(bag - 1)];
  for (int32_t i = 0; i < count; ++i) {
    TWedBagEntry& e = view[static_cast<size_t>(i)];
    if (e.Item != 0) continue;
    e = {g.Item, g.Value, g.Grade, 0, 1};
    // A refused gift stays out of the slots and out of sight.
    if (!PutGift(slot, bag, i)) e.Mark = 0;
    return;
  }
}

void TMorv_WedGift::Open(uint8_t mode, const std::string& body) {
  FMode = mode;
  FRegistered.fill(TWedGiftRecord{});
  FGifts.fill(TWedGiftRecord{});
  FDropSlot = -1;
  if (mode == kChangeMode) {
    // At most three records; more are not read.
    for (size_t k = 0; k < 3 && 5 * k + 5 <= body.size(); ++k) {
      const uint8_t* p = lebytes::Bytes(body);
      FRegistered[k] = {lebytes::U16(p, 5 * k), lebytes::U16(p, 5 * k + 2),
                        static_cast<uint8_t>(body[5 * k + 4]), 0};
    }
  }
  BuildBagViews();
  CopyBags();
  for (int32_t k = 0; k < 3; ++k) AddRegisteredGift(k);
  UpdateScroll();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMorv_WedGift::UpdateScroll() {
  for (size_t t = 0; t < 4; ++t) {
    const int32_t rows = (FViewCount[t] + 4) / 5;
    FLastRow[t] = rows > 0 ? rows - 1 : 0;
    FScrollPos[t] = std::clamp(FScrollPos[t], 0, FLastRow[t]);
  }
  const size_t t = static_cast<size_t>(FTab - 1);
  FScrollBar->SetRange(0, FLastRow[t], FScrollPos[t]);
}

void TMorv_WedGift::SelectTab() {
  FTab = std::clamp(ClickTag, 1, 4);
  for (int32_t t = 0; t < 4; ++t) FTabs[static_cast<size_t>(t)]->SetDown(t + 1 == FTab);
  UpdateScroll();
}

void TMorv_WedGift::OnScroll() {
  FScrollPos[static_cast<size_t>(FTab - 1)] = FScrollBar->Position;
}

bool TMorv_WedGift::PutGift(int32_t slot, int32_t bag, int32_t entry) {
  if (slot < 0 || slot > 2) return false;
  TWedGiftRecord& g = FGifts[static_cast<size_t>(slot)];
  TWedBagEntry* e = ViewEntry(bag, entry);
  if (g.Item != 0 || !e || e->Item == 0) return false;
  if (IsPrizeRefused(e->Item, bag)) {
    TellPlayer(plat::Utf8ToGbk("此物品不能当奖品"));
    return false;
  }
  g = {e->Item, e->Value, e->Grade, static_cast<uint8_t>(bag)};
  e->Mark = 2;
  return true;
}

void TMorv_WedGift::ReturnGift(int32_t slot) {
  TWedGiftRecord& g = FGifts[static_cast<size_t>(slot)];
  if (g.Bag >= 1 && g.Bag <= 4) {
    auto& view = FViews[static_cast<size_t>(g.Bag - 1)];
    const int32_t count = FViewCount[static_cast<size_t>(g.Bag - 1)];
    for (int32_t i = 0; i < count; ++i) {
      TWedBagEntry& e = view[static_cast<size_t>(i)];
      if (e.Mark == 2 && e.Item == g.Item && e.Value == g.Value && e.Grade == g.Grade) {
        e.Mark = 1;
        break;
      }
    }
  }
  g.Item = g.Value = 0;
  g.Grade = 0;
}

void TMorv_WedGift::OnDropOnSlot(Tqel_Image*, Tqel_HoverTarget* target) {
  for (size_t s = 0; s < 3; ++s)
    if (target == FSlots[s]) FDropSlot = static_cast<int32_t>(s);
}

void TMorv_WedGift::BagImageReleased(int32_t entry) {
  if (entry < 0) return;
  if (FDropSlot >= 0) {
    const int32_t slot = FDropSlot;
    FDropSlot = -1;
    PutGift(slot, FTab, entry);
    return;
  }
  for (int32_t s = 0; s < 3; ++s) {
    if (FGifts[static_cast<size_t>(s)].Item == 0) {
      PutGift(s, FTab, entry);
      return;
    }
  }
}

bool TMorv_WedGift::NoGifts() const {
  return std::all_of(FGifts.begin(), FGifts.end(),
                     [](const TWedGiftRecord& g) { return g.Item == 0; });
}

void TMorv_WedGift::SendGifts(uint8_t sub) {
  if (!qel_MsgSender) return;
  TRequestBody b;
  for (const TWedGiftRecord& g : FGifts) b.u16(g.Item).u16(g.Value).u8(g.Grade);
  qel_MsgSender->SendCode138(sub, b.s);
}

void TMorv_WedGift::Confirm() {
  if (NoGifts()) {
    if (qel_OKCancelForm)
      qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("确定结婚当天不送任何礼品给来宾？"),
                            [](bool ok, int32_t) {
                              if (Morv_WedGift1) Morv_WedGift1->OnNoGiftAnswer(ok);
                            });
    return;
  }
  if (FMode == kChooseMode) {
    SendGifts(3);
  } else {
    std::vector<std::string> left;
    for (const TWedGiftRecord& g : FRegistered) left.push_back(std::to_string(g.Item));
    for (const TWedGiftRecord& g : FGifts) {
      const auto it = std::find(left.begin(), left.end(), std::to_string(g.Item));
      if (it != left.end()) left.erase(it);
    }
    if (!left.empty()) SendGifts(8);
  }
  CloseWindow();
}

void TMorv_WedGift::Cancel() {
  if (FMode == kChooseMode && NoGifts()) return Confirm();
  CloseWindow();
}

void TMorv_WedGift::OnNoGiftAnswer(bool yes) {
  if (!yes) {
    if (!qel_MenuHandler) return;
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
    return;
  }
  SendGifts(3);
  CloseWindow();
}

void TMorv_WedGift::CloseWindow() {
  if (FMode == kChooseMode)
    TellPlayer(plat::Utf8ToGbk("收到") + std::to_string(kWeddingInvitationCards) +
               plat::Utf8ToGbk("封喜帖，可以利用「寄喜帖」指令发给亲朋好友"));
  if (Morv_WedGift1 == this) Morv_WedGift1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_WedGift::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TMorv_WedGift::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  // The current tab last of the tabs, so it lies on top of its neighbours.
  for (Tqel_TabButton* tab : FTabs)
    if (tab->ClickTag != FTab) tab->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(FTab - 1)]->PaintAndHitTest(handler);
  for (TMorv_WedImage* image : FImages) image->PaintAndHitTest(handler);
  for (TMorv_WedGiftImage* slot : FSlots) slot->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FOkButton->PaintAndHitTest(handler);
  FCancelButton->PaintAndHitTest(handler);
}

void FreeWeddingGiftForm() {
  FreeMailWindowNow(std::exchange(Morv_WedGift1, nullptr));
}
