#pragma once
// Sample pictures of the dice tables and the pet-shark games: the table
// against the house ("pic\GambleBG.mrg" backgrounds and its cup, dice,
// chip and buttons in "pic\Gamble1.mrg"), the party's table's buttons and
// labels ("pic\Gamble2.mrg"), the shark games' sprites and waters
// ("pic\HobbGame.mrg"), and the word-flower ticket item.
#include <string>
#include <vector>

#include "sampledata/item_files.h"
#include "sampledata/mrg_writer.h"

namespace sampledata {

// The table's betting cells as the background paints them (left, top,
// right, bottom), so that the chips land on their cells.
struct DiceCellRect {
  int32_t left, top, right, bottom;
};
const std::vector<DiceCellRect>& DiceTableCells();

// What each of the 26 cells stands for at the sample server's table, as
// its background shows it: cells 0..15 the sums 3..18, 16..21 the triples
// of 1..6, 22 small (4..10), 23 odd, 24 big (11..17), 25 even; a triple
// loses the last four. A winning cell gives its bet back with the bet
// times its odds.
struct DiceCellRule {
  enum Kind : uint8_t { Sum, Triple, Small, Odd, Big, Even } kind;
  int32_t value;
  uint32_t odds;
  const char* caption;  // UTF-8
};
const std::vector<DiceCellRule>& DiceCellRules();
// Whether the cell wins with the three dice.
bool DiceCellWins(size_t cell, int32_t d1, int32_t d2, int32_t d3);

std::vector<MrgEntryData> DiceGamble1Entries();
std::vector<MrgEntryData> DiceGamble2Entries();
// "pic\GambleBG.mrg": "DiceBG" and "DiceBG1s", 800 x 600 JPEG.
void WriteDiceBackgrounds(const std::string& root);
std::vector<MrgEntryData> SharkGameEntries();
std::vector<ItemSpec> DiceSampleItems();

}  // namespace sampledata
