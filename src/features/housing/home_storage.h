#pragma once
// Storage furniture of a house: cabinets (kinds 1-8) keep ordinary items,
// bookshelves (kinds 9-16) keep manuals. Each has a controller holding the
// storage as the server sent it (5 columns x 8 rows) and a window with what
// the player may store on the left and the storage on the right; a click
// stores or withdraws at once, and the server confirms with notices and
// the next contents message.
#include <array>
#include <cstdint>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_ScrollBar;
class Tqel_TabButton;

struct StoredItem {
  uint16_t Code = 0;  // 0: a free entry
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Spare = 0;
};

struct CarriedSlot {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;
};

constexpr int kStoreColumns = 5;
constexpr int kStoreRows = 8;
// The count refuses a store beyond this in every storage, whatever its size.
constexpr int kStoreMost = kStoreColumns * kStoreRows;
constexpr int kCarriedColumns = 2, kCarriedRows = 3;

bool IsManualItem(uint16_t code);

// What both controllers share: the count and the entries by [row][column].
class TStorageHandle {
 public:
  // The first free entry (row by row) takes the item, the count rises and
  // the store goes to the server; false when no entry is free.
  bool StoreItem(uint16_t code, uint16_t value, uint8_t grade);
  // Sends the withdrawal of the entry and frees it; the count falls when
  // the server answers.
  void WithdrawItem(int column, int row);
  // The contents message: the entries fill row by row from the first.
  void Clear();
  void Fill(const StoredItem& item);
  const StoredItem& At(int column, int row) const;

  int32_t FCount = 0;
  std::array<std::array<StoredItem, kStoreColumns>, kStoreRows> FItems{};
};

class DOSK_PlayerBoxHandle : public TStorageHandle {};

class DOSK_PlayerBookHandle : public TStorageHandle {
 public:
  // The first six manuals of bag 3 become the carried list, row by row.
  void FillCarriedFromBag3();
  // The first free carried slot takes the item; none free, nothing.
  void AddCarried(uint16_t code, uint16_t value, uint8_t grade, uint8_t state);
  std::array<CarriedSlot, kCarriedColumns * kCarriedRows> FCarried{};  // row * 2 + column
};

extern DOSK_PlayerBoxHandle* qel_PlayerBoxHandle;
extern DOSK_PlayerBookHandle* qel_PlayerBookHandle;

// One slot of a storage window: kind 0 shows what may be stored (the bag or
// the carried list), kind 1 the storage.
class TStorageItemImage : public TItemSlotImage {
 public:
  TStorageItemImage(Tqel_GrBasic* parent, int32_t column, int32_t row, uint8_t slotKind);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The item the slot shows; false for none.
  virtual bool ShownItem(uint16_t& code, uint16_t& value, uint8_t& grade) const = 0;
  virtual void SlotClick() = 0;

  int32_t FColumn = 0, FRow = 0;
  uint8_t FSlotKind = 0;
};

class DOSK_PlayerBoxItemImage : public TStorageItemImage {
 public:
  using TStorageItemImage::TStorageItemImage;
  bool ShownItem(uint16_t& code, uint16_t& value, uint8_t& grade) const override;
  void SlotClick() override;
};

class DOSK_PlayerBookItemImage : public TStorageItemImage {
 public:
  using TStorageItemImage::TStorageItemImage;
  bool ShownItem(uint16_t& code, uint16_t& value, uint8_t& grade) const override;
  void SlotClick() override;
};

class DOSK_PlayerBoxItemForm : public Tqel_Form {
 public:
  DOSK_PlayerBoxItemForm();
  ~DOSK_PlayerBoxItemForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void TabClick(int tab);
  void RefreshBagScroll();
  // Size 1: one page of 4 rows; size 2: 8 rows.
  void SetCabinetSize(int size);
  // The bag entry a kind-0 slot shows (-1 for none).
  int BagIndex(int column, int row) const;

  int FTab = 1;
  std::array<int, 5> FBagTopRow{};   // index 1..4
  std::array<int, 5> FBagLastRow{};  // index 1..4
  int FStoreTopRow = 0;
  std::array<Tqel_TabButton*, 4> FTabs{};
  Tqel_ScrollBar* FBagBar = nullptr;
  Tqel_ScrollBar* FStoreBar = nullptr;
};

class DOSK_PlayerBookItemForm : public Tqel_Form {
 public:
  DOSK_PlayerBookItemForm();
  ~DOSK_PlayerBookItemForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void SetShelfSize(int size);

  int FStoreTopRow = 0;
  Tqel_ScrollBar* FStoreBar = nullptr;
};

extern DOSK_PlayerBoxItemForm* qel_PlayerBoxForm;
extern DOSK_PlayerBookItemForm* qel_PlayerBookForm;

// The storage windows close with their controllers and tell the server.
void CloseCabinet();
void CloseBookshelf();
// 187/5..8: opening, contents, stored and withdrawn.
void RegisterHomeStorage(TClientRegistry& registry);
