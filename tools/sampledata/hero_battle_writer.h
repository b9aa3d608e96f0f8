#pragma once
// The team hero battle's sample data: the hero file "dat\Dota.dat" (51
// heroes of 1,473 bytes), the note file "dat\Dota_Note.DAT" (1,020 lines of
// 101 bytes), both built from a readable table of heroes and skills, and
// the pictures of the battle's panel; the battle-mode shop's goods tables
// "dat\dthing.tbl" and "dat\dthing2.tbl" (500 records of 96 bytes).
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The two files' bytes.
std::string DotaHeroFileBytes();
std::string DotaNoteFileBytes();
// A goods table: code (i16), a byte, grade, price (i32), 88 bytes unused;
// the sample goods stand in records 0, 1 and 3 (record 2 is empty).
std::string DotaGoodsFileBytes();
// Writes the hero and note files and the goods tables under base + "dat/".
void WriteHeroBattleTables(const std::string& base);
// The panel's pictures for "pic\menu.mrg": its background, bars, command
// and skill buttons, cooldown strip, attribute pictures, mini-map, team
// markers, the first maps' skill icons and status icons.
std::vector<UiPicture> HeroBattlePictures();

}  // namespace sampledata
