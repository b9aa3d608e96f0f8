#include "gui/widgets/qel_grbasic.h"

#include <algorithm>

#include "gui/qel_menu_handler.h"
#include "gui/window_covers.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"

Tqel_GrBasic::Tqel_GrBasic(Tqel_GrBasic* parent) : Tqel_HoverTarget(TargetKind::Widget) {
  if (parent) parent->AddChild(this);
}

Tqel_GrBasic::~Tqel_GrBasic() {
  // Each child detaches itself, so the list shrinks from its end. A child
  // added twice stands twice; its second entry is removed by the same
  // detach, so the loop re-reads the list each round.
  while (Children.Count() > 0) {
    const int32_t last = Children.Count() - 1;
    Tqel_GrBasic* child = Children.Items(last);
    delete child;
    // never loop forever
    if (Children.Count() > last && Children.Items(last) == child) Children.Delete(last);
  }
  if (Parent) Parent->RemoveChild(this);
  ForgetWindowCover(this);
}

void Tqel_GrBasic::SetVisible(bool value) {
  Visible = value;
  if (!value) Focused = false;
  // A copy: a child's SetVisible may not change the list, but be safe.
  std::vector<Tqel_GrBasic*> children;
  for (int32_t i = 0; i < Children.Count(); ++i) children.push_back(Children.Items(i));
  for (Tqel_GrBasic* c : children) c->SetVisible(value);
}

void Tqel_GrBasic::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void Tqel_GrBasic::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

int32_t Tqel_GrBasic::AddChild(Tqel_GrBasic* child) {
  const int32_t index = Children.Add(child);
  ChildCount = Children.Count();
  child->Parent = this;
  return index;
}

void Tqel_GrBasic::RemoveChild(Tqel_GrBasic* child) {
  // Every occurrence goes: a child added twice must not stay behind as a
  // dangling entry once it is freed.
  bool removed = false;
  while (Children.Remove(child) >= 0) removed = true;
  if (removed) child->Parent = nullptr;
  ChildCount = Children.Count();
}

void Tqel_GrBasic::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Tqel_GrBasic::Contains(const Tqel_HoverTarget* target) {
  if (target == nullptr || target == this) return true;
  for (int32_t i = 0; i < Children.Count(); ++i)
    if (Children.Items(i)->Contains(target)) return true;
  return false;
}

void Tqel_GrBasic::SetFocused(bool value) {
  Focused = value;
  if (!value)
    for (int32_t i = 0; i < Children.Count(); ++i) Children.Items(i)->Focused = false;
}

// Every widget asks this several times a frame (its paint and its hover
// test), so the parent answers through its own virtual rather than a type
// test of it.
TPoint Tqel_GrBasic::ParentOrigin() const {
  return Parent ? Parent->ChildOrigin() : TPoint{0, 0};
}

TPoint Tqel_GrBasic::ChildOrigin() {
  const TRect r = ScreenRect();
  return TPoint{r.Left, r.Top};
}

TRect Tqel_GrBasic::ScreenRect() const {
  const TPoint o = ParentOrigin();
  return TRect{SatAdd(o.X, Left), SatAdd(o.Y, Top), SatAdd(o.X, Left, Width),
               SatAdd(o.Y, Top, Height)};
}

void Tqel_GrBasic::HitTestSelf(Tqel_MenuHandler& handler, bool extraTest) {
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY) && extraTest) handler.Hovered = this;
}

void Tqel_GrBasic::LoadFromStream(Tqel_WidgetStream& s) {
  ClickTag = s.ReadI32();
  Left = s.ReadI32();
  Top = s.ReadI32();
  Width = s.ReadI32();
  Height = s.ReadI32();
  CaptionX = s.ReadI32();
  CaptionY = s.ReadI32();
  Tag = s.ReadI32();
  reserved_ = static_cast<uint32_t>(s.ReadI32());
  BackColor = s.ReadU16();
  FontColor = s.ReadU16();
  CaptionColor = s.ReadU16();
  const int32_t n = s.ReadI32();
  // A negative or oversized length is a broken record, not a huge allocation.
  if (n < 0 || static_cast<size_t>(n) > s.Remaining()) throw EReadError();
  Caption = s.ReadBytes(static_cast<size_t>(n));
  HintEnabled = s.ReadU8() != 0;
  Hint.clear();
  if (HintEnabled) {
    const int32_t m = s.ReadI32();
    if (m < 0 || static_cast<size_t>(m) > s.Remaining()) throw EReadError();
    Hint = s.ReadBytes(static_cast<size_t>(m));
  }
}

void Tqel_GrBasic::SaveToStream(Tqel_WidgetStream& s) {
  s.WriteI32(ClickTag);
  s.WriteI32(Left);
  s.WriteI32(Top);
  s.WriteI32(Width);
  s.WriteI32(Height);
  s.WriteI32(CaptionX);
  s.WriteI32(CaptionY);
  s.WriteI32(Tag);
  s.WriteI32(static_cast<int32_t>(reserved_));
  s.WriteU16(BackColor);
  s.WriteU16(FontColor);
  s.WriteU16(CaptionColor);
  s.WriteI32(static_cast<int32_t>(Caption.size()));
  s.WriteBytes(Caption);
  s.WriteU8(HintEnabled ? 1 : 0);
  if (HintEnabled) {
    s.WriteI32(static_cast<int32_t>(Hint.size()));
    s.WriteBytes(Hint);
  }
}
