#include "features/lifeskills/storage_dialogs.h"

#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_menus.h"
#include "windows/lists/logistics_lists.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kLeastMoney = 9999;

// The list dialog is the modal window again and takes line choices again.
void ListAgain() {
  TMorv_Form* form = qel_MorvForm;
  if (!form) return;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, form);
  form->FHighlight = true;
}

std::vector<TStorageEntry>& Table(int32_t table) {
  return table == 2 ? StorageLists().Second : StorageLists().First;
}

const TStorageEntry* SelectedEntry(int32_t table) {
  const std::vector<TStorageEntry>& t = Table(table);
  const int32_t line = LogisticsState().PendingLine;
  return line >= 1 && static_cast<size_t>(line) <= t.size() ? &t[static_cast<size_t>(line - 1)] : nullptr;
}

// The little-endian fields of a list message's rest; a field past the end
// drops the rest of the message, as the logistics messages do.
struct TFields {
  const std::string& rest;
  size_t at = 0;
  bool U8(uint8_t& v) {
    if (rest.size() - at < 1) return false;
    v = static_cast<uint8_t>(rest[at++]);
    return true;
  }
  bool U16(uint16_t& v) {
    if (rest.size() - at < 2) return false;
    v = static_cast<uint16_t>(static_cast<uint8_t>(rest[at]) | static_cast<uint8_t>(rest[at + 1]) << 8);
    at += 2;
    return true;
  }
  bool I32(int32_t& v) {
    uint16_t lo = 0, hi = 0;
    if (rest.size() - at < 4 || !U16(lo) || !U16(hi)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(lo) | static_cast<uint32_t>(hi) << 16);
    return true;
  }
  bool Skip(size_t n) {
    if (rest.size() - at < n) return false;
    at += n;
    return true;
  }
};

// That many entries of item code, value and count into a list, as far as
// it has room; the key of an entry is its code and value as the deposit
// requests carry them. False when an entry is cut short: the entries
// before it stay, the rest of the message is dropped.
bool ReadEntries(TFields& f, uint16_t n, size_t max, std::vector<TStorageEntry>& out) {
  for (uint16_t i = 0; i < n && out.size() < max; ++i) {
    uint16_t code = 0, value = 0, count = 0;
    if (!f.U16(code) || !f.U16(value) || !f.U16(count)) return false;
    TStorageEntry e;
    e.Key = static_cast<int32_t>(static_cast<uint32_t>(code) | static_cast<uint32_t>(value) << 16);
    e.Count = count;
    e.Name = GetItemRecord(code).Name.Text();
    out.push_back(std::move(e));
  }
  return true;
}

// The deposit list (48, table 1) or another player's centre (51, table 2)
// in the list dialog; a right click on a line asks how many.
void ShowStorageList(int32_t table, const char* utf8Title) {
  if (!qel_MorvForm) return;
  TMorv_Form& list = *qel_MorvForm;
  SetUpLogisticsList(list, utf8Title);
  // The list stays up while the count and the confirmation are asked.
  list.FCloseOnClick = false;
  list.FCloseOnRightClick = false;
  TMorv_Form* shown = &list;
  list.OnLineHover = [shown](int32_t index) { ShowStoredItemInfo(*shown, index); };
  if (table == 2)
    list.OnLineRightClick = [shown](int32_t line) { AskDepositCount2(*shown, line); };
  else
    list.OnLineRightClick = [shown](int32_t line) { AskDepositCount(*shown, line); };
  for (const TStorageEntry& e : Table(table)) {
    list.AddLine(LogisticsLine(e.Name, e.Count));
    list.FLineTags.push_back(e.Key & 0xFFFF);
  }
  list.ShowForm(2);
}

// A transfer's result: the chosen entry loses the amount and its line is
// written again; a chosen line outside the list changes nothing.
void TransferDone(int32_t table, uint8_t result, const char* done, const char* failed) {
  if (result != 1) return TellPlayerUtf8(failed);
  TellPlayerUtf8(done);
  std::vector<TStorageEntry>& t = Table(table);
  const int32_t line = LogisticsState().PendingLine;
  if (line < 1 || static_cast<size_t>(line) > t.size()) return;
  TStorageEntry& e = t[static_cast<size_t>(line - 1)];
  e.Count = static_cast<uint16_t>(e.Count - StorageLists().StagedCount);
  if (!qel_MorvForm || static_cast<size_t>(line) > qel_MorvForm->FLines.size()) return;
  std::string text = LogisticsLine(e.Name, e.Count);
  qel_MorvForm->FLineX[static_cast<size_t>(line - 1)] = static_cast<int32_t>(text.size());
  qel_MorvForm->FLines[static_cast<size_t>(line - 1)] = std::move(text);
}

void Collector(uint8_t op, bool ok, const std::string& name) {
  if (!ok) return;
  const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  if (at >= 0 && qel_Role1 && qel_Players->GetPlayer(at)->FRoleId == qel_Role1->FRoleId)
    return TellPlayer(plat::Utf8ToGbk("不能授权给自己"));
  if (qel_MsgSender) qel_MsgSender->SendResourceAuthorize(op, name);
  StorageLists().PendingCollector = op;
}

void CountAnswered(int32_t table, bool ok, int32_t count) {
  if (count == 0 || count == -1) return ListAgain();
  if (!ok) {
    if (table == 2) ListAgain();
    return;
  }
  const TStorageEntry* e = SelectedEntry(table);
  if (!e) return ListAgain();
  if (count > e->Count) {
    TellPlayer(plat::Utf8ToGbk("您没有那么多 ") + e->Name + plat::Utf8ToGbk(" 请重新输入"));
    return ListAgain();
  }
  TStorageLists& s = StorageLists();
  s.StagedKey = e->Key;
  s.StagedCount = static_cast<uint16_t>(count);
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(0, e->Name + plat::Utf8ToGbk("请问您愿意储存吗"),
                          [table](bool yes, int32_t) {
                            table == 2 ? StoreConfirmCallback2(yes) : StoreConfirmCallback(yes);
                          });
}

void ConfirmAnswered(int32_t table, bool ok) {
  ListAgain();
  if (!ok) return;
  if (!qel_Role1 || qel_Role1->FMoney <= kLeastMoney)
    return TellPlayer(plat::Utf8ToGbk("金钱不够 交易失败"));
  const TStorageLists& s = StorageLists();
  if (!qel_MsgSender) return;
  if (table == 2)
    qel_MsgSender->SendCode158Sub46(s.OtherParty, static_cast<uint32_t>(s.StagedKey),
                                    s.StagedCount);
  else
    qel_MsgSender->SendCode158Sub41(static_cast<uint32_t>(s.StagedKey), s.StagedCount);
}

}  // namespace

TStorageLists& StorageLists() {
  // Never destroyed: a game stage that outlives the statics at exit (as a
  // fuzz harness's does) may still read the lists while it is torn down.
  static auto* lists = new TStorageLists();
  return *lists;
}

void HandleStorageMessage(uint8_t sub, const std::string& rest) {
  TStorageLists& s = StorageLists();
  TFields f{rest};
  switch (sub) {
    case 47: {
      uint8_t result = 0;
      if (f.U8(result))
        TransferDone(1, result, "已成功把指定的物品放入物流中心", "把指定的物品放入物流中心失败");
      break;
    }
    case 48: {
      s.First.clear();
      uint16_t n = 0;
      if (!f.U16(n)) break;
      if (n == 0) return TellPlayerUtf8("钱庄没有任何物品");
      if (!ReadEntries(f, n, TStorageLists::kFirstMax, s.First)) break;
      ShowStorageList(1, "请选择欲存放物品");
      break;
    }
    case 51: {
      s.First.clear();
      s.Second.clear();
      ItemMenuData().AuthorisedNames = {};
      int32_t owner = 0;
      uint8_t length = 0;
      uint16_t n = 0;
      if (!f.I32(owner)) break;
      s.OtherParty = owner;
      // The owner's name comes along; the list does not show it.
      if (!f.U8(length) || !f.Skip(length) || !f.U16(n)) break;
      if (n == 0) return TellPlayerUtf8("此人的物流中心没有任何物品");
      if (!ReadEntries(f, n, TStorageLists::kSecondMax, s.Second)) break;
      ShowStorageList(2, "请选择欲提领物品");
      break;
    }
    case 52: {
      uint8_t result = 0;
      if (f.U8(result)) TransferDone(2, result, "已成功把物品放入钱庄", "把指定的物品放入钱庄失败");
      break;
    }
    default:
      break;
  }
}

void StoreCountCallback(bool ok, int32_t count) {
  CountAnswered(1, ok, count);
}

void StoreCountCallback2(bool ok, int32_t count) {
  CountAnswered(2, ok, count);
}

void StoreConfirmCallback(bool ok) {
  ConfirmAnswered(1, ok);
}

void StoreConfirmCallback2(bool ok) {
  ConfirmAnswered(2, ok);
}

void GrantCollectorCallback(TMorv_Form*, bool ok, const std::string& name) {
  Collector(1, ok, name);
}

void RevokeCollectorCallback(TMorv_Form*, bool ok, const std::string& name) {
  Collector(2, ok, name);
}

void InstallStorageDialogs() {
  TLogisticsHooks& h = LogisticsHooks();
  h.DepositCandidate = [](int32_t table, int32_t line, TDepositCandidate& out) {
    const std::vector<TStorageEntry>& t = Table(table);
    if (line < 1 || static_cast<size_t>(line) > t.size()) return false;
    const TStorageEntry& e = t[static_cast<size_t>(line - 1)];
    out.ItemNo = static_cast<uint16_t>(e.Key);
    out.Count = e.Count;
    out.Name = e.Name;
    return true;
  };
  h.DepositAnswer = [](int32_t table, bool ok, int32_t count) {
    table == 2 ? StoreCountCallback2(ok, count) : StoreCountCallback(ok, count);
  };
}
