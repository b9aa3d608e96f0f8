// The formation command and the five-cell marks. Four formation arts are
// marks rather than patterns: each lays five cells around its unit in a
// fixed shape, and each cell counts the marks of each kind that cover it.
// The own unit asks for a mark with order 236 and the mark byte; the
// server's answer lays it.
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_own_role.h"
#include "battle/battle_util.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "net/battle_wire.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

using battleutil::Between;

namespace {

constexpr uint8_t kOrderFormationId = 236;
constexpr uint8_t kFiveCellMarkByte = 0x01;

// The five cells of each kind as (dMinor, dMajor) from the unit's cell.
constexpr int kMarkShapes[4][5][2] = {
    {{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}},
    {{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}},
    {{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}},
    {{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}},
};

// Order 236's payload: the value and its check byte.
std::string FormationPayload(int32_t value) {
  std::string payload;
  lebytes::PutI32(payload, value);
  payload.push_back(
      static_cast<char>(Zarn().PickCheckByte(static_cast<uint64_t>(static_cast<uint32_t>(value)))));
  return payload;
}

}  // namespace

void TZarn_Fight::SendFormationOrder() {
  if (qel_MsgSender)
    qel_MsgSender->SendCodeWithData(kOrderFormationId,
                                    FormationPayload(FSide1Units[0].FormationId));
}

void TZarn_Fight::SendFiveCellRequest(int32_t value) {
  if (!qel_MsgSender) return;
  std::string payload = FormationPayload(value);
  payload.push_back(static_cast<char>(kFiveCellMarkByte));
  qel_MsgSender->SendCodeWithData(kOrderFormationId, payload);
}

void TZarn_Fight::ChooseFormation() {
  Human& own = FSide1Units[0];
  const TableStructure& b = FCommands[16];
  const int slot = b.ArtCount < kCommandArtSlots ? b.ArtCount : kCommandArtSlots - 1;
  const int32_t art = b.Arts[slot].ArtId;
  const int32_t wanted = art * 100 + 1;
  if (FiveCellMarkKind(wanted) != 0) {
    if (own.FormationId != 0) {
      own.FormationId = 0;
      SendFormationOrder();
    }
    if (own.FiveCellArt == wanted) {
      SendFiveCellRequest(0);
      return;
    }
    if (own.FiveCellArt != 0) SendFiveCellRequest(0);
    SendFiveCellRequest(wanted);
    own.Gauge = 0;
    EndCommand(true);
    return;
  }
  if (own.FiveCellArt != 0) SendFiveCellRequest(0);
  SendBattleOrder(battlewire::kOrderFacing, 0, 0);
  if (own.FormationId != 0 && own.FormationId != wanted) {
    own.FormationId = 0;
    SendFormationOrder();
  }
  // SEAM: the formation's pattern, members and highlight follow once the
  // server places it, with the formation rules.
  own.FormationId = wanted;
  SendFormationOrder();
  own.Gauge = 0;
  EndCommand(true);
}

void TZarn_Fight::PlaceFiveCellFormation(int n, int kind) {
  if (n < 0 || n >= kBattleUnitSlots || kind < 1 || kind > 4) return;
  Human& u = FSide1Units[n];
  for (int i = 0; i < 5; ++i) {
    const int minor = u.CellMinor + kMarkShapes[kind - 1][i][0];
    const int major = u.CellMajor + kMarkShapes[kind - 1][i][1];
    // An entry off the field covers no cell; it is not counted down later.
    if (!AreaIndexValid(major, minor)) continue;
    ++Cell(major, minor).FiveCellCount[kind];
    Human::TFiveCellEntry& e = u.FiveCellEntries[i];
    e.Minor = static_cast<uint8_t>(minor);
    e.Major = static_cast<uint8_t>(major);
    e.Laid = 1;
  }
}

void TZarn_Fight::RemoveFiveCellFormation(int n) {
  if (n < 0 || n >= kBattleUnitSlots) return;
  Human& u = FSide1Units[n];
  const int kind = FiveCellMarkKind(u.FiveCellArt);
  if (kind == 0) return;
  u.FiveCellArt = 0;
  for (uint8_t& f : u.FiveCellFlags) f = 0;
  for (Human::TFiveCellEntry& e : u.FiveCellEntries) {
    int32_t& count = Cell(e.Major, e.Minor).FiveCellCount[kind];
    if (e.Laid && count > 0) --count;
    e = Human::TFiveCellEntry{};
  }
}
