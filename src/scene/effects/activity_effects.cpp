// The effects that start an activity with the server: an event fight, an
// NPC shop, martial-arts study at a teacher and the party dice game. A fight,
// a shop and the dice game keep the queue's head until their end drops it;
// study finishes at once once its window is open.
#include "foundation/tables/npc_table.h"
#include "platform/codepage.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "scene/effects/effect_guards.h"
#include "scene/effects/effect_host.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kBookTeacherKind = 39032;
constexpr int32_t kReadingArtId = 55555;
constexpr int kComaCounter = 9;
constexpr int32_t kDisbandWar = 46099;

// The sect tournament fight of each sect.
struct SectWar {
  uint16_t Sect;
  int32_t War;
};
constexpr SectWar kSectWars[] = {{10, 24029}, {11, 11415}, {21, 11415}, {22, 11415}, {12, 55207},
                                 {15, 22021}, {19, 21101}, {23, 23104}, {25, 46046}, {26, 52041},
                                 {32, 32019}, {33, 33101}, {36, 36009}};

bool RegistrationClosed() {
  return !qel_Factions || !qel_Factions->FRegistrationOpen;
}

const Tqel_Player* OwnPlayerRecord() {
  if (!qel_Players || !qel_Role1) return nullptr;
  const int i = qel_Players->IndexOfPlayer(qel_Role1->FRoleId);
  return i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
}

}  // namespace

bool Tqel_SceneCtrl::IsOwnSectBattleClosed(int32_t war) const {
  if (!RegistrationClosed() || !qel_Role1) return false;
  const uint16_t sect = qel_Role1->GetFactionId();
  for (const SectWar& s : kSectWars)
    if (s.Sect == sect && s.War == war) return true;
  return false;
}

bool Tqel_SceneCtrl::IsSectTourneyNpcClosed(int32_t playerKind, const std::string& name) const {
  if (!RegistrationClosed()) return false;
  return (playerKind == 21 && name == plat::Utf8ToGbk("门派比武")) ||
         (playerKind == 22 && name == plat::Utf8ToGbk("明教门派比武报名"));
}

void Tqel_SceneCtrl::RunFightEffect(const TPelk_Effect& head, TPelk_Object* object) {
  if (effects::OwnIsStaff(true) || effects::OwnIsMerchant()) return DropCurrentEffect();
  const Tqel_Player* player = OwnPlayerRecord();
  if (IsOwnSectBattleClosed(head.FWar.FWarA) ||
      IsSectTourneyNpcClosed(player ? player->FFigureKind : -1,
                             object ? object->FName : std::string())) {
    PostNoticeUtf8("目前非报名时间");
    return DropCurrentEffect();
  }
  if (effects::OwnIsPartyLeader() && head.FWar.FWarA == kDisbandWar) {
    PostNoticeUtf8("请解散队伍");
    return DropCurrentEffect();
  }
  if (effects::OwnIsPartyMember()) return DropCurrentEffect();
  if (qel_MsgSender)
    qel_MsgSender->SendCode111(static_cast<uint16_t>(head.FFromEvent),
                               static_cast<uint16_t>(head.FIndex));
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
  FBattlePending = true;
  FBattleRequestTime = qel_NowTime;
  // The head waits for the end of the fight, which drops it by its token.
  FHeadToken = ++FLastToken;
  FFightToken = FHeadToken;
  TPelk_Object* trigger = Pelk_Event ? Pelk_Event->FTrigger : nullptr;
  StartEventBattle(head.FIndex, trigger && trigger->FSlot >= 0 ? trigger->FSlot : 0);
}

void Tqel_SceneCtrl::EndFightEffect() {
  const uint32_t token = FFightToken;
  FFightToken = 0;
  if (token != 0 && token == FHeadToken && FEffectBusy) DropWaitingEffect(token);
}

void Tqel_SceneCtrl::RunShopEffect(const TPelk_Effect& head) {
  if (effects::OwnIsStaff()) return DropCurrentEffect();
  FHeadToken = ++FLastToken;
  EffectHost().NewStore(FHeadToken, head.FValueA);
  if (qel_MsgSender) qel_MsgSender->SendOpenStore(static_cast<uint16_t>(head.FValueA));
}

void Tqel_SceneCtrl::RunStudyEffect(TPelk_Object* object) {
  if (effects::OwnIsStaff() || effects::OwnIsMerchant()) return DropCurrentEffect();
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
  if (qel_Role1 && qel_Role1->FStatus[kComaCounter] != 0) {
    PostNoticeUtf8("昏迷中......");
    return DropCurrentEffect();
  }
  if (EffectHost().StudyWindowOpen() || effects::OwnInParty()) return DropCurrentEffect();
  if (object) {
    const auto kind = static_cast<uint16_t>(object->FId);
    std::vector<TStudyEntry> entries;
    if (kind == kBookTeacherKind) {
      entries.push_back({plat::Utf8ToGbk("读书识字"), kReadingArtId, 100});
    } else if (const NpcRecord* npc = FindNpc(kind)) {
      for (size_t slot = 3; slot <= 15; ++slot) {
        const NpcArt& art = npc->Arts[slot];
        if (art.ArtId == 0) continue;
        entries.push_back({EffectHost().SkillName(art.ArtId), art.ArtId, art.Level});
      }
    }
    const std::string master =
        qel_Role1 && qel_Role1->FMasterId != 0 ? qel_Role1->FMasterName.Text() : std::string();
    EffectHost().OpenStudy(kind, master, entries);
    if (qel_MsgSender) qel_MsgSender->SendPlayerOption(5, 2);
  }
  DropCurrentEffect();
}

void Tqel_SceneCtrl::RunDiceEffect() {
  if (effects::OwnIsStaff()) return DropCurrentEffect();
  // The dice game handler drops the head when the game ends.
  FHeadToken = ++FLastToken;
  if (qel_MsgSender) qel_MsgSender->SendDiceGameRequest(1);
}
