// Event services: the counters and gates of map events that open a window,
// ask the server or start a timed practice. Every service finishes at once
// except the practice, whose end on the cursor drops the head; refusals are
// local notices.
#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/tables/item_tables.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/effects/effect_guards.h"
#include "scene/effects/effect_host.h"
#include "scene/effects/npc_services.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr int kPracticeCursor = 53;
constexpr const char* kPracticeCursorFile = "cursor\\Cur40_02.ani";

std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

void Request(uint8_t code, const std::string& body) {
  if (qel_MsgSender) qel_MsgSender->SendCodeWithData(code, body);
}

uint32_t Money() {
  return qel_Role1 ? qel_Role1->FMoney : 0;
}

bool Carries(uint16_t item) {
  return qel_Role1 && qel_Role1->TestItemCount(item, 0, 1);
}

const Tqel_Player* OwnPlayer() {
  if (!qel_Players || !qel_Role1) return nullptr;
  const int i = qel_Players->IndexOfPlayer(qel_Role1->FRoleId);
  return i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
}

// The services a staff character may use.
bool StaffMayUse(int32_t service) {
  return service == 2 || service == 4 || service == 6 || service == 12;
}

// The 27 tool groups of the tool-group list, by their names.
std::vector<std::string> ToolGroupLines() { return ToolSetNames.Entries(); }

// A list-choice window of mode 2 with its bounds, background, header and
// answer handler.
TEffectChoiceList ChoiceList(int32_t left, int32_t top, int32_t width, int32_t height,
                             const char* background, const char* headerUtf8, const char* handler) {
  TEffectChoiceList list;
  list.Left = left;
  list.Top = top;
  list.Width = width;
  list.Height = height;
  list.Background = background;
  list.Header = plat::Utf8ToGbk(headerUtf8);
  list.Handler = handler;
  return list;
}

}  // namespace

void Tqel_SceneCtrl::RunEventServiceEffect(const TPelk_Effect& head, TPelk_Object* object) {
  const int32_t service = head.FValueA;
  const int32_t p = head.FValueB;
  if (effects::OwnIsStaff() && !StaffMayUse(service)) return DropCurrentEffect();
  if (effects::OwnIsMerchant() && (service == 4 || service == 39)) return DropCurrentEffect();
  TEffectHost& host = EffectHost();
  Tqel_MsgSender* sender = qel_MsgSender;
  switch (service) {
    case 1: {
      bool full = qel_Role1 != nullptr;
      for (size_t i = 1; qel_Role1 && i <= 4; ++i)
        if (qel_Role1->FMercenaries[i].Kind == 0) full = false;
      if (full) {
        PostNoticeUtf8("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!");
        break;
      }
      host.Open("Tzuvy_MercenaryForm", {1});
      break;
    }
    case 2:
      if (sender) sender->SendCode146(1, static_cast<uint8_t>(p));
      break;
    case 3:
      if (!qel_Orgs || qel_Orgs->GetOwnOrgPost() != 1) {
        PostNoticeUtf8("非帮主");
        break;
      }
      qel_Orgs->FSelectedHq = static_cast<uint8_t>(p);
      host.Open("NumberInput HqBid", {p, 0});
      break;
    case 4: {
      const Tqel_Player* player = OwnPlayer();
      if (!player || player->FOrgId == 0) {
        PostNoticeUtf8("你不是组织成员");
        break;
      }
      host.Open("CommandPanel NpcKind", {object ? object->FId : 0});
      if (qel_Orgs) qel_Orgs->FSelectedHq = static_cast<uint8_t>(p);
      if (sender) sender->SendCode148(8, 0, static_cast<uint8_t>(p));
      break;
    }
    case 5:
      if (!host.WindowOpen("TMorv_CartTicket")) host.Open("TMorv_CartTicket", {p});
      break;
    case 6:
      if (!host.WindowOpen("TMorv_CartSchedule")) host.Open("TMorv_CartSchedule", {p});
      break;
    case 9:
      host.Open("Tqel_FactionRaceForm", {p});
      break;
    case 10:
      if (sender) sender->SendCompetitionRequest(8, Le(static_cast<uint32_t>(p), 4));
      break;
    case 12: {
      // A practice of p seconds on the timed cursor; its end drops the head.
      if (!qel_Cursor || p <= 0) break;
      const auto ms = static_cast<int32_t>(std::min<int64_t>(int64_t{p} * 1000, INT32_MAX));
      FHeadToken = ++FLastToken;
      const uint32_t token = FHeadToken;
      qel_Cursor->LoadSlot(kPracticeCursor, kPracticeCursorFile);
      qel_Cursor->StartTimedAction(ms, [this, token](uint32_t) {
        FActionRunning = false;
        DropWaitingEffect(token);
      });
      qel_Cursor->SetKind(kPracticeCursor);
      FActionStart = qel_NowTime;
      FActionRunning = true;
      return;
    }
    case 32:
      host.Open("FillChoiceListByMessage", {255, 110});
      break;
    case 33: {
      // The head goes before the request leaves.
      DropCurrentEffect();
      const int k = p == 1 ? 1 : p == 2 ? 2 : p == 4 ? 30 : p == 5 ? 31 : p == 6 ? 32 : 0;
      if (k != 0) {
        if (sender) sender->SendCode163(18, Le(58239, 2) + Le(0, 2) + Bytes({200, k}));
      } else if (p == 3) {
        TEffectChoiceList list =
            ChoiceList(280, 85, 368, 411, "get003", "请选择工具组", "ToolGroup");
        list.ScrollBar = true;
        list.Lines = ToolGroupLines();
        host.OpenChoiceList(list);
      } else if (sender) {
        sender->SendCode163(18);
      }
      return;
    }
    case 36:
      if (!sender) break;
      if (p == 1) sender->SendExpressStoreRequest();
      if (p == 2 || p == 3 || p == 6) {
        host.Open("ExpressReplyView", {p == 2 ? 1 : p == 3 ? 2 : 3});
        sender->SendExpressListQuery();
      }
      if (p == 4) sender->SendExpressCollectRequest();
      if (p == 5) sender->SendExpressDepositedQuery();
      break;
    case 37:
      if (p == 1) Request(49, Bytes({28, 1}));
      if (p == 2 && !host.WindowOpen("Tdosk_Famous_BuyItem")) host.Open("Tdosk_Famous_BuyItem", {});
      if (p == 3 && !host.WindowOpen("Tdosk_FamousSelNpc")) host.Open("Tdosk_FamousSelNpc", {});
      if (p == 4) Request(49, Bytes({28, 6}));
      if (p == 5) DropCurrentEffect();  // the effect behind the head goes too
      break;
    case 38:
      if ((p == 1 || p == 2) && !host.WindowOpen("TEminentFight_SelectNpc"))
        host.Open("TEminentFight_SelectNpc", {p, 0});
      break;
    case 39:
      if (p == 2) npcsvc::TimedEventBattle({51858}, 480200, 14);
      break;
    case 44:
      if (p == 1) {
        const bool owns = qel_Orgs && qel_Role1 && qel_Orgs->FExtraOwner != 0 &&
                          qel_Orgs->FExtraOwner == static_cast<int16_t>(qel_Role1->GetOrgId());
        if (!owns)
          PostNoticeUtf8("你不是海上总坛组织人员");
        else if (sender)
          sender->SendSiegeRequest(70);
      } else if (p == 2) {
        const Tqel_Player* player = OwnPlayer();
        if (!host.SeaSiegeStarted()) {
          PostNoticeUtf8("总坛攻防战尚未开始");
        } else if (!player || player->FOrgId == 0) {
          PostNoticeUtf8("没有组织无法进入海上攻防战");
        } else {
          TEffectChoiceList list = ChoiceList(280, 140, 326, 295, "cwugon2",
                                              "总坛攻防战时间已到，欲加入何方？", "SiegeSide");
          list.Lines = {plat::Utf8ToGbk("1.加入攻方"), plat::Utf8ToGbk("2.加入守方"),
                        plat::Utf8ToGbk("3.取消")};
          host.OpenChoiceList(list);
        }
      }
      break;
    case 45:
      if (p >= 1 && p <= 3 && sender) sender->SendCode166(8, Bytes({p}));
      break;
    case 46:
      if (!host.MovingArrowExists()) host.Open("Tquov_MovingArrow", {});
      break;
    case 47: {
      // The trap springs where the clicked trap NPC stands, in its place
      // until the trap has run.
      const Tqel_NPC* npc =
          object && qel_NPCManager ? qel_NPCManager->FindByNo(static_cast<int16_t>(object->FSlot)) : nullptr;
      if (npc && npc->FCode >= 41234 && npc->FCode <= 41243 && !host.MovingMechanismExists())
        host.Open("Tquov_MovinGjiguan", {p - 2, npc->FX, npc->FY, npc->FNpcNo});
      break;
    }
    case 48:
      if (p >= 1 && p <= 7 && sender) sender->SendCode158Sub85(static_cast<uint8_t>(p));
      break;
    case 49:
      if (p == 1)
        Request(49, Bytes({174, 3}) +
                        Le(static_cast<uint32_t>(qel_Role1 ? qel_Role1->FRoleId : 0), 4) +
                        Le(600, 4) + Le(static_cast<uint32_t>(p), 2));
      break;
    case 50:
      if (p == 1) {
        if (!Carries(58988))
          PostNoticeUtf8("身上无拉霸卷");
        else if (!host.WindowOpen("TMorv_Laba"))
          host.Open("TMorv_Laba", {8});
      } else if (p == 2) {
        const int32_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
        if (online <= 1199)
          PostNoticeUtf8("上线时数不足");
        else if (Money() <= 88887)
          PostNoticeUtf8("金钱不足");
        else if (!host.WindowOpen("TMorv_Laba"))
          host.Open("TMorv_Laba", {9});
      }
      break;
    case 51:
      if (p == 1) {
        if (Money() <= 19999)
          PostNoticeUtf8("金钱不足");
        else
          host.Open("THobb_SelBallForm", {});
      } else if (p == 2) {
        Request(49, Bytes({192, 2}));
      }
      break;
    case 52: {
      if (!Carries(33250)) {
        PostNoticeUtf8("身上无聚宝盒");
        break;
      }
      const uint32_t floor = p == 1 ? 199999 : p == 2 ? 399999 : p == 3 ? 799999 : 0;
      if (floor == 0) break;
      if (Money() <= floor)
        PostNoticeUtf8("金钱不足");
      else
        Request(49, Bytes({193, p}));
      break;
    }
    default:
      break;
  }
  DropCurrentEffect();
}
