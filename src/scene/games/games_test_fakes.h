#pragma once
// Recording games and a recording stage for the scene's game modes: every
// class of the game table gets a maker whose games write each call down.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scene/games/scene_game.h"
#include "scene/games/scene_game_host.h"

namespace gamestest {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

inline std::string P(int32_t a, int32_t b) {
  return "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

class RecordingGame : public TSceneGame {
 public:
  explicit RecordingGame(const TMiniGameArgs& a) : args(a) {
    Calls().push_back("make " + a.ClassName + P(a.A, a.B));
  }
  ~RecordingGame() override { Calls().push_back("free " + args.ClassName); }
  void Note(const std::string& s) { Calls().push_back(s); }
  void Tick() override {
    Note("Tick");
    if (onTick) onTick();
  }
  void TickMouse(int32_t x, int32_t y) override { Note("TickMouse" + P(x, y)); }
  void TickBird(int32_t x, int32_t y, int32_t rx, int32_t ry) override {
    Note("TickBird" + P(x, y) + P(rx, ry));
  }
  void Draw() override { Note("Draw"); }
  void DrawMouse(int32_t x, int32_t y) override { Note("DrawMouse" + P(x, y)); }
  void Press() override { Note("Press"); }
  void Release() override { Note("Release"); }
  void Aim(int32_t x, int32_t y) override { Note("Aim" + P(x, y)); }
  void PressAt(int32_t x, int32_t y) override { Note("PressAt" + P(x, y)); }
  void ReleaseAt(int32_t x, int32_t y) override { Note("ReleaseAt" + P(x, y)); }
  void Jump(int which) override { Note("Jump" + std::to_string(which)); }
  void Grab(int32_t x, int32_t y) override { Note("Grab" + P(x, y)); }
  void Drop() override { Note("Drop"); }
  void AddSpare() override { Note("AddSpare"); }
  void SetNeedlePoint(int32_t x, int32_t y) override { Note("Needle" + P(x, y)); }
  void GrabOffset(int32_t& dx, int32_t& dy) const override { dx = 5, dy = -3; }
  bool NeedleContains(int32_t, int32_t) const override { return needleHit; }
  void Mouse(int32_t x, int32_t y, int button) override {
    Note("Mouse" + P(x, y) + std::to_string(button));
  }
  void MouseDown(int b, uint16_t s, int32_t x, int32_t y) override {
    Note("MouseDown" + P(b, s) + P(x, y));
  }
  void MouseMove(uint16_t s, int32_t x, int32_t y) override { Note("MouseMove" + P(s, x) + P(y, 0)); }
  void MouseUp(int b, uint16_t s, int32_t x, int32_t y) override {
    Note("MouseUp" + P(b, s) + P(x, y));
  }
  void MouseUpAt(int32_t x, int32_t y) override { Note("MouseUpAt" + P(x, y)); }
  void KeyDown(uint16_t k, uint16_t s) override { Note("KeyDown" + P(k, s)); }
  void KeyUp(uint16_t k, uint16_t s) override { Note("KeyUp" + P(k, s)); }
  void Start() override { Note("Start"); }
  void SetSecondVariant() override { Note("SecondVariant"); }
  void SetActive() override { Note("Active"); }
  char FinishedMark() const override { return mark; }
  int GetOutcome() const override { return outcome; }
  int32_t CatchCount(int which) const override { return catches[which & 1]; }

  TMiniGameArgs args;
  bool needleHit = false;
  char mark = 0;
  int outcome = -1;
  int32_t catches[2] = {0, 0};
  std::function<void()> onTick;
};

// Every class of the table made as a recording game; the last one made is
// kept for the test to set its answers.
inline RecordingGame*& LastGame() {
  static RecordingGame* last = nullptr;
  return last;
}

// The makers the areas named, put back when the recording games go, so
// that later tests in the same run play the real games.
inline std::map<std::string, TMiniGameMaker>& SavedMakers() {
  static std::map<std::string, TMiniGameMaker> saved;
  return saved;
}

inline void InstallRecordingGames(bool on) {
  static const char* const kClasses[] = {
      "TPelk_DrinkWine", "THitLight", "TPlayer+TEnemyFight", "TFlyStone+TPlayerJump", "TBird",
      "TMorv_Paper", "TPoison", "TBigEagle", "Tzuvy_CarveBee", "TLorn_CatchFishHandle", "CFruit",
      "CBee", "TLorn_CatchManHandle", "TLorn_FireToadHandle", "TPelk_Hos", "Tzuvy_MagicBall",
      "Tquov_OddEvenGame", "TDOSK_WantCake", "Tquov_FindDirtDollGame", "TMorv_Jigsaw",
      "Tekto_FlapFly", "TVosk_FastBlade", "Tquov_InterForce", "Tquov_KillAssassin",
      "Tquov_PassRiver", "TPalvo_FindError", "TB_GoGame", "Tquov_ChessMan", "TDOSK_Mj",
      "TB_GoBang", "THobb_ChessMJ", "THobb_Poker", "THobb_TrainShark", "THobb_SharkGame",
      "THobb_SharkRace"};
  for (const char* c : kClasses) {
    if (!on) {
      SetMiniGameMaker(c, SavedMakers()[c]);
      continue;
    }
    SavedMakers()[c] = MiniGameMakerOf(c);
    SetMiniGameMaker(c, [](const TMiniGameArgs& a) {
      auto g = std::make_unique<RecordingGame>(a);
      LastGame() = g.get();
      return g;
    });
  }
  LastGame() = nullptr;
  Calls().clear();
}

// The stage around the games, writing down what it was asked.
class RecordingGameHost : public TSceneGameHost {
 public:
  void QueueHudWindows(bool show) override { Calls().push_back(show ? "show HUD" : "hide HUD"); }
  void SetChatLogMode(uint8_t mode, bool clear) override {
    chatMode = mode;
    if (clear) Calls().push_back("clear chat background");
  }
  void FocusChatEditor() override { Calls().push_back("focus chat"); }
  bool ControlBarVisible() const override { return barVisible; }
  void PressFocused(int, uint16_t, int32_t x, int32_t y) override {
    Calls().push_back("default press" + P(x, y));
  }
  void EditorKeyDown(uint16_t key, uint16_t) override {
    Calls().push_back("editor key " + std::to_string(key));
  }
  void MousePoint(int32_t& x, int32_t& y) const override { x = mouseX, y = mouseY; }
  void CloseQuizWindow() override { Calls().push_back("close quiz"); }
  void FreeSmallGameMessageBox() override { Calls().push_back("free message box"); }
  bool ShowDrillWindow() override {
    Calls().push_back("show drill");
    return true;
  }
  bool ShowFurnaceWindow() override { return false; }
  uint8_t chatMode = 0;
  bool barVisible = true;
  int32_t mouseX = 0, mouseY = 0;
};

}  // namespace gamestest
