#pragma once
// The party's dice table (TLorn_MultiDiceHandle): the party leader sets a
// stake, the members who take part confirm it, then each throws two dice in
// turn and the server pays out. The table shows the stake, the pot, each
// player's points and whose turn it is, runs the throw countdown and sends
// the player's choices; the stake itself changes only when the server says
// so (message 171).
//
// Scene kind 4 with dice kind 1; every timed step happens in Draw.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/tablegames/dice/dice_game.h"
#include "net/net_common.h"

class TLorn_MultiDiceHandle : public TDiceScreen {
 public:
  enum : uint8_t {
    kSetStake = 0,
    kWaitStake = 1,
    kConfirm = 2,
    kWaitStart = 3,
    kWaitThrows = 4,
    kOwnThrow = 5,
    kOtherShown = 6,
    kOwnShown = 7,
    kResult = 8
  };
  static constexpr int kSlots = 7;
  // The throw is made for a player who has not thrown within this time.
  static constexpr uint32_t kThrowLimitMs = 15000;

  struct TSlot {
    int32_t RoleId = 0;
    uint8_t Seat = 0;
    uint8_t Confirmed = 0;
    int32_t Points = 0;
  };

  TLorn_MultiDiceHandle();  // Create
  ~TLorn_MultiDiceHandle() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t, int32_t, int32_t) override {}

  // Message 171 without its sub-code byte; a short body raises before
  // anything changes.
  void HandleMessage(uint8_t sub, TNetMsgReader& body);
  void Reset();
  void StakeEntered(bool ok, int32_t amount);
  bool NoMemberConfirmed() const;
  bool IsLeader() const;
  // The slot of a role id, searched from slot 0 up; -1 when none.
  int SlotOf(int32_t roleId) const;

  uint32_t FStartMoney = 0;
  bool FAckSent = false;
  Tqel_PlainPic FBackground;
  dice::TDiceButton FStakeButton, FThrowButton, FLeaveButton;
  struct TLabel {
    int32_t X = 0, Y = 0;
    std::unique_ptr<Tqel_Mem8bit> Pic;
  };
  std::array<TLabel, 6> FLabels;
  uint32_t FRollTime = 0, FPromptTime = 0, FResultTime = 0, FThrowTime = 0;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 13> FRollFrames;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FFaces;
  int32_t FRollIndex = 1;
  int32_t FThrowSeconds = 1;
  uint8_t FStage = kWaitStake;
  uint8_t FSavedSceneKind = 0;
  int32_t FStake = 0;
  std::array<TSlot, kSlots> FSlots{};
  uint32_t FMoneyAfter = 0;
  int32_t FDie1 = 1, FDie2 = 1;
  int32_t FPot = 0;

  // The own line of the result stage (UTF-8), empty when none shows.
  std::string ResultText() const;

 private:
  void DrawTexts();
  void DrawRoll();
  void SetStage(uint8_t stage);
  void AskStake();
  // The end without a request (the leader left, the game was called off).
  void End(const char* noticeUtf8);
  void Leave();
};

TLorn_MultiDiceHandle* MultiDiceGame();
// Message 154 with byte 3.
void OpenMultiDiceGame();
void FreeMultiDiceGame();
