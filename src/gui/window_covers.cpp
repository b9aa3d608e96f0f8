#include "gui/window_covers.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "foundation/files/program_logs.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/ui_pic_opacity.h"
#include "gui/qel_back_surface.h"
#include "platform/draw_cut.h"

namespace {

struct CoverEntry {
  Tqel_GrBasic* window;
  TWindowCoverQuery query;
  TRect covered;  // what the cut holds for it in the frame being painted
};

// What the frames before told of each window that painted.
// A window hidden for a frame starts again: what it does in its first paint
// on showing is not known.
struct PaintHistory {
  uint64_t firstPainted = 0;  // of the present run of frames painted one after another
  uint64_t lastPainted = 0;
  uint64_t lastChanged = 0;  // 0: never changed the list
};

struct CoverState {
  std::vector<CoverEntry> entries;
  std::unordered_map<const Tqel_GrBasic*, PaintHistory> history;
  uint64_t frame = 0;
  // The list and the focus as the last frame's paint left them.
  std::vector<Tqel_GrBasic*> lastList;
  const Tqel_GrBasic* lastFocused = nullptr;
  bool brokenLogged = false;
  // The windows that raise themselves in their paint take turns at the top,
  // frame after frame, each passing over the next; which of them paints in
  // a frame follows from the list and the focus the frame starts with. For
  // each such start seen after an unchanged pause, the covering windows that
  // did paint in that frame.
  std::unordered_map<uint64_t, std::vector<const Tqel_GrBasic*>> paintedFrom;
  uint64_t startKey = 0;
  bool startKnown = false;  // this frame began as the last one ended
  std::vector<const Tqel_GrBasic*> paintedNow;
};

constexpr size_t kMaxRememberedStarts = 256;

// Never freed: widgets freed at the program's end still forget themselves
// here after static objects are gone.
CoverState& State() {
  static CoverState* state = new CoverState;
  return *state;
}

CoverEntry* Find(const Tqel_GrBasic* window) {
  for (CoverEntry& e : State().entries)
    if (e.window == window) return &e;
  return nullptr;
}

bool Shown(const Tqel_GrBasic& w) {
  if (w.Visible) return true;
  for (int32_t i = 0; i < w.Children.Count(); ++i)
    if (const Tqel_GrBasic* c = w.Children.Items(i); c && Shown(*c)) return true;
  return false;
}

bool Steady(const Tqel_GrBasic* w, uint64_t frame) {
  const auto it = State().history.find(w);
  if (it == State().history.end()) return false;
  const PaintHistory& h = it->second;
  return h.lastPainted + 1 == frame && h.firstPainted + TWindowCoverCut::kSteadyFrames <= frame &&
         (h.lastChanged == 0 || h.lastChanged + TWindowCoverCut::kSteadyFrames <= frame);
}

// The window's cover as it stands, cut to the back surface.
bool CoverNow(CoverEntry& e, TRect& covered) {
  if (!qel_BackSurface || !e.query) return false;
  TRect r;
  if (!e.query(*e.window, r)) return false;
  return plat::IntersectRect(covered, r,
                             TRect{0, 0, qel_BackSurface->Width(), qel_BackSurface->Height()});
}

// A cover that did not hold when its window came to paint: what lay below it
// was left out and this frame shows it missing. It is logged once a run.
void CoverBroken(const Tqel_GrBasic* window) {
  CoverState& s = State();
  plat::FrameCut().RemoveOwner(window);
  if (s.brokenLogged) return;
  s.brokenLogged = true;
  WriteErrorLogLine(std::string("window cover: ") + typeid(*window).name() +
                    " did not paint the cover it claimed in this frame");
}

}  // namespace

void RegisterWindowCover(Tqel_GrBasic* window, TWindowCoverQuery query) {
  if (!window || !query) return;
  if (CoverEntry* e = Find(window)) {
    e->query = query;
    return;
  }
  State().entries.push_back(CoverEntry{window, query, TRect{}});
}

void ForgetWindowCover(const Tqel_GrBasic* window) {
  CoverState& s = State();
  // A freed window's address may come back as another window's.
  if (s.history.erase(window) > 0) s.paintedFrom.clear();
  if (!s.entries.empty()) {
    s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(),
                                   [&](const CoverEntry& e) { return e.window == window; }),
                    s.entries.end());
    plat::FrameCut().RemoveOwner(window);
  }
}

bool PictureBackgroundCover(Tqel_GrBasic& window, TRect& covered) {
  return window.Visible && UiPicCoverAt(window.Picture, window.Left, window.Top, true, covered);
}

bool UiPicCoverAt(int32_t pic, int32_t x, int32_t y, bool keyed, TRect& covered) {
  if (!qel_BackSurface || !qel_CachePicDB) return false;
  int32_t w = 0, h = 0;
  if (!UiPicDrawsWhole(*qel_CachePicDB, pic, keyed ? PicKeying::Transparent : PicKeying::Opaque, w,
                       h))
    return false;
  covered = TRect{x, y, SatAdd(x, w), SatAdd(y, h)};
  return !covered.IsEmpty();
}

TWindowCoverCut::TWindowCoverCut(const Tqel_ZOrderList& windows, const Tqel_GrBasic* focused)
    : windows_(windows) {
  CoverState& s = State();
  ++s.frame;
  plat::FrameCut().Clear();
  Snapshot(before_);
  const bool unchanged = before_ == s.lastList && focused == s.lastFocused;
  s.startKnown = unchanged;
  s.paintedNow.clear();
  if (unchanged) {
    uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](const void* p) {
      key = (key ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    };
    for (const Tqel_GrBasic* w : before_) {
      mix(w);
      mix(w && w->Visible ? w : nullptr);
    }
    mix(focused);
    s.startKey = key;
  }
  if (s.entries.empty() || !qel_BackSurface || !unchanged) return;
  const auto seen = s.paintedFrom.find(s.startKey);
  // The lowest window that may not be relied on to leave the list alone:
  // no cover above it may cut.
  int32_t unsteady = -1;
  for (int32_t i = 0; i < windows.Count(); ++i)
    if (Tqel_GrBasic* w = windows.Items(i); w && Shown(*w) && !Steady(w, s.frame)) {
      unsteady = i;
      break;
    }
  const void* bits = qel_BackSurface->Pixels();
  int kept = 0;
  for (int32_t i = windows.Count(); i-- > 0 && kept < plat::DrawCut::kMaxRects;) {
    Tqel_GrBasic* w = windows.Items(i);
    if (unsteady >= 0 && i > unsteady &&
        (seen == s.paintedFrom.end() ||
         std::find(seen->second.begin(), seen->second.end(), w) == seen->second.end()))
      continue;
    if (!w || !Shown(*w)) continue;
    CoverEntry* e = Find(w);
    if (!e || !CoverNow(*e, e->covered)) continue;
    plat::FrameCut().Add(bits, e->covered, w);
    ++kept;
  }
  active_ = kept > 0;
}

TWindowCoverCut::~TWindowCoverCut() {
  if (active_) plat::FrameCut().Clear();
}

void TWindowCoverCut::Snapshot(std::vector<Tqel_GrBasic*>& out) const {
  out.clear();
  for (int32_t i = 0; i < windows_.Count(); ++i) out.push_back(windows_.Items(i));
  shownBefore_.clear();
  for (Tqel_GrBasic* w : out) shownBefore_.push_back(w && w->Visible);
}

void TWindowCoverCut::Reach(Tqel_GrBasic* window) {
  Snapshot(before_);
  if (!active_ || !plat::FrameCut().Holds(window)) return;
  plat::FrameCut().RemoveOwner(window);
  CoverEntry* e = Find(window);
  TRect now;
  if (!e || !CoverNow(*e, now) || !(now == e->covered)) CoverBroken(window);
}

void TWindowCoverCut::Painted(Tqel_GrBasic* window) {
  CoverState& s = State();
  PaintHistory& h = s.history[window];
  if (h.lastPainted + 1 < s.frame) h.firstPainted = s.frame;
  h.lastPainted = s.frame;
  const int32_t n = windows_.Count();
  bool changed = n != static_cast<int32_t>(before_.size());
  // A paint that shows or hides a window counts as well: it can hide a
  // cover just as it can pass one over.
  for (int32_t i = 0; !changed && i < n; ++i) {
    Tqel_GrBasic* w = windows_.Items(i);
    changed = w != before_[i] || (w && w->Visible) != shownBefore_[static_cast<size_t>(i)];
  }
  if (changed) h.lastChanged = s.frame;
  if (s.startKnown && Find(window)) s.paintedNow.push_back(window);
}

void TWindowCoverCut::End(const Tqel_GrBasic* focused) {
  CoverState& s = State();
  if (active_) {
    // A cover left in the cut belongs to a window that never came to paint.
    for (const CoverEntry& e : s.entries)
      if (plat::FrameCut().Holds(e.window)) CoverBroken(e.window);
    plat::FrameCut().Clear();
    active_ = false;
  }
  if (s.startKnown) {
    if (s.paintedFrom.size() >= kMaxRememberedStarts) s.paintedFrom.clear();
    s.paintedFrom[s.startKey] = s.paintedNow;
  }
  Snapshot(s.lastList);
  s.lastFocused = focused;
}
