#pragma once
// On the cross-server battle's hall an NPC click is the hall's before it is
// the NPC's: the events area installs the answer at registration; until
// then no click is the hall's.
class Tqel_MapObject;
class Tqel_MenuHandler;

// True when the hall took the click on npc.
using TCrossServerHallClick = bool (*)(Tqel_MenuHandler& manager, Tqel_MapObject& npc);
extern TCrossServerHallClick qel_CrossServerHallClick;
