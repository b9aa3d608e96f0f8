#include "features/tablegames/chance/coupon_machine.h"

#include "features/tablegames/chance/chance_common.h"
#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"

using namespace chance;

TMorv_Laba* qel_MorvLaba = nullptr;

namespace {

constexpr int32_t kReelSize = 120;
constexpr int32_t kLeverW = 49, kLeverH = 257;
constexpr uint32_t kLeverStepMs = 150;

struct TEventKind {
  const char* Title;
  uint16_t Coupon;  // 0: the pull is a request
  std::array<uint16_t, 9> Prizes;
  std::array<uint16_t, 6> NoLine;
};

constexpr TEventKind kKinds[9] = {
    {"欢喜拉霸",
     58216,
     {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008},
     {40332, 40759}},
    {"欢乐拉霸送",
     58240,
     {48022, 28166, 28055, 28056, 40270, 48008, 28172, 48016, 28165},
     {58117, 58118}},
    {"欢喜中秋大连线",
     63055,
     {48022, 31081, 28170, 40270, 28172, 48015, 58264, 28199, 44025},
     {48014}},
    {"欢乐拉霸送",
     0,
     {28283, 28284, 31081, 63537, 28055, 28056, 63523, 58181, 28273},
     {37294, 63018, 63019, 63020, 63021, 63022}},
    {"鼠来宝拉霸送",
     37279,
     {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37277},
     {37268}},
    {"金采拉霸送", 37287, {40270, 37150, 28304, 28256, 63064, 28205, 58535, 58419, 28287}, {37199}},
    {"天神拉霸送",
     37293,
     {63035, 58264, 37149, 58595, 63064, 37294, 28313, 63523, 58181},
     {28291, 28295, 28302}},
    {"怀旧拉霸送", 58988, {28199, 28285, 28291, 58181, 28170, 48018, 40759, 58265, 31087}, {40332}},
    {"一路发拉霸", 0, {28295, 28302, 28291, 31122, 58265, 28281, 63524, 28314, 58182}, {28280}},
};
constexpr std::array<uint16_t, 9> kBonusSet = {28312, 28313, 37285, 37286, 58535,
                                               48040, 37175, 37174, 28311};

// Kind 5 shows other items than the server sends: the server's item and
// the prize places (1..9) that show it.
struct TDisplayRow {
  uint16_t Item;
  uint8_t First, Second;  // 0: none
};
constexpr TDisplayRow kKind5Display[] = {{58643, 1, 0}, {37125, 2, 3}, {37130, 4, 5},
                                         {37267, 6, 0}, {63010, 7, 8}, {40774, 9, 0}};

constexpr uint8_t kBonusKind = 4, kDisplayKind = 5, kLuxuryKind = 9;
constexpr uint8_t kSubBonusPull = 0x88, kSubLuxuryPull = 0xB7;

}  // namespace

TMorv_Laba::TMorv_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FPicBack = UiPicIndex("Laba01");
  FPicLever = UiPicIndex("Laba02");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(592 - BorderWidth, 13 - BorderWidth, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [this] { Close(); };
  for (auto& p : FPictures) p = std::make_unique<Tqel_PlainPic>();
  FStatus = ChanceText("开奖中...");
  SetEnabled(true);
  SetVisible(true);
  qel_MorvLaba = this;
}

TMorv_Laba::~TMorv_Laba() {
  if (qel_MorvLaba == this) qel_MorvLaba = nullptr;
}

void TMorv_Laba::OpenMachine(int32_t n) {
  uint16_t coupon = 0;
  if (n >= 1 && n <= 9) {
    FKind = static_cast<uint8_t>(n);
    coupon = kKinds[n - 1].Coupon;
  } else {
    FKind = kSingleKind;
    coupon = static_cast<uint16_t>(n);
  }
  SetupMachine(coupon);
  ShowModal(this);
}

void TMorv_Laba::SetupMachine(uint16_t coupon) {
  FTicketItem = coupon;
  if (FKind == kSingleKind) {
    FTitle = ItemNameOf(coupon);
  } else {
    FTitle = ChanceText(kKinds[FKind - 1].Title);
    if (FKind == kLuxuryKind) {
      FPicBack = UiPicIndex("Laba01n");
      FPicLever = UiPicIndex("Laba02n");
    }
  }
  LoadPrizes();
  NewReels();
}

std::array<uint16_t, 9> TMorv_Laba::GetPrizeItems() {
  if (FKind != kSingleKind) return kKinds[FKind - 1].Prizes;
  std::array<uint16_t, 9> items{};
  if (!KnownItem(FTicketItem)) return items;
  const ItemRecord& rec = GetItemRecord(FTicketItem);
  for (size_t i = 0; i < items.size(); ++i) items[i] = rec.SpeakerData[i];
  FMarkedItem = rec.SpeakerValue;
  return items;
}

void TMorv_Laba::LoadPrizes() {
  const auto items = GetPrizeItems();
  for (size_t i = 0; i < items.size(); ++i) {
    FPrizes[i] = SlotPrize{items[i], 0, ItemGradeOf(items[i])};
    FPrizeNames[i] = ItemNameOf(items[i]);
  }
}

void TMorv_Laba::NewReels() {
  std::uniform_int_distribution<int> pick(0, 8);
  for (TReel& reel : FReels) {
    std::array<bool, 9> drawn{};
    size_t n = 0;
    while (n < 9) {
      const int p = pick(FRandom);
      if (drawn[p]) continue;
      drawn[p] = true;
      reel.FStrip[n++] = static_cast<uint8_t>(p);
    }
    reel.FReelOffset = 5;
    reel.FReelSteps = 1;
    reel.FReelInterval = 40;
    reel.FReelIndex = 0;
    reel.FReelSpeed = 5;
  }
  for (size_t i = 0; i < FPictures.size(); ++i) {
    FPictures[i] = std::make_unique<Tqel_PlainPic>();
    if (qel_ItemPicDB && KnownItem(FPrizes[i].Item))
      qel_ItemPicDB->LoadItemPicture(FPrizes[i].Item, *FPictures[i]);
  }
}

bool TMorv_Laba::IsNoLineResult(uint16_t item) const {
  if (FKind == kSingleKind) return item == FMarkedItem;
  for (uint16_t n : kKinds[FKind - 1].NoLine)
    if (n == item) return true;
  return false;
}

uint8_t TMorv_Laba::StripPosition(int reel, uint16_t item) {
  if (FKind == kDisplayKind && reel == 0) {
    for (const TDisplayRow& row : kKind5Display) {
      if (row.Item != item) continue;
      FDisplayItem = FPrizes[row.First - 1].Item;
      std::uniform_int_distribution<int> chance(0, 99);
      if (row.Second != 0 && chance(FRandom) > 50) FDisplayItem = FPrizes[row.Second - 1].Item;
      break;
    }
  }
  if (FDisplayItem != 0) item = FDisplayItem;
  const TReel& r = FReels[reel];
  for (uint8_t place = 0; place < 9; ++place)
    if (FPrizes[r.FStrip[place]].Item == item) return static_cast<uint8_t>(place + 1);
  return kNoPlace;
}

bool TMorv_Laba::StartSpin(uint16_t item) {
  // Each spin maps its own result: a result that matches no display row
  // is searched as it is.
  FDisplayItem = 0;
  std::array<uint8_t, 3> places{};
  if (IsNoLineResult(item)) {
    std::uniform_int_distribution<int> pick(0, 8);
    std::array<int, 3> chosen{-1, -1, -1};
    for (int r = 0; r < 3;) {
      const int p = pick(FRandom);
      if (p == chosen[0] || p == chosen[1]) continue;
      chosen[r] = p;
      places[r] = StripPosition(r, FPrizes[p].Item);
      ++r;
    }
  } else {
    for (int r = 0; r < 3; ++r) places[r] = StripPosition(r, item);
  }
  for (uint8_t p : places) {
    if (p != kNoPlace) continue;
    WriteLogLine("slot machine: result " + std::to_string(item) + " stands on no reel");
    return false;
  }
  FResultName = ItemNameOf(item);
  for (int r = 0; r < 3; ++r) {
    FReels[r].FReelStopAt = static_cast<uint8_t>(places[r] + kStopBase);
    FReels[r].FReelStopped = false;
    FReels[r].FReelTick = qel_NowTime;
  }
  FBusy = true;
  FLeverReady = false;
  if (FKind == kSingleKind)
    FPendingSingle = item;
  else
    FCloseButton->SetVisible(false);
  // The event kinds' prize goes to the bag as soon as it is known; it is
  // added last so that a full bag cannot leave the reels half started.
  if (FKind != kSingleKind) AddToBag(item);
  return true;
}

void TMorv_Laba::SetPendingBonus(uint16_t item) {
  FPendingBonus = item;
}

void TMorv_Laba::ClearReels() {
  NewReels();
  for (TReel& r : FReels) r.FReelStopped = false;
  FAnnounced = false;
  FLeverDone = false;
  FBusy = false;
  FStatus = ChanceText("开奖中...");
}

void TMorv_Laba::Rearm() {
  if (FKind == kBonusKind) {
    FPicBack = UiPicIndex("Laba01n");
    FPicLever = UiPicIndex("Laba02n");
    for (size_t i = 0; i < kBonusSet.size(); ++i) {
      FPrizes[i] = SlotPrize{kBonusSet[i], 0, ItemGradeOf(kBonusSet[i])};
      FPrizeNames[i] = ItemNameOf(kBonusSet[i]);
    }
    FTitle = ChanceText("拉霸加码送");
  }
  if (FKind == kSingleKind) {
    LoadPrizes();
  } else {
    ClearReels();
  }
  FLeverReady = true;
  FLeverFrame = 0;
  FLeverCountdown = 4;
}

uint8_t TMorv_Laba::ReelSpeedFor(uint16_t steps) {
  if (steps >= 1 && steps <= 3) return 10;
  if (steps >= 4 && steps <= 6) return 20;
  if (steps >= 7 && steps <= 9) return 30;
  if (steps >= 10 && steps <= 12) return 40;
  if (steps >= 42 && steps <= 44) return 40;
  if (steps >= 45 && steps <= 47) return 30;
  if (steps >= 48 && steps <= 50) return 20;
  if (steps >= 51 && steps <= 54) return 10;
  return 50;
}

void TMorv_Laba::TickReels() {
  for (TReel& r : FReels) {
    if (r.FReelStopped || qel_NowTime - r.FReelTick <= r.FReelInterval) continue;
    r.FReelOffset = static_cast<uint8_t>(r.FReelOffset + r.FReelSpeed);
    if (r.FReelOffset > kReelSize) {
      r.FReelOffset = 0;
      ++r.FReelSteps;
      r.FReelIndex = r.FReelIndex >= 8 ? 0 : static_cast<uint8_t>(r.FReelIndex + 1);
      if (r.FReelSteps >= r.FReelStopAt) r.FReelStopped = true;
    }
    r.FReelSpeed = ReelSpeedFor(r.FReelSteps);
    r.FReelTick = qel_NowTime;
  }
  const bool allStopped =
      FReels[0].FReelStopped && FReels[1].FReelStopped && FReels[2].FReelStopped;
  if (!allStopped || FAnnounced) return;
  PostNotice(ChanceText("获得") + FResultName);
  FStatus = ChanceText("获得") + FResultName;
  FAnnounced = true;
  FCloseButton->SetVisible(true);
  if (FPendingSingle != 0 || FPendingBonus != 0) Rearm();
}

void TMorv_Laba::DrawReels() {
  if (!qel_ItemPicDB || !qel_BackSurface) return;
  for (int i = 0; i < 3; ++i) {
    const TReel& r = FReels[i];
    const int32_t x = Left + 40 + 210 * i, y = Top + 80;
    const int32_t off = r.FReelOffset > kReelSize ? kReelSize : r.FReelOffset;
    const Tqel_PlainPic& now = *FPictures[r.FStrip[r.FReelIndex]];
    const Tqel_PlainPic& next = *FPictures[r.FStrip[r.FReelIndex >= 8 ? 0 : r.FReelIndex + 1]];
    qel_ItemPicDB->DrawPlainPicRect(*qel_BackSurface, x, y + off, now,
                                    plat::TRect{0, 0, kReelSize, kReelSize - off});
    if (off > 0)
      qel_ItemPicDB->DrawPlainPicRect(*qel_BackSurface, x, y, next,
                                      plat::TRect{0, kReelSize - off, kReelSize, kReelSize});
  }
}

void TMorv_Laba::AnimateLeverIdle() {
  if (qel_NowTime - FLeverTime > kLeverStepMs) {
    FLeverFrame = FLeverFrame == 0 ? 1 : 0;
    FLeverTime = qel_NowTime;
  }
  const int frame = FLeverFrame == 0 ? 0 : 4;
  DrawUiPicRect(FPicLever, Left + kWidth, Top + 30,
                plat::TRect{kLeverW * frame, 0, kLeverW * (frame + 1), kLeverH}, true);
}

void TMorv_Laba::AnimateLeverPull() {
  if (qel_NowTime - FLeverTime > kLeverStepMs && !FLeverDone) {
    if (FLeverFrame < 4) ++FLeverFrame;
    if (FLeverFrame > 3 && FLeverCountdown > 0) --FLeverCountdown;
    if (FLeverCountdown == 0) FLeverDone = true;
    FLeverTime = qel_NowTime;
  }
  const int frame = FLeverFrame <= 3 ? FLeverFrame : FLeverCountdown;
  DrawUiPicRect(FPicLever, Left + kWidth, Top + 30,
                plat::TRect{kLeverW * frame, 0, kLeverW * (frame + 1), kLeverH}, true);
}

int32_t TMorv_Laba::PrizeAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j) {
      const int32_t l = Left + 25 + 200 * i, t = Top + 280 + 56 * j;
      if (ChanceInside(x, y, l, t, l + 40, t + 40)) return j + 3 * i;
    }
  return -1;
}

void TMorv_Laba::ShowPrizeInfo(int32_t p) {
  if (!qel_ItemInfoForm1 || p < 0 || p > 8 || !KnownItem(FPrizes[p].Item)) return;
  qel_ItemInfoForm1->ShowItemInfo(FPrizes[p].Item, 0, FPrizes[p].Grade,
                                  Left + 15 + 200 * (p / 3) - 50, Top + 270 + 56 * (p % 3) - 50,
                                  -1);
}

void TMorv_Laba::AddToBag(uint16_t item) {
  if (qel_Role1) qel_Role1->AddItem(item, 0, ItemGradeOf(item), 0);
}

void TMorv_Laba::HandOver(uint16_t item) {
  FResultName = ItemNameOf(item);
  PostNotice(ChanceText("获得") + FResultName);
  if (FKind != kSingleKind) AddToBag(item);
}

void TMorv_Laba::Close() {
  if (FPendingSingle != 0 && !FAnnounced)
    HandOver(FPendingSingle);
  else if (FPendingBonus != 0)
    HandOver(FPendingBonus);
  if (qel_ItemInfoForm1) qel_ItemInfoForm1->SetVisible(false);
  if (qel_MorvLaba == this) qel_MorvLaba = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_Laba::UseCoupon() {
  if (!qel_Role1) return;
  const int bag = Tqel_Role::BagOfItem(FTicketItem);
  if (bag < 1 || bag > 4) return;
  const BagEntry* entries = qel_Role1->Bag(bag);
  for (int i = 0; i < kBagSize; ++i) {
    if (entries[i].ItemCode != FTicketItem) continue;
    // A coupon bound to a shortcut slot leaves the slot first.
    if ((entries[i].State & 0x7F) == 20)
      for (int s = 0; s < static_cast<int>(qel_Role1->FShortcuts.size()); ++s)
        if (qel_Role1->FShortcuts[s].Filled && qel_Role1->FShortcuts[s].BagIndex == i &&
            qel_Role1->FShortcuts[s].ItemCode == FTicketItem)
          qel_Role1->ClearShortcutSlot(s);
    qel_Role1->UseBagItem(bag == 4 ? 4 : 3, i, 0);
    return;
  }
}

void TMorv_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FBusy && !FLeverReady) return;
  const bool onLever =
      ChanceInside(x, y, Left + kWidth + 4, Top + 30, Left + kWidth + 48, Top + 70);
  if (onLever && FPendingBonus != 0) {
    const uint16_t bonus = FPendingBonus;
    FPendingBonus = 0;
    StartSpin(bonus);
    return;
  }
  if (FPendingSingle != 0) {
    ClearReels();
    FPendingSingle = 0;
  }
  if (!onLever) return;
  if (FKind == kBonusKind) {
    SendChance(kSubBonusPull);
  } else if (FKind == kLuxuryKind) {
    SendChance(kSubLuxuryPull);
  } else if (FKind == kSingleKind) {
    if (qel_Role1 && qel_Role1->TestItemCount(FTicketItem, 0, 1))
      SendRaw(std::string{static_cast<char>(0xA2), 0x32, static_cast<char>(FTicketItem & 0xFF),
                          static_cast<char>(FTicketItem >> 8)});
    else
      PostNotice(ChanceText("拉霸券不足!"));
  } else if (FKind == kDisplayKind && qel_Role1 && qel_Role1->FSlotEventPlayed) {
    Close();
  } else {
    UseCoupon();
  }
}

void TMorv_Laba::Paint() {
  DrawUiPic(FPicBack, Left, Top, true);
  const int32_t titleX = Left + 200 + (220 - 8 * static_cast<int32_t>(FTitle.size())) / 2;
  DrawSmall(titleX, Top + 35, 0xFFE0, 0, FTitle, 192, 30);
  if (FBusy) {
    TickReels();
    DrawReels();
    const int32_t statusX = Left + (622 - 8 * static_cast<int32_t>(FStatus.size())) / 2;
    DrawSmall(statusX, Top + 236, 0xFFE0, 0, FStatus, 192, 30);
  }
  for (int32_t p = 0; p < 9; ++p) {
    const int32_t i = p / 3, j = p % 3;
    DrawIcon(Left + 20 + 200 * i, Top + 275 + 56 * j, FPrizes[p].Item);
    DrawSmall(Left + 75 + 200 * i, Top + 288 + 56 * j, 0xFFFF, 0, FPrizeNames[p], 192, 20);
  }
  if (FLeverReady)
    AnimateLeverIdle();
  else
    AnimateLeverPull();
}

void TMorv_Laba::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t p = PrizeAt(handler.MouseX, handler.MouseY);
  if (p >= 0) {
    if (p != FHoverPrize) ShowPrizeInfo(p);
    FHoverPrize = p;
  } else if (FHoverPrize != -1) {
    if (qel_ItemInfoForm1) qel_ItemInfoForm1->SetVisible(false);
    FHoverPrize = -1;
  }
  const int32_t right = Left + kWidth;
  if (!FBusy &&
      ChanceInside(handler.MouseX, handler.MouseY, right + 4, Top + 30, right + 48, Top + 70))
    DrawSmall(right + 6, Top + 75, 0x0841, 0xFFE0, ChanceText("开始!"), 96, 16);
  // The lever stands outside the bounds; the hover claim covers it.
  if (ChanceInside(handler.MouseX, handler.MouseY, Left, Top, right + kLeverW, Top + Height))
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenCouponMachine(int32_t kindOrItem) {
  if (qel_MorvLaba) return;
  auto* machine = new TMorv_Laba();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(machine);
  machine->OpenMachine(kindOrItem);
}
