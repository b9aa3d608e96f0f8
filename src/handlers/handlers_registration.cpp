// The handlers that span areas and the sub-code routes of codes 50 and 151.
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
}
