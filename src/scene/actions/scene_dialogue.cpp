// The scene's small services to the windows and the effect queue: the
// two-speaker exchange of speech bubbles, the answers of effect prompts and
// of the GM's headquarters prompt, the places that refuse an action, and
// what the effects ask about the own role.
#include <algorithm>
#include <cstdio>

#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/effect_queue.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kInputLineSub = 12;

// The speaker's bubble, when the object is a man or an NPC.
bool SaysNothingNow(const Tqel_MapObject* object) {
  if (const auto* man = dynamic_cast<const Tqel_Man*>(object)) return !man->FBubbleOn;
  if (const auto* npc = dynamic_cast<const Tqel_NPC*>(object)) return !npc->FBubbleOn;
  return true;
}

void Say(Tqel_MapObject* object, const std::string& line) {
  if (auto* man = dynamic_cast<Tqel_Man*>(object)) {
    StartChatBubble(man, line, false);
    return;
  }
  if (auto* npc = dynamic_cast<Tqel_NPC*>(object)) npc->Say(line);
}

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// "场景号码" style numbers: decimal digits only, within an int.
bool ParseNumber(const std::string& s, int32_t& out) {
  if (s.empty() || s.size() > 9) return false;
  int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

// --- the two-speaker exchange

bool Tqel_SceneCtrl::SpeakerDone(int speaker) const {
  // No message or effect the client knows starts a two-speaker exchange:
  // whatever does sets the two speakers, the lines and the first turn.
  return SaysNothingNow(speaker == 1 ? FSpeakerA : FSpeakerB);
}

void Tqel_SceneCtrl::NextSpeechLine() {
  int taken = 0;
  std::string line;
  while (!FSpeechLines.empty()) {
    line = FSpeechLines.front();
    FSpeechLines.erase(FSpeechLines.begin());
    ++taken;
    if (!line.empty()) break;
  }
  if (line.empty()) {
    DropCurrentEffect();
    FSpeaker = 0;
    FSpeakerA = nullptr;
    FSpeakerB = nullptr;
    return;
  }
  FSpeaker = (FSpeaker + taken) % 2 == 1 ? 1 : 2;
  Say(FSpeaker == 1 ? FSpeakerA : FSpeakerB, line);
}

// --- the collected talk menu

// The effect queue shows the menu once the last option its collecting
// events queued has run.

void Tqel_SceneCtrl::ShowCollectedMenu() {
  TTalkWindowService* talk = qel_TalkWindowService;
  TPelk_EventPack* pack = Pelk_Event;
  if (!talk || !pack) return;
  const TPelk_Effect& spare = pack->FSpareEffect;
  const std::string kept = talk->KeptText();
  pack->CloseFight = true;
  talk->Clear();
  // The head's NPC speaks; with no head, the object the collecting events
  // ran for.
  TPelk_Object* object =
      !FEffectObjects.empty() && FEffectObjects.front() ? FEffectObjects.front() : pack->FTrigger;
  talk->SetSpeaker(TalkSpeakerOf(object));
  talk->SetNpcName(object ? object->FName : std::string());
  talk->SetText(spare.FValueA == kKeptQuestionText ? kept : pack->GetText(spare.FValueA));
  std::vector<std::string> answers;
  for (const auto& p : spare.FPairs) answers.push_back(pack->GetText(p.first));
  talk->SetAnswers(answers);
  // The menu answers from the options it was shown with: types 32 and 34
  // that run while it shows gather a new menu in the spare effect.
  auto onAnswer = [this, pairs = spare.FPairs, object](int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < pairs.size() && Pelk_Event)
      Pelk_Event->RunEventQuiet(pairs[static_cast<size_t>(index)].second, object);
    OnTalkClosed(true, index);
  };
  // The menu is no head of the queue (its collecting effects finished at
  // once), so it holds no token and its close drops no waiting effect.
  if (!talk->ShowDialog(0, std::move(onAnswer))) pack->CloseFight = false;
}

void Tqel_SceneCtrl::OnTalkClosed(bool confirmed, int32_t /*value*/) {
  // The reply 163/15 of a talk with the rest item 58204 pending is sent by
  // that item's own talk (the inn keeper's window) when its purchase is
  // confirmed; no talk of this window is opened with the code pending.
  if (confirmed && qel_MsgSender) qel_MsgSender->SendCode87Sub1();
  if (Pelk_Event) {
    Pelk_Event->CloseFight = false;
    Pelk_Event->FBusy = false;
  }
}

void Tqel_SceneCtrl::AnswerRestCost(bool /*yes*/, int32_t /*tag*/) {
  // The protocol names no request for agreeing to the priced rest of
  // message 139 (the house bed's and the headquarters' rests have their
  // own), so a yes sends nothing; the question's hold on the map events
  // ends with either answer.
  if (Pelk_Event) Pelk_Event->CloseFight = false;
}

// --- prompt answers

void Tqel_SceneCtrl::OnInputLine(bool confirmed, const std::string& text) {
  if (!confirmed || Trimmed(text).empty() || !qel_MsgSender) return;
  qel_MsgSender->SendCode152(kInputLineSub, text);
}

void Tqel_SceneCtrl::OnTargetPicked() {
  if (!qel_MenuHandler || !qel_Mans) return;
  auto* man = dynamic_cast<Tqel_Man*>(qel_MenuHandler->HoveredMapObject());
  if (!man || man == qel_Mans->MyRole) return;
  // The hovered object may be a man who has just left the view.
  const int index = qel_Mans->IndexOfMan(man->FRoleID);
  if (index < 0 || qel_Mans->GetMan(index) != man) return;
  if (qel_MsgSender) qel_MsgSender->SendPickedMan(static_cast<uint32_t>(man->FRoleID));
}

void Tqel_SceneCtrl::OnHqTimeInput(bool confirmed, const std::string& text) {
  if (!confirmed || BattleStateExists() || !qel_MenuHandler) return;
  const auto dash = text.find('-');
  if (dash == std::string::npos) return;
  int32_t scene = 0, seconds = 0;
  if (!ParseNumber(text.substr(0, dash), scene) || !ParseNumber(text.substr(dash + 1), seconds))
    return;
  qel_MenuHandler->GmHqScene = scene;
  qel_MenuHandler->GmHqSeconds = seconds;
}

// --- places and the own role

bool Tqel_SceneCtrl::RefuseActionHere(int action) {
  static const char* const kWords[8] = {"组队",       "PK",           "切磋",     "交易",
                                        "使用挪动仪", "使用凌波微步", "抓拿公敌", "叫战"};
  if (action < 0 || action > 7) return false;
  bool refused = false;
  if (FMapNo >= 15935 && FMapNo <= 15949)
    refused = action == 5;
  else if (FMapNo == 17369)
    refused = true;
  else if (FMapNo >= 17370 && FMapNo <= 17379)
    refused = action == 0 || action == 1 || action == 2 || action == 6;
  if (!refused) return false;
      PostNoticeUtf8(std::string("此场景无法") + kWords[action]);
  return true;
}

bool Tqel_SceneCtrl::TestOwnItems(const std::vector<int32_t>& items, int mode) {
  const auto held = [](int32_t code) {
    return qel_Role1 && code >= 0 && code <= 0xffff &&
           qel_Role1->TestItemCount(static_cast<uint16_t>(code), 0, 1);
  };
  if (mode == 1) return std::all_of(items.begin(), items.end(), held);
  if (mode == 2) return std::any_of(items.begin(), items.end(), held);
  return false;
}
