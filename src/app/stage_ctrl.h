#pragma once
// The stage controller: the stage state machine (news picture, login, role
// creation, game, exit), the per-frame logic step and stage drawing that the
// frame loop calls, the server link it owns, and the first-level dispatch of
// every received message. It is also what the window manager's input
// routing asks about the stage and the cursor (Tqel_CursorInputHost), and
// it gives the cursor its host.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/activity_tables.h"
#include "app/resume_activity.h"
#include "app/reward_state.h"
#include "gui/cursor/qel_cursor_input_host.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

namespace plat {
class Surface;
}
class Tqel_Commute;
class TMessageDispatcher;
class TNetMsgReader;
class Tqel_LoginForm;
class Tqel_DarkCodeForm;

// Stage numbers.
enum : uint8_t {
  kStageNews = 0,
  kStageLogin = 1,
  kStageRoleCreation = 2,
  kStageGame = 3,
  kStageExit = 4,
};

class Tqel_StageCtrl : public Tqel_CursorInputHost, public TStageValueService {
 public:
  // Binds the input slots to the window manager (when it exists), creates
  // the server link, zero-fills the saved block and enters the first stage.
  Tqel_StageCtrl();
  // Leaves whatever the current stage built, frees the link and the
  // background surface.
  ~Tqel_StageCtrl() override;
  Tqel_StageCtrl(const Tqel_StageCtrl&) = delete;
  Tqel_StageCtrl& operator=(const Tqel_StageCtrl&) = delete;

  // --- stages
  void EnterStage();
  void LeaveStage();
  void Tick();
  // Draws the stage onto the back surface (before the windows are painted).
  void Draw(plat::Surface& back);
  // Rebuilds the stage picture after the display surfaces were recreated.
  void LoadBackdrop();
  // Makes the item picture cache of the game stage, sized by the display's
  // video memory; the display's surface set-up calls it again in this stage.
  void CreateItemPictureCache();
  void ShowPlayReminders();
  bool DrawingAllowed() const { return FTickRunning; }

  // --- messages
  void DispatchMessage(int code, const std::string& body);
  TMessageDispatcher& Dispatcher() { return *FDispatcher; }

  // --- connection (the least the stages need; the login road completes it)
  // Keeps the account and password for the login request and opens the
  // link to the launcher's server.
  void ConnectServer(const std::string& account, const std::string& password);

  // Later login attempts on the open link.
  void SendLoginAgain(const std::string& account, const std::string& password);
  void OnConnected();
  void OnDisconnected();
  // Kinds follow the socket's events: 1 send, 2 receive, 4 disconnect.
  void OnSocketError(int32_t& errorCode, int32_t errorKind);
  // The common end after a message (or at once when a re-login is kept).
  void QuitGame();
  // Immediate end without a message.
  void ExitGame();
  // Overwrites the account, password and new password held in memory.
  void ScrubCredentials();
  void SetNewPassword(const std::string& text) { FNewPassword = text; }
  void SetNewSecondPassword(const std::string& text) { FNewSecondPassword = text; }
  // Records what the player is busy with for the automatic re-login
  // (resume_activity.cpp); true when an activity was recorded.
  bool SaveResumeActivity();
  TResumeActivity ResumeActivity;
  // Binds the record's saved item shortcuts again, each to the first idle
  // bag entry of the same item, value and grade; stops when no slot is free.
  void RestoreShortcuts();
  // Puts up to maxCount idle bag entries of an item into the free shortcut
  // slots, then shows the shortcut page that was current before.
  void PutItemIntoShortcuts(uint16_t item, int32_t maxCount);
  // Writes the record's work fields back into the own role.
  void RestoreWorkFields();
  // The own role's automatic work kept in the record and its clearing
  // (resume_activity.cpp).
  void KeepRoleWork(uint8_t mode, uint16_t x, uint16_t y, uint8_t spotKind, uint32_t value,
                    uint8_t autoMode, uint16_t tool) override;
  void KeepResumeTool(uint16_t tool) override;
  void ClearResumeActivity() override;
  void AskRankDialog(std::function<void(bool ok, const std::string& text)> answer) override;
  // Whether the main window is being destroyed (installed by the main window).
  std::function<bool()> MainWindowDestroying;
  // Switches the keep-alive on after an accepted login (main window).
  std::function<void()> OnLoginAccepted;

  // --- account messages (account_messages.h): the road's private steps
  // below are theirs too.
  friend void HandleLoginReply(Tqel_StageCtrl&, int, TNetMsgReader&);
  friend void HandleMessage5(Tqel_StageCtrl&, int, TNetMsgReader&);
  friend void HandleMessage22(Tqel_StageCtrl&, int, TNetMsgReader&);
  friend void HandleMessage54(Tqel_StageCtrl&, int, TNetMsgReader&);
  friend void HandleMessage148(Tqel_StageCtrl&, int, TNetMsgReader&);
  void SendRoleName(const std::string& name);
  void SelectRole(uint8_t slot, const std::string& creationBody);
  void SendReferrer(bool ok, const std::string& text);

  // --- stage requests, movement throttle and name characters
  // (stage_requests.cpp)
  // Chat on a channel or to one player; the chat editor's item links go
  // with the text. The text is not checked (the chat input filters it).
  void SendWorldChat(const std::string& text);     // channel 1
  void SendImmortalChat(const std::string& text);  // channel 2
  void SendSectChat(const std::string& text);      // channel 4
  void SendOrgChat(const std::string& text);       // channel 5
  void SendTeamChat(const std::string& text);      // channel 6
  void SendFlowerChat(const std::string& text);    // channel 11
  void SendLanternChat(const std::string& text);   // channel 13
  void SendWhisper(uint32_t playerId, const std::string& text);
  void SendGuestChat(const std::string& text);
  // Request 4 to the players in view: ids holds at least count entries.
  void SendNearbyChat(uint8_t count, const uint32_t* ids, const std::string& text);
  // Request 4 to the passengers of the ridden coach (their block, then the text).
  void SendCartChat(const std::string& payload);
  // Request 109, the battle help call to the men in view.
  void SendHelpCall(uint8_t count, const uint32_t* ids);
  void SendNicknameChange(const std::string& text);
  void SendLogoutRequest();
  // The walk logic's next target of the own man (map pixels). At most one
  // walk request leaves every 600 ms; in between the latest target is held.
  // A position outside 0..65535 raises ERangeError and nothing is sent or
  // held.
  void RequestMove(int32_t x, int32_t y) override;
  // Sends the held target once its 600 ms slot has come (game-stage tick).
  void FlushPendingMove();
  // Drops the held target (scene entry, the stand-position request).
  void ClearPendingMove();
  // Coordinates outside 0..65535 raise ERangeError; nothing is sent.
  void SendStandPosition(int32_t x, int32_t y, uint8_t direction) override;
  bool DropLocked() const override { return FDropLock; }
  bool InMatch() const override { return FInMatch != 0; }
  void SendSdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t direction);
  // Characters that may not stand in a name, replaced by escape symbols
  // (Big5 text); a lone lead byte at the end gives the empty text.
  std::string MaskNameChars(const std::string& text) const;
  // Whether every character of a Big5 text may stand in a name.
  bool IsNameTextAllowed(const std::string& text) const;
  // Whether a name the player typed (a ship's, a child's, a sect's) may be
  // sent: not empty, no single byte up to 32, not "系统", the name
  // characters and no forbidden word; a text typed under the traditional
  // script is taken back to GB first.
  // Asked by the name entries of the sect founding (191 sub-code 39), the
  // child's naming (191 sub-code 85), the child and shipyard menus and the
  // mercenary's name.
  bool IsAcceptableName(const std::string& typed) const;

  // Movement throttle.
  uint8_t FMovePending = 0;
  int32_t FMoveHeldX = -1;  // -1: nothing held
  int32_t FMoveHeldY = 0;
  uint16_t FMoveFlushX = 0;
  uint16_t FMoveFlushY = 0;
  uint32_t FLastWalkTime = 0;

  // --- role creation stage (role_stage.cpp)
  // The role creation form with its month and day pop-ups, registered with
  // the window manager; the login picture stays behind them.
  void BuildRoleStage();
  // Frees the three windows and the background picture.
  void FreeRoleStage();
  // Whether a text holds a forbidden word; servers of groups 3 and 4 do not
  // filter.
  bool HasForbiddenWord(const std::string& text) const override;
  // Maps 1050, 1051, 1052 and 1069 while the own role's special-battle
  // flag is on; map 0 is the current map (stage_control_bar.cpp).
  bool IsSpecialBattleMap(uint16_t map = 0) const;
  void ShowMessageDialog(const std::string& text) override;
  // The game-server number of the own role's data, which picks the group.
  int32_t FServerNumber = 0;

  // --- game-stage values the message handlers keep (game_messages/)
  int32_t OnlineTime() const override { return FOnlineTime; }
  // Accumulated online time, in units of 75 seconds (48 an hour); the
  // second word of the game clock's message (51).
  int32_t FOnlineTime = 0;
  // The lotto's event draw (housing sub-code 78): the claim window names
  // its special prize items for this draw.
  uint16_t FLottoEventDrawNo = 0;
  // The server's two low-cost switches of the special arts (competition
  // sub-code 47).
  uint8_t FLowCostFlag1 = 0;
  uint8_t FLowCostFlag2 = 0;
  bool LowCostOn() const override { return FLowCostFlag1 != 0 || FLowCostFlag2 != 0; }
  // The own character's effect items (stage_effect_items.cpp): set while
  // he wears the slowing item 27173, whose battles halve his light-foot
  // reach; some worn items change the battle's commands.
  uint8_t FEffectItemFlag = 0;
  void OnEffectItem(uint16_t code, uint16_t value, uint8_t level, uint8_t removed,
                    bool own) override;
  bool EffectItemSlowed() const override { return FEffectItemFlag != 0; }
  // change 0: the item was put into its slot; 1: taken out.
  void NotifyEffectSlotChange(uint16_t code, uint8_t change);
  // The claim flags and reward counters the server mirrors (competition
  // sub-code 151; reward_state.h).
  TRewardState FRewards;
  // The weapon-attribute records: 4 of the own weapons, 40 of the
  // attribute items.
  std::array<TWeaponAttributeRecord, 4> FWeaponAttributes{};
  std::array<TWeaponAttributeRecord, 40> FItemAttributes{};
  // Set while the own character takes part in a match (PK, dropping items
  // and some commands are refused).
  uint8_t FInMatch = 0;
  // The cabinet or bookshelf in use: its 1-based entry in the floor's
  // layout, set when the server opens it (187/5) and sent with every
  // storage request.
  int32_t FStorageFurniture = 0;
  // The figure the last guess of the guessing game named (message 184,
  // sub-code 150): the own character wears it when the guess's time runs
  // out.
  int32_t FGuessFigure = 0;
  // The leader whose organisation-merge question was asked last (message
  // 173 sub-code 11); the answer names him.
  int32_t FMergeAskerId = 0;
  // Set when a battle starts (or the scene changes) while the auction house
  // is open: row updates are ignored until the next auction result clears
  // it.
  uint8_t FAuctionSuspended = 0;
  // Role ids that get no sect title over them: the stage controller's id
  // list, which the competition message 169/208 appends to (200 at most).
  std::array<int32_t, 200> FExemptIds{};
  int32_t FExemptCount = 0;
  bool IsInStageIdList(int32_t roleId) const override;
  // True for the four test characters while the own role's data carries the
  // game-master byte (the debug displays); role id 0 is the own character.
  // No window of the client asks it yet.
  bool IsTestCharacter(int32_t roleId) const;
  // What the activity message's families keep (activity_tables.h).
  TActivityTables FActivity;
  uint8_t CombatExpOverflow() const override { return FActivity.CombatExpOverflow; }
  // One idle entry of each sect item leaves the bags (leaving the sect).
  void RemoveSectItemSet();
  // The own character's ride on the boat he sails ends: he is no longer
  // aboard it (the sea's docking and sinking of his boat).
  void LeaveVehicle();
  // The answers of the yes/no questions the social and safe-box messages
  // ask (stage_routines.cpp), in the dialogs' answer shape.
  // The rent reminder (185 sub-code 39, tag = the rent) asks the third.
  // The love request (190 sub-code 11, tag = the inviter) and the child
  // question (190 sub-code 13) of the couples' messages ask the first two.
  void OnIntimacyAnswer(bool yes, int32_t tag);
  void OnChildAnswer(bool yes, int32_t tag);
  // Yes renews when the rent is negative or the role's money covers it;
  // otherwise the player learns the money is short. No sends nothing.
  void OnSafeBoxRentAnswer(bool yes, int32_t rent);
  // The martial-art study window, the NPC shop window or the recipe window
  // exists.
  bool IsBusyWithWindow() const;
  // The overnight rest: resting, and the progress bar the scene shows for
  // 15 s from the rest's start.
  uint8_t FResting = 0;
  uint8_t FRestProgress = 0;
  // The windows of the role creation stage; null outside it.
  class Tqel_NewRoleForm* FRoleForm = nullptr;
  class Tqel_MonthPop* FMonthPop = nullptr;
  class Tqel_DatePop* FDatePop = nullptr;

  // --- real-name step (real_name_form.cpp)

  // --- Tqel_InputHost
  int Stage() const override { return FStage; }
  bool InputLocked() const override { return FInputLock; }
  void LeaveNewsStage() override;
  // The scene and the game stage's windows (stage_scene_host.cpp).
  int SceneKind() const override;
  int SceneNumber() const override;
  TPoint MapOrigin() const override;
  bool SceneWorkStarted() const override;
  // The own role's life-skill work report (Tqel_Role::SendWorkStep).
  void SendWorkAction(int action) override;
  // The event pack's input lock while the server decides an event.
  bool ObjectClicksBlocked() const override;
  void AddNotice(const std::string& text) override;
  void DrawNoticeOverlay() override;
  // A map click while the crafting action runs: automatic composing stops.
  void ClearRecipeAutoCompose() override;
  // The furnace's servant counts as the engaged porter; a click while the
  // furnace is open ends its refining.
  bool PorterEngaged() const override;
  void ClearComposeStates() override;
  // The resource work of the advanced life skills: a map press elsewhere
  // ends it.
  bool ResourceWorkRunning() const override;
  void StopResourceWork() override;
  // A press while working with a tool (stage_scene_host.cpp): the work the
  // map runs, the tool the role holds, and the end of the work when the
  // tool does not serve it.
  int MapWorkKind() const override;
  uint16_t HeldToolItem() const override;
  void EndMapWork() override;
  // A press while the training cursor runs: the training window stops.
  void SetTrainingStop() override;
  // Arrow keys scroll the map view while free view is on (stage_map_view).
  void ArrowScroll(int direction) override;
  void StopArrowScroll() override;
  void CtrlPressed() override;
  void CtrlReleased() override;
  // Ground clicks walk the own man (stage_walk.cpp).
  void WalkTo(int32_t x, int32_t y) override;
  void ElementSceneWalk(int32_t x, int32_t y) override;
  void LayoutWalk(int32_t x, int32_t y) override;
  bool HomeHandlePress(TShiftState shift, int32_t x, int32_t y) override;
  // The race map takes clicks while the own role has joined the race.
  bool RacePlaceFlag() const override;
  bool OnBoat() const override;
  bool HasBoatManager() const override;
  void BoatSailTo(int32_t x, int32_t y) override;
  void StopOwnWalking() override;
  // The lightness jump (stage_hot_keys.cpp): Alt+J arms it where it may
  // be used, and the next ground click tries the leap.
  bool JumpKeyApplies() const;
  bool JumpArmed() const override;
  void JumpTo(int32_t x, int32_t y) override;
  // A battle is running (the battle controller's answer).
  bool InBattle() const;
  // What the global hot keys do on the game stage (stage_hot_keys.cpp).
  void HotKey(THotKeyAction action, int n, int32_t x, int32_t y) override;
  bool SceneCtrlExists() const override;
  bool GmFlag() const override;
  // The assistant panel's battle hotkeys see every key first.
  bool AssistantBattleKey(uint16_t key, TShiftState shift) override;
  uint32_t OwnRoleId() const override;
  int32_t CommandButtonCommand(int n) const override;
  void AskText(const std::string& prompt, std::function<void(const std::string&)> answer) override;
  void ControlBarPageKey(uint16_t key) override;
  void AddNoticeOfKind(const std::string& text, int kind) override;
  void ClearWorldMapMarkers() override;
  // The name with certain double-byte characters converted; the character
  // table is added with the name rules.
  std::string FixNameChars(const std::string& name) const { return name; }

  // Input slots: the main window calls each one only when it is bound.
  struct TInputSlots {
    std::function<void(uint16_t&, TShiftState)> KeyDown, KeyUp;
    std::function<void(int, TShiftState, int32_t, int32_t)> MouseDown, MouseUp;
    std::function<void(TShiftState, int32_t, int32_t)> MouseMove;
    std::function<void()> DblClick;
    std::function<void(char)> KeyPress;
  };
  TInputSlots FInput;

  // What closes the main window (stage 4 and the quit paths); the main
  // window installs it.
  std::function<void()> OnCloseMainWindow;

  uint8_t FStage = kStageNews;
  uint8_t FNextStage = kStageNews;
  bool FTickRunning = false;

  std::string FAccount;
  std::string FPassword;  // held only until the login request is built
  std::string FServerAddress;
  int32_t FServerPort = 0;
  int32_t FOwnRoleId = 0;
  bool FLoginWait = false;
  uint32_t FConnectStart = 0;
  bool FRoleChosen = false;

  std::string FNewPassword;
  std::string FNewSecondPassword;
  std::string FSavedPassword;
  std::string
      FSavedServerAddress;  // up to 15 characters  // scrambled; written by the special settings
  bool FDisconnectExpected = false;
  // The link to the server broke without the player's quit: the program
  // then ends with a non-zero status.
  bool FLinkLost = false;
  bool FLogout = false;
  bool FRelogin = false;
  bool FAltF4 = false;
  bool FInputLock = false;
  // Set by the server while items may not be dropped (command 8004 and the
  // bonus window's discard are refused).
  bool FDropLock = false;
  int32_t FSocketErrors = 0;
  bool FFirstLoginA = false;
  bool FFirstLoginB = false;
  uint8_t FRoleSlot = 1;
  uint8_t FRoleCount = 0;
  std::array<std::string, 2> FRoleNames;
  std::array<uint8_t, 7> FNewRoleBase{};
  // The value of the last message 137 sub-code 1, given back by request 26
  // when sub-code 2 asks for it.
  int32_t FEchoValue = 0;
  std::array<uint8_t, 7> FRoleDataBytes{};
  std::string FSecondAccount;
  int32_t FReferrerValue = 0;
  // Server kinds 1..4 at indexes 0..3.
  std::array<bool, 4> FServerKind{};
  // The windows of the login stage; null outside it.
  Tqel_LoginForm* FLoginForm = nullptr;
  Tqel_DarkCodeForm* FDarkCodeForm = nullptr;

  // The saved login and activity block, zero-filled at creation.
  static constexpr size_t kSavedBlockSize = 4138;
  std::array<uint8_t, kSavedBlockSize> FSavedBlock{};

  // Kept from the server's notices (server_notices.cpp): the server's time
  // text and the saving flag.
  std::string FServerTimeText;
  uint8_t FServerSaving = 0;
  // Set when a team message arrives while a scene change waits for the
  // server; the scene-ready step rebuilds the map teams then.
  bool FTeamRebuildPending = false;
  // Set once the own character has entered a map of this game stage.
  bool FSceneEntered = false;

  uint32_t FGameStartTime = 0;
  uint32_t FAddressReportDue = 0;
  bool FAddressReportSent = false;
  int32_t FReminderCount = 0;

  // The news, login or role-creation picture; null when none is held.
  std::unique_ptr<plat::Surface> FBackSurface;

  // Up to 16 bytes; non-empty = special switch 21 on. The remembered-login
  // file is only opened and emptied, and no form or message hands over a
  // login to keep, so it stays empty.
  std::string FRememberedLogin;
  bool FAutoConnect = false;

  // The Q-pet item store: 4 pages of 25 entries of 15 bytes; an entry is used
  // when its first word (an item code) is not 0.
  std::array<std::array<std::array<uint8_t, 15>, 25>, 4> PetStore{};
  // The same items as the errand window lists them: 3 columns of 34 cells.
  std::array<std::array<std::array<uint8_t, 15>, 34>, 3> PetItems{};
  // The weight of the items the pet carries.
  int32_t PetLoad = 0;
  // Entries (u16 item, u16 value, u8 state) of the pet bank's put and
  // take-back requests, and of the errand sent, until the server answers.
  std::string PetPendingPut, PetPendingTake, PetPendingErrand;
  // Values the enter-world message hands over; their meaning belongs to the
  // stage's own features.
  uint32_t FBirthdayHead = 0;
  int32_t FEnterValue = 0;
  uint16_t FEnterSwitch = 0;
  uint8_t FEnterByte = 0;
  uint8_t FInvitePending = 0;
  // The element codes of the village or town scene the housing family's lot
  // list last built (one a scene element), and that scene's map; the scene
  // applies them again whenever it loads that map.
  std::vector<int32_t> FPlotElements;
  uint16_t FPlotElementsMap = 0;
  // The map object list loaded for the house floor in view (a house
  // template map); a furniture list of a house kind outside 1..20 keeps it.
  uint16_t FHouseObjMap = 0;

  // --- TStageValueService
  bool PetStoreHasItems() const override {
    for (const auto& page : PetStore)
      for (const auto& entry : page)
        if ((entry[0] | (entry[1] << 8)) != 0) return true;
    return false;
  }
  void SetBirthdayHead(uint32_t value) override { FBirthdayHead = value; }
  void SetOnlineTime(int32_t units) override { FOnlineTime = units; }
  void SetInvitePending(uint8_t value) override { FInvitePending = value; }
  std::string CurrentServerKey() const override { return FServerAddress; }
  void SetEnterValues(int32_t value, uint16_t stageSwitch, uint8_t byte) override {
    FEnterValue = value;
    FEnterSwitch = stageSwitch;
    FEnterByte = byte;
  }

 private:
  void BuildNewsStage();
  void BuildLoginStage();
  void BuildGameStage();
  void FreeBackSurface();
  void BuildLoginForms();
  void FreeLoginForms();
  // Ends the game at once when the automatic re-login applies; false when it
  // does not (the caller then shows its message).
  bool TryRelogin();
  void EndWithMessage(const std::string& text);
  // EndWithMessage for a link that broke: marks it lost first.
  void EndLostLink(const std::string& text);
  void ReadNewRoleRest(TNetMsgReader& r);
  void ReadRoleRest(TNetMsgReader& r);
  void SetServerKind(uint8_t kind);
  void ForgetPasswords();
  void AskReferrer();
  void ShowDarkCodeForm();
  // The identity form of the real-name step.
  void ShowRealNameForm();
  void ResetRealNameForm();
  void CloseRealNameForm();
  void TearDown(uint8_t stage);

  std::unique_ptr<Tqel_Commute> FCommute;
  std::unique_ptr<TMessageDispatcher> FDispatcher;
  std::unique_ptr<class Tqel_StageCursorHost> FCursorHost;
  ServiceSlot<TStageValueService> FServiceSlot{qel_StageValueService, this};
};

// The stage controller, nil before the main window creates it.
extern Tqel_StageCtrl* qel_StageCtrl;

// The reminder line for a new reminder count (1..6 and above), GBK.
std::string PlayReminderText(int32_t count);
