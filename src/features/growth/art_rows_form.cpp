#include "features/growth/art_rows_form.h"

#include <algorithm>

#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kRowYellow = 0xFFE0, kRowWhite = 0xFFFF, kRowRed = 0xF800;
constexpr int32_t kRowTop = 80, kRowPitch = 21, kRowHeight = 16;
constexpr int32_t kRowLeft = 10, kRowRight = 282, kLevelRight = 194;

}  // namespace

void TArtRowsForm::MakeScroll(int32_t scrollX) {
  FTrackPicture = UiPicIndex("scr004");
  FUp = GrowthButton(this, "scr007", scrollX, 60, 12, 12, [this] { ScrollUp(); });
  FDown = GrowthButton(this, "scr008", scrollX, Height - 32, 12, 12, [this] { ScrollDown(); });
  FThumb = GrowthThumb(this, scrollX + 1, kThumbMin, ThumbMax(), [this] { ThumbMoved(); },
                       [this] { SyncThumb(); });
}

void TArtRowsForm::ScrollUp() {
  TGrowthRowScroll::Step(FTopIndex, FRowCount, kShownRows, -1);
  SyncThumb();
}

void TArtRowsForm::ScrollDown() {
  TGrowthRowScroll::Step(FTopIndex, FRowCount, kShownRows, 1);
  SyncThumb();
}

void TArtRowsForm::ThumbMoved() {
  if (FRowCount <= kShownRows) return;
  FTopIndex = TGrowthRowScroll::TopForThumb(FRowCount, kShownRows, FThumb->Top, kThumbMin, ThumbMax());
}

void TArtRowsForm::SyncThumb() {
  FThumb->Top = TGrowthRowScroll::ThumbForTop(FRowCount, kShownRows, FTopIndex, kThumbMin, ThumbMax());
}

void TArtRowsForm::ClearRows() {
  FNames.clear();
  FArts.clear();
  FLevels.clear();
  FProficiency.clear();
  FRowCount = 0;
  FShownRows = 0;
}

void TArtRowsForm::AddRow(const KongfuSlot& k) {
  FNames.push_back(KFManager().GetSkillName(k.KongfuId));
  FArts.push_back(k.KongfuId);
  FLevels.push_back(k.Level);
  FProficiency.push_back(k.Proficiency);
}

void TArtRowsForm::EndRows() {
  FRowCount = static_cast<int32_t>(FArts.size());
  FShownRows = std::clamp(FRowCount - FTopIndex, 0, kShownRows);
  SyncThumb();
}

int32_t TArtRowsForm::RowTop(int32_t r) const {
  return Top + kRowTop + kRowPitch * r;
}

int32_t TArtRowsForm::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  for (int32_t r = 0; r < FShownRows; ++r) {
    const int32_t top = RowTop(r);
    if (y < top || y > top + kRowHeight) continue;
    const int32_t row = FTopIndex + r;
    return row < FRowCount ? row : -1;
  }
  return -1;
}

void TArtRowsForm::PaintTrack(int32_t trackX) const {
  DrawUiPicRect(FTrackPicture, Left + trackX, Top + 85, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(FTrackPicture, Left + trackX, Top + 125, plat::Rect(0, 150, 10, 296), true);
}

void TArtRowsForm::PaintRows(int32_t mouseX, int32_t mouseY) const {
  const int32_t hovered = RowAt(mouseX, mouseY);
  for (int32_t r = 0; r < FShownRows; ++r) {
    const int32_t i = FTopIndex + r;
    if (i < 0 || i >= FRowCount) break;
    const auto at = static_cast<size_t>(i);
    const int32_t top = RowTop(r);
    uint16_t colour = kRowWhite, back = 0;
    if (i == hovered) {
      colour = kRowYellow;
      back = kRowRed;
    } else if (i == FSelectedRow) {
      colour = kRowYellow;
    }
    const std::string level = std::to_string(FLevels[at]);
    const std::string proficiency = std::to_string(FProficiency[at]);
    GrowthText(Left + kRowLeft, top, FNames[at], colour, back, 192);
    GrowthText(Left + RightAligned(kLevelRight, level), top, level, colour, back, 40);
    GrowthText(Left + RightAligned(kRowRight, proficiency), top, proficiency, colour, back, 88);
  }
}
