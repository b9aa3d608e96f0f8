#pragma once
// What the Q-pet windows share: the 36 x 36 item slot of their grids, the
// pet's animated portrait and the scrolling rule of their grids.
//
// A slot holds no item. Each frame it asks its owning window for the entry
// at its place in the owner's list, draws its icon, shows the item
// description once the mouse has rested on it, and hands clicks back to
// the owner, so that the owner's list is the only copy of its items.
#include <cstdint>

#include "gui/widgets/qel_image.h"

// What a slot reads from its owner's list.
struct TPetSlotEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Extra = -1;
};

// Which list a slot shows; the owner sets it once after creating the slot.
enum TPetSlotKind : uint8_t {
  kPetSlotShopGoods = 0,     // left click selects the goods entry
  kPetSlotFood = 1,          // right click feeds
  kPetSlotTradeOffer = 2,    // right click withdraws the offer
  kPetSlotBag = 3,           // the own bag's current tab; draggable
  kPetSlotPicked = 4,        // draggable
  kPetSlotStored = 5,        // draggable
  kPetSlotErrandFirst = 6,   // draggable
  kPetSlotErrandSecond = 7,  // draggable
};

class Tzuvy_PetItemImage;

// The window that owns pet slots answers for them.
class TPetSlotOwner {
 public:
  virtual ~TPetSlotOwner() = default;
  // The entry shown at the slot's place; false when there is none (an
  // index past the list, an empty cell, a bag entry that is hidden).
  virtual bool PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const = 0;
  // A left click on a goods slot.
  virtual void PetSlotSelected(const Tzuvy_PetItemImage& /*slot*/) {}
  // A right click on a food or offer slot. False: the click is refused
  // outright and the window stays modal.
  virtual bool PetSlotRightPressed(const Tzuvy_PetItemImage& /*slot*/) { return true; }
};

class Tzuvy_PetItemImage : public Tqel_Image {
 public:
  Tzuvy_PetItemImage(Tqel_GrBasic* parent, TPetSlotKind kind, int32_t column, int32_t row,
                     int32_t gridTag = 0);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool IsDragKind() const { return FKind >= kPetSlotBag; }

  int32_t FColumn = 0;
  int32_t FRow = 0;
  int32_t FGridTag = 0;
  uint8_t FKind = kPetSlotFood;
  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
  int16_t FValue = 0;
  int32_t FExtra = 0;

 private:
  TPetSlotOwner* Owner() const;
  // The description appears after the mouse has rested this long.
  static constexpr uint32_t kHoverDelay = 401;
};

// --- the pet's animated portrait

// The windows that draw a portrait, each with its own base point and
// per-figure offsets.
enum class TPetPortraitPlace : uint8_t { Status, BoardedList, Trade, Shop };

struct TPetPortraitOffset {
  int32_t Dx = 0;
  int32_t Dy = 0;
};

// The base point of a window's portrait and a figure's offset there; a
// figure without a row is drawn at the base point.
TPetPortraitOffset PetPortraitBase(TPetPortraitPlace place);
TPetPortraitOffset PetPortraitOffset(int32_t figure, TPetPortraitPlace place);

// Milliseconds between frames: slow when sick, quick when happy or angry.
uint32_t PetPortraitInterval(uint8_t sickness, uint8_t mood);

struct TPetPortrait {
  int32_t Figure = 0;  // 0 or less: nothing is drawn
  uint8_t Frame = 0;   // 0..7
  uint8_t Direction = 5;
  uint32_t Interval = 150;
  uint32_t LastChange = 0;

  void Reset(uint32_t now);
  // Advances the frame once the interval for the pet's state has passed.
  void Step(uint32_t now, uint8_t sickness, uint8_t mood);
  // Steps and draws the figure on the back surface relative to the
  // window's top-left corner.
  void Draw(int32_t windowLeft, int32_t windowTop, TPetPortraitPlace place, uint8_t sickness,
            uint8_t mood, const void* owner);
  // Draws the current frame with its foot point at (x, y) on the screen.
  void DrawAt(int32_t x, int32_t y, const void* owner) const;
};

// --- the scrolling grids (food, goods, offers)

// With n entries in c columns and v visible rows the last occupied row can
// be scrolled up to the top: the row total is ceil(n / c) + v - 1 (0 with
// no entries, where nothing scrolls).
struct TPetGridScroll {
  int32_t Top = 0;
  int32_t Rows = 0;
  int32_t Visible = 3;

  void SetCount(int32_t entries, int32_t columns);
  void Up();
  void Down();
  // The thumb dragged to pos between min and max.
  void DragTo(int32_t pos, int32_t min, int32_t max);
  // Where the thumb stands after a button click; current when the grid
  // does not scroll.
  int32_t ThumbAt(int32_t min, int32_t max, int32_t current) const;
};
