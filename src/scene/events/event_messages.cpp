#include "scene/events/event_messages.h"

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"

namespace {
constexpr uint8_t kVerdictBusyOption = 5;
constexpr uint32_t kLargestVerdict = 65535;
}  // namespace

void HandleEventVerdict(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  // An empty verdict is the value 0 with no effects.
  const uint32_t value = body.Remaining() == 0 ? 0 : body.ReadUInt32();
  if (!Pelk_Event) return;
  TPelk_EventPack& pack = *Pelk_Event;
  if (value > kLargestVerdict) {
    pack.FWaitVerdict = false;
    return;
  }
  pack.FBusy = false;
  // Whole 16-bit ids only; a stray last byte is no id.
  const std::string ids = body.ReadRest();
  const auto count = static_cast<int32_t>(ids.size() / 2);
  if (count == 0) {
    // Refused: the touched object's later events get their turn; one that
    // runs waits for its own verdict and ends this one here.
    pack.FWaitVerdict = false;
    if (qel_MsgSender) qel_MsgSender->SendPlayerOptionOn(kVerdictBusyOption);
    if (pack.TryLaterEvents()) return;
  }
  pack.SetResultEffects(count, ids);
  if (qel_SceneCtrl) qel_SceneCtrl->QueueEventEffects(static_cast<int32_t>(value));
  pack.FWaitVerdict = false;
  if (qel_MsgSender) qel_MsgSender->SendPlayerOptionOn(kVerdictBusyOption);
}

void HandleRandomWaitEnd(Tqel_StageCtrl&, int, TNetMsgReader&) {
  // Message 184's family handler calls this for every sub-code.
  if (Pelk_Event) Pelk_Event->FWaitRandom = false;
}

void HandleAddMapObject(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (Pelk_Event) Pelk_Event->AddServerObject(sub, body.ReadRest());
}

void RegisterEventMessages(TClientRegistry& registry) {
  registry.AddRoute(125, &HandleEventVerdict, "HandleMessage125");
  registry.AddSubRoute(185, 41, 44, &HandleAddMapObject, "HandleAddMapObject");
}
