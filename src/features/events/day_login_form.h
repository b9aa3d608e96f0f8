#pragma once
// The daily-login ladder: sixteen days of the reward table around the
// character's place in his run of consecutive logins, today's row marked,
// and the claim of today's reward (one request; the server decides and
// answers with message 93/4/2). The window reads the role's state at every
// paint, so a state notice that arrives while it is open shows at once.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_OrderImage;

class TDay_Login : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kShownDays = 16;
  TDay_Login();
  ~TDay_Login() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Each opener (command 8030, the state notice, the new-day notice).
  void OpenWith(const int32_t* values, size_t count) override;
  void ShowModal();
  void Close();
  void Claim();

  // Today's day and claimed flag from the stored ones: the day after a
  // claimed day moves up (back to 1 past the table's last day), any other
  // gap starts the run again.
  static std::pair<int32_t, bool> LadderPosition(int32_t day, bool claimed, int32_t today,
                                                 int32_t lastLogin, int32_t maxDay);
  // The table keys drawn as rows, in order, for today's day.
  static std::vector<int32_t> ShownKeys(int32_t day);
  // Today as whole days since 30 December 1899, local time.
  static int32_t Today();

  Tqel_Button* FCloseButton = nullptr;
  std::array<Tqel_OrderImage*, 3> FPictures{};
  int32_t FBackPic = -1, FPanelPic = -1, FLinePic = -1;
  bool FClosing = false;
};

extern TDay_Login* Day_Login;

void RegisterDayLogin(TClientRegistry& registry);
