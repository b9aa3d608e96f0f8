#pragma once
// The village or town scene follows the lot list: each lot's house, door
// and signboard elements show what its record says. The lot list (188/16)
// rebuilds the element codes of the whole scene; a lot's update (188/34)
// changes one lot's three elements, or, inside that lot's house, the door
// the house view draws.
#include <string>

class Tqel_StageCtrl;

// rest: the message after its sub-code (the land map, then whole records).
void ShowPlotScene(Tqel_StageCtrl& stage, const std::string& rest);
void UpdatePlotScene(Tqel_StageCtrl& stage, const std::string& rest);
