#pragma once
// The Chinese chess and mahjong tables' pictures of "pic\MorvGame4.mrg": a
// wooden chess board with its lines and river, discs for the fourteen
// pieces with their characters, the selection mark and the script label.
#include <cstdint>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> ChessAndMahjongEntries();
// Colours the pixel checks look for: the board's wood, the face of a
// first mover's and of a second mover's piece.
constexpr uint16_t kChessWood = Rgb565(222, 184, 120), kRedPiece = Rgb565(236, 214, 170),
                   kBlackPiece = Rgb565(200, 210, 220);

}  // namespace sampledata
