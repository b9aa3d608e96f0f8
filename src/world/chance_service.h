#pragma once
// What the lower layers ask of the games of chance: the NPC of the token
// games opens the prize-group choice, using a slot coupon opens the coupon
// machine, a key confirmed on a treasure box starts the opening picture,
// and a lucky box used from the bag becomes the treasure wheel's lucky
// entry. The games-of-chance area installs the one service; with nothing
// installed every opener does nothing.
#include <cstdint>

class TChanceGameService {
 public:
  virtual ~TChanceGameService() = default;
  virtual void OpenPrizeGroups() {}
  // The coupon machine of an event kind 1..9 or of a coupon item; an open
  // machine is left as it is.
  virtual void OpenCouponMachine(int32_t /*kindOrItem*/) {}
  virtual bool CouponMachineOpen() const { return false; }
  // The opening picture of a box (kinds 0..3).
  virtual void OpenBoxPicture(uint8_t /*kind*/) {}
  // A lucky box was used from bag entry `index`.
  virtual void LuckyBoxUsed(int32_t /*index*/) {}
};

extern TChanceGameService* qel_ChanceGameService;
