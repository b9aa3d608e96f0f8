#include "features/social/competition/storage_box.h"

#include <algorithm>
#include <cstdio>

#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kBoxFamily = 169;
constexpr uint8_t kSubBoxList = 177, kSubBoxTaken = 178, kSubBoxStored = 179;
constexpr size_t kBoxNameBytes = 20;
constexpr uint8_t kScrolling = 2;
constexpr int32_t kBoxLeft = 280, kBoxTop = 85, kBoxWidth = 324, kBoxHeight = 382;
constexpr uint16_t kBoxTitleColour = 0xFE04, kBoxLineColour = 0xFFFF;
constexpr uint8_t kBoxLineIndent = 30;

std::string BoxGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string BoxTitle(uint8_t kind) {
  switch (kind) {
    case 1:
      return BoxGbk("小型置物箱");
    case 2:
      return BoxGbk("大型置物箱");
    case 3:
      return BoxGbk("特大型置物箱");
    default:
      return {};
  }
}

std::string BoxHeader(int32_t kinds) {
  return BoxGbk("目前已存放") + std::to_string(kinds) + BoxGbk("种物品");
}

std::string BoxItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text().substr(0, kBoxNameBytes);
}

// The list window shows this box: the storage list is the last thing it
// was filled with, and it is still up.
bool BoxListShown() {
  const TStorageTable& box = StorageTable();
  return qel_MorvForm && qel_MorvForm->FShown && qel_MorvForm->FPicName == "get003" &&
         qel_MorvForm->FContext == box.BoxKind &&
         qel_MorvForm->FLines.size() == static_cast<size_t>(box.EntryCount);
}

void ShowStorageBoxList(TNetMsgReader& body) {
  TStorageTable& box = StorageTable();
  if (!body.AtEnd()) box.BoxKind = body.ReadByte();
  box.Entries.fill(TStorageBoxEntry{});
  box.EntryCount = 0;
  box.FStorageLine = 0;
  box.FStorageCount = 0;
  while (!body.AtEnd()) {
    TStorageBoxEntry e;
    e.Code = body.ReadWord();
    e.Value = body.ReadWord();
    e.Grade = body.ReadByte();
    e.Count = body.ReadWord();
    // The table holds 100 kinds; the list shows what it holds.
    if (box.EntryCount >= static_cast<int32_t>(TStorageTable::kEntries)) break;
    e.Name = BoxItemName(e.Code);
    // Sorted by code; equal codes keep their arrival order.
    const auto end = box.Entries.begin() + box.EntryCount;
    const auto at = std::upper_bound(
        box.Entries.begin(), end, e.Code,
        [](uint16_t code, const TStorageBoxEntry& stored) { return code < stored.Code; });
    std::move_backward(at, end, end + 1);
    *at = e;
    ++box.EntryCount;
  }
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  f.FPicName = "get003";
  f.SetHint(BoxGbk("按右键可输入数量"));
  f.FContext = box.BoxKind;
  f.FTitle = BoxTitle(box.BoxKind);
  f.FTitleColor = kBoxTitleColour;
  f.FLineColor = kBoxLineColour;
  f.FLineIndent = kBoxLineIndent;
  if (box.EntryCount > 0) {
    f.FContext2 = box.EntryCount;
    f.FHeader1 = BoxHeader(box.EntryCount);
    f.FHeader1Color = kBoxLineColour;
  }
  // A click or a count leaves the list up for the next take-out.
  f.FCloseOnClick = f.FCloseOnRightClick = false;
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnLogisticsTakeOne(*list, line); };
  f.OnLineRightClick = [list](int32_t line) { OnLogisticsQuantityPrompt(*list, line); };
  f.OnLineHover = [list](int32_t index) { ShowLogisticsItemInfo(*list, index); };
  for (int32_t i = 0; i < box.EntryCount; ++i) {
    const TStorageBoxEntry& e = box.Entries[static_cast<size_t>(i)];
    f.AddLine(StorageBoxLine(e));
    f.FLineValues.push_back(e.Code);
    f.FLineData.push_back(std::to_string(e.Code) + "@" + std::to_string(e.Value) + "@" +
                          std::to_string(e.Grade));
  }
  f.ShowForm(kScrolling);
}

// The taken records go into the bags; each comes off its own entry of the
// list (matched by code, value and grade), so a message that takes several
// kinds at once leaves every line right.
void ApplyTakenItems(TNetMsgReader& body) {
  body.ReadByte();
  TStorageTable& box = StorageTable();
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord(), value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const uint16_t count = body.ReadWord();
    if (qel_Role1)
      for (uint16_t n = 0; n < count; ++n) qel_Role1->AddItem(code, value, grade, 0);
    const auto end = box.Entries.begin() + box.EntryCount;
    const auto at = std::find_if(box.Entries.begin(), end, [&](const TStorageBoxEntry& e) {
      return e.Code == code && e.Value == value && e.Grade == grade;
    });
    const std::string name = at != end ? at->Name : BoxItemName(code);
    TellPlayer(BoxGbk("已成功提领出:") + name + "x " + std::to_string(count));
    if (at == end) continue;
    const bool shown = BoxListShown();
    at->Count = static_cast<uint16_t>(at->Count > count ? at->Count - count : 0);
    if (!shown) continue;
    TMorv_Form& f = *qel_MorvForm;
    f.FLines[static_cast<size_t>(at - box.Entries.begin())] = StorageBoxLine(*at);
    if (at->Count == 0 && f.FContext2 >= 1 && f.FContext2 <= 100) {
      --f.FContext2;
      f.FHeader1 = BoxHeader(f.FContext2);
    }
  }
}

void ApplyStoredItems(TNetMsgReader& body) {
  body.ReadByte();
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord(), value = body.ReadWord();
    const uint8_t grade = body.ReadByte();
    const uint16_t count = body.ReadWord();
    if (qel_Role1) qel_Role1->RemoveItems(code, value, 0, grade, count);
  }
}

}  // namespace

void HandleStorageBoxMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubBoxList) return ShowStorageBoxList(body);
  if (sub == kSubBoxTaken) return ApplyTakenItems(body);
  if (sub == kSubBoxStored) return ApplyStoredItems(body);
}

void RegisterStorageBox(TClientRegistry& registry) {
  registry.AddSubRoute(kBoxFamily, kSubBoxList, kSubBoxStored, &HandleStorageBoxMessage,
                       "HandleStorageBoxMessage");
}

void FreeStorageBox() {
  StorageTable() = TStorageTable{};
}
