#pragma once
// The lantern riddles of map 2808: twenty lanterns hung by the server, each
// carrying a riddle of "dat\lightQAs.dat". Pointing at one shows its riddle
// (or, once guessed, the answer, the winner and the prize); clicking an
// active one asks the server for the riddle, which answers by opening the
// festival quiz on it. Lit lanterns brighten the night's light layer.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/question_file.h"
#include "gui/cursor/map_object.h"

class TClientRegistry;

constexpr uint16_t kGuessLightMap = 2808;
constexpr int kGuessLights = 20;
constexpr int32_t kGuessLightW = 95, kGuessLightH = 204;

class TMorv_GuessLight : public Tqel_MapObject {
 public:
  TMorv_GuessLight();

  // Animation, picture, the light of an active lantern and the hover test.
  void Draw(int32_t vx, int32_t vy) override;
  // The hover texts on the back surface, at the map view's origin.
  void DrawTexts() const;
  void Click() override;
  // The mask set 1..4 centred on the screen point, into the light layer.
  void AddLight(int set, int32_t cx, int32_t cy) const;

  int32_t FBlink = 0;
  int32_t FFrame = 0;
  int32_t FX = 0, FY = 0;
  int32_t FNumber = 0;
  int32_t FPicture = -1;
  uint32_t FLastStep = 0;
  uint8_t FActive = 0;
  std::string FQuestion, FAnswer, FWinner, FPrize;  // GBK
  int32_t FRiddle = 0;
};

class TMorv_GuessLightHandler {
 public:
  TMorv_GuessLightHandler();
  ~TMorv_GuessLightHandler();
  // Frees the lanterns and the handler (made with new) and clears the
  // global reference.
  void FreeAll();

  // Lantern 1..20, null outside.
  TMorv_GuessLight* Light(int32_t n) const;
  // The riddle of table number n (1-based), null outside the table.
  const TQuestionRecord* Riddle(int32_t n) const;
  void AddToDrawList(int32_t vx, int32_t vy);
  void DrawOverlays(int32_t vx, int32_t vy) const;
  // Riddle numbers (u16 each) for the lanterns from 1 on; 0 means guessed.
  void SetLanterns(const std::string& rest);
  void SetLanternRiddle(int32_t n, uint16_t riddle);
  void DisableLantern(int32_t n);
  // Lantern byte, winner role id, prize item code.
  void ShowResult(const std::string& rest);

  std::array<std::unique_ptr<TMorv_GuessLight>, kGuessLights> FLights;
  std::vector<TQuestionRecord> FRiddles;
  uint8_t FSelected = 0;
  uint8_t FQuizOpen = 0;
};

// The running event, null while none runs.
extern TMorv_GuessLightHandler* Morv_GuessLightHandler1;

// One stored text of the riddle file unscrambled (its length byte left out).
std::string DescrambleRiddleText(const std::string& stored);

// Ends the event when one runs (the scene change and the stage's end).
void FreeGuessLights();
// The riddle held by the lantern the player clicked last; 0 when none.
int32_t SelectedGuessLightRiddle();
void SetGuessLightQuizOpen(bool open);
void RegisterGuessLights(TClientRegistry& registry);
