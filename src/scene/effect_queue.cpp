// The scene effect queue: everything an NPC or a map event makes happen runs
// here one effect at a time. An effect either finishes at once (its branch
// drops it) or waits with the head in place for a window, a game, a fight or
// the server; the one finisher of that wait drops the head.
#include "scene/effect_queue.h"

#include <algorithm>
#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/world_services.h"

TTalkWindowService* qel_TalkWindowService = nullptr;

int32_t TalkSpeakerOf(const TPelk_Object* object) {
  if (!object) return 0;
  if (object->FId > 0 && object->FId <= 0xFFFF &&
      FindNpcIndex(static_cast<uint16_t>(object->FId)) != 0)
    return object->FId;
  return kNotAnNpcSpeaker;
}

namespace {

// The value of an aura effect that lights the own man's aura.
constexpr int32_t kOwnAuraValue = 680;

// Talk-menu texts refused to merchant figures.
constexpr int32_t kMerchantRefusedMenus[] = {10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098,
                                             23001, 23115, 25001, 25028, 26001, 32040, 33005, 33012,
                                             36007, 36152, 45383, 54225, 54267, 54274};

bool OwnIsMerchant() {
  const Tqel_Man* own = OwnMan();
  return own && IsMerchantFigure(own->GetBodyFigure());
}

}  // namespace

// --- the queue

TPelk_Effect& Tqel_SceneCtrl::AddEffect(TPelk_Object* object) {
  ++FEffectCount;
  FEffectObjects.push_back(object);
  FEffectQueue.emplace_back();
  return FEffectQueue.back();
}

void Tqel_SceneCtrl::DropCurrentEffect() {
  FEffectBusy = false;
  FHeadToken = 0;
  FHeadWaitsServer = false;
  if (Pelk_Event) Pelk_Event->FWaitVerdict = false;
  if (FEffectCount > 0 && !FEffectQueue.empty()) {
    FEffectQueue.erase(FEffectQueue.begin());
    FEffectObjects.erase(FEffectObjects.begin());
    --FEffectCount;
  }
  FEffectQueue.resize(static_cast<size_t>(FEffectCount));
  FEffectObjects.resize(static_cast<size_t>(FEffectCount));
  FEffectQueue.shrink_to_fit();
  FEffectObjects.shrink_to_fit();
}

bool Tqel_SceneCtrl::DropWaitingEffect(uint32_t token) {
  if (token == 0 || token != FHeadToken || !FEffectBusy) {
    WriteRepeatedErrorLogLine("effect queue finisher",
                              "effect queue: a finisher came for effect " + std::to_string(token) +
                                  " that no longer waits; nothing dropped");
    return false;
  }
  DropCurrentEffect();
  return true;
}

void Tqel_SceneCtrl::ClearEffects() {
  FEffectQueue.clear();
  FEffectObjects.clear();
  FEffectQueue.shrink_to_fit();
  FEffectObjects.shrink_to_fit();
  FEffectBusy = false;
  FEffectCount = 0;
  FHeadToken = 0;
  FHeadWaitsServer = false;
}

void Tqel_SceneCtrl::WaitOnServer() {
  FHeadWaitsServer = true;
  FHeadWaitSince = qel_NowTime;
}

void Tqel_SceneCtrl::ContinueEventTalk() {
  if (FEffectBusy && FHeadWaitsServer) DropCurrentEffect();
}

bool Tqel_SceneCtrl::ChooseEffectOption(int32_t option) {
  if (FEffectQueue.empty() || !Pelk_Event) return false;
  const auto& pairs = FEffectQueue.front().FPairs;
  if (option < 0 || static_cast<size_t>(option) >= pairs.size()) return false;
  return Pelk_Event->RunEventQuiet(pairs[static_cast<size_t>(option)].second,
                                   FEffectObjects.front());
}

void Tqel_SceneCtrl::QueueEventEffects(int32_t event) {
  if (!Pelk_Event) return;
  TPelk_EventPack& pack = *Pelk_Event;
  for (int32_t id : pack.FRunEffects) {
    // The server's ids are checked against the script this client holds.
    if (id < 0 || id >= pack.EffectTable.Count) continue;
    TPelk_Effect& e = AddEffect(pack.FTrigger);
    e = pack.EffectTable.Items[static_cast<size_t>(id)];
    e.FFromEvent = event;
  }
}

void Tqel_SceneCtrl::AnswerEventWait(bool ok) {
  if (!Pelk_Event) return;
  TPelk_EventPack& pack = *Pelk_Event;
  if (!pack.FWaitResult) {
    pack.FWaitVerdict = false;
    return;
  }
  // The follow-up runs while the wait still stands (its effects go to the
  // server as reports); then the wait ends.
  pack.RunEventQuiet(ok ? pack.FWinEvent : pack.FLoseEvent, pack.FTrigger);
  pack.FWaitResult = false;
}

// --- running the head

void Tqel_SceneCtrl::RunEffect() {
  FEffectBusy = true;
  FHeadToken = 0;
  FHeadWaitsServer = false;
  if (FEffectQueue.empty()) {
    DropCurrentEffect();
    return;
  }
  // A copy: the events a branch runs append to the queue.
  TPelk_Effect head = FEffectQueue.front();
  TPelk_Object* object = FEffectObjects.front();
  TPelk_EventPack* pack = Pelk_Event;
  switch (head.FType) {
    case 1:
    case 9:
    case 28:
      RunTalkEffect(head, object);
      return;
    case 2:
      RunFightEffect(head, object);
      return;
    case 3:
      RunSceneChangeEffect(head);
      break;
    case 10:
      RunShopEffect(head);
      return;
    case 15:
      RunStudyEffect(object);
      return;
    case 25:
      RunDiceEffect();
      return;
    case 27:
      RunEventServiceEffect(head, object);
      return;
    case 11:
      if (pack) pack->RunEventQuiet(head.FValueB, object);
      break;
    case 14:
      if (pack) PostNoticeOnce(pack->GetText(head.FValueA));
      break;
    case 16:
      if (pack && !head.FList2.empty()) {
        const auto n = static_cast<int32_t>(head.FList2.size());
        const int32_t pick = std::clamp(pack->Random(n), 0, n - 1);
        pack->RunEventQuiet(head.FList2[static_cast<size_t>(pick)], object);
      }
      break;
    case 22:
      if (qel_MsgSender)
        qel_MsgSender->SendCode111(static_cast<uint16_t>(head.FFromEvent),
                                   static_cast<uint16_t>(head.FIndex));
      break;
    case 32:
      // A collected menu finishes at once: its options gather in the spare
      // effect, which the menu the server asks for answers from.
      if (pack) {
        pack->FSpareEffect.Reset();
        pack->FSpareEffect.FValueA = head.FValueA;
        for (int32_t event : head.FList2) pack->RunEventQuiet(event, object);
      }
      break;
    case 34:
      if (pack) pack->FSpareEffect.AddPair(head.FValueA, head.FValueB);
      // The last option the collecting events queued shows the menu.
      if (pack && (FEffectQueue.size() < 2 || FEffectQueue[1].FType != 34)) ShowCollectedMenu();
      break;
    case 20:
      RunPracticeEffect(head);
      return;
    case 35:
      // Only the one aura the events name; other values change nothing.
      if (head.FValueB == kOwnAuraValue && qel_Mans && qel_Mans->MyRole) {
        qel_Mans->MyRole->StartOverlay();
        qel_Mans->MyRole->FOverlayOn = true;
      }
      break;
    case 19:
      RunNpcServiceEffect(head, object);
      return;
    case 18:
    case 26:
      RunMiniGameEffect(head);
      return;
    // The types the client carries out nothing for (4, 5, 13, 17, 21, 23)
    // finish at once.
    default:
      break;
  }
  DropCurrentEffect();
}

void Tqel_SceneCtrl::RunPracticeEffect(TPelk_Effect& head) {
  if (!qel_Cursor) {
    DropCurrentEffect();
    return;
  }
  // The practice is the scene's timed action on the effect cursor; its end
  // drops the head (TimedCursorAction).
  FHeadToken = ++FLastToken;
  FPracticeToken = FHeadToken;
  qel_Cursor->SetEffectCursor(head.FValueA);
  qel_Cursor->SetKind(cursor_kind::kEffectPick);
  qel_Cursor->SetActionMode(true);
  FActionStart = qel_NowTime;
  FActionRunning = true;
  PostNoticeOnce(plat::Utf8ToGbk("修练中........"));
}

void Tqel_SceneCtrl::RunTalkEffect(TPelk_Effect& head, TPelk_Object* object) {
  TTalkWindowService* talk = qel_TalkWindowService;
  TPelk_EventPack* pack = Pelk_Event;
  if (head.FType == 9) {
    const bool refused =
        std::find(std::begin(kMerchantRefusedMenus), std::end(kMerchantRefusedMenus),
                  head.FValueA) != std::end(kMerchantRefusedMenus);
    if (refused && OwnIsMerchant()) {
      DropCurrentEffect();
      return;
    }
    // On the sea map this NPC talks only to a player who has his boat.
    const bool ownBoat = qel_SeaService && qel_SeaService->OwnBoatExists();
    if (FMapNo == 9804 && object && object->FId == 39025 && !ownBoat) {
      PostNoticeOnce(plat::Utf8ToGbk("要先领船出海喔!"));
      DropCurrentEffect();
      return;
    }
  }
  if (!talk || !pack) {
    WriteRepeatedErrorLogLine("effect queue no talk window",
                              "effect queue: no talk window; talk effect dropped");
    DropCurrentEffect();
    return;
  }
  const std::string kept = talk->KeptText();
  pack->CloseFight = true;
  talk->Clear();
  talk->SetSpeaker(TalkSpeakerOf(object));
  talk->SetNpcName(object ? object->FName : std::string());
  std::function<void(int32_t)> onAnswer;
  if (head.FType == 1) {
    std::vector<std::string> pages;
    for (int32_t id : head.FList1) pages.push_back(id == -1 ? std::string() : pack->GetText(id));
    talk->SetPages(pages);
  } else if (head.FType == 9) {
    talk->SetText(head.FValueA == kKeptQuestionText ? kept : pack->GetText(head.FValueA));
    std::vector<std::string> answers;
    for (const auto& p : head.FPairs) answers.push_back(pack->GetText(p.first));
    talk->SetAnswers(answers);
    onAnswer = [this](int32_t index) { ChooseEffectOption(index); };
  } else {
    std::vector<int32_t> speakers;
    std::vector<std::string> lines;
    for (const auto& line : head.FAttrList) {
      speakers.push_back(line.Value == -1 ? 0 : line.Code);
      lines.push_back(line.Value == -1 ? std::string() : pack->GetText(line.Value));
    }
    talk->SetConversation(speakers, lines);
  }
  FHeadToken = ++FLastToken;
  if (!talk->ShowDialog(FHeadToken, std::move(onAnswer))) {
    pack->CloseFight = false;
    DropCurrentEffect();
  }
}
