#include "features/pets/pet_errand_form.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "features/pets/pet_bag.h"
#include "features/pets/pet_rules.h"
#include "features/pets/pet_texts.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

Tdosk_PetLifeSkillForm* dosk_PetLifeSkillForm1 = nullptr;

namespace {

constexpr uint16_t kErrandBlue = 0x001F, kErrandPink = 0xF81F, kErrandRed = 0xF800,
                   kErrandGreen = 0x07E0;
constexpr int32_t kErrandBarHeight = 237;
constexpr size_t kFriendNameBytes = 16;

struct TErrandPage {
  const char* Title;
  // The pet's life-skill value that shows the skill is learnt (2..7).
  int SkillValue;
  uint8_t Kind;
  const char* Notice;
};
constexpr TErrandPage kErrandPages[Tdosk_PetLifeSkillForm::kPages] = {
    {"去城内购买物品", 3, 2, "Q宝帮忙购买物品中...."},
    {"去城内贩卖物品", 2, 1, "Q宝帮忙贩卖物品中...."},
    {"去钱庄寄放物品", 4, 3, "Q宝帮忙寄放物品中....."},
    {"去钱庄修复物品", 5, 4, "Q宝帮忙修复物品中...."},
    {"送东西给朋友", 6, 5, "Q宝帮忙送东西中...."},
    {"找寻朋友", 7, 6, "Q宝帮忙寻人中...."},
};

Tzuvy_Pet* ErrandOwnPet() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

// The window stands at (130, 10); its texts are placed by screen points
// that assume so.
void ErrandText(const Tqel_GrBasic& w, int32_t x, int32_t y, uint16_t colour,
                const std::string& gbk, int32_t width = 300) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(w.Left - 130 + x, w.Top - 10 + y, 0, colour, 0, width, 16, gbk,
                          *qel_BackSurface, true);
}

void ErrandRefusal(const char* utf8) {
  PostNotice(PetGbk(utf8), 2);
}

const std::vector<std::string>& ErrandFriends() {
  static const std::vector<std::string> none;
  return qel_GameSet ? qel_GameSet->FFriendNames : none;
}

bool Inside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

template <size_t Rows>
bool FirstEmpty(std::array<std::array<TPetErrandEntry, 3>, Rows>& list, int32_t& row,
                int32_t& column, int32_t rows = static_cast<int32_t>(Rows)) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < 3; ++c)
      if (list[static_cast<size_t>(r)][static_cast<size_t>(c)].Code == 0) {
        row = r;
        column = c;
        return true;
      }
  return false;
}

template <size_t Rows>
bool PutFirstEmpty(std::array<std::array<TPetErrandEntry, 3>, Rows>& list,
                   const TPetErrandEntry& e) {
  int32_t r = 0, c = 0;
  if (!FirstEmpty(list, r, c)) return false;
  list[static_cast<size_t>(r)][static_cast<size_t>(c)] = e;
  return true;
}

int32_t EntryWeight(const TPetErrandEntry& e) {
  return PetItemWeight(e.Code);
}

}  // namespace

int32_t PetErrandMarkOfPage(int32_t page) {
  // The marks run sell, buy, deposit, ...: the first two pages swap.
  if (page == Tdosk_PetLifeSkillForm::kBuy) return 1;
  if (page == Tdosk_PetLifeSkillForm::kSell) return 0;
  return page;
}

// ------------------------------------------------------------- friend list

Tquov_SearchFriPop::Tquov_SearchFriPop(Tdosk_PetLifeSkillForm* owner) : FOwner(owner) {
  SetBounds(90, 50, 140, 199);
  Picture = UiPicIndex("quov001");
  BuildScrollControls();
  ClickTag = -1;
  SetEnabled(true);
  SetVisible(false);
}

void Tquov_SearchFriPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, true);
  const std::vector<std::string>& friends = ErrandFriends();
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int64_t n = static_cast<int64_t>(r) + TopIndex;
    if (n < 0 || n >= static_cast<int64_t>(friends.size())) break;
    const int32_t y = Top + 22 + 20 * r;
    const bool over = Inside(handler.MouseX, handler.MouseY, Left + 4, y, Left + 132, y + 16);
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(Left + 5, y, 0, over ? kErrandGreen : kErrandBlue,
                            over ? kErrandRed : 0, 128, 15, friends[static_cast<size_t>(n)],
                            *qel_BackSurface, !over);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_SearchFriPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x < Left + 4 || x >= Left + 132) return;
  for (int32_t r = 0; r < ShownRows; ++r) {
    const int32_t top = Top + 22 + 20 * r;
    if (y < top || y >= top + 16) continue;
    if (FOwner) FOwner->SetFriendName(r + TopIndex);
    return;
  }
}

// ------------------------------------------------------------- the window

Tdosk_PetLifeSkillForm::Tdosk_PetLifeSkillForm() {
  SetBounds(130, 10, 469, 465);
  Picture = UiPicIndex("pad027");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(430, 36, 16, 20);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { Cancel(); };
  FCloseButton->SetVisible(true);
  const auto button = [this](const char* pic, int32_t x, int32_t y, int32_t w, int32_t h,
                             std::function<void()> action) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, h);
    b->Picture = UiPicIndex(pic);
    b->OnPress = std::move(action);
    b->SetVisible(true);
    return b;
  };
  FSendButton = button("pad020", 110, 396, 77, 34, [this] { Send(); });
  FCancelButton = button("pad021", 312, 396, 77, 34, [this] {
    FreePop();
    Cancel();
  });
  button("arr201", 226, 150, 35, 20, [this] { ChangePage(-1); });
  button("arr202", 226, 176, 35, 20, [this] { ChangePage(1); });
  FFriendButton = button("ivt005", 411, 67, 17, 20, [this] { ShowFriends(); });

  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(280, 61, 140, 32);
  FEditor->SetMaxLength(static_cast<int32_t>(kFriendNameBytes));
  FEditor->SetFontColor(0xFFE0);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { Send(); };

  const auto bar = [this](int32_t x) {
    auto* b = new Tqel_ScrollBar(this);
    SetUpListScrollBar(*b, x, 101, UiPicIndex("scr001"), UiPicIndex("scr002"),
                       UiPicIndex("seaf04"));
    b->SetBounds(x, 101, 26, kErrandBarHeight);
    b->TrackLength = kErrandBarHeight - 2 * Tqel_ScrollBar::kTrackTop;
    b->SetEnabled(true);
    b->SetVisible(true);
    return b;
  };
  FBar = bar(195);
  FChosenBar = bar(400);
  FBar->OnChange = [this] { FTop = FBar->Position; };
  FChosenBar->OnChange = [this] { FChosenTop = FChosenBar->Position; };

  for (int32_t r = 0; r < kShownRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      const size_t k = static_cast<size_t>(r * kColumns + c);
      auto* first = new Tzuvy_PetItemImage(this, kPetSlotErrandFirst, c, r, 0);
      first->SetBounds(40 * c + 68, 40 * r + 106, 36, 36);
      auto* second = new Tzuvy_PetItemImage(this, kPetSlotErrandSecond, c, r, 1);
      second->SetBounds(40 * c + 276, 40 * r + 106, 36, 36);
      for (Tzuvy_PetItemImage* s : {first, second}) {
        s->OnDrop = [this](Tqel_Image* img, Tqel_HoverTarget*) {
          Drop(*static_cast<Tzuvy_PetItemImage*>(img));
        };
        s->SetVisible(true);
      }
      FFirstSlots[k] = first;
      FSecondSlots[k] = second;
    }
  SetVisible(false);
}

Tdosk_PetLifeSkillForm::~Tdosk_PetLifeSkillForm() {
  FreePop();
  if (dosk_PetLifeSkillForm1 == this) dosk_PetLifeSkillForm1 = nullptr;
}

bool Tdosk_PetLifeSkillForm::PetSlotEntry(const Tzuvy_PetItemImage& slot,
                                          TPetSlotEntry& entry) const {
  const TPetErrandEntry* e = nullptr;
  const size_t c = static_cast<size_t>(slot.FColumn);
  if (slot.FGridTag == 0) {
    const int32_t row = FTop + slot.FRow;
    if (FPage == kBuy && row >= 0 && row < kGoodsRows)
      e = &FGoods[static_cast<size_t>(row)][c];
    else if (FPage != kBuy && FPage != kFind && row >= 0 && row < kRows)
      e = &FPetItems[static_cast<size_t>(row)][c];
  } else {
    const int32_t row = FChosenTop + slot.FRow;
    if (row >= 0 && row < kRows) e = &FChosen[static_cast<size_t>(row)][c];
  }
  if (!e || e->Code == 0) return false;
  entry = TPetSlotEntry{e->Code, e->Value, e->Grade, -1};
  return true;
}

// --- opening, pages and closing

void Tdosk_PetLifeSkillForm::ClearLists() {
  FGoods = {};
  FPetItems = {};
  FChosen = {};
  FPetItemCount = FChosenCount = 0;
  FLoad = FPetMoney = FMoney = 0;
  FTop = FChosenTop = 0;
  if (FBar) FBar->SetRange(0, 1, 0);
  if (FChosenBar) FChosenBar->SetRange(0, kRows - kShownRows, 0);
}

void Tdosk_PetLifeSkillForm::Open() {
  ClearLists();
  for (int32_t p = 0; p < kPages; ++p)
    FLearnt[static_cast<size_t>(p)] =
        qel_Role1 && qel_Role1->GetPetSkillValue(kErrandPages[p].SkillValue) > 0;
  FPage = kBuy;
  if (const Tzuvy_Pet* pet = ErrandOwnPet()) {
    // The first marked page in page order wins.
    for (int32_t p = 0; p < kPages; ++p)
      if (pet->FJob[static_cast<size_t>(PetErrandMarkOfPage(p))]) {
        FPage = p;
        break;
      }
  }
  FillPage();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  if (FEditor->Visible && qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
}

void Tdosk_PetLifeSkillForm::ChangePage(int32_t step) {
  FPage = (FPage + step + kPages) % kPages;
  ClearLists();
  FEditor->Clear();
  FillPage();
}

void Tdosk_PetLifeSkillForm::ShowEditor(bool on) {
  FEditor->SetVisible(on);
  FEditor->SetEnabled(on);
  if (on && qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
}

void Tdosk_PetLifeSkillForm::FillPage() {
  FFriendButton->SetEnabled(false);
  FFriendButton->SetVisible(false);
  ShowEditor(false);
  FBar->SetRange(0, FPage == kBuy ? kGoodsRows - kShownRows : FPage == kFind ? 1 : kRows - kShownRows,
                 0);
  if (!FLearnt[static_cast<size_t>(FPage)]) return;
  switch (FPage) {
    case kBuy: {
      // The goods in the item table's order; the last row takes one.
      for (int32_t i = 1; i <= static_cast<int32_t>(qel_ItemCount); ++i) {
        const ItemRecord& rec = qel_ItemTable[static_cast<size_t>(i)];
        if (rec.Code == 0 || !IsPetErrandGoods(rec.Code)) continue;
        if (rec.DropClass != 1 && rec.DropClass != 2) continue;
        int32_t r = 0, c = 0;
        if (!FirstEmpty(FGoods, r, c) || (r == kGoodsRows - 1 && c > 0)) break;
        FGoods[static_cast<size_t>(r)][static_cast<size_t>(c)] =
            TPetErrandEntry{rec.Code, 0, rec.StandardGrade, rec.Price, rec.Name.Text()};
      }
      LoadPetItems();
      FMoney = 0;
      break;
    }
    case kSell:
      LoadPetItems();
      break;
    case kDeposit:
    case kRepair:
      LoadPetItems();
      PostNotice(PetGbk("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复"), 2);
      break;
    case kDeliver:
      LoadPetItems();
      ShowEditor(true);
      FFriendButton->SetEnabled(true);
      FFriendButton->SetVisible(true);
      break;
    default:
      ShowEditor(true);
      FFriendButton->SetEnabled(true);
      FFriendButton->SetVisible(true);
      break;
  }
}

void Tdosk_PetLifeSkillForm::LoadPetItems() {
  FPetItems = {};
  FPetItemCount = 0;
  FLoad = 0;
  if (qel_StageCtrl) {
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kColumns; ++c) {
        const Rzuvy_ItemType e =
            ReadPetCell(qel_StageCtrl->PetItems[static_cast<size_t>(c)][static_cast<size_t>(r)]);
        if (e.Code == 0) continue;
        TPetErrandEntry& to = FPetItems[static_cast<size_t>(r)][static_cast<size_t>(c)];
        to = TPetErrandEntry{e.Code, e.Value, e.State, 0, std::string()};
        if (GetItemIndex(e.Code) != 0) {
          const ItemRecord& rec = GetItemRecord(e.Code);
          to.Price = rec.Price;
          to.Name = rec.Name.Text();
        }
        ++FPetItemCount;
        FLoad += EntryWeight(to);
      }
  }
  FPetMoney = qel_Role1 ? qel_Role1->GetPetMoney() : 0;
}

void Tdosk_PetLifeSkillForm::FreePop() {
  if (!FPop) return;
  FreeWindowNow(FPop);
  FPop = nullptr;
}

void Tdosk_PetLifeSkillForm::CloseWindow() {
  FreePop();
  ClearLists();
  if (dosk_PetLifeSkillForm1 == this) dosk_PetLifeSkillForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tdosk_PetLifeSkillForm::Cancel() {
  FLearnt = {};
  if (Tzuvy_Pet* pet = ErrandOwnPet()) pet->FJob = {};
  CloseWindow();
}

// --- the friend name

void Tdosk_PetLifeSkillForm::ShowFriends() {
  FreePop();
  FPop = new Tquov_SearchFriPop(this);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  FPop->SetItemCount(static_cast<int32_t>(ErrandFriends().size()));
  FPop->ShowAt(405, 100);
}

void Tdosk_PetLifeSkillForm::SetFriendName(int32_t index) {
  const std::vector<std::string>& friends = ErrandFriends();
  if (index < 0 || index >= static_cast<int32_t>(friends.size())) return;
  // The friend file keeps its names in the traditional script.
  const std::string& name = friends[static_cast<size_t>(index)];
  FEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGB(name) : name);
  if (qel_MenuHandler && qel_MenuHandler->ScrollPopup == FPop)
    qel_MenuHandler->SetScrollPopup(nullptr);
}

// --- moving entries

void Tdosk_PetLifeSkillForm::Drop(const Tzuvy_PetItemImage& from) {
  if (from.FGridTag == 0)
    DropFromFirst(from.FColumn, FTop + from.FRow);
  else
    DropFromSecond(from.FColumn, FChosenTop + from.FRow);
}

void Tdosk_PetLifeSkillForm::DropFromFirst(int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0) return;
  const size_t c = static_cast<size_t>(column), r = static_cast<size_t>(row);
  if (FPage == kBuy) {
    if (row >= kGoodsRows || FGoods[r][c].Code == 0) return;
    const TPetErrandEntry& goods = FGoods[r][c];
    if (FChosenCount >= kMostChosen) return ErrandRefusal("已超过物品上限");
    if (FPetMoney == 0) return ErrandRefusal("宠物身上无足够的金额");
    const int64_t cost = PetErrandBuyCost(goods.Price);
    if (FPetMoney < cost) return ErrandRefusal("宠物身上无足够的金额");
    const int32_t limit = qel_Role1 ? qel_Role1->GetPetCapacity() : 0;
    if (limit < FLoad + EntryWeight(goods)) return ErrandRefusal("欲购买物已超过宠物负重");
    if (!PutFirstEmpty(FChosen, goods)) return;
    FLoad += EntryWeight(goods);
    FPetMoney -= cost;
    FMoney += cost;
    ++FChosenCount;
    return;
  }
  if (FPage == kFind || row >= kRows || FPetItems[r][c].Code == 0) return;
  TPetErrandEntry& item = FPetItems[r][c];
  int64_t gain = 0;
  if (FPage == kSell) {
    const uint8_t transfer = GetItemIndex(item.Code) ? GetItemRecord(item.Code).DropClass : 0;
    if (transfer != 1 && transfer != 2) return ErrandRefusal("此物品不能贩卖");
    gain = PetErrandSellGain(item.Price);
    if (gain + FPetMoney + FMoney > kMostPetMoney)
      return ErrandRefusal("宠物金额上限已满,请先提领出宠物身上金额");
  }
  if (!PutFirstEmpty(FChosen, item)) return;
  FLoad -= EntryWeight(item);
  FMoney += gain;
  ++FChosenCount;
  --FPetItemCount;
  item = TPetErrandEntry{};
}

void Tdosk_PetLifeSkillForm::DropFromSecond(int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
  TPetErrandEntry& chosen = FChosen[static_cast<size_t>(row)][static_cast<size_t>(column)];
  if (chosen.Code == 0 || FPage == kFind) return;
  if (FPage == kBuy) {
    if (FChosenCount == 0 || FMoney == 0) return ErrandRefusal("您未点选欲购买物");
    const int64_t cost = PetErrandBuyCost(chosen.Price);
    FLoad -= EntryWeight(chosen);
    FPetMoney += cost;
    FMoney -= cost;
    FChosenCount = std::max(FChosenCount - 1, 0);
    chosen = TPetErrandEntry{};
    return;
  }
  if (FPetItemCount >= kMostChosen || !PutFirstEmpty(FPetItems, chosen)) return;
  FLoad += EntryWeight(chosen);
  if (FPage == kSell) FMoney -= PetErrandSellGain(chosen.Price);
  FChosenCount = std::max(FChosenCount - 1, 0);
  ++FPetItemCount;
  chosen = TPetErrandEntry{};
}

// --- sending

std::string Tdosk_PetLifeSkillForm::ChosenPayload() const {
  std::string out;
  for (const auto& row : FChosen)
    for (const TPetErrandEntry& e : row)
      if (e.Code != 0) out += PackPetEntry(Rzuvy_ItemType{e.Code, e.Value, e.Grade});
  return out;
}

bool Tdosk_PetLifeSkillForm::FriendOnline(int32_t& roleId) {
  const std::string name = FEditor->Text;
  const int index = name.empty() || !qel_Players ? -1 : qel_Players->IndexOfPlayerName(name);
  const Tqel_Player* p = index < 0 ? nullptr : qel_Players->GetPlayer(index);
  if (!p) {
    ErrandRefusal("名称输入错误，或此人不在线上，请重新输入！");
    FEditor->Clear();
    return false;
  }
  roleId = p->FRoleId;
  return true;
}

void Tdosk_PetLifeSkillForm::StartErrand() {
  if (qel_SceneCtrl) qel_SceneCtrl->FPetJobStart = qel_NowTime;
  if (Tzuvy_Pet* pet = ErrandOwnPet()) {
    pet->FJob[static_cast<size_t>(PetErrandMarkOfPage(FPage))] = true;
    pet->FJobElapsed = 0;
  }
  PostNotice(PetGbk(kErrandPages[FPage].Notice), 2);
}

void Tdosk_PetLifeSkillForm::Send() {
  const std::string payload = ChosenPayload();
  if (FPage <= kRepair) {
    if (!payload.empty()) {
      // The payload waits on the stage for the server's answer.
      if (qel_StageCtrl) qel_StageCtrl->PetPendingErrand = payload;
      if (qel_MsgSender) qel_MsgSender->SendPetLifeSkillRequest(kErrandPages[FPage].Kind, 0, payload);
      StartErrand();
    } else if (Tzuvy_Pet* pet = ErrandOwnPet()) {
      // Nothing went out: the page's mark would keep the pet waiting for
      // an errand that never started.
      pet->FJob[static_cast<size_t>(PetErrandMarkOfPage(FPage))] = false;
    }
  } else {
    int32_t roleId = 0;
    if (!FriendOnline(roleId)) return;
    if (FPage == kDeliver && payload.empty()) return ErrandRefusal("你没点选物品");
    if (qel_StageCtrl && FPage == kDeliver) qel_StageCtrl->PetPendingErrand = payload;
    if (qel_MsgSender)
      qel_MsgSender->SendPetLifeSkillRequest(kErrandPages[FPage].Kind, roleId,
                                             FPage == kDeliver ? payload : std::string());
    StartErrand();
  }
  CloseWindow();
}

// --- drawing

void Tdosk_PetLifeSkillForm::ApplyMarkRule() {
  Tzuvy_Pet* pet = ErrandOwnPet();
  if (!pet) return;
  bool kept = false;
  for (int32_t p = 0; p < kPages; ++p) {
    bool& mark = pet->FJob[static_cast<size_t>(PetErrandMarkOfPage(p))];
    if (mark && kept) mark = false;
    kept = kept || mark;
  }
}

void Tdosk_PetLifeSkillForm::Paint() {
  ApplyMarkRule();
  FTop = FBar->Position;
  FChosenTop = FChosenBar->Position;
  DrawUiPic(Picture, Left, Top, true);
  const int32_t symbolRow = IsSimplifiedChinese(false) ? 1 : 0;
  DrawUiPicRect(UiPicIndex("pad026"), Left - 130 + 364, Top - 10 + 120,
                plat::Rect(22 * FPage, 22 * symbolRow, 22 * FPage + 22, 22 * symbolRow + 22),
                true);
  if (!qel_Role1 || qel_Role1->FPetIndex == 0) return;
  const std::string title =
      (PetGbk("琵 ") + qel_Role1->GetPetName()).substr(0, 13) + " " +
      PetGbk(kErrandPages[FPage].Title);
  ErrandText(*this, 248, 372, kErrandBlue, title, 250);
  if (!FLearnt[static_cast<size_t>(FPage)])
    ErrandText(*this, 318, 52, kErrandRed, PetGbk("<<尚未学会>>"));
  switch (FPage) {
    case kBuy:
      ErrandText(*this, 202, 81, kErrandPink,
                 PetGbk("宠物:") + std::to_string(FPetMoney) + PetGbk(" 两"));
      ErrandText(*this, 438, 81, kErrandBlue, PetGbk("所需:") + std::to_string(FMoney));
      break;
    case kSell:
      ErrandText(*this, 210, 81, kErrandPink, PetGbk("宠物装备:"));
      ErrandText(*this, 438, 81, kErrandBlue, PetGbk("所得:") + std::to_string(FMoney));
      break;
    case kDeposit:
    case kRepair:
      ErrandText(*this, 210, 81, kErrandPink, PetGbk("宠物装备:"));
      break;
    default:
      if (FPage == kDeliver) ErrandText(*this, 210, 81, kErrandPink, PetGbk("宠物装备:"));
      DrawUiPic(UiPicIndex("yes003"), Left - 130 + 400, Top - 10 + 71, true);
      ErrandText(*this, 400, 53, kErrandPink, PetGbk("<<请输入朋友姓名>>"));
      break;
  }
}

void Tdosk_PetLifeSkillForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenPetErrandForm() {
  FreePetErrandForm();
  dosk_PetLifeSkillForm1 = new Tdosk_PetLifeSkillForm();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_PetLifeSkillForm1);
  dosk_PetLifeSkillForm1->Open();
}

void FreePetErrandForm() {
  Tdosk_PetLifeSkillForm* w = dosk_PetLifeSkillForm1;
  if (!w) return;
  FreeWindowNow(w, TCloseModal::Always);
  dosk_PetLifeSkillForm1 = nullptr;
}
