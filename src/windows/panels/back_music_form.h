#pragma once
// The background-music chooser: seven pieces in a list, the last being the
// map's own music. A click on a row plays it at once as a preview; OK asks
// to keep it, Cancel or the close button go back to what played before.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

// The player's own choice of music: set, the scene plays it instead of the
// map's. Kept in the character's music file between runs.
extern uint8_t qel_CustomMusic;
extern std::string qel_CustomMusicName;  // up to 20 bytes

class TB_SetBackMusicForm : public Tqel_Form {
 public:
  static constexpr int32_t kRowCount = 7;
  // The last row stands for the map's own music.
  static constexpr int32_t kMapMusicRow = 6;
  static constexpr size_t kMusicNameBytes = 20;

  TB_SetBackMusicForm();
  ~TB_SetBackMusicForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Focus and modality.
  void MakeModal();
  // Remembers the row and plays its piece.
  void SelectRow(int32_t row);
  void Confirm();
  void Cancel();
  void OnConfirmAnswer(bool yes, int32_t row);
  // Plays the kept choice, or the map's music, then closes.
  void RestoreAndClose();
  // Leaves modality and goes; the window manager frees it after the frame
  // (a button of the chooser may be the caller).
  void Close();
  // The row (0..6) at a screen point, else -1.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The music the map chose (by the scene's music kind), empty for none.
  static std::string MapMusicName();

  int32_t FSelected = -1;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FConfirmButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  // Plays a piece; the sound system's player unless a test listens.
  std::function<void(const std::string&)> FPlay;
};

// The one chooser, nil while closed.
extern TB_SetBackMusicForm* qel_BackMusicForm;

// The command panel's opener (the music command): makes the chooser when
// none is open, then makes it modal.
void OpenBackMusicForm();
// Ends an open chooser with the game stage, so that the next stage's
// command opens one of its own.
void FreeBackMusicForm();
