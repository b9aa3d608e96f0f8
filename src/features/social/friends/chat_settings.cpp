#include "features/social/friends/chat_settings.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "app/shell/game_set.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"

TMorv_SetNoteColor* Morv_SetNoteColor1 = nullptr;
TMorv_SelectColor* Morv_SelectColor1 = nullptr;
TMorv_ChannelHotKey* Morv_ChannelHotKey1 = nullptr;

namespace {

// The option bytes of the channels' cycle flags (the first of eight).
constexpr int kCycleOption = 34;
constexpr const char* kChannelNames[kChatSettingChannels] = {
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "拍卖资讯"};
constexpr const char* kSwitchNames[kChatSettingChannels] = {
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
constexpr std::array<int32_t, 3> kComponentLimit = {32, 64, 32};
// The colour chooser's picture and swatch areas (relative).
constexpr int32_t kAreaLeft = 75, kAreaTop = 71, kAreaRight = 277, kAreaBottom = 230;

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

void SettingText(int32_t x, int32_t y, int32_t colour, int32_t back, int32_t width,
                 int32_t lineHeight, const char* utf8, bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const std::string text = plat::Utf8ToGbk(utf8);
  // Black stands for "no background": the texts are drawn over the picture.
  const bool transparent = back == 0;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, back, width, lineHeight, text, *qel_BackSurface,
                               transparent);
  else
    qel_Chinese->DrawText(x, y, 0, colour, back, width, lineHeight, text, *qel_BackSurface,
                          transparent);
}

uint16_t& ChannelColour(int32_t channel) {
  return qel_GameSet->FColours[channel];
}

Tqel_Button* SettingButton(Tqel_Button* b, const char* pic, int32_t x, int32_t y, int32_t w,
                           int32_t h, TNotifyEvent press) {
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

void FocusModal(Tqel_GrBasic* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

int32_t MouseX() {
  return qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
}
int32_t MouseY() {
  return qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
}

}  // namespace

// ------------------------------------------------------- channel colours

TMorv_SetNoteColor::TMorv_SetNoteColor() {
  SetBounds(290, 110, 260, 350);
  Picture = UiPicIndex("add011");
  FCloseButton = SettingButton(new Tqel_Button(this), "cls002", 264, 10, 16, 16,
                               [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(false);
}

TMorv_SetNoteColor::~TMorv_SetNoteColor() {
  if (Morv_SetNoteColor1 == this) Morv_SetNoteColor1 = nullptr;
}

void TMorv_SetNoteColor::Open() {
  SetVisible(true);
  FocusModal(this);
}

void TMorv_SetNoteColor::CloseWindow() {
  if (Morv_SetNoteColor1 == this) Morv_SetNoteColor1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_SetNoteColor::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!qel_GameSet) return;
  for (int32_t i = 0; i < kChatSettingChannels; ++i) {
    if (!Inside(x, y, Left + 110, Top + 72 + 20 * i, 96, 20)) continue;
    FSelected = i;
    if (!Morv_SelectColor1) {
      Morv_SelectColor1 = new TMorv_SelectColor();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_SelectColor1);
    }
    Morv_SelectColor1->OpenForChannel(static_cast<uint8_t>(i));
    return;
  }
  if (Inside(x, y, Left + 240, Top + 55, 32, 15))
    for (int32_t i = 0; i < kChatSettingChannels; ++i)
      ChannelColour(i) = kDefaultChannelColours[static_cast<size_t>(i)];
}

void TMorv_SetNoteColor::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  SettingText(Left + 45, Top + 25, 0xFFE0, 0, 256, 18, "设定频道字型颜色", true);
  const int32_t mx = MouseX(), my = MouseY();
  for (int32_t i = 0; i < kChatSettingChannels; ++i) {
    const int32_t colour = qel_GameSet ? ChannelColour(i) : 0xFFFF;
    const bool over = Inside(mx, my, Left + 110, Top + 72 + 20 * i, 96, 20);
    SettingText(Left + 110, Top + 72 + 20 * i, over ? 0 : colour, over ? colour : 0, 256, 18,
                kChannelNames[i]);
  }
  const bool over = Inside(mx, my, Left + 240, Top + 55, 32, 15);
  SettingText(Left + 240, Top + 55, over ? 0 : 0xFFFF, over ? 0xFFFF : 0, 32, 18, "重设");
}

void TMorv_SetNoteColor::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------- colour chooser

TMorv_SelectColor::TMorv_SelectColor() {
  SetBounds(150, 70, 577, 412);
  Picture = UiPicIndex("clr001");
  const int32_t tops[3] = {251, 275, 300};
  for (size_t i = 0; i < FEditors.size(); ++i) {
    auto* e = new Tqel_Editor(this);
    e->SetBounds(225, tops[i], 65, 18);
    e->SetMaxLength(2);
    e->SetNumericOnly(1);
    e->SetFontColor(0x001F);
    e->CaretPic = UiPicIndex("crt005");
    e->SetVisible(true);
    FEditors[i] = e;
  }
  FOkButton = SettingButton(new Tqel_Button(this), "clr002", 132, 332, 97, 30,
                            [this] { OkClick(); });
  FCancelButton = SettingButton(new Tqel_Button(this), "clr003", 347, 332, 97, 30,
                                [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(false);
}

TMorv_SelectColor::~TMorv_SelectColor() {
  if (Morv_SelectColor1 == this) Morv_SelectColor1 = nullptr;
}

void TMorv_SelectColor::OpenForChannel(uint8_t channel) {
  FChannel = channel < kChatSettingChannels ? channel : 0;
  FColour = qel_GameSet ? ChannelColour(FChannel) : 0;
  ShowComponents();
  SetVisible(true);
  FocusModal(this);
}

void TMorv_SelectColor::ShowComponents() {
  FRed = static_cast<uint8_t>(FColour >> 11);
  FGreen = static_cast<uint8_t>((FColour >> 5) & 63);
  FBlue = static_cast<uint8_t>(FColour & 31);
  const uint8_t values[3] = {FRed, FGreen, FBlue};
  for (size_t i = 0; i < FEditors.size(); ++i) FEditors[i]->SetText(std::to_string(values[i]));
}

void TMorv_SelectColor::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  bool onPicture = rx >= kAreaLeft && rx < kAreaRight && ry >= kAreaTop && ry < kAreaBottom;
  for (int32_t c = 0; c < 5 && !onPicture; ++c)
    for (int32_t r = 0; r < 6 && !onPicture; ++r)
      onPicture = Inside(rx, ry, 310 + 40 * c, 70 + 40 * r, 33, 33);
  if (onPicture && qel_CachePicDB) FColour = qel_CachePicDB->PixelAt(Picture, rx, ry);
  ShowComponents();
}

void TMorv_SelectColor::FollowEditors() {
  // An empty editor (or one emptied here) counts 0.
  const auto value = [](const Tqel_Editor& e) { return IsDigitString(e.Text) ? std::stoi(e.Text) : 0; };
  const uint8_t* shown[3] = {&FRed, &FGreen, &FBlue};
  for (size_t i = 0; i < FEditors.size(); ++i) {
    Tqel_Editor& e = *FEditors[i];
    if (value(e) >= kComponentLimit[i]) {
      e.SetText(std::string());
    } else if (e.Text != std::to_string(*shown[i])) {
      FRed = static_cast<uint8_t>(value(*FEditors[0]));
      FGreen = static_cast<uint8_t>(value(*FEditors[1]));
      FBlue = static_cast<uint8_t>(value(*FEditors[2]));
      FColour = static_cast<uint16_t>(FRed * 2048 + FGreen * 32 + FBlue);
    }
  }
}

void TMorv_SelectColor::OkClick() {
  if (qel_GameSet) ChannelColour(FChannel) = FColour;
  CloseWindow();
}

void TMorv_SelectColor::CloseWindow() {
  if (Morv_SelectColor1 == this) Morv_SelectColor1 = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (Morv_SetNoteColor1) FocusModal(Morv_SetNoteColor1);
}

void TMorv_SelectColor::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FollowEditors();
  if (qel_BackSurface) qel_BackSurface->FillRect(plat::Rect(Left + 72, Top + 255, Left + 150, Top + 309), FColour);
  SettingText(Left + 135, Top + 30, 0x0841, 0, 150, 15, kChannelNames[FChannel], true);
  SettingText(Left + 165, Top + 251, 0xF800, 0, 72, 15, "红0-31");
  SettingText(Left + 165, Top + 275, 0x0540, 0, 72, 15, "綠0-63");
  SettingText(Left + 165, Top + 300, 0x001F, 0, 72, 15, "藍0-31");
}

void TMorv_SelectColor::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------- hot keys

TMorv_ChannelHotKey::TMorv_ChannelHotKey() {
  SetBounds(290, 170, 238, 210);
  SetBorderWidth(8);
  Picture = UiPicIndex("add005");
  FOkButton = static_cast<Tqel_ModalButton*>(SettingButton(
      new Tqel_ModalButton(this), "yes001", 50, 165, 48, 20, [this] { OkClick(); }));
  FCancelButton = static_cast<Tqel_ModalButton*>(
      SettingButton(new Tqel_ModalButton(this), "yes002", 135, 165, 48, 20, [] {}));
  SetEnabled(true);
  SetVisible(false);
}

TMorv_ChannelHotKey::~TMorv_ChannelHotKey() {
  if (Morv_ChannelHotKey1 == this) Morv_ChannelHotKey1 = nullptr;
}

void TMorv_ChannelHotKey::Open() {
  for (int32_t i = 0; i < kChatSettingChannels; ++i)
    FFlags[static_cast<size_t>(i)] = qel_GameSet ? qel_GameSet->Option(kCycleOption + i) : 0;
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(FOkButton);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_ChannelHotKey::OkClick() {
  if (!qel_GameSet) return;
  for (int32_t i = 0; i < kChatSettingChannels; ++i)
    qel_GameSet->Option(kCycleOption + i) = FFlags[static_cast<size_t>(i)];
}

void TMorv_ChannelHotKey::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kChatSettingChannels; ++i) {
    if (!Inside(x, y, Left + 20 + 110 * (i % 2), Top + 50 + 20 * (i / 2), 96, 16)) continue;
    FFlags[static_cast<size_t>(i)] ^= 1;
    return;
  }
}

void TMorv_ChannelHotKey::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  SettingText(Left + 48, Top + 15, 0x001F, 0x07E0, 192, 18, "设定切换频道", true);
  const int32_t mx = MouseX(), my = MouseY();
  for (int32_t i = 0; i < kChatSettingChannels; ++i) {
    const int32_t x = Left + 20 + 110 * (i % 2), y = Top + 50 + 20 * (i / 2);
    const bool on = FFlags[static_cast<size_t>(i)] != 0;
    const bool over = Inside(mx, my, x, y, 96, 16);
    const std::string label = std::string(kSwitchNames[i]) + (on ? " 开" : " 关");
    SettingText(x, y, over ? 0x001F : on ? 0x0841 : 0xF800, over ? 0x07E0 : 0, 128, 18,
                label.c_str());
  }
}

void TMorv_ChannelHotKey::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------- openers

void OpenChannelColours() {
  if (!Morv_SetNoteColor1) {
    Morv_SetNoteColor1 = new TMorv_SetNoteColor();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_SetNoteColor1);
  }
  Morv_SetNoteColor1->Open();
}

void OpenChannelHotKeys() {
  if (!Morv_ChannelHotKey1) {
    Morv_ChannelHotKey1 = new TMorv_ChannelHotKey();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_ChannelHotKey1);
  }
  Morv_ChannelHotKey1->Open();
}

void FreeChatSettingWindows() {
  for (Tqel_Form* w : std::initializer_list<Tqel_Form*>{Morv_SelectColor1, Morv_SetNoteColor1,
                                                        Morv_ChannelHotKey1}) {
    if (!w) continue;
    FreeWindowNow(w, TCloseModal::Always);
  }
  Morv_SelectColor1 = nullptr;
  Morv_SetNoteColor1 = nullptr;
  Morv_ChannelHotKey1 = nullptr;
}
