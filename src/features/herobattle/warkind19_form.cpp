#include "features/herobattle/warkind19_form.h"

#include <algorithm>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_skill_lines.h"
#include "foundation/tables/game_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/chat_channels.h"
#include "windows/hud/control_bar_host.h"
#include "windows/items/item_info_form.h"
#include "world/ground/ground_shared.h"

Tdosk_Warkind_19_Form* dosk_Warkind_19_Form1 = nullptr;

namespace {

// Entries of the picture table, 1-based as the table is.
enum : int {
  kPicAttr1 = 1,  // "Dota54"
  kPicDamage = 2,
  kPicArmour = 3,
  kPicExpBar = 4,    // "war19_02"
  kPicQiBar = 5,     // "war19_04"
  kPicInnerBar = 6,  // "war19_03"
  kPicAttack = 7,    // "Dota50"
  kPicMove = 8,      // "Dota114"
  kPicStop = 9,      // "Dota53"
  kPicAbility = 10,  // "Dota51"
  kPicAttr2 = 11,
  kPicAttr3 = 12,
  kPicAllAbility = 13,  // "Dota52"
  kPicCooldown = 14,    // "Dota49"
  kPicCancel = 15,      // "Dota113"
  kPicMiniMapFrame = 16,
  kPicMiniMap = 17,
  kPicReady = 18,  // "Dota116"
};

constexpr int32_t kWhite = 0xFFFF;
constexpr int32_t kYellow = 0xFFE0;
constexpr int32_t kGreen = 0x07E0;
constexpr int32_t kRed = 0xF800;
constexpr int32_t kImeBack = 0x0841;
constexpr uint8_t kHeroBattleKind = 19;
constexpr int32_t kBarWidth = 185;

// The zone map's piece and its place for each map of the camp battle.
struct TZonePiece {
  uint16_t Map;
  int Piece;  // 1..11, "Dota_J" + piece
  int32_t X, Y;
};
constexpr TZonePiece kZonePieces[] = {
    {17164, 1, 630, 9},  {17165, 2, 669, 9},   {17166, 3, 708, 9},   {17167, 4, 747, 9},
    {17129, 5, 615, 47}, {17168, 6, 688, 47},  {17128, 7, 763, 47},  {17169, 8, 630, 86},
    {17170, 9, 669, 86}, {17171, 10, 708, 86}, {17172, 11, 747, 86},
};

bool HeroBattleRunning() {
  return qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle &&
         Zarn().FBattleKind == kHeroBattleKind;
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Draws small text as the panel does: transparent, line height 20, wrap
// width 192 unless given.
void Text(int32_t x, int32_t y, int32_t colour, const std::string& text, int32_t wrap = 192,
          int32_t lineHeight = 20, int32_t back = 0, bool transparent = true, uint8_t style = 0) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, style, colour, back, wrap, lineHeight, text, *qel_BackSurface,
                        transparent);
}

// The length of the longest prefix of a GBK text of at most n bytes that
// does not end inside a two-byte character.
size_t CharCut(const std::string& s, size_t n) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t w = static_cast<uint8_t>(s[i]) >= 0x81 && i + 1 < s.size() ? 2 : 1;
    if (i + w > n) break;
    i += w;
  }
  return i;
}
std::string Cut(const std::string& s, size_t n) {
  return s.substr(0, CharCut(s, n));
}

std::string Num(int64_t v) {
  return std::to_string(v);
}

// The picture name of a skill id in a map group.
std::string SkillIconName(TDotaGroup group, int32_t id) {
  switch (group) {
    case TDotaGroup::A:
      return "Dota" + Num(id - 4078);
    case TDotaGroup::B:
      return "Dota_" + Num(id - 4130);
    case TDotaGroup::C:
      return id == 4246 ? std::string("Dota3_00") : "Dota3_" + Num(id - 4146);
    case TDotaGroup::D:
      return "Dota5_" + Num(id - 4246);
    case TDotaGroup::None:
      break;
  }
  return std::string();
}

void CopyLevel(TWarkind19SkillSlot& slot, const TDotaSkillLevelRec& l) {
  slot.FSkillId = l.FSkillId;
  slot.FName = l.FName.Text();
  slot.FKind = l.FKind;
  slot.FCost = l.FInnerPowerCost;
  slot.FSpare = l.FSpare;
  slot.FRange = l.FRange;
  slot.FCooldown = l.FCooldown;
  slot.FRequiredLevel = l.FRequiredLevel;
  slot.FTargetKind = l.FTargetKind;
}

// The item slot under a point (1..6); 0 when none.
int ItemSlotAt(int32_t x, int32_t y) {
  for (int k = 1; k <= 6; ++k) {
    const int32_t left = 517 + 36 * ((k - 1) % 3);
    const int32_t top = k <= 3 ? 486 : 532;
    if (x >= left && x < left + 36 && y >= top && y < top + 36) return k;
  }
  return 0;
}

bool In(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

int32_t Warkind19BarWidth(int32_t value, int32_t max) {
  if (max <= 0 || value <= 0) return 0;
  if (value > max) return kBarWidth;
  const int64_t w = int64_t{value} * kBarWidth / max;
  return static_cast<int32_t>(std::clamp<int64_t>(w, 0, kBarWidth));
}

std::string Warkind19BonusText(uint16_t bonus) {
  if (bonus == 0) return std::string();
  if (bonus >= 60000) return "-" + Num(bonus - 60000);
  return "+" + Num(bonus);
}

std::string Warkind19NameLine(const std::string& name, uint8_t level) {
  return Cut(name + "  Lv:", 13) + Num(level);
}

Tdosk_Warkind_19_Form::Tdosk_Warkind_19_Form() {
  SetBounds(0, 444, 800, 156);
  SetBorderWidth(0);
  FLastChatTime = qel_NowTime;
  FBackground = UiPicIndex("war19_01");
  for (int i = 0; i < static_cast<int>(FPics.size()); ++i)
    FPics[static_cast<size_t>(i)] = UiPicIndex(Mode19PictureNames.At(i + 1));
  for (int i = 0; i < static_cast<int>(FMapPics.size()); ++i)
    FMapPics[static_cast<size_t>(i)] = UiPicIndex(Mode19StartPictureNames.At(i + 1));
  FMarkerSheet = UiPicIndex("DotaGroup");
  for (int k = 1; k <= 48; ++k) FStatusPics[0].push_back(UiPicIndex("Dota" + Num(63 + k)));
  for (int k = 1; k <= 12; ++k) FStatusPics[1].push_back(UiPicIndex("Dota2_" + Num(k)));
  for (int k = 1; k <= 99; ++k) FStatusPics[2].push_back(UiPicIndex("Dota4_" + Num(k)));
  FStatusPics[2].push_back(UiPicIndex("Dota4_00"));
  for (int k = 1; k <= 44; ++k) FStatusPics[3].push_back(UiPicIndex("Dota6_" + Num(k)));
  for (int k = 1; k <= 77; ++k) FItemEffectPics.push_back(UiPicIndex("Dthing" + Num(k)));
  Picture = FBackground;
  FOnItemHover = [this](int slot) { ShowItemInfo(slot); };
  CreateChatLine();
  qel_BattleHeroHud = this;
  qel_ChannelPopTaker = [this](int32_t row) { SetChannel(row); };
  qel_TalkTargetTaker = [this](int32_t id) { SetTalkTarget(id); };
  qel_TalkNameTaker = [this](const std::string& name) {
    if (!Visible) return false;
    SetTalkTargetByName(true, name);
    return true;
  };
}

Tdosk_Warkind_19_Form::~Tdosk_Warkind_19_Form() {
  if (dosk_Warkind_19_Form1 == this) dosk_Warkind_19_Form1 = nullptr;
  if (qel_BattleHeroHud == this) qel_BattleHeroHud = nullptr;
  qel_ChannelPopTaker = nullptr;
  qel_TalkTargetTaker = nullptr;
  qel_TalkNameTaker = nullptr;
}

uint8_t Tdosk_Warkind_19_Form::SlotState(int slot) const {
  return slot >= 1 && slot <= 5 ? FSkillSlots[static_cast<size_t>(slot - 1)].FKind : 0;
}

uint16_t Tdosk_Warkind_19_Form::SlotCooling(int slot) const {
  return slot >= 1 && slot <= 5 ? FSkillSlots[static_cast<size_t>(slot - 1)].FCooldown : 0;
}

int32_t Tdosk_Warkind_19_Form::SlotLastUse(int slot) const {
  return slot >= 1 && slot <= 5
             ? static_cast<int32_t>(FSkillSlots[static_cast<size_t>(slot - 1)].FLastUse)
             : 0;
}

uint8_t Tdosk_Warkind_19_Form::HeroKind(int hero) const {
  const TDotaPlayerRec* p = DotaPlayer(hero);
  return p ? p->FHero : 0;
}

uint16_t Tdosk_Warkind_19_Form::HeroItemNumber(int hero, int item) const {
  const TDotaPlayerRec* p = DotaPlayer(hero);
  return p && item >= 1 && item <= 6 ? p->FItems[static_cast<size_t>(item - 1)].FItem : 0;
}

int32_t Tdosk_Warkind_19_Form::HeroOwner(int hero) const {
  const TDotaPlayerRec* p = DotaPlayer(hero);
  return p ? p->FPlayerId : 0;
}

void Tdosk_Warkind_19_Form::SelectHero(int hero) {
  if (!DotaPlayer(hero)) return;
  FShownSlot = static_cast<uint8_t>(hero);
  RefreshStatusIcons(hero);
}

void Tdosk_Warkind_19_Form::SelectOwnHero() {
  const int own = DotaSlotOf(DotaOwnId());
  const TDotaPlayerRec* p = DotaPlayer(own);
  if (!p) return;
  FShownSlot = static_cast<uint8_t>(own);
  for (int k = 1; k <= 4; ++k) {
    const uint8_t level = p->FSkillLevels[static_cast<size_t>(k - 1)];
    LoadSkillLevel(k, level == 0 ? 1 : level);
  }
  RefreshStatusIcons(own);
}

uint8_t Tdosk_Warkind_19_Form::SkillLevel() const {
  if (FSelectedSkill < 1 || FSelectedSkill > 4) return 0;
  return FSkillSlots[static_cast<size_t>(FSelectedSkill - 1)].FSkillLevel;
}

bool Tdosk_Warkind_19_Form::IsListed(int32_t roleId) const {
  if (roleId == 0) return false;
  for (const TWarkind19Marker& m : FTeamMarkers)
    if (m.FPlayerId == roleId) return true;
  return false;
}

bool Tdosk_Warkind_19_Form::ShowsOwnHero() const {
  const TDotaPlayerRec* p = Shown();
  return p && p->FPlayerId != 0 && p->FPlayerId == DotaOwnId();
}

int32_t Tdosk_Warkind_19_Form::HeroGold() const {
  const TDotaPlayerRec* p = DotaPlayer(FHeroSlot);
  return p ? p->FGold : 0;
}

THeroItemSlot Tdosk_Warkind_19_Form::HeroSlot(int k) const {
  const TDotaPlayerRec* p = DotaPlayer(FHeroSlot);
  if (!p || k < 0 || k > 5) return {};
  const TDotaItemSlot& s = p->FItems[static_cast<size_t>(k)];
  return {s.FItem, s.FCount};
}

int32_t Tdosk_Warkind_19_Form::StatusPic(uint16_t map, int32_t n) const {
  const TDotaGroup g = DotaGroupOf(map);
  if (g == TDotaGroup::None) return -1;
  const std::vector<int32_t>& family = FStatusPics[static_cast<size_t>(g) - 1];
  if (n < 1 || n > static_cast<int32_t>(family.size())) return -1;
  return family[static_cast<size_t>(n - 1)];
}

void Tdosk_Warkind_19_Form::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (FShownSlot == 0) return;
  const uint16_t map = DotaOwnMap();
  if (DotaGroupOf(map) == TDotaGroup::A) {
    DrawUiPic(FPics[kPicMiniMapFrame - 1], 718, 0, true);
    DrawUiPic(FPics[kPicMiniMap - 1], 729, 19, true);
    for (int k = 1; k <= static_cast<int>(FTeamMarkers.size()); ++k) {
      const TWarkind19Marker& m = FTeamMarkers[static_cast<size_t>(k - 1)];
      if (m.FPlayerId <= 0) continue;
      DrawUiPicRect(FMarkerSheet, m.FMarkerX, m.FMarkerY, {12 * (k - 1), 0, 12 * k, 12}, true);
    }
  }
  Text(170, 484, kWhite, ControlBarHost().InputMethodName(), 200, 20, kImeBack, false);
  if (HeroBattleRunning()) {
    for (const TZonePiece& z : kZonePieces) {
      if (z.Map != map) continue;
      DrawUiPic(FMapPics[0], 607, 0, true);
      DrawUiPic(FMapPics[static_cast<size_t>(z.Piece)], z.X, z.Y, true);
    }
  }
  // A slot or hero out of range skips the rest of this frame's drawing.
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  const TDotaHeroRec* hero = DotaHero(p->FHero);
  if (!hero) return;
  PaintHero(*p, *hero, map);
  if (ShowsOwnHero()) PaintCommands(*p, map);
}

void Tdosk_Warkind_19_Form::PaintHero(const TDotaPlayerRec& p, const TDotaHeroRec& hero,
                                      uint16_t map) {
  if (!ShowsOwnHero()) Text(250, 466, kRed, Gbk("(锁定观看)"));
  Text(328, 466, kWhite, Warkind19NameLine(hero.FName.Text(), p.FLevel), 192, 20, 0, true, 1);
  // Damage, armour and the three attributes, each with its bonus beside it.
  DrawUiPic(FPics[kPicDamage - 1], 256, 488, true);
  Text(291, 490, kYellow, HeroStatLabels.At(1));
  const std::string damage = Num(p.FDamageMin) + "~" + Num(p.FDamageMax);
  Text(296, 506, kWhite, damage);
  Text(276 + 12 * static_cast<int32_t>(damage.size()), 506, kGreen,
       Warkind19BonusText(p.FDamageBonus));
  DrawUiPic(FPics[kPicArmour - 1], 256, 528, true);
  Text(291, 530, kYellow, HeroStatLabels.At(2));
  const std::string armour = Num(p.FArmour);
  Text(296, 546, kWhite, armour);
  // Beside a non-zero armour the bonus shows even when it is 0 ("+0").
  if (p.FArmour != 0)
    Text(296 + 12 * static_cast<int32_t>(armour.size()), 546, kGreen,
         p.FArmourBonus == 0 ? std::string("+0") : Warkind19BonusText(p.FArmourBonus));
  static constexpr int kAttrPics[] = {kPicAttr1, kPicAttr2, kPicAttr3};
  if (hero.FMainAttribute >= 1 && hero.FMainAttribute <= 3)
    DrawUiPic(FPics[static_cast<size_t>(kAttrPics[hero.FMainAttribute - 1] - 1)], 392, 506, true);
  // Strength, agility and wisdom: labels 3 to 5 of the hero's statistics.
  const struct {
    int label;
    int32_t labelY;
    uint16_t value, bonus;
  } attrs[] = {{3, 490, p.FStrength, p.FStrengthBonus},
               {4, 518, p.FAgility, p.FAgilityBonus},
               {5, 546, p.FWisdom, p.FWisdomBonus}};
  for (const auto& a : attrs) {
    Text(428, a.labelY, kYellow, HeroStatLabels.At(a.label));
    const std::string v = Num(a.value);
    Text(433, a.labelY + 14, kWhite, v);
    Text(433 + 12 * static_cast<int32_t>(v.size()), a.labelY + 14, kGreen,
         Warkind19BonusText(a.bonus));
  }
  // Status icons; the item-effect row while it has entries.
  Text(266, 572, kWhite, HeroStatLabels.At(6));
  for (int k = 1; k <= 12; ++k) {
    const int32_t n = FStatusIcons[static_cast<size_t>(k - 1)];
    if (n > 0) DrawUiPic(StatusPic(map, n), 275 + 14 * k, 554, true);
  }
  if (FItemEffectCount != 0) {
    for (int k = 1; k <= 12; ++k) {
      const int32_t n = FItemEffectIcons[static_cast<size_t>(k - 1)];
      if (n >= 1 && n <= static_cast<int32_t>(FItemEffectPics.size()))
        DrawUiPic(FItemEffectPics[static_cast<size_t>(n - 1)], 275 + 14 * k, 554, true);
    }
  }
  Text(58, 485, kYellow, Num(p.FGold));
  // The bars show their rightmost columns.
  const struct {
    int pic;
    int32_t y, w;
  } bars[] = {{kPicExpBar, 512, Warkind19BarWidth(p.FExp, p.FExpNext)},
              {kPicQiBar, 540, Warkind19BarWidth(p.FQi, p.FQiMax)},
              {kPicInnerBar, 566, Warkind19BarWidth(p.FInnerPower, p.FInnerPowerMax)}};
  for (const auto& b : bars)
    if (b.w > 0)
      DrawUiPicRect(FPics[static_cast<size_t>(b.pic - 1)], 18, b.y,
                    {kBarWidth - b.w, 0, kBarWidth, 17}, true);
  if (FShopMarker != 2) {
    for (int k = 1; k <= 6; ++k) {
      const TDotaItemSlot& s = p.FItems[static_cast<size_t>(k - 1)];
      if (s.FItem == 0) continue;
      const int32_t col = (k - 1) % 3;
      if (qel_ItemPicDB && qel_BackSurface)
        qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, 517 + 36 * col, k <= 3 ? 486 : 532, s.FItem,
                                    true);
      if (s.FCount != 0) Text(539 + 36 * col, k <= 3 ? 501 : 548, kYellow, Num(s.FCount));
    }
  }
}

void Tdosk_Warkind_19_Form::PaintCommands(const TDotaPlayerRec& p, uint16_t map) {
  HandOverCommand(p, map);
  if (FAbilityMenu == 0) {
    if (DotaGroupOf(map) != TDotaGroup::B) DrawUiPic(FPics[kPicAttack - 1], 643, 482, true);
    DrawUiPic(FPics[kPicMove - 1], 681, 482, true);
    DrawUiPic(FPics[kPicStop - 1], 719, 482, true);
    DrawUiPic(FPics[kPicAbility - 1], 757, 482, true);
    if (p.FSkillPoints != 0) Text(781, 502, kWhite, Num(p.FSkillPoints));
    for (int k = 1; k <= 4; ++k) {
      const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
      if (p.FSkillLevels[static_cast<size_t>(k - 1)] == 0 || s.FIcon == -1) continue;
      const int32_t x = 643 + 38 * (k - 1);
      DrawUiPic(s.FIcon, x, 530, true);
      if (s.FKind != 2 && !(s.FKind == 1 && s.FCooldown != 0)) continue;
      const uint32_t span = uint32_t{s.FCooldown} * 1000;
      const uint32_t since = qel_NowTime - s.FLastUse;
      if (s.FLastUse != 0 && since < span) {
        const uint32_t step = std::max<uint32_t>(span / 16, 1);
        const int32_t f = static_cast<int32_t>(std::min<uint32_t>(since / step, 15));
        DrawUiPicRect(FPics[kPicCooldown - 1], x + 2, 528, {32 * f, 0, 32 * f + 36, 36}, true);
      } else {
        DrawUiPic(FPics[kPicReady - 1], x, 529, true);
      }
    }
  } else {
    DrawUiPic(FPics[kPicAllAbility - 1], 643, 530, true);
    DrawUiPic(FPics[kPicCancel - 1], 757, 530, true);
    for (int k = 1; k <= 4; ++k) {
      const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
      if (s.FIcon == -1) continue;
      const int32_t x = 643 + 38 * (k - 1);
      DrawUiPic(s.FIcon, x, 482, true);
      if (p.FLevel < s.FRequiredLevel)
        DrawUiPicRect(FPics[kPicCooldown - 1], x, 480, {0, 0, 36, 36}, true);
    }
  }
}

void Tdosk_Warkind_19_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (UiPicOpaqueAt(FBackground, handler.MouseX - Left, handler.MouseY - Top))
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  if (const TDotaPlayerRec* p = Shown())
    PaintHints(*p, DotaOwnMap(), handler.MouseX, handler.MouseY);
}

void Tdosk_Warkind_19_Form::PaintHints(const TDotaPlayerRec& p, uint16_t map, int32_t mx,
                                       int32_t my) {
  constexpr int32_t kBlue = 0x001F;
  constexpr int32_t kHintBack = 0x0540;
  // Bars and gold.
  const struct {
    int32_t l, t, r, b;
    std::string text;
    int32_t back;
  } boxes[] = {
      {58, 482, 208, 499, Gbk("金") + Num(p.FGold), 0x0540},
      {18, 512, 205, 529, Gbk("经验值 ") + Num(p.FExp) + "/" + Num(p.FExpNext), 0xAD60},
      {18, 540, 205, 557, Gbk("气 ") + Num(p.FQi) + "/" + Num(p.FQiMax), 0xA800},
      {18, 566, 205, 583, Gbk("内力 ") + Num(p.FInnerPower) + "/" + Num(p.FInnerPowerMax), 0x0015},
  };
  for (const auto& b : boxes)
    if (In(mx, my, b.l, b.t, b.r, b.b)) Text(mx, my - 15, kWhite, b.text, 160, 20, b.back, false);
  // Status icons: the level-1 name of the first skill with that id.
  const int32_t base = DotaIdBase(DotaGroupOf(map));
  for (int k = 1; k <= 12; ++k) {
    if (!In(mx, my, 293 + 14 * k, 574, 307 + 14 * k, 588)) continue;
    const int32_t n = FStatusIcons[static_cast<size_t>(k - 1)];
    if (n > 0 && base != 0) {
      bool found = false;
      for (int h = 1; h <= kDotaHeroCount && !found; ++h)
        for (int s = 1; s <= 4 && !found; ++s) {
          const TDotaSkillLevelRec* l = DotaSkillLevel(h, s, 1);
          if (l && l->FSkillId == n + base) {
            Text(293 + 14 * k, 552, kBlue, l->FName.Text(), 192, 20, kGreen, true);
            found = true;
          }
        }
    }
    const int32_t e = FItemEffectIcons[static_cast<size_t>(k - 1)];
    if (FItemEffectCount != 0 && e > 0)
      Text(293 + 14 * k, 552, kBlue, GroundItemName(static_cast<uint16_t>(e + 32200)), 192, 20,
           kGreen, true);
  }
  // Item slots, while the shop is closed.
  if (FShopMarker != 2) {
    const int k = ItemSlotAt(mx, my);
    if (k != 0 && p.FItems[static_cast<size_t>(k - 1)].FItem != 0) {
      if (FOnItemHover) FOnItemHover(k);
      FHoverItem = static_cast<int16_t>(k);
    }
    // Only the pop-up this bar asked for is put away, so that another
    // window's item pop-up is left alone.
    if (!In(mx, my, 516, 484, 621, 559) && qel_ItemInfoForm1 && FHoverItem != -1) {
      qel_ItemInfoForm1->SetVisible(false);
      FHoverItem = -1;
    }
  }
  if (!ShowsOwnHero()) return;
  const TDotaGroup group = DotaGroupOf(map);
  // Hint text of n bytes takes n div 20 extra lines of 15 pixels above.
  auto lines = [](const std::string& s) { return static_cast<int32_t>(s.size()) / 20; };
  if (FAbilityMenu == 0) {
    // The hot-key letters list the four skills' keys, then the commands'.
    for (int j = 1; j <= 4; ++j) {
      if (!In(mx, my, 605 + 38 * j, 482, 643 + 38 * j, 520)) continue;
      if (j == 1 && group == TDotaGroup::B) continue;
      const std::string name = Mode19CommandNames.At(j), text = Mode19CommandHelp.At(j);
      const int32_t d = lines(text);
      Text(640, 446 - 15 * d, kBlue, name + "( )", 160, 15, kHintBack);
      Text(648 + 8 * static_cast<int32_t>(name.size()), 446 - 15 * d, kYellow,
           Mode19HotKeyLetters.At(4 + j), 160, 15, kHintBack);
      Text(640, 464 - 15 * d, kWhite, text, 160, 15, kHintBack);
    }
    for (int k = 1; k <= 4; ++k) {
      if (!In(mx, my, 605 + 38 * k, 530, 643 + 38 * k, 568)) continue;
      const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
      if (p.FSkillLevels[static_cast<size_t>(k - 1)] == 0) continue;
      const std::string line = DotaSkillLine(group, s.FSkillId);
      const std::string l = s.FKind == 1   ? Gbk("(被动技) ") + line
                            : s.FKind == 2 ? Gbk("范围") + Num(s.FRange) + " " + line
                                           : line;
      const TDotaSkillLevelRec* first = DotaSkillLevel(p.FHero, k, 1);
      const std::string t = Cut((first ? first->FName.Text() : s.FName) + "( )", 21);
      const int32_t d = lines(l);
      const std::string key = Mode19HotKeyLetters.At(k);
      const int32_t tl = static_cast<int32_t>(t.size());
      if (tl > 20) {
        Text(640, 416 - 15 * d, kBlue, t, 160, 15, kHintBack);
        Text(472 + 8 * tl, 431 - 15 * d, kYellow, key, 160, 15, kHintBack);
      } else {
        Text(640, 431 - 15 * d, kBlue, t, 160, 15, kHintBack);
        Text(624 + 8 * tl, 431 - 15 * d, kYellow, key, 160, 15, kHintBack);
      }
      Text(640, 446 - 15 * d, kYellow,
           Gbk("内力:") + Num(s.FCost) + "  " + Gbk("等级") + ":" + Num(s.FSkillLevel), 160, 15,
           kHintBack);
      Text(640, 464 - 15 * d, kWhite, l, 160, 15, kHintBack);
    }
    return;
  }
  static constexpr char kLearnKeys[] = {'S', 'D', 'F', 'G'};
  for (int k = 1; k <= 4; ++k) {
    const TWarkind19SkillSlot& s = FSkillSlots[static_cast<size_t>(k - 1)];
    if (s.FIcon == -1 || !In(mx, my, 605 + 38 * k, 482, 643 + 38 * k, 520)) continue;
    const std::string d = DotaNote(p.FHero, k, s.FSkillLevel == 0 ? 1 : s.FSkillLevel);
    const TDotaSkillLevelRec* first = DotaSkillLevel(p.FHero, k, 1);
    const std::string t =
        Cut(Cut(Gbk("学习 ") + (first ? first->FName.Text() : s.FName), 23) + "( )", 26);
    const int32_t h = lines(d);
    const int32_t e = p.FLevel < s.FRequiredLevel ? 30 : 0;
    if (e == 30) {
      Text(640, 431 - 15 * h, kYellow, Gbk("需求:"), 160, 15, kHintBack);
      Text(640, 446 - 15 * h, kYellow, Gbk(" - 英雄等级: ") + Num(s.FRequiredLevel), 160, 15,
           kHintBack);
    }
    const int32_t tl = static_cast<int32_t>(t.size());
    const std::string key(1, kLearnKeys[k - 1]);
    if (tl > 20) {
      Text(640, 464 - 15 * h - e - 33, kBlue, t, 160, 15, kHintBack);
      Text(472 + 8 * tl, 464 - 15 * h - e - 18, kYellow, key, 160, 15, kHintBack);
    } else {
      Text(640, 464 - 15 * h - e - 18, kBlue, t, 160, 15, kHintBack);
      Text(624 + 8 * tl, 464 - 15 * h - e - 18, kYellow, key, 160, 15, kHintBack);
    }
    Text(640, 464 - 15 * h, kWhite, d, 160, 15, kHintBack);
  }
  if (p.FSkillPoints != 0 && In(mx, my, 643, 530, 681, 568)) {
    Text(640, 446, kBlue, Gbk("学习 属性加成( )"), 160, 15, kHintBack);
    Text(752, 446, kYellow, "I", 160, 15, kHintBack);
    Text(640, 464, kWhite, Gbk("永久的全能力+2"), 160, 15, kHintBack);
  }
  if (In(mx, my, 757, 530, 795, 568)) {
    Text(640, 416, kBlue, Gbk("取消(   )"), 160, 15, kHintBack);
    Text(680, 416, kYellow, "ESC", 160, 15, kHintBack);
    Text(640, 434, kWhite, Gbk("放弃目前尚未执行的命令，并让你选择不同的命令。"), 160, 15,
         kHintBack);
  }
}

void Tdosk_Warkind_19_Form::ShowItemInfo(int slot) {
  const TDotaPlayerRec* p = Shown();
  if (!p || slot < 1 || slot > 6 || !qel_ItemInfoForm1) return;
  if (qel_ItemInfoForm1->Visible && FHoverItem == slot) return;
  const TDotaItemSlot& s = p->FItems[static_cast<size_t>(slot - 1)];
  qel_ItemInfoForm1->ShowItemInfo(s.FItem, s.FCount, 0, 740, 310, -1);
}

void Tdosk_Warkind_19_Form::LoadHeroSkills() {
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  const TDotaGroup group = DotaGroupOf(DotaOwnMap());
  for (int k = 1; k <= 4; ++k) {
    const TDotaSkillLevelRec* l = DotaSkillLevel(p->FHero, k, 1);
    if (!l) return;
    TWarkind19SkillSlot& slot = FSkillSlots[static_cast<size_t>(k - 1)];
    CopyLevel(slot, *l);
    slot.FSkillLevel = p->FSkillLevels[static_cast<size_t>(k - 1)];
    slot.FIcon = group == TDotaGroup::None ? -1 : UiPicIndex(SkillIconName(group, l->FSkillId));
  }
}

void Tdosk_Warkind_19_Form::LoadSkillLevel(int skill, int level) {
  const TDotaPlayerRec* p = Shown();
  if (!p) return;
  const TDotaSkillLevelRec* l = DotaSkillLevel(p->FHero, skill, level);
  const TDotaSkillLevelRec* first = DotaSkillLevel(p->FHero, skill, 1);
  if (!l || !first) return;
  TWarkind19SkillSlot& slot = FSkillSlots[static_cast<size_t>(skill - 1)];
  CopyLevel(slot, *l);
  slot.FSkillLevel = p->FSkillLevels[static_cast<size_t>(skill - 1)];
  const TDotaGroup group = DotaGroupOf(DotaOwnMap());
  if (group == TDotaGroup::None)
    slot.FIcon = -1;
  else if (group == TDotaGroup::C && first->FSkillId == 4246)
    slot.FIcon = UiPicIndex("Dota3_00");
  else
    slot.FIcon = UiPicIndex(SkillIconName(group, l->FSkillId));
}

void Tdosk_Warkind_19_Form::RefreshStatusIcons(int slot) {
  const TDotaPlayerRec* p = DotaPlayer(slot);
  if (!p) return;
  FStatusIcons.fill(0);
  FStatusCount = 0;
  FItemEffectCount = 0;
  const uint16_t map = DotaOwnMap();
  const TDotaGroup group = DotaGroupOf(map);
  const int32_t base = DotaIdBase(group);
  for (size_t j = 0; j < p->FEffects.size(); ++j) {
    const TDotaEffectRec& e = p->FEffects[j];
    if (e.FCode == 0 || e.FKind != 1 || group == TDotaGroup::None) continue;
    FStatusIcons[j] = e.FCode - base;
    ++FStatusCount;
  }
  FItemEffectIcons.fill(0);
  // While a battle runs the item effects set the battle's effect flags,
  // which the view marks over the own hero. The row of item effects is
  // counted and shown (the old panel counted it and reset the count at
  // once, so it never appeared).
  TZarn_Fight* fight = ZarnFight;
  if (fight) fight->FEffectFlags.fill(0);
  for (size_t j = 0; j < p->FEffects.size(); ++j) {
    const TDotaEffectRec& e = p->FEffects[j];
    if (e.FCode == 0 || e.FKind != 2) continue;
    if (e.FCode == 32300 || e.FCode == 32301 || e.FCode == 32308 || e.FCode == 32309) continue;
    FItemEffectIcons[j] = e.FCode - 32200;
    ++FItemEffectCount;
    if (fight && e.FIndex >= 1 && e.FIndex <= 74) fight->FEffectFlags[e.FIndex] = 1;
  }
  // The field maps' guard effect (kind 3, index 8).
  if (fight && group == TDotaGroup::B)
    for (const TDotaEffectRec& e : p->FEffects)
      if (e.FKind == 3 && e.FIndex == 8) {
        fight->FEffectFlags[8] = 1;
        break;
      }
}

void Tdosk_Warkind_19_Form::PlaceTeamMarker(int k) {
  if (k < 1 || k > 7) return;
  TWarkind19Marker& m = FTeamMarkers[static_cast<size_t>(k - 1)];
  switch (m.FMap) {
    case 17001:
      m.FMarkerX = (m.FCellMinor * 60 - 2580) / 40 + 719;
      m.FMarkerY = (m.FCellMajor * 40 - 760) / 68 + 119;
      break;
    case 17002:
      m.FMarkerX = (m.FCellMinor * 60 - 2820) / 39 + 729;
      m.FMarkerY = (m.FCellMajor * 50 - 800) / 81 + 69;
      break;
    case 17003:
      m.FMarkerX = (m.FCellMinor * 60 - 2820) / 32 + 729;
      m.FMarkerY = (m.FCellMajor * 50 - 800) / 86 + 19;
      break;
    default:
      break;
  }
}

void Tdosk_Warkind_19_Form::MoveTeamMarker(int32_t playerId, int32_t major, int32_t minor,
                                           int32_t map) {
  int k = 0;
  for (int i = 1; i <= 7 && k == 0; ++i)
    if (FTeamMarkers[static_cast<size_t>(i - 1)].FPlayerId == playerId) k = i;
  for (int i = 1; i <= 7 && k == 0; ++i)
    if (FTeamMarkers[static_cast<size_t>(i - 1)].FPlayerId == 0) k = i;
  if (k == 0) return;
  const TWarkind19Marker old = FTeamMarkers[static_cast<size_t>(k - 1)];
  FTeamMarkers[static_cast<size_t>(k - 1)] =
      TWarkind19Marker{playerId, major, minor, map, old.FMarkerY, old.FMarkerX};
  PlaceTeamMarker(k);
}

void Tdosk_Warkind_19_Form::ClearTeamMarker(int32_t playerId) {
  for (int k = 1; k <= 7; ++k) {
    TWarkind19Marker& m = FTeamMarkers[static_cast<size_t>(k - 1)];
    if (m.FPlayerId != playerId) continue;
    m = TWarkind19Marker{};
    PlaceTeamMarker(k);
    return;
  }
}
