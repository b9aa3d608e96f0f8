#pragma once
// The item put-on window, in which the player hands items over from his
// own bags. In the donation mode a member gives building materials (wood,
// stone, steel, charcoal) from his material bag to his organisation's
// headquarters: the server opens it with the headquarters' stock; the
// player puts bag entries on the 24 put-on slots by click or drag, or
// gives a count with a right click, and the window shows what the
// materials given so far are worth beside the stock. The medicine-box mode
// stores medicinal materials of the item and material bags in the own
// medicine box the same way, without the stock. The poisoning mode pairs
// a weapon or a piece of food (left slot) with a poison the player's
// basic poison art allows (right slot). In the sect-item mode
// a member deposits items of any of his four bags into his sect's store,
// always by count (right click).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class Tqel_Button;
class Tqel_ScrollBar;
class Tqel_TabButton;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;
class TMorv_ItemForm;
struct ItemRecord;

// One bag entry as the window sees it.
struct ItemFormEntry {
  static constexpr uint8_t kFree = 1, kOnSlot = 2, kBusy = 3, kSent = 4;
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t BagState = 0;
  uint8_t State = 0;
};

struct TPutOnSlot {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tab = 0;
  uint8_t Grade = 0;
  bool Occupied = false;
};

// A cell of the bag grid: it stands for the list entry
// (first shown row + row) x 5 + column of the current tab.
class TMorv_ItemImage : public TItemSlotImage {
 public:
  TMorv_ItemImage(TMorv_ItemForm* owner, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The list entry the cell shows, -1 past the list's end.
  int32_t EntryIndex() const;

  int32_t FColumn = 0;
  int32_t FRow = 0;

 private:
  TMorv_ItemForm* FOwner;
};

class TMorv_PutOnImage : public TItemSlotImage {
 public:
  TMorv_PutOnImage(TMorv_ItemForm* owner, int32_t row, int32_t column);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  int32_t SlotIndex() const { return FRow * 4 + FColumn; }

  int32_t FRow = 0;
  int32_t FColumn = 0;

 private:
  TMorv_ItemForm* FOwner;
};

class TMorv_ItemForm : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr uint8_t kDonationMode = 1, kPoisonMode = 2, kMedicineMode = 3,
                           kSectItemMode = 4;
  static constexpr int32_t kListMax = 310;
  static constexpr int32_t kSlots = 24;
  static constexpr uint32_t kSendGapMs = 1000;
  enum TMaterial { kWood = 0, kStone = 1, kSteel = 2, kCharcoal = 3 };

  explicit TMorv_ItemForm(uint8_t mode = kDonationMode);
  ~TMorv_ItemForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Opened by name (the poison item used): the lists built.
  void OpenWith(const int32_t* values, size_t count) override;

  // The bags compacted, the headquarters' stock read from the body, the
  // lists built; focused, not modal.
  void ShowStock(const std::string& body);
  // At most four 32-bit totals (wood, stone, steel, charcoal) while four
  // bytes remain.
  void SetHQTotals(const std::string& body);
  void BuildLists();
  void UpdateScrollRanges();
  void OnScroll();

  static bool IsDonatable(uint16_t item);
  static bool IsMedicinalMaterial(uint16_t item);
  // A poison of the item bag that the own basic poison art allows: its
  // item's required value not above the art's level.
  static bool IsPoisonCandidate(const ItemRecord& record, uint16_t poisonLevel);
  // What one unit of the item adds to its material's total; material -1
  // for an item that is no building material.
  static int32_t DonationValue(uint16_t item, int32_t& material);
  void AddDonationValue(uint16_t item, int32_t sign);
  bool IsDrawable(const ItemFormEntry& e) const;
  // Poisoning: whether an entry of the tab may go on its side with what
  // the other side holds (weapons, tab 1, pair with poisons of tab 2;
  // food, tab 3, with those of tab 4).
  bool CanPairPoison(int32_t tab) const;
  ItemFormEntry* Entry(int32_t tab, int32_t index);

  void SlotDropped(Tqel_Image* source, Tqel_HoverTarget* target);
  // A bag cell released (a click is a drag onto itself): onto the slot it
  // was dropped on, else the first empty one.
  void ListImageReleased(int32_t index);
  bool PutOn(int32_t slot, int32_t index);
  void ReturnSlot(int32_t slot);
  void AskCount(int32_t index);
  void DonateCountAnswer(bool ok, int32_t count);
  // Free entries of the current tab like the one asked about.
  int32_t FreeLikeAsked() const;
  void DepositCountAnswer(bool ok, int32_t count);
  void StoreCountAnswer(bool ok, int32_t count);
  void TabClick();
  void OkClick();
  void CancelClick();
  void CloseClick();

  uint8_t FMode = kDonationMode;
  int32_t FTab = 4;
  std::array<std::vector<ItemFormEntry>, 4> FLists;
  std::array<int16_t, 4> FCounts{};
  std::array<int32_t, 4> FFirstRow{};
  std::array<int32_t, 4> FLastRow{};
  std::array<int64_t, 4> FHqTotals{};
  std::array<int64_t, 4> FDonated{};
  std::array<TPutOnSlot, kSlots> FSlots{};
  ItemFormEntry FAsked{};
  uint32_t FLastSend = 0;
  int32_t FDropSlot = -1;

  std::array<Tqel_TabButton*, 4> FTabButtons{};
  std::array<TMorv_ItemImage*, 20> FImages{};
  std::array<TMorv_PutOnImage*, kSlots> FSlotImages{};  // none in the sect-item mode
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;      // none in the sect-item mode
  Tqel_Button* FCancelButton = nullptr;  // none in the sect-item mode

 private:
  void Remodal();
  // The medicine box's store request, asking the box's contents first
  // while they have not come.
  void SendMedicineStore(const std::string& payload);
  void SetEntryState(const TPutOnSlot& slot, uint8_t from, uint8_t to);
};

extern TMorv_ItemForm* Morv_ItemForm1;

// 180/4: the headquarters' material stock opens the donation window, or
// refreshes the stock of the one open.
void HandleHqMaterials(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The sect store's "deposit" line: the window in its sect-item mode, with
// the bags as they are now (nothing when one is open already).
void OpenSectItemDeposit();
// The medicine box's "store" line: the window in its medicine-box mode.
void OpenMedicineStore();
void RegisterHqDonation(TClientRegistry& registry);
void FreeHqDonationForm();
