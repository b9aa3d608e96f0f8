#pragma once
// The pictures of the tile game and the climbing card game in
// "pic\HobbGame.mrg": boards and desks, pieces and cards, backs, buttons,
// the countdown digits, the emote panel, its bubbles and animations, the
// marks, banners and the boxes of the kit. Sizes follow the layouts the
// games assume (43 x 47 pieces, 68 x 90 cards, 55 x 55 digits).
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> HobbGameEntries();

// Cells the tests read back.
constexpr int32_t kPieceWidth = 43, kPieceHeight = 47;
constexpr int32_t kCardWidth = 68, kCardHeight = 90;
constexpr int32_t kDigitCell = 55;
// The face colour of digit d of "Str_Num", of a piece of side 0 or 1 and of
// a card of suit 1..4; never the key colour.
constexpr uint16_t HobbDigitColour(int d) {
  return static_cast<uint16_t>(Rgb565(250, 200 - 15 * d, 40 + 20 * d) | 0x0001);
}
constexpr uint16_t kPieceFace = Rgb565(236, 214, 160);
constexpr uint16_t kCardFace = Rgb565(250, 250, 246);
constexpr uint16_t kBoardCloth = Rgb565(40, 100, 70);

}  // namespace sampledata
