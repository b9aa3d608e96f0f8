#pragma once
// The teleport-skill animation's entry points outside the man himself.
#include <cstdint>

// The battle start ends every running teleport animation.
void StopTeleportSkills();
// A scene change ends the own man's animation (and the modal hold of his
// windows) where it stands; the new map places him.
void EndOwnTeleportSkill();
// The skill kind of the server's wire value 0..3 (kinds 3, 0, 1, 2).
uint8_t TeleportSkillKindOfWire(uint8_t wire);
