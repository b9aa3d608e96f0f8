#pragma once
// The light widgets of the table games and mini-games. A game draws its
// playfield into the 800 x 600 frame buffer rather than as windows, and
// these are plain objects it owns, draws from its own draw step and
// forwards its presses to: a picture button, a picture, a blinking text and
// a small message box. They join no window list; they only write
// themselves into the window manager's Hovered so that a press over them
// does not reach the ground. Also the centisecond countdown of the turn
// clocks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/qel_hover_target.h"
#include "platform/surface.h"

class Tqel_MenuHandler;
class Tqel_MrgFile;
class Tqel_Mem8bit;

// How a game button answers a press.
enum class TSGameBtnMode : uint8_t {
  Click = 0,   // clicks at once
  Push = 1,    // frame 1 for 250 ms, then clicks
  Toggle = 2,  // frame 2 for 250 ms, then clicks; frame 1 while the mouse is away
};

class TB_SGameBtn : public Tqel_HoverTarget {
 public:
  // With an archive the entry is loaded as a palette picture (its key
  // colour on); without one the name is a picture of the UI cache.
  TB_SGameBtn(Tqel_MrgFile* archive, const std::string& pictureName);
  ~TB_SGameBtn() override;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  // Forwarded by the game on a press over the button.
  void Press(int32_t x, int32_t y);
  void Draw();
  void PaintAndHitTest(Tqel_MenuHandler& handler);

  uint32_t PressTick = 0;
  uint8_t Frame = 0;
  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  bool ClickPending = false;
  bool Hot = false;
  std::unique_ptr<Tqel_Mem8bit> Picture8;
  int32_t PicIndex = -1;
  TSGameBtnMode Mode = TSGameBtnMode::Push;
  bool Enabled = true;
  // A delayed click carries no press point: (-1, -1).
  std::function<void(int32_t x, int32_t y)> OnClick;
  bool Visible = true;
};

class TB_SGameImage {
 public:
  TB_SGameImage(Tqel_MrgFile* archive, const std::string& pictureName);
  ~TB_SGameImage();

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  void Draw();

  std::unique_ptr<Tqel_Mem8bit> Picture8;
  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  bool Visible = true;
};

class TB_SGameLabel {
 public:
  TB_SGameLabel() = default;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  void SetBlinking(bool on);
  void SetShown(bool on);
  void Draw();

  bool Visible = true;  // the blink phase
  bool Shown = true;
  bool Blinking = false;
  uint32_t SwitchTick = 0;
  std::string Text;
  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  uint32_t OnTime = 500;
  uint32_t OffTime = 500;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0xFFFF;
};

// One laid-out line of the message box, relative to the box.
struct TB_Str {
  std::string Text;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

enum class TSGameMsgButtons : uint8_t { None = 0, OkCancel = 1, OkOnly = 2 };

class TB_SGameMsgForm : public Tqel_HoverTarget {
 public:
  // answer 1 for OK (or a press on a box without buttons), 0 for Cancel.
  using TResultEvent = std::function<void(uint8_t answer, int32_t tag)>;

  TB_SGameMsgForm();
  ~TB_SGameMsgForm() override;

  void Show(const std::string& text, TSGameMsgButtons buttons, int32_t tag, TResultEvent onResult);
  // Forwarded by the game on any press while the box is up.
  void PressAnywhere();
  void PaintAndHitTest(Tqel_MenuHandler& handler);

  int32_t Background = -1;
  TSGameMsgButtons ButtonMode = TSGameMsgButtons::None;
  std::vector<TB_Str> Lines;
  TB_SGameBtn OkButton;
  TB_SGameBtn CancelButton;
  int32_t Tag = 0;
  TResultEvent OnResult;
  uint16_t X = 302, Y = 228, Width = 196, Height = 144;
  bool Visible = false;
  // Called once after a box without buttons was closed by a press.
  std::function<void()> OnClosed;

 private:
  void Answer(uint8_t answer);
};

// The message box of the running Go or gobang table, nil while none. The
// game that made it owns it, so that a box answered inside the game's own
// call lives until that call has returned; the game end only forgets it.
extern TB_SGameMsgForm* qel_SGameMsgForm;

class TB_Timer {
 public:
  TB_Timer() = default;

  void SetRunning(bool on);
  void SetTime(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t centis);
  void SetDuration(uint32_t centis);
  void SetRemaining(uint32_t centis);
  // From the game's frame.
  void Tick();

  uint32_t LastTick = 0;
  bool Running = false;
  uint32_t Remaining = 0;  // centiseconds
  uint32_t Reload = 0;     // centiseconds
  int32_t Tag = 0;
  uint8_t Hours = 0, Minutes = 0, Seconds = 0, Centis = 0;
  std::function<void(int32_t tag)> OnExpire;

 private:
  void Compose();
  void Split();
};

// The four integers into a rectangle record, in the order given.
void MakeRect4(int32_t a, int32_t b, int32_t c, int32_t d, plat::TRect& out);
