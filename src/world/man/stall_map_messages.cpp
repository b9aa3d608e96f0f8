#include "world/man/stall_map_messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "net/net_common.h"
#include "world/ground/ground_items.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/item_npc_service.h"
#include "world/role/role.h"

void (*qel_OwnPortableStallShown)(bool) = nullptr;

namespace {

constexpr std::array<uint16_t, 10> kSignColours = {0xF800, 0x0540, 0x001F, 0xAD60, 0xFC00,
                                                   0xF81F, 0xA815, 0x0015, 0xAAA0, 0xA800};
constexpr size_t kPersonalLineBytes = 20, kPortableLineBytes = 50;
constexpr uint8_t kPortableTwin = 20;

struct TStallRecord {
  int32_t Owner = 0;
  int32_t X = 0, Y = 0;
  uint8_t Colour = 0, Look = 0;
  std::string Goods;  // 3-byte records as they came: picture variant, item code
};

Tqel_Man* ManOf(int32_t roleId) {
  if (!qel_Mans) return nullptr;
  const int i = qel_Mans->IndexOfMan(roleId);
  return i < 0 ? nullptr : qel_Mans->GetMan(i);
}

bool IsOwnRole(int32_t roleId) {
  return qel_Role1 && roleId == qel_Role1->FRoleId;
}

void SetOwnStallUp(bool up) {
  if (qel_OwnPortableStallShown) qel_OwnPortableStallShown(up);
}

// A length byte and its text; a text cut short by the body's end ends the
// handling like any other missing field.
std::string ReadLine(TNetMsgReader& body) {
  const uint8_t length = body.ReadByte();
  return body.ReadBytes(length);
}

std::string CutLine(const std::string& text, size_t bytes) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 0x80 && end + 1 < text.size() ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return text.substr(0, end);
}

std::string ReadGoods(TNetMsgReader& body) {
  const uint8_t n = body.ReadByte();
  return body.ReadBytes(size_t{n} * 3);
}

// The stall among the map's item NPCs, which also lays its goods out on
// the ground before it; the owner's man, when in view, carries the stall
// bit from then on.
void PlaceItemNpcStall(const TStallRecord& r, TItemNpcStall& s) {
  s.Owner = r.Owner;
  s.X = r.X;
  s.Y = r.Y;
  s.Colour = r.Colour;
  s.Goods = r.Goods;
  if (qel_PlaceItemNpcStall) qel_PlaceItemNpcStall(s);
  if (Tqel_Man* man = ManOf(r.Owner)) man->FMarks |= kMarkStallSign;
}

void RemoveStall(int32_t owner, bool portable) {
  const bool managed = qel_RemoveItemNpcStall && qel_RemoveItemNpcStall(owner);
  if (!managed) {
    // With no item NPCs on the map only the own portable stall's flag is
    // left to take down.
    if (portable && IsOwnRole(owner)) SetOwnStallUp(false);
    return;
  }
  Tqel_Man* man = ManOf(owner);
  if (!man || !(man->FMarks & kMarkStallSign)) return;
  man->FMarks = static_cast<uint8_t>(man->FMarks & ~kMarkStallSign);
  man->FSignCount = 0;
  if (IsOwnRole(owner)) SetOwnStallUp(false);
}

// Sub 26: the personal stalls of the characters in view. A record of a
// character out of view is read past whole.
void ReadPersonalStalls(TNetMsgReader& body) {
  while (body.Remaining() > 9) {
    TStallRecord r;
    r.Owner = body.ReadInt32();
    if (r.Owner < 0) return;
    r.Colour = body.ReadByte();
    if (r.Colour < 1 || r.Colour > 10) return;
    body.ReadByte();
    r.Goods = ReadGoods(body);
    const uint8_t lines = body.ReadByte();
    Tqel_Man* man = ManOf(r.Owner);
    if (!man) {
      for (uint8_t i = 0; i < lines; ++i) ReadLine(body);
      continue;
    }
    // The stall stands where its owner stands, as the 16-bit map point the
    // item NPCs keep.
    r.X = static_cast<uint16_t>(man->GetX());
    r.Y = static_cast<uint16_t>(man->GetY());
    TItemNpcStall s;
    PlaceItemNpcStall(r, s);
    man->FSignX = r.X;
    man->FSignY = r.Y;
    man->FSignColour = StallSignColour(r.Colour);
    man->FSignLines = {};
    man->FSignArg = 0;
    for (uint8_t i = 0; i < lines; ++i) {
      // The man has room for five lines: a sixth ends the handling.
      if (i == man->FSignLines.size()) return;
      man->FSignLines[i] = CutLine(ReadLine(body), kPersonalLineBytes);
    }
    man->FSignCount = lines;
  }
}

// Sub 46: the portable stalls, with their own place, look, hawking lines
// and title, which the item NPCs keep.
void ReadPortableStalls(TNetMsgReader& body) {
  while (body.Remaining() > 9) {
    TStallRecord r;
    r.Owner = body.ReadInt32();
    r.X = body.ReadInt32();
    r.Y = body.ReadInt32();
    if (r.X < 0 || r.X > 0xFFFF || r.Y < 0 || r.Y > 0xFFFF) return;
    r.Colour = body.ReadByte();
    if (r.Colour < 1 || r.Colour > 10) return;
    r.Look = body.ReadByte();
    r.Goods = ReadGoods(body);
    TItemNpcStall s;
    s.Look = r.Look;
    s.WithLines = true;
    s.LineCount = body.ReadByte();
    for (uint8_t i = 0; i < s.LineCount; ++i) {
      std::string line = ReadLine(body);
      if (i < s.Lines.size()) s.Lines[i] = CutLine(line, kPortableLineBytes);
    }
    s.Title = ReadLine(body);
    if (const Tqel_Man* man = ManOf(r.Owner)) s.OwnerName = man->GetName();
    PlaceItemNpcStall(r, s);
    if (IsOwnRole(r.Owner)) SetOwnStallUp(true);
  }
}

}  // namespace

uint16_t StallSignColour(uint8_t index) {
  return index >= 1 && index <= 10 ? kSignColours[index - 1u] : 0;
}

void HandleStallMapUpdate(uint8_t sub, TNetMsgReader& body) {
  const bool portable = sub >= 46;
  switch (portable ? sub - kPortableTwin : sub) {
    case 26:
      return portable ? ReadPortableStalls(body) : ReadPersonalStalls(body);
    case 27:
      while (body.Remaining() >= 4) RemoveStall(body.ReadInt32(), portable);
      return;
    case 30: {
      const int32_t owner = body.ReadInt32();
      const uint8_t key = body.ReadByte();
      if (owner >= 0 && qel_GdItemManager) qel_GdItemManager->RemoveOwnerItems(owner, key);
      return;
    }
    default:
      return;
  }
}
