#include "windows/hud/scoreboards.h"

#include <cstdio>

#include "foundation/tables/common_data.h"
#include "foundation/tables/scoreboard_tables.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "scene/battle_view_service.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "world/npcs/event_npc_battles.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kYellow = 0xFFE0, kOrange = 0xFC00, kRed = 0xF800, kCyan = 0x07FF;
constexpr int32_t kWrap = 400, kLine = 16;
// The ghosts' event counts on these maps.
constexpr int32_t kGhostKind = 4;
// The puzzle battle's countdown is drawn for its first 12 seconds; the
// two-state one clears itself after 10.
constexpr uint32_t kPuzzleCountdownSeconds = 12, kTwoStateCountdownSeconds = 10;

enum class TFont { Normal, Large };
enum class TEdge { Plain, Outlined };

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void Say(int32_t x, int32_t y, TFont font, uint16_t colour, const std::string& text,
         TEdge edge = TEdge::Plain) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  const uint8_t style = edge == TEdge::Outlined ? 1 : 0;
  if (font == TFont::Large)
    qel_Chinese->DrawLargeText(x, y, style, colour, 0, kWrap, kLine, text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, style, colour, 0, kWrap, kLine, text, *qel_BackSurface, true);
}

std::string Numbered(int j, const std::string& name, int32_t value) {
  return std::to_string(j) + ". " + name + ": " + std::to_string(value);
}

int32_t Counter(TScoreCounter which) {
  return qel_BattleViewService ? qel_BattleViewService->ScoreCounter(which) : 0;
}

uint32_t SecondsSince(uint32_t start) {
  return (qel_NowTime - start) / 1000;
}

const char* const kFoeNames[] = {"盗贼", "妖物", "黄金猪", "鬼怪"};

void PaintFoeCounter(Tqel_ControlForm& bar, int32_t bx, int32_t by) {
  const uint8_t kind = bar.FEventKind;
  if (kind < 1 || kind > 4) return;
  if (kind != kGhostKind && !bar.FEventShown) return;
  const int32_t y = kind != kGhostKind && bar.FBoxState == 0 ? -100 : -60;
  Say(bx + 570, by + y, TFont::Large, kOrange,
      G("剩余") + G(kFoeNames[kind - 1]) + G("：") + std::to_string(bar.FEventCount));
  // A GM also sees how many NPCs the map holds.
  if (kind == kGhostKind && qel_Role1 && qel_Role1->FGmFlag != 0 && qel_NPCManager)
    Say(bx + 570, by - 40, TFont::Large, kOrange, std::to_string(qel_NPCManager->FLiveCount));
}

// The puzzle battle: the score against its level's threshold, the won
// characters of the row and the first seconds of the countdown.
void PaintPuzzle(TBarBattleScores& s) {
  static const char* const kThresholds[] = {"0", "1260", "900", "540"};
  if (s.ScoreLevel < 4)
    Say(460, 14, TFont::Large, kOrange,
        G("累积分数:") + std::to_string(s.Score) + " " + G("≥") + kThresholds[s.ScoreLevel]);
  if (s.PuzzleFlag == 1 && s.PuzzleRow >= 1 && s.PuzzleRow <= kPuzzleRows)
    for (int j = 1; j <= kPuzzleColumns; ++j) {
      const uint8_t* place = &s.Positions[0][static_cast<size_t>(3 * (j - 1))];
      if (place[2] != 1 || place[0] == 0 || place[1] == 0) continue;
      Say(160 + 40 * j, 160, TFont::Large, kOrange,
          PuzzleCharacters.At((s.PuzzleRow - 1) * kPuzzleColumns + j));
    }
  if (!s.CountdownStopped[0] && s.CountdownStart[0] != 0) {
    const uint32_t seconds = SecondsSince(s.CountdownStart[0]);
    if (seconds <= kPuzzleCountdownSeconds)
      Say(430, 240, TFont::Large, kRed, std::to_string(seconds));
  }
}

// The banner battle: the banner for its duration, then the two-state
// countdown, each clearing itself when it has run out.
void PaintBanner(TBarBattleScores& s) {
  if (!s.Banner.empty()) {
    if (qel_NowTime - s.BannerStart < static_cast<uint32_t>(s.BannerSeconds) * 1000u) {
      Say(255, 14, TFont::Large, kOrange, s.Banner);
    } else {
      s.Banner.clear();
      s.BannerSeconds = 0;
      s.BannerStart = 0;
    }
  }
  if (s.CountdownFlag == 2 && s.CountdownStart[1] != 0) {
    const uint32_t seconds = SecondsSince(s.CountdownStart[1]);
    if (seconds > kTwoStateCountdownSeconds) {
      s.CountdownStart[1] = 0;
      s.Positions[2] = {};
      s.CountdownFlag = 0;
    } else {
      Say(430, 240, TFont::Large, kRed, std::to_string(seconds));
    }
  }
}

void PaintSpecialBattle(TBarBattleScores& s, int32_t map) {
  switch (map) {
    case 211200:
      Say(460, 14, TFont::Large, kOrange, G("累积击杀的NPC数量:") + std::to_string(s.KillCounter));
      return;
    case 211400:
      return PaintPuzzle(s);
    case 251200:
    case 251301:
      Say(580, 14, TFont::Normal, kRed, G("击杀数量:") + std::to_string(Counter(kScoreKills)));
      return;
    case 1713300:
      return PaintBanner(s);
    case 1713400:
      Say(260, 14, TFont::Large, kOrange,
          G("成功护送:") + std::to_string(Counter(kScoreEscaped)) + G("位村民逃离"));
      Say(580, 14, TFont::Normal, kRed,
          G("「被杀死村民数量」:") + std::to_string(Counter(kScoreVillagersKilled)));
      return;
    case 1736404:
      Say(700, 14, TFont::Normal, kYellow, G("殲敵數:") + std::to_string(Counter(kScoreKills)),
          TEdge::Outlined);
      return;
    case 1736603:
      Say(634, 14, TFont::Normal, kYellow,
          G("目前捡取火把:") + std::to_string(Counter(kScoreTorches)) + "/30", TEdge::Outlined);
      return;
    default:
      return;
  }
}

// The own role's kill-score board (message 93's category 8): entry 0 is
// the own score, entries 1..5 the named players, and five sect entries.
void PaintKillBoard(uint16_t killValue) {
  Say(700, 14, TFont::Normal, kYellow, G("人斩值:") + std::to_string(killValue), TEdge::Outlined);
  if (!qel_Role1) return;
  const TKillScoreBoard& board = qel_Role1->FKillScores;
  for (int j = 1; j <= kKillBoardRows; ++j) {
    const auto& e = board.Players[static_cast<size_t>(j)];
    if (e.Score != 0) Say(600, 200 + 14 * j, TFont::Normal, kYellow, Numbered(j, e.Name, e.Score));
  }
}

void PaintTopLists() {
  if (!qel_Role1) return;
  const TKillScoreBoard& board = qel_Role1->FKillScores;
  Say(700, 14, TFont::Normal, kYellow, G("人斩值:") + std::to_string(board.OwnScore),
      TEdge::Outlined);
  for (int i = 1; i <= kKillBoardRows; ++i) {
    const auto& p = board.Players[static_cast<size_t>(i)];
    if (p.Score != 0) Say(650, 200 + 14 * i, TFont::Normal, kYellow, Numbered(i, p.Name, p.Score));
  }
  for (int j = 1; j <= kKillBoardRows; ++j) {
    const auto& sect = board.Sects[static_cast<size_t>(j)];
    if (sect.Score == 0 || GetSectIndex(sect.Sect) < 1) continue;
    Say(650, 350 + 14 * j, TFont::Normal, kYellow, Numbered(j, GetSectName(sect.Sect), sect.Score));
  }
}

void PaintSkillRows(const TBarBattleScores& s) {
  static const int32_t kRowPlace[3][4] = {{6, 10, 156, 246}, {6, 420, 566, 656}, {22, 10, 156, 246}};
  for (size_t r = 0; r < s.Skills.size(); ++r) {
    const TBarBattleScores::TSkillRow& row = s.Skills[r];
    if (row.Skill <= 0) continue;
    const int32_t y = kRowPlace[r][0];
    Say(kRowPlace[r][1], y, TFont::Normal, kYellow, row.Name, TEdge::Outlined);
    Say(kRowPlace[r][2], y, TFont::Normal, kYellow, G("等级:") + std::to_string(row.Level),
        TEdge::Outlined);
    Say(kRowPlace[r][3], y, TFont::Normal, kYellow,
        G("熟练度:") + std::to_string(row.Proficiency), TEdge::Outlined);
  }
}

void PaintRanking(const TBarBattleScores& s) {
  for (int j = 1; j <= 3; ++j) {
    const TBarBattleScores::TPlace& p = s.Ranking[static_cast<size_t>(j - 1)];
    std::string line = G("第") + std::to_string(j) + G("名:");
    line += p.Holder == 0 ? G("从缺") : p.Name + "(" + std::to_string(p.Score) + ")";
    Say(10, 16 * j - 11, TFont::Normal, kYellow, line, TEdge::Outlined);
  }
  Say(10, 53, TFont::Normal, kYellow, G("自 己:") + std::to_string(s.OwnScore), TEdge::Outlined);
}

// The bar answers the world's questions about it for the program's life.
class TBarStateAnswers : public TControlBarState {
 public:
  bool WarOn() const override { return qel_ControlForm && qel_ControlForm->FEventActive != 0; }
  uint8_t WarSide() const override { return qel_ControlForm ? qel_ControlForm->FEventSide : 0; }
  bool HidesEventNpcs(uint16_t map) const override {
    return qel_ControlForm && qel_ControlForm->FEventMode == 2 &&
           IsOnEventMap(qel_ControlForm->FEventKind, map);
  }
  bool InEventScene() const override {
    return qel_ControlForm &&
           ::InEventScene(*qel_ControlForm, qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0);
  }

 private:
  ServiceSlot<TControlBarState> FSlot{qel_ControlBarState, this};
};
TBarStateAnswers gBarStateAnswers;

}  // namespace

void PaintScoreboards(Tqel_ControlForm& bar) {
  const TPoint o = bar.GetClientOrigin();
  PaintFoeCounter(bar, o.X, o.Y);
  if (qel_BattleStateService) PaintBattleOverlay(bar);
}

void PaintBattleOverlay(Tqel_ControlForm& bar) {
  const TBattleStateService* battle = qel_BattleStateService;
  if (!battle) return;
  // The score, puzzle, countdown, banner and skill-row fields wait for the
  // competition family's scoreboard sub-codes, whose layout the protocol
  // does not give; a battle's entry resets them.
  TBarBattleScores& s = bar.FScores;
  const int32_t map = battle->BattleMap();
  switch (battle->BattleType()) {
    case 5:
      // No message the protocol gives sets the kill value itself, so it
      // reads 0 beside the board's entries.
      if (map >= 9606 && map <= 9613) PaintKillBoard(qel_Role1 ? qel_Role1->FKillValue : 0);
      return;
    case 14:
      return PaintSpecialBattle(s, map);
    case 23:
    case 31: {
      static const int32_t kSideX[3] = {120, 350, 580};
      static const uint16_t kSideColour[3] = {kYellow, kOrange, kCyan};
      static const TScoreCounter kSide[3] = {kScoreSide1, kScoreSide2, kScoreSide3};
      for (int i = 0; i < 3; ++i)
        Say(kSideX[i], 14, TFont::Normal, kSideColour[i],
            ThreeFactionNames.At(i + 1) + ":" + std::to_string(Counter(kSide[i])), TEdge::Outlined);
      return;
    }
    case 25:
      PaintTopLists();
      return;
    case 26:
      return PaintSkillRows(s);
    case 28:
      if (map >= 1739000 && map <= 1739600) PaintRanking(s);
      return;
    case 29: {
      const int32_t birdTop = bar.FBirdButton ? bar.FBirdButton->Top : 0;
      Say(596, 550 + birdTop, TFont::Large, kOrange,
          G("剩余圣诞树:") + std::to_string(Counter(kScoreTrees)));
      return;
    }
    default:
      return;
  }
}

bool InEventScene(const Tqel_ControlForm& bar, int32_t map) {
  return bar.FEventKind == kGhostKind && ((map >= 3301 && map <= 3305) || map == 3307);
}
