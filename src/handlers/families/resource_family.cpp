#include "handlers/families/resource_family.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npc_event_state.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kResourceFamily = 189;
constexpr uint8_t kServant = 34, kBasicSkills = 37, kOfflinePractice = 61, kRoleValue = 65,
                  kNpcLooks = 67, kBankLock = 71, kConfession = 73, kAttribute53 = 74;
constexpr size_t kBasicSkillCount = 11;
constexpr size_t kLookEntryBytes = 45, kLookSelector = 28, kLookName = 29, kLookByte = 8;
// The three NPCs of the look record stand on this map, of this kind, with
// these numbers.
constexpr uint16_t kLookMap = 2800;
// 25 hours of online time in 75-second units: less and a confession is
// refused at once.
constexpr int32_t kConfessionOnlineUnits = 1200;
constexpr uint8_t kAccept = 1, kRefuse = 2;

std::string ResourceGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void ApplyNpcLooks(const std::string& record) {
  TResourceValues& v = ResourceValues();
  std::memcpy(v.NpcLooks.data(), record.data(), v.NpcLooks.size());
  static const std::string kVacant = ResourceGbk("从缺");
  for (size_t e = 0; e < 3; ++e) {
    uint8_t* entry = v.NpcLooks.data() + e * kLookEntryBytes;
    if (entry[kLookSelector] != 0) continue;
    // An empty place is shown as vacant.
    entry[kLookName] = static_cast<uint8_t>(kVacant.size());
    std::memcpy(entry + kLookName + 1, kVacant.data(), kVacant.size());
    entry[kLookByte] = 0;
  }
  const Tqel_Man* own = OwnMan();
  if (!own || own->NowMap != kLookMap || !qel_NPCManager) return;
  std::array<uint8_t, 3> ranks{};
  for (size_t e = 0; e < 3; ++e) ranks[e] = v.NpcLooks[e * kLookEntryBytes + kLookSelector];
  qel_NPCManager->UpdateRankStatues(ranks);
}

void AskConfession(int32_t asker) {
  if (!qel_Mans || qel_Mans->IndexOfMan(asker) < 0) return;
  const int32_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
  if (online < kConfessionOnlineUnits) {
    if (qel_MsgSender) qel_MsgSender->SendConfessionAnswer(kRefuse, asker);
    PostNotice(ResourceGbk("上线时数不足"));
    return;
  }
  const Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(asker));
  if (!qel_OKCancelForm || !man) return;
  qel_OKCancelForm->Ask(asker, ResourceGbk("是否接受") + man->GetName() + ResourceGbk("告白"),
                        [](bool ok, int32_t tag) { AnswerConfession(tag, ok); });
}

// What the banner statues read when the map's NPCs are loaded: the looks
// this message keeps, for the program's life.
class TStatueRankAnswers : public TStatueRankState {
 public:
  uint8_t HolderByte(size_t banner) const override {
    if (banner >= 3) return 0;
    return ResourceValues().NpcLooks[banner * kLookEntryBytes + kLookSelector];
  }
  std::string HolderName(size_t banner) const override {
    if (banner >= 3) return {};
    const uint8_t* entry = ResourceValues().NpcLooks.data() + banner * kLookEntryBytes;
    // The length byte comes from the server: the name ends with its entry.
    const size_t length = std::min<size_t>(entry[kLookName], kLookEntryBytes - kLookName - 1);
    return std::string(reinterpret_cast<const char*>(entry + kLookName + 1), length);
  }

 private:
  ServiceSlot<TStatueRankState> FSlot{qel_StatueRankState, this};
};
TStatueRankAnswers gStatueRankAnswers;

}  // namespace

TResourceValues& ResourceValues() {
  static TResourceValues values;
  return values;
}

void AnswerConfession(int32_t tag, bool accepted) {
  if (tag == -1 || !qel_MsgSender) return;
  qel_MsgSender->SendConfessionAnswer(accepted ? kAccept : kRefuse, tag);
}

void HandleResourceMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  TResourceValues& v = ResourceValues();
  switch (sub) {
    case kServant: {
      const uint8_t state = body.ReadByte();
      const uint16_t word = body.ReadWord();
      const int32_t value = body.ReadInt32();
      v.ServantState = state;
      v.ServantWord = word;
      v.ServantValue = value;
      break;
    }
    case kBasicSkills: {
      if (!qel_Role1) break;
      // The basic life skills' practice table (the basic tools and the
      // practice books read its levels) is replaced whole: records past a
      // short body stay 0.
      qel_Role1->FPermits = {};
      for (size_t k = 0; k < kBasicSkillCount; ++k) {
        PracticeEntry r;
        r.Level = body.ReadByte();
        r.Exp = body.ReadInt32();
        qel_Role1->FPermits[k] = r;
      }
      break;
    }
    case kOfflinePractice: {
      const uint8_t result = body.ReadByte();
      if (result == 1)
        PostNotice(ResourceGbk("离线练功") + ResourceGbk("设定成功"));
      else if (result == 2)
        PostNotice(ResourceGbk("离线练功") + ResourceGbk("设定失败"));
      break;
    }
    case kRoleValue:
      v.RoleValue = body.ReadInt32();
      break;
    case kNpcLooks:
      ApplyNpcLooks(body.ReadBytes(v.NpcLooks.size()));
      break;
    case kBankLock: {
      const uint8_t state = body.ReadByte();
      v.BankLocked = state;
      if (state == 0)
        PostNotice(ResourceGbk("钱庄已开锁"), 3);
      else if (state == 1)
        PostNotice(ResourceGbk("钱庄已上锁"), 3);
      break;
    }
    case kConfession:
      AskConfession(body.ReadInt32());
      break;
    case kAttribute53: {
      const uint16_t value = body.ReadWord();
      if (qel_Role1) qel_Role1->SetAttribute53(value);
      break;
    }
    default:
      break;
  }
}

void RegisterResourceFamily(TClientRegistry& registry) {
  for (uint8_t sub : {kServant, kBasicSkills, kOfflinePractice, kRoleValue, kNpcLooks, kBankLock,
                      kConfession, kAttribute53})
    registry.AddSubRoute(kResourceFamily, sub, &HandleResourceMessage, "HandleResourceMessage");
}
