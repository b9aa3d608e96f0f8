#pragma once
// The one window manager of the client's own widget tree: the top-level
// windows in z-order, the focused control, the object under the mouse, the
// modal window, the pop-ups and three deferred queues. Windows are hidden and
// freed only through the queues, at the start of a tick, never while one of
// their own event handlers runs.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/input_areas.h"
#include "gui/widgets/qel_grbasic.h"
#include "gui/qel_hover_target.h"

class Tqel_InputHost;
class Tqel_MapObject;

// Milliseconds since the program's start date-time, from the calendar clock;
// 1000 while the clock is not later than the start.
uint32_t NowMilliseconds();
// Takes the program's start date-time from the calendar clock now.
void MarkProgramStart();
// Text cell of a font type: 0 gives 8 x 15, 1 gives 10 x 19, 2 gives
// 12 x 24; other types leave the outputs unchanged.
void FontCellSize(int fontType, int32_t& width, int32_t& height);

class Tqel_MenuHandler : public Tqel_HoverWatcher {
 public:
  Tqel_MenuHandler();
  ~Tqel_MenuHandler();

  void AddWindow(Tqel_GrBasic* window);
  void RemoveWindow(Tqel_GrBasic* window);
  Tqel_GrBasic* SetFocus(Tqel_GrBasic* control);
  void FocusUnderMouse();
  void SetModal(bool on, Tqel_HoverTarget* window);
  void SetWindowVisible(Tqel_GrBasic* window, bool visible);
  void QueueShow(Tqel_GrBasic* control) { ShowQueue.push_back(control); }
  void QueueHide(Tqel_GrBasic* window) { HideQueue.push_back(window); }
  void QueueFree(Tqel_GrBasic* window) { FreeQueue.push_back(window); }
  void UnqueueShow(Tqel_GrBasic* control);
  void UnqueueHide(Tqel_GrBasic* window);
  void SetPopup(Tqel_GrBasic* control);
  void SetScrollPopup(Tqel_GrBasic* popup);
  // A top-level pop-up brought over every other window.
  void RaisePopup(Tqel_GrBasic* popup);
  void Reset();
  void SetMousePos(int32_t x, int32_t y);
  void PaintAll();
  void ProcessQueues();
  // Step 2 of the frame: mouse enter and leave when the hovered object
  // changed and no drag capture is held; then Hovered moves to PrevHovered.
  void UpdateHoverEvents();

  // --- input (routing of events to pop-ups, the modal window, controls,
  // map objects, the scene and the ground)
  void MouseDown(int button, TShiftState shift, int32_t x, int32_t y);
  void MouseUp(int button, TShiftState shift, int32_t x, int32_t y);
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void KeyDown(uint16_t& key, TShiftState shift);
  void KeyUp(uint16_t& key, TShiftState shift);
  void KeyPress(char ch);
  // The default handling of a left press and its release while the scene
  // runs a game: the pop-up closes, the control under the mouse takes the
  // press; the release ends it (qel_menu_handler_game.cpp).
  void PressFocused(TShiftState shift, int32_t x, int32_t y);
  void ReleaseFocused(TShiftState shift, int32_t x, int32_t y);
  // Hands a key to the focused control when that control is an editor.
  void EditorKeyDown(uint16_t key, TShiftState shift);
  void DblClick();
  void WidgetMouseDown(int button, TShiftState shift, int32_t x, int32_t y);
  // A press while a cursor action is armed; true when it was consumed.
  bool ActionModeClick(int button, TShiftState shift, int32_t x, int32_t y);

  // Alt+P: the marked screenshot of the presented frame (screenshot.cpp).
  void Screenshot();
  // The name of the server at `address` from "server.ini" (name*address*...
  // a line); `result` is left as it was when no line matches or the file
  // cannot be read.
  void ServerNameByAddress(const std::string& address, std::string& result) const;

  bool IsRegistered(const Tqel_GrBasic* window) const;
  Tqel_GrBasic* HoveredWidget() const;
  Tqel_MapObject* HoveredMapObject() const;

  std::vector<Tqel_GrBasic*> ShowQueue;
  std::vector<Tqel_GrBasic*> HideQueue;
  std::vector<Tqel_GrBasic*> FreeQueue;
  Tqel_GrBasic* Popup = nullptr;
  Tqel_GrBasic* ScrollPopup = nullptr;
  Tqel_ZOrderList Windows;  // index 0 is the bottom
  uint8_t ButtonFlags = 0;  // bit 0 capture, 1 left held, 2 right held
  Tqel_HoverTarget* PrevHovered = nullptr;
  Tqel_HoverTarget* Hovered = nullptr;
  uint32_t LastMoveTick = 0;
  Tqel_GrBasic* Focused = nullptr;
  Tqel_HoverTarget* ModalWindow = nullptr;
  Tqel_GrBasic* Dragged = nullptr;
  int32_t WindowCount = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  bool Modal = false;
  bool MapOpenedByKey = false;
  bool MazeMapOpenedByKey = false;
  uint32_t SceneEnterTick = 0;
  int32_t GmHqScene = 0;
  int32_t GmHqSeconds = 0;
  std::string GmLastText;
  uint32_t GmLastTarget = 0;
  uint32_t GmLastValue = 0;
  uint8_t GmLastCommand = 0;
  uint8_t GmLastByte = 0;
  uint32_t DraggedIconPicture = 0;

  // Bound by the stage controller with its input slots; null before.
  Tqel_InputHost* Host = nullptr;
  // The areas' own input (battle, scene games and editors, windows), bound
  // with the host from what the areas installed at registration; an area
  // left unbound answers with its neutral defaults.
  TInputAreas Input;
  // Tells which widgets are dragged item pictures (shortcut, item and
  // equipment pictures), whose icon PaintAll draws at the mouse.
  bool (*IsDraggedItemPicture)(const Tqel_GrBasic*) = nullptr;
  // The world map windows that a press closes when opened by their key.
  Tqel_GrBasic* WorldMapWindow = nullptr;
  Tqel_GrBasic* AreaMapWindow = nullptr;
  Tqel_GrBasic* MazeMapWindow = nullptr;

  static constexpr uint8_t kCapture = 0x01;
  static constexpr uint8_t kLeftHeld = 0x02;
  static constexpr uint8_t kRightHeld = 0x04;

 private:
  void HoverTargetDestroyed(Tqel_HoverTarget* target) override;
  void ClosePopupAndUnqueue();
  // The press handlers return true when the press ends there.
  bool LeftPress(TShiftState shift, int32_t x, int32_t y);
  bool RightPress(TShiftState shift, int32_t x, int32_t y);
  void AfterPress(int button, TShiftState shift, int32_t x, int32_t y);
  void GroundClick(int button, TShiftState shift, int32_t x, int32_t y);
  bool MapObjectPress(Tqel_MapObject& object, TShiftState shift, int32_t x, int32_t y);
  bool PopupPress(int button, TShiftState shift, int32_t x, int32_t y);
  void ScrollListPopupClick(int button, TShiftState shift, int32_t x, int32_t y);
  // The shared steps of the press handlers, each true when it took the
  // press: the control under the mouse (focused and held for its release),
  // a scroll part of a scrolling pop-up, the notice log.
  bool PressControlUnderMouse(TShiftState shift, int32_t x, int32_t y);
  bool ScrollPartPress(Tqel_GrBasic& popup, Tqel_GrBasic* hovered, TShiftState shift, int32_t x,
                       int32_t y);
  bool NoticeLogPress(Tqel_GrBasic& hovered, int button, TShiftState shift, int32_t x, int32_t y);
  bool ArmedActionPress(int button, TShiftState shift, int32_t x, int32_t y);
  bool PressBlockedByWindow() const;
  void WorkPress(int button, TShiftState shift, int32_t x, int32_t y);
  void FamousFightCursorTags();
  // The shared dialogs give way to a new modal window.
  void DismissBeforeModal(bool on, Tqel_HoverTarget* window);
  void Notice(const char* utf8Text);
  // The global hot keys (qel_menu_handler_keys.cpp): true when a key ended
  // there; otherwise the routing tail gets it.
  bool HotKeyChain(uint16_t key, TShiftState shift);
  void RouteKey(uint16_t& key, TShiftState shift);
  void RepeatGmCommand();
  bool TextWidget(const Tqel_GrBasic* widget) const;

  // The windows ProcessQueues is freeing; an entry freed along with an
  // earlier one is cleared here so that it is not freed again.
  std::vector<Tqel_GrBasic*> freeing_;
  // The key just pressed was used up before routing (it left the news
  // picture): the character it types is not passed on either, so that the
  // form the key opened does not receive it.
  bool keyUsedUp_ = false;
};

// The one window manager; null before the standard windows are set up.
extern Tqel_MenuHandler* qel_MenuHandler;

