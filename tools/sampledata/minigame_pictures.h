#pragma once
// Sample pictures of the skill mini-games: the countdown board's digits, the
// cake search, the falling-ball duel and the odd-or-even dice, in the
// archives and under the entry names the games load.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// A true-colour picture as a JPEG entry (quality 85), as the games' backgrounds
// are stored.
std::string MiniGameJpeg(const UiPicture& p);

// The cake search's pictures and the ball duel's stone, which live in
// "pic\MorvGame4.mrg" (written whole by the film writer).
std::vector<MrgEntryData> MorvGame4GameEntries();
// The odd and even buttons of the dice game ("gbl001".."gbl004" and their
// simplified "s" variants), for the UI archive.
std::vector<UiPicture> MiniGameUiPictures();
// "pic\MorvGame.mrg", "pic\MorvGame3.mrg", "pic\MorvGB3.mrg", "pic\MorvGB2.mrg",
// "pic\MorvGame2.mrg",
// "pic\GambleB2.mrg", "pic\Gamble1.mrg" and "pic\Gamble2.mrg" under root
// (ending with '/').
void WriteMiniGameArchives(const std::string& root);

// Colours the tests look for.
constexpr uint16_t kNumberBoardColour = Rgb565(90, 60, 30);
constexpr uint16_t kNumberInk = Rgb565(250, 230, 80);
// The board: a square of 60 with a border of this width.
constexpr int32_t kNumberBoardBorder = 3;

}  // namespace sampledata
