// The handlers that span areas, the sub-code routes of codes 50 and 151,
// and the listed codes whose handlers are not built yet.
#include <cstdint>
#include <string>

#include "gui/client_registry.h"
#include "handlers/activity/activity_general.h"
#include "handlers/activity/activity_message.h"
#include "handlers/activity/battle_marks_messages.h"
#include "handlers/stage/battle_start.h"
#include "handlers/social/begging_messages.h"
#include "handlers/social/chat_messages.h"
#include "handlers/families/child_messages.h"
#include "handlers/competition/competition_messages.h"
#include "handlers/hosts/effect_host_answers.h"
#include "handlers/families/family_184.h"
#include "handlers/activity/cross_server_tables.h"
#include "handlers/activity/famous_war_lobby.h"
#include "handlers/handler_seams.h"
#include "handlers/activity/light_effects.h"
#include "handlers/families/mercenary_messages.h"
#include "handlers/families/mercenary_family.h"
#include "handlers/families/small_families.h"
#include "handlers/social/org_merge.h"
#include "handlers/families/resource_family.h"
#include "handlers/families/poison_mines.h"
#include "handlers/social/merge_invitation.h"
#include "handlers/stage/role_updates.h"
#include "handlers/hosts/npc_service_answers.h"
#include "handlers/social/org_member_ranks.h"
#include "handlers/stage/own_items_used.h"
#include "handlers/activity/quiz_and_markers.h"
#include "handlers/hosts/rules_host_answers.h"
#include "handlers/stage/scene_entry.h"
#include "handlers/notices/job_rewards.h"
#include "handlers/competition/horse_race.h"
#include "handlers/competition/event_scenes.h"
#include "handlers/competition/event_battles.h"
#include "handlers/competition/siege_messages.h"
#include "handlers/stage/scene_ready.h"
#include "handlers/notices/server_notices.h"
#include "handlers/social/team_messages.h"
#include "handlers/notices/short_notices.h"
#include "handlers/notices/simple_notice.h"
#include "handlers/families/unit_rule_messages.h"

namespace {
// SEAM: codes the server sends whose handlers come with their areas. An
// area that builds one registers its own route, which replaces the seam;
// this list need not change.
constexpr uint8_t kSeamCodes[] = {
    2,   4,   6,   7,   8,   9,   10,  11,  13,  16,  17,  19,  20,  21,  23,  24,  26,  27,  28,
    31,  32,  33,  34,  35,  36,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  51,  52,
    53,  55,  56,  57,  58,  60,  61,  62,  63,  64,  66,  67,  68,  69,  70,  71,  72,  73,  74,
    75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  91,  92,  94,  95,
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
    134, 135, 136, 138, 139, 140, 141, 143, 144, 145, 147, 149, 150, 152, 153, 154, 155, 156, 157,
    158, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 194, 199, 209, 252, 255};
}  // namespace

void RegisterHandlers(TClientRegistry& registry) {
  registry.AddRoute(3, &HandleMessage3, "HandleMessage3");
  RegisterChatMessages(registry);
  RegisterCompetitionMessages(registry);
  RegisterServerNotices(registry);
  RegisterTeamMessages(registry);
  RegisterChildMessages(registry);
  RegisterBattleStart(registry);
  RegisterRoleUpdates(registry);
  RegisterOwnItemsUsed(registry);
  RegisterSceneEntry(registry);
  registry.AddRoute(30, &HandleMessage30, "HandleMessage30");
  registry.AddRoute(49, &HandleSceneReady, "HandleSceneReady");
  RegisterActivityMessage(registry);
  RegisterActivityGeneral(registry);
  RegisterBattleMarksMessages(registry);
  RegisterLightEffects(registry);
  RegisterQuizAndMarkers(registry);
  RegisterFamousWarLobby(registry);
  RegisterCrossServerTables(registry);
  RegisterFamily184(registry);
  RegisterBeggingMessages(registry);
  // Code 151: short-message results (the word cards and the number
  // lottery register from the table-games area).
  RegisterShortNotices(registry);
  RegisterSimpleNotice(registry);
  RegisterUnitRuleMessages(registry);
  RegisterMergeInvitation(registry);
  RegisterMercenaryMessages(registry);
  RegisterOrgMemberRanks(registry);
  InstallRulesAnswers();
  InstallNpcServiceAnswers();
  InstallEffectHostAnswers();
  // Escort and delivery job ends, handed-over items, the bounty licence.
  RegisterJobRewards(registry);
  // The horse race and the events' opening-time notices (169).
  RegisterHorseRace(registry);
  // The event scenes' stage and progress, the beasts' skill notices (169).
  RegisterEventScenes(registry);
  // The event battles' named timers and lives with the bosses' limits (169).
  RegisterEventBattles(registry);
  RegisterSiegeMessages(registry);
  // The small families: mercenaries, horses, prison, guest chat, item effects.
  RegisterMercenaryFamily(registry);
  RegisterSmallFamilies(registry);
  RegisterOrgMerge(registry);
  RegisterResourceFamily(registry);
  RegisterPoisonMines(registry);
  for (uint8_t code : kSeamCodes) registry.AddSeam(code, "HandleMessage" + std::to_string(code));
}
