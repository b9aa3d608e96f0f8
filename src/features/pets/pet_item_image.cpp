#include "features/pets/pet_item_image.h"

#include <array>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/item_info_popup.h"

Tzuvy_PetItemImage::Tzuvy_PetItemImage(Tqel_GrBasic* parent, TPetSlotKind kind, int32_t column,
                                       int32_t row, int32_t gridTag)
    : Tqel_Image(parent), FColumn(column), FRow(row), FGridTag(gridTag), FKind(kind) {
  SetBounds(0, 0, 36, 36);
  // Item slots start empty: Paint enables the drag once it shows an item.
  DragDisabled = true;
}

TPetSlotOwner* Tzuvy_PetItemImage::Owner() const {
  return dynamic_cast<TPetSlotOwner*>(Parent);
}

void Tzuvy_PetItemImage::Paint() {
  TPetSlotEntry e;
  const TPetSlotOwner* owner = Owner();
  const bool drag = IsDragKind();
  if (drag) DragDisabled = true;
  if (!owner || !owner->PetSlotEntry(*this, e) || e.Code == 0) return;
  const TRect r = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, r.Left, r.Top, e.Code, true);
  int32_t extra = -1;
  if (drag) {
    DragDisabled = false;
    Picture = e.Code;
  } else {
    FValue = static_cast<int16_t>(e.Value);
    FExtra = e.Extra;
    extra = FExtra;
  }
  if (FHovering && qel_NowTime - FHoverStart >= kHoverDelay) {
    FHovering = 0;
    const uint8_t grade = FKind == kPetSlotShopGoods ? 0 : e.Grade;
    if (qel_ItemInfoPopup)
      qel_ItemInfoPopup->ShowItemInfo(e.Code, e.Value, grade, r.Left, r.Top, extra);
  }
}

void Tzuvy_PetItemImage::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!Dragging) HitTestSelf(handler);
}

void Tzuvy_PetItemImage::MouseEnter() {
  if (FHovering) return;
  FHoverStart = qel_NowTime;
  FHovering = 1;
}

void Tzuvy_PetItemImage::MouseLeave() {
  FHovering = 0;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void Tzuvy_PetItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (FKind == kPetSlotShopGoods) {
    if (TPetSlotOwner* owner = Owner()) owner->PetSlotSelected(*this);
    return;
  }
  if (!IsDragKind()) return;
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void Tzuvy_PetItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (FKind == kPetSlotFood || FKind == kPetSlotTradeOffer) {
    TPetSlotOwner* owner = Owner();
    if (owner && !owner->PetSlotRightPressed(*this)) return;
  }
  // The window stays open but lets the rest of the screen be used.
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
}

// --- the portrait

namespace {

constexpr int32_t kFirstPortraitFigure = 20500;
constexpr size_t kPortraitFigures = 19;
constexpr size_t kPortraitPlaces = 4;

// (dx, dy) per figure 20500..20518 in the status window, the boarded-pet
// list, the trade window and the pet shop.
constexpr std::array<std::array<TPetPortraitOffset, kPortraitPlaces>, kPortraitFigures>
    kPortraitOffsets = {{
        {{{0, -13}, {0, 0}, {0, 0}, {0, 0}}},       {{{0, -24}, {0, -3}, {0, -3}, {0, -3}}},
        {{{2, -8}, {2, 5}, {2, 5}, {2, 5}}},        {{{8, -10}, {6, 7}, {6, 7}, {6, 7}}},
        {{{7, 0}, {7, 11}, {7, 11}, {7, 11}}},      {{{-3, -12}, {0, 1}, {0, 1}, {0, 1}}},
        {{{4, -10}, {4, 2}, {4, 2}, {4, 2}}},       {{{5, -20}, {8, -10}, {8, -10}, {8, -10}}},
        {{{1, -40}, {4, -26}, {4, -26}, {4, -26}}}, {{{5, -3}, {5, 0}, {5, 0}, {5, 0}}},
        {{{2, 0}, {6, 16}, {6, 16}, {6, 16}}},      {{{2, 18}, {2, 23}, {2, 18}, {2, 18}}},
        {{{3, -32}, {8, -10}, {8, -18}, {8, -21}}}, {{{-3, -35}, {-3, -12}, {-3, -22}, {-3, -23}}},
        {{{4, -10}, {4, -10}, {4, -10}, {4, -10}}}, {{{2, 12}, {2, 18}, {2, 18}, {2, 18}}},
        {{{2, -37}, {2, -13}, {2, -24}, {2, -22}}}, {{{5, -16}, {5, -3}, {5, 0}, {5, -3}}},
        {{{2, 5}, {5, 10}, {5, 18}, {5, 23}}},
    }};

constexpr std::array<TPetPortraitOffset, kPortraitPlaces> kPortraitBases = {
    {{145, 145}, {370, 222}, {182, 149}, {395, 170}}};

}  // namespace

TPetPortraitOffset PetPortraitBase(TPetPortraitPlace place) {
  return kPortraitBases[static_cast<size_t>(place)];
}

TPetPortraitOffset PetPortraitOffset(int32_t figure, TPetPortraitPlace place) {
  const int32_t i = figure - kFirstPortraitFigure;
  if (i < 0 || i >= static_cast<int32_t>(kPortraitFigures)) return {};
  return kPortraitOffsets[static_cast<size_t>(i)][static_cast<size_t>(place)];
}

uint32_t PetPortraitInterval(uint8_t sickness, uint8_t mood) {
  if (sickness == 1) return 400;
  switch (mood) {
    case 2:
      return 100;
    case 3:
      return 50;
    case 4:
      return 300;
    default:
      return 150;
  }
}

void TPetPortrait::Reset(uint32_t now) {
  Figure = 0;
  Frame = 0;
  Direction = 5;
  Interval = 150;
  LastChange = now;
}

void TPetPortrait::Step(uint32_t now, uint8_t sickness, uint8_t mood) {
  if (Figure <= 0) return;
  Interval = PetPortraitInterval(sickness, mood);
  if (now - LastChange > Interval) {
    Frame = Frame >= 7 ? 0 : static_cast<uint8_t>(Frame + 1);
    LastChange = now;
  }
}

void TPetPortrait::Draw(int32_t windowLeft, int32_t windowTop, TPetPortraitPlace place,
                        uint8_t sickness, uint8_t mood, const void* owner) {
  if (Figure <= 0) return;
  Step(qel_NowTime, sickness, mood);
  const TPetPortraitOffset base = PetPortraitBase(place);
  const TPetPortraitOffset d = PetPortraitOffset(Figure, place);
  DrawAt(windowLeft + base.Dx + d.Dx, windowTop + base.Dy + d.Dy, owner);
}

void TPetPortrait::DrawAt(int32_t x, int32_t y, const void* owner) const {
  if (Figure <= 0 || !qel_MainRole || !qel_BackSurface) return;
  qel_MainRole->DrawNpcOnSurface(x, y, owner, Figure, 2, Direction, Frame, *qel_BackSurface,
                                 plat::TRect{}, 0);
}

// --- the scrolling grids

void TPetGridScroll::SetCount(int32_t entries, int32_t columns) {
  Rows = (entries + columns - 1) / columns + Visible - 1;
  if (Top > Rows - Visible) Top = Rows - Visible > 0 ? Rows - Visible : 0;
}

void TPetGridScroll::Up() {
  if (Top > 0) --Top;
}

void TPetGridScroll::Down() {
  if (Top < Rows - Visible) ++Top;
}

void TPetGridScroll::DragTo(int32_t pos, int32_t min, int32_t max) {
  if (max <= min) return;
  const int32_t top = (Rows - Visible) * (pos - min) / (max - min);
  Top = top < 0 ? 0 : top;
}

int32_t TPetGridScroll::ThumbAt(int32_t min, int32_t max, int32_t current) const {
  if (Rows <= Visible) return current;
  return min + (max - min) * Top / (Rows - Visible);
}
