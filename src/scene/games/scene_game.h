#pragma once
// The contract between the scene controller and the games it hosts in its
// game mode (scene kind 3): the skill mini-games and the table games. A game
// is made by its area's maker when the controller starts its number, lives
// in the controller's one game slot, and is called only with the operations
// its row of the game table routes to it; every other operation keeps its
// neutral default. A game that is over sets qel_GameResult and calls
// Tqel_SceneCtrl::EndMiniGame; the controller frees it.
//
// Points named "game point" are the screen point minus (74, 4), the corner
// of the game area.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Surface;
}

// The result code of the running game, read by the game end.
extern int32_t qel_GameResult;

// The corner of the game area on the screen.
constexpr int32_t kGameAreaLeft = 74;
constexpr int32_t kGameAreaTop = 4;

class TSceneGame {
 public:
  virtual ~TSceneGame() = default;

  // --- the frame
  virtual void Tick() {}
  // Ticks that follow the mouse: the dodging player and the poison game take
  // the game point, the jumping player its x.
  virtual void TickMouse(int32_t /*x*/, int32_t /*y*/) {}
  // The bird games: the mouse's game point and the point of the last
  // release, both less the game area's corner.
  virtual void TickBird(int32_t /*x*/, int32_t /*y*/, int32_t /*releaseX*/, int32_t /*releaseY*/) {}
  virtual void Draw() {}
  // The poison game draws its sight at the mouse's game point.
  virtual void DrawMouse(int32_t /*x*/, int32_t /*y*/) {}
  // Lines and bars drawn onto the display's back surface once the frame
  // buffer has been composed into it, so that they lie on top of it.
  virtual void DrawOverlay(plat::Surface& /*back*/) {}

  // --- presses without a point (wine, paper, eagle)
  virtual void Press() {}
  virtual void Release() {}
  // --- presses at a game point (light, bird, poison)
  virtual void Aim(int32_t /*x*/, int32_t /*y*/) {}
  virtual void PressAt(int32_t /*x*/, int32_t /*y*/) {}
  virtual void ReleaseAt(int32_t /*x*/, int32_t /*y*/) {}
  // The jumping player: 1 the first jump, 2 the second.
  virtual void Jump(int /*which*/) {}
  // The stone-carving game's needle.
  virtual void Grab(int32_t /*x*/, int32_t /*y*/) {}
  virtual void Drop() {}
  virtual void AddSpare() {}
  virtual void SetNeedlePoint(int32_t /*x*/, int32_t /*y*/) {}
  virtual void GrabOffset(int32_t& dx, int32_t& dy) const { dx = dy = 0; }
  virtual bool NeedleContains(int32_t /*x*/, int32_t /*y*/) const { return false; }
  // The horse game: button 0 left, 1 right.
  virtual void Mouse(int32_t /*x*/, int32_t /*y*/, int /*button*/) {}
  // --- forwarded window-style events (screen points)
  virtual void MouseDown(int /*button*/, uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseMove(uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(int /*button*/, uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // "MouseUp(point)": the release point alone.
  virtual void MouseUpAt(int32_t /*x*/, int32_t /*y*/) {}
  virtual void KeyDown(uint16_t /*key*/, uint16_t /*shift*/) {}
  virtual void KeyUp(uint16_t /*key*/, uint16_t /*shift*/) {}

  // --- what a start sets on a game it makes or keeps
  virtual void Start() {}
  virtual void SetSecondVariant() {}
  virtual void SetActive() {}

  // --- what the game end reads
  // The carving game's finished mark ('X' when finished).
  virtual char FinishedMark() const { return 0; }
  // The magic ball: -1 undecided, 0 the success outcome, 1 another.
  virtual int GetOutcome() const { return -1; }
  // The fish game's two catch counters; the fruit game's count is the first.
  virtual int32_t CatchCount(int /*which*/) const { return 0; }
};

// What a start hands the maker of a game: its number, the class of its row
// and the values its constructor takes (see the game table).
struct TMiniGameArgs {
  int32_t Number = 0;
  std::string ClassName;
  int32_t A = 0;
  int32_t B = 0;
};

// The area that owns a game class names its maker once at start-up.
using TMiniGameMaker = std::function<std::unique_ptr<TSceneGame>(const TMiniGameArgs&)>;
void SetMiniGameMaker(const std::string& className, TMiniGameMaker maker);
// The maker named for a class (empty when none).
TMiniGameMaker MiniGameMakerOf(const std::string& className);
// Makes the game of a row: its area's maker, or the stand-in below.
std::unique_ptr<TSceneGame> MakeMiniGame(const TMiniGameArgs& args);

// Every class of the game table has its area's maker. A class without one
// (a row added before its game) makes this stand-in: it remembers what it
// was made with, and at its first frame (tick or drawing) it logs that the
// game is not built and ends it with result 0, so that the player is never
// left in a game mode nothing can end.
class TMiniGameStandIn : public TSceneGame {
 public:
  explicit TMiniGameStandIn(TMiniGameArgs args) : FArgs(std::move(args)) {}
  void Tick() override;
  void TickMouse(int32_t, int32_t) override { Tick(); }
  void TickBird(int32_t, int32_t, int32_t, int32_t) override { Tick(); }
  // The games that run on their drawing alone get no tick.
  void Draw() override { Tick(); }
  void DrawMouse(int32_t, int32_t) override { Tick(); }
  TMiniGameArgs FArgs;
  bool FEnded = false;
};

// The dice screens of scene kind 4 (the single-player and the multi-player
// screen); the dice feature sets the globals while a screen exists.
class TDiceScreen {
 public:
  virtual ~TDiceScreen() = default;
  virtual void Draw() {}
  virtual void MouseDown(int /*button*/, uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(int /*button*/, uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseMove(uint16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
};
extern TDiceScreen* qel_DiceHandle;
extern TDiceScreen* qel_MultiDiceHandle;
