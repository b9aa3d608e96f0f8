#pragma once
// The server's word on the own role's advanced life skills: the whole set
// of slots, a slot removed, practice progress with its jing, and the
// restore of a crafted item into its materials.
class TClientRegistry;

void RegisterSkillSlotMessages(TClientRegistry& registry);
