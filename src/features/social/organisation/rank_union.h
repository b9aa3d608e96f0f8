#pragma once
// The organisation ranking the server announces (message 181, sub-code
// 35): the ranked organisation, its leading player, a rank that picks the
// champion statue's picture, and a short title. The men list reads it
// through the ranking service (the leader's mark, the statue NPCs' texts).
#include <cstdint>
#include <string>

#include "world/world_services.h"

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

class Tqel_RankUnion : public TUnionRankingService {
 public:
  static constexpr uint16_t kStatueCode = 41288;
  static constexpr int32_t kStatueNo = 37;
  static constexpr uint16_t kStatuePlain = 41378, kStatueFirst = 41387, kStatueSecond = 41390;
  static constexpr size_t kTitleBytes = 16;

  // The body after the sub-code; ends with RefreshRankStatue.
  void ReadFromMessage(TNetMsgReader& body);
  void RefreshRankStatue();

  int32_t ActiveValue() const override { return FOrgId; }
  int32_t HolderId() const override { return FPlayerId; }
  int32_t HolderKind() const override { return FRank; }
  std::string HolderName() const override { return FOrgName; }
  std::string SecondName() const override { return FTitle; }
  void StoreStatue(int32_t x, int32_t y, uint16_t sprite) override {
    FStatueX = x;
    FStatueY = y;
    FStatuePicture = sprite;
  }

  int32_t FOrgId = 0;
  int32_t FPlayerId = 0;
  int32_t FRank = 0;
  std::string FTitle;
  std::string FOrgName;
  uint16_t FStatuePicture = 0;
  int32_t FStatueX = 0, FStatueY = 0;
};

// The one record, for the whole run.
Tqel_RankUnion& RankUnion();

// Message 181, sub-code 35; the reader stands at the sub-code.
void HandleRankUnion(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterRankUnion(TClientRegistry& registry);
