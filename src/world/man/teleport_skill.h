#pragma once
// The teleport-skill animation's entry points outside the man himself.
#include <cstdint>

// The battle start ends every running teleport animation.
void StopTeleportSkills();
// The skill kind of the server's wire value 0..3 (kinds 3, 0, 1, 2).
uint8_t TeleportSkillKindOfWire(uint8_t wire);
