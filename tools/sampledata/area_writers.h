#pragma once
// The sample data by area: each area of the client writes the files its own
// readers load, from its own list in area_<name>.cpp, and WriteAll calls the
// areas in a fixed order. A new writer is one line in its area's list.
// Every list takes the data folder ending with '/'.
#include <string>

namespace sampledata {

void WriteFoundationArea(const std::string& base);  // tables and settings
void WriteGraphicsArea(const std::string& base);    // sprites and sounds
void WriteGuiArea(const std::string& base);         // cursors, fonts, widget kits
void WriteAppArea(const std::string& base);         // start-up and per-character files
void WriteWindowsArea(const std::string& base);     // interface pictures
void WriteWorldArea(const std::string& base);       // the men, items and vehicles
void WriteSceneArea(const std::string& base);       // maps, scenes, events, weather
void WriteBattleArea(const std::string& base);
void WriteCraftingArea(const std::string& base);
void WriteSeaArea(const std::string& base);  // ship tables and ship sprites
void WriteMiniGamesArea(const std::string& base);  // the skill mini-games' pictures
void WriteHeroBattleArea(const std::string& base);  // the hero battle's two tables

}  // namespace sampledata
