#include "app/agreement_form.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "foundation/files/program_logs.h"
#include "foundation/files/scrambled_line.h"
#include "foundation/text/common_ini.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/frame_timer.h"
#include "platform/input_map.h"
#include "platform/text_lines.h"

namespace {

// The platform's window colours, as RGB565.
constexpr uint16_t kFace = 0xC618;        // 192,192,192
constexpr uint16_t kShadow = 0x8410;      // 128,128,128
constexpr uint16_t kDarkShadow = 0x4208;  // 64,64,64
constexpr uint16_t kHighlight = 0xFFFF;
constexpr uint16_t kTrack = 0xE71C;  // 224,224,224
constexpr uint16_t kPaper = 0xFFFF;
// Black glyph pixels would meet the glyph atlas's colour key.
constexpr uint16_t kInk = 0x0841;

constexpr int32_t kPanelTop = TForm2::kHeight - TForm2::kPanelHeight;
constexpr int32_t kMemoBorder = 2;
constexpr int32_t kTextIndent = 2;
constexpr int32_t kWheelLines = 3;
constexpr int32_t kArrowPixels = 8;
constexpr int32_t kMinThumb = 8;

constexpr uint16_t kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24;
constexpr uint16_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

enum PressTarget { kNothing = 0, kOnButton1 = 1, kOnButton2 = 2, kOnVThumb = 3, kOnHThumb = 4 };

// A raised (or, pressed, sunken) platform frame around r.
void Bevel(plat::Surface& s, const plat::TRect& r, bool sunken) {
  const uint16_t outerLight = sunken ? kDarkShadow : kHighlight;
  const uint16_t outerDark = sunken ? kHighlight : kDarkShadow;
  const uint16_t innerDark = sunken ? kFace : kShadow;
  const uint16_t innerLight = sunken ? kShadow : kFace;
  s.FillRect(r, kFace);
  s.FillRect(plat::Rect(r.Left, r.Top, r.Right, r.Top + 1), outerLight);
  s.FillRect(plat::Rect(r.Left, r.Top, r.Left + 1, r.Bottom), outerLight);
  s.FillRect(plat::Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), outerDark);
  s.FillRect(plat::Rect(r.Right - 1, r.Top, r.Right, r.Bottom), outerDark);
  s.FillRect(plat::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 2), innerLight);
  s.FillRect(plat::Rect(r.Left + 1, r.Top + 1, r.Left + 2, r.Bottom - 1), innerLight);
  s.FillRect(plat::Rect(r.Left + 1, r.Bottom - 2, r.Right - 1, r.Bottom - 1), innerDark);
  s.FillRect(plat::Rect(r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom - 1), innerDark);
}

// A small solid triangle in the middle of an arrow button; dir 0 up, 1 down,
// 2 left, 3 right.
void Arrow(plat::Surface& s, const plat::TRect& r, int dir) {
  const int32_t cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t half = 3 - i;
    switch (dir) {
      case 0:
        s.FillRect(plat::Rect(cx - half, cy - 2 + i, cx + half + 1, cy - 1 + i), kInk);
        break;
      case 1:
        s.FillRect(plat::Rect(cx - half, cy + 1 - i, cx + half + 1, cy + 2 - i), kInk);
        break;
      case 2:
        s.FillRect(plat::Rect(cx - 2 + i, cy - half, cx - 1 + i, cy + half + 1), kInk);
        break;
      default:
        s.FillRect(plat::Rect(cx + 1 - i, cy - half, cx + 2 - i, cy + half + 1), kInk);
        break;
    }
  }
}

// Where a thumb of a bar of length track (without its arrows) starts and how
// long it is, for a range of positions 0..max showing page of total.
struct ThumbPlace {
  int32_t Start = 0, Length = 0;
};
ThumbPlace PlaceThumb(int32_t track, int32_t pos, int32_t max, int32_t page, int32_t total) {
  if (max <= 0 || total <= 0 || track <= kMinThumb) return {};
  const int32_t length =
      std::clamp(static_cast<int32_t>(int64_t{track} * page / total), kMinThumb, track);
  const int32_t start = static_cast<int32_t>(int64_t{track - length} * pos / max);
  return {start, length};
}

// The position a thumb dragged to start stands for.
int32_t PositionOfThumb(int32_t track, int32_t length, int32_t start, int32_t max) {
  const int32_t room = track - length;
  if (room <= 0) return 0;
  return std::clamp(static_cast<int32_t>((int64_t{start} * max + room / 2) / room), 0, max);
}

// A system outside the PRC shows its own texts in traditional characters,
// so the agreement is drawn with the traditional fonts there; the player's
// script and its fonts come back when the window closes. Without traditional
// font files the player's script stays.
class LocaleGlyphs {
 public:
  LocaleGlyphs() : type_(ChineseType), fontType_(qel_ChineseType) {
    if (IsSimplifiedChinese(true) || ChineseType != 0) return;
    Use(1, 1);
    try {
      LoadFonts();
      switched_ = true;
    } catch (...) {
      WriteErrorLogLine("agreement: no traditional fonts; the text keeps the player's script");
      Restore();
    }
  }
  ~LocaleGlyphs() {
    if (switched_) Restore();
  }
  LocaleGlyphs(const LocaleGlyphs&) = delete;
  LocaleGlyphs& operator=(const LocaleGlyphs&) = delete;

 private:
  static void Use(int32_t type, uint16_t fontType) {
    ChineseType = type;
    qel_ChineseType = fontType;
  }
  void Restore() {
    Use(type_, fontType_);
    try {
      LoadFonts();
    } catch (...) {
      // They loaded at the program's start; a file gone since then shows
      // when the main window draws its first text.
      WriteErrorLogLine("agreement: the player's fonts could not be loaded again");
    }
  }
  int32_t type_;
  uint16_t fontType_;
  bool switched_ = false;
};

}  // namespace

std::string AgreementFileName(int32_t languageType, const std::string& mainPath) {
  if (languageType == 0 || languageType == 1) return "agrees.dat";
  if (languageType == 2) return "agrees_gat.dat";
  return mainPath + "agrees.dat";
}

void TForm2::FormCreate() {
  // The captions are GBK; a system outside the PRC gets them in traditional
  // glyphs along with the text (see ShowAgreement).
  Button1.Caption = plat::Utf8ToGbk("同意");
  Button2.Caption = plat::Utf8ToGbk("不同意");
  const int32_t b1 = kWidth * 27 / 80, b2 = kWidth * 29 / 50;
  Button1.Bounds = plat::Rect(b1, kPanelTop + 20, b1 + 61, kPanelTop + 40);
  Button2.Bounds = plat::Rect(b2, kPanelTop + 20, b2 + 60, kPanelTop + 40);
}

bool TForm2::LoadAgreement(const std::string& fileName) {
  if (!plat::FileExists(fileName)) return true;
  std::string bytes;
  if (!plat::ReadWholeFile(fileName, bytes)) {
    WriteErrorLogLine("agreement: cannot read " + fileName);
    return false;
  }
  plat::ForEachLine(
      bytes, [&](std::string_view line) { AddLine(DecodeScrambledLine(std::string(line))); });
  return true;
}

void TForm2::AddLine(const std::string& gbk) {
  FLines.push_back(gbk);
  FWidest = -1;
}

plat::TRect TForm2::TextArea() const {
  return plat::Rect(kMemoBorder, kMemoBorder, kWidth - kMemoBorder - kBarSize,
                    kPanelTop - kMemoBorder - kBarSize);
}

plat::TRect TForm2::VerticalBar() const {
  const plat::TRect t = TextArea();
  return plat::Rect(t.Right, t.Top, t.Right + kBarSize, t.Bottom);
}

plat::TRect TForm2::HorizontalBar() const {
  const plat::TRect t = TextArea();
  return plat::Rect(t.Left, t.Bottom, t.Right, t.Bottom + kBarSize);
}

int32_t TForm2::VisibleLines() const {
  return std::max(1, TextArea().Height() / kLineHeight);
}

int32_t TForm2::MaxTopLine() const {
  return std::max(0, static_cast<int32_t>(FLines.size()) - VisibleLines());
}

int32_t TForm2::WidestLine() const {
  if (FWidest < 0) {
    int64_t widest = 0;
    for (const std::string& l : FLines)
      widest = std::max<int64_t>(widest, Tqel_Chinese::TextWidthSmall(l, 0));
    FWidest = static_cast<int32_t>(std::min<int64_t>(widest, INT32_MAX / 2));
  }
  return FWidest;
}

int32_t TForm2::MaxLeftPixel() const {
  return std::max(0, WidestLine() + 2 * kTextIndent - TextArea().Width());
}

plat::TRect TForm2::VerticalThumb() const {
  const plat::TRect bar = VerticalBar();
  const ThumbPlace p = PlaceThumb(bar.Height() - 2 * kBarSize, FTopLine, MaxTopLine(),
                                  VisibleLines(), static_cast<int32_t>(FLines.size()));
  if (p.Length == 0) return {};
  const int32_t top = bar.Top + kBarSize + p.Start;
  return plat::Rect(bar.Left, top, bar.Right, top + p.Length);
}

plat::TRect TForm2::HorizontalThumb() const {
  const plat::TRect bar = HorizontalBar();
  const int32_t page = TextArea().Width();
  const ThumbPlace p = PlaceThumb(bar.Width() - 2 * kBarSize, FLeftPixel, MaxLeftPixel(), page,
                                  WidestLine() + 2 * kTextIndent);
  if (p.Length == 0) return {};
  const int32_t left = bar.Left + kBarSize + p.Start;
  return plat::Rect(left, bar.Top, left + p.Length, bar.Bottom);
}

void TForm2::ScrollLines(int32_t delta) {
  FTopLine = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{FTopLine} + delta, 0, int64_t{MaxTopLine()}));
}

void TForm2::ScrollPixels(int32_t delta) {
  FLeftPixel = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{FLeftPixel} + delta, 0, int64_t{MaxLeftPixel()}));
}

void TForm2::KeyDown(uint16_t key) {
  const int32_t page = std::max(1, VisibleLines() - 1);
  switch (key) {
    case kVkUp:
      ScrollLines(-1);
      break;
    case kVkDown:
      ScrollLines(1);
      break;
    case kVkPrior:
      ScrollLines(-page);
      break;
    case kVkNext:
      ScrollLines(page);
      break;
    case kVkHome:
      ScrollLines(INT32_MIN / 2);
      break;
    case kVkEnd:
      ScrollLines(INT32_MAX / 2);
      break;
    case kVkLeft:
      ScrollPixels(-kArrowPixels);
      break;
    case kVkRight:
      ScrollPixels(kArrowPixels);
      break;
    default:
      break;
  }
}

void TForm2::MouseDown(int32_t x, int32_t y) {
  FPressed = kNothing;
  if (Button1.Bounds.Contains(x, y)) {
    FPressed = kOnButton1;
    return;
  }
  if (Button2.Bounds.Contains(x, y)) {
    FPressed = kOnButton2;
    return;
  }
  const plat::TRect vbar = VerticalBar();
  if (vbar.Contains(x, y)) {
    const plat::TRect thumb = VerticalThumb();
    const int32_t page = std::max(1, VisibleLines() - 1);
    if (y < vbar.Top + kBarSize) {
      ScrollLines(-1);
    } else if (y >= vbar.Bottom - kBarSize) {
      ScrollLines(1);
    } else if (thumb.Contains(x, y)) {
      FPressed = kOnVThumb;
      FGrab = y - thumb.Top;
    } else if (!thumb.IsEmpty()) {
      ScrollLines(y < thumb.Top ? -page : page);
    }
    return;
  }
  const plat::TRect hbar = HorizontalBar();
  if (hbar.Contains(x, y)) {
    const plat::TRect thumb = HorizontalThumb();
    const int32_t page = TextArea().Width();
    if (x < hbar.Left + kBarSize) {
      ScrollPixels(-kArrowPixels);
    } else if (x >= hbar.Right - kBarSize) {
      ScrollPixels(kArrowPixels);
    } else if (thumb.Contains(x, y)) {
      FPressed = kOnHThumb;
      FGrab = x - thumb.Left;
    } else if (!thumb.IsEmpty()) {
      ScrollPixels(x < thumb.Left ? -page : page);
    }
  }
}

void TForm2::MouseMove(int32_t x, int32_t y) {
  if (FPressed == kOnVThumb) {
    const plat::TRect bar = VerticalBar();
    const plat::TRect thumb = VerticalThumb();
    const int32_t track = bar.Height() - 2 * kBarSize;
    FTopLine =
        PositionOfThumb(track, thumb.Height(), y - FGrab - (bar.Top + kBarSize), MaxTopLine());
  } else if (FPressed == kOnHThumb) {
    const plat::TRect bar = HorizontalBar();
    const plat::TRect thumb = HorizontalThumb();
    const int32_t track = bar.Width() - 2 * kBarSize;
    FLeftPixel =
        PositionOfThumb(track, thumb.Width(), x - FGrab - (bar.Left + kBarSize), MaxLeftPixel());
  }
}

void TForm2::MouseUp(int32_t x, int32_t y) {
  // A button answers when the press both starts and ends on it.
  if (FPressed == kOnButton1 && Button1.Bounds.Contains(x, y)) Button1Click();
  if (FPressed == kOnButton2 && Button2.Bounds.Contains(x, y)) Button2Click();
  FPressed = kNothing;
}

void TForm2::HandleEvent(const plat::InputEvent& e) {
  using Kind = plat::InputEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown:
      KeyDown(plat::VirtualKeyOf(e.key));
      break;
    case Kind::MouseDown:
      if (plat::MouseButtonOf(e.button) == 0) MouseDown(e.x, e.y);
      break;
    case Kind::MouseUp:
      if (plat::MouseButtonOf(e.button) == 0) MouseUp(e.x, e.y);
      break;
    case Kind::MouseMove:
      MouseMove(e.x, e.y);
      break;
    case Kind::MouseWheel:
      // Positive steps roll away from the player: the text moves down.
      ScrollLines(-e.y * kWheelLines);
      break;
    default:
      break;
  }
}

void TForm2::Paint(plat::Surface& target, Tqel_Chinese& text) {
  target.Fill(kFace);
  // The text area, sunk into the window, with its two bars.
  const plat::TRect area = TextArea();
  Bevel(target, plat::Rect(0, 0, kWidth, kPanelTop), true);
  plat::Surface page(area.Width(), area.Height());
  page.Fill(kPaper);
  const int32_t last =
      std::min<int32_t>(static_cast<int32_t>(FLines.size()), FTopLine + VisibleLines() + 1);
  for (int32_t i = FTopLine; i < last; ++i)
    text.DrawText(kTextIndent - FLeftPixel, (i - FTopLine) * kLineHeight, 0, kInk, kPaper,
                  INT32_MAX / 2, kLineHeight, FLines[static_cast<size_t>(i)], page, true);
  target.Draw(area.Left, area.Top, page, plat::KeyUse::Ignore);

  const plat::TRect vbar = VerticalBar(), hbar = HorizontalBar();
  target.FillRect(vbar, kTrack);
  target.FillRect(hbar, kTrack);
  target.FillRect(plat::Rect(vbar.Left, hbar.Top, vbar.Right, hbar.Bottom), kFace);
  const plat::TRect up = plat::Rect(vbar.Left, vbar.Top, vbar.Right, vbar.Top + kBarSize);
  const plat::TRect down = plat::Rect(vbar.Left, vbar.Bottom - kBarSize, vbar.Right, vbar.Bottom);
  const plat::TRect left = plat::Rect(hbar.Left, hbar.Top, hbar.Left + kBarSize, hbar.Bottom);
  const plat::TRect right = plat::Rect(hbar.Right - kBarSize, hbar.Top, hbar.Right, hbar.Bottom);
  Bevel(target, up, false);
  Arrow(target, up, 0);
  Bevel(target, down, false);
  Arrow(target, down, 1);
  Bevel(target, left, false);
  Arrow(target, left, 2);
  Bevel(target, right, false);
  Arrow(target, right, 3);
  const plat::TRect vthumb = VerticalThumb(), hthumb = HorizontalThumb();
  if (!vthumb.IsEmpty()) Bevel(target, vthumb, false);
  if (!hthumb.IsEmpty()) Bevel(target, hthumb, false);

  // The panel and its two buttons.
  for (int i = 0; i < 2; ++i) {
    const TButton& b = i == 0 ? Button1 : Button2;
    const bool down = FPressed == i + 1;
    Bevel(target, b.Bounds, down);
    const int32_t w = Tqel_Chinese::TextWidthSmall(b.Caption, 0);
    const int32_t shift = down ? 1 : 0;
    text.DrawText(b.Bounds.Left + (b.Bounds.Width() - w) / 2 + shift,
                  b.Bounds.Top + (b.Bounds.Height() - kLineHeight) / 2 + 1 + shift, 0, kInk, kFace,
                  INT32_MAX / 2, kLineHeight, b.Caption, target, true);
  }
}

TModalResult TForm2::ShowModal(plat::Display& display, uint64_t frameLimit) {
  ModalResult = TModalResult::None;
  const LocaleGlyphs glyphs;
  Tqel_Chinese text;
  plat::Surface frame(kWidth, kHeight);
  plat::FrameLoopOptions options;
  options.maxFrames = frameLimit;
  plat::RunFrameLoop(
      display,
      [&](std::vector<plat::InputEvent>& events) {
        for (const plat::InputEvent& e : events) {
          HandleEvent(e);
          if (ModalResult != TModalResult::None) break;
        }
        Paint(frame, text);
        display.Present(frame.Pixels(), frame.Pitch());
        if (ModalResult != TModalResult::None) display.PostQuit();
      },
      [](const std::string& message) { WriteErrorLogLine("agreement window: " + message); },
      options);
  // Closing the window any other way declines, as the platform's close does.
  if (ModalResult == TModalResult::None) ModalResult = TModalResult::Cancel;
  return ModalResult;
}
