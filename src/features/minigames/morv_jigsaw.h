#pragma once
// The jigsaw (games 24, 33, 34, 35 and the item game 50): a 320x480 picture
// cut into rectangular pieces lies shuffled in the tray on the right; the
// player drags the pieces onto the board on the left before the countdown
// runs out. Game 24 plays three levels, each with more and smaller pieces;
// the others play one level. The grid lines are drawn over the composed
// frame so that they lie on top of the pieces.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// One cell of the tray or the board.
struct JigsawPiece {
  uint8_t Number = 0;
  uint8_t Column = 0, Row = 0;
  uint8_t Present = 0;
  TRect Rect;  // the piece's part of the 320x480 picture
};

class TMorv_Jigsaw : public TSceneGame {
 public:
  // The game number decides, for game 50, the item used at a win.
  TMorv_Jigsaw(uint8_t variant, int32_t gameNumber);
  ~TMorv_Jigsaw() override;

  void Start() override { SetupLevel(); }
  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUpAt(int32_t x, int32_t y) override;
  void DrawOverlay(plat::Surface& back) override;

  void SetupLevel();
  void LoadPicture();
  // Cell c of the current grid in the 320x480 picture; the board draws and
  // hits it moved to the board's corner, tray slot c to the tray's. Pieces
  // carry their own part of the picture with them, so the cells' places
  // come from their numbers alone.
  TRect CellRect(int c) const;

  // The board's and the tray's corners on the screen.
  static constexpr int32_t kBoardLeft = 34, kTrayLeft = 354, kTop = 4;
  // The item game's piece of paper, used at its win.
  static constexpr uint16_t kJigsawItem = 58464;

  uint8_t FVariant = 0;
  uint8_t FLevel = 1;
  std::string FPictureNames[4], FThumbNames[4];  // levels 1..3
  uint8_t FPieceCount = 0, FPieceWidth = 0, FPieceHeight = 0, FColumns = 0, FRows = 0;
  std::vector<JigsawPiece> FTray, FBoard;
  std::vector<uint8_t> FOrder;
  int8_t FTraySel = -1, FBoardSel = -1;
  int16_t FSecondsLeft = 0;
  uint32_t FLastStep = 0;
  bool FLost = false, FFinished = false, FWon = false;

 private:
  // The first tray slot or board cell whose screen rectangle holds the
  // point, -1 when none.
  int TraySlotAt(int32_t x, int32_t y) const;
  int BoardCellAt(int32_t x, int32_t y) const;
  void CheckSolved();
  void UseJigsawItem();

  int32_t FGameNumber = 0;
  bool FEnded = false;
  Tqel_PlainPic FPicture;
  std::unique_ptr<Tqel_Mem8bit> FThumb;
};
