#pragma once
// Two small event windows: the greeting card an item shows (one of six New
// Year greetings, closed by a click on it) and the maze map (the maze's
// picture with every section the server says the player has reached; the
// next click or key hides it).
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

class TDosk_ReadBeatifyCard : public Tqel_Form {
 public:
  static constexpr int kCards = 6, kCardLines = 7;
  TDosk_ReadBeatifyCard();
  ~TDosk_ReadBeatifyCard() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Any click on the card closes and frees it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Line 1..7 of card 1..6 (GBK), empty outside.
  static std::string CardLine(int card, int line);

  int FCard = 1;  // 1..6, drawn at random when the card is made
};

// The open card, null while none is.
extern TDosk_ReadBeatifyCard* qel_ReadBeatifyCard;

class Tdosk_ShowMap : public Tqel_Form {
 public:
  static constexpr int kSections = 18;
  Tdosk_ShowMap();
  ~Tdosk_ShowMap() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Where section 1..18's picture goes, relative to the window.
  static void SectionPlace(int section, int32_t& x, int32_t& y);

  int32_t FMazePicture = -1;
  std::array<int32_t, kSections> FSectionPictures{};
};

// The maze map of the game stage, null outside it (and on the reconnect
// link, which does not make it).
extern Tdosk_ShowMap* qel_ShowMap;
// The sections 1..18 the server last said the player reached (index n - 1).
extern std::array<uint8_t, Tdosk_ShowMap::kSections> qel_MazeSections;

// Competition sub-code 98: the sections reached, one byte each; all others
// are cleared. The reader starts at the sub-code.
void HandleMazeSections(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterEventSmallWindows(TClientRegistry& registry);
