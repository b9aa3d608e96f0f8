#pragma once
// The sailing control panel: it takes the control bar's place at the
// bottom of the screen while the player's character is aboard a ship, and
// it keeps the state of that ship: the parts the boarding reply lists, the
// crew and their posts, the masts and the power they give, the supplies,
// the durability and the wind. The sea message handler creates it, hands
// it the server's replies (sub-codes of message 186) and closes it. One
// panel, reached through qel_CtrlBoat.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "features/sea/time_bar.h"
#include "gui/widgets/qel_form.h"

class TNetMsgReader;
class Tqel_AddButton;
class Tqel_Button;
class TMorv_DlgButton;
class TMorv_ChannelPop;
class TMorv_WorkerPop;
class Tqel_Editor;

struct TCrewSlot {
  int32_t Id = 0;
  std::string Name;
  uint8_t Post = 0;  // 0 standby, 1..3 mast, 10..16 gun, 20..26 repair
};

struct TPostEntry {
  int32_t Id = 0;
  std::string Name;
  uint8_t Code = 0;  // the post code; for a mast entry its sail index 1..16
};

struct TMastEntry {
  uint16_t SailAngle = 0;
  uint8_t Power = 0;
};

// Degrees of the sixteen headings 1..16.
constexpr uint16_t kHeadingAngles[16] = {90,  113, 135, 158, 180, 203, 225, 248,
                                         270, 293, 315, 338, 0,   23,  45,  68};

class TMorv_CtrlBoat : public Tqel_Form {
 public:
  TMorv_CtrlBoat();
  ~TMorv_CtrlBoat() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}
  void KeyDown(uint16_t& key, TShiftState shift) override;

  // --- life
  // Frees the panel: the crew leave their boats, the control bar shows.
  static void ClosePanel();
  // Takes the pop-ups out of the window manager (they are freed with the
  // panel).
  void DetachPopups();
  void TakeFocus();

  // --- ship state (message 186 replies)
  // The panel's own copy of "dat\ShipItem.dat"; a missing file leaves it
  // empty.
  void LoadShipItems();
  uint8_t GetPartCapacity(uint8_t partId) const;
  std::string GetPartName(uint8_t partId) const;
  // The boarding reply's part list: 3-byte entries {slot, part id,
  // durability}; a short tail is ignored.
  void LoadParts(const std::string& parts);
  // A reply: its sub-code and the body after it.
  void HandleSeaMessage(uint8_t sub, TNetMsgReader& body);
  int IndexOfCrew(int32_t id) const;
  int FirstFreeCrewSlot() const;
  void BuildPostLists();
  void SetupMasts();
  void RemoveFromPosts(int32_t id);
  std::string BuildCaptainPosts() const;
  void SendCaptainPosts();
  void MarkCrewAboard();
  void UnmarkCrewAboard();
  void PlaceCrewOnDeck();
  void SaveSteerPoint();
  void ApplySupplies();
  void SelectFirstAmmunition();
  void UseAmmunition(uint8_t kind);
  void SetWind();
  static uint8_t AngleToHeading(uint16_t angle);
  static float SinDeg(int degrees);
  void ComputePower();
  void ComputeMaxPower();
  static uint16_t GetLandingPlace(uint16_t seaMap);
  uint8_t EffectiveHeading(uint8_t heading) const;

  // --- commands
  void DoCommand(int n);
  void ConfirmHeading();
  void CancelHeading();
  void PreviousHeading();
  void NextHeading();
  void LandPicked();
  // The boat picked for a melee, and the answer of the repair question.
  void MeleePicked();
  void RepairAnswer(bool ok, int32_t slot);
  // The ship to aid, picked on the sea after the aid command.
  void AssistPicked();
  void LoadGun();
  // The loaded gun aims: the aim cursor picks the target on the map.
  void Aim();
  // The aim cursor's pick: the cursor's own click sends the shot.
  static void AimPicked() {}
  void SendAimedShot(int32_t x, int32_t y);
  void PreviousAmmunition();
  void NextAmmunition();
  // The selected kind's 26 x 26 icon in "seaf45".
  void UpdateAmmunitionIcon();
  void ChatHistoryPrevious();
  void ChatHistoryNext();
  void ShowChannelPopup();
  void SelectChannel(int32_t index);
  void SetChannel(int32_t index);
  // The whisper-partner window's name: an online player becomes the
  // control bar's partner and the panel turns to whispering.
  void SetTalkTargetByName(const std::string& name);
  // The same by role id (a name clicked in the chat log, a crew member).
  void SetTalkTarget(int32_t roleId);
  void ChatEnter();
  void StartSeaBattle(int32_t firstId, int32_t secondId);
  // The own boat fired from the own gun.
  void StartMuzzleFlash();

  // --- ship and crew
  std::vector<ShipItemRecord> FParts;
  std::array<TCrewSlot, 8> FCrew{};  // 1..7
  std::array<TPostEntry, 5> FMastList{};  // 1..4
  std::array<TPostEntry, 8> FGunList{}, FRepairList{}, FStandbyList{};  // 1..7
  bool FOwnAtMast = false, FOwnAtGun = false, FOwnInRepair = false, FOwnOnStandby = false;
  uint8_t FOwnMastPost = 0, FOwnGunPost = 0, FOwnRepairPost = 0;
  std::array<TMastEntry, 6> FMasts{};  // 1..5
  uint8_t FMannedMasts = 0;
  std::array<int32_t, 4> FMastPower{};  // 1..3
  int32_t FPowerBonus = 0;
  uint16_t FFoodCapacity = 0, FSailorCapacity = 0, FAmmoCapacity = 0;
  std::array<uint16_t, 9> FSupplies{};  // 1..8
  std::array<int32_t, 4> FCounters{};  // food, ammunition, sailors, fourth
  uint16_t FDurability = 0, FMaxDurability = 0;
  int32_t FPower = 0, FMaxPower = 0;
  uint8_t FShipKind = 0;
  std::vector<std::string> FPostParts;  // sorted decimal part ids
  std::vector<int32_t> FCannons;

  // --- sailing
  bool FUnderWay = true;
  bool FSailsFurled = true;
  bool FRowing = false;
  uint8_t FTargetHeading = 5, FEffectiveHeading = 5, FConfirmedHeading = 5;
  bool FHeadingPending = false;
  uint16_t FWindAngle = 0;
  uint8_t FWindSector = 0;
  uint8_t FShipFacingFrame = 1;
  // Set when an NPC's set-sail service asks the server to steer (request
  // 156/19), so that it asks once; the own boat's steering and the
  // setting-out reply clear it.
  bool FSteerRequestPending = false;
  int32_t FLastSteerX = 0, FLastSteerY = 0;
  std::array<std::string, 9> FHints;  // command buttons 1..8

  // --- gun
  uint8_t FAmmoKind = 1;
  plat::TRect FAmmoIcon{70, 0, 96, 26};
  bool FHasAmmo = false;
  bool FGunBusy = false;
  uint8_t FCannonClass = 0;
  int32_t FAimAngle = 0;
  // The reload bar of the own gun: seconds and start; 0 seconds = none.
  int32_t FReloadSeconds = 0;
  uint32_t FReloadStart = 0;
  TMorv_TimeBar FReloadBar;

  // --- animation
  uint8_t FDialFrame = 0, FWindFrame = 0;
  uint32_t FLastAnimate = 0, FLastBlink = 0;
  bool FConfirmLit = false;
  // The own gun's muzzle flash: frames 1..4 over the sea, 0 before the
  // first step.
  bool FFlashRunning = false;
  uint8_t FFlashFrame = 0;
  uint32_t FFlashInterval = 100, FLastFlashStep = 0;

  // --- controls
  std::array<Tqel_AddButton*, 9> FCommandButtons{};  // 1..8
  std::array<Tqel_Button*, 4> FHeadingButtons{};  // confirm, cancel, previous, next
  std::array<Tqel_Button*, 4> FGunButtons{};      // aim, load, previous, next
  TMorv_DlgButton* FChannelButton = nullptr;
  Tqel_Button* FChannelMenuButton = nullptr;
  Tqel_Editor* FChatEditor = nullptr;
  Tqel_Editor* FAngleEditor = nullptr;
  TMorv_ChannelPop* FChannelPop = nullptr;
  // The crew pop-up of the five crew buttons, shown once the mouse rests
  // on one of them.
  TMorv_WorkerPop* FWorkerPop = nullptr;
  bool FCrewHoverArmed = false;
  uint32_t FCrewHoverStart = 0;

 private:
  int32_t FBackground = -1, FSheet = -1, FLabels = -1, FDial[5] = {-1, -1, -1, -1, -1};
  int32_t FMastIcons = -1, FCrewIcons = -1, FPositionIcon = -1, FMastFrame = -1;
  int32_t FCoverA = -1, FCoverB = -1, FFlashPic = -1;
  bool IsCaptain() const;
  bool OwnAt(int32_t id) const;
  bool HoldsMastPost() const;
  bool HoldsGunPost() const;
  // The gun slot 1..7 the own character mans, 0 for none.
  int OwnGunSlot() const;
  void ReadSupplies(TNetMsgReader& body, std::array<uint16_t, 9>& into) const;
  void LeaveShipScene();
  // The scene goes to the landing map of the current sea map.
  void GoToLandingMap();
  // Setting out while the work of kind 4 runs: on deck with its tool and
  // its cursor.
  void ResumeWorkAtSea();
  void ShowGunButtons(bool on);
  // The five crew buttons: the pop-up's page under the mouse, its showing
  // after the rest and the button's label.
  void HoverCrewLists(Tqel_MenuHandler& handler);
};

extern TMorv_CtrlBoat* qel_CtrlBoat;
// Creates the panel (hidden), adds it to the window manager and focuses it,
// when there is none.
TMorv_CtrlBoat& EnsureCtrlBoat();
