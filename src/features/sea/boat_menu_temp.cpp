#include "features/sea/boat_menu_temp.h"

#include <string>

#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/chat/talker_pop.h"
#include "windows/hud/control_form.h"

TMorv_BoatMenuTemp* qel_BoatMenuTemp = nullptr;

namespace {

constexpr uint16_t kHintText = 0x0841, kHintBack = 0xFFE0, kCounterText = 0xFFE0;
const char* const kCommandHints[9] = {"",     "肉搏",     "起锚", "扬帆", "援助",
                                      "分配", "用水手划", "修复", "登岸"};
const char* const kCommandPics[9] = {"",       "seaf61", "seaf62", "seaf60", "seaf59",
                                     "seaf58", "seaf57", "seaf73", "seaf70"};

void HintText(int32_t x, int32_t y, const std::string& gbk, int32_t wrap = 148) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, kHintText, kHintBack, wrap, 20, gbk, *qel_BackSurface, false);
}

bool MouseIn(const Tqel_MenuHandler& h, int32_t l, int32_t t, int32_t r, int32_t b) {
  return h.MouseX >= l && h.MouseX < r && h.MouseY >= t && h.MouseY < b;
}

// Drops the window manager's references to a pop-up shown as its pop-up.
void ForgetPopup(Tqel_GrBasic* pop) {
  if (!pop || !qel_MenuHandler) return;
  if (qel_MenuHandler->Popup == pop) qel_MenuHandler->Popup = nullptr;
  if (qel_MenuHandler->Hovered == pop) qel_MenuHandler->Hovered = nullptr;
  if (qel_MenuHandler->PrevHovered == pop) qel_MenuHandler->PrevHovered = nullptr;
}

}  // namespace

TMorv_BoatMenuTemp::TMorv_BoatMenuTemp() {
  SetBounds(0, 442, 800, 158);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf37");
  FSheet = UiPicIndex("seaf45");
  FCrewIcons = UiPicIndex("seaf63");
  FPositionIcon = UiPicIndex("seaf69");
  FLabels = UiPicIndex(IsSimplifiedChinese(false) ? "seaf65" : "seaf44");
  for (int n = 1; n <= 8; ++n) {
    FHints[static_cast<size_t>(n)] = plat::Utf8ToGbk(kCommandHints[n]);
    auto* b = new Tqel_AddButton(this);
    const int32_t l = n <= 3 ? 137 + 40 * (n - 1) : n <= 6 ? 539 + 40 * (n - 4) : 182 + 30 * (n - 7);
    const int32_t t = n <= 6 ? 78 : 36;
    const int32_t side = n <= 6 ? 36 : 25;
    b->SetBounds(l, t, side, side);
    b->Picture = UiPicIndex(kCommandPics[n]);
    b->ClickTag = n;
    // A passenger commands nothing: the buttons only show their hints.
    b->SetVisible(true);
    FCommandButtons[static_cast<size_t>(n)] = b;
  }
  FChatEditor = new Tqel_Editor(this);
  FChatEditor->SetBounds(232, 137, 336, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->OnEnter = [this](uint16_t, TShiftState) { ChatEnter(); };
  FChatEditor->OnPageUp = [this](uint16_t, TShiftState) { ChatHistoryPrevious(); };
  FChatEditor->OnPageDown = [this](uint16_t, TShiftState) { ChatHistoryNext(); };
  FChatEditor->SetVisible(true);
  FChannelButton = new TMorv_TempDlgButton(this);
  FChannelButton->SetBounds(158, 137, 76, 20);
  FChannelButton->FChatEditor = FChatEditor;
  FChannelButton->CopyFromControlBar();
  FChannelButton->SetVisible(true);
  FChannelMenuButton = new Tqel_Button(this);
  FChannelMenuButton->SetBounds(138, 136, 20, 20);
  FChannelMenuButton->Picture = UiPicIndex("btn001");
  FChannelMenuButton->OnPress = [this] { ShowChannelPopup(); };
  FChannelMenuButton->SetVisible(true);
  FChannelPop = new TMorv_ChannelPop(3);
  FChannelPop->FSetChannel = [](int32_t i) {
    if (qel_BoatMenuTemp) qel_BoatMenuTemp->SetChannel(i);
  };
  FWorkerPop = new TMorv_WorkerPop();
  FWorkerPop->FMode = TMorv_WorkerPop::kPosition;
  // Both pop-ups are windows of their own, painted over the panel when
  // shown.
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(FChannelPop);
    qel_MenuHandler->AddWindow(FWorkerPop);
  }
}

void TMorv_BoatMenuTemp::DetachPopups() {
  ForgetPopup(FChannelPop);
  ForgetPopup(FWorkerPop);
  if (qel_MenuHandler) {
    qel_MenuHandler->RemoveWindow(FChannelPop);
    qel_MenuHandler->RemoveWindow(FWorkerPop);
  }
}

TMorv_BoatMenuTemp::~TMorv_BoatMenuTemp() {
  if (qel_BoatMenuTemp == this) qel_BoatMenuTemp = nullptr;
  DetachPopups();
  delete FChannelPop;
  delete FWorkerPop;
}

TMorv_BoatMenuTemp& OpenBoatMenuTemp() {
  if (!qel_BoatMenuTemp) {
    qel_BoatMenuTemp = new TMorv_BoatMenuTemp();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_BoatMenuTemp);
    qel_BoatMenuTemp->TakeFocus();
  }
  return *qel_BoatMenuTemp;
}

void TMorv_BoatMenuTemp::TakeFocus() {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMorv_BoatMenuTemp::Close() {
  TMorv_BoatMenuTemp* panel = qel_BoatMenuTemp;
  if (!panel) return;
  qel_BoatMenuTemp = nullptr;
  // Its pop-ups go with it now, not with the frame that frees it.
  panel->DetachPopups();
  DropWindow(panel, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_BoatMenuTemp::ChatEnter() {
  if (!qel_ControlForm || !qel_ControlForm->FChatEditor || !FChatEditor) return;
  qel_ControlForm->FChatEditor->SetText(FChatEditor->Text);
  qel_ControlForm->SendChatLine();
  if (qel_ControlForm->FChatEditor->Text != FChatEditor->Text) FChatEditor->Clear();
}

void TMorv_BoatMenuTemp::ChatHistoryPrevious() {
  if (!qel_ControlForm || !FChatEditor) return;
  qel_ControlForm->HistoryBack();
  if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
}

void TMorv_BoatMenuTemp::ChatHistoryNext() {
  if (!qel_ControlForm || !FChatEditor) return;
  qel_ControlForm->HistoryForward();
  if (qel_ControlForm->FChatEditor) FChatEditor->SetText(qel_ControlForm->FChatEditor->Text);
}

void TMorv_BoatMenuTemp::ShowChannelPopup() {
  if (FChannelPop) ShowPopupAt(FChannelPop, 0, 0);
}

void TMorv_BoatMenuTemp::SetChannel(int32_t index) {
  if (index < 0 || index > 8 || !FChannelButton) return;
  FChannelButton->FChannel = index;
  const std::string caption = FChannelButton->FChannelCaptions[static_cast<size_t>(index)];
  FChannelButton->SetCaption(caption);
  MirrorChannelOnControlBar(index, caption);
  if (qel_MenuHandler && FChatEditor) qel_MenuHandler->SetFocus(FChatEditor);
  // Whispering needs a partner: the partner window opens empty.
  if (index == 1 && qel_SelectTalkerForm) qel_SelectTalkerForm->ResetInput();
}

void TMorv_BoatMenuTemp::Paint() {
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  DrawUiPicRect(FLabels, L + 680, T + 45, {0, 0, 101, 14}, true);
  DrawUiPicRect(FLabels, L + 687, T + 68, {0, 16, 101, 30}, true);
  DrawUiPicRect(FLabels, L + 695, T + 91, {0, 32, 101, 46}, true);
  DrawUiPicRect(FLabels, L + 699, T + 112, {0, 48, 101, 62}, true);
  DrawUiPicRect(FSheet, L + 358, T + 33, {0, 92, 75, 169}, true);
  DrawUiPicRect(FSheet, L + 712, T + 142, {74, 132, 143, 139}, true);
  DrawUiPicRect(FSheet, L + 592, T + 142, {74, 126, 143, 133}, true);
  const int32_t icons[4] = {245, 267, 291, 480};
  for (int i = 0; i < 4; ++i)
    DrawUiPicRect(FCrewIcons, L + icons[i], T + 35, {0, 18 * i, 18, 18 * (i + 1)}, true);
  DrawUiPic(FPositionIcon, L + 504, T + 35, true);
  if (qel_Chinese && qel_BackSurface) {
    const int32_t at[4][2] = {{723, 45}, {727, 68}, {736, 91}, {740, 113}};
    const char* values[4] = {"100000", "1000", "5000", "0"};
    for (int i = 0; i < 4; ++i)
      qel_Chinese->DrawText(L + at[i][0], T + at[i][1], 0, kCounterText, 0, 200, 15, values[i],
                            *qel_BackSurface, true);
  }
}

void TMorv_BoatMenuTemp::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseIn(handler, 502, 477, 520, 495)) {
    const uint32_t now = qel_NowTime;
    if (!FPositionHoverArmed) {
      FPositionHoverArmed = true;
      FHoverStart = now;
    }
    if (now - FHoverStart > 400 && FWorkerPop && handler.Popup != FWorkerPop) {
      FPositionText = GetSeaAreaName(sea::CurrentMap());
      ShowPopupAt(FWorkerPop, 0, 0);
    }
  }
  if (MouseIn(handler, Left, Top + 30, Left + Width, Top + Height)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  if (MouseIn(handler, 583, 581, 668, 594))
    HintText(572, 561, plat::Utf8ToGbk("动力值 ") + "3000/3000", 300);
  if (MouseIn(handler, 703, 581, 787, 594))
    HintText(647, 561, plat::Utf8ToGbk("耐久度 ") + "25000/25000", 300);
  for (int n = 1; n <= 8; ++n) {
    const Tqel_AddButton* b = FCommandButtons[static_cast<size_t>(n)];
    if (!b) continue;
    const int32_t bl = Left + b->Left, bt = Top + b->Top;
    if (MouseIn(handler, bl, bt, bl + b->Width, bt + b->Height))
      HintText(bl + (n <= 6 ? 1 : 0), bt + (n <= 6 ? 2 : 26), FHints[static_cast<size_t>(n)]);
  }
}
