// Drawing of the chat and notice log: its background and scroll track, the
// notice ticker, the history rows with their item names, the hovered link.
#include <algorithm>

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/chat/item_link_info.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_use.h"

namespace {

constexpr uint16_t kLinkColour = 0xFFE0;
constexpr uint16_t kHoverLinkBack = 0x0015;
constexpr uint16_t kClearLetterColour = 0x528A;

// The fixed colours of the line kinds 0..14: text, and the background of
// the boxed kinds. Kinds whose colour the player sets come from the game
// settings instead.
constexpr uint16_t kLineText[15] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0,
                                    0xF816, 0xF800, 0xFFE0, 0x07E0, 0x07FF, 0xFFE0, 0xFFE0};
constexpr uint16_t kLineBack[15] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0,
                                    0xF816, 0xF800, 0xF800, 0x001F, 0xF800, 0xFFE0, 0x001F};

// The game settings' channel colour word of a kind, -1 for a fixed kind.
int ChannelColourSlot(uint8_t kind) {
  switch (kind) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 7:
      return 2;
    case 4:
      return 3;
    case 5:
      return 4;
    case 6:
      return 5;
    case 9:
    case 13:
      return 6;
    case 15:
      return 7;
    default:
      return -1;
  }
}

struct TNoticeColours {
  uint16_t Text, Back;
};
constexpr TNoticeColours kNoticeColours[5] = {
    {0xFFFF, 0x0000}, {0xFFE0, 0xF800}, {0x0841, 0x07FF}, {0x0000, 0x0000}, {0x0000, 0x0000}};

}  // namespace

TNoteKindLook ChatLineLook(uint8_t kind) {
  if (kind > 16) kind = 0;
  TNoteKindLook look;
  if (kind == 16) return TNoteKindLook{kLineText[11], kLineBack[11], true, false};
  if (kind == 15) {
    look.Text = kLineText[0];
  } else {
    look.Text = kLineText[kind];
    look.Back = kLineBack[kind];
  }
  const int slot = ChannelColourSlot(kind);
  // Options not loaded (or a colour word of 0) would draw the line black
  // on the see-through log: the channel's default colour stands in.
  if (slot >= 0 && qel_NoteSettings.ChannelColour) {
    const uint16_t colour = qel_NoteSettings.ChannelColour(slot);
    if (colour != 0) look.Text = colour;
  }
  if (kind == 10 || kind == 11 || kind == 12 || kind == 14) {
    look.Boxed = true;
    look.Outlined = true;
  }
  if (!look.Boxed) look.Back = 0;
  return look;
}

TNoteKindLook NoticeLook(uint8_t kind) {
  const TNoticeColours& c = kNoticeColours[kind <= 4 ? kind : 0];
  return TNoteKindLook{c.Text, c.Back, false, false};
}

void Tqel_NoteForm::RunTicker() {
  if (FNotices.empty()) return;
  {
    const auto& head = FNotices.front();
    const int32_t leadIn = head.second >> 8;
    const std::string data = std::string(static_cast<size_t>(leadIn), ' ') + head.first;
    const uint32_t since = qel_NowTime - FTickerTime;
    if (FTickerPos < static_cast<int32_t>(data.size())) {
      const bool wide = static_cast<uint8_t>(data[static_cast<size_t>(FTickerPos)]) >= 0x80;
      if (!wide && since > FTickerStep) {
        FTickerPos += 1;
        FTickerTime = qel_NowTime;
      } else if (wide && since > 2u * FTickerStep) {
        FTickerPos += 2;
        FTickerTime = qel_NowTime;
      }
    }
    if (FTickerPos >= static_cast<int32_t>(data.size())) {
      FNotices.erase(FNotices.begin());
      FTickerPos = 0;
      const size_t n = FNotices.size();
      FTickerStep = n < 5 ? 100 : n < 10 ? 50 : n < 15 ? 20 : n <= 20 ? 10 : 0;
    }
  }
  plat::Surface* back = qel_BackSurface;
  if (!NoticeSwitchOn() || !back || !qel_Chinese) return;
  const int32_t stripX = Left + FTextLeft, stripY = Top + FTickerTop;
  const int32_t stripEnd = FCharsPerLine * 8;
  int32_t end = 0;
  for (size_t i = 0; i < FNotices.size() && end < stripEnd; ++i) {
    const std::string& text = FNotices[i].first;
    const int32_t leadIn = FNotices[i].second >> 8;
    const TNoteKindLook look = NoticeLook(static_cast<uint8_t>(FNotices[i].second & 0xFF));
    int32_t x = 0;
    std::string piece;
    if (i == 0 && FTickerPos < leadIn) {
      x = (leadIn - FTickerPos) * 8;
      piece = CutToBytes(text, FCharsPerLine + FTickerPos - leadIn);
    } else if (i == 0) {
      const std::string shown = CutToBytes(text, FCharsPerLine + FTickerPos - leadIn);
      const size_t gone = static_cast<size_t>(FTickerPos - leadIn);
      piece = gone < shown.size() ? shown.substr(gone) : std::string();
    } else {
      x = end + leadIn * 8;
      piece = CutToBytes(text, (stripEnd - x) / 8);
    }
    if (!piece.empty())
      qel_Chinese->DrawText(stripX + x, stripY, 0, look.Text, look.Back, Width, FCellHeight, piece,
                            *back, true);
    end = x + static_cast<int32_t>(piece.size()) * 8;
  }
}

void Tqel_NoteForm::DrawHistory() {
  plat::Surface* back = qel_BackSurface;
  if (!back || !qel_Chinese) return;
  const int32_t rows = std::min(FLineCount - FFirstLine, FRowsPerPage);
  const int32_t x = Left + FTextLeft;
  const int32_t hoverRow = RowAtMouse();
  const bool noticesShown = NoticeSwitchOn();
  int32_t row = 0;
  int32_t y = Top + 32;
  for (int32_t i = 0; i < rows; ++i) {
    const size_t line = static_cast<size_t>(FFirstLine + i);
    const std::string& text = FLines[line];
    const uint8_t kind = FLineInfo[line].Kind;
    const TNoteKindLook look = ChatLineLook(kind);
    const auto& slots = FLineLinks[line];
    const bool system = kind == 10 || kind == 11 || kind == 12;
    if (kind == 12 && !noticesShown) continue;  // takes no row
    const bool hovered = row == hoverRow && FShowBackground && FDisplayMode != 3;
    auto drawLinks = [&](uint16_t backColour, bool boxed) {
      for (const TItemFocus& s : slots)
        if (!s.Text.empty())
          qel_Chinese->DrawSized(FFontType, x + s.X, y, 0, kLinkColour, backColour, Width,
                                 FCellHeight + 1, s.Text, *back, !boxed);
    };
    if (system) {
      qel_Chinese->DrawSized(FFontType, x, y, 1, look.Text, look.Back, Width, FCellHeight + 1, text,
                             *back, false);
    } else if (hovered) {
      uint16_t fg = look.Text, bg = BackColor;
      if (kind == 14) fg = 0x001F, bg = 0xFFE0;
      if (kind == 16) fg = 0x001F, bg = 0x07E0;
      qel_Chinese->DrawSized(FFontType, x, y, 0, fg, bg, Width, FCellHeight + 1, text, *back,
                             false);
      drawLinks(BackColor, true);
    } else if (FDisplayMode != 3 || FShowBackground) {
      qel_Chinese->DrawSized(FFontType, x, y, look.Outlined ? 1 : 0, look.Text, look.Back, Width,
                             FCellHeight + 1, text, *back, !look.Boxed);
      drawLinks(0, false);
    }
    if (row == hoverRow) {
      if (FLinkHovered) {
        const TItemFocus& s = FLineLinks[FHoverLine][FHoverSlot];
        qel_Chinese->DrawSized(FFontType, FHoverX, FHoverY, 0, kLinkColour,
                               hovered ? kHoverLinkBack : BackColor, Width, FCellHeight + 1, s.Text,
                               *back, false);
      } else if (qel_MenuHandler) {
        const int32_t mx = qel_MenuHandler->MouseX, my = qel_MenuHandler->MouseY;
        for (size_t k = 0; k < slots.size(); ++k) {
          const TItemFocus& s = slots[k];
          if (s.Text.empty()) continue;
          const int32_t lx = x + s.X;
          const int32_t w = static_cast<int32_t>(s.Text.size()) * FCellWidth;
          if (mx >= lx && mx < lx + w && my >= y && my < y + FCellHeight) {
            FLinkHovered = true;
            FHoverLine = static_cast<uint8_t>(line);
            FHoverSlot = static_cast<uint8_t>(k);
            FHoverX = lx;
            FHoverY = y;
            break;
          }
        }
      }
    }
    ++row;
    y += FCellHeight + 1;
  }
}

void Tqel_NoteForm::DescribeHoveredLink() {
  const TItemFocus& s = FLineLinks[FHoverLine][FHoverSlot];
  if (FMouseInside && FLinkHovered) {
    FDescribedLink = s.Link;
    FDescribeX = Width + s.X + static_cast<int32_t>(s.Text.size());
    FDescribeY = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
    ShowItemLinkInfo(FDescribedLink, FDescribeX, FDescribeY, -1);
    FMouseInside = false;
    FPopupOpened = false;
    return;
  }
  if (!FLinkTracking || !FLinkHovered || !qel_MenuHandler) return;
  const int32_t mx = qel_MenuHandler->MouseX, my = qel_MenuHandler->MouseY;
  const int32_t w = static_cast<int32_t>(s.Text.size()) * FCellWidth;
  if (mx >= FHoverX && mx < FHoverX + w && my >= FHoverY && my < FHoverY + FCellHeight) return;
  FLinkHovered = false;
  FMouseInside = true;
  if (!FPopupOpened) qel_MenuHandler->SetPopup(nullptr);
}

void Tqel_NoteForm::Paint() {
  if (FShowBackground) {
    if (FResizeEdge == 1) {
      DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, Width, 10}, false);
      DrawUiPicRect(Picture, Left, Top + 10, plat::TRect{0, kFullHeight - Height, Width, 368},
                    false);
    } else {
      DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, Width, 368 - FShrink}, false);
      DrawUiPicRect(Picture, Left, Top + 368 - FShrink, plat::TRect{0, 358, Width, 368}, false);
    }
  }
  DrawUiPicRect(FTrackPicture, Left + 1, Top + 44, plat::TRect{0, 0, 10, Height - 80}, true);
  DrawUiPicRect(FTrackPicture, Left + 1, Top + Height - 36, plat::TRect{0, 288, 10, 296}, true);
  if (FShowBackground) RunTicker();
  if (FShowHistory) DrawHistory();
  DescribeHoveredLink();
}

void Tqel_NoteForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler, FShowBackground || FLinkHovered);
  Tqel_Form::PaintAndHitTest(handler);
  if (qel_BackSurface && qel_Chinese)
    qel_Chinese->DrawText(Left + 1, Top - 19, 0, kClearLetterColour, 0, 16, 16, "c",
                          *qel_BackSurface, true);
  RemindTimedStates();
}

// While the quick point-spend pill or a proficiency double works, the shown
// chat log reminds the player of it once a minute.
void Tqel_NoteForm::RemindTimedStates() {
  const TItemUseState& s = ItemUseState();
  const bool quick = s.QuickResetActive;
  const bool doubled = s.DoubleKind >= 1 && s.DoubleKind <= 4;
  if (!quick && !doubled) {
    FReminderArmed = false;
    return;
  }
  if (!FReminderArmed) {
    FReminderArmed = true;
    FReminderStart = qel_NowTime;
    return;
  }
  if (qel_NowTime - FReminderStart < kReminderMs) return;
  FReminderStart = qel_NowTime;
  if (quick) AddNotice(plat::Utf8ToGbk("你现在是快速消点状态下....."), 0);
  if (doubled) AddNotice(plat::Utf8ToGbk("你现在是熟练度加倍加成状态下....."), 0);
}
