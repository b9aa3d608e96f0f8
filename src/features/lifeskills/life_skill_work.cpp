// The actions of the advanced life skills that talk to the server: the
// resource work in steps and its results, prospecting, permits, the tool
// invitation, practice with and without books, and the restore list.
#include <algorithm>
#include <string>

#include "platform/errors.h"
#include "features/crafting/recipe_table.h"
#include "features/growth/high_level_skill.h"
#include "features/lifeskills/life_skill_tables.h"
#include "features/lifeskills/item_npc_manager.h"
#include "world/world_services.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/items/item_menus.h"
#include "windows/dialogs/morv_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr int kPracticeCursor = 88;

uint16_t WorkLe16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

int32_t WorkLe32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 4; i-- > 0;) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return static_cast<int32_t>(v);
}

// "得到 " and the item's name, at most 69 characters of it.
void NoticeGot(uint16_t item) {
  std::string name = GetItemRecord(item).Name.Text();
  if (name.size() > 69) name.resize(69);
  PostNotice(plat::Utf8ToGbk("得到 ") + name);
}

void ArmPracticeCursor() {
  if (qel_Role1) qel_Role1->FActionState = 2;
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(kPracticeCursor, "cursor\\Cur29_02.ani");
  qel_Cursor->SetKind(kPracticeCursor);
  qel_Cursor->SetActionMode(true);
}

// The tool in hand that item use stored on the command panel.
TPendingItem PanelTool() { return qel_CommandForm ? qel_CommandForm->FPending : TPendingItem{}; }

// How a life-skill list draws its title: the prospect list's is large and
// higher up, the restore list's in the normal font.
struct TListTitle {
  bool Large;
  uint16_t Color;
  uint8_t Top;
};
constexpr TListTitle kProspectTitle{true, 1397, 22};
constexpr TListTitle kRestoreTitle{false, 2113, 42};
constexpr uint16_t kListLineColor = 31;

// The shared list-choice window with the life skills' layout.
void ShowLifeSkillList(const std::string& titleUtf8, const TListTitle& look,
                       const std::vector<std::string>& lines, std::function<void(int32_t)> choose) {
  TMorv_Form* f = qel_MorvForm;
  if (!f) return;
  f->Reset();
  f->SetBounds(280, 140, 295, 326);
  f->FPicName = "cwugon2";
  f->FTitle = plat::Utf8ToGbk(titleUtf8);
  f->FLargeTitle = look.Large;
  f->FTitleColor = look.Color;
  f->FTitleY = look.Top;
  f->FLineColor = kListLineColor;
  for (const std::string& line : lines) f->AddLine(line);
  f->OnLineClick = std::move(choose);
  // The page settings follow the show: before it they would act by the mode
  // the window was last shown in.
  f->ShowForm(2);
  f->SetPageLines(20);
  f->SetTextTop(58);
}

}  // namespace

// ------------------------------------------------------------ work cycle

void Tquov_HighLevelSkill::SendWorkStep(uint8_t step, uint8_t kind, uint16_t area, uint8_t grade,
                                        uint16_t value, uint16_t item) {
  if (qel_MsgSender) qel_MsgSender->SendSkillWork(4, kind, step, item, value, area, grade);
}

void Tquov_HighLevelSkill::StartWork(uint8_t kind, uint16_t area, uint8_t grade, uint16_t value,
                                     uint16_t item) {
  if (kind != 4) {
    if (qel_Role1) qel_Role1->FActionState = 2;
    PostNoticeUtf8("工作中... 自动做进阶技能启动");
  }
  SendWorkStep(1, kind, area, grade, value, item);
}

void Tquov_HighLevelSkill::SetSceneWork(bool on) {
  FWorkFlag = on ? 1 : 0;
  if (on) FWorkTick = qel_NowTime;
  if (!qel_SceneCtrl) return;
  qel_SceneCtrl->FActionRunning = on;
  qel_SceneCtrl->FAdvancedWork = on;
  if (on) qel_SceneCtrl->FActionStart = qel_SceneCtrl->FAdvancedWorkStart = qel_NowTime;
}

void Tquov_HighLevelSkill::RestartWork(uint16_t tool, uint16_t value, uint8_t grade) {
  SetSceneWork(true);
  StartWork(FWorkKind, FWorkArea, grade, value, tool);
}

void Tquov_HighLevelSkill::EndWorkWithoutTool() {
  FState = 1;
  FLastUpdatedEntry = 0;
  SetSceneWork(false);
}

void Tquov_HighLevelSkill::ContinueWork() {
  const Tqel_Role* r = qel_Role1;
  SendWorkStep(2, FWorkKind, FWorkArea, r ? r->FToolGrade : 0, r ? r->FToolValue : 0,
               r ? static_cast<uint16_t>(r->FToolCode) : 0);
}

void Tquov_HighLevelSkill::StopWork() {
  const Tqel_Role* r = qel_Role1;
  if (qel_Role1) qel_Role1->FActionState = 0;
  SendWorkStep(3, FWorkKind, FWorkArea, r ? r->FToolGrade : 0, r ? r->FToolValue : 0,
               r ? static_cast<uint16_t>(r->FToolCode) : 0);
  FState = 1;
  FLastUpdatedEntry = 0;
  FPracticeEntry = 0;
  if (qel_Cursor) {
    qel_Cursor->SetKind(0);
    qel_Cursor->SetCarrying(false);
  }
  SetSceneWork(false);
  PostNoticeUtf8("工作结束");
}

void Tquov_HighLevelSkill::RecordResult(uint8_t skill, uint8_t grade, uint16_t level,
                                        int32_t exp) {
  const uint8_t entry = EntryOf(skill, grade);
  if (entry == 0) return;
  AdvancedSkillEntry& e = qel_Role1->FAdvancedSkills[entry - 1u];
  e.Level = level;
  e.Value = exp;
  FLastUpdatedEntry = entry;
  FLastResultTime = qel_NowTime;
}

void Tquov_HighLevelSkill::HandleWorkResult(const std::string& body) {
  if (body.size() < 10) throw ERangeError("work result: body too short");
  const uint16_t item = WorkLe16(body, 0);
  const uint8_t count = static_cast<uint8_t>(body[2]);
  const uint8_t grade = static_cast<uint8_t>(body[3]);
  const uint8_t skill = static_cast<uint8_t>(body[4]);
  const uint8_t level = static_cast<uint8_t>(body[5]);
  const int32_t exp = WorkLe32(body, 6);
  if (count == 0) {
    switch (FWorkKind) {
      case 1:
        PostNoticeUtf8("好硬的木头,手都长水泡了...");
        break;
      case 2:
        PostNoticeUtf8("鱼都不吃饵,等到快睡着...");
        break;
      case 3:
        PostNoticeUtf8("好难挖,手都长水泡了...");
        break;
      default:
        break;
    }
  } else {
    if (GetItemIndex(item) == 0) return;
    NoticeGot(item);
    if (qel_Role1) qel_Role1->ChangeItemCount(item, count, 0);
  }
  RecordResult(skill, grade, level, exp);
}

void Tquov_HighLevelSkill::HandlePracticeResult(const std::string& body) {
  if (body.size() < 5) throw ERangeError("practice result: body too short");
  const bool full = body.size() > 5;
  if (full && body.size() < 12) throw ERangeError("practice result: body too short");
  const uint16_t item = WorkLe16(body, 0);
  const uint16_t value = WorkLe16(body, 2);
  const uint8_t count = static_cast<uint8_t>(body[4]);
  const uint8_t grade = full ? static_cast<uint8_t>(body[5]) : 0;
  const uint8_t skill = full ? static_cast<uint8_t>(body[6]) : 0;
  const uint8_t level = full ? static_cast<uint8_t>(body[7]) : 0;
  const int32_t exp = full ? WorkLe32(body, 8) : 0;
  if (count > 0) {
    NoticeGot(item);
    if (qel_Role1) qel_Role1->ChangeItemCount(item, count, value);
    if (full) RecordResult(skill, grade, level, exp);
    return;
  }
  // The recipe window's compose stamp is its compose-pending flag.
  if (!qel_Cursor || qel_Cursor->ComposeStamp == 0) {
    PostNoticeUtf8("合成失败");
    return;
  }
  if (level >= 100) {
    PostNoticeUtf8("技能等级已是最高级，无需再练习");
    qel_Cursor->ComposeStamp = 0;
    return;
  }
  if (!qel_Role1) return;
  const uint8_t index = qel_Role1->IndexOfAdvancedSkill(grade, skill);
  if (index == 255) return;
  AdvancedSkillEntry& e = qel_Role1->FAdvancedSkills[index];
  const uint16_t l0 = e.Level;
  const int32_t e0 = e.Value;
  if (l0 < level) PostNotice(plat::Utf8ToGbk("等级上升") + std::to_string(level - l0));
  if (exp >= 0 && e0 < exp) PostNotice(plat::Utf8ToGbk("经验值上升") + std::to_string(exp - e0));
  if (l0 >= level && (exp < 0 || e0 >= exp)) PostNoticeUtf8("练习技能");
  e.Level = level;
  e.Value = exp;
  qel_Cursor->ComposeStamp = 0;
}

// ------------------------------------------------------------ prospecting

void Tquov_HighLevelSkill::OpenProspectList(uint8_t skill, uint8_t grade) {
  const uint8_t entry = EntryOf(skill, grade);
  const uint8_t n = entry ? ResourceRank(qel_Role1->FAdvancedSkills[entry - 1u].Level) : 0;
  if (n == 0) {
    PostNoticeUtf8("此进阶技能等级不足 无法探勘");
    return;
  }
  std::vector<std::string> lines;
  for (int i = 0; i < n && i < 30; ++i)
    lines.push_back(plat::Utf8ToGbk(lifeskills::ProspectName(skill, grade, i)));
  // The book menu's handler answers the click: the resource's place in the
  // list for the prospecting tool the command panel holds.
  ShowLifeSkillList("请选择欲探勘的资源", kProspectTitle, lines, &SkillBookMenuChoice);
}

// ------------------------------------------------- permits and invitations

void Tquov_HighLevelSkill::PermitTargetPicked() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!o || o->ObjectClass != TMapObjectClass::Man || o->IsOwnMan) return;
  const int32_t roleId = static_cast<Tqel_Man*>(o)->FRoleID;
  const auto permitArea = static_cast<uint16_t>(CommandPanel().ResourceArea);
  TMorv_ItemNpc* area = ItemNpcOf(permitArea, kItemNpcResourceArea);
  if (!area) return;  // the area is gone: nothing is sent
  int filled = 0;
  for (int32_t w : area->FWorkers) {
    if (w == roleId) {
      PostNoticeUtf8("此人已被授权在此资源区工作");
      return;
    }
    if (w != 0) ++filled;
  }
  if (filled >= 4) {
    PostNoticeUtf8("授权人数已满");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub3(permitArea, roleId);
}

void Tquov_HighLevelSkill::RepairTargetPicked() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!o || o->ObjectClass != TMapObjectClass::Man) return;
  const Tqel_Man& man = *static_cast<Tqel_Man*>(o);
  if (!o->IsOwnMan && man.FGroup) {
    PostNoticeUtf8("对方在组队状态下,无法邀请");
    return;
  }
  if (o->IsOwnMan) FInviteSelf = 1;
  FInvitePending = 1;
  const TPendingItem tool = PanelTool();
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub11(man.FRoleID, tool.Code, tool.Value, tool.Grade);
}

// --------------------------------------------------------------- practice

void Tquov_HighLevelSkill::PracticeAdvancedBook(uint16_t item) {
  lifeskills::TBookBand book;
  if (!lifeskills::DecodeAdvancedBook(item, book)) {
    FPracticeTime = 0;
    return;
  }
  FPanelBook = item;
  const uint8_t entry = EntryOf(book.Skill, book.Grade);
  FPracticeEntry = entry;
  if (entry == 0) {
    PostNoticeUtf8("你尚无此进阶技能");
    FPracticeTime = 0;
    return;
  }
  const uint16_t level = qel_Role1->FAdvancedSkills[entry - 1u].Level;
  if (level < (book.Band - 1) * 10 + 1 || level > book.Band * 10) {
    PostNoticeUtf8("修练书的等级不符");
    FPracticeTime = 0;
    return;
  }
  if (qel_Role1->FJing < 40) {
    FPracticeTime = 0;
    PostNoticeUtf8("精不足 无法修炼");
    return;
  }
  PracticeMode = 0;
  ArmPracticeCursor();
  if (qel_MsgSender) qel_MsgSender->SendCode160(6, std::string{static_cast<char>(book.Grade),
                                                               static_cast<char>(book.Skill)});
}

bool Tquov_HighLevelSkill::SelectBasicBook(uint16_t item) {
  if (!qel_Role1) return false;
  int k = -1;
  uint8_t tier = 0;
  if (item >= 58901 && item <= 58911) {
    k = item - 58901;
    tier = 0;
  } else if (item >= 58912 && item <= 58922) {
    k = item - 58912;
    tier = 1;
  } else {
    return false;
  }
  const uint8_t level = qel_Role1->FLifeSkills[static_cast<size_t>(k)].Level;
  const bool fits = tier == 0 ? (level >= 30 && level <= 70) : (level >= 71 && level <= 100);
  if (!fits) return false;
  BasicPracticeSkill = static_cast<uint8_t>(k);
  FBasicTier = tier;
  return true;
}

void Tquov_HighLevelSkill::PracticeBasicBook(uint16_t item) {
  if (item >= 63182 && item <= 63511) {
    StartBookPractice(item);
    return;
  }
  FPracticeBook = 0;
  if (!qel_Role1 || qel_Role1->FJing <= 39) {
    FPracticeTime = 0;
    PostNoticeUtf8("精不足 无法修炼");
    return;
  }
  int sum = 0;
  for (const LifeSkillRecord& s : qel_Role1->FLifeSkills) sum += s.Level;
  if (sum >= 400) {
    PostNoticeUtf8("已超过技能修练等级");
    FPracticeTime = 0;
    return;
  }
  if (!SelectBasicBook(item)) {
    PostNoticeUtf8("修练技能等级不符");
    FPracticeTime = 0;
    return;
  }
  PracticeMode = 2;
  ArmPracticeCursor();
  if (qel_MsgSender) qel_MsgSender->SendSkillPractice(BasicPracticeSkill, FBasicTier);
}

void Tquov_HighLevelSkill::PracticeWithoutBook() {
  if (!qel_Role1 || qel_Role1->FJing <= 39) {
    PracticeMode = 0;
    FPracticeTime = 0;
    PostNoticeUtf8("精不足 无法修炼");
    return;
  }
  PracticeMode = 1;
  ArmPracticeCursor();
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub28();
}

// ---------------------------------------------------------------- restore

void Tquov_HighLevelSkill::OpenRestoreList(uint16_t item, uint16_t value, uint8_t grade) {
  FRestoreList.clear();
  if (qel_CommandForm) {
    qel_CommandForm->FPending.Code = item;
    qel_CommandForm->FPending.Value = value;
    qel_CommandForm->FPending.Grade = grade;
  }
  uint8_t toolGrade = 0;
  switch (item) {
    case 45227:
    case 45282:
    case 45334:
      toolGrade = 1;
      break;
    case 45228:
    case 45283:
    case 45335:
      toolGrade = 2;
      break;
    case 45229:
    case 45284:
    case 45336:
      toolGrade = 3;
      break;
    default:
      break;
  }
  if (toolGrade != 0 && qel_Role1) {
    const int lo = 401 + 100 * toolGrade, hi = lo + 29;
    const std::shared_ptr<TPelk_ComPos> table = SharedRecipeTable();
    const TPelk_ComPos& recipes = *table;
    const auto scan = [&](int bag, std::initializer_list<int> thousands, uint8_t skill) {
      const int n = std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize);
      for (int i = 0; i < n && FRestoreList.size() < kRestoreLimit; ++i) {
        const BagEntry& b = qel_Role1->Bag(bag)[i];
        const int t = b.ItemCode / 1000, last = b.ItemCode % 1000;
        if (std::find(thousands.begin(), thousands.end(), t) == thousands.end()) continue;
        if (last < lo || last > hi) continue;
        const uint16_t recipe = recipes.RecordOf(b.ItemCode);
        if (recipe == 0) continue;
        const uint16_t need = recipes.Record(recipe).Skills[0].Level;
        for (const AdvancedSkillEntry& e : qel_Role1->FAdvancedSkills) {
          if (FRestoreList.size() >= kRestoreLimit) break;
          if (e.Skill != skill || e.Group != toolGrade || e.Level < need) continue;
          FRestoreList.push_back({static_cast<int16_t>(b.ItemCode), b.Value,
                                  recipe, b.Grade,
                                  static_cast<uint8_t>(std::min<uint16_t>(need, 255)),
                                  GetItemRecord(b.ItemCode).Name.Text()});
        }
      }
    };
    scan(1, {11, 12, 13, 14, 15, 18}, lifeskills::kSmithing);
    scan(2, {20, 22, 25, 26, 27}, lifeskills::kWeaving);
  }
  if (FRestoreList.empty()) {
    FRestoreList.push_back({});
    PostNoticeUtf8("根据你的等级目前无适合物品可还原");
    return;
  }
  std::vector<std::string> lines;
  // The recipe menu's handler answers the click from the records its table
  // holds: item, value, recipe and condition of each candidate.
  std::vector<TSkillRecipe>& recipes = ItemMenuData().Recipes;
  recipes.clear();
  ItemMenuData().ChosenRecipe = -1;
  for (const RestoreEntry& e : FRestoreList) {
    lines.push_back(e.Name);
    recipes.push_back({static_cast<uint16_t>(e.Code), e.Value, e.Recipe, e.Condition});
  }
  FRestoreList.push_back({});  // the terminator
  // The list reports its lines from 1; the candidates count from 0.
  ShowLifeSkillList("请选择要还原的物品", kRestoreTitle, lines, [this](int32_t line) {
    SkillRecipeClicked(line);
    const int32_t chosen = ItemMenuData().ChosenRecipe;
    if (chosen >= 0 && static_cast<size_t>(chosen) + 1 < FRestoreList.size())
      FRestoreChoice = static_cast<uint16_t>(chosen);
  });
}
