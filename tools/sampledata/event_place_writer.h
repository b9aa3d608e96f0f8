#pragma once
// The sample event places ("dat\EventPlace.dat"): 104 places of the hidden
// event NPCs, four maps in turn (the sample town 3300 first), each on its
// own point of a 20-column grid so that no two share a point.
#include <string>
#include <vector>

#include "foundation/tables/event_places.h"

namespace sampledata {

std::vector<TEventPlace> SampleEventPlaces();
std::string EncodeEventPlaces(const std::vector<TEventPlace>& places);
void WriteEventPlaceFile(const std::string& root);

}  // namespace sampledata
