#include "features/crafting/recipe_form.h"

#include <algorithm>

#include "app/stage_ctrl.h"
#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/work/pelk_work.h"
#include "windows/items/item_choice_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/crafting_service.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"
#include "world/sea_service.h"

TPelk_ComChooseForm2* qel_ComChooseForm2 = nullptr;
uint8_t qel_PracticeFlag = 0;

namespace {

// The window's picture is 400 x 360.
constexpr int32_t kFormWidth = 400, kFormHeight = 360;

// The button pictures of the simplified script carry the suffix "s".
std::string ButtonPicName(const char* base) {
  return IsSimplifiedChinese(false) ? std::string(base) + "s" : std::string(base);
}

bool Within(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool Carries(uint16_t item) {
  return qel_Role1 && qel_Role1->TestItemCount(item, 0, 1);
}

bool IsPouchRecipe(int32_t record) {
  return Within(record, 1064, 1179) || Within(record, 1185, 1195);
}

bool IsMerchant() {
  const Tqel_Man* own = OwnMan();
  if (!own) return false;
  const uint8_t f = own->GetBodyFigure();
  return Within(f, 11, 18) || Within(f, 138, 145);
}

// The own character's attribute weapons: his twenty slots of the stage's
// attribute-weapon table that hold an item.
int32_t CountAttributeWeapons() {
  const auto& records = RulesWorld().WeaponAttribute;
  if (!records) return 0;
  int32_t n = 0;
  for (int k = 1; k <= 20; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::AttributeItems, k);
    n += r && r->ItemCode != 0;
  }
  return n;
}

// The 24 spot values of the sea beast's map (activity message 50, sub-code
// 21), 1-based: each beast product has its four spots, 4n - 3 to 4n, and a
// spot is taken while its value is not 0.
int32_t BeastSlot(int32_t slot) {
  if (!qel_StageCtrl || slot < 1 ||
      slot > static_cast<int32_t>(qel_StageCtrl->FActivity.SpotValues.size()))
    return 0;
  return qel_StageCtrl->FActivity.SpotValues[static_cast<size_t>(slot - 1)];
}
// The sea headquarters' beast level as message 194/4 last gave it.
int32_t BeastLevel() {
  return qel_SeaService ? qel_SeaService->SeaBeastLevel() : 0;
}

// A compose ends whatever work step the map's work spots were pacing.
void ResetWorkSpotState() {
  if (qel_PelkWork) qel_PelkWork->FWorkState = 0;
}

bool AdvancedRecipe(int32_t skill1Id) {
  return Within(skill1Id, 210000, 240000);
}

bool HasEnoughSpirit() {
  Tqel_Role* role = qel_Role1;
  if (!role) return false;
  const int32_t t = (role->FComprehension + role->FLuck) / 8;
  if (role->FShen < 100 - t) role->AutoUseShenItems();
  return role->FShen >= 30 - t;
}

// The organisation rank check; false after its notice.
bool OrgRankPasses(const RecipeRecord& r) {
  if (r.OrgRank == 0) return true;
  const int32_t p = qel_Orgs ? qel_Orgs->GetOwnOrgPost() : -1;
  if ((p == -1 && r.OrgRank < 5) || (p != -1 && p > r.OrgRank)) {
    TellPlayerUtf8("组织位阶不够");
    return false;
  }
  return true;
}

bool BeastCheckPasses(uint16_t product) {
  if (!Within(product, 49058, 49063)) return true;
  const int32_t n = product - 49057;
  int32_t filled = 0;
  for (int32_t s = 4 * n - 3; s <= 4 * n; ++s)
    if (BeastSlot(s) != 0) ++filled;
  if (filled >= 4) {
    TellPlayerUtf8("「超过数量上限」");
    return false;
  }
  if (BeastLevel() < product - 49058) {
    TellPlayerUtf8("蛟龙圣兽等级不足");
    return false;
  }
  return true;
}

bool HeavyCheckPasses(uint16_t product) {
  if (!TPelk_ComChooseForm2::IsHeavyProduct(product) || !qel_Role1) return true;
  if (qel_Role1->GetMaxLoad() <= qel_Role1->GetCarriedWeight()) {
    TellPlayerUtf8("负重超载,无法合成");
    return false;
  }
  return true;
}

// The index 0..15 of the own character's entry for an advanced skill, -1
// when it has none.
int32_t FindAdvancedSkillEntry(uint8_t group, uint8_t skill) {
  if (!qel_Role1) return -1;
  for (size_t i = 0; i < qel_Role1->FAdvancedSkills.size(); ++i) {
    const AdvancedSkillEntry& r = qel_Role1->FAdvancedSkills[i];
    if (r.Group == group && r.Skill == skill) return static_cast<int32_t>(i);
  }
  return -1;
}

void RefreshToolShortcut() {
  if (qel_Role1 && qel_Cursor) qel_Role1->RefreshShortcutSlot(static_cast<uint8_t>(qel_Cursor->ItemSlot));
}

void StampCompose() {
  if (qel_Cursor) qel_Cursor->ComposeStamp = qel_NowTime == 0 ? 1 : qel_NowTime;
}

bool WithinRepeatGuard() {
  return qel_Cursor && qel_Cursor->ComposeStamp != 0 &&
         qel_NowTime - qel_Cursor->ComposeStamp < TPelk_ComChooseForm2::kRepeatGuardMs;
}

// Asks a yes/no question whose answer goes to the open recipe window (a
// window closed meanwhile gets none).
void AskRecipeWindow(const std::string& utf8OrGbk, void (TPelk_ComChooseForm2::*answer)(bool)) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, utf8OrGbk, [answer](bool ok, int32_t) {
    if (qel_ComChooseForm2) (qel_ComChooseForm2->*answer)(ok);
  });
}

// Practice groups: first product, grade group and skill.
constexpr TPracticeGroup kPracticeGroups[] = {
    {61262, 1, 8}, {61292, 2, 8}, {61322, 3, 8}, {61352, 1, 4}, {61382, 2, 4},
    {61412, 3, 4}, {61442, 1, 2}, {61472, 2, 2}, {61502, 3, 2}, {61544, 1, 7},
    {61574, 2, 7}, {61604, 3, 7}, {61634, 1, 3}, {61664, 2, 3}, {61694, 3, 3},
};

// Products whose choice comes from bag 2, keyed by product - 1.
constexpr std::pair<uint16_t, uint16_t> kBag2Choices[] = {
    {20533, 20536}, {20632, 20635}, {20732, 20735}, {22532, 22535}, {22632, 22635},
    {22732, 22735}, {25532, 25535}, {25632, 25635}, {25732, 25735}, {26532, 26535},
    {26632, 26635}, {26732, 26735}, {27532, 27535}, {27633, 27636}, {27733, 27736},
};
constexpr int32_t kChoiceThousands[] = {11000, 12000, 13000, 14000, 15000, 18000};

bool InTens(int32_t d, std::initializer_list<int32_t> starts, int32_t length) {
  for (int32_t s : starts)
    if (Within(d, s, s + length - 1)) return true;
  return false;
}

}  // namespace

TEquipmentKey EquipmentChoiceKey(uint16_t product, int32_t skill1Id) {
  for (const auto& [lo, hi] : kBag2Choices)
    if (Within(product, lo, hi)) return {2, static_cast<uint16_t>(product - 1)};
  for (int32_t t : kChoiceThousands) {
    const int32_t d = product - t;
    if (InTens(d, {201, 301, 401}, 10)) return {1, static_cast<uint16_t>(product + 320)};
    if (Within(d, 201, 500)) return {1, static_cast<uint16_t>(product - 10)};
    if (!AdvancedRecipe(skill1Id)) continue;
    if (InTens(d, {551, 651, 751}, 10)) return {1, static_cast<uint16_t>(product - 260)};
    if (InTens(d, {551, 651, 751}, 50)) return {1, static_cast<uint16_t>(product - 10)};
  }
  return {};
}

bool IsEquipmentChoiceProduct(uint16_t product) {
  return EquipmentChoiceKey(product, 210000).Bag != 0;
}

bool FindPracticeGroup(uint16_t product, TPracticeGroup& out) {
  for (const TPracticeGroup& g : kPracticeGroups)
    if (Within(product, g.First, g.First + 29)) {
      out = g;
      return true;
    }
  return false;
}

TPelk_ComChooseForm2::TPelk_ComChooseForm2() : FTable(SharedRecipeTable()) {
  SetBounds(290, 64, kFormWidth, kFormHeight);
  Picture = UiPicIndex("Get003");
  FRecipeList = new TPelk_ListBox3(this, this);
  FRecipeList->SetBounds(40, 44, 180, 260);
  FRecipeList->SetLineHeight(18);
  FRecipeList->SetAutoSize(false);
  FRecipeList->SetVisible(true);
  FDescList = new TPelk_ListBox4(this);
  FDescList->SetBounds(180, 154, 200, 150);
  FDescList->SetLineHeight(18);
  FDescList->SetAutoSize(false);
  FDescList->SetVisible(true);
  const auto button = [this](int32_t x, int32_t y, int32_t w, const std::string& pic,
                             void (TPelk_ComChooseForm2::*action)()) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, 20);
    b->Picture = UiPicIndex(pic);
    b->SetEnabled(true);
    b->SetVisible(true);
    b->OnPress = [this, action] { (this->*action)(); };
    return b;
  };
  FComposeBtn = button(96, 327, 48, ButtonPicName("ivt003"), &TPelk_ComChooseForm2::Compose);
  FAutoBtn = button(178, 327, 48, ButtonPicName("ato001"), &TPelk_ComChooseForm2::AutoCompose);
  FCloseBtn = button(260, 327, 48, ButtonPicName("ivt004"), &TPelk_ComChooseForm2::CloseWindow);
  FPrevPageBtn = button(357, 43, 17, "Scr001", &TPelk_ComChooseForm2::PrevPage);
  FNextPageBtn = button(357, 305, 17, "Scr002", &TPelk_ComChooseForm2::NextPage);
  SetVisible(false);
}

TPelk_ComChooseForm2::~TPelk_ComChooseForm2() {
  if (qel_ComChooseForm2 == this) qel_ComChooseForm2 = nullptr;
  FreeSharedRecipeTable();
}

uint16_t TPelk_ComChooseForm2::RecipeItemNo(int32_t line) const {
  return line >= 0 && static_cast<size_t>(line) < kMaxProducts ? FProducts[static_cast<size_t>(line)]
                                                                : 0;
}

uint8_t TPelk_ComChooseForm2::RecipeItemByte(int32_t line) const {
  return line >= 0 && static_cast<size_t>(line) < kMaxProducts ? FGrades[static_cast<size_t>(line)]
                                                                : 0;
}

int32_t TPelk_ComChooseForm2::LineCount() const {
  return static_cast<int32_t>(FRecipeList->Lines.size());
}

void TPelk_ComChooseForm2::ShowRecipe(int32_t line, uint16_t itemNo) {
  FProduct = itemNo;
  FSelectedIndex = line;
  ShowRecipe(itemNo);
}

void TPelk_ComChooseForm2::ShowRecipe(uint16_t product) {
  FProduct = product;
  FRecipe = FTable->RecipeOf(product);
  FDescList->Clear();
  for (const std::string& line : RecipeDescription(*FTable, product)) FDescList->AddItem(line);
}

std::string TPelk_ComChooseForm2::SelectedLineText() const {
  const int32_t row = FRecipeList->Selected;
  const int64_t i = static_cast<int64_t>(FPage) * kPageLines + row;
  if (row >= 0 && i < LineCount()) return FRecipeList->Lines[static_cast<size_t>(i)];
  // Paged away from the selected line: the selected product is named.
  uint16_t index = 0;
  return GetItemRecord(static_cast<uint16_t>(FProduct), index).Name.Text();
}

bool TPelk_ComChooseForm2::MaterialsAvailable(bool firstPress) {
  Tqel_Role* role = qel_Role1;
  if (FNoMaterials || !role) return FNoMaterials != 0;
  bool shortOf = false;
  for (const RecipeMaterial& m : FRecipe.Materials) {
    if (m.Count == 0) break;
    if (firstPress && role->CountItemEntries(m.Item) / m.Count == 0 && FListCode != 58098) {
      TellPlayerUtf8("原料不够");
      return false;
    }
    if (!role->TestItemCount(m.Item, 0, m.Count)) shortOf = true;
  }
  if (shortOf && Carries(kMaterialPouch) && IsPouchRecipe(FTable->RecordOf(FRecipe.Product))) {
    shortOf = false;
    for (const RecipeMaterial& m : FRecipe.Materials) {
      if (m.Count == 0) break;
      if (role->GetStoredCount(m.Item) < m.Count) shortOf = true;
    }
  }
  if (shortOf) {
    TellPlayerUtf8("原料不够");
    FAuto = 0;
    return false;
  }
  return true;
}

bool TPelk_ComChooseForm2::SkillsPass(bool quietKongfu) {
  Tqel_Role* role = qel_Role1;
  if (!role) return false;
  for (const RecipeSkill& s : FRecipe.Skills) {
    if (s.Level == 0) break;
    if (s.Id < 10000) {
      if (!role->TestKongfuLevel(static_cast<uint16_t>(s.Id), 0, s.Level)) {
        if (!quietKongfu) TellPlayerUtf8("技能不足");
        FAuto = 0;
        return false;
      }
    } else if (Within(s.Id, 190000, 190109)) {
      const int32_t n = s.Id / 10 - 19000;
      if (!role->CompareAttribute(static_cast<uint16_t>(190 + 2 * n), 0, s.Level)) {
        TellPlayerUtf8("技能不足");
        FAuto = 0;
        return false;
      }
    }
  }
  return true;
}

void TPelk_ComChooseForm2::SendCompose(uint16_t item, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode27(FTable->RecordOf(static_cast<uint16_t>(FProduct)), item, value, grade);
  StampCompose();
}

void TPelk_ComChooseForm2::CloseAfterCompose() {
  FreeSharedRecipeTable();
  StampCompose();
  if (qel_ComChooseForm2 == this) qel_ComChooseForm2 = nullptr;
  DropWindow(this);
  RefreshToolShortcut();
}

void TPelk_ComChooseForm2::Compose() {
  ResetWorkSpotState();
  if (FProduct == 0) return;
  if (WithinRepeatGuard()) return;
  if (IsMerchant()) return TellPlayerUtf8("商人,不能使用此指令");
  if (CountAttributeWeapons() >= 20) return TellPlayerUtf8("「超过数量上限」");
  const uint16_t product = static_cast<uint16_t>(FProduct);
  TPracticeGroup group;
  const bool practice = FindPracticeGroup(product, group);
  if (practice && qel_Role1 && qel_Role1->GetAdvancedSkillLevel(group.Group, group.Skill) >= 100)
    return TellPlayerUtf8("技能等级已是最高级，无需再练习");
  if (!BeastCheckPasses(product)) return;
  if (!HasEnoughSpirit()) return TellPlayerUtf8("(神不足)脑中一片混乱...");
  FRecipe = FTable->RecipeOf(product);
  if (!OrgRankPasses(FRecipe)) return;
  if (!FNoMaterials && !MaterialsAvailable(true)) return;
  if (!SkillsPass(false)) return;
  if (!HeavyCheckPasses(product)) return;
  const TEquipmentKey choice = EquipmentChoiceKey(product, FRecipe.Skills[0].Id);
  if (choice.Bag != 0) {
    if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
    if (choice.Bag == 2)
      FillChoicesFromBag2(choice.Key);
    else
      FillChoicesFromBag1(choice.Key);
    ShowChoices();
    return;
  }
  if (Within(product, 49000, 49499)) {
    if (qel_MsgSender) qel_MsgSender->SendCode147(3, FTable->RecordOf(product));
    CloseAfterCompose();
  } else {
    if (practice) qel_PracticeFlag = 1;
    if (AdvancedRecipe(FRecipe.Skills[0].Id)) {
      if (Carries(kGhostCharm) && !qel_PracticeFlag && FRecipe.NoCharmQuestion == 0)
        AskRecipeWindow(plat::Utf8ToGbk("你身上有鬼首明符要使用它吗?"),
                        &TPelk_ComChooseForm2::ComposeCharmAnswer);
      else
        SendCompose(0, 0, 0);
    } else {
      SendCompose(0, 0, 0);
      CloseAfterCompose();
    }
  }
  if (qel_MorvForm) qel_MorvForm->FItemIndex = -1;
}

void TPelk_ComChooseForm2::ComposeCharmAnswer(bool ok) {
  if (ok && qel_MsgSender) qel_MsgSender->SendCode158Sub57();
  SendCompose(0, 0, 0);
  CloseAfterCompose();
}

void TPelk_ComChooseForm2::AutoCompose() {
  const uint16_t product = static_cast<uint16_t>(FProduct);
  if (IsEquipmentChoiceProduct(product)) return TellPlayerUtf8("此装备无法自动合成");
  ResetWorkSpotState();
  if (FProduct == 0) return;
  if (!HasEnoughSpirit()) return TellPlayerUtf8("(神不足)脑中一片混乱...");
  if (IsMerchant()) return TellPlayerUtf8("商人,不能使用此指令");
  FRecipe = FTable->RecipeOf(product);
  int32_t times = -1;
  if (!FNoMaterials && qel_Role1) {
    const bool pouch = Carries(kMaterialPouch) && IsPouchRecipe(FTable->RecordOf(product));
    for (const RecipeMaterial& m : FRecipe.Materials) {
      if (m.Count == 0) break;
      int32_t n = qel_Role1->CountItemEntries(m.Item);
      const int32_t stored = qel_Role1->GetStoredCount(m.Item);
      if (pouch && stored > 0) n += stored;
      const int32_t t = n / m.Count;
      if (t == 0) return TellPlayerUtf8("原料不够");
      times = times < 0 ? t : std::min(times, t);
    }
  }
  if (!SkillsPass(false)) return;
  if (!HeavyCheckPasses(product)) return;
  TPracticeGroup group;
  const bool practice = FindPracticeGroup(product, group);
  if (practice) qel_PracticeFlag = 1;
  std::string question;
  if (FNoMaterials) {
    question = plat::Utf8ToGbk("你是否要系统自动帮你逐一合成？");
  } else {
    const std::string n = std::to_string(std::max(times, 0));
    const std::string line = SelectedLineText();
    question = practice ? plat::Utf8ToGbk("目前身上有") + n + plat::Utf8ToGbk("份原料可以练习「") +
                              line + plat::Utf8ToGbk("」，你是否要自动逐一练习？")
                        : plat::Utf8ToGbk("目前身上有") + n + plat::Utf8ToGbk("份原料可以合成「") +
                              line + plat::Utf8ToGbk("」，你是否要系统自动帮你逐一合成？");
  }
  AskRecipeWindow(question, &TPelk_ComChooseForm2::AutoComposeAnswer);
}

void TPelk_ComChooseForm2::AutoComposeAnswer(bool ok) {
  if (!ok) return;
  if (AdvancedRecipe(FRecipe.Skills[0].Id) && Carries(kGhostCharm) && !qel_PracticeFlag) {
    AskRecipeWindow(plat::Utf8ToGbk("你身上有鬼首明符要使用它吗?"),
                    &TPelk_ComChooseForm2::AutoCharmAnswer);
    return;
  }
  AutoCharmAnswer(false);
}

void TPelk_ComChooseForm2::AutoCharmAnswer(bool ok) {
  if (ok) FUseCharm = 1;
  // Turned on before the first step, so a first step that is refused
  // leaves automatic composing off.
  FAuto = 1;
  ComposeNext();
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) qel_MenuHandler->SetModal(true, this);
}

void TPelk_ComChooseForm2::ComposeNext() {
  ResetWorkSpotState();
  if (FProduct == 0) return;
  const uint16_t product = static_cast<uint16_t>(FProduct);
  const auto refuse = [this](const char* text) {
    TellPlayerUtf8(text);
    FAuto = 0;
  };
  if (CountAttributeWeapons() >= 20) return refuse("「超过数量上限」");
  TPracticeGroup group;
  const bool practice = FindPracticeGroup(product, group);
  if (practice) {
    if (qel_Role1) qel_Role1->FToolKind = 0;
    if (qel_Role1 && qel_Role1->GetAdvancedSkillLevel(group.Group, group.Skill) >= 100)
      return refuse("技能等级已是最高级，无需再练习");
    qel_PracticeFlag = 1;
  } else {
    qel_PracticeFlag = 0;
  }
  if (!HasEnoughSpirit()) return refuse("(神不足)脑中一片混乱...");
  if (!HeavyCheckPasses(product)) {
    FAuto = 0;
    return;
  }
  FRecipe = FTable->RecipeOf(product);
  if (!OrgRankPasses(FRecipe)) {
    FAuto = 0;
    return;
  }
  if (!FNoMaterials && !MaterialsAvailable(false)) return;
  if (!SkillsPass(true)) return;
  if (Within(product, 49000, 49499)) {
    if (qel_MsgSender) qel_MsgSender->SendCode147(3, FTable->RecordOf(product));
  } else {
    if (FUseCharm && Carries(kGhostCharm) && qel_MsgSender) qel_MsgSender->SendCode158Sub57();
    SendCompose(0, 0, 0);
  }
  if (qel_Cursor) qel_Cursor->UseCursorFile(2, 48, FCursorFile);
  if (qel_PracticeFlag && qel_Role1) {
    const int32_t entry = FindAdvancedSkillEntry(group.Group, group.Skill);
    if (entry >= 0) qel_Role1->FToolKind = static_cast<uint8_t>(100 + entry);
  }
}

void TPelk_ComChooseForm2::CloseWindow() {
  FreeSharedRecipeTable();
  if (qel_ComChooseForm2 == this) qel_ComChooseForm2 = nullptr;
  DropWindow(this);
  RefreshToolShortcut();
  if (qel_Role1) qel_Role1->FToolKind = 0;
  if (qel_HighLevelSkill) qel_HighLevelSkill->FLastUpdatedEntry = 0;
  FAuto = 0;
}

void TPelk_ComChooseForm2::NextPage() {
  const int32_t lines = LineCount();
  int32_t last = lines / kPageLines;
  if (lines % kPageLines == 0) --last;
  if (FPage < last) {
    ++FPage;
    FRecipeList->Selected = -1;
  }
}

void TPelk_ComChooseForm2::PrevPage() {
  if (FPage > 0) {
    FRecipeList->Selected = -1;
    --FPage;
  }
}

void TPelk_ComChooseForm2::FillChoicesFromBag1(uint16_t key) {
  FChoices.clear();
  if (!qel_Role1) return;
  const BagEntry* bag = qel_Role1->Bag(1);
  for (int32_t i = 0; i < qel_Role1->FBagLength[1] && i < kBagSize; ++i)
    if (bag[i].ItemCode == key) {
      uint16_t index = 0;
      FChoices.push_back({bag[i].ItemCode, bag[i].Value, bag[i].Grade,
                          GetItemRecord(key, index).Name.Text()});
    }
}

void TPelk_ComChooseForm2::FillChoicesFromBag2(uint16_t key) {
  FChoices.clear();
  if (!qel_Role1) return;
  const BagEntry* bag = qel_Role1->Bag(2);
  for (int32_t i = 0; i < qel_Role1->FBagLength[2] && i < kBagSize; ++i)
    if (bag[i].ItemCode == key) {
      uint16_t index = 0;
      FChoices.push_back({bag[i].ItemCode, bag[i].Value, bag[i].Grade,
                          GetItemRecord(key, index).Name.Text()});
    }
}

void TPelk_ComChooseForm2::ShowChoices() {
  TMorv_Form* list = qel_MorvForm;
  if (!list) return;
  list->SetBounds(280, 120, 238, 210);
  list->FPicName = "add005";
  list->FTitle = plat::Utf8ToGbk("选择装备");
  list->FTitleY = 25;
  list->FTitleColor = 2113;
  list->FLineColor = 31;
  list->OnLineClick = [](int32_t line) {
    if (qel_ComChooseForm2) qel_ComChooseForm2->ChoiceChosen(line);
  };
  list->OnLineHover = [list](int32_t line) { ShowEquipmentChoiceInfo(*list, line); };
  for (const SpecialArmorType& c : FChoices) list->AddLine(c.Name);
  list->ShowForm(2);
}

void ShowEquipmentChoiceInfo(TMorv_Form& list, int32_t index) {
  if (!qel_ComChooseForm2 || index < 0) return;
  const SpecialArmorTypes& choices = qel_ComChooseForm2->FChoices;
  if (static_cast<size_t>(index) >= choices.size()) return;
  const SpecialArmorType& c = choices[static_cast<size_t>(index)];
  // In the top left corner, clear of the list at (280, 120).
  ShowItemPopupOfLine(list, index, c.Item, c.Value, c.Grade, 25, 25);
}

void TPelk_ComChooseForm2::ChoiceChosen(int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > FChoices.size()) return;
  const SpecialArmorType& c = FChoices[static_cast<size_t>(line - 1)];
  bool advanced = false;
  for (int32_t t : kChoiceThousands)
    if (InTens(FProduct - t, {551, 651, 751}, 50)) advanced = true;
  if (advanced) {
    std::string body{static_cast<char>(150), static_cast<char>(201)};
    body += Tqel_MsgSender::PackInt16(c.Item) + Tqel_MsgSender::PackInt16(c.Value);
    body.push_back(static_cast<char>(c.Grade));
    if (qel_MsgSender) qel_MsgSender->SendPrebuilt(body);
  } else {
    SendCompose(c.Item, c.Value, c.Grade);
  }
}

void TPelk_ComChooseForm2::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_ComChooseForm2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (ToolUseFlag != 0 || !Visible) return;
  Paint();
  if (qel_CachePicDB && qel_CachePicDB->IsOpaqueAt(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.Hovered = this;
  // The description only while a line of the list is selected.
  const int64_t selected = static_cast<int64_t>(FPage) * kPageLines + FRecipeList->Selected;
  FDescList->Visible = FRecipeList->Selected >= 0 && selected <= LineCount();
  Tqel_Form::PaintAndHitTest(handler);
}

TPelk_ComChooseForm2& OpenRecipeWindow(uint16_t listCode) {
  if (!qel_ComChooseForm2) {
    qel_ComChooseForm2 = new TPelk_ComChooseForm2();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ComChooseForm2);
  }
  TPelk_ComChooseForm2& w = *qel_ComChooseForm2;
  w.OpenForTool(listCode);
  if (qel_MenuHandler) qel_MenuHandler->QueueShow(&w);
  return w;
}
