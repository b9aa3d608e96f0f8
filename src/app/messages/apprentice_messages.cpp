// Message 185's sub-codes that the stage answers itself: the antidote
// state (45), the sect member lists the own sect window asked for (46) and
// the result of expelling a probationer (47). The other sub-codes go to
// the carts, the master and apprentice handlers, the strongbox and the map
// events.
#include <string>

#include "app/messages/game_messages.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/hud/info_form.h"
#include "windows/lists/message_lists.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kAntidoteStarts = 1, kAntidoteEnds = 2;
constexpr int32_t kSectMemberList = 111, kProbationerList = 112;

}  // namespace

void HandleAntidoteState(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  // A short body stops here: the reader raises and the dispatcher logs it.
  const uint8_t level = body.ReadByte();
  const uint8_t event = body.ReadByte();
  if (!qel_InfoForm1) return;
  // Level 0 is the general poison, a level above 0 the item poison.
  std::string& text = level > 0 ? qel_InfoForm1->FAntidoteText2 : qel_InfoForm1->FAntidoteText1;
  if (event == kAntidoteStarts) {
    if (text.empty()) TellPlayerUtf8(level > 0 ? "抗物品毒药效状态" : "抗一般毒药效状态");
    text = level > 0 ? plat::Utf8ToGbk("抗") + std::to_string(level) + plat::Utf8ToGbk("等级物品毒")
                     : plat::Utf8ToGbk("抗一般毒");
  } else if (event == kAntidoteEnds) {
    if (!text.empty()) TellPlayerUtf8(level > 0 ? "抗物品毒药效结束" : "抗一般毒药效结束");
    text.clear();
  }
}

void HandleSectMemberLists(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  if (!qel_CommandForm) return;
  // Only the list the own sect window asked for is shown; the records are
  // bounded by the body in the list's own reader.
  const int32_t pending = qel_CommandForm->FPendingSectCommand;
  if (pending == kSectMemberList) FillChoiceListByMessage(185, 46, body.ReadRest());
  if (pending == kProbationerList) FillChoiceListByMessage(185, 47, body.ReadRest());
}

void HandleExpelResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const int32_t roleId = body.ReadInt32();
  const uint8_t result = body.ReadByte();
  std::string name;
  if (qel_Players) {
    const int i = qel_Players->IndexOfPlayer(roleId);
    if (const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr) name = p->GetName();
  }
  if (result == 1) TellPlayer(plat::Utf8ToGbk("开除") + name + plat::Utf8ToGbk("成功"));
  if (result == 2) TellPlayerUtf8("开除失败");
  if (result == 3) TellPlayer(name + plat::Utf8ToGbk("不是见习生"));
}

void RegisterApprenticeMessages(TClientRegistry& registry) {
  registry.AddSubRoute(185, 45, 45, &HandleAntidoteState, "HandleAntidoteState");
  registry.AddSubRoute(185, 46, 46, &HandleSectMemberLists, "HandleSectMemberLists");
  registry.AddSubRoute(185, 47, 47, &HandleExpelResult, "HandleExpelResult");
}
