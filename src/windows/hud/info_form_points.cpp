// The status window's resistance points and its growth-weapon lines: the
// five resistances with the points given to each and the points left, a
// button beside each to take a point back, and, for a growth weapon in
// hand, its proficiency and free attribute points with the button that
// sets an attribute. Texts are drawn at screen points, over the window.
#include <string>

#include "foundation/tables/sect_skill_tables.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/hud/info_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"

namespace {

constexpr uint16_t kPointsYellow = 0xFFE0, kPointsWhite = 0xFFFF;
constexpr int kGrowthWeaponRecords = 4;
constexpr uint16_t kFirstGrowthWeapon = 15901, kLastGrowthWeapon = 15906;

void PointsText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrap,
                const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, style, colour, 0, wrap, 30, text, *qel_BackSurface, true);
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const std::string& ResistanceName(int32_t i) {
  return ResistanceNames.At(i);
}

// The first own weapon record whose key is the value of the weapon in hand.
const TWeaponAttributeRecord* WeaponInHandRecord(uint16_t value) {
  const auto& records = RulesWorld().WeaponAttribute;
  if (!records) return nullptr;
  for (int k = 1; k <= kGrowthWeaponRecords; ++k) {
    const TWeaponAttributeRecord* r = records(TAttributeTable::OwnWeapons, k);
    if (r && r->Id == value) return r;
  }
  return nullptr;
}

}  // namespace

void Tqel_InfoForm::PaintInfoPointsPanel() {
  for (Tqel_AddButton* b : FPointButtons)
    if (b) b->SetVisible(true);
  if (FChrome.Prev) FChrome.Prev->SetVisible(true);
  if (FChrome.Next) FChrome.Next->SetVisible(true);
  DrawResistancePoints(506);
}

void DrawResistancePoints(int32_t remainingX) {
  if (!qel_Role1) return;
  const Tqel_Role& role = *qel_Role1;
  constexpr int32_t kWrap = 250;
  PointsText(370, 170, 1, kPointsYellow, kWrap, Gbk("绝技"));
  for (int32_t i = 1; i <= 5; ++i) {
    PointsText(380, 175 + 20 * i, 0, kPointsYellow, kWrap, ResistanceName(i));
    PointsText(510, 175 + 20 * i, 0, kPointsWhite, kWrap,
               std::to_string(role.FResistPoints[static_cast<size_t>(i - 1)]));
  }
  PointsText(380, 335, 0, kPointsYellow, kWrap, "-------------------");
  PointsText(380, 350, 0, kPointsYellow, kWrap, Gbk("剩余点数"));
  PointsText(remainingX, 350, 0, kPointsWhite, kWrap, std::to_string(role.FFreePoints));
  PointsText(530, 350, 0, kPointsYellow, kWrap, role.FThirdTurnDone ? "/250" : "/210");
}

void Tqel_InfoForm::PaintInfoCompanionPanel() {
  if (!qel_Role1) return;
  const Tqel_Role& role = *qel_Role1;
  int32_t d = 0;
  if (role.GetFactionId() == 0) {
    d = 17;
    FCompanionButton->SetBounds(348, 307, 15, 15);
  }
  const WornEntry& weapon = role.FWorn[6];
  if (weapon.ItemCode < kFirstGrowthWeapon || weapon.ItemCode > kLastGrowthWeapon) return;
  const TWeaponAttributeRecord* r = WeaponInHandRecord(weapon.Value);
  if (!r) return;
  constexpr int32_t kWrap = 200;
  PointsText(368, 302 + d, 0, kPointsYellow, kWrap, Gbk("熟练值"));
  PointsText(368, 319 + d, 0, kPointsYellow, kWrap, Gbk("属性点"));
  PointsText(458, 302 + d, 0, kPointsWhite, kWrap, std::to_string(r->Proficiency));
  PointsText(458, 319 + d, 0, kPointsWhite, kWrap, std::to_string(r->FreePoints));
  if (r->FreePoints > 0) {
    FCompanionButton->SetVisible(true);
    FCompanionButton->ClickTag = r->Id;
    FCompanionButton->Tag = r->Id;
  }
}

void Tqel_InfoForm::InfoPointButtonClick(int32_t tag) {
  if (tag < 1 || tag > 5 || !qel_Role1 || !qel_OKCancelForm) return;
  if (qel_Role1->FResistPoints[static_cast<size_t>(tag - 1)] == 0) return;
  qel_OKCancelForm->Ask(
      tag, Gbk("确定扣除「") + ResistanceName(tag) + Gbk("」") + Gbk("属性") + Gbk("的点数"),
      [this](bool ok, int32_t answerTag) { InfoPointButtonConfirmed(ok, answerTag); });
}

void Tqel_InfoForm::InfoPointButtonConfirmed(bool ok, int32_t tag) {
  if (!ok || tag < 1 || tag > 5 || !qel_Commute) return;
  qel_Commute->Send(std::string{0x31, 0x1D, static_cast<char>(tag)});
}

void Tqel_InfoForm::InfoCompanionButtonClick(int32_t tag) {
  FillChoiceListByPrompt(0, 6, std::to_string(tag));
}
