#include "features/assistant/little_ghost_form.h"

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/kits/kit_item_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TB_DevilForm* Devil_Form1 = nullptr;

namespace {

constexpr uint16_t kLabelColour = 0x0841;
constexpr int32_t kColumns = 5, kRows = 4;
constexpr uint32_t kFrameMs = 150;
constexpr uint8_t kLastFrame = 7;
constexpr int32_t kFigureX = 540, kFigureY = 220;
constexpr uint8_t kStarving = 6;
constexpr int16_t kThumbTop = 133, kThumbLowest = 225;
// The bag state the feeding tries after the plain one; what the server
// means by it is its own business.
constexpr uint8_t kPlainState = 0, kOtherFeedState = 20;

struct TStageRow {
  int32_t LastStep;  // of growth div 6
  uint16_t Sprite;
  const char* Text;
  const char* Attack;
  const char* Skill;  // null: the label keeps what it shows
  uint16_t Food;
};
constexpr TStageRow kStages[3] = {
    {23, 10550, "魂胎期", "特殊攻击:无", "特殊技能:无", 46012},
    {71, 10551, "成长期", "特殊攻击:小鬼噬人", "特殊技能:无", 46011},
    {100, 10552, "成熟期", "特殊攻击:小鬼噬人", nullptr, 46010},
};
constexpr const char* kSkillTexts[3] = {"特殊技能:万毒燎原", "特殊技能:恶鬼噬人",
                                        "特殊技能:疯鬼缠身"};
constexpr const char* kNamePrompt = "请输入小鬼的名称(最大五个中文字或十个英文字)";

std::string GhostGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

Tqel_Label* GhostLabel(Tqel_Form* window, int32_t x, int32_t y, const std::string& text) {
  auto* l = new Tqel_Label(window);
  l->SetPos(x, y);
  l->SetFontColor(kLabelColour);
  l->SetBackColor(0);
  l->SetCaption(text);
  l->SetVisible(true);
  return l;
}

Tqel_Button* GhostButton(Tqel_Form* window, int32_t pic, int32_t x, int32_t y, int32_t w, int32_t h,
                         TNotifyEvent press) {
  return KitButton(new Tqel_Button(window), pic, x, y, w, h, std::move(press));
}

}  // namespace

TB_DevilForm::TB_DevilForm() {
  SetBounds(150, 50, 500, 379);
  FBackPic = UiPicIndex("sghost01");
  FFramePic = UiPicIndex("sghost02");
  FBandPic = UiPicIndex("sghost03");
  FBarPic = UiPicIndex("sghost04");
  FGridPic = UiPicIndex("market03");
  FCloseButton =
      GhostButton(this, UiPicIndex("cls002"), 474, 10, 16, 16, [this] { SetVisible(false); });
  FDiscardButton = GhostButton(this, ScriptPicIndex("pad008", "pad008s"), 70, 315, 48, 20,
                               [this] { DiscardClick(); });
  FRenameButton = GhostButton(this, ScriptPicIndex("pad022", "pad022s"), 195, 315, 48, 20,
                              [this] { RenameClick(); });
  FGrid = new TB_ItemGrid(this);
  FGrid->SetBounds(50, 110, 40 * (kColumns - 1) + 32, 40 * (kRows - 1) + 32);
  FGrid->SetLayout(kColumns, kRows);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      FGrid->CellRects[static_cast<size_t>(r)][static_cast<size_t>(c)] = {50 + 40 * c, 110 + 40 * r,
                                                                          32, 32};
  FGrid->OnRightMouseDown = [this](int32_t index) { FeedItem(index); };
  FScrollBar = new TMorv_ScrollBar(this);
  FScrollBar->SetBounds(251, 105, 28, 168);
  FScrollBar->SetUpButtonBounds(254, 109, 18, 20);
  FScrollBar->SetDownButtonBounds(254, 248, 18, 20);
  FScrollBar->SetThumbBounds(251, kThumbTop, 24, 20);
  // The thumb runs from where it is placed down to its lowest point, short
  // of the down button.
  FScrollBar->Thumb().MinPos = kThumbTop;
  FScrollBar->Thumb().SetMaxPos(kThumbLowest);
  FScrollBar->SetUpButtonPic("Scr001");
  FScrollBar->SetDownButtonPic("Scr002");
  FScrollBar->SetThumbPic("Scr003");
  FScrollBar->SetVisibleAll(true);
  FScrollBar->VisibleRows = kRows;
  FScrollBar->SetItemCount(1);
  FNameLabel = GhostLabel(this, 350, 210, std::string());
  FHungerLabel = GhostLabel(this, 45, 40, GhostGbk("饥饿度:"));
  FStageLabel = GhostLabel(this, 365, 173, std::string());
  FAttackLabel = GhostLabel(this, 325, 260, std::string());
  FSkillLabel = GhostLabel(this, 325, 285, std::string());
  FHpLabel = GhostLabel(this, 325, 310, std::string());
  FExperienceLabel = GhostLabel(this, 325, 335, std::string());
  FFrameTime = qel_NowTime;
  SetEnabled(true);
  SetVisible(false);
}

TB_DevilForm::~TB_DevilForm() {
  if (Devil_Form1 == this) Devil_Form1 = nullptr;
}

TB_DevilForm* TB_DevilForm::Open() {
  if (!Devil_Form1) {
    Devil_Form1 = new TB_DevilForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Devil_Form1);
  }
  return Devil_Form1;
}

void TB_DevilForm::ShowWindow() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TB_DevilForm::CloseWindow() {
  if (FClosing) return;
  FClosing = true;
  if (Devil_Form1 == this) Devil_Form1 = nullptr;
  // The close may come from the window's own click.
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

uint16_t TB_DevilForm::FoodOfStage(uint8_t stage) {
  return kStages[stage < 3 ? stage : 0].Food;
}

void TB_DevilForm::FillFoodGrid() {
  FGrid->Clear();
  const uint16_t food = FoodOfStage(FStage);
  if (qel_Role1) {
    const int bag = Tqel_Role::BagOfItem(food);
    for (int i = 0; bag != 0 && i < qel_Role1->FBagLength[bag]; ++i) {
      const BagEntry& e = qel_Role1->Bag(bag)[i];
      if (e.ItemCode == food) FGrid->AddItem({e.ItemCode, e.Value, e.Grade});
    }
  }
  FScrollBar->VisibleRows = kRows;
  SyncScrollRange();
}

void TB_DevilForm::SyncScrollRange() {
  FScrollBar->SetItemCount(FGrid->Count() / kColumns + 1);
  if (FScrollBar->Position > FScrollBar->ItemCount - 1) FScrollBar->Position = 0;
  FScrollBar->SyncThumb();
}

void TB_DevilForm::SetGrowth(uint16_t growth) {
  FFrame = 0;
  FFrameTime = qel_NowTime;
  const int32_t step = growth / 6;
  for (uint8_t s = 0; s < 3; ++s) {
    const TStageRow& row = kStages[s];
    if (step > row.LastStep) continue;
    FStage = s;
    FSprite = row.Sprite;
    FStageLabel->SetCaption(GhostGbk(row.Text));
    FAttackLabel->SetCaption(GhostGbk(row.Attack));
    if (row.Skill) FSkillLabel->SetCaption(GhostGbk(row.Skill));
    return;
  }
}

void TB_DevilForm::ShowHp() {
  FHpLabel->SetCaption("HP:" + std::to_string(static_cast<uint32_t>(FHp)) + "/" +
                       std::to_string(static_cast<uint32_t>(FMaxHp)));
}

void TB_DevilForm::SetHp(int32_t hp) {
  FHp = hp;
  ShowHp();
  if (hp == 0) CloseWindow();
}

void TB_DevilForm::SetMaxHp(int32_t maxHp) {
  FMaxHp = maxHp;
  ShowHp();
}

void TB_DevilForm::SetExperience(int32_t experience) {
  FExperience = experience;
  FExperienceLabel->SetCaption(GhostGbk("经验值:") + std::to_string(experience));
}

int32_t TB_DevilForm::HungerBarWidth(uint8_t hunger) {
  // A value past the bar's range fills it and no more.
  const int32_t h = hunger > kMaxHunger ? kMaxHunger : hunger;
  const int32_t n = h * kBarWidth;
  int32_t q = n / kMaxHunger;
  const int32_t twice = 2 * (n % kMaxHunger);
  if (twice > kMaxHunger || (twice == kMaxHunger && q % 2 != 0)) ++q;
  return q;
}

void TB_DevilForm::SetHunger(uint8_t hunger) {
  FBarRight = HungerBarWidth(hunger);
  FHunger = hunger > kMaxHunger ? kMaxHunger : hunger;
  if (hunger == 0) {
    // A starved ghost is gone as a discarded one is: the server is told.
    TellPlayer(GhostGbk("饥饿度已达零，小鬼死亡"));
    if (qel_MsgSender) qel_MsgSender->SendLittleGhostGone();
    CloseWindow();
  } else if (hunger <= kStarving) {
    TellPlayer(FName + GhostGbk("說_") + GhostGbk("我饿扁了，快给我东西吃"));
  }
}

void TB_DevilForm::SetSpecialSkill(uint8_t skill) {
  FSpecialSkill = skill;
  if (skill >= 1 && skill <= 3) FSkillLabel->SetCaption(GhostGbk(kSkillTexts[skill - 1]));
}

int32_t TB_DevilForm::NameLabelLeft(size_t bytes) {
  const int32_t room = 80 - 8 * static_cast<int32_t>(bytes > 1000 ? 1000 : bytes);
  // Halved toward minus infinity, so a long name sticks out on the left.
  return 350 + (room >= 0 ? room / 2 : -((1 - room) / 2));
}

void TB_DevilForm::SetName(const std::string& text) {
  FName = text.substr(0, kMaxNameBytes);
  FNameLabel->SetCaption(text);
  FNameLabel->SetLeft(NameLabelLeft(text.size()));
  FUnnamed = 0;
  if (FNamingPending) {
    // Said once per name asked for: a later name message is the server's
    // own news, not the answer to the player.
    FNamingPending = 0;
    TellPlayer(GhostGbk("设定小鬼名字成功"));
  }
}

void TB_DevilForm::AskName() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(GhostGbk(kNamePrompt), [](bool ok, const std::string& text) {
    if (Devil_Form1) Devil_Form1->OnNameEntered(ok, text);
  });
}

void TB_DevilForm::OnNameEntered(bool ok, const std::string& text) {
  FNamingPending = 0;
  if (!ok) {
    if (FUnnamed) CloseWindow();
    return;
  }
  bool valid = true;
  if (text.empty()) {
    TellPlayer(GhostGbk("请输入文字"));
    valid = false;
  } else if (text.size() > kMaxNameBytes) {
    TellPlayer(GhostGbk("文字长度超出限制"));
    valid = false;
  }
  if (!valid) {
    if (FUnnamed) CloseWindow();
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendLittleGhostText(FUnnamed ? 40 : 42, text);
  FNamingPending = 1;
}

void TB_DevilForm::DiscardClick() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, GhostGbk("确定要丢弃小鬼？"), [](bool ok, int32_t) {
    if (!ok || !Devil_Form1) return;
    if (qel_MsgSender) qel_MsgSender->SendLittleGhostGone();
    Devil_Form1->CloseWindow();
  });
}

void TB_DevilForm::FeedItem(int32_t index) {
  if (index < 0 || index >= FGrid->Count() || !qel_Role1) return;
  const TB_ItemEntry item = FGrid->GetItem(index);
  bool removed = qel_Role1->RemoveItem(item.ItemCode, item.Value, item.Grade, kPlainState);
  if (!removed)
    removed = qel_Role1->RemoveItem(item.ItemCode, item.Value, item.Grade, kOtherFeedState);
  if (!removed) return;
  if (qel_MsgSender) qel_MsgSender->SendLittleGhostFeed(item.ItemCode, item.Value, item.Grade);
  FGrid->DeleteItem(index);
  SyncScrollRange();
}

void TB_DevilForm::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  DrawUiPicRect(FBandPic, Left + 106, Top + 36, plat::Rect(0, 37, 175, 67), true);
  DrawUiPicRect(FBandPic, Left + 303, Top + 200, plat::Rect(0, 0, 172, 36), true);
  DrawUiPic(FFramePic, Left + 325, Top + 40, true);
  if (FBarRight > 0)
    DrawUiPicRect(FBarPic, Left + 110, Top + 40, plat::Rect(0, 0, FBarRight, 22), true);
  DrawUiPic(FGridPic, Left + 45, Top + 105, true);
}

void TB_DevilForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FGrid->Page = static_cast<uint8_t>(FScrollBar->Position + 1);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (qel_NowTime - FFrameTime > kFrameMs) {
    FFrameTime = qel_NowTime;
    FFrame = FFrame >= kLastFrame ? 0 : static_cast<uint8_t>(FFrame + 1);
  }
  if (FSprite != 0 && qel_MainRole && qel_BackSurface)
    qel_MainRole->DrawNpcOnSurface(kFigureX, kFigureY, this, FSprite, 1, 4, FFrame,
                                   *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0);
}

void FreeLittleGhostWindow() {
  if (Devil_Form1) Devil_Form1->CloseWindow();
}
