#pragma once
// Numbers the window manager's input routing tests: mouse buttons, scene
// kinds and cursor kinds, and the table of work tools.
#include <cstdint>

class Tqel_GrBasic;

namespace qel_input {

constexpr int kButtonLeft = 0;
constexpr int kButtonRight = 1;
constexpr int kButtonMiddle = 2;

constexpr int kSceneWorld = 0;
constexpr int kSceneElement = 1;
constexpr int kSceneBattle = 2;
constexpr int kSceneMiniGame = 3;
constexpr int kSceneDice = 4;
constexpr int kSceneShipBuild = 5;
constexpr int kSceneHqMap = 6;
constexpr int kSceneHqEditor = 7;
constexpr int kSceneHomeMap = 8;
constexpr int kSceneHomeEditor = 9;
constexpr int kSceneDemo = 10;
constexpr int kSceneLightBuild = 11;
constexpr int kSceneSeaEditor = 12;

// The race map: a press on its ground reports the reached place.
constexpr int kRaceScene = 6457;

constexpr int kCursorHand = 8;
constexpr int kCursorMapWork = 22;
constexpr int kCursorTraining = 45;
constexpr int kCursorRecipe = 48;
constexpr int kCursorItemNpcPick = 63;
constexpr int kCursorPractice = 88;
constexpr int kCursorCompose = 89;

// True when the tool item keeps the work of a map of that work kind (1..4)
// going; a press with another tool ends the work.
bool ToolServesWorkKind(int workKind, uint16_t item);

}  // namespace qel_input
