#pragma once
// What the game modes of the scene ask of the game stage around them: the
// HUD windows a game hides, the chat log and its editor, the window
// manager's default press, and the windows an interrupted activity comes
// back to. The game stage installs its answers (Tqel_SceneCtrl::FGameHost);
// with none, nothing is hidden or shown, the control bar counts as hidden,
// and the mouse rests at (0, 0).
#include <cstdint>
#include <string>

// One entry of the dodge game's enemies, the bird game's birds or the
// jumping game's stones; the games fill them.
struct TGamePiece {
  int32_t X = 0, Y = 0;
  int32_t State = 0;
};

class TSceneGameHost {
 public:
  virtual ~TSceneGameHost() = default;
  // Queues the six system buttons and the important-message window for
  // hiding or for showing at the window manager's next queue run.
  virtual void QueueHudWindows(bool /*show*/) {}
  // The chat log's display mode; a game start also clears its background.
  virtual void SetChatLogMode(uint8_t /*mode*/, bool /*clearBackground*/) {}
  // The control bar's chat editor takes the focus.
  virtual void FocusChatEditor() {}
  virtual bool ControlBarVisible() const { return false; }
  // The window manager's default handling of a left press in game mode.
  virtual void PressFocused(int /*button*/, uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // Hands a key to the focused control when that control is an editor.
  virtual void EditorKeyDown(uint16_t /*key*/, uint16_t /*shift*/) {}
  // The window manager's last stored mouse point.
  virtual void MousePoint(int32_t& x, int32_t& y) const { x = y = 0; }
  // The quiz window of game 17: removed from the window manager and freed.
  virtual void CloseQuizWindow() {}
  // The small-game message box of the Go and gobang tables.
  virtual void FreeSmallGameMessageBox() {}
  // An interrupted martial-arts drill: its window is shown again when it
  // exists and is hidden; true when the window exists and is not training,
  // so that its cursor is armed again.
  virtual bool ShowDrillWindow() { return false; }
  // The alchemy furnace window: shown when it exists; false when none.
  virtual bool ShowFurnaceWindow() { return false; }

  // --- the scene's timed actions and rest
  // The login reply named server kind 2, 3 or 4 (the long practice times).
  virtual bool LongPracticeServer() const { return false; }
  // The confirmation dialog's flag (the short meditation of those servers).
  virtual bool ConfirmDialogFlag() const { return false; }
  // The stage's two rest flags; the rest ends the second.
  virtual bool Resting() const { return false; }
  virtual bool RestInProgress() const { return false; }
  virtual void EndRestInProgress() {}
};
