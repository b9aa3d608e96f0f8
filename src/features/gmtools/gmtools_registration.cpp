// The GM tools: the command window, its picker and the two list windows,
// with the server's answers that fill the lists.
#include "features/gmtools/gm_form.h"
#include "features/gmtools/gm_list_form.h"
#include "features/gmtools/gm_messages.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "windows/gm_tools_service.h"

namespace {

constexpr uint8_t kLockedPlayersCode = 156;
constexpr uint8_t kDiceAndLocksCode = 154, kSubLocksWithTexts = 4;
constexpr uint8_t kHorseAndDumpCode = 172, kSubAttributeDump = 1;
constexpr uint8_t kChatBanCode = 140, kSubCombatExpSummary = 5;

// The stage's calls into the GM window, which holds the targets.
class TGmToolsOwner : public TGmToolsService {
 public:
  void JumpToTarget() override {
    if (Lorn_GMForm) Lorn_GMForm->JumpAgain();
  }
  void Tick() override {
    if (Lorn_GMForm) Lorn_GMForm->MonitorTick(qel_NowTime);
  }
};

}  // namespace

void RegisterGmTools(TClientRegistry& registry) {
  static TGmToolsOwner gmTools;
  qel_GmToolsService = &gmTools;
  registry.AddWindowClass("TLorn_GMForm", [] { return new TLorn_GMForm(); });
  registry.AddWindowClass("TLorn_LockForm", [] { return new TLorn_LockForm(); });
  registry.AddWindowClass("TLorn_ShowAtrForm", [] { return new TLorn_ShowAtrForm(); });
  registry.AddWindowClass("TDOSK_SelForm", [] { return new TDOSK_SelForm(); });
  registry.AddRoute(kLockedPlayersCode, &HandleLockedPlayers, "HandleLockedPlayers");
  registry.AddSubRoute(kDiceAndLocksCode, kSubLocksWithTexts, &HandleLockedPlayersWithTexts,
                       "HandleLockedPlayersWithTexts");
  registry.AddSubRoute(kHorseAndDumpCode, kSubAttributeDump, &HandleAttributeDump,
                       "HandleAttributeDump");
  registry.AddSubRoute(kChatBanCode, kSubCombatExpSummary, &HandleCombatExpSummary,
                       "HandleCombatExpSummary");
  registry.AddGameStageEnd(&FreeGmWindows);
}
