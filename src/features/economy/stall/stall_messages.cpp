#include "features/economy/stall/stall_messages.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "features/economy/stall/stall_windows.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "windows/chat/note_form.h"
#include "world/man/stall_map_messages.h"
#include "world/role/role.h"
#include "world/role/role_stall.h"

namespace {

constexpr uint8_t kPortableOffset = 20;
constexpr uint16_t kTermFreezeItem = 23062;
constexpr size_t kStallLineBytes = 20;
// A term of more days than this is not a term the server gives; kept at
// the largest the 32-bit field holds.
constexpr double kMaxTermSeconds = std::numeric_limits<int32_t>::max();

void UpdatePriceWindows(TStallKind kind, int16_t code, int16_t value) {
  const size_t k = StallIndex(kind);
  if (qel_StallStockForms[k]) qel_StallStockForms[k]->ApplyPendingPrice(code, value);
  if (qel_StallPriceForms[k]) qel_StallPriceForms[k]->ApplyPendingPrice(code, value);
}

// Days as the server sends them (an 8-byte double) to whole seconds of a
// 32-bit term: what is not a number, or below 0, gives 0; too large a
// term stays at the largest the field holds.
int32_t TermSeconds(TNetMsgReader& body) {
  const auto bits = static_cast<uint64_t>(body.ReadInt64());
  double days = 0;
  std::memcpy(&days, &bits, sizeof days);
  if (!std::isfinite(days)) return days > 0 ? static_cast<int32_t>(kMaxTermSeconds) : 0;
  const double seconds = days * 86400.0;
  if (seconds <= 0) return 0;
  if (seconds >= kMaxTermSeconds) return static_cast<int32_t>(kMaxTermSeconds);
  return static_cast<int32_t>(seconds);
}

// Line records while more than their number and length remain; a line
// number outside 1..5 ends the handling before the count is kept.
void ReadLines(TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  uint8_t count = 0;
  while (body.Remaining() > 2) {
    const uint8_t line = body.ReadByte();
    if (line < 1 || line > 5) return;
    const uint8_t length = body.ReadByte();
    const std::string text = body.ReadBytes(length);
    role->FStallLines[static_cast<size_t>(line - 1)] = CutGbkName(text, kStallLineBytes);
    ++count;
  }
  role->FStallLineCount = count;
}

void HandleOwnStall(TStallKind kind, uint8_t sub, TNetMsgReader& body) {
  Tqel_Role* role = qel_Role1;
  switch (sub) {
    case 21:  // the whole stock
      while (role && body.Remaining() > 6) {
        StallEntry e;
        e.ItemCode = body.ReadInt16();
        e.Value = body.ReadInt16();
        e.Count = body.ReadWord();
        body.ReadByte();
        e.Grade = StallDefaultGrade(static_cast<uint16_t>(e.ItemCode));
        role->AddStallItem(e);
      }
      return;
    case 22:
    case 23: {
      StallEntry e;
      e.ItemCode = body.ReadInt16();
      e.Value = body.ReadInt16();
      e.Grade = body.ReadByte();
      e.Count = body.ReadWord();
      if (!role) return;
      const auto code = static_cast<uint16_t>(e.ItemCode);
      const auto value = static_cast<uint16_t>(e.Value);
      const std::string name = StallItemName(code);
      if (sub == 22) {
        role->AddStallItem(e);
        role->RemoveItems(code, value, 0, e.Grade, e.Count);
        TellPlayer(StallText("已将") + std::to_string(e.Count) + StallText("个") + name +
                    StallText("放入随身摊"));
      } else {
        for (int n = 0; n < e.Count; ++n) role->AddItem(code, value, e.Grade, 0);
        TellPlayer(StallText("已将") + std::to_string(e.Count) + StallText("个") + name +
                    StallText("放入身上"));
        role->RemoveStallItem(e.ItemCode, e.Value, 1, e.Count);
      }
      return;
    }
    case 24: {
      const int16_t code = body.ReadInt16();
      const int16_t value = body.ReadInt16();
      const uint8_t result = body.ReadByte();
      if (result == 1) {
        TellPlayer(StallText("变更价格成功"));
        if (role) role->ApplyStallPrice(code, value, static_cast<uint8_t>(StallIndex(kind)));
        UpdatePriceWindows(kind, code, value);
      } else if (result == 2) {
        TellPlayer(StallText("变更价格失败"));
      } else {
        return;
      }
      RemovePendingPrice(kind, code, value);
      return;
    }
    case 25: {
      const uint8_t line = body.ReadByte();
      const uint8_t result = body.ReadByte();
      std::string text = StallText("设定第") + std::to_string(line) + StallText("句对话");
      if (result == 1) text += StallText("成功");
      if (result == 2) text += StallText("失败");
      TellPlayer(text);
      return;
    }
    case 28: {
      if (body.Remaining() < 14) return;
      StallEntry e;
      e.ItemCode = body.ReadInt16();
      e.Value = body.ReadInt16();
      e.Count = body.ReadWord();
      e.Price1 = body.ReadInt16();
      e.Price2 = body.ReadInt16();
      e.Price3 = body.ReadInt32();
      e.Grade = StallDefaultGrade(static_cast<uint16_t>(e.ItemCode));
      EnsureStallTradeForm(kind).ShowStallItem(e);
      return;
    }
    case 29: {
      const uint8_t result = body.ReadByte();
      const int16_t code = body.ReadInt16();
      const int16_t value = body.ReadInt16();
      const uint16_t count = body.ReadWord();
      if (!role) return;
      const auto ucode = static_cast<uint16_t>(code);
      if (result == 1) {
        const int slot = role->IndexOfStallItem(code, value);
        if (count == 0 || slot < 0) return;
        const StallEntry sold = *role->FStallItems[static_cast<size_t>(slot)];
        role->RemoveStallItem(code, value, 0, count);
        if (sold.Price1 != 0 && sold.Price2 != 0) {
          StallEntry paid;
          paid.ItemCode = sold.Price1;
          paid.Grade = StallDefaultGrade(static_cast<uint16_t>(sold.Price1));
          const uint32_t units = uint32_t{count} * static_cast<uint16_t>(sold.Price2);
          paid.Count = static_cast<uint16_t>(std::min<uint32_t>(units, kStallMaxCount));
          role->AddStallItem(paid);
        }
      } else if (result == 2) {
        if (count == 0) return TellPlayer(StallText("购买失败"));
        const uint8_t grade = StallDefaultGrade(ucode);
        for (int n = 0; n < count; ++n)
          role->AddItem(ucode, static_cast<uint16_t>(value), grade, 0);
        TellPlayer(StallText("购买") + std::to_string(count) + StallText("个") +
                    StallItemName(ucode) + StallText("成功"));
      }
      return;
    }
    case 31:
      ReadLines(body);
      return;
    case 32:
      while (role && body.Remaining() > 11) {
        StallEntry e;
        e.ItemCode = body.ReadInt16();
        e.Value = body.ReadInt16();
        e.Price1 = body.ReadInt16();
        e.Price2 = body.ReadInt16();
        e.Price3 = body.ReadInt32();
        e.Grade = StallDefaultGrade(static_cast<uint16_t>(e.ItemCode));
        role->SetStallPrice(e);
      }
      return;
    case 33: {
      const uint16_t level = body.ReadWord();
      const int32_t proficiency = body.ReadInt32();
      if (role) {
        role->FBusinessLevel = level;
        role->FBusinessExp = proficiency;
      }
      return;
    }
    default:
      return;
  }
}

void HandlePortableState(uint8_t sub, TNetMsgReader& body) {
  Tqel_ControlForm::TPortableStallState& s = PortableStall();
  switch (sub) {
    case 53:
      s.CashBox = body.ReadUInt32();
      return;
    case 54:
      s.Term = TermSeconds(body);
      s.TermTime = qel_NowTime;
      if (qel_Role1 && qel_Role1->CountItemEntries(kTermFreezeItem) > 0) s.TermState = 1;
      return;
    case 55:
      s.Term2 = TermSeconds(body);
      s.Term2Time = qel_NowTime;
      s.Term2State = 2;
      return;
    case 56:
      s.SetUp = 1;
      return;
    case 57:
      s.TermState = body.ReadByte();
      if (s.TermState == 2) s.TermTime = qel_NowTime;
      return;
    case 58:
      s.Term2State = 1;
      return;
    default:
      return;
  }
}

// The stall windows of either kind refresh a row when the role's stock
// changes.
class TStallRows : public TStallWindowService {
 public:
  void RefreshStallSlot(int slot, uint8_t kind) override {
    if (!qel_Role1 || slot < 0 || slot >= kStallSlots) return;
    const auto& e = qel_Role1->FStallItems[static_cast<size_t>(slot)];
    if (!e) return;
    for (TStallStockForm* w : qel_StallStockForms)
      if (w) w->RefreshRow(*e, kind != 0);
  }
  // The price table is the stall kind's list of prices waiting for the
  // server: its first entry for the item.
  bool PriceRow(uint8_t stallKind, int16_t code, int16_t value, int16_t& p1, int16_t& p2,
                int32_t& p3) const override {
    StallEntry price;
    price.ItemCode = code;
    price.Value = value;
    if (!CopyPendingPrice(stallKind == 1 ? TStallKind::Portable : TStallKind::Personal, price))
      return false;
    p1 = price.Price1, p2 = price.Price2, p3 = price.Price3;
    return true;
  }
};

}  // namespace

void HandlePersonalStallUpdate(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 26:
    case 27:
    case 30:
      return HandleStallMapUpdate(sub, body);
    default:
      return HandleOwnStall(TStallKind::Personal, sub, body);
  }
}

// 41..52 repeat 21..32 for the portable stall; 53..58 are its own; 59 and
// 60 say nothing the client keeps.
void HandlePortableStallUpdate(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub >= 53 && sub <= 58) return HandlePortableState(sub, body);
  if (sub < 41 || sub > 52) return;
  switch (sub) {
    case 46:
    case 47:
    case 50:
      return HandleStallMapUpdate(sub, body);
    default:
      return HandleOwnStall(TStallKind::Portable, static_cast<uint8_t>(sub - kPortableOffset),
                            body);
  }
}

void RegisterStallMessages(TClientRegistry& registry) {
  static TStallRows rows;
  qel_StallWindowService = &rows;
  registry.AddSubRoute(189, 21, 33, &HandlePersonalStallUpdate, "HandlePersonalStallUpdate");
  registry.AddSubRoute(189, 41, 60, &HandlePortableStallUpdate, "HandlePortableStallUpdate");
}
