#include "app/stage_sys_menu.h"

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "net/qel_commute.h"
#include "windows/hud/sys_form.h"

namespace {

// The option byte of the on-screen chat switch.
constexpr int kScreenChatOption = 64;

class TStageSysMenu : public TSysMenuHost {
 public:
  bool MusicOn() const override { return qel_GameSet && qel_GameSet->Option(4) != 0; }
  void SetMusic(bool on) override {
    if (qel_GameSet) qel_GameSet->SetMusic(on ? 1 : 0);
  }
  bool EffectsOn() const override { return qel_GameSet && qel_GameSet->Option(5) != 0; }
  void SetEffects(bool on) override {
    if (qel_GameSet) qel_GameSet->SetEffects(on ? 1 : 0);
  }
  bool ScreenChatOn() const override {
    return qel_GameSet && qel_GameSet->Option(kScreenChatOption) != 0;
  }
  void SetScreenChat(bool on) override {
    if (qel_GameSet) qel_GameSet->Option(kScreenChatOption) = on ? 1 : 0;
  }
  void QuitByPlayer() override {
    Tqel_StageCtrl* stage = qel_StageCtrl;
    if (!stage) return;
    // The closed link then ends the game without a reconnect attempt.
    stage->FLogout = true;
    stage->SendLogoutRequest();
    // The logout request waits in the link's queue behind its rate limit;
    // it goes into the send buffer now, which the link's close still sends.
    if (qel_Commute) qel_Commute->TakeAllQueued();
    // Closing the link, scrubbing the login and closing the main window.
    stage->QuitGame();
  }
};

}  // namespace

void InstallStageSysMenu() {
  static TStageSysMenu menu;
  qel_SysMenuHost = &menu;
}
