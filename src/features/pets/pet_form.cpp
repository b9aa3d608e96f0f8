#include "features/pets/pet_form.h"

#include <string>

#include "features/pets/pet_bank_form.h"
#include "features/pets/pet_point_form.h"
#include "features/pets/pet_rules.h"
#include "features/pets/pet_skill_form.h"
#include "features/pets/pet_texts.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tzuvy_PetForm* zuvy_PetForm1 = nullptr;

namespace {

constexpr uint16_t kHintColour = 0xA815, kNameColour = 0x07FF;
constexpr int32_t kFoodThumbMin = 250, kFoodThumbMax = 308;
constexpr int32_t kPageThumbMin = 293, kPageThumbMax = 448;
constexpr uint8_t kFoodBag = 3;

void PetText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 12, gbk, *qel_BackSurface, true);
}

Tzuvy_Pet* OwnPetObject() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

bool PetIsSick(const TPetValues& v) {
  return v.Sickness == 1;
}

}  // namespace

Tzuvy_PetForm::Tzuvy_PetForm() {
  SetBounds(135, 58, 535, 421);
  Picture = UiPicIndex("pad001");
  struct ButtonSpec {
    const char* picture;
    int32_t x, y;
    bool scriptVariant;
    int32_t simplifiedY;
  };
  const bool simplified = IsSimplifiedChinese(false);
  const ButtonSpec specs[8] = {{"pad006", 72, 364, true, 364},  {"pad007", 138, 364, true, 364},
                               {"pad008", 205, 364, true, 364}, {"pad022", 280, 364, true, 364},
                               {"pad010", 351, 364, true, 362}, {"pad011", 419, 364, true, 362},
                               {"pet002", 172, 390, true, 390}, {"pet003", 314, 390, true, 390}};
  void (Tzuvy_PetForm::*actions[8])() = {
      &Tzuvy_PetForm::ScoldClick,   &Tzuvy_PetForm::PunishClick, &Tzuvy_PetForm::AbandonClick,
      &Tzuvy_PetForm::RenameClick,  &Tzuvy_PetForm::SkillsClick, &Tzuvy_PetForm::GrowthPointsClick,
      &Tzuvy_PetForm::PetBankClick, &Tzuvy_PetForm::PlayClick};
  for (size_t i = 0; i < FButtons.size(); ++i) {
    auto* b = new Tqel_Button(this);
    const std::string name = specs[i].picture;
    b->SetBounds(specs[i].x, simplified ? specs[i].simplifiedY : specs[i].y, 48, 20);
    b->Picture = ScriptPicIndex(name, name + "s");
    b->SetVisible(true);
    const auto action = actions[i];
    b->OnPress = [this, action] { (this->*action)(); };
    FButtons[i] = b;
  }
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(463, 36, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseWindow(); };

  struct ArrowSpec {
    const char* picture;
    int32_t x, y, w, h;
    void (Tzuvy_PetForm::*action)();
  };
  const ArrowSpec arrows[4] = {{"pad002", 222, 226, 16, 20, &Tzuvy_PetForm::FoodUpClick},
                               {"pad003", 222, 323, 16, 20, &Tzuvy_PetForm::FoodDownClick},
                               {"pad004", 269, 322, 21, 18, &Tzuvy_PetForm::PageLeftClick},
                               {"pad005", 465, 322, 21, 18, &Tzuvy_PetForm::PageRightClick}};
  for (const ArrowSpec& a : arrows) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(a.x, a.y, a.w, a.h);
    b->Picture = UiPicIndex(a.picture);
    b->SetVisible(true);
    const auto action = a.action;
    b->OnPress = [this, action] { (this->*action)(); };
  }
  FFoodThumb = new Tqel_ScrollButton(this);
  FFoodThumb->SetBounds(218, kFoodThumbMin, 10, 10);
  FFoodThumb->Direction = 1;
  FFoodThumb->SetMinPos(kFoodThumbMin);
  FFoodThumb->SetMaxPos(kFoodThumbMax);
  FFoodThumb->Picture = UiPicIndex("scr003");
  FFoodThumb->OnMove = [this] {
    FFoodScroll.DragTo(FFoodThumb->Top, kFoodThumbMin, kFoodThumbMax);
  };
  FFoodThumb->SetVisible(true);
  FPageThumb = new Tqel_ScrollButton(this);
  FPageThumb->SetBounds(kPageThumbMin, 320, 10, 10);
  FPageThumb->Direction = 0;
  FPageThumb->SetMinPos(kPageThumbMin);
  FPageThumb->SetMaxPos(kPageThumbMax);
  FPageThumb->Picture = UiPicIndex("scr003");
  FPageThumb->OnMove = [this] {
    const int32_t page =
        (FPageThumb->Left - kPageThumbMin) * (FPageCount - 1) / (kPageThumbMax - kPageThumbMin) + 1;
    FPage = static_cast<uint8_t>(page < 1 ? 1 : page);
  };
  FPageThumb->SetVisible(true);

  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < kFoodColumns; ++c) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotFood, c, r);
      s->SetBounds(58 + 40 * c, 225 + 40 * r, 36, 36);
      s->SetVisible(true);
      FSlots[static_cast<size_t>(r * kFoodColumns + c)] = s;
    }
  FPortrait.Reset(qel_NowTime);
  FFoodScroll = TPetGridScroll{};
  FFoodScroll.Visible = 3;
  SetVisible(false);
}

Tzuvy_PetForm::~Tzuvy_PetForm() {
  if (zuvy_PetForm1 == this) zuvy_PetForm1 = nullptr;
}

// --- values and food

void Tzuvy_PetForm::ReadPetValues() {
  // Without a pet beside the player the last copy stays on show.
  const Tzuvy_Pet* pet = OwnPetObject();
  if (!pet || !qel_Role1) return;
  const Tqel_Role& r = *qel_Role1;
  FPortrait.Figure = pet->FSprite;
  FValues.Name = r.GetPetName();
  FValues.Kind = r.GetPetKind();
  FValues.Learning = r.GetPetLearning();
  FValues.Stamina = r.GetPetStamina();
  FValues.Strength = r.GetPetStrength();
  FValues.Speed = r.GetPetSpeed();
  FValues.Tameness = r.GetPetTameness();
  FValues.Growth = r.GetPetGrowth();
  FValues.Satiety = r.GetPetSatiety();
  FValues.Fatigue = r.GetPetFatigue();
  FValues.MoodValue = r.GetPetMoodValue();
  FValues.Mood = r.GetPetMood();
  FValues.Sickness = r.GetPetSickness();
  FValues.GrowthPoints = r.GetPetGrowthPoints();
  for (int n = 1; n <= 7; ++n) FValues.Skills[static_cast<size_t>(n)] = r.GetPetSkillValue(n);
}

void Tzuvy_PetForm::RefreshFoodList() {
  FFood = {};
  FFoodCount = 0;
  if (qel_Role1) {
    const BagEntry* bag = qel_Role1->Bag(kFoodBag);
    // The whole used length: an item taken out leaves a hole, and food
    // behind it must still be offered. Food past the list's room is not
    // offered: the list keeps what fits.
    const int32_t length = qel_Role1->FBagLength[kFoodBag];
    for (int32_t i = 0; i < length && i < kBagSize && FFoodCount < kFoodRoom; ++i) {
      const BagEntry& b = bag[i];
      if (!IsPetFood(b.ItemCode)) continue;
      FFood[static_cast<size_t>(FFoodCount++)] =
          TPetFoodEntry{b.ItemCode, b.Value, b.Grade, b.Price};
    }
  }
  FFoodScroll.Visible = 3;
  FFoodScroll.SetCount(FFoodCount, kFoodColumns);
  PlaceFoodThumb();
}

bool Tzuvy_PetForm::PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const {
  const int32_t i = (FFoodScroll.Top + slot.FRow) * kFoodColumns + slot.FColumn;
  if (i < 0 || i >= FFoodCount) return false;
  const TPetFoodEntry& f = FFood[static_cast<size_t>(i)];
  entry = TPetSlotEntry{f.Code, f.Value, f.Grade, f.Extra};
  return true;
}

bool Tzuvy_PetForm::PetSlotRightPressed(const Tzuvy_PetItemImage& slot) {
  Feed((FFoodScroll.Top + slot.FRow) * kFoodColumns + slot.FColumn);
  return true;
}

void Tzuvy_PetForm::Feed(int32_t foodIndex) {
  if (foodIndex < 0 || foodIndex >= FFoodCount) return;
  const uint16_t food = FFood[static_cast<size_t>(foodIndex)].Code;
  const int32_t kind = qel_Role1 ? qel_Role1->GetPetKind() : 0;
  // The entry stays listed until the server takes the item away.
  switch (PetFeedingFor(food, kind)) {
    case TPetFeeding::NotFood:
      return;
    case TPetFeeding::WrongKind:
      PostNotice(PetGbk("你喂错饲料啦...."), 0);
      return;
    case TPetFeeding::Food:
      if (qel_MsgSender) qel_MsgSender->SendCode151Sub13(food);
      return;
    case TPetFeeding::Tonic:
      if (qel_MsgSender) qel_MsgSender->SendCode151Sub14();
      return;
    case TPetFeeding::Medicine:
      if (qel_MsgSender) qel_MsgSender->SendCode151Sub15(food);
      return;
  }
}

// --- opening and closing

void Tzuvy_PetForm::Open() {
  ReadPetValues();
  RefreshFoodList();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  if (qel_Role1 && qel_Role1->GetPetMoodValue() < 50)
    PostNotice(PetGbk("Q宝心情不好，无法用心帮你做事"), 0);
}

void Tzuvy_PetForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tzuvy_PetForm::Discard() {
  if (zuvy_PetForm1 == this) zuvy_PetForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

// --- care actions

void Tzuvy_PetForm::ScoldClick() {
  if (PetIsSick(FValues)) return PostNotice(PetGbk("生病的Q宝,对你的责骂毫无反应"), 0);
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub17();
}

void Tzuvy_PetForm::PunishClick() {
  if (PetIsSick(FValues)) return PostNotice(PetGbk("生病的Q宝,对你的处罚毫无反应"), 0);
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub16();
}

void Tzuvy_PetForm::AbandonClick() {
  const bool holds = qel_Role1 && (qel_Role1->GetPetMoney() != 0 || qel_Role1->PetStoreHasItems());
  if (holds) return PostNotice(PetGbk("目前Q宝还有金钱或物品,无法抛弃"), 0);
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, PetGbk("确定要抛弃") + FValues.Name, [](bool yes, int32_t) {
    if (!yes) return;
    if (qel_MsgSender && qel_Role1) qel_MsgSender->SendCode151Sub12(qel_Role1->FPetIndex);
    if (zuvy_PetForm1) zuvy_PetForm1->CloseWindow();
  });
}

void Tzuvy_PetForm::RenameClick() {
  AskName("请输入新的名字");
}

void Tzuvy_PetForm::AskName(const char* prompt) {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(PetGbk(prompt), [](bool ok, const std::string& text) {
    if (ok && zuvy_PetForm1) zuvy_PetForm1->NameAnswered(text);
  });
}

void Tzuvy_PetForm::NameAnswered(const std::string& name) {
  if (qel_StageValueService && qel_StageValueService->HasForbiddenWord(name))
    return SharedMessageForm().ShowText(PetGbk("请输入正确名称"));
  if (name.empty()) return AskName("名字不可为空白!请输入新的名字");
  if (name.size() <= static_cast<size_t>(kNameBytes)) {
    if (qel_MsgSender) qel_MsgSender->SendPetRename(name);
    return;
  }
  AskName("名称最长五个中文字(十个英文字)!请输入新的名字");
}

void Tzuvy_PetForm::SkillsClick() {
  bool any = false;
  for (int n = 1; n <= 7; ++n) any = any || FValues.Skills[static_cast<size_t>(n)] > 0;
  if (!any) return SharedMessageForm().ShowText(FValues.Name + PetGbk("未学会任何技能"));
  Discard();
  OpenPetSkillForm();
}

void Tzuvy_PetForm::GrowthPointsClick() {
  if (!FPointForm) FPointForm = &EnsurePetPointForm();
  FPointForm->Open();
}

void Tzuvy_PetForm::PetBankClick() {
  // The bank holds what the pet beside the player carries: without that pet,
  // or with a bank already open, the status window stays as it is.
  // The status window steps aside before the bank takes the modal place.
  if (dosk_PetBankForm1 || !OwnPetObject()) return;
  Discard();
  OpenPetBankForm();
}

void Tzuvy_PetForm::PlayClick() {
  if (qel_SceneCtrl) qel_SceneCtrl->FPetJobStart = qel_NowTime;
  if (Tzuvy_Pet* pet = OwnPetObject()) {
    // The pet object reports its return by itself.
    pet->FOuting = true;
    pet->FJobElapsed = 0;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub35();
  Discard();
}

// --- scrolling

void Tzuvy_PetForm::FoodUpClick() {
  FFoodScroll.Up();
  PlaceFoodThumb();
}

void Tzuvy_PetForm::FoodDownClick() {
  FFoodScroll.Down();
  PlaceFoodThumb();
}

void Tzuvy_PetForm::PlaceFoodThumb() {
  if (FFoodThumb)
    FFoodThumb->Top = FFoodScroll.ThumbAt(kFoodThumbMin, kFoodThumbMax, FFoodThumb->Top);
}

void Tzuvy_PetForm::PageLeftClick() {
  if (FPage > 1) --FPage;
  if (FPage == 0) FPage = 1;
  PlacePageThumb();
}

void Tzuvy_PetForm::PageRightClick() {
  if (FPage < FPageCount) ++FPage;
  PlacePageThumb();
}

void Tzuvy_PetForm::PlacePageThumb() {
  if (!FPageThumb) return;
  FPageThumb->Left = FPageCount <= 1 ? kPageThumbMin
                                     : kPageThumbMin + (kPageThumbMax - kPageThumbMin) *
                                                           (FPage - 1) / (FPageCount - 1);
}

// --- drawing

void Tzuvy_PetForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tzuvy_PetForm::DrawValues() {
  ReadPetValues();
  const int32_t x = Left, y = Top;
  const TPetValues& v = FValues;
  if (qel_Chinese && qel_BackSurface && !v.Name.empty())
    qel_Chinese->DrawLargeText(x + 146 - 7 * static_cast<int32_t>(v.Name.size()), y + 189, 1,
                               kNameColour, 0, 400, 24, v.Name, *qel_BackSurface, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x + 124, y + 22, 0, kHintColour, 0, 420, 12,
                          PetGbk("欲喂食Q宝请在饲料图形上按下滑鼠右键"), *qel_BackSurface, true);
  if (FPage != 1) return;
  struct Row {
    int32_t y;
    const char* label;
    std::string value;
    uint16_t colour;
  };
  const TPetRowText mood = PetMoodRow(v.Mood);
  const TPetRowText health = PetHealthRow(v.Sickness);
  const Row rows[] = {
      {65, "驯服度", std::to_string(v.Tameness), PetTamenessColour(v.Tameness)},
      {85, "成长值", std::to_string(v.Growth), kPetWhite},
      {105, "饱食度", std::to_string(v.Satiety), PetSatietyColour(v.Satiety)},
      {125, "疲劳值", std::to_string(v.Fatigue), PetFatigueColour(v.Fatigue)},
      {145, "学习力", std::to_string(v.Learning), kPetWhite},
      {165, "力量", std::to_string(v.Strength), kPetWhite},
      {185, "体能", std::to_string(v.Stamina), kPetWhite},
      {205, "速度", std::to_string(v.Speed), kPetWhite},
      {225, "情绪", mood.Text ? PetGbk(mood.Text) : std::string(), mood.Colour},
      {245, "状态", PetGbk(health.Text), health.Colour},
  };
  for (const Row& r : rows) {
    PetText(x + 280, y + r.y, kPetYellow, PetGbk(r.label));
    PetText(x + 340, y + r.y, r.colour, r.value);
  }
  PetText(x + 280, y + 265, kPetYellow, PetGbk("成长点数"));
  PetText(x + 360, y + 265, kPetWhite, std::to_string(v.GrowthPoints));
}

void Tzuvy_PetForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FPortrait.Draw(Left, Top, TPetPortraitPlace::Status, FValues.Sickness, FValues.Mood, this);
  DrawValues();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPetFormCommand() {
  if (!zuvy_PetForm1) {
    zuvy_PetForm1 = new Tzuvy_PetForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(zuvy_PetForm1);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode151Sub25();
  zuvy_PetForm1->Open();
}

void FreePetForm() {
  Tzuvy_PetForm* w = zuvy_PetForm1;
  if (!w) return;
  FreeWindowNow(w);
  zuvy_PetForm1 = nullptr;
}
