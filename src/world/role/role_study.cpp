// Books and the server's study result, and the small actions of the own
// role that windows and handlers call: the healing art's target pick, the
// advanced-work step with the tool in hand, the action rate limit, the tool
// test at crafting NPCs, the Q-pet sprite and the marriage warning's answer.
#include <initializer_list>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/map_object.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/man/man.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

void (*qel_PartnerPick)() = nullptr;

namespace {

// The animated cursor of reading, shown from the study request on.
constexpr int kStudyCursorKind = 15;
constexpr const char* kStudyCursorFile = "cursor\\cur29_02.ani";

void ShowStudyCursor() {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kStudyCursorKind, kStudyCursorFile);
  qel_Cursor->SetKind(kStudyCursorKind);
  if (!qel_Cursor->TimedRunning) qel_Cursor->ActionStart = qel_NowTime;
}

void SendStudy(uint16_t code, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode96(code, value, grade);
}

constexpr uint16_t kHealingArt = 1906;

}  // namespace

void Tqel_Role::UseBook(uint16_t code, uint16_t value, uint8_t grade) {
  switch (code) {
    case 35041:  // the reading book
      if (FShen <= 14) return PostNoticeUtf8("神不足");
      if (FReadingLevel >= 51) return PostNoticeUtf8("此书已阅读完毕");
      SendStudy(code, value, grade);
      ShowStudyCursor();
      return;
    case 35048:
      if (FShen <= 19) return PostNoticeUtf8("神不足");
      if (FKillingAura <= 0) return PostNoticeUtf8("杀气已除");
      SendStudy(code, value, grade);
      ShowStudyCursor();
      return;
    case 35052:
      if (FJing <= 19) return PostNoticeUtf8("精不足");
      if (FShen <= 19) return PostNoticeUtf8("神不足");
      if (FLearnPoints == 0) return PostNoticeUtf8("学习点数不足");
      if (!CheckKongfuRequirement(1007, 30, 1)) return PostNoticeUtf8("武功等级过高，无法再练");
      SendStudy(code, value, grade);
      return;
    default:
      if (FKongfuCount == 50) return PostNoticeUtf8("可以学习的特殊武功已经满了");
      if (FShen + FComprehension / 2 < 20 || FShen <= 1) return PostNoticeUtf8("神不足");
      SendStudy(code, 0, 0);
      return;
  }
}

void Tqel_Role::ApplyStudyResult(uint16_t id, uint16_t level, int32_t proficiency,
                                 uint16_t learnPoints, uint16_t jing, bool quiet) {
  FLearnPoints = learnPoints;
  FJing = jing;
  if (id >= 8001 && id <= 8015) {
    SkillRecord& s = FSpecialSkills[static_cast<size_t>(id - 8001)];
    s.Level = level;
    s.Exp = proficiency;
  } else if (id == 55555) {
    FReadingLevel = level;
    FReadingExp = proficiency;
  } else {
    KongfuSlot* slot = nullptr;
    for (KongfuSlot& k : FKongfu)
      if (k.KongfuId == id) {
        slot = &k;
        break;
      }
    if (!slot)
      for (KongfuSlot& k : FKongfu)
        if (k.KongfuId == 0) {
          slot = &k;
          slot->KongfuId = id;
          break;
        }
    if (slot) {
      slot->Level = level;
      slot->Proficiency = proficiency;
    }
    int count = 0;
    for (const KongfuSlot& k : FKongfu)
      if (k.KongfuId != 0) ++count;
    FKongfuCount = static_cast<uint8_t>(count);
  }
  if (quiet) return;
  const std::string name = qel_ArtTableService ? qel_ArtTableService->ArtName(id) : std::string();
      PostNotice(plat::Utf8ToGbk("研读") + name + plat::Utf8ToGbk("后，") +
                                        plat::Utf8ToGbk("目前的精：") + std::to_string(jing));
}

void Tqel_Role::StartMercyHealing() {
  bool equipped = false;
  for (uint16_t k : FEquippedKongfu) equipped = equipped || k == kHealingArt;
  if (!equipped) return PostNoticeUtf8("需装备恒山慈悲疗法");
  if (FShen == 0) return PostNoticeUtf8("神不足");
  if (FJing == 0) return PostNoticeUtf8("精不足");
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(6);
  qel_Cursor->BeginPickTarget([] {
    Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
    if (!o || o->ObjectClass != TMapObjectClass::Man) return;
    const Tqel_Man& man = *static_cast<Tqel_Man*>(o);
    if (StateIconKind(man) == 2) return;  // a man in this state gives no id
    if (qel_MsgSender) qel_MsgSender->SendInnerForceAction(9, static_cast<uint32_t>(man.FRoleID));
  });
}

void Tqel_Role::SendWorkStep(uint8_t step) {
  if (!qel_Cursor) return;
  const bool noTool = qel_Cursor->WorkKind == 4;
  if (qel_MsgSender)
    qel_MsgSender->SendSkillWork(
        32, qel_Cursor->WorkKind, step, noTool ? 0 : static_cast<uint16_t>(FToolCode),
        noTool ? 0 : FToolValue, noTool ? 0 : FToolGrade, qel_Cursor->WorkItem);
  if (step == 3) {
    qel_Cursor->WorkKind = 0;
    qel_Cursor->WorkItem = 0;
  }
}

bool Tqel_Role::IsRightToolForNpc() const {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!o || o->ObjectClass != TMapObjectClass::Npc) return false;
  const uint16_t npc = static_cast<Tqel_NPC*>(o)->FCode;
  const int32_t tool = FComposeToolCode;
  auto any = [tool](std::initializer_list<int32_t> tools) {
    for (int32_t t : tools)
      if (t == tool) return true;
    return false;
  };
  switch (npc) {
    case 41001:
    case 41002:
    case 41007:
    case 41008:
    case 41025:
    case 41026:
      return any({45013, 45025});
    case 41010:
    case 41055:
      return any({45003, 45004, 45019});
    case 41011:
    case 41029:
      return any({45009, 45022});
    case 41037:
      return any({45012});
    default:
      return false;
  }
}

int32_t Tqel_Role::GetPetSpriteId(int32_t kind) {
  static constexpr int32_t kSprites[19] = {20504, 20502, 20500, 20501, 20503, 20505, 20506,
                                           20511, 20507, 20508, 20509, 20510, 20512, 20513,
                                           20514, 20515, 20516, 20517, 20518};
  if (kind < 52001 || kind > 52019) return -1;
  return kSprites[kind - 52001];
}

void Tqel_Role::OnMarriageWarningAnswer(bool ok, int32_t tag) {
  if (!ok) return;
  if (tag == 0) {
    if (qel_MsgSender) qel_MsgSender->SendCode138(1, std::string());
    return;
  }
  if (tag != 1 || !qel_Cursor) return;
  qel_Cursor->SetKind(6);
  void (*pick)() = qel_PartnerPick;
  qel_Cursor->BeginPickTarget([pick] {
    if (pick) pick();
  });
  PostNoticeUtf8("请慎重点选你的结婚对象");
}
