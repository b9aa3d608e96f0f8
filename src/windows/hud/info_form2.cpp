#include "windows/hud/info_form2.h"

#include <algorithm>
#include <memory>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_InfoForm2* qel_InfoForm21 = nullptr;

namespace {

std::string MerchantGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::unique_ptr<Tqel_InfoForm2>& StageInfoForm2() {
  static std::unique_ptr<Tqel_InfoForm2> form;
  return form;
}

// The status line is 224 pixels wide: 28 cells of the 8-pixel font.
constexpr size_t kStatusLineBytes = 224 / 8;

enum : size_t {
  kSatiety,
  kWater,
  kMoney,
  kArm,
  kCourage,
  kComprehension,
  kFortune,
  kComposure,
  kAlertness,
  kConstitution,
  kFame,
  kOrg,
  kOrgRank,
  kOrgTitle,
  kJianghu,
  kCoins
};

}  // namespace

std::string MerchantStatusLine(const std::vector<std::string>& entries, size_t widthBytes) {
  std::string line;
  for (const std::string& e : entries) {
    if (!line.empty()) line += ' ';
    line += e;
  }
  if (line.size() <= widthBytes) return line;
  // Never split a double-byte character: a lead byte (0x81..0xFE) takes its
  // trail byte with it.
  size_t at = 0;
  while (at < line.size()) {
    const size_t step =
        static_cast<unsigned char>(line[at]) >= 0x81 && at + 1 < line.size() ? 2 : 1;
    if (at + step > widthBytes) break;
    at += step;
  }
  line.resize(at);
  return line;
}

Tqel_InfoForm2::Tqel_InfoForm2() {
  SetUpInfoWindow(*this, FPics, FPath, FPages, kPageCount);
  const uint16_t cap = kInfoCaptionInk, val = kInfoValueInk;

  FChrome.Build(
      this, [this] { PrevPage(); }, [this] { NextPage(); }, [this] { CloseClick(); });

  FIdentity.Build(this, FPages[0]);

  struct TRowPlace {
    int32_t Cx, Y, Cw;
    const char* Caption;
    int32_t Vx, Vw;
    uint8_t Align;
  };
  static constexpr TRowPlace kPage1[16] = {
      {217, 136, 48, "饱食度", 277, 32, kAlignLeft},
      {217, 153, 48, "饮水度", 277, 32, kAlignLeft},
      {217, 170, 32, "金钱", 267, 80, kAlignLeft},
      {217, 187, 32, "臂力", 267, 80, kAlignLeft},
      {217, 204, 32, "胆识", 267, 80, kAlignLeft},
      {217, 221, 32, "悟性", 267, 80, kAlignLeft},
      {217, 238, 32, "福缘", 267, 80, kAlignLeft},
      {300, 187, 32, "定力", 340, 72, kAlignCentre},
      {300, 204, 32, "机敏", 340, 72, kAlignCentre},
      {300, 221, 32, "根骨", 340, 72, kAlignCentre},
      {300, 238, 32, "名声", 340, 72, kAlignRight},
      {217, 256, 64, "组织", 287, 128, kAlignLeft},
      {217, 273, 64, "组织位阶", 287, 128, kAlignLeft},
      {217, 290, 64, "组织头衔", 287, 128, kAlignLeft},
      {217, 307, 64, "江湖历练", 287, 128, kAlignLeft},
      {217, 324, 64, "娱乐币", 287, 128, kAlignLeft},
  };
  for (size_t i = 0; i < 16; ++i) {
    const TRowPlace& r = kPage1[i];
    InfoLabel(this, FPages[1], r.Cx, r.Y, r.Cw, MerchantGbk(r.Caption), cap);
    FValues[i] = InfoLabel(this, FPages[1], r.Vx, r.Y, r.Vw, "123", val, r.Align);
  }

  // Page 2: nine rows, the first the training points.
  for (int32_t n = 0; n < 9; ++n) {
    InfoLabel(this, FPages[2], 217, 136 + 17 * n, 64, n == 0 ? MerchantGbk("修练点数") : "", cap);
    Tqel_FixedLabel* v = InfoLabel(this, FPages[2], 320, 136 + 17 * n, 80, "", val);
    if (n == 0) FTrainingPoints = v;
  }

  auto& p3 = FPages[3];
  InfoLabel(this, p3, 297, 136, 32, MerchantGbk("等级"), cap);
  InfoLabel(this, p3, 363, 136, 48, MerchantGbk("熟练度"), cap);
  const char* tradeNames[3] = {"交易之道", "经商之道", "炼金术"};
  for (int32_t r = 0; r < 3; ++r) {
    const int32_t y = 153 + 17 * r;
    InfoLabel(this, p3, 217, y, 64, MerchantGbk(tradeNames[r]), cap);
    FTrade[static_cast<size_t>(r)][0] = InfoLabel(this, p3, 293, y, 32, "", val, kAlignRight);
    FTrade[static_cast<size_t>(r)][1] = InfoLabel(this, p3, 335, y, 88, "", val, kAlignRight);
  }
  InfoLabel(this, p3, 217, 204, 208, MerchantGbk("-----------状态-----------"), cap);
  FStatusLine = InfoLabel(this, p3, 217, 323, 224, "", cap);
  SetVisible(false);
  ShowPage();
}

Tqel_InfoForm2::~Tqel_InfoForm2() {
  if (qel_InfoForm21 == this) qel_InfoForm21 = nullptr;
}

void Tqel_InfoForm2::Refresh() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const Tqel_Man* own = OwnMan();
  FChrome.Name->SetCaption(own ? own->GetName() : role.GetName());
  FIdentity.Fill(role, own ? own->GetNickname() : std::string());
  const int64_t numbers[kOrg] = {role.FSatiety, role.FWater,         role.FMoney, role.FArmStrength,
                                 role.FCourage, role.FComprehension, role.FLuck,  role.FComposure,
                                 role.FAgility, role.FConstitution,  role.FFame};
  for (size_t i = 0; i < kOrg; ++i) FValues[i]->SetCaption(std::to_string(numbers[i]));
  std::string org, rank, title;
  if (OrgTexts(role.GetOrgId(), role.FRoleId, org, rank, title)) {
    FValues[kOrg]->SetCaption(org);
    FValues[kOrgRank]->SetCaption(rank);
    FValues[kOrgTitle]->SetCaption(title);
  }
  FValues[kJianghu]->SetCaption(std::to_string(role.FJianghuExp));
  FValues[kCoins]->SetCaption(std::to_string(role.FPlayCoins));
  FTrainingPoints->SetCaption(std::to_string(role.FTrainingPoints));
  FTrade[0][0]->SetCaption(std::to_string(role.FTradeLevel));
  FTrade[0][1]->SetCaption(std::to_string(role.FTradeExp));
  // The business row comes with the stall messages (189/33).
  FTrade[1][0]->SetCaption(std::to_string(role.FBusinessLevel));
  FTrade[1][1]->SetCaption(std::to_string(role.FBusinessExp));
  FTrade[2][0]->SetCaption(std::to_string(role.FAlchemyLevel));
  // The alchemy row is kept by the role, but no message of the protocol
  // carries its level and experience.
  FTrade[2][1]->SetCaption(std::to_string(role.FAlchemyExp));
  // This window has no antidote texts.
  FStatusIds = BuildStatusIds(role, std::string(), std::string());
  std::vector<std::string> entries;
  for (int32_t id : FStatusIds) entries.push_back(StatusEntryText(id, role, {}, {}));
  FStatusLine->SetCaption(MerchantStatusLine(entries, kStatusLineBytes));
  FMaxPage = 3;
  FPage = std::clamp(FPage, 0, FMaxPage);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm2::PrevPage() {
  FPage = std::max(FPage - 1, 0);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm2::NextPage() {
  FPage = std::min(FPage + 1, FMaxPage);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm2::ShowPage() {
  ShowInfoPage(FPages, FPage);
}

void Tqel_InfoForm2::CloseClick() {
  CancelBattleCommandOfHud();
}

void Tqel_InfoForm2::Paint() {
  PaintInfoFigure(*this, FPics, FPath);
}

void Tqel_InfoForm2::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintInfoWindow(*this, FPics.Back, handler);
}

void BuildInfoForm2() {
  BuildStageForm(StageInfoForm2(), qel_InfoForm21);
}

void FreeInfoForm2() {
  FreeStageForm(StageInfoForm2(), qel_InfoForm21);
}
