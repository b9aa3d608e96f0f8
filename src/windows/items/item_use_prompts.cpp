// Item uses that ask first (a yes/no question, a number or a text) and the
// ones that turn the mouse into a target cursor. The item is consumed only
// by the answer or by the click the cursor waits for; the use itself sends
// nothing.
#include <algorithm>
#include <string>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_form.h"
#include "windows/items/item_menus.h"
#include "windows/items/item_use_actions.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

bool PromptInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

TUseFlow PromptRefuse(const char* utf8) {
  TellPlayerUtf8(utf8);
  return TUseFlow::Stop;
}

bool Holds(uint16_t code, int32_t n) {
  return qel_Role1 && qel_Role1->TestItemCount(code, 0, n);
}

void Ask(int32_t tag, const char* utf8, Tqel_OKCancelForm::TIntAnswer answer) {
  if (qel_OKCancelForm) qel_OKCancelForm->Ask(tag, plat::Utf8ToGbk(utf8), std::move(answer));
}

// The inventory's answers, reached through its one global.
using TFormAnswer = void (Tqel_ItemForm::*)(bool, int32_t);
Tqel_OKCancelForm::TIntAnswer FormAnswer(TFormAnswer answer) {
  return [answer](bool ok, int32_t tag) {
    if (qel_ItemForm1) (qel_ItemForm1->*answer)(ok, tag);
  };
}

// The armed target cursors: the cursor file loaded into its slot and the
// kind set.
void ArmCursor(int slot, const char* file) {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(slot, file);
  qel_Cursor->SetKind(slot);
}

bool OrganisationMember() {
  return qel_Role1 && qel_Role1->GetOrgId() != 0;
}

uint8_t SceneKind() {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : 0;
}

}  // namespace

// ------------------------------------------------------------ questions

namespace useaction {

TUseFlow GraduationToken(TItemUse& u) {
  if (OwnFigureIsMerchant()) return PromptRefuse("商人,不能使用此指令");
  const int32_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  if (sect == 0) return PromptRefuse("你没有门派 无法使用此指令");
  if (u.Code == 33719 && sect >= 101) return PromptRefuse("您是玩家门派,不可使用此物品");
  if (u.Code == 63589 && sect <= 99) return PromptRefuse("您是NPC终身门派,不可使用此物品");
  Ask(0, "确定使用毕业令吗？", FormAnswer(&Tqel_ItemForm::ConfirmUseHeldEntry));
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ChestKey(TItemUse& u) {
  struct TKey {
    uint16_t Code, Box;
    int32_t Tag;
    const char* Missing;
    const char* Question;
    TFormAnswer Answer;
  };
  static const TKey kKeys[] = {
      {37158, 37156, 0, "需有「经典秘宝」才能开启", "确定使用「经典秘钥」开启宝箱吗？",
       &Tqel_ItemForm::ConfirmClassicChest},
      {37257, 37156, 1, "需有「经典秘宝」才能开启", "确定使用「经典金钥」开启宝箱吗？",
       &Tqel_ItemForm::ConfirmClassicChest},
      {37198, 37197, 0, "需有「究极宝盒」才能开启", "确定使用「究极金钥」开启宝箱吗？",
       &Tqel_ItemForm::ConfirmUltimateChest},
      {37199, 37197, 0, "需有「究极宝盒」才能开启", "确定使用「究极银钥」开启宝箱吗？",
       &Tqel_ItemForm::ConfirmUltimateChest},
      {37333, 37197, 0, "需有「究极宝盒」才能开启", "确定使用「黄金钥匙」开启宝箱吗？",
       &Tqel_ItemForm::ConfirmGoldenChest},
  };
  for (const TKey& k : kKeys) {
    if (k.Code != u.Code) continue;
    if (Holds(k.Box, 1))
      Ask(k.Tag, k.Question, FormAnswer(k.Answer));
    else
      TellPlayerUtf8(k.Missing);
    HideInventoryWindow();
  }
  return TUseFlow::Stop;
}

TUseFlow RestoreDoll(TItemUse& u) {
  if (PromptInBattle()) return TUseFlow::Stop;
  if (!WornAncientWeapon()) return PromptRefuse("请先装备上古武器");
  if (u.FromSlot()) {
    // The slot's number is the tag: the answer finds the doll then.
    Ask(u.Slot, "确定使用还原娃娃?", [](bool ok, int32_t slot) {
      if (ok) ConfirmRestoreDollFromSlot(slot);
    });
    return TUseFlow::Stop;
  }
  Ask(u.Index, "确定使用还原娃娃?", FormAnswer(&Tqel_ItemForm::ConfirmUseEntry));
  return TUseFlow::Stop;
}

TUseFlow StoredPoints(TItemUse& u) {
  struct TStore {
    uint16_t Code;
    bool (*Allowed)(const Tqel_Role&);
    const char* Refusal;
    const char* Question;
    TFormAnswer Answer;
  };
  static const TStore kStores[] = {
      {58264, [](const Tqel_Role& r) { return r.FLearnPoints >= 10000; }, "学点为10000以上才能记忆",
       "确定现在要记忆学点吗？", &Tqel_ItemForm::ConfirmStoreLearnPoints},
      {58265, [](const Tqel_Role& r) { return r.FLearnPoints <= 55200; }, "学点为55200以下才能记忆",
       "确定现在要把学点取出？", &Tqel_ItemForm::ConfirmTakeLearnPoints},
      {63523, [](const Tqel_Role& r) { return r.FLearnPoints >= 25000; }, "学点为25000以上才能记忆",
       "确定现在要记忆学点吗？", &Tqel_ItemForm::ConfirmStoreLearnPointsLarge},
      {63524, [](const Tqel_Role& r) { return r.FLearnPoints <= 40200; }, "学点为40200以下才能记忆",
       "确定现在要把学点取出？", &Tqel_ItemForm::ConfirmTakeLearnPointsLarge},
      {48026, [](const Tqel_Role& r) { return r.FLearnPoints >= 65200; }, "学点为65200才能记忆",
       "确定现在要记忆学点吗？", &Tqel_ItemForm::ConfirmSwapLearnPoints},
      {58181, [](const Tqel_Role& r) { return r.FLearnPoints >= 65200; }, "学点为65200才能记忆",
       "确定现在要记忆学点吗？", &Tqel_ItemForm::ConfirmSwapLearnPoints},
      {48027, [](const Tqel_Role& r) { return r.FLearnPoints == 0; }, "学点为零才能使用",
       "确定现在要把学点取出？", &Tqel_ItemForm::ConfirmSwapLearnPoints},
      {58182, [](const Tqel_Role& r) { return r.FLearnPoints == 0; }, "学点为零才能使用",
       "确定现在要把学点取出？", &Tqel_ItemForm::ConfirmSwapLearnPoints},
      {58399, [](const Tqel_Role& r) { return r.FKillingAura >= 500000; },
       "杀气需大于500000才能储存", "确定现在要储存杀气吗？", &Tqel_ItemForm::ConfirmStoreAura},
      {58400, [](const Tqel_Role& r) { return r.FKillingAura <= 500000; },
       "杀气需小于500000才能使用", "确定现在要把杀气取出？", &Tqel_ItemForm::ConfirmTakeAura},
  };
  if (!qel_Role1) return TUseFlow::Stop;
  // From a slot the entry is found first; the question carries its index.
  if (!TakeSlotEntry(u, TSlotMiss::Forget)) return TUseFlow::Stop;
  for (const TStore& s : kStores) {
    if (s.Code != u.Code) continue;
    if (s.Allowed(*qel_Role1))
      Ask(u.Index, s.Question, FormAnswer(s.Answer));
    else
      TellPlayerUtf8(s.Refusal);
    HideInventoryWindow();
  }
  return TUseFlow::Stop;
}

TUseFlow FullBooks(TItemUse& u) {
  const bool large = u.Code == 63575;
  if (!Holds(large ? 63524 : 58182, large ? 4 : 8))
    return PromptRefuse(large ? "中记忆天书(满)不足！" : "记忆天书(满)不足！");
  Ask(0,
      large ? "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？"
            : "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？",
      FormAnswer(&Tqel_ItemForm::ConfirmUseHeldEntry));
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow DollCart(TItemUse& u) {
  if (!qel_Role1 || qel_Role1->CountItemEntries(40270) < 20) {
    TellPlayerUtf8("身上需有20只替身娃娃");
    HideInventoryWindow();
    return TUseFlow::Stop;
  }
  HideInventoryWindow();
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  Ask(0, "确定要将替身娃娃集合为娃娃车吗?", [](bool ok, int32_t) {
    if (qel_CommandForm) qel_CommandForm->DollCartConfirmed(ok);
  });
  return TUseFlow::Stop;
}

// ------------------------------------------------------------ text prompts

TUseFlow PetFood(TItemUse& u) {
  const auto& mode = ItemUseWorld().PetFoodMode;
  if (!(mode && mode() != 0) || PromptInBattle() || !qel_Role1 || !qel_TextInputForm)
    return TUseFlow::Stop;
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  const int32_t n = std::min<int32_t>(qel_Role1->CountExactItems(u.Code, u.Value, u.Grade), 250);
  uint16_t at = 0;
  const std::string name = GetItemRecord(u.Code, at).Name.Text();
  qel_TextInputForm->AskNumber(PetFoodPrompt(name, n), 0,
                               [](bool ok, int32_t number) { SendPetFood(ok, number); });
  return TUseFlow::Stop;
}

TUseFlow FireworksText(TItemUse& u) {
  if (PromptInBattle() || !qel_TextInputForm || !qel_CommandForm) return TUseFlow::Stop;
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入烟火要产生的字(最多8个字)"),
                             [](bool ok, const std::string& text) {
                               if (qel_CommandForm) qel_CommandForm->FireworksTextEntered(ok, text);
                             });
  // A cancel gives the item back to the slot it came from, if any.
  if (qel_Cursor) qel_Cursor->ItemSlot = u.FromSlot() ? u.Slot : -1;
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Wish(TItemUse& u) {
  if (!qel_TextInputForm || !qel_CommandForm) return TUseFlow::Stop;
  if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
  qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入你的许愿语"),
                             [](bool ok, const std::string& text) {
                               if (qel_CommandForm) qel_CommandForm->WishTextEntered(ok, text);
                             });
  // Set after the ask, which gives the editor its usual limit.
  if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(32);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow FindPlayer(TItemUse& u) {
  if (PromptInBattle()) return TUseFlow::Default;
  if (!qel_TextInputForm) return TUseFlow::Stop;
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入要寻找的人"),
                             [](bool ok, const std::string& text) { SendFindPlayer(ok, text); });
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Hunt(TItemUse& u) {
  if (!qel_TextInputForm) return TUseFlow::Stop;
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  qel_TextInputForm->AskText(plat::Utf8ToGbk("输入要追杀的玩家名字"),
                             [](bool ok, const std::string& text) {
                               if (qel_CommandForm) qel_CommandForm->HuntNameEntered(ok, text);
                             });
  if (qel_Cursor) qel_Cursor->ItemSlot = u.FromSlot() ? u.Slot : -1;
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// --------------------------------------------------------- target cursors

TUseFlow Fireworks(TItemUse& u) {
  if (PromptInBattle() || !qel_Cursor) return TUseFlow::Stop;
  const bool found = TakeSlotEntry(u);
  if (found) {
    qel_Cursor->LoadSlot(44, "cursor\\cur46_01.ani");
    qel_Cursor->Reset();
    // The click reads the item from the cursor's command fields.
    qel_Cursor->SetCommandArgs(u.Code, static_cast<int16_t>(u.Value), u.Grade);
    qel_Cursor->ActionItem = u.Code;
    qel_Cursor->SetKind(44);
    // The next map click launches it (the command panel's fireworks).
    qel_Cursor->BeginPickTarget(nullptr);
  }
  if (u.FromSlot()) {
    // A found entry has emptied the slot already (and an emptied bar may
    // have turned to its next page, whose slot is not this item's).
    if (!found) ClearSlotItem(u.Slot);
    qel_Cursor->ItemSlot = u.Slot;
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ItemCursor(TItemUse& u) {
  if (!qel_Cursor) return TUseFlow::Stop;
  switch (u.Code) {
    case 37380:
    case 58590:
      ArmCursor(u.Code == 37380 ? 71 : 70,
                u.Code == 37380 ? "cursor\\cur24_02.ani" : "cursor\\cur62_02.ani");
      qel_Cursor->ActionItem = u.Code;
      qel_Cursor->BeginPickTarget(nullptr);
      break;
    default:  // 40992, 58215
      ArmCursor(56, "cursor\\Cur59_02.ani");
      qel_Cursor->SetActionMode(true);
      break;
  }
  if (u.FromSlot()) qel_Cursor->ItemSlot = u.Slot;
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow PlantSeed(TItemUse& u) {
  const bool pumpkin = u.Code == 44232;
  // The farmer is the ninth of the role's life skills.
  const int32_t farmer = WorkSkillLevel(9);
  const auto& own = ItemUseWorld().OwnItemNpc;
  if (farmer <= 4)
    TellPlayerUtf8("农夫技能等级必须5级以上");
  else if (!OrganisationMember())
    TellPlayerUtf8("你不是组织成员");
  else if (own && own(pumpkin ? 2 : 5))
    TellPlayerUtf8(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树");
  else if (qel_Cursor && qel_CommandForm) {
    ArmCursor(54, "cursor\\Cur44_01.ani");
    qel_Cursor->BeginPickTarget([pumpkin] {
      if (!qel_CommandForm) return;
      if (pumpkin)
        qel_CommandForm->PlantPumpkin();
      else
        qel_CommandForm->PlantTree();
    });
    SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow Campfire(TItemUse& u) {
  if (SceneKind() != 0) return PromptRefuse("此地不能生火");
  if (qel_Role1 && (qel_Role1->FGetOnCartID != 0 || qel_Role1->FBoatId != 0))
    return PromptRefuse("目前状态无法生火");
  const bool meat = u.Code == 45029;
  const auto& own = ItemUseWorld().OwnItemNpc;
  if (!meat && own && own(1)) {
    TellPlayerUtf8("你已经有一个营火堆");
  } else if (qel_Cursor && qel_CommandForm) {
    TellPlayerUtf8(meat ? "放置营火堆上即可烤肉" : "找个好地方，起个火烤肉去罗");
    if (meat) qel_Cursor->LoadSlot(52, "cursor\\Cur58_02.ani");
    ArmCursor(51, meat ? "cursor\\Cur57_02.ani" : "cursor\\Cur56_02.ani");
    qel_Cursor->BeginPickTarget([meat] {
      if (!qel_CommandForm) return;
      if (meat)
        qel_CommandForm->PickRoastTarget();
      else
        qel_CommandForm->PlaceCampfire();
    });
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow SnowBuilding(TItemUse& u) {
  const bool snowman = u.Code == 58106;
  if (!OrganisationMember())
    TellPlayerUtf8("你不是组织成员");
  else if (SceneKind() != 0)
    TellPlayerUtf8(snowman ? "此地不能堆雪人" : "此地不能堆沙堡");
  else if (qel_Cursor && TakeSlotEntry(u)) {
    // The click handler of the kind builds it.
    ArmCursor(snowman ? 59 : 102, "cursor\\Cur61_02.ani");
    qel_Cursor->BeginPickTarget(nullptr);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow ThrownToy(TItemUse& u) {
  struct TToy {
    uint16_t Code;
    const char* File;
    const char* Refusals[4];
  };
  static const TToy kToys[] = {
      {58107,
       "cursor\\cur60_02.ani",
       {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk",
        "目前状态不能进行雪球pk"}},
      {58109,
       "cursor\\cur63_02.ani",
       {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"}},
      {58465,
       "cursor\\cur68_02.ani",
       {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"}},
  };
  for (const TToy& t : kToys) {
    if (t.Code != u.Code) continue;
    const uint8_t reason = qel_ItemForm1 ? qel_ItemForm1->GetBlockReason(1) : 0;
    if (reason >= 1 && reason <= 4)
      TellPlayerUtf8(t.Refusals[reason - 1]);
    else if (reason == 0 && qel_Cursor && TakeSlotEntry(u)) {
      ArmCursor(57, t.File);
      qel_Cursor->BeginPickTarget(nullptr);
    }
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow FireworksAtMouse(TItemUse& u) {
  LaunchFireworksAtMouse();
  StartMapScreenEffect();
  UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace useaction

// -------------------------------------------------------------- answers

std::string PetFoodPrompt(const std::string& name, int32_t count) {
  // The name fits a 72-byte short string and the prompt 88 bytes; both are
  // cut between characters, never inside one.
  const std::string prompt = plat::Utf8ToGbk("请输入『") + CutGbk(name, 72) +
                             plat::Utf8ToGbk("』的喂养数量") + " 1.." + std::to_string(count);
  return CutGbk(prompt, 88);
}

void SendPetFood(bool ok, int32_t number) {
  if (!ok || !qel_Role1 || !qel_CommandForm) return;
  const uint16_t code = qel_CommandForm->FPending.Code;
  const int32_t held = qel_Role1->CountExactItems(code, qel_CommandForm->FPending.Value,
                                                  qel_CommandForm->FPending.Grade);
  if (number < 1 || number > held || number > 250) {
    TellPlayerUtf8("请输入正确数字");
    return;
  }
  TNetCommon_Write w;
  w.WriteByte(155);
  w.WriteByte(64);
  w.WriteWord(code);
  w.WriteWord(static_cast<uint16_t>(number));
  if (qel_Commute) qel_Commute->Send(w.Data());
}

void ConfirmRestoreDollFromSlot(int32_t slot) {
  TItemUse u;
  u.Slot = static_cast<int8_t>(slot);
  u.Code = 37114;
  u.Value = 0;
  u.Grade = 200;
  UseEntry(u);
}
