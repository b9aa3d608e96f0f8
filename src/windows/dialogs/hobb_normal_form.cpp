#include "windows/dialogs/hobb_normal_form.h"

#include <memory>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "windows/hud/small_buttons.h"

THobb_NormalForm* qel_HobbNormalForm = nullptr;

namespace {

std::unique_ptr<THobb_NormalForm>& OpenPanel() {
  static std::unique_ptr<THobb_NormalForm> panel;
  return panel;
}

}  // namespace

THobb_NormalForm::THobb_NormalForm(int32_t mode) : FMode(mode) {
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [] { CloseWindow(); };
  SetVisible(false);
}

THobb_NormalForm::~THobb_NormalForm() {
  if (qel_HobbNormalForm == this) qel_HobbNormalForm = nullptr;
}

void THobb_NormalForm::SetPicture(const std::string& name) {
  Picture = UiPicIndex(name);
}

void THobb_NormalForm::SetText(const std::string& text, uint16_t colour, int fontType,
                               int32_t top, int32_t left) {
  FText = text;
  FTextColour = colour;
  FFontType = fontType;
  FTextTop = top;
  FTextLeft = left;
}

void THobb_NormalForm::Display() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void THobb_NormalForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface || FText.empty()) return;
  int32_t cellWidth = 8, cellHeight = 15;
  FontCellSize(FFontType, cellWidth, cellHeight);
  qel_Chinese->DrawSized(FFontType, Left + FTextLeft, Top + FTextTop, 0, FTextColour, 0,
                         Width - 2 * FTextLeft, cellHeight + FLineGap, FText, *qel_BackSurface,
                         true);
}

void THobb_NormalForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void THobb_NormalForm::CloseWindow() {
  std::unique_ptr<THobb_NormalForm>& panel = OpenPanel();
  if (!panel) return;
  THobb_NormalForm* p = panel.get();
  p->SetVisible(false);
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == p) qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->RemoveWindow(p);
  }
  // The close button that asked runs inside the panel: it goes once the
  // frame's queues are done.
  if (qel_MenuHandler)
    qel_MenuHandler->QueueFree(panel.release());
  else
    panel.reset();
  qel_HobbNormalForm = nullptr;
}

THobb_NormalForm& NewHobbNormalForm(int32_t mode) {
  THobb_NormalForm::CloseWindow();
  std::unique_ptr<THobb_NormalForm>& panel = OpenPanel();
  panel = std::make_unique<THobb_NormalForm>(mode);
  qel_HobbNormalForm = panel.get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(panel.get());
  return *panel;
}
