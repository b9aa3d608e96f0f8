// The account road's messages, which the stage controller handles, and the
// windows of the login and role stages.
#include "app/account_messages.h"
#include "app/login_forms.h"
#include "app/messages/game_messages.h"
#include "app/real_name_form.h"
#include "app/role_form.h"
#include "app/stage_carts.h"
#include "app/stage_ctrl.h"
#include "gui/client_registry.h"
#include "net/net_common.h"

void RegisterApp(TClientRegistry& registry) {
  registry.AddRoute(1, &HandleLoginReply, "HandleLoginReply");
  registry.AddRoute(5, &HandleMessage5, "HandleMessage5");
  registry.AddRoute(22, &HandleMessage22, "HandleMessage22");
  registry.AddRoute(37, &HandleMessage37, "HandleMessage37");
  registry.AddRoute(54, &HandleMessage54, "HandleMessage54");
  registry.AddRoute(90, &HandleMessage90, "HandleMessage90");
  registry.AddRoute(148, &HandleMessage148, "HandleMessage148");

  RegisterGameMessages(registry);
  RegisterStageCarts();
  RegisterApprenticeMessages(registry);

  registry.AddWindowClass("Tqel_LoginForm", [] { return new Tqel_LoginForm(); });
  registry.AddWindowClass("Tqel_DarkCodeForm", [] { return new Tqel_DarkCodeForm(); });
  registry.AddWindowClass("Tqel_MonthCardForm3", [] { return new Tqel_MonthCardForm3(); });
  registry.AddWindowClass("Tqel_NewRoleForm", [] { return new Tqel_NewRoleForm(); });
  registry.AddWindowClass("Tqel_MonthPop", [] { return new Tqel_MonthPop(); });
  registry.AddWindowClass("Tqel_DatePop", [] { return new Tqel_DatePop(); });
}
