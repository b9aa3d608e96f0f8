#include "features/economy/mall/ticker_important_mes.h"

#include "foundation/util/frame_clock.h"
#include "foundation/util/game_calendar.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "windows/chat/note_form2.h"
#include "windows/hud/control_form.h"
#include "windows/hud/sys_button.h"

Tquov_ImportantMes* qel_ImportantMes = nullptr;

namespace {

constexpr uint16_t kTickerColours[5] = {0xFFFF, 0xFFE0, 0x0841, 0, 0};
constexpr uint16_t kTickerBack = 0xA800;
constexpr int32_t kTickerLeft = 549, kTickerTop = 570, kTickerWidth = 270, kTickerHeight = 34;

}  // namespace

Tquov_ImportantMes::Tquov_ImportantMes(int movable) : Tquov_FloatForm(movable) {
  SetBounds(kTickerLeft, kTickerTop, kTickerWidth, kTickerHeight);
  SetBorderWidth(8);
  FPostPicture = UiPicIndex("GamePost");
  FStepClock = qel_NowTime;
}

Tquov_ImportantMes::~Tquov_ImportantMes() {
  if (qel_ImportantMes == this) qel_ImportantMes = nullptr;
  std::erase(HudCompanionWindows(), this);
}

void Tquov_ImportantMes::Add(const std::string& text, uint8_t colour) {
  if (FQueue.size() >= kMaxQueued) return;
  if (FQueue.empty()) {
    FPosition = 0;
    FStepClock = qel_NowTime;
  }
  // A text comes in right behind the one before it, once that one has fully
  // entered; never closer than six cells.
  const int64_t left = FTotal - FPosition;
  int64_t gap = kMinGap;
  if (left < kCells) gap = kCells - left;
  if (gap < kMinGap) gap = kMinGap;
  TEntry e;
  e.Text = CutGbkPrefix(text, kMaxTextBytes);
  e.Gap = static_cast<uint8_t>(gap);
  e.Colour = colour < 5 ? colour : 0;
  FTotal += static_cast<int64_t>(e.Text.size()) + e.Gap;
  FQueue.push_back(std::move(e));
}

void Tquov_ImportantMes::PopFirst() {
  FTotal -= static_cast<int64_t>(FQueue.front().Text.size()) + FQueue.front().Gap;
  FQueue.pop_front();
  FPosition = 0;
}

void Tquov_ImportantMes::Scroll() {
  if (FQueue.empty()) {
    Add(FStandingText, 0);
    return;
  }
  const TEntry& first = FQueue.front();
  const int32_t lineLength = first.Gap + static_cast<int32_t>(first.Text.size());
  const uint32_t since = qel_NowTime - FStepClock;
  const bool inGap = FPosition < first.Gap;
  const bool single =
      inGap || FPosition >= lineLength ||
      static_cast<uint8_t>(first.Text[static_cast<size_t>(FPosition - first.Gap)]) < 0x80;
  if (since > kStepMs && single) {
    FPosition += 1;
    FStepClock = qel_NowTime;
  } else if (since > 2 * kStepMs && !single) {
    FPosition += 2;
    FStepClock = qel_NowTime;
  }
  if (FPosition >= lineLength) PopFirst();
  DrawEntries();
}

void Tquov_ImportantMes::DrawEntries() {
  if (!qel_Chinese || !qel_BackSurface) return;
  int32_t screenY = 0;
  const uint8_t boxState = qel_ControlForm ? qel_ControlForm->FBoxState : 1;
  if (boxState == 2) return;
  if (boxState == 0)
    screenY = qel_NoteForm2 ? qel_NoteForm2->Top - 22 : kTickerTop;
  else
    screenY = 578;
  int32_t x = 0;
  for (size_t i = 0; i < FQueue.size() && x < kCells * kCellWidth; ++i) {
    const TEntry& e = FQueue[i];
    std::string text;
    if (i == 0) {
      text = CutGbkPrefix(e.Text, kCells + FPosition - e.Gap);
      if (FPosition < e.Gap) {
        x = (e.Gap - FPosition) * kCellWidth;
      } else {
        // The left edge: a character half passed is left out whole.
        const size_t skip = static_cast<size_t>(FPosition - e.Gap);
        text = skip < text.size() ? text.substr(skip) : std::string();
        x = 0;
      }
    } else {
      x += e.Gap * kCellWidth;
      text = CutGbkPrefix(e.Text, kCells - x / kCellWidth);
    }
    if (!text.empty())
      qel_Chinese->DrawText(Left + 10 + x, screenY, 0, kTickerColours[e.Colour], kTickerBack, kTickerWidth, 15,
                            text, *qel_BackSurface, true);
    x += kCellWidth * static_cast<int32_t>(text.size());
  }
}

void Tquov_ImportantMes::Paint() {
  if (FActive) Scroll();
}

void Tquov_ImportantMes::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FActive && ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void BuildImportantMes() {
  if (qel_ImportantMes) return;
  qel_ImportantMes = new Tquov_ImportantMes(0);
  HudCompanionWindows().push_back(qel_ImportantMes);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ImportantMes);
  qel_ImportantMes->SetVisible(true);
}

void FreeImportantMes() {
  Tquov_ImportantMes* ticker = qel_ImportantMes;
  if (!ticker) return;
  qel_ImportantMes = nullptr;
  FreeWindowNow(ticker);
}

void SetImportantMessage(const std::string& text) {
  if (!qel_ImportantMes) return;
  qel_ImportantMes->FStandingText = CutGbkPrefix(text, Tquov_ImportantMes::kMaxTextBytes);
  qel_ImportantMes->Add(text, 0);
}
