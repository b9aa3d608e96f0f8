#pragma once
// The pet-shark games' entry points: the shark window (THobb_SharkMenu)
// that starts training and feeding, the race messages of family 172, and
// the makers of games 57 to 59.
#include <cstdint>

#include "app/stage_ctrl.h"
#include "gui/widgets/qel_form.h"
#include "net/net_common.h"

class TClientRegistry;
class Tqel_Button;

// SEAM: the pet shark window comes with the item mall and pet sharks; until
// then it is the least that starts the two games: a title, the shark's
// fullness and the games and training buttons. Its names, values and
// attribute pages come with the full window.
class THobb_SharkMenu : public Tqel_Form {
 public:
  THobb_SharkMenu();
  ~THobb_SharkMenu() override;
  void Paint() override;
  void GamesClick();
  void TrainingClick();
  void CloseWindow();

  Tqel_Button* FGamesButton = nullptr;
  Tqel_Button* FTrainingButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int32_t FBackground = -1;
};

extern THobb_SharkMenu* qel_SharkMenu;
// NPC effect 147: the window, made and added when there is none, shown.
void OpenSharkMenu();
void FreeSharkMenu();

// Message 172 sub-codes 28, 31..33, 36 and 37: the race.
void HandleSharkRace(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterSharkGames(TClientRegistry& registry);
