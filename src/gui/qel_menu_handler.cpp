#include "gui/qel_menu_handler.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/civil_date.h"
#include "gui/qel_input_host.h"
#include "gui/window_covers.h"
#include "net/link_services.h"
#include "platform/clock.h"

Tqel_MenuHandler* qel_MenuHandler = nullptr;

namespace {

bool& StartMarked() {
  static bool marked = false;
  return marked;
}
double& StartDays() {
  static double days = 0;
  return days;
}

template <typename T>
void EraseAll(std::vector<T*>& list, const void* item) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](T* e) { return e == item; }), list.end());
}

template <typename T>
void EraseFirst(std::vector<T*>& list, const void* item) {
  auto it = std::find_if(list.begin(), list.end(), [&](T* e) { return e == item; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void MarkProgramStart() {
  StartDays() = DateTimeOf(plat::LocalTime());
  StartMarked() = true;
}

uint32_t NowMilliseconds() {
  if (!StartMarked()) MarkProgramStart();
  const double now = DateTimeOf(plat::LocalTime());
  if (now <= StartDays()) return 1000;
  return static_cast<uint32_t>(std::llround((now - StartDays()) * 86400000.0));
}

void FontCellSize(int fontType, int32_t& width, int32_t& height) {
  switch (fontType) {
    case 0:
      width = 8;
      height = 15;
      break;
    case 1:
      width = 10;
      height = 19;
      break;
    case 2:
      width = 12;
      height = 24;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------

Tqel_MenuHandler::Tqel_MenuHandler() {
  // Every GM request the builder sends is remembered for the repeat key.
  LinkServices().RememberGmCommand = [](const TGmMemo& memo) {
    if (!qel_MenuHandler) return;
    qel_MenuHandler->GmLastTarget = memo.Target;
    qel_MenuHandler->GmLastCommand = memo.Command;
    qel_MenuHandler->GmLastValue = memo.Value;
    qel_MenuHandler->GmLastByte = memo.Byte;
    qel_MenuHandler->GmLastText = memo.Text;
  };
}

Tqel_MenuHandler::~Tqel_MenuHandler() {
  ShowQueue.clear();
  HideQueue.clear();
  std::vector<Tqel_GrBasic*> toFree;
  for (Tqel_GrBasic* w : FreeQueue)
    if (w && std::find(toFree.begin(), toFree.end(), w) == toFree.end()) toFree.push_back(w);
  FreeQueue.clear();
  freeing_ = std::move(toFree);
  for (size_t i = 0; i < freeing_.size(); ++i) {
    Tqel_GrBasic* w = freeing_[i];
    if (!w) continue;
    RemoveWindow(w);
    delete w;
  }
  freeing_.clear();
  while (Windows.Count() > 0) Windows.Delete(Windows.Count() - 1);
  WindowCount = 0;
  if (qel_MenuHandler == this) qel_MenuHandler = nullptr;
}

void Tqel_MenuHandler::HoverTargetDestroyed(Tqel_HoverTarget* target) {
  // Whoever frees an object we still point at, the pointers go with it.
  if (Hovered == target) Hovered = nullptr;
  if (PrevHovered == target) PrevHovered = nullptr;
  if (ModalWindow == target) {
    ModalWindow = nullptr;
    Modal = false;
  }
  if (Focused == target) Focused = nullptr;
  if (Popup == target) Popup = nullptr;
  if (ScrollPopup == target) ScrollPopup = nullptr;
  if (Dragged == target) Dragged = nullptr;
  if (WorldMapWindow == target) WorldMapWindow = nullptr;
  if (AreaMapWindow == target) AreaMapWindow = nullptr;
  if (MazeMapWindow == target) MazeMapWindow = nullptr;
  // Only a widget can be a window: a map object going (thousands when a
  // map's ground list is replaced) skips the walk.
  if (target->IsWidget()) {
    for (int32_t i = Windows.Count(); i-- > 0;)
      if (static_cast<Tqel_HoverTarget*>(Windows.Items(i)) == target) Windows.Delete(i);
    WindowCount = Windows.Count();
  }
  EraseAll(ShowQueue, target);
  EraseAll(HideQueue, target);
  EraseAll(FreeQueue, target);
  for (auto& w : freeing_)
    if (w == target) w = nullptr;
}

bool Tqel_MenuHandler::IsRegistered(const Tqel_GrBasic* window) const {
  return Windows.IndexOf(window) >= 0;
}

Tqel_GrBasic* Tqel_MenuHandler::HoveredWidget() const {
  return Hovered && Hovered->IsWidget() ? static_cast<Tqel_GrBasic*>(Hovered) : nullptr;
}

void Tqel_MenuHandler::AddWindow(Tqel_GrBasic* window) {
  Windows.Add(window);
  WindowCount = Windows.Count();
}

void Tqel_MenuHandler::RemoveWindow(Tqel_GrBasic* window) {
  if (Windows.Remove(window) < 0) return;
  WindowCount = Windows.Count();
  if (Focused && window->Contains(Focused)) Focused = nullptr;
  if (Hovered && window->Contains(Hovered)) Hovered = nullptr;
  if (PrevHovered && window->Contains(PrevHovered)) PrevHovered = nullptr;
}

Tqel_GrBasic* Tqel_MenuHandler::SetFocus(Tqel_GrBasic* control) {
  Tqel_GrBasic* previous = Focused;
  if (control == Focused) return previous;
  if (Focused) Focused->SetFocused(false);
  if (control) {
    for (int32_t i = Windows.Count(); i-- > 0;) {
      Tqel_GrBasic* w = Windows.Items(i);
      if (!w || !w->Contains(control)) continue;
      w->SetVisible(true);
      // SetVisible may have changed the list; find the window again.
      Windows.BringToTop(Windows.IndexOf(w));
      control->SetFocused(true);
      break;
    }
  }
  Focused = control;
  return previous;
}

void Tqel_MenuHandler::FocusUnderMouse() {
  if (Focused == Hovered) return;
  if (Focused) Focused->SetFocused(false);
  Tqel_GrBasic* hovered = HoveredWidget();
  if (!hovered) {
    Focused = nullptr;
    return;
  }
  for (int32_t i = Windows.Count(); i-- > 0;) {
    Tqel_GrBasic* w = Windows.Items(i);
    if (!w->Contains(hovered)) continue;
    Windows.BringToTop(i);
    break;
  }
  // A widget outside every registered window (one not yet registered) still
  // takes the press rather than leaving it to the control focused before.
  hovered->SetFocused(true);
  Focused = hovered;
}

void Tqel_MenuHandler::SetModal(bool on, Tqel_HoverTarget* window) {
  DismissBeforeModal(on, window);
  Modal = on;
  ModalWindow = on ? window : nullptr;
}

void Tqel_MenuHandler::SetWindowVisible(Tqel_GrBasic* window, bool visible) {
  if (!window) return;
  if (IsRegistered(window)) window->SetVisible(visible);
  if (visible) return;
  if (Focused && window->Contains(Focused)) {
    Focused = nullptr;
    window->SetFocused(false);
  }
  if (Hovered == window) Hovered = nullptr;
  if (Modal && ModalWindow == window) {
    Modal = false;
    ModalWindow = nullptr;
  }
}

void Tqel_MenuHandler::UnqueueShow(Tqel_GrBasic* control) {
  EraseFirst(ShowQueue, control);
}

void Tqel_MenuHandler::UnqueueHide(Tqel_GrBasic* window) {
  EraseFirst(HideQueue, window);
}

// A pop-up opens over every window: a modal window that owns it does not
// take the focus from it, so showing it alone would leave it under that
// window, unseen and out of the mouse's reach.
void Tqel_MenuHandler::RaisePopup(Tqel_GrBasic* popup) {
  const int32_t i = Windows.IndexOf(popup);
  if (i >= 0) Windows.BringToTop(i);
}

void Tqel_MenuHandler::SetPopup(Tqel_GrBasic* control) {
  if (Popup) Popup->SetVisible(false);
  Popup = control;
  if (!control) return;
  RaisePopup(control);
  QueueShow(control);
}

void Tqel_MenuHandler::SetScrollPopup(Tqel_GrBasic* popup) {
  if (ScrollPopup) ScrollPopup->SetVisible(false);
  ScrollPopup = popup;
  if (!popup) return;
  RaisePopup(popup);
  QueueShow(popup);
}

void Tqel_MenuHandler::Reset() {
  PrevHovered = nullptr;
  Hovered = nullptr;
  if (Focused) Focused->SetFocused(false);
  Focused = nullptr;
  Modal = false;
  ModalWindow = nullptr;
}

void Tqel_MenuHandler::SetMousePos(int32_t x, int32_t y) {
  if (x != MouseX || y != MouseY) LastMoveTick = qel_NowTime;
  MouseX = x;
  MouseY = y;
}

void Tqel_MenuHandler::UpdateHoverEvents() {
  if (Hovered != PrevHovered) {
    if (ButtonFlags & kCapture) {
      // The pair stays owed: PrevHovered keeps the object that got the last
      // enter, so the leave and enter fire on the first frame after release.
      Hovered = nullptr;
      return;
    }
    try {
      if (PrevHovered && PrevHovered->IsWidget())
        static_cast<Tqel_GrBasic*>(PrevHovered)->MouseLeave();
      if (Hovered && Hovered->IsWidget()) static_cast<Tqel_GrBasic*>(Hovered)->MouseEnter();
    } catch (...) {
      // A failing enter or leave handler ends only this step.
    }
  }
  PrevHovered = Hovered;
  Hovered = nullptr;
}

namespace {

// Whether a window or anything in it is shown. Only then can its paint draw
// or hover anything: a hidden window with hidden children is passed over
// (most windows of a stage are hidden most of the time), while a hidden
// window with a shown child still gets its call, since a window that does
// not test its own visibility paints its children regardless.
bool AnythingShown(const Tqel_GrBasic& w) {
  if (w.Visible) return true;
  for (int32_t i = 0; i < w.Children.Count(); ++i)
    if (const Tqel_GrBasic* c = w.Children.Items(i); c && AnythingShown(*c)) return true;
  return false;
}

}  // namespace

void Tqel_MenuHandler::PaintAll() {
  // What a window above covers whole is not drawn under it; every window
  // still paints and hit-tests as before.
  TWindowCoverCut cut(Windows, Focused);
  for (int32_t i = 0; i < Windows.Count(); ++i)
    if (Tqel_GrBasic* w = Windows.Items(i); w && AnythingShown(*w)) {
      cut.Reach(w);
      w->PaintAndHitTest(*this);
      cut.Painted(w);
    }
  cut.End(Focused);
  if (Host) Host->DrawNoticeOverlay();
  Tqel_GrBasic* hovered = HoveredWidget();
  const bool carrying = Host && Host->CursorCarriesObject();
  if (!Popup && qel_NowTime - LastMoveTick > 400 && !carrying && hovered && hovered->HintEnabled)
    hovered->ShowHint();
  if (Dragged && DraggedIconPicture != 0 && IsDraggedItemPicture && IsDraggedItemPicture(Dragged) &&
      Host)
    Input.Windows().DrawDraggedIcon(DraggedIconPicture, MouseX - 18, MouseY - 18);
  DraggedIconPicture = 0;
}

void Tqel_MenuHandler::ProcessQueues() {
  // Each queue is taken whole first: what the calls below queue again waits
  // for the next tick.
  std::vector<Tqel_GrBasic*> hide;
  hide.swap(HideQueue);
  for (Tqel_GrBasic* w : hide)
    if (w) SetWindowVisible(w, false);
  std::vector<Tqel_GrBasic*> show;
  show.swap(ShowQueue);
  for (size_t i = 0; i < show.size(); ++i) {
    Tqel_GrBasic* c = show[i];
    if (!c) continue;
    // While a modal window is up, a window shown outside it (an item's
    // hover description, say) does not take the focus: the keys typed into
    // the modal window's editor would go nowhere and its question would
    // never be answered.
    const bool outsideModal = Modal && ModalWindow && ModalWindow->IsWidget() &&
                              !static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(c);
    if (!outsideModal) SetFocus(c);
    c->SetVisible(true);
  }
  // A window queued twice is freed once.
  freeing_.clear();
  for (Tqel_GrBasic* w : FreeQueue)
    if (w && std::find(freeing_.begin(), freeing_.end(), w) == freeing_.end())
      freeing_.push_back(w);
  FreeQueue.clear();
  for (size_t i = 0; i < freeing_.size(); ++i) {
    Tqel_GrBasic* w = freeing_[i];
    if (!w) continue;  // freed already with an earlier entry
    RemoveWindow(w);
    delete w;
  }
  freeing_.clear();
}
