#include "features/growth/god_angel.h"

#include <algorithm>

#include "features/growth/growth_widgets.h"
#include "foundation/tables/game_tables.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TDosk_God_Angel* Dosk_God_Angel1 = nullptr;
TDosk_God_Angel_Point* Dosk_God_Angel_Point1 = nullptr;

namespace {

constexpr uint16_t kGodWhite = 0xFFFF, kGodRed = 0xF800, kGodGreen = 2016, kGodGold = 0xFE04;
constexpr uint8_t kGodRequest = 49;
constexpr uint8_t kSubFollow = 143, kSubEndFollow = 144, kSubPossess = 145, kSubEndPossession = 146,
                  kSubPoints = 147;
constexpr uint8_t kOfferingPrompt = 32, kFlowerPrompt = 33;
constexpr uint16_t kGodOfferings[] = {44093, 44091};
constexpr uint16_t kGodFlowerItem = 37185;
constexpr uint8_t kMostOfferings = 9;
constexpr uint8_t kPossessionDevotion = 80;
// An effect takes points up to this value, stored and pending together.
constexpr int32_t kEffectTop = 69;
constexpr uint32_t kGodFrameMs = 150;
constexpr int32_t kGodLastFrame = 6;
constexpr int32_t kGodBarWidth = 152, kGodBarHeight = 33;

struct TGodEffect {
  const char* Name;
  int32_t Factor;
};
constexpr TGodEffect kGodEffects[TGuardianGod::kEffects] = {
    {"增加物理攻击力", 7}, {"增加物理防御力", 11}, {"增加反击率", 4},
    {"增加爆击率", 4},     {"提高合成率", 3},     {"合成物品变２倍", 3},
};

constexpr int32_t kGodSprites[6] = {10786, 10789, 10792, 10787, 10785, 10793};

std::string GodRequest(uint8_t sub) {
  return std::string{static_cast<char>(kGodRequest), static_cast<char>(sub)};
}

std::string GodIndexRequest(uint8_t sub) {
  return GodRequest(sub) + static_cast<char>(qel_GuardianGods.Current);
}

void KeepModal(Tqel_Form* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

bool GodCarries(uint16_t item) {
  return qel_Role1 && qel_Role1->CountItemEntries(item) > 0;
}

std::string AngelGodName(uint8_t kind) {
  return GuardianGodNames.HasPosition(kind) ? GuardianGodNames.At(kind) : std::string();
}

}  // namespace

const TGuardianGod* SelectedGuardianGod() {
  const TGuardianGod* god = qel_GuardianGods.Slot(qel_GuardianGods.Current);
  return god && god->IsGod() ? god : nullptr;
}

std::string GodEffectText(int32_t effect, uint8_t stored) {
  if (effect < 1 || effect > static_cast<int32_t>(TGuardianGod::kEffects)) return std::string();
  const int32_t shown = stored * kGodEffects[effect - 1].Factor;
  if (effect <= 2) return std::to_string(shown);
  if (shown == 0) return "0%";
  return std::to_string(shown / 10) + "." + std::to_string(shown % 10) + "%";
}

// ------------------------------------------------------------- god window

TDosk_God_Angel::TDosk_God_Angel() {
  SetBounds(250, 60, 445, 410);
  SetBorderWidth(8);
  Picture = UiPicIndex("m9_005");
  FBarPicture = UiPicIndex("Life07");
  FFrameTime = qel_NowTime;
  const bool simplified = IsSimplifiedChinese(false);
  struct TAction {
    const char* Picture;
    const char* SimplifiedPicture;
    int32_t X, Y, W;
    void (TDosk_God_Angel::*Run)();
  };
  const TAction actions[7] = {
      {"m9_006", "m9_006", 30, 280, 77, &TDosk_God_Angel::Offer},
      {"m9_007", "m9_007", 110, 280, 77, &TDosk_God_Angel::OfferFlowers},
      {"m9_008", "m9_008", 30, 312, 77, &TDosk_God_Angel::Follow},
      {"m9_009", "m9_010", 110, 312, 77, &TDosk_God_Angel::EndFollow},
      {"m9_011", "m9_012", 30, 344, 77, &TDosk_God_Angel::Possess},
      {"m9_013", "m9_013", 110, 344, 77, &TDosk_God_Angel::EndPossession},
      {"m9_014", "m9_015", 332, 282, 50, &TDosk_God_Angel::OpenPoints},
  };
  for (size_t i = 0; i < FButtons.size(); ++i) {
    const TAction& a = actions[i];
    auto run = a.Run;
    FButtons[i] = GrowthButton(this, simplified ? a.SimplifiedPicture : a.Picture, a.X, a.Y, a.W, 29,
                               [this, run] { (this->*run)(); });
  }
  FClose = GrowthButton(this, "cls002", 415, 5, 16, 16, [this] { CloseForm(); });
  SetEnabled(true);
  SetVisible(true);
}

TDosk_God_Angel::~TDosk_God_Angel() {
  if (Dosk_God_Angel1 == this) Dosk_God_Angel1 = nullptr;
}

void TDosk_God_Angel::CloseForm() {
  if (Dosk_God_Angel1 == this) Dosk_God_Angel1 = nullptr;
  DropWindow(this);
}

void TDosk_God_Angel::KeepFocus() {
  KeepModal(this);
}

void TDosk_God_Angel::Offer() {
  if (!SelectedGuardianGod()) return;
  bool carried = false;
  for (uint16_t item : kGodOfferings) carried = carried || GodCarries(item);
  if (!carried) return TellPlayerUtf8("无物品可供奉");
  FillChoiceListByPrompt(0, kOfferingPrompt, std::string());
  CloseForm();
}

void TDosk_God_Angel::OfferFlowers() {
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  if (god->Flower >= kMostOfferings) return TellPlayerUtf8("已超过供奉次数");
  if (!GodCarries(kGodFlowerItem)) return TellPlayerUtf8("无物品可供花");
  FillChoiceListByPrompt(0, kFlowerPrompt, std::string());
  CloseForm();
}

// The following and possessing gods of the own man come with message 169
// sub-codes 187 and 188.
void TDosk_God_Angel::Follow() {
  if (!SelectedGuardianGod()) return;
  const Tqel_Man* own = OwnMan();
  if (own && own->FFollowingGod != 0) return TellPlayerUtf8("已有守护神跟随中");
  GrowthSend(GodIndexRequest(kSubFollow));
  CloseForm();
}

void TDosk_God_Angel::EndFollow() {
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  const Tqel_Man* own = OwnMan();
  if (!own || own->FFollowingGod != god->Kind) return TellPlayerUtf8("非跟随之守护神");
  GrowthSend(GodIndexRequest(kSubEndFollow));
  CloseForm();
}

void TDosk_God_Angel::Possess() {
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  if (god->Devotion < kPossessionDevotion) return TellPlayerUtf8("虔诚度不足，神力附体失败。");
  if (god->Possession != 0) return;
  GrowthSend(GodIndexRequest(kSubPossess));
  CloseForm();
}

void TDosk_God_Angel::EndPossession() {
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  const Tqel_Man* own = OwnMan();
  if (!own || own->FPossessingGod != god->Kind || god->Possession == 0) return;
  GrowthSend(GodRequest(kSubEndPossession));
  CloseForm();
}

void TDosk_God_Angel::OpenPoints() {
  if (!SelectedGuardianGod()) return;
  if (!Dosk_God_Angel_Point1) {
    Dosk_God_Angel_Point1 = new TDosk_God_Angel_Point();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Dosk_God_Angel_Point1);
  }
  Dosk_God_Angel_Point1->KeepFocus();
  CloseForm();
}

void TDosk_God_Angel::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  GrowthText(483, 120, GrowthGbk("效果"), 0, kGodGreen, 250, true);
  GrowthText(590, 120, GrowthGbk("影响"), 0, kGodGreen, 250, true);
  for (int32_t i = 0; i < static_cast<int32_t>(TGuardianGod::kEffects); ++i) {
    GrowthText(483, 140 + 24 * i, GrowthGbk(kGodEffects[i].Name), kGodWhite, kGodRed, 250);
    GrowthText(610, 140 + 24 * i, GodEffectText(i + 1, god->Effects[static_cast<size_t>(i)]), kGodWhite,
               kGodRed, 250);
  }
  GrowthText(483, 356, GrowthGbk("经验值"), kGodWhite, kGodRed, 250);
  GrowthText(535, 356, std::to_string(god->Experience) + "/100", kGodWhite, kGodRed, 250);
  GrowthText(483, 395, GrowthGbk("虔诚度"), kGodWhite, kGodRed, 250);
  GrowthText(586, 395, std::to_string(god->Devotion) + "/100", kGodWhite, kGodRed, 250);
  if (god->Experience > 0) {
    const int32_t width = std::min<int32_t>(god->Experience, 100) * kGodBarWidth / 100;
    DrawUiPicRect(FBarPicture, 485, 330, plat::Rect(0, 0, width, kGodBarHeight), true);
    DrawUiPicRect(FBarPicture, 485, 332, plat::Rect(0, 0, width, kGodBarHeight), true);
  }
  if (qel_NowTime - FFrameTime >= kGodFrameMs) {
    FFrame = FFrame >= kGodLastFrame ? 0 : FFrame + 1;
    FFrameTime = qel_NowTime;
  }
  if (qel_MainRole && qel_BackSurface)
    qel_MainRole->DrawNpcOnSurface(380, god->Kind == 6 ? 275 : 245, this, kGodSprites[god->Kind - 1], 1, 4,
                                   FFrame, *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0);
  GrowthText(306, 313, AngelGodName(god->Kind), kGodGold, 0, 250, true);
  GrowthText(416, 313, std::to_string(god->Level), kGodGold, 0, 250, true);
}

void TDosk_God_Angel::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  KeepFocus();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TDosk_God_Angel* OpenGodAngelWindow() {
  if (!Dosk_God_Angel1) {
    Dosk_God_Angel1 = new TDosk_God_Angel();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Dosk_God_Angel1);
  }
  Dosk_God_Angel1->SetVisible(true);
  Dosk_God_Angel1->KeepFocus();
  return Dosk_God_Angel1;
}

// ---------------------------------------------------------- points window

TDosk_God_Angel_Point::TDosk_God_Angel_Point() {
  SetBounds(300, 60, 298, 354);
  SetBorderWidth(8);
  Picture = UiPicIndex("m9_022");
  FBarPicture = UiPicIndex("Life07");
  if (const TGuardianGod* god = SelectedGuardianGod()) FRemaining = god->Points;
  for (int32_t i = 0; i < static_cast<int32_t>(TGuardianGod::kEffects); ++i) {
    const auto at = static_cast<size_t>(i);
    FPlus[at] = GrowthTagButton(this, "lottery2", 198, 74 + 24 * i, i + 1, [this](int32_t e) { AddPoint(e); });
    FMinus[at] =
        GrowthTagButton(this, "lottery3", 236, 74 + 24 * i, i + 1, [this](int32_t e) { RemovePoint(e); });
  }
  FConfirm = GrowthButton(this, "saf001", 110, 277, 56, 30, [this] { Confirm(); });
  FClose = GrowthButton(this, "cls002", 260, 5, 16, 16, [this] { CloseForm(); });
  SetEnabled(true);
  SetVisible(true);
}

TDosk_God_Angel_Point::~TDosk_God_Angel_Point() {
  if (Dosk_God_Angel_Point1 == this) Dosk_God_Angel_Point1 = nullptr;
}

void TDosk_God_Angel_Point::CloseForm() {
  if (Dosk_God_Angel_Point1 == this) Dosk_God_Angel_Point1 = nullptr;
  DropWindow(this);
}

void TDosk_God_Angel_Point::KeepFocus() {
  KeepModal(this);
}

void TDosk_God_Angel_Point::AddPoint(int32_t effect) {
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god || effect < 1 || effect > static_cast<int32_t>(TGuardianGod::kEffects)) return;
  const auto at = static_cast<size_t>(effect - 1);
  if (god->Effects[at] + FPending[at] >= kEffectTop) return TellPlayerUtf8("已达投点上限..");
  if (FRemaining <= 0) return;
  --FRemaining;
  ++FPending[at];
}

void TDosk_God_Angel_Point::RemovePoint(int32_t effect) {
  if (effect < 1 || effect > static_cast<int32_t>(TGuardianGod::kEffects)) return;
  const auto at = static_cast<size_t>(effect - 1);
  if (FPending[at] < 1) return;
  --FPending[at];
  ++FRemaining;
}

std::string TDosk_God_Angel_Point::PointsRequest() const {
  std::string body = GodIndexRequest(kSubPoints);
  for (int32_t p : FPending) body += static_cast<char>(p);
  return body;
}

void TDosk_God_Angel_Point::Confirm() {
  if (!SelectedGuardianGod()) return;
  bool any = false;
  for (int32_t p : FPending) any = any || p > 0;
  if (!any || !qel_OKCancelForm) return CloseForm();
  SetVisible(false);
  qel_OKCancelForm->AskWithText(std::string(), GrowthGbk("确定点数分配？"),
                                [this](bool ok, const std::string&) { SendPoints(ok); });
}

void TDosk_God_Angel_Point::SendPoints(bool ok) {
  if (!ok) {
    SetVisible(true);
    return;
  }
  GrowthSend(PointsRequest());
  CloseForm();
}

void TDosk_God_Angel_Point::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(Picture, Left + 200, Top, plat::Rect(150, 0, 248, Height), true);
  DrawUiPicRect(FBarPicture, 350, 308, plat::Rect(0, 0, 200, 3), true);
  const TGuardianGod* god = SelectedGuardianGod();
  if (!god) return;
  GrowthText(350, 120, GrowthGbk("效果"), 0, kGodGreen, 250, true);
  GrowthText(488, 120, GrowthGbk("配点"), 0, kGodGreen, 250, true);
  for (int32_t i = 0; i < static_cast<int32_t>(TGuardianGod::kEffects); ++i) {
    const auto at = static_cast<size_t>(i);
    GrowthText(350, 140 + 24 * i, GrowthGbk(kGodEffects[i].Name), kGodWhite, kGodRed, 250);
    GrowthText(480, 140 + 24 * i, std::to_string(god->Effects[at]), kGodWhite, kGodRed, 250);
    GrowthText(521, 140 + 24 * i, std::to_string(FPending[at]), kGodWhite, kGodRed, 250);
  }
  GrowthText(350, 318, GrowthGbk("可分配点数"), kGodGold, 0, 250, true);
  GrowthText(520, 318, std::to_string(FRemaining), kGodGold, 0, 250, true);
}

void TDosk_God_Angel_Point::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  KeepFocus();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
