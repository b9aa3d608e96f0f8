#pragma once
// The shipyard's scene pictures in "pic\MorvBoat.mrg": the yard's
// background with its slipway and builders' bays, the name plate, the
// empty cell and stock frames, the part-making panel, a strip of three
// building stages for each sample part (and the captain's room), the
// builders' eight-frame strips and a preview of each part.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

std::vector<MrgEntryData> ShipyardSceneEntries();
void WriteShipyardPictures(const std::string& root);

}  // namespace sampledata
