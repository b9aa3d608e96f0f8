#include "features/events/ok_cancel_form.h"

#include "foundation/tables/sect_skill_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/hud/small_buttons.h"

Tdosk_OkCancelForm* dosk_OkCancelForm1 = nullptr;

namespace {

constexpr uint16_t kOkInk = 0x0841, kOkBlue = 0x001F, kOkGreen = 0x07E0;
constexpr int32_t kOkWrap = 200;
// The cursor of the point being spent, in the screen cursor slot it loads.
constexpr int kPointCursorSlot = 102;
constexpr const char* kPointCursorFile = "cursor\\cur29_02.ani";

std::string OkText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void OkSend(std::string body) {
  if (qel_Commute) qel_Commute->Send(body);
}

bool OkInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

Tdosk_OkCancelForm::Tdosk_OkCancelForm() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  FOKButton = new Tqel_Button(this);
  FOKButton->SetBounds(50, 80, 48, 20);
  FOKButton->Picture = UiPicIndex("flw002");
  FOKButton->OnPress = [this] { ConfirmOK(); };
  FCancelButton = new Tqel_Button(this);
  FCancelButton->SetBounds(142, 80, 48, 20);
  FCancelButton->Picture = UiPicIndex("flw003");
  FCancelButton->OnPress = [this] { CloseDialog(); };
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(214, 8, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { CloseDialog(); };
  dosk_OkCancelForm1 = this;
}

Tdosk_OkCancelForm::~Tdosk_OkCancelForm() {
  if (dosk_OkCancelForm1 == this) dosk_OkCancelForm1 = nullptr;
}

void Tdosk_OkCancelForm::OpenWith(const int32_t* values, size_t count) {
  const auto at = [&](size_t i) { return i < count ? values[i] : 0; };
  const auto kind = static_cast<uint8_t>(at(0));
  // The battle settings shown are the control bar's; cancel puts them back.
  if (kind == kBattleSettings && qel_ControlForm) {
    FSavedReinforce = qel_ControlForm->FBattleReinforce;
    FSavedActive = qel_ControlForm->FActionActive;
  }
  OpenKind(kind, static_cast<uint8_t>(at(1)), static_cast<uint32_t>(at(2)));
}

void Tdosk_OkCancelForm::OpenKind(uint8_t kind, uint8_t layout, uint32_t value) {
  FKind = kind;
  FLayout = layout;
  FValue = value;
  if (layout == 0) {
    FOKButton->SetBounds(50, 195, 48, 20);
    FCancelButton->SetBounds(142, 195, 48, 20);
  }
  // Kind 2: the ring slot machine under the bet rests (neither drawn nor
  // hit) while this dialog is open; the machine watches for it itself.
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

std::string Tdosk_OkCancelForm::LineText(int line) const {
  switch (FKind) {
    case kAttributePoint: {
      if (line != 0) return std::string();
      const std::string name = FValue >= 1 && FValue <= 5 ? ResistanceNames.At(FValue) : "";
      return OkText("确定增加「") + name + OkText("」属性的点数？");
    }
    case kBattleSettings: {
      const uint8_t reinforce = qel_ControlForm ? qel_ControlForm->FBattleReinforce : 0;
      const uint8_t active = qel_ControlForm ? qel_ControlForm->FActionActive : 0;
      if (line == 0) return OkText(reinforce ? "战斗中(增援)" : "战斗中(不增援)");
      if (line == 1) return OkText(active ? "行动状态(主动)" : "行动状态(被动)");
      return std::string();
    }
    case kDoubleOrNothing:
      return line == 0 ? OkText("赌大小输了将没收奖励！是否愿意「赌大小」？") : std::string();
    default:
      return std::string();
  }
}

void Tdosk_OkCancelForm::ConfirmOK() {
  switch (FKind) {
    case kAttributePoint:
      OkSend(std::string{0x31, 0x1E, static_cast<char>(FValue)});
      if (qel_Cursor) {
        qel_Cursor->LoadSlot(kPointCursorSlot, kPointCursorFile);
        qel_Cursor->SetKind(kPointCursorSlot);
        qel_Cursor->SetActionMode(true);
      }
      if (qel_SceneCtrl) qel_SceneCtrl->FActionStart = qel_NowTime;
      break;
    case kBattleSettings:
      if (qel_ControlForm)
        OkSend(std::string{static_cast<char>(0x9B), 0x3F,
                           static_cast<char>(qel_ControlForm->FBattleReinforce),
                           static_cast<char>(qel_ControlForm->FActionActive)});
      break;
    case kDoubleOrNothing:
      OkSend(std::string{0x31, 0x41, static_cast<char>(FValue)});
      break;
    default:
      break;
  }
  CloseDialog();
}

void Tdosk_OkCancelForm::CloseDialog() {
  // The settings go back to what they were: the server's answer sets them.
  if (FKind == kBattleSettings && qel_ControlForm) {
    qel_ControlForm->FBattleReinforce = FSavedReinforce;
    qel_ControlForm->FActionActive = FSavedActive;
  }
  SetVisible(false);
  if (dosk_OkCancelForm1 == this) dosk_OkCancelForm1 = nullptr;
  DropWindow(this);
}

void Tdosk_OkCancelForm::Paint() {
  if (FLayout == 0) {
    DrawUiPic(Picture, Left, Top, true);
  } else {
    DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, Width, Height - 190}, true);
    DrawUiPicRect(Picture, Left, Top + 50, plat::TRect{0, Height - 80, Width, Height}, true);
  }
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int line = 0; line < 2; ++line) {
    const std::string text = LineText(line);
    if (text.empty()) continue;
    const int32_t x = Left + kLineLeft, y = Top + kLineTop + kLineHeight * line;
    // The settings' lines light up under the mouse: a click there toggles.
    const bool lit = FKind == kBattleSettings && OkInside(mx, my, x, y, Left + 194, y + 16);
    qel_Chinese->DrawText(x, y, 0, lit ? kOkBlue : kOkInk, lit ? kOkGreen : 0, kOkWrap,
                          kLineHeight, text, *qel_BackSurface, !lit);
  }
}

void Tdosk_OkCancelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(true, this);
  FOKButton->SetVisible(FButtonsVisible != 0);
  FCancelButton->SetVisible(FButtonsVisible != 0);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_OkCancelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FKind != kBattleSettings || !qel_ControlForm) return;
  for (int line = 0; line < 2; ++line) {
    const int32_t top = Top + kLineTop + kLineHeight * line;
    if (!OkInside(x, y, Left + kLineLeft, top, Left + 194, top + 16)) continue;
    uint8_t& setting =
        line == 0 ? qel_ControlForm->FBattleReinforce : qel_ControlForm->FActionActive;
    setting = setting ? 0 : 1;
  }
}

void RegisterOkCancelForm(TClientRegistry& registry) {
  registry.AddWindowClass("Tdosk_OkCancelForm", [] { return new Tdosk_OkCancelForm(); });
}
