#include "features/lifeskills/storage_dialogs.h"

#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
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

std::vector<TStorageEntry> ReadEntries(const std::string& rest, size_t max) {
  std::vector<TStorageEntry> out;
  size_t at = 0;
  const auto need = [&](size_t n) {
    if (rest.size() - at < n) throw ERangeError("storage list: record cut short");
  };
  while (at < rest.size()) {
    need(7);
    TStorageEntry e;
    uint32_t key = 0;
    for (size_t k = 4; k-- > 0;) key = (key << 8) | static_cast<uint8_t>(rest[at + k]);
    e.Key = static_cast<int32_t>(key);
    e.Count = static_cast<uint16_t>(static_cast<uint8_t>(rest[at + 4]) | static_cast<uint8_t>(rest[at + 5]) << 8);
    const size_t len = static_cast<uint8_t>(rest[at + 6]);
    at += 7;
    need(len);
    e.Name = rest.substr(at, len);
    at += len;
    // Entries past the list's size are read and dropped.
    if (out.size() < max) out.push_back(std::move(e));
  }
  return out;
}

void Collector(uint8_t op, bool ok, const std::string& name) {
  if (!ok) return;
  const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  if (at >= 0 && qel_Role1 && qel_Players->GetPlayer(at)->FRoleId == qel_Role1->FRoleId)
    return TellPlayer(plat::Utf8ToGbk("不能授权给自己"));
  if (qel_MsgSender) qel_MsgSender->SendResourceAuthorize(op, name);
  StorageLists().PendingCollector = op;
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
  switch (sub) {
    case 47:
      s.First = ReadEntries(rest, TStorageLists::kFirstMax);
      break;
    case 48:
      s.Second = ReadEntries(rest, TStorageLists::kSecondMax);
      break;
    case 51: {
      if (rest.size() < 4) throw ERangeError("storage: other party cut short");
      uint32_t id = 0;
      for (size_t k = 4; k-- > 0;) id = (id << 8) | static_cast<uint8_t>(rest[k]);
      s.OtherParty = static_cast<int32_t>(id);
      break;
    }
    case 52:
      s.First.clear();
      s.Second.clear();
      s.OtherParty = 0;
      break;
    default:
      break;
  }
}

void StoreCountCallback(int32_t table, bool ok, int32_t count) {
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
                          [table](bool yes, int32_t) { StoreConfirmCallback(table, yes); });
}

void StoreConfirmCallback(int32_t table, bool ok) {
  ListAgain();
  if (!ok) return;
  if (!qel_Role1 || qel_Role1->FMoney <= kLeastMoney) return TellPlayer(plat::Utf8ToGbk("金钱不够 交易失败"));
  const TStorageLists& s = StorageLists();
  if (!qel_MsgSender) return;
  if (table == 2)
    qel_MsgSender->SendCode158Sub46(s.OtherParty, static_cast<uint32_t>(s.StagedKey), s.StagedCount);
  else
    qel_MsgSender->SendCode158Sub41(static_cast<uint32_t>(s.StagedKey), s.StagedCount);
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
  h.DepositAnswer = &StoreCountCallback;
}
