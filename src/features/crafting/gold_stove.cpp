#include "features/crafting/gold_stove.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

#include "features/crafting/recipe_table.h"
#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/item_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "windows/items/item_use.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

Tquov_GoldStoveForm* qel_GoldStoveForm = nullptr;
Tquov_ExplainForm* qel_ExplainForm = nullptr;

namespace {

constexpr char kStoveCursorFile[] = "cursor\\Cur64_02.ani";
constexpr int32_t kStoveQuickStepMs = 1000;
constexpr int32_t kStoveServantQuantity = 144;
constexpr uint8_t kStoveEasyLevel = 20;
constexpr uint16_t kStoveInk = 31;

// The row texts are the grade names of the item tables, in this order.
constexpr TAlchemyGrade kStoveGrades[6] = {
    {61538, 61532, 1, 220, 340},  {61539, 61533, 6, 220, 370}, {61540, 61534, 26, 320, 420},
    {61541, 61535, 51, 320, 470}, {61542, 61536, 76, 0, 0},    {61543, 61537, 100, 0, 0}};

// Where the grade list's rows stand, relative to the furnace: the tip of
// row r is drawn beside it.
constexpr int32_t kStoveTipY[6] = {38, 69, 100, 130, 161, 192};

// The level bar's hover rectangle, relative to the window.
constexpr int32_t kStoveBarLeft = 17, kStoveBarTop = 196, kStoveBarRight = 247,
                  kStoveBarBottom = 222;

// The role's alchemy branch (0 none, 1 tools, 2 pills), level and
// experience. No message of the protocol carries them, so they stay 0 and
// the furnace refuses to open.
uint8_t StoveBranch() {
  return qel_Role1 ? qel_Role1->FStoveKind : 0;
}
uint8_t StoveLevel() {
  return qel_Role1 ? qel_Role1->FStoveLevel : 0;
}
// The experience, kept beside the branch and the level.
uint32_t StoveExperience() {
  return qel_Role1 ? qel_Role1->FStoveValue : 0;
}

// The main window's flag that message 50 sub-code 11 switches on: with it,
// low levels refine without counting materials.
bool StoveEasyServer() {
  return LinkServices().ActivityFlagOn && LinkServices().ActivityFlagOn();
}
// The merchant's assistant is in use (its item sets the flag): the furnace
// refines a full 144 at once.
bool StoveAssistantInUse() {
  return ItemUseState().InUseFlag == 1;
}
// A byte of the role data (message 30) shortens the step to one second, but
// the role data's layout names no byte for it, so the step is always the
// full five minutes.
bool StoveQuickSteps() {
  return false;
}

bool StoveServantHired() {
  return qel_HighLevelSkill && qel_HighLevelSkill->ServantHired();
}

std::string BranchCaption(uint8_t branch) {
  if (branch == 1) return plat::Utf8ToGbk("<<炼工具>> ");
  if (branch == 2) return plat::Utf8ToGbk("<<炼丹>> ");
  return std::string();
}

uint32_t StoveServantMoney(const TAlchemyGrade& g, uint8_t branch) {
  return branch == 2 ? g.PillServantMoney : g.ToolServantMoney;
}

// The servant's money test of a row: the refusal's text, or null when the
// row may be refined.
const char* StoveServantRefusal(int32_t row) {
  const TAlchemyGrade* g = AlchemyGrade(row);
  if (!g) return "雇用仆人状态下 金钱不足";
  if (g->ToolServantMoney == 0) return "请先取消雇用仆人才能练制5级以上虚拟宝物";
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (money < StoveServantMoney(*g, StoveBranch())) return "雇用仆人状态下 金钱不足";
  return nullptr;
}

bool LuckyCharmWorn() {
  if (!qel_Role1) return false;
  for (int slot = 1; slot <= 9; ++slot)
    if (qel_Role1->FWorn[static_cast<size_t>(slot)].ItemCode == Tquov_GoldStoveForm::kLuckyCharm)
      return true;
  return false;
}

void ArmStoveCursor() {
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(Tquov_GoldStoveForm::kCursorKind, kStoveCursorFile);
  qel_Cursor->SetKind(Tquov_GoldStoveForm::kCursorKind);
  qel_Cursor->SetActionMode(true);
}

// The stove cursor goes; a cursor of another action is left alone.
void DropStoveCursor() {
  if (!qel_Cursor || qel_Cursor->Kind != Tquov_GoldStoveForm::kCursorKind) return;
  qel_Cursor->SetKind(0);
  qel_Cursor->SetActionMode(false);
}

std::string StoveItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text();
}

void StoveShowModal(Tqel_Form* w) {
  w->SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(w);
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

}  // namespace

const TAlchemyGrade* AlchemyGrade(int32_t row) {
  return row >= 1 && row <= 6 ? &kStoveGrades[row - 1] : nullptr;
}

// ---- the furnace window

Tquov_GoldStoveForm::Tquov_GoldStoveForm() {
  SetBounds(280, 120, 236, 312);
  SetBorderWidth(8);
  Visible = false;
  Enabled = true;
  const char* names[6] = {"lote02", "gstove", "gstove1", "gstove2", "life05", "life06"};
  for (size_t i = 0; i < FPics.size(); ++i) FPics[i] = UiPicIndex(names[i]);
  FListButton = new Tqel_Button(this);
  FListButton->SetBounds(82, 292, 90, 40);
  FListButton->Picture = ScriptPicIndex("gstove4", "gstove4s");
  FListButton->SetVisible(true);
  FListButton->OnPress = [this] { OpenRecipeList(); };
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(232, 0, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->FLeavesWindowOpen = true;
  FClose->SetVisible(true);
  FClose->OnPress = [this] { CloseWindow(); };
  FCaption = BranchCaption(StoveBranch());
}

Tquov_GoldStoveForm::~Tquov_GoldStoveForm() {
  if (qel_GoldStoveForm == this) qel_GoldStoveForm = nullptr;
}

void Tquov_GoldStoveForm::OpenWith(const int32_t*, size_t) {
  qel_GoldStoveForm = this;
  Show();
}

void Tquov_GoldStoveForm::Show() {
  FCaption = BranchCaption(StoveBranch());
  StoveShowModal(this);
  // A refining that ran while the window was closed can be interrupted
  // again.
  if (qel_HighLevelSkill && qel_HighLevelSkill->FStoveLeft > 0) ArmStoveCursor();
}

void Tquov_GoldStoveForm::CloseWindow() {
  if (qel_GoldStoveForm == this) qel_GoldStoveForm = nullptr;
  // The refining goes on; the stove cursor must not outlive the window,
  // since nothing could interrupt it then.
  DropStoveCursor();
  DropWindow(this);
}

void Tquov_GoldStoveForm::OpenRecipeList() {
  TMorv_Form* list = qel_MorvForm;
  if (!list) return;
  list->SetBounds(280, 120, 238, 210);
  list->FPicName = "add005";
  list->FTitle = plat::Utf8ToGbk("炼金术") + FCaption;
  list->FTitleColor = 2113;
  list->FTitleY = 14;
  list->FLineColor = kStoveInk;
  list->OnLineClick = [](int32_t line) {
    if (qel_GoldStoveForm) qel_GoldStoveForm->ChooseRecipe(line);
  };
  list->OnLineHover = [](int32_t line) {
    if (qel_GoldStoveForm) qel_GoldStoveForm->DrawRecipeTip(line);
  };
  for (int row = 1; row <= 6; ++row) list->AddLine(VirtualTreasureGradeNames.At(row));
  list->ShowForm(1);
  list->SetPageLines(28);
  list->SetTextTop(40);
}

void Tquov_GoldStoveForm::ChooseRecipe(int32_t row) {
  const TAlchemyGrade* g = AlchemyGrade(row);
  if (!g || !qel_HighLevelSkill) return;
  Tquov_HighLevelSkill& skill = *qel_HighLevelSkill;
  skill.FStoveRow = static_cast<uint8_t>(row);
  if (StoveLevel() < g->LeastLevel) return TellPlayerUtf8("等级不足");
  const bool servant = StoveServantHired();
  if (servant)
    if (const char* refusal = StoveServantRefusal(row)) return TellPlayerUtf8(refusal);
  const uint8_t branch = StoveBranch();
  if (branch != 1 && branch != 2) return;
  FProduct = branch == 1 ? g->ToolProduct : g->PillProduct;
  skill.FStoveRecipe = FProduct;
  const RecipeRecord& recipe = SharedRecipeTable()->RecipeOf(FProduct);

  const bool easy = StoveEasyServer() && StoveLevel() <= kStoveEasyLevel;
  int32_t largest = -1;
  for (const RecipeMaterial& m : recipe.Materials) {
    if (m.Count <= 0) break;
    const int32_t possible = qel_Role1 ? qel_Role1->CountItemEntries(m.Item) / m.Count : 0;
    if (easy || servant) break;
    if (StoveAssistantInUse() || LuckyCharmWorn()) {
      FLargest = kStoveServantQuantity;
      QuantityEntered(true, std::to_string(kStoveServantQuantity));
      return;
    }
    if (possible == 0) return TellPlayerUtf8("原料不够");
    largest = largest < 0 ? possible : std::min(largest, possible);
  }
  FLargest = std::max(largest, 0);

  std::string prompt;
  if ((StoveEasyServer() && FLargest == 0) || servant)
    prompt = plat::Utf8ToGbk("你要系统自动帮你合成吗？");
  else
    prompt = plat::Utf8ToGbk("目前身上有") + std::to_string(FLargest) +
             plat::Utf8ToGbk("份原料可以合成「") + StoveItemName(FProduct) +
             plat::Utf8ToGbk("」，你要系统自动帮你合成吗？");
  if (qel_TextInputForm)
    qel_TextInputForm->AskText(prompt, [](bool ok, const std::string& text) {
      if (qel_GoldStoveForm) qel_GoldStoveForm->QuantityEntered(ok, text);
    });
}

bool Tquov_GoldStoveForm::IsDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Tquov_GoldStoveForm::QuantityEntered(bool ok, const std::string& text) {
  // A cancelled dialog does nothing, whatever was typed.
  if (!ok || !qel_HighLevelSkill) return;
  if (!IsDigits(text)) return TellPlayerUtf8("请输入正确数字");
  const bool servant = StoveServantHired();
  int32_t quantity = kStoveServantQuantity;
  if (!servant) {
    // An empty text passes the digits test but is no number: nothing
    // starts and nothing is kept.
    if (text.empty()) return TellPlayerUtf8("请输入正确数字");
    // More digits than any bag could back are simply too many.
    quantity = text.size() > 9 ? INT32_MAX : std::stoi(text);
  }
  qel_HighLevelSkill->FStoveLeft = quantity;
  if ((StoveEasyServer() && StoveLevel() <= kStoveEasyLevel) || servant) return StartRefining();
  if (quantity > FLargest) return TellPlayerUtf8("超过可合成数量数量");
  StartRefining();
}

void Tquov_GoldStoveForm::StartRefining() {
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (!skill || !qel_Role1) return;
  const auto carried = static_cast<uint16_t>(qel_Role1->GetCarriedWeight());
  uint16_t limit = 0;
  try {
    limit = qel_Role1->GetMaxLoad();
  } catch (const std::exception&) {
    limit = UINT16_MAX;
  }
  if (carried < limit) {
    const int32_t product = skill->FStoveRecipe;
    const uint16_t recipe = product > 0 && product <= UINT16_MAX
                                ? SharedRecipeTable()->RecordOf(static_cast<uint16_t>(product))
                                : uint16_t{0};
    if (qel_MsgSender) qel_MsgSender->SendAlchemyStart(recipe);
    if (qel_GoldStoveForm) ArmStoveCursor();
    return;
  }
  TellPlayerUtf8("负重超载,无法合成");
  StopRefining();
}

void Tquov_GoldStoveForm::StopRefining() {
  if (qel_HighLevelSkill) {
    qel_HighLevelSkill->FStoveRunning = 0;
    qel_HighLevelSkill->FStoveLeft = 0;
  }
  DropStoveCursor();
}

void Tquov_GoldStoveForm::Tick() {
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (!skill || skill->FStoveRunning == 0 || skill->FStoveLeft <= 0) return;
  const uint32_t step = StoveQuickSteps() ? kStoveQuickStepMs : kStepMs;
  if (qel_NowTime - static_cast<uint32_t>(skill->FStoveRunning) < step) return;
  if (skill->FStoveMayReport) {
    if (qel_MsgSender) qel_MsgSender->SendCode160Sub30();
    skill->FStoveMayReport = 0;
  }
  skill->FStoveRunning = static_cast<int32_t>(qel_NowTime);
}

int32_t Tquov_GoldStoveForm::ProgressWidth() const {
  if (!qel_HighLevelSkill || qel_HighLevelSkill->FStoveRunning == 0) return 0;
  const uint32_t elapsed = qel_NowTime - static_cast<uint32_t>(qel_HighLevelSkill->FStoveRunning);
  // A clock past the step (the report waits for its answer) stays full.
  return static_cast<int32_t>(std::min<uint32_t>(elapsed / 1500, 200) * 110 / 100);
}

void Tquov_GoldStoveForm::Paint() {
  const int32_t back = FPics[0];
  DrawUiPicRect(back, Left, Top, plat::TRect{0, 0, 262, 312}, true);
  DrawUiPicRect(back, Left, Top + 288, plat::TRect{0, 10, 262, 60}, true);
  DrawUiPicRect(back, Left, Top + 333, plat::TRect{0, 292, 262, 312}, true);
  DrawUiPic(FPics[1], Left + 11, Top + 12, true);
  DrawUiPicRect(FPics[4], Left + 11, Top + 260, plat::TRect{0, 0, 230, 26}, true);
  DrawUiPicRect(FPics[4], Left + 240, Top + 260, plat::TRect{292, 0, 302, 26}, true);
  if (const int32_t w = ProgressWidth(); w > 0)
    DrawUiPicRect(FPics[5], Left + 22, Top + 266, plat::TRect{0, 0, w, 26}, true);
}

void Tquov_GoldStoveForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  if (mx >= kStoveBarLeft && mx < kStoveBarRight && my >= kStoveBarTop && my < kStoveBarBottom)
    DrawLevelText();
  else
    FHoverOffset = 0;
  DrawUiPic(FPics[2], Left + 11, Top + 190, true);
  const int32_t fill = std::min<int32_t>(StoveLevel(), 100) * 230 / 100;
  if (fill > 0) DrawUiPicRect(FPics[3], Left + 17, Top + 196, plat::TRect{0, 0, fill, 26}, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_GoldStoveForm::DrawLevelText() {
  if (FHoverOffset < 25) FHoverOffset = static_cast<uint8_t>(FHoverOffset + 3);
  if (!qel_Chinese || !qel_BackSurface) return;
  const std::string text =
      FCaption + "Lv:" + std::to_string(StoveLevel()) + " Exp:" + std::to_string(StoveExperience());
  const auto x = static_cast<int32_t>(132 - 8 * static_cast<int32_t>(text.size()) / 2);
  qel_Chinese->DrawText(Left + x, Top + 210 + FHoverOffset, 0, kStoveInk, 0, 210, 20, text,
                        *qel_BackSurface, true);
}

void Tquov_GoldStoveForm::DrawRecipeTip(int32_t row) {
  if (row < 0 || row > 5) return;
  const uint8_t branch = StoveBranch();
  if (branch != 1 && branch != 2) return;
  const TAlchemyGrade& g = kStoveGrades[row];
  const int32_t x = Left + 175, y = Top + kStoveTipY[row];
  DrawUiPic(UiPicIndex("add004"), x, y, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const RecipeRecord& recipe =
      SharedRecipeTable()->RecipeOf(branch == 1 ? g.ToolProduct : g.PillProduct);
  for (size_t i = 0; i < recipe.Materials.size(); ++i) {
    const RecipeMaterial& m = recipe.Materials[i];
    if (m.Count <= 0) break;
    const std::string line = StoveItemName(m.Item) + "x" + std::to_string(m.Count);
    qel_Chinese->DrawText(x + 10, y + 10 + 20 * static_cast<int32_t>(i + 1), 0, kStoveInk, 0, 200,
                          16, line, *qel_BackSurface, true);
  }
}

// ---- the instructions window

Tquov_ExplainForm::Tquov_ExplainForm() {
  SetBounds(240, 30, 317, 449);
  SetBorderWidth(8);
  Visible = false;
  Enabled = true;
  FBackground = UiPicIndex("lote04");
  FOpenButton = new Tqel_Button(this);
  FOpenButton->SetBounds(126, 392, 48, 20);
  FOpenButton->Picture = ScriptPicIndex("flw002", "flw002s");
  FOpenButton->SetVisible(true);
  FOpenButton->OnPress = [this] { OpenFurnace(); };
}

Tquov_ExplainForm::~Tquov_ExplainForm() {
  if (qel_ExplainForm == this) qel_ExplainForm = nullptr;
}

void Tquov_ExplainForm::OpenWith(const int32_t*, size_t) {
  qel_ExplainForm = this;
  Show();
}

void Tquov_ExplainForm::Show() {
  StoveShowModal(this);
}

void Tquov_ExplainForm::Close() {
  if (qel_ExplainForm == this) qel_ExplainForm = nullptr;
  DropWindow(this);
}

void Tquov_ExplainForm::OpenFurnace() {
  if (StoveBranch() != 0)
    OpenGoldStove();
  else
    TellPlayerUtf8("无炼金术技能 无法使用此工具");
  Close();
}

void Tquov_ExplainForm::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 69, Top + 25, 0, kStoveInk, 0, 300, 20,
                             plat::Utf8ToGbk("炼金炉使用说明"), s, true);
  const int32_t ys[3] = {80, 175, 270};
  for (size_t i = 0; i < 3; ++i)
    qel_Chinese->DrawText(Left + 34, Top + ys[i], 0, kStoveInk, 0, 240, 25,
                          AlchemyHelpTexts.At(static_cast<int>(i) + 1), s, true);
}

void Tquov_ExplainForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ---- openers and the server's answers

Tquov_GoldStoveForm* OpenGoldStove() {
  return dynamic_cast<Tquov_GoldStoveForm*>(OpenFeatureWindow("Tquov_GoldStoveForm"));
}

void ResumeGoldStove(int32_t product) {
  if (qel_HighLevelSkill) qel_HighLevelSkill->FStoveRecipe = product;
  if (Tquov_GoldStoveForm* w = OpenGoldStove())
    w->FProduct = product > 0 && product <= UINT16_MAX ? static_cast<uint16_t>(product) : 0;
}

void CloseGoldStove() {
  if (qel_GoldStoveForm) qel_GoldStoveForm->CloseWindow();
}

void InterruptRefining() {
  // With a servant the window manager has dismissed him and told the
  // server already; without one the server must still learn that the
  // refining stopped, or it would wait for the step of a piece no clock
  // runs for.
  const bool stoveCursor = qel_Cursor && qel_Cursor->Kind == Tquov_GoldStoveForm::kCursorKind;
  if (stoveCursor && !StoveServantHired()) {
    if (qel_MsgSender) qel_MsgSender->SendCode160Sub31();
    TellPlayerUtf8("合成中断");
  }
  if (qel_HighLevelSkill) qel_HighLevelSkill->SetServantHired(false);
  Tquov_GoldStoveForm::StopRefining();
}

namespace {

// Message 189 sub-codes 35 (the piece started: the progress bar runs) and
// 36 (its result: u16 item, u16 value, byte grade, byte count).
void HandleAlchemyAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (sub == 35) {
    if (skill) skill->FStoveRunning = static_cast<int32_t>(std::max<uint32_t>(qel_NowTime, 1));
    return;
  }
  const uint16_t item = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const uint8_t count = body.ReadByte();
  if (item != 0 && qel_Role1)
    for (int i = 0; i < count; ++i) qel_Role1->AddItem(item, value, grade, 0);
  if (skill) {
    if (StoveServantHired()) {
      if (const char* refusal = StoveServantRefusal(skill->FStoveRow)) {
        // Too little money for the servant ends the series here: the
        // result is neither announced nor reported.
        Tquov_GoldStoveForm::StopRefining();
        TellPlayerUtf8(refusal);
        return;
      }
    } else if (skill->FStoveLeft > 0) {
      --skill->FStoveLeft;
    }
    if (skill->FStoveLeft > 0)
      Tquov_GoldStoveForm::StartRefining();
    else
      Tquov_GoldStoveForm::StopRefining();
    skill->FStoveMayReport = 1;
  }
  if (item == 0)
    TellPlayerUtf8("合成失败");
  else TellPlayer(plat::Utf8ToGbk("得到") + StoveItemName(item));
}

template <class T>
void FreeStoveWindow(T*& global) {
  T* w = global;
  if (!w) return;
  global = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterGoldStove(TClientRegistry& registry) {
  registry.AddSubRoute(189, 35, 36, &HandleAlchemyAnswer, "HandleAlchemyAnswer");
  registry.AddWindowClass("Tquov_GoldStoveForm", [] {
    auto* w = new Tquov_GoldStoveForm();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddWindowClass("Tquov_ExplainForm", [] {
    auto* w = new Tquov_ExplainForm();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd([] {
    FreeStoveWindow(qel_GoldStoveForm);
    FreeStoveWindow(qel_ExplainForm);
  });
}
