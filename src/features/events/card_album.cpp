#include "features/events/card_album.h"

#include <algorithm>
#include <cctype>

#include "app/reward_state.h"
#include "app/stage_ctrl.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/scroll_list_box.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TCard_System* Card_System = nullptr;

namespace {

std::string CardG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The album's effect names 1..23 are the card attributes of the shared tables.
const TextTable& CardEffectNames = CardAttributeNames;
enum : size_t { kBG, kBr1, kF1, kF2, kF3, kBr3, kBox, kR1, kR2, kIc1, kTk, kR3 };
constexpr uint16_t kCardYellow = 0xFFE0, kCardWhite = 0xFFFF;
// The bag the cards are kept in and how much of it the grid looks at.
constexpr int kCardBag = 3, kScannedEntries = 300;

bool SlotFilled(uint16_t set, int32_t slot) {
  return qel_StageCtrl &&
         TestClaimFlag6400(*qel_StageCtrl, CardSlotFlag(set, static_cast<uint16_t>(slot)));
}

bool RewardTaken(uint16_t set) {
  return qel_StageCtrl && TestClaimFlag400(*qel_StageCtrl, set);
}

std::string Fill2(const char* utf8, const std::string& a, const std::string& b) {
  std::string t = CardG(utf8);
  const size_t i = t.find("%s");
  if (i != std::string::npos) t.replace(i, 2, a);
  const size_t j = t.find("%s", i == std::string::npos ? 0 : i + a.size());
  if (j != std::string::npos) t.replace(j, 2, b);
  return t;
}

std::string Lower(std::string t) {
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(c));
  return t;
}

void CardText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, 16, gbk, *qel_BackSurface, true);
}

Tqel_Button* CardButton(Tqel_Form* parent, const char* pic, int32_t x, int32_t y, int32_t w,
                        int32_t h) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->SetVisible(true);
  b->SetEnabled(true);
  return b;
}

void SetUpList(TScrollListBox& list) {
  list.AutoSize = false;
  list.NormalColor = kCardWhite;
  list.SelectedBackColor = 0xF800;
  list.SetTrack("scr079", 27, 200);
  list.SetThumb("scr003", 24, 20);
  list.SetUpButton("scr078", 27, 28);
  list.SetDownButton("scr077", 27, 29);
}

}  // namespace

// ------------------------------------------------------------ card pictures

TCard_ItemImage::TCard_ItemImage(Tqel_GrBasic* parent, TRole role)
    : Tqel_OrderImage(parent), FRole(role) {
  SetBounds(0, 0, 36, 36);
  SetVisible(false);
}

void TCard_ItemImage::Fill(int32_t bagIndex, uint16_t item, uint16_t value, uint8_t grade) {
  FBagIndex = bagIndex;
  SetItem(item);
  FValue = value;
  FGrade = grade;
}

void TCard_ItemImage::Empty() {
  Fill(-1, 0, 0, 0);
  SetVisible(false);
}

void TCard_ItemImage::Paint() {
  if (!Visible || FItem == 0) return;
  const TPoint o = ParentOrigin();
  const auto code = static_cast<uint16_t>(FItem);
  // Cards sit a little inside their frame.
  const bool card = code >= kFirstCard && code <= kLastCard;
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, o.X + Left + (card ? 3 : 0),
                                o.Y + Top + (card ? 2 : 0), code, true);
  ShowInfoAfterRest(code, FValue, FGrade, o.X + Left, o.Y + Top);
}

void TCard_ItemImage::DblClick() {
  if (FRole != kGrid || FItem == 0 || !Card_System) return;
  Card_System->PutCard(*this);
}

// ------------------------------------------------------------ the album

TCard_System::TCard_System() {
  Card_System = this;
  SetBounds(65, 37, 700, 500);
  for (size_t i = 0; i < FPics.size(); ++i)
    FPics[i] = UiPicIndex(CardPictureNames.At(static_cast<int>(i) + 1));
  FSetList = new TScrollListBox(this);
  FSetList->SetBounds(5, 120, 288, 270);
  FSetList->SetLineSpacing(8);
  SetUpList(*FSetList);
  FBonusList = new TScrollListBox(this);
  FBonusList->SetBounds(301, 120, 379, 325);
  FBonusList->SetLineSpacing(9);
  SetUpList(*FBonusList);
  FBonusList->HoverHighlight = false;
  FBonusList->Selectable = false;
  FGridBar = new TMorv_ScrollBar(this);
  FGridBar->SetBounds(510, 352, 27, 70);
  FGridBar->SetTrackPic("scr079");
  FGridBar->SetBackgroundPic("scr079");
  FGridBar->SetThumbPic("scr003");
  FGridBar->SetThumbBounds(510, 352, 27, 20);
  FGridBar->SetUpButtonPic("scr078");
  FGridBar->SetUpButtonBounds(510, 332, 27, 29);
  FGridBar->SetDownButtonPic("scr077");
  FGridBar->SetDownButtonBounds(510, 455, 27, 28);
  FSearchField = new Tqel_Editor(this);
  FSearchField->SetBounds(27, 405, 248, 34);
  FSearchField->Picture = UiPicIndex("Card_Br2");
  FSearchField->SetMaxLength(16);
  FSearchField->SetFontType(0);
  FSearchField->SetFontColor(kCardYellow);
  FSearchField->SetVisible(true);
  FSearchField->SetEnabled(true);
  FCloseButton = CardButton(this, "cls002", 670, 14, 16, 16);
  FCloseButton->OnPress = [this] { Close(); };
  FSetViewButton = CardButton(this, "Card_b3", 40, 445, 114, 35);
  FSetViewButton->OnPress = [this] { ShowSetView(); };
  FCompletedButton = CardButton(this, "Card_b4", 163, 445, 114, 35);
  FCompletedButton->OnPress = [this] { ShowCompletedView(); };
  FClaimButton = CardButton(this, "Card_b5", 554, 445, 126, 35);
  FClaimButton->OnPress = [this] { ClaimSetReward(); };
  FSearchButton = CardButton(this, "Card_b1", 266, 405, 34, 34);
  FSearchButton->OnPress = [this] { Search(); };
  FSortButton = CardButton(this, "scr009", 515, 317, 12, 12);
  FSortButton->SetCaption("s");
  FSortButton->OnPress = [this] { SortGrid(); };
  for (int32_t i = 0; i < kGridPictures; ++i) {
    auto* p = new TCard_ItemImage(this, TCard_ItemImage::kGrid);
    FGrid.push_back(p);
    FDisplay.push_back(p);
  }
  for (auto& s : FSlots) s = new TCard_ItemImage(this, TCard_ItemImage::kSlot);
  for (auto& r : FRewards) r = new TCard_ItemImage(this, TCard_ItemImage::kReward);
  SetVisible(false);
  LoadCardTables();
  FillSetList();
  FillBonusList();
  ShowSetView();
}

TCard_System::~TCard_System() {
  if (Card_System == this) Card_System = nullptr;
}

void TCard_System::OpenWith(const int32_t*, size_t) {
  ShowModal();
}

void TCard_System::ShowModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TCard_System::Close() {
  if (FClosing) return;
  FClosing = true;
  if (Card_System == this) Card_System = nullptr;
  DropWindow(this);
}

void TCard_System::LoadCardTables() {
  FSets.clear();
  FBonuses.clear();
  std::string bytes, problem;
  const std::string sets = qel_SharePath + "dat\\Tarncard1.dat";
  if (!plat::FileExists(sets) || !plat::ReadWholeFile(sets, bytes)) return;
  FSets = ParseCardSetFile(bytes, problem);
  if (!problem.empty()) WriteErrorLogLine("Tarncard1.dat: " + problem);
  const std::string bonuses = qel_SharePath + "dat\\Tarncard2.dat";
  problem.clear();
  if (!plat::FileExists(bonuses) || !plat::ReadWholeFile(bonuses, bytes)) return;
  FBonuses = ParseCardBonusFile(bytes, problem);
  if (!problem.empty()) WriteErrorLogLine("Tarncard2.dat: " + problem);
}

int32_t TCard_System::TotalCards(const TCardSet& s) const {
  int32_t n = 0;
  for (uint16_t c : s.Cards) n += c != 0 ? 1 : 0;
  return n;
}

int32_t TCard_System::OwnedCards(const TCardSet& s) const {
  int32_t n = 0;
  for (int32_t slot = 1; slot <= kCardSetSlots; ++slot)
    if (s.Cards[static_cast<size_t>(slot - 1)] != 0 && SlotFilled(s.Number, slot)) ++n;
  return n;
}

int32_t TCard_System::CompletedSets() const {
  int32_t n = 0;
  for (const TCardSet& s : FSets) n += Complete(s) ? 1 : 0;
  return n;
}

std::string TCard_System::SetLabel(const TCardSet& s) const {
  if (Complete(s)) return s.Name;
  std::string name = s.Name;
  if (name.size() < 24) name.append(24 - name.size(), ' ');
  return name + std::to_string(OwnedCards(s)) + "/" + std::to_string(TotalCards(s));
}

std::string TCard_System::EffectName(uint8_t effect) {
  return effect >= 1 && effect <= 23 ? CardEffectNames.At(effect) : std::string();
}

std::string TCard_System::BonusLine(const CardBonusRecord& b) {
  std::string t = CardG("完成");
  if (b.SetsNeeded < 10) t += " ";
  if (b.SetsNeeded < 100) t += " ";
  t += std::to_string(b.SetsNeeded) + CardG("套　") + EffectName(b.Effect1) + "+" +
       std::to_string(b.Value1);
  if (b.Effect2 != 0) t += "_" + EffectName(b.Effect2) + "+" + std::to_string(b.Value2);
  return t;
}

void TCard_System::FillSetList() {
  FSetList->Clear();
  FListMap.clear();
  FLineOwned.clear();
  for (size_t i = 0; i < FSets.size(); ++i) AddSetLine(i);
  FSetList->Selected = FListMap.empty() ? -1 : 0;
}

void TCard_System::AddSetLine(size_t set) {
  FSetList->AddItem(SetLabel(FSets[set]));
  FListMap.push_back(static_cast<int32_t>(set));
  FLineOwned.push_back(OwnedCards(FSets[set]));
}

void TCard_System::FillBonusList() {
  FBonusList->Clear();
  for (const CardBonusRecord& b : FBonuses) FBonusList->AddItem(BonusLine(b));
}

const TCardSet* TCard_System::CurrentSet() {
  if (FListMap.empty()) return nullptr;
  if (FSetList->Selected < 0 || FSetList->Selected >= static_cast<int32_t>(FListMap.size()))
    FSetList->Selected = 0;
  return &FSets[static_cast<size_t>(FListMap[static_cast<size_t>(FSetList->Selected)])];
}

void TCard_System::ShowSetView() {
  FMode = kSetView;
  const int32_t kept = FSetList->Selected;
  FillSetList();
  if (kept >= 0 && kept < static_cast<int32_t>(FListMap.size())) FSetList->Selected = kept;
  FSearchField->Clear();
  for (TCard_ItemImage* p : FGrid) p->SetVisible(p->FItem != 0);
  for (TCard_ItemImage* p : FRewards) p->SetVisible(true);
  FClaimButton->SetVisible(true);
  FGridBar->SetVisibleAll(true);
  FSortButton->SetVisible(true);
  FBonusList->SetVisible(false);
  for (TCard_ItemImage* p : FSlots) p->SetVisible(false);
}

void TCard_System::ShowCompletedView() {
  FMode = kCompletedView;
  for (TCard_ItemImage* p : FGrid) p->SetVisible(false);
  for (TCard_ItemImage* p : FSlots) p->SetVisible(false);
  for (TCard_ItemImage* p : FRewards) p->SetVisible(false);
  FClaimButton->SetVisible(false);
  FGridBar->SetVisibleAll(false);
  FSortButton->SetVisible(false);
  FBonusList->SetVisible(true);
}

void TCard_System::Search() {
  const std::string text = FSearchField->Text;
  if (text.empty()) return;
  FSetList->Clear();
  FListMap.clear();
  FLineOwned.clear();
  const std::string needle = Lower(text);
  for (size_t i = 0; i < FSets.size(); ++i) {
    bool found = false;
    for (uint16_t card : FSets[i].Cards)
      if (card != 0 && Lower(GetItemRecord(card).Name.Text()).find(needle) != std::string::npos)
        found = true;
    if (!found) continue;
    AddSetLine(i);
  }
  if (FListMap.empty()) {
    TellPlayer(Fill2("找不到需要%s的套组", text, ""));
    FillSetList();
  }
  FSetList->Selected = FListMap.empty() ? -1 : 0;
}

void TCard_System::ClaimSetReward() {
  const TCardSet* s = CurrentSet();
  if (!s) return;
  if (RewardTaken(s->Number)) return TellPlayer(CardG("奖励已经领过了"));
  for (int32_t slot = 1; slot <= kCardSetSlots; ++slot)
    if (s->Cards[static_cast<size_t>(slot - 1)] != 0 && !SlotFilled(s->Number, slot))
      return TellPlayer(CardG("套卡尚未搜集完成"));
  if (qel_Commute)
    qel_Commute->Send(std::string{static_cast<char>(0x0C), static_cast<char>(0x04)} +
                      PackInt16(s->Number));
}

void TCard_System::PutCard(TCard_ItemImage& picture) {
  const TCardSet* s = CurrentSet();
  if (!s) return;
  int32_t slot = 0;
  for (int32_t k = 1; k <= kCardSetSlots; ++k)
    if (s->Cards[static_cast<size_t>(k - 1)] == picture.FItem) slot = k;
  const std::string item = GetItemRecord(static_cast<uint16_t>(picture.FItem)).Name.Text();
  if (slot == 0) return TellPlayer(Fill2("%s不属于%s", item, s->Name));
  if (SlotFilled(s->Number, slot)) return TellPlayer(Fill2("%s已经存在于%s中", item, s->Name));
  if (!qel_OKCancelForm) return;
  const uint16_t number = s->Number;
  TCard_ItemImage* asking = &picture;
  qel_OKCancelForm->Ask(
      slot, Fill2("你确定要把[%s]加入[%s]", item, s->Name),
      [this, asking, number](bool ok, int32_t tag) {
        // The album may have closed, and the picture
        // must still be one of its grid pictures.
        if (!ok || Card_System != this) return;
        if (std::find(FGrid.begin(), FGrid.end(), asking) == FGrid.end()) return;
        if (qel_Commute)
          qel_Commute->Send(std::string{static_cast<char>(0x0C), static_cast<char>(0x05)} +
                            PackInt16(number) + std::string(1, static_cast<char>(tag)));
      });
}

void TCard_System::RefreshGrid() {
  for (TCard_ItemImage* p : FGrid) p->Empty();
  int32_t found = 0;
  if (qel_Role1) {
    const int32_t n = std::min(qel_Role1->FBagLength[kCardBag], kScannedEntries);
    const BagEntry* bag = qel_Role1->Bag(kCardBag);
    for (int32_t i = 0; i < n && found < kGridPictures; ++i) {
      const BagEntry& e = bag[i];
      if (e.ItemCode < kFirstCard || e.ItemCode > kLastCard) continue;
      FGrid[static_cast<size_t>(found++)]->Fill(i, e.ItemCode, e.Value, e.Grade);
    }
  }
  FGridBar->SetItemCount(found / kColumns + 3);
}

void TCard_System::SortGrid() {
  std::stable_sort(FDisplay.begin(), FDisplay.end(),
                   [](const TCard_ItemImage* a, const TCard_ItemImage* b) {
                     if ((a->FItem == 0) != (b->FItem == 0)) return a->FItem != 0;
                     return a->FItem > b->FItem;
                   });
}

void TCard_System::Paint() {
  DrawUiPic(FPics[kBG], Left, Top, true);
  DrawUiPic(FPics[kBr1], Left + 10, Top + 10, true);
  DrawUiPic(FPics[kF1], Left + 17, Top + 86, false);
  CardText(Left + 25, Top + 96, kCardYellow, 300, CardG("套组名称　　　　　　　　状态"));
  // A label changes only with its set's count of filled slots: the line is
  // written again when the flags moved that count since it was written.
  if (FLineOwned.size() != FListMap.size()) FLineOwned.assign(FListMap.size(), -1);
  for (size_t line = 0; line < FListMap.size() && line < FSetList->Lines.size(); ++line) {
    const TCardSet& set = FSets[static_cast<size_t>(FListMap[line])];
    const int32_t owned = OwnedCards(set);
    if (owned == FLineOwned[line]) continue;
    FSetList->Lines[line] = SetLabel(set);
    FLineOwned[line] = owned;
  }
  if (FMode == kCompletedView) {
    const int32_t done = CompletedSets();
    for (size_t i = 0; i < FBonuses.size() && i < FBonusList->Lines.size(); ++i) {
      if (done < FBonuses[i].SetsNeeded) break;
      const std::string gold = "[[[fontcolor=Gold]]]";
      if (FBonusList->Lines[i].rfind(gold, 0) != 0)
        FBonusList->Lines[i] = gold + FBonusList->Lines[i];
    }
    FBonusList->SetVisible(true);
    DrawUiPic(FPics[kF3], Left + 306, Top + 86, false);
    CardText(Left + 321, Top + 96, kCardYellow, 300, CardG("完成套组"));
    CardText(Left + 412, Top + 96, kCardYellow, 300, CardG("附加效果"));
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawLargeText(
          Left + 465, Top + 450, 0, kCardYellow, 0, 300, 24,
          CardG("已完成套组：") + std::to_string(done) + "/" + std::to_string(FSets.size()),
          *qel_BackSurface, true);
    return;
  }
  FBonusList->SetVisible(false);
  DrawUiPic(FPics[kF2], Left + 306, Top + 86, false);
  CardText(Left + 326, Top + 96, kCardYellow, 300, CardG("套组介绍与内容"));
  DrawUiPic(FPics[kBr3], Left + 555, Top + 320, true);
  CardText(Left + 560, Top + 350, kCardYellow, 20, CardG("奖　励"));
  const TCardSet* s = CurrentSet();
  if (s) CardText(Left + 326, Top + 126, kCardWhite, 350, s->Description);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      DrawUiPicRect(FPics[kBox], Left + 305 + 40 * c, Top + 318 + 40 * r, plat::Rect(0, 0, 42, 42),
                    true);
  RefreshGrid();
  const TPoint origin = ChildOrigin();
  for (int32_t j = 0; j < kGridShown; ++j) {
    const size_t at = static_cast<size_t>(j + kColumns * std::max(FGridBar->Position, 0));
    if (at >= FDisplay.size()) break;
    TCard_ItemImage* p = FDisplay[at];
    if (p->FItem == 0) continue;
    p->SetBounds(Left + 305 + 40 * (j % kColumns) - origin.X,
                 Top + 318 + 40 * (j / kColumns) - origin.Y, 36, 36);
    p->SetVisible(true);
  }
  for (TCard_ItemImage* p : FSlots) p->SetVisible(false);
  if (!s) return;
  for (int32_t slot = 1; slot <= kCardSetSlots; ++slot) {
    const uint16_t card = s->Cards[static_cast<size_t>(slot - 1)];
    if (card == 0) continue;
    const int32_t x = Left + 326 + 50 * ((slot - 1) % 7), y = Top + 194 + 50 * ((slot - 1) / 7);
    DrawUiPicRect(FPics[SlotFilled(s->Number, slot) ? kR1 : kR2], x, y, plat::Rect(0, 0, 42, 42),
                  true);
    TCard_ItemImage* p = FSlots[static_cast<size_t>(slot - 1)];
    p->SetBounds(x - origin.X, y - origin.Y, 36, 36);
    p->Fill(-1, card, 0, 0);
    p->SetVisible(true);
  }
  const struct {
    uint16_t item;
    int32_t count;
    int32_t y;
  } rewards[2] = {{s->Reward1, s->Count1, 319}, {s->Reward2, s->Count2, 359}};
  for (size_t k = 0; k < 2; ++k) {
    TCard_ItemImage* p = FRewards[k];
    p->Fill(-1, rewards[k].item, 0, 0);
    p->SetVisible(rewards[k].item != 0);
    if (rewards[k].item == 0) continue;
    DrawUiPicRect(FPics[kBox], Left + 581, Top + rewards[k].y, plat::Rect(0, 0, 42, 42), true);
    p->SetBounds(Left + 583 - origin.X, Top + rewards[k].y + 2 - origin.Y, 36, 36);
    CardText(Left + 623, Top + rewards[k].y + 12, kCardYellow, 300,
             "x" + std::to_string(rewards[k].count));
  }
  if (s->Money != 0) {
    DrawUiPicRect(FPics[kBox], Left + 581, Top + 399, plat::Rect(0, 0, 42, 42), true);
    DrawUiPic(FPics[kIc1], Left + 583, Top + 401, true);
    CardText(Left + 623, Top + 411, kCardYellow, 300, "x" + std::to_string(s->Money));
  }
}

void TCard_System::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FMode == kCompletedView && handler.MouseX >= Left + 465 && handler.MouseX < Left + 635 &&
      handler.MouseY >= Top + 450 && handler.MouseY < Top + 474 && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 465, Top + 450, 0, 0x07E0, 0xF800, 300, 16,
                          CardG("完成套组以领取奖励成功为基准"), *qel_BackSurface, false);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (FMode == kSetView)
    if (const TCardSet* s = CurrentSet(); s && RewardTaken(s->Number))
      DrawUiPic(FPics[kR3], Left + 605, Top + 330, true);
  const int32_t first = FSetList->TopLine();
  for (int32_t k = 0; k < 10; ++k) {
    const size_t line = static_cast<size_t>(first + k);
    if (line >= FListMap.size()) break;
    const TCardSet& set = FSets[static_cast<size_t>(FListMap[line])];
    const int32_t owned = OwnedCards(set);
    if (owned != 0 && owned == TotalCards(set))
      DrawUiPic(FPics[kTk], Left + 217, Top + 125 + 23 * k, true);
  }
}

void RegisterCardAlbum(TClientRegistry& registry) {
  registry.AddWindowClass("TCard_System", [] { return new TCard_System(); });
  CommandWindows().OpenCardAlbum = [] { OpenFeatureWindow("TCard_System"); };
  registry.AddGameStageEnd([] {
    if (!Card_System) return;
    TCard_System* w = Card_System;
    FreeWindowNow(w);
  });
}
