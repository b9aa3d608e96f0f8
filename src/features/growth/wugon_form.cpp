#include "features/growth/wugon_form.h"

#include <algorithm>

#include "features/growth/kf_manager.h"
#include "foundation/files/program_logs.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/command/command_targets.h"
#include "windows/hud/info_form_parts.h"
#include "world/role/role.h"
#include "world/role/special_art_slot.h"

Tqel_WugonForm* qel_WugonForm1 = nullptr;

namespace {

struct TCategory {
  const char* Name;
  const char* Background;
  const char* Icon;
};

const TCategory kCategoryTable[Tqel_WugonForm::kCategories] = {
    {"刀法", "wug001", "wug021"},     {"枪法", "wug002", "wug022"},
    {"剑法", "wug003", "wug023"},     {"鞭法", "wug004", "wug024"},
    {"棍法", "wug005", "wug025"},     {"内功", "wug009", "wug029"},
    {"刺术", "wug010", "wug030"},     {"轻功", "wug011", "wug031"},
    {"毒术", "wug012", "wug032"},     {"医术", "wug013", "wug033"},
    {"阵法", "wug015", "wug035"},     {"搏击格斗", "wug006", "wug026"},
    {"闪躲纵跃", "wug007", "wug027"}, {"拆招卸力", "wug008", "wug028"},
    {"暗器", "wug014", "wug034"},     {"特殊技巧", "wug009", "wuspec"},
    {"绝学", "wug036", "wuonly"},
};

constexpr int32_t kInnerPowerCategory = 5;
constexpr int32_t kInnerPowerKind = 6;
constexpr int32_t kSelfCreatedSecondKind = 14;
constexpr uint16_t kFirstUniqueArt = 5500;
constexpr uint16_t kLastUniqueArt = 5529;
constexpr uint8_t kSelfCreatedBattle = 9;
constexpr uint8_t kSectContestBattle = 10;
constexpr int32_t kWeaponWornSlot = 6;

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

bool IsUniqueArt(int32_t art) {
  return art >= kFirstUniqueArt && art <= kLastUniqueArt;
}

// Arts that serve as special techniques and never as inner power.
bool IsTechniqueArt(int32_t art) {
  return art == 2203 || art == 4032;
}

bool InBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}

uint8_t BattleKind() {
  return InBattle() ? qel_BattleRoleService->BattleMode() : uint8_t{0};
}

// The category of the worn weapon's arts, as the battle's art keys use it.
int32_t WornWeaponCategory() {
  if (!qel_Role1) return -1;
  return WeaponArtCategory(GetWeaponClass(qel_Role1->FWorn[kWeaponWornSlot].ItemCode));
}

Tqel_Button* AddArrow(Tqel_Form* window, int32_t x, int32_t y, int32_t w, int32_t h,
                      const char* picture, TNotifyEvent press) {
  auto* b = new Tqel_Button(window);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->Enabled = true;
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

void Tqel_ArtCategoryButton::Paint() {
  if (FStaysDown) {
    Pressed = 1;
    PressTick = qel_NowTime;
  }
  Tqel_CardButton::Paint();
}

Tqel_WugonForm::Tqel_WugonForm() : FService(qel_ArtWindowService, this) {
  SetBounds(150, 30, 523, 458);
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t c = 0; c < kCategories; ++c) {
    const TCategory& t = kCategoryTable[c];
    FCategoryNames[c] = Gbk(t.Name);
    FBackPictures[c] = UiPicIndex(t.Background);
    FIconPictures[c] = UiPicIndex(std::string(t.Icon) + (simplified && c < 15 ? "s" : ""));
  }
  FEmptyBackground = UiPicIndex(simplified ? "frm002s" : "frm002");
  FBackground = FEmptyBackground;
  for (int32_t i = 0; i < kButtons; ++i) {
    auto* b = new Tqel_ArtCategoryButton(this);
    b->SetBounds(92, 133 + 24 * i, 24, 24);
    b->Enabled = true;
    b->ClickTag = i;
    b->FOnCardClick = [this](int32_t tag) { SelectCategoryButton(tag); };
    FCategoryButtons[static_cast<size_t>(i)] = b;
  }
  FCategoriesUp = AddArrow(this, 92, 117, 24, 16, "arr003", [this] { ScrollCategoriesUp(); });
  FCategoriesDown = AddArrow(this, 92, 373, 24, 16, "arr004", [this] { ScrollCategoriesDown(); });
  FPrevPage = AddArrow(this, 150, 100, 36, 20, "arr201", [this] { PrevCategory(); });
  FNextPage = AddArrow(this, 380, 100, 36, 20, "arr202", [this] { NextCategory(); });
  FArtsUp = AddArrow(this, 408, 150, 12, 12, "arr005", [this] { ScrollArtsUp(); });
  FArtsDown = AddArrow(this, 408, 330, 12, 12, "arr006", [this] { ScrollArtsDown(); });
  const int32_t mark = UiPicIndex("wug041");
  for (int32_t i = 0; i < kRows; ++i) {
    auto* l = new Tqel_WugonLabel(this);
    l->SetBounds(300, 180 + 30 * i, 200, 15);
    l->AutoSize = 0;
    l->FNormalColor = 0x0841;
    l->FSelectedColor = 0xF800;
    l->FHoverColor = 0xFFFF;
    l->FHoverBackColor = 0xF800;
    l->FColumns = 16;
    l->FMarkPicture = mark;
    l->SetSelected(false);
    l->ClickTag = i;
    l->FOnLabelClick = [this](int32_t tag) { ArtLabelClick(tag); };
    FArtRows[static_cast<size_t>(i)] = l;
  }
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(432, 70, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  // Closing the window also drops an art command the battle was waiting to
  // aim.
  FClose->OnPress = [] { CancelBattleCommandOfHud(); };
  SetVisible(false);
  if (!qel_WugonForm1) qel_WugonForm1 = this;
}

Tqel_WugonForm::~Tqel_WugonForm() {
  if (qel_WugonForm1 == this) qel_WugonForm1 = nullptr;
}

// ------------------------------------------------------------------ drawing

void Tqel_WugonForm::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
}

void Tqel_WugonForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // Like the status windows, it claims the mouse only over its picture.
  PaintInfoWindow(*this, FBackground, handler);
}

// -------------------------------------------------------------- the service

void Tqel_WugonForm::Open() {
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) {
    qel_MenuHandler->SetWindowVisible(this, true);
    qel_MenuHandler->SetFocus(this);
  } else {
    SetVisible(true);
  }
  RebuildLists();
}

void Tqel_WugonForm::Hide() {
  SetVisible(false);
}

int32_t Tqel_WugonForm::ListedCount(int32_t category) const {
  if (category < 0 || category >= kCategories) return 0;
  return FArtCounts[static_cast<size_t>(category)];
}

uint16_t Tqel_WugonForm::ListedArt(int32_t category, int32_t row) const {
  if (row < 0 || row >= ListedCount(category)) return 0;
  return FArtLists[static_cast<size_t>(category)][static_cast<size_t>(row)];
}

// -------------------------------------------------------------- the lists

int32_t Tqel_WugonForm::ShownCategory() const {
  if (FPagePos < 0 || FPagePos >= FPageCount) return -1;
  return FPageCategories[static_cast<size_t>(FPagePos)];
}

int32_t Tqel_WugonForm::ShownCount() const {
  return ListedCount(ShownCategory());
}

void Tqel_WugonForm::AppendArt(int32_t category, uint16_t art) {
  uint8_t& count = FArtCounts[static_cast<size_t>(category)];
  if (count >= kListSize) {
    WriteLogLine("martial-arts window: category " + std::to_string(category) +
                 " is full, art " + std::to_string(art) + " not listed");
    return;
  }
  FArtLists[static_cast<size_t>(category)][count++] = art;
}

void Tqel_WugonForm::HideAllControls() {
  for (Tqel_GrBasic* c : {static_cast<Tqel_GrBasic*>(FCategoriesUp), static_cast<Tqel_GrBasic*>(FCategoriesDown),
                          static_cast<Tqel_GrBasic*>(FPrevPage), static_cast<Tqel_GrBasic*>(FNextPage),
                          static_cast<Tqel_GrBasic*>(FArtsUp), static_cast<Tqel_GrBasic*>(FArtsDown)})
    c->SetVisible(false);
  for (auto* b : FCategoryButtons) b->SetVisible(false);
  for (auto* l : FArtRows) l->SetVisible(false);
}

void Tqel_WugonForm::RebuildLists() {
  FArtCounts.fill(0);
  bool knowsArts = false;
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu) knowsArts = knowsArts || k.KongfuId != 0;
  if (!knowsArts) {
    FBackground = FEmptyBackground;
    FPageCount = 0;
    HideAllControls();
    return;
  }
  Tqel_Role& role = *qel_Role1;
  TLorn_KFManager& kf = KFManager();
  FEquipped.fill(0);
  for (int32_t c = 0; c < 15; ++c) {
    const uint16_t a = role.FEquippedKongfu[c];
    if (IsUniqueArt(a)) {
      FEquipped[static_cast<size_t>(c)] = 0;
      FEquipped[kUniqueCategory] = a;
    } else {
      FEquipped[static_cast<size_t>(c)] = a;
    }
  }
  for (const KongfuSlot& k : role.FKongfu) {
    const uint16_t a = k.KongfuId;
    if (a == 0) continue;
    const int32_t row = kf.IndexOfSkill(a);
    if (row < 0) continue;
    std::array<uint8_t, 3> kinds{};
    if (a > 9999) {
      kinds = {static_cast<uint8_t>(std::clamp(kf.GetCustomSkillKind(a), 0, 255)),
               kSelfCreatedSecondKind, 0};
    } else if (const KFAtrRecord* r = kf.AttributeRow(row)) {
      kinds = r->Kinds;
    }
    const uint8_t listKind = kf.GetListKind(a);
    if (kf.GetListFlag(a) == 1) {
      AppendArt(kUniqueCategory, a);
    } else {
      for (const uint8_t v : kinds) {
        if (v == 0 || v > 15) continue;
        if (v == kInnerPowerKind) {
          if (!IsTechniqueArt(a) && listKind != 3) AppendArt(kInnerPowerCategory, a);
        } else {
          AppendArt(v - 1, a);
        }
      }
    }
    if (listKind == 1 || listKind == 3 || listKind == 4 || IsTechniqueArt(a))
      AppendArt(kSpecialCategory, a);
  }
  FPageCount = 0;
  for (int32_t c = 0; c < kCategories; ++c)
    if (FArtCounts[static_cast<size_t>(c)] != 0)
      FPageCategories[static_cast<size_t>(FPageCount++)] = static_cast<uint8_t>(c);
  if (FPageCount == 0) {
    // Arts the tables do not know are left out; none may be left.
    FBackground = FEmptyBackground;
    HideAllControls();
    return;
  }
  if (FArtCounts[kUniqueCategory] != 0) CollectEquippedUniqueArts();
  if (FPagePos >= FPageCount) FPagePos = 0;
  if (FPagePos < FCategoryScroll) FCategoryScroll = FPagePos;
  if (FCategoryScroll < FPagePos - (kButtons - 1)) FCategoryScroll = FPagePos - (kButtons - 1);
  // A role that lost pages keeps no scroll past the last ten.
  FCategoryScroll = std::clamp(FCategoryScroll, 0, std::max(0, FPageCount - kButtons));
  if (FPageCount <= kButtons) {
    FCategoriesUp->SetVisible(false);
    FCategoriesDown->SetVisible(false);
  } else {
    FCategoriesUp->SetVisible(FCategoryScroll != 0);
    FCategoriesDown->SetVisible(FCategoryScroll != FPageCount - kButtons);
  }
  UpdatePageArrows();
  FBackground = FBackPictures[static_cast<size_t>(ShownCategory())];
  for (int32_t i = 0; i < kButtons; ++i) FCategoryButtons[static_cast<size_t>(i)]->SetVisible(i < FPageCount);
  UpdateCategoryButtons();
  FindEquippedRows();
}

void Tqel_WugonForm::CollectEquippedUniqueArts() {
  const size_t n = FArtCounts[kUniqueCategory];
  FEquippedUnique.assign(n, 0);
  if (!qel_Role1) return;
  for (const uint16_t a : qel_Role1->FEquippedKongfu) {
    if (!IsUniqueArt(a)) continue;
    for (size_t j = 0; j < n; ++j)
      if (FArtLists[kUniqueCategory][j] == a) FEquippedUnique[j] = a;
  }
}

void Tqel_WugonForm::UpdateCategoryButtons() {
  for (int32_t i = 0; i < kButtons; ++i) {
    Tqel_ArtCategoryButton* b = FCategoryButtons[static_cast<size_t>(i)];
    if (!b->Visible) continue;
    const int32_t page = i + FCategoryScroll;
    if (page >= FPageCount) continue;
    const size_t category = FPageCategories[static_cast<size_t>(page)];
    b->Picture = FIconPictures[category];
    b->Hint = FCategoryNames[category];
    b->FStaysDown = page == FPagePos;
    if (!b->FStaysDown) b->Pressed = 0;
  }
}

void Tqel_WugonForm::UpdatePageArrows() {
  if (FPageCount <= 1) {
    FPrevPage->SetVisible(false);
    FNextPage->SetVisible(false);
    return;
  }
  FPrevPage->SetVisible(FPagePos != 0);
  FNextPage->SetVisible(FPagePos != FPageCount - 1);
}

void Tqel_WugonForm::FindEquippedRows() {
  FSelectedRows.fill(0);
  for (int32_t p = 0; p < FPageCount; ++p) {
    const size_t k = FPageCategories[static_cast<size_t>(p)];
    const int32_t count = FArtCounts[k];
    for (int32_t r = 0; r < count; ++r) {
      if (FArtLists[k][static_cast<size_t>(r)] == FEquipped[k]) {
        FSelectedRows[static_cast<size_t>(p)] = r + 1;
        break;
      }
    }
    if (count - kRows < FFirstRows[static_cast<size_t>(p)]) FFirstRows[static_cast<size_t>(p)] = 0;
  }
  BuildArtTexts();
  UpdateArtArrows();
  UpdateArtLabels();
}

void Tqel_WugonForm::BuildArtTexts() {
  const int32_t k = ShownCategory();
  const int32_t count = ListedCount(k);
  for (int32_t r = 0; r < count; ++r) {
    const uint16_t a = FArtLists[static_cast<size_t>(k)][static_cast<size_t>(r)];
    std::string level;
    if (qel_Role1)
      for (const KongfuSlot& s : qel_Role1->FKongfu)
        if (s.KongfuId == a) {
          level = std::to_string(s.Level) + Gbk("级");
          break;
        }
    FArtTexts[static_cast<size_t>(r)] = KFManager().GetSkillName(a) + " " + level;
  }
}

void Tqel_WugonForm::UpdateArtArrows() {
  const int32_t count = ShownCount();
  const int32_t first = FPagePos >= 0 && FPagePos < kCategories ? FFirstRows[static_cast<size_t>(FPagePos)] : 0;
  if (count <= kRows) {
    FArtsUp->SetVisible(false);
    FArtsDown->SetVisible(false);
  } else if (first == 0) {
    FArtsUp->SetVisible(false);
    FArtsDown->SetVisible(true);
  } else if (count == first + kRows) {
    FArtsUp->SetVisible(true);
    FArtsDown->SetVisible(false);
  } else {
    FArtsUp->SetVisible(true);
    FArtsDown->SetVisible(true);
  }
}

void Tqel_WugonForm::UpdateArtLabels() {
  const int32_t k = ShownCategory();
  if (k < 0) return;
  const int32_t count = ListedCount(k);
  const int32_t first = FFirstRows[static_cast<size_t>(FPagePos)];
  const int32_t weaponCategory = InBattle() ? WornWeaponCategory() : -1;
  for (int32_t i = 0; i < kRows; ++i) {
    Tqel_WugonLabel* l = FArtRows[static_cast<size_t>(i)];
    const int32_t r = first + i;
    if (r >= count) {
      l->SetVisible(false);
      continue;
    }
    l->SetVisible(true);
    l->Hint.clear();
    l->SetCaption(FArtTexts[static_cast<size_t>(r)]);
    if (weaponCategory == k) l->Hint = "Ctrl+F" + std::to_string(r + 1);
    bool marked = false;
    if (k == kSpecialCategory)
      marked = true;
    else if (k == kUniqueCategory)
      marked = static_cast<size_t>(r) < FEquippedUnique.size() && FEquippedUnique[static_cast<size_t>(r)] != 0;
    else
      marked = r + 1 == FSelectedRows[static_cast<size_t>(FPagePos)];
    l->SetSelected(marked);
  }
}

void Tqel_WugonForm::ShowPage() {
  const int32_t k = ShownCategory();
  if (k >= 0) FBackground = FBackPictures[static_cast<size_t>(k)];
  UpdateCategoryButtons();
  BuildArtTexts();
  UpdateArtArrows();
  UpdateArtLabels();
}

// ------------------------------------------------------------- navigation

void Tqel_WugonForm::SelectCategoryButton(int32_t i) {
  const int32_t page = i + FCategoryScroll;
  if (page < 0 || page >= FPageCount) return;
  FPagePos = page;
  UpdatePageArrows();
  ShowPage();
}

void Tqel_WugonForm::PrevCategory() {
  if (FPagePos <= 0) return;
  --FPagePos;
  FNextPage->SetVisible(true);
  if (FPagePos == 0) FPrevPage->SetVisible(false);
  ShowPage();
}

void Tqel_WugonForm::NextCategory() {
  if (FPagePos >= FPageCount - 1) return;
  ++FPagePos;
  FPrevPage->SetVisible(true);
  if (FPagePos == FPageCount - 1) FNextPage->SetVisible(false);
  ShowPage();
}

void Tqel_WugonForm::ScrollCategoriesUp() {
  if (FCategoryScroll <= 0) return;
  --FCategoryScroll;
  UpdateCategoryButtons();
  FCategoriesDown->SetVisible(true);
  if (FCategoryScroll == 0) FCategoriesUp->SetVisible(false);
}

void Tqel_WugonForm::ScrollCategoriesDown() {
  if (FCategoryScroll + kButtons >= FPageCount) return;
  ++FCategoryScroll;
  UpdateCategoryButtons();
  FCategoriesUp->SetVisible(true);
  if (FPageCount == FCategoryScroll + kButtons) FCategoriesDown->SetVisible(false);
}

void Tqel_WugonForm::ScrollArtsUp() {
  int32_t& first = FFirstRows[static_cast<size_t>(std::clamp(FPagePos, 0, kCategories - 1))];
  if (first <= 0) return;
  --first;
  UpdateArtArrows();
  UpdateArtLabels();
}

void Tqel_WugonForm::ScrollArtsDown() {
  int32_t& first = FFirstRows[static_cast<size_t>(std::clamp(FPagePos, 0, kCategories - 1))];
  if (first + kRows >= ShownCount()) return;
  ++first;
  UpdateArtArrows();
  UpdateArtLabels();
}

// ----------------------------------------------------------- choosing arts

int32_t Tqel_WugonForm::UniqueArtSlotCategory(int32_t art) {
  if (!IsUniqueArt(art)) return -1;
  // The request builder's table: 255 stays when the art has no slot.
  uint8_t slot = 255;
  GetSpecialArtSlot(slot, static_cast<int16_t>(art));
  return slot == 255 ? -1 : slot;
}

void Tqel_WugonForm::ArtLabelClick(int32_t i) {
  if (FPageCount == 0 || i < 0 || i >= kRows) return;
  const int32_t k = ShownCategory();
  const int32_t r = FFirstRows[static_cast<size_t>(FPagePos)] + i;
  if (k < 0 || r >= ListedCount(k)) return;
  const uint16_t a = FArtLists[static_cast<size_t>(k)][static_cast<size_t>(r)];
  const uint8_t battle = BattleKind();
  if (battle == kSelfCreatedBattle) {
    PostNoticeUtf8("自创武功时不能换武功");
    return;
  }
  if (battle == kSectContestBattle && qel_Role1 && !qel_Role1->CanUseArtInSect(a)) {
    PostNoticeUtf8("门派竞技不可用此武功");
    return;
  }
  if (k == kSpecialCategory) return;
  int32_t& selected = FSelectedRows[static_cast<size_t>(FPagePos)];
  Tqel_WugonLabel* row = FArtRows[static_cast<size_t>(i)];
  if (k < kSpecialCategory && selected == r + 1) {
    selected = 0;
    row->SetSelected(false);
    if (qel_MsgSender) qel_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(k), 0);
    return;
  }
  if (k == kUniqueCategory && row->FSelected) {
    selected = 0;
    row->SetSelected(false);
    const uint16_t used = static_cast<size_t>(r) < FEquippedUnique.size() ? FEquippedUnique[static_cast<size_t>(r)] : 0;
    const int32_t slot = UniqueArtSlotCategory(used);
    if (slot < 0) return;
    if (qel_MsgSender) qel_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(slot), 0);
    return;
  }
  selected = r + 1;
  for (Tqel_WugonLabel* l : FArtRows) l->SetSelected(false);
  row->SetSelected(true);
  if (qel_MsgSender) qel_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(k), a);
}
