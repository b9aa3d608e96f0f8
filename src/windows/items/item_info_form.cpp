#include "windows/items/item_info_form.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/tables/home_tables.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/place_tables.h"
#include "foundation/tables/sect_skill_tables.h"
#include "foundation/util/saturating.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/rules/item_code_rules.h"
#include "world/rules/rules_host.h"

Tqel_ItemInfoForm* qel_ItemInfoForm1 = nullptr;
TItemInfoHost* qel_ItemInfoHost = nullptr;

TItemInfoHost& ItemInfoHost() {
  static TItemInfoHost neutral;
  return qel_ItemInfoHost ? *qel_ItemInfoHost : neutral;
}

TItemInfoWindows& ItemInfoWindows() {
  static TItemInfoWindows windows;
  return windows;
}

bool TItemInfoHost::SlotMachineOpen() const {
  const auto& open = ItemInfoWindows().SlotMachineOpen;
  return open && open();
}

bool TItemInfoHost::MallVisible() const {
  const auto& visible = ItemInfoWindows().MallVisible;
  return visible && visible();
}

// The stage keeps the tables that message 50 fills; the role's rules read
// them back, with the names of the arts.
bool TItemInfoHost::FindAttributeWeapon(bool named, uint16_t id, TAttributeWeapon& out) const {
  const auto& records = RulesWorld().WeaponAttribute;
  if (!records) return false;
  const TAttributeTable table = named ? TAttributeTable::OwnWeapons : TAttributeTable::AttributeItems;
  const int count = named ? 4 : 40;
  for (int k = 1; k <= count; ++k) {
    const TWeaponAttributeRecord* r = records(table, k);
    // An empty record (id 0) holds no weapon.
    if (!r || r->Id == 0 || r->Id != id) continue;
    out.Record = static_cast<uint8_t>(k);
    out.Id = r->Id;
    out.NameIndex = r->WeaponClass;
    out.Flags = r->Flags;
    out.Attr1Kind = r->Kind1, out.Attr1Level = r->Amount1;
    out.Attr2Kind = r->Kind2, out.Attr2Level = r->Amount2;
    out.Durability = r->Durability, out.MaxDurability = r->MaxDurability;
    out.BaseStrength = r->BaseStrength;
    return true;
  }
  return false;
}

std::string TItemInfoHost::ArtName(uint16_t art) const {
  const auto& name = RulesWorld().ArtName;
  return name ? name(art) : std::string();
}

std::string TItemInfoHost::WeaponAttributeText(uint8_t weapon, uint8_t which) const {
  std::string text;
  FormatItemAttribute(weapon, which, text);
  return text;
}

std::string TItemInfoHost::WeaponAttributeText2(uint8_t weapon, uint8_t which) const {
  std::string text;
  FormatWeaponAttribute(weapon, which, text);
  return text;
}

namespace {

constexpr uint16_t kWhite = 0xFFFF, kCyan = 0x07FF, kYellow = 0xFFE0, kGreen = 0x07E0,
                   kRed = 0xF800, kOrange = 0xFD55;
constexpr int32_t kStep = 18;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}
std::string N(int64_t v) {
  return std::to_string(v);
}

// An entry of a 1-based table of texts; an index outside it gives an
// empty text.
template <size_t K>
std::string Pick(const char* const (&table)[K], int64_t position) {
  return position >= 1 && position <= static_cast<int64_t>(K) ? G(table[position - 1])
                                                              : std::string();
}
std::string Pick(const TextTable& table, int64_t position) {
  return position >= 1 && position <= table.Count() ? table.At(static_cast<int>(position))
                                                    : std::string();
}

bool In(int64_t v, int64_t lo, int64_t hi) {
  return v >= lo && v <= hi;
}

// Attribute types with a name; every name ends in one blank.
struct TAttrName {
  int32_t type;
  const char* name;
};
constexpr TAttrName kAttrNames[] = {
    {22, "精 "},     {24, "气 "},       {26, "神 "},         {27, "内力 "},     {28, "最大内力 "},
    {30, "臂力 "},   {31, "胆识 "},     {32, "悟性 "},       {33, "福缘 "},     {34, "定力 "},
    {35, "机敏 "},   {36, "根骨 "},     {40, "学点 "},       {41, "武器强度 "}, {42, "防具强度 "},
    {44, "武攻 "},   {45, "暗攻 "},     {47, "武器强度 "},   {48, "防具强度 "}, {52, "饱食度 "},
    {54, "饮水度 "}, {55, "杀气 "},     {61, "声望 "},       {171, "读书 "},    {6201, "酒醉 "},
    {6202, "内伤 "}, {6203, "麻痹 "},   {6204, "走火入魔 "}, {6206, "封穴 "},   {6207, "气血失调 "},
    {6208, "流血 "}, {6209, "昏迷 "},   {6210, "混乱 "},     {6211, "玉蜂毒 "}, {6212, "生死符 "},
    {6215, "无力 "}, {6216, "赤炼毒 "}, {6218, "七心海棠 "}, {6220, "情花毒 "}, {10007, "照明 "},
};
const char* AttrName(int32_t type) {
  for (const auto& a : kAttrNames)
    if (a.type == type) return a.name;
  return nullptr;
}

constexpr const char* kAntidoteModes[] = {
    "可以解同级与同等级以下的毒", "只能解同级的毒", "逐量减轻同等级的毒",
    "可解同等级以下的毒，但只逐量减轻同等级的毒", "逐量减轻同等级与同等级以下的毒"};
constexpr const char* kHouseSizes[] = {"村庄小房子", "村庄大房子", "城镇小房子", "城镇大房子"};
constexpr const char* kBaseAttrNames[] = {
    "臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};
constexpr const char* kGem1[] = {"日加5",  "月加5",     "星加5",     "日加15",    "月加15",
                                 "星加15", "麻痹减10%", "流血减10%", "混乱减10%", "防加50",
                                 "冰加5",  "冰加15",    "攻加30"};
constexpr const char* kGem2[] = {"日加5",     "月加5",     "星加5",     "麻痹加10%",
                                 "流血加10%", "混乱加10%", "麻痹减50%", "流血减50%",
                                 "混乱减50%", "攻加50",    "防加100",   "冰加5"};
// Gem 3 by number 1..15; the numbers without a gem are empty.
constexpr const char* kGem3[] = {"日加5",
                                 "月加5",
                                 "星加5",
                                 "胆识加3",
                                 "根骨加3",
                                 "日攻加20、日防加100",
                                 "月攻加20、月防加100",
                                 "星攻加20、星防加100",
                                 "",
                                 "",
                                 "冰加5",
                                 "冰攻加20,冰防加100",
                                 "防加200",
                                 "",
                                 "攻加100"};
// The skills a second requirement names, 0-based.
constexpr const char* kReqSkillNames[] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
constexpr const char* kBeastOnly[] = {"『日系』圣兽专用", "『月系』圣兽专用", "『星系』圣兽专用",
                                      "圣兽专用"};

// The bonus of a stat-raising item for the matching value range.
struct TBonus {
  uint16_t code;
  int32_t base;
  const char* name;
  int32_t factor;
};
constexpr TBonus kBonuses[] = {{20029, 21000, "悟性 +", 2}, {22029, 21020, "机敏 +", 1},
                               {25027, 21040, "臂力 +", 1}, {26035, 21060, "福缘 +", 1},
                               {27079, 21080, "定力 +", 1}, {24034, 21100, "悟性 +", 1},
                               {24035, 21120, "机敏 +", 1}, {24036, 21140, "臂力 +", 1},
                               {24037, 21160, "福缘 +", 1}, {24038, 21180, "定力 +", 1}};

bool IsUseCountItem(uint16_t c) {
  static constexpr uint16_t kSingles[] = {28032, 28041, 28062, 28167, 35053, 40781, 45307, 48021,
                                          48022, 48028, 48033, 48034, 48036, 48037, 48040, 48042,
                                          48043, 45030, 45031, 58134, 58204, 58414, 58636, 63036,
                                          63064, 63531, 63535, 63537, 33742};
  static constexpr uint16_t kRanges[][2] = {{38101, 38105}, {45018, 45026}, {48005, 48010},
                                            {48012, 48019}, {48024, 48026}, {56001, 57966},
                                            {57982, 57999}, {58514, 58527}, {58536, 58538},
                                            {33553, 33557}, {33624, 33635}, {33788, 33813}};
  for (uint16_t s : kSingles)
    if (c == s) return true;
  for (const auto& r : kRanges)
    if (c >= r[0] && c <= r[1]) return true;
  return false;
}

// The role's martial art `art` at `level` or above.
bool KnowsArt(uint16_t art, int32_t level) {
  if (!qel_Role1 || art == 0) return false;
  for (const auto& slot : qel_Role1->FKongfu)
    if (slot.KongfuId == art && slot.Level >= level) return true;
  return false;
}

const TextTable* StationTable(uint16_t code) {
  switch (code) {
    case 38001:
      return &RouteStationsA;
    case 38002:
      return &RouteStationsB;
    case 38003:
      return &RouteStationsC;
    case 38004:
      return &RouteStationsD;
    case 38005:
      return &FerryRouteA;
    case 38006:
      return &FerryRouteB;
    default:
      return nullptr;
  }
}

Tqel_FixedLabel* MakeSlot(Tqel_Form* form, int32_t left, int32_t top, int32_t width,
                          uint16_t colour, uint8_t alignment = 0) {
  auto* l = new Tqel_FixedLabel(form);
  l->SetBounds(left, top, width, 15);
  l->SetFontType(0);
  l->SetBackColor(0);
  l->SetFontColor(colour);
  l->SetAlignment(alignment);
  l->SetVisible(true);
  return l;
}

void Write(Tqel_FixedLabel* slot, const std::string& text, uint16_t colour) {
  slot->SetCaption(text);
  slot->SetFontColor(colour);
}
void Write(Tqel_FixedLabel* slot, const std::string& text) {
  slot->SetCaption(text);
}
// Sets the slot's top to the cursor and moves the cursor down a line.
void Place(Tqel_FixedLabel* slot, int32_t& cursor) {
  slot->SetTop(cursor);
  cursor += kStep;
}
void Put(Tqel_FixedLabel* slot, int32_t left, int32_t top) {
  slot->SetLeft(left);
  slot->SetTop(top);
}

std::unique_ptr<Tqel_ItemInfoForm>& StageItemInfoForm() {
  static std::unique_ptr<Tqel_ItemInfoForm> form;
  return form;
}

// How the widgets (the item grids) reach the stage's pop-up.
class TStageItemInfoPopup : public TItemInfoPopup {
 public:
  void ShowItemInfo(uint16_t code, uint16_t secondWord, uint8_t info, int32_t x, int32_t y,
                    int32_t value) override {
    if (qel_ItemInfoForm1) qel_ItemInfoForm1->ShowItemInfo(code, secondWord, info, x, y, value);
  }
  void HideItemInfo() override {
    if (qel_MenuHandler && qel_ItemInfoForm1 && qel_MenuHandler->Popup == qel_ItemInfoForm1)
      qel_MenuHandler->SetPopup(nullptr);
  }
};

TStageItemInfoPopup& StageItemInfoPopup() {
  static TStageItemInfoPopup popup;
  return popup;
}

}  // namespace

Tqel_ItemInfoForm::Tqel_ItemInfoForm() {
  SetBounds(242, 112, kWidth, kHeight);
  SetBorderWidth(8);
  UseFrameSet2();
  FBackPic = UiPicIndex("add014");
  Picture = FBackPic;
  FNameLabel = MakeSlot(this, 0, 148, 160, kWhite, 1);
  FPriceLabel = MakeSlot(this, 0, 166, 160, kCyan, 1);
  FStatLabel1 = MakeSlot(this, 170, 140, 128, kYellow);
  FStatLabel2 = MakeSlot(this, 170, 158, 128, kGreen);
  FStatLabel3 = MakeSlot(this, 170, 176, 128, kCyan);
  FBonusLabel = MakeSlot(this, 170, 176, 128, kCyan);
  FWeightLabel = MakeSlot(this, 170, 220, 128, kWhite);
  FStateLabel = MakeSlot(this, 170, 220, 128, kWhite);
  FTrainLabel = MakeSlot(this, 170, 170, 276, kRed);
  FReqLabel1 = MakeSlot(this, 12, 200, 276, kGreen);
  FReqLabel2 = MakeSlot(this, 12, 220, 276, kGreen);
  FWarnLabel1 = MakeSlot(this, 12, 240, 276, kRed, 1);
  FWarnLabel2 = MakeSlot(this, 12, 260, 276, kRed, 1);
  for (auto* blinking : {FTrainLabel, FWarnLabel1, FWarnLabel2}) {
    blinking->Blink = true;
    blinking->Transparent = 0;
  }
  FTrainLabel->SetBackColor(kGreen);
  FWarnLabel1->SetBackColor(kGreen);
  FWarnLabel2->SetBackColor(kYellow);
  FPoisonLabel1 = MakeSlot(this, 12, 200, 276, kGreen);
  FPoisonLabel2 = MakeSlot(this, 12, 220, 276, kGreen);
  FPoisonLabel3 = MakeSlot(this, 12, 220, 276, kGreen);
  FGemLabel1 = MakeSlot(this, 12, 172, 276, kWhite);
  FGemLabel2 = MakeSlot(this, 12, 192, 276, kWhite);
  FGemLabel3 = MakeSlot(this, 12, 212, 276, kWhite);
  for (Tqel_FixedLabel** w : {&FWeaponLabel1, &FWeaponLabel2, &FWeaponLabel3, &FWeaponLabel4,
                              &FWeaponLabel5, &FWeaponLabel6, &FWeaponLabel7})
    *w = MakeSlot(this, 12, 210, 276, kYellow);
  SetVisible(false);
}

Tqel_ItemInfoForm::~Tqel_ItemInfoForm() {
  if (qel_ItemInfoForm1 == this) qel_ItemInfoForm1 = nullptr;
}

void Tqel_ItemInfoForm::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  if (!qel_BackSurface) return;
  if (qel_ItemPicDB) qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, Left + 28, Top + 28, FCode);
  if (qel_Chinese)
    qel_Chinese->DrawText(Left + 159, Top + 34, 0, kWhite, 0, 128, 16, FTip, *qel_BackSurface,
                          true);
}

void Tqel_ItemInfoForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}

void Tqel_ItemInfoForm::ShowItemInfo(uint16_t code, uint16_t value, uint8_t grade, int32_t x,
                                     int32_t y, int32_t price) {
  Height = kHeight;
  Left = std::clamp(SatSub32(x, Width / 2), 20, 800 - Width - 20);
  Top = std::clamp(SatSub32(y, Height / 2), 20, 600 - Height - 20);
  for (Tqel_FixedLabel* slot :
       {FNameLabel, FPriceLabel, FStatLabel1, FStatLabel2, FStatLabel3, FBonusLabel, FWeightLabel,
        FStateLabel, FTrainLabel, FReqLabel1, FReqLabel2, FWarnLabel1, FWarnLabel2})
    slot->SetCaption(std::string());
  for (Tqel_FixedLabel* slot :
       {FPoisonLabel1, FPoisonLabel2, FPoisonLabel3, FGemLabel1, FGemLabel2, FGemLabel3,
        FWeaponLabel1, FWeaponLabel2, FWeaponLabel3, FWeaponLabel4, FWeaponLabel5, FWeaponLabel6,
        FWeaponLabel7})
    slot->SetCaption(std::string());
  FTip.clear();
  FCode = code;
  FValue = value;
  FGrade = grade;

  const ItemRecord& rec =
      code < qel_ItemCodeIndex.size() ? qel_ItemTable[qel_ItemCodeIndex[code]] : qel_ItemTable[0];
  std::string name = rec.Name.Text();
  if (PrivilegedView()) name += "(" + N(code) + "-" + N(value) + "-" + N(grade) + ")";
  Write(FNameLabel, name, kWhite);

  TCursors c;
  // The price line: the record's price, or the price the caller shows.
  if (price == -1) {
    const uint8_t kind = rec.Kind;
    Write(FPriceLabel,
          kind == 32   ? G("用毒物")
          : kind == 33 ? G("施毒物")
          : kind == 36 ? G("抹毒物")
                       : std::string(),
          kCyan);
    if (kind == 51) {
      const int64_t full = rec.Price;
      const int32_t max = rec.StandardGrade;
      if (grade > 0 && grade < 199 && grade < max)
        Write(FPriceLabel, G("卖价 ") + N(full * 70 / 100 * grade / max) + G(" 两"));
      else if (grade == 199)
        Write(FPriceLabel, G("卖价 ") + N(full * 70 / 100) + G(" 两"));
      else
        Write(FPriceLabel, G("价格 ") + N(full) + G(" 两"));
    }
    if (kind == 32 || kind == 33 || kind == 36 || kind == 51) c.Left += kStep;
  } else {
    Write(FPriceLabel, G("价格 ") + N(price) + G(" 两"), kCyan);
    c.Left += kStep;
  }

  // Up to three attribute lines.
  const int32_t types[] = {rec.EffectCode1, rec.EffectCode2, rec.EffectCode3};
  const int32_t amounts[] = {rec.EffectValue1, rec.EffectValue2, rec.EffectValue3};
  Tqel_FixedLabel* stats[] = {FStatLabel1, FStatLabel2, FStatLabel3};
  for (int i = 0; i < 3; ++i) {
    if (types[i] == 0) continue;
    std::string text;
    uint16_t colour = kYellow;
    if (const char* n = AttrName(types[i])) {
      text = G(n) + (amounts[i] < 0 ? " " : "+") + N(amounts[i]);
      if (amounts[i] < 0) colour = kGreen;
    } else if (types[i] == 6205) {
      text = (amounts[i] < 1 ? G("中毒 ") : G("解毒 ")) + N(amounts[i]);
    }
    if (text.empty()) continue;
    Write(stats[i], text, colour);
    Place(stats[i], c.Right);
  }
  const int special = GetItemSpecialClass(code);
  if (special == 2 || special == 6) Place(FTrainLabel, c.Right);

  const bool pathW = In(code, 11180, 11184) || In(code, 12181, 12185) || In(code, 13105, 13109) ||
                     In(code, 14095, 14099) || In(code, 15119, 15123) || In(code, 18120, 18124);
  if (pathW || In(code, 15901, 15906)) {
    WeaponPath(rec, !pathW);
    return;
  }
  uint16_t v = value;
  uint8_t g = grade;
  GeneralPath(rec, price, c, v, g);
  c.Left = std::max(c.Left, c.Right);
  Height = c.Left + 26;
  RequirementLines(rec);
  Present();
}

void Tqel_ItemInfoForm::GeneralPath(const ItemRecord& rec, int32_t price, TCursors& c,
                                    uint16_t& value, uint8_t& grade) {
  const uint16_t code = FCode;
  TItemInfoHost& host = ItemInfoHost();
  const int32_t type1 = rec.EffectCode1, amount1 = rec.EffectValue1;
  const int32_t poisonLevel = rec.SectNumber;  // the poison level field

  // 1. The slot machine shows its prizes with their bonus values.
  if (host.SlotMachineOpen() && In(code, 24034, 24038))
    value = static_cast<uint16_t>(21106 + 20 * (code - 24034));
  // 2. Stat-raising items.
  for (const auto& b : kBonuses)
    if (code == b.code && In(value, b.base + 1, b.base + 16)) {
      Write(FBonusLabel, G(b.name) + N((value - b.base) * b.factor), kOrange);
      Place(FBonusLabel, c.Right);
    }
  // 3. Poison values.
  if (type1 == 6214) {
    if (amount1 < 1)
      Write(FStatLabel1, G("毒值 ") + N(amount1), kRed);
    else
      Write(FStatLabel1, G("解毒值 ") + N(amount1), kGreen);
    Place(FStatLabel1, c.Right);
    if (amount1 < 0 && poisonLevel != 0) {
      Write(FStatLabel2, G("毒等 ") + N(poisonLevel), kGreen);
      Place(FStatLabel2, c.Right);
    }
  }
  // 4. Antidotes.
  if (rec.Kind == 18 && poisonLevel != 0) {
    Write(FStatLabel2, G("解药等级：") + N(poisonLevel), kGreen);
    Place(FStatLabel2, c.Right);
    Write(FStatLabel3, G("解毒：") + Pick(kAntidoteModes, static_cast<int16_t>(rec.LinkedKongfuId)),
          kYellow);
    FStatLabel3->SetTop(c.Right);
    c.Right += 54;
  }
  // 5. Loaded ammunition, summoning items, house deeds.
  if (In(code, 14901, 14908)) {
    const int32_t n = (value >> 2) & 63;
    Write(FStatLabel2, G("已装填:") + N(n) + G("发"), kYellow);
    Place(FStatLabel2, c.Right);
    Write(FStatLabel3, G("还能发射") + N(rec.StandardGrade - value / 1024 + n) + G("次"), kYellow);
    Place(FStatLabel3, c.Right);
    value = 0;
  } else if (code == 23045 || code == 23046) {
    if (value == 0 && grade == 200) {
      Write(FStatLabel2, G("尚未指定召唤对象"), kRed);
      Place(FStatLabel2, c.Right);
    } else {
      Write(FStatLabel2, G("召唤:"), kYellow);
      Place(FStatLabel2, c.Right);
      const int32_t id = std::max(0, (grade / 2) * 65536 + value);
      const int index = id >= 1 && qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
      const Tqel_Player* player = index >= 0 ? qel_Players->GetPlayer(index) : nullptr;
      if (!player)
        Write(FStatLabel3, G("被召唤人不在线上"), kRed);
      else
        Write(FStatLabel3, "  " + player->GetName(), kYellow);
      Place(FStatLabel3, c.Right);
    }
  } else if (code == 40840) {
    int32_t map = 0, lot = 0;
    if (In(value, 23001, 23999)) map = (value % 23000) / 100 + 21000;
    if (In(value, 24001, 24999)) map = (value % 24000) / 100 + 22000;
    lot = ((value % 100) + 1) / 2;
    std::string lotName;
    if (map != 0)
      for (const auto& l : HomeLotTable())
        if (l.LandMap == map && l.LotNo == lot) {
          lotName = l.Address;
          break;
        }
    Write(FStatLabel2, lotName, kYellow);
    Place(FStatLabel2, c.Right);
    Write(FStatLabel3, Pick(kHouseSizes, grade - 1), kCyan);
    Place(FStatLabel3, c.Right);
  }
  // 6. Coach and ferry tickets.
  if (rec.Kind == 28 && code < 38100) {
    const TextTable* stations = StationTable(code);
    const int32_t from = (value >> 3) & 31, to = value >> 11, people = (value >> 8) & 7;
    const std::string a = G("起站： ") + (stations ? Pick(*stations, from) : std::string());
    const std::string b = G("讫站： ") + (stations ? Pick(*stations, to) : std::string());
    Write(FStatLabel1, a, kYellow);
    FStatLabel1->SetTop(c.Right);
    c.Right += a.size() < 14 ? kStep : 2 * kStep;
    Write(FStatLabel2, b, kYellow);
    FStatLabel2->SetTop(c.Right);
    c.Right += b.size() < 14 ? kStep : 2 * kStep;
    Write(FStatLabel3, G("搭乘人数： ") + N(people), kGreen);
    Place(FStatLabel3, c.Right);
  }
  // 7. Courage and constitution pills.
  if (In(code, 14909, 14911) || In(code, 58404, 58406)) {
    const int32_t step = In(code, 14909, 14911) ? code - 14909 : code - 58404;
    Write(FStatLabel1, G(code < 20000 ? "胆识:" : "根骨:") + N(1 + 2 * step), kYellow);
    Place(FStatLabel1, c.Right);
  }
  // 8. Holy-beast feed.
  if (In(type1, 8001, 8004)) {
    Write(FStatLabel1, G("喂养单位值:") + (amount1 < 1 ? "  -" : "  +") + N(amount1), kYellow);
    Place(FStatLabel1, c.Right);
    grade = 200;
  }
  // 9. The timed item: the control bar's second timer while the mouse is
  // over its second slot area, else the first.
  if (code == 37148) {
    const Tqel_MenuHandler* m = qel_MenuHandler;
    const bool second = m && In(m->MouseX, 553, 634) && In(m->MouseY, 107, 353);
    const TItemInfoHost::TItemTimer t = host.ItemTimer(second ? 1 : 0);
    int64_t left = t.Frozen ? t.Seconds
                            : static_cast<int64_t>(t.Seconds) -
                                  static_cast<int64_t>((qel_NowTime - t.Start) / 1000);
    if (left < 0) left = 0;
    Write(FStatLabel1, G(t.Frozen ? "剩余时间:(冻结)" : "剩余时间:"), kYellow);
    Place(FStatLabel1, c.Right);
    std::string span;
    const int64_t days = left / 86400, hours = left % 86400 / 3600, minutes = left % 3600 / 60;
    if (days) span += N(days) + G("天");
    if (hours) span += N(hours) + G("小时");
    if (minutes) span += N(minutes) + G("分");
    Write(FStatLabel2, span, kYellow);
    Place(FStatLabel2, c.Right);
  }
  // 10. The own holy beast.
  if (code == 63026 || code == 63027) {
    const TItemInfoHost::THolyBeast beast = host.HolyBeast();
    Write(FWeaponLabel4, G("受创值:    ") + N(beast.Damage) + "/" + N(beast.MaxDamage), kYellow);
    Put(FWeaponLabel4, 30, 180);
    Write(FWeaponLabel5, G("属性值:    ") + N(beast.Attribute), kYellow);
    Put(FWeaponLabel5, 30, 200);
    Write(FWeaponLabel6, G("附加状态:  ") + Pick(StatusAilmentNames, int64_t{beast.State} + 1), kYellow);
    Put(FWeaponLabel6, 30, 220);
  }
  // 11. Lines by special class.
  const int special = GetItemSpecialClass(code);
  if (special == 1) {
    if (value != 0) {
      if (code == 26098 || code == 26099) {
        Write(FGemLabel1, G(value == 1000 ? "效果未启用" : "效果已启用"));
      } else {
        const int32_t attrs[2][2] = {{value >> 12, (value >> 9) & 7},
                                     {(value >> 5) & 15, (value >> 2) & 7}};
        Tqel_FixedLabel* const lines[2] = {FGemLabel1, FGemLabel2};
        for (int i = 0; i < 2; ++i)
          if (attrs[i][0] != 0)
            Write(lines[i], Pick(kBaseAttrNames, attrs[i][0]) + (attrs[i][1] != 0 ? "+" : "-") +
                                N(attrs[i][1]));
        Write(FGemLabel3, G((value & 3) * 256 + grade == 1000 ? "效果未启用" : "效果已启用"));
      }
      grade = rec.StandardGrade;
    }
  } else if (special == 2) {
    if (grade == 200) value = 1000, grade = 1;
    if (host.MallVisible()) value = 1000, grade = 3;
    if (In(grade, 1, 10)) Write(FTrainLabel, G("自修熟练度 +") + Pick(RefineRates, grade));
  } else if (special == 4) {
    const int index = IndexOfSuitStone(code);
    if (index >= 1) {
      const uint8_t* d = qel_SuitStones[static_cast<size_t>(index - 1)].Data;
      const int32_t kind = d[1];
      const int32_t count = std::min<int32_t>(d[2], 15);  // the record holds 15 stages
      std::string marks = G("等级:");
      for (int32_t s = 1; s <= count; ++s) marks += G(s <= value ? "」" : "「");
      Write(FGemLabel1, marks);
      std::string effect = G("效果:");
      if (value != 0 && value <= count) {
        const uint8_t* a = d + 3 + 4 * (value - 1);
        const int32_t amount =
            static_cast<int32_t>(a[0] | a[1] << 8 | a[2] << 16 | static_cast<uint32_t>(a[3]) << 24);
        effect += Pick(BonusNames, kind) + N(amount) + (In(kind, 3, 5) ? "%" : "");
      }
      Write(FGemLabel2, effect);
    }
  } else if (special == 6) {
    if (value != 0) Write(FTrainLabel, G("自修熟练度额外+") + N(value));
  } else if (rec.DropClass == 11) {
    const int32_t count = (value >> 2) & 3;
    if (count >= 1) Write(FGemLabel1, G("人: ") + Pick(kGem1, value >> 12));
    if (count >= 2) Write(FGemLabel2, G("地: ") + Pick(kGem2, (value >> 8) & 15));
    if (count >= 3) Write(FGemLabel3, G("天: ") + Pick(kGem3, (value >> 4) & 15));
  } else if (!(code == 11179 || code == 12180 || code == 13104 || code == 14094 || code == 15118 ||
               code == 18119)) {
    // Applied poisons show only to a role whose poison or medicine skill
    // reaches ten times the poison's level.
    const int64_t needed = std::min<int64_t>(static_cast<int64_t>(poisonLevel) * 10, 100);
    const bool sees = qel_Role1 && (qel_Role1->FSpecialSkills[8].Level >= needed ||
                                    qel_Role1->FSpecialSkills[9].Level >= needed);
    const int32_t p = value >> 12;
    if (sees && value != 0 && In(rec.Kind, 1, 9)) {
      Write(FPoisonLabel1, G("抹了") + Pick(PoisonItemNames, p), kYellow);
      Place(FPoisonLabel1, c.Left);
      Write(FPoisonLabel2, G("剩余毒 ") + N((value >> 8) & 15) + G(" 次"), kYellow);
      Place(FPoisonLabel2, c.Left);
      if (p == 1) {
        Write(FPoisonLabel3, G("毒等级 ") + N((value >> 2) & 63), kGreen);
        Place(FPoisonLabel3, c.Left);
      }
    } else if (sees && value != 0 && In(rec.Kind, 21, 24)) {
      Write(FPoisonLabel1, G("施了") + Pick(PoisonItemNames, p), kYellow);
      Place(FPoisonLabel1, c.Left);
      if (p == 1) {
        Write(FPoisonLabel2, G("毒等级 ") + N((value >> 2) & 63), kGreen);
        Place(FPoisonLabel2, c.Left);
      }
    }
  }
  // 12. Weight.
  Write(FWeightLabel, G("重量 ") + N(rec.Weight), kWhite);
  Place(FWeightLabel, c.Right);
  // 13. Items whose condition line counts as grade 1.
  if (In(code, 56001, 56999) || In(code, 58523, 58525) || In(code, 58536, 58538) || code == 63531 ||
      code == 63535 || code == 63537)
    grade = 1;
  // 14. The condition line.
  const int32_t max = rec.StandardGrade;
  if (IsUseCountItem(code)) {
    Write(FStateLabel, G("可使用次数 ") + N(price != -1 ? max : grade), kGreen);
  } else if (rec.Kind == 51) {
    Write(FStateLabel, grade > 0 && grade < 199 ? G("可使用次数 ") + N(grade) : std::string(),
          kGreen);
  } else if (code == 40840) {
    Write(FStateLabel, std::string());
  } else if (code == 23045 || code == 23046) {
    Write(FStateLabel, G("状况：极佳"), kCyan);
  } else if (special == 2) {
    const uint16_t colour = value >= 800   ? kCyan
                            : value >= 600 ? kGreen
                            : value >= 400 ? kWhite
                            : value >= 200 ? kYellow
                                           : kRed;
    Write(FStateLabel, N(value) + "/1000", colour);
  } else if (grade != 0) {
    const char* text;
    uint16_t colour;
    if (grade == max)
      text = "状况：极佳", colour = kCyan;
    else if (5 * grade >= 4 * max)
      text = "状况：佳", colour = kCyan;
    else if (5 * grade >= 3 * max)
      text = "状况：良好", colour = kGreen;
    else if (5 * grade >= 2 * max)
      text = "状况：普通", colour = kWhite;
    else if (5 * grade >= max)
      text = "状况：不佳", colour = kYellow;
    else
      text = "状况：快坏了", colour = kRed;
    std::string line = G(text);
    if (PrivilegedView()) line += "(" + N(grade) + "/200)";
    Write(FStateLabel, line, colour);
  }
  Place(FStateLabel, c.Right);
  // 15. The description, with the values of tickets and treasure maps.
  FTip = rec.Description.Text();
  if (code == 40322) {
    const uint32_t issue = qel_Role1 ? qel_Role1->FLotteryValue : 0;
    FTip = G("第") + N(issue) + G("期") + rec.Description.Text() + "       " + G("号码:") +
           N((value >> 10) & 63) + " " + N((value >> 5) & 31) + " " + N(value & 31);
  } else if (code == 40916) {
    FTip += G("          场次：") + N(value / 100) + G("日 ") +
            Pick(EarthlyBranchNames, value % 100) + G("时");
  } else if (code == 41014 || code == 37180) {
    FTip += " (" + N(value & 255) + G(" 级宝藏)");
  }
}

void Tqel_ItemInfoForm::RequirementLines(const ItemRecord& rec) {
  const int32_t b = Height - 20;
  int32_t h = 0;
  uint16_t art = rec.ReqKongfuId;
  int32_t level = static_cast<int16_t>(rec.ReqKongfuLevel);
  if (art == 3607 && qel_Role1 && !qel_Role1->CheckKongfuRequirement(3607, 1, 2) &&
      qel_Role1->CheckKongfuRequirement(3616, 1, 2))
    art = 3616, level = 60;
  bool met = true;
  if (art != 0) {
    met = KnowsArt(art, level);
    Write(FReqLabel1, G("使用条件 ") + ItemInfoHost().ArtName(art) + " " + N(level) + G("级"),
          kGreen);
    FReqLabel1->SetTop(b);
    h = kStep;
  }
  const int32_t req = rec.ReqCode, amount = rec.ReqValue;
  if (req != 0) {
    std::string text;
    if (req == 170) {
      text = G("使用条件 ") + G("读书识字 ") + N(amount) + " " + G("级");
      met = met && qel_Role1 && qel_Role1->FReadingLevel >= amount;
    } else if (req == 172) {
      text = G("使用条件 ") + G("交易之道 ") + N(amount) + " " + G("级");
      met = met && qel_Role1 && qel_Role1->FTradeLevel >= amount;
    } else {
      const int32_t skill = (req / 10) % 100, measure = req % 10;
      const std::string unit = measure == 1 ? G("级") : measure == 2 ? G("点") : std::string();
      text = G("使用条件 ") + Pick(kReqSkillNames, skill + 1) + " " + N(amount) + " " + unit;
      if ((measure == 1 || measure == 2) && In(skill, 0, 14)) {
        const int64_t have = !qel_Role1 ? 0
                             : measure == 1
                                 ? qel_Role1->FSpecialSkills[static_cast<size_t>(skill)].Level
                                 : qel_Role1->FSpecialSkills[static_cast<size_t>(skill)].Exp;
        met = met && have >= amount;
      }
    }
    Write(FReqLabel2, text, kGreen);
    FReqLabel2->SetTop(b + h);
    h += kStep;
  }
  if (rec.ReqSex != 0 && (!qel_Role1 || qel_Role1->FSex != rec.ReqSex)) met = false;
  if (!met) {
    Write(FWarnLabel1, G("无法使用此道具"));
    FWarnLabel1->SetTop(b + h);
    h += kStep;
    Write(FWarnLabel2, std::string());
  }
  if (In(rec.EffectCode1, 8001, 8004)) {
    Write(FWarnLabel1, Pick(kBeastOnly, rec.EffectCode1 - 8000));
    FWarnLabel1->SetTop(b + h);
    h += kStep;
  }
  if (In(FCode, 37186, 37191)) {
    for (int i = 0; i < 2; ++i) {
      uint8_t kind = 0;
      double end = 0;
      if (!ItemInfoHost().CustodyRecord(i, kind, end)) continue;
      if (kind + 37185 != FCode || !(end > 0)) continue;
      const double ms = std::min(end * 86400000.0, 9.0e15);
      Write(FWarnLabel1, G("托管结束时间") + DateTimeToGBStr(static_cast<int64_t>(ms)));
      FWarnLabel1->SetTop(b + h);
      break;
    }
  }
  Height = kHeight;
}

void Tqel_ItemInfoForm::WeaponPath(const ItemRecord& rec, bool named) {
  FTip = rec.Description.Text();
  TItemInfoHost& host = ItemInfoHost();
  TAttributeWeapon w;
  if (!host.FindAttributeWeapon(named, FValue, w)) {
    if (!named && host.SlotMachineOpen()) {
      Write(FWeaponLabel4, G("武器强度   +") + "610", kYellow);
      Write(FWeaponLabel2, "1000", kRed);
      Write(FWeaponLabel3, "1000", kYellow);
    }
    Present();
    return;
  }
  if (named) Write(FNameLabel, Pick(AncientWeaponNames, w.NameIndex), kWhite);
  int32_t strength = w.BaseStrength;
  if (w.Attr1Kind == 15)
    strength += 50 * w.Attr1Level;
  else if (w.Attr2Kind == 15)
    strength += 50 * w.Attr2Level;
  Write(FWeaponLabel4, G("武器强度   +") + N(strength), kYellow);
  Put(FWeaponLabel4, 154, 130);
  std::string armour;
  if (w.Attr1Kind == 16)
    armour = G("防具强度   +") + N(50 * w.Attr1Level);
  else if (w.Attr2Kind == 16)
    armour = G("防具强度   +") + N(50 * w.Attr2Level);
  Write(FWeaponLabel6, armour, kYellow);
  Put(FWeaponLabel6, 154, 149);
  const bool armoured = !armour.empty();
  const int32_t row = armoured ? 187 : 168;
  Write(FWeaponLabel1, G("耐久度：    /"), kCyan);
  Put(FWeaponLabel1, 154, row);
  Write(FWeaponLabel2, N(w.Durability), kRed);
  Put(FWeaponLabel2, w.Durability > 999 ? 215 : 219, row);
  // The maximum keeps the attribute-weapon lines' own yellow.
  Write(FWeaponLabel3, N(w.MaxDurability), kYellow);
  Put(FWeaponLabel3, w.MaxDurability > 999 ? 258 : 262, row);
  Write(FWeaponLabel5, G("重量 ") + N(rec.Weight), kWhite);
  Put(FWeaponLabel5, 154, armoured ? 168 : 149);
  RequirementLines(rec);
  Write(FWarnLabel1, named ? host.WeaponAttributeText2(w.Record, 1)
                           : host.WeaponAttributeText(w.Record, 1));
  FWarnLabel1->SetTop(Height - 80);
  Write(FWarnLabel2, named ? host.WeaponAttributeText2(w.Record, 2)
                           : host.WeaponAttributeText(w.Record, 2));
  FWarnLabel2->SetTop(Height - 60);
  const bool mark = named ? (w.Flags & 2) != 0 : (w.Flags & 1) != 0;
  Write(FWeaponLabel7, mark ? G(named ? "已使用过还原粉" : "无毁水晶效果存在") : std::string(),
        kYellow);
  Put(FWeaponLabel7, 90, 250);
  if (!named && host.SlotMachineOpen()) {
    Write(FWeaponLabel4, G("武器强度   +") + "610");
    Write(FWeaponLabel2, "1000");
    Write(FWeaponLabel3, "1000");
  }
  Present();
}

void Tqel_ItemInfoForm::Present() {
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(this);
}

void BuildItemInfoForm() {
  FreeItemInfoForm();
  StageItemInfoForm() = std::make_unique<Tqel_ItemInfoForm>();
  qel_ItemInfoForm1 = StageItemInfoForm().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ItemInfoForm1);
  qel_ItemInfoPopup = &StageItemInfoPopup();
}

void FreeItemInfoForm() {
  if (qel_ItemInfoPopup == &StageItemInfoPopup()) qel_ItemInfoPopup = nullptr;
  if (!StageItemInfoForm()) return;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Popup == StageItemInfoForm().get()) qel_MenuHandler->SetPopup(nullptr);
    qel_MenuHandler->RemoveWindow(StageItemInfoForm().get());
  }
  StageItemInfoForm().reset();
}
