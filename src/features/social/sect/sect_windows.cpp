#include "features/social/sect/sect_windows.h"

#include <string>

#include "app/stage_ctrl.h"
#include "features/social/sect/sect_command_form.h"
#include "features/social/sect/sect_feature_form.h"
#include "features/social/sect/sect_guide.h"
#include "features/social/sect/sect_kit.h"
#include "features/social/sect/sect_member_form.h"
#include "features/social/sect/sect_note_form.h"
#include "features/social/sect/sect_rule_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "windows/chat/note_form.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace sectwindows {

using namespace sectkit;

constexpr uint32_t kFoundingMoney = 5000000;
constexpr uint16_t kMoneyAttribute = 60;

// Sub 1: founder id, sect id, founding kind, the sect's name. The founder
// hears of it through the feature window, everyone else by a notice.
void SectFounded(TNetMsgReader& body) {
  const int32_t founder = body.ReadInt32();
  const uint16_t sectId = body.ReadWord();
  const uint8_t kind = body.ReadByte();
  const std::string name = body.ReadRest().substr(0, 8);
  if (qel_Factions) qel_Factions->SetFaction(founder, static_cast<int16_t>(sectId), name);
  const int at = qel_Players ? qel_Players->IndexOfPlayer(founder) : -1;
  Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (p) {
    p->FFactionId = sectId;
    p->SetFactionName(name);
  }
  if (founder != SelfId() || !qel_Role1) {
    if (p) TellPlayer(Gbk("恭贺") + p->GetName() + Gbk("创立了「") + name + Gbk("」门派"));
    return;
  }
  const uint32_t money = qel_Role1->FMoney;
  qel_Role1->SetAttribute(kMoneyAttribute, money >= kFoundingMoney ? money - kFoundingMoney : 0);
  qel_Role1->SetFactionId(sectId);
  OpenSectFeatures(kind, std::string());
}

void HandleSectWindowMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1:
      return SectFounded(body);
    case 6:
      return ShowSectRules(body.ReadRest());
    case 7:
      return ShowSectStatus(body.ReadRest());
    case 20:
      return OpenSectFeatures(0, body.ReadRest());
    case 27:
      return ShowSectNotes(body.ReadRest());
    default:
      return;
  }
}

}  // namespace sectwindows

void RegisterSectWindows(TClientRegistry& registry) {
  using sectwindows::HandleSectWindowMessage;
  for (uint8_t sub : {1, 6, 7, 20, 27})
    registry.AddSubRoute(191, sub, sub, &HandleSectWindowMessage, "HandleSectMessage");
  registry.AddWindowClass("TMorv_Simulate", [] { return new TMorv_Simulate(); });
  registry.AddWindowClass("TMorv_SimulatePop", [] { return new TMorv_SimulatePop(); });
  registry.AddWindowClass("TMorv_MessageForm", [] { return new TMorv_MessageForm(); });
  registry.AddWindowClass("TMorv_MyFactionForm", [] { return new TMorv_MyFactionForm(); });
  registry.AddWindowClass("TMorv_MyFactionMember", [] { return new TMorv_MyFactionMember(1); });
  registry.AddWindowClass("TMorv_MyFactionFeature", [] { return new TMorv_MyFactionFeature(); });
  registry.AddWindowClass("TMorv_FactionRule", [] { return new TMorv_FactionRule(1); });
  registry.AddWindowClass("TMorv_PunishPop", [] { return new TMorv_PunishPop(); });
  registry.AddWindowClass("TMorv_MyFactionRecord", [] { return new TMorv_MyFactionRecord(); });
  registry.AddWindowClass("TMorv_EditMemo", [] { return new TMorv_EditMemo(); });
}

void FreeSectWindows() {
  FreeSectGuide();
  FreeSectCommandWindow();
  FreeSectMemberWindow();
  FreeSectFeatureWindow();
  FreeSectRuleWindow();
  FreeSectNoteWindow();
}
