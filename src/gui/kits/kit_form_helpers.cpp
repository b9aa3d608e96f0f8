#include "gui/kits/kit_form_helpers.h"

#include <algorithm>
#include <utility>

#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"

Tqel_Button* KitButton(Tqel_Button* b, int32_t pic, int32_t x, int32_t y, int32_t w, int32_t h,
                       TNotifyEvent press) {
  b->SetBounds(x, y, w, h);
  b->Picture = pic;
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

Tqel_ScrollButton* KitThumb(Tqel_GrBasic* parent, int32_t pic, int32_t x, int32_t top, int32_t low,
                            int32_t high, TNotifyEvent moved, TNotifyEvent released) {
  auto* t = new Tqel_ScrollButton(parent);
  t->SetBounds(x, top, 10, 10);
  t->Direction = 1;
  t->SetMinPos(low);
  t->SetMaxPos(high);
  t->Picture = pic;
  t->OnMove = std::move(moved);
  t->OnRelease = std::move(released);
  t->SetVisible(true);
  return t;
}

int32_t KitTopForThumb(int32_t pos, int32_t low, int32_t high, int32_t lines, int32_t visible) {
  if (lines <= visible || high <= low) return 0;
  const int64_t top = static_cast<int64_t>(pos - low) * (lines - visible) / (high - low);
  return static_cast<int32_t>(std::clamp<int64_t>(top, 0, lines - visible));
}

int32_t KitThumbForTop(int32_t top, int32_t low, int32_t high, int32_t lines, int32_t visible) {
  if (lines <= visible) return low;
  return static_cast<int32_t>(low + static_cast<int64_t>(high - low) * top / (lines - visible));
}

bool ScrollKitMemo(TPelk_Memo& memo, int32_t step) {
  const int32_t last = static_cast<int32_t>(memo.Lines.size()) - memo.VisibleRows;
  if (step < 0 ? memo.FirstLine <= 0 : memo.FirstLine >= last) return false;
  memo.FirstLine += step;
  memo.CaretRow -= step;
  return true;
}

void KitMemoFollowsThumb(TPelk_Memo& memo, const Tqel_ScrollButton& thumb) {
  const int32_t before = memo.FirstLine;
  memo.FirstLine = KitTopForThumb(thumb.Top, thumb.MinPos, thumb.MaxPos,
                                  static_cast<int32_t>(memo.Lines.size()), memo.VisibleRows);
  memo.CaretRow -= memo.FirstLine - before;
}
