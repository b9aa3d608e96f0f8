#pragma once
// The life-skill area's message handlers.
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;

void HandleLifeSkill189(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleLifeSkill188(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The same from the sub-code and the body after it.
void HandleLifeSkill189Body(uint8_t sub, const std::string& rest);
void HandleLifeSkill188Body(uint8_t sub, const std::string& rest);
// The item NPC rows of message 184 (sub-code and the body after it): false
// for a sub-code that is not one of them.
bool HandleItemNpc184(uint8_t sub, const std::string& rest);

class TClientRegistry;
// The small life-skill and map windows (skill removal, repair box, practice
// chooser, roasting, storage, post office, prison list): their classes,
// routes and the hooks lower layers call.
void RegisterLifeSkillWindows(TClientRegistry& registry);
