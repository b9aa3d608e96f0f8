// Item uses that teach or train martial arts, and the elixirs whose
// effect the server keeps for a while: manuals that raise a known art,
// secret and special-art books, the castration manual, sect copy books,
// practice and training books, binding, combining and restoring books,
// and the pills and elixirs that may not be taken twice at once.
#include <string>
#include <vector>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/kits/kit_hobb_controls.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_form.h"
#include "windows/items/item_menus.h"
#include "windows/items/item_use_actions.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/growth_service.h"
#include "world//man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

bool BookInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

TUseFlow BookRefuse(const char* utf8) {
  TellPlayerUtf8(utf8);
  return TUseFlow::Stop;
}

TUseFlow BookRefuseText(const std::string& gbk) {
  TellPlayer(gbk);
  return TUseFlow::Stop;
}

uint16_t ArtOf(uint16_t code) {
  uint16_t at = 0;
  return GetItemRecord(code, at).ReqKongfuId;
}

std::string ArtName(uint16_t art) {
  const auto& name = ItemUseWorld().ArtName;
  return name ? name(art) : std::string();
}

int32_t KnownLevel(uint16_t art) {
  if (!qel_Role1) return -1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId == art) return k.Level;
  return -1;
}

// A manual read: the use of kind 7 (the server teaches), the item kept
// aside for the answer.
void ReadManual(TItemUse& u) {
  if (!qel_Role1 || !TakeSlotEntry(u)) return;
  qel_Role1->UseBagItem(7, u.Index, 0);
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The names of the secret arts the secret books grant (index 0..17).
constexpr const char* kSecretArtNames[18] = {
    "玄天剑诀", "流云掌",   "碧海刀法", "惊雷拳",   "落英指",   "寒江枪法",
    "飞鸿身法", "铁壁功",   "青锋剑阵", "龙吟棍法", "紫电鞭法", "归元心法",
    "破军刀诀", "九转神功", "天罡步",   "幻影手",   "镇岳掌",   "凌波诀"};

// The secret-art name index of a secret book, -1 for the books that name
// none.
int SecretArtIndex(uint16_t c) {
  if (c == 33612 || c == 33613) return 13;
  if (c == 33614 || c == 33615) return 14;
  if (c == 33706 || c == 33707) return 15;
  if (c == 33708 || c == 33709) return 16;
  if (c == 33818 || c == 33819) return 17;
  if (c >= 57967 && c <= 57977) return c - 57966;
  if (c == 57978) return 11;
  if (c == 57979 || c == 57980) return 12;
  if (c >= 58668 && c <= 58678) return c - 58668;
  return -1;
}

// The art each special-art book teaches.
uint16_t SpecialBookArt(uint16_t c) {
  switch (c) {
    case 57981:
      return 4247;
    case 58662:
      return 4021;
    case 58663:
      return 3827;
    case 58664:
      return 4019;
    case 58665:
      return 4018;
    case 58666:
      return 4010;
    case 58667:
      return 4020;
    case 58451:
      return 3809;
    default:
      return 3879;  // 58452
  }
}

// The text of a martial-arts check hook, empty (no refusal) without one.
std::string CheckText(const std::function<std::string(uint16_t)>& check, uint16_t arg) {
  return check ? check(arg) : std::string();
}

// The timed effect slot of the life skills each elixir runs in, the record
// number its start request names; 0 for none.
int ElixirSlotOf(uint16_t code) {
  if (code >= 28249 && code <= 28251) return code - 28241;
  if (code >= 58514 && code <= 58517) return code - 58512;
  switch (code) {
    case 28256: return 1;
    case 28254: return 6;
    case 58524: return 7;
    case 58525: return 11;
    case 28311: return 13;
    default: return 0;
  }
}

const char* const kElixirTexts[13] = {
    "自修加倍丹药效中...",    "海洋之心药效中...",   "圣洁之心药效中...", "热血之心药效中...",
    "涌泉之心药效中...",      "正露丸药效中...",     "战斗狼烟药效中...", "朝阳无极丹药效中...",
    "烈阳乾坤丹药效中...",    "炽阳扭转丹药效中...", "幸运之星药效中...", "",
    "自修加倍丹(大)药效中..."};

const char* const kPillTexts[4] = {"烈日丹药效中...", "月痕丹药效中...", "星梦丹药效中...",
                                   "寒冰丹药效中..."};

// Request 158, 80: the record's number, 1, and the item.
void SendElixir(uint8_t record, const TItemUse& u) {
  TNetCommon_Write w;
  w.WriteByte(record);
  w.WriteByte(1);
  w.WriteWord(u.Code);
  w.WriteWord(u.Value);
  w.WriteByte(u.Grade);
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub80(w.Data());
}

TUseFlow StoreElixir(TItemUse& u, uint16_t recordCode, uint8_t record) {
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  StartItemTimedSlot(ElixirSlotOf(recordCode));
  SendElixir(record, u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

bool ElixirActive(uint16_t code) {
  const int slot = ElixirSlotOf(code);
  return slot != 0 && ItemTimedSlotRuns(slot);
}

// The list-choice dialog of 58520 and 58522: the frame and its colours.
void FillBookDialog(TMorv_Form& f, const char* title) {
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = Gbk(title);
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
}

std::string ItemName(uint16_t code) {
  uint16_t at = 0;
  return GetItemRecord(code, at).Name.Text();
}

}  // namespace

namespace useaction {

// ------------------------------------------------------------- manuals

TUseFlow ArtManual(TItemUse& u) {
  // A waiver agreed for an earlier manual does not carry over to this one.
  if (qel_ItemForm1) qel_ItemForm1->FStudyWaiver = false;
  if (BookInBattle() || !qel_Role1 || !qel_Role1->TestItemCount(28408, 0, 1)) {
    if (!BookInBattle() && qel_ItemForm1 && qel_ItemForm1->CanStudyArt(ArtOf(u.Code)))
      ReadManual(u);
    HideInventoryWindow();
    return TUseFlow::Stop;
  }
  // With violet oil held the player chooses whether the manual is read
  // with it; the question keeps the manual for its answer.
  if (qel_OKCancelForm) {
    const uint16_t code = u.Code, value = u.Value;
    const uint8_t grade = u.Grade;
    qel_OKCancelForm->Ask(
        0, Gbk("你身上有紫罗兰精油要使用它吗?"),
        [code, value, grade](bool ok, int32_t) { ConfirmVioletOil(ok, code, value, grade); });
  }
  return TUseFlow::Default;
}

TUseFlow LevelManual(TItemUse& u) {
  const uint16_t c = u.Code;
  const uint16_t art = ArtOf(c);
  const int32_t level = KnownLevel(art);
  if (c >= 57001 && c <= 57499) {
    const plat::LocalTimeRec now = plat::LocalTime();
    if (now.hour >= 20 && now.hour < 22) {
      HideInventoryWindow();
      return BookRefuse("活动期间无法使用");
    }
  }
  if (level < 1) {
    TellPlayer(ArtName(art) + Gbk("等级不足"));
  } else if (level >= 200) {
    TellPlayer(ArtName(art) + Gbk("等级超过200级"));
  } else if (qel_ItemForm1) {
    const bool sect =
        (c >= 33618 && c <= 33619) || (c >= 33782 && c <= 33784) || (c >= 57501 && c <= 57523);
    const uint8_t grade = c >= 56001 && c <= 56999 ? 0 : c >= 57001 && c <= 57499 ? 1 : 2;
    if (sect ? qel_ItemForm1->CanStudyNpcSectArt(art) : qel_ItemForm1->CanStudyManual(grade))
      ReadManual(u);
  }
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow SecretBook(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  const std::string slots = CheckText(ItemUseWorld().ArtSlotsRefusal, u.Code);
  if (!slots.empty()) return BookRefuseText(slots);
  const auto& levelOf = ItemUseWorld().SecretBookLevel;
  const int32_t level = levelOf ? levelOf(u.Code) : 0;
  if (level == 0) return BookRefuse("条件不足,无法阅读");
  const int index = SecretArtIndex(u.Code);
  const std::string name = index < 0 ? std::string() : Gbk(kSecretArtNames[index]);
  const std::string question = Gbk("「使用秘笈,将可获得") + name + Gbk("武功") +
                               std::to_string(level) + Gbk("级，确定要使用吗？」");
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(u.Index, question, [](bool ok, int32_t tag) {
      if (qel_ItemForm1) qel_ItemForm1->ConfirmUseEntry(ok, tag);
    });
  return TUseFlow::Default;
}

TUseFlow SpecialArtBook(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  const std::string text = CheckText(ItemUseWorld().ArtManualRefusal, SpecialBookArt(u.Code));
  if (!text.empty()) return BookRefuseText(text);
  UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow SpecialSkillBook(TItemUse& u) {
  const std::string text = CheckText(ItemUseWorld().SpecialBookRefusal, u.Code);
  if (!text.empty()) return BookRefuseText(text);
  const auto& count = ItemUseWorld().SpecialArtCount;
  if ((count ? count() : 0) >= 50) return BookRefuse("可以学习的特殊武功已经满了");
  UseEntry(u);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow CastrationManual(TItemUse& u) {
  HideInventoryWindow();
  if (!qel_Role1) return TUseFlow::Stop;
  const Tqel_Role& r = *qel_Role1;
  if (KnownLevel(3004) >= 0) return BookRefuse("已有葵花宝典武功");
  if (r.FCourage <= 29) return BookRefuse("胆识不足");
  if (r.FComprehension <= 39) return BookRefuse("悟性不足");
  if (r.FAgility <= 49) return BookRefuse("机敏不足");
  if (r.FJianghuExp <= 45999) return BookRefuse("江湖历练不足");
  if (r.FSpecialSkills[5].Level <= 99) return BookRefuse("基本内功不足");
  // The main window's online-time switch that also refuses is set by no
  // message or window, so only the counter decides.
  const int32_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
  if (online <= 192000) return BookRefuse("上线时数不足");
  if (r.FCastrated != 0) {
    UseEntry(u);
    return TUseFlow::Stop;
  }
  if (qel_OKCancelForm && qel_CommandForm)
    qel_OKCancelForm->Ask(0, Gbk("欲练神功，引刀自宫"), [](bool ok, int32_t tag) {
      if (qel_CommandForm) qel_CommandForm->CastrationConfirmed(ok, tag);
    });
  return TUseFlow::Stop;
}

TUseFlow BasicArtsBook(TItemUse&) {
  if (!qel_Role1) return TUseFlow::Stop;
  const Tqel_Role& r = *qel_Role1;
  for (const SkillRecord& s : r.FSpecialSkills)
    if (s.Level > 0) return BookRefuse("已拥有基本武功，无法使用此物品");
  const int32_t sum = r.FAgility + r.FArmStrength + r.FCourage + r.FComprehension + r.FLuck +
                      r.FComposure + r.FConstitution;
  if (sum > 145) return BookRefuse("初始属性错误，不能使用");
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow SectCopyBook(TItemUse& u) {
  if (qel_ItemForm1 && TakeSlotEntry(u)) qel_ItemForm1->UseSectCopyBook(u.Code);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// ------------------------------------------------------ point allocation

TUseFlow DrillItem(TItemUse& u) {
  if (qel_Role1 && IsStaffRoleId(qel_Role1->FRoleId)) return TUseFlow::Stop;
  // The scene's map decides: no martial-arts training on map 1802.
  if (qel_SceneCtrl && qel_SceneCtrl->FMapNo == 1802) return BookRefuse("此处无法修练武功");
  // A picked-up object on the cursor or an event effect under way keeps
  // the window shut, as it keeps the inner-power training from starting.
  if ((qel_Cursor && qel_Cursor->Carrying) || (qel_SceneCtrl && qel_SceneCtrl->FEffectBusy))
    return TUseFlow::Stop;
  if (qel_GrowthService) qel_GrowthService->OpenPointAllocation(u.Code);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow PracticeBook(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  const bool training = u.Code >= 58901;
  if (training && qel_Role1 && qel_Role1->FGetOnCartID != 0) return BookRefuse("目前状态不能修练");
  if (training && OwnHasHorse())
    return BookRefuse("骑马中不能使用修练书");
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  if (qel_RoleSkillService) qel_RoleSkillService->UsePracticeBook(u.Code);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// ----------------------------------------------------------------- books

TUseFlow BindBooks(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  if (!qel_MorvForm) return TUseFlow::Stop;
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 194, 133);
  f.FPicName = "add009";
  f.FTitle = Gbk("请选择要装订的书类");
  f.FTitleColor = 31;
  f.FLineColor = 2113;
  f.FLineIndent = 25;
  f.OnLineClick = [](int32_t line) { ShowBindBookList(line); };
  f.AddLine("1." + Gbk("秘本"));
  f.AddLine("2." + Gbk("宝典"));
  f.ShowForm(1);
  f.SetTextTop(56);
  f.SetPageLines(30);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow CombineBooks(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  if (!qel_Role1 || !qel_MorvForm) return TUseFlow::Stop;
  if (!qel_RoleSkillService || !qel_RoleSkillService->Series57AtLimit())
    return BookRefuse("你身上要有20本以上的秘本才能换宝典");
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  TMorv_Form& f = *qel_MorvForm;
  FillBookDialog(f, "选 择 欲 合 定 的 宝 典");
  f.OnLineClick = [](int32_t line) { SendCombineBook(line); };
  // The choice list the answer reads the chosen book from.
  std::vector<uint16_t>& books = ItemMenuData().BookIds;
  books.clear();
  auto add = [&](uint16_t a, uint16_t b) {
    for (uint32_t c = a; c <= b; ++c) {
      f.AddLine(ItemName(static_cast<uint16_t>(c)));
      books.push_back(static_cast<uint16_t>(c));
    }
  };
  add(57701, 57860);
  add(57862, 57900);
  add(33553, 33557);
  add(33624, 33635);
  add(33742, 33742);
  add(33788, 33813);
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
  return TUseFlow::Default;
}

TUseFlow RestoreBooks(TItemUse& u) {
  if (BookInBattle()) return BookRefuse("战斗中不能使用此物品");
  if (!qel_Role1 || !qel_MorvForm) return TUseFlow::Stop;
  SetPendingItem(u.Code, u.Value, u.Grade, u.Index);
  TMorv_Form& f = *qel_MorvForm;
  FillBookDialog(f, "选择欲还原的宝典或秘本");
  f.OnLineClick = [](int32_t line) {
    if (qel_MorvForm) qel_MorvForm->SendRestoreBook(line);
  };
  size_t line = 0;
  for (int i = 0; i < qel_Role1->FBagLength[3]; ++i) {
    const BagEntry& e = qel_Role1->Bag(3)[i];
    const uint16_t c = e.ItemCode;
    const bool full =
        ((c >= 33553 && c <= 33557) || (c >= 33624 && c <= 33635) || (c >= 57701 && c <= 57900)) &&
        e.Grade >= 5;
    const bool secret = c >= 57001 && c <= 57499 && e.Grade >= 3;
    if (!full && !secret) continue;
    // The dialog's table holds 256 codes; a longer list stops there.
    if (!f.SetLineItemNo(line, c)) break;
    ++line;
    f.AddLine(ItemName(c));
  }
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

// --------------------------------------------------------------- elixirs

TUseFlow SunPill(TItemUse& u) {
  const int k = u.Code == 28282 ? 3 : u.Code - 28216;
  // Pill k runs on the life-skill object's timer k + 1 until the server
  // ends it.
  const auto& flag = ItemUseWorld().PillFlag;
  if (flag && flag(k)) return BookRefuse(kPillTexts[k]);
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub74(std::string{static_cast<char>(k + 1), '\x01'});
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow CountedPill(TItemUse& u) {
  const int k = u.Code - 28219;
  const auto& counter = ItemUseWorld().PillCounter;
  if (counter && counter(k) == 2) return BookRefuse("只能吃两颗唷");
  if (!TakeSlotEntry(u)) return TUseFlow::Stop;
  if (qel_MsgSender) qel_MsgSender->SendCode166(9, std::string(1, static_cast<char>(k + 1)));
  return TUseFlow::Stop;
}

TUseFlow Elixir(TItemUse& u) {
  const uint16_t c = u.Code;
  if (c >= 28249 && c <= 28251) {
    if (BookInBattle()) {
      const uint8_t mode = ItemUseWorld().BattleMode ? ItemUseWorld().BattleMode() : 0;
      if (mode == 6 || mode == 18) return BookRefuse("武林大会,无法食用此丹药");
      if (mode == 10) return BookRefuse("门派比武,无法食用此丹药");
      if (mode == 32) return BookRefuse("模拟比武,无法食用此丹药");
    }
    if (ElixirActive(c)) return BookRefuse(kElixirTexts[c - 28242]);
    if (ElixirActive(28249) || ElixirActive(28250) || ElixirActive(28251))
      return BookRefuse("丹药药效中...");
    return StoreElixir(u, c, static_cast<uint8_t>(c - 28241));
  }
  switch (c) {
    case 28254:
      if (ElixirActive(c)) return BookRefuse(kElixirTexts[5]);
      return StoreElixir(u, c, 6);
    case 28256:
      if (ElixirActive(28256)) return BookRefuse(kElixirTexts[0]);
      if (ElixirActive(28311)) return BookRefuse(kElixirTexts[12]);
      return StoreElixir(u, 28256, 1);
    case 28311:
      if (ElixirActive(28256)) return BookRefuse(kElixirTexts[0]);
      // Its slot (13) starts with the deadline the server's answer gives.
      return TUseFlow::Default;
    case 58524:
      if (!u.FromSlot() && OwnMan() && OwnMan()->FGroup)
        return BookRefuse("组队状态下不可使用此物品");
      if (ElixirActive(c)) return BookRefuse(kElixirTexts[6]);
      return StoreElixir(u, c, 7);
    case 58525:
      if (ElixirActive(c)) return BookRefuse(kElixirTexts[10]);
      return StoreElixir(u, c, 11);
    default:  // 58514..58517
      if (c == 58515 && BookInBattle()) return BookRefuse("战斗中不能使用此物品");
      if (ElixirActive(c)) return BookRefuse(kElixirTexts[c - 58513]);
      return StoreElixir(u, c, static_cast<uint8_t>(c - 58512));
  }
}

}  // namespace useaction

void ConfirmVioletOil(bool ok, uint16_t code, uint16_t value, uint8_t grade) {
  if (!qel_Role1 || !qel_ItemForm1) return;
  // Agreeing to spend the oil stands in for the learning points the study
  // would otherwise ask. The learning check gives its own notice when the
  // art cannot be studied; then the manual is not read, with or without
  // the oil, and the waiver goes again.
  if (ok) qel_ItemForm1->FStudyWaiver = true;
  if (!qel_ItemForm1->CanStudyArt(ArtOf(code))) {
    if (ok) qel_ItemForm1->FStudyWaiver = false;
    return;
  }
  // The first bag-3 entry of the manual is the one read.
  const int32_t index = FindBagItem(static_cast<int16_t>(code));
  if (index < 0) return;
  qel_Role1->UseBagItem(7, index, ok ? 28408u : 0u);
  SetPendingItem(code, value, grade, index);
}
