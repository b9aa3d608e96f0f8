// The recipe lists of the crafting tools: what the recipe window lists for
// each list code (a tool, a category, a practice group, an event or NPC
// code), the cursor shown while crafting, and the work-tool kind some lists
// set. Most lists scan the recipe table with a filter of their own.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/holy_beast_records.h"
#include "features/crafting/recipe_form.h"
#include "features/growth/high_level_skill.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/hud/control_form.h"
#include "world/rules/item_code_rules.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

using Span = std::pair<int32_t, int32_t>;

bool InSpan(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool InAny(int32_t v, std::initializer_list<Span> ranges) {
  for (const Span& r : ranges)
    if (InSpan(v, r.first, r.second)) return true;
  return false;
}

// The scans visit records 1 to 16999.
constexpr int32_t kLastScanned = 16999;

bool HasMaterial(const RecipeRecord& r) {
  return r.Materials[0].Item != 0;
}
bool NoOrganisation(const RecipeRecord& r) {
  return r.OrgId == 0;
}
bool Basic(const RecipeRecord& r) {
  return r.Skills[0].Id <= 200000;
}
int32_t Thousand(const RecipeRecord& r) {
  return r.Product / 1000;
}

// One of the own character's advanced skills has the skill number at the
// level at least (groups: band - 20 for bands 21..23, any for 20 and 24),
// as the advanced-skill state answers it.
bool HasSkillLevel(int32_t band, int32_t skill, int32_t level) {
  if (!qel_HighLevelSkill || band < 20 || band > 24 || skill < 0 || skill > 255 || level < 0) return false;
  return qel_HighLevelSkill->HasAdvancedSkill(static_cast<uint8_t>(band), static_cast<uint8_t>(skill),
                                              static_cast<uint16_t>(std::min(level, 0xFFFF)));
}

bool SkillTest(const RecipeRecord& r) {
  const int32_t id = r.Skills[0].Id;
  return HasSkillLevel(id / 10000, (id % 1000) / 10 + 1, r.Skills[0].Level);
}

bool IsSpecialProduct(uint16_t product) {
  uint16_t index = 0;
  const ItemRecord& item = GetItemRecord(product, index);
  return item.ItemClass == 2 && item.ClassParam == 1;
}

uint8_t ItemKind(uint16_t product) {
  uint16_t index = 0;
  return GetItemRecord(product, index).Kind;
}

struct TCursorRow {
  const char* File;
  std::initializer_list<Span> Codes;
};
const TCursorRow kCursorRows[] = {
    {"cursor\\cur09_02.ani",
     {{45205, 45205}, {45252, 45253}, {45260, 45260}, {45303, 45304}, {45312, 45312},
      {45355, 45356}, {45402, 45402}, {45422, 45422}, {42003, 42003}, {42115, 42115}}},
    {"cursor\\cur03_02.ani",
     {{45209, 45209}, {45254, 45255}, {45264, 45264}, {45305, 45306}, {45316, 45316},
      {45357, 45358}, {45404, 45404}, {45424, 45424}, {45411, 45411}, {45431, 45431},
      {42001, 42002}, {42116, 42116}}},
    {"cursor\\cur02_02.ani",
     {{45212, 45213}, {45215, 45217}, {45267, 45268}, {45270, 45272}, {45319, 45320},
      {45322, 45324}, {45406, 45407}, {45409, 45410}, {45426, 45427}, {45429, 45430},
      {45011, 45011}, {45024, 45024}}},
    {"cursor\\cur04_02.ani",
     {{45218, 45220}, {45239, 45241}, {45273, 45275}, {45294, 45296}, {45325, 45327},
      {45346, 45348}, {45412, 45413}, {45432, 45433}, {41003, 41003}, {41006, 41006},
      {41027, 41027}, {41011, 41011}, {107, 113}, {20, 20}, {22, 22}, {25, 27}}},
    {"cursor\\cur10_02.ani",
     {{45224, 45226}, {45244, 45244}, {45279, 45281}, {45331, 45333}, {45414, 45414},
      {45419, 45419}, {45434, 45434}, {45439, 45439}, {41001, 41001}, {41037, 41037}}},
    {"cursor\\cur15_02.ani",
     {{45242, 45243}, {45297, 45298}, {45349, 45350}, {45418, 45418}, {45438, 45438}}},
    {"cursor\\cur11_02.ani", {{101, 106}, {11, 15}, {18, 18}, {23, 24}}},
    {"cursor\\cur51_02.ani", {{45017, 45017}, {45031, 45031}, {58098, 58098}, {40145, 40145}}},
};

// The product-range lists of the three grades of a tool: (lo, hi) of the
// product's last three digits, exclusive.
struct TToolGrade {
  std::initializer_list<int32_t> Codes;
  int32_t Lo, Hi;
};
const TToolGrade kToolGrades[] = {
    {{45205, 45260, 45312}, 100, 131}, {{45252, 45303, 45355}, 133, 164},
    {{45253, 45304, 45356}, 166, 197}, {{45209, 45264, 45316}, 400, 431},
    {{45254, 45305, 45357}, 433, 464}, {{45255, 45306, 45358}, 466, 497},
    {{45212, 45267, 45319}, 566, 597}, {{45213, 45268, 45320}, 533, 564},
    {{45215, 45270, 45322}, 166, 200}, {{45216, 45271, 45323}, 133, 164},
    {{45217, 45272, 45324}, 230, 261}, {{45218, 45273, 45325}, 900, 932},
    {{45219, 45274, 45326}, 933, 965}, {{45220, 45275, 45327}, 966, 998},
    {{45239, 45294, 45346}, 800, 831}, {{45240, 45295, 45347}, 833, 864},
    {{45241, 45296, 45348}, 866, 897}, {{45224, 45279, 45331}, 200, 232},
    {{45225, 45280, 45332}, 233, 265}, {{45226, 45281, 45333}, 266, 298},
    {{45242, 45297, 45349}, 600, 634}, {{45243, 45298, 45350}, 500, 537},
    {{45244}, 200, 362},
};

const TToolGrade* FindToolGrade(uint16_t code) {
  for (const TToolGrade& g : kToolGrades)
    if (std::find(g.Codes.begin(), g.Codes.end(), code) != g.Codes.end()) return &g;
  return nullptr;
}

// The thousand of the products a graded tool makes.
int32_t ToolThousand(uint16_t code) {
  if (InAny(code, {{45215, 45217}, {45270, 45272}, {45322, 45324}})) return 61;
  if (InAny(code, {{45242, 45243}, {45297, 45298}, {45349, 45350}})) return 31;
  if (code == 45244) return 45;
  return 59;
}

// The fixed product ranges of the advanced tools.
struct TProductRange {
  std::initializer_list<int32_t> Codes;
  int32_t First, Last;
};
const TProductRange kToolProducts[] = {
    {{45402, 45422}, 16171, 16175}, {{45404, 45424}, 16111, 16115},
    {{45406, 45426}, 16221, 16225}, {{45407, 45427}, 16211, 16215},
    {{45409, 45429}, 16261, 16265}, {{45410, 45430}, 16241, 16245},
    {{45411, 45431}, 16271, 16275}, {{45412, 45432}, 16151, 16155},
    {{45413, 45433}, 16141, 16145}, {{45414, 45434}, 16181, 16185},
    {{45418, 45438}, 31701, 31708}, {{45419, 45439}, 45401, 45440},
};

// Advanced categories 101..113: ten products, then three singles.
struct TAdvancedCategory {
  int32_t First;
  int32_t Singles[3];
};
constexpr TAdvancedCategory kAdvancedCategories[13] = {
    {34101, {34361, 34362, 34363}}, {34121, {34381, 34382, 34383}},
    {34141, {34401, 34402, 34403}}, {34161, {34421, 34422, 34423}},
    {34181, {34441, 34442, 34443}}, {34201, {34461, 34462, 34463}},
    {34301, {34721, 34741, 34761}}, {34341, {34841, 34861, 34881}},
    {34221, {34481, 34501, 34521}}, {34241, {34541, 34561, 34581}},
    {34321, {34781, 34801, 34821}}, {34261, {34601, 34621, 34641}},
    {34281, {34661, 34681, 34701}},
};

struct TFixedLine {
  const char* Name;
  uint16_t Product;
};
struct TFixedList {
  std::initializer_list<int32_t> Codes;
  std::initializer_list<TFixedLine> Lines;
  uint8_t ToolKind;
};
const TFixedList kFixedLists[] = {
    {{41003, 41006, 41027},
     {{"麻线线轴", 44314}, {"棉线线轴", 44315}, {"羊毛线线轴", 44316}, {"五行草纤维线轴", 44334},
      {"格纹地毯", 49510}, {"熊皮地毯", 49511}},
     3},
    {{41011}, {{"棉布", 44329}, {"麻布", 44330}, {"羊毛布", 44331}, {"五行天丝绸缎", 44335}}, 3},
    {{42001},
     {{"木炭", 44157}, {"焦炭", 44158}, {"黑炭", 44159}, {"无烟炭", 44160}, {"白炭", 44161},
      {"赤炭", 44168}, {"千年桃花木炭", 44170}},
     1},
    {{42002},
     {{"兔皮皮革", 44317}, {"鹿皮皮革", 44318}, {"貂皮皮革", 44319}, {"鳄鱼皮皮革", 44320},
      {"蛇皮皮革", 44321}, {"狼皮皮革", 44322}, {"豹皮皮革", 44323}, {"虎皮皮革", 44324},
      {"熊皮皮革", 44325}, {"狐皮皮革", 44326}, {"羊皮皮革", 44327}, {"牛皮皮革", 44328},
      {"千年蛇皮皮革", 44333}},
     5},
    {{42003},
     {{"玄铁矿", 44008}, {"乌金矿", 44009}, {"白金矿", 44010}, {"红石矿", 44011}, {"紫石矿", 44012},
      {"绿石矿", 44013}, {"青铜矿", 44014}, {"玄冰离火矿", 44024}},
     6},
};

// The event lists' products by event kind 1..7 and code 41262..41267.
using EventSet = std::initializer_list<Span>;
const EventSet kEventSets[7][6] = {
    // kind 1
    {{},
     {{63757, 63757}},
     {{63735, 63735}, {63737, 63737}, {63739, 63739}, {63741, 63741}, {63746, 63746},
      {63758, 63760}, {63762, 63764}, {63771, 63772}, {63776, 63776}, {63779, 63779},
      {63787, 63787}},
     {},
     {{63761, 63761}, {63765, 63766}, {63768, 63770}, {63778, 63778}, {63785, 63785},
      {63790, 63790}},
     {{63714, 63733}}},
    // kind 2
    {{{63860, 63862}, {63864, 63865}, {63867, 63868}, {63872, 63872}, {63879, 63880},
      {63883, 63883}, {63885, 63885}, {63888, 63888}, {63906, 63906}},
     {{63858, 63858}, {63908, 63908}},
     {{63881, 63881}},
     {},
     {},
     {{63930, 63949}}},
    // kind 3
    {{},
     {{41064, 41065}, {41068, 41068}, {63977, 63978}, {63980, 63981}, {63983, 63983},
      {63985, 63985}},
     {{41054, 41059}, {41061, 41062}, {41067, 41067}, {63951, 63952}, {63954, 63954},
      {63956, 63956}, {63958, 63959}, {63963, 63964}, {63966, 63967}, {63970, 63971},
      {63974, 63975}},
     {{41063, 41063}, {41066, 41066}, {41069, 41069}, {63990, 63991}, {63993, 63993},
      {63995, 63995}, {63998, 63998}},
     {{41051, 41053}, {41060, 41060}, {63996, 63997}, {63999, 64000}},
     {{41070, 41089}}},
    // kind 4
    {{{63602, 63602}, {63644, 63645}},
     {{63621, 63622}},
     {{63617, 63617}, {63619, 63619}, {63646, 63648}},
     {{63610, 63610}, {63614, 63614}},
     {{63611, 63612}, {63615, 63615}},
     {{63624, 63643}}},
    // kind 5
    {{},
     {{63797, 63797}, {63815, 63815}, {63827, 63827}, {63837, 63837}},
     {{63846, 63849}},
     {{63838, 63841}},
     {{63791, 63796}, {63798, 63814}, {63816, 63826}, {63842, 63845}},
     {{63910, 63929}}},
    // kind 6
    {{},
     {},
     {{63670, 63671}, {63681, 63681}},
     {{63653, 63653}, {63657, 63657}, {63667, 63667}, {63669, 63669}, {63674, 63674},
      {63677, 63677}},
     {{63661, 63661}, {63663, 63663}, {63665, 63666}, {63668, 63668}, {63672, 63673},
      {63675, 63676}},
     {{63694, 63713}}},
    // kind 7
    {{{41126, 41147}, {41180, 41180}, {41182, 41183}, {41186, 41186}, {41188, 41188},
      {41190, 41190}, {41192, 41200}},
     {},
     {{41107, 41107}, {41109, 41109}, {41111, 41112}, {41114, 41115}, {41117, 41117},
      {41119, 41119}, {41122, 41122}, {41124, 41124}},
     {{41096, 41099}, {41125, 41125}},
     {{41100, 41106}, {41121, 41121}, {41123, 41123}},
     {{41201, 41220}}},
};

constexpr uint16_t kPracticeCodes[] = {61262, 61292, 61322, 61352, 61382, 61412, 61442, 61472,
                                       61502, 61544, 61574, 61604, 61634, 61664, 61694};

bool IsCategoryCode(uint16_t code) {
  return InSpan(code, 11, 15) || code == 18 || code == 20 || code == 22 || InSpan(code, 25, 27);
}

// The tool a category list reads, by its alias.
int32_t CategoryToolAlias(int32_t tool) {
  switch (tool) {
    case 45285:
    case 45337:
      return 45230;
    case 45286:
    case 45338:
      return 45231;
    case 45287:
    case 45339:
      return 45232;
    case 45291:
    case 45343:
      return 45236;
    case 45292:
    case 45344:
      return 45237;
    case 45293:
    case 45345:
      return 45238;
    default:
      return tool;
  }
}

int32_t AccessoryToolAlias(int32_t tool) {
  switch (tool) {
    case 45299:
    case 45351:
      return 45245;
    case 45300:
    case 45352:
      return 45246;
    case 45301:
    case 45353:
      return 45247;
    default:
      return tool;
  }
}

int32_t ToolInUse() {
  return qel_Role1 ? qel_Role1->FToolCode : 0;
}

uint16_t OwnMap() {
  const Tqel_Man* own = OwnMan();
  return own ? own->NowMap : 0;
}

}  // namespace

int32_t TPelk_ComChooseForm2::RecipeTier(const RecipeRecord& r) {
  const int32_t id = r.Skills[0].Id;
  if (id < 190000) return 0;
  if (id < 200000) return 1;
  if (id < 210000 || InSpan(id, 240000, 249999)) return 2;
  if (id < 220000) return 21;
  if (id < 230000) return 22;
  if (id < 240000) return 23;
  return 3;
}

bool TPelk_ComChooseForm2::IsToolRecipe(uint16_t code, const RecipeRecord& r) const {
  const int32_t digit = (r.Skills[0].Id % 1000) / 10;
  int32_t f = 1;
  if (code == 41001) {
    f = 2;
    if (digit != 6) return false;
  } else if (code == 45011 || code == 45024) {
    if (digit != 1) return false;
  }
  if (RecipeTier(r) > f) return false;
  const int32_t t = Thousand(r);
  bool matches = false;
  if (IsCategoryCode(code)) matches = t == code;
  if (code == 45011 || code == 45024) matches = t == 23 || t == 24;
  if (matches && IsSpecialProduct(r.Product)) return true;
  return HasMaterial(r) && NoOrganisation(r);
}

void TPelk_ComChooseForm2::AddItemLine(uint16_t product, size_t& position) {
  if (position >= kMaxProducts) return;
  uint16_t index = 0;
  FRecipeList->AddItem(GetItemRecord(product, index).Name.Text());
  FProducts[position++] = product;
}

void TPelk_ComChooseForm2::FillGrades() {
  for (size_t i = 0; i < kMaxProducts && FProducts[i] != 0; ++i) {
    uint16_t index = 0;
    FGrades[i] = GetItemRecord(FProducts[i], index).StandardGrade;
  }
}

void TPelk_ComChooseForm2::OpenForTool(uint16_t listCode) {
  FListCode = listCode;
  FillList(listCode);
  FillGrades();
}

void TPelk_ComChooseForm2::FillList(uint16_t code) {
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this)) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  FProducts.fill(0);
  FNoMaterials = 0;
  FRecipeList->Clear();
  for (const TCursorRow& row : kCursorRows)
    if (InAny(code, row.Codes)) FCursorFile = qel_SharePath + row.File;

  size_t position = 0;
  int32_t dropped = 0;
  const TPelk_ComPos& table = *FTable;
  // One line for each scanned record that passes; each list's test is
  // compiled into its own scan, since a scan reads up to 17,000 records.
  const auto scan = [&](const auto& passes) {
    table.ForEachRecord(kLastScanned, [&](const RecipeRecord& r) {
      if (!passes(r)) return;
      if (position >= kMaxProducts) {
        ++dropped;
        return;
      }
      AddItemLine(r.Product, position);
    });
  };
  // Two scans, the second's lines after all of the first's, in one pass over
  // the records: the second's products wait until the first is done.
  const auto scanTwice = [&](const auto& firstPasses, const auto& secondPasses) {
    std::array<uint16_t, kMaxProducts> later{};
    size_t waiting = 0;
    int32_t laterDropped = 0;
    table.ForEachRecord(kLastScanned, [&](const RecipeRecord& r) {
      if (firstPasses(r)) {
        if (position >= kMaxProducts)
          ++dropped;
        else
          AddItemLine(r.Product, position);
      }
      if (secondPasses(r)) {
        if (waiting < later.size())
          later[waiting++] = r.Product;
        else
          ++laterDropped;
      }
    });
    for (size_t i = 0; i < waiting; ++i) {
      if (position >= kMaxProducts)
        ++dropped;
      else
        AddItemLine(later[i], position);
    }
    dropped += laterDropped;
  };
  const auto cursorByTool = [&] {
    switch (ToolInUse()) {
      case 45003:
      case 45019:
        FCursorFile = qel_SharePath + "cursor\\cur15_02.ani";
        break;
      case 45004:
        FCursorFile = qel_SharePath + "cursor\\cur16_02.ani";
        break;
      case 45009:
      case 45022:
        FCursorFile = qel_SharePath + "cursor\\cur04_02.ani";
        break;
      case 45012:
        FCursorFile = qel_SharePath + "cursor\\cur02_02.ani";
        break;
      default:
        break;
    }
  };

  if (code == 99) {
    FNoMaterials = 1;
    scan([](const RecipeRecord& r) {
      return InSpan(r.Product, 49053, 49063) && HasMaterial(r) && NoOrganisation(r);
    });
  } else if (code == 41037) {
    FNoMaterials = 1;
    scan([](const RecipeRecord& r) {
      return InSpan(r.Product, 49000, 49499) &&
             !InAny(r.Product, {{49001, 49006}, {49008, 49008}, {49053, 49063}}) &&
             HasMaterial(r) && NoOrganisation(r);
    });
  } else if (code == 201) {
    scan([](const RecipeRecord& r) { return r.OrgId == 27001 && HasMaterial(r) && Basic(r); });
  } else if (code == 40145) {
    scan([](const RecipeRecord& r) {
      const int32_t t = Thousand(r);
      return InAny(r.Product, {{28045, 28051}, {28100, 28142}}) || t == 42 || t == 46 ||
             (t == 43 && HasMaterial(r) && NoOrganisation(r));
    });
  } else if (code == 41001) {
    scan([&](const RecipeRecord& r) {
      return IsToolRecipe(code, r) && !IsRestrictedItemCode(static_cast<int16_t>(r.Product));
    });
  } else if (code == 45011 || code == 45024) {
    scan([&](const RecipeRecord& r) {
      return IsToolRecipe(code, r) && r.Product != 48024 && !IsRestrictedItemCode(static_cast<int16_t>(r.Product)) &&
             (ItemKind(r.Product) != 39 || r.Product > 49499);
    });
  } else if (code == 41010 || code == 41055) {
    cursorByTool();
    for (int32_t t : {31, 32})
      scan([t](const RecipeRecord& r) {
        return Thousand(r) == t && HasMaterial(r) && NoOrganisation(r) && Basic(r);
      });
  } else if (code == 45017) {
    scan([](const RecipeRecord& r) { return InAny(r.Product, {{28063, 28098}, {29008, 29016}}); });
  } else if (code == 45031) {
    scan([](const RecipeRecord& r) { return InSpan(r.Product, 58027, 58031); });
  } else if (code == 58098) {
    scan([](const RecipeRecord& r) {
      return InAny(r.Product, {{28005, 28005}, {28007, 28007}, {28027, 28027}, {28048, 28048},
                               {28144, 28154}, {28256, 28256}, {58032, 58097}});
    });
  } else if (InSpan(code, 101, 113)) {
    const TAdvancedCategory& c = kAdvancedCategories[code - 101];
    scan([&c](const RecipeRecord& r) {
      return InSpan(r.Product, c.First, c.First + 9) || r.Product == c.Singles[0] ||
             r.Product == c.Singles[1] || r.Product == c.Singles[2];
    });
  } else if (const TToolGrade* g = FindToolGrade(code)) {
    const int32_t thousand = ToolThousand(code);
    const int32_t lo = g->Lo, hi = g->Hi;
    if (code == 45244) {
      scan([=](const RecipeRecord& r) {
        const int32_t d = r.Product - 45000;
        const bool ranged = Thousand(r) == 45 && lo < d && d < hi && HasMaterial(r) && NoOrganisation(r);
        const bool extra = InAny(r.Product, {{58214, 58214}, {58535, 58538}, {45033, 45040}});
        return (ranged || extra) && SkillTest(r);
      });
    } else {
      scan([=](const RecipeRecord& r) {
        const int32_t d = r.Product - thousand * 1000;
        const bool ranged = lo < d && d < hi;
        const bool above = thousand == 31 && r.Product > 31900;
        return Thousand(r) == thousand && (ranged || above) && HasMaterial(r) &&
               NoOrganisation(r) && SkillTest(r);
      });
    }
  } else if (code >= 45402 && code <= 45439) {
    for (const TProductRange& p : kToolProducts)
      if (std::find(p.Codes.begin(), p.Codes.end(), code) != p.Codes.end()) {
        if (code == 45411 || code == 45431) {
          if (qel_Role1) qel_Role1->FToolKind = 5;
        }
        scan([&p](const RecipeRecord& r) { return InSpan(r.Product, p.First, p.Last); });
      }
  } else if (code == 42115 || code == 42116) {
    const int32_t base = code == 42115 ? 59001 : 59301;
    for (int32_t start : {base, base + 33, base + 66})
      for (int32_t p = start; p <= start + 6; ++p) AddItemLine(static_cast<uint16_t>(p), position);
    if (qel_Role1) qel_Role1->FToolKind = code == 42115 ? 6 : 1;
  } else if (InSpan(code, 41262, 41267)) {
    const int32_t kind = qel_ControlForm ? qel_ControlForm->FEventKind : 0;
    if (InSpan(kind, 1, 7)) {
      const EventSet& set = kEventSets[kind - 1][code - 41262];
      scan([&set](const RecipeRecord& r) { return InAny(r.Product, set); });
    }
  } else if (IsCategoryCode(code)) {
    const int32_t tool = CategoryToolAlias(ToolInUse());
    if (InSpan(tool, 45230, 45232)) {
      const int32_t g = tool - 45230;
      FCursorFile = qel_SharePath + "cursor\\cur04_02.ani";
      scan([=](const RecipeRecord& r) {
        const int32_t d = r.Product - code * 1000;
        return Thousand(r) == code && (InSpan(d, g * 100 + 501, g * 100 + 599) || d >= 801) &&
               HasMaterial(r) && NoOrganisation(r) && SkillTest(r);
      });
    } else if (InSpan(tool, 45236, 45238)) {
      const int32_t g = tool - 45236;
      FCursorFile = qel_SharePath + "cursor\\cur11_02.ani";
      scan([=](const RecipeRecord& r) {
        const int32_t d = r.Product - code * 1000;
        if (Thousand(r) != code) return false;
        const bool upper = InSpan(d, g * 100 + 501, g * 100 + 600) || d >= 801;
        const bool lower = InSpan(d, g * 100 + 201, g * 100 + 300) && HasMaterial(r) &&
                           (r.OrgId == 0 || r.OrgId == 24000);
        return (upper || lower) && SkillTest(r);
      });
    } else {
      scan([&](const RecipeRecord& r) {
        return IsToolRecipe(code, r) && Thousand(r) == code && r.Skills[0].Id != 190011;
      });
    }
  } else if (code == 23 || code == 24) {
    const int32_t tool = AccessoryToolAlias(ToolInUse());
    FCursorFile = qel_SharePath + "cursor\\cur11_02.ani";
    if (InSpan(tool, 45245, 45247)) {
      const int32_t g = tool - 45245;
      scan([=](const RecipeRecord& r) {
        const int32_t d = r.Product - code * 1000;
        const bool ranged = Thousand(r) == code && InSpan(d, g * 100 + 501, g * 100 + 599);
        const bool plain = InSpan(r.Product, 23047, 23050) && HasMaterial(r) && NoOrganisation(r);
        return (ranged || plain) && SkillTest(r);
      });
    }
  } else if (InSpan(code, 93, 97) || InSpan(code, 160, 162)) {
    int32_t c = code;
    if (code == 96 || code == 160) c = 97;
    if (code == 97 || code == 162) c = 96;
    if (code == 161) c = 95;
    const int32_t own = 25000 + (c - 92);
    const auto ownRecipe = [own](const RecipeRecord& r) {
      return r.OrgId == own && HasMaterial(r) && Basic(r);
    };
    int32_t q = OwnMap() % 9600;
    if (q > 5) q -= 5;
    // The headquarters' holy beast (message 169/51): its branch and its
    // level pick the recipes of the upgraded beast. Slots 1..8; a map
    // outside them, or a beast never upgraded, has no second list.
    const HolyBeastSlot* e =
        InSpan(q, 1, kHolyBeastSlots) ? &qel_HolyBeasts[static_cast<size_t>(q)] : nullptr;
    if (e && e->Branch != 0) {
      const int32_t k = e->Level * 100 + e->Branch * 10 + own;
      const int32_t l = (k - 25000) / 100;
      scanTwice(ownRecipe, [k, l](const RecipeRecord& r) {
        if (!HasMaterial(r)) return false;
        for (int32_t i = 0; i < l; ++i)
          if (r.OrgId == k - i * 100) return true;
        return false;
      });
    } else {
      scan(ownRecipe);
    }
  } else if (std::find(std::begin(kPracticeCodes), std::end(kPracticeCodes), code) !=
             std::end(kPracticeCodes)) {
    TPracticeGroup group;
    FindPracticeGroup(code, group);
    const int32_t level = qel_Role1 ? qel_Role1->GetAdvancedSkillLevel(group.Group, group.Skill) : 0;
    for (int32_t o = 0; o < 30; ++o) {
      const uint16_t p = static_cast<uint16_t>(code + o);
      // A product without a recipe is left out.
      if (table.RecordOf(p) == 0) continue;
      if (table.RecipeOf(p).Skills[0].Level <= level) AddItemLine(p, position);
    }
  } else {
    for (const TFixedList& f : kFixedLists)
      if (std::find(f.Codes.begin(), f.Codes.end(), code) != f.Codes.end()) {
        for (const TFixedLine& line : f.Lines) {
          FRecipeList->AddItem(plat::Utf8ToGbk(line.Name));
          FProducts[position++] = line.Product;
        }
        if (qel_Role1) qel_Role1->FToolKind = f.ToolKind;
      }
  }
  if (dropped > 0)
    WriteRepeatedErrorLogLine("recipe list", "recipe list " + std::to_string(code) + ": " +
                                                 std::to_string(dropped) +
                                                 " products beyond the 256 lines dropped");
}
