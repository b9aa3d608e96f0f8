#pragma once
// The server's side of crafting: compose requests (27 and 147 sub 3) are
// checked against the sample recipe table and the role as the server keeps
// it; a granted compose takes the materials and gives the product (the
// role's data again, message 29), a refused one answers message 26 result
// 41. The ghost charm (158 57) is taken silently, the advanced equipment
// compose (150 201) is logged only, and a tool put in use (95) is answered
// with message 106 result 1. Family 193 is only logged, field by field.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/wire_constants.h"
#include "testserver/role_data.h"

namespace testserver {

struct TCraftingState {
  SampleRole Role;       // the role as the server keeps it
  bool HasRole = false;  // set at the entry into the game
  // Composes the server still grants before it refuses with result 41;
  // -1: as long as the role holds the materials.
  int Grants = -1;
};

using TCraftingMessages = std::vector<std::pair<uint8_t, std::string>>;

// True for the requests answered here.
bool IsCraftingRequest(const std::string& body);
TCraftingMessages CraftingAnswer(const std::string& body, const wire::TWireKeySchedule& keys,
                                 TCraftingState& state);

}  // namespace testserver
