#include "app/stage_control_bar.h"

#include <memory>

#include "app/chat_permissions.h"
#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/panels/back_music_form.h"
#include "windows/panels/jpg_anim.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/lists/event_lists.h"
#include "windows/lists/message_lists.h"
#include "windows/hud/tag_button.h"
#include "windows/chat/talker_pop.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// The map of the prison.
constexpr uint16_t kPrisonMap = 1802;

class TStageControlBarHost : public TControlBarHost {
 public:
  explicit TStageControlBarHost(Tqel_StageCtrl& stage) : FStage(stage) {}

  void SendWorldChat(const std::string& text) override { FStage.SendWorldChat(text); }
  bool ChatPermission() const override { return ChatPermissions().Chat != 0; }
  bool PublicPermission() const override { return ChatPermissions().Public != 0; }
  void SendImmortalChat(const std::string& text) override { FStage.SendImmortalChat(text); }
  void SendSectChat(const std::string& text) override { FStage.SendSectChat(text); }
  void SendOrgChat(const std::string& text) override { FStage.SendOrgChat(text); }
  void SendTeamChat(const std::string& text) override { FStage.SendTeamChat(text); }
  void SendGuestChat(const std::string& text) override { FStage.SendGuestChat(text); }
  void SendWhisper(uint32_t roleId, const std::string& text) override {
    FStage.SendWhisper(roleId, text);
  }
  void SendNearbyChat(uint8_t count, const uint32_t* ids, const std::string& text) override {
    FStage.SendNearbyChat(count, ids, text);
  }
  void SendCartChat(const std::string& payload) override { FStage.SendCartChat(payload); }
  void SendRaw(const std::string& body) override {
    if (qel_Commute) qel_Commute->Send(body);
  }
  void SendFriendChat(const std::string& text) override {
    if (qel_MsgSender) qel_MsgSender->SendFriendChat(std::string(), text);
  }
  bool HasForbiddenWord(const std::string& text) const override {
    return FStage.HasForbiddenWord(text);
  }
  bool GameMaster() const override { return qel_GMMode; }
  bool IsSpecialBattleMap() const override { return FStage.IsSpecialBattleMap(); }
  bool CrossServerLink() const override { return qel_Commute && qel_Commute->FCrossServer; }
  TBarSettings Settings() override {
    TBarSettings s;
    if (!qel_GameSet) return s;
    s.CommandPages = qel_GameSet->FCommands;
    s.CommandPage = &qel_GameSet->FCommandPage;
    s.WorldLine = &qel_GameSet->FChatBarText;
    s.WorldRepeat = &qel_GameSet->FChatBarCounter;
    return s;
  }
  uint8_t ReceiveSwitch(int n) const override {
    return qel_GameSet ? qel_GameSet->ReceiveSwitch(n) : 1;
  }
  void StoreReceiveSwitch(int n, uint8_t on) override {
    if (qel_GameSet) qel_GameSet->ReceiveSwitch(n) = on;
  }
  bool HasTalkFriend() const override {
    if (!qel_GameSet) return false;
    static const std::string mark = plat::Utf8ToGbk("“");
    for (const std::string& m : qel_GameSet->FFriendMarks)
      if (m == mark) return true;
    return false;
  }
  bool OnPrisonMap() const override { return qel_SceneCtrl && qel_SceneCtrl->FMapNo == kPrisonMap; }
  int32_t CommandPicture(int32_t group, int32_t index) const override {
    return qel_CommandForm ? qel_CommandForm->PictureOfSlot(group, index) : -1;
  }
  std::string CommandName(int32_t id) const override {
    int32_t group = 0, index = 0;
    CommandGroupOf(id, group, index);
    return Tqel_CommandForm::HintOfSlot(group, index);
  }
  void OpenWhisperNameDialog() override {
    if (qel_SelectTalkerForm) qel_SelectTalkerForm->ResetInput();
  }
  void ExecuteCommand(int32_t id) override {
    if (qel_CommandForm) qel_CommandForm->ExecuteCommand(id);
  }

 private:
  Tqel_StageCtrl& FStage;
  ServiceSlot<TControlBarHost> FSlot{qel_ControlBarHost, this};
};

std::unique_ptr<TStageControlBarHost>& StageHost() {
  static std::unique_ptr<TStageControlBarHost> host;
  return host;
}

}  // namespace

bool Tqel_StageCtrl::IsSpecialBattleMap(uint16_t map) const {
  if (map == 0) map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  const bool special = map == 1050 || map == 1051 || map == 1052 || map == 1069;
  return special && qel_Role1 && qel_Role1->FInBattle != 0;
}

// What the command panel asks of the stage: the options store's bytes.
void InstallCommandPanelHooks() {
  CommandWindows().OptionByte = [](int n) -> uint8_t {
    return qel_GameSet ? qel_GameSet->Option(n) : 0;
  };
  // Some places refuse teaming, trading and the like; the scene knows which.
  CommandWindows().RefuseActionHere = [](int kind) {
    return qel_SceneCtrl && qel_SceneCtrl->RefuseActionHere(kind);
  };
  // The local lists of the list dialog: the death notices and the
  // play-time queries, and the menus the list builder fills.
  CommandWindows().FillChoiceListByMessage = [](uint8_t code, uint8_t sub) {
    if (code == 255 && sub == 100)
      ShowDeathNoticeMenu();
    else if (code == 255 && sub == 138)
      ShowPlayTimeMenu();
    else if (code == 255 && sub == 101)
      ShowOnlineFriends(qel_GameSet ? qel_GameSet->FFriendNames : std::vector<std::string>{});
    else
      FillChoiceListByMessage(code, sub, {});
  };
  CommandWindows().OpenMusicChooser = [] { OpenBackMusicForm(); };
}

void BuildStageControlBar(Tqel_StageCtrl& stage) {
  FreeStageControlBar();
  StageHost() = std::make_unique<TStageControlBarHost>(stage);
  // The panel first: the bar's command buttons take their pictures from it.
  InstallCommandPanelHooks();
  BuildCommandForm();
  BuildControlBar();
  BuildChannelPop();
}

void FreeStageControlBar() {
  FreeCommandForm();
  CommandWindows().OptionByte = nullptr;
  CommandWindows().RefuseActionHere = nullptr;
  CommandWindows().FillChoiceListByMessage = nullptr;
  CommandWindows().OpenMusicChooser = nullptr;
  FreeBackMusicForm();
  FreeJPGAnim();
  FreeChannelPop();
  FreeControlBar();
  StageHost().reset();
}
