#pragma once
// The Chinese chess and mahjong tables' pictures of "pic\MorvGame4.mrg": a
// wooden chess board with its lines and river, discs for the fourteen
// pieces with their characters, the selection mark and the script label;
// the mahjong cloth, tile faces per seat position, backs, buttons, dice,
// portraits, turn arrows and the fan sheet.
#include <cstdint>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> ChessAndMahjongEntries();
// The mahjong seat's information box "add012" (a UI picture).
std::vector<UiPicture> MahjongUiPictures();
// The arrow over the drawn tile, "arrow1" of "FightPic\FightPic.mrg".
MrgEntryData DrawnTileArrowEntry();
// Colours the pixel checks look for: the board's wood, the face of a
// first mover's and of a second mover's piece.
constexpr uint16_t kChessWood = Rgb565(222, 184, 120), kRedPiece = Rgb565(236, 214, 170),
                   kBlackPiece = Rgb565(200, 210, 220), kMahjongCloth = Rgb565(30, 110, 70);

}  // namespace sampledata
