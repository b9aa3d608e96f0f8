#pragma once
// The test server's battle: the messages that open a battle of the sample
// battle map, a small record of where the own unit and the opponents stand
// and how much life the opponents have left, and the answers to the
// client's battle orders, each laid out by the client's own table of battle
// layouts (net/battle_wire.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/housing/pelk_kbuilding_npc.h"
#include "foundation/tables/battle_set_rules.h"
#include "net/wire_constants.h"

namespace testserver {

using TBattleMessages = std::vector<std::pair<uint8_t, std::string>>;

// The sample battle's opponents: NPC kinds of the sample NPC table.
inline constexpr int32_t kBattleWolfKind = 300;
inline constexpr int32_t kBattleBanditKind = 400;
// The event battle's boss ("川岛次郎"), a kind with a fixed life limit.
inline constexpr int32_t kEventBossKind = 58066;
inline constexpr int32_t kBattleSeed = 4242;
inline constexpr int32_t kBattleFoeLife = 800;
// The most opponents a battle opens with.
inline constexpr int kBattleMaxOpponents = 39;
// The own unit: milliseconds per gauge point and the cells a move covers.
inline constexpr int32_t kBattleOwnSpeed = 20;
inline constexpr int32_t kBattleOwnMoveRange = 4;
inline constexpr int32_t kBattleOwnLife = 1000;
// Life a blow takes from each opponent on the target cell. A blow that
// hits nobody on its cell, with a unit within this many cells of it each
// way, missed that unit (it stepped aside).
inline constexpr int32_t kBattleHitDamage = 450;
inline constexpr int kBattleMissReach = 1;
// A requested rest brings the own unit's life to this.
inline constexpr int32_t kBattleRestLife = 12000;
// The cells from the own start cell at which the first opponent comes to
// meet the own unit once it stands (same major, minor + this).
inline constexpr int kBattleApproachMinor = 3;
// The opponent hit first strikes back once at the own unit for this much
// life; a medicine (action 801001) at the own cell brings this much back.
inline constexpr int32_t kBattleStrikeBack = 3000;
inline constexpr int32_t kBattleMedicineHeal = 2000;
// The action codes of the battle items, and the reach (cells each way) of
// a plain blow (actions 800001..809999), of a thrown item or medicine, and
// of an art.
inline constexpr int32_t kBattleMedicineAction = 801001;
inline constexpr int32_t kBattleHiddenWeaponAction = 801401;
inline constexpr int32_t kBattlePoisonAction = 800901;
inline constexpr int kBattleBlowReach = 2;
inline constexpr int kBattleItemReach = 3;
inline constexpr int kBattleArtReach = 4;
// The opponents' move range (cells a move may cover, sent in 213), the
// longest reach the AI gives an ordinary NPC, the life an opponent's blow
// takes from the own unit, and the life an opponent's rest brings back.
inline constexpr int kBattleFoeMoveRange = 3;
inline constexpr int kBattleFoeReach = 8;
inline constexpr int32_t kBattleFoeBlow = 2000;
// The opponent's answer to the first blow: art 1900 at grade 1 of the sample
// role's arts, and the status show it raises ("东风绝技").
inline constexpr int32_t kBattleFoeArt = 190001;
inline constexpr uint8_t kBattleFoeStatusShow = 60;
inline constexpr int32_t kBattleFoeRestHeal = 200;
// The own double of auto mode: its kind, and the requested actions that
// bring it in (11) and that rest (9).
inline constexpr int32_t kBattleDoubleKind = 38179;
inline constexpr uint8_t kBattleOrderKindAuto = 11, kBattleOrderKindRest = 9;
// A battle object's id: this base, its index times the stride, its NPC.
inline constexpr int64_t kBattleObjectIdBase = 200000000, kBattleObjectIdStride = 100000;
// The side mode of the battles the server opens (message 209's byte D1): 1,
// the server sends the opponents itself and the client makes no NPC groups.
inline constexpr uint8_t kBattleServerSides = 1;
// Results of message 253.
inline constexpr uint8_t kBattleResultWon = 1, kBattleResultOther = 2;

// A battle message body from its fields in table order (the name field
// takes the text); empty for a code the table does not hold.
std::string EncodeBattleMessage(uint8_t code, const std::vector<int64_t>& values,
                                const std::string& name = std::string());

// One battle as the server keeps it.
struct TServerBattle {
  struct Foe {
    int32_t Kind = 0;
    int Major = 0, Minor = 0;
    int32_t Life = 0;
    // How far its body reaches back from its cell along each index, by the
    // size of its kind in the sample NPC table.
    int ReachMajor = 0, ReachMinor = 0;
  };
  // The battle map and kind the battle was opened with.
  int32_t Map = 0;
  uint8_t Kind = 1;
  // The outcome rules of the battle set's area the battle is fought on.
  TBattleRules Rules;
  int OwnMajor = -1, OwnMinor = -1;
  // The own unit's life as the server keeps it (the own role's qi) and its
  // side (order 214 changes it).
  int32_t OwnLife = 0, OwnMaxLife = 0;
  int OwnSide = 1;
  bool StruckBack = false;
  int32_t LastActionCode = 0;
  // Ground items by cell: (major, minor, item).
  struct GroundItem {
    int Major = 0, Minor = 0;
    uint16_t Item = 0;
  };
  std::vector<GroundItem> Ground;
  // Orders the server took: double orders (226), pick-ups (228), NPC
  // reports (218) whose sums were right.
  int DoubleOrders = 0, PickUps = 0, NpcReports = 0;
  std::vector<Foe> Foes;
  // The client named AI host (235) decides for the opponents: the server
  // takes its orders for side-2 units (212 move, 215 attack, 222 rest;
  // 241 and 243 of the zone objects), each checked against the unit's
  // move range or reach; every other order for a side-2 unit is dropped
  // with a line in Log. Accepted moves go to the battle's other clients
  // (ToOthers).
  bool AiHost = false;
  int NpcMoves = 0, NpcAttacks = 0, NpcRests = 0, NpcOrdersDropped = 0;
  // The besieged headquarters of a zone battle (empty otherwise): flag
  // claims (241) and tower shots (243) the AI host sent for its objects,
  // each checked against the object's kind and a tower's range.
  std::vector<FurnitureEntry> Zone;
  int FlagClaims = 0, TowerShots = 0;
  std::vector<std::string> Log;
  TBattleMessages ToOthers;
  // The own double's side-2 slot while auto mode has one, -1 none.
  int DoubleSlot = -1;
  int32_t OwnRoleId = 0;
  bool Over = false;
  bool Won() const;
  // A living opponent on the cell; -1 none.
  int FoeAt(int major, int minor) const;
  // The living opponents whose bodies cover the cell: the cell they stand
  // on or one their body reaches back to, as the client finds the unit
  // under the mouse.
  std::vector<int> FoesHitAt(int major, int minor) const;
};

// 114 clearing the own role's states, 209 (a battle of `kind` on the sample
// battle map, or on the fort, map 990200, whose structures the server
// reports once the own unit stands), the units' data (213: the own
// unit, then `opponents` of the wolf and the bandit on the first start cells
// of side 2), the AI host (235) and the grant (198), in the order they go
// out; the battle record starts over.
// With firstFoeKind the first opponent is of that NPC kind instead of the
// wolf (an event battle's boss).
TBattleMessages OpenBattle(TServerBattle& battle, int32_t ownRoleId, int opponents = 2,
                           int32_t ownLife = 11000, int32_t ownMaxLife = 12000,
                           bool aiHost = false, int32_t map = 0, uint8_t kind = 1,
                           int32_t firstFoeKind = 0);
// The answer to a battle order (the whole order body). Orders with a wrong
// check byte are not answered. The own unit's start cell (227) brings the
// first opponent to meet it; a move (211) out of reach or onto a blocked
// cell puts the unit back; an action (215) starts the own action and hits
// the opponents on its target cell (216 each), or, with none there, misses
// the one beside it (225); the hit moment (223) plays
// the action's second half; a requested rest (222, kind 9) restores life;
// an outcome report (229, 230) ends the battle (253: won when every
// opponent fell, or when the area's rules give the battle to a side that
// held out for their time limit). Every own order is
// granted again (198). The own requested action of kind 11 (auto mode)
// brings in the double (213, owned by the own unit); the double order
// (226, sent once auto mode is off) takes it out (230). The AI host's
// orders for the opponents: a move within the unit's move range onto a
// free cell is taken (and passed on); an attack within reach starts the
// unit's action (215) and, on the own unit's cell, takes life from it
// (216), or misses it beside that cell (225); a rest gives the unit some
// life back (216).
TBattleMessages AnswerBattleOrder(TServerBattle& battle, const wire::TWireKeySchedule& keys,
                                  const std::string& order);
// The opponent's art strike at the own unit: opponent `foe` (the first
// living one when -1) starts kBattleFoeArt at the own cell, shows the state
// it raised (244) and takes kBattleStrikeBack of the own life (216). It
// comes once a battle (the answer to the first blow, or earlier when the
// server is told to); empty when it came already or no opponent lives.
TBattleMessages ArtStrike(TServerBattle& battle, int foe = -1);
// The NPC report (request 218): true when its u32 sum is the sum of the
// body's bytes and the body holds its count's ten-byte entries; `units`
// gets the count.
bool CheckNpcReport(const std::string& payload, int& units);
// The own formation request (236: the code, an i32 value, a check byte and,
// for a five-cell mark, the byte 1): a formation art id is placed for the
// own unit (224), 0 cancels it; a mark of arts 4127..4130 is laid (221) or,
// with 0, taken down. Anything shorter is not answered.
TBattleMessages AnswerFormationRequest(const std::string& request);
// 253 with the result.
std::pair<uint8_t, std::string> BattleOverMessage(uint8_t result);

}  // namespace testserver
