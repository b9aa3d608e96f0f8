#pragma once
// The special-skill point exchange: the role's portrait and body, its five
// special skills (of at most 80 points each) with the points left, and a
// button beside each skill that buys one point with learning points through
// the shared confirm dialog, which sends the request. Opened by an NPC; one
// window at a time, in dosk_ExchangePoint1; it keeps the focus and the modal
// state while no confirmation is open.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"
#include "windows/hud/info_form_parts.h"
#include "windows/hud/random_path.h"

class Tqel_AddButton;
class Tqel_Button;
class Tqel_FixedLabel;

class Tdosk_ExchangePoint : public Tqel_Form {
 public:
  static constexpr int32_t kSkills = 5;

  Tdosk_ExchangePoint();
  ~Tdosk_ExchangePoint() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void CloseForm();
  void KeepFocus();

  TInfoPictures FPics;
  Tqel_RandomPath FPath;
  Tqel_Button* FClose = nullptr;
  std::array<Tqel_AddButton*, kSkills> FAdd{};
  Tqel_FixedLabel* FName = nullptr;
};

extern Tdosk_ExchangePoint* dosk_ExchangePoint1;

// The add button of skill 1..5: the checks, then the confirm dialog.
void AddSpecialPoint(int32_t skill);
// The NPC's opening (which refuses first when no points are left to
// spend): the window made when absent, registered and focused.
void OpenExchangePointWindow();
