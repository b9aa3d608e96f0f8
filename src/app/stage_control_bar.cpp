#include "app/stage_control_bar.h"

#include <memory>

#include "app/qel_game.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat_channels.h"
#include "windows/control_bar_host.h"
#include "windows/control_form.h"
#include "world/world_services.h"

namespace {

// The map of the prison.
constexpr uint16_t kPrisonMap = 1802;
// Commands 1000..1006 choose the chat channels 0..6.
constexpr int32_t kFirstChannelCommand = 1000, kLastChannelCommand = 1006;

class TStageControlBarHost : public TControlBarHost {
 public:
  explicit TStageControlBarHost(Tqel_StageCtrl& stage) : FStage(stage) {}

  void SendWorldChat(const std::string& text) override { FStage.SendWorldChat(text); }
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
  void SendRaw(const std::string& body) override {
    if (qel_Commute) qel_Commute->Send(body);
  }
  void SendFriendChat(const std::string& text) override {
    if (qel_MsgSender) qel_MsgSender->SendFriendChat(std::string(), text);
  }
  bool HasForbiddenWord(const std::string& text) const override {
    return FStage.HasForbiddenWord(text);
  }
  // SEAM: the server's mute messages set the two permissions; until they
  // come every player may chat.
  bool GameMaster() const override { return qel_GMMode; }
  bool CrossServerLink() const override { return qel_Commute && qel_Commute->FCrossLink; }
  TBarSettings Settings() override {
    TBarSettings s;
    if (!qel_GameSet) return s;
    s.CommandPages = qel_GameSet->FCommands;
    s.CommandPage = &qel_GameSet->FCommandPage;
    s.ShortcutPages = qel_GameSet->FSavedShortcuts;
    s.ShortcutPage = &qel_GameSet->FShortcutPage;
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
  void ExecuteCommand(int32_t id) override {
    // SEAM: the other commands run through the command panel when it comes.
    if (id >= kFirstChannelCommand && id <= kLastChannelCommand && qel_ControlForm)
      qel_ControlForm->SelectChannel(id - kFirstChannelCommand);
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

void BuildStageControlBar(Tqel_StageCtrl& stage) {
  FreeStageControlBar();
  StageHost() = std::make_unique<TStageControlBarHost>(stage);
  BuildControlBar();
  BuildChannelPop();
}

void FreeStageControlBar() {
  FreeChannelPop();
  FreeControlBar();
  StageHost().reset();
}

bool Tqel_StageCtrl::HotKey(uint16_t& key, TShiftState shift) {
  if (FStage != kStageGame || !qel_ControlForm) return false;
  // A modal window and a running mini-game take the keys first.
  if (qel_MenuHandler && qel_MenuHandler->Modal) return false;
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindGame) return false;
  return qel_ControlForm->KeyDownMap(key, shift);
}
