#include "features/social/organisation/org_recommend_ranking.h"

#include <cstdio>
#include <string>

#include "battle/battle_messages.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kRecommendFamily = 169;
constexpr uint8_t kSubRecommendFixed = 149, kSubRecommendRead = 215;
constexpr uint8_t kRecommendBattleValues = 0, kRecommendRanking = 1, kRecommendVote = 2,
                  kRecommendEntry = 3, kRecommendBattleEnd = 4;
constexpr int kRecommendedOrgs = 3;
constexpr uint8_t kRecommendPlainList = 1;

std::string RecommendGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string RecommendPadded(const std::string& text, int width) {
  char out[64];
  std::snprintf(out, sizeof out, "%-*s", width, text.c_str());
  return out;
}

std::string RecommendLine(const std::string& place, const std::string& value,
                          const std::string& name) {
  return "   " + RecommendPadded(place, 10) + RecommendPadded(value, 8) + name;
}

std::string RecommendOrgName(uint16_t id) {
  const std::string name = id != 0 && qel_Orgs ? qel_Orgs->OrgName(id) : std::string();
  return name.empty() ? "-" : name;
}

// The window's frame, texts and the empty line after the header.
TMorv_Form* StartRecommendList() {
  if (!qel_MorvForm) return nullptr;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 150, 217, 353);
  f.FPicName = "amuse21";
  f.FTitle = RecommendGbk("天下第一帮 - 举荐值排名");
  f.FHeader1 = RecommendGbk("   名次      举荐值  组织名称");
  f.AddLine(std::string());
  return &f;
}

void EndRecommendList(TMorv_Form& f, int32_t ownValue) {
  const uint16_t own = qel_Role1 ? qel_Role1->GetOrgId() : 0;
  f.AddLine(
      RecommendLine(RecommendGbk("所属组织"), std::to_string(ownValue), RecommendOrgName(own)));
  f.ShowForm(kRecommendPlainList);
}

// 149: the own value first, then three places with their names.
void FixedRecommendRanking(TNetMsgReader& body) {
  const int32_t ownValue = body.ReadInt32();
  struct Row {
    uint8_t place;
    int32_t value;
    std::string name;
  } rows[kRecommendedOrgs];
  for (Row& r : rows) {
    r.place = body.ReadByte();
    r.value = body.ReadInt32();
    r.name = body.ReadString8();
    if (r.name.empty()) r.name = "-";
  }
  TMorv_Form* f = StartRecommendList();
  if (!f) return;
  for (const Row& r : rows)
    f->AddLine(RecommendLine(std::to_string(r.place), std::to_string(r.value), r.name));
  EndRecommendList(*f, ownValue);
}

// 215 kind 1: three organisation ids with their values, then the own value.
void ReadRecommendRanking(TNetMsgReader& body) {
  int32_t ids[kRecommendedOrgs], values[kRecommendedOrgs];
  for (int i = 0; i < kRecommendedOrgs; ++i) {
    ids[i] = body.ReadInt32();
    values[i] = body.ReadInt32();
  }
  const int32_t ownValue = body.ReadInt32();
  TMorv_Form* f = StartRecommendList();
  if (!f) return;
  for (int i = 0; i < kRecommendedOrgs; ++i)
    f->AddLine(RecommendLine(
        std::to_string(i + 1), std::to_string(values[i]),
        RecommendOrgName(ids[i] > 0 && ids[i] <= 0xFFFF ? static_cast<uint16_t>(ids[i]) : 0)));
  EndRecommendList(*f, ownValue);
}

template <size_t N>
void RecommendTableNotice(uint8_t result, const char* const (&texts)[N]) {
  if (result < N) TellPlayer(RecommendGbk(texts[result]));
}

}  // namespace

void HandleOrgRecommendRanking(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint8_t kind = body.AtEnd() ? 0 : body.ReadByte();
  // Kind 0 (also a body without its kind) carries the event battle
  // controller's three values; a body short of them changes nothing.
  if (kind == kRecommendBattleValues) {
    if (body.Remaining() >= 12) EventBattleValues(body);
    return;
  }
  if (kind == kRecommendRanking)
    return sub == kSubRecommendFixed ? FixedRecommendRanking(body) : ReadRecommendRanking(body);
  if (sub != kSubRecommendRead) return;
  if (kind == kRecommendVote) {
    const uint8_t result = body.ReadByte();
    if (result == 0) TellPlayer(RecommendGbk("没有组织不能使用"));
    if (result == 1)
      TellPlayer(RecommendGbk("使用成功，当前组织举荐值为：") +
                      std::to_string(body.ReadByte()));
    if (result == 2) TellPlayer(RecommendGbk("不是投票时间"));
  } else if (kind == kRecommendEntry) {
    static const char* const kTexts[] = {"不是排名前三的组织",
                                         "天下第一帮活动尚未开启",
                                         "天下第一帮开始时间未到",
                                         "实战经验不足",
                                         "金钱不足",
                                         "不能组队",
                                         "没有组织",
                                         "不能参加战斗",
                                         "没有帮派参与，活动结束",
                                         "参战时间已过",
                                         "参战失败！"};
    RecommendTableNotice(body.ReadByte(), kTexts);
  } else if (kind == kRecommendBattleEnd) {
    static const char* const kTexts[] = {"战斗还有10分钟结束", "战斗还有5分钟结束",
                                         "战斗结束，接下来发送获胜组织的奖励"};
    RecommendTableNotice(body.ReadByte(), kTexts);
  }
}

void RegisterOrgRecommendRanking(TClientRegistry& registry) {
  registry.AddSubRoute(kRecommendFamily, kSubRecommendFixed, &HandleOrgRecommendRanking,
                       "HandleOrgRecommendRanking");
  registry.AddSubRoute(kRecommendFamily, kSubRecommendRead, &HandleOrgRecommendRanking,
                       "HandleOrgRecommendRanking");
}
