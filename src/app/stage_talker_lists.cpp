#include "app/stage_talker_lists.h"

#include <string>

#include "app/shell/game_set.h"
#include "app/shell/per_character_files.h"
#include "app/stage_ctrl.h"
#include "platform/codepage.h"
#include "windows/dialogs/note_pop.h"
#include "world/lists/player_list.h"
#include "world/world_services.h"

namespace {

const Tqel_Player* OnlinePlayer(int32_t id) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id)) : nullptr;
}

class TStageTalkerLists : public TTalkerListHost {
 public:
  void AddSpeakerToIgnoreList(int32_t speakerId) override {
    if (!qel_GameSet || !qel_StageCtrl) return;
    const Tqel_Player* p = OnlinePlayer(speakerId);
    bool incomplete = false;
    const charfiles::TTalkerAdd result =
        charfiles::AddIgnoredTalker(*qel_GameSet, qel_StageCtrl->FOwnRoleId, speakerId,
                                    p ? p->GetName() : std::string(), p != nullptr, &incomplete);
    if (incomplete) PostNoticeUtf8("读档不完整");
    if (result == charfiles::TTalkerAdd::AlreadyListed) PostNoticeUtf8("已经设定过");
  }
  void AddSpeakerToFriendList(int32_t speakerId) override {
    if (!qel_GameSet || !qel_StageCtrl) return;
    const Tqel_Player* p = OnlinePlayer(speakerId);
    const charfiles::TTalkerAdd result =
        charfiles::AddFriendTalker(*qel_GameSet, qel_StageCtrl->FOwnRoleId, speakerId,
                                   p ? p->GetName() : std::string(), p != nullptr);
    if (result == charfiles::TTalkerAdd::AlreadyListed) PostNoticeUtf8("已经设定过");
  }
  bool IsFriendName(const std::string& name) const override {
    if (!qel_GameSet) return false;
    for (const std::string& known : qel_GameSet->FFriendNames)
      if (known == name) return true;
    return false;
  }
};

}  // namespace

void InstallStageTalkerLists() {
  static TStageTalkerLists lists;
  qel_TalkerListHost = &lists;
}
