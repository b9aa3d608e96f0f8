#include "features/tablegames/hobb/hobb_kit.h"

#include <algorithm>
#include <cstdio>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"

namespace hobb {

constexpr uint32_t kHobbPressMs = 250;
constexpr uint16_t kHobbHintInk = 0x0841, kHobbHintBox = 0xFFE0;
constexpr uint16_t kFullWidthSpaceGlyph = 13094;

void FillFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t c) {
  Tqel_PlainPic& fb = qel_FrameBuffer;
  for (int32_t j = std::max(0, y); j < std::min(fb.FHeight, y + h); ++j)
    for (int32_t i = std::max(0, x); i < std::min(fb.FWidth, x + w); ++i)
      fb.FPixels[static_cast<size_t>(j) * static_cast<size_t>(fb.FWidth) + static_cast<size_t>(i)] =
          c;
}

// The full-width space: the pair whose glyph is the blank cell, and the
// same space as the GBK text of a typed name carries it (A1 A1).
static bool WideSpaceAt(const std::string& s, size_t i) {
  if (i + 1 >= s.size()) return false;
  const uint8_t lead = static_cast<uint8_t>(s[i]), trail = static_cast<uint8_t>(s[i + 1]);
  return Tqel_Chinese::GlyphIndex(lead, trail) == kFullWidthSpaceGlyph ||
         (lead == 0xA1 && trail == 0xA1);
}

std::unique_ptr<Tqel_Mem8bit> HobbPicture(Tqel_MrgFile* archive, const std::string& entry) {
  if (archive) return LoadPalettePicture(*archive, entry);
  return std::make_unique<Tqel_Mem8bit>();
}

std::unique_ptr<THobb_Ani> HobbAnimation(Tqel_MrgFile* archive, const std::string& entry,
                                         int32_t columns, THobbAniMode mode) {
  std::unique_ptr<THobb_Ani> a = archive ? std::make_unique<THobb_Ani>(*archive, entry, columns, 1)
                                         : std::make_unique<THobb_Ani>(-1, 0, 0, columns, 1);
  a->Mode = static_cast<uint8_t>(mode);
  return a;
}

void DrawHobbPicture(const Tqel_Mem8bit* pic, int32_t x, int32_t y) {
  if (!pic || pic->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *pic, plat::Rect(0, 0, pic->FWidth, pic->FHeight),
                 Keying::On);
}

void DrawHobbPart(const Tqel_Mem8bit* pic, int32_t x, int32_t y, const plat::TRect& part) {
  if (!pic || pic->FWidth <= 0) return;
  DrawSourceRect(qel_FrameBuffer, x, y, *pic, part, Keying::On);
}

void DrawHobbHint(int32_t left, int32_t top, const std::string& gbk) {
  const int32_t w = 8 * static_cast<int32_t>(gbk.size()) + 4;
  if (left + w > 800) left = 800 - w;
  FillFrame(left, top, w, 19, kHobbHintBox);
  if (qel_Chinese)
    qel_Chinese->DrawTextToPic(left + 2, top + 2, 0, kHobbHintInk, kHobbHintBox, w, 19, gbk,
                               qel_FrameBuffer, false);
}

std::string TwoDigitName(const std::string& base, int32_t n) {
  char b[16];
  std::snprintf(b, sizeof b, "%.2d", n);
  return base + b;
}

int32_t PortraitOfFigure(int32_t f) {
  if (f >= 11 && f <= 14) return f - 1;
  if (f >= 128 && f <= 132) return f - 123;
  if (f >= 138 && f <= 142) return f - 124;
  return f >= 1 && f <= 18 ? f : 0;
}

std::string PortraitName(int32_t p) {
  if (p >= 1 && p <= 4) return TwoDigitName("man", p);
  if (p >= 5 && p <= 9) return TwoDigitName("woman", p - 4);
  if (p >= 10 && p <= 13) return TwoDigitName("bman", p - 9);
  if (p >= 14 && p <= 18) return TwoDigitName("bwoman", p - 13);
  return {};
}

std::string TrimWideSpaces(const std::string& s) {
  size_t a = 0, e = s.size();
  for (;;) {
    if (e - a >= 2 && WideSpaceAt(s, a))
      a += 2;
    else if (a < e && static_cast<uint8_t>(s[a]) <= 32)
      ++a;
    else
      break;
  }
  while (e - a > 1) {
    if (WideSpaceAt(s, e - 2))
      e -= 2;
    else if (static_cast<uint8_t>(s[e - 1]) <= 32)
      --e;
    else
      break;
  }
  // A single blank byte left over is blank too.
  if (e - a == 1 && static_cast<uint8_t>(s[a]) <= 32) return {};
  return s.substr(a, e - a);
}

}  // namespace hobb

// ------------------------------------------------------------------ THobb_Num

THobb_Num::THobb_Num(Tqel_MrgFile* archive, uint8_t mode)
    : FMode(mode), FDigits(hobb::HobbPicture(archive, "Str_Num")) {}

THobb_Num::~THobb_Num() = default;

void THobb_Num::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  FLeft = static_cast<uint16_t>(left);
  FTop = static_cast<uint16_t>(top);
  FWidth = static_cast<int16_t>(width);
  FHeight = static_cast<int16_t>(height);
}

void THobb_Num::Start(int32_t value) {
  FLastTick = qel_NowTime;
  FValue = value;
  FRunning = true;
}

void THobb_Num::Tick() {
  if (!FRunning) return;
  const uint32_t elapsed = qel_NowTime - FLastTick;
  if (FValue != 0 && elapsed > 1000) {
    if (FMode == 0) {
      FValue -= static_cast<int32_t>(elapsed / 1000);
      // The seconds counted leave their remainder to the next one, so that
      // a countdown of n seconds takes n seconds whatever the frame rate.
      FLastTick += elapsed / 1000 * 1000;
    } else {
      FValue -= 1;
      FLastTick = qel_NowTime;
    }
    if (FValue < 0) FValue = 0;
  }
  if (FValue == 0) {
    FRunning = false;
    if (OnExpire) OnExpire();
  }
}

void THobb_Num::Paint() {
  if (FValue <= 0 || FValue > 99) return;
  const int32_t tens = FValue / 10, units = FValue % 10;
  const auto cell = [&](int32_t d, int32_t x) {
    hobb::DrawHobbPart(FDigits.get(), x, FTop, plat::Rect(55 * d, 0, 55 * d + 55, 55));
  };
  if (tens == 0) {
    cell(units, FLeft - 27);
  } else {
    cell(tens, FLeft - 55);
    cell(units, FLeft);
  }
}

void THobb_Num::PaintAndHitTest(Tqel_MenuHandler&) {
  if (FRunning) Paint();
}

// -------------------------------------------------------------- THobb_GameBtn

THobb_GameBtn::THobb_GameBtn(Tqel_MrgFile* archive, const plat::TRect& frame,
                             const std::string& picture)
    : Tqel_HoverTarget(TargetKind::Light), FPicture(hobb::HobbPicture(archive, picture)) {
  FFrames[0] = frame;
  FFrames[1] = plat::Rect(frame.Right, frame.Top, frame.Right + frame.Width(), frame.Bottom);
}

THobb_GameBtn::~THobb_GameBtn() = default;

void THobb_GameBtn::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  FLeft = static_cast<int16_t>(left);
  FTop = static_cast<int16_t>(top);
  FWidth = static_cast<int16_t>(width);
  FHeight = static_cast<int16_t>(height);
}

void THobb_GameBtn::MouseDown(int, int32_t, int32_t) {
  if (!FEnabled) return;
  if (FMode == 0) {
    if (OnClick) OnClick(FTag);
    return;
  }
  FFrame = 1;
  FPressTick = qel_NowTime;
  FPressed = true;
}

void THobb_GameBtn::Paint(Tqel_MenuHandler& handler) {
  if (FPressed) {
    if (qel_NowTime - FPressTick > hobb::kHobbPressMs) {
      FPressed = false;
      FFrame = FMode == 2 && FHovered ? 0 : 1;
      if (FMode == 1) FFrame = 0;
      if (OnClick) OnClick(FTag);
    }
  } else {
    FFrame = 0;
    if (FMode == 2 && FEnabled) FFrame = FHovered ? 0 : 1;
  }
  hobb::DrawHobbPart(FPicture.get(), FLeft, FTop, FFrames[FFrame & 1]);
  if (FHovered && FHintEnabled && handler.Hovered == this && OnHover) OnHover(FTag);
}

void THobb_GameBtn::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FVisible) return;
  FHovered = false;
  if (handler.MouseX >= FLeft && handler.MouseY >= FTop && handler.MouseX < FLeft + FWidth &&
      handler.MouseY < FTop + FHeight) {
    handler.Hovered = this;
    FHovered = true;
  }
  Paint(handler);
}

// -------------------------------------------------------------- THobb_MsgForm

THobb_MsgForm::THobb_MsgForm() = default;
THobb_MsgForm::~THobb_MsgForm() = default;

void THobb_MsgForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  FLeft = static_cast<uint16_t>(left);
  FTop = static_cast<uint16_t>(top);
  FWidth = static_cast<int16_t>(width);
  FHeight = static_cast<int16_t>(height);
}

void THobb_MsgForm::AddLine(const std::string& text, const std::string& text2, int kind) {
  THobb_StrList line;
  line.Text = text;
  const int32_t index = static_cast<int32_t>(FLines.size());
  if (kind == 1) {
    line.Left = FLeft + 75;
    line.Top = FTop + 31 + 26 * index;
  } else if (kind == 2) {
    line.Top = 30 + 25 * index;
  }
  line.Width = 8 * static_cast<int32_t>(text.size()) + 8;
  line.Height = 22;
  FLines.push_back(std::move(line));
  THobb_StrList second;
  second.Text = text2;
  FLines2.push_back(std::move(second));
}

void THobb_MsgForm::ClearLines() {
  FLines.clear();
  FLines2.clear();
}

void THobb_MsgForm::Paint() {
  hobb::DrawHobbPicture(FBack.get(), FLeft, FTop);
}

void THobb_MsgForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FVisible) return;
  Paint();
  if (FButton1) FButton1->PaintAndHitTest(handler);
  if (FButton2) FButton2->PaintAndHitTest(handler);
}

void THobb_MsgForm::MouseDown(Tqel_MenuHandler& handler, int32_t x, int32_t y) {
  for (TB_SGameBtn* b : {FButton1.get(), FButton2.get()})
    if (b && handler.Hovered == b) b->Press(x, y);
}

void THobb_MsgForm::MakeButton(std::unique_ptr<TB_SGameBtn>& slot, Tqel_MrgFile* archive,
                               const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h,
                               TSGameBtnMode mode, std::function<void()> onClick) {
  slot = std::make_unique<TB_SGameBtn>(archive, name);
  slot->SetBounds(x, y, w, h);
  slot->Mode = mode;
  slot->OnClick = [f = std::move(onClick)](int32_t, int32_t) {
    if (f) f();
  };
}

// ------------------------------------------------------------ THobb_ScoreForm

namespace {
constexpr const char* kPatternTexts[7] = {"将帅同国 2台", "清 一 色 1台", "五卒连锁 5台",
                                          "五兵连锁 5台", "海底捞月 1台", "天    胡 2台",
                                          "自    摸 1台"};
}  // namespace

THobb_ScoreForm::THobb_ScoreForm(Tqel_MrgFile* archive)
    : FWinMark(hobb::HobbPicture(archive, "Btn_fu")),
      FGunMark(hobb::HobbPicture(archive, "Btn_gun")),
      FDrawMark(hobb::HobbPicture(archive, "Str_draw")) {
  FBack = hobb::HobbPicture(archive, "F_back2");
  FTotal.Left = 10;
  FTotal.Top = 193;
  FTotal.Width = 300;
  FTotal.Height = 26;
}

THobb_ScoreForm::~THobb_ScoreForm() = default;

void THobb_ScoreForm::CreateButtons(Tqel_MrgFile* archive, std::function<void()> again,
                                    std::function<void()> leave) {
  MakeButton(FButton1, archive, "Btn_Again", FLeft + 100, FTop + 225, 70, 34, TSGameBtnMode::Toggle,
             std::move(again));
  MakeButton(FButton2, archive, "Btn_Over", FLeft + 200, FTop + 225, 70, 34, TSGameBtnMode::Toggle,
             leave);
  if (!FCountdown) {
    FCountdown = std::make_unique<THobb_Num>(archive, 0);
    FCountdown->SetBounds(FLeft + 185, FTop + 135, 55, 55);
    FCountdown->OnExpire = std::move(leave);
  }
}

void THobb_ScoreForm::ShowResult(uint8_t kind, int32_t tai, uint8_t patterns, int32_t baseStake,
                                 int32_t perTai) {
  Show();
  FKind = kind;
  if (FCountdown) FCountdown->Start(15);
  if (kind == 3) return;
  FPatterns.assign(7, THobb_StrList{});
  int32_t top = 89, i = 0;
  for (int k = 0; k < 7; ++k) {
    if (!(patterns & (1u << k))) continue;
    THobb_StrList& line = FPatterns[static_cast<size_t>(i)];
    line.Text = tablegames::Gbk(kPatternTexts[k]);
    line.Width = 300;
    line.Height = 26;
    line.Left = i < 3 ? 10 : 160;
    line.Top = i < 3 ? top : top - 78;
    ++i;
    top += 26;
  }
  const int64_t total = static_cast<int64_t>(tai) * perTai + baseStake;
  FTotal.Text = tablegames::Gbk("总计:") + std::to_string(tai) + tablegames::Gbk("台") + " " +
                std::to_string(total) + tablegames::Gbk("两");
}

void THobb_ScoreForm::Tick() {
  if (FVisible && FCountdown) FCountdown->Tick();
}

void THobb_ScoreForm::Paint() {
  hobb::DrawHobbPicture(FBack.get(), FLeft, FTop);
  if (FKind == 1 || FKind == 2) hobb::DrawHobbPicture(FWinMark.get(), FLeft + 10, FTop + 26);
  if (FKind == 2) hobb::DrawHobbPicture(FGunMark.get(), FLeft + 10, FTop + 52);
  if (FKind == 3) hobb::DrawHobbPicture(FDrawMark.get(), FLeft + 10, FTop + 52);
  if ((FKind != 1 && FKind != 2) || !qel_Chinese) return;
  for (const THobb_StrList& l : FLines)
    qel_Chinese->DrawLargeTextToPic(l.Left, l.Top - 5, 1, 0xFFFF, 0, 2 * l.Width, l.Height, l.Text,
                                    qel_FrameBuffer, true);
  for (const THobb_StrList& l : FPatterns)
    if (!l.Text.empty())
      qel_Chinese->DrawTextToPic(FLeft + l.Left, FTop + l.Top, 1, 0x07FF, 0, l.Width, l.Height,
                                 l.Text, qel_FrameBuffer, true);
  qel_Chinese->DrawLargeTextToPic(FLeft + 10, FTop + 193, 1, 0xF800, 0, 300, 36, FTotal.Text,
                                  qel_FrameBuffer, true);
}

void THobb_ScoreForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!FVisible) return;
  THobb_MsgForm::PaintAndHitTest(handler);
  if (FCountdown) FCountdown->PaintAndHitTest(handler);
}

// -------------------------------------------------------------- THobb_Feeling

namespace {
constexpr const char* kEmotePhrases[8] = {"好冷",           "动作好慢",     "神啊！救救我",
                                          "哈哈  舍我其谁", "牌是你养的喔", "拿去买药",
                                          "山水有相逢啦",   "骗吃骗吃"};
constexpr int32_t kAnchors[4][2] = {{418, 287}, {566, 231}, {495, 110}, {347, 130}};
constexpr int32_t kFeelingColumns[4] = {20, 30, 20, 20};
}  // namespace

THobb_Feeling::THobb_Feeling(Tqel_MrgFile* archive, uint8_t mode) : FMode(mode) {
  const bool simplified = IsSimplifiedChinese(false);
  for (int s = 0; s < kSeats; ++s) {
    FAnchors[static_cast<size_t>(s)] = {kAnchors[s][0], kAnchors[s][1]};
    FBubbles[static_cast<size_t>(s)] = hobb::HobbPicture(archive, "F_Tk" + std::to_string(s + 1));
    auto& anis = FAnis[static_cast<size_t>(s)];
    for (int i = 0; i < 4; ++i)
      anis[static_cast<size_t>(i)] = hobb::HobbAnimation(
          archive, "A_feeling" + std::to_string(i + 1), kFeelingColumns[i], THobbAniMode::Once);
    for (int i = 0; i < 4; ++i)
      anis[static_cast<size_t>(4 + i)] = hobb::HobbAnimation(
          archive, "Str_felling" + std::to_string(i + 1) + (simplified ? "s" : ""), 1,
          THobbAniMode::Timed);
    anis[8] = hobb::HobbAnimation(archive, "A_pass", 1, THobbAniMode::Timed);
  }
  FPanel = hobb::HobbPicture(archive, "F_feeling");
}

THobb_Feeling::~THobb_Feeling() = default;

void THobb_Feeling::CreateButtons(Tqel_MrgFile* archive, int32_t left, int32_t top) {
  FPanelLeft = left;
  FPanelTop = top;
  for (int i = 1; i <= 8; ++i) {
    auto b = std::make_unique<THobb_GameBtn>(archive, plat::Rect(0, 20 * (i - 1), 20, 20 * i),
                                             "Btn_feeling");
    b->SetBounds(left + 3 + 25 * ((i - 1) % 4), top + 4 + 25 * ((i - 1) / 4), 20, 20);
    b->FMode = 2;
    b->FTag = static_cast<uint32_t>(i);
    b->FHintEnabled = true;
    b->OnClick = [this](uint32_t tag) { EmoteClicked(tag); };
    b->OnHover = [this](uint32_t tag) { DrawEmoteHint(tag); };
    FButtons[static_cast<size_t>(i - 1)] = std::move(b);
  }
}

void THobb_Feeling::PaintPanel() {
  hobb::DrawHobbPicture(FPanel.get(), FPanelLeft, FPanelTop);
}

void THobb_Feeling::Draw(Tqel_MenuHandler& handler) {
  PaintPanel();
  for (auto& b : FButtons)
    if (b) b->PaintAndHitTest(handler);
  for (size_t s = 0; s < FAnis.size(); ++s)
    for (auto& a : FAnis[s]) {
      if (!a) continue;
      if (a->Running) hobb::DrawHobbPicture(FBubbles[s].get(), FAnchors[s].X, FAnchors[s].Y);
      a->Animate();
    }
}

void THobb_Feeling::EmoteClicked(uint32_t tag) {
  if (OnEmote) OnEmote(static_cast<int32_t>(tag));
}

void THobb_Feeling::ShowEmote(int32_t seat, int32_t emote) {
  if (seat < 1 || seat > kSeats) return;
  const size_t s = static_cast<size_t>(seat - 1);
  FLastSeat = static_cast<int32_t>(s);
  FLastEmote = emote;
  FLastTick = qel_NowTime;
  static constexpr int32_t kDx[4] = {8, 2, 2, 8}, kDy[4] = {0, 0, 10, 10};
  const int32_t ax = FAnchors[s].X + kDx[s], ay = FAnchors[s].Y + kDy[s];
  FLastX = ax;
  FLastY = ay;
  int32_t x = 0, y = 0;
  uint32_t interval = 100, duration = 3000;
  if (emote == 1 || emote == 2) {
    x = ax + 4, y = ay + 10;
  } else if (emote == 3 || emote == 4) {
    x = ax + 52, y = ay + 5;
  } else if (emote >= 5 && emote <= 8) {
    x = ax + 11, y = ay + 13, interval = 3000;
  } else if (emote == 9) {
    x = ax + 27, y = ay - 13, duration = 1000;
  } else {
    return;
  }
  if (auto& a = FAnis[s][static_cast<size_t>(emote - 1)]) a->Start(x, y, interval, duration);
}

void THobb_Feeling::DrawEmoteHint(uint32_t tag) {
  const std::string text =
      FMode == 1 && tag >= 1 && tag <= 8 ? tablegames::Gbk(kEmotePhrases[tag - 1]) : std::string();
  const THobb_GameBtn* b = tag >= 1 && tag <= 8 ? FButtons[tag - 1].get() : nullptr;
  if (!b) return;
  const int32_t w = 8 * static_cast<int32_t>(text.size()) + 4;
  int32_t left = b->FLeft - (w - b->FWidth) / 2, top = b->FTop - 20;
  if (left + w > 800) left = 800 - w;
  left = std::max(left, 0);
  if (top + 19 > 600) top = 600 - 19;
  top = std::max(top, 0);
  hobb::FillFrame(left + 2, top + 2, w, 19, hobb::kHobbHintBox);
  if (qel_Chinese)
    qel_Chinese->DrawTextToPic(left + 2, top + 2, 0, hobb::kHobbHintInk, hobb::kHobbHintBox, w, 19,
                               text, qel_FrameBuffer, false);
}
