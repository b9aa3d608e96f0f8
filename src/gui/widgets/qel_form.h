#pragma once
// The base of every window: a widget without parent whose Left and Top are
// screen coordinates, with a client origin for its children, a frame width,
// a top inset and three selectable sets of frame pictures. Children paint
// from the last to the first, so the first child is drawn last and wins the
// hover. The base draws nothing of its own.
#include <array>
#include <functional>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Form : public Tqel_GrBasic {
 public:
  Tqel_Form();

  // --- operations windows add
  virtual TPoint GetClientOrigin();
  virtual TRect GetClientRect();
  virtual void ChildScrolled() {}

  // --- overrides
  void Paint() override {}
  // The children measure from the client origin.
  TPoint ChildOrigin() override;
  // Children from the last to the first; neither tests Visible nor paints
  // the window itself (window classes do that first in their own override).
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void LoadFromStream(Tqel_WidgetStream& stream) override;
  void SaveToStream(Tqel_WidgetStream& stream) override;

  void SetBorderWidth(int32_t v) { BorderWidth = v < 0 ? 0 : v; }
  void UseFrameSet1();
  void UseFrameSet2();
  void UseFrameSet3();

  int32_t TopInset = 0;
  std::array<int32_t, 9> FramePictures{};  // slots 1..9 at indexes 0..8

  // Children of a window record are labels (kind 1) and editors (kind 2).
  // Their classes register how to make one and how to recognise one, so the
  // window record does not depend on them.
  struct ChildRecordKind {
    int32_t kind = 0;
    std::function<Tqel_GrBasic*(Tqel_Form* parent)> create;
    std::function<bool(const Tqel_GrBasic*)> isKindOf;
  };
  static void RegisterChildRecordKind(ChildRecordKind kind);
  static void UnregisterChildRecordKind(int32_t kind);

 protected:
  // What most windows' PaintAndHitTest does: nothing while hidden, else the
  // window itself (Paint), its own hover, then the children as the base
  // paints them. The base override stays children-only for the windows
  // that draw themselves in their own way.
  void PaintSelfAndChildren(Tqel_MenuHandler& handler);

 private:
  void UseFrameSet(const char* const names[], int count);
};
