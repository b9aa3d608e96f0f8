#include "net/battle_wire.h"

#include <array>
#include <iterator>

namespace battlewire {

namespace {

using F = TField;

constexpr TFieldSpec kGrantFields[] = {{"granted", F::U8}};
constexpr TFieldSpec kCellMarkFields[] = {
    {"list", F::U8}, {"minor", F::U8}, {"major", F::U8}, {"value", F::U8}, {"remove", F::U8}};
constexpr TFieldSpec kMoveFields[] = {{"index", F::U8}, {"major", F::U8}, {"minor", F::U8}};
constexpr TFieldSpec kUnitDataFields[] = {
    {"table", F::U8},  {"index", F::U8},     {"id", F::I32},      {"kind", F::I32},
    {"side", F::U8},   {"life", F::I32},     {"maxLife", F::I32}, {"speed", F::I32},
    {"major", F::U8},  {"minor", F::U8},     {"lookMode", F::U8}, {"deploySlot", F::U8},
    {"name", F::Name}, {"moveRange", F::U8}, {"ownerId", F::I32}};
constexpr TFieldSpec kActionStartFields[] = {{"table", F::U8},
                                             {"index", F::U8},
                                             {"actionCode", F::I32},
                                             {"targetMajor", F::U8},
                                             {"targetMinor", F::U8}};
constexpr TFieldSpec kLifeFields[] = {{"table", F::U8}, {"index", F::U8}, {"life", F::I32}};
constexpr TFieldSpec kUnitRefFields[] = {{"table", F::U8}, {"index", F::U8}};
constexpr TFieldSpec kAiHostFields[] = {{"host", F::U8}};
constexpr TFieldSpec kPresetFields[] = {{"id", F::I32}, {"preset", F::U8}};
constexpr TFieldSpec kOverFields[] = {{"result", F::U8}};
constexpr TFieldSpec kStatusShowFields[] = {{"table", F::U8},  {"index", F::U8}, {"status1", F::U8},
                                            {"status2", F::U8}, {"inner", F::U8}};
constexpr TFieldSpec kComboLightFields[] = {{"type", F::U8}};
constexpr TFieldSpec kObjectReportFields[] = {{"id", F::I32}, {"side", F::U8}, {"life", F::I32}};
constexpr TFieldSpec kObjectLifeFields[] = {{"id", F::I32}, {"life", F::I32}};
constexpr TFieldSpec kFiveCellFields[] = {
    {"index", F::U8}, {"kind", F::U8}, {"flag1", F::U8}, {"flag2", F::U8}, {"flag3", F::U8}};
constexpr TFieldSpec kFormationMessageFields[] = {{"index", F::U8}, {"formationId", F::I32}};
constexpr TFieldSpec kGroundItemFields[] = {
    {"major", F::U8}, {"minor", F::U8}, {"item", F::U16}, {"side", F::U8}, {"picture", F::U8}};

constexpr std::array kMessages = {
    TLayout{kGrant, "grant", false, kGrantFields},
    TLayout{kCellMark, "cell mark", false, kCellMarkFields},
    TLayout{kSide1Move, "side-1 move", false, kMoveFields},
    TLayout{kSide2Move, "side-2 move", true, kMoveFields},
    TLayout{kUnitData, "unit data", true, kUnitDataFields},
    TLayout{kActionStart, "action start", true, kActionStartFields},
    TLayout{kLife, "life", false, kLifeFields},
    TLayout{kGroundItem, "ground item", true, kGroundItemFields},
    TLayout{kObjectReport, "battle object", true, kObjectReportFields},
    TLayout{kObjectLife, "battle object life", true, kObjectLifeFields},
    TLayout{kFiveCellMark, "five-cell mark", true, kFiveCellFields},
    TLayout{kFormation, "formation", true, kFormationMessageFields},
    TLayout{kMiss, "miss", true, kUnitRefFields},
    TLayout{kUnitLeaves, "unit leaves", false, kUnitRefFields},
    TLayout{kAiHost, "AI host", false, kAiHostFields},
    TLayout{kPreset, "preset", false, kPresetFields},
    TLayout{kBattleOver, "battle over", true, kOverFields},
    TLayout{kStatusShow, "status show", true, kStatusShowFields},
    TLayout{kComboLight, "combination light", true, kComboLightFields},
};

constexpr TFieldSpec kCellFields[] = {{"major", F::U8}, {"minor", F::U8}};
constexpr TFieldSpec kActionFields[] = {{"actionCode", F::I32}, {"artLevel", F::U16},
                                        {"actionMajor", F::U8}, {"actionMinor", F::U8},
                                        {"targetMajor", F::U8}, {"targetMinor", F::U8}};
constexpr TFieldSpec kKindFields[] = {{"orderKind", F::U8}};
constexpr TFieldSpec kSideFields[] = {{"side", F::U8}};
constexpr TFieldSpec kResultFields[] = {{"result", F::U16}};
constexpr TFieldSpec kFormationFields[] = {{"complete", F::U8}};
constexpr TFieldSpec kZoneObjectFields[] = {
    {"object", F::U16}, {"unitId", F::I32}, {"targetMajor", F::U8}, {"targetMinor", F::U8}};
constexpr std::span<const TFieldSpec> kNoFields;

constexpr std::array kOrders = {
    TLayout{kOrderOwnMove, "own move", false, kCellFields},
    TLayout{kOrderNpcMove, "NPC move", false, kCellFields},
    TLayout{kOrderSideChange, "side change", false, kSideFields},
    TLayout{kOrderAction, "action", false, kActionFields},
    TLayout{kOrderRequested, "requested action", false, kKindFields},
    TLayout{kOrderHit, "hit moment", false, kNoFields},
    TLayout{kOrderDouble, "double order", false, kNoFields},
    TLayout{kOrderStartCell, "start cell", false, kCellFields},
    TLayout{kOrderPickUp, "pick-up", false, kCellFields},
    TLayout{kOrderOutcomeAlone, "outcome alone", false, kResultFields},
    TLayout{kOrderOutcome, "outcome", false, kResultFields},
    TLayout{kOrderFacing, "facing", false, kNoFields},
    TLayout{kOrderFormation, "formation", false, kFormationFields},
    TLayout{kOrderClaimFlag, "claim flag", true, kZoneObjectFields},
    TLayout{kOrderTowerShot, "tower shot", true, kZoneObjectFields},
    TLayout{kOrderFlee, "flee", false, kNoFields},
};

const TLayout* Find(std::span<const TLayout> table, uint8_t code) {
  for (const TLayout& l : table)
    if (l.Code == code) return &l;
  return nullptr;
}

}  // namespace

const TLayout* MessageLayout(uint8_t code) {
  return Find(kMessages, code);
}
const TLayout* OrderLayout(uint8_t code) {
  return Find(kOrders, code);
}
std::span<const TLayout> MessageLayouts() {
  return kMessages;
}
std::span<const TLayout> OrderLayouts() {
  return kOrders;
}

size_t LayoutSize(const TLayout& layout) {
  size_t n = 0;
  for (const TFieldSpec& f : layout.Fields) {
    switch (f.Type) {
      case F::U8:
        n += 1;
        break;
      case F::U16:
        n += 2;
        break;
      case F::I32:
        n += 4;
        break;
      case F::Name:
        n += kNameBytes;
        break;
    }
  }
  return n;
}

uint8_t BattleCheckByte(const wire::TWireKeySchedule& keys, uint64_t value) {
  const uint32_t modulus = keys.Modulus() == 0 ? 1 : keys.Modulus();
  const auto index = static_cast<int>((value + kBattleCheckConstant) % modulus);
  return keys.KeyByte(index);
}

uint8_t NpcReportUnitCheck(int32_t id, uint8_t side, uint8_t major, uint8_t minor,
                           uint16_t nameIndex) {
  const auto w = static_cast<uint32_t>(id);
  const uint32_t sum = (w & 0xFF) + ((w >> 8) & 0xFF) + ((w >> 16) & 0xFF) + (w >> 24) + side +
                       major + minor + (nameIndex & 0xFF) + (nameIndex >> 8);
  return static_cast<uint8_t>(sum & 0xFF);
}

uint32_t ByteSum(const std::string& bytes) {
  uint32_t sum = 0;
  for (char c : bytes) sum += static_cast<uint8_t>(c);
  return sum;
}

std::string BuildOrder(const wire::TWireKeySchedule& keys, uint8_t code, uint32_t sequence,
                       uint8_t flag, uint8_t index, const std::string& fields, uint64_t fieldSum) {
  std::string out;
  out.push_back(static_cast<char>(code));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((sequence >> (8 * i)) & 0xFF));
  out.push_back(static_cast<char>(flag));
  out.push_back(static_cast<char>(index));
  out += fields;
  out.push_back(
      static_cast<char>(BattleCheckByte(keys, uint64_t{sequence} + flag + index + fieldSum)));
  return out;
}

bool ParseOrder(const wire::TWireKeySchedule& keys, const std::string& order, TParsedOrder& out) {
  if (order.size() < 8) return false;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(order[i]); };
  out = TParsedOrder{};
  out.Code = byte(0);
  const TLayout* layout = OrderLayout(out.Code);
  if (!layout || order.size() != 7 + LayoutSize(*layout) + 1 ||
      layout->Fields.size() > std::size(out.Fields))
    return false;
  out.Sequence = static_cast<uint32_t>(byte(1) | (byte(2) << 8) | (byte(3) << 16)) |
                 (static_cast<uint32_t>(byte(4)) << 24);
  out.Flag = byte(5);
  out.Index = byte(6);
  uint64_t sum = uint64_t{out.Sequence} + out.Flag + out.Index;
  size_t at = 7, i = 0;
  for (const TFieldSpec& f : layout->Fields) {
    uint64_t v = 0;
    const size_t width = f.Type == F::U8 ? 1 : f.Type == F::U16 ? 2 : 4;
    for (size_t k = 0; k < width; ++k) v |= uint64_t{byte(at + k)} << (8 * k);
    at += width;
    sum += v;
    out.Fields[i++] =
        f.Type == F::I32 ? static_cast<int32_t>(static_cast<uint32_t>(v)) : static_cast<int64_t>(v);
  }
  out.CheckOk = byte(at) == BattleCheckByte(keys, sum);
  return true;
}

}  // namespace battlewire
