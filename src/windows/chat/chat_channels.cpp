#include "windows/chat/chat_channels.h"

#include <memory>

#include "foundation/tables/window_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"

Tqel_ChannelPop* qel_ChannelPop = nullptr;

namespace {
constexpr uint16_t kPopRowText = 0x0841;
constexpr uint16_t kPopHoverText = 0x07E0;
constexpr uint16_t kPopHoverBack = 0xF800;
constexpr int32_t kPopRowHeight = 18;
constexpr uint16_t kPopFullMapFirst = 17334, kPopFullMapLast = 17336;

bool PopShowsCrossRows() {
  if (!ControlBarHost().CrossServerLink()) return false;
  const uint16_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  return map < kPopFullMapFirst || map > kPopFullMapLast;
}
}  // namespace

Tqel_ChannelPop::Tqel_ChannelPop() {
  SetBounds(160, 412, 90, 170);
  BorderWidth = 8;
  UseFrameSet3();
  Picture = UiPicIndex("add016");
  Enabled = true;
}

Tqel_ChannelPop::~Tqel_ChannelPop() {
  if (qel_ChannelPop == this) qel_ChannelPop = nullptr;
}

int32_t Tqel_ChannelPop::RowCount() const {
  return PopShowsCrossRows() ? 3 : 8;
}

int32_t Tqel_ChannelPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + 12 || x >= Left + 76) return -1;
  const int32_t rows = RowCount();
  const int32_t top = Top + (rows == 3 ? 114 : 14);
  if (y < top) return -1;
  const int32_t row = (y - top) / kPopRowHeight;
  return row < rows ? row : -1;
}

void Tqel_ChannelPop::Paint() {
  const int32_t rows = RowCount();
  if (rows == 8) {
    DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width, Height - 40), true);
    DrawUiPicRect(Picture, Left, Top + Height - 40, plat::Rect(0, Height - 60, Width, Height),
                  true);
  } else {
    DrawUiPicRect(Picture, Left, Top + 100, plat::Rect(0, 0, Width, Height - 100), true);
    DrawUiPicRect(Picture, Left, Top + Height - 55, plat::Rect(0, Height - 80, Width, Height),
                  true);
  }
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t top = Top + (rows == 3 ? 114 : 14);
  for (int32_t i = 0; i < rows; ++i) {
    const std::string caption =
        rows == 3 ? ChatChannelNamesShort.At(i + 1) : ChatChannelNames.At(i + 1);
    const bool hovered = i == FHoverRow;
    qel_Chinese->DrawText(Left + 12, top + kPopRowHeight * i, 0,
                          hovered ? kPopHoverText : kPopRowText, hovered ? kPopHoverBack : 0, 64,
                          16, caption, *qel_BackSurface, !hovered);
  }
}

void Tqel_ChannelPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX, handler.MouseY);
  // A row is hovered over its upper 16 pixels.
  if (FHoverRow >= 0) {
    const int32_t top = Top + (RowCount() == 3 ? 114 : 14) + kPopRowHeight * FHoverRow;
    if (handler.MouseY >= top + 16) FHoverRow = -1;
  }
  Paint();
  HitTestSelf(handler);
}

void Tqel_ChannelPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // While the hero battle's panel replaces the hidden bar, its chat line
  // takes the row.
  if (qel_ChannelPopTaker && !(qel_ControlForm && qel_ControlForm->Visible))
    qel_ChannelPopTaker(row);
  else if (qel_ControlForm)
    qel_ControlForm->SelectChannel(row);
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}

std::function<void(int32_t)> qel_ChannelPopTaker;
std::function<void(int32_t)> qel_TalkTargetTaker;
std::function<bool(const std::string&)> qel_TalkNameTaker;

// --- the receive switches

namespace {
constexpr uint16_t kSwitchHover = 0x001F;
constexpr uint16_t kSwitchOn = 0x0841;
constexpr uint16_t kSwitchOff = 0xF800;

void SwitchLabelPlace(int32_t label, int32_t& x, int32_t& y) {
  x = label % 2 == 1 ? 20 : 130;
  y = 25 + 20 * ((label - 1) / 2);
}
}  // namespace

Tqel_ChannelForm::Tqel_ChannelForm() {
  SetBounds(290, 200, 238, 210);
  BorderWidth = 8;
  UseFrameSet3();
  Picture = UiPicIndex("add005");
  Enabled = true;
  FOkButton = new Tqel_ModalButton(this);
  FOkButton->SetBounds(50, 165, 48, 20);
  FOkButton->Picture = UiPicIndex("yes001");
  FOkButton->OnPress = [this] { OKClick(); };
  FCancelButton = new Tqel_ModalButton(this);
  FCancelButton->SetBounds(135, 165, 48, 20);
  FCancelButton->Picture = UiPicIndex("yes002");
}

Tqel_ChannelForm::~Tqel_ChannelForm() {
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
}

void Tqel_ChannelForm::LoadSwitches() {
  for (int n = 1; n <= kSwitchCount; ++n)
    FSwitches[n] = ControlBarHost().ReceiveSwitch(n) != 0 ? 1 : 0;
}

void Tqel_ChannelForm::StoreSwitches() {
  for (int n = 1; n <= kSwitchCount; ++n) ControlBarHost().StoreReceiveSwitch(n, FSwitches[n]);
}

void Tqel_ChannelForm::Open() {
  LoadSwitches();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->QueueShow(this);
  qel_MenuHandler->SetFocus(FOkButton);
  qel_MenuHandler->SetModal(true, this);
}

void Tqel_ChannelForm::OKClick() {
  StoreSwitches();
  std::string pairs;
  for (int n = 1; n <= kSwitchCount; ++n) {
    pairs.push_back(static_cast<char>(n));
    pairs.push_back(static_cast<char>(FSwitches[n] ? 1 : 0));
  }
  if (qel_MsgSender) qel_MsgSender->SendChannelSwitches(pairs);
}

int32_t Tqel_ChannelForm::LabelAt(int32_t x, int32_t y) const {
  const TPoint o = const_cast<Tqel_ChannelForm*>(this)->GetClientOrigin();
  for (int32_t label = 1; label <= kLabelCount; ++label) {
    int32_t lx = 0, ly = 0;
    SwitchLabelPlace(label, lx, ly);
    if (x >= o.X + lx && x < o.X + lx + 96 && y >= o.Y + ly && y < o.Y + ly + 16) return label;
  }
  return 0;
}

void Tqel_ChannelForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const TPoint o = GetClientOrigin();
  for (int32_t label = 1; label <= kLabelCount; ++label) {
    int32_t lx = 0, ly = 0;
    SwitchLabelPlace(label, lx, ly);
    const bool on = FSwitches[SwitchOfLabel(label)] != 0;
    const std::string& text = on ? ChannelOnTexts.At(label) : ChannelOffTexts.At(label);
    const uint16_t colour = label == FHoverLabel ? kSwitchHover : on ? kSwitchOn : kSwitchOff;
    qel_Chinese->DrawText(o.X + lx, o.Y + ly, 0, colour, 0, 96, 16, text, *qel_BackSurface, true);
  }
}

void Tqel_ChannelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverLabel = LabelAt(handler.MouseX, handler.MouseY);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_ChannelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t label = LabelAt(x, y);
  if (label == 0) return;
  uint8_t& s = FSwitches[SwitchOfLabel(label)];
  s = s ? 0 : 1;
}

namespace {
std::unique_ptr<Tqel_ChannelPop>& StageChannelPop() {
  static std::unique_ptr<Tqel_ChannelPop> pop;
  return pop;
}
}  // namespace

void BuildChannelPop() {
  FreeChannelPop();
  StageChannelPop() = std::make_unique<Tqel_ChannelPop>();
  qel_ChannelPop = StageChannelPop().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChannelPop);
}

void FreeChannelPop() {
  if (!StageChannelPop()) return;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Popup == StageChannelPop().get()) qel_MenuHandler->Popup = nullptr;
    qel_MenuHandler->RemoveWindow(StageChannelPop().get());
  }
  StageChannelPop().reset();
}

void ShowChannelPop() {
  // The pop-up opens where it stands.
  if (qel_ChannelPop) ShowPopupAt(qel_ChannelPop, 0, 0);
}
