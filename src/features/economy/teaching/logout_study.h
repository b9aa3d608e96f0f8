#pragma once
// The offline self-study window: the player picks one of the arts he knows
// to practise while offline. A click selects an art once it passes the
// tests of its class (sect arts, stat thresholds, level caps, the base-art
// rules); OK spends a study token when one is carried and sends the art.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class THobb_Scroll;
class Tqel_CloseButton;
class Tqel_ModalButton;
class TClientRegistry;

class THobb_LogoutStudy : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kRows = 9, kRowTop = 67, kRowPitch = 20;
  static constexpr uint16_t kStudyToken = 37368;

  THobb_LogoutStudy();
  ~THobb_LogoutStudy() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Opened by name (the study NPC, the study token): the arts listed.
  void OpenWith(const int32_t* values, size_t count) override;
  // Fills the lists from the role's arts and shows the window modal.
  void ShowArtList();
  void OkClick();
  void Close();
  // Whether the art may be chosen; a refusal is a notice.
  bool CheckArt(int32_t id, int32_t level, int32_t proficiency);

  // The server's per-art limits (art, level limit, proficiency limit),
  // filled from entry 0 upward while the point-allocation window is closed.
  struct TLimit {
    uint16_t Art = 0;
    uint16_t LevelLimit = 0;
    int32_t ProficiencyLimit = 0;
  };
  static constexpr size_t kLimits = 50;
  std::array<TLimit, kLimits> FLimits{};

  std::vector<std::string> FNames;
  std::vector<int32_t> FIds, FLevels, FProficiencies;
  int32_t FSelection = -1;
  THobb_Scroll* FScroll = nullptr;
  Tqel_CloseButton* FClose = nullptr;
  Tqel_ModalButton* FOk = nullptr;
  int32_t PicIndex = -1;

 private:
  bool CheckSectArt(int32_t id);
  bool CheckStats(int32_t artClass, int32_t id);
  bool CheckLevelCap(int32_t id, int32_t level);
  bool CheckBaseArt(int32_t id, int32_t level);
  int32_t FHotRow = -1;
};

extern THobb_LogoutStudy* qel_LogoutStudy;

// Makes the window when missing and lists the arts (the study NPC and the
// study token's use open it).
void OpenLogoutStudy();

void RegisterLogoutStudy(TClientRegistry& registry);
