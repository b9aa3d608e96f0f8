#include "world/man/stall_map_messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "gui/client_registry.h"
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
constexpr int kShownGoods = 10;
constexpr size_t kPersonalLineBytes = 20, kPortableLineBytes = 50;
constexpr uint8_t kPortableTwin = 20;

struct TGoodsLayout {
  std::array<std::array<int16_t, 2>, kShownGoods> At;
};
// The goods' places of the six layouts; the styles pick one.
constexpr std::array<TGoodsLayout, 6> kLayouts = {{
    {{{{47, 13},
       {28, 47},
       {87, 21},
       {135, 4},
       {73, 63},
       {127, 44},
       {182, 22},
       {128, 83},
       {176, 63},
       {221, 45}}}},
    {{{{40, 31},
       {87, 14},
       {122, 0},
       {95, 40},
       {134, 19},
       {134, 53},
       {171, 39},
       {140, 75},
       {192, 62},
       {219, 35}}}},
    {{{{21, 34},
       {67, 9},
       {109, 3},
       {151, 3},
       {191, 16},
       {230, 36},
       {188, 57},
       {145, 72},
       {102, 66},
       {61, 54}}}},
    {{{{35, 53},
       {76, 34},
       {118, 24},
       {160, 6},
       {203, 0},
       {106, 74},
       {146, 63},
       {183, 47},
       {222, 37},
       {208, 88}}}},
    {{{{37, 35},
       {81, 19},
       {121, 8},
       {74, 56},
       {118, 46},
       {162, 28},
       {123, 85},
       {164, 67},
       {203, 34},
       {207, 72}}}},
    {{{{89, 0},
       {140, 0},
       {188, 4},
       {228, 28},
       {217, 74},
       {173, 91},
       {125, 94},
       {75, 87},
       {32, 61},
       {42, 15}}}},
}};

size_t LayoutOfStyle(uint8_t style) {
  switch (style) {
    case 2:
      return 1;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
      return 2;
    case 5:
      return 3;
    case 9:
      return 4;
    case 10:
      return 5;
    default:
      return 0;
  }
}

struct TGood {
  uint8_t Slot;
  uint16_t Code;
};

struct TStallRecord {
  int32_t Owner = 0;
  int32_t X = 0, Y = 0;
  uint8_t Colour = 0, Look = 0;
  std::vector<TGood> Goods;
  std::vector<std::string> Lines;
  uint8_t LineCount = 0;
};

Tqel_Man* ManOf(int32_t roleId) {
  if (!qel_Mans) return nullptr;
  const int i = qel_Mans->IndexOfMan(roleId);
  return i < 0 ? nullptr : qel_Mans->GetMan(i);
}

// A length byte and its text; a length past the end takes what is there.
std::string ReadLine(TNetMsgReader& body) {
  const uint8_t length = body.ReadByte();
  return body.ReadBytes(std::min<size_t>(length, body.Remaining()));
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

void ReadGoods(TNetMsgReader& body, TStallRecord& r) {
  const uint8_t n = body.ReadByte();
  for (uint8_t i = 0; i < n; ++i) {
    const uint8_t slot = body.ReadByte();
    const uint16_t code = body.ReadWord();
    r.Goods.push_back({slot, code});
  }
}

// Marks the owner's man, gives him the sign and lays out the goods.
void ShowStall(const TStallRecord& r, uint8_t style, size_t lineBytes) {
  Tqel_Man* man = ManOf(r.Owner);
  if (man) {
    man->FMarks |= kMarkStallSign;
    man->FSignX = r.X;
    man->FSignY = r.Y;
    man->FSignColour = StallSignColour(r.Colour);
    man->FSignLines = {};
    for (size_t i = 0; i < r.Lines.size() && i < man->FSignLines.size(); ++i)
      man->FSignLines[i] = CutLine(r.Lines[i], lineBytes);
    man->FSignCount = static_cast<uint8_t>(std::min<size_t>(r.LineCount, man->FSignLines.size()));
    man->FSignArg = 0;
  }
  if (Tqel_GdItemManager* ground = qel_GdItemManager) {
    ground->RemoveOwnerItems(r.Owner, -1);
    for (size_t i = 0; i < r.Goods.size() && i < static_cast<size_t>(kShownGoods); ++i) {
      int32_t dx = 0, dy = 0;
      StallGoodsOffset(style, static_cast<int>(i + 1), dx, dy);
      const int32_t x = std::clamp(r.X - 115 + dx, 0, 65535);
      const int32_t y = std::clamp(r.Y + 25 + dy, 0, 65535);
      ground->AddOwnedGroundItem(r.Goods[i].Code, 0, static_cast<uint16_t>(x),
                                 static_cast<uint16_t>(y), 0, r.Owner,
                                 static_cast<uint8_t>(kGroundStallBase + r.Goods[i].Slot));
    }
  }
}

// The stall itself among the map's item NPCs.
void PlaceItemNpcStall(const TStallRecord& r, bool portable) {
  if (!qel_PlaceItemNpcStall) return;
  TItemNpcStall s;
  s.Owner = r.Owner;
  s.X = r.X;
  s.Y = r.Y;
  s.Colour = r.Colour;
  s.Look = portable ? r.Look : 0;
  s.WithLines = portable;
  if (portable) {
    for (size_t i = 0; i < r.Lines.size() && i < s.Lines.size(); ++i)
      s.Lines[i] = CutLine(r.Lines[i], kPortableLineBytes);
    s.LineCount = r.LineCount;
    if (const Tqel_Man* man = ManOf(r.Owner)) s.OwnerName = man->GetName();
  }
  qel_PlaceItemNpcStall(s);
}

void RemoveStall(int32_t owner) {
  if (qel_RemoveItemNpcStall) qel_RemoveItemNpcStall(owner);
  if (qel_GdItemManager) qel_GdItemManager->RemoveOwnerItems(owner, -1);
  if (Tqel_Man* man = ManOf(owner)) {
    man->FMarks = static_cast<uint8_t>(man->FMarks & ~kMarkStallSign);
    man->FSignCount = 0;
  }
  if (qel_Role1 && owner == qel_Role1->FRoleId && qel_OwnPortableStallShown)
    qel_OwnPortableStallShown(false);
}

// Sub 26: the personal stalls of the characters in view.
void ReadPersonalStalls(TNetMsgReader& body) {
  while (body.Remaining() > 9) {
    TStallRecord r;
    r.Owner = body.ReadInt32();
    if (r.Owner < 0) return;
    r.Colour = body.ReadByte();
    if (r.Colour < 1 || r.Colour > 10) return;
    body.ReadByte();
    ReadGoods(body, r);
    r.LineCount = body.ReadByte();
    bool tooMany = false;
    for (uint8_t i = 0; i < r.LineCount; ++i) {
      if (i >= 5) {
        tooMany = true;
        break;
      }
      r.Lines.push_back(ReadLine(body));
    }
    const Tqel_Man* man = ManOf(r.Owner);
    if (man) {
      r.X = man->GetX();
      r.Y = man->GetY();
      ShowStall(r, 0, kPersonalLineBytes);
      PlaceItemNpcStall(r, false);
    }
    if (tooMany) return;
  }
}

// Sub 46: the portable stalls, with their own place, look and title.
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
    ReadGoods(body, r);
    r.LineCount = body.ReadByte();
    for (uint8_t i = 0; i < r.LineCount; ++i) {
      std::string line = ReadLine(body);
      if (i < 5) r.Lines.push_back(std::move(line));
    }
    r.LineCount = static_cast<uint8_t>(r.Lines.size());
    ReadLine(body);  // the title
    ShowStall(r, r.Look, kPortableLineBytes);
    PlaceItemNpcStall(r, true);
    if (qel_Role1 && r.Owner == qel_Role1->FRoleId && qel_OwnPortableStallShown)
      qel_OwnPortableStallShown(true);
  }
}

}  // namespace

uint16_t StallSignColour(uint8_t index) {
  return index >= 1 && index <= 10 ? kSignColours[index - 1u] : 0;
}

void StallGoodsOffset(uint8_t style, int n, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  if (n < 1 || n > kShownGoods) return;
  const auto& at = kLayouts[LayoutOfStyle(style)].At[static_cast<size_t>(n - 1)];
  dx = at[0];
  dy = at[1];
}

void HandleStallMapMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const bool portable = sub >= 46;
  switch (portable ? sub - kPortableTwin : sub) {
    case 26:
      return portable ? ReadPortableStalls(body) : ReadPersonalStalls(body);
    case 27:
      while (body.Remaining() >= 4) RemoveStall(body.ReadInt32());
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

void RegisterStallMapMessages(TClientRegistry& registry) {
  registry.AddSubRoute(189, 26, 27, &HandleStallMapMessage, "HandleStallMapMessage");
  registry.AddSubRoute(189, 30, 30, &HandleStallMapMessage, "HandleStallMapMessage");
  registry.AddSubRoute(189, 46, 47, &HandleStallMapMessage, "HandleStallMapMessage");
  registry.AddSubRoute(189, 50, 50, &HandleStallMapMessage, "HandleStallMapMessage");
}
