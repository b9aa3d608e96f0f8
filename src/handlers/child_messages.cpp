#include "handlers/child_messages.h"

#include <string>

#include "features/social/child_windows.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kMoneyAttribute = 60;

void ChildNotice(const std::string& text) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(text, 0);
}

std::string ChildUtf8(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string ChildItemName(uint16_t code) {
  const uint16_t index = GetItemIndex(code);
  return index == 0 ? std::string() : qel_ItemTable[index].Name.Text();
}

uint8_t ChildDefaultGrade(uint16_t code) {
  const uint16_t index = GetItemIndex(code);
  return index == 0 ? 0 : qel_ItemTable[index].StandardGrade;
}

struct ChildItemBytes {
  uint16_t Code, Value;
  uint8_t Grade;
};

ChildItemBytes ReadChildItem(TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  return {code, value, body.ReadByte()};
}

// Sub-codes 71 and 72: the own child puts an item on or takes it off; for
// another player's child only the look changes.
void ChildWornMessage(TMorv_ChildManager& kids, uint8_t sub, TNetMsgReader& body) {
  const int32_t childId = body.ReadInt32();
  const ChildItemBytes item = ReadChildItem(body);
  const uint8_t slot = body.ReadByte();
  if (childId == kids.OwnChildId()) {
    // The manager first, then an open equipment page follows it.
    if (sub == 71) {
      kids.EquipOwnChildItem(childId, item.Code, slot, item.Grade, item.Value);
      ChildEquipAnswered(item.Code, item.Value, slot, item.Grade);
    } else {
      kids.UnequipOwnChildItem(childId, item.Code, slot, item.Grade, item.Value);
      ChildUnequipAnswered(slot);
    }
  } else if (sub == 71) {
    kids.SetChildWornItem(childId, item.Code, slot, item.Grade, item.Value);
  } else {
    kids.SetChildWornItem(childId, 0, slot, 0, 0);
  }
}

}  // namespace

void HandleChildMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (!qel_Children) return;
  TMorv_ChildManager& kids = *qel_Children;
  switch (sub) {
    case 65: {
      const int32_t childId = body.ReadInt32();
      kids.SetChildName(childId, body.ReadRest());
      break;
    }
    case 68:
      kids.ReadOwnChild(body.ReadRest());
      break;
    case 69: {
      const bool any = body.Remaining() >= 5;
      while (body.Remaining() >= 5) {
        const ChildItemBytes item = ReadChildItem(body);
        kids.AddOwnChildItem(item.Code, item.Value, item.Grade);
        if (qel_Role1) qel_Role1->RemoveItem(item.Code, item.Value, item.Grade, 0);
      }
      if (any) ChildNotice(ChildUtf8("放置物品成功"));
      break;
    }
    case 70: {
      const bool any = body.Remaining() >= 5;
      while (body.Remaining() >= 5) {
        const ChildItemBytes item = ReadChildItem(body);
        if (qel_Role1) qel_Role1->AddItem(item.Code, item.Value, item.Grade, 0);
        kids.RemoveOwnChildItem(1, item.Code, item.Grade, item.Value);
      }
      if (any) ChildNotice(ChildUtf8("取出物品成功"));
      break;
    }
    case 71:
    case 72:
      ChildWornMessage(kids, sub, body);
      break;
    case 73:
      kids.ReadOwnChildStats(body.ReadRest());
      ChildSkillsArrived();
      break;
    case 74:
      body.ReadByte();
      kids.AddOwnChildItemsByCount(body.ReadRest());
      break;
    case 75: {
      const int32_t money = body.ReadInt32();
      body.ReadByte();
      if (qel_Role1) qel_Role1->SetAttribute(kMoneyAttribute, money);
      kids.RemoveOwnChildItems(body.ReadRest());
      break;
    }
    case 76: {
      const int32_t childId = body.ReadInt32();
      kids.SetChildState(childId, body.ReadByte());
      break;
    }
    case 77:
      kids.ChildComesBack(body.ReadInt32());
      break;
    case 78:
      kids.ChildLeaves(body.ReadInt32());
      break;
    case 79:
      kids.StopChildWork(body.ReadInt32());
      break;
    case 80: {
      const uint16_t code = body.ReadWord();
      kids.AddOwnChildItem(code, 0, ChildDefaultGrade(code));
      ChildNotice(ChildUtf8("小孩捡到") + ChildItemName(code));
      break;
    }
    case 81:
      ChildNotice(ChildItemName(body.ReadWord()) + ChildUtf8("掉落地上"));
      break;
    case 82:
      body.ReadWord();  // the count: the records run to the end
      kids.ReadChildList(body.ReadRest());
      break;
    case 83: {
      const int32_t childId = body.ReadInt32();
      const uint16_t code = body.ReadWord();
      if (qel_Kids) qel_Kids->MoveKid(childId, code);
      break;
    }
    case 101:
      body.ReadWord();  // the count: the records run to the end
      if (qel_Kids) qel_Kids->ReadKidList(body.ReadRest());
      break;
    case 86:
    case 90:
      if (sub == 86 || body.ReadByte() == 1) {
        if (sub == 90) kids.FKeepResources = 1;
        ChildNotice(ChildUtf8("设定技能要保留的资源 完成"));
      } else {
        kids.FKeepResources = 0;
      }
      break;
    case 87:
      ChildNotice(ChildUtf8("设定战斗时要捡的物品 完成"));
      break;
    case 91:
      kids.FPickUpInBattle = body.ReadByte() == 1 ? 1 : 0;
      break;
    case 92: {
      const ChildItemBytes item = ReadChildItem(body);
      kids.AddOwnChildItem(item.Code, item.Value, item.Grade);
      break;
    }
    case 93: {
      const ChildItemBytes item = ReadChildItem(body);
      kids.RemoveOwnChildItem(1, item.Code, item.Grade, item.Value);
      break;
    }
    case 94:
      kids.SetOwnChildState(body.ReadByte());
      break;
    case 97:
      ChildNotice(ChildUtf8("小孩空间或负重不足"));
      break;
    case 98: {
      const uint16_t code = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t oldGrade = body.ReadByte();
      kids.SetOwnChildItemGrade(code, value, body.ReadByte(), oldGrade);
      break;
    }
    case 103: {
      static const char* const kPlaces[] = {"设定资源放置小孩身上 完成", "设定资源放置钱庄 完成",
                                            "设定资源放置保险箱 完成"};
      const uint8_t place = body.ReadByte();
      if (place < 3) ChildNotice(ChildUtf8(kPlaces[place]));
      break;
    }
    default:
      break;
  }
}

void RegisterChildMessages(TClientRegistry& registry) {
  static constexpr uint8_t kRanges[][2] = {{65, 65}, {68, 83}, {86, 87}, {90, 94},
                                           {97, 98}, {101, 101}, {103, 103}};
  for (const auto& r : kRanges)
    registry.AddSubRoute(191, r[0], r[1], &HandleChildMessage, "HandleChildMessage");
}
