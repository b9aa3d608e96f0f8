#pragma once
// The men-in-view messages of the server: men coming into view (2, 48 with
// the 90-byte enter record, 97 with the 48-byte one), a man leaving it (98),
// the own man entering a scene (8) and the organisation names (68).
#include <cstdint>
#include <string>

class TClientRegistry;
class Tqel_Man;

constexpr size_t kManEnterRecordSize = 90;
constexpr size_t kManShortEnterRecordSize = 48;

// Applies one enter record to a man (exactly the record's bytes).
// An enter record places and dresses the man, sets his aura (another man's
// only) and move speed, and attaches his followers.
void ApplyEnterRecord(Tqel_Man& man, const std::string& record);
void ApplyShortEnterRecord(Tqel_Man& man, const std::string& record);

// The own man enters a map at (x, y) facing dir: the men list is rebuilt
// around him and the view centred on him.
void EnterSceneAt(uint16_t map, int32_t x, int32_t y, uint8_t dir);

void RegisterManMessages(TClientRegistry& registry);
