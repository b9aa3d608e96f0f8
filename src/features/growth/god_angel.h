#pragma once
// The guardian god's window: the selected god animated, its six effects,
// experience and devotion, and seven actions (offering, flowers, follow,
// end following, possession, end possession, points). Each action is one
// request or opens a list or the points window, and the window closes; the
// server answers by sending the god records again. The points window
// spreads the god's unspent points over its six effects. Both windows read
// the records live and keep the focus and the modal state while shown.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "world/role/guardian_gods.h"

class Tqel_AddButton;
class Tqel_Button;

// The selected god's record while it holds a god, else null.
const TGuardianGod* SelectedGuardianGod();
// An effect's value as the windows show it: effects 1 and 2 whole numbers,
// 3..6 a percentage with one decimal ("0%" for 0).
std::string GodEffectText(int32_t effect, uint8_t stored);

class TDosk_God_Angel : public Tqel_Form {
 public:
  TDosk_God_Angel();
  ~TDosk_God_Angel() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void CloseForm();
  void KeepFocus();
  void Offer();
  void OfferFlowers();
  void Follow();
  void EndFollow();
  void Possess();
  void EndPossession();
  void OpenPoints();

  int32_t FFrame = 0;
  uint32_t FFrameTime = 0;
  int32_t FBarPicture = -1;
  Tqel_Button* FClose = nullptr;
  std::array<Tqel_Button*, 7> FButtons{};
};

class TDosk_God_Angel_Point : public Tqel_Form {
 public:
  TDosk_God_Angel_Point();
  ~TDosk_God_Angel_Point() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void CloseForm();
  void KeepFocus();
  // effect 1..6.
  void AddPoint(int32_t effect);
  void RemovePoint(int32_t effect);
  void Confirm();
  void SendPoints(bool ok);
  // 49, 147, the god's index, the six pending allocations.
  std::string PointsRequest() const;

  std::array<int32_t, TGuardianGod::kEffects> FPending{};
  int32_t FRemaining = 0;
  int32_t FBarPicture = -1;
  std::array<Tqel_AddButton*, TGuardianGod::kEffects> FPlus{};
  std::array<Tqel_AddButton*, TGuardianGod::kEffects> FMinus{};
  Tqel_Button* FConfirm = nullptr;
  Tqel_Button* FClose = nullptr;
};

extern TDosk_God_Angel* Dosk_God_Angel1;
extern TDosk_God_Angel_Point* Dosk_God_Angel_Point1;

// The god's window, made when absent, registered and given the focus.
TDosk_God_Angel* OpenGodAngelWindow();
