#include "windows/dialogs/zuvy_air_light_list.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace airlight {

constexpr uint16_t kListWhite = 0xFFFF, kListRed = 0xF800, kListYellow = 0xFFE0, kListBlue = 0x001F,
                   kListGreen = 0x07E0, kListDark = 0x0841;
constexpr int32_t kListLineHeight = 20;

Tzuvy_AirLightList::TLayout LayoutOf(const std::string& picture) {
  // Size; up, down; thumb x and range; track; first row and its right end;
  // where the highlight starts.
  if (picture == "tnd006")
    return {474, 107, 458, 3, 458, 92, 460, 13, 83, 460, 6, 92, 5, 5, 448, 5};
  if (picture == "add007")
    return {254, 300, 230, 13, 230, 276, 232, 23, 266, 231, 15, 270, 15, 15, 230, 15};
  if (picture == "alf001")
    return {599, 422, 518, 87, 518, 314, 520, 98, 304, 0, 0, 0, 75, 90, 525, 75};
  return {86, 107, 70, 6, 70, 90, 72, 17, 81, 72, 6, 85, 5, 5, 224, 10};
}

// The colours of a row of each layout.
struct TRowColours {
  uint16_t HoverText, HoverBack, Text, Chosen;
};

TRowColours ColoursOf(const std::string& picture) {
  if (picture == "tnd006") return {kListYellow, kListRed, kListRed, kListYellow};
  if (picture == "add007") return {kListBlue, kListGreen, kListDark, kListBlue};
  return {kListYellow, kListRed, kListWhite, kListYellow};
}

void ListText(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
              const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, wrap, kListLineHeight, text,
                        *qel_BackSurface, back < 0);
}

int32_t WrapOf(const std::string& text) {
  return 17 * static_cast<int32_t>(text.size());
}

}  // namespace airlight

using namespace airlight;

Tzuvy_AirLightList::Tzuvy_AirLightList(const std::string& picture)
    : FPictureName(picture), FLayout(LayoutOf(picture)) {
  SetBounds(0, 0, FLayout.Width, FLayout.Height);
  Picture = UiPicIndex(picture);
  FUpButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr008"), FLayout.UpX, FLayout.UpY, 12,
                        12, [this] { ScrollUp(); });
  FDownButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr009"), FLayout.DownX, FLayout.DownY,
                          12, 12, [this] { ScrollDown(); });
  FThumb = KitThumb(
      this, UiPicIndex("scr005"), FLayout.ThumbX, FLayout.ThumbLow, FLayout.ThumbLow,
      FLayout.ThumbHigh, [this] { ThumbMoved(); }, [this] { SyncThumb(); });
  FThumb->SetEnabled(true);
  SetEnabled(true);
  SetVisible(false);
}

int32_t Tzuvy_AirLightList::RowsShown() const {
  return std::max(0, std::min(FPageSize, static_cast<int32_t>(FItems.size())));
}

void Tzuvy_AirLightList::Open(int kind) {
  FKind = kind;
  // A list that became shorter since it was last scrolled starts within it.
  FFirst = std::clamp(FFirst, 0, std::max(0, static_cast<int32_t>(FItems.size()) - FPageSize));
  SyncThumb();
  if (!qel_MenuHandler) return SetVisible(true);
  // The owner stops being modal while its list is open.
  qel_MenuHandler->SetModal(false, qel_MenuHandler->ModalWindow);
  qel_MenuHandler->QueueShow(this);
}

void Tzuvy_AirLightList::Close() {
  if (qel_MenuHandler)
    qel_MenuHandler->QueueHide(this);
  else
    SetVisible(false);
}

void Tzuvy_AirLightList::ScrollUp() {
  if (FFirst >= 1) --FFirst;
  SyncThumb();
}

void Tzuvy_AirLightList::ScrollDown() {
  if (FFirst < static_cast<int32_t>(FItems.size()) - FPageSize) ++FFirst;
  SyncThumb();
}

void Tzuvy_AirLightList::SyncThumb() {
  const int32_t count = static_cast<int32_t>(FItems.size());
  if (FPageSize >= count) {
    FThumb->Top = FThumb->MinPos;
    return;
  }
  FThumb->Top = FThumb->MinPos + (FThumb->MaxPos - FThumb->MinPos) * FFirst / (count - FPageSize);
}

void Tzuvy_AirLightList::ThumbMoved() {
  const int32_t count = static_cast<int32_t>(FItems.size());
  if (FPageSize >= count || FThumb->MaxPos <= FThumb->MinPos) return;
  const int32_t pos = std::clamp(FThumb->Top, FThumb->MinPos, FThumb->MaxPos);
  FFirst = (count - FPageSize) * (pos - FThumb->MinPos) / (FThumb->MaxPos - FThumb->MinPos);
}

void Tzuvy_AirLightList::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t r = 0; r < RowsShown(); ++r) {
    const int32_t top = Top + FLayout.RowY + kRowPitch * r;
    if (x < Left + FLayout.RowX || x >= Left + FLayout.RowRight || y < top || y >= top + kRowHeight)
      continue;
    FChosen = FFirst + r;
    if (FOnPick) FOnPick(FChosen);
    return;
  }
}

void Tzuvy_AirLightList::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (FLayout.TrackHeight > 0)
    DrawUiPicRect(UiPicIndex("scr004"), Left + FLayout.TrackX, Top + FLayout.TrackY,
                  plat::TRect{0, 0, 10, FLayout.TrackHeight}, true);
  const TRowColours colours = ColoursOf(FPictureName);
  const bool topics = FPictureName == "tnd005";
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t r = 0; r < RowsShown(); ++r) {
    const auto item = static_cast<size_t>(FFirst + r);
    if (item >= FItems.size()) break;
    const std::string& text = FItems[item];
    const int32_t x = Left + FLayout.RowX, y = Top + FLayout.RowY + kRowPitch * r;
    const bool over = mx >= Left + FLayout.HoverX && mx < Left + FLayout.RowRight && my >= y &&
                      my < y + kRowHeight;
    const int32_t wrap = topics ? (over ? 144 : 128) : WrapOf(text);
    ListText(x, y, over ? colours.HoverText : colours.Text, over ? colours.HoverBack : -1, wrap,
             text);
    const std::string second = FTwoColumns && item < FSecond.size() ? FSecond[item] : std::string();
    if (!second.empty())
      ListText(Left + 150, y, over ? colours.HoverText : colours.Text,
               over ? colours.HoverBack : -1, WrapOf(second), second);
    // The chosen item is drawn once more on its row, in the chosen colour.
    if (static_cast<int32_t>(item) == FChosen) ListText(x, y, colours.Chosen, -1, wrap, text);
  }
}

void Tzuvy_AirLightList::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
