// The game modes of the scene: starting a game by its number, and routing
// the frame tick, the drawing and every input event to the running game by
// the number's row of the game table. While a game runs the world view and
// its input are not served.
#include <algorithm>
#include <map>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "scene/games/game_table.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

int32_t qel_GameResult = 0;
TDiceScreen* qel_DiceHandle = nullptr;
TDiceScreen* qel_MultiDiceHandle = nullptr;

namespace {

std::map<std::string, TMiniGameMaker>& GameMakers() {
  static std::map<std::string, TMiniGameMaker> makers;
  return makers;
}

// The start announcement and the game end's notice share request 138.
constexpr uint8_t kGameStartSub = 15;
// Request 148 kind 13 opens the quiz of game 17.
constexpr uint8_t kQuizKind = 13;
// The chat line of the control bar: a press there keeps typing possible.
constexpr int32_t kChatLineLeft = 281, kChatLineTop = 581, kChatLineRight = 617,
                  kChatLineBottom = 595;
constexpr uint16_t kShiftBit = 1, kAltBit = 2, kCtrlBit = 4;
constexpr uint16_t kVkInsert = 45;
// The cursor kind over the carving game's needle.
constexpr int kNeedleCursor = 5;
// The bird games' cursors: aiming, released and the slot shown at start.
constexpr int kBirdCursorSlot = 16;
constexpr const char* kBirdCursorFiles[3] = {"cursor\\Cur80_01.ani", "cursor\\Cur80_03.ani",
                                             "cursor\\Cur80_04.ani"};
constexpr int kBirdArt = 2503;
constexpr int kPaperArt = 3202;
constexpr int32_t kEnemyCount = 7;
constexpr int32_t kBirdsOfTheTrial = 15;

// Runs one call of the running game. A game that ends itself from inside
// the call is freed only when the call has returned.
class TGameCall {
 public:
  explicit TGameCall(Tqel_SceneCtrl& s) : s_(s) { ++s_.FGameCalls; }
  ~TGameCall() {
    if (--s_.FGameCalls == 0) s_.FEndedGame.reset();
  }
  TGameCall(const TGameCall&) = delete;
  TGameCall& operator=(const TGameCall&) = delete;

 private:
  Tqel_SceneCtrl& s_;
};

template <class F>
void CallGame(Tqel_SceneCtrl& s, F&& f) {
  if (!s.FGame) return;
  TGameCall call(s);
  TSceneGame& game = *s.FGame;
  f(game);
}

// The bird count of the forest-bird game by the own level in its art: the
// first entry of the art list decides.
int32_t BirdCount() {
  if (!qel_Role1) return 18;
  for (const KongfuSlot& k : qel_Role1->FKongfu) {
    if (k.KongfuId != kBirdArt) continue;
    if (k.Level >= 1 && k.Level <= 20) return 9;
    if (k.Level >= 21 && k.Level <= 45) return 18;
    if (k.Level >= 46 && k.Level <= 70) return 27;
    if (k.Level >= 71 && k.Level <= 300) return 36;
    return 18;
  }
  return 18;
}

// The paper game's level 1..10 by the own level in its art (the last entry
// decides). Levels 49 and above give 10; below, the level mod 40 plus one,
// kept inside the 1..10 that the game's sizes (11 - level) allow.
int32_t PaperLevel() {
  int32_t a = 0;
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu)
      if (k.KongfuId == kPaperArt) a = k.Level >= 49 ? 9 : k.Level % 40;
  return std::clamp(a + 1, 1, 10);
}

// The hit-light trial's level by the one token the role carries.
int32_t LightLevel() {
  const auto one = [](uint16_t item) { return qel_Role1 && qel_Role1->TestItemCount(item, 2, 1); };
  if (one(50659)) return 9;
  if (one(50658)) return 7;
  if (one(50657)) return 5;
  return 3;
}

void LoadBirdCursors() {
  if (!qel_Cursor) return;
  for (int i = 0; i < 3; ++i) qel_Cursor->LoadSlot(kBirdCursorSlot + i, kBirdCursorFiles[i]);
  qel_Cursor->Apply(kBirdCursorSlot);
}

// The dice screen a dice kind serves: 0 single-player, 1 multi-player.
TDiceScreen* DiceScreenOf(int32_t kind) {
  return kind == 0 ? qel_DiceHandle : kind == 1 ? qel_MultiDiceHandle : nullptr;
}

bool InChatLine(int32_t x, int32_t y) {
  return x >= kChatLineLeft && x < kChatLineRight && y >= kChatLineTop && y < kChatLineBottom;
}

}  // namespace

void SetMiniGameMaker(const std::string& className, TMiniGameMaker maker) {
  GameMakers()[className] = std::move(maker);
}

TMiniGameMaker MiniGameMakerOf(const std::string& className) {
  const auto it = GameMakers().find(className);
  return it != GameMakers().end() ? it->second : TMiniGameMaker{};
}

std::unique_ptr<TSceneGame> MakeMiniGame(const TMiniGameArgs& args) {
  const auto it = GameMakers().find(args.ClassName);
  if (it != GameMakers().end() && it->second)
    if (auto game = it->second(args)) return game;
  return std::make_unique<TMiniGameStandIn>(args);
}

void TMiniGameStandIn::Tick() {
  if (FEnded) return;
  FEnded = true;
  WriteLogLine("game mode: game " + std::to_string(FArgs.Number) + " (" + FArgs.ClassName +
                    ") is not built; ended at once");
  qel_GameResult = 0;
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

void Tqel_SceneCtrl::CallRunningGame(const std::function<void(TSceneGame&)>& f) {
  CallGame(*this, f);
}

TSceneGameHost& Tqel_SceneCtrl::GameHost() {
  static TSceneGameHost neutral;
  return FGameHost ? *FGameHost : neutral;
}

// --- starting

void Tqel_SceneCtrl::StartMiniGame(int32_t n) {
  if (n <= 0 || n > 64) {
    WriteRepeatedErrorLogLine("game mode missing",
                              "game mode: no game " + std::to_string(n) + "; nothing started");
    return;
  }
  const TGameRow row = GameRowOf(n);
  const bool keep = FGame && GameKeepsObject(n) && row.ClassName && FGameClass == row.ClassName;
  // A game that still runs ends quietly first, so that the scene kind saved
  // below is the one the player came from and the end leads back to it.
  if (FSceneKind == kSceneKindGame) FSceneKind = FSavedKind;
  // The effect that started the replaced game goes with it; otherwise the
  // queue would wait for an end that never comes. A change of map may have
  // cleared it already (the player walked from one game's spot to another's):
  // then nothing waits and nothing is dropped.
  if (FGameToken != 0 && FGameToken == FHeadToken && FEffectBusy) DropWaitingEffect(FGameToken);
  FGameToken = 0;
  if (FGame && !keep) {
    WriteLogLine("game mode: game " + std::to_string(FGameNo) + " replaced by game " +
                 std::to_string(n));
    FEndedGame = std::move(FGame);
    if (FGameCalls == 0) FEndedGame.reset();
    FGameClass.clear();
    FEnemyList.clear();
    FBirdList.clear();
    FStoneList.clear();
  }
  FSavedKind = FSceneKind;
  if (n != 17) FSceneKind = kSceneKindGame;
  FGameNo = n;
  FQuizGameRunning = n == 17;
  if (GameStartAnnounced(n) && qel_MsgSender) qel_MsgSender->SendCode138(kGameStartSub, {});
  TSceneGameHost& host = GameHost();
  host.QueueHudWindows(false);
  host.SetChatLogMode(1, true);
  host.FocusChatEditor();

  TMiniGameArgs args{n, row.ClassName ? row.ClassName : "", row.A, row.B};
  switch (n) {
    case 5: {
      const int32_t birds = BirdCount();
      LoadBirdCursors();
      FBirdList.assign(static_cast<size_t>(birds), TGamePiece{});
      args.A = birds / 9;
      break;
    }
    case 25:
    case 64:
      LoadBirdCursors();
      FBirdList.assign(kBirdsOfTheTrial, TGamePiece{});
      break;
    case 6:
      args.A = PaperLevel();
      break;
    case 7:
    case 49:
      if (qel_Cursor) qel_Cursor->Apply(-1);
      break;
    case 18:
      args.A = LightLevel();
      break;
    case 17:
      if (qel_MsgSender) qel_MsgSender->SendCode148(kQuizKind, 0, 0, {});
      break;
    case 3:
      FEnemyList.assign(kEnemyCount, TGamePiece{});
      break;
    default:
      break;
  }
  if (!row.ClassName) return;
  if (!keep) {
    FGame = MakeMiniGame(args);
    FGameClass = row.ClassName;
    WriteLogLine("game mode: game " + std::to_string(n) + " (" + FGameClass + ") started");
  }
  if (n == 19) CallGame(*this, [](TSceneGame& g) { g.SetSecondVariant(); });
  if (n == 20) CallGame(*this, [](TSceneGame& g) { g.SetActive(); });
  if (n == 24 || (n >= 33 && n <= 35) || n == 50)
    CallGame(*this, [](TSceneGame& g) { g.Start(); });
}

// --- the frame

void Tqel_SceneCtrl::TickGameMode() {
  int32_t mx = 0, my = 0;
  GameHost().MousePoint(mx, my);
  const int32_t gx = mx - kGameAreaLeft, gy = my - kGameAreaTop;
  switch (FGameNo) {
    case 3:
    case 4:
    case 7:
    case 49:
      CallGame(*this, [&](TSceneGame& g) { g.TickMouse(gx, gy); });
      return;
    case 5:
    case 25:
    case 64:
      CallGame(*this, [&](TSceneGame& g) {
        g.TickBird(gx, gy, FBirdReleaseX - kGameAreaLeft, FBirdReleaseY - kGameAreaTop);
      });
      return;
    case 9:
    case 19:
      CallGame(*this, [&](TSceneGame& g) {
        int32_t dx = 0, dy = 0;
        g.GrabOffset(dx, dy);
        g.SetNeedlePoint(mx + dx, my + dy);
        g.Tick();
        // The game may have ended inside its tick; it is still alive here.
        if (g.NeedleContains(mx, my) && qel_Cursor) qel_Cursor->SetKind(kNeedleCursor);
      });
      return;
    // Games that run on their input alone.
    case 15:
    case 21:
    case 22:
    case 23:
    case 29:
    case 30:
    case 31:
    case 36:
    case 37:
    case 38:
    case 39:
    case 61:
      return;
    default:
      CallGame(*this, [](TSceneGame& g) { g.Tick(); });
      return;
  }
}

void Tqel_SceneCtrl::DrawGameMode() {
  if (FGameNo == 7 || FGameNo == 49) {
    int32_t mx = 0, my = 0;
    GameHost().MousePoint(mx, my);
    CallGame(*this, [&](TSceneGame& g) { g.DrawMouse(mx - kGameAreaLeft, my - kGameAreaTop); });
    return;
  }
  CallGame(*this, [](TSceneGame& g) { g.Draw(); });
}

void Tqel_SceneCtrl::DrawGameOverlay(plat::Surface& back) {
  if (FSceneKind != kSceneKindGame) return;
  CallGame(*this, [&](TSceneGame& g) { g.DrawOverlay(back); });
}

void Tqel_SceneCtrl::DrawDiceMode() {
  TDiceScreen* screen = DiceScreenOf(FDiceKind);
  if (screen) screen->Draw();
}

// --- input

void Tqel_SceneCtrl::GameMouseDown(int button, uint16_t shift, int32_t x, int32_t y) {
  const int32_t gx = x - kGameAreaLeft, gy = y - kGameAreaTop;
  const int32_t n = FGameNo;
  if (button == 1) {
    if (n == 4) CallGame(*this, [](TSceneGame& g) { g.Jump(2); });
    if (n == 16) CallGame(*this, [&](TSceneGame& g) { g.Mouse(x, y, 1); });
    if (n == 38 || n == 57)
      CallGame(*this, [&](TSceneGame& g) { g.MouseDown(button, shift, x, y); });
    return;
  }
  if (button != 0) return;
  CallGame(*this, [&](TSceneGame& g) {
    switch (n) {
      case 1:
      case 62:
      case 6:
      case 26:
      case 51:
      case 63:
      case 8:
        g.Press();
        break;
      case 2:
      case 18:
      case 46:
      case 5:
      case 25:
      case 64:
        g.Aim(gx, gy);
        break;
      case 4:
        g.Jump(1);
        break;
      case 7:
      case 49:
        g.PressAt(gx, gy);
        break;
      case 9:
      case 19:
        g.Grab(x, y);
        break;
      case 16:
        g.Mouse(x, y, 0);
        break;
      // No left press: the dodge game, the ball, the flapping fly, the
      // blade and the three shark games.
      case 3:
      case 20:
      case 27:
      case 28:
      case 57:
      case 58:
      case 59:
        break;
      default:
        g.MouseDown(button, shift, x, y);
        break;
    }
  });
  TSceneGameHost& host = GameHost();
  if (InChatLine(x, y) && !(shift & kCtrlBit) && host.ControlBarVisible()) {
    host.FocusChatEditor();
    return;
  }
  host.PressFocused(button, shift, x, y);
}

void Tqel_SceneCtrl::GameMouseMove(uint16_t shift, int32_t x, int32_t y) {
  switch (FGameNo) {
    case 15:
    case 37:
    case 38:
    case 55:
    case 57:
    case 58:
      CallGame(*this, [&](TSceneGame& g) { g.MouseMove(shift, x, y); });
      break;
    default:
      break;
  }
}

void Tqel_SceneCtrl::GameMouseUp(int button, uint16_t shift, int32_t x, int32_t y) {
  if (button != 0) return;
  const int32_t gx = x - kGameAreaLeft, gy = y - kGameAreaTop;
  const int32_t n = FGameNo;
  if (n == 5 || n == 25 || n == 64) {
    FBirdReleaseX = gx;
    FBirdReleaseY = gy;
  }
  CallGame(*this, [&](TSceneGame& g) {
    switch (n) {
      case 1:
      case 62:
      case 6:
      case 26:
      case 51:
      case 63:
        g.Release();
        break;
      case 5:
      case 25:
      case 64:
      case 7:
      case 49:
        g.ReleaseAt(gx, gy);
        break;
      case 9:
      case 19:
        g.Drop();
        break;
      case 11:
      case 53:
      case 13:
      case 14:
      case 47:
      case 48:
      case 52:
      case 60:
      case 15:
      case 24:
      case 33:
      case 34:
      case 35:
      case 50:
        g.MouseUpAt(x, y);
        break;
      case 37:
        g.MouseUp(0, shift, x, y);
        break;
      case 38:
        g.MouseUp(0, 0, x, y);
        break;
      default:
        break;
    }
  });
}

void Tqel_SceneCtrl::GameKeyDown(uint16_t key, uint16_t shift) {
  CallGame(*this, [&](TSceneGame& g) {
    switch (FGameNo) {
      case 9:
      case 19:
        if (key == kVkInsert && (shift & kShiftBit) && (shift & kAltBit) && (shift & kCtrlBit))
          g.AddSpare();
        break;
      case 14:
      case 47:
      case 48:
      case 52:
      case 60:
      case 28:
        g.KeyDown(key, 0);
        break;
      case 15:
      case 20:
      case 27:
        g.KeyDown(key, shift);
        break;
      default:
        break;
    }
  });
  // The chat line stays editable in every game.
  if (key == 8 || key == 13 || key == 37 || key == 39) GameHost().EditorKeyDown(key, shift);
}

void Tqel_SceneCtrl::GameKeyUp(uint16_t key, uint16_t shift) {
  if (FGameNo == 15 || FGameNo == 27)
    CallGame(*this, [&](TSceneGame& g) { g.KeyUp(key, shift); });
}

void Tqel_SceneCtrl::DiceMouseDown(int button, uint16_t shift, int32_t x, int32_t y) {
  TDiceScreen* screen = DiceScreenOf(FDiceKind);
  if (screen) screen->MouseDown(button, shift, x, y);
}

void Tqel_SceneCtrl::DiceMouseUp(int button, uint16_t shift, int32_t x, int32_t y) {
  TDiceScreen* screen = DiceScreenOf(FDiceKind);
  if (screen) screen->MouseUp(button, shift, x, y);
}

void Tqel_SceneCtrl::DiceMouseMove(uint16_t shift, int32_t x, int32_t y) {
  TDiceScreen* screen = DiceScreenOf(FDiceKind);
  if (screen) screen->MouseMove(shift, x, y);
}
