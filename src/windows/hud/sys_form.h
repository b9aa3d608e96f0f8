#pragma once
// The system menu of the game stage: ten picture buttons that show the
// online time, open the password, guide, channel and special-settings
// windows, switch music, sound effects and the on-screen chat, clear the
// chat log and quit the game. Every button hides the menu before its action
// runs (each is a close-on-press button whose action fires once the pressed
// frame has shown).
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;
class Tqel_DoCloseButton;

// What the menu changes of the game stage: the three switches of the game
// options and the player's quit. The game stage installs its answers;
// without them every switch reads off and quitting does nothing.
class TSysMenuHost {
 public:
  virtual ~TSysMenuHost() = default;
  virtual bool MusicOn() const { return false; }
  virtual void SetMusic(bool /*on*/) {}
  virtual bool EffectsOn() const { return false; }
  virtual void SetEffects(bool /*on*/) {}
  virtual bool ScreenChatOn() const { return false; }
  virtual void SetScreenChat(bool /*on*/) {}
  // The player's quit: marked as the player's (the closed link then ends
  // the game without a reconnect), the logout request sent, the link closed
  // and the main window closed through the normal shutdown.
  virtual void QuitByPlayer() {}
};
extern TSysMenuHost* qel_SysMenuHost;

class Tqel_SysForm : public Tqel_Form {
 public:
  static constexpr int32_t kButtonCount = 10;

  Tqel_SysForm();
  ~Tqel_SysForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The ten actions by tag (0..9); each ends with CancelBattleCommand.
  void RunAction(int32_t tag);
  void ShowOnlineTime();
  void OpenChangePassword();
  void OpenGuide();
  void ToggleMusic();
  void OpenChannelForm();
  void ToggleSoundEffects();
  void ClearChat();
  void OpenSpecialForm();
  void ToggleScreenChat();
  void AskQuit();
  // The quit question's answer.
  void QuitConfirmed(bool ok, int32_t tag);
  // A battle's pending command is cancelled (also the close button's press).
  void CancelBattleCommand();

  int32_t FBackPicture = -1;
  std::array<Tqel_DoCloseButton*, kButtonCount> FButtons{};
  Tqel_CloseButton* FCloseButton = nullptr;
};

// The online-time text of a counter in units of 75 seconds (GBK):
// "累计上线时间：" hours "小时" minutes "分".
std::string OnlineTimeText(int32_t counter);

// The menu of the game stage, nil outside it.
extern Tqel_SysForm* qel_SysForm1;

// Made hidden and registered when the game stage starts; freed when it ends
// with the windows it opened on first use.
void BuildSysForm();
void FreeSysForm();
