#include "features/pets/pet_shop_form.h"

#include <algorithm>
#include <functional>
#include <string>

#include "features/pets/pet_rules.h"
#include "features/pets/pet_texts.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/small_buttons.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

Tzuvy_PetStore* zuvy_PetStore1 = nullptr;
Tzuvy_PetStoreForm* zuvy_PetStoreForm1 = nullptr;
Tzuvy_PetListForm* zuvy_PetListForm1 = nullptr;

namespace {

constexpr uint16_t kShopHint = 0xA815, kShopBlue = 0x001F, kShopLabel = 0x0841;
constexpr int32_t kShopThumbMin = 155, kShopThumbMax = 255;
constexpr uint16_t kShopKinds[] = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                   52012, 52013, 52014, 52015, 52017, 52018, 52019};
constexpr int32_t kTicksPerDay = 96, kTicksPerMonth = 2880, kTicksPerYear = 34560;

void ShopText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk, int32_t width = 300) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, width, 12, gbk, *qel_BackSurface, true);
}

Tqel_Button* ShopButton(Tqel_GrBasic* parent, const char* pic, int32_t x, int32_t y, int32_t w,
                        int32_t h, std::function<void()> action) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(action);
  b->SetVisible(true);
  return b;
}

Tqel_FixedLabel* ShopLabel(Tqel_GrBasic* parent, int32_t x, int32_t y) {
  auto* l = new Tqel_FixedLabel(parent);
  l->SetBounds(x, y, 100, 16);
  l->SetFontColor(kShopLabel);
  l->SetBackColor(0);
  l->SetAlignment(2);
  l->SetVisible(true);
  return l;
}

// The selection number's kind digits: 1..4, then 6, 7, 11..15, 17..19.
uint8_t ShopKindNumber(int32_t selection) {
  if (selection <= 4) return static_cast<uint8_t>(selection);
  if (selection <= 6) return static_cast<uint8_t>(selection + 1);
  if (selection <= 11) return static_cast<uint8_t>(selection + 4);
  return static_cast<uint8_t>(selection + 5);
}

int32_t CurrentCalendar() {
  return static_cast<int32_t>(qel_GameClockCount);
}

const PetRecord* ListRecord(int32_t index) {
  if (!qel_Role1 || index < 1 || index > 5) return nullptr;
  return &qel_Role1->FPets[static_cast<size_t>(index)];
}

// A record of a pet in care (the active pet's record is not listed).
bool RecordHeld(const PetRecord* r) {
  return r && r->Kind != 0 && r->State == 1;
}

}  // namespace

void Tzuvy_PetStore::AddRow(uint16_t code, uint16_t value, int32_t price, uint8_t grade) {
  if (Rows.size() >= kMostRows) return;
  Rows.push_back(TRow{code, value, grade, price});
}

// ------------------------------------------------------------- the shop

Tzuvy_PetStoreForm::Tzuvy_PetStoreForm() {
  SetBounds(130, 60, 536, 425);
  Picture = UiPicIndex("pad017");
  ShopButton(this, "pad018", 249, 135, 17, 20, [this] {
    FScroll.Up();
    PlaceThumb();
  });
  ShopButton(this, "pad019", 249, 274, 17, 20, [this] {
    FScroll.Down();
    PlaceThumb();
  });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(245, kShopThumbMin, 10, 10);
  FThumb->Direction = 1;
  FThumb->SetMinPos(kShopThumbMin);
  FThumb->SetMaxPos(kShopThumbMax);
  FThumb->Picture = UiPicIndex("scr003");
  FThumb->OnMove = [this] { FScroll.DragTo(FThumb->Top, kShopThumbMin, kShopThumbMax); };
  FThumb->SetVisible(true);
  FBuyButton = ShopButton(this, "pad020", 136, 348, 74, 30, [this] { BuyClick(); });
  FClearButton = ShopButton(this, "pad021", 324, 348, 74, 30, [this] { ClearClick(); });
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(471, 44, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FCloseButton->SetVisible(true);
  FMoneyLabel = ShopLabel(this, 110, 91);
  FPriceLabel = ShopLabel(this, 355, 270);
  if (!zuvy_PetStore1) zuvy_PetStore1 = new Tzuvy_PetStore();
  ResetView();
  for (int32_t r = 0; r < kShownRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* s = new Tzuvy_PetItemImage(this, kPetSlotShopGoods, c, r);
      s->SetBounds(45 + 40 * c, 133 + 40 * r, 36, 36);
      s->SetVisible(true);
      FSlots[static_cast<size_t>(r * kColumns + c)] = s;
    }
  SetVisible(false);
}

Tzuvy_PetStoreForm::~Tzuvy_PetStoreForm() {
  if (zuvy_PetStoreForm1 == this) zuvy_PetStoreForm1 = nullptr;
}

void Tzuvy_PetStoreForm::ResetView() {
  FScroll = TPetGridScroll{};
  FScroll.Visible = kShownRows;
  FSelection = 0;
  FPrice = 0;
  FPortrait.Reset(qel_NowTime);
  FMoneyLabel->SetCaption(std::to_string(qel_Role1 ? qel_Role1->FMoney : 0));
  FPriceLabel->SetCaption(std::string());
}

void Tzuvy_PetStoreForm::FillList() {
  if (!zuvy_PetStore1) zuvy_PetStore1 = new Tzuvy_PetStore();
  zuvy_PetStore1->Clear();
  for (uint16_t kind : kShopKinds) {
    const bool known = GetItemIndex(kind) != 0;
    const ItemRecord* rec = known ? &GetItemRecord(kind) : nullptr;
    zuvy_PetStore1->AddRow(kind, 0, rec ? rec->Price : 0, rec ? rec->StandardGrade : 0);
  }
  FScroll.Visible = kShownRows;
  FScroll.SetCount(static_cast<int32_t>(zuvy_PetStore1->Rows.size()), kColumns);
  PlaceThumb();
}

void Tzuvy_PetStoreForm::Open() {
  ResetView();
  FillList();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

bool Tzuvy_PetStoreForm::PetSlotEntry(const Tzuvy_PetItemImage& slot, TPetSlotEntry& entry) const {
  const int32_t i = (FScroll.Top + slot.FRow) * kColumns + slot.FColumn;
  if (!zuvy_PetStore1 || i < 0 || i >= static_cast<int32_t>(zuvy_PetStore1->Rows.size()))
    return false;
  const Tzuvy_PetStore::TRow& row = zuvy_PetStore1->Rows[static_cast<size_t>(i)];
  entry = TPetSlotEntry{row.Code, row.Value, row.Grade, -1};
  return true;
}

void Tzuvy_PetStoreForm::PetSlotSelected(const Tzuvy_PetItemImage& slot) {
  SelectEntry((FScroll.Top + slot.FRow) * kColumns + slot.FColumn);
}

void Tzuvy_PetStoreForm::SelectEntry(int32_t index) {
  if (!zuvy_PetStore1 || index < 0 || index >= static_cast<int32_t>(zuvy_PetStore1->Rows.size()))
    return;
  const Tzuvy_PetStore::TRow& row = zuvy_PetStore1->Rows[static_cast<size_t>(index)];
  FPortrait.Figure = PetSpriteOfKind(row.Code);
  FPrice = row.Price;
  FPriceLabel->SetCaption(std::to_string(FPrice));
  FSelection = index + 1;
}

void Tzuvy_PetStoreForm::BuyClick() {
  // The server weighs the money and the pets already kept.
  if (FSelection >= 1 && FSelection <= static_cast<int32_t>(std::size(kShopKinds)) && qel_MsgSender)
    qel_MsgSender->SendPetStoreRequest(1, ShopKindNumber(FSelection));
  CloseWindow();
}

void Tzuvy_PetStoreForm::ClearClick() {
  FSelection = 0;
  FPortrait.Figure = 0;
  FPriceLabel->SetCaption(std::string());
}

void Tzuvy_PetStoreForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tzuvy_PetStoreForm::PlaceThumb() {
  if (FThumb) FThumb->Top = FScroll.ThumbAt(kShopThumbMin, kShopThumbMax, FThumb->Top);
}

void Tzuvy_PetStoreForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tzuvy_PetStoreForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShopText(Left + 170, Top + 33, kShopHint, PetGbk("欲购买Q宝请点选Q宝小图"));
  ShopText(Left + 73, Top + 91, kShopBlue, PetGbk("钱财"));
  ShopText(Left + 216, Top + 91, kShopBlue, PetGbk("两"));
  if (FSelection > 0) {
    ShopText(Left + 320, Top + 270, kShopBlue, PetGbk("价钱"));
    ShopText(Left + 464, Top + 270, kShopBlue, PetGbk("两"));
  }
  FPortrait.Draw(Left, Top, TPetPortraitPlace::Shop, 0, 0, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- boarded pets

int32_t PetBoardedDays(int32_t boardedAt, int32_t now) {
  const auto split = [](int32_t t, int32_t& y, int32_t& m, int32_t& d) {
    y = t / kTicksPerYear;
    m = t % kTicksPerYear / kTicksPerMonth + 1;
    d = t % kTicksPerMonth / kTicksPerDay + 1;
  };
  int32_t y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  split(boardedAt, y1, m1, d1);
  split(now, y2, m2, d2);
  if (d2 < d1) {
    d2 += 30;
    --m2;
  }
  if (m2 < m1) {
    m2 += 12;
    --y2;
  }
  if (y2 < y1) return -1;
  return (y2 - y1) * 360 + (m2 - m1) * 30 + (d2 - d1);
}

int32_t Tzuvy_PetListForm::ClaimFee(int32_t boardedAt) {
  const int32_t days = PetBoardedDays(boardedAt, CurrentCalendar());
  return days < 0 ? -1 : days * 10;
}

int32_t Tzuvy_PetListForm::TamenessBonus(int32_t boardedAt) {
  return std::min(PetBoardedDays(boardedAt, CurrentCalendar()), 50);
}

int32_t Tzuvy_PetListForm::MoodBonus(int32_t boardedAt) {
  return std::min(PetBoardedDays(boardedAt, CurrentCalendar()), 65);
}

int32_t Tzuvy_PetListForm::ShownTameness(int32_t tameness, int32_t boardedAt) {
  if (tameness > 49) return tameness;
  // A date after today brings no bonus rather than a loss.
  return std::min(tameness + std::max(TamenessBonus(boardedAt), 0), 50);
}

uint8_t Tzuvy_PetListForm::ShownMood(int32_t moodValue, int32_t boardedAt) {
  const int32_t m =
      moodValue > 64 ? moodValue : std::min(moodValue + std::max(MoodBonus(boardedAt), 0), 65);
  return MoodStateOfValue(static_cast<uint8_t>(m));
}

Tzuvy_PetListForm::Tzuvy_PetListForm() {
  SetBounds(100, 60, 599, 422);
  Picture = UiPicIndex("alf001");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(552, 30, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FCloseButton->SetVisible(true);
  FClaimButton = ShopButton(this, "saf001", 165, 350, 56, 30, [this] { ClaimClick(); });
  FCancelButton = ShopButton(this, "saf002", 365, 350, 56, 30, [this] { CloseWindow(); });
  FPreviousButton = ShopButton(this, "map011", 30, 310, 25, 25, [this] { PreviousClick(); });
  FNextButton = ShopButton(this, "map012", 545, 310, 25, 25, [this] { NextClick(); });
  SetVisible(false);
}

Tzuvy_PetListForm::~Tzuvy_PetListForm() {
  if (zuvy_PetListForm1 == this) zuvy_PetListForm1 = nullptr;
}

void Tzuvy_PetListForm::ShowRecord() {
  const PetRecord* r = ListRecord(FIndex);
  FPortrait.Reset(qel_NowTime);
  if (RecordHeld(r)) FPortrait.Figure = PetSpriteOfKind(r->Kind);
}

void Tzuvy_PetListForm::Open() {
  FIndex = 1;
  FCount = 0;
  for (int32_t k = 1; k <= 5; ++k) FCount += RecordHeld(ListRecord(k)) ? 1 : 0;
  ShowRecord();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tzuvy_PetListForm::PreviousClick() {
  if (FIndex <= 1) return;
  --FIndex;
  ShowRecord();
}

void Tzuvy_PetListForm::NextClick() {
  if (FIndex >= FCount) return;
  ++FIndex;
  ShowRecord();
}

void Tzuvy_PetListForm::ClaimClick() {
  const PetRecord* r = ListRecord(FIndex);
  const int32_t fee = r ? ClaimFee(r->BoardedAt) : -1;
  const int64_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (fee < 0 || money >= fee) {
    if (qel_MsgSender) qel_MsgSender->SendCode151Sub11(static_cast<uint8_t>(FIndex));
  } else {
    PostNotice(PetGbk("银两不足,无法领取Q宝"), 0);
  }
  CloseWindow();
}

void Tzuvy_PetListForm::CloseWindow() {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tzuvy_PetListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tzuvy_PetListForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const PetRecord* r = ListRecord(FIndex);
  if (RecordHeld(r)) {
    const int32_t x = Left, y = Top;
    const std::string name = r->Name.Text();
    if (qel_Chinese && qel_BackSurface && !name.empty())
      qel_Chinese->DrawLargeText(x + 290 + (168 - 14 * static_cast<int32_t>(name.size())) / 2,
                                 y + 275, 1, 0x07FF, 0, 400, 24, name, *qel_BackSurface, true);
    ShopText(x + 206, y + 44, 0xFD55, PetGbk("请选择你要领取的Q宝"));
    ShopText(x + 488, y + 90, 0x07E0, std::to_string(FIndex) + "/" + std::to_string(FCount));
    const uint8_t mood = ShownMood(r->MoodValue, r->BoardedAt);
    const TPetRowText moodRow = PetMoodRow(mood);
    const TPetRowText health = PetHealthRow(r->Sickness);
    struct Row {
      int32_t y;
      const char* label;
      std::string value;
      uint16_t colour;
      int32_t x;
    };
    const Row rows[] = {
        {95, "驯服度", std::to_string(ShownTameness(r->Tameness, r->BoardedAt)), kPetWhite, 140},
        {115, "成长值", std::to_string(r->Growth), kPetWhite, 140},
        {135, "饱食度", std::to_string(r->Satiety), kPetWhite, 140},
        {155, "疲劳值", std::to_string(r->Fatigue), kPetWhite, 140},
        {175, "学习力", std::to_string(r->Learning), kPetWhite, 140},
        {195, "力量", std::to_string(r->Strength), kPetWhite, 140},
        {215, "体能", std::to_string(r->Stamina), kPetWhite, 140},
        {235, "速度", std::to_string(r->Speed), kPetWhite, 140},
        {255, "情绪", PetGbk(moodRow.Text ? moodRow.Text : "正常"), moodRow.Colour, 140},
        {275, "状态", PetGbk(health.Text), health.Colour, 140},
        {295, "成长点数", std::to_string(r->GrowthPoints), kPetWhite, 160},
    };
    for (const Row& row : rows) {
      ShopText(x + 80, y + row.y, kPetYellow, PetGbk(row.label));
      ShopText(x + row.x, y + row.y, row.colour, row.value);
    }
    const int32_t bm = r->BoardedAt % kTicksPerYear / kTicksPerMonth + 1;
    const int32_t bd = r->BoardedAt % kTicksPerMonth / kTicksPerDay + 1;
    const auto two = [](int32_t v) { return (v < 10 ? " " : "") + std::to_string(v); };
    ShopText(x + 280, y + 95, kPetYellow, PetGbk("寄养时间"));
    ShopText(x + 360, y + 95, kPetWhite, two(bm) + PetGbk("月") + two(bd) + PetGbk("日"));
    ShopText(x + 280, y + 115, kPetYellow, PetGbk("领取金额"));
    ShopText(x + 360, y + 115, kPetWhite, std::to_string(ClaimFee(r->BoardedAt)));
    FPortrait.Draw(Left, Top, TPetPortraitPlace::BoardedList, r->Sickness, r->Mood, this);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenPetStoreForm() {
  if (!zuvy_PetStoreForm1) {
    zuvy_PetStoreForm1 = new Tzuvy_PetStoreForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(zuvy_PetStoreForm1);
  }
  zuvy_PetStoreForm1->Open();
}

void OpenPetListForm() {
  if (!zuvy_PetListForm1) {
    zuvy_PetListForm1 = new Tzuvy_PetListForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(zuvy_PetListForm1);
  }
  zuvy_PetListForm1->Open();
}

void FreePetShopForms() {
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(zuvy_PetStoreForm1),
                       static_cast<Tqel_Form*>(zuvy_PetListForm1)}) {
    if (!w) continue;
    FreeWindowNow(w, TCloseModal::Always);
  }
  zuvy_PetStoreForm1 = nullptr;
  zuvy_PetListForm1 = nullptr;
}
