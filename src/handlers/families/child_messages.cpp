#include "handlers/families/child_messages.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "features/social/children/child_windows.h"
#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "app/stage_ctrl.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kMoneyAttribute = 60;
constexpr uint16_t kFameAttribute = 61;
constexpr uint16_t kGoodEvilAttribute = 69;
// The child number the naming entry answers for (sub-code 85).
uint16_t gChildToName = 0;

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

// An 8-byte date-time (days since 1899-12-30) from the server: a value
// that is not a number or lies outside the years 1899..9999 breaks the
// message.
double ReadChildDate(TNetMsgReader& body) {
  const uint64_t bits = static_cast<uint64_t>(body.ReadInt64());
  double days = 0;
  static_assert(sizeof days == sizeof bits);
  std::memcpy(&days, &bits, sizeof days);
  if (!std::isfinite(days) || days < 0 || days >= 2958466) throw ERangeError();
  return days;
}

// A count of role ids and the ids: the count may not promise more ids than
// the body holds.
std::vector<int32_t> ReadChildRoleIds(TNetMsgReader& body) {
  const uint16_t n = body.ReadWord();
  if (static_cast<size_t>(n) * 4 > body.Remaining()) throw ERangeError();
  std::vector<int32_t> ids(n);
  for (int32_t& id : ids) id = body.ReadInt32();
  return ids;
}

void UnmarkRole(int32_t roleId) {
  if (qel_Players) {
    qel_Players->UnmarkPlayers(&roleId, 1);
  } else if (qel_Mans) {
    const int man = qel_Mans->IndexOfMan(roleId);
    if (man >= 0) qel_Mans->ClearManMark(man);
  }
}

void AskChildName() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(ChildUtf8("请为小孩取名"), &OnChildNameEntered);
  // The child must be named: there is no cancelling.
  if (qel_TextInputForm->FCancelButton) qel_TextInputForm->FCancelButton->SetVisible(false);
}

}  // namespace

void OnChildNameEntered(bool ok, const std::string& text) {
  if (qel_TextInputForm && qel_TextInputForm->FCancelButton)
    qel_TextInputForm->FCancelButton->SetVisible(true);
  if (!ok) return;
  if (text.empty() || !qel_StageCtrl || !qel_StageCtrl->IsAcceptableName(text)) {
    TellPlayer(ChildUtf8("请输入适当的名字"));
    AskChildName();
    return;
  }
  std::string payload;
  payload += static_cast<char>(gChildToName & 0xFF);
  payload += static_cast<char>(gChildToName >> 8);
  payload += text;
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(23, payload);
}

void HandleChildFamilyMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tqel_Role* role = qel_Role1;
  switch (sub) {
    case 61: {
      const uint8_t sex = body.ReadByte();
      if (sex == 2) TellPlayer(ChildUtf8("恭喜你生了一个漂亮的女儿"));
      if (sex == 1) TellPlayer(ChildUtf8("恭喜你生了一个胖嘟嘟的儿子"));
      if (!role) break;
      // The one who bore the child loses the mark: the own role when it was
      // pregnant, the spouse otherwise.
      if (role->FPregnancyDate != 0) {
        role->FPregnancyDate = 0;
        UnmarkRole(role->FRoleId);
      } else if (role->FSpouseId != 0) {
        UnmarkRole(role->FSpouseId);
      }
      break;
    }
    case 62: {
      const double date = ReadChildDate(body);
      const auto ms = static_cast<int64_t>(std::llround(date * 86400000.0));
      TellPlayer(DateTimeToGBStr(ms) + ChildUtf8("之后,才能再怀孕"));
      if (!role) break;
      role->FSectDate = date;
      // The status window shows it as the pregnancy-allowed time.
      role->FPregnancyAllowedDate = date;
      role->FPregnancyDate = 0;
      UnmarkRole(role->FRoleId);
      break;
    }
    case 66: {
      const int32_t fame = body.ReadInt32();
      const int32_t money = body.ReadInt32();
      if (role) {
        role->SetAttribute(kFameAttribute, fame);
        role->SetAttribute(kMoneyAttribute, money);
        // The good-evil value rides in the fame field's low word, offset by
        // 2000.
        role->SetAttribute(kGoodEvilAttribute, static_cast<int16_t>(fame & 0xFFFF) - 2000);
      }
      TellPlayer(ChildUtf8("已成功将小孩送给系统"));
      break;
    }
    case 85:
      gChildToName = body.ReadWord();
      AskChildName();
      break;
    case 95: {
      const double start = ReadChildDate(body);
      const double due = ReadChildDate(body);
      if (!role) break;
      role->FSectDate = start;
      role->FPregnancyDate = due;
      // The new dates take the place of the date a pregnancy was allowed.
      role->FPregnancyAllowedDate = 0;
      if (due != 0 && qel_Mans) qel_Mans->SetManMark(role->FRoleId);
      break;
    }
    case 96:
      if (qel_MorvForm && qel_MorvForm->FShown) qel_MorvForm->CloseForm();
      break;
    case 99:
    case 100: {
      const std::vector<int32_t> ids = ReadChildRoleIds(body);
      if (!qel_Players || ids.empty()) break;
      if (sub == 99)
        qel_Players->MarkPlayers(ids.data(), static_cast<int>(ids.size()));
      else
        qel_Players->UnmarkPlayers(ids.data(), static_cast<int>(ids.size()));
      break;
    }
    case 102:
      TellPlayer(ChildUtf8("输入密码或暗码错误"));
      break;
    default:
      break;
  }
}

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
      const bool any = !body.AtEnd();
      while (body.Remaining() >= 5) {
        const ChildItemBytes item = ReadChildItem(body);
        kids.AddOwnChildItem(item.Code, item.Value, item.Grade);
        // An idle entry goes first; an entry set aside for the hand-over
        // (state 20) when no idle one is left.
        if (qel_Role1 && !qel_Role1->RemoveItem(item.Code, item.Value, item.Grade, 0))
          qel_Role1->RemoveItem(item.Code, item.Value, item.Grade, 20);
      }
      if (any) TellPlayer(ChildUtf8("放置物品成功"));
      break;
    }
    case 70: {
      const bool any = !body.AtEnd();
      while (body.Remaining() >= 5) {
        const ChildItemBytes item = ReadChildItem(body);
        if (qel_Role1) qel_Role1->AddItem(item.Code, item.Value, item.Grade, 0);
        kids.RemoveOwnChildItem(1, item.Code, item.Grade, item.Value);
      }
      if (any) TellPlayer(ChildUtf8("取出物品成功"));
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
      TellPlayer(ChildUtf8("小孩捡到") + ChildItemName(code));
      break;
    }
    case 81:
      TellPlayer(ChildItemName(body.ReadWord()) + ChildUtf8("掉落地上"));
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
        TellPlayer(ChildUtf8("设定技能要保留的资源 完成"));
      } else {
        kids.FKeepResources = 0;
      }
      break;
    case 87:
      TellPlayer(ChildUtf8("设定战斗时要捡的物品 完成"));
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
      TellPlayer(ChildUtf8("小孩空间或负重不足"));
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
      if (place < 3) TellPlayer(ChildUtf8(kPlaces[place]));
      break;
    }
    default:
      break;
  }
}

void RegisterChildMessages(TClientRegistry& registry) {
  static constexpr uint8_t kRanges[][2] = {{65, 65}, {68, 83},   {86, 87},  {90, 94},
                                           {97, 98}, {101, 101}, {103, 103}};
  for (const auto& r : kRanges)
    registry.AddSubRoute(191, r[0], r[1], &HandleChildMessage, "HandleChildMessage");
  // Births, pregnancy dates, naming, the child given away and the marks.
  static constexpr uint8_t kFamilyRanges[][2] = {{61, 62}, {66, 66},  {85, 85},
                                                 {95, 96}, {99, 100}, {102, 102}};
  for (const auto& r : kFamilyRanges)
    registry.AddSubRoute(191, r[0], r[1], &HandleChildFamilyMessage, "HandleChildFamilyMessage");
}
