#pragma once
// The cursor half of the window manager's input host: every cursor question
// of the press routing answered by the one cursor. The stage controller's
// host derives from this so that it only adds what the stage owns.
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_host.h"
#include "gui/qel_menu_handler.h"
#include "gui/cursor/map_object.h"

class Tqel_CursorInputHost : public Tqel_InputHost {
 public:
  bool CursorCarriesObject() const override { return qel_Cursor && qel_Cursor->Carrying; }
  bool CursorActionMode() const override { return qel_Cursor && qel_Cursor->ActionMode; }
  void SetCursorActionMode(bool on) override {
    if (qel_Cursor) qel_Cursor->SetActionMode(on);
  }
  int CursorKind() const override { return qel_Cursor ? qel_Cursor->Kind : 0; }
  void SetCursorKind(int kind) override {
    if (qel_Cursor) qel_Cursor->SetKind(kind);
  }
  int CursorDisplayMode() const override { return qel_Cursor ? qel_Cursor->DisplayMode : 0; }
  bool CursorLocked() const override { return qel_Cursor && qel_Cursor->Locked; }
  int CursorWorkKind() const override { return qel_Cursor ? qel_Cursor->WorkKind : 0; }
  bool PickArmed() const override { return qel_Cursor && qel_Cursor->PickArmed; }
  void ClearPickArmed() override {
    if (qel_Cursor) qel_Cursor->PickArmed = false;
  }
  void CursorClickAction() override {
    if (qel_Cursor) qel_Cursor->ClickAction();
  }
  void CursorCancelAction() override {
    if (qel_Cursor) qel_Cursor->CancelAction();
  }
  void RepeatCursorAction() override {
    if (qel_Cursor) qel_Cursor->RepeatAction();
  }
  // A carried ground item or body is put down where the mouse is.
  bool DropCarried(TShiftState, int32_t x, int32_t y) override {
    if (!qel_Cursor || !qel_Cursor->CarriedObject) return false;
    Tqel_MapObject& object = *qel_Cursor->CarriedObject;
    if (object.ObjectClass != TMapObjectClass::GroundItem &&
        object.ObjectClass != TMapObjectClass::Body)
      return false;
    if (qel_Cursor->Host) qel_Cursor->Host->DropCarriedObject(object, x, y);
    return true;
  }
};
