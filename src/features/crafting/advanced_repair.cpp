#include "features/crafting/advanced_repair.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

Tquov_HighLevelSkillRepair* qel_HighLevelSkillRepair = nullptr;

namespace {

constexpr uint8_t kRepairBagMode = 1, kRepairSlotMode = 2, kRepairCrystalMode = 3,
                  kRepairGivenMode = 4;
constexpr char kCrystalCaption[] = "RepairNeedItems";
constexpr char kGivenCaption[] = "GivenItems";
constexpr uint8_t kRepairSwordCasting = 8, kRepairTailoring = 4, kRepairCraftsman = 2;

struct TRepairRange {
  uint16_t First, Last;
};

bool InRepairRanges(std::initializer_list<TRepairRange> ranges, uint16_t v) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [v](const TRepairRange& r) { return v >= r.First && v <= r.Last; });
}

struct TIceCrystal {
  std::initializer_list<TRepairRange> Products;
  uint16_t Crystal;
  const char* Name;
};

const std::initializer_list<TIceCrystal>& IceCrystals() {
  static const std::initializer_list<TIceCrystal> table = {
      {{{34101, 34110},
        {34121, 34130},
        {34141, 34150},
        {34161, 34170},
        {34181, 34190},
        {34201, 34210}},
       16307,
       "冰系武器修复晶"},
      {{{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}},
       16308,
       "冰系防具修复晶"},
      {{{34261, 34270}, {34281, 34290}}, 16309, "冰系饰品修复晶"},
      {{{34361, 34361},
        {34381, 34381},
        {34401, 34401},
        {34421, 34421},
        {34441, 34441},
        {34461, 34461}},
       16310,
       "日冰武器修复晶"},
      {{{34362, 34362},
        {34382, 34382},
        {34402, 34402},
        {34422, 34422},
        {34442, 34442},
        {34462, 34462}},
       16311,
       "月冰武器修复晶"},
      {{{34363, 34363},
        {34383, 34383},
        {34403, 34403},
        {34423, 34423},
        {34443, 34443},
        {34463, 34463}},
       16312,
       "星冰武器修复晶"},
      {{{34481, 34488}, {34541, 34548}, {34721, 34728}, {34781, 34788}, {34841, 34848}},
       16313,
       "日冰防具修复晶"},
      {{{34501, 34508}, {34561, 34568}, {34741, 34748}, {34801, 34808}, {34861, 34868}},
       16314,
       "月冰防具修复晶"},
      {{{34521, 34528}, {34581, 34588}, {34761, 34768}, {34821, 34828}, {34881, 34888}},
       16315,
       "星系防具修复晶"},
      {{{34601, 34608}, {34661, 34668}}, 16316, "日系饰品修复晶"},
      {{{34621, 34628}, {34681, 34688}}, 16317, "月系饰品修复晶"},
      {{{34641, 34648}, {34701, 34708}}, 16318, "星系饰品修复晶"},
  };
  return table;
}

const TIceCrystal* IceCrystalOf(uint16_t product) {
  for (const TIceCrystal& c : IceCrystals())
    if (InRepairRanges(c.Products, product)) return &c;
  return nullptr;
}

int32_t RepairKind(const RecipeRecord& r) {
  return r.Skills[0].Id / 10000;
}

void EmptyRepairGrid(TMorv_Grid& g) {
  for (std::vector<TGridItem>& list : g.TabLists)
    for (TGridItem& r : list) r = TGridItem{0, 0, 0, 0, 0, 0, g.Mode};
}

int32_t RepairFilledCount(const TMorv_Grid& g) {
  if (g.TabLists.empty()) return 0;
  return static_cast<int32_t>(std::count_if(g.TabLists[0].begin(), g.TabLists[0].end(),
                                            [](const TGridItem& r) { return r.ItemCode != 0; }));
}

// The repair flags of the advanced skills: the repairer's side and the
// self-repair, both kept until the deal's result.
void ClearRepairFlags() {
  if (!qel_HighLevelSkill) return;
  qel_HighLevelSkill->FInvitePending = 0;
  qel_HighLevelSkill->FInviteSelf = 0;
}

}  // namespace

uint16_t RepairCrystalOf(const RecipeRecord& recipe) {
  const int32_t kind = RepairKind(recipe);
  const uint8_t grade = recipe.Level;
  if (kind >= 21 && kind <= 23) {
    if (grade < 1 || grade > 5) return 0;
    return static_cast<uint16_t>(61000 + 10 * (kind - 21) + grade);
  }
  if (kind == 25) {
    const TIceCrystal* c = IceCrystalOf(recipe.Product);
    return c ? c->Crystal : 0;
  }
  return 0;
}

const char* IceCrystalName(uint16_t product) {
  const TIceCrystal* c = IceCrystalOf(product);
  return c ? c->Name : "";
}

uint8_t RepairSkillOf(uint16_t product) {
  if (InRepairRanges({{34101, 34110},
                      {34121, 34130},
                      {34141, 34150},
                      {34161, 34170},
                      {34181, 34190},
                      {34201, 34210},
                      {34361, 34363},
                      {34381, 34383},
                      {34401, 34403},
                      {34421, 34423},
                      {34441, 34443},
                      {34461, 34463}},
                     product))
    return kRepairSwordCasting;
  if (InRepairRanges(
          {{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350},
           {34481, 34488}, {34501, 34508}, {34521, 34528}, {34541, 34548}, {34561, 34568},
           {34581, 34588}, {34721, 34728}, {34741, 34748}, {34761, 34768}, {34781, 34788},
           {34801, 34808}, {34821, 34828}, {34841, 34848}, {34861, 34868}, {34881, 34888}},
          product))
    return kRepairTailoring;
  if (InRepairRanges({{34261, 34270},
                      {34281, 34290},
                      {34601, 34608},
                      {34621, 34628},
                      {34641, 34648},
                      {34661, 34668},
                      {34681, 34688},
                      {34701, 34708}},
                     product))
    return kRepairCraftsman;
  return 0;
}

uint16_t RepairRecipeNumber(const TPelk_ComPos& table, uint16_t item) {
  // The 21 eight-item series from 34481 on, each 20 numbers after the last.
  if (item >= 34481 && item <= 34888 && (item - 34481) % 20 < 8)
    item = static_cast<uint16_t>(item - (item - 34481) % 20);
  return table.RecordOf(item);
}

Tquov_HighLevelSkillRepair::Tquov_HighLevelSkillRepair() {
  SetBounds(160, 30, 570, 449);
  Visible = true;
  Enabled = true;
  FTable = SharedRecipeTable();
  PicIndex = UiPicIndex("lote06");
  FScrollPic = UiPicIndex("itmscrl");
  FBadgePic = UiPicIndex("advskl04");
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* pic) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, h);
    b->Picture = UiPicIndex(pic);
    b->SetVisible(true);
    return b;
  };
  FRepair = button(290, 280, 76, 30, "pad015");
  FRepair->OnPress = [this] { Repair(); };
  FCancel = button(290, 355, 76, 30, "pad016");
  FCancel->OnPress = [this] { Cancel(); };
  FPay = button(513, 407, 35, 17, "seaf46");
  FPay->OnPress = [this] { OfferMoney(); };
  FClose = button(543, 10, 16, 16, "cls002");
  FClose->OnPress = [this] { Cancel(); };

  FBag = new TMorv_Grid(this);
  FBag->SetBounds(24, 248, 232, 168);
  FBag->SetBackgroundPic("market03");
  FBag->Visible = true;
  FBag->Setup(0, 0, 0, kRepairBagMode);
  FBag->OnDropIn = [this](uint16_t item, uint16_t value, const std::string& from, int32_t, uint8_t,
                          uint8_t grade) { return ReturnItem(item, value, from, grade); };

  FSlot = new TMorv_Grid(this);
  FSlot->SetBounds(58, 85, 44, 44);
  FSlot->SetBackgroundPic("itmcell");
  FSlot->Visible = true;
  FSlot->Setup(1, 1, 1, kRepairSlotMode);
  FSlot->Locked = true;  // nothing is dragged out of the repair slot
  FSlot->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                           uint8_t grade) { return CanPutItem() && PutItem(item, value, grade); };

  FCrystals = new TMorv_Grid(this);
  FCrystals->SetBounds(360, 30, 126, 168);
  FCrystals->SetBackgroundPic("advskl03");
  FCrystals->Visible = true;
  FCrystals->Setup(4, 3, 1, kRepairCrystalMode);
  FCrystals->SetCaption(kCrystalCaption);
  FCrystals->AttachScrollBar(TRect{124, 0, 27, 168}, "scr001", TRect{128, 5, 18, 20}, "scr002",
                             TRect{128, 144, 18, 20}, "scr003", TRect{125, 28, 24, 20}, 120, 4);
  FCrystals->OnAccept = [](uint16_t, int32_t) { return true; };
  FCrystals->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                               uint8_t grade) { return AddCrystal(item, value, grade); };
  FCrystals->OnSwapOut = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                                uint8_t grade) { return TakeBackCrystal(item, value, grade); };

  FGiven = new TMorv_Grid(this);
  FGiven->SetBounds(410, 236, 84, 162);
  FGiven->SetBackgroundPic("advskl02");
  FGiven->Visible = true;
  FGiven->Setup(4, 2, 1, kRepairGivenMode);
  FGiven->SetCaption(kGivenCaption);
  FGiven->OnDropIn = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                            uint8_t grade) { return CanGive() && GiveItem(item, value, grade); };
  FGiven->OnSwapOut = [this](uint16_t item, uint16_t value, const std::string&, int32_t, uint8_t,
                             uint8_t grade) { return RemoveGivenItem(item, value, grade); };

  FMoney = new Tqel_Editor(this);
  FMoney->SetBounds(412, 405, 102, 23);
  FMoney->Picture = UiPicIndex("seaf18");
  FMoney->SetMaxLength(8);
  FMoney->FontColor = 0xFFE0;
  FMoney->BackColor = 0;
  FMoney->SetVisible(true);
}

Tquov_HighLevelSkillRepair::~Tquov_HighLevelSkillRepair() {
  if (qel_HighLevelSkillRepair == this) qel_HighLevelSkillRepair = nullptr;
}

bool Tquov_HighLevelSkillRepair::RepairerSide() const {
  return qel_HighLevelSkill && qel_HighLevelSkill->FInvitePending != 0;
}

bool Tquov_HighLevelSkillRepair::SelfRepair() const {
  return qel_HighLevelSkill && qel_HighLevelSkill->FInviteSelf != 0;
}

void Tquov_HighLevelSkillRepair::Show() {
  const bool repairer = RepairerSide();
  // The repairer neither pays nor gives; what the customer gives stays his.
  FPay->Enabled = !repairer;
  FMoney->Editable = !repairer;
  FGiven->Locked = repairer;
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(repairer ? static_cast<Tqel_GrBasic*>(this) : FMoney);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_HighLevelSkillRepair::Close() {
  if (qel_HighLevelSkillRepair == this) qel_HighLevelSkillRepair = nullptr;
  DropWindow(this);
}

bool Tquov_HighLevelSkillRepair::CanPutItem() const {
  return !RepairerSide() || SelfRepair();
}

void Tquov_HighLevelSkillRepair::CopyRecipe(uint16_t item) {
  if (!FTable) return;
  if (const uint16_t n = RepairRecipeNumber(*FTable, item)) FRecipe = FTable->Record(n);
}

bool Tquov_HighLevelSkillRepair::PutItem(uint16_t item, uint16_t value, uint8_t grade) {
  const uint16_t number = FTable ? RepairRecipeNumber(*FTable, item) : 0;
  if (number != 0) FRecipe = FTable->Record(number);
  const ItemRecord& record = GetItemRecord(item);
  if (record.DropClass != 11) {
    TellPlayerUtf8("此物品非进阶武器防具饰品工具 无法修复");
    return false;
  }
  if (grade == record.StandardGrade) {
    TellPlayerUtf8("此物品尚未损害 无法修复");
    FRecipe = RecipeRecord{};
    return false;
  }
  if (FRecipe.Skills[0].Id > 209999) {
    if (qel_MsgSender) qel_MsgSender->SendCode160Sub12(item, value, grade, number);
    return true;
  }
  TellPlayerUtf8("此物品非进阶物品 无法修复");
  return false;
}

bool Tquov_HighLevelSkillRepair::CrystalFits(uint16_t item) const {
  const uint16_t crystal = RepairCrystalOf(FRecipe);
  return crystal == 0 || crystal == item;
}

bool Tquov_HighLevelSkillRepair::AddCrystal(uint16_t item, uint16_t value, uint8_t grade) {
  if (FRecipe.Skills[0].Id == 0) {
    TellPlayerUtf8("尚未放入所要修的物品");
    return false;
  }
  if (!CrystalFits(item)) {
    TellPlayerUtf8("修复所需物品不符");
    return false;
  }
  if (RepairFilledCount(*FCrystals) >= kMaxCrystals) {
    TellPlayerUtf8("修复晶已经足够");
    return false;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub13(item, value, grade);
  return true;
}

bool Tquov_HighLevelSkillRepair::TakeBackCrystal(uint16_t item, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub14(item, value, grade);
  return true;
}

bool Tquov_HighLevelSkillRepair::ReturnItem(uint16_t item, uint16_t value, const std::string& from,
                                            uint8_t grade) {
  if (!qel_MsgSender) return true;
  if (from == kCrystalCaption)
    qel_MsgSender->SendCode160Sub14(item, value, grade);
  else if (from == kGivenCaption)
    qel_MsgSender->SendCode160Sub15(2, item, value, grade);
  return true;
}

bool Tquov_HighLevelSkillRepair::CanGive() const {
  return !RepairerSide();
}

bool Tquov_HighLevelSkillRepair::GiveItem(uint16_t item, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub15(1, item, value, grade);
  return true;
}

bool Tquov_HighLevelSkillRepair::RemoveGivenItem(uint16_t item, uint16_t value, uint8_t grade) {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub15(2, item, value, grade);
  return true;
}

void Tquov_HighLevelSkillRepair::OfferMoney() {
  if (RepairerSide()) return;
  // Only a whole number of digits is money: anything else (empty, letters,
  // a sign) sends nothing and leaves the text for the player to mend.
  const std::string& text = FMoney->Text;
  int64_t amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '-')
    return;
  if (!qel_Role1 || amount > static_cast<int64_t>(qel_Role1->FMoney)) {
    TellPlayerUtf8("你身上钱不够");
    FMoney->SetText("0");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub16(static_cast<int32_t>(amount));
}

bool Tquov_HighLevelSkillRepair::HasSkillLevel() const {
  const uint8_t skill = RepairSkillOf(FRecipe.Product);
  if (skill == 0 || !qel_Role1) return false;
  return qel_Role1->GetAdvancedSkillLevel(0, skill) >= FRecipe.Skills[0].Level;
}

void Tquov_HighLevelSkillRepair::Repair() {
  if (RepairFilledCount(*FSlot) == 0) return TellPlayerUtf8("你尚未放入要修复的物品");
  if (CommandPanel().SecondTool && SelfRepair() && !HasSkillLevel())
    return TellPlayerUtf8("技能等级不足..");
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub17(1);
  Close();
}

void Tquov_HighLevelSkillRepair::Cancel() {
  CommandPanel().SecondTool = false;
  Close();
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub17(2);
  ClearRepairFlags();
}

std::string Tquov_HighLevelSkillRepair::HelpText() const {
  const int32_t kind = RepairKind(FRecipe);
  if (kind >= 21 && kind <= 23) {
    static constexpr const char* kSeries[3] = {" 修复此物品需日系", " 修复此物品需月系",
                                               " 修复此物品需星系"};
    return plat::Utf8ToGbk(std::string("每一颗修复晶能修复1成") + kSeries[kind - 21] +
                           std::to_string(FRecipe.Level) + "级修复晶");
  }
  if (kind == 25)
    return plat::Utf8ToGbk(std::string("每一颗修复晶能修复2%") + " 修复此物品需" +
                           IceCrystalName(FRecipe.Product));
  return std::string();
}

void Tquov_HighLevelSkillRepair::ShowRepairItem(uint16_t item, uint16_t value, uint8_t grade) {
  EmptyRepairGrid(*FSlot);
  FSlot->SetItemAt(item, value, grade, 0, 0, 0, true);
  CopyRecipe(item);
}

void Tquov_HighLevelSkillRepair::ShowCrystal(uint16_t item, uint16_t value, uint8_t grade) {
  FCrystals->AppendItem(1, item, value, grade, 1);
}

void Tquov_HighLevelSkillRepair::RemoveCrystal(uint16_t item, uint16_t value, uint8_t grade) {
  FCrystals->RemoveItem(item, value, -1, 1, grade);
}

void Tquov_HighLevelSkillRepair::ShowGivenItem(bool add, uint16_t item, uint16_t value,
                                               uint8_t grade) {
  if (add)
    FGiven->AppendItem(1, item, value, grade, 1);
  else
    FGiven->RemoveItem(item, value, -1, 1, grade);
}

void Tquov_HighLevelSkillRepair::ShowMoney(int32_t amount) {
  FMoney->SetText(std::to_string(amount));
}

void Tquov_HighLevelSkillRepair::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  DrawUiPic(FScrollPic, Left + 484, Top + 30, true);
  DrawUiPic(FBadgePic, Left + 154, Top + 30, true);
  FBag->Paint();
  FSlot->Paint();
  FCrystals->Paint();
  FGiven->Paint();
  const std::string help = HelpText();
  if (!help.empty() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 170, Top + 46, 0, 31, 0, 128, 20, help, *qel_BackSurface, true);
}

void Tquov_HighLevelSkillRepair::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

namespace {

std::string RepairPlayerName(int32_t roleId) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->GetName() : std::string();
}

void OpenRepairWindow() {
  if (!qel_HighLevelSkillRepair) {
    qel_HighLevelSkillRepair = new Tquov_HighLevelSkillRepair();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HighLevelSkillRepair);
  }
  qel_HighLevelSkillRepair->Show();
}

// The other party called the deal off (or the server refused a change):
// both flags go and the window closes.
void EndRepairRefused() {
  TellPlayerUtf8("对方已取消要修复");
  ClearRepairFlags();
  // From a message, not from the window's own button: it goes at once.
  if (Tquov_HighLevelSkillRepair* w = qel_HighLevelSkillRepair) {
    qel_HighLevelSkillRepair = nullptr;
    FreeWindowNow(w);
  }
}

// Message 189 sub-codes 11..17: the repair deal.
void HandleRepairMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  Tquov_HighLevelSkillRepair* w = qel_HighLevelSkillRepair;
  switch (sub) {
    case 11: {
      const int32_t repairer = body.ReadInt32();
      // The offer's second value is never negative: one that is is no offer.
      if (body.ReadInt32() < 0) return;
      // The customer is told who offers; a deal he does not want he ends
      // with the window's own cancel.
      if (repairer != own)
        TellPlayer(RepairPlayerName(repairer) + plat::Utf8ToGbk("要修复你的物品"));
      return OpenRepairWindow();
    }
    case 12:
    case 13: {
      const uint16_t item = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      const uint8_t ok = body.ReadByte();
      if (ok != 1) return EndRepairRefused();
      if (!w) return;
      if (sub == 12)
        w->ShowRepairItem(item, value, grade);
      else
        w->ShowCrystal(item, value, grade);
      return;
    }
    case 14: {
      const uint16_t item = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      if (w) w->RemoveCrystal(item, value, grade);
      return;
    }
    case 15: {
      const uint8_t kind = body.ReadByte();
      const uint16_t item = body.ReadWord();
      const uint16_t value = body.ReadWord();
      const uint8_t grade = body.ReadByte();
      const uint8_t ok = body.ReadByte();
      if (ok != 1) return EndRepairRefused();
      if (w) w->ShowGivenItem(kind == 1, item, value, grade);
      return;
    }
    case 16: {
      const int32_t amount = body.ReadInt32();
      if (w) w->ShowMoney(amount);
      return;
    }
    default: {
      const int32_t roleId = body.ReadInt32();
      const uint8_t result = body.ReadByte();
      const bool repairer = qel_HighLevelSkill && qel_HighLevelSkill->FInvitePending != 0;
      if (result == 1) {
        TellPlayerUtf8(repairer ? "对方已同意要你修复" : "对方已同意要修复");
        // The repairer's flags go too: nothing reads them after the
        // result, and a repairer flag left standing would make his next
        // deal as a customer open on the repairer's side, with his own
        // item refused.
        ClearRepairFlags();
        return;
      }
      if (result == 2) {
        if (repairer && roleId != own)
          TellPlayerUtf8("对方已拒绝要你修复");
        else if (!repairer)
          TellPlayerUtf8("对方已取消要修复");
      } else if (result == 3) {
        if (roleId != own) TellPlayerUtf8("对方断线 停止修复");
      } else {
        return;
      }
      ClearRepairFlags();
      if (w) {
        qel_HighLevelSkillRepair = nullptr;
        FreeWindowNow(w);
      }
      return;
    }
  }
}

void FreeRepairWindow() {
  Tquov_HighLevelSkillRepair* w = qel_HighLevelSkillRepair;
  if (!w) return;
  qel_HighLevelSkillRepair = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterAdvancedRepair(TClientRegistry& registry) {
  registry.AddSubRoute(189, 11, 17, &HandleRepairMessage, "HandleRepairMessage");
  registry.AddWindowClass("Tquov_HighLevelSkillRepair", [] {
    auto* w = new Tquov_HighLevelSkillRepair();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeRepairWindow);
}
