#include "gui/text/qel_editor.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "foundation/tables/item_table.h"

namespace {

constexpr uint16_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kPageUp = 33, kPageDown = 34,
                   kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kInsert = 45, kDelete = 46;

std::string ItemName(uint16_t number) {
  if (number >= qel_ItemCodeIndex.size()) return {};
  uint16_t index = 0;
  return GetItemRecord(number, index).Name.Text();
}

const std::string& OpenBracket() {
  static const std::string s = plat::Utf8ToGbk("【");
  return s;
}
const std::string& CloseBracket() {
  static const std::string s = plat::Utf8ToGbk("】");
  return s;
}

}  // namespace

Tqel_Editor::Tqel_Editor(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontType(0);
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 0x07E0;
  Picture = -1;
  if (qel_CachePicDB) CaretPic = qel_CachePicDB->IndexOfPic("crt003");
}

void Tqel_Editor::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  CellWidth = kCellWidth[type];
  LineHeight = kLineHeight[type];
}

void Tqel_Editor::SetLeft(int32_t v) {
  Tqel_GrBasic::SetLeft(v);
  Relayout();
}

void Tqel_Editor::SetTop(int32_t v) {
  Tqel_GrBasic::SetTop(v);
  Relayout();
}

void Tqel_Editor::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  Relayout();
}

void Tqel_Editor::SetMaxLength(int32_t value) {
  MaxLength = value;
  if (value >= 0) HasMaxLength = value > 0;
}

void Tqel_Editor::Relayout() {
  CaptionX = Left + 2;
  CaptionY = TextY = Top + (Height - LineHeight) / 2;
  const int32_t c = static_cast<int32_t>(Caption.size()) * CellWidth;
  VisibleChars = (Width - c - 4 - 2) / CellWidth;
  const int32_t r = (Width - c - 4 - 2) % CellWidth;
  if (Alignment == 0) {
    TextX = Left + c + 4;
    Caret = TextCaret = CaretColumn = 0;
  } else if (Alignment == 2) {
    TextX = Left + Width - r - 2;
    Caret = DisplayLength;
    CaretColumn = VisibleChars;
  }
}

void Tqel_Editor::Rebuild() {
  LinkCount = 0;
  for (TItemLinkRecord& l : Links) l = TItemLinkRecord{};
  std::string out;
  out.reserve(Text.size());
  size_t i = 0;
  while (i < Text.size()) {
    const size_t p = Text.find('\0', i);
    if (p == std::string::npos) {
      out.append(Text, i, std::string::npos);
      break;
    }
    out.append(Text, i, p - i);
    if (Text.size() - p - 1 < 5) break;  // a cut-off link ends the displayed text
    if (LinkCount >= 5) {
      // Only five links are recorded; a further one stays as its raw bytes.
      out.append(Text, p, 6);
    } else {
      TItemLinkRecord& l = Links[LinkCount++];
      l.Bytes = Text.substr(p + 1, 5);
      const uint16_t number = static_cast<uint16_t>(static_cast<uint8_t>(l.Bytes[0]) |
                                                    (static_cast<uint8_t>(l.Bytes[1]) << 8));
      l.Name = OpenBracket() + ItemName(number) + CloseBracket();
      l.Position = static_cast<uint16_t>(std::min<size_t>(out.size(), 0xFFFF));
      out += l.Name;
    }
    i = p + 6;
  }
  DisplayText = std::move(out);
  CanAddLink = LinkCount < 5;
  HasLinks = LinkCount > 0;
}

void Tqel_Editor::RefreshDisplay() {
  Rebuild();
  Lengths();
}

void Tqel_Editor::Lengths() {
  DisplayLength = static_cast<int32_t>(DisplayText.size());
  TextLength = static_cast<int32_t>(Text.size());
  // Carets never point past their texts, whatever edit came before.
  Caret = std::clamp(Caret, 0, DisplayLength);
  TextCaret = std::clamp(TextCaret, 0, TextLength);
}

int32_t Tqel_Editor::LinkStartingAt(int32_t i) const {
  for (int k = 0; k < LinkCount; ++k)
    if (Links[k].Position == i) return k;
  return -1;
}

int32_t Tqel_Editor::CharLen(int32_t i) const {
  // A lead byte never pairs with the first byte of a link's name: the two
  // belong to different units, in the text as in what is shown.
  return static_cast<uint8_t>(DisplayText[i]) >= 0x80 && i + 1 < DisplayLength &&
                 LinkStartingAt(i + 1) < 0
             ? 2
             : 1;
}

int32_t Tqel_Editor::UnitLen(int32_t i) const {
  const int32_t k = LinkStartingAt(i);
  return k >= 0 ? static_cast<int32_t>(Links[k].Name.size()) : CharLen(i);
}

bool Tqel_Editor::IsLead(int32_t position) const {
  // position counts from 1
  const int32_t index = position - 1;
  if (index < 0 || index >= DisplayLength) return false;
  int32_t i = 0;
  while (i < index) i += CharLen(i);
  return i == index && CharLen(i) == 2;
}

void Tqel_Editor::SyncTextCaret() {
  // Where the caret stands in the text: every link before it is 6 bytes
  // there instead of its name's length.
  int32_t t = Caret;
  for (int k = 0; k < LinkCount; ++k) {
    const int32_t p = Links[k].Position, len = static_cast<int32_t>(Links[k].Name.size());
    if (p + len <= Caret)
      t -= len - 6;
    else if (p < Caret)
      t -= Caret - p;
  }
  TextCaret = std::clamp(t, 0, TextLength);
}

Tqel_Editor::Step Tqel_Editor::StepBack() {
  CaretOnLink = false;
  if (Caret <= 0) return {};
  int32_t i = 0, last = 1;
  while (i < Caret) {
    last = UnitLen(i);
    if (i + last > Caret) last = Caret - i;  // never step past a unit boundary
    i += last;
  }
  const bool link = LinkStartingAt(Caret - last) >= 0;
  CaretOnLink = link;
  return {last, link ? 6 : last};
}

Tqel_Editor::Step Tqel_Editor::StepForward() {
  CaretOnLink = false;
  if (Caret >= DisplayLength) return {};
  int32_t i = 0;
  while (i < Caret) i += UnitLen(i);
  if (i > Caret) return {i - Caret, 0};  // inside a unit: to its end
  const int32_t n = UnitLen(i);
  const bool link = LinkStartingAt(i) >= 0;
  CaretOnLink = link;
  return {n, link ? 6 : n};
}

void Tqel_Editor::ScrollBack() {
  if (Alignment == 2) {
    CaretColumn = IsLead(Caret + VisibleChars - 5) ? 4 : 5;
  } else if (Caret <= 4) {
    CaretColumn = Caret;
  } else {
    CaretColumn = IsLead(Caret - 4) ? 3 : 4;
  }
}

void Tqel_Editor::ScrollForward() {
  if (Alignment == 2) {
    if (Caret >= DisplayLength - 4)
      CaretColumn = VisibleChars - (DisplayLength - Caret);
    else
      CaretColumn = VisibleChars - 4 - (IsLead(Caret + 4) ? 1 : 0);
  } else {
    CaretColumn = VisibleChars - 4 + (IsLead(Caret - VisibleChars + 4) ? 1 : 0);
  }
}

void Tqel_Editor::ToEnd() {
  Caret = DisplayLength;
  SyncTextCaret();
  if (Alignment == 2)
    CaretColumn = VisibleChars;
  else if (DisplayLength < VisibleChars)
    CaretColumn = DisplayLength;
  else
    CaretColumn = VisibleChars - (IsLead(DisplayLength - VisibleChars) ? 1 : 0);
}

void Tqel_Editor::ToHome() {
  Caret = TextCaret = 0;
  if (Alignment != 2)
    CaretColumn = 0;
  else if (DisplayLength <= VisibleChars)
    CaretColumn = VisibleChars - DisplayLength;
  else
    CaretColumn = IsLead(VisibleChars) ? 1 : 0;
}

void Tqel_Editor::SetText(const std::string& text) {
  Text = text;
  Rebuild();
  Lengths();
  // The caret goes to the end even on a display-only editor, so that it
  // never points into a text it no longer belongs to.
  ToEnd();
}

void Tqel_Editor::Clear() {
  // The text may be a password or an identity number: its bytes are
  // overwritten before they are let go. A half-typed character waits on.
  auto wipe = [](std::string& s) {
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
  };
  wipe(Text);
  wipe(DisplayText);
  if (!LeadPending) wipe(Pending);
  for (TItemLinkRecord& l : Links) l = TItemLinkRecord{};
  LinkCount = 0;
  HasLinks = false;
  CanAddLink = true;
  Caret = TextCaret = 0;
  DisplayLength = TextLength = 0;
  Relayout();
}

void Tqel_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  if (!Editable) return;
  SyncTextCaret();
  KeyDownEdit(key, shift);
  // The text caret always follows the shown one, whatever the text holds.
  SyncTextCaret();
}

void Tqel_Editor::KeyDownEdit(uint16_t& key, TShiftState shift) {
  switch (key) {
    case kBackspace: {
      if (DisplayLength < 1) return;
      const Step s = StepBack();
      if (s.display == 0 || TextCaret < s.text) return;
      Text.erase(static_cast<size_t>(TextCaret - s.text), static_cast<size_t>(s.text));
      Caret -= s.display;
      TextCaret -= s.text;
      Rebuild();
      Lengths();
      if (Alignment == 2) {
        if (CaretColumn < s.display) ScrollBack();
      } else if (CaretColumn - s.display < 1) {
        ScrollBack();
      } else {
        CaretColumn -= s.display;
      }
      break;
    }
    case kTab:
      if (OnTab) OnTab(key, shift);
      break;
    case kEnter:
      if (OnEnter) OnEnter(key, shift);
      break;
    case kEsc:
      Clear();
      break;
    case kPageUp:
      if (OnPageUp) OnPageUp(key, shift);
      break;
    case kPageDown:
      if (OnPageDown) OnPageDown(key, shift);
      break;
    case kEnd:
      ToEnd();
      break;
    case kHome:
      ToHome();
      break;
    case kLeft: {
      const Step s = StepBack();
      if (s.display == 0) return;
      Caret -= s.display;
      TextCaret -= s.text;
      if ((Alignment == 2 && CaretColumn < s.display) ||
          (Alignment != 2 && CaretColumn - s.display < 1))
        ScrollBack();
      else
        CaretColumn -= s.display;
      break;
    }
    case kRight: {
      const Step s = StepForward();
      if (s.display == 0) return;
      Caret += s.display;
      TextCaret += s.text;
      if (CaretColumn + s.display > VisibleChars)
        ScrollForward();
      else
        CaretColumn += s.display;
      break;
    }
    case kInsert:
      InsertMode = !InsertMode;
      break;
    case kDelete: {
      if (DisplayLength < 1) return;
      const Step s = StepForward();
      if (s.display == 0) return;
      Text.erase(static_cast<size_t>(TextCaret), static_cast<size_t>(s.text));
      Rebuild();
      Lengths();
      if (Alignment == 2) {
        if (CaretColumn + s.display <= VisibleChars)
          CaretColumn += s.display;
        else
          ScrollForward();
      }
      break;
    }
    default:
      break;
  }
}

void Tqel_Editor::KeyPress(uint8_t b) {
  if (!Editable) return;
  SyncTextCaret();
  if (!LeadPending && (b == 8 || b == 9 || b == 13 || b == 27)) return;
  if (NumericOnly == 1 && (b < '0' || b > '9')) return;
  if (LeadPending) {
    // The pair is already GB: the input layer turns what the player typed
    // into the client's own code page whatever the system locale, so a
    // second conversion here (as for an input method that delivers Big5)
    // would garble it.
    Pending.push_back(static_cast<char>(b));
    LeadPending = false;
  } else {
    Pending.assign(1, static_cast<char>(b));
    if (b >= 0x80) {
      LeadPending = true;
      return;
    }
  }
  const int32_t n = static_cast<int32_t>(Pending.size());
  if (InsertMode || TextCaret >= TextLength) {
    if (HasMaxLength && DisplayLength + n > MaxLength) return;
    Text.insert(static_cast<size_t>(TextCaret), Pending);
  } else {
    const Step s = StepForward();
    if (s.display == 1 && HasMaxLength && DisplayLength + n - 1 > MaxLength) return;
    Text.replace(static_cast<size_t>(TextCaret), static_cast<size_t>(s.text), Pending);
  }
  Caret += n;
  Rebuild();
  Lengths();
  SyncTextCaret();
  if (Alignment == 2) {
    if (CaretColumn < n) ScrollForward();
  } else if (CaretColumn + n > VisibleChars) {
    ScrollForward();
  } else {
    CaretColumn += n;
  }
  ApplyNumericLimits();
}

void Tqel_Editor::ApplyNumericLimits() {
  if (NumericOnly != 1) return;
  int64_t value = 0;
  for (char ch : Text) {
    if (ch < '0' || ch > '9') break;
    value = std::min<int64_t>(value * 10 + (ch - '0'), INT64_C(1) << 40);
  }
  if (MinValue != 0 && value < MinValue)
    SetText(std::to_string(MinValue));
  else if (MaxValue != 0 && value > MaxValue)
    SetText(std::to_string(MaxValue));
}

std::string Tqel_Editor::VisiblePart(int32_t& start) const {
  const int32_t v = std::max(VisibleChars, 0);
  int32_t s = Caret - CaretColumn;
  int32_t e = s + v;
  if (Alignment == 2) {
    // Start after a character cut in two at the window's left edge.
    if (s > 0 && IsLead(s)) ++s;
  } else if (IsLead(e)) {
    --e;
  }
  s = std::clamp(s, 0, DisplayLength);
  e = std::clamp(e, s, DisplayLength);
  start = s;
  return DisplayText.substr(static_cast<size_t>(s), static_cast<size_t>(e - s));
}

int32_t Tqel_Editor::CaretX() const {
  return Alignment == 2 ? TextX - (VisibleChars - CaretColumn) * CellWidth
                        : TextX + CaretColumn * CellWidth;
}

void Tqel_Editor::DrawBackgroundPicture() {
  if (Picture == -1) return;
  const TPoint o = ParentOrigin();
  DrawUiPic(Picture, o.X + Left - 10, o.Y + Top, true);
}

void Tqel_Editor::DrawCaretColumn(int32_t x) {
  const TPoint o = ParentOrigin();
  DrawUiPicRect(CaretPic, o.X + x, o.Y + TextY, plat::Rect(0, 0, 1, LineHeight), false);
}

void Tqel_Editor::Paint() {
  int32_t start = 0;
  const std::string visible = VisiblePart(start);
  DrawBackgroundPicture();
  const TPoint o = ParentOrigin();
  if (qel_Chinese && qel_BackSurface) {
    plat::Surface& s = *qel_BackSurface;
    if (!Caption.empty())
      qel_Chinese->DrawSized(FontType, o.X + CaptionX, o.Y + CaptionY, 0, CaptionColor, 0, Width,
                             LineHeight, Caption, s, true);
    if (!visible.empty()) {
      const int32_t len = static_cast<int32_t>(visible.size());
      const int32_t x0 = Alignment == 2 ? TextX - len * CellWidth : TextX;
      qel_Chinese->DrawSized(FontType, o.X + x0, o.Y + TextY, 0, FontColor, BackColor, Width,
                             LineHeight, visible, s, true);
      // Links again in yellow over their place in the window.
      const int32_t end = start + len;
      for (int k = 0; k < LinkCount; ++k) {
        const TItemLinkRecord& l = Links[k];
        const int32_t a = std::max<int32_t>(l.Position, start);
        const int32_t b = std::min<int32_t>(l.Position + static_cast<int32_t>(l.Name.size()), end);
        if (a >= b) continue;
        qel_Chinese->DrawText(
            o.X + x0 + (a - start) * CellWidth, o.Y + TextY, 0, 0xFFE0, BackColor, Width,
            LineHeight,
            l.Name.substr(static_cast<size_t>(a - l.Position), static_cast<size_t>(b - a)), s,
            true);
      }
    }
  }
  if (Focused) {
    if (qel_NowTime - BlinkTick > 250) {
      BlinkTick = qel_NowTime;
      CaretVisible = !CaretVisible;
    }
    if (CaretVisible) DrawCaretColumn(CaretX());
  }
}

void Tqel_Editor::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Picture == -1) {
    HitTestSelf(handler);
    return;
  }
  const TPoint o = ParentOrigin();
  if (UiPicOpaqueAt(Picture, handler.MouseX - (o.X + Left - 10), handler.MouseY - (o.Y + Top)))
    handler.Hovered = this;
}

void Tqel_PasswdEditor::Paint() {
  Mask.assign(static_cast<size_t>(TextLength), '*');
  DrawBackgroundPicture();
  const TPoint o = ParentOrigin();
  if (qel_Chinese && qel_BackSurface && !Mask.empty()) {
    const int32_t w = Tqel_Chinese::TextWidth(static_cast<TTextSize>(FontType), Mask, 0);
    const int32_t x = Alignment == 0 ? TextX : Alignment == 2 ? TextX - w : 0;
    // No scrolling: the whole mask on one line, however long.
    qel_Chinese->DrawSized(FontType, o.X + x, o.Y + TextY, 0, FontColor, BackColor, INT32_MAX / 2,
                           LineHeight, Mask, *qel_BackSurface, true);
  }
  if (Focused) {
    // Blinks by painted frames: every sixth paint.
    if (++BlinkTick > 5) {
      BlinkTick = 0;
      CaretVisible = !CaretVisible;
    }
    if (CaretVisible) DrawCaretColumn(CaretX());
  }
}

void RegisterEditorRecordKind() {
  Tqel_Form::RegisterChildRecordKind(
      {2, [](Tqel_Form* parent) -> Tqel_GrBasic* { return new Tqel_Editor(parent); },
       [](const Tqel_GrBasic* w) { return dynamic_cast<const Tqel_Editor*>(w) != nullptr; }});
}

namespace {
struct EditorKindRegistrar {
  EditorKindRegistrar() { RegisterEditorRecordKind(); }
} editorKindRegistrar;
}  // namespace
