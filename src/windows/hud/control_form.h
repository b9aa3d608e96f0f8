#pragma once
// The control bar: the permanent head-up bar at the bottom of the game
// screen. It shows the own character's four gauges and seven status icons,
// the clock, the place name, the own position and the game calendar; it
// holds the chat line with its channel button, eight command buttons with
// nine pages, eight shortcut slots with fifty pages, and the buttons that
// fold parts of the bar away. Its Top is the bottom edge of the screen
// (600) and every child sits at a negative y, so the layout counts upward
// from the bottom-left corner.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/hud/scoreboards.h"
#include "world/role/shortcut_pages.h"

class Tqel_BirdButton;
class Tqel_Button;
class Tqel_Editor;
class Tqel_Image;
class Tqel_TagButton;
class TB_Image;

// The chat channels of the channel button (see chat_input.cpp).
constexpr int32_t kChannelCount = 9;
constexpr int32_t kChatHistorySize = 20;
constexpr int32_t kCommandPageCount = 9;

class Tqel_ControlForm : public Tqel_Form {
 public:
  Tqel_ControlForm();
  ~Tqel_ControlForm() override;

  // --- overrides (drawing: control_form_paint.cpp)
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // --- folding
  void ToggleStatusBars();
  void ToggleShortcutBar();
  void CycleMessageBox();
  // The bird button beside the message box sends the mail bird away or
  // calls it back.
  void ToggleBird();
  // Esc: the whole interface folds or unfolds, the system buttons with it.
  void FoldInterface();

  // --- command pages
  void PrevCommandPage();
  void NextCommandPage();
  void AddCommand(int32_t commandId);
  // Shows the commands of the current page on the eight buttons.
  void ShowCommandPage();
  // Gives command button `button` (0..7) the command id (-1 empty).
  void SetCommandButton(int button, int16_t commandId);
  void CommandSlotClick(int32_t tag);
  // target null: dropped outside the bar's buttons.
  void CommandSlotDrop(Tqel_TagButton* source, Tqel_HoverTarget* target);

  // --- shortcut pages
  void SaveShortcutPage();
  void LoadShortcutPage();
  void PrevShortcutPage();
  void NextShortcutPage();
  void FirstShortcutPage();
  void LastShortcutPage();
  void ShortcutSlotDrop(Tqel_Image* source, Tqel_HoverTarget* target);

  // --- the Ctrl key held shows the gauge values; the window manager's key
  // route reports it (the bar keeps no key map of its own)
  void SetCtrlHeld(bool held);

  // --- status texts (control_form_paint.cpp)
  std::string GetStatusText() const;
  bool HasStatus() const;

  // --- chat line (chat_input.cpp)
  void SendChatLine();
  void HistoryBack();
  void HistoryForward();
  void SelectChannel(int32_t n);
  void SetChannel(int32_t n);
  void CycleChannel();
  // Shows a channel the options store restores, caption as given.
  void ShowChannel(int32_t n, const std::string& caption);
  void SetWhisperTarget(int32_t roleId);
  void SetWhisperTargetByName(bool ok, const std::string& name);
  // The forbidden-word pass of every chat sender.
  static std::string FilterChatText(const std::string& text, const std::string& searchCopy);

  // --- children
  Tqel_Button* FStatusButton = nullptr;
  Tqel_Button* FShortcutButton = nullptr;
  Tqel_Button* FBoxButton = nullptr;
  Tqel_Button* FBirdButton = nullptr;
  Tqel_Editor* FChatEditor = nullptr;
  Tqel_Button* FChannelMenuButton = nullptr;
  Tqel_Button* FCommandUp = nullptr;
  Tqel_Button* FCommandDown = nullptr;
  Tqel_Button* FShortcutBack = nullptr;
  Tqel_Button* FShortcutForward = nullptr;
  // A Tqel_DlgButton.
  Tqel_Button* FChannelButton = nullptr;
  std::array<Tqel_TagButton*, 8> FCommandButtons{};
  // The eight Tqel_ShortCutImage slots (shortcut_image.h); the key chain
  // uses a slot through its RightMouseDown.
  std::array<Tqel_Image*, 8> FShortcutSlots{};
  Tqel_BirdButton* FMailBird = nullptr;
  // The page picture: placed below the screen, it never acts.
  TB_Image* FPagePicture = nullptr;

  // --- state
  uint8_t FStatusFolded = 0;
  // While 1, the battle of type 14 on map 211400 takes no command at all.
  // The protocol names no message or control that sets it, so it stays 0.
  uint8_t FLockFlag = 0;
  // How many martial-art slots the role may fill (the server may raise it).
  uint16_t FKongfuSlotLimit = 16;
  // The server's 80-byte activity block; the bar keeps it for the event
  // features that read it.
  std::array<uint8_t, 80> FActivityBlock{};
  uint8_t FShortcutHidden = 0;
  uint8_t FBoxState = 0;
  uint8_t FShowValues = 0;
  // The lotto prize tiers' quantities (lottery sub-code 42); they outlive
  // the exchange window that reads them.
  std::array<int32_t, 4> FLottoPrizeQuantities{};
  // The lotto draw last asked for its prize pool.
  uint16_t FLottoDrawNo = 0;
  uint32_t FLastChatTime = 0;
  // The item of the last shortcut double-click and how many of its
  // shortcut-held entries may be taken back.
  uint16_t FReturnItemCode = 0;
  int32_t FReturnCount = 0;
  bool FChatSent = false;  // FLastChatTime holds a send
  int32_t FWhisperTarget = 0;
  std::array<std::string, kChatHistorySize> FHistory;
  int32_t FHistoryIndex = 0;
  std::string FPlaceName;
  // The channel the channel button holds (0..8) and its caption (GBK).
  int FChannelTag = 0;
  std::string FChannelCaption;
  // The second message box's Top, which its edge drag moves.
  int32_t FBoxTop = 492;
  bool FBoxShown = true;

  // The two battle settings: 1 joins a team member's battle as
  // reinforcement, 1 acts on its own in battle. The settings dialog shows
  // and toggles them; what stays is what the server confirms.
  uint8_t FBattleReinforce = 0;
  uint8_t FActionActive = 0;
  // The frame clock (ms) of the hero battle's last notice that the
  // governor's hall is under attack; the notice waits ten seconds from it.
  uint32_t FHallNoticeTime = 0;

  // Event scoreboard fields (drawn with the scoreboards).
  uint8_t FEventActive = 0, FEventPhase = 0, FEventShown = 0, FEventKind = 0;
  // The running event's side of the player (1 or 2; 3 hides the side-bound
  // event NPCs) and its mode (2 while the event NPCs are hidden on its
  // maps). The NPC click sends its battle request by the side. The
  // competition message that starts an event sets them and its end clears
  // them.
  uint8_t FEventSide = 0, FEventMode = 0;
  uint16_t FEventCount = 0;
  // Three art slots an event fills (169/194): the art's id (0 free), two
  // values and the art's name.
  struct TEventArtSlot {
    int32_t Id = 0;
    uint16_t ValueA = 0;
    int32_t ValueB = 0;
    std::string Name;
  };
  std::array<TEventArtSlot, 3> FEventArtSlots{};
  // The three values of an event game (a competition message stores them
  // before it starts the game); the game hands them back in its report.
  std::array<uint16_t, 3> FEventScores{};
  TBarBattleScores FScores;

  // The 22 event flags (1..22) that the competition messages set and every
  // element scene load clears; the event scenes show an element only while
  // its flag is set. The scene reads them through the event gate service
  // that control_form.cpp installs for the program's life.
  static constexpr int32_t kEventGateFlagCount = 22;
  uint8_t FEventGateFlags[kEventGateFlagCount + 1] = {};

  // The portable stall as the stall messages leave it: set up on the map,
  // its term (seconds, with the time it came and its state: 1 frozen, 2
  // running), a second term, and the money in its cash box.
  struct TPortableStallState {
    uint8_t SetUp = 0;
    int32_t Term = 0;
    uint32_t TermTime = 0;
    uint8_t TermState = 0;
    int32_t Term2 = 0;
    uint32_t Term2Time = 0;
    uint8_t Term2State = 0;
    uint32_t CashBox = 0;
  };
  TPortableStallState FPortableStall;

  // Pictures looked up once by name (-1: none).
  struct TBarPictures {
    int32_t PanelLow = -1, PanelHigh = -1, GaugeFrame = -1, SmallGaugeFrame = -1;
    std::array<int32_t, 4> Gauges{-1, -1, -1, -1}, SmallGauges{-1, -1, -1, -1};
    int32_t QiWounded = -1, QiCold = -1;
    std::array<int32_t, 7> Icons{-1, -1, -1, -1, -1, -1, -1};
    int32_t Shortcut1 = -1, Shortcut2 = -1, Shortcut3 = -1, ClockPlate = -1;
  };
  TBarPictures FPics;

 private:
  void LayoutShortcutArea();
  // The chat channel rules (chat_input.cpp); false when a rule stopped.
  bool SendOnChannel(const std::string& text, const std::string& upper);
  void EchoLine(const std::string& text, uint8_t kind, uint8_t crossMark);
  bool WorldRepeatRefused(const std::string& text);
};

// The control bar, nil while the game windows do not exist.
extern Tqel_ControlForm* qel_ControlForm;

// A shortcut slot's item dropped on an object of the map. A map item NPC
// takes the drop whatever the item: the slot lets go of the drag, and when
// the NPC roasted it (bag-4 food on a campfire) the slot is cleared as well.
// Installed by the life-skill area.
enum class TMapObjectDrop { NotItemNpc, Kept, Roasted };
extern std::function<TMapObjectDrop(Tqel_HoverTarget* target, const ShortcutSlot& item)>
    ShortcutDroppedOnMapObject;

// The game stage's bar: built shown, registered with the window manager,
// channel 2 selected; FreeControlBar removes and frees it.
void BuildControlBar();
void FreeControlBar();
// The channel pop-up of the bar's channel-menu button (chat_channels.cpp).
void ShowChannelPop();

// The filled part of a gauge of full length `length`: value x length /
// maximum in 64 bits, the full length once the value reaches a positive
// maximum, and never outside 0..length.
int32_t GaugeFill(int64_t value, int64_t maximum, int32_t length);
// The position text: each number right-aligned in five characters, joined by
// a comma ("    7,12345").
std::string PositionText(int32_t x, int32_t y);
// The calendar text of month m, day d (both from 0), period (0..11) and
// phase, GBK.
std::string CalendarText(int32_t month, int32_t day, int32_t period, int32_t phase);
