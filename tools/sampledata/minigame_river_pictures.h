#pragma once
// Sample pictures of the river crossing and the lottery ticket: the people,
// the raft, the punishment strips and the row button in "pic\MorvGame4.mrg",
// the river and the instructions' backdrop in "pic\MorvGB3.mrg", and the
// ticket's background and the simplified row button in the UI archive.
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<MrgEntryData> RiverGame4Entries();
// The inner-force rings' fighters, rings and round in "pic\MorvGame4.mrg";
// their hall ("IFBG") comes with the river's backgrounds.
std::vector<MrgEntryData> RingGame4Entries();
std::vector<MrgEntryData> RiverGB3Entries();
std::vector<UiPicture> RiverAndTicketUiPictures();

// The river's water colour, for tests that look at the drawn crossing.
constexpr uint16_t kRiverWater = Rgb565(40, 90, 170);
// The rings' colour.
constexpr uint16_t kRingColour = Rgb565(80, 200, 250);

}  // namespace sampledata
