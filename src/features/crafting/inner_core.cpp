// Message 189 sub-code 69: the inner core's status and the results of its
// actions. The status is kept whole (sub 2) or patched field by field
// (subs 3, 4, 8); an open panel shows it again at once. Sub-code 68 (the
// exchange results) closes the exchange window, which no window of this
// client is: it changes nothing.
#include "features/crafting/inner_core.h"

#include <algorithm>
#include <string>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

THobb_NormalForm* VisiblePanel() {
  THobb_NormalForm* p = NormalPanel;
  return p && p->Visible ? p : nullptr;
}

constexpr uint8_t kOverheadSlots = 7;

Tqel_Man* ManInView(int32_t id) {
  const int at = qel_Mans ? qel_Mans->IndexOfMan(id) : -1;
  return at >= 0 ? qel_Mans->GetMan(at) : nullptr;
}

void RefreshPanel() {
  if (THobb_NormalForm* p = VisiblePanel()) p->RefreshPage();
}

void HandleInnerCoreMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t kind = body.ReadByte();
  TInnerCoreStatus& status = qel_InnerCoreStatus;
  switch (kind) {
    case 1: {
      const uint8_t result = body.ReadByte();
      if (result == 1) TellPlayerUtf8("获得一颗五行内丹");
      if (result == 2) TellPlayerUtf8("选择失败");
      break;
    }
    case 2: {
      // A record cut short changes nothing.
      if (body.Remaining() < TInnerCoreStatus::kSize) break;
      const std::string record = body.ReadBytes(TInnerCoreStatus::kSize);
      std::copy(record.begin(), record.end(), status.Bytes.begin());
      RefreshPanel();
      break;
    }
    case 3: {
      const uint16_t level = body.ReadWord();
      status.SetLevel(level);
      // The bonus follows the level whether or not a panel shows it.
      const int32_t bonus = level / 100 * 6 + 5;
      if (bonus > 255) break;
      status.Bytes[7] = static_cast<uint8_t>(bonus);
      RefreshPanel();
      break;
    }
    case 4:
      status.SetCoreValue(body.ReadInt32());
      RefreshPanel();
      break;
    case 6:
      if (body.ReadByte() == 1) {
        TellPlayerUtf8("转换成功");
        if (qel_Commute) qel_Commute->Send(std::string{0x31, static_cast<char>(0xAF), 0x02});
      } else {
        TellPlayerUtf8("转换失败");
      }
      break;
    case 8: {
      const uint8_t result = body.ReadByte();
      TellPlayerUtf8(result == 1 ? "强化成功" : "强化失败");
      const uint8_t level = body.ReadByte();
      status.Bytes[17] = level > 242 ? 0 : level;
      // Only the six-action page shows the enhancement: a panel of the
      // four-action page keeps its own lines.
      THobb_NormalForm* p = VisiblePanel();
      if (p && p->FMode == 4) p->ShowCoreInfoEx();
      break;
    }
    case 5:
      // Role id, slot 0..6, set flag: the slot (slot + 1) of the man in
      // view goes on or off. A negative id or a slot above 6 ends the list.
      while (body.Remaining() >= 6) {
        const int32_t id = body.ReadInt32();
        const uint8_t slot = body.ReadByte();
        const uint8_t on = body.ReadByte();
        if (id < 0 || slot >= kOverheadSlots) break;
        if (Tqel_Man* man = ManInView(id)) man->FOverheadSlots[slot] = on != 0 ? 1 : 0;
      }
      break;
    case 7:
      while (body.Remaining() >= 4)
        if (Tqel_Man* man = ManInView(body.ReadInt32())) man->FOverheadSlots[0] = 1;
      break;
    default:
      break;
  }
  body.ReadRest();
}

// The exchange results close the exchange window; no window of this client
// opens into that slot, so there is nothing to close.
void CloseExchangeWindow() {}

void HandleExchangeResults(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  CloseExchangeWindow();
  body.ReadRest();
}

}  // namespace

void RegisterInnerCore(TClientRegistry& registry) {
  registry.AddSubRoute(189, 68, 68, &HandleExchangeResults, "HandleExchangeResults");
  registry.AddSubRoute(189, 69, 69, &HandleInnerCoreMessage, "HandleInnerCoreMessage");
}
