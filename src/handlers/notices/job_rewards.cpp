// The ends of escort and delivery jobs and what the server hands over: a
// job's reward (72), an escort entrusted to the player (74), items handed
// over (75) and the bounty-hunter licence (116).
#include "handlers/notices/job_rewards.h"

#include <cstdint>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/services/escort_handle.h"
#include "features/lifeskills/post_office.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/talk_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr size_t kHandedItemBytes = 5;
constexpr uint16_t kBountyLicence = 40147;
std::string JobGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A gain as the difference of two 32-bit values, shown signed.
std::string Gain(int32_t now, uint32_t before) {
  return std::to_string(static_cast<int64_t>(now) -
                        static_cast<int64_t>(static_cast<int32_t>(before)));
}

}  // namespace

void HandleJobReward(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t money = body.ReadInt32();
  const int32_t experience = body.ReadInt32();
  const int32_t fame = body.ReadInt32();
  if (qel_TalkForm) qel_TalkForm->SetVisible(false);
  // The job is over: its item leaves the bags with its controller.
  if (TLorn_BodyGaurdHandle* escort = qel_BodyGaurdHandle) {
    if (qel_Role1)
      qel_Role1->RemoveItem(escort->FItemCode, escort->FItemValue, escort->FItemGrade, kStateIdle);
    FreeBodyGaurdHandle();
  }
  if (TLorn_PostOfficeHandle* office = Lorn_PostOffice) {
    if (qel_Role1)
      qel_Role1->RemoveItem(office->FJobItem, office->FJobValue, office->FJobGrade, kStateIdle);
    FreePostOffice();
  }
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  TellPlayer(JobGbk("获得金钱") + Gain(money, role.FMoney));
  TellPlayer(JobGbk("获得江湖历练") + Gain(experience, role.FJianghuExp));
  TellPlayer(JobGbk("获得名声") + Gain(fame, role.FFame));
  role.FMoney = static_cast<uint32_t>(money);
  role.FFame = static_cast<uint32_t>(fame);
  role.FJianghuExp = static_cast<uint32_t>(experience);
}

void HandleEscortEntrusted(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t from = body.ReadInt32();
  const uint16_t flag = body.ReadWord();
  body.Skip(3);
  const int32_t money = body.ReadInt32();
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  if (flag == 0) return;
  // A player missing from the online list has the empty name, which is not
  // the own one: the notice then names nobody.
  const Tqel_Player* player =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(from)) : nullptr;
  const std::string name = player ? player->GetName() : std::string();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && name == own->GetName()) return;
  TellPlayer(name + JobGbk("托镖给您"));
}

void HandleItemsReceived(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  // Whole records only: a short tail is not an item.
  while (body.Remaining() >= kHandedItemBytes) {
    const uint16_t code = body.ReadWord();
    const uint16_t value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    if (qel_Role1) qel_Role1->AddItem(code, value, grade, kStateIdle);
  }
  TellPlayer(JobGbk("您已成功领取物品"));
}

void HandleBountyLicence(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (result == 1) {
    TellPlayer(JobGbk("您已成功领取赏金猎人执照"));
    if (qel_Role1)
      qel_Role1->AddItem(kBountyLicence, 0, GetItemRecord(kBountyLicence).StandardGrade,
                         kStateIdle);
  } else if (result == 2) {
    TellPlayer(JobGbk("您身上已经有赏金猎人执照了"));
  } else if (result == 3) {
    TellPlayer(JobGbk("无法领取"));
  }
  // The bounty controller stays: it keeps the last target and amount for
  // the next posting until the game stage ends.
}

void RegisterJobRewards(TClientRegistry& registry) {
  registry.AddRoute(72, &HandleJobReward, "HandleJobReward");
  registry.AddRoute(74, &HandleEscortEntrusted, "HandleEscortEntrusted");
  registry.AddRoute(75, &HandleItemsReceived, "HandleItemsReceived");
  registry.AddRoute(116, &HandleBountyLicence, "HandleBountyLicence");
}
