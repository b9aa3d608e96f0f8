#include "features/social/wedding/wedding_messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/growth/kf_manager.h"
#include "features/growth/study_wugon.h"
#include "features/social/wedding/wedding_forms.h"
#include "features/social/wedding/wedding_gift_form.h"
#include "features/social/wedding/wedding_invitations.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/string_utils.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form.h"
#include "windows/items/item_use.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/pair_flight.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kWeddingCode = 174, kCoupleCode = 190;
constexpr int kLoveCursor = 61;

std::string WmGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The name of a player in the online list; false when he is not listed.
bool WmListed(int32_t id, std::string& name) {
  const int at = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
  if (at < 0) return false;
  name = qel_Players->GetPlayer(at)->GetName();
  return true;
}

std::string WmName(int32_t id) {
  std::string name;
  WmListed(id, name);
  return name;
}

std::string WmOwnName() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->GetName() : std::string();
}

int32_t WmOwnId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

template <class T>
T* WmAdd(T*& global) {
  global = new T();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(global);
  return global;
}

// ------------------------------------------------------------- message 174

void WmBookingTable(uint8_t mode, const std::string& rest) {
  if (Morv_BookWedding1) return;
  WmAdd(Morv_BookWedding1)->Fill(mode, rest);
}

void WmBookingResult(uint16_t result) {
  if (result == 0) return TellPlayer(WmGbk("预约失败"));
  TellPlayer(WmGbk("预约成功"));
  if (Morv_WedGift1 || (qel_CommandForm && qel_CommandForm->FWeddingBooked == 1)) return;
  if (qel_Role1) qel_Role1->FMoney -= std::min(qel_Role1->FMoney, kWeddingDeposit);
  TellPlayer(WmGbk("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"));
  WmAdd(Morv_WedGift1)->Open(TMorv_WedGift::kChooseMode, std::string());
}

void WmProposal(int32_t proposer) {
  // A proposer missing from the online list leaves the question empty.
  std::string name, question;
  if (WmListed(proposer, name))
    question = WmOwnName() + WmGbk("，你愿意和") + name +
               WmGbk("白头偕老，不离不弃，携手共渡一辈子吗？");
  if (Morv_AskMarry1) return;
  TMorv_AskMarry* w = WmAdd(Morv_AskMarry1);
  w->FProposerId = proposer;
  w->Ask(question);
}

void WmDivorceQuestion(int32_t asking) {
  std::string name;
  if (!WmListed(asking, name) || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(asking, name + WmGbk("提出离婚的要求，你答应吗？"),
                        [](bool ok, int32_t tag) {
                          if (qel_MsgSender)
                            qel_MsgSender->SendCode138Sub12(static_cast<uint32_t>(tag), ok ? 1 : 2);
                        });
}

void WmReferral(TNetMsgReader& body) {
  const uint8_t inChat = body.ReadByte();
  const int32_t referred = body.ReadInt32();
  const int32_t referrer = body.ReadInt32();
  if (referred < 0 || referrer < 0) return;
  std::string text, name;
  if (WmListed(referred, name)) text = name + WmGbk("推荐优质玩家");
  if (WmListed(referrer, name))
    text += name + WmGbk("，获得回馈红利 1 点");
  else
    text = WmGbk("推荐介绍人成功，对方获得回馈红利 1 点");
  if (inChat == 1) {
    if (qel_NoteForm) qel_NoteForm->AddChatLine(text, 11, 1, -1);
  } else if (referred == WmOwnId()) {
    TellPlayer(WmGbk("你不是新玩家或尚未储值或已推荐过"));
  }
}

void HandleWeddingMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1:
    case 16:
      return WmBookingTable(sub == 1 ? TMorv_BookWedding::kBookMode : TMorv_BookWedding::kViewMode,
                            body.ReadRest());
    case 2:
      return WmBookingResult(body.ReadWord());
    case 3: {
      static constexpr const char* kGiftResults[] = {"设定抽奖礼品成功", "设定抽奖礼品失败",
                                                     "没预约", "婚礼已经结束"};
      const uint8_t result = body.ReadByte();
      if (result >= 1 && result <= 4) TellPlayer(WmGbk(kGiftResults[result - 1]));
      return;
    }
    case 4: {
      const uint8_t flag = body.ReadByte();
      const std::string rest = body.ReadRest();
      if (flag == 1) {
        // A second success list fills the open window again.
        if (!Morv_RcvInvit1) WmAdd(Morv_RcvInvit1);
        Morv_RcvInvit1->ShowSent(rest);
      } else if (Morv_RcvInvit1) {
        Morv_RcvInvit1->AddFailed(rest);
      } else {
        TellPlayer(WmGbk("发送喜帖失败"));
      }
      return;
    }
    case 5:
      return WmProposal(body.ReadInt32());
    case 7: {
      const int32_t a = body.ReadInt32(), b = body.ReadInt32();
      const std::string reason = body.ReadRest();
      std::string na, nb;
      if (WmListed(a, na) && WmListed(b, nb))
        TellPlayer(na + WmGbk("与") + nb + WmGbk("拒绝结成连理，") + reason);
      return;
    }
    case 8: {
      const int32_t sender = body.ReadInt32();
      body.ReadWord();
      body.ReadWord();
      std::string name;
      if (WmListed(sender, name)) TellPlayer(name + WmGbk("寄喜帖给你"));
      return;
    }
    case 9:
      if (!Morv_WedGift1) WmAdd(Morv_WedGift1)->Open(TMorv_WedGift::kChangeMode, body.ReadRest());
      return;
    case 10:
      if (!Morv_ReadInvit1) WmAdd(Morv_ReadInvit1)->ShowCard(body.ReadRest());
      return;
    case 11:
      return WmDivorceQuestion(body.ReadInt32());
    case 12: {
      const int32_t a = body.ReadInt32(), b = body.ReadInt32();
      const uint8_t agreed = body.ReadByte();
      if (a < 0 || b < 0) return;
      if (agreed == 1 && qel_Role1) qel_Role1->FSpouseName.Assign(std::string());
      std::string na, nb;
      if (WmListed(a, na) && WmListed(b, nb))
        TellPlayer(na + WmGbk("与") + nb + WmGbk(agreed == 1 ? "同意离婚" : "不同意离婚"));
      return;
    }
    case 14:
    case 15: {
      const std::string name = body.ReadRest();
      if (!qel_Role1) return;
      if (sub == 14) {
        qel_Role1->FSpouseName.Assign(name);
        if (TrimText(qel_Role1->FSpouseName.Text()).empty()) qel_Role1->FSpouseId = 0;
      } else {
        qel_Role1->FPartnerName.Assign(name);
        if (TrimText(qel_Role1->FPartnerName.Text()).empty()) qel_Role1->FPartner1Id = 0;
      }
      return;
    }
    case 18:
      return WmReferral(body);
    case 19: {
      const uint8_t result = body.ReadByte();
      const std::string points = std::to_string(body.ReadWord());
      if (result == 1) {
        TellPlayer(WmGbk("兑换成功，剩余红利点数：") + points);
        TellPlayer(WmGbk("玩家可至灯笼中的装备，点选”其它”查看及核对物品"));
      } else {
        TellPlayer(WmGbk("红利点数不足，剩余红利点数：") + points);
      }
      return;
    }
    default:
      body.ReadRest();
      return;
  }
}

// ------------------------------------------------------------- message 190

// The study list's title: the name of the NPC the role holds as its master;
// a master who is no NPC has the name the new-master message gave.
std::string MasterTitle(const Tqel_Role& role) {
  if (role.FMasterId <= 0) return std::string();
  if (role.FMasterId <= 0xFFFF)
    if (const NpcRecord* npc = FindNpc(static_cast<uint16_t>(role.FMasterId))) return npc->Name();
  return role.FMasterName.Text();
}

// The study window of a copied manual: its arts offered at level 100.
void CmCopiedManual(TNetMsgReader& body) {
  if (body.AtEnd()) return TellPlayer(WmGbk("未记录武功无法开启抄本"));
  std::vector<TStudyRow> rows;
  // Whole words only, and never more than a manual can hold.
  while (body.Remaining() >= 2 && rows.size() < 500) {
    const uint16_t id = body.ReadWord();
    rows.push_back({id, KFManager().GetSkillName(id), 100, 0});
  }
  body.ReadRest();
  if (Morv_StudyWugon1) return;
  const std::string title = qel_Role1 ? MasterTitle(*qel_Role1) : std::string();
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(5, 2);
  OpenStudyWindow(2, 0, title, rows);
}

void ResetAfterSectLeave() {
  Tqel_Role* role = qel_Role1;
  if (!role) return;
  role->CompactKongfuSlots();
  static constexpr uint16_t kRanges[][2] = {
      {58184, 58194}, {57901, 57950}, {33550, 33552}, {33620, 33622}, {33727, 33728}};
  for (const auto& range : kRanges)
    for (uint32_t code = range[0]; code <= range[1]; ++code) {
      const auto item = static_cast<uint16_t>(code);
      role->RemoveItemsInState(item, 0, role->CountItemEntries(item));
    }
  role->RemoveItemsOfClass(211, 3, 1);
}

void CmLoveRequest(int32_t inviter) {
  std::string name;
  const bool listed = WmListed(inviter, name);
  const Tqel_Role* role = qel_Role1;
  const char* refusal = nullptr;
  if (qel_ItemForm1 && qel_ItemForm1->GetBlockReason(2) != 0)
    refusal = "邀你恩爱，但你身边携带非相关者";
  else if (role && role->FStatus[9] >= 31)
    refusal = "邀你恩爱，但你昏迷中";
  else if (role && role->FGetOnCartID != 0)
    refusal = "邀你恩爱，但你在马车上";
  if (refusal) {
    TellPlayer(name + WmGbk(refusal));
    if (qel_MsgSender) qel_MsgSender->SendCode163(10, std::string(1, '\x02'));
    return;
  }
  if (!listed || !qel_MorvOKCancelForm) return;
  qel_MorvOKCancelForm->AskTimed(inviter, WmGbk("是否答应") + name + WmGbk("恩爱请求"), 10,
                                 [](bool ok, int32_t tag) {
                                   if (qel_StageCtrl) qel_StageCtrl->OnIntimacyAnswer(ok, tag);
                                 });
}

void CmLoveAnswer(int32_t id, uint8_t answer) {
  if (answer == 1) {
    // The own man joins the partner's flight first: the love cursor below
    // is the one that stays.
    StartPairFlight(WmOwnId(), id);
    // The love cursor's picture lives in the cursor's slot of the spouse
    // pick; the paired cursor is that picture with the map-action mode on.
    if (qel_Cursor) {
      qel_Cursor->LoadSlot(kLoveCursor, "cursor\\Cur25_02.ani");
      qel_Cursor->SetKind(kLoveCursor);
      qel_Cursor->SetActionMode(true);
    }
    return;
  }
  std::string name;
  if (WmListed(id, name)) TellPlayer(name + WmGbk("感到很抱歉，无法接受你的请求"));
}

bool CmSeaMap(uint16_t map) {
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) ||
         map == 10200 || map == 10201 || (map >= 10300 && map <= 10311) ||
         (map >= 10400 && map <= 10404);
}

// The farming areas: the place whose farm a map is.
const char* CmFarmPlace(uint16_t map) {
  static constexpr const char* kPlaces[20] = {
      "西夏", "星宿海", "恒山", "恒山", "恒山", "华山",   "青城", "血刀门", "大理", "崆峒",
      "崆峒", "崆峒",   "峨嵋", "京城", "京城", "少林寺", "武当", "灵鹫宫", "梅村", "扬州小镇"};
  if (map == 9521) return "欣合村";
  if (map < 9501 || map > 9520) return nullptr;
  return kPlaces[map - 9501];
}

void CmFoundPerson(TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  if (id == 0) return TellPlayer(WmGbk("搜寻不到此人的下落"));
  // The place is read only when the body holds all of it.
  if (body.Remaining() < 10) return;
  const uint16_t map = body.ReadWord();
  int32_t x = body.ReadInt32(), y = body.ReadInt32();
  const std::string name = WmName(id);
  std::string where;
  if (CmSeaMap(map)) {
    where = WmGbk("行踪  但此人正在海外 位置将不会显示于地图");
    x = y = -2000;
  } else if (const char* place = CmFarmPlace(map)) {
    where = WmGbk("行踪  此人正在") + WmGbk(place) + WmGbk("的耕种区");
  } else {
    where = WmGbk("行踪  位置将显示于地图(用绿点表示)");
  }
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FFoundTime = qel_NowTime;
    qel_SceneCtrl->FFoundMap = map;
    qel_SceneCtrl->FFoundX = x;
    qel_SceneCtrl->FFoundY = y;
  }
  TellPlayer(WmGbk("你已成功找到") + name + where);
}

// One entry of the item with value 0 and the grade the command panel kept
// when the item was used leaves the bags: an idle one first, else one in
// state 20.
void CmRemoveSpentItem(Tqel_Role& role, uint16_t code) {
  const uint8_t grade = qel_CommandForm ? qel_CommandForm->FPending.Grade : 0;
  if (!role.RemoveItem(code, 0, grade, 0)) role.RemoveItem(code, 0, grade, 20);
}

// 190/20, 21 and 52: the lifelong NPC sect. 20 reports the player's own
// choice; 21 and 52 set and clear it without a word.
void SetLifelongNpcSect(uint8_t sub, TNetMsgReader& rest) {
  Tqel_Role* role = qel_Role1;
  if (sub == 20) {
    const uint8_t result = rest.ReadByte();
    if (result == 1) {
      if (role) role->FLifelongDisciple = 1;
      TellPlayer(WmGbk("设定终身NPC门派成功"));
    } else if (result == 2) {
      TellPlayer(WmGbk("设定终身NPC门派失败"));
    }
    return;
  }
  if (role) role->FLifelongDisciple = sub == 21 ? 1 : 0;
}

// 190/24-29: a timed bonus of the advanced life skills ran out.
void EndSkillBonusState(uint8_t sub) {
  TItemUseState& s = ItemUseState();
  if (sub == 27) {
    s.BreadFlag = false;
    TellPlayer(WmGbk("法国面包饱食度时效已过"));
  } else if (sub == 28) {
    s.WaterFlag = false;
    TellPlayer(WmGbk("矿泉水饮水度时效已过"));
  } else {
    s.DoubleKind = 0;
    TellPlayer(WmGbk("你的熟练度加倍加成状态 已经结束了"));
  }
}

// 190/50: the inlaid piece comes back with its new value and grade.
void HandleInlayResult(TNetMsgReader& rest) {
  const uint16_t item = rest.ReadWord();
  const uint16_t value = rest.ReadWord();
  const uint8_t grade = rest.ReadByte();
  if (qel_Role1) qel_Role1->AddItem(item, value, grade, 0);
  TellPlayer(WmGbk("武防镶嵌成功"));
}

void HandleCoupleMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tqel_Role* role = qel_Role1;
  switch (sub) {
    case 1:
      return CmCopiedManual(body);
    case 2:
      return ResetAfterSectLeave();
    case 11:
      return CmLoveRequest(body.ReadInt32());
    case 12: {
      const int32_t id = body.ReadInt32();
      return CmLoveAnswer(id, body.ReadByte());
    }
    case 13:
      if (qel_MorvOKCancelForm)
        qel_MorvOKCancelForm->AskTimed(0, WmGbk("是否要小孩？"), 10, [](bool ok, int32_t tag) {
          if (qel_StageCtrl) qel_StageCtrl->OnChildAnswer(ok, tag);
        });
      return;
    case 14: {
      const int32_t id = body.ReadInt32();
      const uint8_t answer = body.ReadByte();
      std::string name;
      if (WmListed(id, name)) TellPlayer(name + WmGbk(answer == 1 ? "回答要小孩" : "回答不要小孩"));
      return;
    }
    case 17:
      return CmFoundPerson(body);
    case 19:
      if (role) CmRemoveSpentItem(*role, 58204);
      return;
    case 20:
    case 21:
    case 52:
      return SetLifelongNpcSect(sub, body);
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
      return EndSkillBonusState(sub);
    case 50:
      return HandleInlayResult(body);
    case 51: {
      const uint16_t item = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      if (role) role->AddItem(item, value, grade, 0);
      return;
    }
    default:
      body.ReadRest();
      return;
  }
}

}  // namespace

void RegisterWeddingMessages(TClientRegistry& registry) {
  for (const auto& [first, last] :
       std::vector<std::pair<uint8_t, uint8_t>>{{1, 5}, {7, 12}, {14, 16}, {18, 19}})
    registry.AddSubRoute(kWeddingCode, first, last, &HandleWeddingMessage, "HandleWeddingMessage");
  for (const auto& [first, last] : std::vector<std::pair<uint8_t, uint8_t>>{
           {1, 2}, {11, 14}, {17, 17}, {19, 21}, {24, 29}, {50, 52}})
    registry.AddSubRoute(kCoupleCode, first, last, &HandleCoupleMessage, "HandleSocialMessage");
}
