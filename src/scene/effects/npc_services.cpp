// The common rules of the NPC services and the small helpers both halves
// of the service table share.
#include "scene/effects/npc_services.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "net/request_body.h"
#include "platform/codepage.h"
#include "scene/battle_request.h"
#include "scene/effects/npc_service_world.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

TNpcServiceWorld& NpcServiceWorld() {
  static TNpcServiceWorld world;
  return world;
}

namespace npcsvc {

namespace {

constexpr int32_t kStaffServices[] = {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89};
constexpr int32_t kMerchantRefused[] = {20, 28, 128, 130, 131};
// The window asks kept for the log reader: enough to see the last few.
constexpr size_t kKeptAsks = 16;

}  // namespace

bool StaffMayUse(int32_t service) {
  return std::find(std::begin(kStaffServices), std::end(kStaffServices), service) !=
         std::end(kStaffServices);
}

bool MerchantRefused(int32_t service) {
  return std::find(std::begin(kMerchantRefused), std::end(kMerchantRefused), service) !=
         std::end(kMerchantRefused);
}

void SendBody(const std::string& body) {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(body);
}

void SendSub(uint8_t code, uint8_t sub, std::initializer_list<uint32_t> bytes) {
  TRequestBody b(code, sub);
  for (uint32_t v : bytes) b.u8(v);
  SendBody(b.s);
}

int64_t Money() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

int32_t Carried(uint16_t code) {
  if (!qel_Role1 || code >= qel_ItemCodeIndex.size() || qel_ItemCodeIndex[code] == 0) return 0;
  int32_t n = 0;
  // Counted as the item tests count: idle and shortcut entries.
  while (n < 1000 && qel_Role1->TestItemCount(code, 0, n + 1)) ++n;
  return n;
}

uint8_t Bag5Grade(uint16_t code) {
  return qel_Role1 ? qel_Role1->GetBag5ItemGrade(code) : 0;
}

bool InParty() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr;
}

bool IsLeader() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup != nullptr && own->FIsLeader;
}

int32_t PartyMembers() {
  const Tqel_Man* own = OwnMan();
  return own && own->FGroup ? own->FGroup->FMemberCount : 0;
}

bool HasOrganisation() {
  return qel_Role1 && qel_Role1->GetOrgId() != 0;
}

int32_t OnlineUnits() {
  return qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
}

bool IsMerchant() {
  const Tqel_Man* own = OwnMan();
  return own && IsMerchantFigure(own->GetBodyFigure());
}

uint16_t CurrentMap() {
  const Tqel_Man* own = OwnMan();
  if (own) return own->NowMap;
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

int64_t Val(TServiceValue v) {
  const TNpcServiceWorld& w = NpcServiceWorld();
  return w.Value ? w.Value(v) : 0;
}

bool TakeActionSlot() {
  return qel_Role1 && qel_Role1->TakeActionSlot();
}

bool OpenWindow(const std::string& name, std::initializer_list<int32_t> values,
                std::initializer_list<std::string> texts) {
  return OpenAsk(TServiceWindowAsk{name, values, texts});
}

TEnd WaitForWindow(const char* name, const TServiceCall& call) {
  return OpenWindow(name, {static_cast<int32_t>(call.Token)}) ? TEnd::WaitsWindow : TEnd::Done;
}

bool OpenAsk(TServiceWindowAsk ask) {
  TNpcServiceWorld& w = NpcServiceWorld();
  if (w.OpenWindow && w.OpenWindow(ask)) return true;
  // An ask no owner answers (the weapon list of the list dialog, whose
  // lines and answer the protocol leaves open) is kept and logged.
  std::string line = "npc service: window " + ask.Window + " is not built;";
  for (int32_t v : ask.Values) line += " " + std::to_string(v);
  WriteRepeatedLogLine("npc service window not built", line);
  w.Unbuilt.push_back(std::move(ask));
  if (w.Unbuilt.size() > kKeptAsks) w.Unbuilt.erase(w.Unbuilt.begin());
  return false;
}

void SayOnlineTimeShort() {
  PostNoticeUtf8("上线时数,需大于25小时才能开启此战役");
}

void SendServiceBattle(uint32_t battle, uint8_t kind, uint32_t seedLimit) {
  // The event battles name no target: request bytes A 1, B 0, C 1, the
  // battle's kind where the ground source goes, side bytes 0; the battle
  // number is the ground code.
  TBattleRequestBlock block;
  block.Params[0] = 1;
  block.Params[2] = 1;
  block.Params[3] = kind;
  block.Map = battle;
  block.Seed = static_cast<uint32_t>(std::rand()) % seedLimit;
  SendPreparedBattle(block, 0, 0);
}

bool CoolingDown(std::initializer_list<uint16_t> coolDownItems) {
  for (uint16_t item : coolDownItems) {
    const uint8_t grade = Bag5Grade(item);
    if (grade == 0) continue;
    PostNotice(plat::Utf8ToGbk("已开启过此战役,尚需等待 ") + std::to_string(grade * 5) +
               plat::Utf8ToGbk("分,方可在启动"),
           2);
    return true;
  }
  return false;
}

void TimedEventBattle(std::initializer_list<uint16_t> coolDownItems, uint32_t battle,
                      uint8_t kind) {
  if (CoolingDown(coolDownItems)) return;
  if (OnlineUnits() > 1199)
    SendServiceBattle(battle, kind, 113465536);
  else
    SayOnlineTimeShort();
}

}  // namespace npcsvc

void Tqel_SceneCtrl::RunNpcServiceEffect(const TPelk_Effect& head, TPelk_Object* object) {
  const int32_t service = head.FValueA;
  const bool staff = qel_Role1 && IsStaffRoleId(qel_Role1->FRoleId);
  if ((staff && !npcsvc::StaffMayUse(service)) ||
      (npcsvc::MerchantRefused(service) && npcsvc::IsMerchant())) {
    DropCurrentEffect();
    return;
  }
  npcsvc::TServiceCall call{service, object, ++FLastToken};
  FHeadToken = call.Token;
  const npcsvc::TEnd end = service >= 0 && service <= 99      ? npcsvc::RunService0To99(call)
                           : service >= 100 && service <= 236 ? npcsvc::RunService100To236(call)
                                                              : npcsvc::TEnd::Done;
  switch (end) {
    case npcsvc::TEnd::WaitsWindow:
      return;
    case npcsvc::TEnd::WaitsServer:
      FHeadToken = 0;
      WaitOnServer();
      return;
    case npcsvc::TEnd::Done:
      break;
  }
  if (FEffectBusy && FHeadToken == call.Token) DropCurrentEffect();
}

void Tqel_SceneCtrl::SendServiceSceneChange(uint16_t map, int32_t x, uint8_t dir, int32_t y) {
  FSceneChangePending = true;
  FChangeTime = qel_NowTime;
  if (Tqel_Man* own = OwnMan()) own->StopWalking();
  StageHost().SendSdChangeScene(map, x, dir, y);
}
