#include "features/social/organisation/org_messages.h"

#include <cstdint>
#include <string>

#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

// Named, not anonymous: the unity build puts this file beside the sect
// messages, whose helpers have the same short names.
namespace orgmsg {

constexpr int32_t kLeaderPost = 1;
// A post of 5 takes the member out of the slots.
constexpr int32_t kLeavePost = 5;

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

Tqel_Player* Online(int32_t id) {
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  return at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
}

// The online player's name; false (and empty) when he is not listed.
bool NameOf(int32_t id, std::string& name) {
  const Tqel_Player* p = Online(id);
  name = p ? p->GetName() : std::string();
  return p != nullptr;
}

bool IsOwn(int32_t id) {
  return qel_Role1 && id == qel_Role1->FRoleId;
}

uint16_t OwnOrg() {
  return qel_Role1 ? qel_Role1->GetOrgId() : 0;
}

void SetOwnOrg(uint16_t orgId) {
  if (qel_Role1) qel_Role1->SetOrgId(orgId);
}

void SetPlayerOrg(int32_t id, uint16_t orgId) {
  if (Tqel_Player* p = Online(id)) p->FOrgId = orgId;
}

Tqel_Organization* OrgOf(uint16_t orgId) {
  const int at = qel_Orgs ? qel_Orgs->IndexOfOrg(static_cast<int16_t>(orgId)) : -1;
  return at >= 0 ? qel_Orgs->GetOrg(at) : nullptr;
}

// Keeps the first max bytes of text, never ending inside a double-byte
// character.
std::string CutTo(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  size_t n = 0;
  while (n < max) {
    const size_t step = static_cast<uint8_t>(text[n]) >= 0x80 ? 2 : 1;
    if (n + step > max) break;
    n += step;
  }
  return text.substr(0, n);
}

void HandleOrgRecommend(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t recommender = body.ReadInt32();
  const int32_t recommended = body.ReadInt32();
  if (!qel_Role1) return;
  if (IsOwn(recommender)) {
    qel_Role1->FRecommendDone = 0;
    TellPlayer(Gbk("推举成功"));
  } else if (IsOwn(recommended)) {
    ++qel_Role1->FRecommendValue;
    TellPlayer(Gbk("有人推举你，目前举荐值是") + std::to_string(qel_Role1->FRecommendValue));
  }
}

void HandleOrgFounded(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t founder = body.ReadInt32();
  const uint16_t orgId = body.ReadWord();
  const std::string name = body.ReadRest();
  if (IsOwn(founder)) {
    SetOwnOrg(orgId);
    if (qel_Role1) qel_Role1->FRecommendValue = 0;
  }
  SetPlayerOrg(founder, orgId);
  if (qel_Orgs) {
    qel_Orgs->AddOrg(static_cast<int16_t>(orgId));
    if (Tqel_Organization* org = OrgOf(orgId)) {
      org->FName.Assign(CutTo(name, 20));
      org->FMembers[0] = founder;
      org->FPosts[0] = kLeaderPost;
    }
  }
  std::string founderName;
  if (NameOf(founder, founderName)) TellPlayer(founderName + Gbk("创立") + name + Gbk("组织"));
}

void HandleOrgHandOver(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t oldLeader = body.ReadInt32();
  const int32_t newLeader = body.ReadInt32();
  const uint16_t orgId = body.ReadWord();
  Tqel_Organization* org = OrgOf(orgId);
  if (!org) return;
  for (int32_t& id : org->FMembers)
    if (id == newLeader) id = 0;
  org->FMembers[0] = newLeader;
  std::string oldName, newName;
  if (!NameOf(oldLeader, oldName) || !NameOf(newLeader, newName)) return;
  std::string head = CutTo(Gbk("「") + org->FName.Text(), 22);
  head = CutTo(head + Gbk("」"), 24);
  head = CutTo(head + Gbk("的"), 26);
  TellPlayer(head + oldName + Gbk("将帮主的位置让给") + newName);
}

void HandleOrgPost(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t member = body.ReadInt32();
  const uint8_t post = body.ReadByte();
  const uint16_t orgId = body.ReadWord();
  if (IsOwn(member)) SetOwnOrg(orgId);
  SetPlayerOrg(member, orgId);
  if (Tqel_Organization* org = OrgOf(orgId)) {
    bool held = false;
    for (int i = 0; i < Tqel_Organization::kMembers; ++i) {
      if (org->FMembers[i] != member) continue;
      held = true;
      if (post == kLeavePost)
        org->FMembers[i] = 0;
      else
        org->FPosts[i] = post;
    }
    for (int i = 0; !held && i < Tqel_Organization::kMembers; ++i) {
      if (org->FMembers[i] != 0) continue;
      org->FMembers[i] = member;
      org->FPosts[i] = post;
      held = true;
    }
  }
  if (orgId == 0 || orgId != OwnOrg()) return;
  std::string name;
  if (!NameOf(member, name)) name = qel_SceneCtrl ? qel_SceneCtrl->FExpelName : std::string();
  TellPlayer(name + Gbk("在帮里的位阶改变"));
}

void HandleOrgBalances(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint32_t own = body.ReadUInt32();
  const int64_t org = body.ReadInt64();
  if (qel_Role1) qel_Role1->FMoney = own;
  TellPlayer(Gbk("目前尚余：") + std::to_string(own) + " " + Gbk("组织尚余：") + std::to_string(org));
}

void HandleOrgTitle(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t giver = body.ReadInt32();
  const int32_t receiver = body.ReadInt32();
  const std::string title = body.ReadRest();
  std::string giverName, receiverName;
  if (NameOf(giver, giverName) && NameOf(receiver, receiverName))
    TellPlayer(giverName + Gbk("赠与") + receiverName + "'" + title + "'" + Gbk("封号"));
}

void HandleOrgJoinAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t player = body.ReadInt32();
  const uint8_t answer = body.ReadByte();
  const uint16_t orgId = body.ReadWord();
  std::string name;
  const bool listed = NameOf(player, name);
  if (answer == 0) {
    if (listed) TellPlayer(name + Gbk("拒绝加入组织"));
    return;
  }
  if (answer != 1) return;
  SetPlayerOrg(player, orgId);
  if (IsOwn(player)) SetOwnOrg(orgId);
  if (listed && orgId != 0 && orgId == OwnOrg()) TellPlayer(name + Gbk("同意加入组织"));
}

void HandleOrgExpel(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t expeller = body.ReadInt32();
  const int32_t expelled = body.ReadInt32();
  const Tqel_Player* by = Online(expeller);
  if (by && by->FOrgId != 0 && by->FOrgId == OwnOrg()) {
    std::string expelledName;
    if (NameOf(expelled, expelledName))
      TellPlayer(by->GetName() + Gbk("将") + expelledName + Gbk("逐出组织"));
    else if (IsOwn(expeller) && qel_SceneCtrl)
      TellPlayer(by->GetName() + Gbk("将") + qel_SceneCtrl->FExpelName + Gbk("逐出组织"));
  }
  SetPlayerOrg(expelled, 0);
  if (IsOwn(expelled)) SetOwnOrg(0);
}

void HandleOrgLeave(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  Tqel_Player* p = Online(id);
  if (!p) return;
  const uint16_t orgId = p->FOrgId;
  if (Tqel_Organization* org = OrgOf(orgId)) {
    for (int i = 0; i < Tqel_Organization::kMembers; ++i) {
      if (org->FMembers[i] != id) continue;
      org->FMembers[i] = 0;
      org->FPosts[i] = 0;
    }
  }
  if (orgId != 0 && orgId == OwnOrg()) TellPlayer(p->GetName() + Gbk("已经脱离组织"));
  p->FOrgId = 0;
  if (IsOwn(id)) SetOwnOrg(0);
}

void HandleOrgImpeached(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t oldLeader = body.ReadInt32();
  const int32_t successor = body.ReadInt32();
  const uint16_t orgId = body.ReadWord();
  if (Tqel_Organization* org = OrgOf(orgId)) {
    for (int i = 0; i < Tqel_Organization::kMembers; ++i) {
      if (org->FMembers[i] != successor) continue;
      org->FMembers[i] = 0;
      org->FPosts[i] = 0;
      break;
    }
    for (int i = 0; i < Tqel_Organization::kMembers; ++i) {
      if (org->FMembers[i] != oldLeader) continue;
      org->FMembers[i] = successor;
      org->FPosts[i] = kLeaderPost;
      break;
    }
  }
  std::string oldName, newName;
  if (NameOf(oldLeader, oldName) && NameOf(successor, newName))
    TellPlayer(oldName + Gbk("的帮主位置被罢免，由") + newName + Gbk("来继任"));
}

}  // namespace orgmsg

void RegisterOrgMessages(TClientRegistry& registry) {
  using namespace orgmsg;
  registry.AddRoute(78, &HandleOrgRecommend, "HandleOrgRecommend");
  registry.AddRoute(79, &HandleOrgFounded, "HandleOrgFounded");
  registry.AddRoute(80, &HandleOrgHandOver, "HandleOrgHandOver");
  registry.AddRoute(81, &HandleOrgPost, "HandleOrgPost");
  registry.AddRoute(82, &HandleOrgBalances, "HandleOrgBalances");
  registry.AddRoute(83, &HandleOrgTitle, "HandleOrgTitle");
  registry.AddRoute(85, &HandleOrgJoinAnswer, "HandleOrgJoinAnswer");
  registry.AddRoute(86, &HandleOrgExpel, "HandleOrgExpel");
  registry.AddRoute(87, &HandleOrgLeave, "HandleOrgLeave");
  registry.AddRoute(91, &HandleOrgImpeached, "HandleOrgImpeached");
}
