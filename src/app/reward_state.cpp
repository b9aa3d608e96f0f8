#include "app/reward_state.h"

#include <span>

#include "app/stage_ctrl.h"

namespace {

bool TestClaimBit(std::span<const uint8_t> flags, uint16_t n) {
  if (n == 0 || n > flags.size() * 8) return false;
  return (flags[(n - 1u) / 8u] & ClaimFlagMask(true, n % 8u)) != 0;
}

void SetClaimBit(std::span<uint8_t> flags, uint16_t n, uint8_t on) {
  if (n == 0 || n > flags.size() * 8) return;
  uint8_t& byte = flags[(n - 1u) / 8u];
  if (on != 0)
    byte = static_cast<uint8_t>(byte | ClaimFlagMask(true, n % 8u));
  else
    byte = static_cast<uint8_t>(byte & ClaimFlagMask(false, n % 8u));
}

}  // namespace

uint8_t ClaimFlagMask(bool on, unsigned bit) {
  if (bit > 7) return 0;
  const auto only = static_cast<uint8_t>(1u << bit);
  return on ? only : static_cast<uint8_t>(~only);
}

bool TestClaimFlag40(const Tqel_StageCtrl& stage, uint16_t n) {
  return TestClaimBit(stage.FRewards.ClaimFlags40, n);
}
bool TestClaimFlag6400(const Tqel_StageCtrl& stage, uint16_t n) {
  return TestClaimBit(stage.FRewards.ClaimFlags6400, n);
}
bool TestClaimFlag400(const Tqel_StageCtrl& stage, uint16_t n) {
  return TestClaimBit(stage.FRewards.ClaimFlags400, n);
}
void SetClaimFlag40(Tqel_StageCtrl& stage, uint16_t n, uint8_t on) {
  SetClaimBit(stage.FRewards.ClaimFlags40, n, on);
}
void SetClaimFlag6400(Tqel_StageCtrl& stage, uint16_t n, uint8_t on) {
  SetClaimBit(stage.FRewards.ClaimFlags6400, n, on);
}
void SetClaimFlag400(Tqel_StageCtrl& stage, uint16_t n, uint8_t on) {
  SetClaimBit(stage.FRewards.ClaimFlags400, n, on);
}

TRewardCounter FindRewardCounter(const Tqel_StageCtrl& stage, uint8_t kind) {
  for (const TRewardCounter& c : stage.FRewards.RewardCounters)
    if (c.Kind == kind) return c;
  return {};
}
