#pragma once
// The inventory and equipment window: four tabs, one per item bag of the own
// role, a 5 x 4 grid of bag cells with a scroll bar, eight worn-equipment
// slots, seven waist-pouch slots (shown while the waist pack 40943 is held),
// a sort button, a bag button and a close button. It keeps the tab and the
// scroll rows, decides what a finished drag does (put on, into the pouch,
// on the shortcut bar, on the ground), and carries the checks and the
// yes/no handlers that item use calls before it acts on an item.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"
#include "world/world_services.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_EquipImage;
class Tqel_ItemImage;
class Tqel_ScrollBar;
class Tqel_TabButton;
class TMorv_PocketImage;

constexpr int32_t kItemGridColumns = 5;
constexpr int32_t kItemGridRows = 4;
constexpr int32_t kItemGridCells = 20;
constexpr int32_t kPouchSlots = 7;
constexpr uint16_t kWaistPackItem = 40943;
// Equipment slots that have a widget; slot 5 has none.
constexpr std::array<int32_t, 8> kEquipSlotNumbers = {1, 2, 3, 4, 6, 7, 8, 9};

class Tqel_ItemForm : public Tqel_Form, public TItemWindowService {
 public:
  Tqel_ItemForm();
  ~Tqel_ItemForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void SetVisible(bool value) override;

  // --- layout and scrolling
  void ApplyLayoutByWaistPack();
  // What the role's item actions ask of the window: the layout without the
  // pouch once the waist pack left the bags, the enlarged one while it is
  // picked up from the ground, and the selected item.
  void UsePouchlessLayout() override;
  void UseWaistPouchLayout() override;
  bool SelectedItem(uint16_t& code, uint16_t& value, uint8_t& grade) const override;
  void ApplyLayout(uint8_t layout);
  void RefreshScroll();
  void NoteItem62803();
  void TabClicked();
  void ScrollChanged();
  void CloseClicked();
  void SortClicked();
  // --- the slot under the mouse and the hundred-patch bag's button
  void RememberHoveredItem(int32_t tag);
  // The shortcut test on the item last entered (its own notice on refusal).
  bool CanHoveredItemGoOnShortcut() const;
  void BagButtonClick();
  void BagButtonEnter() { FBagHover = 1; }
  void BagButtonLeave() { FBagHover = 0; }
  // The label "百纳袋" in a yellow box under the bag button.
  void DrawBagHint();
  // What the system button does: compact the bags, refresh, show on top.
  void Open();
  int32_t CurrentTab() const { return Tag; }
  // The bag index a cell number shows on the current tab.
  int32_t EntryIndexOfCell(int32_t cell) const;

  // --- drops (the slots' drop events)
  void ItemDropped(Tqel_ItemImage* cell, Tqel_HoverTarget* target);
  void EquipDropped(Tqel_EquipImage* slot, Tqel_HoverTarget* target);
  void PouchDropped(TMorv_PocketImage* slot, Tqel_HoverTarget* target);

  // --- checks item use asks (item_form_checks.cpp)
  uint8_t GetBlockReason(uint8_t kind) const;
  void UseSectCopyBook(uint16_t code);
  bool CanStudyArt(uint16_t art);
  bool CanStudyNpcSectArt(uint16_t art);
  bool CanStudyManual(uint8_t grade);
  bool GroundHasRoom(int32_t n) const;
  void PutPickedIntoShortcuts(bool ok, int32_t count);

  // --- yes/no answers of item use: the tag is the bag-3 entry index
  void ConfirmStoreAura(bool ok, int32_t index);
  void ConfirmTakeAura(bool ok, int32_t index);
  void ConfirmUseHeldEntry(bool ok, int32_t index);
  void ConfirmClassicChest(bool ok, int32_t tag);
  void ConfirmUltimateChest(bool ok, int32_t tag);
  void ConfirmGoldenChest(bool ok, int32_t tag);
  void ConfirmSwapLearnPoints(bool ok, int32_t index);
  void ConfirmStoreLearnPoints(bool ok, int32_t index);
  void ConfirmTakeLearnPoints(bool ok, int32_t index);
  void ConfirmStoreLearnPointsLarge(bool ok, int32_t index);
  void ConfirmTakeLearnPointsLarge(bool ok, int32_t index);
  void ConfirmUseEntry(bool ok, int32_t index);

  std::array<int32_t, 5> FTopRow{};   // [1..4]
  std::array<int32_t, 5> FLastRow{};  // [1..4]
  uint8_t FLayout = 2;
  int32_t FTabTop = 139;
  uint16_t FSelCode = 0;
  uint16_t FSelValue = 0;
  uint8_t FSelGrade = 0;
  uint8_t FSelTab = 0;
  int32_t FSelCount = 0;
  uint16_t FDblClickCode = 0;
  uint16_t FDblClickValue = 0;
  uint8_t FDblClickGrade = 0;
  uint8_t FBagHover = 0;  // set while the mouse is on the bag button
  uint16_t FHoveredItem = 0;
  uint8_t FHasItem62803 = 0;
  // The yes/no dialog's waiver of the learning-point test (the player
  // agreed to spend item 28408 instead).
  bool FStudyWaiver = false;

  std::array<Tqel_TabButton*, 5> FTabs{};  // [1..4]
  std::array<Tqel_ItemImage*, kItemGridCells> FCells{};
  std::array<Tqel_EquipImage*, 8> FEquipSlots{};
  std::array<TMorv_PocketImage*, kPouchSlots> FPouchSlots{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_Button* FSortButton = nullptr;
  Tqel_Button* FBagButton = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
  int32_t FBackPic = -1;

 private:
  void DropOnGround(int32_t tab, int32_t index);

  ServiceSlot<TItemWindowService> FItemWindowSlot{qel_ItemWindowService, this};
};

// The inventory of the game stage, nil outside it.
extern Tqel_ItemForm* qel_ItemForm1;

// Made hidden and registered when the game stage starts (the inventory
// button of the system buttons opens it); freed when it ends.
void BuildItemForm();
void FreeItemForm();
