#pragma once
// The lucky-draw gift window: after booking a wedding the host picks up to
// three items from bags 1..4 as prizes for the guests, or later changes the
// registered ones. The bags show as tabbed 5 x 4 grids over a copy of the
// own role's bags; an item taken into a gift slot hides in its grid, one
// clicked or dragged out of a slot comes back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollBar;
class Tqel_TabButton;
class TMorv_WedGift;

// One entry of a bag view.
struct TWedBagEntry {
  uint16_t Item = 0;  // 0 = empty
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;
  uint8_t Mark = 0;  // 0 not shown, 1 free, 2 in a gift slot, 3 busy
};

struct TWedGiftRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Bag = 0;  // the bag 1..4 it came from
};

class TMorv_WedImage : public TItemSlotImage {
 public:
  TMorv_WedImage(TMorv_WedGift* owner, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  // The view entry the image shows, -1 past the view's end.
  int32_t EntryIndex() const;

  int32_t FColumn = 0;
  int32_t FRow = 0;

 private:
  TMorv_WedGift* FOwner;
};

class TMorv_WedGiftImage : public TItemSlotImage {
 public:
  TMorv_WedGiftImage(TMorv_WedGift* owner, int32_t slot);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TMorv_WedGift* FOwner;
};

class TMorv_WedGift : public Tqel_Form {
 public:
  static constexpr int32_t kViewEntries = 310;
  static constexpr uint8_t kChooseMode = 1, kChangeMode = 2;

  TMorv_WedGift();
  ~TMorv_WedGift() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open(uint8_t mode, const std::string& body);
  void SelectTab();
  void OnScroll();
  void UpdateScroll();
  // Puts the view entry into the gift slot (0..2); false when refused or
  // the slot is taken.
  bool PutGift(int32_t slot, int32_t bag, int32_t entry);
  void ReturnGift(int32_t slot);
  void OnDropOnSlot(Tqel_Image* source, Tqel_HoverTarget* target);
  // The bag image released: into the remembered slot, else the first empty.
  void BagImageReleased(int32_t entry);
  void Confirm();
  void Cancel();
  void OnNoGiftAnswer(bool yes);
  void CloseWindow();
  static bool IsPrizeRefused(uint16_t item, int32_t bag);
  bool IsSelectable(const TWedBagEntry& e) const;
  TWedBagEntry* ViewEntry(int32_t bag, int32_t entry);

  uint8_t FMode = 0;
  std::array<TWedGiftRecord, 3> FRegistered{};
  std::array<std::vector<TWedBagEntry>, 4> FViews;
  std::array<int16_t, 4> FViewCount{};
  int32_t FTab = 1;
  std::array<int32_t, 4> FScrollPos{};
  std::array<int32_t, 4> FLastRow{};
  int32_t FDropSlot = -1;
  std::array<TWedGiftRecord, 3> FGifts{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  std::array<TMorv_WedImage*, 20> FImages{};
  std::array<TMorv_WedGiftImage*, 3> FSlots{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  void SendGifts(uint8_t sub);
  bool NoGifts() const;
  // The entry count of each bag view: the role's entries of that bag and
  // the registered gifts of its kinds.
  void BuildBagViews();
  void CopyBags();
  // The registered gift of a slot 0..2 into the first empty entry of its
  // bag view and from there into its own slot.
  void AddRegisteredGift(int32_t slot);
};

extern TMorv_WedGift* Morv_WedGift1;

void FreeWeddingGiftForm();
