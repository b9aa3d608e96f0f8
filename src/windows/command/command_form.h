#pragma once
// The command panel: every player command as a picture button on six tab
// pages (chat, actions, martial arts, emotes, organisation, system). A click
// turns the button's place into a command number and, six frames later,
// runs it through the panel's executor (command_exec.cpp), the one entry
// every command takes, whether it came from the panel, a command slot of
// the control bar, an item or a dialog. The targets, prompts and answers
// that finish a command are methods of the panel too (command_picks.cpp,
// target_actions.cpp), so the cursor and the dialogs can call them back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_button.h"
#include "foundation/tables/tip_file.h"
#include "gui/widgets/qel_form.h"
#include "scene/battle_request.h"
#include "windows/command/command_panel.h"

class Tqel_CommandForm;
class Tqel_CloseButton;
class Tqel_Man;
class Tqel_NPC;
class Tqel_ScrollBar;
class Tqel_TabButton;
class Tqel_MapObject;

constexpr int32_t kCommandPages = 6;
constexpr int32_t kCommandColumns = 8;
constexpr int32_t kCommandRows = 4;

// A button of the panel's 8 x 4 grid. It shows the picture of the slot it
// stands on (the page and its top row decide which), is skipped where the
// slot has none, and can be carried with the right button.
class Tqel_CommandButton : public Tqel_Button {
 public:
  Tqel_CommandButton(Tqel_CommandForm* panel, int32_t column, int32_t row);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseUp(TShiftState shift, int32_t x, int32_t y) override;

  // The slot of the panel's current page under this button.
  int32_t Slot() const;

  bool FDragging = false;
  std::function<void(int32_t column, int32_t row)> FOnCommandClick;
  TNotifyEvent FOnDragStart;
  std::function<void(Tqel_CommandButton*, Tqel_HoverTarget*)> FOnDrop;
  int32_t FColumn = 0;
  int32_t FRow = 0;

 private:
  void DrawSlot();
  Tqel_CommandForm* FPanel;
  int32_t FPressFrames = 0;
};

// Hooks for the windows and states of later subsystems the executor and the
// callbacks ask about. An unset hook answers "no" and does nothing, so a
// command waiting on a window that is not built refuses nothing for it.
// The feature areas install their answers (the quiz, the famous-sect war,
// the auction, the invitation, the windows the chat and system commands
// open).
// An art the own master teaches: its id and name (GBK).
struct TTeachableArt {
  uint16_t Id = 0;
  std::string Name;
};

struct TCommandWindows {
  std::function<bool()> QuizChallengeOpen;
  std::function<bool()> FamousWarOpen;
  // Tqel_SceneCtrl.RefuseActionHere(kind): true when it refused (with its
  // own notice).
  std::function<bool(int kind)> RefuseActionHere;
  // The sailing panel or the ship-stock window took the chat channel (the
  // sea installs these while it is registered).
  std::function<bool(int channel)> SelectShipChannel;
  // The sailing panel's channel while the panel is shown, -1 while it is
  // not; and the panel set to a channel (the next channel, the staff
  // channel 8).
  std::function<int32_t()> SailingPanelChannel;
  std::function<void(int32_t channel)> SetSailingPanelChannel;
  // Command 2038: the own boat asks to leave the sea-headquarters fort it
  // is in (the sea sends nothing while no boat manager exists or the boat
  // is not in a fort).
  std::function<void()> LeaveSeaFort;
  // A byte of the per-character settings record.
  std::function<uint8_t(int byte)> OptionByte;
  // The teaching settings' teachable arts (at most 31) and their flag that
  // teaching has been set up.
  std::function<std::vector<TTeachableArt>()> TeachableArts;
  std::function<bool()> TeachingSetUp;
  // Command 8036: the assistant panel shows or hides.
  std::function<void()> ToggleAssistant;
  // The windows of the chat page: the listen list in mode 1 (ignored
  // players, 1007) or 2 (friends, 1008), the channel hot keys (1011).
  std::function<void(int mode)> OpenListenList;
  std::function<void()> OpenChannelHotKeys;
  // The list-choice dialog filled as for a server list message: online
  // friends (255, 101; 1009), death notices (255, 100; 8016).
  std::function<void(uint8_t code, uint8_t sub)> FillChoiceListByMessage;
  // The windows of the system page: the auction controller (8002, created
  // when none exists), the wedding invitation (8014), the mail composer
  // addressed to the service centre (8019), the music chooser (8020), the
  // quiz scores (8021; not while it is open), the item exchange (8029), the
  // daily login (8030) and the backpack storage (8035). The own ship at
  // sea refuses the auction.
  std::function<bool()> ShipAtSea;
  std::function<void()> OpenAuction;
  std::function<void()> OpenInvitation;
  std::function<void()> OpenServiceMail;
  std::function<void()> OpenMusicChooser;
  std::function<bool()> QuizScoresOpen;
  std::function<void()> OpenQuizScores;
  std::function<void()> OpenItemExchange;
  std::function<void()> OpenDailyLogin;
  std::function<void()> OpenBackpackStorage;
  // Command 8031: the card album (the events area installs it).
  std::function<void()> OpenCardAlbum;
  // Command 8018: the lottery word cards (the table-games area installs it).
  std::function<void()> OpenWordCards;
  // The map item NPCs' manager answers these (the life-skill area installs
  // them): a spot covered by an item NPC, an item NPC of a type the own
  // character owns.
  std::function<bool(int32_t x, int32_t y)> ItemNpcSpotTaken;
  std::function<bool(int type)> OwnsItemNpc;
  // The shark-race lobby or its table window is shown (the economy area
  // installs it): the control bar, the system buttons and the spar
  // invitation do nothing then.
  std::function<bool()> SharkLobbyShown;
  // Commands 2028..2032: the life-skill practice chooser for a crafting
  // skill the own character has (the life-skill area installs it).
  std::function<void(uint8_t skill)> OpenPracticeChooser;
  // The self-created art window (the growth area installs them): opened in
  // its first kind when the server lets a new set begin, closed when the
  // player declines the self-challenge.
  std::function<void()> OpenArtCreation;
  std::function<void()> CloseArtCreation;
  // Command 2017: the Q-pet status window (the pets area installs it).
  std::function<void()> OpenPetWindow;
  // The pet keeper's buy choice: the pet shop (the pets area installs it).
  std::function<void()> OpenPetStore;
};
TCommandWindows& CommandWindows();
inline bool SharkLobbyShown() {
  const auto& shown = CommandWindows().SharkLobbyShown;
  return shown && shown();
}

class Tqel_CommandForm : public Tqel_Form {
 public:
  Tqel_CommandForm();
  ~Tqel_CommandForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // --- events of the children
  void CommandButtonClick(int32_t column, int32_t row);
  void CommandButtonDropped(Tqel_CommandButton* button, Tqel_HoverTarget* target);
  void TabPressed();
  void ScrollChanged();
  // Shows the panel on top of the other windows (the system button's job).
  void Open();

  int32_t Page() const { return Tag; }
  int32_t TopRow(int32_t page) const;

  // --- the three slot lookups (page 1..6, slot from 0)
  static int32_t CommandIdOfSlot(int32_t page, int32_t slot);
  int32_t PictureOfSlot(int32_t page, int32_t slot) const;
  static std::string HintOfSlot(int32_t page, int32_t slot);
  // The picture name of a slot, empty outside the page's bounds.
  static std::string PictureNameOfSlot(int32_t page, int32_t slot);

  // --- the executor (command_exec.cpp)
  // A number of the panel or a control-bar slot (renumbered first).
  void ExecuteCommand(int32_t number);
  // A command number that is already the command's own (item use).
  void ExecuteNumberedCommand(int32_t command);
  // Command 1010: the next chat channel with its cycle switch on.
  void NextChannel();

  // --- target picks and answers of commands (command_picks.cpp)
  void PickEvaluateTarget();
  void PickRecruitTarget();
  void PickExpelTarget();
  void PickIntimidateTarget();
  void PickBegTarget();
  void PickAlmsTarget();
  void PickTradePartner();
  // The player to trade the own Q-pet with (request 151 sub 21).
  void PetTradeTargetPicked();
  void TeamNameEntered(bool ok, const std::string& text);
  void NicknameEntered(bool ok, const std::string& text);
  void CorpsePickerEntered(bool ok, const std::string& text);
  // Command 8010: the online player named is recommended as the best
  // newcomer mentor (request 117).
  void MentorNameEntered(bool ok, const std::string& text);
  void WarTargetEntered(bool ok, const std::string& text);
  void HelpTargetEntered(bool ok, const std::string& text);
  void PeaceTargetEntered(bool ok, const std::string& text);
  void AllianceTargetEntered(bool ok, const std::string& text);
  void BreakAllianceTargetEntered(bool ok, const std::string& text);
  void OrgMassMailConfirmed(bool ok, int32_t tag);
  void DismissalConfirmed(bool ok, int32_t tag);
  void CancelRapportConfirmed(bool ok, int32_t tag);
  void AnswerChallenge(bool ok, int32_t id);
  void AnswerOrgRequest(bool ok, int32_t kind);
  void AnswerDivorce(bool ok, int32_t id);
  void SectWarnTargetEntered(bool ok, const std::string& text);
  void SectUnwarnTargetEntered(bool ok, const std::string& text);
  // A title for a disciple (161, 13) and the succession (161, 6): the
  // member named must be online and of the own sect.
  void SectTitleTargetEntered(bool ok, const std::string& text);
  void SectTitleEntered(bool ok, const std::string& text);
  void SectHandOverTargetEntered(bool ok, const std::string& text);
  void SectHandOverConfirmed(bool ok, int32_t tag);
  // The answer to a joint training of the jade maiden art (148, 2).
  void AnswerJointTraining(bool ok, int32_t inviterId);
  void CastrationConfirmed(bool ok, int32_t tag);

  // --- answers to NPC services, items and the server (command_answers.cpp)
  // The divorce an NPC offers: to the spouse online (138, 11), or paid and
  // alone (138, 18).
  void DivorceConfirmed(bool ok, int32_t tag);
  void DivorceConfirmedAlone(bool ok, int32_t tag);
  void BuyExplosiveBoatConfirmed(bool ok, int32_t tag);
  // The matchmaker's pick of an online player (138, 14).
  void PickPlayerCode138Sub14();
  // The summon item's pick of the player to give it to (155, 51).
  void PickSummonAskTarget();
  void EndAskPick();
  // The pairing with the spouse once the server accepted it (163, 9).
  void PickAffectionPartner();
  void EndAffectionPick();
  // The first requirement of a self-created art set (1..3) the own role
  // falls short of: 1 combat experience, 2 basic inner force, 3 fame,
  // 4 jianghu experience, 5 comprehension, 6 learning points; 0 when all
  // are met.
  static int32_t CheckCustomArtSet(int32_t set);
  // "Would you die for the one you love?": yes on map 4345 runs the map's
  // event 17; nothing is sent.
  void SacrificeConfirmed(bool ok, int32_t tag);
  // The sect founder's 60-second wait for the apprentices' votes ran out
  // (or was cancelled): the server is told (161, 33) and the wait hides.
  void ApprenticeWaitEnded(bool ok, int32_t tag);

  // --- cursor-target actions (target_actions.cpp)
  void PickArrestTarget();
  // The fights of the action page (command_fights.cpp): 2000 attack, 2002
  // help call, 2003 call to fight, 2005 and 2006 join, 2007 watch.
  void RunFightCommand(int32_t command);
  void PickAttackTarget();
  void AttackConfirmed(bool ok, int32_t roleId);
  void AttackNpcConfirmed(bool ok, int32_t npcNo);
  void PickChallengeTarget();
  // The close-range spar's pick (spar_lists.cpp): the player clicked.
  void PickSparTarget();
  // By the cursor kind the pick was armed with.
  void DispatchBattlePick();
  // Join (5), watch (6) or join several sides (8) the battle of the man
  // under the mouse.
  void PickJoinTarget();
  void PickWatchTarget();
  void PickMultiJoinTarget();
  void PickArtTarget();
  // The rest of the action page, the martial-art page and the emotes
  // (command_actions.cpp).
  void RunActionCommand(int32_t command);
  void RunArtCommand(int32_t command);
  void RunEmoteCommand(int32_t command);
  void RunOrgCommand(int32_t command);
  void PickRapportPartner();
  void PlayEmoteAtTarget();
  // The man picked after the marriage warning is asked (138, 6).
  void PickMarriagePartner();
  void PickLaunchPoint();
  void PlaceCampfire();
  void PickRoastTarget() {}
  void PlantPumpkin();
  void PlantTree();
  void BuildSnowman();
  void BuildSandCastle();
  void FireworksTextEntered(bool ok, const std::string& text);
  // A fireworks item (37006..37015) goes off: a show at the clicked point,
  // the own text show (37012, the panel's fireworks text) or a festival
  // barrage (37013..37015); the men around are told.
  void LaunchFireworks(uint16_t code, uint16_t value, uint8_t grade);
  void WishTextEntered(bool ok, const std::string& text);
  // The doll cart's question answered: OK sends the pending doll item.
  void DollCartConfirmed(bool ok);
  void HuntNameEntered(bool ok, const std::string& text);
  void LookUpItemEntered(bool ok, const std::string& text);
  void RecordArtsConfirmed(bool ok, int32_t tag);
  // The server accepted the arrest: the battle against the man picked.
  void StartArrestBattle();
  // The prison list in break-out mode: the battle against the guard under
  // the mouse.
  void StartPrisonBreakBattle();
  // The self-challenge before a self-created art (tag: the weapon type
  // 0..4 or 11): OK fights oneself on the challenge map, Cancel gives up.
  void SelfChallengeAnswered(bool ok, int32_t weaponType);
  void RememberLookUpItem();

  // --- children
  std::array<Tqel_TabButton*, kCommandPages> FTabs{};
  std::array<Tqel_CommandButton*, kCommandColumns * kCommandRows> FButtons{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;

  // --- state
  uint32_t FHelpCallTime = 0;
  uint32_t FOrgQueryTime = 0;
  int32_t FCountdown = 0;
  int32_t FPendingCommand = 0;
  uint8_t FEmoteNumber = 0;
  int32_t FTargetId = 0;
  uint8_t FWarRequestFlag = 0;
  uint8_t FServiceMailFlag = 0;
  // The inventory opens only while this is 1: an escort consignment holds
  // it at 0 from its start until it ends.
  uint8_t FItemWindowFlag = 1;
  // The house tax list was asked for with the tax item (63063): the tax is
  // then paid with it. Closing the housing choice dialog clears it.
  uint8_t FTaxItemFlag = 0;
  // The hall game kind chosen in the game-kind dialog, until the hall opens
  // with the first table list (0 none); the coin and stake dialogs clear it.
  uint8_t FPendingHallKind = 0;
  // Which invitation the waiting dialog withdraws on Cancel: 0 a single
  // spar, 1 a party spar, 2 a challenge.
  uint8_t FInviteTag = 0;
  // The battle mode the server gives the panel (0 peace, 1 service, 2
  // all): every battle's peace button shows it and sends the next one.
  uint8_t FBattleMode = 0;
  // The tips, read from their file at the first use of the tips list.
  std::vector<TipRecord> FTips;
  bool FTipsLoaded = false;
  // The number of tips, reading the file the first time.
  int32_t LoadTips();
  std::string FRequestingOrg;
  std::array<int32_t, kCommandPages> FTopRow{};
  std::array<int32_t, kCommandPages> FMaxTopRow{};
  int32_t FArrestTargetIndex = -1;
  int32_t FArrestTargetId = 0;
  std::string FActionText;
  std::string FLookUpItemName;
  std::string FFireworksText;
  uint8_t FSelfMadeArtParam = 0;
  // The self-created art set (1..3) whose creation the server let begin.
  uint8_t FArtSetNumber = 0;
  // 1 while the wedding calendar last showed the own name booked: the
  // booking reply then takes no deposit and opens no gift window.
  uint8_t FWeddingBooked = 0;
  // What the panel last asked the server for: the sect name prompt it
  // waits for (1 warn, 2 cancel a warning, 3 a disciple's title, 4 the
  // successor), the sect lists (111 members, 112 trainees), or the player
  // who asked for a joint training; 0 for none.
  int32_t FPendingSectCommand = 0;
  int32_t FIntimidateNpc = 0;
  int32_t FIntimidateIndex = 0;
  // The item whose question, list or target cursor item use opened, for
  // the callbacks that answer it.
  TPendingItem FPending;
  // The item last used from the bags: the server's answers to an item's
  // use (the grill's food, the planting refusals, a pill's end) name it.
  // Using the treasure map (58100) puts its bag-3 index here instead.
  uint16_t FUsedItemCode = 0;
  uint16_t FUsedItemValue = 0;
  uint8_t FUsedItemGrade = 0;
  // 1 during the festival worship event: the treasure prompt then asks
  // whether to worship at the spot rather than dig. The protocol names no
  // message of the competitions and events family that sets it, so it stays
  // 0.
  uint8_t FFestivalWorship = 0;
  // The own character's disguise as the server last named it (message
  // 184's disguise records of the own role id, the own child's included).
  int32_t FOwnDisguiseFigure = 0;
  uint8_t FOwnDisguise = 0;
  // A choice carried from one sea window to the next: the ship to aid,
  // picked on the sea; the window that reads it sets it back to 0.
  int32_t FPendingValue = 0;
  // The inn keeper's item (58204) while the shop his merchant opened is up:
  // that shop's close tells the server the merchant may go.
  int32_t FInnShopMark = 0;

 private:
  void RunCommand(int32_t command);
  void AskLookUpItem();
  void PickBattleTarget(uint8_t battleKind);
  bool FTakeRenumbered = false;
  int32_t FArtCommand = 0;
  // Slot pictures, looked up once by name; -1 for none.
  std::array<std::array<int32_t, 32>, kCommandPages> FPictures{};
  TPanelPartnerEmote FPartnerEmote;
  ServiceSlot<TPartnerEmoteService> FPartnerEmoteSlot{qel_PartnerEmoteService, &FPartnerEmote};
};

// The panel of the game stage, nil outside it.
extern Tqel_CommandForm* qel_CommandForm;
// The role's partner pick after the marriage warning: the panel's marriage
// pick, installed while the panel exists.
void PanelPartnerPick();
// The NPC services' questions and target pick answered by the panel, put
// in while the panel exists.
void InstallPanelServiceAnswers();
void RemovePanelServiceAnswers();

// Made hidden and registered when the game stage starts (the command
// button of the system buttons opens it); freed when it ends.
void BuildCommandForm();
void FreeCommandForm();

class Tqel_StageCtrl;
class TNetMsgReader;
// Message 175 sub-code 3, the server's answer to an arrest.
void HandleArrestAnswer(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 127, the intimidation's result.
void HandleIntimidation(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// True when the text is not empty and no single-byte character in it is a
// blank or a control character; a byte of 128 or more starts a double-byte
// pair whose second byte is not looked at.
bool IsVisibleText(const std::string& text);

// The renumbering of a command number (group x 1000 + slot) to the command
// it runs; -1 when the slot lies outside its group's table.
int32_t RenumberCommand(int32_t number);

// The system page's two places of its own: the practice of an advanced
// skill and the gun loading menu.
constexpr int32_t kPracticeCommand = 8038;
constexpr int32_t kGunLoadCommand = 8039;
// The crafting skills practised by commands 2028..2032, in their order:
// sword casting, tailoring, craftsman, weaving, smithing.
constexpr uint8_t kPracticeSkills[5] = {8, 4, 2, 3, 7};
// The practice command of the first of the advanced skills 8, 4, 2, 3, 7
// the own role has in any grade (2028..2032), 2028 when it has none.
int32_t PracticeCommandOfRole();

// The map sets the commands refuse on (map numbers of the scene).
bool IsClosedSceneMap(int32_t map);
bool IsSilentSceneMap(int32_t map);
bool IsNoFightMap(int32_t map);
bool IsConferenceMap(int32_t map);
bool IsHeadquartersMap(int32_t map);
bool IsHomeMap(int32_t map);
bool IsPrivateFightMap(int32_t map);
bool IsInnMap(int32_t map);
