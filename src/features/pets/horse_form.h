#pragma once
// The stable window: the horses waiting in the stable, shown one at a time
// with name, stamina, tameness, claim fee and an animated picture, and the
// shown one claimed for its fee. Opened by the server's stable list.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ModalButton;
class TClientRegistry;

// One 22-byte record of the stable list.
struct THorseRecord {
  uint8_t Slot = 0;  // sent back to claim it
  uint8_t Kind = 0;  // 1..6
  std::string Name;  // GBK, at most 14 bytes
  uint16_t Stamina = 0;
  uint16_t MaxStamina = 0;
  uint8_t Tameness = 0;
};

constexpr size_t kHorseRecordBytes = 22;
constexpr int kStableRoom = 4;

class Tqel_HorseForm : public Tqel_Form {
 public:
  Tqel_HorseForm();
  ~Tqel_HorseForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Reads the run of stable records: at most four are kept and a record of
  // a kind outside 1..6 is skipped. Returns the horses kept.
  int32_t LoadHorses(const std::string& records);
  // The first horse, in front; not modal.
  void ShowStable();
  void Claim();
  void PreviousClick();
  void NextClick();
  // The page text "index/count", ending at x 515 of the window.
  std::string PageText() const;

  std::array<THorseRecord, kStableRoom> FHorses{};
  int32_t FCount = 0;
  std::array<int32_t, kStableRoom> FFees{};
  uint8_t FLowest = 0, FHighest = 0;
  int32_t FIndex = 0;
  uint32_t FFrameTime = 0;
  int32_t FFrame = 0;
  Tqel_ModalButton* FClaimButton = nullptr;
  Tqel_ModalButton* FCloseButton = nullptr;
  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;
};

extern Tqel_HorseForm* qel_HorseForm;

void RegisterHorseMessages(TClientRegistry& registry);
void FreeHorseForm();
