#include "features/tablegames/chance/chance_messages.h"

#include "app/stage_ctrl.h"
#include "features/tablegames/chance/chance_common.h"
#include "features/tablegames/chance/prize_groups.h"
#include "features/tablegames/chance/ring_slot_machine.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/chance_service.h"

using namespace chance;

namespace {

constexpr int kActivity = 50;
constexpr uint8_t kSubRingOpen = 96, kSubRingPrize = 97, kSubRingDouble = 98,
                  kSubRingPurchase = 99;

void HandleRingMachine(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kSubRingOpen:
      RingMachineOpened(body.ReadByte());
      break;
    case kSubRingPrize: {
      const uint16_t code = body.ReadWord();
      if (code == 0)
        Notice(Gbk("点数不足"));
      else if (qel_DoskLaba)
        qel_DoskLaba->PrizeChosen(code);
      break;
    }
    case kSubRingDouble: {
      body.ReadWord();  // a value the machine does not show
      const uint8_t outcome = body.ReadByte();
      if (qel_DoskLaba) qel_DoskLaba->DoubleBetAnswered(outcome);
      break;
    }
    case kSubRingPurchase:
      RingMachinePurchase(body.ReadByte());
      break;
    default:
      break;
  }
}

class TChanceOwner : public TChanceGameService {
 public:
  void OpenPrizeGroups() override { ::OpenPrizeGroups(); }
};

}  // namespace

void CouponSpinResult(uint16_t) {}

void RegisterChanceGames(TClientRegistry& registry) {
  static TChanceOwner owner;
  qel_ChanceGameService = &owner;
  registry.AddSubRoute(kActivity, kSubRingOpen, kSubRingPurchase, &HandleRingMachine,
                       "RingSlotMachine");
  registry.AddWindowClass("TDosk_Laba", [] { return new TDosk_Laba(); });
  registry.AddWindowClass("TDosk_Laba_Select2", [] { return new TDosk_Laba_Select2(); });
}
