#pragma once
// The main module's own state: the launcher's command line, the edition
// number, the display choice kept in "Other.dat", the expansion-data check,
// the hand-over of a downloaded updater, the keep-alive and the game clock.
// The main window (main_form.h) runs them in its start-up order.
#include <cstdint>
#include <string>
#include <vector>

// --- globals of the main module
extern std::string qel_ServerAddress;
extern int32_t qel_ServerPort;  // 0 until the command line sets it
extern std::string qel_LoginServerName;
extern std::string qel_GameServerName;
// The launcher's account and password for an automatic login; one store with
// the script setting's launch strings. The password is held only until the
// login request is built (ScrubLaunchPassword) and never logged.
extern std::string& qel_Account;
extern std::string& qel_Password;
extern bool qel_ShowContract;
extern bool qel_ShowLog;
extern int32_t qel_LanguageType;
extern std::string qel_ClientVersion;
extern bool qel_FullScreen;
// The display is never switched by this client: the frame is always RGB565,
// so these stay as the start-up found them (no change, nothing to restore).
extern bool qel_DisplayChanged;
extern bool qel_WatchDisplay;
struct TDisplayModeRec {
  int32_t BitsPerPel = 16;
  int32_t Width = 800;
  int32_t Height = 600;
};
extern TDisplayModeRec qel_SavedDisplayMode;
// Origin of the game clock in days (local calendar), and the server
// date-time kept by the frame loop (0 until a server message sets it).
extern double qel_StartTime;
extern double qel_ServerTime;
extern uint32_t qel_ServerTimeStamp;
extern bool qel_GMMode;

// --- command line
// Walks the launcher's arguments (without the program name). Option names
// compare without regard to case; an option with a value takes the next
// argument; anything else is skipped on its own. A port that is not a
// decimal number from 0 to 65535 leaves the port at 0.
void ParseCommandLine(const std::vector<std::string>& args);
// Forgets the launcher's password once the login request carries it.
void ScrubLaunchPassword();

// --- files read at start-up
// qel_LanguageType := [LanguageType] Type of "version\PlombVer.ini" (0 when
// the file or the key is missing).
void ReadLanguageType();

struct TOtherDat {
  bool Exists = false;
  uint8_t FullScreen = 0;  // byte 0: 1 full screen, 0 windowed
  uint8_t AutoSwitch = 0;  // byte 1 (0 when the file has one byte)
};
// "Other.dat" in the executable's folder.
TOtherDat ReadOtherDat();
// Applies byte 0: 0 windowed, 1 full screen, any other value keeps the default.
void ApplyOtherDat(const TOtherDat& other);
// Rewrites the two bytes; false when the file cannot be written.
bool WriteOtherDat(bool fullScreen, bool autoSwitch);

// The expansion archives: "role\npc31.mrg" of at least 36,000,000 bytes and
// "role\npc32.mrg" of at least 30,000,000 bytes in the resource folder.
constexpr int64_t kExpansionMinSize31 = 36000000;
constexpr int64_t kExpansionMinSize32 = 30000000;
bool HasExpansionData();
// The message shown when the expansion data is missing, for the current
// script (GBK).
std::string ExpansionMessage();

// The updater hand-over: when the twelve updater pictures are all present in
// "ftp\" of the program folder and "Update.b97" exists there, it becomes
// "Update.exe" (an older one is deleted first). Only files are swapped;
// nothing is run. Any error ends the step quietly.
void InstallDownloadedUpdater();
extern const char* const kUpdaterPictureNames[12];

// --- game clock
// Sets qel_StartTime to now less 0.005 day, so the clock starts at 432,000 ms.
void StartGameClock();
// Milliseconds since qel_StartTime, rounded; 1000 when now is not after it.
uint32_t GetGameClock();
constexpr uint32_t kGameClockHeadStart = 432000;

// The server date-time step of the frame loop: whole seconds since the stamp
// are added and the stamp moves to now (the remainder below a second is
// dropped). Nothing happens while no server date-time has arrived.
void AdvanceServerTime(uint32_t now);

// --- keep-alive
class TPing {
 public:
  static constexpr uint32_t kInterval = 30000;
  // Stamps the last-send and start ticks and clears the counter.
  void Start();
  // Sends the one-byte keep-alive when enabled and 30 s have passed since the
  // last send (unsigned difference, so a wrap of the tick count is harmless).
  bool Tick();

  bool FEnabled = false;
  uint32_t FLastSend = 0;
  uint32_t FStart = 0;
  int32_t FCount = 0;
};
extern TPing* qel_Ping;

// --- unit start-up and finalization of the main module
// Clears the server strings, creates the forbidden-word filter, the log
// folder and the three logs, and the keep-alive (disabled).
void QelGameStartup();
// Frees the forbidden-word filter, the logs and the keep-alive.
void QelGameFinalize();
