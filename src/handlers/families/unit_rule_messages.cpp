#include "handlers/families/unit_rule_messages.h"

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/rules/battle_rules.h"
#include "world/rules/item_code_rules.h"

namespace {

constexpr uint8_t kMarksMessage = 189;
constexpr uint8_t kSubUnitMarks = 20;
constexpr uint8_t kSocialMessage = 190;
constexpr uint8_t kSubHoldToggles = 18;
constexpr uint8_t kSubFireGun = 22;
constexpr uint8_t kSubKite = 23;

// Each reader starts at the sub-code.
void HandleUnitMarks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  ApplyUnitMarks(body.ReadRest());
}

void HandleHoldToggles(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  SuspendUnitToggles();
}

void HandleFireGun(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  ReplaceFireGun(body.ReadRest());
}

void HandleKite(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  ReplaceKite(body.ReadRest());
}

}  // namespace

void RegisterUnitRuleMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kMarksMessage, kSubUnitMarks, kSubUnitMarks, &HandleUnitMarks,
                       "ApplyUnitMarks");
  registry.AddSubRoute(kSocialMessage, kSubHoldToggles, kSubHoldToggles, &HandleHoldToggles,
                       "SuspendUnitToggles");
  registry.AddSubRoute(kSocialMessage, kSubFireGun, kSubFireGun, &HandleFireGun, "ReplaceFireGun");
  registry.AddSubRoute(kSocialMessage, kSubKite, kSubKite, &HandleKite, "ReplaceKite");
}
