#include "windows/items/item_use_choice_lists.h"

#include <cstdio>

#include "foundation/tables/item_table.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/list_choice_support.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"

namespace lc = listchoice;

namespace {

constexpr int32_t kEquipEntries = 500;
constexpr int32_t kClassItemLines = 300;
// A class-item line whose value is this sends nothing.
constexpr uint16_t kNoClassItem = 1000;
constexpr int kAncientWeaponRecords = 40;
constexpr uint16_t kAttributeItem = 44097;
constexpr uint8_t kTopAttributeLevel = 10;
constexpr int kWeaponSlot = 6;

bool IsEquipEntry(int32_t index) {
  return index >= 0 && index < kEquipEntries;
}

ItemLineRec EquipEntry(const TMorv_Form& list, int32_t index) {
  return list.LineItem(static_cast<size_t>(index));
}

// The first attribute item record whose identifying value is the worn
// weapon's value; none without a worn weapon or a record.
const TWeaponAttributeRecord* WornAncientWeaponRecord() {
  const auto& records = RulesWorld().WeaponAttribute;
  if (!records || !qel_Role1) return nullptr;
  const WornEntry& weapon = qel_Role1->FWorn[kWeaponSlot];
  if (weapon.ItemCode == 0) return nullptr;
  for (int k = 1; k <= kAncientWeaponRecords; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::AttributeItems, k);
    if (r && r->Id == weapon.Value) return r;
  }
  return nullptr;
}

const char* const kAttributePointNotes[7] = {
    "每1点增加角色物理攻1",   "每1点增加角色物理防1",   "每10点增加角色爆击率1%",
    "每10点增加角色闪避率1%", "每10点增加角色反击率1%", "每10点增加自修所获得的熟练度+1",
    "每10点增加任一属性1点",
};

}  // namespace

// ---------------------------------------------------------- equipment list

void ShowEquipTargetInfo(TMorv_Form& list, int32_t index) {
  if (!IsEquipEntry(index)) return;
  const ItemLineRec e = EquipEntry(list, index);
  ShowItemPopupOfLine(list, index, e.ItemNo, e.Value, e.Grade, 210, 80);
}

void OnEquipTargetChosen(TMorv_Form& list, int32_t line) {
  if (!IsEquipEntry(line - 1)) return;
  const std::string name = GetItemRecord(EquipEntry(list, line - 1).ItemNo).Name.Text();
  TMorv_Form* target = &list;
  lc::Ask(line - 1, lc::Chosen(name),
          [target](int32_t tag) { OnEquipTargetConfirmed(*target, true, tag); });
}

void OnEquipTargetConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok || !IsEquipEntry(tag)) return;
  const ItemLineRec e = EquipEntry(list, tag);
  lc::Send(lc::TBody().u8(0xA3).u8(0x15).u16(list.FContext).u16(e.ItemNo).u16(e.Value).u8(e.Grade));
}

// ------------------------------------------------------------- skill lists

void OnSkillChosen(TMorv_Form& list, int32_t line) {
  if (line <= 0) return;
  TMorv_Form* target = &list;
  lc::Ask(line - 1, lc::Chosen(lc::Name(list, line - 1)),
          [target](int32_t tag) { OnSkillConfirmed(*target, true, tag); });
}

void OnSkillConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  const int32_t item = list.FContext;
  const int32_t key = lc::Code(list, tag);
  int32_t tier = 0, extra = 0;
  bool clearGrades = true;
  if (item == 28299 || item == 28301) {
    tier = item == 28299 ? 1 : 3;
    clearGrades = false;
  } else if (item == 28300) {
    tier = 2;
    extra = lc::Grade(list, tag);
  } else if (item >= 28302 && item <= 28305) {
    const int32_t listed = lc::Value(list, tag);
    if (listed >= 1 && listed <= 3) tier = listed;
    if (tier == 2) extra = lc::Grade(list, tag);
  }
  if (tier != 0) lc::Send(lc::TBody().u8(0x31).u8(0xA2).u8(key).u8(tier).u8(extra).u16(item));
  const bool listedItem = item >= 28299 && item <= 28305;
  lc::ClearLists(list, listedItem && clearGrades);
}

// -------------------------------------------------- ancient weapon attribute

void OnWeaponAttributeChosen(TMorv_Form& list, int32_t line) {
  if (line != 1 && line != 2) return;
  const TWeaponAttributeRecord* r = WornAncientWeaponRecord();
  // The list is offered only for a weapon with a record; without one there
  // is no attribute to send.
  if (!r) return;
  const uint8_t kind = line == 1 ? r->Kind1 : r->Kind2;
  const uint8_t level = line == 1 ? r->Amount1 : r->Amount2;
  if (level == 0) return TellPlayerUtf8("尚未设定武器属性");
  if (level >= kTopAttributeLevel) return TellPlayerUtf8("该属性等级已达上限");
  if (qel_MsgSender)
    qel_MsgSender->SendPrebuilt(
        lc::TBody().u8(0x31).u8(0x72).u16(r->Id).u16(kAttributeItem).u8(kind).s);
  list.CloseForm();
}

// ---------------------------------------------------------- class-item list

void ArmClassItemInfo(TMorv_Form& list, int32_t index) {
  if (index < 0 || index >= kClassItemLines) return;
  list.ArmItemHover(index);
}

void OnClassItemChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > kClassItemLines) return;
  const ItemLineRec e = list.HoverItem(static_cast<size_t>(line - 1));
  if (e.Value == kNoClassItem) return;
  if (qel_MsgSender)
    qel_MsgSender->SendCode159(lc::TBody().u8(0x36).u16(e.ItemNo).u16(e.Value).u8(e.Grade).s);
}

// --------------------------------------------------------- exchange products

void ShowExchangeProducts(TMorv_Form& list, uint8_t mode, uint16_t item) {
  list.FExchangeItem = item;
  const ItemRecord& r = GetItemRecord(item);
  for (int i = 0; i < kMaxExchangeProducts; ++i) {
    const uint16_t code = ExchangeProductCode(r, i);
    if (code == 0) break;
    char count[16];
    std::snprintf(count, sizeof count, "x%d", ExchangeProductCount(r, i));
    list.AddLine(GetItemRecord(code).Name.Text() + count);
  }
  list.ShowForm(mode);
}

void OnExchangeProductChosen(TMorv_Form& list, int32_t line) {
  if (line < 1) return;
  lc::Send(lc::TBody().u8(0xA2).u8(0x33).u16(list.FExchangeItem).u8(line));
}

// ------------------------------------------------------ attribute-point list

void DrawAttributePointInfo(int32_t index) {
  if (index < 0 || index > 6 || !qel_Chinese || !qel_BackSurface) return;
  const std::string text = lc::Gbk(kAttributePointNotes[index]);
  qel_Chinese->DrawText(333, 320, 0, 31, 0, 10 * static_cast<int32_t>(text.size()), 16, text,
                        *qel_BackSurface, true);
}
