#include "features/housing/home_storage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/housing/dosk_kbuilding_npc.h"
#include "features/housing/home_lists.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"
#include "world/world_services.h"

DOSK_PlayerBoxHandle* qel_PlayerBoxHandle = nullptr;
DOSK_PlayerBookHandle* qel_PlayerBookHandle = nullptr;
DOSK_PlayerBoxItemForm* qel_PlayerBoxForm = nullptr;
DOSK_PlayerBookItemForm* qel_PlayerBookForm = nullptr;

namespace {

constexpr uint8_t kStorageFamily = 187;
constexpr uint8_t kStoreRequest = 7, kWithdrawRequest = 8;
constexpr uint16_t kTitleBlue = 0x001F, kHintYellow = 0xFFE0;
constexpr uint16_t kWaistPouch = 40943;
constexpr int kHomeEntriesMost = 120;

std::string StoreGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

bool IsCabinetPiece(int kind) {
  return kind >= 1 && kind <= 8;
}
bool IsBookshelfPiece(int kind) {
  return kind >= 9 && kind <= 16;
}
// Kinds 1-4 and 9-12 hold 8 rows (size 2), the others 4 (size 1).
int StorageSizeOfKind(int kind) {
  return (kind >= 1 && kind <= 4) || (kind >= 9 && kind <= 12) ? 2 : 1;
}

// The furniture kind of a 1-based entry of the floor's layout; 0 for an
// entry outside 1..120 or without a layout.
int StorageKindOfEntry(int entry) {
  if (entry < 1 || entry > kHomeEntriesMost || !qel_HomeLayout) return 0;
  return qel_HomeLayout->CurrentEntry(entry - 1).Kind;
}

uint8_t StorageFurniture() {
  return qel_StageCtrl ? static_cast<uint8_t>(qel_StageCtrl->FStorageFurniture) : 0;
}

void DrawStorageTitle(int32_t x, int32_t y, const char* utf8) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, kTitleBlue, 0, 300, 20, StoreGbk(utf8), *qel_BackSurface,
                             true);
}

void DrawStorageHint(int32_t x, int32_t y) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const std::string hint = StoreGbk("请点选欲存放或提领的物品");
  qel_Chinese->DrawText(x, y, 0, kHintYellow, 0, 8 * static_cast<int32_t>(hint.size()) + 8, 16,
                        hint, *qel_BackSurface, true);
}

Tqel_Button* StorageButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                           int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetEnabled(true);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

Tqel_ScrollBar* StorageBar(Tqel_Form* parent, int32_t x, int32_t y, TNotifyEvent change) {
  auto* bar = new Tqel_ScrollBar(parent);
  SetUpListScrollBar(*bar, x, y, UiPicIndex("scr001"), UiPicIndex("scr002"), UiPicIndex("scr003"));
  bar->SetVisible(true);
  bar->OnChange = std::move(change);
  return bar;
}

void ShowStorageWindow(Tqel_Form* form) {
  form->SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(form);
}

void OpenCabinet() {
  // A second cabinet replaces the first with its window.
  if (qel_PlayerBoxForm) {
    DropWindow(qel_PlayerBoxForm);
    qel_PlayerBoxForm = nullptr;
  }
  delete qel_PlayerBoxHandle;
  qel_PlayerBoxHandle = new DOSK_PlayerBoxHandle();
  qel_PlayerBoxForm = new DOSK_PlayerBoxItemForm();
  qel_PlayerBoxForm->RefreshBagScroll();
  ShowStorageWindow(qel_PlayerBoxForm);
  if (qel_MsgSender) qel_MsgSender->SendHomeBoxOpen(6, StorageFurniture());
}

void OpenBookshelf() {
  if (qel_PlayerBookForm) {
    DropWindow(qel_PlayerBookForm);
    qel_PlayerBookForm = nullptr;
  }
  delete qel_PlayerBookHandle;
  qel_PlayerBookHandle = new DOSK_PlayerBookHandle();
  qel_PlayerBookHandle->FillCarriedFromBag3();
  qel_PlayerBookForm = new DOSK_PlayerBookItemForm();
  ShowStorageWindow(qel_PlayerBookForm);
  if (qel_MsgSender) qel_MsgSender->SendHomeBoxOpen(6, StorageFurniture());
}

std::string StoredItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text();
}

// --- 187/5..8

void HandleFurnitureOpen(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  const uint8_t entry = body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == 1) {
    const int kind = StorageKindOfEntry(entry);
    // An answer for a piece that is no storage would re-point the open
    // cabinet's or bookshelf's requests at it.
    if (!IsCabinetPiece(kind) && !IsBookshelfPiece(kind)) return;
    stage.FStorageFurniture = entry;
    return IsCabinetPiece(kind) ? OpenCabinet() : OpenBookshelf();
  }
  if (result == 2) {
    if (body.Remaining() < 4) return;
    const int32_t user = body.ReadInt32();
    if (user < 0) return;
    const Tqel_Player* p =
        qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(user)) : nullptr;
    return PostNotice((p ? p->GetName() : std::string()) + StoreGbk("正在使用此家俱"));
  }
  if (result == 3) PostNotice(StoreGbk("您无权使用此柜"));
}

void HandleFurnitureContents(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const int kind = StorageKindOfEntry(body.ReadByte());
  TStorageHandle* store = nullptr;
  if (IsCabinetPiece(kind) && qel_PlayerBoxHandle) {
    store = qel_PlayerBoxHandle;
    if (qel_PlayerBoxForm) qel_PlayerBoxForm->SetCabinetSize(StorageSizeOfKind(kind));
  } else if (IsBookshelfPiece(kind) && qel_PlayerBookHandle) {
    store = qel_PlayerBookHandle;
    if (qel_PlayerBookForm) qel_PlayerBookForm->SetShelfSize(StorageSizeOfKind(kind));
  }
  if (!store) return;
  // The contents are the whole truth: what the client added is replaced.
  store->Clear();
  while (body.Remaining() >= 5 && store->FCount < kStoreMost) {
    StoredItem item;
    item.Code = body.ReadWord();
    item.Value = body.ReadWord();
    item.Grade = body.ReadByte();
    store->Fill(item);
  }
}

void HandleFurnitureStored(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  // Only an entry the floor cannot have ends the handling; the store's
  // answer names the item whatever piece the entry holds now.
  const uint8_t entry = body.ReadByte();
  if (entry < 1 || entry > kHomeEntriesMost) return;
  if (body.Remaining() < 2) return;
  PostNotice(StoreGbk("您已经成功存入") + StoredItemName(body.ReadWord()));
}

void HandleFurnitureTaken(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 6) return;
  const int kind = StorageKindOfEntry(body.ReadByte());
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  if (IsCabinetPiece(kind) && qel_PlayerBoxHandle) {
    if (qel_PlayerBoxHandle->FCount > 0) --qel_PlayerBoxHandle->FCount;
  } else if (IsBookshelfPiece(kind) && qel_PlayerBookHandle) {
    if (qel_PlayerBookHandle->FCount > 0) --qel_PlayerBookHandle->FCount;
    qel_PlayerBookHandle->AddCarried(code, value, grade, 0);
  } else {
    return;
  }
  PostNotice(StoreGbk("您已经成功提出") + StoredItemName(code));
}

// The rights list of one piece: its names, and whether the organisation
// may use it; shown for the storage and stall pieces (kinds 1-24).
void HandleFurniturePermits(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  const int kind = StorageKindOfEntry(body.ReadByte());
  const uint8_t org = body.ReadByte();
  Tquov_PermitFriListForm& list = EnsurePermitList();
  if (org == 1) list.FOrgGranted = 1;
  // Names to the end of the body; a name cut short by the end is no name.
  while (body.Remaining() >= 1) {
    const uint8_t n = body.ReadByte();
    if (body.Remaining() < n) break;
    list.FRows.push_back(body.ReadBytes(n));
  }
  if (kind >= 1 && kind <= 24) list.ShowList();
}

}  // namespace

bool IsManualItem(uint16_t code) {
  return (code >= 56001 && code <= 56999) || (code >= 57001 && code <= 57699) ||
         (code >= 57701 && code <= 57999) || (code >= 33553 && code <= 33557) ||
         (code >= 33624 && code <= 33635);
}

// --- the controllers

bool TStorageHandle::StoreItem(uint16_t code, uint16_t value, uint8_t grade) {
  for (auto& row : FItems)
    for (StoredItem& e : row) {
      if (e.Code != 0) continue;
      e = StoredItem{code, value, grade, 0};
      ++FCount;
      if (qel_MsgSender)
        qel_MsgSender->SendHomeBoxMove(kStoreRequest, StorageFurniture(), code, value, grade);
      return true;
    }
  return false;
}

void TStorageHandle::WithdrawItem(int column, int row) {
  if (column < 0 || column >= kStoreColumns || row < 0 || row >= kStoreRows) return;
  StoredItem& e = FItems[static_cast<size_t>(row)][static_cast<size_t>(column)];
  if (e.Code == 0) return;
  if (qel_MsgSender)
    qel_MsgSender->SendHomeBoxMove(kWithdrawRequest, StorageFurniture(), e.Code, e.Value, e.Grade);
  e.Code = 0;
}

void TStorageHandle::Clear() {
  FItems = {};
  FCount = 0;
}

void TStorageHandle::Fill(const StoredItem& item) {
  if (FCount < 0 || FCount >= kStoreMost) return;
  FItems[static_cast<size_t>(FCount / kStoreColumns)][static_cast<size_t>(FCount % kStoreColumns)] =
      item;
  ++FCount;
}

const StoredItem& TStorageHandle::At(int column, int row) const {
  static const StoredItem kNone;
  if (column < 0 || column >= kStoreColumns || row < 0 || row >= kStoreRows) return kNone;
  return FItems[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void DOSK_PlayerBookHandle::FillCarriedFromBag3() {
  FCarried = {};
  if (!qel_Role1) return;
  size_t next = 0;
  const int n = std::min(qel_Role1->FBagItemCount[3], kBagSize);
  for (int i = 0; i < n && next < FCarried.size(); ++i) {
    const BagEntry& e = qel_Role1->Bag(3)[i];
    if (!IsManualItem(e.ItemCode)) continue;
    FCarried[next++] = CarriedSlot{e.ItemCode, e.Value, e.Grade, e.State};
  }
}

void DOSK_PlayerBookHandle::AddCarried(uint16_t code, uint16_t value, uint8_t grade,
                                       uint8_t state) {
  for (CarriedSlot& s : FCarried)
    if (s.Code == 0) {
      s = CarriedSlot{code, value, grade, state};
      return;
    }
}

// --- the slots

TStorageItemImage::TStorageItemImage(Tqel_GrBasic* parent, int32_t column, int32_t row,
                                     uint8_t slotKind)
    : TItemSlotImage(parent), FColumn(column), FRow(row), FSlotKind(slotKind) {
  SetBounds(0, 0, 36, 36);
  SetVisible(true);
}

void TStorageItemImage::Paint() {
  if (Dragging) return;
  SetDragDisabled(true);
  SetEnabled(false);
  Picture = 0;
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  if (!ShownItem(code, value, grade) || code == 0) return;
  SetEnabled(true);
  SetDragDisabled(false);
  Picture = code;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, code, true);
  ShowInfoAfterRest(code, value, grade, at.Left, at.Top);
}

void TStorageItemImage::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TStorageItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // A slot without an item is disabled: it neither drags nor clicks.
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  if (!ShownItem(code, value, grade) || code == 0) return;
  FHovering = 0;
  Tqel_Image::MouseDown(shift, x, y);
  SlotClick();
}

bool DOSK_PlayerBoxItemImage::ShownItem(uint16_t& code, uint16_t& value, uint8_t& grade) const {
  if (FSlotKind == 1) {
    if (!qel_PlayerBoxHandle || !qel_PlayerBoxForm) return false;
    const StoredItem& e = qel_PlayerBoxHandle->At(FColumn, qel_PlayerBoxForm->FStoreTopRow + FRow);
    code = e.Code, value = e.Value, grade = e.Grade;
    return e.Code != 0;
  }
  const DOSK_PlayerBoxItemForm* f = qel_PlayerBoxForm;
  if (!f || !qel_Role1) return false;
  const int index = f->BagIndex(FColumn, FRow);
  if (index < 0) return false;
  const BagEntry& e = qel_Role1->Bag(f->FTab)[index];
  code = e.ItemCode, value = e.Value, grade = e.Grade;
  return true;
}

void DOSK_PlayerBoxItemImage::SlotClick() {
  DOSK_PlayerBoxHandle* box = qel_PlayerBoxHandle;
  DOSK_PlayerBoxItemForm* f = qel_PlayerBoxForm;
  if (!box || !f) return;
  if (FSlotKind == 1) {
    if (box->FCount >= 1) box->WithdrawItem(FColumn, f->FStoreTopRow + FRow);
    return;
  }
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  if (!ShownItem(code, value, grade)) return;
  const bool bag3 = f->FTab == 3;
  if (!IsItemTransferable(code, TTransferMode::Trade) ||
      (bag3 && (code == 48012 || code == 48013 || code == 48015)))
    return PostNotice(StoreGbk("此物品不可存放"));
  if (bag3 && code == kWaistPouch && qel_Role1 && qel_Role1->IsWaistPouchUsed())
    return PostNotice(StoreGbk("请先卸下霹雳腰包上的东西"));
  if (IsManualItem(code)) return PostNotice(StoreGbk("秘笈手札只能存放于书柜"));
  if (RejectActivatedItem(code, value, grade)) return;
  if (box->FCount > kStoreMost - 1) return;
  box->StoreItem(code, value, grade);
}

bool DOSK_PlayerBookItemImage::ShownItem(uint16_t& code, uint16_t& value, uint8_t& grade) const {
  const DOSK_PlayerBookHandle* book = qel_PlayerBookHandle;
  if (!book) return false;
  if (FSlotKind == 1) {
    if (!qel_PlayerBookForm) return false;
    const StoredItem& e = book->At(FColumn, qel_PlayerBookForm->FStoreTopRow + FRow);
    code = e.Code, value = e.Value, grade = e.Grade;
    return e.Code != 0;
  }
  const CarriedSlot& s = book->FCarried[static_cast<size_t>(FRow * kCarriedColumns + FColumn)];
  code = s.Code, value = s.Value, grade = s.Grade;
  return s.Code != 0;
}

void DOSK_PlayerBookItemImage::SlotClick() {
  DOSK_PlayerBookHandle* book = qel_PlayerBookHandle;
  if (!book || !qel_PlayerBookForm) return;
  if (FSlotKind == 1) {
    if (book->FCount >= 1) book->WithdrawItem(FColumn, qel_PlayerBookForm->FStoreTopRow + FRow);
    return;
  }
  CarriedSlot& s = book->FCarried[static_cast<size_t>(FRow * kCarriedColumns + FColumn)];
  if (s.Code == 0 || book->FCount > kStoreMost - 1) return;
  book->StoreItem(s.Code, s.Value, s.Grade);
  s.Code = 0;
}

// --- the cabinet's window

DOSK_PlayerBoxItemForm::DOSK_PlayerBoxItemForm() {
  SetBounds(100, 30, 619, 418);
  Picture = UiPicIndex("home15");
  StorageButton(this, "pad020", 169, 332, 74, 32, [] { CloseCabinet(); });
  StorageButton(this, "pad021", 377, 332, 74, 32, [] { CloseCabinet(); });
  for (int k = 1; k <= 4; ++k) {
    auto* t = new Tqel_TabButton(this);
    t->SetBounds(23 + 50 * k, 100, 56, 20);
    const std::string name = "tab00" + std::to_string(k);
    t->Picture = ScriptPicIndex(name, name + "s");
    t->SetEnabled(true);
    t->SetVisible(true);
    t->OnPress = [this, k] { TabClick(k); };
    FTabs[static_cast<size_t>(k - 1)] = t;
  }
  FTabs[0]->SetDown(true);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < kStoreColumns; ++c) {
      (new DOSK_PlayerBoxItemImage(this, c, r, 0))->SetBounds(79 + 40 * c, 126 + 40 * r, 36, 36);
      (new DOSK_PlayerBoxItemImage(this, c, r, 1))->SetBounds(335 + 40 * c, 124 + 40 * r, 36, 36);
    }
  FBagBar = StorageBar(this, 284, 120, [this] {
    FBagTopRow[static_cast<size_t>(FTab)] =
        std::clamp(FBagBar->Position, 0, FBagLastRow[static_cast<size_t>(FTab)]);
  });
  FStoreBar = StorageBar(this, 540, 120, [this] { FStoreTopRow = FStoreBar->Position; });
  SetCabinetSize(1);
  auto* close = new Tqel_Button(this);
  close->SetBounds(570, 30, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetEnabled(true);
  close->SetVisible(true);
  close->OnPress = [] { CloseCabinet(); };
  SetEnabled(true);
  SetVisible(false);
}

DOSK_PlayerBoxItemForm::~DOSK_PlayerBoxItemForm() {
  if (qel_PlayerBoxForm == this) qel_PlayerBoxForm = nullptr;
}

int DOSK_PlayerBoxItemForm::BagIndex(int column, int row) const {
  if (FTab < 1 || FTab > 4 || !qel_Role1) return -1;
  const int index = (FBagTopRow[static_cast<size_t>(FTab)] + row) * kStoreColumns + column;
  if (index < 0 || index >= kBagSize || index >= qel_Role1->FBagItemCount[FTab]) return -1;
  if (qel_Role1->Bag(FTab)[index].ItemCode == 0 || !qel_Role1->IsBagEntryUsable(FTab, index))
    return -1;
  return index;
}

void DOSK_PlayerBoxItemForm::RefreshBagScroll() {
  for (int b = 1; b <= 4; ++b) {
    const int n = qel_Role1 ? qel_Role1->FBagItemCount[b] : 0;
    const int last = std::max(0, (n + kStoreColumns - 1) / kStoreColumns - 1);
    FBagLastRow[static_cast<size_t>(b)] = last;
    int& top = FBagTopRow[static_cast<size_t>(b)];
    top = std::clamp(top, 0, last);
  }
  FBagBar->SetMax(FBagLastRow[static_cast<size_t>(FTab)]);
  FBagBar->SetPosition(FBagTopRow[static_cast<size_t>(FTab)]);
}

void DOSK_PlayerBoxItemForm::TabClick(int tab) {
  if (tab < 1 || tab > 4) return;
  FTab = tab;
  for (int k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k - 1)]->SetDown(k == tab);
  RefreshBagScroll();
  FBagBar->SetRange(0, FBagLastRow[static_cast<size_t>(tab)], FBagTopRow[static_cast<size_t>(tab)]);
}

void DOSK_PlayerBoxItemForm::SetCabinetSize(int size) {
  FStoreTopRow = 0;
  FStoreBar->SetRange(0, size == 2 ? 4 : 0, 0);
}

void DOSK_PlayerBoxItemForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawStorageTitle(Left + 270, Top + 50, "杂 物 柜");
  DrawStorageHint(Left + 58, Top + 366);
}

void DOSK_PlayerBoxItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The bags follow the role every frame.
  RefreshBagScroll();
  Paint();
  HitTestSelf(handler);
  // The tabs overlap: the chosen one is drawn last, over its neighbours.
  for (Tqel_TabButton* t : FTabs)
    if (!t->Selected) t->PaintAndHitTest(handler);
  for (Tqel_TabButton* t : FTabs)
    if (t->Selected) t->PaintAndHitTest(handler);
  for (int32_t i = Children.Count(); i-- > 0;) {
    Tqel_GrBasic* c = Children.Items(i);
    if (c && std::find(FTabs.begin(), FTabs.end(), c) == FTabs.end()) c->PaintAndHitTest(handler);
  }
}

// --- the bookshelf's window

DOSK_PlayerBookItemForm::DOSK_PlayerBookItemForm() {
  SetBounds(150, 40, 527, 401);
  Picture = UiPicIndex("home14");
  StorageButton(this, "pad020", 227, 308, 74, 32, [] { CloseBookshelf(); });
  StorageButton(this, "pad021", 344, 308, 74, 32, [] { CloseBookshelf(); });
  for (int32_t r = 0; r < kCarriedRows; ++r)
    for (int32_t c = 0; c < kCarriedColumns; ++c)
      (new DOSK_PlayerBookItemImage(this, c, r, 0))->SetBounds(94 + 40 * c, 100 + 40 * r, 36, 36);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < kStoreColumns; ++c)
      (new DOSK_PlayerBookItemImage(this, c, r, 1))->SetBounds(202 + 41 * c, 100 + 40 * r, 36, 36);
  FStoreBar = StorageBar(this, 411, 98, [this] { FStoreTopRow = FStoreBar->Position; });
  SetShelfSize(1);
  auto* close = new Tqel_Button(this);
  close->SetBounds(476, 30, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetEnabled(true);
  close->SetVisible(true);
  close->OnPress = [] { CloseBookshelf(); };
  SetEnabled(true);
  SetVisible(false);
}

DOSK_PlayerBookItemForm::~DOSK_PlayerBookItemForm() {
  if (qel_PlayerBookForm == this) qel_PlayerBookForm = nullptr;
}

void DOSK_PlayerBookItemForm::SetShelfSize(int size) {
  FStoreTopRow = 0;
  FStoreBar->SetRange(0, size == 2 ? 4 : 0, 0);
}

void DOSK_PlayerBookItemForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawStorageTitle(Left + 240, Top + 50, "书   柜");
  DrawStorageHint(Left + 58, Top + 352);
}

void DOSK_PlayerBookItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// --- closing

void CloseCabinet() {
  if (qel_PlayerBoxForm) {
    DropWindow(qel_PlayerBoxForm);
    qel_PlayerBoxForm = nullptr;
  }
  delete qel_PlayerBoxHandle;
  qel_PlayerBoxHandle = nullptr;
  if (qel_MsgSender) qel_MsgSender->SendHomeBoxClose(StorageFurniture());
}

void CloseBookshelf() {
  if (qel_PlayerBookForm) {
    DropWindow(qel_PlayerBookForm);
    qel_PlayerBookForm = nullptr;
  }
  delete qel_PlayerBookHandle;
  qel_PlayerBookHandle = nullptr;
  if (qel_MsgSender) qel_MsgSender->SendHomeBoxClose(StorageFurniture());
}

namespace {

// The game stage ends: windows and controllers go without a word to the
// server.
void FreeHomeStorage() {
  for (Tqel_Form* f :
       {static_cast<Tqel_Form*>(qel_PlayerBoxForm), static_cast<Tqel_Form*>(qel_PlayerBookForm)}) {
    if (!f) continue;
    FreeWindowNow(f);
  }
  qel_PlayerBoxForm = nullptr;
  qel_PlayerBookForm = nullptr;
  delete qel_PlayerBoxHandle;
  qel_PlayerBoxHandle = nullptr;
  delete qel_PlayerBookHandle;
  qel_PlayerBookHandle = nullptr;
}

}  // namespace

void RegisterHomeStorage(TClientRegistry& registry) {
  registry.AddSubRoute(kStorageFamily, 5, &HandleFurnitureOpen, "HandleFurnitureOpen");
  registry.AddSubRoute(kStorageFamily, 6, &HandleFurnitureContents, "HandleFurnitureContents");
  registry.AddSubRoute(kStorageFamily, 7, &HandleFurnitureStored, "HandleFurnitureStored");
  registry.AddSubRoute(kStorageFamily, 8, &HandleFurnitureTaken, "HandleFurnitureTaken");
  registry.AddSubRoute(kStorageFamily, 9, &HandleFurniturePermits, "HandleFurniturePermits");
  registry.AddWindowClass("DOSK_PlayerBoxItemForm", [] { return new DOSK_PlayerBoxItemForm(); });
  registry.AddWindowClass("DOSK_PlayerBookItemForm", [] { return new DOSK_PlayerBookItemForm(); });
  registry.AddGameStageEnd([] { FreeHomeStorage(); });
}
