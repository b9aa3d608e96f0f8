#pragma once
// The main window: start-up (FormCreate and the display initialisation
// events), the 20 ms frame (DXTimer1Timer), input forwarding to the stage
// controller's slots, focus changes and shutdown (FormDestroy).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/wire_constants.h"
#include "platform/display.h"
#include "platform/input_map.h"

// The back surface the frame is drawn on (qel_BackSurface) lives with the
// widgets that draw on it; the main window sets it while the display exists.
#include "gui/qel_back_surface.h"

class Tqel_Commute;
namespace plat {
class SoundDevice;
}

// The reconnect token value that means "none held"; the disconnect handler
// and the entry request test against the same value.
constexpr int32_t kNoReconnectTokenValue = wire::kNoReconnectToken;

// The start-up's verdict: running, stopped on a fault, or ended because the
// player declined the user agreement (not a fault: exit status 0).
enum class TStartResult : uint8_t { Running, Stopped, Declined };

class TForm1 : public plat::InputSink {
 public:
  using DisplayFactory =
      std::function<std::unique_ptr<plat::Display>(plat::WindowMode mode, std::string& error)>;
  using Clock = std::function<uint32_t()>;

  // clock gives the game clock of each frame (GetGameClock unless a test
  // steps it); makeDisplay opens the window when start-up reaches it.
  TForm1(DisplayFactory makeDisplay, Clock clock);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Start-up in its fixed order. A fatal condition shows its message box,
  // sets the exit status and returns Stopped.
  TStartResult FormCreate(const std::vector<std::string>& args);
  void DXDraw1Initialize();
  void DXDraw1InitializeSurface();
  void DXDraw1FinalizeSurface();
  // One frame: the events since the last frame, then the frame's work.
  void DXTimer1Timer(std::vector<plat::InputEvent>& events);
  // Shutdown in its fixed order; each step is guarded so that a failure
  // never keeps the windows and the stage from being freed.
  void FormDestroy();

  void AppActivate();
  void AppDeactivate();

  // --- input forwarding (plat::InputSink)
  void KeyDown(uint16_t& key, uint16_t shift) override;
  void KeyUp(uint16_t& key, uint16_t shift) override;
  void KeyPress(char ch) override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUp(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;
  void DblClick() override;

  // The display the frames go to (the wrapper when there is one).
  plat::Display* Display();
  // Wraps the window once it is open (the input script); takes ownership of
  // the wrapper, which must refer to the window kept alive by this form.
  std::function<std::unique_ptr<plat::Display>(plat::Display&)> WrapDisplay;
  // Opens the user agreement's own window ("-showcontract"); an SDL window
  // when unset. WrapDisplay wraps it too, so a test's input reaches it.
  DisplayFactory MakeAgreementDisplay;
  // Ends the agreement window after this many frames, as a close (test runs
  // given a frame limit); 0 waits for the player.
  uint64_t AgreementFrameLimit = 0;
  // 0, or why the run failed: 1 a fatal start-up condition, kExitLinkLost
  // the link to the server broke (set by FormDestroy).
  int ExitStatus() const { return FExitStatus; }
  static constexpr int kExitLinkLost = 4;
  std::string Caption() const { return FCaption; }
  bool DrawnLastFrame() const { return FDrewLastFrame; }

  // Battle frames last at least this long.
  static constexpr uint32_t kBattleFrameFloorMs = 25;
  // Whether a battle is being fought (the battle subsystem installs it).
  std::function<bool()> InBattleNow;

  bool FAgreementShowing = false;
  uint8_t FWindowsVersion = 0;  // GetWindowsVersionCode at start-up
  bool FFirstInit = true;
  bool FAppActive = true;
  bool FHalting = false;
  bool FReconnectTried = false;
  std::string FImeName;
  // FImeName from an input method's description (GBK): its first 4 bytes,
  // "英数" for none. The platform's windows carry no input method of their
  // own, so the current keyboard layout has an empty description. A
  // description above 255 bytes raises std::length_error.
  void UpdateImeName(const std::string& description = {});
  static constexpr size_t kImeDescriptionBytes = 255;
  bool FClosing = false;
  int32_t FReconnectToken = kNoReconnectTokenValue;
  uint8_t FServerKindFlags[4] = {};
  uint8_t FEditionFlag1 = 0, FEditionFlag2 = 0, FEditionFlag3 = 0, FEditionFlag4 = 0;
  bool FTimerEnabled = false;
  bool FDisplayReady = false;  // DXDraw1 initialised
  uint8_t FAutoSwitch = 0;     // "Other.dat" byte 1 as read
  // Set by message 50 sub-code 11; the alchemy furnace reads it.
  uint8_t FActivityFlag = 0;
  bool FOtherDatRead = false;  // start-up got as far as reading "Other.dat"
  // The window's sound output; the sound object opens and closes it.
  std::unique_ptr<plat::SoundDevice> DXSound1;

 private:
  void Stop(const std::string& message, int status);
  // The user agreement before the main window: Running when the player
  // agreed or there is no agreement file, Declined when he declined or
  // closed the window, Stopped when the file or the window failed.
  TStartResult ShowAgreement();
  void DrawFrame();
  // Frames of the last whole second, counted once a frame.
  void CountFrameRate();
  // The GM's debug texts over the frame: the frame rate, the counts of men,
  // players and ground items, the own position and the focused window.
  void DrawDebugOverlay();

  DisplayFactory FMakeDisplay;
  Clock FClock;
  std::unique_ptr<plat::Display> FWindow;   // the window itself
  std::unique_ptr<plat::Display> FDisplay;  // what the frame uses (may wrap FWindow)
  std::unique_ptr<plat::Surface> FBack;
  std::string FCaption;
  int FExitStatus = 0;
  bool FDrewLastFrame = false;
  int32_t FFrameRate = 0;
  uint32_t FFramesCounted = 0;
  uint32_t FFrameRateStart = 0;
  bool FDestroyed = false;
};

// The reconnect password setting (same value as the one the client always
// used): [Connect] ReconnectPassword of "GameSetting.ini" in the program folder.
std::string ReconnectPassword();

// The frame loop's server-switch step, run once a frame before the link is
// polled: a reconnect requested by the disconnect handler moves the link to
// its second socket; on the frame after, that socket connects once (the own
// role id as the account, the reconnect password setting as the password).
// reconnectTried keeps it to one attempt per run.
void RunReconnectStep(Tqel_Commute* link, bool& reconnectTried);
