#include "windows/hud/info_form.h"

#include <algorithm>
#include <memory>

#include "foundation/tables/npc_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_InfoForm* qel_InfoForm1 = nullptr;
std::array<Tqel_AddButton*, 6> qel_InfoPointButtons{};
Tqel_AddButton* qel_InfoCompanionButton = nullptr;

namespace {

std::string StatusGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::unique_ptr<Tqel_InfoForm>& StageInfoForm() {
  static std::unique_ptr<Tqel_InfoForm> form;
  return form;
}

constexpr int32_t kWeaponPage = 3;
constexpr int32_t kPointsPage = 4;
constexpr int32_t kBodyMoveRow = 7;  // 基本身法
constexpr int32_t kSpeedPetKind = 52008;
constexpr int32_t kMaxSectText = 30;

// Sect skill names by sect id.
std::string SectSkillName(int32_t sect) {
  static const std::pair<int32_t, const char*> kNames[] = {
      {10, "佛法"}, {11, "侠义"}, {12, "断恶"}, {13, "博学"}, {14, "三圣"}, {15, "儒风"},
      {19, "慈悲"}, {21, "奇门"}, {22, "教义"}, {23, "养生"}, {25, "清心"}, {26, "乞讨"},
      {27, "尚武"}, {32, "威吓"}, {33, "谄媚"}, {36, "定性"},
  };
  for (const auto& [id, name] : kNames)
    if (id == sect) return StatusGbk(name);
  return std::string();
}

const char* const kRankNames[11] = {"无",     "上将军", "大将军", "统军", "骁卫",  "都事",
                                    "参军事", "典军",   "中郎将", "中郎", "百夫长"};

const char* const kBasicSkillNames[15] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

void SetStatusRow(Tqel_InfoForm::TRow& row, const std::string& name, const std::string& level,
                  const std::string& value) {
  if (row.Name) row.Name->SetCaption(name);
  if (row.Level) row.Level->SetCaption(level);
  if (row.Value) row.Value->SetCaption(value);
}

}  // namespace

std::string AdvancedSkillPercent(uint16_t level, int32_t proficiency) {
  if (level == 0 && proficiency == 0) return std::string();
  const int64_t base = int64_t{10} * (level + 4) * (level + 4);
  return std::to_string(int64_t{proficiency} * 100 / base) + " %";
}

bool Tqel_InfoForm::IsSectTaboo(int32_t sectId, TSectValue kind, int64_t value) {
  struct TRule {
    int32_t Sect;
    int64_t AuraFrom;  // red from this aura on; 0: never
    int64_t PkAbove;   // red above; -1: never
    int64_t GoodEvilBelow;
  };
  static constexpr TRule kRules[] = {
      {10, 2000, 2, -299}, {11, 0, -1, -99},  {12, 0, -1, -299},   {15, 0, 1, -299},
      {19, 3001, 1, 0},    {23, 0, 10, -299}, {25, 2001, 3, -299},
  };
  if (sectId == 0) return false;
  for (const TRule& r : kRules) {
    if (r.Sect != sectId) continue;
    switch (kind) {
      case TSectValue::KillingAura:
        return r.AuraFrom != 0 && value >= r.AuraFrom;
      case TSectValue::PkValue:
        return r.PkAbove >= 0 && value > r.PkAbove;
      case TSectValue::GoodEvil:
        return value < r.GoodEvilBelow;
      case TSectValue::Spouse:
        return false;
    }
  }
  return false;
}

Tqel_InfoForm::Tqel_InfoForm() {
  SetUpInfoWindow(*this, FPics, FPath, FPages, kPageCount);
  const uint16_t cap = kInfoCaptionInk, val = kInfoValueInk;

  FChrome.Build(
      this, [this] { PrevPage(); }, [this] { NextPage(); }, [this] { CloseClick(); });

  // Page 0: identity and bars.
  FIdentity.Build(this, FPages[0]);

  // Page 1: attributes.
  auto& p1 = FPages[1];
  auto pair = [&](std::vector<Tqel_FixedLabel*>& page, int32_t cx, int32_t y, int32_t cw,
                  const char* caption, int32_t vx, int32_t vw, uint8_t align = kAlignLeft) {
    InfoLabel(this, page, cx, y, cw, StatusGbk(caption), cap);
    return InfoLabel(this, page, vx, y, vw, "123", val, align);
  };
  FAttr.Satiety = pair(p1, 217, 136, 48, "饱食度", 277, 32);
  FAttr.Water = pair(p1, 217, 153, 48, "饮水度", 277, 32);
  FAttr.Money = pair(p1, 217, 170, 32, "金钱", 267, 80);
  FAttr.Arm = pair(p1, 217, 187, 32, "臂力", 267, 80);
  FAttr.Courage = pair(p1, 217, 204, 32, "胆识", 267, 80);
  FAttr.Comprehension = pair(p1, 217, 221, 32, "悟性", 267, 80);
  FAttr.Fortune = pair(p1, 217, 238, 32, "福缘", 267, 80);
  FAttr.Composure = pair(p1, 300, 187, 32, "定力", 340, 72, kAlignCentre);
  FAttr.Alertness = pair(p1, 300, 204, 32, "机敏", 340, 72, kAlignCentre);
  FAttr.Constitution = pair(p1, 300, 221, 32, "根骨", 340, 72, kAlignCentre);
  FAttr.Fame = pair(p1, 300, 238, 32, "名声", 340, 72, kAlignRight);
  FAttr.Weapon = pair(p1, 217, 255, 64, "武器强度", 300, 96);
  FAttr.Armour = pair(p1, 217, 272, 64, "防具强度", 300, 96);
  FAttr.Aura = pair(p1, 217, 289, 32, "杀气", 267, 64);
  FAttr.LearnPoints = pair(p1, 217, 306, 64, "学习点数", 307, 80);
  FAttr.CombatExp = pair(p1, 217, 323, 64, "实战经验", 307, 80);

  // Page 2: sect and organisation.
  auto& p2 = FPages[2];
  FSect.Spouse = pair(p2, 217, 136, 64, "配偶", 287, 128);
  FSect.Master = pair(p2, 217, 153, 64, "师承", 287, 128);
  FSect.Sect = pair(p2, 217, 170, 64, "门派", 287, 128);
  FSect.SectRank = pair(p2, 217, 187, 64, "门派位阶", 287, 128);
  FSect.SectSkill = pair(p2, 217, 204, 64, "门派技能", 289, 64);
  FSect.SectSkillLevel = pair(p2, 233, 221, 64, "等级", 265, 32, kAlignRight);
  FSect.SectSkillExp = pair(p2, 305, 221, 64, "熟练度", 353, 72, kAlignRight);
  FSect.Org = pair(p2, 217, 238, 64, "组织", 287, 128);
  FSect.OrgRank = pair(p2, 217, 255, 64, "组织位阶", 287, 128);
  FSect.OrgTitle = pair(p2, 217, 272, 64, "组织头衔", 287, 128);
  FSect.Pk = pair(p2, 217, 289, 64, "PK值", 287, 128);
  FSect.Jianghu = pair(p2, 217, 306, 64, "江湖历练", 287, 128);
  FSect.GoodEvil = pair(p2, 217, 323, 64, "善恶度", 287, 128);

  // Page 3: partners.
  const char* partnerCaptions[5] = {"配合度", "默契值", "合体对象", "自宫", "娱乐币"};
  for (int32_t i = 0; i < 5; ++i)
    FPartner[static_cast<size_t>(i)] =
        pair(FPages[3], 217, 136 + 17 * i, 80, partnerCaptions[i], 309, 128);

  // Page 4: the scroll bar and the point buttons (their panel draws the rest).
  FScrollBar = new TMorv_ScrollBar(this);
  FScrollBar->SetBounds(420, 166, 25, 170);
  FScrollBar->SetItemCount(5);
  for (int32_t i = 1; i <= 5; ++i) {
    auto* b = new Tqel_AddButton(this);
    b->SetBounds(400, 147 + 20 * i, 11, 11);
    b->Picture = UiPicIndex("lottery3");
    b->ClickTag = i;
    b->Tag = i;
    b->Enabled = true;
    b->FOnTagClick = [this](int32_t tag) { InfoPointButtonClick(tag); };
    FPointButtons[static_cast<size_t>(i)] = b;
  }
  FCompanionButton = new Tqel_AddButton(this);
  FCompanionButton->SetBounds(348, 290, 15, 15);
  FCompanionButton->Picture = UiPicIndex("cwugon22");
  FCompanionButton->ClickTag = 1;
  FCompanionButton->Tag = 1;
  FCompanionButton->Enabled = true;
  FCompanionButton->SetVisible(false);
  FCompanionButton->FOnTagClick = [this](int32_t tag) { InfoCompanionButtonClick(tag); };

  // Page 5: life skills.
  auto& p5 = FPages[5];
  InfoLabel(this, p5, 217, 136, 64, StatusGbk("一般技能"), cap);
  InfoLabel(this, p5, 297, 136, 32, StatusGbk("等级"), cap);
  InfoLabel(this, p5, 363, 136, 48, StatusGbk("熟练度"), cap);
  for (int32_t r = 0; r < 11; ++r) {
    const int32_t y = 153 + 17 * r;
    TRow& row = FLifeRows[static_cast<size_t>(r)];
    row.Name = InfoLabel(this, p5, 233, y, 32, LifeSkillName(r), cap);
    row.Level = InfoLabel(this, p5, 293, y, 32, "", val, kAlignRight);
    row.Value = InfoLabel(this, p5, 335, y, 88, "", val, kAlignRight);
  }

  // Pages 6 and 7: advanced skills.
  auto& p6 = FPages[6];
  InfoLabel(this, p6, 217, 136, 192, StatusGbk("进阶技能"), cap);
  InfoLabel(this, p6, 329, 136, 32, StatusGbk("等级"), cap);
  InfoLabel(this, p6, 383, 136, 48, StatusGbk("熟练度"), cap);
  auto& p7 = FPages[7];
  InfoLabel(this, p7, 217, 136, 64, StatusGbk("进阶技能"), cap);
  InfoLabel(this, p7, 297, 136, 32, StatusGbk("等级"), cap);
  InfoLabel(this, p7, 363, 136, 48, StatusGbk("熟练度"), cap);
  for (int32_t r = 0; r < 11; ++r) {
    const int32_t y = 153 + 17 * r;
    TRow& a = FAdvancedRows1[static_cast<size_t>(r)];
    a.Name = InfoLabel(this, p6, 217, y, 192, "", val);
    a.Level = InfoLabel(this, p6, 323, y, 32, "", val, kAlignRight);
    a.Value = InfoLabel(this, p6, 332, y, 88, "", val, kAlignRight);
    TRow& b = FAdvancedRows2[static_cast<size_t>(r)];
    b.Name = InfoLabel(this, p7, 217, y, 64, "", val);
    b.Level = InfoLabel(this, p7, 293, y, 32, "", val, kAlignRight);
    b.Value = InfoLabel(this, p7, 335, y, 88, "", val, kAlignRight);
  }

  // Pages 8 and 9: basic skills, reading, trading and the status lines.
  auto& p8 = FPages[8];
  InfoLabel(this, p8, 297, 136, 32, StatusGbk("等级"), cap);
  InfoLabel(this, p8, 363, 136, 48, StatusGbk("熟练度"), cap);
  for (int32_t n = 0; n < 11; ++n) {
    const int32_t y = 153 + 17 * n;
    TRow& row = FBasicRows[static_cast<size_t>(n)];
    row.Name = InfoLabel(this, p8, 217, y, 64, StatusGbk(kBasicSkillNames[n]), cap);
    row.Level = InfoLabel(this, p8, 293, y, 32, "", val, kAlignRight);
    row.Value = InfoLabel(this, p8, 335, y, 88, "", val, kAlignRight);
  }
  auto& p9 = FPages[9];
  InfoLabel(this, p9, 297, 136, 64, StatusGbk("等级"), cap);
  InfoLabel(this, p9, 363, 136, 64, StatusGbk("熟练度"), cap);
  const char* page9Names[6] = {"搏击格斗", "闪躲纵跃", "拆招卸力",
                               "基本暗器", "读书识字", "交易之道"};
  for (int32_t n = 0; n < 6; ++n) {
    const int32_t y = 153 + 17 * n;
    TRow& row = FBasicRows2[static_cast<size_t>(n)];
    row.Name = InfoLabel(this, p9, 217, y, 64, StatusGbk(page9Names[n]), cap);
    row.Level = InfoLabel(this, p9, 293, y, 32, "", val, kAlignRight);
    row.Value = InfoLabel(this, p9, 335, y, 88, "", val, kAlignRight);
  }
  InfoLabel(this, p9, 217, 255, 208, StatusGbk("-----------状态-----------"), cap);
  for (int32_t k = 0; k < 4; ++k)
    FStatusLines[static_cast<size_t>(k)] = InfoLabel(this, p9, 217, 272 + 17 * k, 224, "", cap);

  // Page 10: third-tier skills.
  auto& p10 = FPages[10];
  InfoLabel(this, p10, 217, 136, 320, StatusGbk("三阶技能"), cap);
  InfoLabel(this, p10, 297, 136, 32, StatusGbk("等级"), cap);
  InfoLabel(this, p10, 363, 136, 48, StatusGbk("熟练度"), cap);
  for (int32_t n = 0; n < 12; ++n) {
    const int32_t y = 153 + 17 * n;
    TRow& row = FThirdTierRows[static_cast<size_t>(n)];
    row.Name = InfoLabel(this, p10, 234, y, 192, "", val);
    row.Level = InfoLabel(this, p10, 297, y, 32, "", val, kAlignRight);
    row.Value = InfoLabel(this, p10, 332, y, 88, "", val, kAlignRight);
  }
  SetVisible(false);
  ShowPage();
}

Tqel_InfoForm::~Tqel_InfoForm() {
  if (qel_InfoForm1 != this) return;
  // The buttons go with the window as its children.
  qel_InfoForm1 = nullptr;
  qel_InfoPointButtons.fill(nullptr);
  qel_InfoCompanionButton = nullptr;
}

void Tqel_InfoForm::Refresh() {
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const Tqel_Man* own = OwnMan();
  FChrome.Name->SetCaption(own ? own->GetName() : role.GetName());
  FIdentity.Fill(role, own ? own->GetNickname() : std::string());
  FillAttributes(role);
  FillSect(role);
  FillSkills(role);
  // The antidote texts are the antidote state's (message 185 sub-code 45).
  FStatusIds = BuildStatusIds(role, FAntidoteText1, FAntidoteText2);
  FillAdvanced(role);
  FHasThirdTier = 0;
  for (const LifeSkillRecord& s : role.FThirdTierSkills) FHasThirdTier |= s.Level != 0;
  FMaxPage = FHasThirdTier ? 10 : 9;
  for (size_t n = 0; n < FThirdTierRows.size(); ++n) {
    if (n < role.FThirdTierSkills.size() && role.FThirdTierSkills[n].Level != 0)
      SetStatusRow(FThirdTierRows[n], LifeSkillName(static_cast<int32_t>(n)),
                   std::to_string(role.FThirdTierSkills[n].Level),
                   std::to_string(role.FThirdTierSkills[n].Exp));
    else
      SetStatusRow(FThirdTierRows[n], "", "", "");
  }
  FillStatusLines(role);
  // A page that no longer exists (the third-tier skills went) is left for
  // the last one.
  FPage = std::clamp(FPage, 0, FMaxPage);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm::FillAttributes(const Tqel_Role& role) {
  const auto set = [](Tqel_FixedLabel* l, int64_t v) { l->SetCaption(std::to_string(v)); };
  set(FAttr.Satiety, role.FSatiety);
  set(FAttr.Water, role.FWater);
  set(FAttr.Money, role.FMoney);
  set(FAttr.Arm, role.FArmStrength);
  set(FAttr.Courage, role.FCourage);
  set(FAttr.Comprehension, role.FComprehension);
  set(FAttr.Fortune, role.FLuck);
  set(FAttr.Composure, role.FComposure);
  set(FAttr.Alertness, role.FAgility);
  set(FAttr.Constitution, role.FConstitution);
  set(FAttr.Fame, role.FFame);
  set(FAttr.Weapon, role.FWeaponStrength);
  set(FAttr.Armour, role.FArmourStrength);
  set(FAttr.Aura, role.FKillingAura);
  set(FAttr.LearnPoints, role.FLearnPoints);
  set(FAttr.CombatExp, int64_t{role.FCombatExp});
  const int32_t sect = role.GetFactionId();
  FAttr.Aura->SetFontColor(
      IsSectTaboo(sect, TSectValue::KillingAura, role.FKillingAura) ? kInfoWarnInk : kInfoValueInk);
}

void Tqel_InfoForm::FillSect(const Tqel_Role& role) {
  const int32_t sect = role.GetFactionId();
  const Tqel_Man* own = OwnMan();
  const Tqel_Player* player = own ? own->Player() : nullptr;
  FSect.Spouse->SetCaption(role.FSpouseId != 0 ? role.FSpouseName.Text() : NoneText());
  if (sect >= 1 && sect <= 99) {
    const NpcRecord* npc = role.FMasterNpc > 0 && role.FMasterNpc <= 0xFFFF
                               ? FindNpc(static_cast<uint16_t>(role.FMasterNpc))
                               : nullptr;
    FSect.Master->SetCaption(npc ? npc->Name() : NoneText());
  } else {
    FSect.Master->SetCaption(role.FMasterId != 0 ? role.FMasterName.Text() : NoneText());
  }
  if (sect == 0) {
    FSect.Sect->SetCaption(NoneText());
    FSect.SectRank->SetCaption(NoneText());
    FSect.SectSkill->SetCaption(NoneText());
  } else {
    const int index = qel_Factions ? qel_Factions->IndexOfFaction(static_cast<int16_t>(sect)) : -1;
    if (const Tqel_Faction* f = index >= 0 ? qel_Factions->GetFaction(index) : nullptr) {
      std::string name = f->FName.Text();
      if (name.empty()) {
        name = NoneText();
      } else if (role.FLifelongDisciple) {
        name += StatusGbk("(终身弟子)");
        if (name.size() > kMaxSectText) name.resize(kMaxSectText);
      }
      FSect.Sect->SetCaption(name);
      FSect.SectRank->SetCaption(RankText(f->GetMemberRank(role.FRoleId)));
      if (sect > 100 && player) FSect.SectRank->SetCaption(player->GetFactionTitle());
      FSect.SectSkill->SetCaption(SectSkillName(sect));
    }
  }
  FSect.SectSkillLevel->SetCaption(std::to_string(role.FSectSkillLevel));
  FSect.SectSkillExp->SetCaption(std::to_string(role.FSectSkillExp));
  std::string org, rank, title;
  if (OrgTexts(role.GetOrgId(), role.FRoleId, org, rank, title)) {
    FSect.Org->SetCaption(org);
    FSect.OrgRank->SetCaption(rank);
    FSect.OrgTitle->SetCaption(title);
  }
  FSect.Pk->SetCaption(std::to_string(role.FPKValue));
  FSect.Pk->SetFontColor(IsSectTaboo(sect, TSectValue::PkValue, role.FPKValue) ? kInfoWarnInk
                                                                               : kInfoValueInk);
  FSect.Jianghu->SetCaption(std::to_string(role.FJianghuExp));
  FSect.GoodEvil->SetCaption(std::to_string(role.FGoodEvil));
  FSect.GoodEvil->SetFontColor(
      IsSectTaboo(sect, TSectValue::GoodEvil, role.FGoodEvil) ? kInfoWarnInk : kInfoValueInk);
}

void Tqel_InfoForm::FillSkills(const Tqel_Role& role) {
  FPartner[0]->SetCaption(std::to_string(role.FPartner1Affinity));
  FPartner[1]->SetCaption(std::to_string(role.FPartner2Affinity));
  std::string partner = role.FPartnerName.Text();
  const bool blank = std::all_of(partner.begin(), partner.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  FPartner[2]->SetCaption(blank ? NoneText() : partner);
  FPartner[3]->SetCaption(role.FCastrated == 1 ? StatusGbk("有") : NoneText());
  FPartner[4]->SetCaption(std::to_string(role.FPlayCoins));
  for (size_t r = 0; r < FLifeRows.size(); ++r)
    SetStatusRow(FLifeRows[r], LifeSkillName(static_cast<int32_t>(r)),
                 std::to_string(role.FLifeSkills[r].Level),
                 std::to_string(role.FLifeSkills[r].Exp));
  // A speed pet lends the body skill three levels while it follows the
  // own man.
  const Tqel_Man* own = OwnMan();
  const bool speedPet = own && own->FPet && own->FPet->FKind == kSpeedPetKind;
  for (size_t n = 0; n < FBasicRows.size(); ++n) {
    std::string level = std::to_string(role.FSpecialSkills[n].Level);
    uint16_t ink = kInfoValueInk;
    if (n == kBodyMoveRow && speedPet) {
      level += "+3";
      ink = kInfoCaptionInk;
    }
    FBasicRows[n].Level->SetFontColor(ink);
    SetStatusRow(FBasicRows[n], FBasicRows[n].Name->Caption, level,
                 std::to_string(role.FSpecialSkills[n].Exp));
  }
  for (size_t n = 0; n < 4; ++n)
    SetStatusRow(FBasicRows2[n], FBasicRows2[n].Name->Caption,
                 std::to_string(role.FSpecialSkills[11 + n].Level),
                 std::to_string(role.FSpecialSkills[11 + n].Exp));
  SetStatusRow(FBasicRows2[4], FBasicRows2[4].Name->Caption, std::to_string(role.FReadingLevel),
               std::to_string(role.FReadingExp));
  SetStatusRow(FBasicRows2[5], FBasicRows2[5].Name->Caption, std::to_string(role.FTradeLevel),
               std::to_string(role.FTradeExp));
}

void Tqel_InfoForm::FillAdvanced(const Tqel_Role& role) {
  int32_t count = 0;
  for (const AdvancedSkillEntry& a : role.FAdvancedSkills) count += a.Skill != 0;
  FAdvancedPages = count > 11 ? 2 : count > 0 ? 1 : 0;
  static const char* const kGrades[4] = {"", "日", "月", "星"};
  const auto fill = [&](TRow& row, const AdvancedSkillEntry& a) {
    std::string name;
    if (a.Skill != 0) {
      name = LifeSkillName(a.Skill - 1);
      if (a.Group >= 1 && a.Group <= 3) name = "(" + StatusGbk(kGrades[a.Group]) + ")" + name;
    }
    const bool none = a.Level == 0 && a.Value == 0;
    SetStatusRow(row, name, none ? std::string() : std::to_string(a.Level),
                 AdvancedSkillPercent(a.Level, a.Value));
  };
  if (FAdvancedPages >= 1)
    for (size_t r = 0; r < FAdvancedRows1.size(); ++r)
      fill(FAdvancedRows1[r], role.FAdvancedSkills[r]);
  if (FAdvancedPages == 2)
    for (size_t r = 0; r < FAdvancedRows2.size(); ++r) {
      if (r < 5)
        fill(FAdvancedRows2[r], role.FAdvancedSkills[r + 11]);
      else
        SetStatusRow(FAdvancedRows2[r], "", "", "");
    }
}

void Tqel_InfoForm::FillStatusLines(const Tqel_Role& role) {
  for (Tqel_FixedLabel* l : FStatusLines) l->SetCaption("");
  // The lines are filled with or without third-tier skills; the first four
  // entries show. "None" is said only while the status lines share the last
  // page (no third-tier page).
  if (FStatusIds.empty()) {
    if (FMaxPage == 9) FStatusLines[0]->SetCaption(NoneText());
    return;
  }
  for (size_t k = 0; k < FStatusLines.size() && k < FStatusIds.size(); ++k)
    FStatusLines[k]->SetCaption(
        StatusEntryText(FStatusIds[k], role, FAntidoteText1, FAntidoteText2));
}

void Tqel_InfoForm::NextPage() {
  ++FPage;
  if (FAdvancedPages == 0 && FPage == 6) FPage = 8;
  if (FAdvancedPages == 1 && FPage == 7) FPage = 8;
  FPage = std::min(FPage, FMaxPage);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm::PrevPage() {
  --FPage;
  if (FAdvancedPages == 0 && FPage == 7)
    FPage = 5;
  else if (FAdvancedPages == 1 && FPage == 7)
    FPage = 6;
  FPage = std::max(FPage, 0);
  FChrome.PlaceArrows(FPage, FMaxPage);
  ShowPage();
}

void Tqel_InfoForm::ShowPage() {
  ShowInfoPage(FPages, FPage);
  const bool points = FPage == kPointsPage;
  FScrollBar->SetVisibleAll(points);
  for (Tqel_AddButton* b : FPointButtons)
    if (b) b->SetVisible(points);
}

void Tqel_InfoForm::CloseClick() {
  CancelBattleCommandOfHud();
}

void Tqel_InfoForm::Paint() {
  PaintInfoFigure(*this, FPics, FPath);
  FCompanionButton->SetVisible(false);
  if (FPage == kWeaponPage) PaintInfoCompanionPanel();
  if (FPage == kPointsPage) PaintInfoPointsPanel();
  if (!qel_Chinese || !qel_BackSurface || !qel_Role1) return;
  const uint8_t rank = qel_Role1->FOfficialRank;
  if (rank >= 1 && rank <= 10)
    qel_Chinese->DrawLargeText(Left + 78, Top + 72, 0, kInfoValueInk, 0, 192, 20,
                               StatusGbk("官衔") + ":" + StatusGbk(kRankNames[rank]),
                               *qel_BackSurface, true);
  qel_Chinese->DrawText(Left + 78, Top + 370, 0, kInfoValueInk, 0, 192, 20,
                        StatusGbk("学识点数") + ":" + std::to_string(qel_Role1->FKnowledgePoints),
                        *qel_BackSurface, true);
}

void Tqel_InfoForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintInfoWindow(*this, FPics.Back, handler);
}

void BuildInfoForm() {
  BuildStageForm(StageInfoForm(), qel_InfoForm1);
  qel_InfoPointButtons = qel_InfoForm1->FPointButtons;
  qel_InfoCompanionButton = qel_InfoForm1->FCompanionButton;
}

void FreeInfoForm() {
  FreeStageForm(StageInfoForm(), qel_InfoForm1);
}
