#include "gui/widgets/qel_form.h"

#include <map>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/widget_stream.h"
#include "platform/errors.h"

namespace {
std::map<int32_t, Tqel_Form::ChildRecordKind>& RecordKinds() {
  static std::map<int32_t, Tqel_Form::ChildRecordKind> kinds;
  return kinds;
}

const char* const kFrameSet1[] = {"brd001", "brd003", "brd005", "brd007",
                                  "brd002", "brd004", "brd006", "brd008"};
const char* const kFrameSet2[] = {"brd201", "brd202", "brd203", "brd204", "brd205",
                                  "brd206", "brd207", "brd208", "brd211"};
const char* const kFrameSet3[] = {"brd301", "brd302", "brd304", "brd303", "brd305",
                                  "brd308", "brd307", "brd306", "brd309"};
}  // namespace

Tqel_Form::Tqel_Form() : Tqel_GrBasic(nullptr) {
  UseFrameSet1();
}

TPoint Tqel_Form::GetClientOrigin() {
  return TPoint{SatAdd(Left, BorderWidth), SatAdd(Top, BorderWidth, TopInset)};
}

TPoint Tqel_Form::ChildOrigin() {
  return GetClientOrigin();
}

TRect Tqel_Form::GetClientRect() {
  return TRect{SatAdd(Left, BorderWidth), SatAdd(Top, BorderWidth, TopInset),
               SatAdd(Left, Width, -static_cast<int64_t>(BorderWidth)),
               SatAdd(Top, Height, -static_cast<int64_t>(BorderWidth))};
}

void Tqel_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // Index-based and bounded by the current size: a child's paint must not
  // be able to walk us off the list.
  for (int32_t i = Children.Count(); i-- > 0;) {
    if (Tqel_GrBasic* c = Children.Items(i)) c->PaintAndHitTest(handler);
  }
}

void Tqel_Form::PaintSelfAndChildren(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_Form::UseFrameSet(const char* const names[], int count) {
  for (int i = 0; i < count; ++i) FramePictures[static_cast<size_t>(i)] = UiPicIndex(names[i]);
}

// Set 1 leaves slot 9 as it was.
void Tqel_Form::UseFrameSet1() {
  UseFrameSet(kFrameSet1, 8);
}
void Tqel_Form::UseFrameSet2() {
  UseFrameSet(kFrameSet2, 9);
}
void Tqel_Form::UseFrameSet3() {
  UseFrameSet(kFrameSet3, 9);
}

void Tqel_Form::RegisterChildRecordKind(ChildRecordKind kind) {
  RecordKinds()[kind.kind] = std::move(kind);
}

void Tqel_Form::UnregisterChildRecordKind(int32_t kind) {
  RecordKinds().erase(kind);
}

void Tqel_Form::SaveToStream(Tqel_WidgetStream& s) {
  Tqel_GrBasic::SaveToStream(s);
  // Only children of a known record kind can be read back; others are left
  // out, and the count says how many follow.
  std::vector<std::pair<int32_t, Tqel_GrBasic*>> saved;
  for (int32_t i = 0; i < Children.Count(); ++i) {
    Tqel_GrBasic* c = Children.Items(i);
    for (auto& [k, info] : RecordKinds())
      if (info.isKindOf && info.isKindOf(c)) {
        saved.emplace_back(k, c);
        break;
      }
  }
  s.WriteI32(static_cast<int32_t>(saved.size()));
  for (auto& [k, c] : saved) {
    s.WriteI32(k);
    c->SaveToStream(s);
  }
}

void Tqel_Form::LoadFromStream(Tqel_WidgetStream& s) {
  Tqel_GrBasic::LoadFromStream(s);
  const int32_t count = s.ReadI32();
  if (count < 0) throw EReadError();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t kind = s.ReadI32();
    auto it = RecordKinds().find(kind);
    if (it == RecordKinds().end() || !it->second.create) throw EReadError();
    Tqel_GrBasic* child = it->second.create(this);  // adds itself to Children
    child->LoadFromStream(s);
  }
}
