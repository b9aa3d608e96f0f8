// Where each mouse and key event of the main window goes: a pop-up, the
// modal window, the focused or hovered control, the map object under the
// mouse, the battle and scene modules, or, on an empty spot of the map, a
// walk. The order of the tests is the design; the first that claims an event
// usually ends it.
#include <string>

#include "gui/qel_input_host.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "gui/cursor/cross_server_hall.h"
#include "gui/cursor/map_object.h"

using namespace qel_input;

TCrossServerHallClick qel_CrossServerHallClick = nullptr;

namespace {
const char* const kStunned = "昏迷中......";
const char* const kParalysed = "麻痹中......";
const char* const kSealed = "封穴中......";
const char* const kWaitingAnswer = "稍待对方回应";

bool IsHouseScene(int number) {
  return (number >= 21000 && number <= 21009) || (number >= 22000 && number <= 22006);
}

bool IsRidingFigure(int figure) {
  return (figure >= 20 && figure <= 25) || (figure >= 146 && figure <= 151);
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
    Input.Games().MiniGamePress(button, shift, x, y);
    return;
  }
  if (kind == kSceneDice && button == kButtonRight) Input.Games().DicePress(button, shift, x, y);
  if (kind == kSceneDemo && Input.Games().DemoWindowOpen()) Input.Games().DemoPress(x, y, button);

  if (Popup && PopupPress(button, shift, x, y)) return;

  // The scrolling pop-up list: its scroll parts keep it open; any other left
  // press closes it, a right press only forgets it.
  if (ScrollPopup) {
    if (button == kButtonLeft) {
      Tqel_GrBasic* popup = ScrollPopup;
      Tqel_GrBasic* hovered = HoveredWidget();
      if (ScrollPartPress(*popup, hovered, shift, x, y)) return;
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

  Input.Battle().RelayPress(x, y, button);
  if (Modal && Input.Battle().BattleMenuOpen()) return;

  if (Host->CursorActionMode() && ArmedActionPress(button, shift, x, y)) return;

  if (Host->SceneWorkStarted() && Host->CursorWorkKind() == 4) Host->SendWorkAction(3);
  if (button != kButtonLeft && button != kButtonRight) return;

  // Pick-a-target mode ends with this press, except that a pick for a map
  // item NPC that missed it goes on as an ordinary press.
  if (Host->PickArmed()) {
    Host->ClearPickArmed();
    if (button == kButtonLeft)
      Host->CursorClickAction();
    else
      Host->CursorCancelAction();
    const Tqel_MapObject* object = HoveredMapObject();
    const bool onItemNpc = object && object->ObjectClass == TMapObjectClass::ItemNpc;
    if (Host->CursorKind() != kCursorItemNpcPick || onItemNpc) return;
    Host->SetCursorKind(0);
  }

  if (PressBlockedByWindow()) return;

  if (kind == kSceneWorld && Host->CursorKind() == kCursorMapWork && Host->RoleBusy() == 0 &&
      Host->CursorDisplayMode() != 2) {
    WorkPress(button, shift, x, y);
    return;
  }

  if (kind == kSceneWorld && Host->ResourceWorkRunning()) {
    const Tqel_MapObject* object = HoveredMapObject();
    if (object && object->ObjectClass == TMapObjectClass::ItemNpc) return;
    Host->StopResourceWork();
    return;
  }

  if (button == kButtonLeft) {
    if (ButtonFlags & kRightHeld) return;
    if (LeftPress(shift, x, y)) return;
  } else {
    // The layout and sea editors' palettes see every right press first.
    if (kind == kSceneHqEditor && Input.Editors().LayoutEditorActive(TLayoutEditor::Headquarters))
      Input.Editors().LayoutPaletteRightPress(TLayoutEditor::Headquarters, shift, x, y);
    else if (kind == kSceneHomeEditor && Input.Editors().LayoutEditorActive(TLayoutEditor::Home))
      Input.Editors().LayoutPaletteRightPress(TLayoutEditor::Home, shift, x, y);
    else if (kind == kSceneSeaEditor)
      Input.Editors().SeaBuildRightPress(shift, x, y);
    if (ButtonFlags & kLeftHeld) return;
    ButtonFlags |= kRightHeld;
    if (RightPress(shift, x, y)) return;
  }
  AfterPress(button, shift, x, y);
}

// Returns true when the press ends at the pop-up.
bool Tqel_MenuHandler::PopupPress(int button, TShiftState shift, int32_t x, int32_t y) {
  Tqel_GrBasic* popup = Popup;
  Tqel_GrBasic* hovered = HoveredWidget();
  const bool left = button == kButtonLeft;

  Tqel_GrBasic* textDropDown = Input.Windows().Control(TNamedControl::TextInputDropDown);
  Tqel_GrBasic* allotDropDown = Input.Windows().Control(TNamedControl::AllotWorkDropDown);
  if ((textDropDown && popup == textDropDown) || (allotDropDown && popup == allotDropDown)) {
    ScrollListPopupClick(button, shift, x, y);
    return false;
  }

  // A select list: a press on one of its rows picks and closes it; buttons
  // and images (its scroll parts among them) keep it open.
  if (Input.Windows().WidgetClass(*popup) == TWidgetClass::SelectForm) {
    if (left && hovered == popup) {
      popup->MouseDown(shift, x, y);
      ClosePopupAndUnqueue();
      Popup = nullptr;
    } else if (left && hovered &&
               (Input.Windows().WidgetClass(*hovered) == TWidgetClass::Button ||
                Input.Windows().WidgetClass(*hovered) == TWidgetClass::Image)) {
      hovered->MouseDown(shift, x, y);
    } else {
      ClosePopupAndUnqueue();
      Popup = nullptr;
    }
    return false;
  }

  // The rank pop-up takes a left press wherever the mouse is.
  Tqel_GrBasic* rankPop = Input.Windows().Window(TNamedWindow::RankPop);
  if (rankPop && popup == rankPop) {
    ClosePopupAndUnqueue();
    if (left) popup->MouseDown(shift, x, y);
    if (Popup == popup) Popup = nullptr;
    return true;
  }

  // A left press on one of its controls stays inside it; any other press
  // closes it, and a press on the pop-up itself ends there.
  if (hovered && hovered->Parent == popup && left) {
    hovered->MouseDown(shift, x, y);
    return true;
  }
  ClosePopupAndUnqueue();
  Popup = nullptr;
  if (hovered == popup) {
    if (left) popup->MouseDown(shift, x, y);
    return true;
  }
  return false;
}

void Tqel_MenuHandler::ScrollListPopupClick(int button, TShiftState shift, int32_t x, int32_t y) {
  Tqel_GrBasic* popup = Popup;
  if (!popup || !Host) return;
  Tqel_GrBasic* hovered = HoveredWidget();
  if (ScrollPartPress(*popup, hovered, shift, x, y)) return;
  ClosePopupAndUnqueue();
  if (button == kButtonLeft && hovered == popup) popup->MouseDown(shift, x, y);
  Popup = nullptr;
}

bool Tqel_MenuHandler::ScrollPartPress(Tqel_GrBasic& popup, Tqel_GrBasic* hovered,
                                       TShiftState shift, int32_t x, int32_t y) {
  const TScrollPart part =
      hovered ? Input.Windows().ScrollPartOf(popup, *hovered) : TScrollPart::None;
  if (part == TScrollPart::None) return false;
  // The thumb keeps the focus for its drag; the arrows take the press only.
  if (part == TScrollPart::Thumb) SetFocus(hovered);
  ButtonFlags |= kCapture | kLeftHeld;
  if (Focused) hovered->MouseDown(shift, x, y);
  return true;
}

bool Tqel_MenuHandler::PressControlUnderMouse(TShiftState shift, int32_t x, int32_t y) {
  FocusUnderMouse();
  ButtonFlags |= kCapture | kLeftHeld;
  if (!Focused) return false;
  Focused->MouseDown(shift, x, y);
  return true;
}

bool Tqel_MenuHandler::LeftPress(TShiftState shift, int32_t x, int32_t y) {
  if (PressControlUnderMouse(shift, x, y)) return false;
  if (Tqel_MapObject* object = HoveredMapObject()) return MapObjectPress(*object, shift, x, y);
  if (!Modal) GroundClick(kButtonLeft, shift, x, y);
  return false;
}

bool Tqel_MenuHandler::MapObjectPress(Tqel_MapObject& object, TShiftState shift, int32_t x,
                                      int32_t y) {
  const bool outsideBattle = !Input.Battle().InBattle();
  switch (object.ObjectClass) {
    case TMapObjectClass::GroundItem:
    case TMapObjectClass::Body:
      if (Host->StunnedCounter() > 30 && outsideBattle) {
        Notice(kStunned);
        return false;
      }
      object.Click();
      return false;
    case TMapObjectClass::Npc:
      if (Host->ObjectClicksBlocked()) break;  // a press on nothing
      if (Host->StunnedCounter() > 70 && outsideBattle) {
        Notice(kStunned);
        return false;
      }
      if (Host->CrossServerNpcClick(object)) return true;
      if (qel_CrossServerHallClick && qel_CrossServerHallClick(*this, object)) return true;
      if (!Modal) object.Click();
      return false;
    case TMapObjectClass::Horse:
      if (Host->ObjectClicksBlocked()) break;
      if (!Modal) object.Click();
      return false;
    case TMapObjectClass::Man:
      if (!object.IsOwnMan) {
        if (Host->ClickNamesOption()) Host->ManClicked(object);
      } else if (Host->ThirdRebirth() && IsRidingFigure(Host->OwnBodyFigure()) &&
                 Host->SceneKind() == kSceneWorld && Host->OwnManRidingHorse()) {
        Host->SendHorseRide(2);
      }
      return false;
    case TMapObjectClass::HomeFurniture:
      if (Host->SceneKind() == kSceneHomeMap) object.Click();
      return false;
    case TMapObjectClass::Coach:
      if (Host->OwnManMayAct() || object.BoardingByte == 1) object.Click();
      return false;
    case TMapObjectClass::Car:
    case TMapObjectClass::Pet:
    case TMapObjectClass::HqObject:
    case TMapObjectClass::GuessLight:
    case TMapObjectClass::WishLight:
    case TMapObjectClass::Boat:
    case TMapObjectClass::ItemNpc:
    case TMapObjectClass::SeaFacility:
      object.Click();
      return false;
    case TMapObjectClass::ChildMan:
    case TMapObjectClass::Monster:
    case TMapObjectClass::GushItem:
    case TMapObjectClass::NpcBoat:
    case TMapObjectClass::Other:
      break;
  }
  if (!Modal) GroundClick(kButtonLeft, shift, x, y);
  return false;
}

bool Tqel_MenuHandler::RightPress(TShiftState shift, int32_t x, int32_t y) {
  if (Tqel_GrBasic* widget = HoveredWidget()) {
    widget->RightMouseDown(shift, x, y);
    // The widget may have been freed by its own handler.
    if (Hovered != widget || Input.Windows().WidgetClass(*widget) != TWidgetClass::Editor) return false;
    // A right press on the control bar's chat editor pastes the clipboard
    // text, byte by byte as if typed; on any editor the press ends here.
    Tqel_GrBasic* controlBar = Input.Windows().Window(TNamedWindow::ControlBar);
    if (controlBar && controlBar != widget && controlBar->Contains(widget)) {
      const std::string text = Host->ClipboardText();
      for (char ch : text) {
        if (Hovered != widget) break;  // freed while typing
        Input.Windows().CharacterInput(*widget, ch);
      }
    }
    return true;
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
    return false;
  }
  Host->RepeatCursorAction();
  return false;
}

void Tqel_MenuHandler::AfterPress(int button, TShiftState shift, int32_t x, int32_t y) {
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
  const int kind = Host->SceneKind();
  if (!Modal) {
    if (kind == kSceneShipBuild) Input.Editors().BuildShipPress(button, shift, x, y);
    if (kind == kSceneLightBuild) Input.Editors().BuildLightPress(button, shift, x, y);
  }
  if (Hovered) return;
  if (kind == kSceneBattle && Input.Battle().InBattle()) {
    Input.Battle().BattlePress(x, y, button);
    return;
  }
  if (kind == kSceneDice && button == kButtonLeft) Input.Games().DicePress(button, shift, x, y);
  if (button == kButtonRight) return;
  if (kind == kSceneWorld && Host->SceneNumber() == kRaceScene && Host->RacePlaceFlag() &&
      !Host->RaceDoneFlag() && qel_MsgSender)
    qel_MsgSender->SendCodeWithData(155, std::string(1, '\x2A'));
}

void Tqel_MenuHandler::GroundClick(int button, TShiftState shift, int32_t x, int32_t y) {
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
  if (kind == kSceneWorld || kind == kSceneElement || kind == kSceneHqMap ||
      kind == kSceneHomeMap) {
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
    case kSceneHqMap:
    case kSceneHomeMap:
      if (!Host->OwnManMayAct()) return;
      Host->LayoutWalk(mapX, mapY);
      return;
    case kSceneHqEditor:
      if (button == kButtonLeft && Input.Editors().LayoutEditorActive(TLayoutEditor::Headquarters))
        Input.Editors().LayoutBeginDrag(TLayoutEditor::Headquarters);
      return;
    case kSceneHomeEditor:
      if (button == kButtonLeft && Input.Editors().LayoutEditorActive(TLayoutEditor::Home))
        Input.Editors().LayoutBeginDrag(TLayoutEditor::Home);
      return;
    case kSceneSeaEditor:
      if (button == kButtonLeft) Input.Editors().SeaZonePress(x, y);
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
  PressControlUnderMouse(shift, x, y);
}

void Tqel_MenuHandler::MouseUp(int button, TShiftState shift, int32_t x, int32_t y) {
  if (!Host) return;
  Input.Battle().RelayRelease(x, y, button);
  const int kind = Host->SceneKind();
  if (kind == kSceneDice) {
    Input.Games().DiceRelease(button, shift, x, y);
    return;
  }
  if (kind == kSceneMiniGame) {
    if (button == kButtonRight) ButtonFlags &= ~kRightHeld;
    Input.Games().MiniGameRelease(button, shift, x, y);
    return;
  }
  switch (kind) {
    case kSceneShipBuild:
      Input.Editors().BuildShipRelease(button, shift, x, y);
      break;
    case kSceneLightBuild:
      Input.Editors().BuildLightRelease(button, shift, x, y);
      break;
    case kSceneHqEditor:
      Input.Editors().LayoutEndDrag(TLayoutEditor::Headquarters);
      break;
    case kSceneHomeEditor:
      Input.Editors().LayoutEndDrag(TLayoutEditor::Home);
      break;
    case kSceneSeaEditor:
      Input.Editors().SeaZoneRelease();
      break;
    default:
      break;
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
  if (!Hovered && kind == kSceneBattle && Input.Battle().InBattle()) Input.Battle().BattleRelease(x, y, button);
}

void Tqel_MenuHandler::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  const bool moved = x != MouseX || y != MouseY;
  SetMousePos(x, y);
  if (!Host) return;
  const int kind = Host->SceneKind();
  switch (kind) {
    case kSceneHqMap:
    case kSceneHqEditor:
      Input.Editors().LayoutTrack(TLayoutEditor::Headquarters, x, y);
      break;
    case kSceneHomeMap:
    case kSceneHomeEditor:
      Input.Editors().LayoutTrack(TLayoutEditor::Home, x, y);
      break;
    case kSceneSeaEditor:
      Input.Editors().SeaZoneMove(x, y);
      break;
    case kSceneMiniGame:
      Input.Games().MiniGameMove(shift, x, y);
      return;
    case kSceneDice:
      Input.Games().DiceMove(shift, x, y);
      break;
    case kSceneShipBuild:
      Input.Editors().BuildShipMove(shift, x, y);
      break;
    case kSceneLightBuild:
      Input.Editors().BuildLightMove(shift, x, y);
      break;
    default:
      break;
  }
  if (ButtonFlags & kCapture) {
    if (Focused) Focused->MouseDrag(shift, x, y);
    return;
  }
  if (moved) Input.Battle().RelayMove(x, y);
  if (kind == kSceneBattle && Input.Battle().InBattle())
    Input.Battle().BattleMove(x, y);
  else
    FamousFightCursorTags();
}

// Over a button while the famous-sect war window shows one of its pages,
// the hand cursor shows only over the other two page buttons.
void Tqel_MenuHandler::FamousFightCursorTags() {
  Tqel_GrBasic* hovered = HoveredWidget();
  if (!hovered || Input.Windows().WidgetClass(*hovered) != TWidgetClass::Button) return;
  if (!Input.Windows().Window(TNamedWindow::FamousFight)) return;
  const int page = Input.Windows().FamousFightPage();
  if (page < 1 || page > 3) return;
  const TNamedControl pages[] = {TNamedControl::FamousFightPage1, TNamedControl::FamousFightPage2,
                                 TNamedControl::FamousFightPage3};
  for (TNamedControl c : pages)
    if (Tqel_GrBasic* b = Input.Windows().Control(c)) b->SetTag(kCursorHand);
  Tqel_GrBasic* current = Input.Windows().Control(pages[page - 1]);
  if (current && Hovered == current) current->SetTag(0);
}

void Tqel_MenuHandler::KeyPress(char ch) {
  if (keyUsedUp_) {
    keyUsedUp_ = false;
    return;
  }
  if (!Host) return;
  if (Focused) Input.Windows().CharacterInput(*Focused, ch);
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
  if (Host->SceneKind() == kSceneBattle && Input.Battle().InBattle()) {
    Input.Battle().BattleDblClick();
    return;
  }
  if (Tqel_MapObject* object = HoveredMapObject())
    if (object->ObjectClass == TMapObjectClass::Car) object->DblClick();
}
