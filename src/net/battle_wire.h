#pragma once
// The battle's messages and orders on the wire, one table shared by the
// client's battle handler and order sender and by the local test server.
//
// Messages (server to client) carry their fields in table order, each
// integer little-endian. Orders (client to server) are: the code, a u32
// sequence number, a flag byte (0 the own unit, 1 a side-2 unit), a unit
// index byte, then the order's own fields, then a check byte computed from
// the sequence, flag, index and fields summed (BattleCheckByte).
//
// Codes named elsewhere: 198 grant, 210 cell mark, 211 side-1 move, 216 life,
// 230 unit leaves, 235 AI host, 247 preset. Codes this client and its test
// server agreed on themselves (Ours): 212 side-2 move, 213 unit data (with
// the unit's move range and its owner's id, 0 none), 215 action start (a unit at rest starts its
// action, one waiting for its hit plays the second half), 217 ground item
// (an item put on a cell, or item 0: the cell's item is gone), 219 battle
// object report (its side and life), 220 battle object life, 221 five-cell
// mark of a side-1 unit (kind 1..4 lays it, 0 removes it), 224 formation of
// a side-1 unit (the server placed its formation art id, or 0: cancelled),
// 253 battle over; 225 miss (a blow aimed at a unit found it gone aside:
// the unit's table and index); 244 status show (a unit's first and second status-show
// codes and its inner-art code), 245 combination light (its type 0..2);
// orders 241 (claim a flag) and 243 (tower shot) with the sub-code 3 in the
// flag byte, unit byte 0, and the zone object's index (u16), unit id and
// target cell as fields.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "net/wire_constants.h"

namespace battlewire {

enum class TField : uint8_t {
  U8,
  U16,
  I32,
  Name,  // a length byte and 20 bytes of GBK text (the unit name)
};

constexpr size_t kNameBytes = 21;

struct TFieldSpec {
  const char* Name;
  TField Type;
};

struct TLayout {
  uint8_t Code;
  const char* Name;
  bool Ours;  // agreed between this client and its test server
  std::span<const TFieldSpec> Fields;
};

// Message codes.
enum : uint8_t {
  kGrant = 198,
  kCellMark = 210,
  kSide1Move = 211,
  kSide2Move = 212,
  kUnitData = 213,
  kActionStart = 215,
  kLife = 216,
  kGroundItem = 217,
  kObjectReport = 219,
  kObjectLife = 220,
  kFiveCellMark = 221,
  kFormation = 224,
  kMiss = 225,
  kUnitLeaves = 230,
  kAiHost = 235,
  kPreset = 247,
  kBattleOver = 253,
  kStatusShow = 244,
  kComboLight = 245,
};

// Order codes the sender builds.
enum : uint8_t {
  kOrderOwnMove = 211,
  kOrderNpcMove = 212,
  kOrderSideChange = 214,
  kOrderAction = 215,
  kOrderNpcReport = 218,
  kOrderRequested = 222,
  kOrderHit = 223,
  kOrderDouble = 226,
  kOrderStartCell = 227,
  kOrderPickUp = 228,
  kOrderOutcomeAlone = 229,
  kOrderOutcome = 230,
  kOrderFacing = 231,
  kOrderFormation = 232,
  kOrderFormationId = 236,  // a plain request: the value and its check byte
  kOrderClaimFlag = 241,
  kOrderTowerShot = 243,
  kOrderFlee = 249,
};

// The flag byte of the zone objects' orders 241 and 243.
constexpr uint8_t kZoneOrderSubCode = 3;

// The layout of a message code; null for a code the table does not hold.
const TLayout* MessageLayout(uint8_t code);
// The layout of an order's own fields (after code, sequence, flag, index);
// null for a code the table does not hold.
const TLayout* OrderLayout(uint8_t code);
std::span<const TLayout> MessageLayouts();
std::span<const TLayout> OrderLayouts();

// Bytes a layout's fields take.
size_t LayoutSize(const TLayout& layout);

// The check byte of a battle order or message for a value (the sequence plus
// the fields summed as unsigned numbers): key byte (value + constant) mod M
// of the schedule; 0 for an index past the twelve key bytes.
constexpr uint32_t kBattleCheckConstant = 0x2F;
uint8_t BattleCheckByte(const wire::TWireKeySchedule& keys, uint64_t value);

// The NPC report (order 218) is sent as a plain request: a u32 sum of the
// body's bytes, then the body: the unit count, a check byte, and ten bytes
// a unit (id, side, destination major and minor, the unit's check byte
// below, name index u16). The unit's check byte is ours: the low byte of
// its other fields summed (the id's four bytes, side, cells, name index's
// two bytes).
uint8_t NpcReportUnitCheck(int32_t id, uint8_t side, uint8_t major, uint8_t minor,
                           uint16_t nameIndex);
uint32_t ByteSum(const std::string& bytes);
constexpr size_t kNpcReportUnitBytes = 10;

// An order as it leaves: header, the fields (already laid out little-endian
// by the caller), the check byte over sequence + flag + index + fieldSum.
std::string BuildOrder(const wire::TWireKeySchedule& keys, uint8_t code, uint32_t sequence,
                       uint8_t flag, uint8_t index, const std::string& fields, uint64_t fieldSum);

// An order as it arrives: the header, its fields by the order's layout (in
// table order, integers widened) and whether its check byte is right.
struct TParsedOrder {
  uint8_t Code = 0;
  uint32_t Sequence = 0;
  uint8_t Flag = 0;
  uint8_t Index = 0;
  int64_t Fields[8] = {};
  bool CheckOk = false;
};
// False for an order of a code the table does not hold or of the wrong
// length.
bool ParseOrder(const wire::TWireKeySchedule& keys, const std::string& order, TParsedOrder& out);

}  // namespace battlewire
