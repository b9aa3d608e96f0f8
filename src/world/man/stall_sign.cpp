// The sign over a man who keeps a stall open: a board picture on the side
// of the screen's middle away from the edge, and one of up to five lines,
// the next every three seconds.
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "world/man/man.h"

namespace {

constexpr uint32_t kSignLineMs = 3000;
constexpr int32_t kSignMiddle = 400;
constexpr uint8_t kSignLines = 5;

// The next line to show: the one after `arg`, else the first non-empty one
// from there, else the first non-empty one from the top; all empty keeps it.
uint8_t NextSignLine(const std::array<std::string, 5>& lines, uint8_t arg) {
  const uint8_t next = arg >= kSignLines - 1 ? 0 : static_cast<uint8_t>(arg + 1);
  if (!lines[next].empty()) return next;
  for (uint8_t k = next; k < kSignLines; ++k)
    if (!lines[k].empty()) return k;
  for (uint8_t k = 0; k <= next; ++k)
    if (!lines[k].empty()) return k;
  return next;
}

}  // namespace

void Tqel_Man::DrawStallSign(int32_t viewX, int32_t viewY) {
  // The lines, count and place come with the stall messages (189/26, 46).
  if (!(FMarks & kMarkStallSign) || FSignCount == 0) return;
  const int32_t sx = FSignX - viewX;
  int32_t sy = FSignY - viewY;
  if (sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  const bool right = sx >= kSignMiddle;
  const int32_t picX = right ? sx - 135 : sx + 15;
  const int32_t textX = right ? sx - 125 : sx + 37;
  const uint8_t kind = CurrentSceneKind();
  if (kind == 0) sy -= 140;
  if (kind == 1) sy -= 155;
  DrawUiPic(UiPicIndex(right ? "vendor03" : "vendor04"), picX, sy, true);
  const uint32_t now = qel_NowTime;
  if (now - FSignValue > kSignLineMs) {
    FSignValue = now;
    FSignArg = NextSignLine(FSignLines, FSignArg);
  }
  if (qel_Chinese && qel_BackSurface && FSignArg < kSignLines)
    qel_Chinese->DrawText(textX, sy + 15, 0, FSignColour, 0, 100, 25, FSignLines[FSignArg],
                          *qel_BackSurface, true);
}
