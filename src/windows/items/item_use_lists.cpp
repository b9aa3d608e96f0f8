// Item uses that fill the list-choice dialog with the role's equipment or
// with fixed choices: the socket exchange and socket lists of the socket
// stones, the weapon parts, the exchange stone, the ancient weapon's
// attributes, an exchange item's products, and the owl's trips. The dialog's tables are written through its
// bounded accessors, so a role with more entries than a table holds lists
// what fits.
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_menus.h"
#include "windows/items/item_use.h"
#include "windows/items/item_use_actions.h"
#include "windows/items/item_use_choice_lists.h"
#include "windows/dialogs/morv_form.h"
#include "world/items/item_classes.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "world/rules/item_code_rules.h"
#include "world/rules/rules_host.h"

namespace {

const ItemRecord& ListItemRecord(uint16_t code) {
  uint16_t at = 0;
  return GetItemRecord(code, at);
}

// The frame every socket list shares.
void FrameSocketList(TMorv_Form& f, const char* title) {
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = plat::Utf8ToGbk(title);
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
  f.FContext = UiPicIndex("add004");
}

// Lists the bag-1 and bag-2 entries `listed` accepts (bag, entry): the
// name as the line, the triple in the line items and in the tags the item
// pop-up reads; at most as many as the line items hold.
template <class Accept>
void ListEquipment(TMorv_Form& f, Accept listed) {
  f.FLineData.clear();
  f.FLineTags.clear();
  f.FLineValues.clear();
  f.FLineValues2.clear();
  if (!qel_Role1) return;
  size_t n = 0;
  for (int bag = 1; bag <= 2; ++bag)
    for (int i = 0; i < qel_Role1->FBagLength[bag] && i < kBagSize; ++i) {
      const BagEntry& e = qel_Role1->Bag(bag)[i];
      if (e.ItemCode == 0 || !listed(bag, e)) continue;
      if (!f.SetLineItem(n, ItemLineRec{e.ItemCode, e.Value, e.Grade})) return;
      ++n;
      const std::string name = ListItemRecord(e.ItemCode).Name.Text();
      f.AddLine(name);
      f.FLineData.push_back(name);
      f.FLineTags.push_back(e.ItemCode);
      f.FLineValues.push_back(e.Value);
      f.FLineValues2.push_back(e.Grade);
    }
}

void ShowSocketList(TMorv_Form& f) {
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
  HideInventoryWindow();
}

int SocketClassOf(uint16_t code) {
  int limit = 0;
  return GetSocketClass(code, limit);
}

// Equipment of class 11 that takes sockets at all (its socket limit).
bool TakesSockets(uint16_t code) {
  const ItemRecord& r = ListItemRecord(code);
  return r.ItemClass == 11 && r.SectNumber > 0;
}

bool InSpan(uint16_t c, uint16_t first, uint16_t last) {
  return c >= first && c <= last;
}

// The weapon parts' equipment: six groups of bag-1 codes, 21 groups of
// bag-2 codes, and any equipment that takes sockets.
bool TakesWeaponParts(int bag, uint16_t c) {
  if (TakesSockets(c)) return true;
  if (bag == 1) {
    for (uint16_t first = 34361; first <= 34461; first = static_cast<uint16_t>(first + 20))
      if (InSpan(c, first, static_cast<uint16_t>(first + 2))) return true;
    return false;
  }
  for (int j = 0; j <= 20; ++j)
    if (InSpan(c, static_cast<uint16_t>(34481 + 20 * j), static_cast<uint16_t>(34488 + 20 * j)))
      return true;
  return false;
}

// The worn weapon slot's ancient weapons, which item 44097 sets up.
bool IsAncientWeaponCode(uint16_t c) {
  return InSpan(c, 11180, 11184) || InSpan(c, 12181, 12185) || InSpan(c, 13105, 13109) ||
         InSpan(c, 14095, 14099) || InSpan(c, 15119, 15123) || InSpan(c, 18120, 18124);
}

}  // namespace

namespace useaction {

TUseFlow SocketExchangeList(TItemUse& u) {
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  FrameSocketList(f, "请选择武器装备");
  const int wanted = u.Code - 37394;
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) qel_MorvForm->SendWeaponExchange(line);
  };
  f.OnLineHover = [](int32_t line) {
    if (qel_MorvForm) ShowTaggedItemInfo(*qel_MorvForm, line);
  };
  ListEquipment(f, [wanted](int, const BagEntry& e) { return SocketClassOf(e.ItemCode) == wanted; });
  ShowSocketList(f);
  return TUseFlow::Stop;
}

TUseFlow SocketDrillList(TItemUse& u) {
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  FrameSocketList(f, "请选择要加洞装备");
  const bool special = u.Code == 37402;
  if (special)
    f.OnLineClick = [](int32_t line) {
      if (qel_MorvForm) qel_MorvForm->SendWeaponSocket(line);
    };
  else
    f.OnLineClick = [](int32_t line) {
      if (qel_MorvForm) qel_MorvForm->SendAddSocket(line);
    };
  f.OnLineHover = [](int32_t line) {
    if (qel_MorvForm) qel_MorvForm->ShowSocketCount(line);
  };
  // 37402 drills the special equipment of every socket class; 58513 the
  // equipment of class 11 that takes sockets at all.
  ListEquipment(f, [special](int, const BagEntry& e) {
    if (special) return SocketClassOf(e.ItemCode) != 0;
    return TakesSockets(e.ItemCode);
  });
  ShowSocketList(f);
  return TUseFlow::Stop;
}

TUseFlow WeaponPartList(TItemUse& u) {
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 120, 290, 340);
  f.FPicName = "child02";
  f.FTitle = plat::Utf8ToGbk("请选择武器装备");
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 50;
  f.FContext = u.Code;
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) OnEquipTargetChosen(*qel_MorvForm, line);
  };
  f.OnLineHover = [](int32_t line) {
    if (qel_MorvForm) ShowEquipTargetInfo(*qel_MorvForm, line);
  };
  // Each of the three parts has its 4-bit field of the entry's value, from
  // bit 4 up; equipment whose field is 0 has no such part to take.
  const int shift = 4 + 4 * (u.Code - 37159);
  ListEquipment(f, [shift](int bag, const BagEntry& e) {
    return (e.Value >> shift & 0xF) != 0 && TakesWeaponParts(bag, e.ItemCode);
  });
  f.ShowForm(2);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ExchangeStoneList(TItemUse& u) {
  if (!qel_MorvForm || (qel_BattleRoleService && qel_BattleRoleService->InBattle()))
    return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(302, 228, 254, 300);
  f.FPicName = "add007";
  f.FTitle = ListItemRecord(u.Code).Name.Text();
  f.FTitleColor = 1397;
  f.FLargeTitle = true;
  f.FLineColor = 31;
  f.FItemHover = true;
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) OnClassItemChosen(*qel_MorvForm, line);
  };
  f.OnLineHover = [](int32_t line) {
    if (qel_MorvForm) ArmClassItemInfo(*qel_MorvForm, line);
  };
  for (size_t i = 0; i < TMorv_Form::kHoverItemRecs; ++i) f.SetHoverItem(i, ItemLineRec{});
  if (qel_Role1) {
    size_t n = 0;
    for (int i = 0; i < qel_Role1->FBagLength[1] && i < kBagSize; ++i) {
      const BagEntry& e = qel_Role1->Bag(1)[i];
      if (e.ItemCode == 0 || GetItemSpecialClass(e.ItemCode) != 2) continue;
      if (!f.SetHoverItem(n, ItemLineRec{e.ItemCode, e.Value, e.Grade})) break;
      ++n;
      f.AddLine(ListItemRecord(e.ItemCode).Name.Text());
    }
  }
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(18);
  return TUseFlow::Stop;
}

TUseFlow AncientWeaponAttributes(TItemUse&) {
  const uint16_t worn = qel_Role1 ? qel_Role1->FWorn[6].ItemCode : 0;
  if (!IsAncientWeaponCode(worn)) {
    TellPlayerUtf8("尚未装备上古武器");
    return TUseFlow::Stop;
  }
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 120, 238, 130);
  f.FPicName = "add005";
  f.FTitle = plat::Utf8ToGbk("上古武器属性");
  f.FTitleColor = 2113;
  f.FTitleY = 30;
  f.FLineColor = 31;
  f.FContext = UiPicIndex("add004");
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) OnWeaponAttributeChosen(*qel_MorvForm, line);
  };
  // The record of the worn weapon's item; without one both lines say that
  // no attribute is set.
  uint8_t record = 0;
  const auto& records = RulesWorld().WeaponAttribute;
  for (int k = 1; k <= 40 && records && record == 0; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::AttributeItems, k);
    if (r && r->ItemCode == worn) record = static_cast<uint8_t>(k);
  }
  for (uint8_t pair : {1, 2}) {
    std::string text;
    FormatItemAttribute(record, pair, text);
    f.AddLine(text);
  }
  f.ShowForm(1);
  f.FCloseOnClick = false;
  f.FLineIndent = 25;
  f.SetPageLines(39);
  f.SetTextTop(76);
  return TUseFlow::Stop;
}

TUseFlow OwlTrips(TItemUse&) {
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 194, 195);
  f.FPicName = "add001";
  f.FTitle = plat::Utf8ToGbk("寻找资源");
  f.FTitleColor = 1397;
  f.FLargeTitle = true;
  f.FTitleY = 22;
  f.FLineColor = 31;
  f.OnLineClick = [](int32_t line) { ChooseOwlTrip(line); };
  for (const char* line : {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"})
    f.AddLine(plat::Utf8ToGbk(line));
  f.ShowForm(1);
  f.FLineIndent = 15;
  f.SetPageLines(26);
  f.SetTextTop(58);
  return TUseFlow::Stop;
}

void OpenExchangeList(uint16_t code) {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(250, 80, 263, 312);
  f.FPicName = "lote02";
  f.FTitle = plat::Utf8ToGbk("请选择兑换物品");
  f.FLargeTitle = true;
  f.FLineColor = 2113;
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) OnExchangeProductChosen(*qel_MorvForm, line);
  };
  ShowExchangeProducts(f, 2, code);
  f.SetPageLines(21);
}

}  // namespace useaction
