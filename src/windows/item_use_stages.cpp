// The stage tables of item use: for each dispatch stage, the code ranges it
// names and the action of each. Codes whose actions open feature windows,
// ask first, arm target cursors, or belong to manuals, tools and the sea are
// named here with the waiting action, so they stop (and are logged) instead
// of reaching the default by kind, which could send the use request.
#include <array>
#include <vector>

#include "windows/item_use.h"
#include "windows/item_use_actions.h"

namespace {

using namespace useaction;

struct TUseCodeRange {
  uint16_t First, Last;
};

std::vector<TUseRow> UseStageTableRows(std::initializer_list<TUseRow> built,
                                       std::initializer_list<TUseCodeRange> waiting) {
  std::vector<TUseRow> rows(built);
  for (const TUseCodeRange& r : waiting) rows.push_back(TUseRow{r.First, r.Last, &Unbuilt});
  return rows;
}

std::array<std::vector<TUseRow>, static_cast<size_t>(TUseStage::Count)> BuildUseStages() {
  std::array<std::vector<TUseRow>, static_cast<size_t>(TUseStage::Count)> s;
  s[static_cast<size_t>(TUseStage::Pre)] = UseStageTableRows(
      {
          {28046, 28046, &PreStatusCounter10},
          {28094, 28095, &PreStatusCounter10},
          {28143, 28143, &PreStatusCounter10},
          {28172, 28172, &PreStatusCounter10},
          {58084, 58085, &PreStatusCounter10},
          {28285, 28310, &PreNotInBattle},
          {40788, 40797, &PreNotInBattle},
          {63026, 63027, &PreNotInBattle},
          {28409, 28410, &UseAndHide},
          {48013, 48014, &PreTeamLeaderOnly},
          {58521, 58521, &PreNoTeam},
          {58523, 58523, &PreNoTeam},
          {63032, 63033, &GoOn},
          {33719, 33719, &GraduationToken},
          {63589, 63589, &GraduationToken},
      },
      {});
  s[static_cast<size_t>(TUseStage::A)] = UseStageTableRows(
      {
          {28280, 28281, &UseAndHide},       {28283, 28283, &Fame},
          {28284, 28284, &JianghuExp},       {28289, 28298, &UseAndHide},
          {28306, 28308, &UseAndHide},       {28310, 28310, &UseAndHide},
          {28319, 28319, &OnlineTime},       {28356, 28356, &OnlineTime},
          {31195, 31218, &OnlineTime},       {37138, 37139, &UseAndHide},
          {37142, 37145, &UseAndHide},       {37149, 37151, &UseAndHide},
          {37152, 37155, &OrganisationOnly}, {37157, 37157, &UseAndHide},
          {37162, 37162, &Guardian},         {37167, 37168, &UseAndHide},
          {37173, 37173, &UseAndHide},       {37183, 37184, &UseAndHide},
          {37193, 37196, &UseAndHide},       {37201, 37202, &UseAndHide},
          {37214, 37214, &UseAndHide},       {37254, 37254, &MartialChest},
          {37158, 37158, &ChestKey},         {37198, 37199, &ChestKey},
          {37257, 37257, &ChestKey},         {37333, 37333, &ChestKey},
      },
      {{37163, 37163},
       {37186, 37191},
       {37284, 37284},
       {37338, 37338},
       {37368, 37368},
       {37509, 37509}});
  s[static_cast<size_t>(TUseStage::B)] = UseStageTableRows(
      {
          {28263, 28263, &ArtSlotsFree},
          {28274, 28274, &UseAndHide},
          {63066, 63066, &UseAndHide},
          {63067, 63067, &NoTeamUse},
          {37169, 37169, &HoldsMazeMap},
          {37174, 37176, &FreeLoad10},
          {63062, 63062, &FreeLoad10},
          {37182, 37182, &FreeLoad61},
          {44069, 44069, &GrowingWeapon},
          {63065, 63065, &MerchantTool},
          {63534, 63534, &AloneOutsideBattle},
          {63537, 63537, &AloneOutsideBattle},
      },
      {{37300, 37300}, {63063, 63063}});
  s[static_cast<size_t>(TUseStage::C)] = UseStageTableRows(
      {
          {31701, 31708, &TurnFlags},
          {29017, 29017, &PetFoodCount},
          {40788, 40797, &PetFood},
      },
      {{63026, 63027}});
  s[static_cast<size_t>(TUseStage::D)] = UseStageTableRows(
      {
          {37170, 37172, &FreeLoad60},
          {58523, 58523, &UseAndHide},
          {63025, 63025, &UseAndHide},
          {63056, 63056, &UseAndHide},
          {63532, 63532, &UseAndHide},
          {63535, 63535, &UseAndHide},
          {63537, 63537, &UseAndHide},
          {63551, 63552, &UseAndHide},
          {63578, 63578, &UseAndHide},
          {63586, 63586, &UseAndHide},
          {63592, 63592, &UseAndHide},
          {63598, 63598, &UseAndHide},
          {63593, 63594, &FreeLoad5},
      },
      {{41004, 41004}, {58521, 58521}});
  s[static_cast<size_t>(TUseStage::E)] = UseStageTableRows(
      {
          // Plain use and its checks.
          {28062, 28062, &UseUnlessBattle63585},
          {28269, 28269, &UseUnlessBattle63585},
          {28273, 28273, &UseUnlessBattle63585},
          {28388, 28388, &UseUnlessBattle63585},
          {29018, 29018, &UseUnlessBattle63585},
          {31082, 31082, &UseUnlessBattle63585},
          {33035, 33035, &UseUnlessBattle63585},
          {35053, 35053, &UseUnlessBattle63585},
          {40295, 40295, &UseUnlessBattle63585},
          {40332, 40332, &UseUnlessBattle63585},
          {40781, 40781, &UseUnlessBattle63585},
          {48008, 48008, &UseUnlessBattle63585},
          {58241, 58242, &UseUnlessBattle63585},
          {58596, 58602, &UseUnlessBattle63585},
          {58637, 58637, &UseUnlessBattle63585},
          {63010, 63010, &UseUnlessBattle63585},
          {63031, 63035, &UseUnlessBattle63585},
          {63044, 63044, &UseUnlessBattle63585},
          {63531, 63531, &UseUnlessBattle63585},
          {63536, 63536, &UseUnlessBattle63585},
          {63538, 63538, &UseUnlessBattle63585},
          {63585, 63585, &UseUnlessBattle63585},
          {28199, 28200, &UseOutsideBattleHide},
          {48023, 48023, &UseOutsideBattleHide},
          {48029, 48029, &UseOutsideBattleHide},
          {28276, 28279, &UseNoHide},
          {37113, 37113, &UseNoHide},
          {37117, 37121, &UseNoHide},
          {37126, 37129, &UseNoHide},
          {37132, 37135, &UseNoHide},
          {37880, 37880, &UseAndHide},
          {48040, 48040, &UseAndHide},
          {48042, 48043, &UseAndHide},
          {58589, 58589, &UseAndHide},
          {63561, 63562, &UseAndHide},
          {28206, 28215, &Nothing},
          {31132, 31132, &Nothing},
          {40331, 40331, &Nothing},
          {40333, 40333, &Nothing},
          {40515, 40515, &Nothing},
          {40840, 40840, &Nothing},
          {58233, 58233, &Nothing},
          {58494, 58494, &Nothing},
          {28011, 28011, &BattleModeRefusal1},
          {28202, 28202, &BattleModeRefusal1},
          {28054, 28054, &HideThenDefault},
          {28164, 28164, &HideThenDefault},
          {28390, 28390, &HideThenDefault},
          {28055, 28056, &ContestBattleModes},
          {28267, 28268, &ContestBattleModes},
          {28331, 28331, &ContestBattleModes},
          {28166, 28166, &DefaultOutsideBattle},
          {28178, 28184, &DefaultOutsideBattle},
          {28169, 28169, &NeedsCounter12},
          {28171, 28171, &BattleModeRefusal01},
          {28172, 28172, &ComaCure},
          {31907, 31907, &ComaCure},
          {28203, 28203, &PracticeMaps},
          {28270, 28270, &BattleOnly},
          {30004, 30004, &BattleOnly},
          {28271, 28272, &BattleOnlyNotModes},
          {31134, 31134, &LightSmoke},
          {37111, 37112, &AncientWeapon},
          {37115, 37115, &AncientWeapon},
          {40825, 40826, &HorseFollows},
          {48017, 48017, &HeadquartersBattle},
          {48020, 48020, &OutsideUseElseDefault},
          {48034, 48034, &Jade},
          {48037, 48037, &Jade},
          {58636, 58636, &Jade},
          {63064, 63064, &Jade},
          {58414, 58414, &GmList},
          {58593, 58593, &MerchantInUse},
          {58603, 58635, &ClayFigure},
          {58638, 58640, &NotMerchantUse},
          {58642, 58642, &NotMerchantUse},
          {63023, 63023, &NotMerchantUse},
          {63522, 63522, &NotMerchantUse},
          {63533, 63533, &NotMerchantUse},
          {63583, 63584, &NotMerchantUse},
          {58641, 58641, &MerchantInUseSet},
          {63040, 63043, &NotInBattleUseHide},
          // Special requests.
          {31161, 31161, &SpecialItemUse},
          {37268, 37268, &SpecialItemUse},
          {48019, 48019, &SpecialItemUse},
          {58011, 58011, &SpecialItemUse},
          {58425, 58425, &SpecialItemUse},
          {63018, 63022, &SpecialItemUse},
          {37180, 37180, &Code152Sub8},
          {41014, 41014, &Code152Sub8},
          {40386, 40386, &Invitation},
          {40420, 40420, &BeggarsCall},
          {40787, 40787, &Code152Sub4},
          {31062, 31062, &Code152Sub3},
          {31080, 31080, &Code152Sub3},
          {40774, 40774, &Code152Sub3},
          {40917, 40917, &Code152Sub3},
          {58110, 58110, &Code152Sub3},
          {48013, 48013, &Code87Sub5},
          {48014, 48014, &Code87Sub6},
          {58449, 58449, &Code158Sub64},
          // Questions and prompts.
          {37114, 37114, &RestoreDoll},
          {58264, 58265, &StoredPoints},
          {63523, 63524, &StoredPoints},
          {48026, 48027, &StoredPoints},
          {58181, 58182, &StoredPoints},
          {58399, 58400, &StoredPoints},
          {63553, 63553, &FullBooks},
          {63575, 63575, &FullBooks},
          {58526, 58526, &DollCart},
          {37012, 37012, &FireworksText},
          {58108, 58108, &Wish},
          {48021, 48021, &FindPlayer},
          {48036, 48036, &Hunt},
          // Target cursors.
          {37007, 37011, &Fireworks},
          {37013, 37015, &Fireworks},
          {37380, 37380, &ItemCursor},
          {58590, 58590, &ItemCursor},
          {40992, 40992, &ItemCursor},
          {58215, 58215, &ItemCursor},
          {44232, 44232, &PlantSeed},
          {44234, 44234, &PlantSeed},
          {45028, 45029, &Campfire},
          {58106, 58106, &SnowBuilding},
          {63012, 63012, &SnowBuilding},
          {58107, 58107, &ThrownToy},
          {58109, 58109, &ThrownToy},
          {58465, 58465, &ThrownToy},
          {37130, 37130, &FireworksAtMouse},
          {58422, 58422, &FireworksAtMouse},
          {58643, 58643, &FireworksAtMouse},
          // Manuals and books.
          {33550, 33552, &ArtManual},
          {33620, 33622, &ArtManual},
          {33727, 33728, &ArtManual},
          {33785, 33787, &ArtManual},
          {57901, 57950, &ArtManual},
          {33553, 33557, &LevelManual},
          {33624, 33635, &LevelManual},
          {33742, 33742, &LevelManual},
          {33788, 33813, &LevelManual},
          {57701, 57900, &LevelManual},
          {33618, 33619, &LevelManual},
          {33782, 33784, &LevelManual},
          {57501, 57523, &LevelManual},
          {56001, 56999, &LevelManual},
          {57001, 57499, &LevelManual},
          {33612, 33615, &SecretBook},
          {33704, 33709, &SecretBook},
          {33818, 33819, &SecretBook},
          {57967, 57980, &SecretBook},
          {58668, 58678, &SecretBook},
          {57981, 57981, &SpecialArtBook},
          {58662, 58667, &SpecialArtBook},
          {58451, 58452, &SpecialArtBook},
          {58652, 58661, &SpecialSkillBook},
          {58998, 58998, &SpecialSkillBook},
          {58005, 58005, &CastrationManual},
          {28389, 28389, &BasicArtsBook},
          {33542, 33542, &SectCopyBook},
          {33617, 33617, &SectCopyBook},
          {33781, 33781, &SectCopyBook},
          {58184, 58194, &SectCopyBook},
          {64806, 64807, &SectCopyBook},
          // Training.
          {28285, 28288, &DrillItem},
          {28309, 28309, &DrillItem},
          {28344, 28344, &DrillItem},
          {28348, 28348, &DrillItem},
          {37849, 37849, &DrillItem},
          {58495, 58495, &DrillItem},
          {63554, 63554, &DrillItem},
          {63576, 63576, &DrillItem},
          {58679, 58922, &PracticeBook},
          {63182, 63511, &PracticeBook},
          {48024, 48024, &BindBooks},
          {48028, 48028, &BindBooks},
          {58520, 58520, &CombineBooks},
          {58522, 58522, &RestoreBooks},
          // Pills and elixirs.
          {28216, 28218, &SunPill},
          {28282, 28282, &SunPill},
          {28219, 28221, &CountedPill},
          {28249, 28251, &Elixir},
          {28254, 28254, &Elixir},
          {28256, 28256, &Elixir},
          {28311, 28311, &Elixir},
          {58514, 58517, &Elixir},
          {58524, 58525, &Elixir},
          // Windows.
          {40759, 40759, &AppearanceChange},
          {48018, 48018, &Costume},
          {58012, 58016, &Costume},
          {48035, 48035, &LearnPointReset},
          {58098, 58098, &HengshanKit},
      },
      {{28285, 28288}, {28299, 28305}, {28309, 28309}, {28344, 28344}, {28348, 28348},
       {28389, 28389}, {33542, 33542}, {33550, 33557}, {33612, 33622}, {33624, 33635},
       {33704, 33709}, {33727, 33728}, {33742, 33742}, {33781, 33788}, {33789, 33813},
       {33818, 33819}, {37116, 37116}, {37122, 37125}, {37136, 37137}, {37148, 37148},
       {37159, 37161}, {37309, 37313}, {37395, 37402}, {37407, 37417}, {37419, 37419},
       {37512, 37515}, {37849, 37849}, {40145, 40145}, {40304, 40306}, {40497, 40499},
       {40759, 40759}, {44048, 44050}, {44087, 44087}, {44097, 44097}, {44201, 44205},
       {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44232}, {44234, 44234},
       {45001, 45004}, {45006, 45007}, {45009, 45014}, {45016, 45026}, {45028, 45040},
       {45201, 45247}, {45251, 45440}, {48009, 48009}, {48012, 48012}, {48015, 48015},
       {48018, 48018}, {48021, 48022}, {48024, 48024}, {48026, 48028}, {48030, 48033},
       {48035, 48036}, {48041, 48041}, {55001, 55003}, {55028, 55048}, {56001, 56999},
       {57001, 57499}, {57501, 57523}, {57701, 57950}, {57967, 57981}, {58005, 58006},
       {58012, 58016}, {58098, 58100}, {58106, 58109}, {58116, 58118}, {58136, 58136},
       {58184, 58194}, {58204, 58204}, {58212, 58212}, {58215, 58215}, {58256, 58257},
       {58276, 58276}, {58384, 58384}, {58399, 58400}, {58422, 58423}, {58451, 58452},
       {58464, 58465}, {58495, 58495}, {58509, 58513}, {58518, 58520}, {58522, 58522},
       {58535, 58538}, {58590, 58590}, {58652, 58922}, {58998, 58998}, {59601, 59630},
       {59634, 59663}, {59667, 59696}, {63011, 63012}, {63036, 63036}, {63182, 63511},
       {63523, 63524}, {63534, 63534}, {63553, 63554}, {63575, 63576}, {64806, 64807}});
  return s;
}

}  // namespace

const char* UseStageName(TUseStage stage) {
  static constexpr const char* kNames[] = {"P", "A", "B", "C", "D", "E"};
  const auto i = static_cast<size_t>(stage);
  return i < std::size(kNames) ? kNames[i] : "?";
}

const std::vector<TUseRow>& UseStageRows(TUseStage stage) {
  static const auto stages = BuildUseStages();
  static const std::vector<TUseRow> none;
  const auto i = static_cast<size_t>(stage);
  return i < stages.size() ? stages[i] : none;
}

bool IsUnbuiltUseRow(const TUseRow& row) {
  return row.Action == &Unbuilt;
}
