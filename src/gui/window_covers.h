#pragma once
// Windows whose paint overwrites a part of the screen whole with opaque
// pixels every time it runs in the window's present state (a full-size
// background picture without a transparent pixel, drawn first). While the
// window manager paints what lies below such a window, the frame's cut
// (platform/draw_cut.h) leaves out the pixels the windows below would draw
// there. Their paint code still runs whole: hit tests, hover, timers and
// everything else they do stay as they are.
#include <cstdint>
#include <vector>

#include "foundation/util/qel_zorder_list.h"
#include "gui/widgets/qel_grbasic.h"

// Where window's coming paint covers the back surface whole, in screen
// pixels; false when it covers nothing for certain.
using TWindowCoverQuery = bool (*)(Tqel_GrBasic& window, TRect& covered);

// A window registers its query when it is made; every widget is forgotten
// when it is freed.
void RegisterWindowCover(Tqel_GrBasic* window, TWindowCoverQuery query);
void ForgetWindowCover(const Tqel_GrBasic* window);

// The query of the windows whose paint, whenever they are visible, first
// draws their Picture keyed at their corner.
bool PictureBackgroundCover(Tqel_GrBasic& window, TRect& covered);

// The part of the back surface that a draw of UI picture pic at (x, y)
// overwrites whole (the picture's rectangle on the surface), when the
// picture is loaded and stays so for the frame and, drawn keyed, holds no
// key pixel; false otherwise and without a back surface or cache.
bool UiPicCoverAt(int32_t pic, int32_t x, int32_t y, bool keyed, TRect& covered);

// The cut while the manager paints its top-level windows (index 0 at the
// bottom), one object per frame. A window's paint may raise a window or take
// one off the list (a paint that takes the focus raises its window), and the
// manager's walk up the list then passes over the window that slid down
// into the place just painted: a cover that is passed over would leave the
// drawing below it missing. So a cover cuts only when nothing changed the
// list or the focus since the last frame's paint, and when every window
// painted before it has painted for a while without changing the list or
// what of it is shown (or, for windows that take turns at the top, when the
// same start of a frame was seen before and the cover painted then).
// Each window's own cover leaves the cut just before that window paints
// (Reach), so it cuts only what lies below it.
class TWindowCoverCut {
 public:
  TWindowCoverCut(const Tqel_ZOrderList& windows, const Tqel_GrBasic* focused);
  ~TWindowCoverCut();
  TWindowCoverCut(const TWindowCoverCut&) = delete;
  TWindowCoverCut& operator=(const TWindowCoverCut&) = delete;

  // Just before and just after a shown window paints.
  void Reach(Tqel_GrBasic* window);
  void Painted(Tqel_GrBasic* window);
  // After the last window, with the focus as it stands then.
  void End(const Tqel_GrBasic* focused);

  // Frames a window paints without changing the list before the windows
  // above it may cut what it draws.
  static constexpr uint64_t kSteadyFrames = 50;

 private:
  void Snapshot(std::vector<Tqel_GrBasic*>& out) const;

  const Tqel_ZOrderList& windows_;
  std::vector<Tqel_GrBasic*> before_;
  mutable std::vector<bool> shownBefore_;
  bool active_ = false;
};
