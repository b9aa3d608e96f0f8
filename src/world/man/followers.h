#pragma once
// What walks behind a man: escort carts and escortees, a hired mercenary and
// the two kinds of master (Tqel_Car), and his horse (Tqel_Horse). Each takes
// a place in the line behind the man's walk target whenever he starts a leg,
// walks there on its own clock, and is drawn in the map's draw list. The man
// owns them; they keep a plain pointer back to him.
#include <cstdint>
#include <string>

#include "gui/cursor/map_object.h"

class Tqel_Man;

// The place of follower `place` (0-based) of `count` (1..3) behind a man
// facing `dir`, in pixels from his walk target, for the scene kind (16-px
// cells on kind 0, 20-px cells on kinds 1, 6 and 8). False for a scene kind
// without a table or a count outside 1..3.
bool FollowerOffset(uint8_t sceneKind, int count, int place, uint8_t dir, int32_t& dx, int32_t& dy);

// The walk both kinds of follower share.
class TFollowerWalker : public Tqel_MapObject {
 public:
  TFollowerWalker(TMapObjectClass objectClass, Tqel_Man& man);

  // The follower's point behind its man for a walk target: the place's
  // offset, clamped at 0, moved to a free spot of the scene kind.
  void PlaceFor(int32_t x, int32_t y, int count, int place, int32_t& px, int32_t& py) const;
  // Starts a segment from where it stands towards (x, y).
  void StartWalkTo(int32_t x, int32_t y, uint8_t action);
  // Stands where it is.
  void StandStill();
  // One walk step of the segment at `speed` px per 2000 ms; a segment of
  // 3000 px or more on an axis is jumped when `jumpFar`.
  enum class TStep : uint8_t {
    Stands,   // an empty segment or a jump
    Walks,    // a step short of the target
    Arrived,  // a step that reached the target
  };
  TStep StepSegment(int32_t speed, bool jumpFar);
  // The animation frame at `delay` ms per frame.
  void StepFrame(uint32_t delay);
  // The bubble ends after 2000 ms.
  void ExpireBubble();

  Tqel_Man* FMan;
  int32_t FBubbleDX = 0, FBubbleDY = 0;
  bool FBubbleOn = false;
  uint32_t FBubbleTime = 0;
  std::string FBubbleText;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  uint32_t FWalkClock = 0;
  uint32_t FFrameTime = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FAction = 0;
  uint8_t FDir = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameDelay = 120;
};

// Follower classes of Tqel_Car.
enum : int32_t {
  kCarConvoy = 0,
  kCarEscortA = 1,
  kCarEscortB = 2,
  kCarLady = 3,
  kCarRich = 4,
  kCarOfficial = 5,
  kCarRichOfficial = 6,
  kCarMercenary = 7,
  kCarMaster = 8,
  kCarMaster2 = 9,
};

class Tqel_Car : public TFollowerWalker {
 public:
  explicit Tqel_Car(Tqel_Man& man);

  // Class, sprite and caption by kind; an unknown kind leaves them.
  void SetKind(int32_t kind);
  void SetCaption(const std::string& text) { FCaption = text; }
  const std::string& GetCaption() const { return FCaption; }
  bool IsValuableEscort() const;
  int32_t GetAttackTargetId() const;
  // The man's new walk target: the follower walks to its place behind it.
  void FollowTo(int32_t x, int32_t y);
  void Stop() { StandStill(); }
  void Tick();
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawBubble(int32_t viewX, int32_t viewY);
  void DrawCaption(int32_t viewX, int32_t viewY);
  // A click: a random line of its family in the bubble.
  void Speak();
  void Say(const std::string& text);
  void OpenMercenaryInfo();

  void Click() override { Speak(); }
  void DblClick() override { OpenMercenaryInfo(); }

  uint16_t FCaptionColour = 0xFFFF;
  int32_t FKind = 0;
  int32_t FClass = -1;
  int32_t FSprite = 0;
  std::string FCaption;

 private:
  // The line a click chooses; empty says nothing.
  std::string ChooseLine();
  std::string EscorteeLine();
  std::string MercenaryLine();
};

// The own horse's menu (rename or discard) lives with the pet windows,
// which install its opener at start-up; unset, a right click opens nothing.
extern void (*qel_OpenHorseMenu)();

// The six horse kinds' table lives with the fighter tables.
class Tqel_Horse : public TFollowerWalker {
 public:
  explicit Tqel_Horse(Tqel_Man& man);

  // Kinds 0..5; another kind leaves the horse as it is.
  void SetKind(int32_t kind);
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& text) { FName = text; }
  void FollowTo(int32_t x, int32_t y);
  void Stop() { StandStill(); }
  // The approach for mounting: walk onto the owner.
  void WalkToOwner();
  void SetRidden();
  void SendDismount();
  // A left click: mount or dismount the own horse, under the local refusals.
  void ToggleRiding();
  void OpenNameForm();
  void Tick();
  void Draw(int32_t viewX, int32_t viewY) override;
  // The hover label: name, and for the own horse its attack, tameness and
  // stamina bars.
  void DrawName(int32_t viewX, int32_t viewY);

  void Click() override { ToggleRiding(); }
  void RightClick() override { OpenNameForm(); }

  bool FMountSent = false;
  int32_t FKind = -1;
  int32_t FSprite = 0;
  std::string FName;
  int32_t FStamina = 0;
  int32_t FStaminaMax = 0;
  int32_t FTameness = 0;
};

// Horse states.
enum : uint8_t {
  kHorseStanding = 0,
  kHorseFollowing = 1,
  kHorseComing = 2,
  kHorseRidden = 3,
};

// Body figures drawn with their horse: the rider hides his horse.
bool IsHorseRiderFigure(uint8_t figure);

// What a double click on the own mercenary and the command panel's
// mercenary command open: the social windows install their mercenary
// window while they live; with none installed nothing opens.
class TMercenaryWindowService {
 public:
  virtual ~TMercenaryWindowService() = default;
  virtual void OpenActiveMercenary() {}
};
extern TMercenaryWindowService* qel_MercenaryWindowService;
