// The event runner: whether touching a map object starts one of its events,
// and how an event's effects go on: asked of the server first (events with
// conditions), reported to it one by one (while a fight result is awaited),
// or queued in the scene at once.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kRunBusyOption = 5;
// The pause between two gathering tries, and after a failed one.
constexpr uint32_t kGatherPauseMs = 800;
constexpr uint32_t kGatherRetryMs = 50;
// Worn slot 3 with this item gathers nothing on restricted maps at night.
constexpr uint16_t kNightGatherItem = 27068;
// Item counts above which an item source gives nothing.
constexpr int32_t kMaxAllItems = 386;
constexpr int32_t kMaxBagItems = 286;

uint8_t OwnFigure() {
  const Tqel_Man* own = OwnMan();
  return own ? own->GetBodyFigure() : 0;
}

int32_t OwnRoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

uint16_t OwnMap() {
  if (const Tqel_Man* own = OwnMan()) return own->NowMap;
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

std::string Account() {
  return qel_SceneCtrl ? qel_SceneCtrl->AccountName() : std::string();
}

// The power limit of the tool in hand: a stronger tool fails less.
int32_t ToolLimit(int32_t power) {
  if (power <= 0) return 50;
  if (power <= 1000) return 40;
  if (power <= 2000) return 30;
  if (power <= 3000) return 20;
  if (power <= 4000) return 10;
  return 0;
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char line[256];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// A refusal of the scene tick comes again every frame while the player
// stands on the spot (a talk open over it, a scene change under way): the
// first of each minute is written and the rest counted, so that the log
// keeps room for what follows.
void LogTouchRefusal(const char* group, const std::string& line) {
  WriteRepeatedLogLine(group, line);
}

}  // namespace

void TPelk_EventPack::Log(const std::string& line) const {
  WriteLogLine(line);
}

bool TPelk_EventPack::IsRestrictedGatherMap(uint16_t m) {
  return m == 1000 || (m >= 1800 && m <= 1868) || m == 2000 || (m >= 2600 && m <= 2655) ||
         m == 3000 || (m >= 3600 && m <= 3647) || m == 4000 || (m >= 4700 && m <= 4750) ||
         m == 5000 || m == 6000 || m == 7000 || m == 8000 || (m >= 9000 && m <= 9099) ||
         m == 9301 || m == 9302;
}

uint32_t TPelk_EventPack::CheckValueOf(int32_t event) const {
  if (event < 0 || event >= EventTable.Count) return 0;
  const TPelk_Event& e = EventTable.Items[static_cast<size_t>(event)];
  uint32_t sum = 0;
  for (int32_t id : e.FConditions) sum += static_cast<uint32_t>(id);
  for (int32_t id : e.FEffects) {
    const TPelk_Effect& f = EffectTable.Items[static_cast<size_t>(id)];
    sum += wire::EventEffectTerm(f.FType, f.FIndex, f.FValueA, f.FValueB);
  }
  return sum;
}

void TPelk_EventPack::SetTrigger(TPelk_Object* trigger) {
  FTrigger = trigger;
  FTriggerId = trigger ? trigger->FId : 0;
}

void TPelk_EventPack::SetResultEffects(int32_t count, const std::string& body) {
  FRunEffects.clear();
  const size_t n = std::min<size_t>(static_cast<size_t>(std::max(count, 0)), body.size() / 2);
  for (size_t i = 0; i < n; ++i)
    FRunEffects.push_back(static_cast<uint8_t>(body[2 * i]) |
                          (static_cast<uint8_t>(body[2 * i + 1]) << 8));
}

void TPelk_EventPack::ClearWaits() {
  FWaitResult = false;
  FRunEffects.clear();
  FWaitVerdict = false;
}

bool TPelk_EventPack::RunEffects(int32_t event, TPelk_Object* trigger, bool quiet) {
  const TPelk_Event& e = EventTable.Items[static_cast<size_t>(event)];
  FRunEffects.clear();
  SetTrigger(trigger);
  if (FNeedVerdict) {
    // The server decides events with conditions: ask it and lock input
    // until it answers (at most 3 s).
    FWaitVerdict = true;
    FBusy = true;
    FBusySince = qel_NowTime;
    if (qel_MsgSender) qel_MsgSender->SendCode36(kRunBusyOption);
    for (int32_t id : e.FEffects) {
      FRunEffects.push_back(id);
      if (EffectTable.Items[static_cast<size_t>(id)].FType == 2 && MemoryNotEnough()) {
        FWaitVerdict = false;
        FBusy = false;
        if (qel_MsgSender) qel_MsgSender->SendPlayerOptionOn(kRunBusyOption);
        return false;
      }
    }
    if (qel_MsgSender) {
      std::vector<uint16_t> conditions(FConditions.begin(), FConditions.end());
      std::vector<uint16_t> effects(FRunEffects.begin(), FRunEffects.end());
      qel_MsgSender->SendCode107(static_cast<uint16_t>(event),
                                 static_cast<int32_t>(CheckValueOf(event)), conditions, effects);
    }
    FEventRan = true;
    return true;
  }
  if (FWaitResult) {
    for (int32_t id : e.FEffects) {
      if (EffectTable.Items[static_cast<size_t>(id)].FType == 2 && MemoryNotEnough()) {
        if (!quiet)
          Log(Format("TPelk_EventPack.Happen1(FWaitResult: Zarn.MemoryNotEnough())!　account=%s",
                     Account().c_str()));
        return false;
      }
      if (qel_MsgSender)
        qel_MsgSender->SendCode111(static_cast<uint16_t>(event), static_cast<uint16_t>(id));
    }
    FEventRan = true;
    return true;
  }
  // The collected menu lives in FSpareEffect; the local run resets the
  // other spare, so a menu being collected keeps its question.
  FSpareEffect2.Reset();
  for (int32_t id : e.FEffects) {
    const TPelk_Effect& effect = EffectTable.Items[static_cast<size_t>(id)];
    if (effect.FType == 2 && MemoryNotEnough()) {
      if (!quiet)
        Log(Format("TPelk_EventPack.Happen1(Zarn.MemoryNotEnough())!　account=%s",
                   Account().c_str()));
      return false;
    }
    if (quiet && effect.FType == 27 && effect.FValueA == 35 && !IsMerchantFigure(OwnFigure())) {
      PostNoticeUtf8("你不是商人");
      continue;
    }
    if (!qel_SceneCtrl) continue;
    TPelk_Effect& queued = qel_SceneCtrl->AddEffect(trigger);
    queued = effect;
    queued.FFromEvent = event;
  }
  FEventRan = true;
  return true;
}

bool TPelk_EventPack::Happen1(int32_t event, TPelk_Object* trigger) {
  if (event < 0 || event >= EventTable.Count) {
    Log(Format("TPelk_EventPack.Happen1(EventID=%d)! account=%s", event, Account().c_str()));
    return false;
  }
  if (!EventTable.Items[static_cast<size_t>(event)].Status) {
    Log(Format("TPelk_EventPack.Happen1(Pelk_Event.EventTable.Items[%d].Status=关)! account=%s",
               event, Account().c_str()));
    return false;
  }
  FNeedVerdict = false;
  if (!CheckConditions(event)) return false;
  return RunEffects(event, trigger, false);
}

bool TPelk_EventPack::RunEventQuiet(int32_t event, TPelk_Object* trigger) {
  // Numbers come from effects, objects and the server: only loaded events.
  if (event < 0 || event >= EventTable.Count) return false;
  FNeedVerdict = false;
  if (!CheckConditions(event)) return false;
  return RunEffects(event, trigger, true);
}

void TPelk_EventPack::RunEventCommand(const std::string& text) {
  if (!qel_TestMode || !qel_EventRoleIds.IsTest(OwnRoleId())) return;
  int32_t event = -1;
  const char* end = text.data() + text.size();
  const auto [at, err] = std::from_chars(text.data(), end, event);
  if (text.empty() || err != std::errc() || at != end) return;
  if (event < 0 || event >= EventTable.Count) return;
  // The branch is whatever the last run left: a verdict or a result awaited,
  // or the local queue.
  TPelk_Object* trigger = qel_SceneCtrl ? qel_SceneCtrl->FirstNpcTrigger() : nullptr;
  RunEffects(event, trigger, false);
}

void TPelk_EventPack::RunWarFollowUp(int32_t result, const TPelk_Effect& effect) {
  const int32_t event = result == 1   ? effect.FWar.FWarNext1
                        : result == 0 ? effect.FWar.FWarNext2
                                      : -1;
  if (event != -1) RunEventQuiet(event, FTrigger);
}

bool TPelk_EventPack::TryLaterEvents() {
  for (size_t i = static_cast<size_t>(FObjectEventPos) + 1; i < FObjectEvents.size(); ++i) {
    FObjectEventPos = static_cast<int32_t>(i);
    FEventRan = false;
    Happen1(FObjectEvents[i], FTrigger);
    if (FEventRan) return true;
  }
  return false;
}

bool TPelk_EventPack::RunObject(TPelk_Object& object, TPelk_Object* trigger) {
  return Pelk_ObjArray && Pelk_ObjArray->RunObjectEvents(object, trigger);
}

bool TPelk_EventPack::RunGathering(TPelk_Object& object, TPelk_Object* trigger) {
  const auto succeed = [&] {
    const bool ran = RunObject(object, trigger);
    if (ran) FGatherDone = false;
    return ran;
  };
  const auto fail = [&] {
    FGatherFailed = true;
    return false;
  };
  // The protocol names no writer of the advanced skills' sure-catch bonus,
  // the role's mount state or its restricted-gathering flag, no field of
  // the item record for a tool's power, and no boat gather clock: none of
  // those rules applies, and every try paces on the one clock kept here.
  const uint32_t pause = FGatherFailed ? kGatherRetryMs : kGatherPauseMs;
  if (qel_NowTime - FLastGatherTime < pause) return false;
  FLastGatherTime = qel_NowTime;
  const Tqel_Man* own = OwnMan();
  const bool standing = !own || own->FAction == kManStanding;
  if (qel_Role1 && qel_Role1->FWorn[3].ItemCode == kNightGatherItem &&
      IsRestrictedGatherMap(OwnMap()) && qel_SceneCtrl && qel_SceneCtrl->FPeriod < 3 && standing)
    return fail();
  const int32_t r = Random(100);
  if (r > object.FChance) return fail();
  const int32_t r2 = Random(100);
  if (r2 >= ToolLimit(0)) {
    FGatherFailed = false;
    return succeed();
  }
  return fail();
}

bool TPelk_EventPack::Happen(int32_t slot, TPelk_Object* trigger) {
  FEventRan = false;
  if (!Pelk_ObjArray || slot < 0 || slot >= kMaxObjectSlots) return false;
  TPelk_Object& object = Pelk_ObjArray->Slot(slot);
  if (!object.Used()) return false;
  TPelk_Object* holder = trigger ? trigger : &object;
  const int32_t id = object.FId;
  const std::string account = Account();
  if (FWaitVerdict) return false;
  if (FWaitResult) {
    LogTouchRefusal(
        "event refused: a fight result is awaited",
        Format("TPelk_EventPack.Happen(FWaitResult, ObjID=%d)! account=%s", id, account.c_str()));
    return false;
  }
  if (CloseFight) {
    LogTouchRefusal(
        "event refused: a talk is open",
        Format("TPelk_EventPack.Happen(CloseFight, ObjID=%d)! account=%s", id, account.c_str()));
    return false;
  }
  // The protocol names no opener of the random-result wait (message 184
  // and the constructor only clear it), so this refusal stays closed.
  if (FWaitRandom) {
    LogTouchRefusal(
        "event refused: a random result is awaited",
        Format("TPelk_EventPack.Happen(FWaitRandom, ObjID=%d)! account=%s", id, account.c_str()));
    return false;
  }
  if (qel_SceneCtrl && (qel_SceneCtrl->FWaitSceneReady || qel_SceneCtrl->FSceneChangePending)) {
    LogTouchRefusal(
        "event refused: the scene changes",
        Format("TPelk_EventPack.Happen(ObjID=%d, SceChanging=%d, SendChangeScene=%d)! account=%s",
               id, qel_SceneCtrl->FWaitSceneReady ? 1 : 0,
               qel_SceneCtrl->FSceneChangePending ? 1 : 0, account.c_str()));
    return false;
  }
  const int32_t queued = qel_SceneCtrl ? qel_SceneCtrl->FEffectCount : 0;
  if (queued > 0 && (object.FObjType == kObjectEvent || object.FObjType == kObjectConditional)) {
    LogTouchRefusal("event refused: effects are queued",
                    Format("TPelk_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=%d)! account=%s",
                           id, queued, object.FObjType, account.c_str()));
    return false;
  }
  const bool merchant = IsMerchantFigure(OwnFigure());
  switch (object.FObjType) {
    case kObjectEvent: {
      Log(Format("TPelk_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", object.FObjType, id,
                 account.c_str()));
      const bool ran = RunObject(*holder, trigger);
      if (ran) FGatherDone = false;
      return ran;
    }
    case kObjectGather:
      if (merchant) {
        Log(Format("TPelk_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", slot,
                   object.FObjType, OwnFigure(), account.c_str()));
        return false;
      }
      if (qel_EventRoleIds.IsReserved(OwnRoleId())) {
        Log(Format("TPelk_EventPack.Happen(ID=%d)! account=%s", OwnRoleId(), account.c_str()));
        return false;
      }
      return RunGathering(*holder, trigger);
    case kObjectItemSource: {
      Log(Format("TPelk_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", object.FObjType, id,
                 account.c_str()));
      const uint16_t map = OwnMap();
      if (map >= 17011 && map <= 17090) {
        Log(
            Format("TPelk_EventPack.Happen(objType(1) = %d, ObjID=%d, "
                   "qel_Mans.MyRole.NowMap=%d)! account=%s",
                   object.FObjType, id, map, account.c_str()));
        return RunObject(object, trigger);
      }
      if (!qel_Role1 || qel_Role1->CountAllItems() < kMaxAllItems ||
          qel_Role1->CountItemsBag1To4() < kMaxBagItems) {
        Log(Format("TPelk_EventPack.Happen(objType(2) = %d, ObjID=%d)! account=%s", object.FObjType,
                   id, account.c_str()));
        return RunObject(object, trigger);
      }
      PostNoticeOnceUtf8("身上物品已满");
      return false;
    }
    case kObjectConditional: {
      Log(Format("TPelk_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", object.FObjType, id,
                 account.c_str()));
      if (merchant) {
        Log(Format("TPelk_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", slot,
                   object.FObjType, OwnFigure(), account.c_str()));
        return false;
      }
      const bool ran = RunObject(object, &object);
      if (ran) FGatherDone = true;
      return ran;
    }
    default:
      return false;
  }
}
