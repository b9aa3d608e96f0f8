// The battles the command panel starts: the setting bytes of the request,
// prepared for one target, the arrest the server accepted, the break out
// of prison past a guard and the fight against oneself before a
// self-created art.
#include <cstdlib>
#include <string>

#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_support.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

// Guards below this number are no one to break out past.
constexpr uint16_t kLeastGuardNumber = 10000;
// The battle map of the fight against oneself before a self-created art.
constexpr uint32_t kSelfChallengeMap = 11002;

}  // namespace

void Tqel_CommandForm::StartArrestBattle() {
  // The man is looked up by the role id the arrest was asked for: the slot
  // kept then may hold another man by now, or none.
  if (!qel_Mans || FArrestTargetId == 0) return;
  Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(FArrestTargetId));
  if (!man) return;
  const int32_t target = GetAttackTargetId(*man);
  if (target == -1 || !qel_Mans->CanWalkToMan(target)) return;
  if (qel_Mans->MyRole) qel_Mans->MyRole->StopWalking();
  if (qel_Cursor) qel_Cursor->Reset();
  SendPreparedBattle(PrepareBattle(target, 1, 1, 1, 0, 7), 0, 0);
}

// Message 175 sub-code 3: the server's answer to an arrest. Success starts
// the battle; otherwise the player is told the man is no public enemy of
// his sect.
// The success flag is the fifth byte after the sub-code; the four before
// it carry nothing the client reads.
void HandleArrestAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  body.Skip(4);
  const uint8_t success = body.ReadByte();
  if (success == 1) {
    if (qel_CommandForm) qel_CommandForm->StartArrestBattle();
    return;
  }
  // Only a sect (code 10 or more) has public enemies; below it nothing is shown.
  if (!qel_Role1 || qel_Role1->GetFactionId() < 10) return;
  const std::string sect =
      qel_Mans ? qel_Mans->GetFactionName(qel_Role1->GetFactionId()) : std::string();
  SharedMessageForm().ShowText(plat::Utf8ToGbk("该玩家非") + sect + plat::Utf8ToGbk("公敌"));
}

// Message 127: result 1 (jing, shen, then 5-byte loot records: item code,
// item value, grade); any other result a failure, which turns into a
// fight against the intimidated NPC when the panel remembers one.
void HandleIntimidation(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (result == 1) {
    const uint16_t jing = body.ReadWord();
    const uint16_t shen = body.ReadWord();
    if (qel_Role1) {
      qel_Role1->FJing = jing;
      qel_Role1->FShen = shen;
    }
    if (body.AtEnd()) return;
    TellPlayerUtf8("威吓成功");
    while (body.Remaining() >= 5) {
      const uint16_t code = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
      if (GetItemIndex(code) != 0)
        TellPlayer((plat::Utf8ToGbk("已获得") + GetItemRecord(code).Name.Text()).substr(0, 70));
    }
    return;
  }
  TellPlayerUtf8("威吓失败");
  if (qel_Cursor) qel_Cursor->Reset();
  Tqel_CommandForm* panel = qel_CommandForm;
  if (!panel || panel->FIntimidateNpc <= 9999) return;
  if (qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->StopWalking();
  // As every fight against an NPC: its place in the map's list rides in
  // the second 16-bit value.
  SendPreparedBattle(PrepareBattle(panel->FIntimidateNpc, 1, 1, 0, 0, 1), 0,
                     static_cast<uint16_t>(panel->FIntimidateIndex));
}

void Tqel_CommandForm::StartPrisonBreakBattle() {
  const Tqel_NPC* npc = HoveredNpc();
  if (!npc || npc->FCode < kLeastGuardNumber) return;
  if (qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->StopWalking();
  // The NPC's place in the map's list rides in the second 16-bit value, as
  // for every fight against an NPC.
  SendPreparedBattle(PrepareBattle(npc->FCode, 1, 1, 0, 0, 1), 0,
                     static_cast<uint16_t>(npc->FNpcNo));
}

void Tqel_CommandForm::SelfChallengeAnswered(bool ok, int32_t weaponType) {
  if (!qel_MsgSender) return;
  if (!ok) {
    qel_MsgSender->SendSelfMadeArtsRequest(10, std::string());
    const auto& close = CommandWindows().CloseArtCreation;
    if (close) close();
    return;
  }
  // The weapon class the fight against oneself allows.
  switch (weaponType) {
    case 0: FSelfMadeArtParam = 11; break;
    case 1: FSelfMadeArtParam = 14; break;
    case 2: FSelfMadeArtParam = 12; break;
    case 3: FSelfMadeArtParam = 15; break;
    case 4: FSelfMadeArtParam = 13; break;
    case 11: FSelfMadeArtParam = 18; break;
    default: FSelfMadeArtParam = 0; break;
  }
  qel_MsgSender->SendSelfMadeArtsRequest(13, std::string(1, static_cast<char>(weaponType)));
  const uint8_t params[5] = {1, 1, 0, 9, 1};
  qel_MsgSender->SendBattleRequest(0, params, 3, kSelfChallengeMap,
                                   static_cast<uint32_t>(std::rand() % 65536), 0, 0);
  if (qel_SceneCtrl) qel_SceneCtrl->FBattlePending = true;
}
