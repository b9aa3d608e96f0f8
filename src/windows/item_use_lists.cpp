// Item uses that fill the list-choice dialog with the role's equipment or
// with fixed choices: the socket exchange and socket lists of the socket
// stones, and the owl's trips. The dialog's tables are written through its
// bounded accessors, so a role with more entries than a table holds lists
// what fits.
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "platform/codepage.h"
#include "windows/item_menus.h"
#include "windows/item_use_actions.h"
#include "windows/morv_form.h"
#include "world/items/item_classes.h"
#include "world/role/role.h"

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
  f.FContext = qel_CachePicDB ? qel_CachePicDB->IndexOfPic("add004") : 0;
}

// Lists the bag-1 and bag-2 entries `listed` accepts: the name as the
// line, the triple in the line items and in the tags the item pop-up
// reads; at most as many as the line items hold.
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
      if (e.ItemCode == 0 || !listed(e.ItemCode)) continue;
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
  ListEquipment(f, [wanted](uint16_t c) { return SocketClassOf(c) == wanted; });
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
  ListEquipment(f, [special](uint16_t c) {
    if (special) return SocketClassOf(c) != 0;
    const ItemRecord& r = ListItemRecord(c);
    return r.ItemClass == 11 && r.SectNumber > 0;
  });
  ShowSocketList(f);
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

}  // namespace useaction
