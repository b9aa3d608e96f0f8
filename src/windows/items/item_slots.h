#pragma once
// The slots of the inventory window: a cell of the bag grid, a worn
// equipment slot and a waist-pouch slot. Each reads its item from the own
// role every frame and keeps no copy; it draws the icon, opens the item
// pop-up after the mouse rests on it, starts drags, puts item links into
// the chat line and starts the actions of its clicks. What a finished drag
// does is the window's business (its drop events).
#include <cstdint>

#include "gui/widgets/qel_image.h"

class Tqel_ItemForm;

// The 6-byte view of a bag entry that the slot code works with.
struct SlotEntry {
  uint16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;  // bit 7 a flag, the low 7 bits the state
  bool operator==(const SlotEntry&) const = default;
};

// How long the mouse rests on a slot before the item pop-up opens.
constexpr uint32_t kSlotHintDelayMs = 400;

// A cell of the 5 x 4 bag grid; ClickTag is the cell number 0..19.
class Tqel_ItemImage : public Tqel_Image {
 public:
  explicit Tqel_ItemImage(Tqel_GrBasic* parent = nullptr) : Tqel_Image(parent) {}

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The inventory window the cell belongs to, null without one.
  Tqel_ItemForm* Window() const;

  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
  uint16_t FLastItem = 0;
};

// A worn-equipment slot; ClickTag is the slot 1..9 (5 has none).
class Tqel_EquipImage : public Tqel_Image {
 public:
  explicit Tqel_EquipImage(Tqel_GrBasic* parent = nullptr) : Tqel_Image(parent) {}

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
};

// A waist-pouch slot; ClickTag is the slot 0..6.
class TMorv_PocketImage : public Tqel_Image {
 public:
  explicit TMorv_PocketImage(Tqel_GrBasic* parent = nullptr) : Tqel_Image(parent) {}

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;

  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
};

// The hover clock every item slot shares: the start of a rest, its end
// (which takes the pop-up away), and the pop-up once per rest after the
// delay (only for a slot that shows an item it could drag).
void SlotStartHover(uint8_t& hovering, uint32_t& hoverStart);
void SlotEndHover(uint8_t& hovering);
void SlotMaybeShowPopup(uint8_t& hovering, uint32_t hoverStart, bool draggable, uint16_t code,
                        uint16_t value, uint8_t grade, TPoint at);

// The bag entry a cell shows: bag = its window's tab, index = the tab's
// first row x 5 + the cell number; all zeros without a window or outside
// the bag.
SlotEntry GetItemSlotEntry(const Tqel_ItemImage& cell);

// The Ctrl+click refusal of item links: special class 3, strengthened
// items and the codes of bound weapons and badges.
bool IsItemLinkRefused(uint16_t code);
// Ctrl+click: the item into the chat line as a link (a 0 byte and the
// triple), or the refusal notice. True when the click was a link click.
bool TryInsertItemLink(TShiftState shift, uint16_t code, uint16_t value, uint8_t grade);
