#pragma once
// The map item NPCs of the demo's town and the answers to the life-skill
// work: two campfires (one more that goes again), a sand castle and three
// resource areas round the town's entry point, the field among them the own
// role's; work at an area yields one seed (189 sub 6), practice and
// prospecting get their results, and two bonus messages (188 subs 55, 91)
// follow the areas.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TItemNpcMessages = std::vector<std::pair<uint8_t, std::string>>;

// Where the objects stand (map pixels) and the field's area id.
constexpr uint16_t kFieldAreaId = 31;
constexpr uint16_t kFieldX = 550, kFieldY = 670;

// The messages that put the objects round (x, y) for the own role.
TItemNpcMessages ItemNpcMessages(int32_t ownRoleId, uint16_t x, uint16_t y);
// The answers to a request body (code first); empty for requests that are
// not life-skill work (160 subs 1, 3, 4, 6, 8, 11, 28).
TItemNpcMessages ItemNpcWorkAnswer(const std::string& body);

}  // namespace testserver
