#pragma once
// The bounty office: a player with a clean record buys a bounty-hunter
// licence, and any player puts a price on another player's head. The
// controller checks what the client can see, asks the target's name and
// the amount, and sends the two requests; the server decides.
#include <cstdint>
#include <string>

class Tqel_TextInputForm;

// The licence the office sells, carried in bag 3.
constexpr uint16_t kBountyLicence = 40147;

class TLorn_PrizeHunterHandle {
 public:
  TLorn_PrizeHunterHandle();
  ~TLorn_PrizeHunterHandle();
  TLorn_PrizeHunterHandle(const TLorn_PrizeHunterHandle&) = delete;
  TLorn_PrizeHunterHandle& operator=(const TLorn_PrizeHunterHandle&) = delete;

  void RequestLicence();
  void AskTarget();
  void TargetEntered(bool ok, const std::string& text);
  void AmountEntered(bool ok, int32_t amount);

  std::string FTarget;  // GBK, as typed
  uint32_t FAmount = 0;
  // The office's own number dialog, beside the shared one that asks the
  // name.
  Tqel_TextInputForm* FAmountDialog = nullptr;
};

// Made by the first bounty service; it stays for the game stage.
extern TLorn_PrizeHunterHandle* qel_PrizeHunterHandle;
TLorn_PrizeHunterHandle& GetPrizeHunterHandle();
void FreePrizeHunterHandle();
// The NPC services: 1 posts a bounty, 2 buys the licence.
void RunBountyService(int32_t kind);

class TClientRegistry;
void RegisterBountyOffice(TClientRegistry& registry);
