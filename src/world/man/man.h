#pragma once
// One character on the map (the own character or another player in view):
// position and walk state, animation state, what is shown over it, and the
// followers that walk behind it. Its public identity (name, sect, figure
// bytes) lives in the player list's record of its role id.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/cursor/map_object.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "world/man/flash_pics.h"
#include "platform/surface.h"
#include "world/man/followers.h"
#include "world/pets/q_pet.h"

class Tqel_MemSur;
class Tqel_Player;
class Tqel_Group;

// One equipment effect of a man (worn slots 1, 3 and 6 have one).
struct TManEffectSlot {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

// One of a man's seven flash slots: an effect of the men list's flash
// effects played over him, once or in a loop.
struct TManFlashSlot {
  uint8_t Active = 0;
  int16_t Frame = 0;
  uint8_t OneShot = 1;  // 1: the slot switches off after one cycle
  uint32_t Time = 0;    // of the last frame step
};

// The guest map, where every man shows the guest figure.
constexpr uint16_t kGuestMap = 3345;
constexpr uint16_t kGuestFigure = 10102;

// Which size the sprite composer draws a figure in.
enum class TFigureSize { Full, Small };

// Action states of a man.
enum : uint8_t {
  kManStanding = 0,
  kManWalking = 1,
  kManDown2 = 2,
  kManDown3 = 3,
  kManLeaping = 4,
  kManTeleportSkill = 5,
  kManSpecialMove = 6,
};

// Mark bits of FMarks.
enum : uint8_t {
  kMarkYear = 1,
  kMarkPairFlight = 2,
  kMarkMan = 4,
  kMarkStallSign = 8,
  kMarkMartialArts = 16,
};

class Tqel_Man : public Tqel_MapObject {
 public:
  Tqel_Man();
  ~Tqel_Man() override;

  // Sets the role id and adds a player record for it when the player list
  // has none.
  void BindPlayer(int32_t roleId);
  // The man's player record, looked up by role id each time: the player list
  // may drop a record while the man still stands (a player leaving), and a
  // man never holds on to a freed one. Null when the list has none. The
  // slot found last is tried first and used only when it still holds his
  // role id.
  Tqel_Player* Player() const;
  mutable int FPlayerSlot = -1;

  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }
  void SetMap(uint16_t map) { NowMap = map; }
  void SetVisible(bool visible) { FVisible = visible; }
  int32_t GetMoveSpeed() const { return FSpeed; }

  std::string GetName() const;
  std::string GetNickname() const;
  // Stores the name, cut to 16 bytes.
  void SetName(const std::string& text);
  uint8_t GetFigureKind() const;
  void SetFigureKind(uint8_t kind);
  // Bit 7 set: a female figure.
  uint8_t GetBodyFigure() const;
  void SetBodyFigure(uint8_t figure);
  // The name as drawn: odd characters at the ends and end blanks made
  // visible; on the cross-server link the home server's short name first.
  std::string GetDisplayName() const;

  // Changes the action state; the current state changes nothing, not even
  // the frame.
  void SetAction(uint8_t state, uint8_t frame, uint16_t frameDelay, uint8_t frameCount);
  static int FaceOf(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

  // The own man's 50-byte enter block: role id, name, nickname, map, x, y.
  // A block shorter than 50 bytes raises ERangeError before anything changes.
  void ApplyEnterMessage(const std::string& block);
  // Another player's child on the map goes with him (the own child stays
  // with the own role across a scene change).
  void ReleaseChild();

  // Followers. Attaching one frees the one already in its slot; each starts
  // at the man's point.
  void MountHorse(int32_t kind);
  void DismountHorse();
  void AttachCar(int32_t kind);
  void DetachCar() { FEscort.reset(); }
  void AttachNamedCar(int32_t kind, const std::string& caption);
  // The third and fourth followers (the hired masters).
  void AttachThirdCar(int32_t kind);
  void DetachThirdCar() { FThirdCar.reset(); }
  void AttachFourthCar(int32_t kind);
  void DetachFourthCar() { FFourthCar.reset(); }
  void DetachNamedCar() { FMercenary.reset(); }
  // Creates the pet object when it is missing and sets its kind and name.
  void AttachPet(int32_t kind, const std::string& name);
  void DetachPet() { FPet.reset(); }

  // Places in the line behind the man: count is the followers present among
  // escort, mercenary, horse and third car (the fourth car also counts for
  // itself), place the asking follower's place.
  void FollowerPlaceEscort(int& count, int& place) const;
  void FollowerPlaceMercenary(int& count, int& place) const;
  void FollowerPlaceThird(int& count, int& place) const;
  void FollowerPlaceFourth(int& count, int& place) const;
  void FollowerPlaceHorse(int& count, int& place) const;

  // Range tests on the own man with a screen point (view origin added).
  bool InItemRange(int32_t sx, int32_t sy) const;
  bool InSkillRange(int32_t sx, int32_t sy) const;
  bool InRangeOf(int32_t code, int32_t sx, int32_t sy) const;

  // ---- What the server shows over a man (man_shows.cpp) ----
  // Aura bytes 1..5 of the enter records and message 135; other kinds only
  // restamp the aura time.
  void SetAura(int32_t kind);
  void ClearAura() { FAura = 0; }
  // The aura of an aura-class item the own character used.
  void SetAuraByItem(int32_t code);
  void SetEffect(int32_t dx, int32_t dy, int32_t effectID, uint8_t mode, uint32_t start,
                 uint32_t duration);
  // The 45 s skill effect of an effect item; other codes do nothing.
  void SetEffectByItem(int32_t code);
  // Emote n (0..27; others show nothing) over the man, its sentence into the
  // chat log; targetID names the man it is aimed at (0: none).
  void ShowEmote(int32_t n, int32_t targetID);
  // The UI picture of emote n: "fce001" for emote 0 .. "fce028".
  static std::string EmotePictureName(int32_t n);
  void ShowFightMark();

  // ---- Drawing (man_figure.cpp, man_labels.cpp) ----
  // The figure with its status effect and action picture, the pictures drawn
  // with it, mark C and the aura; a drawn pixel under the mouse makes him
  // hovered.
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawFigure(int32_t viewX, int32_t viewY);
  // The figure by the first case that holds: the special figure, a
  // costume, else the ordinary figure (lifted in the pair flight).
  void DrawChosenFigure(TFigureSize size, int32_t sx, int32_t sy, int32_t effect,
                        std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
  // The pictures over the figure: marked lists, weapon glow, sect title,
  // holders and the three-stage overlay; scene picks the element scenes'
  // sizes.
  void DrawFigureOverlays(int32_t sx, int32_t sy, bool scene);
  // The status effect shown now (rotating every 2000 ms among the active
  // ones); withBuffs false leaves the buff sources out.
  int32_t ChooseStatusEffect(bool withBuffs);
  // The action picture handed to the sprite composer.
  int32_t ActionPicture();
  // The overlay passes over everything the world drew.
  void DrawStateIcon(int32_t viewX, int32_t viewY);
  void DrawBubble(int32_t viewX, int32_t viewY);
  void DrawMarks(int32_t viewX, int32_t viewY);
  // The sign of an open stall over the man: its lines take turns every 3 s
  // (stall_sign.cpp).
  void DrawStallSign(int32_t viewX, int32_t viewY);
  std::array<std::string, 5> FSignLines{};  // each at most 20 bytes
  uint8_t FSignCount = 0;                   // 0: no sign
  uint8_t FSignArg = 0;                     // the line shown now, 0..4
  uint32_t FSignValue = 0;                  // the time of the last line change
  uint16_t FSignColour = 0xF800;
  int32_t FSignX = 0, FSignY = 0;  // map point of the sign
  void DrawLabels(int32_t viewX, int32_t viewY);
  void DrawLabelsAtCart(int32_t viewX, int32_t viewY);
  void DrawFightMark(int32_t viewX, int32_t viewY);
  void DrawMarkC(int32_t viewX, int32_t viewY);
  // The pair flight's part of the figure drawing: the heart pictures'
  // frames, the flight's end by its length (the landing starts) and the
  // hearts around the anchor.
  void DrawFlightEffect(int32_t viewX, int32_t viewY);
  void DrawAura(int32_t viewX, int32_t viewY);
  // One frame of a mark picture added onto the back surface, clipped to the
  // 800 x 490 world area and to the surface.
  void DrawMarkFrame(const Tqel_MemSur& picture, int32_t x, int32_t y, const plat::TRect& frame);

  uint8_t FShownEffect = 0;
  uint32_t FEffectSwitchTime = 0;
  int32_t FStepDelay = 100;
  bool FVisible = true;
  int32_t FBubbleDX = 0, FBubbleDY = 0;
  bool FBubbleOn = false;
  uint32_t FBubbleTime = 0;
  std::string FBubbleText;
  int32_t FRoleID = 0;
  uint16_t NowMap = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FStartX = 0, FStartY = 0;
  int32_t FSpeed = 260;  // px per 2000 ms
  int32_t FToldSpeed = 0;
  uint32_t FWalkClock = 0;
  uint32_t FFrameTime = 0;
  uint8_t FAction = kManStanding;
  uint8_t FDir = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameDelay = 100;
  Tqel_Group* FGroup = nullptr;  // not owned: the team list's
  int32_t FLeaderID = 0;
  bool FIsLeader = false;
  int32_t FGoodEvil = 0;
  int32_t FPkValue = 0;
  uint32_t FAuraTime = 0, FAuraDuration = 0;
  int32_t FAura = 0;
  int32_t FBoatX = 0, FBoatY = 0;
  int32_t FSkillBaseY = 0, FSkillY = 0;
  uint8_t FHideNew = 0;
  uint32_t FHideTime = 0;
  std::array<TManEffectSlot, 4> FEffectSlots{};  // 1..3 for worn slots 1, 3, 6
  // The flash pictures the server attached to the man, drawn with him.
  TFlashPicSlots FFlashPics{};
  // Low 6 bits: state-icon kind (10: not drawn at all); bits 6 and 7:
  // status effects.
  uint8_t FState = 0;
  uint8_t FStatus = 0;  // status bits of the figure
  uint8_t FCamp = 0;
  uint8_t FTitle = 0;
  // The timed skill-effect animation, kept across a scene change.
  bool FEffectOn = false;
  int32_t FEffectDX = 0, FEffectDY = 0;
  uint8_t FEffectMode = 0;
  int32_t FEffectID = 0;
  uint32_t FEffectStart = 0, FEffectDuration = 0;
  std::unique_ptr<Tqel_Car> FEscort;
  std::unique_ptr<Tqel_Car> FMercenary;
  int32_t FCartID = 0;
  int32_t FBoatID = 0;
  uint8_t FOnBoat = 0;
  std::unique_ptr<Tzuvy_Pet> FPet;
  std::unique_ptr<Tqel_Horse> FHorse;
  bool FRiding = false;
  bool FSpecialFigure = false;
  uint16_t FSpecialFigureKind = 0;
  bool FHidden = false;
  uint8_t FMarks = 0;
  // The team-hero battles' mark on the one player the server names.
  bool FHeroMark = false;
  uint8_t FMarkStyle = 0;
  uint8_t FFlightHeight = 0;
  uint8_t FFlightPhase = 0;  // 1 while rising into the pair flight
  bool FHasChild = false;
  std::unique_ptr<Tqel_Car> FFourthCar;
  uint16_t FServerNo = 0;
  // The cross-server battle's data of the man (the activity message): his
  // three statistics, his player number (1..200, 0 none) and home server,
  // and for the own man the lobby table he sits at (1..500, 0 none).
  std::string FServerName;
  std::array<int32_t, 3> FCrossStats{};
  uint16_t FCrossPlayer = 0;
  uint16_t FCrossTable = 0;
  std::unique_ptr<Tqel_Car> FThirdCar;

  // ---- Shown over the man: emote, fight mark, face, state icon, marks,
  // status effects (man_shows.cpp, man_labels.cpp) ----
  bool FEmoteOn = false;
  uint32_t FEmoteTime = 0;
  int32_t FEmoteFrames = 4;
  int32_t FEmotePic = -1;  // UI picture cache number
  bool FFightMarkOn = false;
  uint32_t FFightMarkTime = 0;
  int32_t FFightMarkPic = -1;
  bool FFaceRequest = false, FFaceOn = false;
  uint32_t FFaceTime = 0;
  uint32_t FStateIconTime = 0;
  int32_t FStateIconFrame = 0;
  int32_t FMarkFrame = 0;
  uint8_t FMarkArg = 0;
  int32_t FMarkFrameDelay = 180;
  uint32_t FMarkDuration = 0;
  uint32_t FMarkStart = 0;
  uint32_t FMarkTick = 0;
  uint8_t FBuffs = 0;  // bits 0..6: buffs 1..7
  bool FGlowA = false, FGlowB = false;
  // Overhead picture slots 1..7 (index 0..6): 1 while the slot is on. The
  // inner-core messages switch them; no picture is given for them yet.
  std::array<uint8_t, 7> FOverheadSlots{};
  bool FOneShot = false;
  uint8_t FSkillOn = 0;

  // ---- The teleport-skill animation (teleport_skill.cpp): a glowing circle
  // at the feet, the figure rising with the skill's name, then a burst; the
  // own man's travel request goes out when the burst has played.
  // on 0 stops the animation; on 1 starts kind 0..3 (0 "九门诀", 1 "乾坤诀",
  // 2 "挪动时空仪", 3 "凌波微步").
  void StartTeleportSkill(uint8_t on, uint8_t kind);
  // Once a frame while the action is the teleport skill.
  void TeleportSkillTick();
  // The circle, the figure with its label and the burst, at full or
  // three-quarter size; only while the action is the teleport skill.
  void DrawTeleportSkill(int32_t viewX, int32_t viewY, int32_t effect,
                         std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
  void DrawTeleportSkillSmall(int32_t viewX, int32_t viewY, int32_t effect,
                              std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
  bool FSkillSounded = false;
  std::unique_ptr<Tqel_Mem8bit> FSkillPic1;  // circle: 15 frames of 150 x 150
  // Burst: kinds 1 and 3 16 frames of 180 x 180, kinds 0 and 2 12 of 150 x 150.
  std::unique_ptr<Tqel_Mem8bit> FSkillPic2;
  uint8_t FSkillFrame1 = 0, FSkillFrame2 = 0;
  uint32_t FSkillStart = 0, FSkillElapsed = 0;
  uint8_t FSkillKind = 0;

  // ---- Special figures, costumes, layers, overlays and flash slots
  // (man_overlays.cpp). (sx, sy) is the man's screen point; the figure
  // calls take the shown effect, the effect words, the action picture and
  // the body figure as the figure drawing chose them.
  void DrawSpecialFigure(int32_t sx, int32_t sy, int32_t effect, std::array<uint16_t, 3>& words,
                         int32_t action, int32_t figure);
  void DrawSpecialFigureSmall(int32_t sx, int32_t sy, int32_t effect,
                              std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
  // Costume 1..4 of the player list's costume list.
  void DrawCostume(int costume, TFigureSize size, int32_t sx, int32_t sy, int32_t effect,
                   std::array<uint16_t, 3>& words, int32_t action, int32_t figure);
  void DrawOverlayFlagFigure(int32_t sx, int32_t sy, int32_t action);
  // Layer 1 by the given value (FLayer1, or a special entry's layer).
  void DrawLayer1(int32_t sx, int32_t sy, int32_t action, uint8_t layer);
  void DrawLayer2(int32_t sx, int32_t sy, int32_t action);
  void DrawLayer3(int32_t sx, int32_t sy);
  // The three-stage overlay: its three pictures are read at the start and
  // freed when it ends by itself.
  void StartOverlay();
  void DrawOverlay(int32_t sx, int32_t sy);
  // The seven flash slots; (px, py) is the screen point, (viewX, viewY)
  // the view origin (scene kind 2 draws at the latter).
  void DrawFlashSlots(int32_t px, int32_t py, int32_t viewX, int32_t viewY);
  void StepFlashSlots();
  // Once a frame from the men list: the effect-weapon rows, the sect-title
  // frames and the flash slots.
  void StepWornItemCounters();
  // Stands the man, turns him towards (x, y) and plays one cycle of the
  // one-shot action.
  void TurnAndAct(int32_t x, int32_t y);
  // The three flash-picture drawers by flash id.
  bool StartFlash(int32_t flashId, int32_t value);
  bool StopFlash(int32_t flashId);
  TSingleFlashPicDraw& FlashDrawerOf(int32_t flashId);

  uint32_t FSpecialFigureArg = 0;  // time of the special figure's last blink
  bool FOverlayFlag = false;
  // The three extra figure layers. A man message family sets them, but the
  // protocol lays out neither its code nor its body, so they stay 0 and
  // draw nothing.
  uint8_t FLayer1 = 0, FLayer2 = 0, FLayer3 = 0;
  bool FOverlayOn = false;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 3> FOverlayPics;  // null: not read
  uint32_t FOverlayTime = 0;
  std::array<uint8_t, 3> FOverlayCounters{};
  std::array<TManFlashSlot, 8> FExtra{};  // slots 1..7
  int16_t FSpecialRowA = 0, FSpecialRowB = 0;
  uint32_t FSpecialRowTime = 0;
  std::array<int16_t, 11> FFrameTable{};  // sect-title kinds 1..10
  uint32_t FFrameTableTime = 0;

  // The server's work state of the man (messages 130 and 167): the work
  // state, its second byte and two state bytes; their readers give them
  // meaning.
  uint8_t FWorkState = 0;
  uint8_t FWorkState2 = 0;
  uint8_t FStateByte1 = 0;
  uint8_t FStateByte2 = 0;
  // The kinds of the guardian gods that follow the man and possess him (0
  // none), set by the god messages of message 169.
  uint8_t FFollowingGod = 0;
  uint8_t FPossessingGod = 0;

  // Values the own role mirrors into its man.
  int32_t FQi = 0;
  uint8_t FBadge = 0;
  uint8_t FEffectPictures[28] = {};  // effect picture per status counter
  std::string FHorseName;
  uint16_t FHorseValue1 = 0, FHorseValue2 = 0;
  uint32_t FHorseStamina = 0;
  int32_t FBankItemIndex = 0;  // the portable-bank entry of bag 3
  uint8_t FPortableBank = 0;   // the bank was opened by the portable bank item
  int32_t FNoDecay = 0;        // while non-zero, satiety and water do not drop

  // --- movement (man_movement.cpp): walk segments, placing, leaps, the
  // spiral flight, the move speed and the per-frame step.
  // A walk segment runs from (FStartX, FStartY) to (FTargetX, FTargetY),
  // started at FWalkClock, at FSpeed px per 2000 ms.
  void WalkTo(int32_t x, int32_t y);
  void BoatWalkTo(int32_t x, int32_t y);
  // First halves the way from where the man is to the server's start
  // point, then walks to the target.
  void StepTowards(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void PlaceAt(int32_t x, int32_t y, uint8_t dir);
  void TeleportTo(int32_t x, int32_t y);
  void BoatPlaceAt(int32_t x, int32_t y);
  // Ends the walk where the man is; the own man is also moved off a
  // blocked cell, his pending legs dropped and his stand position reported.
  void StopWalking();
  void StartLeap(int32_t startX, int32_t startY, int32_t toX, int32_t toY);
  void Ride();
  void Unride();
  // Speed level: 14 x level - 20 px per 2000 ms, 20 below level 3.
  void SetMoveSpeed(int32_t level);
  // The slowest speed of the man's team, else his own. Asked by every
  // follower each frame, so a man without a team answers inline.
  int32_t GetGroupSpeed() { return FGroup ? SlowestOfGroup() : FSpeed; }
  // Re-bases a walk in progress before its speed changes.
  void UpdateWalkClock();
  // Once a frame from the man list; TickOnBoat instead while the world is
  // shown at sea.
  void Tick();
  void TickOnBoat();
  void TickFlight(uint32_t elapsed);
  float FLeapX = 0, FLeapY = 0, FLeapZ = 0;
  float FLeapVX = 0, FLeapVY = 0, FLeapVZ = 0;
  int32_t FLeapTime = 0;
  std::array<std::array<int32_t, 2>, 8> FFlightPoints{};
  int32_t FFlightIndex = 0;
  int32_t FFlightSpeed = 0;
  bool FFlying = false;
  bool FLanding = false;
  // The pair flight's set-up (pair_flight.cpp): the heart pictures' frame
  // and clock, whether this man draws them, the flight's length and start,
  // and the point the flight circles from.
  uint8_t FFlightFrame = 0;
  uint16_t FFlightFrameDelay = 0;
  uint32_t FFlightFrameTime = 0;
  uint8_t FFlightEffect = 0;
  int32_t FFlightSeconds = 0;
  uint32_t FFlightStart = 0;
  int32_t FAnchorX = 0, FAnchorY = 0;

 private:
  // One walk-step of action 1 on a point (the position, or the boat's);
  // false when the tick ends for this frame.
  bool StepWalk(int32_t& x, int32_t& y, int32_t speed, int32_t elapsed, bool onBoat);
  void StartSegment(int32_t x, int32_t y);
  void MoveFollowersTo(int32_t x, int32_t y, bool walkForm);
  // False when a walk with nowhere to go ended the man's step early.
  bool TickSelf();
  void TickFollowers();
  // The own man's aura lasts while the role holds its item; once the item
  // is gone the aura ends and the server is told (request 112 sub 1).
  void TickAura();
  void StepAnimation(bool onBoat);
  // The team's pace: the slowest of its men in view, the man's own included.
  int32_t SlowestOfGroup() const;
  void NextFlightLeg(int32_t cx, int32_t cy, bool speedChanges);
};

// The point of a walk segment after e ms at `speed` px per 2000 ms: an odd
// x + y is raised by one on x, and the point never passes the target.
void WalkSegmentPoint(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                      int32_t speed, int32_t e, int32_t& nx, int32_t& ny);

// The kind of the scene the men stand in (0 while there is no scene).
uint8_t CurrentSceneKind();
// The state icon a man shows: the low six bits of his state.
inline int StateIconKind(const Tqel_Man& man) {
  return man.FState & 0x3F;
}

// The equipment effect of a worn slot of a man: only slots 1, 3 and 6 have
// one; other slots change nothing.
// Types 1, 3 and 6 select effect slots 1, 2 and 3; other types change
// nothing. The stage hears of each change before the slot takes it.
void SetManEffectSlot(Tqel_Man* man, int type, uint16_t code, uint8_t level, uint16_t value);
void ClearManEffectSlot(Tqel_Man* man, int type);
// Empties effect slots 1 and 2 without telling the stage.
void ClearManEffectSlots(Tqel_Man* man);
// The chat bubble over a man for 2000 ms, item links turned into names.
void StartChatBubble(Tqel_Man* man, const std::string& text, bool checkLinks);

// Target predicates used by windows and the battle setup: a role id, or -1
// when the man may not be picked.
bool IsManActive(const Tqel_Man& man);
int32_t GetQueryManId(const Tqel_Man& man);
int32_t GetPickableManId(const Tqel_Man& man);
int32_t GetPickableManId2(const Tqel_Man& man);
int32_t GetAttackTargetId(const Tqel_Man& man);
int32_t GetMarkedTargetId(const Tqel_Man& man);
