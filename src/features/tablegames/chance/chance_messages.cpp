#include "features/tablegames/chance/chance_messages.h"

#include "app/stage_ctrl.h"
#include "features/events/bonus_window.h"
#include "features/tablegames/chance/bonus_choice.h"
#include "features/tablegames/chance/chance_common.h"
#include "features/tablegames/chance/box_picture.h"
#include "features/tablegames/chance/coupon_machine.h"
#include "features/tablegames/chance/online_wheel.h"
#include "features/tablegames/chance/prize_groups.h"
#include "features/tablegames/chance/ring_slot_machine.h"
#include "features/tablegames/chance/treasure_wheel.h"
#include "features/tablegames/happy_poke.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/chance_service.h"

using namespace chance;

namespace {

constexpr int kActivity = 50;
constexpr uint8_t kSubRingOpen = 96, kSubRingPrize = 97, kSubRingDouble = 98, kSubRingPurchase = 99;
constexpr uint8_t kSubPokeBoard = 101, kSubPokeChange = 102, kSubPokeAnswer = 103,
                  kSubPokeEnd = 104;
constexpr uint8_t kSubWheelPrizes = 112, kSubWheelResult = 113;
constexpr uint8_t kSubBoxPrizes = 115, kSubBoxResult = 116, kSubBoxRaised = 119,
                  kSubBoxRanking = 120;
constexpr int kCompetition = 169, kResource = 189, kItemReturn = 190;
constexpr uint8_t kSubCouponResult169 = 184, kSubSlotPlayed = 62, kSubSlotBonus = 72,
                  kSubCouponResult190 = 16;

void HandleRingMachine(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case kSubRingOpen:
      RingMachineOpened(body.ReadByte());
      break;
    case kSubRingPrize: {
      const uint16_t code = body.ReadWord();
      if (code == 0)
        PostNotice(ChanceText("点数不足"));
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
  void OpenCouponMachine(int32_t kindOrItem) override { ::OpenCouponMachine(kindOrItem); }
  bool CouponMachineOpen() const override { return qel_MorvLaba != nullptr; }
  void OpenBoxPicture(uint8_t kind) override { ::OpenBoxPicture(kind); }
  void LuckyBoxUsed(int32_t index) override {
    if (qel_MIPTLaba) qel_MIPTLaba->FLuckySlot = index;
  }
};

void HandlePokeBoard(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubPokeBoard) {
    HappyPokeBoard(body);
    return;
  }
  if (!qel_HappyPoke) return;
  if (sub == kSubPokeChange)
    qel_HappyPoke->BoardChanged(body);
  else if (sub == kSubPokeAnswer)
    qel_HappyPoke->PokeAnswered(body);
  else if (sub == kSubPokeEnd)
    qel_HappyPoke->CloseWindow();
}

void HandleOnlineWheel(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubWheelPrizes) {
    OnlineWheelPrizes(body);
    return;
  }
  const WheelPrize prize = ReadWheelPrize(body);
  if (qel_OnlineLaba) qel_OnlineLaba->PrizeWon(prize);
}

void HandleTreasureWheel(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  switch (body.ReadByte()) {
    case kSubBoxPrizes:
      TreasureWheelPrizes(body);
      break;
    case kSubBoxResult:
      TreasureWheelResult(body);
      break;
    case kSubBoxRaised:
      TreasureKeysRaised();
      break;
    case kSubBoxRanking:
      BoxRankingArrived(body);
      break;
    default:
      break;
  }
}

void HandleCouponResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  CouponSpinResult(body.ReadWord());
}

void HandleSlotBonus(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t item = body.ReadWord();
  if (qel_MorvLaba) qel_MorvLaba->SetPendingBonus(item);
  PostNotice(ChanceText("恭喜获得\"拉霸加码送\"一次机会"));
}

void HandleSlotPlayed(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t flag = body.ReadByte();
  if (qel_Role1) qel_Role1->FSlotEventPlayed = flag;
}

}  // namespace

void CouponSpinResult(uint16_t item) {
  if (qel_MorvLaba) qel_MorvLaba->StartSpin(item);
}

void RegisterChanceGames(TClientRegistry& registry) {
  static TChanceOwner owner;
  qel_ChanceGameService = &owner;
  BonusChoiceAction = &HandleBonusChoice;
  registry.AddSubRoute(kActivity, kSubRingOpen, kSubRingPurchase, &HandleRingMachine,
                       "HandleRingMachine");
  registry.AddSubRoute(kActivity, kSubPokeBoard, kSubPokeEnd, &HandlePokeBoard, "HappyPoke");
  registry.AddSubRoute(kActivity, kSubWheelPrizes, kSubWheelResult, &HandleOnlineWheel,
                       "HandleOnlineWheel");
  registry.AddSubRoute(kActivity, kSubBoxPrizes, kSubBoxResult, &HandleTreasureWheel,
                       "HandleTreasureWheel");
  registry.AddSubRoute(kActivity, kSubBoxRaised, kSubBoxRanking, &HandleTreasureWheel,
                       "HandleTreasureWheel");
  registry.AddSubRoute(kCompetition, kSubCouponResult169, &HandleCouponResult, "HandleCouponResult");
  registry.AddSubRoute(kItemReturn, kSubCouponResult190, &HandleCouponResult, "HandleCouponResult");
  registry.AddSubRoute(kResource, kSubSlotBonus, &HandleSlotBonus, "HandleSlotBonus");
  registry.AddSubRoute(kResource, kSubSlotPlayed, &HandleSlotPlayed, "SlotEventPlayed");
  registry.AddWindowClass("TDosk_Laba", [] { return new TDosk_Laba(); });
  registry.AddWindowClass("TDosk_HappyPoke", [] { return new TDosk_HappyPoke(); });
  registry.AddWindowClass("TQuarv_Online_Laba", [] { return new TQuarv_Online_Laba(); });
  registry.AddWindowClass("TMIPT_Laba", [] { return new TMIPT_Laba(); });
  registry.AddWindowClass("TMIPT_KeyKing", [] { return new TMIPT_KeyKing(); });
  registry.AddWindowClass("TDosk_ShowBmp", [] { return new TDosk_ShowBmp(); });
  registry.AddWindowClass("TMorv_Laba", [] { return new TMorv_Laba(); });
  registry.AddWindowClass("TDosk_Laba_Select2", [] { return new TDosk_Laba_Select2(); });
}
