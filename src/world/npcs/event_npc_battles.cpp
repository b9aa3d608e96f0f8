#include "world/npcs/event_npc_battles.h"

#include "net/qel_msg_sender.h"
#include "world/npcs/npcs.h"
#include "world/world_services.h"

namespace {

struct TEventBattleRow {
  uint16_t First, Last;
  uint8_t Side;
  int32_t Battle;
  bool TwoBattles;  // Battle + r
};

constexpr TEventBattleRow kEventBattles[] = {
    {60030, 60030, 1, 18001, false}, {60031, 60031, 1, 18002, false},
    {60038, 60040, 1, 18005, true},  {60041, 60043, 1, 18008, true},
    {60054, 60063, 1, 18017, false}, {60028, 60028, 2, 18003, false},
    {60029, 60029, 2, 18004, false}, {60032, 60034, 2, 18011, true},
    {60035, 60037, 2, 18014, true},  {60044, 60053, 2, 18018, false},
};

struct TEventMapSpan {
  uint16_t First, Last;
};

struct TEventMapGroup {
  TEventMapSpan Spans[4];
  int Count;
};

// The maps of event kinds 1..4.
constexpr TEventMapGroup kEventMaps[4] = {
    {{{3300, 3305}, {3307, 3307}, {3309, 3317}, {3320, 3321}}, 4},
    {{{1300, 1306}, {1309, 1317}}, 2},
    {{{2800, 2805}, {2822, 2829}}, 2},
    {{{8100, 8107}, {8115, 8117}, {8120, 8124}}, 3},
};

// The random number the battle request carries.
constexpr uint32_t kBattleRandomSpan = 99999;

}  // namespace

int32_t EventNpcBattleNumber(uint16_t npcNo, uint8_t side, int32_t r) {
  for (const TEventBattleRow& row : kEventBattles)
    if (npcNo >= row.First && npcNo <= row.Last)
      return row.Side == side ? row.Battle + (row.TwoBattles ? r : 0) : 0;
  return 0;
}

void RequestEventNpcBattle(uint16_t npcNo, int32_t x2, int32_t y2, uint8_t kind) {
  const int32_t r = static_cast<int32_t>(NpcRandom(2));
  const uint8_t side = qel_ControlBarState ? qel_ControlBarState->WarSide() : 0;
  const int32_t battle = EventNpcBattleNumber(npcNo, side, r);
  if (battle == 0 || !qel_MsgSender) return;
  const uint8_t params[5] = {1, 1, static_cast<uint8_t>(npcNo & 0xFF), 3,
                             static_cast<uint8_t>(npcNo >> 8)};
  qel_MsgSender->SendBattleRequest(0, params, kind, static_cast<uint32_t>(battle),
                                   NpcRandom(kBattleRandomSpan), static_cast<uint16_t>(x2),
                                   static_cast<uint16_t>(y2));
}

bool IsOnEventMap(uint8_t eventKind, uint16_t map) {
  if (eventKind < 1 || eventKind > 4) return false;
  const TEventMapGroup& group = kEventMaps[eventKind - 1];
  for (int i = 0; i < group.Count; ++i)
    if (map >= group.Spans[i].First && map <= group.Spans[i].Last) return true;
  return false;
}
