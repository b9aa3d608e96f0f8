#pragma once
// The assistant panel's travel request: the destination a double click on its
// travel tree picked.
#include <cstdint>
#include <string>

// The request body 193 3 2, the fixed tag, index, scene (16 bits), x and y;
// false (and nothing built) for a scene outside 0..65535.
bool BuildAssistantTravel(int32_t index, int32_t scene, int32_t x, int32_t y, std::string& out);
// Builds the request and queues it on the link; a scene outside 0..65535
// sends nothing.
void SendAssistantTravel(int32_t index, int32_t scene, int32_t x, int32_t y);
