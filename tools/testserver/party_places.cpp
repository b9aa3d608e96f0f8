#include "testserver/party_places.h"

#include "net/net_common.h"

namespace testserver {

std::string PartyPlacesBody() {
  std::string body;
  for (const TPartyPlaceEntry& e : kPartyPlaces)
    for (uint16_t v : {e.Map, e.X, e.Y}) body += PackInt16(static_cast<int16_t>(v));
  return body;
}

}  // namespace testserver
