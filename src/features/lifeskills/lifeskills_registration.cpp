// The life-skill area: the resource-area, work-result and practice-result
// sub-codes of message 189 and the in-use, timer, timed-slot and big-pill
// sub-codes of message 188.
#include "platform/errors.h"
#include "features/lifeskills/lifeskills_registration.h"

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/item_npc_manager.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use.h"
#include "world/man/stall_map_messages.h"
#include "world/map_view/item_npc_service.h"
#include "world/role/role.h"

void HandleLifeSkill189(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  HandleLifeSkill189Body(sub, body.ReadRest());
}

void HandleLifeSkill189Body(uint8_t sub, const std::string& rest) {
  switch (sub) {
    case 2:
      ItemNpcManager().HandleResourceAreas(rest);
      break;
    case 6:
      if (qel_HighLevelSkill) qel_HighLevelSkill->HandleWorkResult(rest);
      break;
    case 19:
      if (qel_HighLevelSkill) qel_HighLevelSkill->HandlePracticeResult(rest);
      break;
    default:
      break;
  }
}

void HandleLifeSkill188(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  HandleLifeSkill188Body(sub, body.ReadRest());
}

void HandleLifeSkill188Body(uint8_t sub, const std::string& rest) {
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (!skill) return;
  switch (sub) {
    case 55:
      skill->SetInUseText(rest);
      break;
    case 91:
      skill->HandleTimerMessage(rest);
      break;
    case 95:
      skill->HandleTimedSlotMessage(rest);
      break;
    case 98:
      skill->SetBigPillDeadline(rest);
      break;
    default:
      break;
  }
}

bool HandleItemNpc184(uint8_t sub, const std::string& rest) {
  const bool creates = sub == 20 || sub == 21 || (sub >= 90 && sub <= 95) || sub == 162;
  const bool known = (sub >= 20 && sub <= 25) || (sub >= 90 && sub <= 95) || sub == 162 || sub == 163;
  if (!known) return false;
  if (!creates && !Morv_ItemNpcManager1) return true;
  TMorv_ItemNpcManager& m = ItemNpcManager();
  const auto id = [&rest] {
    if (rest.size() < 4) throw ERangeError("item NPC body: id cut short");
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = (v << 8) | static_cast<uint8_t>(rest[i]);
    return v;
  };
  const auto byteAt = [&rest](size_t at) {
    if (at >= rest.size()) throw ERangeError("item NPC body: cut short");
    return static_cast<uint8_t>(rest[at]);
  };
  // The fire and food changes name a camp fire by a non-negative id.
  const auto fireId = [&id] {
    const uint32_t v = id();
    if (v > static_cast<uint32_t>(INT32_MAX)) throw ERangeError("item NPC body: negative id");
    return v;
  };
  switch (sub) {
    case 20:
      m.AddCampfires(rest);
      break;
    case 21:
      m.AddCampfire(rest);
      break;
    case 22:
      m.SetFood(id(), 1);
      break;
    case 23:
      m.SetFire(fireId(), byteAt(4));
      break;
    case 24:
      m.SetFood(fireId(), byteAt(4));
      break;
    case 25:
      m.RemoveItemNpc(id(), kItemNpcCampfire);
      break;
    case 162:
      m.AddXmasTree(rest);
      break;
    case 163:
      m.ShowXmasWish(rest);
      break;
    default:
      m.HandleSandCastleMessage(sub, rest);
      break;
  }
  return true;
}

namespace {

// A stall of the stall messages; a stall placed again replaces the old one
// and its goods.
void PlaceStallFromMessage(const TItemNpcStall& stall) {
  TMorv_ItemNpcManager& m = ItemNpcManager();
  m.RemoveStall(stall.Owner);
  if (!stall.WithLines)
    return m.AddStall(stall.Owner, stall.X, stall.Y, stall.Colour, 0, stall.Goods);
  TMorv_ItemNpcManager::TPendingAdverts& texts = m.FPendingAdverts;
  texts.Lines = stall.Lines;
  texts.Count = stall.LineCount;
  texts.Line = 0;
  texts.Tick = qel_NowTime;
  texts.Colour = static_cast<int16_t>(StallSignColour(stall.Colour));
  texts.Title = stall.Title;
  texts.OwnerName = stall.OwnerName;
  m.AddStallWithAdverts(stall.Owner, stall.X, stall.Y, stall.Colour, stall.Look, stall.Goods);
}

bool OwnRoleOwnsItemNpc(int type) {
  return qel_Role1 && ItemNpcOf(static_cast<uint32_t>(qel_Role1->FRoleId), static_cast<uint8_t>(type));
}

}  // namespace

void RegisterLifeSkills(TClientRegistry& registry) {
  CommandWindows().ItemNpcSpotTaken = [](int32_t x, int32_t y) {
    return Morv_ItemNpcManager1 && Morv_ItemNpcManager1->IsSpotTaken(x, y);
  };
  CommandWindows().OwnsItemNpc = [](int type) { return OwnRoleOwnsItemNpc(type); };
  ItemUseWorld().OwnItemNpc = [](uint8_t type) { return OwnRoleOwnsItemNpc(type); };
  // Item use's elixirs, armour scrolls and pills run in the timed effect
  // slots, which the tick and the server's end message free again. Slot 13
  // runs from the deadline the server's answer gives it, not from the use.
  ItemUseWorld().TimedSlotRuns = [](int n) {
    const Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
    return skill && n >= 1 && n <= 17 && skill->FTimedSlots[static_cast<size_t>(n - 1)].Start != 0;
  };
  ItemUseWorld().StartTimedSlot = [](int n) {
    Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
    if (!skill || n < 1 || n > 17 || n == 13) return;
    skill->FTimedSlots[static_cast<size_t>(n - 1)].Start = qel_NowTime == 0 ? 1 : qel_NowTime;
  };
  // The sun, moon, star and ice pills (28216..28218, 28282) run on the four
  // 20-minute timers: a pill whose timer runs is not taken again.
  ItemUseWorld().PillFlag = [](int k) {
    const Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
    return skill && k >= 0 && k < 4 && skill->FTimers[static_cast<size_t>(k)] != 0;
  };
  registry.AddSubRoute(189, 2, 2, &HandleLifeSkill189, "HandleLifeSkill189");
  registry.AddSubRoute(189, 6, 6, &HandleLifeSkill189, "HandleLifeSkill189");
  registry.AddSubRoute(189, 19, 19, &HandleLifeSkill189, "HandleLifeSkill189");
  for (uint8_t sub : {55, 91, 95, 98})
    registry.AddSubRoute(188, sub, sub, &HandleLifeSkill188, "HandleLifeSkill188");
  qel_PlaceItemNpcStall = &PlaceStallFromMessage;
  qel_RemoveItemNpcStall = [](int32_t owner) {
    if (!Morv_ItemNpcManager1) return false;
    Morv_ItemNpcManager1->RemoveStall(owner);
    return true;
  };
  registry.AddGameStageEnd([] { FreeItemNpcManager(); });
  RegisterLifeSkillWindows(registry);
}
