#include "handlers/stage/battle_start.h"
#include "handlers/families/poison_mines.h"
#include "handlers/families/small_families.h"

#include <cstring>
#include <exception>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/economy/storage/backpack.h"
#include "features/economy/storage/bank.h"
#include "features/events/war_roster.h"
#include "features/events/wcg_forms.h"
#include "features/growth/high_level_skill.h"
#include "features/growth/self_made_messages.h"
#include "features/lifeskills/scene_objects.h"
#include "features/social/headquarters/holy_beast.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "windows/command/command_panel.h"
#include "windows/hud/control_form.h"
#include "world/man/man_manager.h"
#include "world/npc_store_service.h"
#include "world/role/role.h"
#include "world/rules/battle_rules.h"
#include "world/vehicles/carts.h"

namespace {

constexpr int kPairCursor = 47;
constexpr int kSeaCursor = 11;
constexpr uint8_t kPairItemState = 17;
enum : uint8_t {
  kKindPirates = 3,
  kKindFive = 5,
  kKindSea = 8,
  kKindNine = 9,
  kKindFourteen = 14,
  kKindFifteen = 15,
  kKindHero = 19,
};

// The first thing a battle start does: advanced-skill practice in work
// states 0 and 2 stops, a hired book boy is sent home, the holy-beast
// window and the event pop-up close. It runs before the body is read, so a
// cut body leaves none of them behind.
void ResetWorkOnBattleStart() {
  if (qel_HighLevelSkill && qel_HighLevelSkill->FPracticeTime != 0 &&
      (qel_HighLevelSkill->FState == 0 || qel_HighLevelSkill->FState == 2)) {
    qel_HighLevelSkill->FPracticeTime = 0;
    qel_HighLevelSkill->FState = 0;
  }
  if (qel_Role1 && qel_Role1->FBookBoyHired != 0) {
    if (qel_MsgSender) qel_MsgSender->SendBookBoyRequest(2);
    qel_Role1->FBookBoyHired = 0;
  }
  if (qel_NewHoly) qel_NewHoly->CloseWindow();
  CloseEventWindows();
}

// The windows of the stores, the bank and the backpack that may not stay
// open during a battle, and the mines of the last one.
void CloseStoreWindowsForBattle() {
  CloseNpcStoreForBattle();
  if (qel_BankHandle) CloseBank();
  if (qel_BackHandle) qel_BackHandle->Close();
  ForgetPoisonMines();
}

void PrepareSceneBattle(Tqel_SceneCtrl& scene, const TBattleSetup& s) {
  TBattleStartValues v;
  v.OpponentId = s.BattleId;
  v.SideMode = s.D1;
  v.WarIndex = s.G;
  v.EndValue = s.F;
  v.BattleMap = s.E;
  v.BattleType = s.D2;
  v.RewardByte = s.D5;
  v.BattleKind = s.Kind;
  v.Flag = s.Flag;
  v.FlagByte = s.D4;
  if (qel_ControlForm) qel_ControlForm->FScores = {};
  if (!s.Numbered || !scene.PrepareEventBattle(v)) scene.PrepareServerBattle(v);
  // The battle state takes the opponents as its NPC groups and the rules of
  // the battle set before the units are built on the next frame.
  scene.SetBattleParams();
}

bool KeepsWalking(uint16_t map) {
  return map == 64 || map == 1744 || map == 1755;
}

}  // namespace

void HandleMessage209(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  ResetWorkOnBattleStart();
  if (qel_Role1) {
    std::memset(qel_Role1->FFeatureBlock296, 0, sizeof qel_Role1->FFeatureBlock296);
    qel_Role1->FCombatCounter = 0;
    // The famous-sect war's kill table and money belong to one battle.
    qel_Role1->FWarKills = {};
    qel_Role1->FWarSpoils = 0;
  }
  const TCommandPanelState& panel = CommandPanel();
  if (qel_Cursor && qel_Cursor->Kind == kPairCursor && qel_Role1)
    qel_Role1->ReleaseState(panel.PairItem, panel.PairValue, kPairItemState, panel.PairGrade);
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && (own->FGroup == nullptr || own->FIsLeader) && !KeepsWalking(own->NowMap))
    own->StopWalking();

  TBattleSetup s;
  TZarn& zarn = Zarn();
  zarn.FValueA = body.ReadWord();
  s.BattleId = body.ReadInt32();
  s.Flag = body.ReadByte();
  s.D1 = body.ReadByte();
  s.D2 = body.ReadByte();
  s.Kind = body.ReadByte();
  zarn.FBattleKind = s.Kind;
  s.D4 = body.ReadByte();
  s.D5 = body.ReadByte();
  s.E = body.ReadInt32();
  // E names the opponent (for the pirate battles their battle map); the
  // storm below asks the battle controller for it.
  zarn.FOpponent = s.E;
  s.F = body.ReadInt32();
  s.G = body.ReadWord();
  s.H = body.ReadWord();
  s.Numbered = s.G != 0;

  if (qel_Role1 && qel_Role1->FSpecialBattleOverride == 0) {
    const bool special = (s.Kind == kKindPirates && s.E >= 5609 && s.E <= 5708) ||
                         s.Kind == kKindFive || s.Kind == kKindFifteen || s.Kind == kKindHero;
    qel_Role1->FInBattle = special ? 1 : 0;
  }
  // Kind 14's clearing of the bar's position tables and counters (events
  // 17133 and 211200) is contained in the scoreboard's reset below, which
  // every battle entry makes.
  if (s.Kind == kKindHero) {
    if (qel_ControlForm) qel_ControlForm->SetVisible(false);
    ShowWarkind19Panel();
  }
  // The storm of the pirate battles: the scene remembers the player's
  // weather switch (1 on, 2 off) to put it back after the battle, and the
  // weather manager starts the storm.
  if (const uint8_t weather = GetBattleWeather(); weather != 0 && qel_SceneCtrl) {
    qel_SceneCtrl->FBattleWeather = qel_SceneCtrl->FWeatherOn ? 1 : 2;
    EnsureWeatherManager().SetWeather(kWeatherMapSnow, weather);
  }
  if (s.Kind == kKindSea && qel_Cursor) qel_Cursor->SetKind(kSeaCursor);
  try {
    CloseWindowsForBattle(stage);
    CloseStoreWindowsForBattle();
  } catch (const std::exception&) {
    // A window that fails to close does not keep the player out of battle.
  }
  if (qel_Cursor && qel_Cursor->Kind == kPairCursor) CancelPairAction();
  if (s.Kind == kKindSea && qel_MsgSender) {
    qel_MsgSender->SendShipRequest(40, std::string(1, '\x02'));
    // The inside of the ridden coach or ferry, or the deck of the own ship,
    // is left for the battle. The boat panel's steering flag would be
    // cleared too, but nothing in the client sets it: no steering request
    // waits here.
    CartStage().ToggleInsideView();
  }
  CloseArtCreationForBattle(s.Kind);
  zarn.EnterBattle();
  zarn.SetBattleFields(s);
  if (qel_SceneCtrl) {
    PrepareSceneBattle(*qel_SceneCtrl, s);
    qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  }
  zarn.FEntered = true;
  zarn.FFog = false;
  if (s.Kind == kKindFourteen && s.E == 645600)
    zarn.FFog = CreateDriftingFog(ZarnFight ? ZarnFight->FViewX : 0, ZarnFight ? ZarnFight->FViewY : 0);
}

void RegisterBattleStart(TClientRegistry& registry) {
  registry.AddRoute(209, &HandleMessage209, "HandleMessage209");
}
