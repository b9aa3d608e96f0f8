#include "features/social/competition/competition_results.h"

#include <cmath>
#include <string>

#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_controls.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kResultFamily = 169;
constexpr uint8_t kCompSubSignUp = 3, kCompSubCancel = 4, kCompSubTeamSignUp = 12,
                  kCompSubTeamDeleted = 13;
constexpr uint8_t kCompSubReward = 44, kCompSubSkillRefused = 52, kCompSubDropAll = 56,
                  kCompSubUnequip = 120, kCompSubTimeLeft = 206;
// The list prompts an event fills, and the prompt kind each stands for.
constexpr uint8_t kCompListPrompts[][2] = {{97, 1}, {114, 15}, {153, 19}, {154, 46}};
// The worn slot an event takes off.
constexpr int kCompUnequipSlot = 6;
// The server counts an item's time left in units of 5.1 seconds.
constexpr double kCompSecondsPerUnit = 5.1;

std::string ResultGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A result byte's text from a table starting at `first`; values outside
// it show nothing.
template <size_t N>
void CompTableNotice(uint8_t result, uint8_t first, const char* const (&texts)[N]) {
  if (result < first || result - first >= static_cast<int>(N)) return;
  TellPlayer(ResultGbk(texts[result - first]));
}

void CompRewardReport(TNetMsgReader& body) {
  const int32_t money = body.ReadInt32();
  const int32_t bank = body.ReadInt32();
  if (money < 0 || bank < 0) return;
  TellPlayer(ResultGbk("获得奖励金: ") + std::to_string(money));
  if (bank != 0) TellPlayer(ResultGbk("钱庄获得奖励金: ") + std::to_string(bank));
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord();
    const uint8_t count = body.ReadByte();
    TellPlayer(ResultGbk("获得: ") + GetItemRecord(code).Name.Text() + "X" +
                 std::to_string(count) + ResultGbk("个"));
  }
}

void CompSkillRefused(uint8_t skill) {
  static const char* const kSkills[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                        "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
  if (skill >= std::size(kSkills)) return;
  TellPlayer(
      ResultGbk("『") + ResultGbk(kSkills[skill]) + ResultGbk("』技能师,条件或所携物品不符"), 2);
}

}  // namespace

void HandleCompetitionResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kCompSubSignUp: {
      body.ReadByte();  // not read by the client
      static const char* const kTexts[] = {"您的实战不满足要求, 报名失败", "目前未办比赛或报名结束",
                                           "报名成功", "参赛名额已满", "已经报名过"};
      return CompTableNotice(body.ReadByte(), 0, kTexts);
    }
    case kCompSubCancel: {
      body.ReadByte();
      static const char* const kTexts[] = {"目前未办比赛或报名结束", "取消报名成功",
                                           "你未参加比赛"};
      return CompTableNotice(body.ReadByte(), 1, kTexts);
    }
    case kCompSubTeamSignUp: {
      static const char* const kTexts[] = {"非报名时间",         "报名成功",
                                           "报名额满",           "有队友已报过名",
                                           "资格不符小队非五人", "小队名字已有人使用"};
      return CompTableNotice(body.ReadByte(), 1, kTexts);
    }
    case kCompSubTeamDeleted: {
      static const char* const kTexts[] = {"非报名时间", "删除成功", "找不到", "人数不对"};
      return CompTableNotice(body.ReadByte(), 1, kTexts);
    }
    case kCompSubReward:
      return CompRewardReport(body);
    case kCompSubSkillRefused:
      return CompSkillRefused(body.ReadByte());
    case kCompSubDropAll:
      if (qel_MsgSender) qel_MsgSender->SendDropItem(0, 0, 0, 0, 0);
      return;
    case kCompSubUnequip:
      if (qel_Role1) qel_Role1->RequestUnequip(kCompUnequipSlot);
      return;
    case kCompSubTimeLeft: {
      const int32_t units = body.ReadInt32();
      const auto seconds = static_cast<int64_t>(std::lround(units * kCompSecondsPerUnit));
      TellPlayer(ResultGbk("剩余有效时间 ") +
                   FormatDuration(seconds < 0 ? 0u : static_cast<uint32_t>(seconds)));
      return;
    }
    default:
      for (const auto& [listSub, kind] : kCompListPrompts)
        if (sub == listSub) FillChoiceListByPrompt(0, kind, body.ReadRest());
      return;
  }
}

void RegisterCompetitionResults(TClientRegistry& registry) {
  for (uint8_t sub :
       {kCompSubSignUp, kCompSubCancel, kCompSubTeamSignUp, kCompSubTeamDeleted, kCompSubReward,
        kCompSubSkillRefused, kCompSubDropAll, kCompSubUnequip, kCompSubTimeLeft})
    registry.AddSubRoute(kResultFamily, sub, &HandleCompetitionResult, "HandleCompetitionResult");
  for (const auto& [listSub, kind] : kCompListPrompts)
    registry.AddSubRoute(kResultFamily, listSub, &HandleCompetitionResult,
                         "HandleCompetitionResult");
}
