#include "windows/hud/sys_form.h"

#include <memory>

#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/panels/guide_forms.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_targets.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/panels/special_form.h"
#include "windows/dialogs/stage_form_life.h"
#include "windows/hud/info_form_parts.h"
#include "world/world_services.h"

TSysMenuHost* qel_SysMenuHost = nullptr;
Tqel_SysForm* qel_SysForm1 = nullptr;

namespace {

constexpr int32_t kSysLeft = 150, kSysTop = 30, kSysWidth = 523, kSysHeight = 458;
constexpr int32_t kQuitTag = 0;

// Pictures of the ten buttons by tag: with the simplified script, other.
constexpr const char* kButtonPictures[Tqel_SysForm::kButtonCount][2] = {
    {"add031s", "sys002"}, {"add037s", "sys008"}, {"add033s", "sys004"}, {"add039s", "sys010"},
    {"add035s", "sys006"}, {"add036s", "sys007"}, {"add032s", "sys003"}, {"add040s", "sys011"},
    {"add034s", "sys005"}, {"add038s", "sys009"},
};

TSysMenuHost& MenuHost() {
  static TSysMenuHost neutral;
  return qel_SysMenuHost ? *qel_SysMenuHost : neutral;
}

std::unique_ptr<Tqel_SysForm>& StageMenuForm() {
  static std::unique_ptr<Tqel_SysForm> form;
  return form;
}

// The channel settings dialog, made on the menu's first use of it.
std::unique_ptr<Tqel_ChannelForm>& MenuChannelForm() {
  static std::unique_ptr<Tqel_ChannelForm> form;
  return form;
}
Tqel_ChannelForm* qel_MenuChannelForm = nullptr;

}  // namespace

std::string OnlineTimeText(int32_t counter) {
  const uint64_t seconds = uint64_t{static_cast<uint32_t>(counter)} * 75;
  return plat::Utf8ToGbk("累计上线时间：") + std::to_string(seconds / 3600) +
         plat::Utf8ToGbk("小时") + std::to_string(seconds % 3600 / 60) + plat::Utf8ToGbk("分");
}

Tqel_SysForm::Tqel_SysForm() {
  SetBounds(kSysLeft, kSysTop, kSysWidth, kSysHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Enabled = true;
  FBackPicture = UiPicIndex("sys001");
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t t = 0; t < kButtonCount; ++t) {
    auto* b = new Tqel_DoCloseButton(this);
    b->SetBounds(t % 2 == 0 ? 100 : 282, 103 + 57 * (t / 2), 140, 30);
    b->Picture = UiPicIndex(kButtonPictures[t][simplified ? 0 : 1]);
    b->ClickTag = t;
    b->Tag = t;
    b->Enabled = true;
    b->SetVisible(true);
    b->OnPress = [this, t] { RunAction(t); };
    FButtons[static_cast<size_t>(t)] = b;
  }
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(432, 70, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CancelBattleCommand(); };
  SetVisible(false);
}

Tqel_SysForm::~Tqel_SysForm() {
  if (qel_SysForm1 == this) qel_SysForm1 = nullptr;
}

void Tqel_SysForm::Paint() {
  DrawUiPic(FBackPicture, Left, Top, true);
}

void Tqel_SysForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The whole rectangle is the menu's, so clicks between its buttons do
  // not reach the map below.
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_SysForm::RunAction(int32_t tag) {
  switch (tag) {
    case 0:
      ShowOnlineTime();
      break;
    case 1:
      OpenChangePassword();
      break;
    case 2:
      OpenGuide();
      break;
    case 3:
      ToggleMusic();
      break;
    case 4:
      OpenChannelForm();
      break;
    case 5:
      ToggleSoundEffects();
      break;
    case 6:
      ClearChat();
      break;
    case 7:
      OpenSpecialForm();
      break;
    case 8:
      ToggleScreenChat();
      break;
    case 9:
      AskQuit();
      break;
    default:
      return;
  }
  CancelBattleCommand();
}

void Tqel_SysForm::ShowOnlineTime() {
  const int32_t counter = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
  SharedMessageForm().ShowText(OnlineTimeText(counter));
}

void Tqel_SysForm::OpenChangePassword() {
  // The password window refuses in the prison itself.
  OpenChgPasswdForm();
}

void Tqel_SysForm::OpenGuide() {
  OpenGuideWindow();
}

void Tqel_SysForm::ToggleMusic() {
  const bool on = !MenuHost().MusicOn();
  MenuHost().SetMusic(on);
  TellPlayerUtf8(on ? "音乐打开" : "音乐关闭");
}

void Tqel_SysForm::OpenChannelForm() {
  if (!MenuChannelForm()) BuildStageForm(MenuChannelForm(), qel_MenuChannelForm);
  MenuChannelForm()->Open();
}

void Tqel_SysForm::ToggleSoundEffects() {
  const bool on = !MenuHost().EffectsOn();
  MenuHost().SetEffects(on);
  TellPlayerUtf8(on ? "音效打开" : "音效关闭");
}

void Tqel_SysForm::ClearChat() {
  if (qel_NoteForm) qel_NoteForm->ClearHistory();
  TellPlayerUtf8("荧幕对话清除");
}

void Tqel_SysForm::OpenSpecialForm() {
  ::OpenSpecialForm();
}

void Tqel_SysForm::ToggleScreenChat() {
  const bool on = !MenuHost().ScreenChatOn();
  MenuHost().SetScreenChat(on);
  TellPlayerUtf8(on ? "荧幕对话打开" : "荧幕对话关闭");
  if (qel_NoteForm) {
    qel_NoteForm->FShowBackground = on;
    qel_NoteForm->FShowHistory = on;
  }
}

void Tqel_SysForm::AskQuit() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(kQuitTag, plat::Utf8ToGbk("确定要离开游戏？"),
                        [this](bool ok, int32_t tag) { QuitConfirmed(ok, tag); });
}

void Tqel_SysForm::QuitConfirmed(bool ok, int32_t) {
  if (ok) MenuHost().QuitByPlayer();
}

void Tqel_SysForm::CancelBattleCommand() {
  CancelBattleCommandOfHud();
}

void BuildSysForm() {
  BuildStageForm(StageMenuForm(), qel_SysForm1);
}

void FreeSysForm() {
  FreeSpecialForm();
  FreeStageForm(MenuChannelForm(), qel_MenuChannelForm);
  FreeStageForm(StageMenuForm(), qel_SysForm1);
}
