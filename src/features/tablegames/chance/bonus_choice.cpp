#include "features/tablegames/chance/bonus_choice.h"

#include <algorithm>
#include <cstdio>

#include "features/events/bonus_window.h"
#include "features/tablegames/chance/chance_common.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/item_code_rules.h"
#include "world/world_services.h"

using namespace chance;

namespace {

constexpr uint8_t kExchangeSub = 17;
// The server tells the packages of the three lists apart by sub-code; the
// line chosen travels as the byte after it.
constexpr uint8_t kPackageSubs[3] = {100, 101, 102};
constexpr const char* kExchangeLetters[3] = {" A ", " B ", " C "};

// The window may be gone by the time its question is answered, and a later
// bonus window may stand at the freed one's address: only the window the
// question was asked for, told by its number, is acted on while it is open.
TMorv_Bonus* StillOpen(uint64_t opening) {
  return Morv_Bonus1 && Morv_Bonus1->FOpening == opening ? Morv_Bonus1 : nullptr;
}

void EventEntryChosen(TMorv_Bonus& window) {
  if (window.FChosenEntry == 1) {
    PostNotice(ChanceText("活动已结束"));
    window.Close();
    return;
  }
  if (window.FChosenEntry != 2) {
    window.Close();
    return;
  }
  // The entry leaves its place to the exchange window, opened by name as
  // the other openers find it.
  window.Close();
  OpenFeatureWindow("TMorv_Bonus", {2});
}

void ExchangeConfirmed(uint64_t opening, bool yes) {
  TMorv_Bonus* window = StillOpen(opening);
  if (!window) return;
  if (yes && qel_MsgSender)
    qel_MsgSender->SendCode138(kExchangeSub,
                               std::string(1, static_cast<char>(window->FChosenEntry)));
  window->Close();
}

void ExchangeChosen(TMorv_Bonus& window) {
  std::string question = ChanceText("你已确定选择兑换");
  if (window.FChosenEntry >= 1 && window.FChosenEntry <= 3)
    question += kExchangeLetters[window.FChosenEntry - 1];
  question += ChanceBig5("選項");
  window.SetVisible(false);
  if (!qel_OKCancelForm) return window.Close();
  qel_OKCancelForm->Ask(0, question,
                        [asked = window.FOpening](bool yes, int32_t) { ExchangeConfirmed(asked, yes); });
}

void PackageConfirmed(uint64_t opening, bool yes) {
  TMorv_Bonus* window = StillOpen(opening);
  if (!window) return;
  if (yes && qel_MsgSender)
    qel_MsgSender->SendCode152(PackageRequestSub(window->FKind),
                               std::string(1, static_cast<char>(window->FChosenEntry)));
  window->Close();
}

void PackageChosen(TMorv_Bonus& window) {
  const int32_t n = window.FChosenEntry;
  if (n < 1 || static_cast<size_t>(n) > window.FEntryList.size() || !qel_OKCancelForm) return;
  const std::string question = ChanceText("确定要换『") + window.FEntryList[n - 1] + "_" +
                               ChanceText("(一经按下「确认」后,恕无法退换宝物)");
  qel_OKCancelForm->Ask(0, question,
                        [asked = window.FOpening](bool yes, int32_t) { PackageConfirmed(asked, yes); });
}

// ------------------------------------------------- item-class actions

constexpr int32_t kEntryShortcut = 1, kEntryDiscard = 2, kEntryRecycle = 3, kEntryCount = 4;
constexpr uint16_t kWaistPack = 40943;
constexpr int32_t kMostDropped = 50;
constexpr uint8_t kCountChatKind = 16;
// Items whose advanced-skill value goes down when the role no longer
// carries one.
constexpr uint16_t kCountedItems[] = {58396, 58397, 58398, 37147};
constexpr int32_t kCounterStep = 100;

// The class the inventory's double click chose.
struct TItemClass {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
  int Bag = 0;
  int32_t Held = 0;
};

TItemClass SelectedClass() {
  TItemClass c;
  if (!qel_ItemForm1) return c;
  c.Code = qel_ItemForm1->FSelCode;
  c.Value = qel_ItemForm1->FSelValue;
  c.Grade = qel_ItemForm1->FSelGrade;
  c.Bag = qel_ItemForm1->FSelTab;
  c.Held = qel_ItemForm1->FSelCount;
  return c;
}

bool IdleEntry(const BagEntry& e) {
  return (e.State & 0x7F) == 0;
}

// The drop records (code, value, grade, x, y) of the first n idle entries
// of the class, each at its own spot beside the own man.
void DropItems(const TItemClass& c, int32_t n) {
  if (!qel_Role1 || c.Bag < 1 || c.Bag > 4) return;
  const BagEntry* bag = qel_Role1->Bag(c.Bag);
  const bool exact = (c.Bag == 1 || c.Bag == 2) && GetItemSpecialClass(c.Code) == 1;
  TNetCommon_Write w;
  int32_t taken = 0;
  for (int32_t i = 0; i < qel_Role1->FBagLength[c.Bag] && taken < n; ++i) {
    const BagEntry& e = bag[i];
    if (!IdleEntry(e) || e.ItemCode != c.Code) continue;
    if (exact && (e.Value != c.Value || e.Grade != c.Grade)) continue;
    int16_t x = 0, y = 0;
    qel_Role1->GetRandomSpotNearMan(x, y);
    w.WriteWord(e.ItemCode);
    w.WriteWord(e.Value);
    w.WriteByte(e.Grade);
    w.WriteWord(static_cast<uint16_t>(x));
    w.WriteWord(static_cast<uint16_t>(y));
    ++taken;
  }
  if (taken > 0 && qel_MsgSender) qel_MsgSender->SendCode13(w.Data());
}

// The answer comes when the window is gone: the class and the count are
// the inventory window's.
void RecycleConfirmed(bool yes) {
  const TItemClass c = SelectedClass();
  if (!yes || !qel_Role1 || c.Bag < 1 || c.Bag > 4) return;
  const auto records =
      BuildRecycleList(qel_Role1->Bag(c.Bag), static_cast<size_t>(qel_Role1->FBagLength[c.Bag]),
                       c.Bag, c.Code, c.Value, c.Grade, c.Held);
  // The items leave the bags at once, each record's idle entries.
  for (const TRecycleRecord& r : records)
    qel_Role1->RemoveItems(r.Code, r.Value, 0, r.Grade, r.Count);
  if (!records.empty() && qel_MsgSender) qel_MsgSender->SendCode153("#" + RecycleRecordBytes(records));
  for (uint16_t item : kCountedItems)
    if (item == c.Code && !qel_Role1->TestItemCount(item, 0, 1) && qel_RoleSkillService)
      qel_RoleSkillService->ChangeItemCounter(item, -kCounterStep);
}

void CountEntered(uint64_t opening, int32_t entry, bool ok, int32_t number) {
  TMorv_Bonus* window = StillOpen(opening);
  if (!window) return;
  const TItemClass c = SelectedClass();
  if (ok && entry == kEntryDiscard) {
    if (qel_StageValueService && qel_StageValueService->DropLocked()) {
      // Nothing leaves the bags while the server holds drops.
    } else if (number > kMostDropped) {
      PostNotice(ChanceText("一次最多只能丢弃50个"));
    } else if (number > 0) {
      number = std::min(number, c.Held);
      if (qel_ItemForm1 && qel_ItemForm1->GroundHasRoom(number)) {
        DropItems(c, number);
        if (c.Code == kWaistPack && qel_ItemWindowService)
          qel_ItemWindowService->UsePouchlessLayout();
      } else {
        PostNotice(ChanceText("地上物太多，暂时无法丢弃"));
      }
    }
  }
  if (ok && entry == kEntryRecycle && c.Code != kWaistPack && number > 0 && qel_OKCancelForm) {
    number = std::min(number, c.Held);
    if (qel_ItemForm1) qel_ItemForm1->FSelCount = number;
    const std::string question = ChanceText("确定要系统回收「") + window->FItemName +
                                 ChanceText("」物品") + std::to_string(number) + ChanceText("个");
    qel_OKCancelForm->Ask(0, question, [](bool yes, int32_t) { RecycleConfirmed(yes); });
  }
  window->Close();
}

void ItemClassChosen(TMorv_Bonus& window) {
  const TItemClass c = SelectedClass();
  int32_t entry = window.FChosenEntry;
  const Tqel_Man* own = OwnMan();
  const uint16_t map = own ? own->NowMap : 0;
  if (entry == kEntryShortcut) {
    if (!CanPutOnShortcutBar(c.Code)) return;
    const std::string prompt = window.FShortcutPrompt;
    window.Close();
    if (qel_TextInputForm)
      qel_TextInputForm->AskNumber(prompt, c.Held, [](bool ok, int32_t number) {
        if (qel_ItemForm1) qel_ItemForm1->PutPickedIntoShortcuts(ok, number);
      });
    return;
  }
  if (entry == kEntryCount) {
    if (qel_NoteForm) {
      char line[160];
      std::snprintf(line, sizeof line, ChanceText("您身上目前有「%s」个「%s」").c_str(),
                    window.FCountText.c_str(), window.FItemName.c_str());
      qel_NoteForm->AddChatLine(line, kCountChatKind, 1, -1);
    }
    window.Close();
    return;
  }
  if (entry != kEntryDiscard && entry != kEntryRecycle) return;
  // On the island maps the event's tokens only go back to the system.
  if ((map == 9122 || map == 9140 || map == 9141) && c.Code >= 44002 && c.Code <= 44007)
    entry = kEntryRecycle;
  if (RejectActivatedItem(c.Code, c.Value, c.Grade)) return;
  if (map == 1802) return;
  const auto refuse = [&window](const char* text) {
    PostNotice(ChanceText(text));
    window.Close();
  };
  if (qel_StageValueService && qel_StageValueService->InMatch())
    return refuse("比赛中无法丢弃物品");
  if (c.Code == kWaistPack && qel_Role1 && qel_Role1->IsWaistPouchUsed())
    return refuse("请先卸下霹雳腰包上的东西");
  if (entry == kEntryDiscard && own && CommandWindows().ItemNpcSpotTaken &&
      CommandWindows().ItemNpcSpotTaken(own->GetX(), own->GetY()))
    return refuse("请留口饭给别人吧");
  uint16_t at = 0;
  const ItemRecord& record = GetItemRecord(c.Code, at);
  const uint8_t kind = record.DropClass;
  const bool keptKind = kind == 4 || kind == 5 || kind == 8 || kind == 9;
  // A kept kind goes back to the system only when the record's own code
  // is one of the restricted ones.
  if (keptKind && !(entry == kEntryRecycle && IsRestrictedItemCode(static_cast<int16_t>(record.Code))))
    return refuse("此物品无法丢弃");
  window.SetVisible(false);
  if (!qel_TextInputForm) return window.Close();
  qel_TextInputForm->AskNumber(entry == kEntryDiscard ? window.FDiscardPrompt : window.FRecyclePrompt,
                               c.Held, [asked = window.FOpening, entry](bool ok, int32_t number) {
                                 CountEntered(asked, entry, ok, number);
                               });
}

// A recycle key: the code, value and grade, zero-padded, so that sorting
// the keys sorts by code, then value, then grade.
uint64_t RecycleKey(const BagEntry& e) {
  return static_cast<uint64_t>(e.ItemCode) * 100000000ull + static_cast<uint64_t>(e.Value) * 1000ull +
         e.Grade;
}

bool InFixedValueRange(uint16_t c) {
  return (c >= 11180 && c <= 11184) || (c >= 12181 && c <= 12185) || (c >= 13105 && c <= 13109) ||
         (c >= 14095 && c <= 14099) || (c >= 15119 && c <= 15123) || (c >= 15901 && c <= 15906) ||
         (c >= 18120 && c <= 18124);
}

}  // namespace

std::vector<TRecycleRecord> BuildRecycleList(const BagEntry* bag, size_t length, int bagNo,
                                             uint16_t code, uint16_t value, uint8_t grade,
                                             int32_t n) {
  std::vector<uint64_t> keys;
  const int special = GetItemSpecialClass(code);
  for (size_t i = 0; bag && i < length; ++i) {
    const BagEntry& e = bag[i];
    const uint8_t state = e.State & 0x7F;
    if ((state != 0 && state != 4) || e.ItemCode != code) continue;
    bool matches = true;
    if (bagNo == 1 && (special == 1 || special == 2))
      matches = e.Value == value && e.Grade == grade;
    else if (bagNo == 1 && InFixedValueRange(code))
      matches = e.Value == value;
    else if (bagNo == 2 && special == 1)
      matches = e.Value == value && e.Grade == grade;
    if (matches) keys.push_back(RecycleKey(e));
  }
  std::vector<TRecycleRecord> out;
  if (keys.empty() || n <= 0) return out;
  std::sort(keys.begin(), keys.end());
  n = std::min<int32_t>(n, static_cast<int32_t>(keys.size()));
  const auto record = [](uint64_t key, int32_t count) {
    return TRecycleRecord{static_cast<uint16_t>(key / 100000000ull),
                          static_cast<uint16_t>(key / 1000ull % 100000ull),
                          static_cast<uint8_t>(key % 1000ull), static_cast<uint16_t>(count)};
  };
  if (keys.size() == 1 || n == 1) return {record(keys[0], 1)};
  int32_t run = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (run > 0 && keys[i] != keys[i - 1]) {
      out.push_back(record(keys[i - 1], run));
      run = 0;
    }
    ++run;
  }
  out.push_back(record(keys[n - 1], run));
  return out;
}

std::string RecycleRecordBytes(const std::vector<TRecycleRecord>& records) {
  TNetCommon_Write w;
  for (const TRecycleRecord& r : records) {
    w.WriteWord(r.Code);
    w.WriteWord(r.Value);
    w.WriteByte(r.Grade);
    w.WriteWord(r.Count);
  }
  return w.Data();
}

uint8_t PackageRequestSub(uint8_t kind) {
  return kind >= 5 && kind <= 7 ? kPackageSubs[kind - 5] : 0;
}

void HandleBonusChoice(TMorv_Bonus& window) {
  switch (window.FKind) {
    case 1:
      EventEntryChosen(window);
      break;
    case 2:
      ExchangeChosen(window);
      break;
    case 5:
    case 6:
    case 7:
      PackageChosen(window);
      break;
    case 4:
      ItemClassChosen(window);
      break;
    default:
      // Kind 3 shows codes only.
      break;
  }
}
