#pragma once
// What the world's records ask of the layers beside and above them: the
// scene (its map and game time), the notice log (windows), the saved shortcut pages of the player's
// options (app shell), the values the stage controller keeps for the game stage, and the advanced
// life skills (growth features). Each owner derives from its interface and installs itself while it
// lives (a ServiceSlot member), so the world never includes a higher layer. Every answer has a
// neutral default: with nothing installed, notices go nowhere and the switches are off.
#include <cstdint>
#include <functional>
#include <string>

#include "world/role/role_records.h"

class TNoticeLogService {
 public:
  virtual ~TNoticeLogService() = default;
  virtual void AddNotice(const std::string& /*text*/, uint8_t /*kind*/) {}
  // The text still waits in the notice queue (not yet run through).
  virtual bool NoticeWaiting(const std::string& /*text*/) const { return false; }
  virtual void NotifyFriendOnline(int32_t /*roleId*/, uint8_t /*state*/) {}
  virtual bool IsAttachedItemLink(const std::string& /*link*/) const { return false; }
  // A line of the chat log (emote sentences of the men in view).
  virtual void AddChatLine(const std::string& /*text*/, uint8_t /*kind*/,
                           uint8_t /*onlyAttachedLinks*/, int32_t /*speakerId*/) {}
};

// Telling the player from the layers below the windows: the line goes to the notice log's
// service, and nowhere while none is installed. Texts written in the source are UTF-8; texts from
// the server and the tables are GBK already. The Once form leaves out a text still waiting in the
// notice queue, for refusals a held key or a timer would repeat every frame.
void PostNotice(const std::string& gbk, uint8_t kind = 0);
void PostNoticeUtf8(const std::string& utf8, uint8_t kind = 0);
void PostNoticeOnce(const std::string& gbk);
void PostNoticeOnceUtf8(const std::string& utf8);

// One page of saved shortcut slots.
using ShortcutPage = ShortcutSlot[8];

class TShortcutPageService {
 public:
  virtual ~TShortcutPageService() = default;
  // The 50 saved shortcut pages, page p at [p - 1], and the number of the
  // page the control bar shows. Read them through world/role/shortcut_pages.h,
  // which checks every page number against 1..50.
  virtual ShortcutPage* SavedShortcutPages() = 0;
  virtual uint16_t& ShortcutPageNumber() = 0;
  // The special option that stores learning points into items in battle.
  virtual bool LearnPointItemsOn() const { return false; }
};

class TStageValueService {
 public:
  virtual ~TStageValueService() = default;
  virtual bool PetStoreHasItems() const { return false; }
  // Whole units of 2,000,000,000 of combat experience above the role's 32 bits.
  virtual uint8_t CombatExpOverflow() const { return 0; }
  virtual void SetBirthdayHead(uint32_t /*value*/) {}
  virtual void SetEnterValues(int32_t /*value*/, uint16_t /*stageSwitch*/, uint8_t /*byte*/) {}
  // The accumulated online time, in units of 75 seconds (48 an hour): the
  // game clock message brings it, the online-time conditions read it.
  virtual void SetOnlineTime(int32_t /*units*/) {}
  virtual int32_t OnlineTime() const { return 0; }
  // Either of the server's two low-cost switches is on: special arts cost a
  // tenth.
  virtual bool LowCostOn() const { return false; }
  // Role ids that get no sect title over them.
  virtual bool IsInStageIdList(int32_t /*roleId*/) const { return false; }
  // Whether a name or text holds a forbidden word.
  virtual bool HasForbiddenWord(const std::string& /*text*/) const { return false; }
  // A spar or challenge invitation went out and waits for its answer (the
  // answer and the battle start clear it).
  virtual void SetInvitePending(uint8_t /*value*/) {}
  // The key of the server the player is on, as "server.ini" names it.
  virtual std::string CurrentServerKey() const { return {}; }
  // The shared message dialog.
  virtual void ShowMessageDialog(const std::string& /*text*/) {}
  // A man's effect-item slot is about to change (removed 0: filled, 1:
  // emptied); own: the man is the own character.
  virtual void OnEffectItem(uint16_t /*code*/, uint16_t /*value*/, uint8_t /*level*/,
                            uint8_t /*removed*/, bool /*own*/) {}
  // The own character wears the slowing effect item: a battle halves his
  // light-foot reach.
  virtual bool EffectItemSlowed() const { return false; }
  // The own man's walk request (at most one every 600 ms, the latest target
  // held) and his stand position; values outside 0..65535 raise ERangeError.
  virtual void RequestMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual void SendStandPosition(int32_t /*x*/, int32_t /*y*/, uint8_t /*direction*/) {}
  // The drop lock of the activity message and the in-match flag of the
  // competitions: while either is set the player drops nothing.
  virtual bool DropLocked() const { return false; }
  virtual bool InMatch() const { return false; }
  // The resume record's copy of the own role's automatic work, so that a
  // re-login can take the work up again: the work fields and the tool, the
  // tool alone (a busy item), and the whole record emptied when the work
  // ends.
  virtual void KeepRoleWork(uint8_t /*mode*/, uint16_t /*x*/, uint16_t /*y*/, uint8_t /*spotKind*/,
                            uint32_t /*value*/, uint8_t /*autoMode*/, uint16_t /*tool*/) {}
  virtual void KeepResumeTool(uint16_t /*tool*/) {}
  virtual void ClearResumeActivity() {}
  // The organisation's rank dialog (a member's name and his new rank), its
  // answer given as "length@#@name" + rank, or no.
  virtual void AskRankDialog(std::function<void(bool ok, const std::string& text)> /*answer*/) {}
};

class TRoleSkillService {
 public:
  virtual ~TRoleSkillService() = default;
  virtual bool NoHunger() const { return false; }
  virtual bool NoThirst() const { return false; }
  // The advanced life skill's flag that shortens the monsters' rest and
  // their pause between engagements everywhere, as on the hunting grounds.
  virtual bool Active() const { return false; }
  // After the role entered the world: the skill list and permits are redrawn.
  virtual void RefreshSkills() {}
  // The advanced-skill counter kept for an item picked up or dropped.
  virtual void ChangeItemCounter(uint16_t /*item*/, int32_t /*delta*/) {}
  // At least 20 secret books (57001..57499) in the book bag: enough to
  // combine into a treasure book.
  virtual bool Series57AtLimit() const { return false; }
  // The merchant's servant and the porter with his storage mode (1 the
  // bank, 2 the strongbox).
  virtual bool ServantHired() const { return false; }
  virtual void SetServantHired(bool /*hired*/) {}
  virtual bool PorterHired() const { return false; }
  // Whether the role rents a strongbox (the housing family's safe-box
  // message tells the advanced-skill manager).
  virtual bool HasStrongBox() const { return false; }
  // The porter goes: his flag, his timer and his three item entries.
  virtual void ClearPorter() {}
  virtual void SetPorterStorageMode(uint8_t /*mode*/) {}
  // The advanced work's state (1 stopped, 2 and 3 the farm's stages), which
  // the hoe click reads and stops.
  virtual uint8_t WorkState() const { return 0; }
  virtual void SetState(uint8_t /*state*/) {}
  // The worn items changed: the life-skill bonuses they give are counted
  // again (gem mode true: the gems of the items are taken off).
  virtual void RecalcEquipBonuses(bool /*gemMode*/) {}
  virtual void RecalcRateBonuses(bool /*gemMode*/) {}
  // What the advanced tools and seeds ask when they are used: whether the
  // role has the advanced skill a tool 45201..45440 needs, whether its
  // planting skill suits seed n of a series (kind 9), the start of a
  // prospecting work (kind, level) with the command panel's pending tool,
  // the work-target click of the work tools and the compose tools' start.
  virtual bool HasToolSkill(uint16_t /*tool*/) const { return false; }
  virtual bool CanPlant(int32_t /*seed*/, uint8_t /*kind*/, uint8_t /*series*/) const {
    return false;
  }
  virtual void StartSkillWork(uint8_t /*kind*/, uint8_t /*level*/) {}
  virtual void PickWorkTarget() {}
  virtual void BeginCompose(uint16_t /*code*/, uint16_t /*value*/, uint8_t /*grade*/) {}
  // What a saved activity keeps of the life skills: the porter's storage mode
  // (0 while no porter) and his three item entries, the owl messenger's trip
  // (1..3 out, 4 called back, 0 at home), the alchemy stove and the
  // automatic advanced work (its kind, 2 the practice, with the practised
  // skill or book and its option byte).
  struct TPorterItem {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Byte = 0;
  };
  virtual uint8_t PorterMode() const { return 0; }
  virtual TPorterItem PorterItem(int /*index*/) const { return {}; }
  virtual uint8_t OwlTrip() const { return 0; }
  virtual void SetOwlTrip(uint8_t /*trip*/) {}
  virtual bool StoveBusy() const { return false; }
  virtual int32_t StoveRunning() const { return 0; }
  virtual int32_t StoveRecipe() const { return 0; }
  virtual bool AutoWorkOn() const { return false; }
  virtual uint8_t AutoWorkKind() const { return 0; }
  virtual int32_t PracticeTarget() const { return 0; }
  virtual uint8_t PracticeOption() const { return 0; }
  virtual uint8_t WorkByte() const { return 0; }
  // The per-frame duties of the life skills (porter, practice repeats,
  // timed effects), run by the scene's tick.
  virtual void Tick() {}
  // The resource work in steps: enough jing for one more step, the next
  // step, and the end of the work.
  virtual bool HasWorkJing() const { return false; }
  virtual void ContinueWork() {}
  virtual void StopWork() {}
  // A worn-out advanced tool: another entry of the tool in bag 3 (it
  // becomes the tool in use), the work started again on the same area with
  // it, or the work ended for want of one (stopped, no level line kept, the
  // scene's work flag down).
  virtual bool TakeNextTool(uint16_t /*tool*/, uint16_t& /*value*/, uint8_t& /*grade*/) {
    return false;
  }
  virtual void RestartWork(uint16_t /*tool*/, uint16_t /*value*/, uint8_t /*grade*/) {}
  virtual void EndWorkWithoutTool() {}
  // A point relative to the view within reach of the tool in use, asked
  // before a resumed work starts again.
  virtual bool InWorkRange(int32_t /*x*/, int32_t /*y*/) const { return false; }
  // Item use of a practice book: an advanced-skill book (58679..58900), a
  // basic-skill book (58901..58922) or a practice book (63182..63511).
  virtual void UsePracticeBook(uint16_t /*item*/) {}
  // The elemental totals of the worn items, drawn by the equipment window
  // at its position in one of its layouts.
  virtual void DrawBonusTotals(int32_t /*x*/, int32_t /*y*/, uint8_t /*layoutA*/,
                               uint8_t /*layoutB*/) const {}
};

class TSceneService {
 public:
  virtual ~TSceneService() = default;
  // The map the scene shows now; 0 before the first scene.
  virtual uint16_t CurrentMap() const { return 0; }
  // 0 world map, 1 element scene, 2 battle, 3 mini-game, ... (the scene's
  // kinds); it picks the cell size and the drawing branch.
  virtual uint8_t SceneKind() const { return 0; }
  virtual void EnterScene(uint16_t /*map*/) {}
  // The phase count of the game clock from the enter-world message.
  virtual void SetGameClock(int32_t /*count*/) {}
  // Before a scene change: picks, cursor, effect queue and window state.
  virtual void ResetInteraction() {}
  // The game clock's hour (0..11) and the step inside it (0..7).
  virtual uint8_t GameHour() const { return 0; }
  virtual uint8_t GameHourStep() const { return 0; }
  // The game calendar's month (0..11) and day.
  virtual uint8_t GameMonth() const { return 0; }
  virtual uint8_t GameDay() const { return 0; }
  // The game clock in minutes of the day (the coaches' timetable reads it).
  virtual int32_t GameMinutes() const { return 0; }
  // When the own pet's outing or job began (0: none runs).
  virtual uint32_t PetJobStart() const { return 0; }
  // A scene change was asked for and the new scene is not entered yet.
  virtual bool SceneChangePending() const { return false; }
  // Runs the map event of a map-object slot (an NPC's number); false when
  // it did not run.
  virtual bool RunMapEvent(int32_t /*slot*/) { return false; }
  // Runs it for a clicked NPC: the NPC's copy of the slot's object (its
  // kind as id, its name) is the trigger, so its talk shows whose words
  // they are.
  virtual bool RunNpcEvent(int32_t slot, uint16_t /*npcCode*/, const std::string& /*name*/) {
    return RunMapEvent(slot);
  }
  // Whether the events of a map-object slot may run now (a monster's
  // engagement and catch ask this).
  virtual bool CanTriggerMapEvent(int32_t /*slot*/) { return false; }
  // The logged-in account, for the log lines of refused actions.
  virtual std::string LoginAccount() const { return std::string(); }
  // The player attacks an NPC: the battle request for the attack id (the
  // NPC's code) and the NPC's number on its map.
  virtual void StartNpcBattle(int32_t /*attackId*/, int16_t /*npcNo*/) {}
  // The scene forbids an action here (posting its own notice).
  virtual bool RefuseActionHere(int /*action*/) { return false; }
  // count rockets of the scene's fireworks over the area (size 0 or 1)
  // round a map point.
  virtual void SpawnFireworksBurst(int32_t /*x*/, int32_t /*y*/, int32_t /*size*/,
                                   int32_t /*count*/) {}
  // A text written into the sky with sparks at a map point (the map item
  // NPCs' wishes).
  virtual void LaunchTextFireworks(int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/) {}
};

// The control bar's event state and its pending request, as the NPC click
// and drawing read and write them. The control bar installs it.
class TControlBarState {
 public:
  virtual ~TControlBarState() = default;
  // A timed map event (the war of the event NPCs) runs.
  virtual bool WarOn() const { return false; }
  // The own side of the running event (`FEventSide`): 1 or 2; 3 hides the
  // side-bound event NPCs.
  virtual uint8_t WarSide() const { return 0; }
  // True while the event hides its NPCs (`FEventMode` 2) and the map is one
  // of its kind's maps.
  virtual bool HidesEventNpcs(uint16_t /*map*/) const { return false; }
  virtual bool InEventScene() const { return false; }
  // A request kept to be sent when the event scene asks for it.
  virtual void SetPendingRequest(const std::string& /*request*/) {}
};

// What the own role's updates tell a running battle.
// The battle installs it; without a battle no one hears of the role's
// updates.
class TBattleRoleService {
 public:
  virtual ~TBattleRoleService() = default;
  virtual bool InBattle() const { return false; }
  // The running battle's mode (its type byte), 0 outside a battle.
  virtual uint8_t BattleMode() const { return 0; }
  // Own-role values changed: the battle display refreshes.
  virtual void MarkRoleValuesChanged() {}
  // The equipped martial arts or the weapon changed.
  virtual void UpdateCommandTable() {}
  // The pending battle command is dropped (a window of the HUD closed).
  virtual void CancelCommand() {}
  // While an attribute weapon's effect or a clay figure's runs, the worn
  // items stay as they are; in battle mode 9 the weapon must keep the class
  // of the art being made (the command panel's pick).
  // The battle answers the attribute weapon's effects, the clay figure and
  // the weapon class the command panel keeps for the self-made art.
  virtual bool AttributeWeaponEffectOn() const { return false; }
  virtual int32_t ClayFigureValue() const { return 0; }
  virtual int32_t SelfMadeWeaponClass() const { return 0; }
  // The GM's battle-field label: the fighting man last asked about and the
  // battle-field number to show for him (0: none known).
  virtual int32_t WatchQueriedId() const { return 0; }
  virtual void SetWatchQueriedId(int32_t /*roleId*/) {}
  virtual int32_t WatchBattleField() const { return 0; }
};

// What the own role's item actions ask of the inventory window; the window
// installs it while it lives.
class TItemWindowService {
 public:
  virtual ~TItemWindowService() = default;
  // The waist pouch left the bags: the window takes its layout without
  // pouch slots.
  virtual void UsePouchlessLayout() {}
  // The waist pouch is being picked up from the ground: the window takes
  // its enlarged layout with the pouch slots.
  virtual void UseWaistPouchLayout() {}
  // The item selected in the window; false when none is.
  virtual bool SelectedItem(uint16_t& /*code*/, uint16_t& /*value*/, uint8_t& /*grade*/) const {
    return false;
  }
};

// The work spots of the map and the map drawer's work-click flags, as the
// own child's work asks for them. Neutral answers: no click armed, no spot.
// The scene's work-spot holder installs it; without one the child finds no
// spot to work at.
class TWorkSpotService {
 public:
  virtual ~TWorkSpotService() = default;
  virtual bool WorkClickArmed() const { return false; }
  virtual void ClearWorkClick() {}
  // The work slot 1..20 of kind 1..4 at map point (x, y); -1 for none.
  virtual int32_t FindSpotAt(int32_t /*x*/, int32_t /*y*/, uint8_t /*kind*/) const { return -1; }
  virtual void OccupySlot(int32_t /*workerId*/, int32_t /*slot*/, int16_t /*tool*/) {}
  virtual void StartSlotTimer(int32_t /*workerId*/, int32_t /*slot*/) {}
  virtual void SetSlotStage(int32_t /*slot*/, uint8_t /*stage*/) {}
  // Whether a work slot is taken (the farm's field is sown).
  virtual bool SlotOccupied(int32_t /*slot*/) const { return false; }
  // Starts the own role's work at a map point with a tool; false when the
  // spot or the tool refuses.
  virtual bool StartOwnWork(int32_t /*x*/, int32_t /*y*/, uint8_t /*grade*/, uint16_t /*value*/,
                            int32_t /*code*/) {
    return false;
  }
  // The map drawer's spot under the cursor: its kind (-1 none, 1..4) and
  // value; the role writes the kind back when it re-arms its work, and
  // shows its tool on the map while it is armed.
  virtual int8_t CursorSpotKind() const { return -1; }
  virtual uint32_t CursorSpotValue() const { return 0; }
  virtual void SetCursorSpotKind(int8_t /*kind*/) {}
  virtual void SetToolShown(bool /*shown*/) {}
  // The own role is on a boat at sea, where work needs no walk to the spot.
  virtual bool OwnRoleAtSea() const { return false; }
};

// The martial-arts window, as the role's art changes, the system buttons and
// the battle ask for it: its lists are rebuilt whenever the role's arts or
// the arts in use change, and the battle's art keys read them.
class TArtWindowService {
 public:
  virtual ~TArtWindowService() = default;
  virtual void RebuildLists() {}
  // Shows and raises the window with fresh lists; hides it.
  virtual void Open() {}
  virtual void Hide() {}
  // The arts listed in a category 0..16, and the art of a row (0 for none).
  virtual int32_t ListedCount(int32_t /*category*/) const { return 0; }
  virtual uint16_t ListedArt(int32_t /*category*/, int32_t /*row*/) const { return 0; }
};

// The martial-arts table's class value of an art (its row's base factor),
// as the lightness jump reads it: 1.0 for an art without a row.
class TArtTableService {
 public:
  virtual ~TArtTableService() = default;
  virtual double ArtClassValue(int32_t /*art*/) const { return 1.0; }
  // The art's display name; empty when the tables name nothing.
  virtual std::string ArtName(int32_t /*art*/) const { return {}; }
};

// What the men list asks of the command panel: the bow to the own role's
// master, played once when he first comes near (the panel keeps the flag).
class TPartnerEmoteService {
 public:
  virtual ~TPartnerEmoteService() = default;
  virtual bool PartnerEmoteSent() const { return true; }
  virtual void PlayPartnerEmote(int32_t /*partnerId*/) {}
};

// The organisation ranking the server announces: while it is active the
// men list runs its sixteen-step counter, and its holder wears the union
// picture over his figure.
// The ranking record (message 181, sub-code 35) installs itself with its
// first record.
class TUnionRankingService {
 public:
  virtual ~TUnionRankingService() = default;
  virtual int32_t ActiveValue() const { return 0; }
  virtual int32_t HolderId() const { return 0; }
  // The champion statues' side: the holder kind (1 or 2 pick a figure),
  // the holder's name and second name shown above them, and where the
  // statue stands with its figure, kept by the record.
  virtual int32_t HolderKind() const { return 0; }
  virtual std::string HolderName() const { return {}; }
  virtual std::string SecondName() const { return {}; }
  virtual void StoreStatue(int32_t /*x*/, int32_t /*y*/, uint16_t /*sprite*/) {}
};

// The cash-gift shower of the events, stepped and drawn by the map view's
// overlays while one falls (its landing gifts become ground items).
// The events install the shower when the server starts one.
class TCashGiftShowService {
 public:
  virtual ~TCashGiftShowService() = default;
  virtual void Step() {}
  virtual void Draw(int32_t /*viewX*/, int32_t /*viewY*/) {}
};

// The sea headquarters zone editor (scene kind 12) as the map view draws
// it: the command panel's request to leave it while the build panel is
// open, the facilities placed so far and the editor's own overlay.
// The sea installs it with the zone editor and its build panel.
class TSeaZoneEditService {
 public:
  virtual ~TSeaZoneEditService() = default;
  virtual bool LeaveRequested() const { return false; }
  virtual bool BuildPanelOpen() const { return false; }
  virtual void EndEdit() {}
  virtual void CloseBuildPanel() {}
  virtual bool FacilitiesHidden() const { return false; }
  virtual int32_t FacilityCount() const { return 0; }
  virtual void DrawFacility(int32_t /*index*/) {}
  virtual void DrawOverlay() {}
};

// The installed services; null when no owner lives.
extern TNoticeLogService* qel_NoticeLogService;
extern TShortcutPageService* qel_ShortcutPageService;
extern TStageValueService* qel_StageValueService;
extern TRoleSkillService* qel_RoleSkillService;
extern TSceneService* qel_SceneService;
extern TBattleRoleService* qel_BattleRoleService;
extern TControlBarState* qel_ControlBarState;
extern TItemWindowService* qel_ItemWindowService;
extern TWorkSpotService* qel_WorkSpotService;
extern TArtWindowService* qel_ArtWindowService;
extern TArtTableService* qel_ArtTableService;
extern TPartnerEmoteService* qel_PartnerEmoteService;
extern TUnionRankingService* qel_UnionRankingService;
extern TCashGiftShowService* qel_CashGiftShowService;
extern TSeaZoneEditService* qel_SeaZoneEditService;

// Installs an owner in its service's slot for the owner's lifetime. The
// newest owner answers; when it goes, the one it replaced answers again
// (a test's own notice log inside a running program's, for example).
template <class Service>
class ServiceSlot {
 public:
  ServiceSlot(Service*& slot, Service* owner) : FSlot(slot), FOwner(owner), FPrevious(slot) {
    FSlot = owner;
  }
  ~ServiceSlot() {
    if (FSlot == FOwner) FSlot = FPrevious;
  }
  ServiceSlot(const ServiceSlot&) = delete;
  ServiceSlot& operator=(const ServiceSlot&) = delete;

 private:
  Service*& FSlot;
  Service* FOwner;
  Service* FPrevious;
};
