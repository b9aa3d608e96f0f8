// Where each mouse and key event of the main window goes: a pop-up, the
// modal window, the focused or hovered control, the map object under the
// mouse, the battle and scene modules, or, on an empty spot of the map, a
// walk. The order of the tests is the design; the first that claims an event
// usually ends it.
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "world/map_object.h"

namespace {
constexpr int kButtonLeft = 0;
constexpr int kButtonRight = 1;
constexpr int kButtonMiddle = 2;

constexpr int kSceneWorld = 0;
constexpr int kSceneElement = 1;
constexpr int kSceneBattle = 2;
constexpr int kSceneMiniGame = 3;

const char* const kStunned = "昏迷中......";
const char* const kParalysed = "麻痹中......";
const char* const kSealed = "封穴中......";
const char* const kWaitingAnswer = "稍待对方回应";

bool IsHouseScene(int number) {
  return (number >= 21000 && number <= 21009) || (number >= 22000 && number <= 22006);
}
}  // namespace

Tqel_MapObject* Tqel_MenuHandler::HoveredMapObject() const {
  return Hovered && Hovered->IsMapObject() ? static_cast<Tqel_MapObject*>(Hovered) : nullptr;
}

void Tqel_MenuHandler::Notice(const char* utf8Text) {
  if (Host) Host->AddNotice(plat::Utf8ToGbk(utf8Text));
}

void Tqel_MenuHandler::ClosePopupAndUnqueue() {
  if (!Popup) return;
  Popup->SetVisible(false);
  UnqueueShow(Popup);
}

void Tqel_MenuHandler::MouseDown(int button, TShiftState shift, int32_t x, int32_t y) {
  if (!Host || Host->InputLocked()) return;
  if (Host->Stage() == 0) {
    Host->LeaveNewsStage();
    return;
  }
  const int kind = Host->SceneKind();
  if (kind == kSceneMiniGame) {
    Host->MiniGamePress(button, shift, x, y);
    return;
  }

  // The open pop-up: a left press on one of its controls stays inside it;
  // any other press closes it, and a press on the pop-up itself ends there.
  if (Popup) {
    Tqel_GrBasic* hovered = HoveredWidget();
    if (hovered && hovered->Parent == Popup && button == kButtonLeft) {
      hovered->MouseDown(shift, x, y);
      return;
    }
    Tqel_GrBasic* popup = Popup;
    ClosePopupAndUnqueue();
    Popup = nullptr;
    if (hovered == popup) {
      if (button == kButtonLeft) popup->MouseDown(shift, x, y);
      return;
    }
  }

  // The scrolling pop-up list: its scroll parts (its children) keep it open.
  if (ScrollPopup) {
    if (button == kButtonLeft) {
      Tqel_GrBasic* hovered = HoveredWidget();
      if (hovered && hovered->Parent == ScrollPopup) {
        ButtonFlags |= kCapture | kLeftHeld;
        if (Focused) hovered->MouseDown(shift, x, y);
        return;
      }
      Tqel_GrBasic* popup = ScrollPopup;
      popup->SetVisible(false);
      UnqueueShow(popup);
      if (hovered == popup) popup->MouseDown(shift, x, y);
    }
    ScrollPopup = nullptr;
  }

  // Modality drops presses on widgets outside the modal window; presses on
  // map objects and on nothing go on.
  if (Modal && ModalWindow && ModalWindow->IsWidget() && HoveredWidget() &&
      !static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(Hovered))
    return;

  Host->RelayPress(x, y, button);
  if (Modal && Host->BattleMenuOpen()) return;

  if (Host->CursorActionMode()) {
    Host->ActionModeClick(button, shift, x, y);
    return;
  }
  if (button == kButtonMiddle) return;

  if (button == kButtonLeft) {
    if (ButtonFlags & kRightHeld) return;
    LeftPress(shift, x, y);
  } else {
    if (ButtonFlags & kLeftHeld) return;
    ButtonFlags |= kRightHeld;
    if (!Host) return;
    RightPress(shift, x, y);
  }
  AfterPress(button, shift, x, y);
}

void Tqel_MenuHandler::LeftPress(TShiftState shift, int32_t x, int32_t y) {
  FocusUnderMouse();
  ButtonFlags |= kCapture | kLeftHeld;
  if (Focused) {
    Focused->MouseDown(shift, x, y);
    return;
  }
  if (Tqel_MapObject* object = HoveredMapObject()) {
    MapObjectPress(*object, shift, x, y);
    return;
  }
  if (!Modal) GroundClick(kButtonLeft, shift, x, y);
}

void Tqel_MenuHandler::MapObjectPress(Tqel_MapObject& object, TShiftState shift, int32_t x,
                                      int32_t y) {
  const bool outsideBattle = !Host->InBattle();
  switch (object.ObjectClass) {
    case TMapObjectClass::GroundItem:
    case TMapObjectClass::Body:
      if (Host->StunnedCounter() > 30 && outsideBattle) {
        Notice(kStunned);
        return;
      }
      object.Click();
      return;
    case TMapObjectClass::Npc:
      if (Host->ObjectClicksBlocked()) break;  // a press on nothing
      if (Host->StunnedCounter() > 70 && outsideBattle) {
        Notice(kStunned);
        return;
      }
      if (Host->CrossServerNpcClick(object)) return;
      if (!Modal) object.Click();
      return;
    case TMapObjectClass::Horse:
      if (Host->ObjectClicksBlocked()) break;
      if (!Modal) object.Click();
      return;
    case TMapObjectClass::Man:
      Host->ManClicked(object);
      return;
    case TMapObjectClass::HomeFurniture:
      if (Host->SceneKind() == 8) object.Click();
      return;
    case TMapObjectClass::Coach:
      if (Host->OwnManMayAct() || object.BoardingByte == 1) object.Click();
      return;
    case TMapObjectClass::Car:
    case TMapObjectClass::Pet:
    case TMapObjectClass::HqObject:
    case TMapObjectClass::GuessLight:
    case TMapObjectClass::WishLight:
    case TMapObjectClass::Boat:
    case TMapObjectClass::ItemNpc:
    case TMapObjectClass::SeaFacility:
      object.Click();
      return;
    case TMapObjectClass::ChildMan:
    case TMapObjectClass::Other:
      break;
  }
  if (!Modal) GroundClick(kButtonLeft, shift, x, y);
}

void Tqel_MenuHandler::RightPress(TShiftState shift, int32_t x, int32_t y) {
  if (Tqel_GrBasic* widget = HoveredWidget()) {
    widget->RightMouseDown(shift, x, y);
    // The widget may have been freed by its own handler.
    if (Hovered == widget) Host->PasteIntoEditor(*widget);
    return;
  }
  if (Tqel_MapObject* object = HoveredMapObject()) {
    switch (object->ObjectClass) {
      case TMapObjectClass::HomeFurniture:
      case TMapObjectClass::ChildMan:
        object->RightClick();
        break;
      case TMapObjectClass::Horse:
        if (!Host->ObjectClicksBlocked() && !Modal) object->RightClick();
        break;
      default:
        break;
    }
    return;
  }
  Host->RepeatCursorAction();
}

void Tqel_MenuHandler::AfterPress(int button, TShiftState, int32_t x, int32_t y) {
  if (!Host) return;
  if (MapOpenedByKey && Hovered && (Hovered == WorldMapWindow || Hovered == AreaMapWindow)) {
    MapOpenedByKey = false;
    if (WorldMapWindow) QueueHide(WorldMapWindow);
    if (AreaMapWindow && Hovered == AreaMapWindow) QueueHide(AreaMapWindow);
    return;
  }
  if (MazeMapOpenedByKey && Hovered && Hovered == MazeMapWindow) {
    MazeMapOpenedByKey = false;
    QueueHide(MazeMapWindow);
    return;
  }
  if (Hovered) return;
  if (Host->SceneKind() == kSceneBattle && Host->InBattle()) {
    Host->BattlePress(x, y, button);
    return;
  }
}

void Tqel_MenuHandler::GroundClick(int button, TShiftState shift, int32_t x, int32_t y) {
  (void)button;
  if (Host->ScenePaused()) return;
  if (qel_NowTime - SceneEnterTick <= 250) return;  // a click left over from the last scene
  if (Host->RoleBusy() != 0) return;
  if (Host->Stage() != 3) return;
  if (x < 0 || y < 0 || x >= 800 || y >= 600) return;

  const int kind = Host->SceneKind();
  int32_t mapX = 0;
  int32_t mapY = 0;
  int32_t rawX = 0;
  int32_t rawY = 0;
  if (kind == kSceneWorld || kind == kSceneElement || kind == 6 || kind == 8) {
    if (Host->ParalysedCounter() != 0) return Notice(kParalysed);
    if (Host->SealedCounter() != 0) return Notice(kSealed);
    if (Host->StunnedCounter() != 0) return Notice(kStunned);
    if (Host->WaitingForAnswer()) return Notice(kWaitingAnswer);
    if (Host->MovementBlocked()) return;
    const TPoint origin = Host->MapOrigin();
    rawX = mapX = x + origin.X;
    rawY = mapY = y + origin.Y;
    // Walk targets always have an even coordinate sum.
    if ((mapX + mapY) % 2 != 0) mapX += 1;
  }

  switch (kind) {
    case kSceneWorld:
      if (!Host->OwnManMayAct()) return;
      if (Host->RoleBusy() != 0 || Host->WorkMode() == 5) return;
      if (!Host->OnBoat()) {
        if (Host->JumpArmed())
          Host->JumpTo(mapX, mapY);
        else
          Host->WalkTo(mapX, mapY);
      } else if (Host->HasBoatManager()) {
        if (Host->BoatLanding())
          Host->WalkTo(mapX, mapY);
        else
          Host->BoatSailTo(mapX, mapY);
      }
      return;
    case kSceneElement:
      if (!Host->OwnManMayAct()) return;
      if (IsHouseScene(Host->SceneNumber()) && Host->HomeHandlePress(shift, rawX, rawY)) return;
      Host->ElementSceneWalk(mapX, mapY);
      return;
    case 6:
    case 8:
      if (!Host->OwnManMayAct()) return;
      Host->LayoutWalk(mapX, mapY);
      return;
    default:
      return;
  }
}

void Tqel_MenuHandler::WidgetMouseDown(int, TShiftState shift, int32_t x, int32_t y) {
  if (Popup) {
    ClosePopupAndUnqueue();
    Popup = nullptr;
  }
  if (ButtonFlags & kRightHeld) return;
  FocusUnderMouse();
  ButtonFlags |= kCapture | kLeftHeld;
  if (Focused) Focused->MouseDown(shift, x, y);
}

void Tqel_MenuHandler::MouseUp(int button, TShiftState shift, int32_t x, int32_t y) {
  if (!Host) return;
  Host->RelayRelease(x, y, button);
  const int kind = Host->SceneKind();
  if (kind == kSceneMiniGame) {
    if (button == kButtonRight) ButtonFlags &= ~kRightHeld;
    Host->MiniGameRelease(button, shift, x, y);
    return;
  }
  if (Host->CursorActionMode()) {
    if (button == kButtonLeft) ButtonFlags &= ~kLeftHeld;
    if (button == kButtonRight) ButtonFlags &= ~kRightHeld;
    return;
  }
  if (button == kButtonRight) {
    const bool leftHeld = ButtonFlags & kLeftHeld;
    ButtonFlags &= ~kRightHeld;
    if (leftHeld) return;
    if (Dragged) {
      Dragged->RightMouseUp(shift, x, y);
      return;
    }
    if (Focused) Focused->RightMouseUp(shift, x, y);
  } else if (button == kButtonLeft) {
    const bool rightHeld = ButtonFlags & kRightHeld;
    ButtonFlags &= ~(kCapture | kLeftHeld);
    if (rightHeld) return;
    if (Host->DropCarried(shift, x, y)) return;
    if (Dragged) {
      Dragged->MouseUp(shift, x, y);
      return;
    }
    if (Focused) {
      Focused->MouseUp(shift, x, y);
      return;
    }
  }
  if (!Hovered && kind == kSceneBattle && Host->InBattle()) Host->BattleRelease(x, y, button);
}

void Tqel_MenuHandler::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  const bool moved = x != MouseX || y != MouseY;
  SetMousePos(x, y);
  if (!Host) return;
  const int kind = Host->SceneKind();
  if (kind == kSceneMiniGame) {
    Host->MiniGameMove(shift, x, y);
    return;
  }
  if (ButtonFlags & kCapture) {
    if (Focused) Focused->MouseDrag(shift, x, y);
    return;
  }
  if (moved) Host->RelayMove(x, y);
  if (kind == kSceneBattle && Host->InBattle()) Host->BattleMove(x, y);
}

void Tqel_MenuHandler::KeyDown(uint16_t& key, TShiftState shift) {
  if (!Host || Host->InputLocked()) return;
  if (Host->Stage() == 0) {
    Host->LeaveNewsStage();
    return;
  }
  if (Host->HotKey(key, shift)) return;
  if (Modal) {
    if (Focused && ModalWindow && ModalWindow->IsWidget() &&
        static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(Focused))
      Focused->KeyDown(key, shift);
    return;
  }
  if (Focused) {
    Focused->KeyDown(key, shift);
    return;
  }
  Host->SceneKeyDown(key, shift);
}

void Tqel_MenuHandler::KeyUp(uint16_t& key, TShiftState shift) {
  if (!Host) return;
  if (key == 17) Host->CtrlReleased();
  if (key >= 37 && key <= 40) Host->StopArrowScroll();
  if (Modal) {
    if (Focused && ModalWindow && ModalWindow->IsWidget() &&
        static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(Focused))
      Focused->KeyUp(key, shift);
    return;
  }
  if (Focused) Focused->KeyUp(key, shift);
  const int kind = Host->SceneKind();
  if (kind == kSceneBattle && Host->InBattle()) {
    Host->BattleKeyUp(key, shift);
    return;
  }
  if (kind == kSceneMiniGame) Host->MiniGameKeyUp(key, shift);
}

void Tqel_MenuHandler::KeyPress(char ch) {
  if (!Host) return;
  if (Focused) Host->CharacterInput(*Focused, ch);
}

void Tqel_MenuHandler::DblClick() {
  if (!Host) return;
  if (Modal) {
    Tqel_GrBasic* hovered = HoveredWidget();
    if (hovered && ModalWindow && ModalWindow->IsWidget() &&
        static_cast<Tqel_GrBasic*>(ModalWindow)->Contains(hovered))
      hovered->DblClick();
    return;
  }
  if (Focused) Focused->DblClick();
  if (Host->SceneKind() == kSceneBattle && Host->InBattle()) {
    Host->BattleDblClick();
    return;
  }
  if (Tqel_MapObject* object = HoveredMapObject())
    if (object->ObjectClass == TMapObjectClass::Car) object->DblClick();
}
