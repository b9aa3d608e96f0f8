#include "gui/kits/kit_game_widgets.h"

#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

namespace {

constexpr uint32_t kPressedFrameMs = 250;

bool Inside(const Tqel_MenuHandler& h, int32_t x, int32_t y, int32_t w, int32_t hgt) {
  return h.MouseX >= x && h.MouseY >= y && h.MouseX < x + w && h.MouseY < y + hgt;
}

std::unique_ptr<Tqel_Mem8bit> PictureOf(Tqel_MrgFile* archive, const std::string& name) {
  return archive ? LoadPalettePicture(*archive, name) : nullptr;
}

}  // namespace

TB_SGameMsgForm* qel_SGameMsgForm = nullptr;

// ---------------------------------------------------------------- TB_SGameBtn

TB_SGameBtn::TB_SGameBtn(Tqel_MrgFile* archive, const std::string& pictureName)
    : Tqel_HoverTarget(TargetKind::Light), Picture8(PictureOf(archive, pictureName)) {
  if (!archive && qel_CachePicDB) PicIndex = qel_CachePicDB->IndexOfPic(pictureName);
}

TB_SGameBtn::~TB_SGameBtn() = default;

void TB_SGameBtn::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = static_cast<uint16_t>(x);
  Y = static_cast<uint16_t>(y);
  Width = static_cast<uint16_t>(width);
  Height = static_cast<uint16_t>(height);
}

void TB_SGameBtn::Press(int32_t x, int32_t y) {
  if (!Enabled) return;
  if (Mode == TSGameBtnMode::Click) {
    if (OnClick) OnClick(x, y);
    return;
  }
  Frame = Mode == TSGameBtnMode::Push ? 1 : 2;
  PressTick = qel_NowTime;
  ClickPending = true;
}

void TB_SGameBtn::Draw() {
  if (ClickPending) {
    if (qel_NowTime - PressTick > kPressedFrameMs) {
      ClickPending = false;
      Frame = Mode == TSGameBtnMode::Toggle && !Hot ? 1 : 0;
      if (OnClick) OnClick(-1, -1);
    }
  } else {
    Frame = Mode == TSGameBtnMode::Toggle && Enabled && !Hot ? 1 : 0;
  }
  const plat::TRect part = plat::Rect(Width * Frame, 0, Width * (Frame + 1), Height);
  if (Picture8)
    DrawSourceRect(qel_FrameBuffer, X, Y, *Picture8, part, Keying::On);
  else if (qel_CachePicDB && PicIndex >= 0)
    qel_CachePicDB->DrawRectToPic(PicIndex, qel_FrameBuffer, X, Y, part, PicKeying::Transparent);
}

void TB_SGameBtn::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Hot = false;
  if (Inside(handler, X, Y, Width, Height)) {
    handler.Hovered = this;
    Hot = true;
  }
  Draw();
}

// -------------------------------------------------------------- TB_SGameImage

TB_SGameImage::TB_SGameImage(Tqel_MrgFile* archive, const std::string& pictureName)
    : Picture8(PictureOf(archive, pictureName)) {}

TB_SGameImage::~TB_SGameImage() = default;

void TB_SGameImage::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = static_cast<uint16_t>(x);
  Y = static_cast<uint16_t>(y);
  Width = static_cast<uint16_t>(width);
  Height = static_cast<uint16_t>(height);
}

void TB_SGameImage::Draw() {
  if (!Visible || !Picture8) return;
  DrawSourceRect(qel_FrameBuffer, X, Y, *Picture8, plat::Rect(0, 0, Width, Height), Keying::On);
}

// -------------------------------------------------------------- TB_SGameLabel

void TB_SGameLabel::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = static_cast<uint16_t>(x);
  Y = static_cast<uint16_t>(y);
  Width = static_cast<uint16_t>(width);
  Height = static_cast<uint16_t>(height);
}

void TB_SGameLabel::SetBlinking(bool on) {
  Blinking = on;
  SwitchTick = qel_NowTime;
}

void TB_SGameLabel::SetShown(bool on) {
  Shown = on;
  SwitchTick = qel_NowTime;
}

void TB_SGameLabel::Draw() {
  // The clock may stand before the last switch (a stamp taken ahead of
  // it): then the phase waits rather than counting a wrapped difference.
  if (Blinking && qel_NowTime >= SwitchTick) {
    const uint32_t inPhase = qel_NowTime - SwitchTick;
    if (inPhase > (Visible ? OnTime : OffTime)) {
      Visible = !Visible;
      SwitchTick = qel_NowTime;
    }
  }
  if (!Shown || !Visible || !qel_Chinese) return;
  qel_Chinese->DrawTextToPic(X, Y, 1, FontColor, BackColor, Width, Height, Text, qel_FrameBuffer,
                             true);
}

// ------------------------------------------------------------ TB_SGameMsgForm

TB_SGameMsgForm::TB_SGameMsgForm()
    : Tqel_HoverTarget(TargetKind::Light),
      OkButton(nullptr, "Yes001"),
      CancelButton(nullptr, "Yes002") {
  if (qel_CachePicDB) Background = qel_CachePicDB->IndexOfPic("add004");
  for (TB_SGameBtn* b : {&OkButton, &CancelButton}) {
    b->Width = 48;
    b->Height = 20;
    b->Mode = TSGameBtnMode::Push;
    b->Visible = false;
  }
  OkButton.OnClick = [this](int32_t, int32_t) { Answer(1); };
  CancelButton.OnClick = [this](int32_t, int32_t) { Answer(0); };
}

TB_SGameMsgForm::~TB_SGameMsgForm() = default;

void TB_SGameMsgForm::Answer(uint8_t answer) {
  Visible = false;
  if (OnResult) OnResult(answer, Tag);
}

void TB_SGameMsgForm::Show(const std::string& text, TSGameMsgButtons buttons, int32_t tag,
                           TResultEvent onResult) {
  Visible = true;
  OnResult = std::move(onResult);
  Tag = tag;
  ButtonMode = buttons;
  OkButton.Visible = buttons != TSGameMsgButtons::None;
  CancelButton.Visible = buttons == TSGameMsgButtons::OkCancel;
  if (buttons == TSGameMsgButtons::OkCancel) {
    OkButton.SetBounds(X + 30, Y + 100, 48, 20);
    CancelButton.SetBounds(X + 113, Y + 100, 48, 20);
  } else if (buttons == TSGameMsgButtons::OkOnly) {
    OkButton.SetBounds(X + 74, Y + 100, 48, 20);
  }
  // Lines of at most 19 columns, never splitting a two-byte character.
  std::string wrapped = text.substr(0, 65535);
  WrapText(wrapped, 20);
  Lines.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = wrapped.find_first_of("\r\n", start);
    TB_Str line;
    line.Text = wrapped.substr(start, end == std::string::npos ? end : end - start);
    const int32_t n = static_cast<int32_t>(line.Text.size());
    const int32_t i = static_cast<int32_t>(Lines.size());
    line.X = (196 - 8 * n) / 2;
    line.Y = 20 + 20 * i;
    line.Width = 8 * n;
    line.Height = 20;
    Lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    // A CR LF pair is one break.
    start = end + (wrapped.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

void TB_SGameMsgForm::PressAnywhere() {
  if (!Visible || ButtonMode != TSGameMsgButtons::None) return;
  Answer(1);
  std::function<void()> closed = std::move(OnClosed);
  OnClosed = nullptr;
  if (closed) closed();
}

void TB_SGameMsgForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (Inside(handler, X, Y, Width, Height)) handler.Hovered = this;
  if (qel_CachePicDB && Background >= 0)
    qel_CachePicDB->DrawToPic(Background, qel_FrameBuffer, X, Y, PicKeying::Transparent);
  // The bold style takes a pixel more a cell than the 8 the layout counts:
  // the wrap width is the line's drawn width, so that no line breaks again.
  // The dark text stands on the box's picture: drawn with its black
  // background it would sit on a black bar and could not be read.
  if (qel_Chinese)
    for (const TB_Str& line : Lines)
      qel_Chinese->DrawTextToPic(X + line.X, Y + line.Y, 1, 0x0841, 0,
                                 std::max(line.Width, Tqel_Chinese::TextWidthSmall(line.Text, 1)),
                                 line.Height, line.Text, qel_FrameBuffer, true);
  OkButton.PaintAndHitTest(handler);
  CancelButton.PaintAndHitTest(handler);
}

// ------------------------------------------------------------------- TB_Timer

void TB_Timer::Compose() {
  Remaining = ((static_cast<uint32_t>(Hours) * 60 + Minutes) * 60 + Seconds) * 100 + Centis;
}

void TB_Timer::Split() {
  Hours = static_cast<uint8_t>(Remaining / 360000);
  Minutes = static_cast<uint8_t>(Remaining / 6000 % 60);
  Seconds = static_cast<uint8_t>(Remaining / 100 % 60);
  Centis = static_cast<uint8_t>(Remaining % 100);
}

void TB_Timer::SetRunning(bool on) {
  Running = on;
  if (on) LastTick = qel_NowTime;
}

void TB_Timer::SetTime(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t centis) {
  Hours = hours;
  Minutes = minutes;
  Seconds = seconds;
  Centis = centis;
  Compose();
  Reload = Remaining;
}

void TB_Timer::SetDuration(uint32_t centis) {
  Remaining = centis;
  Reload = centis;
  Split();
}

void TB_Timer::SetRemaining(uint32_t centis) {
  Remaining = centis;
}

void TB_Timer::Tick() {
  if (!Running || qel_NowTime < LastTick) return;
  Compose();
  // Whole centiseconds: the milliseconds below ten are dropped each tick.
  const uint32_t elapsed = (qel_NowTime - LastTick) / 10;
  LastTick = qel_NowTime;
  if (Remaining < elapsed) {
    Remaining = Reload;
    if (OnExpire) OnExpire(Tag);
  } else {
    Remaining -= elapsed;
  }
  Split();
}

void MakeRect4(int32_t a, int32_t b, int32_t c, int32_t d, plat::TRect& out) {
  out = plat::TRect{a, b, c, d};
}
