// The checks and yes/no answers of the inventory window that item use, the
// shortcut slot and the command executor call before they act on an item.
#include <algorithm>
#include <string>

#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_use.h"
#include "world/chance_service.h"
#include "world/ground/ground_items.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"
#include "foundation/tables/item_table.h"
#include "windows/command/command_form.h"

namespace {

std::string ChecksGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Practice costs by grade 0..2.
struct TChecksPracticeCost {
  int32_t LearnPoints;
  int32_t SharePercent;
  int32_t ReadingLevel;
  int32_t CombatExp10k;
};
constexpr TChecksPracticeCost kChecksPracticeCosts[3] = {
    {1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}};

struct TChecksSectManual {
  uint16_t Code;
  uint16_t SectKind;
};
constexpr TChecksSectManual kChecksSectManuals[] = {
    {33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12},
    {58187, 15}, {58188, 23}, {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
    {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};

constexpr const char* kChecksStudyCursor = "cursor\\cur50_02.ani";

int32_t ChecksArtLevel(uint16_t art) {
  if (!qel_Role1) return -1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId == art) return k.Level;
  return -1;
}

std::string ChecksArtName(uint16_t art) {
  const auto& name = ItemUseWorld().ArtName;
  return name ? name(art) : std::string();
}

bool ChecksInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

// The four basic special skills every study book asks for.
bool ChecksBasicSkillsReady() {
  static constexpr struct {
    int Skill;
    const char* Refusal;
  } kSkills[] = {{5, "基本内功等级不足"},
                 {7, "基本轻功等级不足"},
                 {13, "拆招卸力等级不足"},
                 {12, "闪躲踪跃等级不足"}};
  for (const auto& s : kSkills)
    if (qel_Role1->FSpecialSkills[static_cast<size_t>(s.Skill)].Level <= 99) {
      TellPlayer(ChecksGbk(s.Refusal));
      return false;
    }
  return true;
}

bool ChecksFullJingAndShen() {
  if (qel_Role1->FJing != qel_Role1->FJingMax) {
    TellPlayer(ChecksGbk("精需要全满"));
    return false;
  }
  if (qel_Role1->FShen != qel_Role1->FShenMax) {
    TellPlayer(ChecksGbk("神需要全满"));
    return false;
  }
  return true;
}

void ChecksArmStudyCursor(int kind) {
  qel_Role1->FJing = 0;
  qel_Role1->FShen = 0;
  if (qel_Cursor) qel_Cursor->UseCursorFile(0, kind, kChecksStudyCursor);
}

}  // namespace

uint8_t Tqel_ItemForm::GetBlockReason(uint8_t kind) const {
  if (!qel_Role1) return 0;
  const Tqel_Man* own = OwnMan();
  if (kind == 1) {
    if (own && own->FRiding) return 1;
    if (qel_Role1->FGetOnCartID != 0) return 2;
    if (qel_Role1->FBoatId != 0) return 3;
    const uint8_t scene = qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : 0;
    if (scene != kSceneKindWorld && scene != kSceneKindElement) return 4;
    return 0;
  }
  if (kind == 2) {
    if (qel_Children && qel_Children->FOwnChild) return 1;
    if (own && own->FHorse) return 2;
    if (qel_Role1->FPetIndex != 0) return 3;
    if (qel_Role1->FMercenaryIndex != 0) return 4;
    if (qel_Role1->GetEscortGoods() != 0) return 5;
    if (own && own->FGroup) return 6;
  }
  return 0;
}

void Tqel_ItemForm::UseSectCopyBook(uint16_t code) {
  for (const TChecksSectManual& m : kChecksSectManuals)
    if (m.Code == code && qel_Role1 && qel_Role1->GetFactionId() == m.SectKind) {
      if (qel_MsgSender) qel_MsgSender->SendCode163(1, std::string());
      return;
    }
  TellPlayer(ChecksGbk("此抄本非所属门派的物品"));
}

bool Tqel_ItemForm::CanStudyArt(uint16_t art) {
  if (!qel_Role1) return false;
  Tqel_Role& r = *qel_Role1;
  const int32_t level = ChecksArtLevel(art);
  if (level < 1 || level > 200) {
    TellPlayer(ChecksArtName(art) + ChecksGbk("等级不足"));
    return false;
  }
  const auto no = [](const char* text) {
    TellPlayer(ChecksGbk(text));
    return false;
  };
  if (r.FCombatExp <= 9999999u) return no("实战不足");
  if (r.FLearnPoints <= 65199 && !FStudyWaiver) return no("学点不足");
  if (r.FJingMax <= 887) return no("精最大值不够喔");
  if (r.FQiMax <= 8887) return no("气最大值不够喔");
  if (r.FShenMax <= 887) return no("神最大值不够喔");
  if (!ChecksFullJingAndShen() || !ChecksBasicSkillsReady()) return false;
  if (r.FSectSkillLevel <= 99) return no("门派技能等级不足");
  ChecksArmStudyCursor(65);
  return true;
}

bool Tqel_ItemForm::CanStudyNpcSectArt(uint16_t art) {
  if (!qel_Role1) return false;
  Tqel_Role& r = *qel_Role1;
  const auto no = [](const char* text) {
    TellPlayer(ChecksGbk(text));
    return false;
  };
  if (r.FLifelongDisciple == 0) return no("你不是NPC门派终身制人员");
  if (ChecksArtLevel(art) < 100) {
    TellPlayer(ChecksArtName(art) + ChecksGbk("等级不足"));
    return false;
  }
  if (r.FSectSkillLevel <= 99) return no("门派技能等级不足");
  if (r.FCombatExp <= 4999999u) return no("实战经验不足");
  if (r.FLearnPoints <= 65199) return no("学点不足");
  if (!ChecksBasicSkillsReady() || !ChecksFullJingAndShen()) return false;
  ChecksArmStudyCursor(67);
  return true;
}

bool Tqel_ItemForm::CanStudyManual(uint8_t grade) {
  if (!qel_Role1 || grade > 2) return false;
  Tqel_Role& r = *qel_Role1;
  const TChecksPracticeCost& cost = kChecksPracticeCosts[grade];
  const int32_t j = r.FJingMax * cost.SharePercent / 100;
  const int32_t s = r.FShenMax * cost.SharePercent / 100;
  if (r.FLearnPoints < cost.LearnPoints) {
    TellPlayer(ChecksGbk("学习点数不足"));
    return false;
  }
  if (r.FJing < j) {
    TellPlayer(ChecksGbk("「精」必须") + std::to_string(j) + ChecksGbk("以上"));
    return false;
  }
  if (r.FShen < s) {
    TellPlayer(ChecksGbk("「神」必须") + std::to_string(s) + ChecksGbk("以上"));
    return false;
  }
  if (r.FReadingLevel < cost.ReadingLevel) {
    TellPlayer(ChecksGbk("读书识字必须") + std::to_string(cost.ReadingLevel) +
                 ChecksGbk("级以上"));
    return false;
  }
  if (r.FCombatExp < static_cast<uint32_t>(cost.CombatExp10k) * 10000u) {
    TellPlayer(ChecksGbk("实战经验必须") + std::to_string(cost.CombatExp10k) +
                 ChecksGbk("万以上"));
    return false;
  }
  // The control bar's activity that forbids practice ("不能修练" after its
  // text) has no source: no message or window names such an activity, so
  // none forbids it here.
  const Tqel_Man* own = OwnMan();
  if (ChecksInBattle() || (own && (own->FStatus & 0x3F) != 0) || r.FGetOnCartID != 0) {
    TellPlayer(ChecksGbk("目前状态无法修练"));
    return false;
  }
  r.FJing = static_cast<uint16_t>(r.FJing - j);
  r.FShen = static_cast<uint16_t>(r.FShen - s);
  if (qel_Cursor) qel_Cursor->UseCursorFile(0, 47, kChecksStudyCursor);
  return true;
}

bool Tqel_ItemForm::GroundHasRoom(int32_t n) const {
  const uint8_t scene = qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : uint8_t{kSceneKindWorld};
  const int32_t count = qel_GdItemManager ? qel_GdItemManager->FItemCount : 0;
  if (scene == kSceneKindWorld) return count + n < 700;
  if (scene == kSceneKindElement) {
    const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
    return count + n < (map % 100 == 0 ? 360 : 80);
  }
  return true;
}

void Tqel_ItemForm::PutPickedIntoShortcuts(bool ok, int32_t count) {
  if (!ok || count <= 0 || !qel_Role1) return;
  count = std::min(count, FSelCount);
  const int bag = Tqel_Role::BagOfItem(FSelCode);
  if (bag < 1 || bag > 4) return;
  const bool exact = (bag == 1 || bag == 2) && GetItemSpecialClass(FSelCode) == 1;
  // A full page makes the placing turn to the next ones; the player is
  // brought back to the page he was on.
  const int page = shortcutpages::Current();
  int placed = 0;
  for (int i = 0; i < qel_Role1->FBagLength[bag] && placed < count; ++i) {
    const BagEntry& e = qel_Role1->Bag(bag)[i];
    const uint8_t state = EntryState(e);
    if (e.ItemCode != FSelCode || !(state == kStateIdle || (bag == 3 && state == kStateToolArmed)))
      continue;
    if (exact && (e.Value != FSelValue || e.Grade != FSelGrade)) continue;
    if (!qel_Role1 || qel_Role1->PutIntoShortcut(bag, i) < 0) break;
    ++placed;
  }
  if (qel_ControlForm) {
    qel_ControlForm->SaveShortcutPage();
    shortcutpages::SetCurrent(page);
    qel_ControlForm->LoadShortcutPage();
  }
}

// -------------------------------------------------------- yes/no answers

void Tqel_ItemForm::ConfirmStoreAura(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  if (qel_Role1) qel_Role1->FKillingAura -= 500000;
}

void Tqel_ItemForm::ConfirmTakeAura(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  if (qel_Role1) qel_Role1->FKillingAura += 500000;
}

void Tqel_ItemForm::ConfirmUseHeldEntry(bool ok, int32_t) {
  if (!ok) return;
  if (qel_CommandForm) UseEntry(qel_CommandForm->FPending.BagIndex);
}

// The keys on the boxes: the opening picture of the key's kind sends the
// opening request when it ends. The classic box's question carries tag 1
// for the gold key.
void Tqel_ItemForm::ConfirmClassicChest(bool ok, int32_t tag) {
  if (ok && qel_ChanceGameService) qel_ChanceGameService->OpenBoxPicture(tag == 1 ? 2 : 0);
}

void Tqel_ItemForm::ConfirmUltimateChest(bool ok, int32_t) {
  if (ok && qel_ChanceGameService) qel_ChanceGameService->OpenBoxPicture(1);
}

void Tqel_ItemForm::ConfirmGoldenChest(bool ok, int32_t) {
  if (!ok) return;
  if (qel_Role1) qel_Role1->FKeyItem = 37333;
  if (qel_ChanceGameService) qel_ChanceGameService->OpenBoxPicture(3);
}

void Tqel_ItemForm::ConfirmSwapLearnPoints(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  if (!qel_Role1) return;
  uint16_t& p = qel_Role1->FLearnPoints;
  if (p == 0)
    p = 65200;
  else if (p >= 65200)
    p = 0;
}

namespace {
// The learning points moved by a store or take, kept within the u16 field.
void ChecksAddLearnPoints(int32_t delta) {
  if (!qel_Role1) return;
  const int32_t v = std::clamp(qel_Role1->FLearnPoints + delta, 0, 65535);
  qel_Role1->FLearnPoints = static_cast<uint16_t>(v);
}
}  // namespace

void Tqel_ItemForm::ConfirmStoreLearnPoints(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  ChecksAddLearnPoints(-10000);
}

void Tqel_ItemForm::ConfirmTakeLearnPoints(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  ChecksAddLearnPoints(10000);
}

void Tqel_ItemForm::ConfirmStoreLearnPointsLarge(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  ChecksAddLearnPoints(-25000);
}

void Tqel_ItemForm::ConfirmTakeLearnPointsLarge(bool ok, int32_t index) {
  if (!ok) return;
  UseEntry(index);
  ChecksAddLearnPoints(25000);
}

void Tqel_ItemForm::ConfirmUseEntry(bool ok, int32_t index) {
  if (ok) UseEntry(index);
}
