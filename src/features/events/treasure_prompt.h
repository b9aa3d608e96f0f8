#pragma once
// The treasure-map prompt: where a treasure lies (sea area and position)
// and, when the own character stands within reach of the spot, whether to
// dig there now. One prompt at a time.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class Tqel_Button;
class TClientRegistry;

enum class TTreasureMode : uint8_t {
  FromServer = 0,  // the server pointed at the spot
  FromItem = 1,    // the player used the treasure map
};

class TMorv_Treasure : public Tqel_Form, public TFeatureWindow {
 public:
  // How far from the spot, on each axis, the character may stand to dig.
  static constexpr int32_t kReach = 200;
  // The first sea map; the sea areas count from it.
  static constexpr int32_t kFirstSeaMap = 9800;
  TMorv_Treasure();
  ~TMorv_Treasure() override;

  // data: map, x and y as 16-bit fields. A body cut short or a map below
  // the sea raises; the prompt stays empty.
  void ShowTreasureSpot(const std::string& data, TTreasureMode mode);
  // Opened by name (the treasure map's use): map, x, y and the mode.
  void OpenWith(const int32_t* values, size_t count) override;
  void OKClick();
  void CancelClick();
  void CloseTreasure();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  int32_t FMap = 0;  // the sea area once the prompt is built
  int32_t FX = 0, FY = 0;
  std::string FPrompt;  // GBK
  bool FNear = false;
  TTreasureMode FMode = TTreasureMode::FromServer;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  bool FClosed = false;
};

// The open prompt, null when none.
extern TMorv_Treasure* Morv_Treasure1;

// The server's spot (map, x and y as 16-bit fields): the prompt opens
// unless one is open. A body cut short or a map off the sea raises and
// opens nothing.
void OpenTreasurePrompt(const std::string& data);

void RegisterTreasurePrompt(TClientRegistry& registry);
